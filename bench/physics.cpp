// Physics: milliseconds per fixed step of 20 and 100 driven cars on a flat ground and on a
// 50,000-triangle mesh, and the engine's overhead over bare Bullet, two ways: over Bullet's own
// step of the very same world ("in_bullet_ms", the part of the engine's step spent inside
// stepSimulation; "overhead_same_world"), and over a bare Bullet world of the same chassis, masses
// and ground with Bullet's raycast vehicle doing the wheels ("raycast_vehicles_ms",
// "overhead_raycast_vehicles"). Both fleets drive circles at the same top speed (the bare cars
// stop pulling above it, as the engine's car controller does), so the ratio compares like worlds;
// "engine_kmh"/"bare_kmh" and "engine_upright"/"bare_upright" (share of cars on their wheels)
// show it. The label ends with a hash of the engine fleet's state after its 900 steps (every
// body's pose and velocities, every wheel's spin, to the bit), so that a cut meant to save time can
// be seen to change nothing. Prints figures only; the counters are processor time.
#include <BulletDynamics/Vehicle/btRaycastVehicle.h>
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <time.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "bench/counted_stretch.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/vehicle/car_physics_controller.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/mesh.h"

namespace {

using namespace engine;

// Both fleets stand on ground and start spots from the same helpers, so the two worlds match in
// layout. Each scene's constructor builds its world, sets the cars driving and runs 100 settling
// steps; after that a caller needs only Step and State. BM_EngineStep times the bare scene and
// destroys it, then takes the engine scene through the benchmark loop and a further timed stretch
// that fills the counters. BM_BareBulletStep runs the bare scene through the loop alone.
constexpr double kStep = 0.02;
constexpr float kSpacing = 50;   // cars circle about 17 m around their own spot
constexpr int kMeshCells = 158;  // 158 x 158 quads: 49,928 triangles
constexpr float kMass = 1500;
constexpr float kWheelRadius = 0.34f;
constexpr float kSuspension = 0.25f;
constexpr float kWheelY = -0.1f;
// Front axle first: the bare vehicles number their wheels in this order, and their steering
// (wheels 0 and 1) and engine force (wheels 2 and 3) rely on it.
const float kAxles[2] = {1.3f, -1.3f};
constexpr float kTrack = 1.6f;
constexpr float kTopSpeedKmh = 30;
constexpr float kBareEngineForce = 1500;

// What a fleet is doing: mean speed and the share of cars standing on their wheels.
struct FleetState {
    double kmh = 0;
    double upright = 0;
};

// FNV-1a over the bits of floats.
struct StateHash {
    std::uint64_t value = 1469598103934665603ull;
    // Shifts take the bytes from lowest to highest whatever the machine's byte order: 1.0f is
    // 0x3f800000 and goes in as 00, 00, 80, 3f. Since bits are hashed, 0.0 and -0.0 differ
    // although they compare equal.
    void Mix(float f) {
        std::uint32_t bits;
        std::memcpy(&bits, &f, sizeof bits);
        for (int i = 0; i < 4; ++i) {
            value ^= (bits >> (8 * i)) & 0xffu;
            value *= 1099511628211ull;
        }
    }
    void Mix(Vector3 v) {
        Mix(v.x);
        Mix(v.y);
        Mix(v.z);
    }
    void Mix(Quaternion q) {
        Mix(q.x);
        Mix(q.y);
        Mix(q.z);
        Mix(q.w);
    }
};

// The ground's height: gentle waves on the mesh, flat otherwise.
float GroundHeight(bool mesh, float x, float z) {
    return mesh ? 0.15f * std::sin(x * 0.05f) * std::cos(z * 0.05f) : 0;
}

// A square of ceil(sqrt(vehicles)) spots a side, centred on the origin. For 20 cars the side is 5,
// the outermost spots are at 100 m and half is 50 * 6 / 2 = 150, which leaves one spacing of
// ground beyond them.
struct Grid {
    float half;
    explicit Grid(int vehicles)
        : half(kSpacing * (std::ceil(std::sqrt(static_cast<float>(vehicles))) + 1) / 2) {}
    // The remainder picks the column and the quotient the row: car 7 of 20 gets column 2 and row
    // 1, so x = 0 and z = -50. The count must be the constructor's, or spots may miss the ground.
    Vector3 Spot(int i, int vehicles) const {
        int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(vehicles))));
        return {(static_cast<float>(i % side) - (side - 1) * 0.5f) * kSpacing, 0,
                (static_cast<float>(i / side) - (side - 1) * 0.5f) * kSpacing};
    }
};

