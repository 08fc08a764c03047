// Cargo boxes and their slots outside the crane: a slot filled tells its ancestors and, in the
// construction-crane mode, locks itself once the spreader carries the next cargo; the cargo steps
// pick the nearest cargo and wait for (or force) the slot; the random look, the goods counter and
// a cargo without a limit box.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/physics/box_collider.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "framework/core/notification_center.h"
#include "framework/data/main.h"
#include "levels/cargo/cargo_box.h"
#include "levels/cargo/cargo_box_mission_node.h"
#include "levels/cargo/cargo_random_skin.h"
#include "levels/cargo/choose_cargo_box_node.h"
#include "levels/cargo/container_area.h"
#include "levels/cargo/good_triger.h"
#include "tests/levels/park/test_level.h"
#include "tests/support/game_data_scene_fixture.h"
#include "vehicles/user_vehicles.h"

using namespace park_test;

// Hears what a slot and a goods volume tell: "ContainOK" by name, the two bus messages.
class CargoListener : public engine::Behaviour {
    ENGINE_COMPONENT(CargoListener, engine::Behaviour)
public:
    // Counted by name on this object. Slots made by the fixture hang below it, so what a slot
    // tells its ancestors arrives here without a subscription; the two counters below depend on
    // StartMode's AddObserver calls.
    int containOk = 0;
    int areaPosts = 0;
    int goodPosts = 0;
};
ENGINE_REGISTER(CargoListener)
void CargoListener::Reflect(engine::TypeBuilder<CargoListener>& t) {
    // Messages are matched by these strings, so a name changed here or at its sender leaves the
    // counter at 0. The payload is ignored; the tests check only how often a message came.
    t.Method("ContainOK", [](CargoListener& l, const engine::Variant&) { ++l.containOk; })
        .Method("FreshAreaContainArea", [](CargoListener& l, const engine::Variant&) { ++l.areaPosts; })
        .Method("GoodChange", [](CargoListener& l, const engine::Variant&) { ++l.goodPosts; });
}

namespace {

constexpr double kFrame = 0.02;

// Every test calls StartMode first: MakeSlot parents its object to `listener`, which is null until
// then.
class CargoTest : public testing_support::GameDataSceneFixture {
protected:
    // A world whose level rule runs the given mode.
    void StartMode(int mode) {
        // The mode goes in before the rule and the slots are made, so they find it at their start.
        // The tests see isCraneMode false under mode 1 and true under mode 6.
        Main::Sington()->SetNowMode(mode);
        rule = MakeRule();
        listener = Create("Level")->AddComponent<CargoListener>();
        NotificationCenter::DefaultCenter()->AddObserver(listener, "FreshAreaContainArea");
        NotificationCenter::DefaultCenter()->AddObserver(listener, "GoodChange");
    }
    // Adds a named trigger child at the parent's own origin. The name matters, since ColliderOn
    // finds the volume by it.
    engine::GameObject* Volume(engine::Transform* parent, const std::string& name) {
        engine::GameObject* volume = Create(name);
        volume->transform->SetParent(parent, false);
        volume->AddComponent<engine::BoxCollider>()->isTrigger = true;
        return volume;
    }
    // Builds a slot by hand. The object stays inactive until its marker, anchor, own collider and
    // two named volumes exist, so the slot never starts half assembled; a new part belongs before
    // the final SetActive(true).
    ContainerArea* MakeSlot(engine::Vector3 position) {
        engine::GameObject* object = Create("Slot");
        object->SetActive(false);
        // Parented first and moved afterwards, so `position` is a world position whatever the
        // parent's pose.
        object->transform->SetParent(listener->transform);
        object->transform->SetPosition(position);
        auto* slot = object->AddComponent<ContainerArea>();
        // The tests fill the slot themselves through SetFull, so the moment of filling is theirs
        // to choose.
        slot->autoAdd = false;
        slot->view = Create("Marking");
        slot->view->transform->SetParent(object->transform);
        slot->container = Create("Anchor");
        slot->container->transform->SetParent(object->transform, false);
        object->AddComponent<engine::BoxCollider>()->isTrigger = true;
        Volume(object->transform, "AdjustArea");
        Volume(object->transform, "ContainerArea");
        object->SetActive(true);
        return slot;
    }
    // Builds a free cargo. Unlike a slot it is active from the beginning, so its "CargoBoxParCube"
    // volume is added ahead of the CargoBox component. With `withLimitBox` false, triggerCombos
    // stays unset, which the release test needs.
    CargoBox* MakeCargo(engine::Vector3 position, bool withLimitBox = true) {
        engine::GameObject* object = Create("Container");
        object->transform->SetPosition(position);
        Volume(object->transform, "CargoBoxParCube");
        auto* cargo = object->AddComponent<CargoBox>();
        if (withLimitBox) {
            engine::GameObject* box = Create("LimitBox");
            box->transform->SetParent(object->transform, false);
            cargo->triggerCombos = box->AddComponent<CraneLimitTriggerCombos>();
        }
        return cargo;
    }
    // Looks at direct children only and takes the first with that name, which must carry a
    // collider. A missing child also gives false, the same answer as a collider switched off.
    static bool ColliderOn(engine::Transform* parent, const std::string& child) {
        for (int i = 0; i < parent->ChildCount(); ++i)
            if (parent->GetChild(i)->gameObject->Name() == child)
                return parent->GetChild(i)->gameObject->GetComponent<engine::Collider>()->Enabled();
        return false;
    }

