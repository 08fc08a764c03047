/*
 * Gathers what one run scores and turns it into achievement progress. Static hooks route calls
 * from the data layer and the level modes to the scene's instance, and the mode hooks touch just
 * the counters in memory. When the level-ended event fires, OnGameEnded has StoreValue_InGame
 * merge those counters into the records. Career, crane and sign-in totals are overwritten through
 * SetTo instead, and spent cash is added at once without a counter. HaveNotGet and the cup counts
 * read the records and change nothing.
 */
#include "menus/achievement_manager.h"

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "framework/data/game_data_access.h"
#include "framework/data/main.h"
#include "framework/data/spend_cash_hooks.h"
#include "levels/car_park_game_rule.h"
#include "levels/rule/run_counters.h"
#include "progress/free_mode_lock_info.h"

ENGINE_REGISTER(AchievementManager)
void AchievementManager::Reflect(engine::TypeBuilder<AchievementManager>& t) {
    t.Field("planeModeStarNumber", &AchievementManager::planeModeStarNumber)
        .Field("planeModeCheckPointNumber", &AchievementManager::planeModeCheckPointNumber)
        .Field("truckModeRunDistance", &AchievementManager::truckModeRunDistance)
        .Field("forkLiftModeAllBoxNumber", &AchievementManager::forkLiftModeAllBoxNumber)
        .Field("forkLiftModeColorBoxNumber1", &AchievementManager::forkLiftModeColorBoxNumber1)
        .Field("forkLiftModeColorBoxNumber2", &AchievementManager::forkLiftModeColorBoxNumber2)
        .Field("forkLiftModeColorBoxNumber3", &AchievementManager::forkLiftModeColorBoxNumber3)
        .Field("forkLiftModeColorBoxNumber4", &AchievementManager::forkLiftModeColorBoxNumber4)
        .Field("forkLiftModeColorBoxNumber5", &AchievementManager::forkLiftModeColorBoxNumber5)
        .Field("SmallCarModeCheckpointNumber", &AchievementManager::SmallCarModeCheckpointNumber)
        .Field("DoOnce", &AchievementManager::DoOnce)
        .Method("AddPlaneModeStar", &AchievementManager::AddPlaneModeStar)
        .Method("AddPlaneModeCheckPoint", &AchievementManager::AddPlaneModeCheckPoint)
        .Method("AddTruckModeRunDistance", &AchievementManager::AddTruckModeRunDistance)
        .Method("AddSmallCarModeCheckpoint", &AchievementManager::AddSmallCarModeCheckpoint)
        .Method("SetForkLiftModeAllBoxNumber", &AchievementManager::SetForkLiftModeAllBoxNumber)
        .Method("OnGameEnded", &AchievementManager::OnGameEnded)
        .Method("StoreValue_InGame", &AchievementManager::StoreValue_InGame)
        .Method("StoreValue_CareerModeLevelUnlockNumber", &AchievementManager::StoreValue_CareerModeLevelUnlockNumber)
        .Method("StoreValue_SpendCashNumber", &AchievementManager::StoreValue_SpendCashNumber)
        .Method("StoreValue_CraneModeLevelCompleteNumber", &AchievementManager::StoreValue_CraneModeLevelCompleteNumber)
        .Method("StoreValue_DailySignNumber", &AchievementManager::StoreValue_DailySignNumber);
}

