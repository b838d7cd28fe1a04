#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"
#include "platform/ui/Forward.h"
#include "platform/ui/Geometry.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class EMChatStore;

// A recorded sound of the chat: its file and its length in whole seconds.
class EMChatVoice final : public NSObject {
    TULO_OBJECT(EMChatVoice, NSObject)
public:
    std::string localPath;
    std::string displayName;
    long long duration { 0 }; // Seconds.
};

// A recorded video of the chat: its file and its length in whole seconds.
class EMChatVideo final : public NSObject {
    TULO_OBJECT(EMChatVideo, NSObject)
public:
    std::string localPath;
    std::string displayName;
    long long duration { 0 }; // Seconds.
};

// Where a body's file stands on the device.
enum EMAttachmentDownloadStatus : long long {
    EMAttachmentDownloading = 0,
    EMAttachmentDownloadSuccessed = 1,
    EMAttachmentDownloadFailure = 2,
    EMAttachmentNotStarted = 3,
};

// One body of a message. The kind decides which fields mean something: 1 text (`text`), 2 picture (`localPath`,
// `remotePath`, `displayName`, `size`, `thumbnailSize`, `thumbnailLocalPath`, `compressionQuality`), 3 video, 4
// location (`latitude`, `longitude`, `address`), 5 voice (`localPath`, `remotePath`, `duration`), 6 file, 7 command
// (`action`).
class IEMMessageBody final : public NSObject {
    TULO_OBJECT(IEMMessageBody, NSObject)
public:
    static Ref<IEMMessageBody> textBody(const std::string& text);
    static Ref<IEMMessageBody> commandBody(const std::string& action);
    // A picture from a file; the size comes from the file when it can be read.
    static Ref<IEMMessageBody> pictureBody(
        const std::string& localPath, const std::string& displayName, double compressionQuality);
    // A picture from an image: encoded as JPEG at the quality into a file of the kit's own folder.
    static Ref<IEMMessageBody> pictureBodyWithImage(
        const Ref<UIImage>& image, const std::string& displayName, double compressionQuality);
    static Ref<IEMMessageBody> locationBody(double latitude, double longitude, const std::string& address);
    static Ref<IEMMessageBody> voiceBody(const Ref<EMChatVoice>& voice);
    static Ref<IEMMessageBody> videoBody(const Ref<EMChatVideo>& video);

    long long messageBodyType { 1 };
    std::string text;
    std::string action;
    std::string localPath;
    std::string remotePath;
    std::string displayName;
    std::string thumbnailLocalPath;
    CGSize size;
    CGSize thumbnailSize;
    double compressionQuality { 1 };
    double latitude { 0 };
    double longitude { 0 };
    std::string address;
    long long duration { 0 }; // Seconds.
    // The file (picture, video, voice) and the picture's or video's thumbnail: a sent body has both; a received one
    // has them once fetched (EaseMob::asyncFetchMessage, asyncFetchMessageThumbnail).
    long long attachmentDownloadStatus { EMAttachmentDownloadSuccessed };
    long long thumbnailDownloadStatus { EMAttachmentDownloadSuccessed };
    // The voice object a voice body was made of (or is read back as).
    Ref<EMChatVoice> chatObject() const;

    Json toJson() const;
    static Ref<IEMMessageBody> fromJson(const Json& value);
};

// The delivery state of a message.
enum EMMessageDeliveryState : long long {
    eMessageDeliveryState_Pending = 0,
    eMessageDeliveryState_Delivering = 1,
    eMessageDeliveryState_Delivered = 2,
    eMessageDeliveryState_Failure = 3,
};

// One message of the instant-messaging kit. A message loaded from the kit's store is a fresh object each time;
// `updateMessageExtToDB` writes the ext of this object back. Main thread, or one thread at a time.
class EMMessage final : public NSObject {
    TULO_OBJECT(EMMessage, NSObject)
public:
    // A new message to the receiver with the bodies, from the logged-in account; the kit gives it an id.
    static Ref<EMMessage> make(const std::string& receiver, std::vector<Ref<IEMMessageBody>> bodies);

    std::string messageId;
    std::string from;
    std::string to;
    // The chatter of the conversation the message belongs to: the other side, or the group id.
    std::string conversationChatter;
    bool isGroup { false };
    std::string groupSenderName;
    long long timestamp { 0 }; // Milliseconds since 1970.
    long long deliveryState { eMessageDeliveryState_Pending };
    bool isRead { false };
    bool isReadAcked { false };
    bool isOfflineMessage { false };
    bool requireEncryption { false };
    Json ext; // Null when the message has none.
    std::vector<Ref<IEMMessageBody>> messageBodies;

    // The first body, or nothing.
    Ref<IEMMessageBody> firstBody() const;
    // Writes `ext` into the kit's store; false when the message is not stored.
    bool updateMessageExtToDB();

    // For the kit.
    void setStore(std::weak_ptr<EMChatStore> store) { _store = std::move(store); }

private:
    std::weak_ptr<EMChatStore> _store;
};
