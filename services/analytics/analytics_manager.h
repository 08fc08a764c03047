#pragma once
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

// The analytics singleton: the persistent object "AnalyticsManager" that the advertising facade
// brings up at start-up; it hands events to the platform's analytics sink.
class AnalyticsManager : public engine::Behaviour {
    ENGINE_COMPONENT(AnalyticsManager, engine::Behaviour)
public:
    // The instance; made, and kept across scene loads, on first use.
    static AnalyticsManager* Instance();

    void LogEvent(const std::string& eventName);

    void Awake() override;

private:
    static inline engine::Ref<AnalyticsManager> instance;
};
