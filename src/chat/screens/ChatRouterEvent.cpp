/*
 * Carries chat row events up the responder chain: post and the default routerEventWithName call
 * each other until an override keeps the event or the chain ends.
 */
#include "src/chat/screens/ChatRouterEvent.h"

#include "platform/ui/UIResponder.h"

void ChatRouterResponder::routerEventWithName(const std::string& name, const ChatRouterInfo& userInfo)
{
    if (auto* responder = dynamic_cast<const UIResponder*>(this))
        ChatRouter::post(*responder, name, userInfo);
}

void ChatRouter::post(const UIResponder& sender, const std::string& name, const ChatRouterInfo& userInfo)
{
    // Starts after the sender; otherwise the default handler would find itself again and recurse
    // endlessly.
    for (auto responder = sender.nextResponder(); responder; responder = responder->nextResponder()) {
        if (auto handler = std::dynamic_pointer_cast<ChatRouterResponder>(responder)) {
            handler->routerEventWithName(name, userInfo);
            return;
        }
    }
}
