/*
 * Decides when to ask for a rating, asks through the message box and holds the caller's
 * continuation meanwhile. CompleteLevel adds the level to a stored list; CheckLevelTrigger
 * compares that list with the one kept from the last question and sets canShowDialgoNow. Asking
 * brings the older list up to date and raises the count before the box opens. Each check reloads
 * the member lists from the preferences, so a change has to be stored before the check runs.
 */
#include "progress/rateme_level_handler.h"

#include <algorithm>

#include "engine/app/application.h"
#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/reflection.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "framework/core/persistent_instance.h"
#include "framework/ui/message_box.h"
#include "services/ads/sdk_manager.h"

namespace {

std::string BoolText(bool value) { return value ? "True" : "False"; }

// The shown count is read back as stored.
int ShownCount() { return engine::Prefs::GetInt(RatemeLevelHandler::nowShowRatemeCountPrefsKey, 0); }

// The open box only; asking for the instance could make a new one.
void CloseBox() {
    if (MessageBox* box = MessageBox::_instance.Get()) box->CloseMessageBox();
}

}  // namespace

ENGINE_REGISTER(RatemeLevelHandler)
void RatemeLevelHandler::Reflect(engine::TypeBuilder<RatemeLevelHandler>& t) {
    t.Field("showRatemeLevelInterval", &RatemeLevelHandler::showRatemeLevelInterval)
        .Field("countLevelOnlyCurrentPlay", &RatemeLevelHandler::countLevelOnlyCurrentPlay)
        .Field("showRatemeCountLimit", &RatemeLevelHandler::showRatemeCountLimit)
        .Field("countLimitOnlyCurrentPlay", &RatemeLevelHandler::countLimitOnlyCurrentPlay)
        .Field("hasTwoLevel", &RatemeLevelHandler::hasTwoLevel)
        .Field("onlyShowDiaglogAfterGameCompleteMenu", &RatemeLevelHandler::onlyShowDiaglogAfterGameCompleteMenu)
        .Method("ShowRatemeDialog", &RatemeLevelHandler::ShowRatemeDialog)
        .Method("OnRatemeDialogClose", &RatemeLevelHandler::OnRatemeDialogClose)
        .Method("CheckLevelTrigger", &RatemeLevelHandler::CheckLevelTrigger)
        .Method("UpdatePreLevel", &RatemeLevelHandler::UpdatePreLevel)
        .Method("AddShowRateMe", &RatemeLevelHandler::AddShowRateMe)
        .Method("OnShowRateMe", &RatemeLevelHandler::OnShowRateMe)
        .Method("ResetPlayerPrefs", &RatemeLevelHandler::ResetPlayerPrefs);
}

// The reference is not set here: the last line relies on the new copy's Awake having claimed it.
RatemeLevelHandler* RatemeLevelHandler::Instance() {
    if (instance) return instance.Get();
    auto* prefab = engine::Resources::Load<engine::GameObject>(kResourceName);
    engine::GameObject* made = prefab ? engine::Instantiate(prefab) : nullptr;
    if (!made || !made->GetComponent<RatemeLevelHandler>()) {
        engine::Log::Error(std::string("No RatemeLevelHandler in the resource ") + kResourceName);
        // A copy without the component is of no use and would otherwise stay in the scene.
        if (made) engine::Destroy(made);
        return nullptr;
    }
    made->SetName(kResourceName);
    return instance.Get();
}

void RatemeLevelHandler::Awake() {
    // A copy that fails to claim the place leaves before it can touch the stored lists or add a
    // scene listener.
    if (!ClaimPersistentInstance(instance, this)) return;
    // Taking the stored list as the previous one at start makes only levels won from now on count
    // towards the interval.
    if (countLevelOnlyCurrentPlay) UpdatePreLevel();
    if (countLimitOnlyCurrentPlay) {
        engine::Prefs::SetInt(nowShowRatemeCountPrefsKey, 0);
        engine::Log::Info("Rest Reteme Count Limit : " + std::to_string(ShownCount()));
    }
    engine::Ref<RatemeLevelHandler> self(this);
    engine::SceneManager::AddSceneLoaded([self](engine::Scene*, engine::LoadSceneMode) {
        if (self) self->OnSceneLoaded();
    });
    // Comes last because it reads the list and the count that the steps above may have rewritten.
    CheckLevelTrigger();
}

