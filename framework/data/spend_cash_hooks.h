#pragma once
#include <functional>

namespace engine {
class Component;
}

// Where Main::SpendCash reaches code that is not the data layer's: the message bus and the
// achievement counters. Each owner installs its hook once at start-up; an empty hook does nothing.
struct SpendCashHooks {
    // After a payment to the player (an amount of 0 or less): post "DoCashScale" on the scene's bus
    // with `sender` (the Main component) as the sender.
    static inline std::function<void(engine::Component* sender)> postCashScale;
    // After spending (an amount of 1 or more): count it toward the spend-cash achievement
    // (AchievementManager::GetSington()->StoreValue_SpendCashNumber(amount)).
    static inline std::function<void(int amount)> countSpentCash;
};
