#pragma once
#include <string>

#include "engine/assets/texture.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"

// The covered scene change: the object "changer" (from the resource of that name) covers the
// screen in real time, opens the scene at full cover, then uncovers and destroys itself. Only one
// runs at a time; a request while one runs is dropped.
class ChangeScene : public engine::Behaviour {
    ENGINE_COMPONENT(ChangeScene, engine::Behaviour)
public:
    // Starts a covered change to `scenename`, the cover's opacity moving by `caddtime` per second
    // (2: half a second to cover, half a second to uncover).
    static void StartChange(const std::string& scenename, float caddtime);
    // The scene that was active when the last change reached full cover.
    static inline std::string lastSceneName;

    engine::Ref<engine::Texture2D> image;
    float nowalpha = 0;
    float addtime = 5;
    bool isOut = true;
    std::string loadName;
    double lastTime = 0;

    void Awake() override;
    void Update() override;
    void OnGUI() override;
};
