#pragma once

#include "platform/json_fwd.h"
#include "platform/signal.h"
#include "platform/single_instance.h"

#include <QString>

#include <vector>

namespace tessellor {

namespace AutoCycleStatus {
inline constexpr int NOT_SET = 0; ///< The league's site takes no lineups.
inline constexpr int COMPLETED = 1;
inline constexpr int ERROR = 2;

QString getDescription(int status);
} // namespace AutoCycleStatus

/// How the auto-pilot fared in one league.
struct AutoCycleReportInfo {
    double id = 0; ///< Of the cycle.
    QString autoCycleMode;
    QString autoCycleFunction;
    int status = AutoCycleStatus::NOT_SET;
    QString message; ///< Empty on success.

    bool operator==(const AutoCycleReportInfo&) const = default;
};

/// The auto-pilot's results so far. They travel from league to league in the stored set-ups: every load adds the
/// entries that are new to us, and every save writes them all. A sign-off forgets them.
class AutoCycleReport : public SingleInstance<AutoCycleReport> {
public:
    AutoCycleReport();

    const std::vector<AutoCycleReportInfo>& report() const { return _report; }
    void clear() { _report.clear(); }

    /// Double quotes in the message become "&quot;".
    void addReportInfo(AutoCycleReportInfo info);
    /// Records how the loaded league's lineup was received.
    void createReportInfo();
    void createErrorReportInfo(const QString& text);

private:
    void read(const Json& document);
    void write(Json& document) const;

    std::vector<AutoCycleReportInfo> _report;
    std::vector<Subscription> _subscriptions;
};

} // namespace tessellor
