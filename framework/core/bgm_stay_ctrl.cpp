/*
 * Starts the playlist named in MusicName; PlayBGM is registered because the delayed Invoke in
 * Awake refers to it by name.
 */
#include "framework/core/bgm_stay_ctrl.h"

#include "engine/core/reflection.h"
#include "framework/core/sound_setting.h"

ENGINE_REGISTER(BGMStayCtrl)
void BGMStayCtrl::Reflect(engine::TypeBuilder<BGMStayCtrl>& t) {
    t.Field("MusicName", &BGMStayCtrl::MusicName).Method("PlayBGM", &BGMStayCtrl::PlayBGM);
}

void BGMStayCtrl::PlayBGM() { SoundSetting::StartPlaylist(MusicName); }
