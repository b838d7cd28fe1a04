#pragma once

#include "platform/core/NSObject.h"

class EMMessage;
class MessageModel;

// Makes the display model of a kit message. Main thread.
class MessageModelManager final : public NSObject {
    TULO_OBJECT(MessageModelManager, NSObject)
public:
    // Never nothing for a message: one without bodies gives a model of kind 0. A voice message without an ext gains
    // {"isPlayed": false} in the kit's store.
    static Ref<MessageModel> modelWithMessage(const Ref<EMMessage>& message);
};
