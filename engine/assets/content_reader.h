#pragma once
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/reflection.h"

namespace engine {

class GameObject;
class Scene;
class Transform;

// Reads scene and prefab files (see content/README.md): builds objects with their components and
// fields, instantiates prefabs with overrides, and resolves references by local id once every
// object of the file exists. Problems are logged with the file and object path and skipped.
class ContentReader : public ReadContext {
public:
    explicit ContentReader(std::string fileLabel);

    // Reads and parses a file (comments allowed); false and one log line when missing or malformed.
    bool ParseFile(const std::string& path, nlohmann::json& out);
    // Children nested deeper than this below a node of the file are refused with a log line: the
    // walks over a hierarchy stay short, and no file can exhaust the stack.
    static constexpr int kMaxNestingDepth = 100;

    // Builds one object node (and its children) into `scene`, under `parent` when given. The node
    // must stay until ResolveReferences: references wait in it, not in a copy.
    GameObject* BuildObject(const nlohmann::json& node, Scene* scene, Transform* parent);
    // Resolves the references gathered so far; call once the whole file is built.
    // Also runs the Reset operation of the components marked "reset": true, as the editor does
    // when a component is added, after their fields and references are in place.
    void ResolveReferences();
    // The objects BuildObject makes of the node, down to the nesting limit; a node of placements
    // counts as one (the count paces a scene's loading; it is looked through for nothing else).
    static int CountObjects(const nlohmann::json& node);

    void Reference(const nlohmann::json& value, const ReferenceTarget& target,
                   std::function<void(Object*)> assign) override;
    void Warn(const std::string& message) override;

private:
    // Where a reference was read is kept as pointers, made into text only if it is logged: the
    // object (alive until the file is built), else the path; the field's type and key names.
    struct PendingReference {
        const nlohmann::json* value;
        ReferenceTarget target;
        std::function<void(Object*)> assign;
        const GameObject* object;
        std::string objectPath;
        const std::string* fieldType;
        const std::string* fieldKey;
        std::string field;
    };
    GameObject* BuildNode(const nlohmann::json& node, Scene* scene, Transform* parent, int depth);
    // A prefab node with "placements": one instance of `original` for each placement, under
    // `parent`; the first of them.
    GameObject* BuildPlacements(const nlohmann::json& node, const nlohmann::json& placements,
                                const GameObject* original, Scene* scene, Transform* parent);
    void ApplyObjectSettings(GameObject* object, const nlohmann::json& node);
    void ApplyTransform(GameObject* object, const nlohmann::json& node);
    void ApplyFields(Object& target, const TypeInfo* type, const nlohmann::json& fields);
    void ApplyComponents(GameObject* object, const nlohmann::json& components, bool add);
    void ApplyOverrides(GameObject* root, const nlohmann::json& overrides);
    Object* Resolve(const PendingReference& reference);
    std::string PathOf(const GameObject* object) const;
    // Where the reader is, for the log: worked out only when a line is written, as most files
    // have nothing to report.
    std::string LoggedPath() const;
    std::string LoggedField() const;

    std::string file_;
    const GameObject* pathObject_ = nullptr;  // the object being read, else `objectPath_` holds
    std::string objectPath_;
    std::string field_;  // else "Type.field" of these while a field is read
    const std::string* fieldType_ = nullptr;
    const std::string* fieldKey_ = nullptr;
    bool depthReported_ = false;
    std::map<std::string, GameObject*> ids_;
    std::vector<PendingReference> pending_;
    // Components marked "reset": their Reset operation runs once the file is read.
    struct PendingReset {
        Ref<Component> component;
        std::string objectPath;
    };
    std::vector<PendingReset> resets_;
};

}  // namespace engine
