#pragma once
#include <functional>
#include <string>

namespace engine {

// Orientation values as a handheld device knows them.
enum class ScreenOrientation { Unknown = 0, Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4, AutoRotation = 5 };

std::string ScreenOrientationName(ScreenOrientation orientation);

// The screen's orientation as asked of the device, and the turns auto rotation may make. A
// desktop window does not turn: what is asked is kept (and reported to a listener), and how the
// device is held follows the window's shape: landscape left while wider than tall, else portrait.
class DeviceScreen {
public:
    static ScreenOrientation Orientation() { return orientation_; }
    static void SetOrientation(ScreenOrientation value);
    static ScreenOrientation Physical();

    static inline bool autorotateToPortrait = true;
    static inline bool autorotateToPortraitUpsideDown = true;
    static inline bool autorotateToLandscapeLeft = true;
    static inline bool autorotateToLandscapeRight = true;

    // Told of every orientation asked, in order (tests, a platform backend); empty detaches.
    static void SetListener(std::function<void(ScreenOrientation)> listener);
    // Back to auto rotation with every turn allowed, no listener.
    static void Reset();

private:
    static inline ScreenOrientation orientation_ = ScreenOrientation::AutoRotation;
};

}  // namespace engine
