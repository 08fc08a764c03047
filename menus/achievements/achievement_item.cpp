/*
 * Draws one achievement row and pays its reward when the get button is pressed. SetStage does the
 * drawing: it resolves the current stage from achievementData, fills in the texts, bar, buttons
 * and cups, and hands over to SetFinish once enough stages are taken. It runs shortly after each
 * enable and on the "SetStage" notification. OnGetReward pays, marks the stage, moves the
 * achievement on to the next untaken stage and then asks for a redraw, so the row follows the
 * records.
 */
#include "menus/achievements/achievement_item.h"

#include <cstdio>
#include <string>

#include "engine/core/prefs.h"
#include "engine/assets/resources.h"
#include "engine/assets/sprite.h"
#include "engine/audio/audio_manager.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/notification_center.h"
#include "framework/data/game_data_access.h"
#include "framework/data/main.h"
#include "menus/achievements/achievement_panel.h"

ENGINE_REGISTER(AchievementItem)
void AchievementItem::Reflect(engine::TypeBuilder<AchievementItem>& t) {
    t.Field("name", &AchievementItem::name)
        .Field("describe", &AchievementItem::describe)
        .Field("rewardText", &AchievementItem::rewardText)
        .Field("sliderImage", &AchievementItem::sliderImage)
        .Field("iconIamge", &AchievementItem::iconIamge)
        .Field("getButton", &AchievementItem::getButton)
        .Field("waitButton", &AchievementItem::waitButton)
        .Field("cupImages", &AchievementItem::cupImages)
        .Field("finishImage", &AchievementItem::finishImage)
        .Field("numberText", &AchievementItem::numberText)
        .Field("rewardObj", &AchievementItem::rewardObj)
        .Method("SetStage", &AchievementItem::SetStage)
        .Method("SetFinish", &AchievementItem::SetFinish)
        .Method("OnGetReward", &AchievementItem::OnGetReward);
}

namespace {
// Unassigned parts are skipped, so a row may leave some out.
template <typename T>
void ShowObject(const engine::Ref<T>& part, bool show) {
    if (part) part->gameObject->SetActive(show);
}

// The buffer fits any finite float: the largest has 39 digits before the point, which with sign,
// point, two decimals and terminator makes 44 characters.
std::string TwoDecimals(float value) {
    char text[48];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    return text;
}

// Folds a null and an empty record into nullptr, so callers need one pointer test.
std::shared_ptr<AchievementStageRecord> Stage(const std::string& key) {
    auto stage = Main::Sington()->GetAchievementStageData(key);
    return GameDataAccess::IsNullOrEmpty(stage) ? nullptr : stage;
}
}  // namespace

void AchievementItem::Start() {
    if (getButton) {
        engine::Ref<AchievementItem> self(this);
        getListener_ = getButton->onClick.AddListener([self] {
            if (self) self->OnGetReward();
        });
    }
    // OnGetReward refuses to act without a stage, so it is resolved here already, before the
    // delayed SetStage runs.
    if (achievementData) achievementNowStageData = Stage(achievementData->GetNowStage());
    NotificationCenter::DefaultCenter()->AddObserver(this, "SetStage");
}

void AchievementItem::OnEnable() {
    // The method is requested by its name as a string, here and in Start, so renaming it means
    // changing both strings and its Reflect entry.
    Invoke("SetStage", 0.1f);
}

void AchievementItem::OnDestroy() {
    if (getButton && getListener_ != 0) getButton->onClick.RemoveListener(getListener_);
    getListener_ = 0;
}

