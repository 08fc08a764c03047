#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

// The bus levels' passenger counter: delivered over boarded ("3/7").
class NodeCalculate : public engine::Behaviour {
    ENGINE_COMPONENT(NodeCalculate, engine::Behaviour)
public:
    int sum = 0;
    int currnum = 0;
    engine::Ref<engine::Text> showtext;

    // The scene's counter, or none.
    static NodeCalculate* GetInstance();
    void SumNode();
    void NodeChange();
    void UpdateShowNode();

    void Awake() override;

private:
    static inline engine::Ref<NodeCalculate> _instance;
};
