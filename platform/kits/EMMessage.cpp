/*
 * Builds message bodies of each kind, turns them into JSON and back, and makes new outgoing
 * messages. The factories fill in the fields that matter for their kind and leave the others at
 * their defaults. toJson and fromJson are a pair that must agree on key names, while reading
 * tolerates absent or mistyped values. A message reaches the database through a weak store
 * pointer, which has to be set before its ext can be written back.
 */
#include "platform/kits/EMMessage.h"

#include "platform/core/Clock.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/Registration.h"
#include "platform/core/Sandbox.h"
#include "platform/kits/EMChatStore.h"
#include "platform/ui/ImagePixels.h"
#include "platform/ui/UIImage.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <cmath>

TULO_REGISTER_CLASS(EMChatVoice, TULO_PROPERTY(localPath), TULO_PROPERTY(displayName), TULO_PROPERTY(duration))
TULO_REGISTER_CLASS(EMChatVideo, TULO_PROPERTY(localPath), TULO_PROPERTY(displayName), TULO_PROPERTY(duration))
TULO_REGISTER_CLASS(IEMMessageBody, TULO_PROPERTY(messageBodyType), TULO_PROPERTY(text), TULO_PROPERTY(action))
TULO_REGISTER_CLASS(EMMessage, TULO_PROPERTY(messageId), TULO_PROPERTY(from), TULO_PROPERTY(to),
    TULO_PROPERTY(timestamp), TULO_PROPERTY(deliveryState), TULO_PROPERTY(isRead), TULO_PROPERTY(ext))

