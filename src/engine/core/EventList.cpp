/*
 * Sends wired calls in list order; a null target is passed over silently, a failed send is logged.
 */
#include "engine/core/EventList.h"

#include "engine/core/Log.h"

namespace Engine {

void Invoke(const EventList& calls) {
    for (const WiredCall& call : calls) {
        if (call.target && !call.target->SendMessage(call.method)) {
            Log::Error("No component of '{}' has the method '{}'.", call.target->Path(), call.method);
        }
    }
}

}  // namespace Engine
