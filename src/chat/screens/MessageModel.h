#pragma once

#include "platform/core/NSObject.h"
#include "platform/kits/EMMessage.h"
#include "platform/ui/Forward.h"
#include "platform/ui/Geometry.h"

#include <string>

// One chat message as the chat screens show it, made by MessageModelManager from a message of the
// instant-messaging kit. In memory only. Main thread.
class MessageModel final : public NSObject {
    TULO_OBJECT(MessageModel, NSObject)
public:
    // The body kind: 1 text, 2 picture, 3 video, 4 location, 5 voice, 6 file, 7 command; a big emoticon reads 2.
    long long type { 0 };
    // The message's delivery state (1 sending, 2 delivered, 3 failed); 0 without a message.
    long long status() const { return message ? message->deliveryState : 0; }
    // Kept apart: reading the status always answers the message's own.
    void setStatus(long long status) { _status = status; }
    bool isSender { false };
    bool isRead { false };
    bool isChatGroup { false };
    const std::string& messageId() const;
    std::string headImageURL;
    std::string nickName;
    // The agent's name ("operatorName").
    std::string username;
    // Text with emoticon codes turned into system emoji.
    std::string content;
    CGSize size; // Points.
    CGSize thumbnailSize; // Points.
    std::string imageRemoteURL;
    std::string thumbnailRemoteURL;
    Ref<UIImage> image;
    Ref<UIImage> thumbnailImage;
    // Picture: the full picture; video: its thumbnail; voice: the sound file.
    std::string localPath;
    std::string remotePath;
    long long time { 0 }; // Seconds of a voice message.
    Ref<EMChatVoice> chatVoice;
    bool isPlaying { false };
    bool isPlayed { false };
    std::string address;
    double latitude { 0 }; // Degrees.
    double longitude { 0 }; // Degrees.
    Ref<IEMMessageBody> messageBody;
    Ref<EMMessage> message;
    // The evaluation card's view class ("viewType" of the ext), whether it was evaluated and its score.
    std::string viewClassStr;
    bool isEvaluated { false };
    std::string score;
    unsigned long long enumKefuStyle() const { return _enumKefuStyle; }
    // 0 call centre, 1 supplier, 2 shop, 3 robot: chooses the head picture by `isSender` and `isOnline`, which the
    // caller sets first; any other kind leaves it.
    void setEnumKefuStyle(unsigned long long kind);
    bool isOnline { false };
    // A received message's head picture (a bundle image); a sent one's the user's avatar address.
    std::string headImageName;
    // 0 a bubble by `type`, 1 an evaluation card, 2 a big emoticon.
    unsigned long long viewType { 0 };

private:
    long long _status { 0 };
    unsigned long long _enumKefuStyle { 0 };
};
