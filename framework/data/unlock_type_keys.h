#pragma once
#include <string_view>

// The ways of unlocking an item. Only the names matter: code asks whether an item may be unlocked
// in a way by testing whether the key of the item's unlock-type record contains the way's name
// ("CoinAndWatchAd" allows both "Coin" and "WatchAd").
enum class UnlockTypeKeys {
    None = 0,
    Coin = 1,
    WatchAd = 3,
    CoinAndWatchAd = 4,
    Gift = 7,
};

// The member's name, as the unlock-type keys of the game data contain it.
constexpr std::string_view UnlockTypeKeysName(UnlockTypeKeys way) {
    switch (way) {
        case UnlockTypeKeys::None:
            return "None";
        case UnlockTypeKeys::Coin:
            return "Coin";
        case UnlockTypeKeys::WatchAd:
            return "WatchAd";
        case UnlockTypeKeys::CoinAndWatchAd:
            return "CoinAndWatchAd";
        case UnlockTypeKeys::Gift:
            return "Gift";
    }
    return "None";
}
