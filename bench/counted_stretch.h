#pragma once
// What callgrind counts when a benchmark runs under it with --collect-atstart=no
// (bench/callgrind_frames.sh): a stretch from a CountedStretch's making to its end, dumped under
// its name. Outside callgrind these cost nothing.
#include <string>
#include <utility>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define RUNNING_ON_VALGRIND 0
#define CALLGRIND_TOGGLE_COLLECT
#define CALLGRIND_DUMP_STATS_AT(name) (void)(name)
#endif

class CountedStretch {
public:
    explicit CountedStretch(std::string name) : name_(std::move(name)) { CALLGRIND_TOGGLE_COLLECT; }
    ~CountedStretch() {
        CALLGRIND_TOGGLE_COLLECT;
        CALLGRIND_DUMP_STATS_AT(name_.c_str());
    }
    CountedStretch(const CountedStretch&) = delete;
    CountedStretch& operator=(const CountedStretch&) = delete;

private:
    std::string name_;
};
