#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Lumora {

// The folder of downloaded promotion files, shared by the makers' games on a machine: chosen once
// per run of the engine's world (the setting, else "cachePromot" in the data folder; when that cannot be
// used nothing is cached), files saved whole, looked up by name, and trimmed to the newest files per kind.
// The trim touches only files of the cache's own names.
// Only plain names of the form "<type>_<id>.<ext>" are accepted, so no name from a server reply can
// reach outside the folder.
class PromotCache {
public:
    static constexpr const char* filePathHead = "file:///";

    static const std::string& CachesDir();
    static const std::string& SelfCacheDir();

    // An id of [A-Za-z0-9_-]{1,64} after the type digit and "_", then an extension of 1 to 8
    // letters or digits.
    static bool IsSafeFileName(const std::string& fileName);
    // The folder followed by the name; empty for an unsafe name.
    static std::string GetCacheFullPath(const std::string& fileName);
    // Writes unless the file exists and `overrideFile` is false; the full path, or empty on failure.
    static std::string SaveFileToCachesDir(const std::string& fileName, const std::vector<std::uint8_t>& data,
                                           bool overrideFile);
    static std::string CheckCachesDirFileExit(const std::string& fileName, bool& result);
    static bool CheckCachesDirFileExit(const std::string& fileName);
    static std::string CheckCachesDirFileExitPath(const std::string& fileName);
    // Deletes a cached file (one whose content turned out wrong); false when none was deleted.
    static bool DeleteCacheFile(const std::string& fileName);

    static void ClaimCachesDirFiles(int maxVideoCount, int maxImageCount);
    static void ClampFileCount(std::vector<std::filesystem::directory_entry>& fileInfos, int maxCount);

private:
    struct Folders {
        bool chosen = false;
        std::string cachesDir;  // empty: the folder could not be used, nothing is cached this run
        std::string selfCacheDir;
    };
    static Folders& Chosen();
};

}  // namespace Lumora
