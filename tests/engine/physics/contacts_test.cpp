// Trigger and collision callbacks: order of enter, stay and exit, moved triggers, trigger against
// trigger, what a Collision carries, what enabling, disabling, destroying and re-parenting
// colliders report, and pairs that begin where nothing moves (a body made inside, a layer change).
#include <gtest/gtest.h>

#include "engine/physics/physics.h"
#include "tests/engine/physics/contact_recorder.h"
#include "tests/engine/physics/physics_fixture.h"

using namespace engine;
using testing_support::ContactRecorder;

namespace {

// Puts a ContactRecorder on one or both sides of a pair, moves or changes something, steps the
// physics and reads back the recorded callbacks. Pairs come about in several ways: by velocity, by
// setting transforms, or by changing layers, parents and enabled states while nothing moves.
// Several tests clear the recorded entries halfway, so that the checks that follow see only what
// came later. The tables of cases build and destroy their own objects on each pass, since
// leftovers would overlap the next case.
class ContactsTest : public testing_support::PhysicsFixture {
protected:
    // A static trigger box of 2 m at `position`.
    GameObject* MakeTrigger(Vector3 position, const std::string& name = "Bay") {
        // The object gets no Rigidbody, which makes it static. The name matters, as the other
        // side's recorder writes it down.
        GameObject* bay = Create(name);
        bay->transform->SetPosition(position);
        auto* box = bay->AddComponent<BoxCollider>();
        box->size = {2, 2, 2};
        box->isTrigger = true;
        return bay;
    }
    // A trigger box of 2 m carried on a kinematic body, turned by `euler` degrees.
    Rigidbody* MakeCarriedTrigger(Vector3 position, Vector3 euler = {}) {
        GameObject* zone = Create("Zone");
        zone->transform->SetPositionAndRotation(position, Quaternion::Euler(euler));
        auto* box = zone->AddComponent<BoxCollider>();
        box->size = {2, 2, 2};
        box->isTrigger = true;
        // The body lets the trigger report static colliders, which a trigger without one would not
        // do. Being kinematic, it also stays where it was put instead of falling.
        auto* body = zone->AddComponent<Rigidbody>();
        body->SetIsKinematic(true);
        return body;
    }
};

TEST_F(ContactsTest, Trigger_BodyPassingThroughEntersStaysAndExitsInOrder) {
    GameObject* bay = MakeTrigger({0, 0, 0});
    auto* bayLog = bay->AddComponent<ContactRecorder>();
    Rigidbody* ball = MakeBall({-5, 0, 0}, 0.25f);
    auto* ballLog = ball->gameObject->AddComponent<ContactRecorder>();
    ball->SetUseGravity(false);
    // From x = -5 at 5 m/s for 2.5 s the ball ends at 7.5. It touches the bay between -1.25 and
    // 1.25, so it is well clear at both ends of the run.
    ball->SetVelocity({5, 0, 0});
    StepPhysicsSeconds(2.5);
    for (ContactRecorder* log : {bayLog, ballLog}) {
        EXPECT_EQ(log->Sequence(), "TriggerEnter TriggerStay TriggerExit");
        EXPECT_EQ(log->Count("TriggerEnter"), 1);
        EXPECT_EQ(log->Count("TriggerExit"), 1);
        // 2.5 m of overlap at 5 m/s: about 25 steps inside.
        EXPECT_NEAR(log->Count("TriggerStay"), 25, 3);
    }
    EXPECT_EQ(bayLog->entries.front().other, "Ball");
    EXPECT_EQ(ballLog->entries.front().other, "Bay");
}

TEST_F(ContactsTest, Trigger_MovedByItsTransformFindsAResting) {
    MakeGround();
    Rigidbody* crate = MakeBox({0, 0.5f, 0}, {1, 1, 1}, 1, "Crate");
    StepPhysicsSeconds(3);
    // The point of the test is a sleeping body, so it stops here if the crate is still awake.
    ASSERT_TRUE(crate->IsSleeping());
    GameObject* sensor = MakeTrigger({-6, 1, 0}, "Sensor");
    auto* sensorLog = sensor->AddComponent<ContactRecorder>();
    // Added after the crate has landed, so the landing itself is not in the log and only trigger
    // callbacks remain.
    auto* crateLog = crate->gameObject->AddComponent<ContactRecorder>();
    for (int i = 0; i < 120; ++i) {
        // 120 moves of 0.1 m take the sensor from -6 to 6. It overlaps the crate between -1.5 and
        // 1.5, and a step after each move gives every position its chance to report.
        sensor->transform->SetPosition(sensor->transform->Position() + Vector3{0.1f, 0, 0});
        Step(1, kStep);
    }
    EXPECT_EQ(sensorLog->Sequence(), "TriggerEnter TriggerStay TriggerExit");
    EXPECT_EQ(crateLog->Sequence(), "TriggerEnter TriggerStay TriggerExit");
    EXPECT_EQ(sensorLog->entries.front().other, "Crate");
}

TEST_F(ContactsTest, Trigger_AgainstTriggerWhenOneHasABody) {
    GameObject* zone = MakeTrigger({0, 0, 0}, "Zone");
    auto* zoneLog = zone->AddComponent<ContactRecorder>();
    GameObject* marker = MakeTrigger({-4, 0, 0}, "ParkCube");
    auto* markerBody = marker->AddComponent<Rigidbody>();
    // One body is enough for the pair to report, though both colliders are triggers and neither
    // Zone nor Other has one.
    markerBody->SetIsKinematic(true);
    auto* markerLog = marker->AddComponent<ContactRecorder>();
    // A second static trigger alongside: static against static never reports.
    GameObject* other = MakeTrigger({0, 0, 0.5f}, "Other");
    auto* otherLog = other->AddComponent<ContactRecorder>();
    for (int i = 0; i < 100; ++i) {
        // 100 moves of 0.08 m go from -4 to 4. The boxes overlap while the marker is less than 2 m
        // away, so it enters and leaves within the run.
        marker->transform->SetPosition(marker->transform->Position() + Vector3{0.08f, 0, 0});
        Step(1, kStep);
    }
    EXPECT_EQ(zoneLog->Count("TriggerEnter"), 1);
    EXPECT_EQ(zoneLog->Count("TriggerExit"), 1);
    EXPECT_EQ(markerLog->Count("TriggerEnter"), 2);  // Zone and Other
    // An entry naming Zone would mean that two triggers without a body had reported each other.
    for (auto& e : otherLog->entries) EXPECT_EQ(e.other, "ParkCube");
}

TEST_F(ContactsTest, Collision_CarriesTheOtherSideAndItsContacts) {
    GameObject* ground = MakeGround();
    // The tag and layer are set so that they can be read back through the Collision further down.
    ground->SetTag("Road");
    ground->SetLayer(8);
    auto* groundLog = ground->AddComponent<ContactRecorder>();
    Rigidbody* ball = MakeBall({0, 3, 0});
    auto* ballLog = ball->gameObject->AddComponent<ContactRecorder>();
    StepPhysicsSeconds(2);
    // The recorder keeps a copy of each collision entered. front() on an empty list is undefined,
    // so the test stops here if none came.
    ASSERT_EQ(ballLog->Count("CollisionEnter"), 1);
    const Collision& seen = ballLog->collisions.front();
    EXPECT_EQ(seen.collider, ground->GetComponent<BoxCollider>());
    // The ground has no body, so the collision falls back on the collider's own object and
    // transform.
    EXPECT_EQ(seen.rigidbody, nullptr);
    EXPECT_EQ(seen.gameObject, ground);
    EXPECT_EQ(seen.transform, ground->transform);
    EXPECT_EQ(seen.collider->gameObject->Layer(), 8);
    EXPECT_TRUE(seen.collider->CompareTag("Road"));
    EXPECT_EQ(seen.transform->Root(), ground->transform);
    ASSERT_GT(seen.ContactCount(), 0);
    EXPECT_NEAR(seen.GetContact(0).normal.y, 1, 1e-3f);  // from the ground towards the ball
    EXPECT_NEAR(seen.GetContact(0).point.y, 0, 0.15f);   // it sank in a little at 7 m/s
    EXPECT_EQ(seen.GetContact(0).thisCollider, ball->GetComponent<Collider>());
    // Falling 2.5 m: it met the ground at about 7 m/s.
    EXPECT_NEAR(seen.relativeVelocity.y, 7, 0.5f);
    ASSERT_EQ(groundLog->Count("CollisionEnter"), 1);
    const Collision& groundSaw = groundLog->collisions.front();
    EXPECT_EQ(groundSaw.rigidbody, ball);
    EXPECT_NEAR(groundSaw.GetContact(0).normal.y, -1, 1e-3f);
    // The same meeting from the ground's side, so both the normal and the velocity change sign.
    EXPECT_NEAR(groundSaw.relativeVelocity.y, -7, 0.5f);
    // An index out of range gives an empty point and a log line.
    EXPECT_EQ(seen.GetContact(99).thisCollider, nullptr);
    EXPECT_TRUE(Logged().Contains("GetContact"));
    // Resting: stays; lifted off: exits.
    EXPECT_GT(ballLog->Count("CollisionStay"), 10);
    // Two steps of falling from y = 5 are far too few to reach the ground again, so the exit is
    // the last entry.
    ball->transform->SetPosition({0, 5, 0});
    StepPhysics(2);
    EXPECT_EQ(ballLog->entries.back().what, "CollisionExit");
}

TEST_F(ContactsTest, Collision_CompoundChildReportsToItsObjectAndTheBodyRoot) {
    MakeGround();
    GameObject* car = Create("Car");
    car->transform->SetPosition({0, 2, 0});
    car->AddComponent<Rigidbody>();
    auto* carLog = car->AddComponent<ContactRecorder>();
    GameObject* bumper = Create("Bumper");
    bumper->transform->SetParent(car->transform);
    bumper->transform->SetLocalPosition({0, -0.5f, 0});
    // The bumper's bottom is 0.75 below the car's origin, so from y = 2 it drops 1.25 m. The car
    // has no collider of its own and can hear of the landing only through its child.
    bumper->AddComponent<BoxCollider>()->size = {2, 0.5f, 1};
    auto* bumperLog = bumper->AddComponent<ContactRecorder>();
    StepPhysicsSeconds(2);
    EXPECT_EQ(bumperLog->Count("CollisionEnter"), 1);
    EXPECT_EQ(carLog->Count("CollisionEnter"), 1);
    EXPECT_EQ(carLog->entries.front().other, "Ground");
    // Names the child's collider, so a body made of several parts can tell which one was hit.
    EXPECT_EQ(bumperLog->collisions.front().GetContact(0).thisCollider, bumper->GetComponent<Collider>());
}

TEST_F(ContactsTest, Trigger_EnabledOverAnOverlappingColliderEntersOnTheNextStep) {
    GameObject* bay = MakeTrigger({0, 0, 0});
    auto* box = bay->GetComponent<BoxCollider>();
    auto* bayLog = bay->AddComponent<ContactRecorder>();
    Rigidbody* ball = MakeBall({0, 0, 0}, 0.25f);
    ball->SetUseGravity(false);
    StepPhysics(3);
    box->SetEnabled(false);
    // Cleared after the disabling, so whatever that reported is dropped and the next check covers
    // only the steps.
    bayLog->entries.clear();
    StepPhysics(3);
    EXPECT_TRUE(bayLog->entries.empty());
    box->SetEnabled(true);
    // Enabling by itself reports nothing; the overlap is found in the step that follows.
    EXPECT_TRUE(bayLog->entries.empty());
    StepPhysics(1);
    EXPECT_EQ(bayLog->Sequence(), "TriggerEnter");
    // An object activated over it does the same.
    bay->SetActive(false);
    bayLog->entries.clear();
    bay->SetActive(true);
    StepPhysics(1);
    EXPECT_EQ(bayLog->Sequence(), "TriggerEnter");
}

TEST_F(ContactsTest, Trigger_BodyCreatedInsideEntersWhateverCameBefore) {
    // A floating park marker: a body on its root, the box on a child.
    auto makeMarker = [this](const std::string& name, Vector3 position) {
        GameObject* root = Create(name);
        root->transform->SetPosition(position);
        root->AddComponent<Rigidbody>()->SetUseGravity(false);
        GameObject* cube = Create("ParkCube");
        cube->transform->SetParent(root->transform, false);
        cube->transform->SetLocalPosition({0, 0.5f, 0});
        cube->AddComponent<BoxCollider>()->size = {0.5f, 0.5f, 0.5f};
        return root;
    };
    struct Case {
        const char* name;
        // Whether the bay is empty again or still occupied when the second marker appears; the
        // second must enter either way.
        bool firstMovesOut;
    };
    const Case cases[] = {{"after a marker moved out", true}, {"beside a marker still inside", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* bay = MakeTrigger({0, 0, 0});
        auto* bayLog = bay->AddComponent<ContactRecorder>();
        // The markers' half-metre boxes sit at x = -0.5 and 0.5, leaving 0.5 m between them, so
        // they never touch and add no collisions to the second marker's log.
        GameObject* first = makeMarker("First", {-0.5f, 0, 0});
        StepPhysics(3);
        ASSERT_EQ(bayLog->Count("TriggerEnter"), 1);
        if (c.firstMovesOut) {
            first->transform->SetPosition({0, 0, 30});
            StepPhysics(3);
            ASSERT_EQ(bayLog->Count("TriggerExit"), 1);
        }
        // From here a count of one can only come from the second marker.
        bayLog->entries.clear();
        GameObject* second = makeMarker("Second", {0.5f, 0, 0});
        auto* secondLog = second->AddComponent<ContactRecorder>();
        // One step only: a body made inside the bay has to enter at the first chance, although
        // nothing moves.
        StepPhysics(1);
        EXPECT_EQ(bayLog->Count("TriggerEnter"), 1);
        EXPECT_EQ(secondLog->Sequence(), "TriggerEnter");
        if (!secondLog->entries.empty()) {
            EXPECT_EQ(secondLog->entries.front().other, "Bay");
        }
        // The next case builds its bay and markers in the same places, so these have to be gone
        // first. The step then runs the physics once without them.
        DestroyImmediate(bay);
        DestroyImmediate(first);
        DestroyImmediate(second);
        Step(1, kStep);
    }
}

TEST_F(ContactsTest, Layers_StillPairsMeetOnceTheirLayersDo) {
    // Neither side moves: the pair is found again from the new layers alone.
    GameObject* bay = MakeTrigger({0, 0, 0});
    bay->SetLayer(11);
    auto* bayLog = bay->AddComponent<ContactRecorder>();
    // Layers 9 and 11 start out ignored, so the ball inside the bay goes unreported. Layer 0 then
    // brings an enter, going back to 9 an exit, and lifting the rule another enter.
    Physics::IgnoreLayerCollision(9, 11);
    Rigidbody* ball = MakeBall({0, 0, 0}, 0.25f);
    ball->SetUseGravity(false);
    ball->gameObject->SetLayer(9);
    StepPhysics(3);
    EXPECT_TRUE(bayLog->entries.empty());
    ball->gameObject->SetLayer(0);
    StepPhysics(1);
    EXPECT_EQ(bayLog->Sequence(), "TriggerEnter");
    ball->gameObject->SetLayer(9);
    StepPhysics(1);
    EXPECT_EQ(bayLog->entries.back().what, "TriggerExit");
    bayLog->entries.clear();
    // Passing false lifts the rule again. This time no object changes layer; only the rule between
    // the layers does.
    Physics::IgnoreLayerCollision(9, 11, false);
    StepPhysics(1);
    EXPECT_EQ(bayLog->Sequence(), "TriggerEnter");
}

TEST_F(ContactsTest, Trigger_DisablingOrDestroyingReportsExitToTheOtherSideAtOnce) {
    struct Case {
        const char* name;
        // Takes the ball out of the bay in one of four ways. The lambdas capture nothing, so a
        // plain function pointer will do.
        void (*leave)(GameObject* ball);
    };
    const Case cases[] = {
        {"collider disabled", [](GameObject* ball) { ball->GetComponent<Collider>()->SetEnabled(false); }},
        {"object deactivated", [](GameObject* ball) { ball->SetActive(false); }},
        {"collider destroyed", [](GameObject* ball) { DestroyImmediate(ball->GetComponent<Collider>()); }},
        {"object destroyed", [](GameObject* ball) { DestroyImmediate(ball); }},
    };
    for (const Case& c : cases) {
        GameObject* bay = MakeTrigger({0, 0, 0});
        auto* bayLog = bay->AddComponent<ContactRecorder>();
        Rigidbody* body = MakeBall({0, 0, 0}, 0.25f);
        body->SetUseGravity(false);
        // Kept as a Ref because one case destroys the object: the reference then tests false,
        // which the tidying at the end relies on.
        Ref<GameObject> ball = body->gameObject;
        auto* ballLog = ball->AddComponent<ContactRecorder>();
        StepPhysics(2);
        ASSERT_EQ(bayLog->Count("TriggerEnter"), 1) << c.name;
        // Counted before leaving, so that anything the ball's own recorder hears afterwards shows
        // up as a difference.
        int ballEntries = static_cast<int>(ballLog->entries.size());
        // No step runs between this and the checks, so the exit has to be written during the call
        // itself.
        c.leave(ball);
        ASSERT_FALSE(bayLog->entries.empty());
        EXPECT_EQ(bayLog->entries.back().what, "TriggerExit") << c.name;
        EXPECT_EQ(bayLog->entries.back().other, "Ball") << c.name;
        // When the object is destroyed its recorder goes with it, and ballLog must not be read.
        // Testing the name leaves out both "destroyed" cases.
        if (std::string(c.name).find("destroyed") == std::string::npos) {
            EXPECT_EQ(static_cast<int>(ballLog->entries.size()), ballEntries)
                << c.name << ": the leaving side hears nothing";
        }
        // The exit was already reported, so the steps that follow must not find the same pair
        // ending again.
        int bayEntries = static_cast<int>(bayLog->entries.size());
        StepPhysics(2);
        EXPECT_EQ(static_cast<int>(bayLog->entries.size()), bayEntries) << c.name << ": no second exit";
        DestroyImmediate(bay);
        // Still needed in the cases that only disabled, deactivated or lost the collider.
        if (ball) DestroyImmediate(ball.Get());
        Step(1, kStep);
    }
}

TEST_F(ContactsTest, Collision_DestroyedBodyReportsExitToWhatItRestedOn) {
    GameObject* ground = MakeGround();
    auto* groundLog = ground->AddComponent<ContactRecorder>();
    Rigidbody* crate = MakeBox({0, 0.5f, 0}, {1, 1, 1}, 1, "Crate");
    StepPhysicsSeconds(1);
    ASSERT_EQ(groundLog->Count("CollisionEnter"), 1);
    // Destroy, unlike DestroyImmediate in the tests above, is followed by a frame before the exit
    // is looked for.
    Destroy(crate->gameObject);
    Step(1, kStep);
    EXPECT_EQ(groundLog->entries.back().what, "CollisionExit");
    EXPECT_EQ(groundLog->entries.back().other, "Crate");
    EXPECT_EQ(groundLog->Count("CollisionExit"), 1);
}

TEST_F(ContactsTest, Trigger_ReparentedColliderMovesWithItsNewParentAndKeepsReporting) {
    MakeGround();
    GameObject* bay = MakeTrigger({10, 1, 0});
    auto* bayLog = bay->AddComponent<ContactRecorder>();
    Rigidbody* carA = MakeBox({0, 0.5f, 0}, {2, 1, 4}, 1000, "CarA");
    Rigidbody* carB = MakeBox({10, 0.5f, 0}, {2, 1, 4}, 1000, "CarB");
    GameObject* marker = Create("ParkCube");
    marker->transform->SetParent(carA->transform);
    // World position (0, 1.5, 0) on CarA, far from the bay, which covers x from 9 to 11 and y from
    // 0 to 2. The same offset on CarB gives (10, 1.5, 0), inside it.
    marker->transform->SetLocalPosition({0, 1, 0});
    auto* cube = marker->AddComponent<BoxCollider>();
    cube->size = {0.5f, 0.5f, 0.5f};
    cube->isTrigger = true;
    StepPhysicsSeconds(1);
    EXPECT_EQ(bayLog->Count("TriggerEnter"), 1);  // CarB's box
    // The marker moves to CarB, inside the bay: it enters, and stays while CarB stands there.
    marker->transform->SetParent(carB->transform, false);
    marker->transform->SetLocalPosition({0, 1, 0});
    // The collider already belongs to the new body before any step has run.
    EXPECT_EQ(cube->AttachedRigidbody(), carB);
    StepPhysics(5);
    // CarB's own box and now the marker. The count stays at two over five steps, so standing still
    // does not enter again.
    EXPECT_EQ(bayLog->Count("TriggerEnter"), 2);
    EXPECT_EQ(bayLog->entries.back().other, "ParkCube");
    // CarB drives out with it: the marker exits with the car.
    carB->transform->SetPosition({30, 0.5f, 0});
    StepPhysics(3);
    EXPECT_EQ(bayLog->Count("TriggerExit"), 2);
}

TEST_F(ContactsTest, Layers_IgnoredPairsNeitherCollideNorTrigger) {
    GameObject* ground = MakeGround();
    ground->SetLayer(8);
    GameObject* bay = MakeTrigger({5, 1, 0});
    bay->SetLayer(11);
    auto* bayLog = bay->AddComponent<ContactRecorder>();
    Physics::IgnoreLayerCollision(9, 8);
    Physics::IgnoreLayerCollision(9, 11);
    // Asked with the layers the other way round, as the rule holds for the pair in either order.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(8, 9));
    Rigidbody* ghost = MakeBall({0, 2, 0});
    ghost->gameObject->SetLayer(9);
    Rigidbody* ball = MakeBall({5, 4, 0});
    StepPhysicsSeconds(2);
    // Two seconds of free fall are nearly 20 m, so a ghost that really passes the ground is far
    // below -5.
    EXPECT_LT(ghost->transform->Position().y, -5);
    EXPECT_NEAR(ball->transform->Position().y, 0.5f, 0.05f);
    // The ball (Default) went through the bay; the ghost's layer never reaches it.
    for (auto& e : bayLog->entries) EXPECT_EQ(e.other, "Ball");
    // Changing a layer at run time takes effect at the next step.
    ball->gameObject->SetLayer(9);
    StepPhysicsSeconds(1);
    EXPECT_LT(ball->transform->Position().y, -1);
    Physics::IgnoreLayerCollision(9, 8, false);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 9));
}