void RatemeLevelHandler::OnSceneLoaded() {
    // Tells ShowRatemeDialogWithCheck that the scene of the win is gone; the next completed level
    // clears it.
    sceneChangeFlagWhileDelay = true;
    if (!onlyShowDiaglogAfterGameCompleteMenu && canShowDialgoNow) {
        canShowDialgoNow = false;
        ShowRatemeDialog();
    }
}

void RatemeLevelHandler::CompleteLevel(const std::string& levelId, std::function<void()> callBack) {
    CompleteLevelWithoutDialog(levelId);
    // Stored before the branch, as either way may run it. The check below gets a null callback and
    // so keeps this one. When questions are not tied to the complete menu, the continuation runs
    // at once and a due question waits for the next scene load.
    onCloseCallBack = std::move(callBack);
    if (onlyShowDiaglogAfterGameCompleteMenu) ShowRatemeDialogWithCheck(nullptr);
    else OnRatemeDialogClose();
}

void RatemeLevelHandler::CompleteLevelWithoutDialog(const std::string& levelId) {
    sceneChangeFlagWhileDelay = false;
    // An id counts once, so winning the same level again brings the question no nearer;
    // canShowDialgoNow keeps the result of the last check.
    if (std::find(nowLevelIds.begin(), nowLevelIds.end(), levelId) != nowLevelIds.end()) {
        engine::Log::Info(" Already have target ID : " + levelId);
        return;
    }
    nowLevelIds.push_back(levelId);
    // Must come before the check, which reloads nowLevelIds from this key; an id that was only
    // pushed would be lost.
    engine::Prefs::SetString(nowLevelPrefsKey, List2String(nowLevelIds));
    CheckLevelTrigger();
}

void RatemeLevelHandler::ShowRatemeDialogWithCheck(std::function<void()> callBack) {
    // A caller's own continuation replaces the one remembered (CompleteLevel passes none).
    if (callBack) onCloseCallBack = std::move(callBack);
    engine::Log::Info("ShowRateMeDialogWithCheck : " + BoolText(sceneChangeFlagWhileDelay) +
                      " canShowDialgoNow : " + BoolText(canShowDialgoNow) + " --> " + std::to_string(engine::Time::time));
    // When no question is due the close step still runs, so that the caller's continuation is not
    // left waiting.
    if (!sceneChangeFlagWhileDelay && canShowDialgoNow) ShowRatemeDialog();
    else OnRatemeDialogClose();
}

void RatemeLevelHandler::ShowRatemeDialog() {
    // Counted before the box is looked up, so the question uses up one of the allowed times even
    // when there is no box.
    OnShowRateMe();
    engine::Ref<RatemeLevelHandler> self(this);
    auto close = [self] {
        if (self) self->OnRatemeDialogClose();
        CloseBox();
    };
    if (!MessageBox::Instance()) {
        // Without a box there is nothing to answer; the win display must still go on.
        OnRatemeDialogClose();
        return;
    }
    // With two steps, Yes leads on to the rating panel and leaves the continuation remembered
    // until OnRatemeDialogClose is called; No runs it at once.
    if (hasTwoLevel) {
        const std::string product = engine::Application::ProductName();
        MessageBox::ShowYesNoDialog("Are you enjoying " + product + " ?", "Yes",
                                    [product] { MessageBox::ShowRatepanel(product); }, "No", close);
    } else {
        MessageBox::ShowYesNoDialog(
            "Would you like to rate us?", "Yes",
            [self] {
                if (self) self->OnRatemeDialogClose();
                SDKManager::ShowGameRatePage();
                CloseBox();
            },
            "No", close);
    }
}

