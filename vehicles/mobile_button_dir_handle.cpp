/*
 * Turns two hold buttons into one smooth axis value. The pointer listeners added in Awake only set
 * flags; Update turns the flags into a goal, moves nowValue toward it and feeds the virtual axis,
 * which is registered while the component is enabled.
 */
#include "vehicles/mobile_button_dir_handle.h"

#include "engine/core/reflection.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "framework/ui/event_trigger_listener.h"

ENGINE_REGISTER(MobileButtonDirHandle)
void MobileButtonDirHandle::Reflect(engine::TypeBuilder<MobileButtonDirHandle>& t) {
    t.Field("axisName", &MobileButtonDirHandle::axisName)
        .Field("responseSpeed", &MobileButtonDirHandle::responseSpeed)
        .Field("addButton", &MobileButtonDirHandle::addButton)
        .Field("subButton", &MobileButtonDirHandle::subButton)
        .Field("nowValue", &MobileButtonDirHandle::nowValue);
}

void MobileButtonDirHandle::Awake() {
    if (addButton) {
        EventTriggerListener* listener = EventTriggerListener::Get(addButton->gameObject);
        listener->onDown += [this](engine::GameObject* g) { OnAddDown(g); };
        listener->onUp += [this](engine::GameObject* g) { OnAddUp(g); };
    }
    if (subButton) {
        EventTriggerListener* listener = EventTriggerListener::Get(subButton->gameObject);
        listener->onDown += [this](engine::GameObject* g) { OnSubDown(g); };
        listener->onUp += [this](engine::GameObject* g) { OnSubUp(g); };
    }
}

void MobileButtonDirHandle::OnEnable() {
    // Made once, on the first enable, and reused later, so a change to axisName after that has no
    // effect on the axis.
    if (!axis_) axis_ = std::make_unique<VirtualAxis>(axisName);
    VirtualAxisRegistry::RegisterVirtualAxis(axis_.get());
}

void MobileButtonDirHandle::OnDisable() {
    // The registry is given a raw pointer while this component owns the axis, so it is taken out
    // of the registry here and kept for the next enable.
    if (axis_) VirtualAxisRegistry::UnRegisterVirtualAxis(axis_.get());
}

void MobileButtonDirHandle::OnAddDown(engine::GameObject*) {
    lastDir = 1;
    isAdd = true;
}
void MobileButtonDirHandle::OnAddUp(engine::GameObject*) { isAdd = false; }
void MobileButtonDirHandle::OnSubDown(engine::GameObject*) {
    lastDir = -1;
    isSub = true;
}
void MobileButtonDirHandle::OnSubUp(engine::GameObject*) { isSub = false; }

void MobileButtonDirHandle::Update() {
    float goal = 0;
    // Letting go of one button while both are held falls back to the other, as its flag is still
    // set.
    if (isAdd && isSub) goal = lastDir;
    else if (isAdd) goal = 1;
    else if (isSub) goal = -1;
    // At a responseSpeed of 3, a 0.02 s frame moves the value by 0.06; going from 0 to 1 takes a
    // third of a second, and from -1 to 1 twice that.
    nowValue = engine::Mathf::MoveTowards(nowValue, goal, responseSpeed * engine::Time::deltaTime);
    if (axis_) axis_->Update(nowValue);
}
