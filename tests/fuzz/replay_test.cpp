#include "fuzz/target.h"
#include "platform/files.h"

#include <QDir>

#include <gtest/gtest.h>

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

} // namespace
} // namespace tessellor::fuzz
