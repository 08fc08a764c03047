#pragma once
// Fuzz targets keep the console quiet: a run reads millions of inputs, and a finding must not drown.
#include "engine/core/log.h"

namespace fuzz_support {

inline void QuietLog() {
    static const bool quiet = [] {
        engine::Log::SetConsoleEnabled(false);
        return true;
    }();
    (void)quiet;
}

}  // namespace fuzz_support
