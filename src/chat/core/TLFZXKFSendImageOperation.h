#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSOperationQueue.h"

#include <functional>
#include <string>

class EMMessage;

// Sends one picture file of the chat's folder as a picture message and holds its queue's place until the send has
// ended, so that the queue's limit bounds the sends in flight. The message goes to the block on the main queue as
// soon as it exists; the file goes once the send succeeded.
class TLFZXKFSendImageOperation final : public NSOperation {
    TULO_OBJECT(TLFZXKFSendImageOperation, NSOperation)
public:
    void initWithUrl(const std::string& path, const std::string& userName, const Json& ext,
        std::function<void(const Ref<EMMessage>& message)> didBeginSend);
    void main() override;

    std::string strImageUrl_;
    std::string strUserName_;
    Json dicExt_;
    std::function<void(const Ref<EMMessage>& message)> blockSend_;
};
