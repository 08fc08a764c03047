#pragma once
// The facade's class-wide state, kept per world so that every run (and every test) starts afresh.
#include "services/ads/sdk_manager.h"

struct SDKManager::ClassState {
    bool firstInit = true;
    int interstitialRequestCount = 0;
    InterstitialRequest lastInterstitialRequest;
};
