#pragma once
// Small components scene authors attach to objects to mark or hold data; nothing runs in them.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/math/bounds.h"
#include "engine/math/color.h"

// Marks an object whose name the editor labels in its scene view.
class GizmoNameLabel : public engine::Behaviour {
    ENGINE_COMPONENT(GizmoNameLabel, engine::Behaviour)
};

// Marks an object that other objects refer to.
class ReferencedFrom : public engine::Behaviour {
    ENGINE_COMPONENT(ReferencedFrom, engine::Behaviour)
};

// Two texts an author pastes and fills by hand.
class DataFillHelper : public engine::Behaviour {
    ENGINE_COMPONENT(DataFillHelper, engine::Behaviour)
public:
    std::string sourceText;
    std::string resultText;
};

// A coloured box guide around its object: centred on its world position, sized by its local scale.
class DrawArea : public engine::Behaviour {
    ENGINE_COMPONENT(DrawArea, engine::Behaviour)
public:
    engine::Color AreaColor{0, 1, 0, 1};

    engine::Bounds Area() const;
};
