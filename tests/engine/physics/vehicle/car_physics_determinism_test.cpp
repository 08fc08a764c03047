// The same driven scene, run twice for 30 s of fixed steps in fresh worlds, ends in the same state
// to the bit.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/input/input.h"
#include "tests/engine/physics/physics_fixture.h"
#include "tests/engine/physics/vehicle/truck_rig.h"

using namespace engine;

namespace {

class CarPhysicsDeterminismTest : public testing_support::PhysicsFixture {
protected:
    // FNV-1a over the bits of every body's pose and velocities and every wheel's spin.
    static void Mix(std::uint64_t& hash, float value) {
        std::uint32_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        for (int i = 0; i < 4; ++i) {
            hash ^= (bits >> (8 * i)) & 0xffu;
            hash *= 1099511628211ull;
        }
    }
    static void Mix(std::uint64_t& hash, Vector3 v) {
        Mix(hash, v.x);
        Mix(hash, v.y);
        Mix(hash, v.z);
    }

    // A car weaving through a row of crates beside a truck with its trailer.
    std::uint64_t RunScene(Vector3& carEnd) {
        MakeGround(2000);
        testing_support::VehicleSpec spec;
        spec.position = {0, testing_support::RestingHeight(spec), 0};
        auto car = testing_support::BuildVehicle(spec);
        car.root->AddComponent<CarPhysicsController>();
        for (int i = 0; i < 6; ++i)
            MakeBox({(i % 2 ? 1.5f : -1.5f), 0.5f, 25.0f + 12 * i}, {1, 1, 1}, 40, "Crate");
        auto rig = testing_support::BuildTruckRig({20, 0, 0}, true);
        StepPhysicsSeconds(0.5);
        rig.coupling->SearchCoupling();
        for (int i = 0; i < 1500; ++i) {
            float t = static_cast<float>(i) * static_cast<float>(kStep);
            Input::SetAxisOverride("Vertical", t < 22 ? 1.0f : -1.0f);
            Input::SetAxisOverride("Horizontal", 0.4f * std::sin(t * 0.9f));
            Input::SetAxisOverride("Jump", t > 27 ? 1.0f : 0.0f);
            Step(1, kStep);
        }
        carEnd = car.root->transform->Position();
        std::uint64_t hash = 1469598103934665603ull;
        for (Rigidbody* body : FindObjectsOfType<Rigidbody>()) {
            Mix(hash, body->transform->Position());
            Mix(hash, body->transform->EulerAngles());
            Mix(hash, body->Velocity());
            Mix(hash, body->AngularVelocity());
        }
        for (WheelCollider* wheel : FindObjectsOfType<WheelCollider>()) Mix(hash, wheel->Rpm());
        return hash;
    }
};

TEST_F(CarPhysicsDeterminismTest, DrivenScene_EndsInTheSameStateEveryRun) {
    Vector3 firstEnd, secondEnd;
    std::uint64_t first = RunScene(firstEnd);
    MakeWorld(testing_support::SourceDir() + "/content");
    std::uint64_t second = RunScene(secondEnd);
    EXPECT_EQ(first, second);
    EXPECT_EQ(firstEnd.x, secondEnd.x);
    EXPECT_EQ(firstEnd.z, secondEnd.z);
    // It did drive somewhere.
    EXPECT_GT(firstEnd.Magnitude(), 100);
}

}  // namespace