void AchievementItem::SetStage() {
    if (GameDataAccess::IsNullOrEmpty(achievementData)) {
        engine::Log::Warning("AchievementItem: the row has no achievement; nothing shown", this);
        return;
    }
    achievementNowStageData = Stage(achievementData->GetNowStage());
    // Leaves before any part is touched, so the row never shows a mix of old and new content.
    if (!achievementNowStageData) {
        engine::Log::Warning("AchievementItem: achievement " + achievementData->Key + " names no stage record \"" +
                                 achievementData->GetNowStage() + "\"; the row is left as it is",
                             this);
        return;
    }
    const AchievementStageRecord& stage = *achievementNowStageData;
    // Starts from the waiting state; the get button replaces the wait button further down if the
    // target is met and the reward is untaken.
    ShowObject(getButton, false);
    ShowObject(waitButton, true);
    ShowObject(finishImage, false);

    if (name) name->SetText(stage.GetAchievementStageName());
    if (iconIamge) {
        if (auto* icon = engine::Resources::Load<engine::Sprite>("Icon/AchievementIcon/" + achievementData->GetViewImage())) {
            iconIamge->SetSprite(icon);
            if (auto* rect = iconIamge->GetRectTransform()) rect->SetSizeDelta({icon->rect.width, icon->rect.height});
        }
    }
    if (describe) describe->SetText(stage.GetAchievementDescribe());
    if (rewardText) rewardText->SetText(std::to_string(stage.GetReward()));

    const float value = achievementData->GetNowValue();
    const float target = stage.GetTotalValue();
    if (sliderImage) {
        // Guards the division: 30 of 40 fills 0.75, while a target of 0 has no ratio.
        if (target > 0) {
            sliderImage->SetFillAmount(value / target);
        } else {
            engine::Log::Warning("AchievementItem: stage " + stage.Key + " has no target; its bar is shown full", this);
            sliderImage->SetFillAmount(1);
        }
    }
    if (numberText) numberText->SetText(TwoDecimals(value) + "/" + TwoDecimals(target));
    if (value >= target && !stage.GetHaveGet()) {
        ShowObject(getButton, true);
        ShowObject(waitButton, false);
    }

    // Cup i belongs to stage i of the list. Stages beyond the last cup still count as taken, and a
    // stage without a record counts as untaken.
    int taken = 0;
    const auto& stages = achievementData->stage_list;
    for (size_t i = 0; i < stages.size(); ++i) {
        auto listed = Stage(stages[i]);
        const bool got = listed && listed->GetHaveGet();
        if (got) ++taken;
        if (i < cupImages.size()) ShowObject(cupImages[i], got);
    }
    achievementNowStageData->SetStageNumber(taken);
    // Has to come last, because SetFinish overrides the buttons, number text and bar set above.
    if (achievementNowStageData->GetStageNumber() >= kFinishedStages) SetFinish(true);
}

void AchievementItem::SetFinish(bool isFinish) {
    if (rewardObj) rewardObj->SetActive(!isFinish);
    ShowObject(getButton, !isFinish);
    ShowObject(waitButton, !isFinish);
    ShowObject(finishImage, isFinish);
    // Shows the target on both sides, so a value of 300 against 250 reads "250/250".
    if (achievementNowStageData && numberText) {
        const std::string target = std::to_string(static_cast<int>(achievementNowStageData->GetTotalValue()));
        numberText->SetText(target + "/" + target);
    }
    if (sliderImage) sliderImage->SetFillAmount(1);
}

void AchievementItem::OnGetReward() {
    if (GameDataAccess::IsNullOrEmpty(achievementData) || !achievementNowStageData) return;
    // Looks the stage up again by key, so the checks use the stored record and not the one kept
    // since the last draw.
    auto stage = Stage(achievementNowStageData->Key);
    if (!stage || stage->GetHaveGet() || achievementData->GetNowValue() < stage->GetTotalValue()) {
        // A second press before the row refreshed, or a stage not reached: nothing to pay.
        engine::Log::Warning("AchievementItem: stage " + achievementNowStageData->Key +
                                 " is not waiting to be taken; no reward paid",
                             this);
        return;
    }
    // The reward, the taken mark and the next stage are saved together.
    engine::Prefs::Transaction reward;
    // A reward is paid as negative spending: 100 becomes SpendCash(-100).
    Main::Sington()->SpendCash(-stage->GetReward());
    // The mark must be set before the loop, or the search would find this same stage again. With A
    // and B taken and C not, the achievement moves to C; when all are taken it stays where it is.
    stage->SetHaveGet(true);
    for (auto& key : achievementData->stage_list) {
        auto next = Stage(key);
        if (next && !next->GetHaveGet()) {
            achievementData->SetNowStage(key);
            break;
        }
    }
    engine::AudioManager::PlaySound("Buy", 1);
    engine::Ref<AchievementItem> self(this);
    NotificationCenter::DefaultCenter()->PostNotification(this, "FreshCheckState");
    // An observer of the notification may have destroyed this row, so members are not used before
    // this test.
    if (!self) return;
    // The panel's refresh posts "SetStage" to every row, this one included.
    if (auto* panel = gameObject->GetComponentInParent<AchievementPanel>()) panel->FreshAchievementPanelData();
    else SetStage();
}