namespace {
// Main::SpendCash counts money spent toward the achievement through this hook; the data layer
// sits below the menus and cannot call them.
[[maybe_unused]] const bool kSpendCashHooked = [] {
    // The lambda captures nothing and looks the instance up when called, so this one assignment at
    // static initialisation serves whichever manager is current.
    SpendCashHooks::countSpentCash = [](int amount) { AchievementManager::GetSington()->StoreValue_SpendCashNumber(amount); };
    return true;
}();

// The plane, small-car and truck modes count their run here through these hooks; the levels sit below
// the menus.
[[maybe_unused]] const bool kRunCountersHooked = [] {
    RunCounters::addPlaneModeCheckPoint = [] { AchievementManager::GetSington()->AddPlaneModeCheckPoint(); };
    RunCounters::addPlaneModeStar = [] { AchievementManager::GetSington()->AddPlaneModeStar(); };
    RunCounters::addSmallCarModeCheckpoint = [] { AchievementManager::GetSington()->AddSmallCarModeCheckpoint(); };
    // A read also goes through GetSington, so asking before a manager exists creates one and
    // returns its starting 0.
    RunCounters::planeModeCheckPointNumber = [] { return AchievementManager::GetSington()->planeModeCheckPointNumber; };
    RunCounters::planeModeStarNumber = [] { return AchievementManager::GetSington()->planeModeStarNumber; };
    RunCounters::addTruckModeRunDistance = [](float km) { AchievementManager::GetSington()->AddTruckModeRunDistance(km); };
    RunCounters::truckModeRunDistance = [] { return AchievementManager::GetSington()->truckModeRunDistance; };
    RunCounters::setForkLiftModeColorBoxNumber = [](int colourId, int boxes) {
        AchievementManager::GetSington()->SetForkLiftModeColorBoxNumber(colourId, boxes);
    };
    RunCounters::setForkLiftModeAllBoxNumber = [](int boxes) { AchievementManager::GetSington()->SetForkLiftModeAllBoxNumber(boxes); };
    return true;
}();

// The achievement under `key`, or none (logged) when the game data lacks it, so that no value is
// saved under a key nothing reads.
std::shared_ptr<AchievementRecord> Achievement(const std::string& key) {
    auto record = Main::Sington()->GetAchievementData(key);
    if (GameDataAccess::IsNullOrEmpty(record)) {
        engine::Log::Warning("AchievementManager: no achievement " + key + " in the game data; skipped");
        return nullptr;
    }
    return record;
}

// For amounts that pile up. Repeating a call counts the amount again: 5 stored and 3 added twice
// gives 11.
void AddTo(const std::string& key, float amount) {
    if (auto record = Achievement(key)) record->SetNowValue(record->GetNowValue() + amount);
}

// For totals that the caller has already worked out in full. Repeating a call with the same total
// changes nothing.
void SetTo(const std::string& key, float value) {
    if (auto record = Achievement(key)) record->SetNowValue(value);
}
}  // namespace

AchievementManager* AchievementManager::GetSington() {
    // The new component is not stored here: Awake fills `instance`, so it has to run before the
    // return below reads it.
    if (!instance) engine::GameObject::Create("AchievementManager")->AddComponent<AchievementManager>();
    return instance.Get();
}

void AchievementManager::Awake() {
    // The first manager to wake keeps the slot; a later one does not replace it.
    if (!instance) instance = this;
}

void AchievementManager::OnEnable() {
    engine::Ref<AchievementManager> self(this);
    // The handler holds a Ref and tests it, so it does nothing once the component is gone. The
    // token is kept because OnDisable needs it to remove this handler.
    endedToken_ = CarParkGameRule::OnGameEnded.Add([self] {
        if (self) self->OnGameEnded();
    });
}

void AchievementManager::OnDisable() {
    // Token 0 means nothing is registered. Without the removal, disabling and enabling again would
    // leave two handlers on the event.
    if (endedToken_ != 0) CarParkGameRule::OnGameEnded.Remove(endedToken_);
    endedToken_ = 0;
}

void AchievementManager::SetForkLiftModeColorBoxNumber(int colourId, int boxes) {
    int* counters[] = {&forkLiftModeColorBoxNumber1, &forkLiftModeColorBoxNumber2, &forkLiftModeColorBoxNumber3,
                       &forkLiftModeColorBoxNumber4, &forkLiftModeColorBoxNumber5};
    // Ids start at 0 while the counters start at 1: id 0 writes counter 1 and id 4 writes counter
    // 5. The check has to come before the array is indexed.
    if (colourId < 0 || colourId >= 5) {
        engine::Log::Warning("AchievementManager: no forklift colour area " + std::to_string(colourId) +
                                 "; its boxes are not counted",
                             this);
        return;
    }
    *counters[colourId] = boxes;
}

void AchievementManager::OnGameEnded() {
    // Banking adds to stored values, so a second event for the same run would count it twice. The
    // flag drops after the first banking and nothing here raises it again, so whatever is counted
    // later in the run stays out of the records.
    if (!DoOnce) return;
    StoreValue_InGame();
    engine::Log::Info(" StoreValue_InGame()");
    DoOnce = false;
}

