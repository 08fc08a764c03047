#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "services/promotion/net/promot_records.h"

namespace engine {
class Sprite;
}

namespace Lumora {

enum class PromotResourceInfoLoaderState : int { None = 0, InRequesting = 1, Success = 2, Failed = 3, DelayInRequesting = 4 };
std::string LoaderStateName(PromotResourceInfoLoaderState state);

// One downloadable resource of a promoted game: its download state, the bytes once their MD5
// matched the record, the cache file they were saved as, and the picture decoded from them. The
// manager runs the downloads; a loader only judges and keeps what arrives.
class PromotResourceInfoLoader {
public:
    explicit PromotResourceInfoLoader(PromotResponseBodyResourceInfo resourceInfo);
    ~PromotResourceInfoLoader();

    PromotResourceInfoLoaderState state = PromotResourceInfoLoaderState::None;
    PromotResponseBodyResourceInfo resourceInfo;
    std::optional<std::vector<std::uint8_t>> data;
    // Real time of the last failure, for the pause before asking again.
    double failedAt = -1;

    void ResetInfo(PromotResponseBodyResourceInfo info);
    bool InRequesting() const {
        return state == PromotResourceInfoLoaderState::InRequesting || state == PromotResourceInfoLoaderState::DelayInRequesting;
    }
    // The end of a download attempt: kept and cached when the MD5 matches, else Failed.
    void SetData(const std::vector<std::uint8_t>* bytes);
    static bool CheckMd5(const std::vector<std::uint8_t>& bytes, const std::string& fileMd5Value);
    // Logs why an attempt failed, each distinct line once for this resource: the attempts that
    // follow every few seconds for the rest of the run say nothing new.
    void NoteFailure(const std::string& line);
    // The picture (decoded once); none unless Success. Undecodable bytes turn the loader Failed.
    engine::Sprite* GetSprite();
    // Full path of the cache file; empty when there is none.
    const std::string& GetFilePath();
    std::string GetCachesDirFilePath() const;
    std::string ToString() const;

    using List = std::vector<std::shared_ptr<PromotResourceInfoLoader>>;
    static int IndexOf(const List& list, const PromotResourceInfoLoader& loader);
    static int IndexOf(const List& list, const PromotResponseBodyResourceInfo& info);
    static void AddWithCheck(List& list, const std::shared_ptr<PromotResourceInfoLoader>& loader);
    static bool RemoveWithCheck(List& list, const PromotResourceInfoLoader& loader);
    static bool Contains(const List& list, const PromotResourceInfoLoader& loader);

private:
    void Fail();
    std::unique_ptr<engine::Sprite> sprite_;
    std::string filePath_;
    std::set<std::string> notedFailures_;
};

// The loaders of one resource type.
struct PromotResourceInfoLoaderArray {
    PromotResourceType resourceType = PromotResourceType::Icon;
    PromotResourceInfoLoader::List loaders;

    static PromotResourceInfoLoader::List& GetLoaders(std::vector<PromotResourceInfoLoaderArray>& groups,
                                                      PromotResourceType resourceType);
};

// The games whose resources of all these types are ready.
struct PromotResourceReadyInfo {
    std::vector<PromotResourceType> resourceTypes;
    PromotGameList resourceReadyGames;
};

}  // namespace Lumora
