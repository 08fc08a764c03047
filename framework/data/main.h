#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "framework/data/main_records.h"

// The data-access singleton: the component on the persistent object "Main", made by the first
// Sington() call and kept across scene loads. Its creation starts the game-data store; the
// records it keeps and the look-ups it offers are MainRecords'.
class Main : public engine::Behaviour, public MainRecords {
    ENGINE_COMPONENT(Main, engine::Behaviour)

public:
    Main() : MainRecords(this) {}

    // The instance; on first use creates the object "Main", keeps it across scene loads and adds
    // the component, whose creation starts the store before this returns.
    static Main* Sington();

    void Awake() override;

    // The one instance, set by Sington.
    static inline engine::Ref<Main> _mainSington;
};
