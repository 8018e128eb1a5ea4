#pragma once

#include "projections/feeds/feed_request.h"
#include "projections/stat_document.h"

#include <QString>

#include <functional>

namespace tessellor {

/// Brings one provider's projections for the contest day of `dfsInfo` into the sport data and `StatProjections`.
/// Nothing is added before everything has arrived, so a load that fails leaves no trace but its one error.
class DailyLoader {
public:
    using Callback = std::function<void()>;

    virtual ~DailyLoader() = default;

    /// Abandons a load under way.
    virtual void clear();
    /// Starts to load hockey, basketball or baseball. One of the callbacks tells how it ended.
    void init(const QString& sport, Callback onLoaded, Callback onFailed = {});
    bool loadCompleted() const { return _loadCompleted; }

protected:
    /// The provider's name is also the module code of its errors.
    DailyLoader(QString name, QString logoURL) : _name(std::move(name)), _logoURL(std::move(logoURL)) {}

    virtual void start() = 0;

    const QString& sport() const { return _sport; }
    /// "2016-03-07".
    static QString contestDay();
    /// A day's stats, filed under the current week and every week of the league.
    static StatVectors forEveryWeek(StatVector stats);

    /// `read` is that of `FeedRequest::Handlers`. Should the file not come, the load fails.
    void fetch(const QString& url, std::function<QString(const QByteArray&)> read, Callback onRead);
    /// Adds the provider with its document, and completes the load.
    void publish(StatDocument document, double lastUpdated);
    void fail(FeedRequest::Failure failure);
    /// For a failure that has been reported already.
    void giveUp();

private:
    QString _name;
    QString _logoURL;
    QString _sport;
    Callback _onLoaded;
    Callback _onFailed;
    bool _loadCompleted = false;
    FeedRequest _request;
};

} // namespace tessellor
