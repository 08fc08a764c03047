/*
 * Puts the chosen sprite into tipsImage, if there is one; `index` must lie within tipsSprite,
 * which EntryCount measures.
 */
#include "framework/ui/change_tips.h"

#include "engine/core/reflection.h"

ENGINE_REGISTER(ChangeTips)
void ChangeTips::Reflect(engine::TypeBuilder<ChangeTips>& t) {
    t.Field("tipsImage", &ChangeTips::tipsImage).Field("tipsSprite", &ChangeTips::tipsSprite);
}

void ChangeTips::ShowEntry(int index) {
    if (tipsImage) tipsImage->SetSprite(tipsSprite[static_cast<size_t>(index)].Get());
}
