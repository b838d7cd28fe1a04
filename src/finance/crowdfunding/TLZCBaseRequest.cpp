/*
 * Builds the encrypted parameters of a crowdfunding request and opens its encrypted reply.
 * getDicParam gathers the common keys and the subclass's ownParams into one object and encrypts it
 * as a whole. On the way back, openedReply decrypts the envelope held in idHandleredResult, and
 * mergedReply and replyText read from what it gives.
 */
#include "src/finance/crowdfunding/TLZCBaseRequest.h"

#include "src/account/TLFUserInfo.h"
#include "src/finance/crowdfunding/TLZCPublicUnit.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

// Registered, so that a lookup from any crowdfunding request climbs to the root.
TULO_REGISTER_CLASS(TLZCBaseRequest)

std::string TLZCBaseRequest::getStrRequestURL() { return TLZCPublicUnit::servicesURL(); }

std::string TLZCBaseRequest::currentUserNo()
{
    auto user = TLFUserInfo::shared();
    return user ? user->profileID : std::string();
}

Json TLZCBaseRequest::getDicParam()
{
    Json params { { "reqType", reqType() }, { systemNoKey(), "0002" }, { "version", "0.2" } };
    if (sendsUserNo())
        params["userNo"] = currentUserNo();
    auto own = ownParams();
    // Copied last, so an operation's own key replaces a common one of the same name.
    for (const auto& [key, value] : own.items())
        params[key] = value;
    return TLZCPublicUnit::getZCRequestEncryptDict(params);
}

Json TLZCBaseRequest::openedReply() const
{
    if (!idHandleredResult.is_object())
        return Json();
    return TLZCPublicUnit::getZCResponseDecryptAES(idHandleredResult.value("encReqInfo", Json()));
}

Json TLZCBaseRequest::mergedReply() const
{
    // A reply that is no object counts as an empty one, so callers get an object either way.
    Json merged = idHandleredResult.is_object() ? idHandleredResult : Json::object();
    auto opened = openedReply();
    if (opened.is_object())
        for (const auto& [key, value] : opened.items())
            merged[key] = value;
    return merged;
}

std::optional<std::string> TLZCBaseRequest::replyText(const Json& reply, const char* key)
{
    if (!reply.is_object())
        return std::nullopt;
    auto found = reply.find(key);
    if (found == reply.end() || found->is_null())
        return std::nullopt;
    return found->is_string() ? found->get<std::string>() : JsonDescription::describe(*found);
}
