#pragma once

#include "platform/core/Value.h"

#include <map>
#include <string>

class UIResponder;

// What a router event carries: "message" (the MessageModel), "url" (text), "kShouldResendCell" (the cell).
using ChatRouterInfo = std::map<std::string, Value>;

// A responder that acts on the router events of chat rows. Rows post an event with ChatRouter::post; it travels the
// responder chain to the first responder of this kind, whose default hands it on unchanged.
class ChatRouterResponder {
public:
    virtual ~ChatRouterResponder() = default;
    // The default passes the event on along the chain.
    virtual void routerEventWithName(const std::string& name, const ChatRouterInfo& userInfo);
};

namespace ChatRouter {

// Hands the event to the first router responder after `sender` on the responder chain; dropped when the chain ends.
void post(const UIResponder& sender, const std::string& name, const ChatRouterInfo& userInfo);

}
