#pragma once

#include "local_server/sample_world.h"
#include "local_server/stand_in/stand_in.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

namespace tessellor::local {

/// A document as it is served, plain and compressed: made once, by whichever thread asks first, and then only read.
class BuiltDocument {
public:
    explicit BuiltDocument(std::function<QByteArray()> make) : _make(std::move(make)) {}

    /// On any thread. The first call makes it; one that comes meanwhile waits for that.
    void build() const;
    bool isBuilt() const { return _isBuilt.load(std::memory_order_acquire); }
    /// These build it first where that is still to do.
    const QByteArray& plain() const;
    const QByteArray& compressed() const;

private:
    std::function<QByteArray()> _make;
    mutable std::once_flag _once;
    mutable std::atomic<bool> _isBuilt = false;
    mutable QByteArray _plain;
    mutable QByteArray _compressed;
};

/// The documents that everybody may read, by name: the sport data, the projections and the feeds. Each is generated
/// from the sample world, unless the data folder has a file of its name. A document is built once for each change
/// (when it is published, or its file changes) and served from what was built.
class PublishedDocuments {
public:
    static constexpr auto ENVIRONMENT = "envData";
    static constexpr auto COLLEGE_PROFILES = "vyr_player_list.json";
    static QString statProjectionsName(int provider, int positionTypeOption);

    /// The environment data name `gatewayAddress` as the gateway.
    PublishedDocuments(const SampleWorld& world, QString dataFolder, const QString& gatewayAddress);

    /// Adds or replaces a document; the content is not compressed.
    void publish(const QString& name, const QByteArray& content);

    /// Nothing for an unknown name. What is returned can be built on any thread.
    std::shared_ptr<const BuiltDocument> find(const QString& name);
    /// Nothing for an unknown name. These build the document here when that is still to do.
    std::optional<QByteArray> plain(const QString& name);
    std::optional<QByteArray> compressed(const QString& name);

    /// What `answer` makes, once the document is built: at once when it is, or unknown; otherwise after building it
    /// apart from this thread.
    Answer whenBuilt(const QString& name, const std::function<Answer()>& answer);

private:
    /// A file of the data folder, as it was when it was built.
    struct Supplied {
        qint64 size = 0;
        QDateTime modified;
        std::shared_ptr<const BuiltDocument> document;
    };

    std::shared_ptr<const BuiltDocument> fromDataFolder(const QString& name);

    QString _dataFolder;
    std::map<QString, std::shared_ptr<const BuiltDocument>> _documents;
    std::map<QString, Supplied> _supplied;
};

} // namespace tessellor::local
