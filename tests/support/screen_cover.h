#pragma once
// What the overlay user interface covers of the 3D view: where the main camera shows an object,
// the screen rectangles of the visible overlay graphics, and the share of an area under them.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/math/rect.h"

namespace testing_support {

// Where the main camera shows the object's drawn parts, in screen pixels from the bottom left.
engine::Rect OnScreen(engine::GameObject* object);
// The smallest rectangle holding both.
engine::Rect Union(const engine::Rect& a, const engine::Rect& b);
// The screen rectangles of every visible graphic of the overlay canvases, by object name.
std::vector<std::pair<std::string, engine::Rect>> OverlayGraphics();
// Share of the area's sample points under some overlay graphic; the graphics found there are
// added to `culprits`.
float Covered(const engine::Rect& area, std::string& culprits);

}  // namespace testing_support
