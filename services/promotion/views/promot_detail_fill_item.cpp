/*
 * Binds a promoted game to a cell and keeps its picture and video slots up to date. FillInfo gives
 * each slot a loader by resource type, rebuilds the id list from those loaders, then writes texts,
 * rating bar, buttons and badges. From then on CheckSlots polls the loaders, so a download that
 * ends later needs no callback. Events carry gameInfo and resource_ids as they stand, so a cell
 * has to be filled before it reports anything.
 */
#include "services/promotion/views/promot_detail_fill_item.h"

#include "engine/assets/sprite.h"
#include "engine/core/reflection.h"
#include "engine/math/random.h"
#include "services/promotion/manager/lumora_managers.h"
#include "services/promotion/net/promot_debug.h"
#include "services/promotion/net/promot_platform.h"
#include "services/promotion/views/promot_video_player.h"

ENGINE_REGISTER_AS(Lumora::PromotDetailFillItem, "PromotDetailFillItem")
void Lumora::PromotDetailFillItem::Reflect(engine::TypeBuilder<PromotDetailFillItem>& t) {
    t.Field("platformFlags", &PromotDetailFillItem::platformFlags)
        .Field("randomShowItems", &PromotDetailFillItem::randomShowItems)
        .Field("imageInfos", &PromotDetailFillItem::imageInfos)
        .Field("videoInfos", &PromotDetailFillItem::videoInfos)
        .Field("rating_value", &PromotDetailFillItem::rating_value)
        .Field("gameName", &PromotDetailFillItem::gameName)
        .Field("rating_ValueText", &PromotDetailFillItem::rating_ValueText)
        .Field("rating_Count", &PromotDetailFillItem::rating_Count)
        .Field("install", &PromotDetailFillItem::install)
        .Field("price", &PromotDetailFillItem::price)
        .Field("payforDownLoadButtons", &PromotDetailFillItem::payforDownLoadButtons)
        .Field("freeDownLoadButtons", &PromotDetailFillItem::freeDownLoadButtons)
        .Method("OpenPromotItem", &PromotDetailFillItem::OpenPromotItem)
        .Method("SendClickPromotEvent", &PromotDetailFillItem::SendClickPromotEvent)
        .Method("InvokeClickEvent", &PromotDetailFillItem::InvokeClickEvent);
}

void Lumora::PromotDetailFillItem::PromotPlatformTypeFlags::Reflect(engine::RecordBuilder<PromotPlatformTypeFlags>& r) {
    r.Field("platformType", &PromotPlatformTypeFlags::platformType).Field("platformFlags", &PromotPlatformTypeFlags::platformFlags);
}

// infoLoader, preVideo, nowVideo and hasInited are not registered: they are run-time state set by
// FillInfo, ClearInfo and CheckVideo.
void Lumora::PromotDetailFillItem::VideoInfo::Reflect(engine::RecordBuilder<VideoInfo>& r) {
    r.Field("resourceType", &VideoInfo::resourceType).Field("player", &VideoInfo::player);
}

void Lumora::PromotDetailFillItem::ImageInfo::Reflect(engine::RecordBuilder<ImageInfo>& r) {
    r.Field("resourceType", &ImageInfo::resourceType).Field("image", &ImageInfo::image);
}

