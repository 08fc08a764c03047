/*
 * Registers a set of unrelated components with the engine and defines the few short methods they
 * have. The components share no state and don't call each other; where one does something, it is a
 * single call into the engine or the notification center.
 */
#include "tools/demos/small_demo_components.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/scene_manager.h"
#include "engine/render/camera.h"
#include "framework/core/notification_center.h"

ENGINE_REGISTER(DestroyMe)
void DestroyMe::Reflect(engine::TypeBuilder<DestroyMe>& t) { t.Method("ItsDestroyTime", &DestroyMe::ItsDestroyTime); }
// Takes the whole object with it, including its other components, not just this one.
void DestroyMe::ItsDestroyTime() { engine::Destroy(gameObject); }

ENGINE_REGISTER(setrssss)
void setrssss::Reflect(engine::TypeBuilder<setrssss>&) {}
void setrssss::Init() { engine::SceneManager::LoadScene("1"); }

ENGINE_REGISTER(triggrttrrtrt)
void triggrttrrtrt::Reflect(engine::TypeBuilder<triggrttrrtrt>&) {}
// The collider isn't looked at, so whatever enters the trigger logs the same line.
void triggrttrrtrt::OnTriggerEnter(engine::Collider*) { engine::Log::Info("hhhhhh"); }

ENGINE_REGISTER(RawImageCamera)
void RawImageCamera::Reflect(engine::TypeBuilder<RawImageCamera>& t) {
    t.Field("camera", &RawImageCamera::camera).Method("ResetCamera_Model", &RawImageCamera::ResetCamera_Model);
}
// The text is the name under which Reflect registers the method; rename both together.
void RawImageCamera::Start() { NotificationCenter::DefaultCenter()->AddObserver(this, "ResetCamera_Model"); }

ENGINE_REGISTER(RawImageCameraPosition)
void RawImageCameraPosition::Reflect(engine::TypeBuilder<RawImageCameraPosition>& t) {
    t.Field("targetPosition", &RawImageCameraPosition::targetPosition)
        .Field("targetAngle", &RawImageCameraPosition::targetAngle)
        .Field("_Camera", &RawImageCameraPosition::_Camera)
        .Method("SetPosition", &RawImageCameraPosition::SetPosition)
        .Method("ReadTargetCamera", &RawImageCameraPosition::ReadTargetCamera);
}

ENGINE_REGISTER(EnemyListenListEvent)
void EnemyListenListEvent::Reflect(engine::TypeBuilder<EnemyListenListEvent>&) {}

// Ball and the two types after it have no members of their own to expose, so their Reflect bodies
// stay empty.
ENGINE_REGISTER(Ball)
void Ball::Reflect(engine::TypeBuilder<Ball>&) {}

ENGINE_REGISTER(TestButton)
void TestButton::Reflect(engine::TypeBuilder<TestButton>&) {}

ENGINE_REGISTER(DemoScript2)
void DemoScript2::Reflect(engine::TypeBuilder<DemoScript2>&) {}
