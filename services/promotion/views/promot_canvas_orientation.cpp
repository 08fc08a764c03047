/*
 * Compares the screen's shape with the canvas's reference resolution and, when they disagree, runs
 * a coroutine that swaps the resolution's sides, switches the portrait and landscape objects and
 * fires the change event. OnEnable makes the first check and Update repeats it once a countdown
 * has run out. The flag inChangeCanvasOrientation_ is shared by the coroutine and Update, so that
 * no new check starts during a switch. Apart from that, enabling and disabling pass one of two
 * orientation settings to ApplyToDevice, which acts only when setDeviceOrientation is on and a
 * canvas scaler was found.
 */
#include "services/promotion/views/promot_canvas_orientation.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/time.h"
#include "engine/ui/screen.h"
#include "services/promotion/net/promot_debug.h"

ENGINE_REGISTER_AS(Lumora::PromotCanvasOrientation, "PromotCanvasOrientation")
void Lumora::PromotCanvasOrientation::Reflect(engine::TypeBuilder<PromotCanvasOrientation>& t) {
    // The countdown, the in-switch flag and _rootParentItem are not registered: they are run-time
    // state that this class sets for itself.
    t.Field("showDebugLog", &PromotCanvasOrientation::showDebugLog)
        .Field("_canvasOrientationChangeEvent", &PromotCanvasOrientation::_canvasOrientationChangeEvent)
        .Field("portraitStateItems", &PromotCanvasOrientation::portraitStateItems)
        .Field("landscapeStateItems", &PromotCanvasOrientation::landscapeStateItems)
        .Field("detectCanvasOrientation", &PromotCanvasOrientation::detectCanvasOrientation)
        .Field("detectCanvasOrientationDelay", &PromotCanvasOrientation::detectCanvasOrientationDelay)
        .Field("setDeviceOrientation", &PromotCanvasOrientation::setDeviceOrientation)
        .Field("_rootCanvasScaler", &PromotCanvasOrientation::_rootCanvasScaler)
        .Field("oldScreenOrientation", &PromotCanvasOrientation::oldScreenOrientation)
        .Field("targetScreenOrientation", &PromotCanvasOrientation::targetScreenOrientation)
        .Method("CheckCanvasOrientation", &PromotCanvasOrientation::CheckCanvasOrientation)
        .Method("ChangeDeviceToTargetScreenOrientation", &PromotCanvasOrientation::ChangeDeviceToTargetScreenOrientation)
        .Method("ChangeDeviceBackToScreenOrientation", &PromotCanvasOrientation::ChangeDeviceBackToScreenOrientation);
}

void Lumora::ScreenOrientationConfig::Reflect(engine::RecordBuilder<ScreenOrientationConfig>& r) {
    r.Field("tempName", &ScreenOrientationConfig::tempName)
        .Field("orientation", &ScreenOrientationConfig::orientation)
        .Field("autorotateToPortrait", &ScreenOrientationConfig::autorotateToPortrait)
        .Field("autorotateToPortraitUpsideDown", &ScreenOrientationConfig::autorotateToPortraitUpsideDown)
        .Field("autorotateToLandscapeRight", &ScreenOrientationConfig::autorotateToLandscapeRight)
        .Field("autorotateToLandscapeLeft", &ScreenOrientationConfig::autorotateToLandscapeLeft);
}

