/*
 * Builds chat messages and hands them to the chat kit for asynchronous sending. Each send method
 * makes the body for its kind of content, and most then go through sendMessage. The two picture
 * variants with a finish block call prepared and asyncSendMessage themselves, because they attach
 * a completion callback. The returned message comes from the start of the sending and says nothing
 * about its success.
 */
#include "src/chat/screens/ChatSendHelper.h"

#include "src/chat/screens/ChatImageOptions.h"
#include "src/chat/screens/ConvertToCommonEmoticonsHelper.h"
#include "src/foundation/TLBExtensionView.h"

#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Registration.h"
#include "platform/kits/EaseMob.h"
#include "platform/ui/UIImage.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(ChatSendHelper)

namespace {

// One source of the JPEG quality for all picture sends, whether from an image or from a file.
Ref<ChatImageOptions> pictureOptions()
{
    auto options = std::make_shared<ChatImageOptions>();
    options->setCompressionQuality(ChatSendHelper::pictureQuality);
    return options;
}

// At most 1000 wide, the height in the same ratio, redrawn at scale 1.
Ref<UIImage> resized(const Ref<UIImage>& image)
{
    if (!image)
        return nullptr;
    auto size = image->size();
    // Only the width is limited: 2000 by 1500 becomes 1000 by 750, while 800 by 3000 keeps its
    // size.
    if (size.width > ChatSendHelper::pictureMaxWidth)
        size = { ChatSendHelper::pictureMaxWidth, size.height * ChatSendHelper::pictureMaxWidth / size.width };
    return TLBExtension::scaleToSize(image, size);
}

// Common set-up of a message before sending, kept apart from the sending so that callers can still
// change it, as the variant with a message id does.
Ref<EMMessage> prepared(const std::string& username, const Ref<IEMMessageBody>& body, bool isChatGroup,
    bool requireEncryption, const Json& ext)
{
    auto message = EMMessage::make(username, { body });
    message->requireEncryption = requireEncryption;
    message->isGroup = isChatGroup;
    // Anything but a JSON object is replaced by null, so extension data is either keyed or absent.
    message->ext = ext.is_object() ? ext : Json();
    return message;
}

}

Ref<EMMessage> ChatSendHelper::sendMessage(const std::string& username, const Ref<IEMMessageBody>& body,
    bool isChatGroup, bool requireEncryption, const Json& ext)
{
    return EaseMob::sharedInstance()->asyncSendMessage(prepared(username, body, isChatGroup, requireEncryption, ext));
}

Ref<EMMessage> ChatSendHelper::sendTextMessageWithString(
    const std::string& text, const std::string& toUsername, bool isChatGroup, bool requireEncryption, const Json& ext)
{
    // Emoticons are converted before the body is made, so the sent text can differ from the typed
    // one.
    auto body = IEMMessageBody::textBody(ConvertToCommonEmoticonsHelper::convertToCommonEmoticonsNew(text));
    return sendMessage(toUsername, body, isChatGroup, requireEncryption, ext);
}

Ref<EMMessage> ChatSendHelper::sendImageMessageWithImage(
    const Ref<UIImage>& image, const std::string& toUsername, bool isChatGroup, bool requireEncryption, const Json& ext)
{
    auto body = IEMMessageBody::pictureBodyWithImage(resized(image), "image.jpg", pictureOptions()->compressionQuality);
    return sendMessage(toUsername, body, isChatGroup, requireEncryption, ext);
}

Ref<EMMessage> ChatSendHelper::sendImageMessageWithImageUrl(
    const std::string& path, const std::string& toUsername, bool isChatGroup, bool requireEncryption, const Json& ext)
{
    // Takes the part after the last slash: "/a/b/c.png" gives "c.png". A path without a slash is
    // used whole, and one ending in a slash gives an empty name.
    auto name = path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1);
    auto body = IEMMessageBody::pictureBody(path, name, pictureOptions()->compressionQuality);
    return sendMessage(toUsername, body, isChatGroup, requireEncryption, ext);
}

