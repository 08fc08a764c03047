#pragma once
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "services/promotion/manager/get_game_info_request.h"
#include "services/promotion/views/promot_detail_fill_item.h"

namespace Lumora {

// A scrolled list of detail cells, one per game: cells made on demand from a template and reused,
// the scrolled content sized arithmetically from the cell size, state objects for empty, loading,
// drag-for-more and all-loaded, and scrolling by position or by page. The kinds below ask the
// promotion manager for their games.
class PromotScrollList : public engine::Behaviour {
    ENGINE_COMPONENT(PromotScrollList, engine::Behaviour)
public:
    enum class ScrollbarValueType : int { ZeroToOne = 0, OneToZero = 1 };

    engine::Ref<engine::ScrollRect> scrollRect;
    ScrollbarValueType scrollbarValueType = ScrollbarValueType::OneToZero;
    engine::Ref<engine::RectTransform> itemParent;
    engine::Ref<engine::LayoutGroup> layoutGroup;
    engine::Ref<PromotDetailFillItem> itemTemplate;
    int maxCountLimit = -1;
    bool limitMinShowAreaSize = false;
    engine::Ref<engine::LayoutElement> layoutElementPreset;
    PromotGameList infos;
    std::vector<engine::Ref<PromotDetailFillItem>> items;
    std::vector<engine::Ref<engine::GameObject>> emptyItemFlags;
    std::vector<engine::Ref<engine::GameObject>> hasItemsFlags;
    std::vector<engine::Ref<engine::GameObject>> loadingMoreContentFlags;
    bool hasLoadAllContent = false;
    std::vector<engine::Ref<engine::GameObject>> dragToLoadMoreContentFlags;
    std::vector<engine::Ref<engine::GameObject>> hasLoadAllContentFlags;
    // Further elements of the content (headers, footers) whose size the content adds.
    std::vector<engine::Ref<engine::LayoutElement>> additionElements;
    // The last request to the manager; an idle one until the first is made.
    std::shared_ptr<GetGameInfoRequest> request = IdleRequest();

    virtual void Init();
    virtual void LoadNextPage() { UpdateState(); }
    void SetInfos(const PromotGameList* list);
    void AddInfos(const PromotGameList* list);
    void CaculateScrollContentSize();
    // The sizes along `axis` of the active `additionElements`, summed.
    float CaculateAdditionLayoutSize(engine::RectTransform::Axis axis);
    bool RequestRunning() const { return request && request->InRequesting(); }

    static float GetMinLayoutSize(int elementCount, float elementSize, float elementSpace, float layoutPadding);
    static int GetMaxElementCount(float layoutSize, float elementSize, float elementSpace, float layoutPadding);
    static void MakeItems(std::vector<engine::Ref<PromotDetailFillItem>>& list, PromotDetailFillItem* itemTemplate, int count);

    void ScrollToStart();
    void ScrollToEnd();
    void ScrollToPosition(float value);
    void ScrollPageOffset(float pageStep);
    float ScrollValue() const;

    void Start() override { Init(); }

protected:
    void FillRange(size_t start);
    void UpdateState();

private:
    static std::shared_ptr<GetGameInfoRequest> IdleRequest() {
        auto idle = std::make_shared<GetGameInfoRequest>();
        idle->state = PromotResourceInfoLoaderState::None;
        return idle;
    }
    engine::Scrollbar* ActiveScrollbar() const;
    void SetContentSize(engine::RectTransform::Axis axis, float size);
    engine::Routine MeasureLater();
    engine::Routine TweenScrollbar(float from, float to);
    engine::Coroutine scrollTween_;
};

// The promoted games.
class PromotScrollList_PromotGames : public PromotScrollList {
    ENGINE_COMPONENT(PromotScrollList_PromotGames, PromotScrollList)
public:
    void Init() override;
};

// The further games, page by page.
class PromotScrollList_UnPromotGames : public PromotScrollList {
    ENGINE_COMPONENT(PromotScrollList_UnPromotGames, PromotScrollList)
public:
    void Init() override;
    void LoadNextPage() override;
};

}  // namespace Lumora
