#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <limits>
#include <optional>

namespace tessellor {

/// What `Global` asks of the application server. No handler is called before the request returns.
class GlobalSource {
public:
    struct Answer {
        QString status;
        double number = std::numeric_limits<double>::quiet_NaN(); ///< The payload, if it is a number.
        std::optional<QByteArray> bytes;                          ///< The payload, if it is a byte buffer.

        bool succeeded() const { return status == "SUCCESS"; }
    };

    /// Gets nothing when the source has given up on the request, which it reports itself.
    using Handler = std::function<void(const std::optional<Answer>&)>;

    virtual ~GlobalSource() = default;

    // Asking again cancels the earlier request of the same kind.
    virtual void getServerTime(Handler handler) = 0;
    virtual void getEnvironmentData(Handler handler) = 0;
    virtual void retrieveSportInfo(const QString& sport, const QString& document, Handler handler) = 0;
};

} // namespace tessellor
