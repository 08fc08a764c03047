/*
 * Keeps the free mode's flags and a car pose in the preference store and reads them back on
 * demand; the object itself carries just the key names. GetSington makes a kept object when none
 * is registered, and Start writes the flags' first values once. The star total does not use the
 * preferences: it adds up the level records of the current mode.
 */
#include "progress/mode_info.h"

#include "engine/core/game_object.h"
#include "engine/core/prefs.h"
#include "engine/core/reflection.h"
#include "framework/data/game_data_access.h"
#include "framework/data/level_data_record.h"
#include "framework/data/main.h"
#include "framework/data/mode_data_record.h"

ENGINE_REGISTER(ModeInfo)
void ModeInfo::Reflect(engine::TypeBuilder<ModeInfo>& t) {
    // What is exposed here are the key names, not the flags or coordinates stored under them.
    t.Field("IsFreeMode", &ModeInfo::IsFreeMode)
        .Field("FreeModeIsUnLock", &ModeInfo::FreeModeIsUnLock)
        .Field("HaveEnteredFreeMode", &ModeInfo::HaveEnteredFreeMode)
        .Field("carPosition_X", &ModeInfo::carPosition_X)
        .Field("carPosition_Y", &ModeInfo::carPosition_Y)
        .Field("carPosition_Z", &ModeInfo::carPosition_Z)
        .Field("carAngle_X", &ModeInfo::carAngle_X)
        .Field("carAngle_Y", &ModeInfo::carAngle_Y)
        .Field("carAngle_Z", &ModeInfo::carAngle_Z)
        .Method("GameStartSet", &ModeInfo::GameStartSet);
}

// Setting the reference from AddComponent makes it valid whether or not Awake has run by then.
ModeInfo* ModeInfo::GetSington() {
    if (!sington) {
        engine::GameObject* object = engine::GameObject::Create(kObjectName);
        engine::DontDestroyOnLoad(object);
        sington = object->AddComponent<ModeInfo>();
    }
    return sington.Get();
}

void ModeInfo::Awake() {
    if (!sington) sington = this;
}

void ModeInfo::Start() { GameStartSet(); }

void ModeInfo::GameStartSet() {
    // The gate is written after the three flags and stops later calls here, so a flag changed
    // since then keeps its value: IsFreeMode at 1 stays 1 on the next start.
    if (engine::Prefs::GetInt(kFirstTimeSetKey, 0) != 0) return;
    engine::Prefs::SetInt(IsFreeMode, 0);
    engine::Prefs::SetInt(FreeModeIsUnLock, 0);
    engine::Prefs::SetInt(HaveEnteredFreeMode, 0);
    engine::Prefs::SetInt(kFirstTimeSetKey, 1);
}

bool ModeInfo::IsInFreeMode() const { return engine::Prefs::GetInt(IsFreeMode, 0) == 1; }

void ModeInfo::StoreCarPosition(float px, float py, float pz, float ax, float ay, float az) {
    engine::Prefs::SetFloat(carPosition_X, px);
    engine::Prefs::SetFloat(carPosition_Y, py);
    engine::Prefs::SetFloat(carPosition_Z, pz);
    engine::Prefs::SetFloat(carAngle_X, ax);
    engine::Prefs::SetFloat(carAngle_Y, ay);
    engine::Prefs::SetFloat(carAngle_Z, az);
}

// With nothing stored each coordinate reads 0, so a caller cannot tell a missing pose from one
// stored at the origin.
engine::Vector3 ModeInfo::oldCarPosition() const {
    return {engine::Prefs::GetFloat(carPosition_X, 0), engine::Prefs::GetFloat(carPosition_Y, 0),
            engine::Prefs::GetFloat(carPosition_Z, 0)};
}

engine::Vector3 ModeInfo::oldCarAngle() const {
    return {engine::Prefs::GetFloat(carAngle_X, 0), engine::Prefs::GetFloat(carAngle_Y, 0),
            engine::Prefs::GetFloat(carAngle_Z, 0)};
}

// For a mode named "Mode1" the third pass looks up "Mode1_Level3"; a level without an entry adds
// nothing and the count goes on.
int ModeInfo::NowStarNumber() {
    constexpr int kLastLevel = 64;
    Main* main = Main::Sington();
    auto mode = main->GetNowModeData();
    if (!mode) return 0;
    int stars = 0;
    // Only the levels the game data holds: a mode has fewer than 64, and a missing key is no error here.
    for (int level = 1; level <= kLastLevel; ++level)
        if (GameDataAccess::GetDataDictionary().FindItem(mode->GetModeName() + "_Level" + std::to_string(level)))
            stars += main->GetNowLevelData(level)->GetNowStars();
    return stars;
}
