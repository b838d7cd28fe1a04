/*
 * Builds and updates the Json ext that describes whom a conversation is with. The two write
 * functions share one pattern: take the ext lock, copy the ext, merge in fields of the newest
 * message's ext, and store the copy with setExt. An ext that is not an object counts as absent and
 * is built anew. takeConnectedAgent changes only the Json it is given and takes no lock itself.
 */
#include "src/chat/core/TLFZXKFServiceExt.h"

#include "src/chat/core/TLFZXKFEMRegistUtil.h"
#include "src/chat/core/TLFZXKFKeFuStateModel.h"

#include "platform/kits/EMConversation.h"
#include "platform/kits/EMMessage.h"
#include "platform/kits/EaseMob.h"

#include <nlohmann/json.hpp>

#include <mutex>

namespace {

Json serviceNewestMessageExt(const Ref<EMConversation>& conversation)
{
    // Null when the conversation has no message yet; the callers test for an object before they
    // rely on it.
    auto latest = conversation->latestMessage();
    return latest ? latest->ext : Json();
}

}

void writeServiceChatExt(
    const Ref<EMConversation>& conversation, const TLFZXKFKeFuStateModel& entry, const std::string& operatorType)
{
    // Held from reading the ext to setExt, since another writer in between would have its change
    // overwritten by this copy.
    std::lock_guard extLock(TLFZXKFEMRegistUtil::conversationExtLock());
    Json ext = conversation->ext();
    Json messageExt = serviceNewestMessageExt(conversation);
    if (ext.is_object()) {
        // Empty values are skipped in an existing ext, so what is already known stays. Only
        // operatorType is replaced unconditionally.
        if (auto operatorID = JsonField::text(messageExt, "operatorID"); !operatorID.empty())
            ext["operatorID"] = operatorID;
        if (!entry.companyId.empty())
            ext["companyID"] = entry.companyId;
        if (!entry.ocsStateName.empty())
            ext["companyName"] = entry.ocsStateName;
        ext["operatorType"] = operatorType;
    } else {
        ext = Json { { "companyID", entry.companyId }, { "companyName", entry.ocsStateName },
            { "operatorType", operatorType } };
        if (messageExt.is_object())
            ext["operatorID"] = JsonField::text(messageExt, "operatorID");
    }
    conversation->setExt(ext);
}

void writeCallCentreChatExt(const Ref<EMConversation>& conversation)
{
    std::lock_guard extLock(TLFZXKFEMRegistUtil::conversationExtLock());
    Json ext = conversation->ext();
    Json messageExt = serviceNewestMessageExt(conversation);
    if (ext.is_object()) {
        // Without a message ext there is nothing to merge, so the stored ext stays as it is and
        // setExt is not called.
        if (!messageExt.is_object())
            return;
        for (const char* key : { "skillID", "operatorID" }) {
            if (auto value = JsonField::text(messageExt, key); !value.empty())
                ext[key] = value;
        }
    } else {
        // The fixed company fields are written only here; an existing ext keeps its own.
        ext = Json { { "companyID", "3" }, { "companyName", TLFZXKFEMRegistUtil::callCentreName },
            { "operatorType", "1" } };
        if (messageExt.is_object()) {
            ext["operatorID"] = JsonField::text(messageExt, "operatorID");
            ext["skillID"] = JsonField::text(messageExt, "skillID");
        }
    }
    conversation->setExt(ext);
}

bool accountCentreShowsChatList(const Ref<EMConversation>& callCentre)
{
    bool hasHistory = callCentre->latestMessage() != nullptr;
    auto conversations = EaseMob::sharedInstance()->conversations();
    if (conversations.size() < 2)
        return hasHistory;
    if (conversations.size() > 2 || hasHistory)
        return true;
    // Exactly two conversations are left here, and the call centre has no message. If one is the
    // robot's, the list would offer nothing more, so the answer is false; with a shop's
    // conversation instead it is true.
    for (const auto& each : conversations) {
        if (each->chatter == TLFZXKFEMRegistUtil::robotChatter)
            return false;
    }
    return true;
}

void takeConnectedAgent(Json& conversationExt, const Json& answerExt)
{
    if (!conversationExt.is_object())
        conversationExt = Json::object();
    for (const char* key : { "operatorID", "sessionId" }) {
        // An answer with operatorID "7" and no sessionId sets the agent and drops the session of
        // the earlier connection.
        if (auto value = JsonField::text(answerExt, key); !value.empty())
            conversationExt[key] = value;
        else
            conversationExt.erase(key);
    }
}
