#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

// Asks now and then for a store rating after won levels. It remembers the completed level ids,
// asks again only after `showRatemeLevelInterval` new ones since the last question, at most
// `showRatemeCountLimit` times per run, and never again once rating is disabled (the never choice
// or a visit to the store page). One instance, made from the resource "RatemeLevelHandler" and kept
// across scene loads.
class RatemeLevelHandler : public engine::Behaviour {
    ENGINE_COMPONENT(RatemeLevelHandler, engine::Behaviour)
public:
    static constexpr const char* kResourceName = "RatemeLevelHandler";
    static constexpr const char* nowLevelPrefsKey = "Rateme_nowLevel";
    static constexpr const char* preLevelPrefsKey = "Rateme_preLevel";
    static constexpr const char* nowShowRatemeCountPrefsKey = "Rateme_nowShowRateme";
    static inline engine::Ref<RatemeLevelHandler> instance;

    int showRatemeLevelInterval = 3;
    bool countLevelOnlyCurrentPlay = false;
    int showRatemeCountLimit = 2;
    bool countLimitOnlyCurrentPlay = true;
    std::vector<std::string> preLevelIds;
    std::vector<std::string> nowLevelIds;
    bool hasTwoLevel = true;
    bool onlyShowDiaglogAfterGameCompleteMenu = true;
    bool canShowDialgoNow = false;
    bool sceneChangeFlagWhileDelay = false;
    std::function<void()> onCloseCallBack;

    // The kept instance, made from the resource when there is none (none, logged, when the
    // resource is missing).
    static RatemeLevelHandler* Instance();
    static RatemeLevelHandler* GetInstance() { return Instance(); }
    // The kept instance without making one.
    static RatemeLevelHandler* UnSafeInstance() { return instance.Get(); }

    // Records the won level and then either asks (when due) or runs callBack at once; callBack
    // runs exactly once either way, when the question closes by any answer.
    void CompleteLevel(const std::string& levelId, std::function<void()> callBack);
    // Records the won level without asking.
    void CompleteLevelWithoutDialog(const std::string& levelId);
    // Asks when due and no scene has loaded since the win; otherwise closes at once. A given
    // callBack replaces the remembered one.
    void ShowRatemeDialogWithCheck(std::function<void()> callBack);
    // Counts the question, then asks it in the message box.
    void ShowRatemeDialog();
    // Runs the remembered continuation once and forgets it.
    void OnRatemeDialogClose();
    // canShowDialgoNow := enough new levels, under the count limit, rating not disabled.
    void CheckLevelTrigger();
    // The previous list := the current one.
    void UpdatePreLevel();
    void AddShowRateMe();
    void OnShowRateMe();
    // Forgets the two lists and the count.
    void ResetPlayerPrefs();

    // Ids recorded so far.
    static int PlayedLevelCount();
    // Comma-separated ids; parsing drops a leading empty piece only.
    static std::string List2String(const std::vector<std::string>& list);
    static void String2List(std::vector<std::string>& list, const std::string& text);
    static std::vector<std::string> String2Array(const std::string& text);

    void Awake() override;

private:
    // The scene-loaded step: a pending question waits for the next scene when so set.
    void OnSceneLoaded();
};
