/*
 * Gives shell tests a real Shell and Dialogs whose pages and draft controller write down the calls
 * they get instead of doing any work. Pages and draft share one list of notes, so the order of
 * calls across them can be checked as a single string. A test shows a page, which empties the
 * list, then triggers something and compares notes().
 */
#pragma once

#include "support/ui/bridged_world.h"
#include "ui/dialogs/dialogs.h"
#include "ui/shell/abstract_page.h"
#include "ui/shell/shell.h"

#include <deque>
#include <utility>

namespace tessellor {

/// Notes each hook that it gets as "number hook".
class NotingPage final : public AbstractPage {
public:
    NotingPage(int number, QStringList& notes)
        : AbstractPage(static_cast<PageNumber>(number), {}, {"Page " + QString::number(number), "What to do"}),
          _notes(notes) {}

    void refresh() override { note("refresh"); }
    void clearPage() override { note("clear"); }
    // Sets a flag instead of a note, so this hook does not appear in the strings that tests
    // compare.
    void endLeagueWork() override { hasEndedWork = true; }
    void updateTradeFinderProgressBar(const QStringList&, double) override { note("trades progress"); }
    void fillRecommendations() override { note("trades found"); }
    void onTradeFinderCompleted() override { note("trades done"); }
    void updateDropAnalysisProgress() override { note("drops"); }
    void updateWaiverRecommendationsProgress() override { note("waivers"); }

    bool hasEndedWork = false;

private:
    void note(const char* hook) { _notes << QString::number(static_cast<int>(number())) + ' ' + hook; }

    QStringList& _notes;
};

class NotingDraft final : public DraftControl {
public:
    explicit NotingDraft(QStringList& notes) : _notes(notes) {}

    void refresh() override { _notes << "draft refresh"; }
    void initPage() override { _notes << "draft init"; }
    void MakeRecommendationNow() override { _notes << "draft recommend"; }
    void clearAllTimeouts() override { _notes << "draft stop"; }
    void markTabClick() override { _notes << "draft tab"; }
    // The answers are fixed: the draft reports that it is idle and in manual mode, whatever
    // setManualMode was given.
    bool isRunning() const override { return false; }
    bool isManualMode() const override { return true; }
    void setManualMode(bool) override {}
    void checkForManualMode() override {}

private:
    QStringList& _notes;
};

/// The shell and the dialogs, around pages and a draft controller that only take notes.
class ShellTest : public testing::Test, public BridgedWorld {
protected:
    ShellTest() {
        for (int number = 0; number <= static_cast<int>(PageNumber::TeamRating); ++number)
            pages.emplace_back(number, _notes);
        // Comes after the loop, so that a page exists for each number from 0 to TeamRating when
        // the view starts up.
        view.Init();
    }

    /// What has been noted since the last call.
    QString notes() { return std::exchange(_notes, {}).join(", "); }
    void show(PageNumber page) {
        view.pageNavigation(page, false);
        // Drops what the navigation itself caused, so that a test sees just the notes of its own
        // next step.
        _notes.clear();
    }
    void setPhase(const QString& rosterState) { league.setRosterState(rosterState); }
    static QStringList column(const RowModel* model, const char* key) {
        QStringList values;
        for (const RowModel::Row& row : model->rows())
            values << row[key].toString();
        return values;
    }

private:
    // Declared before the draft and the pages, which keep references to it: it must be built
    // before them and destroyed after them.
    QStringList _notes;

protected:
    Shell shell;
    Dialogs dialogs;
    NotingDraft draft{_notes};
    // A deque, because it leaves its elements in place as it grows, so the address of a page stays
    // valid while later ones are added.
    std::deque<NotingPage> pages;
    PelmarkMobileFinalHomeView& view = shell.view;
};

} // namespace tessellor
