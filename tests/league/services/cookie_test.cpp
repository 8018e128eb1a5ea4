/*
 * Checks the small store of named entries that Cookie keeps in local storage. Entries written by
 * put() carry the current time, and clearTimeOut() uses it to drop old ones.
 */
#include "league/services/cookie.h"
#include "platform/json.h"
#include "support/league/league_test.h"

namespace tessellor {
namespace {

using CookieTest = LeagueTest;

TEST_F(CookieTest, EntriesAreStampedAndSharedByStoreName) {
    Global::setCurrentTime(1000);
    Cookie::instance().put(Cookie::QRW_USER, {{"user", "a@b"}, {"time", 5}});

    const Json entry{{"user", "a@b"}, {"time", 1000}};
    EXPECT_EQ(platform.localStore.read("zidezi"), Json({{"cookie", {{"key_QRW_USER", entry}}}}));
    EXPECT_EQ(Cookie("zidezi").getCokkies(Cookie::QRW_USER), entry);
    EXPECT_FALSE(Cookie("other").isExist(Cookie::QRW_USER));

    Cookie::instance().remove(Cookie::QRW_USER);
    EXPECT_TRUE(Cookie::instance().getCokkies(Cookie::QRW_USER).is_null());
}

// An entry lasts 3,600,000 ms, one hour, inclusive. putString() leaves no stamp, so its entry goes
// at the first clearing, although isExist() alone never expires it.
TEST_F(CookieTest, OnlyClearTimeOutExpiresEntries) {
    const Cookie cookie;
    Global::setCurrentTime(0);
    cookie.put("stamped", Json::object());
    cookie.putString("text", "x");

    Global::setCurrentTime(3'600'000);
    EXPECT_TRUE(cookie.isExist("text"));
    cookie.clearTimeOut();
    EXPECT_TRUE(cookie.isExist("stamped"));
    EXPECT_FALSE(cookie.isExist("text"));

    Global::setCurrentTime(3'600'001);
    cookie.clearTimeOut();
    EXPECT_FALSE(cookie.isExist("stamped"));
}

} // namespace
} // namespace tessellor
