// Input script text through the parser.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/input/input_script.h"
#include "fuzz/quiet_log.h"

// Copies the input into a string of exactly the given size, as the bytes carry no terminator, and
// drops the result.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_support::QuietLog();
    engine::InputScript::Parse(std::string(reinterpret_cast<const char*>(data), size), "fuzz.txt");
    return 0;
}
