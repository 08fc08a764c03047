#pragma once
#include "engine/core/behaviour.h"

// Merges a level's static dressing into a few meshes at start (one per shared material), so the
// many small pieces under it cost a few draws. Everything below it is taken as static: put moving
// or breakable props elsewhere. With `dontDestoy` the merged group is kept across scene changes.
class BatchScene : public engine::Behaviour {
    ENGINE_COMPONENT(BatchScene, engine::Behaviour)
public:
    bool dontDestoy = false;

    // Kept for the level tools that call it; there is nothing to clear.
    void ClearPre() {}

    void Start() override;
};
