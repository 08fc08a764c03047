#pragma once
#include <cstdint>

namespace engine {

class Behaviour;
class RectTransform;

// Runs the layout controllers (content size fitters, then layout groups, parents before
// children) over the user interface. The UI system rebuilds what is dirty before dispatching
// events and before drawing: a controller is dirty when anything it reads or writes changed since
// the previous pass (LayoutInputs), and its rebuild starts at the outermost group above it, whose
// sizes depend on it. A rebuild that moved its own inputs is checked again the next pass, so a
// layout settles as it would if rebuilt every pass. Code that reads sizes right after changing a
// list calls ForceRebuildLayoutImmediate.
struct LayoutRebuilder {
    static void ForceRebuildLayoutImmediate(RectTransform* root);
    // Every layout of the loaded scenes, dirty or not.
    static void RebuildAll();
    static void RebuildDirty();
    // Layout groups and content size fitters register when they wake.
    static void Track(Behaviour* controller);
    // Something every layout reads changed (the text measurer): all are dirty.
    static void MarkAllDirty();
};

}  // namespace engine
