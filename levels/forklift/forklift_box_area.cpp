/*
 * Turns trigger events into signed changes, which go through one method so that the box count,
 * both clocks, the mission total and the list of held boxes move together. A coroutine ticks the
 * area's own countdown, which closes the area at zero. A closed or frozen area ignores trigger
 * events. The held list is what freezing and unfreezing later work on.
 */
#include "levels/forklift/forklift_box_area.h"

#include <algorithm>
#include <string>

#include "engine/audio/audio_manager.h"
#include "engine/core/reflection.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "framework/core/notification_center.h"
#include "levels/car_park_game_rule.h"
#include "levels/forklift/forklift_box.h"
#include "levels/ui/mode_in_game_ui.h"

ENGINE_REGISTER(ForkliftBoxArea)
void ForkliftBoxArea::Reflect(engine::TypeBuilder<ForkliftBoxArea>& t) {
    t.Field("boxNumber", &ForkliftBoxArea::boxNumber)
        .Field("id", &ForkliftBoxArea::id)
        .Field("boxNumberText", &ForkliftBoxArea::boxNumberText)
        .Field("remainTimeText", &ForkliftBoxArea::remainTimeText)
        .Field("shovelColliderHit", &ForkliftBoxArea::shovelColliderHit)
        .Field("startTime", &ForkliftBoxArea::startTime)
        .Field("addTime", &ForkliftBoxArea::addTime)
        .Field("updateTime", &ForkliftBoxArea::updateTime)
        .Field("matColorAnim", &ForkliftBoxArea::matColorAnim)
        .Method("DoUpdateTime", &ForkliftBoxArea::DoUpdateTime)
        .Method("DoAnim", &ForkliftBoxArea::DoAnim);
}

namespace {

// A box taken off its rigid body keeps this mass when it is given one back.
constexpr float kReleasedBoxMass = 50;

// Accepts an unset label, and a label without the tween component just stays still.
void Pulse(const engine::Ref<engine::Text>& text) {
    if (!text) return;
    if (auto* tween = text->gameObject->GetComponent<TranformScaleTween>()) tween->DoScale();
}

}  // namespace

void ForkliftBoxArea::Start() {
    DoUpdateTime();
    if (boxNumberText) boxNumberText->SetText("0");
    StartCoroutine(Countdown());
    StartCoroutine(FollowLevelClock());
}

// The loop goes on after the area closes. ForkliftMode sets updateTime again when it starts its
// areas, and closed_ then keeps a finished one from ticking.
engine::Routine ForkliftBoxArea::Countdown() {
    while (true) {
        if (updateTime && !closed_) DoUpdateTime();
        co_await engine::WaitForSeconds{1};
    }
}

// Replaces whatever startTime holds with the level clock, once, after one second of real time.
// From then on the two count separately, which is why Count has to change both.
engine::Routine ForkliftBoxArea::FollowLevelClock() {
    co_await engine::WaitForSecondsRealtime{1};
    if (CarParkGameRule* rule = CarParkGameRule::single.Get()) startTime = rule->time;
}

void ForkliftBoxArea::DoUpdateTime() {
    startTime -= 1;
    // The clock's own format: the level clock it follows reads "mm:ss" too.
    ModeInGameUI::SetTime(remainTimeText.Get(), startTime);
    // The new value is shown before this test, so a startTime of 1 is drawn as zero and closes the
    // area in the same call.
    if (startTime > 0) return;
    updateTime = false;
    // Set before the collider goes off, so that exit events caused by the switch already find the
    // area closed.
    closed_ = true;
    if (auto* renderer = gameObject->GetComponent<engine::MeshRenderer>()) renderer->SetEnabled(false);
    if (auto* collider = gameObject->GetComponent<engine::BoxCollider>()) collider->SetEnabled(false);
}

void ForkliftBoxArea::DoAnim() {
    Pulse(boxNumberText);
    Pulse(remainTimeText);
}

void ForkliftBoxArea::StartHighlight() {
    if (matColorAnim) matColorAnim->SendMessage("StartMaterialAnimation");
}

void ForkliftBoxArea::StopHighlight() {
    if (matColorAnim) matColorAnim->SendMessage("StopMaterialAnimation");
}

// `change` is +1 for a box coming in and -1 for one going out. With addTime 5, a box entering at
// 40 seconds gives 45, and taking it out gives the 5 seconds back.
void ForkliftBoxArea::Count(engine::GameObject* box, int change) {
    boxNumber += change;
    startTime += change * addTime;
    CarParkGameRule* rule = CarParkGameRule::single.Get();
    if (rule) {
        rule->time += change * addTime;
        if (rule->ingameMission) rule->ingameMission->completeMissionNumber += change;
    }
    if (boxNumberText) boxNumberText->SetText(std::to_string(boxNumber));
    // Posted after the totals have changed, because ForkliftMode reads boxNumber and
    // completeMissionNumber in its handler.
    NotificationCenter::DefaultCenter()->PostNotification(this, "FreshBoxNumber");
    engine::AudioManager::PlaySound(change > 0 ? "ForkLiftEnter" : "ForkLiftExit");
    // A box that leaves must also leave this list, or a later freeze would attach it to the area
    // from wherever it stands.
    if (change > 0) forkliftBox.emplace_back(box);
    else std::erase_if(forkliftBox, [box](const engine::Ref<engine::GameObject>& held) { return held.Get() == box; });
    DoAnim();
}

void ForkliftBoxArea::OnTriggerEnter(engine::Collider* other) {
    if (closed_ || frozen_) return;
    engine::GameObject* object = other->gameObject;
    // Tested before the box tag, since the tag test returns early for anything that is not a box.
    if (object->Name() == kShovelName) ++shovelColliderHit;
    if (!object->CompareTag(ForkliftBox::kTag)) return;
    auto* box = object->GetComponent<ForkliftBox>();
    if (box && box->id == id) Count(object, +1);
    else engine::AudioManager::PlaySound("ForkLiftExit");
}

void ForkliftBoxArea::OnTriggerExit(engine::Collider* other) {
    if (closed_ || frozen_) return;
    engine::GameObject* object = other->gameObject;
    if (object->Name() == kShovelName) --shovelColliderHit;
    if (!object->CompareTag(ForkliftBox::kTag)) return;
    auto* box = object->GetComponent<ForkliftBox>();
    // A box of another colour is not counted on entry, so its exit changes nothing and plays no
    // sound.
    if (box && box->id == id) Count(object, -1);
}

void ForkliftBoxArea::SetForkliftBoxFreesed(bool isFreesed) {
    // Set before any body is removed or box reparented, so that trigger exits caused by that are
    // ignored.
    frozen_ = isFreesed;
    for (auto& held : forkliftBox) {
        if (!held) continue;
        if (isFreesed) {
            // The body is gone before the box becomes a child of the area. A fork still holding
            // the box notices the missing body in its next Carry and lets go.
            if (auto* body = held->GetComponent<engine::Rigidbody>()) engine::DestroyImmediate(body);
            held->transform->SetParent(transform, true);
        } else {
            // A frozen box has lost its body and its mass with it, so both are given anew; the box
            // then goes to the scene root, not to an earlier parent.
            held->AddComponent<engine::Rigidbody>()->SetMass(kReleasedBoxMass);
            held->transform->SetParent(nullptr, true);
        }
    }
}
