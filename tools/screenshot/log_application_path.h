#pragma once
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {
class Text;
}

// A diagnostic screen: lists the game's folders, copies files of the streaming-assets folder
// (content/StreamingAssets) into the promotion cache, shows a running clock, reloads or quits.
class LogApplicationPath : public engine::Behaviour {
    ENGINE_COMPONENT(LogApplicationPath, engine::Behaviour)
public:
    std::string timeFormat = "{0}";
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::Text> infoText;
    std::vector<std::string> ItemPaths;

    void LogApplicationPathInfo();
    void AsppendInfo(const std::string& info);
    void TryToCacheItem();
    void OpenCacheFolder();
    static std::string CachesDir();
    static std::string StreamingAssetsPath();
    void Reload();
    void Quit();

    void Update() override;

private:
    engine::Routine CacheItems();
};
