/*
 * Builds game objects from parsed JSON and links them afterwards. BuildNode makes one object, from
 * a prefab or empty, and applies settings, transform, components, overrides and children in that
 * order. References by id are only queued on the way, because the id may belong to an object built
 * later; ResolveReferences has to run after building, while the JSON is still alive, since the
 * queue points into it. Bad entries are warned about and skipped. The path and field members
 * record where the reader is, so that Warn can name the place.
 */
#include "engine/assets/content_reader.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <string_view>

#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/json_text.h"
#include "engine/core/layer_mask.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"

namespace engine {
// The names content files use are looked up as views: a look-up by a C string measures it at every
// node of the object it searches.
using namespace std::string_view_literals;
namespace {
constexpr int kLayerCount = 32;

// Visits a node and the children below it, depth first, no deeper than a file may nest.
template <typename Visit>
void WalkNodes(const nlohmann::json& node, Visit&& visit) {
    // A list of open nodes takes the place of recursion, so nesting does not use up the call
    // stack. The root has depth 0; a parent is visited before its children, and the last child
    // comes before the first.
    std::vector<std::pair<const nlohmann::json*, int>> open{{&node, 0}};
    while (!open.empty()) {
        // The entry is copied out before the pop, because the pushes below may move the vector's
        // storage.
        auto [current, depth] = open.back();
        open.pop_back();
        // Entries that are not objects are visited too, so a visitor has to check the kind itself.
        visit(*current);
        if (!current->is_object() || depth >= ContentReader::kMaxNestingDepth) continue;
        if (auto it = current->find("children"sv); it != current->end() && it->is_array())
            for (auto& child : *it) open.push_back({&child, depth + 1});
    }
}
}  // namespace

ContentReader::ContentReader(std::string fileLabel) : file_(std::move(fileLabel)) {}

// False means nothing usable was read, and the reason is logged. The root must be an object: a
// valid file holding a list is refused as malformed.
bool ContentReader::ParseFile(const std::string& path, nlohmann::json& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error(file_ + ": file not found (" + path + ")");
        return false;
    }
    in.seekg(0, std::ios::end);
    // A failed tellg gives -1, which becomes a size of 0 rather than a huge one.
    const auto size = static_cast<size_t>(std::max<std::streamoff>(0, in.tellg()));
    in.seekg(0, std::ios::beg);
    // Not cleared first: the read fills it, and clearing a level file costs an instruction a byte.
    auto text = std::make_unique_for_overwrite<char[]>(size);
    in.read(text.get(), static_cast<std::streamsize>(size));
    // Only the bytes really read are parsed; anything past gcount would be uninitialised memory.
    out = ParseJsonText(std::string_view(text.get(), static_cast<size_t>(in.gcount())));
    if (out.is_discarded() || !out.is_object()) {
        Log::Error(file_ + ": malformed content file, nothing loaded");
        return false;
    }
    return true;
}

// Has to run before building, as BuildNode looks here for prefabs used exactly once. Two nodes
// with the same path make 2. A path that was never counted is not treated as used once.
void ContentReader::CountPrefabUses(const nlohmann::json& node) {
    WalkNodes(node, [this](const nlohmann::json& current) {
        if (!current.is_object()) return;
        auto prefab = current.find("prefab"sv);
        if (prefab == current.end() || !prefab->is_string()) return;
        const auto& path = prefab->get_ref<const std::string&>();
        // Placements make many instances of their one template.
        const int uses = current.contains("placements"sv) ? 2 : 1;
        prefabUses_[path] += uses;
    });
}

// Counts entries, not finished objects: a prefab node is 1 whatever the prefab holds, and an entry
// that BuildNode would skip still counts.
int ContentReader::CountObjects(const nlohmann::json& node) {
    int count = 0;
    WalkNodes(node, [&count](const nlohmann::json&) { ++count; });
    return count;
}

// Walks up the parents and puts each name in front, giving for example "Level/House/Door".
std::string ContentReader::PathOf(const GameObject* object) const {
    std::string path = object->Name();
    for (Transform* t = object->transform->Parent(); t; t = t->Parent()) path = t->gameObject->Name() + "/" + path;
    return path;
}

// A full message reads "file: Level/Door: Light.range: text". The path is put together only here,
// so building without warnings never pays for it.
void ContentReader::Warn(const std::string& message) {
    const std::string path = LoggedPath();
    const std::string field = LoggedField();
    Log::Warning(file_ + ": " + (path.empty() ? std::string("(file)") : path) + ": " +
                 (field.empty() ? std::string() : field + ": ") + message);
}

