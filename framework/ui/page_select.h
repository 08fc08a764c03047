#pragma once
#include "engine/core/behaviour.h"

// The page model of drag pagers: the current page (from 0) and the number of pages.
class PageSelect : public engine::Behaviour {
    ENGINE_COMPONENT(PageSelect, engine::Behaviour)
public:
    int nowPage = 0;
    int maxPage = 5;
};
