#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/device/analytics_service.h"

// The persistent object that starts the analytics service once per run: at its start it asks for
// the service's dependency check and, when that is good, switches collection on and sets the user
// (a random id made once per install unless the setting "analytics.userId" names one) and the
// session timings. It also holds back the events of the first seconds of real time (the setting
// "analytics.settleSeconds") and hands them over once that time has passed, or when it goes.
class AnalyticsSingleton : public engine::Behaviour {
    ENGINE_COMPONENT(AnalyticsSingleton, engine::Behaviour)
public:
    // The instance; made (a new persistent object named after the class) on first use.
    static AnalyticsSingleton* Sington();
    bool hasInitialize() const { return analyticsInitialized; }
    void InitializeAnalytics();

    // Hands a normalised event to the service now, or holds it until the settle time has passed.
    static void SendWhenSettled(const std::string& name, const std::string& parameterName, int64_t parameterValue);
    // The id events carry: the setting, else one made once and kept in the preference store.
    static std::string UserId();

    engine::AnalyticsService::DependencyStatus dependencyStatus = engine::AnalyticsService::DependencyStatus::UnavailableOther;
    bool analyticsInitialized = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct HeldEvent {
        double dueRealtime;
        std::string name;
        std::string parameterName;
        int64_t parameterValue;
    };
    void SendDue(bool all);

    static inline engine::Ref<AnalyticsSingleton> _sington;
    std::vector<HeldEvent> held_;
};
