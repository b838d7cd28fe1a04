#pragma once

#include "platform/core/NSObject.h"

class TLBaseDataRequest;

// The pipeline lets a request whose last owner goes away end its transfer. A send that must go out and finish even
// when its sender is dropped right after the call (a record, a choice saved as a screen leaves) is held here from
// its start until its callback releases it. Any thread.
namespace RequestsInFlight {

void hold(const Ref<TLBaseDataRequest>& request);
// Nothing when the request is not held.
void release(const TLBaseDataRequest& request);
// Drops every held request without ending it.
void resetForTesting();

}
