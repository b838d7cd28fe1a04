#pragma once

#include "demo/store/DemoStore.h"

#include <string>

// The member's messages as the message centre lists them: one record that the centre's summary, its lists and the
// account tab's unread count all read.
namespace DemoMessages {

// The member's unread messages: the logistics messages of its orders that were not in their list when it last read
// it (the consultation replies the centre lists have been read). The promotions and notices are the device's, not
// the member's.
long long unreadCount(const DemoCall& call, DemoState& state);

// Marks the promotion message of that id read on the device of that push token, as opening its push reports; any
// other id changes nothing.
void markPromotionRead(DemoState& state, const std::string& token, const std::string& messageId);

}
