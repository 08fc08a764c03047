/*
 * Fades the screen to black and back with one tween sequence and does its work, a scene load or a
 * call by name, at set points in it. The static starters return while `single` refers to a live
 * fade; otherwise they build one through Make, fill in its fields and call Run. Nothing here
 * clears `single`: it reads as empty once the fade object is destroyed.
 */
#include "framework/core/fade_effect.h"

#include "engine/assets/resources.h"
#include "engine/core/reflection.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/tween/tweens.h"

ENGINE_REGISTER(FadeEffect)
void FadeEffect::Reflect(engine::TypeBuilder<FadeEffect>& t) {
    t.Field("fader", &FadeEffect::fader)
        .Field("mobj", &FadeEffect::mobj)
        .Field("mfun", &FadeEffect::mfun)
        .Field("ftime", &FadeEffect::ftime)
        .Field("keeptime", &FadeEffect::keeptime)
        .Field("SceneName", &FadeEffect::SceneName);
}

namespace {
std::string ActiveSceneName() {
    engine::Scene* active = engine::SceneManager::GetActiveScene();
    return active ? active->Name() : std::string();
}
}  // namespace

FadeEffect* FadeEffect::Make(float fadeSeconds, float keepSeconds, bool persistent) {
    engine::GameObject* object = nullptr;
    if (auto* prefab = engine::Resources::Load<engine::GameObject>("FadeCanvas")) object = engine::Instantiate(prefab);
    // Without its resource the fade still keeps its timing and its promises, unseen.
    if (!object) object = engine::GameObject::Create("FadeCanvas");
    auto* fade = object->GetComponent<FadeEffect>();
    if (!fade) fade = object->AddComponent<FadeEffect>();
    // A scene-changing fade has to survive its own load in order to fade back.
    if (persistent) engine::DontDestroyOnLoad(object);
    fade->ftime = fadeSeconds;
    fade->keeptime = keepSeconds;
    single = fade;
    return fade;
}

void FadeEffect::DoFade(float ftime, engine::GameObject* messobj, const std::string& messfun, float keeptime) {
    if (single) return;
    FadeEffect* fade = Make(ftime, keeptime, false);
    fade->mobj = messobj;
    fade->mfun = messfun;
    fade->Run(false);
}

void FadeEffect::DoChangeScene(const std::string& sceneName, float ftime, float keeptime) {
    if (single) return;
    FadeEffect* fade = Make(ftime, keeptime, true);
    fade->SceneName = sceneName;
    // Taken as the fade starts, while the scene being left is still active.
    LastSceneName = ActiveSceneName();
    fade->Run(true);
}

void FadeEffect::BackLastScene(float ftime, float keeptime) {
    if (single) return;
    FadeEffect* fade = Make(ftime, keeptime, true);
    // The target is copied before LastSceneName is overwritten. Going back from B to A sets
    // SceneName to A and LastSceneName to B, so the next call returns to B.
    fade->SceneName = LastSceneName;
    LastSceneName = ActiveSceneName();
    fade->Run(true);
}

void FadeEffect::SetCover(float alpha) {
    // Kept even without an image, because the tween reads its current value from here.
    cover = alpha;
    if (fader) fader->SetColor({0, 0, 0, alpha});
}

void FadeEffect::Run(bool changesScene) {
    SetCover(0);
    auto fadeTo = [this](float alpha) {
        return engine::Tweens::To([this] { return cover; }, [this](float a) { SetCover(a); }, alpha, ftime)
            .SetEase(engine::Ease::Linear)
            .SetTarget(this);
    };
    // The callbacks hold this checked reference, not the bare pointer, as the object may be gone
    // by the time they run.
    engine::Ref<FadeEffect> self(this);
    // ftime and keeptime are read while the sequence is built, so they must be set before Run.
    // With 0.5 and 0.2, load time aside, the screen is black at 0.5 s, starts to clear at 0.7 s
    // and is clear at 1.2 s.
    engine::Tweens::NewSequence()
        .Append(fadeTo(1))
        .AppendCallback([self, changesScene] {
            if (self && changesScene) engine::SceneManager::LoadScene(self->SceneName);
        })
        .AppendInterval(keeptime)
        .Append(fadeTo(0))
        .SetUpdate(true)
        .SetTarget(this)
        .OnComplete([self] {
            if (!self) return;
            if (self->mobj && !self->mfun.empty()) self->mobj->SendMessage(self->mfun);
            engine::Destroy(self->gameObject);
        });
}
