#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"
#include "platform/kits/EMConversation.h"
#include "platform/kits/EMMessage.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

class EMChatStore;
class NSTimer;

// A failure of the instant-messaging kit: its numeric code and a description.
struct EMError {
    int errorCode { 0 };
    std::string description;
};

// The kit's error for a recording too short to keep.
inline constexpr int EMErrorAudioRecordDurationTooShort = 1030;

// What the kit tells its listeners; every call arrives on the main queue. Each has an empty default, so a listener
// answers only what it needs.
class IChatManagerDelegate {
public:
    virtual ~IChatManagerDelegate() = default;
    virtual void didReceiveMessage(const Ref<EMMessage>&) { }
    // Command messages are not stored: the listener decides what to keep.
    virtual void didReceiveCmdMessage(const Ref<EMMessage>&) { }
    virtual void didUpdateConversationList(const std::vector<Ref<EMConversation>>&) { }
    virtual void didUnreadMessagesCountChanged() { }
    virtual void willReceiveOfflineMessages() { }
    virtual void didFinishedReceiveOfflineMessages(const std::vector<Ref<EMMessage>>&) { }
    virtual void didFinishedReceiveOfflineCmdMessages(const std::vector<Ref<EMMessage>>&) { }
    virtual void didLoginFromOtherDevice() { }
    virtual void didConnectionStateChanged(unsigned long) { }
    virtual void didSendMessage(const Ref<EMMessage>&, const std::optional<EMError>&) { }
    virtual void didReceiveHasDeliveredResponse(const std::string& /* messageId */) { }
    virtual void didReceiveHasReadResponse(const std::string& /* messageId */) { }
    virtual void didFetchingMessageAttachments(const Ref<EMMessage>&, double /* progress */) { }
    // A fetch of the message's file or thumbnail ended; its body's download states tell which.
    virtual void didMessageAttachmentsStatusChanged(const Ref<EMMessage>&, const std::optional<EMError>&) { }
    virtual void didUpdateGroupList(const std::optional<EMError>&) { }
    virtual void didInterruptionRecordAudio() { }
    virtual void proximitySensorChanged(bool /* isCloseToUser */) { }
    virtual void callSessionStatusChanged(long long /* status */, const std::string& /* chatter */) { }
};

// A voice call of the kit's call service: whom with, its id and its status (the values of EMCallSession::Status).
class EMCallSession final : public NSObject {
    TULO_OBJECT(EMCallSession, NSObject)
public:
    enum Status : long long { Disconnected = 0, Ringing, Answering, Pausing, Connecting, Connected, Accepted };
    std::string sessionId;
    std::string sessionChatter;
    long long status { Disconnected };
};

// Why a call's status changed.
enum class EMCallStatusChangedReason { Null, Hangup, Reject, Busy, Failure };

// What a call's screen hears of the call service, on the main thread.
class EMCallManagerDelegate {
public:
    virtual ~EMCallManagerDelegate() = default;
    virtual void callSessionStatusChanged(
        const Ref<EMCallSession>&, EMCallStatusChangedReason, const std::optional<EMError>&)
    {
    }
};

// The far side of the instant-messaging kit: the chat service. Headless there is no service; tests and the demo
// store install one. It hands messages to the kit with `EaseMob::receiveMessage`. Called on the main thread.
class EaseMobPeer {
public:
    virtual ~EaseMobPeer() = default;
    // Nothing when the account may log in, else the failure the service reports.
    virtual std::optional<EMError> loginWithUsername(const std::string& username, const std::string& password) = 0;
    // The messages kept for the account while it was offline; the service forgets them.
    virtual std::vector<Ref<EMMessage>> takeOfflineMessages(const std::string& /* username */) { return {}; }
    // The service takes a message of the logged-in account: nothing when accepted, else the failure.
    virtual std::optional<EMError> sendMessage(const EMMessage&) { return std::nullopt; }
    virtual void sendReadAck(const EMMessage&) { }
    // The service hands over a message's file (or its thumbnail): nothing when it did, else the failure.
    virtual std::optional<EMError> fetchAttachment(const EMMessage&, bool /* isThumbnail */) { return std::nullopt; }
};

// A group the account belongs to.
struct EMGroup {
    std::string groupId;
    std::string groupSubject;
};

