#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"
#include "platform/ui/Forward.h"

#include <functional>
#include <memory>
#include <string>

class EMChatVideo;
class EMChatVoice;
class EMMessage;
class IChatManagerDelegate;
class IEMMessageBody;

// Turns what the chat screens send into messages of the instant-messaging kit and hands them over for sending.
// Every sender names the receiver's chat user, the group and encryption flags and the ext dictionary the
// customer-service system reads, attached unchanged. Each returns the message the kit accepted; the plain variants
// report no outcome (the kit tells its listeners). Any thread; the finish blocks run on the main queue.
class ChatSendHelper final : public NSObject {
    TULO_OBJECT(ChatSendHelper, NSObject)
public:
    // Whether the kit reported no error, and the message.
    using FinishBlock = std::function<void(bool isSuccess, const Ref<EMMessage>& message)>;

    // Pictures are sent at this JPEG quality and at most this wide (points, drawn at scale 1).
    static constexpr double pictureQuality = 0.6;
    static constexpr double pictureMaxWidth = 1000;

    static Ref<EMMessage> sendTextMessageWithString(const std::string& text, const std::string& toUsername,
        bool isChatGroup, bool requireEncryption, const Json& ext);
    static Ref<EMMessage> sendImageMessageWithImage(const Ref<UIImage>& image, const std::string& toUsername,
        bool isChatGroup, bool requireEncryption, const Json& ext);
    // The picture is named after the file.
    static Ref<EMMessage> sendImageMessageWithImageUrl(const std::string& path, const std::string& toUsername,
        bool isChatGroup, bool requireEncryption, const Json& ext);
    // Named "image.jpg"; posts "tlnPictureDidSendFinish" with the message, then calls finish, whatever the outcome.
    static Ref<EMMessage> sendImageMessageWithImageUrl(const std::string& path, const std::string& toUsername,
        bool isChatGroup, bool requireEncryption, const Json& ext, FinishBlock finish);
    // The message takes the given id; the delegate (held weakly) hears the send result before finish runs.
    static Ref<EMMessage> sendImageMessageWithImage(const Ref<UIImage>& image, const std::string& toUsername,
        bool isChatGroup, bool requireEncryption, const Json& ext, const std::weak_ptr<IChatManagerDelegate>& delegate,
        const std::string& messageId, FinishBlock finish);
    static Ref<EMMessage> sendVoice(const Ref<EMChatVoice>& voice, const std::string& toUsername, bool isChatGroup,
        bool requireEncryption, const Json& ext);
    static Ref<EMMessage> sendVideo(const Ref<EMChatVideo>& video, const std::string& toUsername, bool isChatGroup,
        bool requireEncryption, const Json& ext);
    static Ref<EMMessage> sendLocationLatitude(double latitude, double longitude, const std::string& address,
        const std::string& toUsername, bool isChatGroup, bool requireEncryption, const Json& ext);
    static Ref<EMMessage> sendCmdMessageWithAction(const std::string& action, const std::string& toUsername,
        bool isChatGroup, bool requireEncryption, const Json& ext);
    static Ref<EMMessage> sendMessage(const std::string& username, const Ref<IEMMessageBody>& body, bool isChatGroup,
        bool requireEncryption, const Json& ext);
};