void RatemeLevelHandler::OnRatemeDialogClose() {
    engine::Log::Info("OnRatemeDialogClose : " + std::to_string(engine::Time::time));
    if (!onCloseCallBack) return;
    // Moved out and cleared before the call: a second close then finds nothing to run, and a
    // continuation that stores a new callback does not have it wiped afterwards.
    std::function<void()> callBack = std::move(onCloseCallBack);
    onCloseCallBack = nullptr;
    callBack();
}

void RatemeLevelHandler::CheckLevelTrigger() {
    String2List(nowLevelIds, engine::Prefs::GetString(nowLevelPrefsKey, ""));
    String2List(preLevelIds, engine::Prefs::GetString(preLevelPrefsKey, ""));
    bool disabled = SDKManager::IsRatemeDisabled();
    engine::Log::Info("now Ids (" + List2String(nowLevelIds) + " ) --> Old ids ( " + List2String(preLevelIds) +
                      " ) + current Limit : " + std::to_string(ShownCount()) +
                      " --> Limit In :" + std::to_string(showRatemeCountLimit));
    engine::Log::Info("Is Diable : " + BoolText(disabled));
    // Compares the lengths of the lists, not their ids. With 4 ids at the last question and an
    // interval of 3, the next is due from 7 on. A negative interval counts as 0; cast directly it
    // would become a huge size. With a limit of 2, stored counts 0 and 1 pass and 2 does not.
    canShowDialgoNow = nowLevelIds.size() >= preLevelIds.size() + static_cast<size_t>(std::max(0, showRatemeLevelInterval)) &&
                       ShownCount() < showRatemeCountLimit && !disabled;
}

void RatemeLevelHandler::UpdatePreLevel() {
    engine::Prefs::SetString(preLevelPrefsKey, engine::Prefs::GetString(nowLevelPrefsKey, ""));
}

void RatemeLevelHandler::AddShowRateMe() { engine::Prefs::SetInt(nowShowRatemeCountPrefsKey, ShownCount() + 1); }

// The check comes after both updates so that the flag drops: with 7 ids and an interval of 3 the
// previous list now holds 7 too, and the next question needs 10.
void RatemeLevelHandler::OnShowRateMe() {
    UpdatePreLevel();
    AddShowRateMe();
    CheckLevelTrigger();
}

// Clears the stored values only; the member lists and the flag keep theirs until the next
// CheckLevelTrigger.
void RatemeLevelHandler::ResetPlayerPrefs() {
    engine::Prefs::DeleteKey(nowLevelPrefsKey);
    engine::Prefs::DeleteKey(preLevelPrefsKey);
    engine::Prefs::DeleteKey(nowShowRatemeCountPrefsKey);
}

// Counts from the preferences, so it works without an instance.
int RatemeLevelHandler::PlayedLevelCount() {
    return static_cast<int>(String2Array(engine::Prefs::GetString(nowLevelPrefsKey, "")).size());
}

// Commas are not escaped: an id that contains one would come back as two.
std::string RatemeLevelHandler::List2String(const std::vector<std::string>& list) {
    std::string text;
    for (size_t i = 0; i < list.size(); ++i) {
        if (i) text += ',';
        text += list[i];
    }
    return text;
}

void RatemeLevelHandler::String2List(std::vector<std::string>& list, const std::string& text) {
    list = String2Array(text);
}

std::vector<std::string> RatemeLevelHandler::String2Array(const std::string& text) {
    std::vector<std::string> pieces;
    size_t start = 0;
    while (true) {
        size_t comma = text.find(',', start);
        pieces.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    // Empty text gives one empty piece in the loop; without this step a fresh store would count as
    // one level. "a,b" gives two pieces, and "a,,b" gives three, as an empty piece in the middle
    // stays.
    if (!pieces.empty() && pieces.front().empty()) pieces.erase(pieces.begin());
    return pieces;
}
