#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector.h"
#include "engine/render/camera.h"

// How a preset damps the wanted angles.
enum class CameraMotionType { Axle3LerpMode = 0, AxleSingleLerpMode = 1 };

// The step of the frame in which the rig is solved.
enum class SmoothFollowUpdateType { EveryFrame = 0, AfterFrame = 1, PhysicsStep = 2 };

// One named way of looking at the target: distances, damping rates, offsets and fields of view.
struct SmoothFollowData {
    std::string name = "Camera";
    CameraMotionType motionType = CameraMotionType::Axle3LerpMode;
    float distance = 10;
    float distanceDamping = 5;
    engine::Vector3 rotationVec3Damping{1, 1, 1};
    float singleRotationDamping = 1;
    bool usePositionDamping = false;
    engine::Vector3 positionDamping{0, 0, 0};
    bool useJumpRoateEffect = false;
    bool useShake = false;
    bool useLineRotate = false;
    bool useLineMove = false;
    engine::Vector3 rotateSpeed{0, 0, 0};
    engine::Vector3 lineMoveSpeed{0, 0, 0};
    float jumpRotateValue = 1;
    float jumpMaxAngle = 20;
    float jumpMinAngle = -20;
    float distanceScale = 1;
    engine::Vector3 angleOffset{0, 0, 0};
    engine::Vector3 positionOffset{0, 0, 0};
    bool isDetectWall = false;
    int cullLayer = 0;  // layer mask bits
    bool useRotate = false;
    int rotateDiatance = 60;
    bool useOtherTarget = false;
    bool isFristCamera = false;
    int fieldOfView = 60;

    SmoothFollowData Copy() const { return *this; }

    static void Reflect(engine::RecordBuilder<SmoothFollowData>& r);
};

// The level's follow camera: keeps `target` in view according to the current preset, chosen by
// name from `cameraList`. Found by its tag "ZekoCamera".
class SmoothFollow : public engine::Behaviour {
    ENGINE_COMPONENT(SmoothFollow, engine::Behaviour)
public:
    // Raised with the target and the current preset. Listeners may add or remove listeners.
    class SmoothFollowEvent {
    public:
        using Listener = std::function<void(engine::Transform* target, const SmoothFollowData& preset)>;
        int AddListener(Listener listener) {
            listeners_.push_back({++lastId_, std::move(listener)});
            return lastId_;
        }
        void RemoveListener(int id) {
            std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
        }
        int ListenerCount() const { return static_cast<int>(listeners_.size()); }
        void Invoke(engine::Transform* target, const SmoothFollowData& preset) const {
            auto calls = listeners_;
            for (auto& entry : calls)
                if (entry.second) entry.second(target, preset);
        }

    private:
        std::vector<std::pair<int, Listener>> listeners_;
        int lastId_ = 0;
    };

    SmoothFollowUpdateType updateType = SmoothFollowUpdateType::EveryFrame;
    // Written directly by vehicles and the level rule.
    engine::Ref<engine::Transform> target;
    // Taken over as `target` at the next preset change.
    engine::Ref<engine::Transform> nextTarget;
    // The presets in content order; lookups take the first of a name.
    std::vector<SmoothFollowData> cameraList;
    // The current preset: a copy of a list entry, so drifting offsets never touch the list.
    SmoothFollowData nowFollowData;
    // True when content gave a current preset (`nowFollowData`), applied snapped at start.
    bool hasNowFollowData = false;
    SmoothFollowData sfdsave;

    engine::Vector3 wantAngle{0, 0, 0};
    engine::Vector3 wantPosition{0, 0, 0};
    float jumpangleOffset = 0;
    engine::Vector3 targetSpeed{0, 0, 0};
    // The target's position one frame earlier.
    engine::Vector3 oldSpeed{0, 0, 0};

    SmoothFollowEvent OnChangeTarget;
    SmoothFollowEvent OnChangeCamera;

    engine::Ref<engine::Transform> AnchorPoint;
    engine::Ref<engine::Transform> touchRotate;
    engine::Ref<engine::Transform> nunRotate;
    engine::Ref<engine::Camera> touchCamera;
    bool isShaking = false;

    // `smooth` false snaps the rig onto the new preset in this frame.
    void ChangeCameraByName(const std::string& name, bool smooth);
    // Fades to black over `ftime`, switches snapped while black, holds `keeptime`, fades back.
    void ChangeCameraByNameWithFade(const std::string& name, float ftime, float keeptime);
    // Replaces the first stored preset of that name by a copy; the current one follows at once.
    void OverrideCamera(const SmoothFollowData& preset);
    // Replaces every stored preset of that name by the record.
    void FreashCameraData(const std::string& name, const SmoothFollowData& preset);
    // The first stored preset of that name, or none.
    SmoothFollowData* ReturnCamera(const std::string& name);
    void ChangeTargetNow(engine::Transform* newTarget);
    void ChangeTargetAtNext(engine::Transform* newTarget);
    void ShakeCamera(float duration, float strength, int vibrato, float randomness, bool snapping);
    // One solve of the rig; `ignoreTimedeltaTime` puts it on the target with the full offsets.
    void UpdateCamera(bool ignoreTimedeltaTime);

    // Receivers of the fade change and the shake's end.
    void FadeChange();
    void FadeChange2();
    void ShakeOver();

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    // Applies the preset (none: logs and changes nothing).
    void GetCameraValue(const SmoothFollowData* preset, bool smooth);
    void MeasureTarget();
    void PlaceRoot(float dt);
    engine::Camera* ViewingCamera() const;

    // Whether `sfdsave` holds a preset found by name for the pending fade change.
    bool fadePresetFound_ = false;
};
