/*
 * Keeps the bytes of one downloadable resource and turns them into a sprite or a cache file path
 * on request. SetData accepts bytes only when their MD5 matches the record, then stores them,
 * saves the file and moves the state to Success; otherwise the state becomes Failed. GetSprite and
 * GetFilePath do their work at the first call in the Success state and reuse the result. The list
 * helpers treat loaders with the same resource id as the same resource.
 */
#include "services/promotion/net/promot_resource_info_loader.h"

#include <string_view>

#include "engine/assets/sprite.h"
#include "engine/net/digest.h"
#include "engine/render/image_conversion.h"
#include "services/promotion/net/promot_cache.h"
#include "services/promotion/net/promot_debug.h"

namespace Lumora {

std::string LoaderStateName(PromotResourceInfoLoaderState state) {
    switch (state) {
        case PromotResourceInfoLoaderState::None: return "None";
        case PromotResourceInfoLoaderState::InRequesting: return "InRequesting";
        case PromotResourceInfoLoaderState::Success: return "Success";
        case PromotResourceInfoLoaderState::Failed: return "Failed";
        case PromotResourceInfoLoaderState::DelayInRequesting: return "DelayInRequesting";
    }
    return "?";
}

PromotResourceInfoLoader::PromotResourceInfoLoader(PromotResponseBodyResourceInfo info) : resourceInfo(std::move(info)) {}
PromotResourceInfoLoader::~PromotResourceInfoLoader() = default;

// Returns the loader to its starting state for another resource. The failure lines already noted
// are kept, so a repeated one stays unlogged. Pointers obtained from GetSprite do not keep the old
// sprite alive and must not be used afterwards.
void PromotResourceInfoLoader::ResetInfo(PromotResponseBodyResourceInfo info) {
    sprite_.reset();
    resourceInfo = std::move(info);
    data.reset();
    state = PromotResourceInfoLoaderState::None;
    filePath_.clear();
}

bool PromotResourceInfoLoader::CheckMd5(const std::vector<std::uint8_t>& bytes, const std::string& fileMd5Value) {
    std::string current = engine::Md5Hex(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    // An exact text comparison, so the expected value has to use the same letter case as
    // engine::Md5Hex produces.
    if (current == fileMd5Value) return true;
    PromotDebug::LogError("FileMD5:" + fileMd5Value + ", current md5 " + current);
    return false;
}

void PromotResourceInfoLoader::SetData(const std::vector<std::uint8_t>* bytes) {
    // The order matters: the pointer is tested before it is used, and a record without an MD5
    // fails before a comparison could log a mismatch. Such a record therefore cannot reach Success
    // through this method.
    if (bytes && !bytes->empty() && !resourceInfo.md5.empty() && CheckMd5(*bytes, resourceInfo.md5)) {
        // The loader takes its own copy, so the caller may release its buffer after the call.
        data = *bytes;
        filePath_ = PromotCache::SaveFileToCachesDir(resourceInfo.GetCacheFileName(), *bytes, false);
        state = PromotResourceInfoLoaderState::Success;
        return;
    }
    NoteFailure("Error Data File MD5" + resourceInfo.ToString());
    Fail();
}

void PromotResourceInfoLoader::NoteFailure(const std::string& line) {
    // insert reports true only for a line not seen before by this loader, so repeated attempts
    // with the same failure log it once.
    if (notedFailures_.insert(line).second) PromotDebug::LogError(line);
}

void PromotResourceInfoLoader::Fail() {
    data.reset();
    sprite_.reset();
    state = PromotResourceInfoLoaderState::Failed;
}

engine::Sprite* PromotResourceInfoLoader::GetSprite() {
    // A sprite already made is returned at once; in states other than Success the result is null
    // without a log line.
    if (sprite_ || state != PromotResourceInfoLoaderState::Success) return sprite_.get();
    if (!data || data->empty()) {
        PromotDebug::LogError("Data Load Error with empty");
        return nullptr;
    }
    auto texture = std::make_unique<engine::Texture2D>(512, 512);
    if (!engine::ImageConversion::LoadImage(*texture, *data)) {
        PromotDebug::LogError(resourceInfo.url + "except :the picture could not be decoded");
        // Moving to Failed also drops the bytes, so later calls return null at once and do not
        // decode the same data again.
        Fail();
        return nullptr;
    }
    sprite_ = engine::Sprite::FromTexture(std::move(texture));
    return sprite_.get();
}

const std::string& PromotResourceInfoLoader::GetFilePath() {
    if (filePath_.empty() && state == PromotResourceInfoLoaderState::Success) {
        // Looks the file up again when no path was stored at saving. An empty answer is not
        // remembered, so the next call tries once more.
        if (!data || data->empty()) PromotDebug::LogError("Data Load Error with empty");
        else filePath_ = GetCachesDirFilePath();
    }
    return filePath_;
}

std::string PromotResourceInfoLoader::GetCachesDirFilePath() const {
    return PromotCache::CheckCachesDirFileExitPath(resourceInfo.GetCacheFileName());
}

std::string PromotResourceInfoLoader::ToString() const {
    return "(" + resourceInfo.resource_id + "," + LoaderStateName(state) + ")";
}

int PromotResourceInfoLoader::IndexOf(const List& list, const PromotResponseBodyResourceInfo& info) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i]->resourceInfo.resource_id == info.resource_id) return static_cast<int>(i);
    return -1;
}

int PromotResourceInfoLoader::IndexOf(const List& list, const PromotResourceInfoLoader& loader) {
    return IndexOf(list, loader.resourceInfo);
}

void PromotResourceInfoLoader::AddWithCheck(List& list, const std::shared_ptr<PromotResourceInfoLoader>& loader) {
    // The loader already in the list stays; a second one with the same id is dropped without
    // notice.
    if (IndexOf(list, *loader) < 0) list.push_back(loader);
}

bool PromotResourceInfoLoader::RemoveWithCheck(List& list, const PromotResourceInfoLoader& loader) {
    int index = IndexOf(list, loader);
    if (index < 0) return false;
    // Erases the first entry with this id, which may be a different object from the one passed in.
    list.erase(list.begin() + index);
    return true;
}

bool PromotResourceInfoLoader::Contains(const List& list, const PromotResourceInfoLoader& loader) {
    return IndexOf(list, loader) >= 0;
}

PromotResourceInfoLoader::List& PromotResourceInfoLoaderArray::GetLoaders(std::vector<PromotResourceInfoLoaderArray>& groups,
                                                                         PromotResourceType resourceType) {
    for (auto& group : groups)
        if (group.resourceType == resourceType) return group.loaders;
    // Asking for a type creates its group, so the caller can add to the returned list directly.
    // Growing the vector can move its elements, so references from earlier calls must not be kept
    // across a call for a new type.
    groups.push_back({resourceType, {}});
    return groups.back().loaders;
}

}  // namespace Lumora