// Appends, so the indices are right only if the vertices come in empty. The cell count is fixed,
// so cells grow with the ground: 300 / 158 = 1.9 m for 20 cars, 3.5 m for 100.
void MeshGround(float half, std::vector<Vector3>& vertices, std::vector<int>& triangles) {
    float cell = 2 * half / kMeshCells;
    for (int j = 0; j <= kMeshCells; ++j)
        for (int i = 0; i <= kMeshCells; ++i) {
            float x = -half + cell * static_cast<float>(i), z = -half + cell * static_cast<float>(j);
            vertices.push_back({x, GroundHeight(true, x, z), z});
        }
    for (int j = 0; j < kMeshCells; ++j)
        for (int i = 0; i < kMeshCells; ++i) {
            // A row holds 159 vertices, so the first quad has a = 0, b = 1, c = 159, d = 160. The
            // orders a, c, b and b, c, d make both triangles face up.
            int a = j * (kMeshCells + 1) + i, b = a + 1, c = a + kMeshCells + 1, d = c + 1;
            triangles.insert(triangles.end(), {a, c, b, b, c, d});
        }
}

// The engine's world: ground, and cars with wheel colliders and the car controller, all driven by
// the same held axes.
class EngineScene {
public:
    EngineScene(int vehicles, bool mesh) {
        Log::SetConsoleEnabled(false);
        world_ = std::make_unique<World>(std::string(MISSIONS_SOURCE_DIR) + "/content");
        Grid grid(vehicles);
        GameObject* ground = GameObject::Create("Ground");
        if (mesh) {
            std::vector<Vector3> vertices;
            std::vector<int> triangles;
            MeshGround(grid.half, vertices, triangles);
            mesh_ = std::make_unique<Mesh>();
            mesh_->SetVertices(std::move(vertices));
            mesh_->SetTriangles(std::move(triangles));
            ground->AddComponent<MeshCollider>()->sharedMesh = mesh_.get();
        } else {
            // The box is 1 m thick, so lowering it by half puts its top at y = 0, the flat
            // ground's height.
            ground->transform->SetPosition({0, -0.5f, 0});
            ground->AddComponent<BoxCollider>()->size = {2 * grid.half, 1, 2 * grid.half};
        }
        for (int i = 0; i < vehicles; ++i) {
            Vector3 spot = grid.Spot(i, vehicles);
            GameObject* car = GameObject::Create("Car" + std::to_string(i));
            // Lifts the car 0.1 + 0.125 + 0.34 = 0.565 m above the ground. The wheel mounts, 0.1 m
            // lower, are then one wheel radius plus half the suspension's length above it.
            // BulletScene uses the same sum.
            car->transform->SetPosition(
                spot +
                Vector3{0, GroundHeight(mesh, spot.x, spot.z) - kWheelY + kSuspension * 0.5f + kWheelRadius,
                        0});
            GameObject* shell = GameObject::Create("Body");
            shell->transform->SetParent(car->transform, false);
            shell->transform->SetLocalPosition({0, 0.2f, 0});
            shell->AddComponent<BoxCollider>()->size = {1.8f, 0.8f, 4.2f};
            for (float z : kAxles)
                for (float side : {-0.5f, 0.5f}) {
                    GameObject* holder = GameObject::Create("Wheel");
                    holder->transform->SetParent(car->transform, false);
                    holder->transform->SetLocalPosition({side * kTrack, kWheelY, z});
                    auto* wheel = holder->AddComponent<WheelCollider>();
                    wheel->radius = kWheelRadius;
                    wheel->suspensionDistance = kSuspension;
                }
            auto* body = car->AddComponent<Rigidbody>();
            body->SetMass(kMass);
            car->AddComponent<CarPhysicsController>()->maxSpeed = kTopSpeedKmh;
            cars_.push_back(body);
            // The shell is a child too but has no WheelCollider, hence the null test.
            for (Transform* child : car->transform->Children())
                if (auto* wheel = child->gameObject->GetComponent<WheelCollider>()) wheels_.push_back(wheel);
        }
        Input::SetAxisOverride("Vertical", 0.6f);
        Input::SetAxisOverride("Horizontal", 0.25f);
        for (int i = 0; i < 100; ++i) world_->Step(kStep);  // settle and get going
    }
    ~EngineScene() {
        // Members are destroyed in reverse order, which would free mesh_ before world_. Resetting
        // the world first keeps the mesh alive as long as the collider that points to it.
        world_.reset();
        Log::SetConsoleEnabled(true);
    }
    void Step() { world_->Step(kStep); }
    FleetState State() const {
        FleetState state;
        for (Rigidbody* car : cars_) {
            state.kmh += car->Velocity().Magnitude() * 3.6 / static_cast<double>(cars_.size());
            // 0.7 is the cosine of about 45.6 degrees, so a car counts as upright until it leans
            // further than that.
            if (Vector3::Dot(car->transform->Up(), Vector3::Up()) > 0.7f) state.upright += 1.0 / static_cast<double>(cars_.size());
        }
        return state;
    }

