#pragma once
// Where things are on the screen of a level: a world object's drawn parts as the main camera
// shows them, the overlay canvases' visible graphics, how much of an area they cover, and the
// labels of the overlay buttons.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/math/rect.h"

namespace testing_support {

// Where the main camera (or the active one in its place) shows the object's drawn parts, in screen
// pixels from the bottom left; empty without a camera.
engine::Rect OnScreen(engine::GameObject* object);
// The screen rectangles of every visible graphic of the overlay canvases (HUDs and dashboards).
std::vector<std::pair<std::string, engine::Rect>> HudGraphics();
// Share of the area's sample points under some HUD graphic; the names of those found there are
// added to `culprits`.
float Covered(const engine::Rect& area, std::string& culprits);
bool Overlap(const engine::Rect& a, const engine::Rect& b);
// The path of every active button of the overlay canvases that shows no text of its own.
std::vector<std::string> UnlabelledButtons();

}  // namespace testing_support