// The counters are not cleared here and DoOnce is not tested, so calling this directly after a run
// was banked adds the same counters again.
void AchievementManager::StoreValue_InGame() {
    AddTo("Achievement3", static_cast<float>(planeModeStarNumber));
    AddTo("Achievement4", static_cast<float>(planeModeCheckPointNumber));
    AddTo("Achievement5", truckModeRunDistance);
    AddTo("Achievement7", static_cast<float>(forkLiftModeAllBoxNumber));
    // This achievement follows one colour area at a time, chosen by its current stage. With
    // counters 1 and 2 at 4 and 7 and the record at achievement8_stage2, 7 is added and the 4 is
    // ignored. A stage name not matched below adds 0.
    if (auto colourSorter = Achievement("Achievement8")) {
        const std::string& stage = colourSorter->GetNowStage();
        int boxes = 0;
        if (stage == "achievement8_stage1") boxes = forkLiftModeColorBoxNumber1;
        else if (stage == "achievement8_stage2") boxes = forkLiftModeColorBoxNumber2;
        else if (stage == "achievement8_stage3") boxes = forkLiftModeColorBoxNumber3;
        else if (stage == "achievement8_stage4") boxes = forkLiftModeColorBoxNumber4;
        colourSorter->SetNowValue(colourSorter->GetNowValue() + static_cast<float>(boxes));
    }
    AddTo("Achievement9", static_cast<float>(SmallCarModeCheckpointNumber));
    // The same checkpoint counter feeds two achievements: the one above sums all runs, this one
    // keeps the best single run. With 12 stored in both, a run of 9 makes the sum 21 and leaves
    // the best at 12; a run of 15 would raise the best to 15.
    if (auto bestRun = Achievement("Achievement10")) {
        const float checkpoints = static_cast<float>(SmallCarModeCheckpointNumber);
        if (bestRun->GetNowValue() < checkpoints) bestRun->SetNowValue(checkpoints);
    }
}

int AchievementManager::GetCareerModeUnlockNumber() const {
    int unlocked = 0;
    for (const auto& level : FreeModeLockInfo::GetCareerLevels())
        if (level->GetIsunlcok()) ++unlocked;
    return unlocked;
}

// Counts the unlocked levels afresh, so it can be called after any unlock without tracking which
// level changed.
void AchievementManager::StoreValue_CareerModeLevelUnlockNumber() {
    SetTo("Achievement1", static_cast<float>(GetCareerModeUnlockNumber()));
}

void AchievementManager::StoreValue_SpendCashNumber(int addNumber) {
    AddTo("Achievement11", static_cast<float>(addNumber));
}

namespace {
// Walks the stored level keys and counts the levels that pass `test`. A level belongs to the crane
// mode when its key contains "ConstructionCrane" at any position, so renaming such keys changes
// both crane counts. Keys without a level record are skipped.
template <typename Test>
int CountCraneLevels(Test test) {
    int count = 0;
    for (auto& key : Main::Sington()->GetKeysBySchema(LevelDataRecord::kSchema)) {
        if (key.find("ConstructionCrane") == std::string::npos) continue;
        auto level = Main::Sington()->GetNowModeLevelData(key);
        if (level && test(*level)) ++count;
    }
    return count;
}
}  // namespace

int AchievementManager::GetCraneModeModeCompletedNumber() const {
    return CountCraneLevels([](const LevelDataRecord& level) { return level.GetIsCompleted(); });
}

int AchievementManager::GetCraneModeModeUnlockNumber() const {
    return CountCraneLevels([](const LevelDataRecord& level) { return level.GetIsunlcok(); });
}

void AchievementManager::StoreValue_CraneModeLevelCompleteNumber() {
    SetTo("Achievement2", static_cast<float>(GetCraneModeModeCompletedNumber()));
}

// `number` is the whole sign-in count, not an increase: passing 3 and then 4 leaves 4.
void AchievementManager::StoreValue_DailySignNumber(int number) {
    SetTo("Achievement6", static_cast<float>(number));
}

bool AchievementManager::HaveNotGet() const {
    Main* main = Main::Sington();
    for (auto& key : main->GetKeysBySchema(AchievementRecord::kSchema)) {
        auto achievement = main->GetAchievementData(key);
        // Achievements or stages that cannot be resolved are passed over, so one incomplete entry
        // does not hide a reward waiting in another.
        if (GameDataAccess::IsNullOrEmpty(achievement)) continue;
        auto stage = main->GetAchievementStageData(achievement->GetNowStage());
        if (GameDataAccess::IsNullOrEmpty(stage)) continue;
        // Reaching the target exactly is enough: 50 of 50 counts as waiting until the stage is
        // marked as taken. The first match ends the search.
        if (achievement->GetNowValue() >= stage->GetTotalValue() && !stage->GetHaveGet()) return true;
    }
    return false;
}

int AchievementManager::getNowCupNumber() const {
    Main* main = Main::Sington();
    int cups = 0;
    for (auto& key : main->GetKeysBySchema(AchievementStageRecord::kSchema)) {
        auto stage = main->GetAchievementStageData(key);
        if (stage && stage->GetHaveGet()) ++cups;
    }
    return cups;
}

// Counts keys without loading the records, so a stage key whose record is null still counts here,
// though getNowCupNumber would skip it.
int AchievementManager::getAllCupNumber() const {
    return static_cast<int>(Main::Sington()->GetKeysBySchema(AchievementStageRecord::kSchema).size());
}
