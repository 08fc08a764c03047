#pragma once
#include <string>

namespace engine {

class GameObject;
class Transform;

// The last step of every Instantiate: `root`, a complete copy built in a scene that is not loaded,
// is named after its original with "(Clone)" and joins the active scene (or `parent`); a live,
// active copy then wakes. For whoever builds copies another way (a prefab read from its file).
GameObject* AdmitInstance(GameObject* root, const std::string& originalName, Transform* parent, bool worldPositionStays);

}  // namespace engine
