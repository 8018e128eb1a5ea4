#include "fuzz/replies.h"
#include "fuzz/target.h"
#include "platform/files.h"

#include <QDir>

#include <gmock/gmock.h>

namespace tessellor::fuzz {
namespace {

using Replay = testing::TestWithParam<std::string>;

TEST_P(Replay, TheSeedsAreAcceptedAndTheFindingsSurvived) {
    const std::unique_ptr<Target> target = makeTarget(GetParam());
    const QByteArrayList seeds = target->seeds();
    EXPECT_FALSE(seeds.isEmpty());
    for (const QByteArray& seed : seeds)
        EXPECT_TRUE(target->run(seed)) << seed.toStdString();

    for (const QFileInfo& file : QDir(FINDINGS + QString::fromStdString('/' + GetParam())).entryInfoList(QDir::Files)) {
        SCOPED_TRACE(file.fileName().toStdString());
        const QByteArray finding = readFile(file.filePath()).value();
        EXPECT_TRUE(target->isCurrent(finding)) << "it edits a field that the stand-in no longer sends";
        EXPECT_NO_THROW(target->run(finding));
    }
}

INSTANTIATE_TEST_SUITE_P(Fuzz, Replay, testing::ValuesIn(targetNames()), [](const auto& test) { return test.param; });

// A fuzzer whose edits got lost on the way would never find anything.
TEST(Edits, ReachTheApp) {
    const std::unique_ptr<Target> target = makeTarget("mfl");
    const QByteArray edit = "season, no simulation\nxml.league\t0+\tdrop\n";
    EXPECT_TRUE(target->isCurrent(edit));
    EXPECT_FALSE(target->run(edit));
}

// An empty answer, which none of them accepts, must reach the app: otherwise the stand-in answers in its place.
TEST(Answers, ReachTheApp) {
    for (const char* name : {"mfl_login", "mfl_import", "rtfs_sign_in", "rtfs_set_lineup", "cbs_sign_in",
                             "espn_sign_in", "yahoo_completion"}) {
        const std::unique_ptr<Target> target = makeTarget(name);
        EXPECT_FALSE(target->run("")) << name;
    }
}

/// What the target found wrong with the input; empty when nothing.
std::string findingOf(Target& target, const QByteArray& input) {
    try {
        target.run(input);
    } catch (const std::runtime_error& finding) {
        return finding.what();
    }
    return {};
}

// Each check for secrets must look for those of the run that it checks: a report that quoted what the app sent would
// show the user's password, the site's session or its key.
TEST(Secrets, ThatGetThroughAreFound) {
    const Leak quoteAll = [](const QStringList& sent) { return sent.join('\n'); };
    const std::map<std::string, std::function<std::unique_ptr<Target>(Leak)>> leaking{
        {"mfl_login", mflLogin},
        {"mfl_import", mflImport},
        {"rtfs_sign_in", rtfsSignIn},
        {"rtfs_set_lineup", rtfsSetLineup},
        {"cbs_sign_in", cbsSignIn},
        {"espn_sign_in", espnSignIn},
        {"yahoo_completion", yahooCompletion},
    };
    for (const auto& [name, make] : leaking) {
        const QByteArray seed = makeTarget(name)->seeds().value(0);
        EXPECT_THAT(findingOf(*make(quoteAll), seed), testing::StartsWith("a secret shows")) << name;
    }
}

} // namespace
} // namespace tessellor::fuzz
