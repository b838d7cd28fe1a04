/*
 * Sends the compose screen's three requests to wbEngine and takes the answers back by selector
 * name. A post ends in finishPost, a friend request in showFriends or friendsFailed. Following
 * takes two steps: the relation is checked first, and only a reply that says "not yet" leads to
 * the add request. Replies come in as loosely typed values, so the handlers test the shape before
 * they read a field.
 */
#include "src/ShareModule/TLFTencentWeiBoVC.h"

#include "src/ui/controls/TLBUITools.h"

#include "platform/core/NSBundle.h"
#include "platform/core/Registration.h"
#include "platform/net/ParsedURL.h"

#include <nlohmann/json.hpp>

namespace {

// Answers to the add request end here: following goes along with the post, and its outcome is not
// shown to the user.
Value ignoreTencentReply(TLFTencentWeiBoVC&, const Values&) { return Value(); }

// Adapts a one-argument handler to the registry's argument list. A call without arguments hands
// the handler an empty Value, so arguments[0] is never read from an empty list.
template <void (TLFTencentWeiBoVC::*method)(const Value&)>
Value forwardTencentReply(TLFTencentWeiBoVC& self, const Values& arguments)
{
    (self.*method)(arguments.empty() ? Value() : arguments[0]);
    return Value();
}

// A missing or non-string setting gives an empty name. The name serves both as a request parameter
// and as the key looked up in the relation reply.
std::string officialAccountName()
{
    const auto value = NSBundle::mainBundle()->setting("TLFTencentWeiBoShareManager.officialAccountName");
    return value.is_string() ? value.get<std::string>() : std::string();
}

}

// These names must match the selector strings passed to the engine below to the letter, colon
// included.
TULO_REGISTER_CLASS(TLFTencentWeiBoVC, TULO_METHOD("successCallBack:", forwardTencentReply<&TLFTencentWeiBoVC::successCallBack>),
    TULO_METHOD("failureCallBack:", forwardTencentReply<&TLFTencentWeiBoVC::failureCallBack>),
    TULO_METHOD("getRelationShipSuccess:", forwardTencentReply<&TLFTencentWeiBoVC::getRelationShipSuccess>),
    TULO_METHOD("getRelationShipFail:", forwardTencentReply<&TLFTencentWeiBoVC::getRelationShipFail>),
    TULO_METHOD("successCallBackFriendList:", forwardTencentReply<&TLFTencentWeiBoVC::successCallBackFriendList>),
    TULO_METHOD("failureCallBackFriendList:", forwardTencentReply<&TLFTencentWeiBoVC::failureCallBackFriendList>),
    TULO_METHOD("successCallBack1:", ignoreTencentReply), TULO_METHOD("failureCallBack1:", ignoreTencentReply))

TLFTencentWeiBoVC::~TLFTencentWeiBoVC() = default;

void TLFTencentWeiBoVC::postText(const std::string& text, const std::string& pictureURL)
{
    if (!wbEngine)
        return;
    const auto self = this->self<TLFTencentWeiBoVC>();
    const auto clientIP = wbEngine->deviceIPAdress();
    // A string that does not parse as an address is dropped and the text goes out alone.
    if (ParsedURL::parse(pictureURL)) {
        wbEngine->postPictureURLTweetWithFormat("json", text, clientIP, pictureURL, "0", "", "", Json(), self,
            "successCallBack:", "failureCallBack:");
    } else {
        wbEngine->postTextTweetWithFormat(
            "json", text, clientIP, "", "", Json(), self, "successCallBack:", "failureCallBack:");
    }
}

void TLFTencentWeiBoVC::followOfficialAccount()
{
    if (wbEngine) {
        wbEngine->checkFriendWithFormat("json", officialAccountName(), "", 1, Json(), self<TLFTencentWeiBoVC>(),
            "getRelationShipSuccess:", "getRelationShipFail:");
    }
}

void TLFTencentWeiBoVC::requestFriends()
{
    if (wbEngine) {
        wbEngine->getFriendIdolListWithFormat("json", 1000, 0, 0, Json(), self<TLFTencentWeiBoVC>(),
            "successCallBackFriendList:", "failureCallBackFriendList:");
    }
}

void TLFTencentWeiBoVC::successCallBack(const Value&) { finishPost(true, "分享成功"); }

void TLFTencentWeiBoVC::failureCallBack(const Value&) { finishPost(false, "分享失败"); }

void TLFTencentWeiBoVC::getRelationShipSuccess(const Value& reply)
{
    // A reply that is not JSON turns into null and stops at the object test; value() would throw
    // on anything but an object.
    const auto answer = reply.jsonOr(Json());
    if (!answer.is_object())
        return;
    const auto account = officialAccountName();
    const auto data = answer.value("data", Json());
    // With the account "shop", {"data":{"shop":true}} means it is followed already, so nothing is
    // sent.
    if (data.is_object() && JsonDescription::boolValue(data.value(account, Json())))
        return;
    if (JsonDescription::intValue(answer.value("ret", Json())) != 0 || !wbEngine)
        return;
    wbEngine->addFriendsWithFormat(
        "json", account, "", Json(), self<TLFTencentWeiBoVC>(), "successCallBack1:", "failureCallBack1:");
}

void TLFTencentWeiBoVC::getRelationShipFail(const Value&) { TLBUITools::showToastWithMessage(std::string("分享失败")); }

void TLFTencentWeiBoVC::successCallBackFriendList(const Value& reply)
{
    const auto answer = reply.jsonOr(Json());
    const auto data = answer.is_object() ? answer.value("data", Json()) : Json();
    // No data object means no picker: the indicator goes and the screen stays as it was.
    if (!data.is_object()) {
        hideFriendsIndicator();
        return;
    }
    std::vector<std::pair<std::string, std::string>> friends;
    const auto info = data.value("info", Json());
    // A data object without an info array still opens the picker, with an empty list.
    if (info.is_array()) {
        for (const auto& record : info) {
            if (!record.is_object())
                continue;
            const auto nick = record.value("nick", Json());
            const auto head = record.value("head", Json());
            // A record without a nick keeps its place under an empty name. A head of "abc" becomes
            // "abc/50".
            friends.emplace_back(nick.is_string() ? nick.get<std::string>() : std::string(),
                (head.is_string() ? head.get<std::string>() : std::string()) + "/50");
        }
    }
    showFriends(friends);
}

void TLFTencentWeiBoVC::failureCallBackFriendList(const Value&) { friendsFailed(); }
