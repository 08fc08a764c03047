#include "menus/achievement_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "framework/data/main.h"
#include "framework/data/spend_cash_hooks.h"

ENGINE_REGISTER(AchievementManager)
void AchievementManager::Reflect(engine::TypeBuilder<AchievementManager>& t) {
    t.Method("StoreValue_SpendCashNumber", &AchievementManager::StoreValue_SpendCashNumber);
}

namespace {
// Main::SpendCash counts money spent toward the achievement through this hook; the data layer
// sits below the menus and cannot call them.
[[maybe_unused]] const bool kSpendCashHooked = [] {
    SpendCashHooks::countSpentCash = [](int amount) { AchievementManager::GetSington()->StoreValue_SpendCashNumber(amount); };
    return true;
}();
}  // namespace

AchievementManager* AchievementManager::GetSington() {
    if (!instance) engine::GameObject::Create("AchievementManager")->AddComponent<AchievementManager>();
    return instance.Get();
}

void AchievementManager::Awake() {
    if (!instance) instance = this;
}

void AchievementManager::StoreValue_SpendCashNumber(int addNumber) {
    auto record = Main::Sington()->GetAchievementData("Achievement11");
    record->SetNowValue(record->GetNowValue() + static_cast<float>(addNumber));
}
