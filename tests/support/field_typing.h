#pragma once
#include <functional>
#include <string>

namespace engine {
class GameObject;
}

namespace testing_support {

// A player's keys and typing for text fields, stepping frames with `step` (one frame a call).
class FieldTyping {
public:
    explicit FieldTyping(std::function<void()> step) : step_(std::move(step)) {}

    // Down one frame, up the next.
    void Press(const std::string& key) const;
    // Taps the field (which focuses it), erases what it holds and types the text; false (with a
    // test failure) when there is no such field or the tap did not focus it.
    bool TypeInto(engine::GameObject* field, const std::string& text) const;
    // TypeInto, then Return, which submits and ends the editing.
    bool Enter(engine::GameObject* field, const std::string& text) const;

private:
    std::function<void()> step_;
};

}  // namespace testing_support
