// A prefab's "placements": many instances of it from one short list of numbers each, for a level's
// dressing of hundreds of pieces alike. In a file of its own: its code in the reader's file changed
// how the compiler laid out the look-ups every object of every file goes through.
#include <string_view>

#include "engine/assets/content_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace engine {
using namespace std::string_view_literals;

GameObject* ContentReader::BuildPlacements(const nlohmann::json& node, const nlohmann::json& placements,
                                           const GameObject* original, Scene* scene, Transform* parent) {
    for (auto it = node.begin(); it != node.end(); ++it)
        if (it.key() != "prefab"sv && it.key() != "name"sv && it.key() != "placements"sv) {
            Warn(it.key() + " does not apply to placements; ignored");
            break;
        }
    if (!placements.is_array()) {
        Warn("placements is not a list; nothing placed");
        return nullptr;
    }
    auto name = node.find("name"sv);
    const bool named = name != node.end() && name->is_string();
    GameObject* first = nullptr;
    for (const auto& entry : placements) {
        // Position, then Euler rotation, then scale: 3, 6 or 9 numbers, all checked before any is used.
        float v[9];
        const size_t count = entry.is_array() ? entry.size() : 0;
        bool usable = count == 3 || count == 6 || count == 9;
        for (size_t i = 0; usable && i < count; ++i) {
            usable = entry[i].is_number() && detail::CheckContentFloat(entry[i].get<double>(), *this);
            if (usable) v[i] = entry[i].get<float>();
        }
        if (!usable) {
            Warn("a placement is not 3, 6 or 9 numbers (position, rotation, scale); skipped");
            continue;
        }
        GameObject* object = InstantiateInto(original, scene, parent);
        if (!object) continue;
        if (named) object->SetName(name->get<std::string>());
        object->transform->SetLocalPosition({v[0], v[1], v[2]});
        if (count >= 6) object->transform->SetLocalRotation(Quaternion::Euler({v[3], v[4], v[5]}));
        if (count == 9) object->transform->SetLocalScale({v[6], v[7], v[8]});
        if (!first) first = object;
    }
    return first;
}

}  // namespace engine