// The instant-messaging client kit: started once with private-server options, one account logged in at a time
// with its own message store (a SQLite file per account in the sandbox; in memory while nobody is logged in),
// listeners told on the main queue. Every call is recorded in order (never with a password). Main thread, except
// the conversation lookups, which any thread may call.
class EaseMob final : public NSObject {
    TULO_OBJECT(EaseMob, NSObject)
public:
    using LoginCompletion = std::function<void(const Json& loginInfo, const std::optional<EMError>& error)>;
    using SendCompletion = std::function<void(const Ref<EMMessage>& message, const std::optional<EMError>& error)>;

    EaseMob();
    ~EaseMob() override;

    static Ref<EaseMob> sharedInstance();

    // The options of the private server: app key, certificate name, hosts, domains and port, all text.
    void registerPrivateServerWithOptions(const Json& options);
    const Json& privateServerOptions() const { return _options; }
    // The application and its launch options; the kit only notes that it was handed them.
    void registerSDKWithApplication();
    // A lifecycle event of the application by its handler's name ("applicationDidEnterBackground:", ...).
    void applicationEvent(const std::string& handler);
    void bindDeviceToken(const std::string& token);
    void didFailToRegisterForRemoteNotificationsWithError(const std::string& message);

    // Listeners are held weakly and told on the main queue; adding one twice keeps one entry.
    void addDelegate(const std::shared_ptr<IChatManagerDelegate>& delegate);
    void removeDelegate(const IChatManagerDelegate* delegate);

    // Logs in on a later turn of the main loop; the login info holds "username" and "token". Without a peer the
    // login fails with code 1 ("no server"). On success the account's store is opened and the messages the service
    // kept while it was offline are delivered.
    void asyncLoginWithUsername(const std::string& username, const std::string& password, LoginCompletion completion);
    // Logs off on a later turn of the main loop; the completion may be empty.
    void asyncLogoffWithUnbindDeviceToken(bool unbindDeviceToken, LoginCompletion completion);
    bool isLoggedIn() const { return _loginInfo.has_value(); }
    // The logged-in account's info ("username"); null when logged off.
    Json loginInfo() const;
    void loadAllConversationsFromDatabase();
    // The account was logged in on another device: the kit drops the login and tells its listeners.
    void didLoginFromOtherDevice();
    unsigned long connectionState() const { return _connectionState; }
    void setConnectionState(unsigned long state);

    // Push options: display style 1 shows the text; no-disturb status 0 off, 2 on.
    long long pushDisplayStyle { 1 };
    long long pushNoDisturbStatus { 0 };
    // Records "updatePushOptions:<status>" on a later turn of the main loop.
    void asyncUpdatePushOptions();
    std::vector<std::string> ignoredGroupIds;
    std::vector<EMGroup> groupList;

    // The conversations of the logged-in account, in no particular order.
    std::vector<Ref<EMConversation>> conversations() const;
    // The conversation with the chatter; made (and stored) when absent and `createIfNotExist`, else nothing.
    Ref<EMConversation> conversationForChatter(const std::string& chatter, bool createIfNotExist);
    // Removes the conversations of the chatters, keeping or deleting their messages; the number removed.
    long long removeConversationsByChatters(
        const std::vector<std::string>& chatters, bool deleteMessages, bool append2Chat);

    // Puts the message into the store at the end of its conversation; false when its id is stored already.
    bool insertMessageToDB(const Ref<EMMessage>& message);
    // Sends the message of the logged-in account: stored at once as delivering, then delivered or failed as the
    // service answers on a later turn of the main loop; the completion (may be empty) and the listeners hear it.
    Ref<EMMessage> asyncSendMessage(const Ref<EMMessage>& message, SendCompletion completion = nullptr);
    Ref<EMMessage> asyncResendMessage(const Ref<EMMessage>& message, SendCompletion completion = nullptr);
    void sendReadAckForMessage(const Ref<EMMessage>& message);
    // Fetches a message's file on a later turn of the main loop: the body's state becomes downloaded or failed as
    // the service answers (stored), the listeners hear progress 1 (on success) and the status change, and the
    // completion (may be empty) the message or the failure.
    void asyncFetchMessage(const Ref<EMMessage>& message, SendCompletion completion);
    // The same for the thumbnail of a picture or video.
    void asyncFetchMessageThumbnail(const Ref<EMMessage>& message, SendCompletion completion);

