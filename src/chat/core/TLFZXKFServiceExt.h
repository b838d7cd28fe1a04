#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <string>

class EMConversation;
class TLFZXKFKeFuStateModel;

// The service description a conversation carries in its ext, written by the screens that open a chat from outside
// it, under the hub's ext lock.

// A shop's ("3") or supplier's ("2") conversation: the state entry's company and name, and the agent of the newest
// message.
void writeServiceChatExt(
    const Ref<EMConversation>& conversation, const TLFZXKFKeFuStateModel& entry, const std::string& operatorType);
// The call centre's conversation: its fixed company and name, and the agent and consultation type of the newest
// message.
void writeCallCentreChatExt(const Ref<EMConversation>& conversation);
// Whether the account centre's entry shows the conversation list instead of going on to the call centre: yes once
// the call centre has a message, or when any conversation besides it and the robot's exists.
bool accountCentreShowsChatList(const Ref<EMConversation>& callCentre);
// The agent and session of a "connected" answer taken into a conversation's ext: each key the answer holds as a
// non-empty text is copied, and each it lacks is removed, so an answer without an agent leaves no empty agent behind.
void takeConnectedAgent(Json& conversationExt, const Json& answerExt);
