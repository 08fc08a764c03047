/*
 * Checks a name against fixed key and button spellings, with no state between calls.
 * IsStandardKeyName tries the patterned names first (single characters, keypad digits, function
 * keys), then searches the two tables. Matching is exact and case-sensitive.
 */
#include "engine/input/key_names.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace engine {
namespace {

// The size must equal the number of entries: a larger one would leave empty views at the end, and
// an empty name would then match.
constexpr std::array<std::string_view, 48> kNamedKeys = {
    "Escape", "Space", "Return", "Tab", "Backspace", "Delete", "Insert", "Home", "End", "PageUp", "PageDown",
    "Left", "Right", "Up", "Down", "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt",
    "RightAlt", "LeftGUI", "RightGUI", "CapsLock", "NumLock", "ScrollLock", "PrintScreen", "Pause", "Menu",
    "KeypadEnter", "Keypad+", "Keypad-", "Keypad*", "Keypad/", "Keypad.", "'", ",", "-", ".", "/", ";", "=",
    "[", "\\", "]", "`", "AudioMute", "AudioPlay"};

constexpr std::array<std::string_view, 15> kControllerButtons = {
    "ButtonA", "ButtonB", "ButtonX", "ButtonY", "ButtonBack", "ButtonGuide", "ButtonStart", "ButtonLeftStick",
    "ButtonRightStick", "ButtonLeftShoulder", "ButtonRightShoulder", "DPadUp", "DPadDown", "DPadLeft", "DPadRight"};

bool IsFunctionKey(std::string_view name) {
    // The length test comes first so that name[0] exists; it also keeps the number to two digits,
    // so "F24" passes and "F25" fails the range test below.
    if (name.size() < 2 || name.size() > 3 || name[0] != 'F') return false;
    int number = 0;
    for (char c : name.substr(1)) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        number = number * 10 + (c - '0');
    }
    return number >= 1 && number <= 24;
}

}  // namespace

bool IsStandardKeyName(const std::string& name) {
    // The casts matter: the cctype functions are undefined for negative char values. Single
    // punctuation marks such as ";" fall through to kNamedKeys.
    if (name.size() == 1 && (std::isupper(static_cast<unsigned char>(name[0])) ||
                             std::isdigit(static_cast<unsigned char>(name[0]))))
        return true;
    if (name.size() == 7 && name.starts_with("Keypad") && std::isdigit(static_cast<unsigned char>(name[6]))) return true;
    // Generic because the two arrays differ in size and so in type.
    auto listed = [&](const auto& names) { return std::find(names.begin(), names.end(), name) != names.end(); };
    return IsFunctionKey(name) || listed(kNamedKeys) || listed(kControllerButtons);
}

}  // namespace engine