Ref<EMMessage> ChatSendHelper::sendImageMessageWithImageUrl(const std::string& path, const std::string& toUsername,
    bool isChatGroup, bool requireEncryption, const Json& ext, FinishBlock finish)
{
    // Unlike the overload without a finish block, this one sends a fixed file name whatever the
    // path is. The picture is passed on by path, without the width limit applied to images in
    // memory.
    auto body = IEMMessageBody::pictureBody(path, "image.jpg", pictureOptions()->compressionQuality);
    auto message = prepared(toUsername, body, isChatGroup, requireEncryption, ext);
    // The block is moved into the callback because that runs after this method has returned.
    return EaseMob::sharedInstance()->asyncSendMessage(
        message, [finish = std::move(finish)](const Ref<EMMessage>& sent, const std::optional<EMError>& error) {
            // Posted on success and on failure alike, and before finish; observers get the message
            // but not the error.
            NSNotificationCenter::defaultCenter().postNotificationName("tlnPictureDidSendFinish", sent);
            // An empty std::function throws when called, so finish may be left out only thanks to
            // this check.
            if (finish)
                finish(!error, sent);
        });
}

Ref<EMMessage> ChatSendHelper::sendImageMessageWithImage(const Ref<UIImage>& image, const std::string& toUsername,
    bool isChatGroup, bool requireEncryption, const Json& ext, const std::weak_ptr<IChatManagerDelegate>& delegate,
    const std::string& messageId, FinishBlock finish)
{
    auto body = IEMMessageBody::pictureBodyWithImage(resized(image), "image.jpg", pictureOptions()->compressionQuality);
    auto message = prepared(toUsername, body, isChatGroup, requireEncryption, ext);
    // Set before sending, so the message goes out under the caller's id instead of the one it was
    // made with.
    message->messageId = messageId;
    return EaseMob::sharedInstance()->asyncSendMessage(message,
        [delegate, finish = std::move(finish)](const Ref<EMMessage>& sent, const std::optional<EMError>& error) {
            // The weak reference keeps a pending send from holding the delegate alive. One that is
            // gone by then is skipped, and finish still runs. The delegate hears of the result
            // first; no notification is posted on this path.
            if (auto listener = delegate.lock())
                listener->didSendMessage(sent, error);
            if (finish)
                finish(!error, sent);
        });
}

Ref<EMMessage> ChatSendHelper::sendVoice(const Ref<EMChatVoice>& voice, const std::string& toUsername, bool isChatGroup,
    bool requireEncryption, const Json& ext)
{
    return sendMessage(toUsername, IEMMessageBody::voiceBody(voice), isChatGroup, requireEncryption, ext);
}

Ref<EMMessage> ChatSendHelper::sendVideo(const Ref<EMChatVideo>& video, const std::string& toUsername, bool isChatGroup,
    bool requireEncryption, const Json& ext)
{
    return sendMessage(toUsername, IEMMessageBody::videoBody(video), isChatGroup, requireEncryption, ext);
}

Ref<EMMessage> ChatSendHelper::sendLocationLatitude(double latitude, double longitude, const std::string& address,
    const std::string& toUsername, bool isChatGroup, bool requireEncryption, const Json& ext)
{
    return sendMessage(
        toUsername, IEMMessageBody::locationBody(latitude, longitude, address), isChatGroup, requireEncryption, ext);
}

Ref<EMMessage> ChatSendHelper::sendCmdMessageWithAction(
    const std::string& action, const std::string& toUsername, bool isChatGroup, bool requireEncryption, const Json& ext)
{
    // The action goes out as given, without the emoticon conversion that text messages get.
    return sendMessage(toUsername, IEMMessageBody::commandBody(action), isChatGroup, requireEncryption, ext);
}
