/*
 * Builds one grid row per achievement key and keeps the rows and the cup count in step with the
 * stored records. Awake makes the rows once and binds them; achievementsList and
 * allAchievementKeys run in parallel, so the key at index i belongs to row i. A later
 * FreshAchievementPanelData recounts, reads the keys again, rebinds the same rows and posts
 * "SetStage" so that they redraw. Closing is only announced by a notification.
 */
#include "menus/achievements/achievement_panel.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "framework/core/notification_center.h"
#include "framework/data/main.h"
#include "menus/achievement_manager.h"

ENGINE_REGISTER(AchievementPanel)
void AchievementPanel::Reflect(engine::TypeBuilder<AchievementPanel>& t) {
    t.Field("maker", &AchievementPanel::maker)
        .Field("closeButton", &AchievementPanel::closeButton)
        .Field("cupNumber", &AchievementPanel::cupNumber)
        .Method("FreshAchievementPanelData", &AchievementPanel::FreshAchievementPanelData)
        .Method("OnClose", &AchievementPanel::OnClose);
}

void AchievementPanel::Awake() {
    Widget::Awake();
    NotificationCenter::DefaultCenter()->AddObserver(this, "FreshAchievementPanelData");
    if (closeButton) {
        // The listener holds a Ref, which tests false once the panel is destroyed, so a late click
        // does nothing.
        engine::Ref<AchievementPanel> self(this);
        closeListener_ = closeButton->onClick.AddListener([self] {
            if (self) self->OnClose();
        });
    }
    RecountCraneLevels();
    allAchievementKeys = Main::Sington()->GetKeysBySchema(AchievementRecord::kSchema);
    if (!maker) {
        engine::Log::Error("AchievementPanel: no tile grid (maker) to make the rows; the panel stays empty", this);
        return;
    }
    achievementsList = maker->MakeList(static_cast<int>(allAchievementKeys.size()));
    // The grid makes at least one row; rows without an achievement stay hidden.
    for (size_t i = 0; i < achievementsList.size(); ++i) {
        engine::GameObject* row = achievementsList[i].Get();
        AchievementItem* item = row ? row->GetComponent<AchievementItem>() : nullptr;
        if (!item) continue;
        // With no keys at all, the single row the grid still makes has i = 0, which is not below
        // 0, so it is hidden. Rows without an item component are skipped above, so an index into
        // achievements can differ from one into achievementsList.
        if (i >= allAchievementKeys.size()) row->SetActive(false);
        else achievements.emplace_back(item);
    }
    BindRows();
}

void AchievementPanel::OnEnable() {
    ShowCupNumber();
}

void AchievementPanel::OnDestroy() {
    // An id of 0 means no listener was added; resetting it makes a repeated call harmless.
    if (closeButton && closeListener_ != 0) closeButton->onClick.RemoveListener(closeListener_);
    closeListener_ = 0;
}

void AchievementPanel::ShowCupNumber() {
    if (!cupNumber) return;
    AchievementManager* manager = AchievementManager::GetSington();
    cupNumber->SetText(std::to_string(manager->getNowCupNumber()) + "/" + std::to_string(manager->getAllCupNumber()));
}

void AchievementPanel::RecountCraneLevels() {
    // Nothing in a crane level touches the run counters, so its completions are counted here.
    AchievementManager::GetSington()->StoreValue_CraneModeLevelCompleteNumber();
}

void AchievementPanel::FreshAchievementPanelData() {
    RecountCraneLevels();
    allAchievementKeys = Main::Sington()->GetKeysBySchema(AchievementRecord::kSchema);
    BindRows();
    // A receiver of "SetStage" may destroy this panel during the post, so the members are used
    // afterwards only if self still holds.
    engine::Ref<AchievementPanel> self(this);
    NotificationCenter::DefaultCenter()->PostNotification(this, "SetStage");
    if (self) ShowCupNumber();
}

void AchievementPanel::BindRows() {
    // Both bounds are needed: the rows are made once in Awake while the keys are read again on
    // each refresh, so the lengths can differ. Without a maker the row list is empty and nothing
    // is bound.
    for (size_t i = 0; i < achievementsList.size() && i < allAchievementKeys.size(); ++i) {
        engine::GameObject* row = achievementsList[i].Get();
        AchievementItem* item = row ? row->GetComponent<AchievementItem>() : nullptr;
        if (item) item->achievementData = Main::Sington()->GetAchievementData(allAchievementKeys[i]);
    }
}

void AchievementPanel::OnClose() {
    NotificationCenter::DefaultCenter()->PostNotification(this, "OnPanelBack");
}
