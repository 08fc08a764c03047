#pragma once
#include <string>

namespace engine {

// Looks at a SQLite write-ahead log without opening the database. SQLite replays a log only up to
// its first frame whose checksum fails and quietly drops the rest, so a flipped bit loses every
// commit after it. A bad commit frame, or a bad frame while a later frame of the same log generation
// follows it, is damage (a write cut short by a kill leaves at most the last frame of a transaction
// that never committed bad, or a frame shorter than a page, which SQLite does not count).
struct WalCheck {
    bool damaged = false;
    int goodFrames = 0;  // frames SQLite will still replay
    int lostFrames = 0;  // frames of this generation from the bad one on
};

// A missing, empty or foreign file gives an undamaged result.
WalCheck CheckWriteAheadLog(const std::string& walPath);

}  // namespace engine
