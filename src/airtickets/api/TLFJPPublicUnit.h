#pragma once

#include "platform/core/Json.h"

#include <optional>
#include <string>
#include <string_view>

class UIScrollView;

// The air-ticket service's envelope: every request of the module wraps its parameters in it. Without login the
// parameters travel as one JSON text under "data"; with login the caller's identity ("callFrom", "profileID", the
// "DYN_USER_CONFIRM" cookie as "jId") and an upper-case MD5 "sign" over that very text and the module's key come
// along. The key never travels and neither it nor "sign" or "jId" is logged.
class TLFJPPublicUnit {
public:
    // A null dictionary counts as empty. Never fails.
    static Json getFJPRequestEncryptDict(const Json& params, bool needLogin);
    // The service base (a setting the environment does not switch), "/travel_api/" and the path.
    static std::string serviceURL(std::string_view path);
    // A reply's payload "data"; null when there is none.
    static Json dataOfReply(const Json& reply);
    // The list "cities" of the payload; empty when there is none.
    static Json citiesOfReply(const Json& reply);
    // An advertisement's link with its blanks and line breaks taken out, only when it is an http(s) address;
    // nothing for an empty link, "#" or any other scheme.
    static std::optional<std::string> webLink(const std::string& plk);
    // Lets the grey gaps between sections of a plain table scroll away instead of sticking: the top inset follows
    // the offset between 0 and `gap` points.
    static void scrollGapsAway(UIScrollView& scrollView, double gap);
};
