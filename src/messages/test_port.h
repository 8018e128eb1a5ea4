#pragma once

#include "messages/support_request.h"
#include "platform/signal.h"
#include "platform/single_instance.h"
#include "platform/timer.h"
#include "server/server.h"

#include <QStringList>

#include <functional>
#include <list>

namespace tessellor {

/// Packs what support needs to reproduce the user's situation, sends it, and tells the user how that went.
class TestPort : public SingleInstance<TestPort> {
public:
    static constexpr double TESTPORT_VERSION = 1.5;
    /// Stands in for the address of a user who gives none.
    static constexpr auto NO_EMAIL = "NO_EMAIL";

    static inline const QStringList SUPPORT_REQUEST_TYPE = {"Not_Working", "Question", "Enhancement_Request",
                                                            "Request_Keeper_Synchronization"};
    static inline const QStringList SUPPORT_REQUEST_CATEGORY = {
        "Draft", "InSeason", "Keepers", "Scoring_Rules", "Matchup_Schedules", "Playoffs", "General_Setup", "Other"};

    enum Mode {
        LOCAL_MODE,  ///< The documents are plain files on the device.
        SERVER_MODE, ///< They are compressed and go to the server. The forms choose this before they send.
    };

    Mode mode() const { return _mode; }
    void setMode(Mode mode) { _mode = mode; }

    /// Takes the documents now and delivers them shortly. `onDone` runs when the server has answered, before the user
    /// is told; `onGiveUp` runs when it never will. Requests may overlap.
    void capture(const SupportRequest& request, Task onDone = {}, Task onGiveUp = {});

private:
    struct Documents {
        QByteArray basic;
        QByteArray league;
    };

    void send(const SupportRequest& request, const Documents& documents, const Task& onDone, const Task& onGiveUp);
    void offerAsFiles(const QString& code, const Documents& documents);

    Mode _mode = LOCAL_MODE;
    TimerGroup _captures;
    std::list<ServerCall> _submissions;
};

} // namespace tessellor
