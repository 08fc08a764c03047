#pragma once

namespace engine {

class DeveloperConsole;

// Draws the developer console as a Dear ImGui window inside the current ImGui frame: the object
// path with the components and operations found there (a click fills the operation in), the
// operation and its argument, a Run button (or Return), and the latest results, newest first.
void DrawDeveloperConsole(DeveloperConsole& console);

}  // namespace engine