    // The order of cars, fields and wheels is part of the result: changing it changes the hash of
    // an identical state, and labels from earlier runs no longer compare.
    std::uint64_t Hash() const {
        StateHash hash;
        for (Rigidbody* car : cars_) {
            hash.Mix(car->transform->Position());
            hash.Mix(car->transform->Rotation());
            hash.Mix(car->Velocity());
            hash.Mix(car->AngularVelocity());
        }
        for (WheelCollider* wheel : wheels_) hash.Mix(wheel->Rpm());
        return hash.value;
    }

private:
    std::unique_ptr<World> world_;
    std::unique_ptr<Mesh> mesh_;
    std::vector<Rigidbody*> cars_;
    std::vector<WheelCollider*> wheels_;
};

// The same world in bare Bullet: chassis boxes of the same mass on Bullet's raycast vehicle.
class BulletScene {
public:
    BulletScene(int vehicles, bool mesh) {
        // Set before any body is added, because addRigidBody gives each body the world's gravity.
        world_.setGravity(btVector3(0, -9.81f, 0));
        Grid grid(vehicles);
        if (mesh) {
            std::vector<Vector3> vertices;
            std::vector<int> triangles;
            MeshGround(grid.half, vertices, triangles);
            for (Vector3 v : vertices) points_.insert(points_.end(), {v.x, v.y, v.z});
            indices_ = std::move(triangles);
            // Bullet keeps pointers into points_ and indices_ and copies nothing, so both must be
            // filled by now and stay unchanged while the shape lives. Strides are in bytes.
            array_ = std::make_unique<btTriangleIndexVertexArray>(
                static_cast<int>(indices_.size() / 3), indices_.data(), static_cast<int>(3 * sizeof(int)),
                static_cast<int>(points_.size() / 3), points_.data(), static_cast<int>(3 * sizeof(btScalar)));
            groundShape_ = std::make_unique<btBvhTriangleMeshShape>(array_.get(), true);
        } else {
            // Bullet takes half extents, so this is the same 1 m slab as the engine's.
            groundShape_ = std::make_unique<btBoxShape>(btVector3(grid.half, 0.5f, grid.half));
        }
        btTransform groundPose = btTransform::getIdentity();
        if (!mesh) groundPose.setOrigin(btVector3(0, -0.5f, 0));
        // Mass 0 makes the body static. Without a motion state its pose is set by hand, before
        // addRigidBody works out its bounds from it.
        ground_ = std::make_unique<btRigidBody>(
            btRigidBody::btRigidBodyConstructionInfo(0, nullptr, groundShape_.get()));
        ground_->setWorldTransform(groundPose);
        world_.addRigidBody(ground_.get());
        chassisBox_ = std::make_unique<btBoxShape>(btVector3(0.9f, 0.4f, 2.1f));
        // The compound holds the box 0.2 m above the body's origin, like the engine's shell. One
        // shape serves all the cars.
        chassis_.addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(0, 0.2f, 0)),
                               chassisBox_.get());
        btVector3 inertia;
        // About the y axis this gives 1500 / 12 * (1.8 * 1.8 + 4.2 * 4.2) = 2610. With the default
        // of zero, Bullet would not let the chassis rotate.
        chassisBox_->calculateLocalInertia(kMass, inertia);
        btRaycastVehicle::btVehicleTuning tuning;
        for (int i = 0; i < vehicles; ++i) {
            Vector3 spot = grid.Spot(i, vehicles);
            auto body = std::make_unique<btRigidBody>(
                btRigidBody::btRigidBodyConstructionInfo(kMass, nullptr, &chassis_, inertia));
            body->setWorldTransform(btTransform(
                btQuaternion::getIdentity(),
                btVector3(spot.x,
                          GroundHeight(mesh, spot.x, spot.z) - kWheelY + kSuspension * 0.5f + kWheelRadius,
                          spot.z)));
            // A car that Bullet put to sleep would drop out of the simulation and make the step
            // look cheaper.
            body->setActivationState(DISABLE_DEACTIVATION);
            world_.addRigidBody(body.get());
            auto vehicle = std::make_unique<btRaycastVehicle>(tuning, body.get(), &raycaster_);
            vehicle->setCoordinateSystem(0, 1, 2);
            for (float z : kAxles)
                for (float side : {-0.5f, 0.5f})
                    vehicle->addWheel(btVector3(side * kTrack, kWheelY, z), btVector3(0, -1, 0),
                                      btVector3(-1, 0, 0), kSuspension, kWheelRadius, tuning, z > 0);
            for (int w = 0; w < vehicle->getNumWheels(); ++w) {
                vehicle->getWheelInfo(w).m_suspensionStiffness = 35000 / (kMass / 4);
                vehicle->getWheelInfo(w).m_frictionSlip = 1;
                // Stays set for the whole run. 0.15 radians on a wheelbase of 2.6 m gives a circle
                // of about 2.6 / tan(0.15) = 17 m radius.
                if (w < 2) vehicle->setSteeringValue(0.15f, w);
            }
            // The world runs the vehicle as an action, so its wheel rays and forces fall inside
            // stepSimulation and are timed with it.
            world_.addVehicle(vehicle.get());
            bodies_.push_back(std::move(body));
            vehicles_.push_back(std::move(vehicle));
        }
        for (int i = 0; i < 100; ++i) Step();
    }
    ~BulletScene() {
        // The world outlives these members and its destructor visits the bodies still in it, so
        // everything is taken out first, vehicles before the bodies they drive.
        for (auto& v : vehicles_) world_.removeVehicle(v.get());
        for (auto& b : bodies_) world_.removeRigidBody(b.get());
        world_.removeRigidBody(ground_.get());
    }
    void Step() {
        // Pulls up to the top speed and coasts above it, as the engine's car controller does.
        for (auto& vehicle : vehicles_) {
            // The speed is the one found in the previous step. The force stays on a wheel until
            // replaced, so coasting has to write 0. Two rear wheels at 1500 N push 1500 kg at 2
            // m/s².
            float force = vehicle->getCurrentSpeedKmHour() < kTopSpeedKmh ? kBareEngineForce : 0;
            for (int w = 2; w < vehicle->getNumWheels(); ++w) vehicle->applyEngineForce(force, w);
        }
        // With zero substeps Bullet takes one step of exactly the given length. Otherwise it would
        // gather time, and rounding could make a call run no step or two.
        world_.stepSimulation(static_cast<btScalar>(kStep), 0, static_cast<btScalar>(kStep));
    }
    FleetState State() const {
        FleetState state;
        double share = 1.0 / static_cast<double>(bodies_.size());
        for (auto& body : bodies_) {
            state.kmh += body->getLinearVelocity().length() * 3.6 * share;
            // Column 1 is the body's own y axis in world space, so its y part is the cosine that
            // the engine fleet's test uses.
            btVector3 up = body->getWorldTransform().getBasis().getColumn(1);
            if (up.y() > 0.7f) state.upright += share;
        }
        return state;
    }

