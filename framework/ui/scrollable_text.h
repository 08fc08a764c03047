#pragma once
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace engine {
class Scrollbar;
class Text;
}  // namespace engine

// An on-screen log: messages are appended to one text inside a scroll view as coloured lines,
// wrapped at a character limit that follows the text's width and font size (continuation lines
// indented by four blanks); the text grows with its lines so that the scroll view can scroll them.
class ScrollableText : public engine::Behaviour {
    ENGINE_COMPONENT(ScrollableText, engine::Behaviour)
public:
    std::vector<std::string> messages;    // every line shown, in its colour tag
    std::vector<std::string> nowMessage;  // the lines of the message being appended
    int pageCount = 10;
    engine::Ref<engine::Text> textCompoment;
    // Characters per line, recomputed every frame; below 1 lines are not cut.
    int widthCharLimit = 0;
    // Character width (x) and line height (y), each as a multiple of the font size.
    engine::Vector2 fontSizeScale{1, 1};
    engine::Ref<engine::Scrollbar> scrollbar;
    std::string colorFormat = "<color={0}>{1}</color>";

    void Append(const std::string& message);
    void Append(const std::string& messageStr, engine::Color targetColor);
    void ClearMessage();
    float GetTargetHeight(int count) const;

    // "#RRGGBBAA", each channel clamped to [0, 1], times 255, truncated.
    static std::string ColorText(engine::Color color);

    void Start() override;
    void Update() override;

private:
    void SplitMessage(const std::string& message);
    void SetTextHeight(float height);
};
