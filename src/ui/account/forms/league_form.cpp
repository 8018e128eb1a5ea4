#include "ui/account/forms/league_form.h"

#include "league/services/global.h"
#include "ui/shell/popups/dropdown_popup.h"

namespace tessellor {

namespace {

int currentYear() {
    return Global::currentDate().date().year();
}

} // namespace

LeagueForm::LeagueForm(const QString& provider, QString title, Layout layout)
    : SiteForm("Account/LeagueFormView", provider, std::move(title)), _layout(std::move(layout)) {}

void LeagueForm::begin(const LeaguePtr& slot) {
    _year = QString::number(currentYear());
    _leagueId.clear();
    _choices.clear();
    _showsChoices = false;
    _tappedID.reset();
    openFor(slot);
}

void LeagueForm::setLeagueId(const QString& leagueId) {
    _leagueId = leagueId;
    emit changed();
}

void LeagueForm::editLeagueId(const QString& text) {
    _leagueId = text;
    startOver();
}

void LeagueForm::pickYear() {
    const QStringList years{QString::number(currentYear() - 1), QString::number(currentYear())};
    DropdownPopup::choose("Select Year", years, _year, [this](const DropdownPopup::Choice& choice) {
        _year = choice.text;
        startOver();
    });
}

void LeagueForm::startOver() {
    _choices.clear();
    _showsChoices = false;
    _tappedID.reset();
    msg()->clear();
    setSubmitLocked(false);
    stopWaiting();
    onLeagueEdited();
}

void LeagueForm::offer(std::vector<Choice> choices) {
    _choices = std::move(choices);
    _showsChoices = true;
    _tappedID.reset();
    emit changed();
}

void LeagueForm::pickChoice() {
    if (_choices.empty()) {
        msg()->showNotice(_layout.noChoices);
        return;
    }
    std::vector<DropdownPopup::Choice> entries;
    entries.reserve(_choices.size());
    for (const Choice& choice : _choices)
        entries.push_back({choice.text, choice.id});
    DropdownPopup::choose(_layout.choiceTitle, std::move(entries), _choiceText,
                          [this](const DropdownPopup::Choice& entry) {
                              _choiceText = entry.text;
                              _tappedID = entry.value.toString();
                              msg()->clear();
                              emit changed();
                          });
}

std::optional<LeagueForm::Choice> LeagueForm::chosen(NameRule rule) const {
    if (_choiceText.isEmpty() && !_tappedID)
        return std::nullopt;
    std::optional<Choice> found;
    for (const Choice& choice : _choices) {
        const bool isMeant = choice.text == _choiceText && (!_tappedID || choice.id == *_tappedID);
        if (isMeant && (!found || rule == NameRule::LastMatch))
            found = choice;
    }
    return found;
}

void LeagueForm::forgetChoice() {
    _choiceText.clear();
    _tappedID.reset();
    emit changed();
}

} // namespace tessellor