private:
    btDefaultCollisionConfiguration configuration_;
    // Each of these takes the address of members declared above it, so the order of declaration
    // must stay.
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
    btDefaultVehicleRaycaster raycaster_{&world_};
    std::vector<btScalar> points_;
    std::vector<int> indices_;
    std::unique_ptr<btTriangleIndexVertexArray> array_;
    std::unique_ptr<btCollisionShape> groundShape_;
    std::unique_ptr<btRigidBody> ground_;
    std::unique_ptr<btBoxShape> chassisBox_;
    btCompoundShape chassis_;
    std::vector<std::unique_ptr<btRigidBody>> bodies_;
    std::vector<std::unique_ptr<btRaycastVehicle>> vehicles_;
};

double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

// Mean milliseconds of this thread's processor time a step, over `steps` steps (steadier than the
// clock on a shared machine).
template <typename Scene>
double TimeSteps(Scene& scene, int steps, const std::string& name) {
    // Made before the first clock reading and destroyed after the last, so its own cost stays out
    // of the mean. The steps must be above zero, being the divisor.
    CountedStretch counted(name + " frames=" + std::to_string(steps));
    double start = ThreadMilliseconds();
    for (int i = 0; i < steps; ++i) scene.Step();
    return (ThreadMilliseconds() - start) / steps;
}

