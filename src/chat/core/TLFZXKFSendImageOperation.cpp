#include "src/chat/core/TLFZXKFSendImageOperation.h"

#include "src/chat/screens/ChatSendHelper.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"
#include "platform/kits/EMMessage.h"

#include <memory>

TULO_REGISTER_CLASS(TLFZXKFSendImageOperation)

void TLFZXKFSendImageOperation::initWithUrl(const std::string& path, const std::string& userName, const Json& ext,
    std::function<void(const Ref<EMMessage>& message)> didBeginSend)
{
    strImageUrl_ = path;
    strUserName_ = userName;
    dicExt_ = ext;
    blockSend_ = std::move(didBeginSend);
}

void TLFZXKFSendImageOperation::main()
{
    auto sent = std::make_shared<DispatchSemaphore>(0);
    // The picture stays where it was copied from the album: the sent message shows, opens and saves that file.
    auto message = ChatSendHelper::sendImageMessageWithImageUrl(
        strImageUrl_, strUserName_, false, false, dicExt_, [sent](bool, const Ref<EMMessage>&) { sent->signal(); });
    if (!message) {
        sent->signal();
    } else if (blockSend_) {
        DispatchQueue::main()->async([block = blockSend_, message] { block(message); });
    }
    // The finish block comes on the main queue; this thread is the operation's own.
    sent->wait(DispatchSemaphore::forever);
}
