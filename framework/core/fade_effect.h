#pragma once
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"

// A fade of the screen to black and back (the resource "FadeCanvas"), in real time. The
// scene-changing fades open a scene at full black; a plain fade calls a method by name on its
// caller's object once the screen is clear again. One fade runs at a time; a request while one
// runs is dropped.
class FadeEffect : public engine::Behaviour {
    ENGINE_COMPONENT(FadeEffect, engine::Behaviour)
public:
    // Fade to black, hold `keeptime`, fade back, then call `messfun` on `messobj` (when it still
    // exists). The fade lives with the current scene.
    static void DoFade(float ftime, engine::GameObject* messobj, const std::string& messfun, float keeptime);
    // Fade to black, open `sceneName`, hold, fade back.
    static void DoChangeScene(const std::string& sceneName, float ftime, float keeptime);
    // The same towards the scene that was active when the last scene-changing fade started.
    static void BackLastScene(float ftime, float keeptime);

    // The fade in progress; none or a destroyed one means no fade.
    static inline engine::Ref<FadeEffect> single;
    static inline std::string LastSceneName;

    engine::Ref<engine::Image> fader;
    engine::Ref<engine::GameObject> mobj;
    std::string mfun;
    float ftime = 0.5f;
    float keeptime = 0;
    std::string SceneName;

private:
    static FadeEffect* Make(float fadeSeconds, float keepSeconds, bool persistent);
    void Run(bool changesScene);
    void SetCover(float alpha);
    float cover = 0;
};
