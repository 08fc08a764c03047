#pragma once
#include <string>

namespace engine {

// Looks at a SQLite write-ahead log without opening the database. SQLite replays a log only up to
// its first frame whose checksum fails and quietly drops the rest, so a flipped bit loses every
// commit after it. A frame that fails while a later frame of the same log generation follows it is
// damage (a write cut short by a kill only ever leaves the last frame bad).
struct WalCheck {
    bool damaged = false;
    int goodFrames = 0;  // frames SQLite will still replay
    int lostFrames = 0;  // frames of this generation from the bad one on
};

// A missing, empty or foreign file gives an undamaged result.
WalCheck CheckWriteAheadLog(const std::string& walPath);

}  // namespace engine
