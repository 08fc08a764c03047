/*
 * Picks the path of a shared library, opens it with the dynamic loader, looks up one exported
 * function and calls it to build each decoder asked for. The outcome for a path, good or bad, is
 * kept in a map inside Load, so a changed setting leads to a new attempt while a path that failed
 * is not tried again.
 */
#include "engine/media/video_codec_module.h"

#include <dlfcn.h>

#include <filesystem>
#include <map>

#include "engine/core/log.h"
#include "engine/core/settings.h"

namespace engine {
namespace {

constexpr const char* kVideoModuleSetting = "media.videoModule";
const SettingDefault kVideoModule{kVideoModuleSetting, "",
                                  "file of the video decoding module; empty: the one beside the engine's libraries"};
constexpr const char* kModuleFile = "libengine_video_ffmpeg.so";

struct Loaded {
    CreateVideoCodecFunction create = nullptr;
    std::string error;
};

// Each file is tried once: a module stays loaded for the rest of the run, a failure stays logged once.
const Loaded& Load(const std::string& path) {
    static std::map<std::string, Loaded> modules;
    auto found = modules.find(path);
    if (found != modules.end()) return found->second;
    // The entry is inserted before loading, so a failure is remembered too. References into a
    // std::map survive later inserts, which lets callers hold the result.
    Loaded& loaded = modules[path];
    // RTLD_NOW resolves function symbols here, so an unresolved one fails the load instead of
    // ending the run at its first call.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        loaded.error = "the video decoding module " + path + " cannot be loaded (" + (why ? why : "unknown") + ")";
    } else if (!(loaded.create = reinterpret_cast<CreateVideoCodecFunction>(dlsym(handle, kCreateVideoCodecSymbol)))) {
        loaded.error = "the video decoding module " + path + " has no " + kCreateVideoCodecSymbol;
        dlclose(handle);
    }
    if (!loaded.error.empty()) Log::Error("Videos do not play: " + loaded.error);
    return loaded;
}

}  // namespace

std::string VideoCodecModule::Path() {
    std::string configured = Settings::GetString(kVideoModuleSetting);
    if (!configured.empty()) return configured;
    // Any address inside this library tells where the library was loaded from.
    static const char kHere = 0;
    Dl_info self{};
    // A library at /opt/game/lib/libx.so gives /opt/game/lib/libengine_video_ffmpeg.so. If the
    // lookup fails, the bare file name below leaves the search to the loader.
    if (dladdr(&kHere, &self) && self.dli_fname)
        return (std::filesystem::path(self.dli_fname).parent_path() / kModuleFile).string();
    return kModuleFile;
}

std::unique_ptr<VideoCodec> VideoCodecModule::Create(std::string& error) {
    const Loaded& loaded = Load(Path());
    if (!loaded.create) {
        error = loaded.error;
        return nullptr;
    }
    // The caller owns the codec. A module that loaded well is never closed here, so the codec's
    // code stays mapped while it lives.
    return std::unique_ptr<VideoCodec>(loaded.create());
}

}  // namespace engine
