#pragma once
// A component that writes down the contact callbacks it receives, for the physics tests.
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"

namespace testing_support {

class ContactRecorder : public engine::Behaviour {
public:
    struct Entry {
        std::string what;   // "TriggerEnter", "CollisionStay", ...
        std::string other;  // the other collider's object
    };
    std::vector<Entry> entries;
    std::vector<engine::Collision> collisions;  // copies of what OnCollisionEnter received

    void OnTriggerEnter(engine::Collider* other) override { Add("TriggerEnter", other); }
    void OnTriggerStay(engine::Collider* other) override { Add("TriggerStay", other); }
    void OnTriggerExit(engine::Collider* other) override { Add("TriggerExit", other); }
    void OnCollisionEnter(const engine::Collision& c) override {
        Add("CollisionEnter", c.collider);
        collisions.push_back(c);
    }
    void OnCollisionStay(const engine::Collision& c) override { Add("CollisionStay", c.collider); }
    void OnCollisionExit(const engine::Collision& c) override { Add("CollisionExit", c.collider); }

    // The callbacks in order, runs of the same one written once ("TriggerEnter TriggerStay...").
    std::string Sequence() const {
        std::string out;
        std::string last;
        for (auto& e : entries) {
            if (e.what == last) continue;
            if (!out.empty()) out += " ";
            out += e.what;
            last = e.what;
        }
        return out;
    }
    int Count(const std::string& what) const {
        int n = 0;
        for (auto& e : entries) n += e.what == what;
        return n;
    }

private:
    void Add(const std::string& what, engine::Collider* other) {
        entries.push_back({what, other ? other->gameObject->Name() : "none"});
    }
};

}  // namespace testing_support
