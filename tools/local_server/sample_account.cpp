/*
 * Fills the sample account when the server is set up, and can be run again on the same database.
 * Every slot and set-up key has a marker text that is put to isFirstTime before anything is
 * written, so a repeated run skips what was given before. The password is the exception and is set
 * on each run.
 */
#include "local_server/sample_account.h"

#include "local_server/application/database.h"
#include "platform/json.h"
#include "server/league.h"

namespace tessellor::local {

namespace {

/// The names of the default preset, which the slot would take at its first load anyway.
constexpr auto HAND_MADE_NAME = "My League:Team 1";
// Each empty slot has a numbered marker, so raising this from 2 to 3 gives an existing account
// just one more.
constexpr int EMPTY_SLOTS = 2;

int ensureAccount(Database& database, const QString& email, const QString& password) {
    const std::optional<int> account = database.findAccount(email);
    if (!account)
        return database.addAccount(email, password, ModeDescriptor::make(SlotKind::Ordinary));
    database.setPassword(*account, password);
    return *account;
}

// `key` has to stay the same from run to run, since a changed one counts as new and adds the slot
// again. Two slots with the same key yield only the first.
void seedSlot(Database& database, int account, const QString& key, const SampleAccountSlot& slot) {
    // The key is appended after arg(), so a "%1" in a league's name is left alone.
    if (!database.isFirstTime(QString("account %1, slot ").arg(account) + key))
        return;
    const QString descriptor = ModeDescriptor::make(SlotKind::Ordinary, slot.siteCode);
    // A slot without a name is an empty one and gets no provider.
    const QString provider = slot.name.isEmpty() ? QString() : League::extractProvider(descriptor).value_or(QString());
    database.addLeague(
        account, {.name = slot.name, .provider = provider, .accountNum = slot.accountNum, .subscription = descriptor});
}

void seedSetupKey(Database& database, int account, const QString& key, const QString& value) {
    if (!database.isFirstTime(QString("account %1, key ").arg(account) + key))
        return;
    // A missing or unreadable document counts as empty. The key is added to the parsed document,
    // because writing a new one would lose the account's other keys.
    Json document = members(parseJson(database.accountSetup(account).value_or(QString()).toUtf8()).value_or(Json()));
    document.emplace(key.toStdString(), value);
    database.setAccountSetup(account, QString::fromUtf8(writeJson(document)));
}

} // namespace

void seedSampleAccount(Database& database, const QString& email, const QString& password,
                       const std::vector<SiteOffer>& offers) {
    // Markers and the data they stand for belong in one atomic step: a marker kept without its
    // slot would block that slot on every later run.
    database.atomically([&] {
        const int account = ensureAccount(database, email, password);
        seedSlot(database, account, "hand-made", {SiteCode::MANUAL, HAND_MADE_NAME, HAND_MADE_NAME});
        for (const SiteOffer& offer : offers) {
            for (const SampleAccountSlot& slot : offer.sampleSlots)
                seedSlot(database, account, slot.siteCode + ' ' + slot.name, slot);
            for (const auto& [key, value] : offer.accountSetup)
                seedSetupKey(database, account, key, value);
        }
        for (int number = 1; number <= EMPTY_SLOTS; ++number)
            seedSlot(database, account, "empty " + QString::number(number), {SiteCode::NOT_CHOSEN, {}, {}});
    });
}

} // namespace tessellor::local
