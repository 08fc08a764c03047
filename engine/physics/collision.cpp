/*
 * Gives range-checked access to the contact points of a collision.
 */
#include "engine/physics/collision.h"

#include <string>

#include "engine/core/log.h"

namespace engine {

const ContactPoint& Collision::GetContact(int index) const {
    // Static, so the reference returned for a bad index, such as 2 with two contacts, stays valid
    // after the call.
    static const ContactPoint kNone;
    if (index < 0 || index >= ContactCount()) {
        Log::Error("Collision::GetContact: index " + std::to_string(index) + " out of " +
                   std::to_string(ContactCount()) + " contacts");
        return kNone;
    }
    return contacts[static_cast<size_t>(index)];
}

}  // namespace engine