namespace {

// Shared by message ids and picture file names. It restarts at 0 with each run, so both put the
// clock's milliseconds in front of it; within a run it separates two made in the same millisecond.
std::atomic<long long> messageCounter { 0 };

// An absent key or a value of another type reads as 0, so one bad field does not throw and lose
// the whole body.
double number(const Json& value, const char* key)
{
    auto found = value.find(key);
    return found != value.end() && found->is_number() ? found->get<double>() : 0;
}

// The fallback 0 covers an absent key as well as a value that integerOr cannot turn into an
// integer.
long long integer(const Json& value, const char* key)
{
    auto found = value.find(key);
    return found != value.end() ? JsonNumber::integerOr<long long>(*found, 0) : 0;
}

std::string text(const Json& value, const char* key)
{
    auto found = value.find(key);
    return found != value.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}

Ref<IEMMessageBody> IEMMessageBody::textBody(const std::string& text)
{
    auto body = std::make_shared<IEMMessageBody>();
    body->messageBodyType = 1;
    body->text = text;
    return body;
}

Ref<IEMMessageBody> IEMMessageBody::commandBody(const std::string& action)
{
    auto body = std::make_shared<IEMMessageBody>();
    body->messageBodyType = 7;
    body->action = action;
    return body;
}

Ref<IEMMessageBody> IEMMessageBody::pictureBody(
    const std::string& localPath, const std::string& displayName, double compressionQuality)
{
    auto body = std::make_shared<IEMMessageBody>();
    body->messageBodyType = 2;
    body->localPath = localPath;
    // The local picture serves as its own thumbnail, which is why both sizes below are the same
    // too.
    body->thumbnailLocalPath = localPath;
    body->displayName = displayName;
    body->compressionQuality = compressionQuality;
    // The file is loaded just for its dimensions; when that fails, the body is still returned,
    // with both sizes left at their defaults.
    if (auto image = UIImage::imageWithContentsOfFile(localPath)) {
        body->size = image->size();
        body->thumbnailSize = image->size();
    }
    return body;
}

Ref<IEMMessageBody> IEMMessageBody::locationBody(double latitude, double longitude, const std::string& address)
{
    auto body = std::make_shared<IEMMessageBody>();
    body->messageBodyType = 4;
    body->latitude = latitude;
    body->longitude = longitude;
    body->address = address;
    return body;
}

Ref<IEMMessageBody> IEMMessageBody::voiceBody(const Ref<EMChatVoice>& voice)
{
    auto body = std::make_shared<IEMMessageBody>();
    body->messageBodyType = 5;
    // Without a voice the result is still a body of type 5, with an empty path and a duration of
    // 0, so callers get no null here.
    if (voice) {
        body->localPath = voice->localPath;
        body->displayName = voice->displayName;
        body->duration = voice->duration;
    }
    return body;
}

Ref<IEMMessageBody> IEMMessageBody::videoBody(const Ref<EMChatVideo>& video)
{
    auto body = std::make_shared<IEMMessageBody>();
    body->messageBodyType = 3;
    if (video) {
        body->localPath = video->localPath;
        body->displayName = video->displayName;
        body->duration = video->duration;
    }
    return body;
}

Ref<IEMMessageBody> IEMMessageBody::pictureBodyWithImage(
    const Ref<UIImage>& image, const std::string& displayName, double compressionQuality)
{
    auto body = std::make_shared<IEMMessageBody>();
    body->messageBodyType = 2;
    body->displayName = displayName;
    body->compressionQuality = compressionQuality;
    if (!image)
        return body;
    auto folder = Sandbox::libraryPath() + "/EaseMob/pictures";
    NSFileManager::defaultManager()->createDirectoryAtPath(folder);
    // With the clock at 1700000000.5 seconds and the counter at 4, the file is named
    // 1700000000500-5.jpg.
    auto path = folder + "/" + std::to_string(std::llround(Clock::now() * 1000)) + "-"
        + std::to_string(++messageCounter) + ".jpg";
    // FIXME: a picture that cannot be written is sent without a file; the send fails at the service instead.
    FileIO::writeFileAtomically(path, UIImageJPEGRepresentation(*image, compressionQuality));
    body->localPath = path;
    body->thumbnailLocalPath = path;
    body->size = image->size();
    body->thumbnailSize = image->size();
    return body;
}

Ref<EMChatVoice> IEMMessageBody::chatObject() const
{
    // The voice is put together anew on each call from the body's fields, so changing the returned
    // object does not change the body.
    if (messageBodyType != 5)
        return nullptr;
    auto voice = std::make_shared<EMChatVoice>();
    voice->localPath = localPath;
    voice->displayName = displayName;
    voice->duration = duration;
    return voice;
}

Json IEMMessageBody::toJson() const
{
    // All fields are written whatever the kind is, and the two sizes are flattened into four
    // numbers. A key renamed here must be renamed in fromJson as well, or the value silently reads
    // back as 0 or empty.
    return Json { { "type", messageBodyType }, { "text", text }, { "action", action }, { "localPath", localPath },
        { "remotePath", remotePath }, { "displayName", displayName }, { "thumbnailLocalPath", thumbnailLocalPath },
        { "width", size.width }, { "height", size.height }, { "thumbnailWidth", thumbnailSize.width },
        { "thumbnailHeight", thumbnailSize.height }, { "quality", compressionQuality }, { "latitude", latitude },
        { "longitude", longitude }, { "address", address }, { "duration", duration },
        { "attachmentStatus", attachmentDownloadStatus }, { "thumbnailStatus", thumbnailDownloadStatus } };
}

Ref<IEMMessageBody> IEMMessageBody::fromJson(const Json& value)
{
    if (!value.is_object())
        return nullptr;
    auto body = std::make_shared<IEMMessageBody>();
    // An absent key overwrites the member's default: without "type" the kind becomes 0, not 1.
    body->messageBodyType = integer(value, "type");
    // The leading :: picks the helper at file level; a plain text would name the body's own string
    // member.
    body->text = ::text(value, "text");
    body->action = ::text(value, "action");
    body->localPath = ::text(value, "localPath");
    body->remotePath = ::text(value, "remotePath");
    body->displayName = ::text(value, "displayName");
    body->thumbnailLocalPath = ::text(value, "thumbnailLocalPath");
    body->size = { number(value, "width"), number(value, "height") };
    body->thumbnailSize = { number(value, "thumbnailWidth"), number(value, "thumbnailHeight") };
    body->compressionQuality = number(value, "quality");
    body->latitude = number(value, "latitude");
    body->longitude = number(value, "longitude");
    body->address = ::text(value, "address");
    body->duration = integer(value, "duration");
    // Bodies stored before the download states were kept had their files.
    if (value.contains("attachmentStatus"))
        body->attachmentDownloadStatus = integer(value, "attachmentStatus");
    // Read unconditionally, an absent key would give 0, which is EMAttachmentDownloading. Skipping
    // it keeps the default EMAttachmentDownloadSuccessed.
    if (value.contains("thumbnailStatus"))
        body->thumbnailDownloadStatus = integer(value, "thumbnailStatus");
    return body;
}

Ref<EMMessage> EMMessage::make(const std::string& receiver, std::vector<Ref<IEMMessageBody>> bodies)
{
    auto message = std::make_shared<EMMessage>();
    // The clock is read once, so the number in front of the id's dash equals the timestamp.
    auto milliseconds = static_cast<long long>(std::llround(Clock::now() * 1000));
    message->messageId = std::to_string(milliseconds) + "-" + std::to_string(++messageCounter);
    message->to = receiver;
    message->conversationChatter = receiver;
    message->timestamp = milliseconds;
    // An own message never counts as unread. The sender stays empty here; EaseMob::send fills it
    // in from the login.
    message->isRead = true;
    message->messageBodies = std::move(bodies);
    return message;
}

Ref<IEMMessageBody> EMMessage::firstBody() const { return messageBodies.empty() ? nullptr : messageBodies.front(); }

bool EMMessage::updateMessageExtToDB()
{
    // False also when no store was set or the store has been closed since. Just the ext is
    // written; other changed fields of this object stay in memory.
    auto store = _store.lock();
    return store && store->updateMessageExt(messageId, ext);
}
