#pragma once
#include <string>

#include "engine/assets/sprite.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

// The big view of the chosen map on the older map screen: its name, picture and lock.
class MapViewInfo : public engine::Behaviour {
    ENGINE_COMPONENT(MapViewInfo, engine::Behaviour)
public:
    engine::Ref<engine::Text> name;
    engine::Ref<engine::Image> view;
    engine::Ref<engine::Image> lockImage;

    void Show(engine::Sprite* sprite, const std::string& mapName, bool lockmap);
};
