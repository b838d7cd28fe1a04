/*
 * Holds what the air-ticket requests and screens share: wrapping parameters for sending, building
 * service addresses, unpacking replies, checking advertisement links and moving a table's inset. A
 * request passes its parameters through getFJPRequestEncryptDict on the way out and its reply
 * through dataOfReply or citiesOfReply on the way back. The functions keep no state of their own;
 * the login envelope reads the current user and cookies at the moment it is built.
 */
#include "src/airtickets/api/TLFJPPublicUnit.h"

#include "src/account/TLFUserInfo.h"
#include "src/foundation/TLBCommonCrypto.h"
#include "src/network/TLFNetCookie.h"

#include "platform/core/NSBundle.h"
#include "platform/net/NSHTTPCookie.h"
#include "platform/net/ParsedURL.h"
#include "platform/ui/UIScrollView.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

namespace {

constexpr const char* airSessionCookie = "DYN_USER_CONFIRM";

// The first cookie of that name wins; without one the result is "", and "jId" is still sent.
std::string airSessionValue()
{
    for (auto& cookie : TLFNetCookie::getAllCookiesSendReq())
        if (cookie && cookie->name() == airSessionCookie)
            return cookie->value();
    return {};
}

}

Json TLFJPPublicUnit::getFJPRequestEncryptDict(const Json& params, bool needLogin)
{
    Json envelope = Json::object();
    // The text is made once: the one that is signed is the one that is sent.
    auto text = JsonDescription::jsonText((params.is_object() || params.is_array() ? params : Json::object()));
    if (!needLogin) {
        envelope["data"] = text;
        return envelope;
    }
    envelope["callFrom"] = 2;
    auto user = TLFUserInfo::shared();
    // Without a user or an id the field is left out altogether instead of going out empty.
    if (user && !user->profileID.empty())
        envelope["profileID"] = user->profileID;
    envelope["jId"] = airSessionValue();
    envelope["data"] = text;
    envelope["sign"] = TLBCommonCrypto::md5Encrypt(text + TLBCommonCrypto::keyOfAirTicket()).value_or("");
    return envelope;
}

std::string TLFJPPublicUnit::serviceURL(std::string_view path)
{
    auto base = NSBundle::mainBundle()->setting("TLFJPBaseURL");
    return base.is_string() ? base.get<std::string>() + "/travel_api/" + std::string(path) : std::string();
}

Json TLFJPPublicUnit::dataOfReply(const Json& reply)
{
    // The type is checked first because the JSON library's value() throws on anything but an
    // object.
    return reply.is_object() ? reply.value("data", Json()) : Json();
}

Json TLFJPPublicUnit::citiesOfReply(const Json& reply)
{
    auto data = dataOfReply(reply);
    auto cities = data.is_object() ? data.value("cities", Json()) : Json();
    return cities.is_array() ? cities : Json::array();
}

std::optional<std::string> TLFJPPublicUnit::webLink(const std::string& plk)
{
    // Stripping comes before the tests, so "# \n" counts as "#" and gives nothing.
    std::string link;
    for (char c : plk) {
        if (c != ' ' && c != '\n' && c != '\r')
            link += c;
    }
    if (link.empty() || link == "#")
        return std::nullopt;
    auto url = ParsedURL::parse(link);
    if (!url || !url->isHTTP())
        return std::nullopt;
    return link;
}

void TLFJPPublicUnit::scrollGapsAway(UIScrollView& scrollView, double gap)
{
    // Above the top, while the table is pulled down, the inset stays as it was last set.
    double offset = scrollView.contentOffset().y;
    if (offset < 0)
        return;
    auto inset = scrollView.contentInset();
    // With a gap of 10, an offset of 4 gives a top inset of -4 and an offset of 50 stops at -10.
    // The other three sides keep their values.
    inset.top = -std::min(offset, gap);
    scrollView.setContentInset(inset);
}