    // For the peer: a message arrives. Command messages go to the listeners only; the rest are stored first.
    void receiveMessage(const Ref<EMMessage>& message);
    void receiveDeliveryAck(const std::string& messageId);
    void receiveReadAck(const std::string& messageId);
    void receiveCallStatus(long long status, const std::string& chatter);
    // For a call service: a call's status changed. The call becomes the current one, the call listeners hear the
    // change and then the chat listeners its status and chatter.
    void receiveCallStatus(
        const Ref<EMCallSession>& session, EMCallStatusChangedReason reason, const std::optional<EMError>& error);
    // The call last reported, when it is with the chatter.
    Ref<EMCallSession> callSessionWithChatter(const std::string& chatter) const;
    void addCallDelegate(const std::shared_ptr<EMCallManagerDelegate>& delegate);
    void removeCallDelegate(const EMCallManagerDelegate* delegate);

    // Recording writes a small file at the path; the meter reads the scripted level. A recording shorter than a
    // second ends with EMErrorAudioRecordDurationTooShort.
    void asyncStartRecordingAudioWithFileName(const std::string& path);
    double peekRecorderVoiceMeter() const { return _isRecording ? scriptedVoiceMeter : 0; }
    double scriptedVoiceMeter { 0.5 };
    void asyncStopRecordingAudio(std::function<void(const Ref<EMChatVoice>&, const std::optional<EMError>&)> done);
    void asyncCancelRecordingAudio();
    bool isRecordingAudio() const { return _isRecording; }
    // Plays on the platform clock for the voice's duration; the completion runs at the end, or with an error when
    // stopped or the file is missing.
    void asyncPlayAudio(const Ref<EMChatVoice>& voice, std::function<void(const std::optional<EMError>&)> done);
    void stopPlayingAudio();
    bool isPlayingAudio() const { return static_cast<bool>(_playback); }
    // 0 the speaker, 1 the receiver.
    long long audioOutputDevice { 0 };
    void enableProximitySensor();
    void disableProximitySensor();
    bool isProximitySensorEnabled() const { return _isProximityEnabled; }
    // For tests and the runner: the device was brought to or away from the ear.
    void proximityChanged(bool isCloseToUser);
    void playNewMessageSound();
    void playVibration();

    void setPeer(std::shared_ptr<EaseMobPeer> peer) { _peer = std::move(peer); }
    const std::shared_ptr<EaseMobPeer>& peer() const { return _peer; }
    // "login:9u", "logoff", "bindDeviceToken", "playNewMessageSound", ... in the order they came.
    const std::vector<std::string>& calls() const { return _calls; }
    void resetForTesting();

private:
    std::vector<std::shared_ptr<IChatManagerDelegate>> liveDelegates();
    void openStore(const std::string& username);
    void deliverOfflineMessages(const std::string& username);
    void notifyUnreadChanged();
    Ref<EMMessage> send(const Ref<EMMessage>& message, SendCompletion completion);
    void fetch(const Ref<EMMessage>& message, bool isThumbnail, SendCompletion completion);

    Json _options;
    std::optional<std::string> _loginInfo;
    std::shared_ptr<EaseMobPeer> _peer;
    std::vector<std::string> _calls;
    std::vector<std::weak_ptr<IChatManagerDelegate>> _delegates;
    std::vector<std::weak_ptr<EMCallManagerDelegate>> _callDelegates;
    Ref<EMCallSession> _currentCall;
    unsigned long _connectionState { 0 };
    std::map<std::string, Ref<EMConversation>> _conversations; // Guarded by _conversationsLock.
    std::shared_ptr<EMChatStore> _store; // Guarded by _conversationsLock.
    mutable std::mutex _conversationsLock;
    bool _isRecording { false };
    double _recordingStart { 0 };
    std::string _recordingPath;
    Ref<NSObject> _playback; // The running playback's token; its timer checks it is still the current one.
    std::function<void(const std::optional<EMError>&)> _playbackDone;
    bool _isProximityEnabled { false };
};
