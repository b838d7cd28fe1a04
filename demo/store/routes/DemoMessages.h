#pragma once

#include "demo/store/DemoStore.h"

// The member's messages as the message centre lists them: one record that the centre's summary, its lists and the
// account tab's unread count all read.
namespace DemoMessages {

// The member's unread messages: the logistics messages of its orders until it has read their list (the consultation
// replies the centre lists have been read). The promotions and notices are the device's, not the member's.
long long unreadCount(const DemoCall& call, DemoState& state);

}