    CarParkGameRule* rule = nullptr;
    CargoListener* listener = nullptr;
};

// Mode 1 is the plain case: the ancestors hear "ContainOK" once, nothing goes over the bus, and
// the slot never empties again.
TEST_F(CargoTest, Slot_OutsideTheCraneModeTellsItsAncestorsAndStaysFull) {
    StartMode(1);
    ContainerArea* slot = MakeSlot({0, 0, 0});
    CargoBox* cargo = MakeCargo({0, 1.3f, 0});
    EXPECT_FALSE(slot->isCraneMode);
    // No spreader is passed; outside the crane mode the slot fills without one.
    slot->SetFull(cargo, nullptr);
    EXPECT_FALSE(slot->isEmpty);
    EXPECT_FALSE(slot->view->ActiveSelf());
    EXPECT_EQ(listener->containOk, 1);
    EXPECT_EQ(listener->areaPosts, 0);
    slot->Reset();
    EXPECT_FALSE(slot->isEmpty) << "lifting the cargo out again leaves the slot full";
    // The cargo's own volume is still on here, whereas the crane mode switches it off as soon as
    // the slot is filled.
    EXPECT_TRUE(ColliderOn(cargo->transform, "CargoBoxParCube"));
}

// Follows one slot through both halves of the lock: filled, it keeps its volumes while the
// spreader is empty, and loses all three colliders once the spreader holds another cargo.
TEST_F(CargoTest, Slot_InTheCraneModeLocksOnceTheSpreaderCarriesTheNextCargo) {
    StartMode(6);
    ContainerArea* slot = MakeSlot({0, 0, 0});
    CargoBox* placed = MakeCargo({0, 1.3f, 0});
    CargoBox* next = MakeCargo({10, 1.3f, 0});
    ASSERT_TRUE(slot->isCraneMode);
    auto* spreader = Create("Spreader")->AddComponent<DiscControl>();
    slot->SetFull(placed, spreader);
    EXPECT_EQ(listener->areaPosts, 1);
    EXPECT_FALSE(ColliderOn(placed->transform, "CargoBoxParCube")) << "the placed cargo cannot be taken again";
    // The spreader has no cargo yet, so the slot goes on waiting however many frames pass.
    Step(3, kFrame);
    EXPECT_TRUE(ColliderOn(slot->transform, "AdjustArea"));

    // Setting the field stands for loading a second container; the slot notices by looking at the
    // spreader in its next frame.
    spreader->currentCargo = next;
    Step(1, kFrame);
    EXPECT_FALSE(slot->waitForDisableCollider);
    EXPECT_FALSE(slot->GetComponent<engine::Collider>()->Enabled());
    EXPECT_FALSE(ColliderOn(slot->transform, "AdjustArea"));
    EXPECT_FALSE(ColliderOn(slot->transform, "ContainerArea"));

    // A slot the level filled empties when its cargo is taken, and shows its marker again.
    ContainerArea* stocked = MakeSlot({20, 0, 0});
    // Filled with a null spreader, the slot counts as stocked by the level. That is what lets
    // Reset empty it here, while a slot filled by the spreader goes on to lock.
    stocked->SetFull(MakeCargo({20, 1.3f, 0}), nullptr);
    stocked->Reset();
    EXPECT_TRUE(stocked->isEmpty);
    EXPECT_TRUE(stocked->view->ActiveSelf());
}

// Runs three mission steps in one world, each followed by a probe whose `starts` tells whether the
// step has completed.
TEST_F(CargoTest, Steps_ChooseTheNearestCargoThenWaitForTheSlotOrForceIt) {
    StartMode(6);
    CargoBox* far = MakeCargo({30, 1.3f, 0});
    CargoBox* near = MakeCargo({5, 1.3f, 0});
    engine::GameObject* mission = Create("Mission");
    ChainProbe* afterChoose = nullptr;
    auto* choose = NodeBeforeProbe<ChooseCargoBoxNode>("Choose", mission, &afterChoose);
    // One frame lets the new nodes start before the mission calls them.
    Step(1, kFrame);
    choose->MissionStart();
    EXPECT_EQ(UserVehicles::GetSington()->nowCargoBox.Get(), near);
    // The choice is made at once but the step lingers: still unfinished after 0.3 s, finished by
    // 0.6 s. The probe's start therefore falls somewhere in the second half.
    StepSeconds(0.3, kFrame);
    EXPECT_EQ(afterChoose->starts, 0);
    StepSeconds(0.3, kFrame);
    EXPECT_EQ(afterChoose->starts, 1);

    ContainerArea* slot = MakeSlot({0, 0, 0});
    ChainProbe* afterWait = nullptr;
    auto* wait = NodeBeforeProbe<CargoBoxMissionNode>("Wait", mission, &afterWait, false);
    // The slot is assigned while the node is still inactive, because the node hides that slot as
    // soon as it starts.
    wait->containerArea = slot;
    wait->isOnPlateBody = false;
    wait->gameObject->SetActive(true);
    Step(1, kFrame);
    EXPECT_FALSE(slot->gameObject->ActiveSelf()) << "the slot waits for its step";
    wait->MissionStart();
    EXPECT_TRUE(slot->gameObject->ActiveSelf());
    StepSeconds(1, kFrame);
    EXPECT_EQ(afterWait->starts, 0);
    // The far cargo goes in although the near one was chosen: the step asks only that its slot be
    // full. It also leaves the near cargo free for the forced step below.
    slot->SetFull(far, nullptr);
    Step(2, kFrame);
    EXPECT_EQ(afterWait->starts, 1);

    // Forced, the step sets the nearest cargo into its slot and completes on its first frame.
    ContainerArea* forcedSlot = MakeSlot({6, 0, 0});
    // The near cargo at x = 5 stands one unit from this slot at x = 6, closer than the far one, so
    // it is the one to be placed.
    ChainProbe* afterForced = nullptr;
    auto* forced = NodeBeforeProbe<CargoBoxMissionNode>("Forced", mission, &afterForced, false);
    forced->containerArea = forcedSlot;
    forced->isOnPlateBody = false;
    forced->forceParkOK = true;
    forced->ContainArea = Create("ContainArea");
    forced->gameObject->SetActive(true);
    Step(1, kFrame);
    forced->MissionStart();
    Step(1, kFrame);
    EXPECT_EQ(forcedSlot->currentCargoBox.Get(), near);
    EXPECT_EQ(near->transform->Parent(), forcedSlot->container->transform);
    // Completing the step also hides the ContainArea object handed to it.
    EXPECT_FALSE(forced->ContainArea->ActiveSelf());
    EXPECT_EQ(afterForced->starts, 1);
}

// A cargo without triggerCombos must still detach from its carrier; the absence is reported, not
// fatal.
TEST_F(CargoTest, Cargo_ReleasedWithoutALimitBoxLogsOnceAndStillLetsGo) {
    StartMode(1);
    CargoBox* cargo = MakeCargo({0, 1.3f, 0}, false);
    engine::GameObject* hook = Create("Hook");
    cargo->transform->SetParent(hook->transform);
    // Puts the cargo in its carried state, so isAlone being true at the end is Reset's doing and
    // not the starting value.
    cargo->SetNotAlone();
    cargo->Reset();
    // The second release repeats the missing box and must add no further log entry, hence the
    // count of exactly 1 below.
    cargo->Reset();
    EXPECT_EQ(cargo->transform->Parent(), nullptr);
    EXPECT_TRUE(cargo->isAlone);
    EXPECT_EQ(Logged().Count("has no limit box"), 1u);
}

TEST_F(CargoTest, Look_AndGoods_RandomMeshWithoutMaterialsAndGoodsCountedInAndOut) {
    StartMode(1);
    engine::GameObject* skinned = Create("Skinned");
    skinned->SetActive(false);
    auto* filter = skinned->AddComponent<engine::MeshFilter>();
    auto* skin = skinned->AddComponent<CargoRandomSkin>();
    skin->Reset();
    // The array owns the meshes; the skin's list merely points at them, so they must stay alive
    // while the skin is in use.
    std::unique_ptr<engine::Mesh> meshes[3] = {std::make_unique<engine::Mesh>(), std::make_unique<engine::Mesh>(),
                                               std::make_unique<engine::Mesh>()};
    for (auto& mesh : meshes) skin->cargoMeshes.emplace_back(mesh.get());
    skinned->SetActive(true);
    // The pick is random, so the filter is compared with whatever index the skin reports and not
    // with a fixed mesh.
    EXPECT_EQ(filter->mesh.Get(), meshes[skin->meshIndex].get());
    // With no materials in the list there is nothing to draw from, and the index stays 0.
    EXPECT_EQ(skin->materialIndex, 0);

    engine::GameObject* shelf = Create("Shelf");
    auto* goods = shelf->AddComponent<GoodTriger>();
    engine::GameObject* good = Create("good");
    auto* goodCollider = good->AddComponent<engine::BoxCollider>();
    engine::GameObject* other = Create("crate");
    auto* otherCollider = other->AddComponent<engine::BoxCollider>();
    // The trigger calls are made directly, without physics. The good brings the count to 1, the
    // crate leaves it there, and the good's exit returns it to 0; had the crate counted, 1 would
    // remain.
    goods->OnTriggerEnter(goodCollider);
    goods->OnTriggerEnter(otherCollider);
    goods->OnTriggerExit(goodCollider);
    EXPECT_EQ(goods->totleGoods, 0);
    // One message for the good going in and one for it coming out; the crate sends none.
    EXPECT_EQ(listener->goodPosts, 2);
}

}  // namespace
