#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/render/material.h"

// A marker that breathes: its own copy of its renderer's material fades to half grey and back
// over 0.8 s, smoothly, for ever. `show` is the editor's switch for marking these spots; the game
// itself draws nothing extra.
class Pai : public engine::Behaviour {
    ENGINE_COMPONENT(Pai, engine::Behaviour)
public:
    static inline bool show = true;

    engine::Ref<engine::Material> mat;

    void Start() override;
};