namespace Lumora {

using engine::ScreenOrientation;

namespace {

bool IsLandscapeValue(ScreenOrientation o) { return o == ScreenOrientation::LandscapeLeft || o == ScreenOrientation::LandscapeRight; }
bool IsPortraitValue(ScreenOrientation o) { return o == ScreenOrientation::Portrait || o == ScreenOrientation::PortraitUpsideDown; }
std::string OrientationName(ScreenOrientation o) { return engine::ScreenOrientationName(o); }
std::string Text(bool flag) { return flag ? "True" : "False"; }
// Uses %g so that the log shows 0.5 and not 0.500000; large values lose digits, as 1234567 prints
// as 1.23457e+06.
std::string Number(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}

}  // namespace

// AutoRotation and Unknown pass through unchanged, so callers must still expect values that belong
// to neither family.
ScreenOrientation ScreenOrientationConfig::ClampScreenOrientationType(ScreenOrientation orientation) {
    if (IsLandscapeValue(orientation)) return ScreenOrientation::LandscapeLeft;
    if (orientation == ScreenOrientation::PortraitUpsideDown) return ScreenOrientation::Portrait;
    return orientation;
}

// The turn flags count even when a fixed orientation is set. With LandscapeLeft set and only
// autorotateToLandscapeLeft on, a target of LandscapeRight is available, because both clamp to the
// same value and one flag of the family is enough. With Portrait set and both portrait flags off,
// Portrait itself is not available.
bool ScreenOrientationConfig::IsAvailableOrientation(ScreenOrientation target) const {
    bool asked = orientation == ScreenOrientation::AutoRotation ||
                 ClampScreenOrientationType(target) == ClampScreenOrientationType(orientation);
    if (!asked) return false;
    if (IsLandscapeValue(target)) return autorotateToLandscapeLeft || autorotateToLandscapeRight;
    if (IsPortraitValue(target)) return autorotateToPortrait || autorotateToPortraitUpsideDown;
    return true;
}

std::string ScreenOrientationConfig::ToString() const {
    return tempName + " Config " + OrientationName(orientation) + ":" + Text(autorotateToLandscapeLeft) + "," +
           Text(autorotateToLandscapeRight) + "," + Text(autorotateToPortrait) + "," + Text(autorotateToPortraitUpsideDown);
}

// A square screen counts as portrait. Only Portrait and LandscapeLeft come out of here, which lets
// the result be compared directly with clamped values.
ScreenOrientation PromotCanvasOrientation::screenOrientation() {
    return engine::Screen::height >= engine::Screen::width ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
}

ScreenOrientation PromotCanvasOrientation::deviceOrientation() { return engine::DeviceScreen::Physical(); }

// _rootParentItem doubles as the mark that the search has been made. A scaler already set in the
// template is kept, and a search that found nothing is not repeated, so a view moved under a
// canvas after the first call still has no scaler.
engine::CanvasScaler* PromotCanvasOrientation::rootCanvasScaler() {
    if (!_rootCanvasScaler && !_rootParentItem) _rootCanvasScaler = GetComponentInParent<engine::CanvasScaler>();
    if (!_rootParentItem) _rootParentItem = transform->Root()->gameObject;
    return _rootCanvasScaler.Get();
}

ScreenOrientation PromotCanvasOrientation::canvasOrientation() {
    engine::CanvasScaler* scaler = rootCanvasScaler();
    // Falling back to the screen's own orientation means that a view without a scaler never
    // appears out of step.
    if (!scaler) return screenOrientation();
    return scaler->referenceResolution.x < scaler->referenceResolution.y ? ScreenOrientation::Portrait
                                                                         : ScreenOrientation::LandscapeLeft;
}

// Tests the scaler itself, because canvasOrientation would hide its absence behind the screen's
// value.
std::string PromotCanvasOrientation::CanvasText() {
    return rootCanvasScaler() ? OrientationName(canvasOrientation()) : std::string(" null Canvas");
}

void PromotCanvasOrientation::CheckCanvasOrientation() {
    if (!rootCanvasScaler()) return;
    ScreenOrientation screen = screenOrientation();
    // A switch starts only on a mismatch, so calling this every frame costs no more than a
    // comparison while the two agree. The log line below is therefore reached only when they
    // agree.
    if (screen != canvasOrientation()) {
        SetCanvasToOrientation(screen);
        return;
    }
    if (showDebugLog)
        PromotDebug::PrintMessage("CheckCanvasOrientation target : " + OrientationName(screen) + ", Canvas : " + CanvasText() +
                                      ", Device : " + OrientationName(deviceOrientation()) + ", Delay Left" +
                                      Number(detectCanvasOrientationLeft) + ", inchangeing " +
                                      Text(inChangeCanvasOrientation_) + ", Time: " +
                                      Number(engine::Time::realtimeSinceStartup) + " ",
                                  this);
}

void PromotCanvasOrientation::SetCanvasToOrientation(ScreenOrientation target) {
    if (showDebugLog)
        PromotDebug::PrintMessage(" target : " + OrientationName(target) + ", Canvas : " + CanvasText() + ", Device : " +
                                      OrientationName(deviceOrientation()),
                                  this);
    StartCoroutine(SwitchCanvas(target));
}

engine::Routine PromotCanvasOrientation::SwitchCanvas(ScreenOrientation target) {
    if (target == ScreenOrientation::AutoRotation || target == ScreenOrientation::Unknown) {
        _canvasOrientationChangeEvent.Invoke();
        PromotDebug::PrintMessage(" Ignore SetCanvasOrientation : " + OrientationName(target), this);
        co_await engine::NextFrame{};
    }
    // While this is set, Update neither checks again nor touches the state objects, so the steps
    // below are not overlapped by a second switch from there.
    inChangeCanvasOrientation_ = true;
    target = ScreenOrientationConfig::ClampScreenOrientationType(target);
    if (engine::CanvasScaler* scaler = rootCanvasScaler()) {
        // Sorting the sides instead of exchanging them makes a repeated switch harmless: 1920 by
        // 1080 becomes 1080 by 1920 for portrait, and stays so if portrait is asked for again.
        engine::Vector2 size = scaler->referenceResolution;
        float shorter = std::min(size.x, size.y);
        float longer = std::max(size.x, size.y);
        if (target == ScreenOrientation::Portrait) scaler->referenceResolution = {shorter, longer};
        else if (target == ScreenOrientation::LandscapeLeft) scaler->referenceResolution = {longer, shorter};
    }
    // The resolution and the objects change before the event fires, with an end of frame in
    // between, so listeners find the new arrangement in place. The flag falls only after one more
    // end of frame, so during the event inChangeCanvasOrientation() still returns true.
    ShowStateItems(target);
    co_await engine::WaitForEndOfFrame{};
    _canvasOrientationChangeEvent.Invoke();
    co_await engine::WaitForEndOfFrame{};
    inChangeCanvasOrientation_ = false;
    if (showDebugLog) PromotDebug::PrintMessage(" End SetCanvasOrientation : " + OrientationName(target), this);
}

// Update calls this every frame, hence the comparison with ActiveSelf: SetActive is called only on
// a real change. Empty references are skipped. The orientation must be clamped first, since a
// value other than Portrait or LandscapeLeft turns off the objects of both lists.
void PromotCanvasOrientation::ShowStateItems(ScreenOrientation orientation) {
    for (const auto& item : portraitStateItems)
        if (item && item->ActiveSelf() != (orientation == ScreenOrientation::Portrait))
            item->SetActive(orientation == ScreenOrientation::Portrait);
    for (const auto& item : landscapeStateItems)
        if (item && item->ActiveSelf() != (orientation == ScreenOrientation::LandscapeLeft))
            item->SetActive(orientation == ScreenOrientation::LandscapeLeft);
}

void PromotCanvasOrientation::OnEnable() {
    CheckCanvasOrientation();
    // A flag left set by an earlier switch would keep Update from ever checking again. The
    // countdown also starts afresh at each enabling, so after the check above Update waits
    // detectCanvasOrientationDelay seconds before its own first one.
    inChangeCanvasOrientation_ = false;
    detectCanvasOrientationLeft = detectCanvasOrientationDelay;
    if (showDebugLog)
        PromotDebug::PrintMessage(" detect : " + Text(detectCanvasOrientation) + ", delay : " +
                                      Number(detectCanvasOrientationDelay),
                                  this);
    ApplyToDevice(targetScreenOrientation);
}

void PromotCanvasOrientation::OnDisable() { ApplyToDevice(oldScreenOrientation); }

void PromotCanvasOrientation::Update() {
    // The countdown is not restarted after a check, so once it has run out the canvas is compared
    // with the screen on every frame outside a switch.
    if (detectCanvasOrientation && !inChangeCanvasOrientation_ && detectCanvasOrientationLeft <= 0) {
        CheckCanvasOrientation();
    } else if (showDebugLog) {
        PromotDebug::PrintMessage(" target : " + OrientationName(screenOrientation()) + ", Canvas : " + CanvasText() +
                                      ", Device : " + OrientationName(deviceOrientation()) + ", Delay Left" +
                                      Number(detectCanvasOrientationLeft) + ", inchangeing " +
                                      Text(inChangeCanvasOrientation_),
                                  this);
    }
    // Stops at the first value below zero. With a delay of 1 and frames of 0.4 seconds it goes
    // 0.6, 0.2, -0.2 and stays there, and the fourth Update is the first to check. It counts
    // unscaled time, so the game's time scale does not stretch the wait.
    if (detectCanvasOrientationLeft >= 0) detectCanvasOrientationLeft -= engine::Time::unscaledDeltaTime;
    // Follows the canvas and not the screen, and runs even with detectCanvasOrientation off, so
    // objects switched by other code are put back on the next frame.
    if (!inChangeCanvasOrientation_ && (!portraitStateItems.empty() || !landscapeStateItems.empty()))
        ShowStateItems(canvasOrientation());
}

void PromotCanvasOrientation::ApplyToDevice(const ScreenOrientationConfig& config) {
    if (!setDeviceOrientation || !rootCanvasScaler() || config.orientation == ScreenOrientation::Unknown) return;
    ScreenOrientation screen = screenOrientation();
    // AutoRotation clamps to itself and never equals the screen's value, so it is always
    // requested. A fixed orientation is requested only when the screen is in the other family:
    // LandscapeRight on a screen that is already landscape asks for nothing, but the turn flags
    // below are still copied.
    if (ScreenOrientationConfig::ClampScreenOrientationType(config.orientation) != screen)
        engine::DeviceScreen::SetOrientation(config.orientation);
    engine::DeviceScreen::autorotateToPortrait = config.autorotateToPortrait;
    engine::DeviceScreen::autorotateToPortraitUpsideDown = config.autorotateToPortraitUpsideDown;
    engine::DeviceScreen::autorotateToLandscapeLeft = config.autorotateToLandscapeLeft;
    engine::DeviceScreen::autorotateToLandscapeRight = config.autorotateToLandscapeRight;
    // Goes on, for example, when auto rotation permits only the landscapes and the screen is
    // portrait: both portrait flags are off, so the present orientation is not available.
    if (config.orientation != ScreenOrientation::AutoRotation || config.IsAvailableOrientation(screen)) return;
    // Auto rotation that does not allow the present orientation: turn to the other family for a
    // moment, then hand back to auto rotation.
    ScreenOrientation held = deviceOrientation();
    // The less usual side of the family is taken only when the setting permits it and the device
    // is already held that way, which spares the picture a further half turn once auto rotation
    // takes over.
    ScreenOrientation forced;
    if (IsLandscapeValue(screen))
        forced = config.autorotateToPortraitUpsideDown && held == ScreenOrientation::PortraitUpsideDown
                     ? ScreenOrientation::PortraitUpsideDown
                     : ScreenOrientation::Portrait;
    else
        forced = config.autorotateToLandscapeRight && held == ScreenOrientation::LandscapeRight
                     ? ScreenOrientation::LandscapeRight
                     : ScreenOrientation::LandscapeLeft;
    engine::DeviceScreen::SetOrientation(forced);
    // Must come last: the forced orientation would otherwise remain fixed, and the flags copied
    // above matter only under auto rotation.
    engine::DeviceScreen::SetOrientation(ScreenOrientation::AutoRotation);
}

}  // namespace Lumora
