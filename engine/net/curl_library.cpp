/*
 * Opens the libcurl file named by a setting at run time and hands out a table of its functions.
 * `Get` looks the file name up in a static map; on a miss, `Load` opens the file, fills the table
 * through `Resolve` and runs curl's global start-up. The result stays in the map, so later calls
 * with the same name get the same table or the same error text.
 */
#include "engine/net/curl_library.h"

#include <dlfcn.h>

#include <map>

#include "engine/core/log.h"
#include "engine/core/settings.h"

namespace engine {
namespace {

constexpr const char* kCurlLibrarySetting = "net.curlLibrary";
const SettingDefault kCurlLibrary{kCurlLibrarySetting, "libcurl.so.4",
                                  "libcurl file loaded on the first web request (a name the system finds, or a path)"};

// The outcome for one file. `ok` turns true only at the end of `Load`, so an early return leaves a
// failed entry whose `error` says why.
struct Loaded {
    CurlLibrary library;
    bool ok = false;
    std::string error;
};

// The cast takes its type from the field, so nothing checks that `name` matches it: a wrong pair
// compiles and breaks at the call. `missing` keeps the first absent name only.
template <typename Function>
bool Resolve(void* handle, const char* name, Function& function, std::string& missing) {
    function = reinterpret_cast<Function>(dlsym(handle, name));
    if (!function && missing.empty()) missing = name;
    return function != nullptr;
}

void Load(const std::string& file, Loaded& loaded) {
    // RTLD_NOW makes an unresolved dependency fail here instead of in the middle of a request.
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        loaded.error = file + " cannot be loaded (" + (why ? why : "unknown") + ")";
        return;
    }
    CurlLibrary& c = loaded.library;
    std::string missing;
    Resolve(handle, "curl_global_init", c.global_init, missing);
    Resolve(handle, "curl_easy_init", c.easy_init, missing);
    Resolve(handle, "curl_easy_cleanup", c.easy_cleanup, missing);
    Resolve(handle, "curl_easy_setopt", c.easy_setopt, missing);
    Resolve(handle, "curl_easy_getinfo", c.easy_getinfo, missing);
    Resolve(handle, "curl_easy_strerror", c.easy_strerror, missing);
    Resolve(handle, "curl_slist_append", c.slist_append, missing);
    Resolve(handle, "curl_slist_free_all", c.slist_free_all, missing);
    Resolve(handle, "curl_multi_init", c.multi_init, missing);
    Resolve(handle, "curl_multi_cleanup", c.multi_cleanup, missing);
    Resolve(handle, "curl_multi_add_handle", c.multi_add_handle, missing);
    Resolve(handle, "curl_multi_remove_handle", c.multi_remove_handle, missing);
    Resolve(handle, "curl_multi_perform", c.multi_perform, missing);
    Resolve(handle, "curl_multi_info_read", c.multi_info_read, missing);
    Resolve(handle, "curl_multi_poll", c.multi_poll, missing);
    if (!missing.empty()) {
        loaded.error = file + " has no " + missing;
        dlclose(handle);
        return;
    }
    // Curl wants its global start-up before its other functions are used.
    if (c.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        loaded.error = file + " could not start";
        return;
    }
    loaded.ok = true;
}

}  // namespace

const CurlLibrary* CurlLibrary::Get(std::string& error) {
    // Each file is tried once: a library stays loaded for the rest of the run, a failure stays logged once.
    static std::map<std::string, Loaded> libraries;
    std::string file = Settings::GetString(kCurlLibrarySetting);
    auto found = libraries.find(file);
    if (found == libraries.end()) {
        found = libraries.emplace(file, Loaded{}).first;
        Load(file, found->second);
        if (!found->second.ok) Log::Error("Web requests fail: " + found->second.error);
    }
    if (!found->second.ok) {
        error = found->second.error;
        return nullptr;
    }
    // Map nodes do not move when other files are added, so this pointer stays valid.
    return &found->second.library;
}

}  // namespace engine
