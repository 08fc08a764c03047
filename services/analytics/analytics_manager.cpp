/*
 * Passes event names on to AnalyticsSink from a single instance. Instance reads the held reference
 * right after AddComponent, so it relies on Awake having claimed the object by then.
 */
#include "services/analytics/analytics_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "framework/core/persistent_instance.h"
#include "services/analytics/analytics_sink.h"

ENGINE_REGISTER(AnalyticsManager)
void AnalyticsManager::Reflect(engine::TypeBuilder<AnalyticsManager>& t) {
    t.Method("LogEvent", &AnalyticsManager::LogEvent);
}

AnalyticsManager* AnalyticsManager::Instance() {
    if (!instance) engine::GameObject::Create("AnalyticsManager")->AddComponent<AnalyticsManager>();
    return instance.Get();
}

void AnalyticsManager::Awake() {
    ClaimPersistentInstance(instance, this);
}

void AnalyticsManager::LogEvent(const std::string& eventName) { AnalyticsSink::Send(eventName); }
