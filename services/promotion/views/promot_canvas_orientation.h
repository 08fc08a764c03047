#pragma once
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/reflection.h"
#include "engine/core/routine.h"
#include "engine/device/screen_orientation.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/ui_event.h"

namespace Lumora {

// One orientation setting for the device: the orientation to ask for (none leaves it) and the
// turns auto rotation may make.
struct ScreenOrientationConfig {
    std::string tempName;
    engine::ScreenOrientation orientation = engine::ScreenOrientation::AutoRotation;
    bool autorotateToPortrait = false;
    bool autorotateToPortraitUpsideDown = false;
    bool autorotateToLandscapeRight = false;
    bool autorotateToLandscapeLeft = false;

    // Both landscapes as landscape left, both portraits as portrait.
    static engine::ScreenOrientation ClampScreenOrientationType(engine::ScreenOrientation orientation);
    // This setting allows the orientation: it asks for it (or for auto rotation) and a turn to its
    // family is permitted.
    bool IsAvailableOrientation(engine::ScreenOrientation target) const;
    std::string ToString() const;
    static void Reflect(engine::RecordBuilder<ScreenOrientationConfig>& r);
};

// Keeps a promotion view's canvas in step with the screen: when the screen turns, the canvas's
// reference resolution swaps its sides so that its longer side follows the screen's, the portrait or
// the landscape objects show, and the change event lets the template react. Optionally it also asks
// the device for an orientation while enabled and for another when disabled.
class PromotCanvasOrientation : public engine::Behaviour {
    ENGINE_COMPONENT(PromotCanvasOrientation, engine::Behaviour)
public:
    bool showDebugLog = false;
    engine::UIEvent _canvasOrientationChangeEvent;
    std::vector<engine::Ref<engine::GameObject>> portraitStateItems;
    std::vector<engine::Ref<engine::GameObject>> landscapeStateItems;
    bool detectCanvasOrientation = true;
    float detectCanvasOrientationDelay = 1;
    bool setDeviceOrientation = false;
    ScreenOrientationConfig oldScreenOrientation;
    ScreenOrientationConfig targetScreenOrientation;

    // The screen as the promotion layouts read it: landscape (left) while the window is wider than
    // tall, portrait otherwise; no other value.
    static engine::ScreenOrientation screenOrientation();
    static bool IsLandscape() { return screenOrientation() == engine::ScreenOrientation::LandscapeLeft; }
    // How the device is held.
    static engine::ScreenOrientation deviceOrientation();
    // Portrait while the reference resolution is narrower than tall, else landscape.
    engine::ScreenOrientation canvasOrientation();
    // The canvas scaler among the parents, looked up once.
    engine::CanvasScaler* rootCanvasScaler();
    bool inChangeCanvasOrientation() const { return inChangeCanvasOrientation_; }

    void CheckCanvasOrientation();
    void SetCanvasToOrientation(engine::ScreenOrientation target);
    void ChangeDeviceToTargetScreenOrientation() { ApplyToDevice(targetScreenOrientation); }
    void ChangeDeviceBackToScreenOrientation() { ApplyToDevice(oldScreenOrientation); }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Routine SwitchCanvas(engine::ScreenOrientation target);
    void ShowStateItems(engine::ScreenOrientation orientation);
    void ApplyToDevice(const ScreenOrientationConfig& config);
    std::string CanvasText();

    bool inChangeCanvasOrientation_ = false;
    float detectCanvasOrientationLeft = 0.5f;
    engine::Ref<engine::CanvasScaler> _rootCanvasScaler;
    engine::Ref<engine::GameObject> _rootParentItem;
};

}  // namespace Lumora
