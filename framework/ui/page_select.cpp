/*
 * Registers the current page and the page count as reflected fields.
 */
#include "framework/ui/page_select.h"

#include "engine/core/reflection.h"

ENGINE_REGISTER(PageSelect)
void PageSelect::Reflect(engine::TypeBuilder<PageSelect>& t) {
    t.Field("nowPage", &PageSelect::nowPage).Field("maxPage", &PageSelect::maxPage);
}
