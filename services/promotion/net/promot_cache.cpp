/*
 * Chooses a folder for downloaded files on first use, remembers it in the current engine world,
 * and saves, finds, deletes and trims files there. Paths for saving, lookup and deletion come from
 * one function that checks the name first; an empty path means either a refused name or no usable
 * folder, and callers treat both as nothing cached. The trim instead lists the folder, sorts its
 * files into two kinds and deletes the oldest above each kind's limit.
 */
#include "services/promotion/net/promot_cache.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <regex>
#include <system_error>

#include "engine/core/prefs.h"
#include "engine/core/world.h"
#include "services/promotion/net/promot_debug.h"
#include "services/promotion/net/promot_settings.h"

namespace Lumora {
namespace {

namespace fs = std::filesystem;

// Empty stays empty, so "no folder" does not turn into "/", the root of the file system.
std::string WithSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '/') folder.push_back('/');
    return folder;
}

// Tries the set data folder, then the default one, then a folder under the system's temporary
// directory. Empty when none of them can be named.
std::string DataFolder() {
    std::string folder = engine::Prefs::DataDir();
    if (folder.empty()) folder = engine::Prefs::DefaultDataDir();
    if (!folder.empty()) return folder;
    std::error_code error;
    fs::path temp = fs::temp_directory_path(error);
    return error ? std::string() : temp.string() + "/missions";
}

// Gives UTC. The file's time is carried over as a distance from now: one written 60 seconds ago
// becomes the system time minus 60 seconds.
std::string TimeText(fs::file_time_type time) {
    // The file clock's offset to the system clock, taken now (g++ 12 has no clock_cast).
    auto system = std::chrono::system_clock::now() +
                  std::chrono::duration_cast<std::chrono::system_clock::duration>(time - fs::file_time_type::clock::now());
    std::time_t seconds = std::chrono::system_clock::to_time_t(system);
    char text[64];
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
    return text;
}

}  // namespace

PromotCache::Folders& PromotCache::Chosen() {
    Folders& folders = engine::World::Current().Extension<Folders>();
    if (folders.chosen) return folders;
    // Set before the work starts, so a failure is remembered too: later calls return the empty
    // folder without trying or logging again.
    folders.chosen = true;
    // Filled in first, so SelfCacheDir has its answer even when the cache folder turns out
    // unusable.
    folders.selfCacheDir = WithSlash(DataFolder());
    std::string configured = PromotSettings::CacheFolder();
    if (configured.empty() && folders.selfCacheDir.empty()) {
        PromotDebug::LogError("PromotCache --> no folder can be named --> No Cache This Run");
        return folders;
    }
    // A configured folder is used as it is. Otherwise a data folder "/data/game" gives
    // "/data/game/cachePromot/".
    std::string folder = WithSlash(configured.empty() ? folders.selfCacheDir + "cachePromot" : configured);
    std::error_code error;
    fs::create_directories(folder, error);
    // Creating a folder that already exists reports no error, so opening it for listing is what
    // shows whether it can be read.
    if (!error) fs::directory_iterator(folder, error);
    if (error) {
        // Never the data folder itself: the trim would count the player's own files as cache.
        PromotDebug::LogError("PromotCache --> Common CacheFolder:" + folder + " Access Denied! --> No Cache This Run (" +
                              error.message() + ")");
        return folders;
    }
    folders.cachesDir = folder;
    PromotDebug::PrintMessage("PromotCache.CachesDir:" + folder);
    return folders;
}

const std::string& PromotCache::CachesDir() { return Chosen().cachesDir; }

const std::string& PromotCache::SelfCacheDir() { return Chosen().selfCacheDir; }

bool PromotCache::IsSafeFileName(const std::string& fileName) {
    // regex_match needs the whole name to fit, so "4_abc.mp4" passes while "../4_abc.mp4" does
    // not. "4_abc.mp4.part" fails as well, which keeps half-written files out of lookups and the
    // trim.
    static const std::regex kPattern("[0-9]_[A-Za-z0-9_-]{1,64}\\.[A-Za-z0-9]{1,8}");
    return std::regex_match(fileName, kPattern);
}

std::string PromotCache::GetCacheFullPath(const std::string& fileName) {
    if (!IsSafeFileName(fileName) || CachesDir().empty()) return {};
    return CachesDir() + fileName;
}

