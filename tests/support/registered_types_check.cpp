/*
 * Makes an object of one registered type after another and asks two independent questions about
 * it: what the registry's type ids say, and what a real cast says. One list of types serves both
 * loops, so a made type is compared with itself as well as with the others.
 */
#include "tests/support/registered_types_check.h"

#include "engine/core/component.h"
#include "engine/core/type_info.h"

namespace testing_support {

std::vector<std::string> RegisteredTypesThatDisagreeWithTheirClasses() {
    std::vector<std::string> faults;
    std::vector<const engine::TypeInfo*> types = engine::TypeRegistry::All();
    for (const engine::TypeInfo* made : types) {
        if (!made->factory) continue;
        std::unique_ptr<engine::Component> instance = made->factory();
        if (instance->GetType() != made) {
            faults.push_back(made->name + " reports itself as " +
                             (instance->GetType() ? instance->GetType()->name : std::string("nothing")));
            // The later comparisons are skipped for a type that misreports itself, so it adds one
            // line.
            continue;
        }
        for (const engine::TypeInfo* other : types) {
            // Without a cast test there is nothing to compare the ids with.
            if (!other->isInstance) continue;
            bool byId = made->IsA(other);
            bool byCast = other->isInstance(instance.get());
            if (byId != byCast)
                faults.push_back(made->name + (byCast ? " is a " : " is no ") + other->name + " by cast but" +
                                 (byId ? " is" : " not") + " by its registered bases");
        }
    }
    return faults;
}

}  // namespace testing_support
