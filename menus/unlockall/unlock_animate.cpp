/*
 * Keeps the two parts' resting scales from the start and springs each part back to its own after a
 * shake, which runs through two delayed calls by method name.
 */
#include "menus/unlockall/unlock_animate.h"

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/tween/tweens.h"

ENGINE_REGISTER(UnlockAnimate)
void UnlockAnimate::Reflect(engine::TypeBuilder<UnlockAnimate>& t) {
    t.Field("list", &UnlockAnimate::list)
        .Field("s1", &UnlockAnimate::s1)
        .Field("s2", &UnlockAnimate::s2)
        .Method("shake", &UnlockAnimate::shake)
        .Method("Play1", &UnlockAnimate::Play1)
        .Method("Play2", &UnlockAnimate::Play2);
}

void UnlockAnimate::Start() {
    if (list.size() < 2 || !list[0] || !list[1]) {
        engine::Log::Warning("UnlockAnimate: needs two parts to shake; it keeps still", this);
        return;
    }
    // Read once, at rest: taken during a shake, a shrunken scale would become the new resting
    // size.
    s1 = list[0]->LocalScale();
    s2 = list[1]->LocalScale();
}

void UnlockAnimate::shake() {
    Invoke("Play2", 0);
    Invoke("Play1", kSecondDelay);
}

void UnlockAnimate::Spring(size_t index, engine::Vector3 scale) {
    if (index >= list.size() || !list[index]) return;
    engine::Transform* part = list[index].Get();
    // A resting scale of 1.2 drops to 0.6 at once, and the tween brings it back to 1.2.
    part->SetLocalScale(scale * 0.5f);
    engine::Tweens::Scale(part, scale, kSpringSeconds).SetEase(engine::Ease::OutElastic);
}