namespace Lumora {

// Gives an index from 0 to count - 1. The draw spans 100 times the count and the remainder brings
// it into range: with 3 entries a draw of 299 gives 299 % 3 = 2. A count of 0 would divide by
// zero, so callers test for an empty list first.
int PromotDetailFillItem::RandomIndex(size_t count) {
    int k = static_cast<int>(count);
    return engine::Random::Range(0, 100 * k) % k;
}

void PromotDetailFillItem::FillInfo(const PromotGame& game) {
    gameInfo = game;
    // An id or a name is enough for a game to be accepted. On this return gameInfo already holds
    // the rejected value, while loaders, texts and buttons keep what the last fill gave them.
    if (!game || (game->game_id.empty() && game->name.empty())) {
        PromotDebug::LogError("Null Game Info", this);
        return;
    }
    LumoraManagers* manager = LumoraManagers::Instance();
    auto loaderOf = [&](PromotResourceType type) {
        const PromotResponseBodyResourceInfo* resource = game->GetResource(type, false);
        return manager && resource ? manager->GetResourceLoader(true, resource) : nullptr;
    };
    for (ImageInfo& slot : imageInfos) slot.infoLoader = loaderOf(slot.resourceType);
    for (VideoInfo& slot : videoInfos) slot.infoLoader = loaderOf(slot.resourceType);
    // The ids are read from the loaders, so this must follow the two loops above. CheckSlots then
    // shows what is already downloaded without waiting for the next frame.
    UpdateResourceIds();
    CheckSlots();
    // The bar takes a fraction of five: a rating of 4 fills 4 / 5 = 0.8 of it.
    FillInfo(rating_value.Get(), static_cast<float>(game->rating_value) / 5.0f);
    FillInfo(rating_ValueText.Get(), game->GetRatingValueShowString());
    FillInfo(gameName.Get(), game->name);
    FillInfo(rating_Count.Get(), game->GetRatingCountShowString());
    FillInfo(install.Get(), game->GetInstallCountShowString());
    FillInfo(price.Get(), game->price);
    SetDownLoadButtons(game->IsFreeDownload());
    SetPlatformType(platformFlags, manager ? manager->platform() : PromotPlatformType::Android);
    SetRandomShowItems();
}

// Without a loader CheckVideo sees an empty path and reports it if the last one differed.
// CheckImage returns early in that case, so pictures, like the texts and resource_ids, are left
// untouched.
void PromotDetailFillItem::ClearInfo() {
    gameInfo = nullptr;
    for (ImageInfo& slot : imageInfos) slot.infoLoader = nullptr;
    for (VideoInfo& slot : videoInfos) slot.infoLoader = nullptr;
    CheckSlots();
}

void PromotDetailFillItem::UpdateResourceIds() {
    // Emptied in place, not replaced, because EventSource hands out this same vector. Two slots
    // with the same resource add its id twice.
    resource_ids->clear();
    for (const ImageInfo& slot : imageInfos)
        if (slot.infoLoader) resource_ids->push_back(slot.infoLoader->resourceInfo.resource_id);
    for (const VideoInfo& slot : videoInfos)
        if (slot.infoLoader) resource_ids->push_back(slot.infoLoader->resourceInfo.resource_id);
}

// True once the slot shows a picture. While a load stands as failed, each check hands it to the
// manager again and leaves the image as it is.
bool PromotDetailFillItem::CheckImage(ImageInfo& slot) {
    if (!slot.image || !slot.infoLoader) return false;
    if (slot.infoLoader->state == PromotResourceInfoLoaderState::Failed) {
        if (LumoraManagers* manager = LumoraManagers::Instance()) manager->StartReLoadFailResourceDatas(slot.infoLoader);
        return false;
    }
    engine::Sprite* picture = slot.infoLoader->GetSprite();
    if (slot.image->sprite.Get() != picture) slot.image->SetSprite(picture);
    return slot.image->sprite != nullptr;
}

// Reports changes of path, not of loader state. If a.mp4 is still loading, the first check reports
// an empty path, later ones stay silent, Success reports a.mp4 once, and a failure after that
// reports an empty path again.
bool PromotDetailFillItem::CheckVideo(VideoInfo& slot) {
    std::string path;
    if (slot.infoLoader) {
        if (slot.infoLoader->state == PromotResourceInfoLoaderState::Failed) {
            if (LumoraManagers* manager = LumoraManagers::Instance()) manager->StartReLoadFailResourceDatas(slot.infoLoader);
        } else if (slot.infoLoader->state == PromotResourceInfoLoaderState::Success) {
            path = slot.infoLoader->GetFilePath();
        }
    }
    slot.nowVideo = path;
    // hasInited lets the first check through even when path and preVideo are both empty. Both
    // fields are set before the calls below, so a listener that throws is not called again next
    // frame for the same path.
    if (slot.hasInited && path == slot.preVideo) return !path.empty();
    slot.hasInited = true;
    slot.preVideo = path;
    if (auto* player = dynamic_cast<PromotVideoPlayer*>(slot.player.Get())) player->SetVideoFilePath(path);
    for (auto& listener : slot.stateChangeEvent) {
        // Caught per listener, so one that throws a std::exception does not stop the rest.
        try {
            if (listener) listener(path);
        } catch (const std::exception& error) {
            PromotDebug::LogError("Invoke VideoStateChageEvent :" + path + " -> exception :" + error.what(), this);
        }
    }
    return !path.empty();
}

void PromotDetailFillItem::CheckSlots() {
    for (ImageInfo& slot : imageInfos) CheckImage(slot);
    for (VideoInfo& slot : videoInfos) CheckVideo(slot);
}

void PromotDetailFillItem::SendDisplayedPromotEvent(bool checkSendCondition) {
    if (LumoraManagers* manager = LumoraManagers::Instance()) manager->AddDisplayedEvent(EventSource(), checkSendCondition);
}

void PromotDetailFillItem::SendClickPromotEvent() {
    if (LumoraManagers* manager = LumoraManagers::Instance()) manager->AddClickEvent(EventSource());
}

void PromotDetailFillItem::OpenPromotItem() {
    if (gameInfo) PromotPlatForm::OpenMarketPage(gameInfo->url);
}

void PromotDetailFillItem::InvokeClickEvent() {
    // Iterates over a copy, so a listener may add or remove listeners during the call.
    auto listeners = onClickEvent;
    for (auto& listener : listeners)
        if (listener) listener(*this);
}

void PromotDetailFillItem::SetRandomShowItems() {
    if (randomShowItems.empty()) return;
    int index = RandomIndex(randomShowItems.size());
    for (size_t i = 0; i < randomShowItems.size(); ++i) SetActive(randomShowItems[i].Get(), static_cast<int>(i) == index);
}

void PromotDetailFillItem::SetDownLoadButtons(bool isFree) {
    // Both lists are switched off first, so going from a free to a paid game leaves no free button
    // on. An empty chosen list then shows no button.
    SetActive(freeDownLoadButtons, false);
    SetActive(payforDownLoadButtons, false);
    const auto& chosen = isFree ? freeDownLoadButtons : payforDownLoadButtons;
    if (!chosen.empty()) SetActive(chosen[static_cast<size_t>(RandomIndex(chosen.size()))].Get(), true);
}

void PromotDetailFillItem::FillInfo(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

void PromotDetailFillItem::FillInfo(engine::Image* image, float fillAmount) {
    if (image) image->SetFillAmount(fillAmount);
}

// Groups are applied in order, so an object listed in two of them ends in the state the later one
// sets.
void PromotDetailFillItem::SetPlatformType(const std::vector<PromotPlatformTypeFlags>& flags, PromotPlatformType platformType) {
    for (const auto& group : flags) SetActive(group.platformFlags, group.platformType == platformType);
}

void PromotDetailFillItem::SetActive(engine::GameObject* object, bool flag) {
    if (object && object->ActiveSelf() != flag) object->SetActive(flag);
}

void PromotDetailFillItem::SetActive(const std::vector<engine::Ref<engine::GameObject>>& objects, bool flag) {
    for (const auto& object : objects) SetActive(object.Get(), flag);
}

}  // namespace Lumora
