#pragma once
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace engine {

enum class AnimatorParameterType { Float = 0, Int = 1, Bool = 2, Trigger = 3 };

// The states, parameters and transitions of an animated figure. Content:
// Resources/PATH.controller.json, described in content/README.md.
class AnimatorController : public Object {
public:
    struct Parameter {
        std::string name;
        AnimatorParameterType type = AnimatorParameterType::Float;
        float defaultFloat = 0;
        int defaultInt = 0;
        bool defaultBool = false;
    };
    struct State {
        std::string name;
        Ref<AnimationClip> clip;  // none: the state holds the pose it was entered with
        float speed = 1;
        std::string speedParameter;  // a float parameter multiplying `speed`, when set
    };
    enum class ConditionMode { If = 0, IfNot = 1, Greater = 2, Less = 3, Equals = 4, NotEqual = 5 };
    struct Condition {
        std::string parameter;
        ConditionMode mode = ConditionMode::If;
        float threshold = 0;
    };
    struct Transition {
        std::string from;  // a state name, or empty for any state
        std::string to;
        float durationSeconds = 0.1f;
        bool hasExitTime = false;
        float exitTime = 1;  // normalised time of the source state
        std::vector<Condition> conditions;
    };

    std::vector<Parameter> parameters;
    std::vector<State> states;
    std::vector<Transition> transitions;
    std::string defaultState;  // empty: the first state

    const State* FindState(const std::string& name) const;
    const Parameter* FindParameter(const std::string& name) const;
    const State* DefaultState() const;
};

}  // namespace engine
