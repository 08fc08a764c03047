#pragma once
#include "framework/ui/entry_rotator.h"

// Rotates the texts of `strs` in the text on its own object.
class ChangeText : public EntryRotator {
    ENGINE_COMPONENT(ChangeText, EntryRotator)
protected:
    int EntryCount() const override { return static_cast<int>(strs.size()); }
    void ShowEntry(int index) override;
    engine::Graphic* FadeTarget() const override;
};
