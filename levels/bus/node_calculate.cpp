/*
 * Keeps two counts and writes them to a text as currnum/sum: SumNode raises the right-hand number,
 * NodeChange the left, and both redraw at once.
 */
#include "levels/bus/node_calculate.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"

ENGINE_REGISTER(NodeCalculate)
void NodeCalculate::Reflect(engine::TypeBuilder<NodeCalculate>& t) {
    t.Field("sum", &NodeCalculate::sum)
        .Field("currnum", &NodeCalculate::currnum)
        .Field("showtext", &NodeCalculate::showtext)
        .Method("SumNode", &NodeCalculate::SumNode)
        .Method("NodeChange", &NodeCalculate::NodeChange)
        .Method("UpdateShowNode", &NodeCalculate::UpdateShowNode);
}

NodeCalculate* NodeCalculate::GetInstance() {
    // The search result is kept; if nothing is found, the reference stays empty and the next call
    // searches again.
    if (!_instance) _instance = engine::FindObjectOfType<NodeCalculate>();
    return _instance.Get();
}

void NodeCalculate::Awake() {
    UpdateShowNode();
}

void NodeCalculate::SumNode() {
    ++sum;
    UpdateShowNode();
}

void NodeCalculate::NodeChange() {
    ++currnum;
    UpdateShowNode();
}

void NodeCalculate::UpdateShowNode() {
    // Without a text the counts still change.
    if (showtext) showtext->SetText(std::to_string(currnum) + "/" + std::to_string(sum));
}
