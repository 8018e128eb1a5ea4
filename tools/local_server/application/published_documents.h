#pragma once

#include "local_server/sample_world.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <map>
#include <optional>

namespace tessellor::local {

/// The documents that everybody may read, by name: the sport data, the projections and the feeds. Each is generated
/// from the sample world when it is first asked for, unless the data folder has a file of its name.
class PublishedDocuments {
public:
    static constexpr auto ENVIRONMENT = "envData";
    static constexpr auto COLLEGE_PROFILES = "vyr_player_list.json";
    static QString statProjectionsName(int provider, int positionTypeOption);

    /// The environment data name `gatewayAddress` as the gateway.
    PublishedDocuments(const SampleWorld& world, QString dataFolder, const QString& gatewayAddress);

    /// Adds or replaces a document; the content is not compressed.
    void publish(const QString& name, const QByteArray& content);

    /// Nothing for an unknown name.
    std::optional<QByteArray> plain(const QString& name);
    std::optional<QByteArray> compressed(const QString& name);

private:
    struct Document {
        std::function<QByteArray()> generate;
        QByteArray compressed = {}; ///< Kept once made.
    };

    std::optional<QByteArray> fromDataFolder(const QString& name) const;

    QString _dataFolder;
    std::map<QString, Document> _documents;
};

} // namespace tessellor::local
