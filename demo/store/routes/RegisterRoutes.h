#pragma once

#include "demo/store/DemoStore.h"

// The phone registration's SMS code: sending it to a new number and checking it. The account-security routes
// share these two paths and hand a call whose "operateType" is the registration's to these handlers.
namespace RegisterRoutes {

bool isRegistrationCall(const DemoCall& call);
DemoReply sendCode(const DemoCall& call, DemoState& state);
DemoReply checkCode(const DemoCall& call, DemoState& state);

}
