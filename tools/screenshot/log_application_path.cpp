#include "tools/screenshot/log_application_path.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "engine/device/url_opener.h"
#include "services/promotion/net/promot_cache.h"

ENGINE_REGISTER(LogApplicationPath)
void LogApplicationPath::Reflect(engine::TypeBuilder<LogApplicationPath>& t) {
    t.Field("timeFormat", &LogApplicationPath::timeFormat)
        .Field("timeText", &LogApplicationPath::timeText)
        .Field("infoText", &LogApplicationPath::infoText)
        .Field("ItemPaths", &LogApplicationPath::ItemPaths)
        .Method("LogApplicationPathInfo", &LogApplicationPath::LogApplicationPathInfo)
        .Method("AsppendInfo", &LogApplicationPath::AsppendInfo)
        .Method("TryToCacheItem", &LogApplicationPath::TryToCacheItem)
        .Method("OpenCacheFolder", &LogApplicationPath::OpenCacheFolder)
        .Method("Reload", &LogApplicationPath::Reload)
        .Method("Quit", &LogApplicationPath::Quit);
}

namespace {

std::string Label(const std::string& text) {
    std::string label = " " + text;
    if (label.size() < 33) label.append(33 - label.size(), ' ');
    return label;
}

std::string ContentDir() { return engine::World::Exists() ? engine::World::Current().ContentDir() : std::string(); }

std::string Replace(std::string format, const std::string& value) {
    size_t at = format.find("{0}");
    if (at != std::string::npos) format.replace(at, 3, value);
    return format;
}

}  // namespace

std::string LogApplicationPath::CachesDir() { return Lumora::PromotCache::CachesDir(); }

std::string LogApplicationPath::StreamingAssetsPath() { return ContentDir() + "/StreamingAssets"; }

void LogApplicationPath::AsppendInfo(const std::string& info) {
    const std::string line = info + " ->Time  " + std::to_string(engine::Time::realtimeSinceStartup);
    if (!infoText) {
        engine::Log::Error(line, this);
        return;
    }
    infoText->SetText(infoText->GetText() + "\n" + line);
}

void LogApplicationPath::LogApplicationPathInfo() {
    if (infoText) infoText->SetText("");
    AsppendInfo(Label("Caculate CachesDir:") + CachesDir());
    AsppendInfo(Label("Application.dataPath:") + ContentDir());
    std::error_code error;
    AsppendInfo(Label("Application.temporaryCachePath:") + std::filesystem::temp_directory_path(error).string());
    AsppendInfo(Label("Application.persistentDataPath:") + engine::Application::PersistentDataPath());
    AsppendInfo(Label("Application.streamingAssetsPath:") + StreamingAssetsPath());
}

void LogApplicationPath::TryToCacheItem() { StartCoroutine(CacheItems()); }

engine::Routine LogApplicationPath::CacheItems() {
    AsppendInfo("Start ToCache Item Count:" + std::to_string(ItemPaths.size()));
    const std::string streaming = StreamingAssetsPath();
    for (const std::string& name : ItemPaths) {
        AsppendInfo("WriteItemToCache:  " + name);
        const std::string address = streaming + "/" + name;
        AsppendInfo("WriteItemToCache:  " + address);
        // The streaming assets are plain files here: read at once, no request needed.
        std::error_code error;
        std::ifstream in(address, std::ios::binary);
        if (!in) {
            AsppendInfo("Request Error:  cannot read " + address);
        } else if (CachesDir().find(streaming) != std::string::npos) {
            AsppendInfo("Ignore Same streamingAssetsPath:");
        } else if (const auto size = std::filesystem::file_size(address, error); error) {
            // There but unreadable as a file (a folder, say).
            AsppendInfo("Write ToCache File Error:" + error.message());
        } else {
            std::vector<std::uint8_t> bytes(static_cast<size_t>(size));
            if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
                AsppendInfo("Write ToCache File Error:cannot read " + address);
            else
                AsppendInfo("Write ToCache File :" + Lumora::PromotCache::SaveFileToCachesDir(name, bytes, false));
        }
        co_await engine::WaitForEndOfFrame{};
    }
    AsppendInfo("End ToCache Item Count:" + std::to_string(ItemPaths.size()));
    co_await engine::WaitForEndOfFrame{};
}

void LogApplicationPath::OpenCacheFolder() { engine::UrlOpener::Open("file://" + CachesDir()); }

void LogApplicationPath::Reload() {
    if (engine::Scene* scene = engine::SceneManager::GetActiveScene()) engine::SceneManager::LoadScene(scene->Name());
}

void LogApplicationPath::Quit() { engine::Application::Quit(); }

void LogApplicationPath::Update() {
    if (timeText) timeText->SetText(Replace(timeFormat, std::to_string(engine::Time::realtimeSinceStartup)));
}