std::string PromotCache::SaveFileToCachesDir(const std::string& fileName, const std::vector<std::uint8_t>& data,
                                             bool overrideFile) {
    if (CachesDir().empty()) return {};  // no cache this run, said once
    std::string path = GetCacheFullPath(fileName);
    if (path.empty()) {
        PromotDebug::LogError("SaveFileToCachesDir refused the file name " + fileName);
        return {};
    }
    std::error_code error;
    bool exists = fs::exists(path, error);
    if (error) {
        PromotDebug::LogError("SaveFileToCachesDir " + path + " ExceptionType filesystem_error --> Error:" + error.message());
        return {};
    }
    // The existing file wins and the new data is ignored; the caller gets the path just as after a
    // write.
    if (exists && !overrideFile) return path;
    // Written beside and renamed, so another reader never sees half a file.
    std::string temp = path + ".part";
    {
        // The inner block closes the stream before the rename, so buffered bytes are written out
        // under the temporary name. Opening with trunc discards whatever an earlier attempt left
        // there.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
        if (!out) {
            PromotDebug::LogError("SaveFileToCachesDir WriteAllBytes :" + path + "-> bytes:" + std::to_string(data.size()) +
                                  " ExceptionType ios_base::failure --> Error:write failed");
            fs::remove(temp, error);
            return {};
        }
    }
    // Takes the place of an existing file in one step, which is how overrideFile replaces content.
    fs::rename(temp, path, error);
    if (error) {
        PromotDebug::LogError("SaveFileToCachesDir WriteAllBytes :" + path + "-> bytes:" + std::to_string(data.size()) +
                              " ExceptionType filesystem_error --> Error:" + error.message());
        fs::remove(temp, error);
        return {};
    }
    return path;
}

std::string PromotCache::CheckCachesDirFileExit(const std::string& fileName, bool& result) {
    // Cleared first, so each early return below reports "not found".
    result = false;
    std::string path = GetCacheFullPath(fileName);
    if (path.empty()) return {};
    std::error_code error;
    bool exists = fs::is_regular_file(path, error);
    // A missing file can also arrive as an error code. That is an ordinary miss, so it is not
    // logged.
    if (error && error != std::errc::no_such_file_or_directory) {
        PromotDebug::LogError("CheckCachesDirFileExit Error:" + error.message());
        return {};
    }
    result = exists;
    return exists ? path : std::string();
}

bool PromotCache::CheckCachesDirFileExit(const std::string& fileName) {
    bool result = false;
    CheckCachesDirFileExit(fileName, result);
    return result;
}

std::string PromotCache::CheckCachesDirFileExitPath(const std::string& fileName) {
    bool result = false;
    return CheckCachesDirFileExit(fileName, result);
}

bool PromotCache::DeleteCacheFile(const std::string& fileName) {
    std::string path = GetCacheFullPath(fileName);
    std::error_code error;
    // remove is false both for a file that was not there and for one that could not be deleted.
    return !path.empty() && fs::remove(path, error);
}

void PromotCache::ClaimCachesDirFiles(int maxVideoCount, int maxImageCount) {
    std::vector<fs::directory_entry> videos;
    std::vector<fs::directory_entry> images;
    std::error_code error;
    if (CachesDir().empty()) return;
    // A folder that cannot be listed is left as it is; start-up goes on. Only files of the cache's own
    // names count: whatever else lies there belongs to someone else and is never deleted.
    for (fs::directory_iterator it(CachesDir(), error), end; !error && it != end; it.increment(error)) {
        // Kept apart from the loop's own error, which ends the listing: one unreadable file is
        // passed over and the rest are still counted. Names starting with "4_" count as videos and
        // all others as images, so "4_a.mp4" and "1_a.png" fall under different limits.
        std::error_code fileError;
        if (!it->is_regular_file(fileError) || !IsSafeFileName(it->path().filename().string())) continue;
        (it->path().filename().string().rfind("4_", 0) == 0 ? videos : images).push_back(*it);
    }
    PromotDebug::PrintMessage("Video Count:" + std::to_string(videos.size()) + " maxVideoCount:" + std::to_string(maxVideoCount));
    ClampFileCount(videos, maxVideoCount);
    PromotDebug::PrintMessage("Image Count:" + std::to_string(images.size()) + " maxImageCount:" + std::to_string(maxImageCount));
    ClampFileCount(images, maxImageCount);
}

void PromotCache::ClampFileCount(std::vector<fs::directory_entry>& fileInfos, int maxCount) {
    // A limit of zero or less means no trimming, not an empty cache.
    if (maxCount <= 0 || fileInfos.size() <= static_cast<size_t>(maxCount)) return;
    auto writeTime = [](const fs::directory_entry& entry) {
        std::error_code error;
        // On failure this gives the earliest possible time instead of throwing inside the sort, so
        // a file whose time cannot be read sorts as the oldest and goes first.
        return fs::last_write_time(entry.path(), error);
    };
    // Newest first, so the oldest is at the back, where the loop takes it. With 5 files and a
    // limit of 3, the two oldest are deleted.
    std::stable_sort(fileInfos.begin(), fileInfos.end(),
                     [&](const auto& a, const auto& b) { return writeTime(a) > writeTime(b); });
    // A file that cannot be deleted is skipped; the rest of the trim goes on.
    while (fileInfos.size() > static_cast<size_t>(maxCount)) {
        const fs::directory_entry& entry = fileInfos.back();
        PromotDebug::PrintMessage("Delete Cache File" + entry.path().filename().string() + " -> " + TimeText(writeTime(entry)));
        std::error_code error;
        fs::remove(entry.path(), error);
        // Dropped from the list whether or not the delete worked, since otherwise a file that
        // cannot be deleted would keep the loop running forever. The reference to the entry is
        // dead after this line.
        fileInfos.pop_back();
    }
}

}  // namespace Lumora
