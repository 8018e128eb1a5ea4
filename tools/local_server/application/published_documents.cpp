/*
 * Finds documents by name, first in a data folder and then in a table of generated ones, and puts
 * off making each until it is needed. The constructor fills the table with builders that hold
 * their own inputs. A lookup hands out a shared pointer, which stays valid when the entry is
 * replaced. The two maps have no lock, so lookups and publishing belong on one thread, while a
 * document may be built on another.
 */
#include "local_server/application/published_documents.h"

#include "league/sport/sport_info.h"
#include "local_server/sample/documents.h"
#include "platform/encoding.h"
#include "platform/files.h"

#include <QDir>
#include <QFileInfo>

namespace tessellor::local {

namespace {

/// On loopback, the time to compress counts for more than the size.
constexpr int FASTEST_COMPRESSION = 1;

} // namespace

void BuiltDocument::build() const {
    std::call_once(_once, [this] {
        _plain = _make();
        _compressed = zlibCompress(_plain, FASTEST_COMPRESSION);
        // Set last, so that a thread that sees true in isBuilt() also sees both finished arrays.
        // If the builder throws, this stays false and the next call tries again.
        _isBuilt.store(true, std::memory_order_release);
    });
}

const QByteArray& BuiltDocument::plain() const {
    build();
    return _plain;
}

const QByteArray& BuiltDocument::compressed() const {
    build();
    return _compressed;
}

QString PublishedDocuments::statProjectionsName(int provider, int positionTypeOption) {
    return QString("statProjections-%1-%2").arg(provider).arg(positionTypeOption);
}

PublishedDocuments::PublishedDocuments(const SampleWorld& world, QString dataFolder, const QString& gatewayAddress)
    : _dataFolder(std::move(dataFolder)) {
    using namespace SampleDocuments;
    using Names = SportInfo::Constants;
    // Each builder holds the season, which it only reads: it may run on a worker that outlasts the server.
    const std::shared_ptr<const SampleSeason> season = world.sharedSeason();
    const int week = world.week();
    const auto generated = [this](const QString& name, std::function<QByteArray()> make) {
        _documents[name] = std::make_shared<const BuiltDocument>(std::move(make));
    };

    generated(Names::META, [season] { return meta(*season); });
    generated(Names::PROVIDER_UPDATE_TIMES, [season] { return providerUpdateTimes(*season); });
    generated(Names::NIVELLA_INJURY_FEED, [season, week] { return injuryFeed(*season, week); });
    generated("rotowire.compressed", [season, week] { return playerNews(*season, week); });
    generated(COLLEGE_PROFILES, [season] { return collegeProfiles(*season); });
    for (int provider = 0; provider < std::ssize(season->providers()); ++provider) {
        for (const int option : {0, 1}) {
            // Provider 2 with option 1 becomes statProjections-2-1, and its builder passes true.
            // The loop variables are captured by value, since the builder runs after the loop has
            // moved on.
            generated(statProjectionsName(provider, option),
                      [season, provider, option] { return statProjections(*season, provider, option == 1); });
        }
    }
    publish("rotowire.timestamp", QByteArray::number(playerNewsTime(week)));
    publish(ENVIRONMENT, QString("yahooServer=%1\nespnServer=%1\nemergencyNotice=\n").arg(gatewayAddress).toUtf8());
}

void PublishedDocuments::publish(const QString& name, const QByteArray& content) {
    // Even ready content goes through a builder, so its compression waits for the first use.
    _documents[name] = std::make_shared<const BuiltDocument>([content] { return content; });
}

std::shared_ptr<const BuiltDocument> PublishedDocuments::find(const QString& name) {
    if (auto supplied = fromDataFolder(name))
        return supplied;
    const auto found = _documents.find(name);
    return found != _documents.end() ? found->second : nullptr;
}

std::optional<QByteArray> PublishedDocuments::plain(const QString& name) {
    const std::shared_ptr<const BuiltDocument> document = find(name);
    return document ? std::optional(document->plain()) : std::nullopt;
}

std::optional<QByteArray> PublishedDocuments::compressed(const QString& name) {
    const std::shared_ptr<const BuiltDocument> document = find(name);
    return document ? std::optional(document->compressed()) : std::nullopt;
}

Answer PublishedDocuments::whenBuilt(const QString& name, const std::function<Answer()>& answer) {
    const std::shared_ptr<const BuiltDocument> document = find(name);
    if (!document || document->isBuilt())
        return answer();
    // The work holds the document itself, so replacing the map's entry can't take it away during
    // the build. The empty result is only a signal: `then` ignores it and calls `answer`, which
    // fetches what it needs.
    return {.later = std::make_shared<const Answer::Later>(
                Answer::Later{.work =
                                  [document] {
                                      document->build();
                                      return QByteArray();
                                  },
                              .then = [answer](const QByteArray&) { return answer(); }})};
}

/// The name comes from the request, so it is looked for among the folder's files rather than made into a path. A file
/// is read again when its size or time changes.
std::shared_ptr<const BuiltDocument> PublishedDocuments::fromDataFolder(const QString& name) {
    // Given an empty path, QDir would list the current working directory.
    if (_dataFolder.isEmpty())
        return nullptr;
    const QFileInfoList files = QDir(_dataFolder).entryInfoList(QDir::Files);
    const auto file = std::ranges::find_if(files, [&](const QFileInfo& each) { return each.fileName() == name; });
    if (file == files.end()) {
        // With the entry gone, a generated document of that name shows again, and a file that
        // comes back is read afresh.
        _supplied.erase(name);
        return nullptr;
    }
    Supplied& supplied = _supplied[name];
    // A new entry has no document yet. Any difference in time counts, so an older file put in its
    // place is noticed too.
    if (!supplied.document || supplied.size != file->size() || supplied.modified != file->lastModified()) {
        // Size and time are noted now, but the file is read when the document is built. One that
        // can't be read gives an empty document.
        supplied = {file->size(), file->lastModified(),
                    std::make_shared<const BuiltDocument>(
                        [path = file->filePath()] { return readFile(path).value_or(QByteArray()); })};
    }
    return supplied.document;
}

} // namespace tessellor::local
