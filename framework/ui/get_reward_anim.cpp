/*
 * Clones a reward text and sends the clone through three chained tweens: Rise lifts it, Fly moves
 * it to the anchor that FinalPosition finds, and Fade makes it vanish and destroys it. MakeFlight
 * first turns the component's settings into a Flight value, and each completion callback holds its
 * own copy of that value, so the chain never reads the component again. PlayAnim starts at the
 * first step; Anim2 and Anim3 enter at the second and third.
 */
#include "framework/ui/get_reward_anim.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"

ENGINE_REGISTER(GetRewardAnim)
void GetRewardAnim::Reflect(engine::TypeBuilder<GetRewardAnim>& t) {
    t.Field("positionType", &GetRewardAnim::positionType)
        .Field("targetText", &GetRewardAnim::targetText)
        .Field("animTime", &GetRewardAnim::animTime)
        .Field("moveUpDistance", &GetRewardAnim::moveUpDistance)
        .Field("moveUpTimePecent", &GetRewardAnim::moveUpTimePecent)
        .Field("disappearTimepesent", &GetRewardAnim::disappearTimepesent)
        .Field("loopType", &GetRewardAnim::loopType)
        .Method("PlayAnim", &GetRewardAnim::PlayAnim);
}

// The steps of one flight. They carry their own settings, so a flight goes on after the screen
// that started it has closed; each step starts at the end of the one before, with the values of
// that moment (the counter may still be sliding in while the copy rises).
struct GetRewardAnim::Flight {
    FinalPosition::PositionType type;
    engine::Ease ease;
    float riseSeconds;
    float flightSeconds;
    float fadeSeconds;
    float fadeWithoutGroupSeconds;
    float riseDistance;

    void Rise(engine::Ref<engine::Transform> copy) const {
        // The end height is fixed once, from where the copy stands as the rise begins.
        float height = copy->Position().y + riseDistance;
        Flight next = *this;
        // Only y is animated. The setter reads x and z back on each step, so a sideways movement
        // made by something else is kept.
        engine::Tweens::To([copy] { return copy ? copy->Position().y : 0.0f; },
                           [copy](float y) {
                               if (!copy) return;
                               engine::Vector3 p = copy->Position();
                               copy->SetPosition({p.x, y, p.z});
                           },
                           height, riseSeconds)
            .SetTarget(copy.Get())
            .SetUpdate(true)
            .OnComplete([next, copy] {
                // The copy can be destroyed while its tween runs, for instance together with its
                // parent. Fly and Fade dereference it without a test, so the callbacks must check
                // first.
                if (copy) next.Fly(copy);
            });
    }

    void Fly(engine::Ref<engine::Transform> copy) const {
        FinalPosition* anchor = FinalPosition::GetFinalPosition(type);
        // Without an enabled anchor of this kind there is nowhere to fly, so the copy fades where
        // it is and still gets destroyed.
        if (!anchor) {
            Fade(copy);
            return;
        }
        copy->SetParent(anchor->transform, true);
        Flight next = *this;
        // The destination is the anchor's position at this moment, not at the moment PlayAnim was
        // called.
        engine::Tweens::Move(copy.Get(), anchor->transform->Position(), flightSeconds)
            .SetEase(static_cast<int>(ease))
            .SetUpdate(true)
            .OnComplete([next, copy] {
                if (copy) next.Fade(copy);
            });
    }

    void Fade(engine::Ref<engine::Transform> copy) const {
        engine::CanvasGroup* group = copy->gameObject->GetComponent<engine::CanvasGroup>();
        float seconds = fadeSeconds;
        if (!group) {
            // The fade needs a group to act on, so one is added, and the duration then comes from
            // the fixed tenth of animTime instead of disappearTimepesent.
            group = copy->gameObject->AddComponent<engine::CanvasGroup>();
            seconds = fadeWithoutGroupSeconds;
        }
        engine::Tweens::Fade(group, 0, seconds).SetUpdate(true).OnComplete([copy] {
            if (copy) engine::Destroy(copy->gameObject);
        });
    }
};

namespace {

// Shares that add up to more than 1 would give a negative duration: animTime 2 with shares 0.8 and
// 0.4 leaves 2 * -0.2 = -0.4 for the flight, which becomes 0.
float Seconds(float value) {
    return std::max(value, 0.0f);
}

}  // namespace

GetRewardAnim::Flight GetRewardAnim::MakeFlight() const {
    // The values follow the member order of Flight, so reordering either side mixes them up. With
    // the defaults (2 s, shares 0.5 and 0.1) the rise takes 1 s, the flight 0.8 s and the fade 0.2
    // s.
    return Flight{positionType,
                  loopType,
                  Seconds(animTime * moveUpTimePecent),
                  Seconds(animTime * (1 - moveUpTimePecent - disappearTimepesent)),
                  Seconds(animTime * disappearTimepesent),
                  Seconds(animTime * 0.1f),
                  moveUpDistance};
}

// Works on the object passed in, not on a clone, so that object itself is destroyed at the end.
void GetRewardAnim::Anim2(engine::Transform* targetObj) {
    if (targetObj) MakeFlight().Fly(targetObj);
}

void GetRewardAnim::Anim3(engine::Transform* targetObj) {
    if (targetObj) MakeFlight().Fade(targetObj);
}

void GetRewardAnim::PlayAnim() {
    if (!targetText) return;
    engine::Transform* source = targetText.Get();
    engine::GameObject* made = engine::Instantiate(source->gameObject);
    if (!made) return;
    engine::Transform* copy = made->transform;
    copy->SetPositionAndRotation(source->Position(), source->Rotation());
    // The source may be an inactive template, so the clone is switched on explicitly.
    made->SetActive(true);
    copy->SetParent(source->Parent(), true);
    // Comes after SetParent, which may rewrite the local scale; the copy starts at scale one
    // whatever the source has.
    copy->SetLocalScale(engine::Vector3::One());

    MakeFlight().Rise(copy);
}
