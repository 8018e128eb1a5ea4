#pragma once

#include "platform/json.h"
#include "platform/numbers.h"
#include "server/league.h"

#include <map>

namespace tessellor {

/// Reads the documents of a support request back, so that a developer stands where the user stood. The basic data come
/// first, since their version decides how the league is read. No password survives, whatever an old document holds.
/// No screen leads here.
class TestCaseImport {
public:
    struct BasicData {
        double Version = NaN;
        QString ErrorVersion;
        QString Environment;
        QString UserEmail;
        QString UserComments;
        QString ErrorMsgDesc;
        QString ErrorMsgAction;
        QString os;
        QString browser;
        QString flashVersion;
        QString cbsCredentials;
        QString espnCredentials;
        QString mflCredentials;
        QString yahooCredentials;
        QString customerFeedbackDebugData;
    };

    /// Unlike the rest of the basic data, this stays when a document cannot be read.
    struct Sender {
        QString decryptedUserID;
        QString Credentials;
        QString UserSubscriptionType;
        Json attachedFileList;
    };

    struct LeagueData {
        QString accountNum;
        QString UserTeam;
        LeaguePtr UserLeague;
        QString projectionBlendingCSV;
        /// The tables of single projection sources that older documents carry, by their keys.
        std::map<QString, QString> sourceTables;
    };

    /// Ask for a file and load it. This object must outlive the file dialog.
    void retrieveBasicData();
    void retrieveLeagueData();

    void loadBasicData(const QByteArray& bytes);
    /// Also selects the slot and replaces the league set-up and the event log.
    void loadLeagueData(const QByteArray& bytes);

    const BasicData& basic() const { return _basic; }
    const Sender& sender() const { return _sender; }
    const LeagueData& league() const { return _league; }

private:
    void retrieve(void (TestCaseImport::*load)(const QByteArray&));

    BasicData _basic;
    Sender _sender;
    LeagueData _league;
};

} // namespace tessellor