void BM_EngineStep(benchmark::State& state) {
    int vehicles = static_cast<int>(state.range(0));
    bool mesh = state.range(1) != 0;
    std::string world = std::to_string(vehicles) + (mesh ? " cars on the mesh" : " cars on flat ground");
    double bare = 0;
    FleetState bareState;
    {
        // The inner scope destroys the bare world before the engine's is built.
        BulletScene bullet(vehicles, mesh);
        bare = TimeSteps(bullet, 300, "Raycast vehicles, " + world);
        bareState = bullet.State();
    }
    EngineScene scene(vehicles, mesh);
    for (auto _ : state) scene.Step();
    // The engine keeps a running total, so it is read after the loop and again after the timed
    // stretch. The difference is divided by that stretch's 300 steps; the two counts must agree.
    double bulletBefore = PhysicsWorld::Current().BulletStepMilliseconds();
    double engine = TimeSteps(scene, 300, "Engine, " + world);
    double inBullet = (PhysicsWorld::Current().BulletStepMilliseconds() - bulletBefore) / 300;
    state.counters["engine_ms"] = engine;
    state.counters["in_bullet_ms"] = inBullet;
    state.counters["overhead_same_world"] = inBullet > 0 ? engine / inBullet : 0;
    state.counters["raycast_vehicles_ms"] = bare;
    state.counters["overhead_raycast_vehicles"] = engine / bare;
    FleetState engineState = scene.State();
    state.counters["engine_kmh"] = engineState.kmh;
    state.counters["engine_upright"] = engineState.upright;
    state.counters["bare_kmh"] = bareState.kmh;
    state.counters["bare_upright"] = bareState.upright;
    char hash[32];
    // By now the fleet has made 100 settling, 500 loop and 300 timed steps, the 900 that the hash
    // stands for.
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(scene.Hash()));
    state.SetLabel(std::to_string(vehicles) + " cars on " + (mesh ? "a 50k-triangle mesh" : "flat ground") +
                   ", state " + hash);
}

void BM_BareBulletStep(benchmark::State& state) {
    BulletScene scene(static_cast<int>(state.range(0)), state.range(1) != 0);
    for (auto _ : state) scene.Step();
    state.SetLabel(std::to_string(state.range(0)) + " raycast vehicles on " +
                   (state.range(1) ? "a 50k-triangle mesh" : "flat ground"));
}

void Configurations(benchmark::internal::Benchmark* b) {
    for (int mesh : {0, 1})
        for (int vehicles : {20, 100}) b->Args({vehicles, mesh});
    // The fixed count makes the hash comparable: left to choose, the library would run more or
    // fewer steps according to speed, and the state would differ.
    b->Unit(benchmark::kMillisecond)->Iterations(500);
}

}  // namespace

BENCHMARK(BM_EngineStep)->Apply(Configurations);
BENCHMARK(BM_BareBulletStep)->Apply(Configurations);

BENCHMARK_MAIN();
