#pragma once

namespace engine {

class RectTransform;

// Runs the layout controllers (content size fitters, then layout groups, parents before
// children) over the user interface. The UI system rebuilds everything before dispatching events
// and before drawing; code that reads sizes right after changing a list calls it at once.
struct LayoutRebuilder {
    static void ForceRebuildLayoutImmediate(RectTransform* root);
    static void RebuildAll();
};

}  // namespace engine
