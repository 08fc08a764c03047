/*
 * Rewrites a text with the leading characters of tipInfo at each Refresh, which returns false when
 * there is no text to write to.
 */
#include "framework/ui/text_animation.h"

#include <algorithm>

#include "engine/core/reflection.h"
#include "framework/ui/utf8_characters.h"

ENGINE_REGISTER(TextAnimation)
void TextAnimation::Reflect(engine::TypeBuilder<TextAnimation>& t) {
    t.Field("item", &TextAnimation::item).Field("tipInfo", &TextAnimation::tipInfo);
}

bool TextAnimation::Refresh() {
    if (!item) return false;
    std::vector<std::string> characters = Utf8Characters(tipInfo);
    auto count = static_cast<long>(currentLength);  // toward zero
    // A negative length shows nothing and one past the end shows the whole string; 2.9 shows two
    // characters.
    count = std::clamp(count, 0L, static_cast<long>(characters.size()));
    std::string shown;
    for (long i = 0; i < count; ++i) shown += characters[static_cast<size_t>(i)];
    item->SetText(shown);
    return true;
}