// A current object wins over the stored text, which serves when there is no object to ask.
std::string ContentReader::LoggedPath() const { return pathObject_ ? PathOf(pathObject_) : objectPath_; }

// fieldType_ and fieldKey_ are set and cleared together, so testing the key is enough. field_ is
// for places that have no registered field, such as the layer.
std::string ContentReader::LoggedField() const {
    return fieldKey_ ? *fieldType_ + "." + *fieldKey_ : field_;
}

GameObject* ContentReader::BuildObject(const nlohmann::json& node, Scene* scene, Transform* parent) {
    return BuildNode(node, scene, parent, 0);
}

// Returns null for a skipped entry, and then its children are not built either. The depth is 0 for
// the node BuildObject was given.
GameObject* ContentReader::BuildNode(const nlohmann::json& node, Scene* scene, Transform* parent, int depth) {
    if (!node.is_object()) {
        Warn("an object entry is not an object; skipped");
        return nullptr;
    }
    GameObject* object = nullptr;
    if (auto prefab = node.find("prefab"sv); prefab != node.end()) {
        if (prefab->is_string()) {
            const auto& path = prefab->get_ref<const std::string&>();
            if (auto placements = node.find("placements"sv); placements != node.end()) {
                // Placements take over the node completely: the settings, components and children
                // below are not applied to the instances. If the prefab cannot be loaded, object
                // stays null and the warning below reports it.
                if (const GameObject* original = Resources::Load<GameObject>(path))
                    return BuildPlacements(node, *placements, original, scene, parent);
            } else {
                auto uses = prefabUses_.find(path);
                // The last argument is true only for a prefab counted exactly once, which tells
                // BuildInstance that no other counted node wants it.
                object = Resources::BuildInstance(path, scene, parent, uses != prefabUses_.end() && uses->second == 1);
            }
        }
        if (!object) {
            Warn("prefab " + prefab->dump() + " not found; instance skipped");
            return nullptr;
        }
    } else {
        auto owned = std::make_unique<GameObject>("GameObject");
        object = owned.get();
        // The scene takes ownership; the raw pointer stays valid for the rest of this method.
        scene->Adopt(std::move(owned));
        if (parent) object->transform->SetParent(parent, false);
    }
    if (!object) return nullptr;
    const GameObject* savedObject = pathObject_;
    auto name = node.find("name"sv);
    // The name is set before the object becomes the current one, so the warnings that follow carry
    // the new name.
    if (name != node.end() && name->is_string()) object->SetName(name->get<std::string>());
    pathObject_ = object;
    if (name != node.end() && !name->is_string()) Warn("name is not a string; the object keeps " + object->Name());

    if (auto id = node.find("id"sv); id != node.end()) {
        if (!id->is_string()) Warn("id is not a string; ignored");
        else if (ids_.count(id->get<std::string>())) Warn("id " + id->get<std::string>() + " used twice; the first one holds");
        else ids_[id->get<std::string>()] = object;
    }
    ApplyObjectSettings(object, node);
    ApplyTransform(object, node);
    // Passing true makes a new component for each list entry, even when a prefab already brought
    // one of that type. Changing an existing one is the business of overrides.
    if (auto components = node.find("components"sv); components != node.end()) ApplyComponents(object, *components, true);
    // Overrides run before this node's own children are built, so their paths reach what the
    // prefab brought and not those children.
    if (auto overrides = node.find("overrides"sv); overrides != node.end()) ApplyOverrides(object, *overrides);
    if (auto children = node.find("children"sv); children != node.end()) {
        if (!children->is_array()) {
            // A node at the greatest depth is still built; only its children are left out. An
            // empty list there is no cause for a warning.
            Warn("children is not a list");
        } else if (depth >= kMaxNestingDepth && !children->empty()) {
            // Once per file: the levels below would each say the same.
            if (!depthReported_)
                Warn("nested deeper than " + std::to_string(kMaxNestingDepth) + " levels; the children below are skipped");
            depthReported_ = true;
        } else {
            for (auto& child : *children) BuildNode(child, scene, object->transform, depth + 1);
        }
    }
    // Back to the parent, whose later warnings must not name this child.
    pathObject_ = savedObject;
    return object;
}

