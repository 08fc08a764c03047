#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/async_operation.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

class DropDownItem;
class SceneLoadingList;
namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

// The scene switcher of tool, test and demo scenes: drop-downs of scene names that open the
// chosen scene, reload and quit, an optional progress display (whose presence makes loads
// asynchronous), and static helpers that open scenes by name or build index.
class SceneLoading : public engine::Behaviour {
    ENGINE_COMPONENT(SceneLoading, engine::Behaviour)
public:
    engine::Ref<engine::Transform> loadingProcessInfoRoot;
    engine::Ref<engine::Text> loadingPercentText;
    engine::Ref<engine::Image> loadingSprite;
    std::shared_ptr<engine::AsyncOperation> loadingAsync;
    engine::Ref<SceneLoadingList> sceneListPrefa;
    std::vector<engine::Ref<DropDownItem>> changeButton;

    bool asyncFlag() const { return static_cast<bool>(loadingProcessInfoRoot); }

    static std::string GetCurrentSceneName();
    static void LoadLevel(int index);
    static void LoadLevel(const std::string& name);
    static std::shared_ptr<engine::AsyncOperation> LoadLevelAsync(int index);
    static std::shared_ptr<engine::AsyncOperation> LoadLevelAsync(const std::string& name);

    void LoadScene(DropDownItem* item);
    // An empty name opens build scene 0.
    void LoadScene(const std::string& sceneName);
    void ApplicationLoadLevel(const std::string& name, bool isAsync);
    void ApplicationLoadLevel(int index, bool isAsync);
    void Reload();
    void QuitGame();
    // Changes the object's active state only when it differs; a missing item is ignored.
    void SetActive(engine::GameObject* item, bool flag);
    template <typename T>
    void SetActive(T* component, bool flag) {
        if (component) SetActive(component->gameObject, flag);
    }

    void Awake() override;
    void Update() override;

private:
    // An asynchronous load is held for 1 s of real time before its scene activates.
    void HoldAndRelease(std::shared_ptr<engine::AsyncOperation> operation);
};
