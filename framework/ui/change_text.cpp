/*
 * Writes the chosen entry into the Text on its own object and offers that Text for fading; `index`
 * must lie within `strs`.
 */
#include "framework/ui/change_text.h"

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/ui/text.h"

ENGINE_REGISTER(ChangeText)
void ChangeText::Reflect(engine::TypeBuilder<ChangeText>&) {}

void ChangeText::ShowEntry(int index) {
    if (auto* text = GetComponent<engine::Text>()) text->SetText(strs[static_cast<size_t>(index)]);
}

engine::Graphic* ChangeText::FadeTarget() const {
    return GetComponent<engine::Text>();
}
