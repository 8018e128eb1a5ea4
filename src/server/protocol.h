#pragma once

#include "server/amf/value.h"

#include <QString>

// The vocabulary shared with the application server; docs/protocol.md tells the whole of it.

namespace tessellor {

inline constexpr auto REMOTING_PATH = "/vurazevOvuvizOver/messagebroker/amf";
inline constexpr auto REMOTING_DESTINATION = "remoteService";

/// The IDs under which a guest, who has neither an account nor a stored slot, calls the server.
inline constexpr int GUEST_ACCOUNT_NUM = -1;
inline constexpr int GUEST_LEAGUE_ID = 0;

/// How often a new slot may be emptied and linked to another league.
inline constexpr int MAX_DELETES_ALLOWED = 3;

/// The status texts that the client tells apart. Any other text is a refusal.
namespace ServerStatus {
inline constexpr auto SUCCESS = "SUCCESS";
inline constexpr auto INVALID_USERNAME = "WARNING_INVALID_USERNAME";
inline constexpr auto PASSWORD_MISMATCH = "WARNING_PASSWORD_MISMATCH";
inline constexpr auto USERNAME_TAKEN = "WARNING_USERNAME_TAKEN";
inline constexpr auto NO_LEAGUE_INFO = "WARNING_NO_LEAGUE_INFO";
inline constexpr auto NO_ACCOUNT_INFO = "WARNING_NO_ACCOUNT_INFO";
} // namespace ServerStatus

/// The detail of an "SRVR" report of an answer whose status is a refusal, where a failure in transport has its own.
inline constexpr auto REFUSED_DETAIL = "refused by the server";

/// The result of every remote operation.
struct ReturnValue {
    QString error;          ///< The status text, in spite of its name.
    amf::Value object = {}; ///< The payload.

    bool succeeded() const { return error == ServerStatus::SUCCESS; }
};

/// A remote operation: its name on the wire, and the number of the "SRVR" error that tells of its failure.
struct Operation {
    static constexpr int NEVER_REPORTED = 0;

    const char* name;
    int number;
};

namespace Operations {
inline constexpr Operation SUBMIT_TICKET{"submitTicketNew", 2};
inline constexpr Operation RETRIEVE_PROJECTIONS{"retrieveProjections", 11};
inline constexpr Operation LOGIN{"login", 12};
inline constexpr Operation REGISTER{"register", 13};
inline constexpr Operation ADD_NEW_LEAGUE{"addNewLeague", 15};
inline constexpr Operation SET_LEAGUE{"setLeague", 16};
inline constexpr Operation RESET_LEAGUE{"resetLeague", 17};
inline constexpr Operation SAVE_LEAGUE_SETUP{"saveLeagueSetupInfo", 22};
inline constexpr Operation RETRIEVE_LEAGUE_SETUP{"retrieveLeagueSetup", 23};
inline constexpr Operation SAVE_ACCOUNT_SETUP{"saveAccountSetup", 24};
inline constexpr Operation RETRIEVE_ACCOUNT_SETUP{"retrieveAccountSetup", 25};
inline constexpr Operation ENVIRONMENT_DATA{"envData", 31};
inline constexpr Operation RETRIEVE_SPORT_INFO{"retrieveSportInfo", 33};
inline constexpr Operation RETRIEVE_STAT_PROJECTIONS{"retrieveStatProjections", 34};
inline constexpr Operation WRITE_EMAIL{"writeEmail", 35};
inline constexpr Operation UPDATE_SUBSCRIPTION_TYPE{"updateSubscriptionType", 36};
inline constexpr Operation GET_SERVER_TIME{"getServerTime", 41};
inline constexpr Operation RETRIEVE_PROJECTION_TIMESTAMP{"retrieveProjectionTimestamp", Operation::NEVER_REPORTED};
} // namespace Operations

} // namespace tessellor
