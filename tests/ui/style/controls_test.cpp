/*
 * Loads a QML gallery of the app's controls into a real window and works it by taps and typing.
 * The fixture fills a RowModel, hands it to the engine as an initial property and wraps the
 * resulting window in a WindowDriver. Tests then change the model or use a control, and read the
 * outcome from the window's properties or its items. After each test the fixture also requires
 * that no QML warning was recorded.
 */
#include "driver/qml_warnings.h"
#include "driver/window_driver.h"
#include "support/platform/printers.h"
#include "ui/style/palette.h"
#include "ui/style/row_model.h"
#include "ui/style/style.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

namespace tessellor {
namespace {

RowModel::Row player(const char* position, const char* name, const char* points, bool starts = false) {
    return {{"position", position}, {"name", name},    {"nameDetail", "SEA · Bye 5"},
            {"points", points},     {"start", starts}, {"draft", "Draft"}};
}

class Controls : public testing::Test {
protected:
    // Runs for every test here, so one that passes its own checks still fails if it caused a
    // warning. Joining the texts makes the failure print them.
    void TearDown() override { EXPECT_EQ(warnings.all().join('\n'), ""); }

    QQuickWindow& openGallery() {
        // The heading takes index 0, so the players are rows 1 to 3 and "players.2" is the second
        // of them.
        players.setRows({{{"heading", "Starters"}},
                         player("QB", "Marcus Vale", "21.4", true),
                         player("RB", "Bartholomew Featherstonehaugh", "117"),
                         player("WR", "Dario Quill", "9.85")});
        players.setValue(3, "selected", true);
        players.setValue(1, "pointsColor", toColor(Palette::GREEN));
        engine.addImportPath("qrc:/qt/qml");
        // Must come before load(), since initial properties are applied while the root object is
        // being created.
        engine.setInitialProperties({{"players", QVariant::fromValue(&players)}});
        engine.load(GALLERY);
        // at(0) needs a root object, so the load has to have succeeded. The cast throws if the
        // root is not a window.
        return dynamic_cast<QQuickWindow&>(*engine.rootObjects().at(0));
    }
    void showSheet(int sheet) { gallery.window().setProperty("sheet", sheet); }
    QVariant state(const char* name) const { return gallery.window().property(name); }

    QmlWarnings warnings;
    Style style;
    RowModel players;
    QQmlApplicationEngine engine;
    // The order of these members matters. Opening the gallery uses the style, the rows and the
    // engine, so it comes last, while the warnings come first to catch what loading reports.
    // Destruction runs backwards, so the engine goes before the model that its items show.
    WindowDriver gallery{openGallery()};
};

// The loop only draws each sheet and takes its picture; the check for warnings is in TearDown.
TEST_F(Controls, AllDrawWithoutWarnings) {
    for (int sheet = 0; sheet < 3; ++sheet) {
        showSheet(sheet);
        gallery.resize(TABLET);
        gallery.picture("controls-" + QString::number(sheet));
    }
}

TEST_F(Controls, NestedLayoutsFollowTheWrappingOfTheirTexts) {
    showSheet(2);
    gallery.resize(TABLET);
    constexpr double ONE_LINE_IN_A_CARD = 52;
    EXPECT_LE(gallery.property("nested", "height").toDouble(), ONE_LINE_IN_A_CARD);
}

// lastTap keeps the latest report, so the tap on the heading row, "players.0", is expected to
// leave "draft 3" from the tap before it.
TEST_F(Controls, TableTellsRowsCellsAndHeadersApart) {
    const std::pair<const char*, const char*> taps[] = {
        {"players.2.name", "row 2"}, {"players.2.start", "start 2"},           {"players.3.draft", "draft 3"},
        {"players.0", "draft 3"},    {"players.header.points", "sort points"},
    };
    for (const auto& [control, report] : taps) {
        gallery.tap(control);
        EXPECT_EQ(state("lastTap").toString(), report) << control;
    }
}

// Compares the address of the row's item before and after the refill: the table must give the
// existing item new content rather than build another. Four rows become two, so row 2 has to
// vanish.
TEST_F(Controls, TableKeepsItsRowsWhenTheyAreRefilled) {
    const QQuickItem* row = &gallery.waitFor("players.1");
    players.setRows({player("K", "Ian Post", "7.00"), player("TE", "Owen Pratt", "8.41")});

    EXPECT_EQ(gallery.find("players.1"), row);
    EXPECT_TRUE(gallery.texts("players.1").contains("Owen Pratt"));
    gallery.waitUntilGone("players.2");

    players.clear();
    gallery.waitForText("Nothing to show yet.");
}

TEST_F(Controls, APositionBadgeShowsTheLongestPositionWhole) {
    players.setRows({player("DEF-ST", "Harbor Gulls", "8.10"), player("QB+RB", "Ty Kessel", "14.2")});
    for (const QSize size : {PHONE, TABLET}) {
        gallery.resize(size);
        for (const char* cell : {"players.0.position", "players.1.position"}) {
            const QList<QQuickItem*> texts = gallery.waitFor(cell).findChildren<QQuickItem*>();
            // Picks the first text item with something in it, since a cell may hold other items
            // and empty texts. The class is matched by name because Qt does not offer QQuickText
            // in its public headers.
            const auto label = std::ranges::find_if(texts, [](const QQuickItem* item) {
                return item->inherits("QQuickText") && !item->property("text").toString().isEmpty();
            });
            ASSERT_NE(label, texts.end()) << cell;
            // Neither cut nor shrunk below the font of every other badge.
            EXPECT_GE((*label)->width(), (*label)->implicitWidth())
                << cell << " at " << size.width() << ": " << qPrintable((*label)->property("text").toString());
        }
    }
}

TEST_F(Controls, StepperHoldsTypedNumbersInRangeAndTakesThemWhenThePointerLeaves) {
    showSheet(1);
    gallery.tap("stepper.up");
    EXPECT_EQ(state("steps"), 5);

    gallery.type("stepper.field", "40");
    // Tapping elsewhere makes the stepper take the typed 40, which it holds to its maximum of 12.
    // At the maximum the up button is disabled.
    gallery.tap("email");
    EXPECT_EQ(state("steps"), 12);
    EXPECT_EQ(gallery.text("stepper.field"), "12");
    EXPECT_FALSE(gallery.isEnabled("stepper.up"));

    gallery.type("stepper.field", "7");
    // The typed 7 must be taken before the button acts: 7 - 1 = 6, whereas a lost entry would give
    // 12 - 1 = 11.
    gallery.tap("stepper.down");
    EXPECT_EQ(state("steps"), 6);
}

} // namespace
} // namespace tessellor
