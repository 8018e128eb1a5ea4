#pragma once

#include "ui/account/forms/site_form.h"

#include <optional>
#include <vector>

namespace tessellor {

/// Finds the league for a slot and ends in one choice from a list: the user's team in a league that is given by its ID,
/// or one of the leagues that the site knows the user to play in.
class LeagueForm : public tessellor::SiteForm {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool asksYear READ asksYear CONSTANT)
    Q_PROPERTY(QString leagueIdHint READ leagueIdHint CONSTANT)
    Q_PROPERTY(QString choiceLabel READ choiceLabel CONSTANT)
    Q_PROPERTY(bool canRefresh READ canRefresh CONSTANT)
    Q_PROPERTY(QString year READ year NOTIFY changed)
    Q_PROPERTY(QString leagueId READ leagueId NOTIFY changed)
    Q_PROPERTY(bool showsChoices READ showsChoices NOTIFY changed)
    Q_PROPERTY(QString choiceText READ choiceText NOTIFY changed)

public:
    /// An edit, like another year, drops the wait under way and the choices, which belong to the league as it was.
    Q_INVOKABLE void editLeagueId(const QString& text);
    Q_INVOKABLE void pickYear();
    Q_INVOKABLE void pickChoice();
    /// The refresh button of a form that has one.
    Q_INVOKABLE virtual void refreshLeague() {}

    bool asksYear() const { return _layout.asksYear; }
    const QString& leagueIdHint() const { return _layout.leagueIdHint; }
    const QString& choiceLabel() const { return _layout.choiceLabel; }
    bool canRefresh() const { return _layout.canRefresh; }

    const QString& year() const { return _year; }
    const QString& leagueId() const { return _leagueId; }
    /// Choices have been offered since the form opened or the league was edited.
    bool showsChoices() const { return _showsChoices; }
    const QString& choiceText() const { return _choiceText; }

protected:
    struct Layout {
        bool asksYear = false;
        QString leagueIdHint{}; ///< Without one the form asks for no league ID.
        QString choiceLabel;
        QString choiceTitle; ///< Of the list.
        bool canRefresh = false;
        /// Why the list may be empty; shown in its place.
        QString noChoices = "There is nothing to choose from yet.";
    };

    struct Choice {
        QString text;
        QString id;
    };

    /// A notice once the teams are offered, and a refusal when the user goes on without picking one.
    static constexpr auto PICK_YOUR_TEAM = "Please select your team.";

    /// Which of several entries of the same name is meant when none was tapped.
    enum class NameRule { FirstMatch, LastMatch };

    LeagueForm(const QString& provider, QString title, Layout layout);

    /// Shows the form with this year, no league ID and no choices. The choice field keeps its text.
    void begin(const LeaguePtr& slot);
    /// Writes a cleaned-up ID back, which is no edit.
    void setLeagueId(const QString& leagueId);
    /// Shows the choice field with these behind it.
    void offer(std::vector<Choice> choices);
    /// The entry that was tapped in the current list, or else the one that the field's text names.
    std::optional<Choice> chosen(NameRule rule) const;
    /// Empties the choice field.
    void forgetChoice();

    /// The league ID or the year has changed.
    virtual void onLeagueEdited() {}

private:
    void startOver();

    Layout _layout;
    QString _year;
    QString _leagueId;
    std::vector<Choice> _choices;
    bool _showsChoices = false;
    QString _choiceText;
    std::optional<QString> _tappedID;
};

} // namespace tessellor