// Used for both nodes and overrides. A key that is absent leaves the setting alone, so an override
// changes only what it names.
void ContentReader::ApplyObjectSettings(GameObject* object, const nlohmann::json& node) {
    if (auto tag = node.find("tag"sv); tag != node.end()) {
        if (tag->is_string()) object->SetTag(tag->get<std::string>());
        else Warn("tag is not a string; ignored");
    }
    if (auto layer = node.find("layer"sv); layer != node.end()) {
        if (layer->is_number_integer()) {
            long long number = 0;
            // ReadInteger gets this reader to report through, and no registered field is current
            // here, so the name is supplied by hand and cleared afterwards. Numbers from 0 to 31
            // are accepted.
            field_ = "layer";
            if (detail::ReadInteger(*layer, 0, kLayerCount - 1, number, *this)) object->SetLayer(static_cast<int>(number));
            field_.clear();
        } else if (layer->is_string()) {
            int number = LayerMask::NameToLayer(layer->get<std::string>());
            if (number < 0) Warn("unknown layer " + layer->get<std::string>());
            else object->SetLayer(number);
        } else {
            Warn("layer is neither a layer name nor a number; ignored");
        }
    }
    if (auto active = node.find("active"sv); active != node.end()) {
        if (active->is_boolean()) object->SetActive(active->get<bool>());
        else Warn("active is not true or false; ignored");
    }
}

// The rect comes first because it can add a RectTransform; the plain transform values are then
// written to the transform the object ends up with.
void ContentReader::ApplyTransform(GameObject* object, const nlohmann::json& node) {
    if (auto rect = node.find("rect"sv); rect != node.end()) {
        const TypeInfo* rectType = TypeRegistry::Find("RectTransform");
        if (!rectType || !rectType->factory) {
            Warn("RectTransform is not available; rect ignored");
        } else {
            // An object that already has a RectTransform keeps it. The fields go to
            // object->transform as it stands after the possible change, not to a pointer taken
            // before.
            if (!object->transform->GetType()->IsA(rectType)) object->AddComponent(rectType->factory());
            ApplyFields(*object->transform, rectType, *rect);
        }
    }
    auto t = node.find("transform"sv);
    if (t == node.end()) return;
    if (!t->is_object()) return Warn("transform is not an object");
    Vector3 v;
    Quaternion q;
    // The three floats are read in place, starting at x. The setter runs only if the read
    // succeeded, so a bad position leaves the old one.
    if (auto p = t->find("position"sv); p != t->end() && detail::ReadFloats(*p, &v.x, 3, *this)) object->transform->SetLocalPosition(v);
    if (auto r = t->find("rotation"sv); r != t->end() && detail::ReadRotation(*r, q, *this)) object->transform->SetLocalRotation(q);
    if (auto s = t->find("scale"sv); s != t->end()) {
        // v may still hold the position, so it starts afresh. A single number scales evenly: 2
        // gives (2, 2, 2).
        v = Vector3::One();
        if (s->is_number()) v = Vector3::One() * s->get<float>();
        else if (!detail::ReadFloats(*s, &v.x, 3, *this)) return;
        object->transform->SetLocalScale(v);
    }
}

// Unknown fields are skipped one by one, so a misspelt key does not cost the fields after it.
void ContentReader::ApplyFields(Object& target, const TypeInfo* type, const nlohmann::json& fields) {
    if (!fields.is_object()) return Warn(type->name + ": fields are not an object");
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        const std::string& key = it.key();
        // These keys belong to the component entry and are read by ApplyComponents. "type" is one
        // of them only without "component"; when both are present, "component" names the type and
        // "type" is an ordinary field.
        if (key == "enabled"sv || key == "component"sv || key == "reset"sv ||
            (key == "type"sv && !fields.contains("component"sv)))
            continue;
        const FieldInfo* field = type->FindField(key);
        if (!field) {
            Warn(type->name + ": unknown field " + key + "; skipped");
            continue;
        }
        // Pointers to the type's name and the JSON key are kept instead of a built string.
        // Reference copies them into its queue, so both must outlive ResolveReferences.
        fieldType_ = &type->name;
        fieldKey_ = &key;
        field->read(target, it.value(), *this);
        fieldType_ = fieldKey_ = nullptr;
    }
}

