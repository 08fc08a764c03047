#pragma once

namespace engine {

// How a tween repeats, numbered as content stores them: Restart jumps back to the start, Yoyo plays
// back and forth, Incremental carries on from where the previous play ended.
enum class LoopType { Restart = 0, Yoyo = 1, Incremental = 2 };

}  // namespace engine
