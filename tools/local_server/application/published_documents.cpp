#include "local_server/application/published_documents.h"

#include "league/sport/sport_info.h"
#include "local_server/sample/documents.h"
#include "platform/encoding.h"
#include "platform/files.h"

#include <QDir>

namespace tessellor::local {

namespace {

/// On loopback, the time to compress counts for more than the size.
constexpr int FASTEST_COMPRESSION = 1;

} // namespace

QString PublishedDocuments::statProjectionsName(int provider, int positionTypeOption) {
    return QString("statProjections-%1-%2").arg(provider).arg(positionTypeOption);
}

PublishedDocuments::PublishedDocuments(const SampleWorld& world, QString dataFolder, const QString& gatewayAddress)
    : _dataFolder(std::move(dataFolder)) {
    using namespace SampleDocuments;
    using Names = SportInfo::Constants;
    const SampleSeason& season = world.season();
    const int week = world.week();

    _documents[Names::META] = {[&season] { return meta(season); }};
    _documents[Names::PROVIDER_UPDATE_TIMES] = {[&season] { return providerUpdateTimes(season); }};
    _documents[Names::NIVELLA_INJURY_FEED] = {[&season, week] { return injuryFeed(season, week); }};
    _documents["rotowire.compressed"] = {[&season, week] { return playerNews(season, week); }};
    _documents[COLLEGE_PROFILES] = {[&season] { return collegeProfiles(season); }};
    for (int provider = 0; provider < std::ssize(season.providers()); ++provider) {
        for (const int option : {0, 1}) {
            _documents[statProjectionsName(provider, option)] = {
                [&season, provider, option] { return statProjections(season, provider, option == 1); }};
        }
    }
    publish("rotowire.timestamp", QByteArray::number(playerNewsTime(week)));
    publish(ENVIRONMENT, QString("yahooServer=%1\nespnServer=%1\nemergencyNotice=\n").arg(gatewayAddress).toUtf8());
}

void PublishedDocuments::publish(const QString& name, const QByteArray& content) {
    _documents[name] = {[content] { return content; }};
}

std::optional<QByteArray> PublishedDocuments::plain(const QString& name) {
    if (auto supplied = fromDataFolder(name))
        return supplied;
    const auto found = _documents.find(name);
    return found != _documents.end() ? std::optional(found->second.generate()) : std::nullopt;
}

std::optional<QByteArray> PublishedDocuments::compressed(const QString& name) {
    if (const auto supplied = fromDataFolder(name))
        return zlibCompress(*supplied, FASTEST_COMPRESSION);
    const auto found = _documents.find(name);
    if (found == _documents.end())
        return std::nullopt;
    Document& document = found->second;
    if (document.compressed.isEmpty())
        document.compressed = zlibCompress(document.generate(), FASTEST_COMPRESSION);
    return document.compressed;
}

/// The name comes from the request, so it is looked for among the folder's files rather than made into a path.
std::optional<QByteArray> PublishedDocuments::fromDataFolder(const QString& name) const {
    const QDir folder(_dataFolder);
    if (_dataFolder.isEmpty() || !folder.entryList(QDir::Files).contains(name))
        return std::nullopt;
    return readFile(folder.filePath(name));
}

} // namespace tessellor::local