// Whether a trigger meets a wall (a box of 2 m) or a ball (half a metre) is their true overlap:
// turned boxes whose bounding boxes cross but which stay apart do not meet.
TEST_F(ContactsTest, Trigger_MeetsBoxesAndBallsWhereTheyTrulyOverlap) {
    struct Case {
        const char* name;
        Vector3 position;
        Vector3 euler;
        bool ball;
        // Whether the true shapes overlap, which is the number of enters expected: one or none.
        bool meets;
    };
    // Unturned boxes meet below 1 + 1 = 2. Turned by 45 degrees, an edge reaches 1.414, so the
    // limit is 2.414, between 2.3 and 2.5. Along the diagonal, 1.6 on both axes is 2.26 away and
    // meets, while 2.1 is 2.97 away and does not, although the bounding boxes cross. The ball at
    // 1.3 is 0.3 from the face, inside its radius of 0.5; at 1.4 on three axes it is 0.69 from the
    // corner.
    const Case cases[] = {
        {"face to face, overlapping", {1.9f, 0, 0}, {}, false, true},
        {"face to face, a hair apart", {2.02f, 0, 0}, {}, false, false},
        {"turned, an edge into the face", {2.3f, 0, 0}, {0, 45, 0}, false, true},
        {"turned, an edge short of the face", {2.5f, 0, 0}, {0, 45, 0}, false, false},
        {"turned, a face over the corner", {1.6f, 1.6f, 0}, {0, 0, 45}, false, true},
        {"turned, a face beside the corner", {2.1f, 2.1f, 0}, {0, 0, 45}, false, false},
        {"ball by the face", {1.3f, 0, 0}, {}, true, true},
        {"ball off the corner", {1.4f, 1.4f, 1.4f}, {}, true, false},
    };
    for (const Case& c : cases) {
        // The wall stands at the origin and the trigger comes to it; the ball comes to the trigger.
        GameObject* other = Create(c.ball ? "Ball" : "Wall");
        if (c.ball) {
            other->transform->SetPosition(c.position);
            other->AddComponent<SphereCollider>()->radius = 0.5f;
        } else {
            other->AddComponent<BoxCollider>()->size = {2, 2, 2};
        }
        // The zone is the side with a body in every case; the wall or ball is a bare collider. For
        // the ball the zone takes the origin, so the listed position is still the offset between
        // the two.
        Rigidbody* zone = MakeCarriedTrigger(c.ball ? Vector3{} : c.position, c.euler);
        auto* log = zone->gameObject->AddComponent<ContactRecorder>();
        StepPhysics(2);
        EXPECT_EQ(log->Count("TriggerEnter"), c.meets ? 1 : 0) << c.name;
        // Both sides go before the next case, and the step lets the physics run once without them,
        // so that the next pair starts alone.
        Destroy(zone->gameObject);
        Destroy(other);
        StepPhysics(1);
    }
}

}  // namespace
