/*
 * Changes scene behind a cover whose opacity is the single value nowalpha. StartChange makes the
 * "changer" object and gives it speed and target; Update raises nowalpha to 1, loads the scene at
 * that moment and lowers it again, while OnGUI draws the cover at the current value.
 */
#include "framework/core/change_scene.h"

#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/ui/overlay.h"
#include "engine/ui/screen.h"
#include "engine/tween/tweens.h"

ENGINE_REGISTER(ChangeScene)
void ChangeScene::Reflect(engine::TypeBuilder<ChangeScene>& t) {
    t.Field("image", &ChangeScene::image)
        .Field("nowalpha", &ChangeScene::nowalpha)
        .Field("addtime", &ChangeScene::addtime)
        .Field("isOut", &ChangeScene::isOut)
        .Field("loadName", &ChangeScene::loadName);
}

void ChangeScene::StartChange(const std::string& scenename, float caddtime) {
    if (engine::GameObject::Find("changer")) return;
    engine::GameObject* object = nullptr;
    if (auto* prefab = engine::Resources::Load<engine::GameObject>("changer")) object = engine::Instantiate(prefab);
    // Without its resource the change still happens, under a plain black cover.
    if (!object) object = engine::GameObject::Create("changer");
    auto* change = object->GetComponent<ChangeScene>();
    if (!change) change = object->AddComponent<ChangeScene>();
    // The second half of the change runs in the new scene, so the object has to survive the load.
    engine::DontDestroyOnLoad(object);
    change->addtime = caddtime;
    change->loadName = scenename;
    // This name is the lock that the Find above tests, so it is set whichever way the object was
    // made.
    object->SetName("changer");
}

void ChangeScene::Awake() {
    // Starts the clock at creation; from 0, the first step would span the whole run so far and
    // cover the screen at once.
    lastTime = engine::Time::realtimeSinceStartup;
}

void ChangeScene::Update() {
    double now = engine::Time::realtimeSinceStartup;
    // With addtime 2 and a frame of 0.05 s the step is 0.1, so covering takes about ten frames.
    float step = static_cast<float>((now - lastTime) * addtime);
    if (isOut) {
        nowalpha += step;
        if (nowalpha >= 1) {
            isOut = false;
            nowalpha = 1;
            engine::Scene* active = engine::SceneManager::GetActiveScene();
            // Read before the load, while the old scene is still the active one.
            lastSceneName = active ? active->Name() : std::string();
            engine::Tweens::KillAll();
            engine::SceneManager::LoadScene(loadName);
        }
    } else {
        nowalpha -= step;
        if (nowalpha <= 0) engine::Destroy(gameObject);
    }
    lastTime = now;
}

void ChangeScene::OnGUI() {
    // Without its texture the change still happens, under a plain black cover.
    const engine::Rect screen(0, 0, static_cast<float>(engine::Screen::width), static_cast<float>(engine::Screen::height));
    if (image) engine::Overlay::DrawTexture(screen, image.Get(), {1, 1, 1, nowalpha});
    else engine::Overlay::FillScreen({0, 0, 0, nowalpha});
}
