#pragma once

#include <QString>

#include <vector>

namespace tessellor {

/// A player of the user's team, as the lineup page has decided on him.
struct LineupChoice {
    QString playerID;
    bool starter = false;
};

/// Why a write-back that names a player without an ID at the site was not sent.
QString unlistedPlayerText(const QString& siteName, const QString& playerID);

/// Sends the user's lineup for the current week to the league's site and tells the user how that went. Its caller polls
/// `loadCompleted`, which every send reaches.
///
/// For as long as it lives, a sender is the one that `SiteClients` gives for its site.
class LineupSender {
public:
    LineupSender(const LineupSender&) = delete;
    LineupSender& operator=(const LineupSender&) = delete;
    virtual ~LineupSender();

    /// Does nothing while an earlier send is unfinished.
    virtual void setLineup(const std::vector<LineupChoice>& rows) = 0;

    /// The last send has ended, either way.
    bool loadCompleted() const { return _loadCompleted; }
    bool isLineupSetSuccessfully() const { return _isLineupSetSuccessfully; }
    /// Why the last send failed: the site's own words, or the ID of the error.
    const QString& message() const { return _message; }

protected:
    /// `site` is a `LeagueProvider`.
    explicit LineupSender(QString site);

    /// The `message` of a send that was given up with this error.
    static QString giveUpText(const QString& moduleID, int number);

    void beginSend();
    void endSend(bool successful, const QString& message = {});

private:
    QString _site;
    bool _loadCompleted = false;
    bool _isLineupSetSuccessfully = false;
    QString _message;
};

} // namespace tessellor
