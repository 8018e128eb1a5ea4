/*
 * Checks that a failed write or damaged content does no lasting harm to a JSON store, and that
 * settings text is laid over defaults, normalised or refused with a telling message. The store
 * tests go through the fixture's localStore and then look at the data folder; the settings tests
 * parse plain strings and query the Settings built from them.
 */
#include "platform/files.h"
#include "platform/json.h"
#include "support/platform/test_platform.h"

#include <QDir>

#include <gmock/gmock.h>

#include <csignal>
#include <sys/resource.h>

namespace tessellor {
namespace {

struct Storage : testing::Test, TestPlatform {};

TEST_F(Storage, AWriteThatFailsHalfWayLeavesTheOldStore) {
    const Json old = {{"kept", 1}};
    ASSERT_TRUE(localStore.write("store", old));

    // The device is "full" after 1000 bytes.
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // The hard limit stays as it was, because an unprivileged process can raise its soft limit
    // again only up to that.
    const rlimit tiny{1000, usual.rlim_max};
    // Passing the limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored, the write fails with an error instead.
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    const bool written = localStore.write("store", {{"large", std::string(100'000, 'x')}});
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(localStore.read("store"), old);
    EXPECT_EQ(QDir(device.dataFolder()).entryList(QDir::Files), QStringList{"store.json"});
}

TEST_F(Storage, ADamagedStoreReadsAsEmptyAndCanBeWrittenAgain) {
    // An empty file, JSON that is cut off, valid JSON that is no object, and bytes that are not
    // UTF-8.
    for (const char* damage : {"", "{\"cut\": ", "[1]", "\xff\xfe"}) {
        ASSERT_TRUE(writeFile(localStore.pathOf("store"), damage));
        EXPECT_EQ(localStore.read("store"), Json::object());
    }
    ASSERT_TRUE(localStore.write("store", {{"a", 1}}));
    EXPECT_EQ(localStore.read("store")["a"], 1);
}

TEST_F(Storage, ANameCannotChooseAFolder) {
    // Dots may stay, since without a separator they lead to no other folder.
    EXPECT_EQ(localStore.pathOf("../a\\b:c\n"), device.dataFolder() + "/.._a_b_c_.json");
}

TEST(SettingsFile, IsLaidOverTheDefaultsAndWrittenBack) {
    const SettingValues values =
        parseSettings("# mine\r\npacing = quick\r\n[hosts]\r\napplication=http://127.0.0.1:81/\r\n"
                      "web=site.example\r\n");
    EXPECT_EQ(parseSettings(formatSettings(values)), values);

    const Settings settings(values);
    EXPECT_EQ(settings.text("pacing"), "quick");
    EXPECT_EQ(settings.address("hosts/application"), "http://127.0.0.1:81");
    EXPECT_EQ(settings.address("hosts/web"), "https://site.example");
    EXPECT_TRUE(settings.address("hosts/gateway").startsWith("https://"));
}

TEST(SettingsFile, NamesWhatIsWrong) {
    const std::vector<std::pair<QString, std::string>> cases = {
        {"pacing=fast", "\"pacing\" must be one of standard, quick"},
        {"pacing=quick\npacing=quick", "\"pacing\" is given twice"},
        {"[hosts]\nweb=ftp://a.example", "\"hosts/web\" must be"},
        {"[hosts]\nweb=", "\"hosts/web\" must be"},
        {"[hosts]\nwbe=a.example", "no setting \"hosts/wbe\""},
        {"\n[hosts", "Line 2"},
    };
    for (const auto& [text, complaint] : cases) {
        const auto load = [file = text] { Settings{parseSettings(file)}; };
        EXPECT_THAT(load, testing::ThrowsMessage<SettingsError>(testing::HasSubstr(complaint)));
    }
    EXPECT_THROW(loadSettings("/nowhere/tessellor.ini"), SettingsError);
}

} // namespace
} // namespace tessellor
