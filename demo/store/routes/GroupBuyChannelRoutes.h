#pragma once

#include "platform/core/Json.h"

#include <optional>
#include <string>

class DemoState;

// The group-buy channel's content page, served through the content routes of the home page.
namespace GroupBuyChannelDemo {

// The channel page for its page key; nothing for any other key.
std::optional<Json> contentPage(const std::string& keyProms, DemoState& state);

// How many people joined the group-buy activity: the one figure its lists and its page show. The store's shoppers
// joined before the run; a member of the run counts once it paid an order of the activity, once however many it paid.
long long boughtCount(DemoState& state, const std::string& activityId);

}
