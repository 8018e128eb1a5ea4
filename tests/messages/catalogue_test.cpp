/*
 * Checks the texts of the message catalogue in two ways. Some tests walk the raw rows of its
 * tables, where values are still placeholders such as `{A1}`, and search them with regular
 * expressions for slips of wording, spacing and capitals. The others ask for a message by its ID
 * and compare what comes out once values are filled in, as raw text, plain text or HTML. The lists
 * of IDs and ranges here are a second record of the catalogue, so adding or removing a numbered
 * error means changing them too.
 */
#include "league/services/global.h"
#include "messages/catalogue.h"
#include "messages/catalogue_rows.h"

#include "support/league/league_test.h"
#include <QRegularExpression>

namespace tessellor {
namespace {

using testing::HasSubstr;
using testing::Not;

struct Catalogue : LeagueTest {};

/// One text of a row: its description or its action.
struct RowText {
    // A view and not a copy, so it is good only as long as the characters of the row it was taken
    // from.
    std::string_view ids;
    QString text;
    bool isAction;
};

// Flattens the six tables into one list with two entries per row, first the description and then
// the action. An empty part still gives an entry.
std::vector<RowText> everyText() {
    std::vector<RowText> texts;
    for (const std::span<const catalogue::Row> rows :
         {catalogue::setupErrors(), catalogue::calculationErrors(), catalogue::serverErrors(), catalogue::siteErrors(),
          catalogue::warnings(), catalogue::information()}) {
        for (const catalogue::Row& row : rows) {
            for (const bool isAction : {false, true}) {
                const std::string_view part = isAction ? row.action : row.description;
                // The length is passed along because a string view need not end in a null
                // character.
                texts.push_back({row.ids, QString::fromUtf8(part.data(), std::ssize(part)), isAction});
            }
        }
    }
    return texts;
}

// The numbers from `first` to `last`, both included, that have a text under one module name.
// `gaps` lists the numbers in between that have none.
struct Family {
    QString module;
    int first;
    int last;
    std::set<int> gaps = {};
};

TEST_F(Catalogue, EveryErrorHasATextAndNoOtherNumberDoes) {
    const std::vector<Family> families = {
        {"LC", 1, 108, {66, 93}},
        {"LD", 1, 18},
        {"SP", 1, 16},
        {"SRVR", 1, 46},
        {"SYNC", 2, 3},
        {"STARTUP", 3, 5},
        {"DR", 1, 4},
        {"DO", 1, 3},
        {"DDO", 1, 3},
        {"Veyrac", 1, 3},
        {"AccuScore", 1, 2},
        {"AdjustNumPlayoffTeams", 2, 2},
        {"CBSAPI", 1, 16, {6, 7}},
        {"CBSAuthentication", 1, 10, {5, 6, 7, 8, 9}},
        {"CBSSETLINEUPAPI", 1, 2},
        {"CBSSETWAIVERAPI", 1, 2},
        {"CBSSENDTRADEAPI", 2, 2},
        {"ESPNAPI", 1, 13, {10}},
        {"EspnAuthentication", 1, 3},
        {"MFLAPI", 1, 12, {3}},
        {"MFLAPIAuthentication", 1, 2},
        {"MFLSETLINEUPAPI", 1, 2},
        {"MFLSETWAIVERAPI", 1, 3},
        {"MFLSENDTRADEAPI", 1, 2},
        {"RTFSAPI", 1, 13, {2}},
        {"RTFSSETLINEUPAPI", 1, 3},
        {"YAHOOAPI", 1, 24, {22}},
    };
    // Only the description decides whether an ID counts as having a text; a missing action does
    // not matter here.
    const auto hasText = [](const QString& id) { return !ErrorMessages::getMsg(id, {"x"}).description.isEmpty(); };
    for (const auto& [module, first, last, gaps] : families) {
        // Runs one past each end of the range, so that an error added without a change to the
        // table is noticed. For `SYNC`, with 2 to 3, the numbers 0, 1 and 4 must have no text. For
        // `LC` the same holds for 0, 66, 93 and 109.
        for (int number = 0; number <= last + 1; ++number) {
            const QString id = messageID(module, number);
            EXPECT_EQ(hasText(id), number >= first && number <= last && !gaps.contains(number)) << id.toStdString();
        }
    }
    // For these modules only number 1 is checked, and nothing is said about the numbers after it.
    for (const char* module :
         {"DU", "ISP", "PC", "AUTOCYCLE", "AUTOCYCLEREPORT", "MANUALAPI", "RM", "VX", "TP", "RotoWire"})
        EXPECT_TRUE(hasText(messageID(module, 1))) << module;
    // Near misses of IDs: other capitals, a digit too many or a digit too few must find nothing,
    // so a lookup does not settle for something similar.
    for (const char* id : {"AutoCycleReport-001", "SRVR-0101", "SRVR-00", "Yahoo-006"})
        EXPECT_FALSE(hasText(id)) << id;
}

TEST_F(Catalogue, EveryWarningAndNoticeHasAText) {
    for (const char* id : {"PGMNGR-001", "PGMNGR-002", "PP-001", "AdjustNumPlayoffTeams-001", "CoPilotSetup-001",
                           "AP-001", "DU-001", "STARTUP-006"})
        EXPECT_FALSE(WarningMessages::getMsg(id).description.isEmpty()) << id;

    // The literals join into one string that is split at single spaces, so each but the last has
    // to end in a space. Without it two IDs would run together into one that has no text.
    const QString notices =
        "PU-001 US-001 IS-001 AP-001 AP-002 AP-003 TF-001 WR-001 WR-002 WR-003 MFLSETLINEUPAPI-001 MFLSETLINEUPAPI-002 "
        "MFLSENDTRADEAPI-001 MFLSENDTRADEAPI-002 MFLSETWAIVERAPI-001 RTFSSETLINEUPAPI-001 CBSSETLINEUPAPI-001 "
        "CBSSETWAIVERAPI-001 CBSSENDTRADEAPI-001 DA-001 TD-001 RM-001 AUTOCYCLE-001 LeagueWiseAutoCycleReport-001 "
        "ServerSync-001";
    for (const QString& id : notices.split(' '))
        EXPECT_FALSE(InfoMessages::getMsg(id, {"x"}).isEmpty()) << id.toStdString();
    // This notice consists of the value it is given, so an empty value leaves an empty text.
    EXPECT_TRUE(InfoMessages::getMsg("AP-003", {""}).isEmpty());
}

TEST_F(Catalogue, TextsSayWhatTheyMeanInWordsTheUserKnows) {
    using Option = QRegularExpression::PatternOption;
    // A pattern that no text may match, and the words that name the slip when one does. Capitals
    // are ignored unless an entry gives `{}` as its options.
    struct Slip {
        const char* pattern;
        const char* what;
        QRegularExpression::PatternOptions options = Option::CaseInsensitiveOption;
    };
    // Some examples: "The the" is a doubled word, since capitals are ignored there. "done.Then"
    // lacks a space, but the colon in `{A2:not}` is let through by the lookbehind. "a 8" and "a
    // 18" are caught while "a 180" is not, because no digit may follow the 18. Among vowels, "a
    // one", "a European", "a unit" and "a user" pass, as they begin with a consonant sound.
    const Slip slips[] = {
        {R"(\b(\w+)\s+\1\b)", "a doubled word"},
        {R"(^\s|\s$|<BR>\s|\s<BR>)", "a space at the start or end of a line", {}},
        {"  ", "a doubled space", {}},
        {R"(\s[.,;:?!])", "a space before punctuation", {}},
        // A value's shape follows a colon, and the value of `{A2:not}` brings its own spaces.
        {R"((?<!\{[AB]\d)[.,;:?!][A-Za-z]|(?<!:not)\}[A-Za-z])", "a missing space after punctuation or a value", {}},
        // "a 8.18%": a value may be such a number as well.
        {R"(\ba (?:\{A|8|1[18](?!\d)))", "\"a\" before a number that may begin with a vowel sound"},
        {R"(\ba (?:[ai]|o(?!ne)|e(?!u)|u(?!ni|s[eu]))\w)", "\"a\" before a vowel"},
        {R"(\w\?\s+If\b|etc\.\?)", "a question mark after a command", {}},
        {R"(, You\b|\bIds?\b)", "a capital that does not belong there", {}},
        {"authenication|intermitently|continously|commisioner|calculater|constellation bowl|verus\\b|complimentary",
         "a misspelling"},
        {R"(caused due|along side|to prevent lose|follow on |please perform|league provider website|set correct\b|)"
         R"(win criteria is|with you |go the |timed-out|errored-out|Scorvin|info valuable|helping decide|)"
         R"(daylight savings|prevent it from|^League already)",
         "a slip of grammar or a name the user does not know"},
        {R"(My Account|account page|Edit button|\bclick Edit|Go button|Select League column|Yahoo login)",
         "a control or page that the app does not have"},
        {R"(browser tab|browser cache|browser's|in your browser|another browser|close your browser|pop-up)",
         "a browser or window that the app does not have"},
        {R"(desktop version|LEAGUE SETUP|League Setup ->|Projection Blending|Save to QRW Server)",
         "a version or page of the product that this app does not have",
         {}},
    };
    // A phone or tablet has no mouse and is no computer.
    const QRegularExpression desktopOnly(R"(\bclick|computer)", Option::CaseInsensitiveOption);
    for (const std::span<const catalogue::Row> rows :
         {catalogue::setupErrors(), catalogue::calculationErrors(), catalogue::serverErrors(), catalogue::siteErrors(),
          catalogue::warnings(), catalogue::information()}) {
        for (const catalogue::Row& row : rows) {
            // Both parts are searched unfilled, so the patterns see placeholders and markup as
            // they are written in the row.
            for (const std::string_view part : {row.description, row.action}) {
                const QString text = QString::fromUtf8(part.data(), static_cast<qsizetype>(part.size()));
                for (const auto& [pattern, what, options] : slips) {
                    const QRegularExpressionMatch found = QRegularExpression(pattern, options).match(text);
                    EXPECT_FALSE(found.hasMatch())
                        << row.ids << ": " << what << ", \"" << found.captured().toStdString() << '"';
                }
                // `\b` applies to "click" alone: it matches at the start of a word, as in
                // "clicking", whereas "computer" is found anywhere.
                EXPECT_FALSE(text.contains(desktopOnly)) << row.ids << ": " << text.toStdString();
                // The dialog shows a row's own link in its description, and the address it opens as a button below.
                if (text.contains("link above")) {
                    // The description is searched even when the action is the part that mentions
                    // the link.
                    EXPECT_TRUE(row.description.find("<A>") != std::string_view::npos) << row.ids;
                }
            }
        }
    }
    const Message timedOut = ErrorMessages::getMsg("MFLAPIAuthentication-001", {"timed out", "https://x/login"});
    EXPECT_THAT(timedOut.action.plain.toStdString(), HasSubstr("Tap the button below to open the sign-in address"));
}

TEST_F(Catalogue, ValuesStandInWholeSentences) {
    using Option = QRegularExpression::PatternOption;
    // Matches a placeholder with or without a shape, such as `{A1}`, `{B2}` or `{A2:not}`.
    const QString value = R"(\{[AB]\d(?::\w+)?\})";
    // By these patterns "{A1} Then" runs into the next sentence. "due to {A1}" at the end of a
    // text lacks its stop, while "The error is: {A1}" passes, because a colon and not a letter
    // stands before the space.
    const std::pair<QRegularExpression, const char*> slips[] = {
        {QRegularExpression(value + " +[A-Z]"), "a value that runs into the next sentence"},
        // After a colon a value is a detail that may bring its own stop; after a word it ends the sentence.
        {QRegularExpression("[a-z] " + value + "$"), "a sentence that ends in a value without its stop"},
        {QRegularExpression(value + R"( \w+\(s\))"), "\"(s)\" after a count that is known"},
        {QRegularExpression(R"(, (?:the )?(?:legal|valid|allowed) values? (?:are|is)\b)",
                            Option::CaseInsensitiveOption),
         "a comma splice"},
    };
    for (const auto& [ids, text, isAction] : everyText()) {
        for (const auto& [pattern, what] : slips) {
            const QRegularExpressionMatch found = pattern.match(text);
            EXPECT_FALSE(found.hasMatch()) << ids << ": " << what << ", \"" << found.captured().toStdString() << '"';
        }
    }
}

TEST_F(Catalogue, CapitalsOnlyStartSentencesAndNames) {
    // Names, the sites' names and the labels of the app's own controls keep their capitals anywhere, as do
    // abbreviations in capitals.
    const QRegularExpression names(
        R"(\b(?:CBS Sports|Yahoo Fantasy Sports|[A-Z]{2,}s?|Tessellor|Quarrow|Yahoo|MyFantasyLeague|)"
        R"(RealTimeFantasySports|Halcyra|Verdexa|Stats|League Average|Lite Draft Application|My Leagues|Add league|)"
        R"(Save file|Authenticate Now|Continue|Reset|Auto Draft Sync|Mock|League Setup|Setup|Roster Management|)"
        R"(Schedule and Playoff Seeding|Initial Draft Order|Detailed Draft Order|Draft Board|Set-up files|Load file|Save)\b)");
    // A heading in bold ends in a colon. Quoted labels, markup and values say nothing about the sentence around them.
    const QRegularExpression heading("<B>.*?</B>");
    // Matches a quoted label, a tag or a placeholder, each up to its nearest closing sign.
    const QRegularExpression aside(R"("[^"]*"|<[^>]*>|\{[^}]*\})");
    // Finds a capitalised word after a space that itself follows a small letter, a digit, a comma
    // or a semicolon. In "the League is" it finds "League"; after a full stop or a colon it finds
    // nothing.
    const QRegularExpression midSentence(R"((?<=[a-z0-9,;] )[A-Z]\w*)");
    // Bound by value, because the replacements below change `text` in place.
    for (auto [ids, text, isAction] : everyText()) {
        // Headings have to go first: once the second step had taken the tags, their words could
        // not be told from the sentence. A heading becomes a colon, after which a capital is
        // allowed. The rest becomes a small "x", which keeps the sentence going, so "the {A1}
        // League" turns into "the x League" and is still reported.
        text.replace(heading, ":").replace(aside, "x").replace(names, "x");
        for (const QRegularExpressionMatch& found : midSentence.globalMatch(text))
            ADD_FAILURE() << ids << ": \"" << found.captured().toStdString() << "\" in " << text.toStdString();
    }
}

TEST_F(Catalogue, EveryProblemSaysWhatToDo) {
    // The information table is left out, so a notice may come without an action; errors and
    // warnings may not.
    for (const std::span<const catalogue::Row> rows :
         {catalogue::setupErrors(), catalogue::calculationErrors(), catalogue::serverErrors(), catalogue::siteErrors(),
          catalogue::warnings()}) {
        for (const catalogue::Row& row : rows)
            EXPECT_FALSE(row.action.empty()) << row.ids;
    }
}

TEST_F(Catalogue, FillsInValues) {
    // Each case pairs a filled text with a piece it must contain. Counts choose their noun, as in
    // "1 team" and "0 teams", and `CONFERENCE` comes out in small letters. "false" turns into "not
    // observing". A list of names is joined with commas and "and", and its verb follows the
    // number. A value that looks like a placeholder, `{A2}`, stays as it is and is not filled a
    // second time.
    const std::vector<std::pair<MessageText, std::string>> cases = {
        {ErrorMessages::getMsg("LC-098", {"30"}, {"K", "16"}).description,
         "for K is set to 30. It should be between 1 and 16 because you only have 16 rounds"},
        {ErrorMessages::getMsg("MFLAPI-002", {"2", "CONFERENCE"}).description, "2 times per conference."},
        {ErrorMessages::getMsg("LC-060", {"1"}).description, "has 1 team, but"},
        {ErrorMessages::getMsg("LC-060", {"0"}).description, "has 0 teams, but"},
        {ErrorMessages::getMsg("AdjustNumPlayoffTeams-002", {"4", "2", "15", "3", "1"}).description,
         "3 playoff weeks, and 1 week per playoff round."},
        {ErrorMessages::getMsg("SRVR-015", {"Send failed", "Connection closed"}).description,
         "The error is: Send failed (Connection closed)."},
        {ErrorMessages::getMsg("DU-001", {"{A2}", "!"}).description, "error is: {A2}!"},
        {ErrorMessages::getMsg("SRVR-012").action, "send an email to support@tessellor.example to"},
        {WarningMessages::getMsg("AP-001", {"+5:30", "false", "EST"}).description, "+5:30 and not observing"},
        {WarningMessages::getMsg("AP-001", {"+1", "true", "EST"}).action, "(+1 and observing"},
        {InfoMessages::getMsg("PU-001", {"A"}), "A has just"},
        {InfoMessages::getMsg("PU-001", {"A", "B"}), "A and B have just"},
        {InfoMessages::getMsg("PU-001", {"A", "B", "C"}), "A, B and C have just"},
    };
    for (const auto& [text, piece] : cases)
        EXPECT_THAT(text.raw.toStdString(), HasSubstr(piece));

    // A value with a stop of its own ends the sentence as well as one without.
    for (const char* reason : {"a bad answer", "a bad answer."})
        EXPECT_EQ(ErrorMessages::getMsg("Veyrac-003", {reason}).description.plain,
                  "Unable to load Halcyra due to a bad answer.");
}

TEST_F(Catalogue, TextsNameWhatTheUserWasDoing) {
    // Each entry holds an ID, a piece of its description and a piece of its action, so that both
    // parts speak of the same task.
    const std::vector<std::tuple<const char*, std::string, std::string>> cases = {
        {"SRVR-015", "new league slot could not be added", "add the league again"},
        {"SRVR-012", "could not sign you in", "sign in again"},
        {"SRVR-017", "slot could not be emptied", "bin again"},
        {"SRVR-022", "could not be saved", "save again"},
        {"SRVR-002", "support request could not be sent", "send the request again"},
        {"MFLSETLINEUPAPI-002", "send your lineup", "set your lineup"},
        {"MFLSETWAIVERAPI-001", "send your waiver claim", "send your waiver claim"},
        {"MFLSENDTRADEAPI-002", "send your trade proposal", "send your trade proposal"},
    };
    for (const auto& [id, description, action] : cases) {
        const Message message = ErrorMessages::getMsg(id, {"Send failed", "Connection closed"});
        EXPECT_THAT(message.description.plain.toStdString(), HasSubstr(description)) << id;
        EXPECT_THAT(message.action.plain.toStdString(), HasSubstr(action)) << id;
    }
    // A slot that could not be added has nothing to reload.
    EXPECT_THAT(ErrorMessages::getMsg("SRVR-015").action.plain.toStdString(), Not(HasSubstr("reload")));
    // These IDs are about waivers and trades, so advice about a lineup would be out of place in
    // their actions.
    for (const char* id : {"MFLSETWAIVERAPI-002", "MFLSENDTRADEAPI-001"})
        EXPECT_THAT(ErrorMessages::getMsg(id).action.plain.toStdString(), Not(HasSubstr("lineup"))) << id;

    // The retry warnings come at every attempt, and what they promise has to hold at each.
    const QRegularExpression attemptsLeft(R"(\b(?:one|two|three|four|five|\d+) more attempts?\b)");
    for (const char* id : {"CBSAuthentication-003", "ESPNAPI-004", "EspnAuthentication-003"}) {
        // The attempt number is a value in the description, while the action must not count the
        // attempts left: a fixed "four more attempts" would hold at attempt 1 and be wrong at
        // attempt 5.
        for (const char* attempt : {"1", "5"}) {
            const Message warning = ErrorMessages::getMsg(id, {attempt});
            EXPECT_THAT(warning.description.plain.toStdString(), HasSubstr(std::string("attempt ") + attempt + '.'));
            EXPECT_FALSE(warning.action.plain.contains(attemptsLeft))
                << id << ": " << warning.action.plain.toStdString();
        }
    }
}

TEST_F(Catalogue, OnlyItsOwnMarkupIsMarkup) {
    // Both values contain signs that mean something in HTML. The row's own `<BR>` and `<A>` become
    // a line break and a link, while the same tags inside a value are escaped and shown as text.
    const MessageText text = ErrorMessages::getMsg("MFLAPIAuthentication-002", {"<img src=x><BR>", "a&b"}).description;
    EXPECT_THAT(text.html.toStdString(), HasSubstr("<br><a href=\"#\">a&amp;b</a><br>"));
    EXPECT_THAT(text.html.toStdString(), HasSubstr("&lt;img src=x&gt;&lt;BR&gt;</a>"));
    // The raw form keeps the row's tags and the values unescaped and side by side, so the two can
    // no longer be told apart there.
    EXPECT_THAT(text.raw.toStdString(), HasSubstr("<BR><A><img src=x><BR></A>"));
    // In plain text the row's tags are gone, its `<BR>` is a new line, and the ampersand stays
    // unescaped.
    EXPECT_THAT(text.plain.toStdString(), HasSubstr("URL:\na&b\n"));

    EXPECT_EQ(InfoMessages::getMsg("MFLSETLINEUPAPI-002", {"<b>"}).html, "&lt;b&gt;");
    // Unlike the notice before it, this one lets some markup in its value through: bold, line
    // breaks and a link to an `https` address. The image and the link to a `file` address are
    // escaped, so they appear as text.
    EXPECT_EQ(InfoMessages::getMsg("AP-003", {"<B>Down</B><br><a href='https://a.example'>more</a><img src=x>"
                                              "<a href='file:///x'>"})
                  .html,
              "<B>Down</B><br><a href='https://a.example'>more</a>&lt;img src=x&gt;&lt;a href='file:///x'&gt;");
}

} // namespace
} // namespace tessellor