// With `add`, each entry makes a new component, so two entries of one type make two. Without it
// the object's existing component is changed, and one is made only if it is missing.
void ContentReader::ApplyComponents(GameObject* object, const nlohmann::json& components, bool add) {
    auto applyOne = [&](const std::string& typeName, const nlohmann::json& fields) {
        const TypeInfo* type = TypeRegistry::Find(typeName);
        if (!type) return Warn("unknown component type " + typeName + "; skipped");
        Component* component = add ? nullptr : object->GetComponent(typeName);
        if (!component) {
            if (!type->factory) return Warn("component type " + typeName + " cannot be made; skipped");
            // Transforms are refused only on the way to making one; they come from the node's own
            // "rect" and "transform" keys.
            if (type->IsA(Transform::StaticType())) return Warn("use \"rect\" or \"transform\" for " + typeName);
            component = object->AddComponent(type->factory());
        }
        // The flag is set before the fields are read. A component that is no Behaviour has no such
        // switch, and the key then does nothing.
        if (auto enabled = fields.find("enabled"sv); enabled != fields.end() && enabled->is_boolean())
            if (auto* b = dynamic_cast<Behaviour*>(component)) b->SetEnabled(enabled->get<bool>());
        ApplyFields(*component, type, fields);
        if (auto reset = fields.find("reset"sv); reset != fields.end()) {
            if (!reset->is_boolean()) Warn(typeName + ": reset is not true or false");
            else if (reset->get<bool>()) resets_.push_back({Ref<Component>(component), LoggedPath()});
        }
    };
    if (components.is_array()) {
        for (auto& entry : components) {
            // "component" names the type where the component has a field called "type" of its own.
            const char* typeKey = entry.is_object() && entry.contains("component"sv) ? "component" : "type";
            if (!entry.is_object() || !entry.contains(typeKey) || !entry[typeKey].is_string()) {
                Warn("a component entry has no type; skipped");
                continue;
            }
            applyOne(entry[typeKey].get<std::string>(), entry);
        }
    } else if (components.is_object()) {  // overrides: {"TypeName": {fields}}
        for (auto it = components.begin(); it != components.end(); ++it) applyOne(it.key(), it.value());
    } else {
        Warn("components is neither a list nor an object");
    }
}

// Each key is a path below the root; an empty one or "." means the root itself. A path that is not
// found costs only its own entry.
void ContentReader::ApplyOverrides(GameObject* root, const nlohmann::json& overrides) {
    if (!overrides.is_object()) return Warn("overrides is not an object");
    for (auto it = overrides.begin(); it != overrides.end(); ++it) {
        const std::string& path = it.key();
        Transform* target = path.empty() || path == "." ? root->transform : root->transform->Find(path);
        if (!target) {
            Warn("override target " + path + " not found; skipped");
            continue;
        }
        const nlohmann::json& change = it.value();
        if (!change.is_object()) continue;
        const GameObject* savedObject = pathObject_;
        // Warnings raised inside the change should name the overridden object rather than the
        // prefab's root.
        pathObject_ = target->gameObject;
        if (change.contains("name"sv) && change["name"].is_string()) target->gameObject->SetName(change["name"]);
        ApplyObjectSettings(target->gameObject, change);
        ApplyTransform(target->gameObject, change);
        if (auto components = change.find("components"sv); components != change.end()) {
            // The JSON shape chooses the mode: {"Light": {...}} changes the Light that is there,
            // while [{"type": "Light"}] adds another.
            bool asList = components->is_array();
            ApplyComponents(target->gameObject, *components, asList);
        }
        pathObject_ = savedObject;
    }
}

// An asset is loaded and assigned at once, while a "ref" waits in the queue. Anything that fails
// assigns null after a warning, so the field does not keep its earlier value.
void ContentReader::Reference(const nlohmann::json& value, const ReferenceTarget& target,
                              std::function<void(Object*)> assign) {
    if (value.is_object() && value.contains("asset"sv)) {
        const auto& asset = value["asset"];
        Object* loaded = nullptr;
        // A field of a component type may name a prefab: take that component of its root (looked
        // for first, so that no asset loader reports the prefab as missing).
        bool prefabOfComponent = asset.is_string() && target.assetType != typeid(GameObject) &&
                                 target.assetType != typeid(Object) &&
                                 Resources::HasPrefab(asset.get<std::string>());
        if (prefabOfComponent) {
            if (auto* prefab = Resources::Load<GameObject>(asset.get<std::string>()))
                for (auto& c : prefab->Components())
                    if (c && target.cast(c.get())) loaded = c.get();
        } else if (asset.is_string()) {
            loaded = Resources::LoadAny(asset.get<std::string>(), target.assetType);
        }
        if (!loaded) Warn("asset " + asset.dump() + " not found");
        // The cast turns the loaded object into the field's own type, and gives null when it does
        // not fit.
        assign(loaded ? target.cast(loaded) : nullptr);
        return;
    }
    if (!value.is_object() || !value.contains("ref"sv)) {
        Warn("a reference must be {\"ref\": id} or {\"asset\": path}");
        assign(nullptr);
        return;
    }
    // The place is stored along with the value, because by the time the reference is resolved the
    // reader has moved on. The path is copied as text only when there is no object to derive it
    // from.
    pending_.push_back({&value, target, std::move(assign), pathObject_, pathObject_ ? std::string() : objectPath_,
                        fieldType_, fieldKey_, fieldKey_ ? std::string() : field_});
}

