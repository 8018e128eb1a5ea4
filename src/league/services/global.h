#pragma once

#include "league/services/global_source.h"
#include "league/services/utility.h"
#include "platform/single_instance.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace tessellor {

/// A user name and password for a league site.
struct Credentials {
    QString user;
    QString password;
};

/// The registry that everything reaches by name: the user interface, the addresses, the server's clock, the flags by
/// which the long-running jobs give way to each other, and the text conventions shared with our peers.
class Global : public SingleInstance<Global> {
public:
    Global();

    static constexpr auto SPORT = "nfl";
    static constexpr auto CUSTOMER_ISSUE_RECEIVE_EMAIL_TITLE = "Quarrow : New Support Request Filed";
    static constexpr auto WINDOWS = "WINDOWS";
    static constexpr auto MAC = "MAC";
    static int CURRENT_YEAR();

    // Services. Both are set by their owners before anything runs.

    static IUtility& utility();
    static void setUtility(IUtility* utility);
    static void setSource(GlobalSource* source);

    // Addresses from the settings.

    static QString SERVER_URL();
    static QString IMAGE_URL();
    static QString YAHOO_API_URL_GENERATOR_URL();
    static QString YAHOO_AUTH_FILES_URL();
    static QString ROBOT_URL();
    static QString SUPPORT_URL();
    static QString SUPPORT_PRIVACY_POLICY_URL();
    static QString GENERAL_PRIVACY_POLICY_URL();
    static QString LICENSE_URL();
    /// Ends in the time of this start, so that no cache answers for it.
    static QString VYR_URL();
    static QString VYR_NFL_REPORT_URL();
    static QString NFL_PROJECTION_ARCHIVE_URL();
    static QString DFS_API_URL();
    static QString YAHOO_INTERFACE_WINDOWS();
    static QString YAHOO_INTERFACE_MAC();
    static QString YAHOO_INTERFACE_LAUNCH_WINDOWS();
    static QString YAHOO_INTERFACE_LAUNCH_MAC();
    static QString CUSTOMER_ISSUE_RECEIVE_EMAILID();

    // The server's environment data; empty until they arrive.

    static void getMobileEnvironmentData();
    /// The same, but CBS and ESPN use `ROBOT_URL` meanwhile.
    static void getEnvironmentData();
    /// Takes lines of the form "key=value".
    static void applyEnvironmentData(const QString& text);
    static const QString& ESPN_SCRAPPER_SERVER_URL() { return instance()._gateway; }
    static const QString& CBS_SCRAPPER_SERVER_URL() { return instance()._gateway; }
    static const QString& YAHOO_SCRAPPER_SERVER_URL() { return instance()._yahooGateway; }
    static const QString& EMERGENCY_NOTICE() { return instance()._emergencyNotice; }

    // The server's clock. Until it is known, the device's stands in.

    /// Also chooses the user's time zone, when the answer arrives.
    static void getServerTime();
    /// Sets the clock, which then runs on in whole seconds.
    static void setCurrentTime(qint64 milliseconds);
    /// Milliseconds since the epoch.
    static qint64 currentTime();
    /// The same instant in UTC.
    static QDateTime currentDate();

    // The sport's reference data.

    /// Loads `SportInfo` afresh; until the answer is there it keeps what it holds.
    static void retrieveSportInfo();
    /// Applies an uncompressed "meta" document and marks the data as loaded; throws if it cannot be read.
    static void applySportInfo(const QByteArray& json);
    static bool sportInfoLoadComplete() { return instance()._sportInfo == Load::Complete; }
    /// The latest request came to nothing, and the user has been told.
    static bool sportInfoLoadFailed() { return instance()._sportInfo == Load::Failed; }

    // Shared state.

    /// A league set-up popup is open, and the start-up run waits for it.
    static bool IsPopupOpen() { return instance()._isPopupOpen; }
    static void setIsPopupOpen(bool open) { instance()._isPopupOpen = open; }
    /// The league is about to be reloaded, so the engines start no further work.
    static bool needToReload() { return instance()._needToReload; }
    static void setNeedToReload(bool reload) { instance()._needToReload = reload; }
    /// The application's version number, "/" and its version label.
    static const QString& CLIENT_VERSION() { return instance()._clientVersion; }
    static void setClientVersion(const QString& version) { instance()._clientVersion = version; }
    /// The partner edition that the application runs as, from the launch or the account.
    static const QString& site() { return instance()._site; }
    static void setSite(const QString& site) { instance()._site = site; }
    static bool isZTV() { return site() == "ZTV"; }

    // Wording. The labels take a week index, and are empty while the sport data lack them.

    static QString getShortPeriodLabel(int week);
    static QString getMediumPeriodLabel(int week);
    static QString getLongPeriodLabel(int week);
    static QString getCurrentYear();
    static QString getNextYear();
    static QString getYearPlusTwo();
    /// What the league's site calls a waiver period.
    static QString getRoundName();
    static QString getProjectionProviderNameToDisplay(const QString& name);

    // Text.

    /// Doubles every single quote, as the application server expects of the documents it stores.
    static QString encodeEscapeCharacter(QString text);
    static QString decodeEscapeCharacter(QString text);
    /// Makes the text fit between the quotes of a JSON string. Not for text that goes through a JSON writer.
    static QString encodeJSONEscapeCharacter(const QString& text);
    static QString removeHTMLTag(const QString& text);
    /// Trims a team name and drops the emoji and symbols that cause trouble; "_" if they were all there was.
    static QString removeSpcialCharacters(const QString& text);
    /// Resolves the named entities of HTML 4 and drops all others, numeric ones included.
    static QString htmlDecode(const QString& text);
    static QString htmlEscape(QString text);

    // Dates.

    /// The instant as the user's time zone shows it.
    static QDateTime parseEPOCHTime(double seconds);
    /// In the pattern: MM month, DD day, YY or YYYY year, HH hour from 1 to 24, LL hour from 1 to 12, NN minute, A "AM"
    /// or "PM". A single letter gives the number without a leading zero.
    static QString formatDate(const QDateTime& date, const QString& pattern = "MM/DD/YY HH:NN");

    // Credentials. The encoded form protects nothing: it is the secret, and goes into no log, message or plain file.

    static QString encodeCredentials(const QString& user, const QString& password);
    /// The password may itself contain the separator.
    static Credentials decodeCredentials(const QString& encoded);

    // The device.

    /// `WINDOWS`, `MAC`, or the operating system's own description.
    static QString OS();
    /// To be called when the user has saved a table.
    static void onDownloadComplete(const QString& fileName);

private:
    enum class Load { Pending, Complete, Failed };

    /// The server's time, and what the device's steady clock read when we learnt it.
    struct ClockReading {
        qint64 serverTime = 0;
        qint64 uptime = 0;
    };

    static GlobalSource& source();
    static void onServerTime(const std::optional<GlobalSource::Answer>& answer);
    static void onEnvironmentData(const std::optional<GlobalSource::Answer>& answer);
    static void onSportInfo(const std::optional<GlobalSource::Answer>& answer);

    IUtility* _utility = nullptr;
    GlobalSource* _source = nullptr;
    qint64 _startTime = 0;
    std::optional<ClockReading> _clock;
    Load _sportInfo = Load::Pending;
    bool _isPopupOpen = false;
    bool _needToReload = false;
    QString _gateway;
    QString _yahooGateway;
    QString _emergencyNotice;
    QString _clientVersion;
    QString _site;
};

} // namespace tessellor
