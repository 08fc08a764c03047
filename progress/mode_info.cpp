#include "progress/mode_info.h"

#include "engine/core/game_object.h"
#include "engine/core/prefs.h"
#include "engine/core/reflection.h"

ENGINE_REGISTER(ModeInfo)
void ModeInfo::Reflect(engine::TypeBuilder<ModeInfo>& t) {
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

engine::Vector3 ModeInfo::oldCarPosition() const {
    return {engine::Prefs::GetFloat(carPosition_X, 0), engine::Prefs::GetFloat(carPosition_Y, 0),
            engine::Prefs::GetFloat(carPosition_Z, 0)};
}

engine::Vector3 ModeInfo::oldCarAngle() const {
    return {engine::Prefs::GetFloat(carAngle_X, 0), engine::Prefs::GetFloat(carAngle_Y, 0),
            engine::Prefs::GetFloat(carAngle_Z, 0)};
}
