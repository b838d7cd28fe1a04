#pragma once

#include "platform/core/Json.h"

#include <optional>
#include <string>

// The group-buy channel's content page, served through the content routes of the home page.
namespace GroupBuyChannelDemo {

// The channel page for its page key; nothing for any other key.
std::optional<Json> contentPage(const std::string& keyProms);

// How many people joined the group-buy activity: the one figure its lists and its page show.
long long boughtCount(const std::string& activityId);

}
