#pragma once

namespace Lumora {

// The screen's orientation as the promotion layouts read it: landscape while the screen is wider
// than tall (a window resized to portrait switches), portrait otherwise.
class PromotCanvasOrientation {
public:
    enum class ScreenOrientation { Portrait = 0, Landscape = 1 };
    static ScreenOrientation screenOrientation();
    static bool IsLandscape() { return screenOrientation() == ScreenOrientation::Landscape; }
};

}  // namespace Lumora
