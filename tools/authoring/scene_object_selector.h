#pragma once
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector.h"

// An authoring tool: collects, under its root objects, every component of a type named in the
// scene; the condition components beside it then cull that list, and other tools act on what is
// left. Nothing runs by itself: its operations are called by tests, tools and the developer console.
class SceneObjectSelector : public engine::Behaviour {
    ENGINE_COMPONENT(SceneObjectSelector, engine::Behaviour)
public:
    enum class AssetType : int {
        All = 0, Scene, Model, Template, Script, AudioMixer, AudioClip, Mesh, Material, Shader, Texture, Sprite,
        Font, UiSkin, AnimationClip, AnimationController, PhysicsSurface
    };

    std::string targetTypeName = "Transform";
    std::vector<engine::Ref<engine::Component>> results;
    bool includeInactive = true;
    std::vector<engine::Ref<engine::Transform>> roots;

    // What the editor does when the selector is added: its own object becomes a root.
    void Reset();
    void SearchType();

    static std::string GetFilterStr(AssetType type);
    static bool IsSubAssetType(AssetType type);
    static engine::Vector3 CheckMinPosiiton(engine::Vector3 current, engine::Vector3 min);
    static engine::Vector3 CheckMaxPosiiton(engine::Vector3 current, engine::Vector3 max);
    static engine::Transform* GetRootParent(engine::Transform* currentRoot, engine::Transform* targetChild);
    static bool IsParentContain(const std::vector<engine::Transform*>& list, engine::Transform* targetTransform);
    // Position of the colon nearest the start whose following text is a whole number; -1 for none.
    static int indexOfCountId(const std::string& text);
    static void RenameWithChildCount(engine::GameObject* object);
    static engine::GameObject* FirstOrLastChildren(engine::Transform* root, int index);
    static void SetParent(engine::Transform* current, engine::Transform* targetParent);
};
