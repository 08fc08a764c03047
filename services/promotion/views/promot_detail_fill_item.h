#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/reflection.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/promotion/manager/get_game_info_request.h"
#include "services/promotion/net/promot_records.h"
#include "services/promotion/net/promot_resource_info_loader.h"

namespace Lumora {

// One promoted game in a cell: name, rating text and bar, rating count, installs, price, a free or
// a paid download button, platform badges, one random decoration and picture slots bound to the
// game's resource types. It starts the downloads of its slots, shows each picture once it is
// there, retries failed ones after the manager's delay, and reports impressions and clicks.
class PromotDetailFillItem : public engine::Behaviour {
    ENGINE_COMPONENT(PromotDetailFillItem, engine::Behaviour)
public:
    struct PromotPlatformTypeFlags {
        PromotPlatformType platformType = PromotPlatformType::Android;
        std::vector<engine::Ref<engine::GameObject>> platformFlags;
        static void Reflect(engine::RecordBuilder<PromotPlatformTypeFlags>& r);
    };
    struct ImageInfo {
        PromotResourceType resourceType = PromotResourceType::Icon;
        engine::Ref<engine::Image> image;
        std::shared_ptr<PromotResourceInfoLoader> infoLoader;
        static void Reflect(engine::RecordBuilder<ImageInfo>& r);
    };

    // A short-video slot: reports the cached file's local path (empty while there is none) to its
    // player and listeners whenever it changes.
    struct VideoInfo {
        PromotResourceType resourceType = PromotResourceType::ShortVideo;
        engine::Ref<engine::Behaviour> player;  // a PromotVideoPlayer, told SetVideoFilePath
        std::shared_ptr<PromotResourceInfoLoader> infoLoader;
        std::string preVideo;
        std::string nowVideo;
        bool hasInited = false;
        std::vector<std::function<void(const std::string&)>> stateChangeEvent;
        static void Reflect(engine::RecordBuilder<VideoInfo>& r);
    };

    std::vector<PromotPlatformTypeFlags> platformFlags;
    std::vector<engine::Ref<engine::GameObject>> randomShowItems;
    std::vector<ImageInfo> imageInfos;
    std::vector<VideoInfo> videoInfos;
    engine::Ref<engine::Image> rating_value;
    engine::Ref<engine::Text> gameName;
    engine::Ref<engine::Text> rating_ValueText;
    engine::Ref<engine::Text> rating_Count;
    engine::Ref<engine::Text> install;
    engine::Ref<engine::Text> price;
    std::vector<engine::Ref<engine::GameObject>> payforDownLoadButtons;
    std::vector<engine::Ref<engine::GameObject>> freeDownLoadButtons;
    // Shared with the events it reports, so a batch not sent yet sees later changes.
    std::shared_ptr<std::vector<std::string>> resource_ids = std::make_shared<std::vector<std::string>>();
    PromotGame gameInfo;
    // Raised by InvokeClickEvent with the cell.
    std::vector<std::function<void(PromotDetailFillItem&)>> onClickEvent;

    void FillInfo(const PromotGame& game);
    void ReFillInfo() { FillInfo(gameInfo); }
    void ClearInfo();
    void UpdateResourceIds();
    void SendDisplayedPromotEvent() { SendDisplayedPromotEvent(false); }
    void SendDisplayedPromotEvent(bool checkSendCondition);
    void SendClickPromotEvent();
    void OpenPromotItem();
    void InvokeClickEvent();
    void SetRandomShowItems();
    void SetDownLoadButtons(bool isFree);
    // The picture slots are checked every frame (pictures arrive, failed downloads are retried).
    void CheckSlots();
    PromotEventSource EventSource() const { return {gameInfo, resource_ids}; }

    static void FillInfo(engine::Text* text, const std::string& value);
    static void FillInfo(engine::Image* image, float fillAmount);
    static void SetPlatformType(const std::vector<PromotPlatformTypeFlags>& flags, PromotPlatformType platformType);
    static void SetActive(engine::GameObject* object, bool flag);
    static void SetActive(const std::vector<engine::Ref<engine::GameObject>>& objects, bool flag);

    void Update() override { CheckSlots(); }

private:
    static int RandomIndex(size_t count);
    bool CheckImage(ImageInfo& slot);
    bool CheckVideo(VideoInfo& slot);
};

}  // namespace Lumora
