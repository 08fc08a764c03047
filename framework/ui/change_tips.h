#pragma once
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "framework/ui/entry_rotator.h"

// Rotates the sprites of `tipsSprite` in `tipsImage`; its `strs` are not shown.
class ChangeTips : public EntryRotator {
    ENGINE_COMPONENT(ChangeTips, EntryRotator)
public:
    engine::Ref<engine::Image> tipsImage;
    std::vector<engine::Ref<engine::Sprite>> tipsSprite;

protected:
    // Entries, the first index drawn included, are counted over the sprites.
    int EntryCount() const override { return static_cast<int>(tipsSprite.size()); }
    void ShowEntry(int index) override;
    engine::Graphic* FadeTarget() const override { return tipsImage.Get(); }
};