// Narrows down in steps: {"ref": "door", "path": "Handle", "component": "Light"} starts at the
// object with id "door", goes to its Handle and takes the Light there. A step that fails warns and
// gives null.
Object* ContentReader::Resolve(const PendingReference& reference) {
    const auto& value = *reference.value;
    const auto& idValue = value["ref"];
    auto found = idValue.is_string() ? ids_.find(idValue.get<std::string>()) : ids_.end();
    if (found == ids_.end()) {
        Warn("reference to unknown id " + idValue.dump());
        return nullptr;
    }
    GameObject* object = found->second;
    if (auto path = value.find("path"sv); path != value.end() && path->is_string()) {
        Transform* t = object->transform->Find(path->get<std::string>());
        if (!t) {
            Warn("reference path " + path->get<std::string>() + " not found under " + idValue.dump());
            return nullptr;
        }
        object = t->gameObject;
    }
    // A field for a game object is settled here, so a "component" key in its reference has no
    // effect.
    if (reference.target.wantsGameObject) return object;
    const TypeInfo* named = nullptr;
    if (auto component = value.find("component"sv); component != value.end() && component->is_string()) {
        named = TypeRegistry::Find(component->get<std::string>());
        if (!named) {
            Warn("reference names unknown component type " + component->get<std::string>());
            return nullptr;
        }
    }
    for (auto& c : object->Components()) {
        // IsA also accepts types derived from the named one. Without a name, the first component
        // that casts to the field's type is taken.
        if (!c || (named && !(c->GetType() && c->GetType()->IsA(named)))) continue;
        if (Object* cast = reference.target.cast(c.get())) return cast;
    }
    // When no component was named and none fits, the object itself may still suit the field.
    if (!named)
        if (Object* cast = reference.target.cast(object)) return cast;
    Warn("referenced object " + idValue.dump() + " has no component of the field's type");
    return nullptr;
}

// Run this after the last BuildObject: an id not registered by then is reported as unknown, and
// its field gets null.
void ContentReader::ResolveReferences() {
    // The queue is moved out first, so an assign that queues something new cannot disturb the
    // loop. New entries stay for a later call.
    auto pending = std::move(pending_);
    pending_.clear();
    const GameObject* savedObject = pathObject_;
    for (auto& reference : pending) {
        std::string savedPath = std::move(objectPath_);
        // The recorded place is put back, so a warning from Resolve names the field that holds the
        // reference and not the point reached by now.
        pathObject_ = reference.object;
        objectPath_ = std::move(reference.objectPath);
        fieldType_ = reference.fieldType;
        fieldKey_ = reference.fieldKey;
        field_ = std::move(reference.field);
        reference.assign(Resolve(reference));
        fieldType_ = fieldKey_ = nullptr;
        field_.clear();
        objectPath_ = std::move(savedPath);
    }
    pathObject_ = savedObject;
    // Resets start only after the last reference is assigned, so a Reset can use links to any
    // object of the file.
    auto resets = std::move(resets_);
    resets_.clear();
    for (auto& reset : resets) {
        // The component may have been destroyed since it was queued, for instance by an earlier
        // Reset.
        if (!reset.component) continue;
        const TypeInfo* type = reset.component->GetType();
        const MethodInfo* method = type->FindMethod("Reset");
        std::string savedPath = objectPath_;
        objectPath_ = reset.objectPath;
        if (!method) Warn(type->name + " is marked reset but has no Reset operation");
        else method->invoke(*reset.component, Variant());
        objectPath_ = savedPath;
    }
}

}  // namespace engine
