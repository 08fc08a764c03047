/*
 * Pins the names of the unlock ways, because callers search for them inside a record's key. The
 * names must therefore work as substrings as well as whole words.
 */
#include "framework/data/unlock_type_keys.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Code asks whether a record's unlock-type key contains the name of a way.
bool Allows(const std::string& unlockTypeKey, UnlockTypeKeys way) {
    // "CoinAndWatchAd" contains both "Coin" and "WatchAd", so that one key allows two ways, while
    // "Tip" contains none of the three names.
    return unlockTypeKey.find(UnlockTypeKeysName(way)) != std::string::npos;
}

TEST(UnlockTypeKeysTest, UnlockTypeKeys_NamesMatchTheUnlockTypeKeys) {
    struct Case {
        const char* key;
        bool coin, watchAd, gift;
    };
    const Case kCases[] = {
        {"Coin", true, false, false}, {"WatchAd", false, true, false}, {"CoinAndWatchAd", true, true, false},
        {"Gift", false, false, true}, {"Tip", false, false, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(Allows(c.key, UnlockTypeKeys::Coin), c.coin);
        EXPECT_EQ(Allows(c.key, UnlockTypeKeys::WatchAd), c.watchAd);
        EXPECT_EQ(Allows(c.key, UnlockTypeKeys::Gift), c.gift);
    }
    EXPECT_EQ(UnlockTypeKeysName(UnlockTypeKeys::CoinAndWatchAd), "CoinAndWatchAd");
    // A value-initialised enum holds zero, which is named "None".
    EXPECT_EQ(UnlockTypeKeysName(UnlockTypeKeys{}), "None");
    EXPECT_EQ(static_cast<int>(UnlockTypeKeys::Gift), 7);
}

}  // namespace
