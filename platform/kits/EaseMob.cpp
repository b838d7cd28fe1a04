/*
 * Runs the chat kit's session: login, the account's store, sending and receiving, calls, recording
 * and playback. Requests go to _peer, which plays the server, mostly from blocks queued on the
 * main queue that hold the kit weakly; results go to the completion and then to the delegates.
 * _conversationsLock guards _store and _conversations, which are replaced together when the
 * account changes. The other members are used without a lock, so calls touching them must not
 * overlap. Many operations also append to _calls, a running record of what was asked of the kit.
 */
#include "platform/kits/EaseMob.h"

#include "platform/core/Clock.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/Registration.h"
#include "platform/core/Sandbox.h"
#include "platform/kits/EMChatStore.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

namespace {

Ref<EaseMob> easeMobInstance;

// An account name that can be one folder of the sandbox.
bool isOneSegment(const std::string& name)
{
    // The name becomes a folder under the library path, so a slash is refused, and "." and ".."
    // are ruled out by name because they would pass the character test. "ann.b-1" is accepted,
    // "a/b" and "" are not. Taking unsigned char matters: isalnum is undefined for negative
    // values, which bytes of non-ASCII text can be as plain char.
    return !name.empty() && name != "." && name != ".." && std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '-' || c == '_' || c == '.';
    });
}

}

TULO_REGISTER_CLASS(EaseMob, TULO_SHARED(&EaseMob::sharedInstance))
TULO_REGISTER_CLASS(EMCallSession)

EaseMob::EaseMob()
    : _store(EMChatStore::open("", ""))
{
}

EaseMob::~EaseMob() = default;

Ref<EaseMob> EaseMob::sharedInstance()
{
    // Created on first use and held by the file-level reference, so the instance outlives its
    // callers and the weak references in queued blocks normally still resolve.
    if (!easeMobInstance)
        easeMobInstance = std::make_shared<EaseMob>();
    return easeMobInstance;
}

void EaseMob::registerPrivateServerWithOptions(const Json& options)
{
    _options = options;
    _calls.push_back("registerPrivateServer");
}

void EaseMob::registerSDKWithApplication() { _calls.push_back("registerSDKWithApplication"); }

void EaseMob::applicationEvent(const std::string& handler) { _calls.push_back(handler); }

void EaseMob::bindDeviceToken(const std::string&) { _calls.push_back("bindDeviceToken"); }

void EaseMob::didFailToRegisterForRemoteNotificationsWithError(const std::string&)
{
    _calls.push_back("didFailToRegisterForRemoteNotifications");
}

void EaseMob::addDelegate(const std::shared_ptr<IChatManagerDelegate>& delegate)
{
    // Removing first keeps a delegate from being listed, and so called, twice; adding it again
    // moves it to the end of the order.
    removeDelegate(delegate.get());
    _delegates.push_back(delegate);
}

void EaseMob::removeDelegate(const IChatManagerDelegate* delegate)
{
    // The list holds weak pointers, so each removal also sweeps out entries whose delegate has
    // died.
    std::erase_if(_delegates, [delegate](const std::weak_ptr<IChatManagerDelegate>& entry) {
        auto live = entry.lock();
        return !live || live.get() == delegate;
    });
}

std::vector<std::shared_ptr<IChatManagerDelegate>> EaseMob::liveDelegates()
{
    // Callers loop over these strong copies instead of _delegates, so a delegate may add or remove
    // delegates in its callback without invalidating the loop. One removed during a round is still
    // called in that round.
    std::vector<std::shared_ptr<IChatManagerDelegate>> live;
    for (auto& entry : _delegates) {
        if (auto delegate = entry.lock())
            live.push_back(delegate);
    }
    return live;
}

void EaseMob::openStore(const std::string& username)
{
    // The new store is opened before the lock is taken, so other threads do not wait for the file
    // system. An empty name, as used on logoff, fails isOneSegment and ends up with the in-memory
    // store.
    std::shared_ptr<EMChatStore> store;
    if (isOneSegment(username)) {
        auto folder = Sandbox::libraryPath() + "/EaseMob/" + username;
        NSFileManager::defaultManager()->createDirectoryAtPath(folder);
        store = EMChatStore::open(folder + "/chat.sqlite3", username);
    }
    // FIXME: an account whose store cannot be opened still chats, with a history that ends with the run.
    if (!store)
        store = EMChatStore::open("", username);
    std::lock_guard lock(_conversationsLock);
    _store = std::move(store);
    // The conversation objects belong to the previous store, so they are dropped in the same
    // locked step that replaces it; otherwise a lookup could return one from another account.
    _conversations.clear();
}

void EaseMob::asyncLoginWithUsername(
    const std::string& username, const std::string& password, LoginCompletion completion)
{
    _calls.push_back("login:" + username);
    WeakRef<EaseMob> weakSelf = self<EaseMob>();
    // The login runs as a queued block, so the completion is not called before this method has
    // returned.
    DispatchQueue::main()->async([weakSelf, username, password, completion = std::move(completion)] {
        auto strongSelf = weakSelf.lock();
        std::optional<EMError> error;
        if (!strongSelf || !strongSelf->_peer)
            error = EMError { 1, "no server" };
        else
            error = strongSelf->_peer->loginWithUsername(username, password);
        if (!error && strongSelf) {
            strongSelf->_loginInfo = username;
            // The order counts: the conversations are loaded from whichever store is current, so
            // the account's own has to be open first.
            strongSelf->openStore(username);
            strongSelf->loadAllConversationsFromDatabase();
        }
        // Using strongSelf without a check holds because a vanished kit has set the error above,
        // and with an error loginInfo() is not evaluated.
        if (completion)
            completion(error ? Json() : strongSelf->loginInfo(), error);
        // Offline messages follow the completion, so the app learns of its login before the first
        // message callback arrives.
        if (!error && strongSelf)
            strongSelf->deliverOfflineMessages(username);
    });
}

void EaseMob::deliverOfflineMessages(const std::string& username)
{
    if (!_peer)
        return;
    auto offline = _peer->takeOfflineMessages(username);
    if (offline.empty())
        return;
    std::vector<Ref<EMMessage>> messages;
    std::vector<Ref<EMMessage>> commands;
    // Commands are passed on without being stored. Other messages are kept for the callbacks just
    // when the insert succeeds, so one whose id is already in the store is not announced again: a
    // text, a command and an already stored text give one message and one command.
    for (auto& message : offline) {
        message->isOfflineMessage = true;
        auto body = message->firstBody();
        if (body && body->messageBodyType == 7)
            commands.push_back(message);
        else if (insertMessageToDB(message))
            messages.push_back(message);
    }
    for (auto& delegate : liveDelegates())
        delegate->willReceiveOfflineMessages();
    // Each command is announced singly here and again in the batch at the end, so a delegate that
    // implements both callbacks sees it twice.
    for (auto& command : commands) {
        for (auto& delegate : liveDelegates())
            delegate->didReceiveCmdMessage(command);
    }
    for (auto& delegate : liveDelegates()) {
        delegate->didFinishedReceiveOfflineMessages(messages);
        delegate->didFinishedReceiveOfflineCmdMessages(commands);
    }
    notifyUnreadChanged();
}

void EaseMob::asyncLogoffWithUnbindDeviceToken(bool unbindDeviceToken, LoginCompletion completion)
{
    _calls.push_back(unbindDeviceToken ? "logoff:unbind" : "logoff");
    // The account and its store are gone as soon as this method returns; just the completion waits
    // for the main queue.
    _loginInfo.reset();
    openStore("");
    DispatchQueue::main()->async([completion = std::move(completion)] {
        if (completion)
            completion(Json(), std::nullopt);
    });
}

Json EaseMob::loginInfo() const
{
    // Null stands for nobody logged in, which callers can tell from an object with a username.
    if (!_loginInfo)
        return nullptr;
    return Json { { "username", *_loginInfo }, { "token", "" } };
}

void EaseMob::loadAllConversationsFromDatabase()
{
    _calls.push_back("loadAllConversationsFromDatabase");
    std::lock_guard lock(_conversationsLock);
    for (auto& row : _store->conversations()) {
        // The subscript adds an empty entry for a chatter not seen yet. A conversation already in
        // the map keeps its object, so references held by the app stay current, and merely gets
        // the store and the stored ext attached again.
        auto& conversation = _conversations[row.chatter];
        if (!conversation) {
            conversation = std::make_shared<EMConversation>();
            conversation->chatter = row.chatter;
            conversation->isGroup = row.isGroup;
        }
        conversation->attach(_store, row.ext);
    }
}

void EaseMob::didLoginFromOtherDevice()
{
    // The session is ended before the delegates are told, so a delegate asking for loginInfo() in
    // the callback already gets null.
    _loginInfo.reset();
    openStore("");
    for (auto& delegate : liveDelegates())
        delegate->didLoginFromOtherDevice();
}

void EaseMob::setConnectionState(unsigned long state)
{
    _connectionState = state;
    for (auto& delegate : liveDelegates())
        delegate->didConnectionStateChanged(state);
}

void EaseMob::asyncUpdatePushOptions()
{
    WeakRef<EaseMob> weakSelf = self<EaseMob>();
    DispatchQueue::main()->async([weakSelf] {
        // The status is read when the block runs, so options changed after the call but before the
        // block are the ones recorded.
        if (auto strongSelf = weakSelf.lock())
            strongSelf->_calls.push_back("updatePushOptions:" + std::to_string(strongSelf->pushNoDisturbStatus));
    });
}

std::vector<Ref<EMConversation>> EaseMob::conversations() const
{
    std::lock_guard lock(_conversationsLock);
    std::vector<Ref<EMConversation>> all;
    for (auto& [chatter, conversation] : _conversations)
        all.push_back(conversation);
    return all;
}

Ref<EMConversation> EaseMob::conversationForChatter(const std::string& chatter, bool createIfNotExist)
{
    // Lookup and creation share one lock, so two threads asking for the same new chatter get the
    // same object. The store's own lock is taken inside this one; code holding the store's lock
    // must not wait for _conversationsLock.
    std::lock_guard lock(_conversationsLock);
    auto found = _conversations.find(chatter);
    if (found != _conversations.end())
        return found->second;
    if (!createIfNotExist)
        return nullptr;
    auto conversation = std::make_shared<EMConversation>();
    conversation->chatter = chatter;
    _store->addConversation(chatter, false);
    conversation->attach(_store, nullptr);
    _conversations[chatter] = conversation;
    return conversation;
}

long long EaseMob::removeConversationsByChatters(const std::vector<std::string>& chatters, bool deleteMessages, bool)
{
    long long removed = 0;
    std::vector<Ref<EMConversation>> remaining;
    {
        std::lock_guard lock(_conversationsLock);
        for (auto& chatter : chatters) {
            bool wasKnown = _conversations.erase(chatter) > 0;
            // The store is asked first because || would skip it once wasKnown is true, leaving the
            // row in place. A chatter counts once if either the map or the store had it; one
            // listed twice adds nothing the second time.
            if (_store->removeConversation(chatter, deleteMessages) || wasKnown)
                ++removed;
        }
        for (auto& [chatter, conversation] : _conversations)
            remaining.push_back(conversation);
    }
    // The list was copied under the lock and the delegates are called after its release, since
    // they may call back into methods that take it.
    for (auto& delegate : liveDelegates())
        delegate->didUpdateConversationList(remaining);
    notifyUnreadChanged();
    return removed;
}

bool EaseMob::insertMessageToDB(const Ref<EMMessage>& message)
{
    if (!message)
        return false;
    // The shared pointer keeps this store alive for the insert even if the account changes
    // meanwhile, and the insert itself does not hold up users of the conversation map.
    std::shared_ptr<EMChatStore> store;
    {
        std::lock_guard lock(_conversationsLock);
        store = _store;
    }
    if (!store->insertMessage(*message))
        return false;
    // Called for its effect: the store has the conversation's row by now, and this puts the
    // matching object into the map. It takes _conversationsLock itself, so the lock must be free
    // here.
    conversationForChatter(message->conversationChatter, true);
    return true;
}

Ref<EMMessage> EaseMob::send(const Ref<EMMessage>& message, SendCompletion completion)
{
    if (_loginInfo)
        message->from = *_loginInfo;
    message->isRead = true;
    message->deliveryState = eMessageDeliveryState_Delivering;
    auto body = message->firstBody();
    bool isCommand = body && body->messageBodyType == 7;
    // Sending and resending share this path. A first send inserts the row; on a resend the insert
    // reports false because the id is stored, and the row is updated instead, for example from
    // state 3 (failure) back to 1 (delivering). Commands (type 7) are not stored at all.
    if (!isCommand && !insertMessageToDB(message)) {
        std::lock_guard lock(_conversationsLock);
        _store->updateMessage(*message);
    }
    _calls.push_back(std::string("send:") + (isCommand ? "cmd:" + body->action : message->messageId));
    WeakRef<EaseMob> weakSelf = self<EaseMob>();
    DispatchQueue::main()->async([weakSelf, message, isCommand, completion = std::move(completion)] {
        auto strongSelf = weakSelf.lock();
        std::optional<EMError> error;
        // The login is checked when the block runs, so a logoff between the call and the block
        // makes the send fail.
        if (!strongSelf || !strongSelf->_peer || !strongSelf->_loginInfo)
            error = EMError { 1, "not logged in" };
        else
            error = strongSelf->_peer->sendMessage(*message);
        // The block shares the message object with the caller, who sees its state change from
        // delivering to delivered or failure without loading it again.
        message->deliveryState = error ? eMessageDeliveryState_Failure : eMessageDeliveryState_Delivered;
        if (strongSelf && !isCommand) {
            std::lock_guard lock(strongSelf->_conversationsLock);
            strongSelf->_store->updateMessage(*message);
        }
        if (completion)
            completion(message, error);
        if (strongSelf) {
            for (auto& delegate : strongSelf->liveDelegates())
                delegate->didSendMessage(message, error);
        }
    });
    // Returned while still in the delivering state; the outcome arrives through the completion and
    // didSendMessage.
    return message;
}

Ref<EMMessage> EaseMob::asyncSendMessage(const Ref<EMMessage>& message, SendCompletion completion)
{
    return send(message, std::move(completion));
}

Ref<EMMessage> EaseMob::asyncResendMessage(const Ref<EMMessage>& message, SendCompletion completion)
{
    return send(message, std::move(completion));
}

void EaseMob::sendReadAckForMessage(const Ref<EMMessage>& message)
{
    // The flag set below makes this a one-time step for a message object: a second call neither
    // writes, sends nor notifies.
    if (!message || message->isReadAcked)
        return;
    message->isReadAcked = true;
    message->isRead = true;
    {
        std::lock_guard lock(_conversationsLock);
        _store->updateMessage(*message);
    }
    _calls.push_back("readAck:" + message->messageId);
    if (_peer)
        _peer->sendReadAck(*message);
    notifyUnreadChanged();
}

void EaseMob::asyncFetchMessage(const Ref<EMMessage>& message, SendCompletion completion)
{
    _calls.push_back("fetch:" + (message ? message->messageId : std::string()));
    fetch(message, false, std::move(completion));
}

void EaseMob::asyncFetchMessageThumbnail(const Ref<EMMessage>& message, SendCompletion completion)
{
    _calls.push_back("fetchThumbnail:" + (message ? message->messageId : std::string()));
    fetch(message, true, std::move(completion));
}

void EaseMob::fetch(const Ref<EMMessage>& message, bool isThumbnail, SendCompletion completion)
{
    // The conditional yields the member itself, not a copy, so the assignment lands in the status
    // that was asked for. It is set before the block is queued, so the caller sees the download as
    // running at once.
    if (auto body = message ? message->firstBody() : nullptr)
        (isThumbnail ? body->thumbnailDownloadStatus : body->attachmentDownloadStatus) = EMAttachmentDownloading;
    WeakRef<EaseMob> weakSelf = self<EaseMob>();
    DispatchQueue::main()->async([weakSelf, message, isThumbnail, completion = std::move(completion)] {
        auto strongSelf = weakSelf.lock();
        std::optional<EMError> error;
        if (!strongSelf || !message)
            error = EMError { 1, "no message" };
        else if (strongSelf->_peer)
            error = strongSelf->_peer->fetchAttachment(*message, isThumbnail);
        if (auto body = message ? message->firstBody() : nullptr) {
            (isThumbnail ? body->thumbnailDownloadStatus : body->attachmentDownloadStatus)
                = error ? EMAttachmentDownloadFailure : EMAttachmentDownloadSuccessed;
        }
        if (strongSelf && message) {
            {
                std::lock_guard lock(strongSelf->_conversationsLock);
                if (strongSelf->_store)
                    strongSelf->_store->updateMessage(*message);
            }
            // After a success a delegate gets two calls, the attachment callback and then the
            // status change; after a failure just the status change, with the error.
            for (auto& delegate : strongSelf->liveDelegates()) {
                if (!error)
                    delegate->didFetchingMessageAttachments(message, 1);
                delegate->didMessageAttachmentsStatusChanged(message, error);
            }
        }
        if (completion)
            completion(message, error);
    });
}

void EaseMob::receiveMessage(const Ref<EMMessage>& message)
{
    if (!message)
        return;
    auto body = message->firstBody();
    // A command goes straight to the delegates and leaves neither a stored message nor a change in
    // the unread count.
    if (body && body->messageBodyType == 7) {
        for (auto& delegate : liveDelegates())
            delegate->didReceiveCmdMessage(message);
        return;
    }
    // An id that is already stored stops here, so a message delivered twice is announced once.
    if (!insertMessageToDB(message))
        return;
    for (auto& delegate : liveDelegates())
        delegate->didReceiveMessage(message);
    notifyUnreadChanged();
}

void EaseMob::receiveDeliveryAck(const std::string& messageId)
{
    for (auto& delegate : liveDelegates())
        delegate->didReceiveHasDeliveredResponse(messageId);
}

void EaseMob::receiveReadAck(const std::string& messageId)
{
    for (auto& delegate : liveDelegates())
        delegate->didReceiveHasReadResponse(messageId);
}

void EaseMob::receiveCallStatus(long long status, const std::string& chatter)
{
    for (auto& delegate : liveDelegates())
        delegate->callSessionStatusChanged(status, chatter);
}

void EaseMob::receiveCallStatus(
    const Ref<EMCallSession>& session, EMCallStatusChangedReason reason, const std::optional<EMError>& error)
{
    if (!session)
        return;
    // Stored before the listeners run, so callSessionWithChatter finds the session from inside
    // their callback. It stays until another session reports a status or the kit is reset.
    _currentCall = session;
    std::vector<std::shared_ptr<EMCallManagerDelegate>> listeners;
    for (auto& entry : _callDelegates) {
        if (auto listener = entry.lock())
            listeners.push_back(listener);
    }
    for (auto& listener : listeners)
        listener->callSessionStatusChanged(session, reason, error);
    // The chat delegates hear of the same change through the other overload, after the call
    // listeners.
    receiveCallStatus(session->status, session->sessionChatter);
}

Ref<EMCallSession> EaseMob::callSessionWithChatter(const std::string& chatter) const
{
    // Just the session that last reported a status can be found; an earlier call with another
    // chatter gives null.
    return _currentCall && _currentCall->sessionChatter == chatter ? _currentCall : nullptr;
}

void EaseMob::addCallDelegate(const std::shared_ptr<EMCallManagerDelegate>& delegate)
{
    removeCallDelegate(delegate.get());
    _callDelegates.push_back(delegate);
}

void EaseMob::removeCallDelegate(const EMCallManagerDelegate* delegate)
{
    std::erase_if(_callDelegates, [delegate](const std::weak_ptr<EMCallManagerDelegate>& entry) {
        auto live = entry.lock();
        return !live || live.get() == delegate;
    });
}

void EaseMob::notifyUnreadChanged()
{
    for (auto& delegate : liveDelegates())
        delegate->didUnreadMessagesCountChanged();
}

void EaseMob::asyncStartRecordingAudioWithFileName(const std::string& path)
{
    _calls.push_back("startRecording");
    _isRecording = true;
    // Starting again while recording replaces both start time and path, so the length counts from
    // the latest start.
    _recordingStart = Clock::now();
    _recordingPath = path;
}

void EaseMob::asyncStopRecordingAudio(std::function<void(const Ref<EMChatVoice>&, const std::optional<EMError>&)> done)
{
    _calls.push_back("stopRecording");
    bool wasRecording = _isRecording;
    _isRecording = false;
    auto seconds = Clock::now() - _recordingStart;
    Ref<EMChatVoice> voice;
    std::optional<EMError> error;
    // The flag is tested as well because the start time of an earlier recording would otherwise
    // pass as a long one. A recording of 0.9 seconds is refused; one of 2.7 seconds is accepted
    // with a duration of 2, as the cast drops the fraction.
    if (!wasRecording || seconds < 1) {
        error = EMError { EMErrorAudioRecordDurationTooShort, "recording too short" };
    } else {
        // The recorded sound stands in as a small fixed file: headless there is no microphone.
        FileIO::writeFileAtomically(_recordingPath, "#!AMR\n");
        voice = std::make_shared<EMChatVoice>();
        voice->localPath = _recordingPath;
        // For "/a/b/rec.amr" this gives "rec.amr". Without a slash rfind returns npos, and adding
        // 1 wraps to 0, which keeps the whole path.
        voice->displayName = _recordingPath.substr(_recordingPath.rfind('/') + 1);
        voice->duration = static_cast<long long>(seconds);
    }
    DispatchQueue::main()->async([voice, error, done = std::move(done)] {
        if (done)
            done(voice, error);
    });
}

void EaseMob::asyncCancelRecordingAudio()
{
    _calls.push_back("cancelRecording");
    // With the flag cleared, a later stop reports the recording as too short and writes no file.
    _isRecording = false;
}

void EaseMob::asyncPlayAudio(const Ref<EMChatVoice>& voice, std::function<void(const std::optional<EMError>&)> done)
{
    // A sound still playing is ended first, and its callback gets the "stopped" error before the
    // new sound's state is set.
    stopPlayingAudio();
    if (!voice || !NSFileManager::defaultManager()->fileExistsAtPath(voice->localPath)) {
        DispatchQueue::main()->async([done = std::move(done)] {
            if (done)
                done(EMError { 2, "no sound file" });
        });
        return;
    }
    _calls.push_back("play:" + voice->displayName);
    // The token identifies this one playback, since a queued timer is not cancelled. If a sound of
    // 10 seconds is replaced after 4 by one of 20, the first timer fires at 10, finds its token
    // gone and does nothing; the second ends its own sound at 24.
    auto token = std::make_shared<NSObject>();
    _playback = token;
    _playbackDone = std::move(done);
    WeakRef<EaseMob> weakSelf = self<EaseMob>();
    WeakRef<NSObject> weakToken = token;
    // A sound with a duration of 0 still plays for one second before it reports its end.
    DispatchQueue::main()->after(static_cast<double>(std::max(1LL, voice->duration)), [weakSelf, weakToken] {
        auto strongSelf = weakSelf.lock();
        auto strongToken = weakToken.lock();
        if (!strongSelf || !strongToken || strongSelf->_playback != strongToken)
            return;
        strongSelf->_playback = nullptr;
        // The playback is cleared and the callback moved out before the call, so the callback can
        // start the next sound without its state being overwritten here.
        auto playbackDone = std::move(strongSelf->_playbackDone);
        if (playbackDone)
            playbackDone(std::nullopt);
    });
}

void EaseMob::stopPlayingAudio()
{
    // With nothing playing there is neither a record nor a callback, so asyncPlayAudio can call
    // this each time.
    if (!_playback)
        return;
    _calls.push_back("stopPlaying");
    _playback = nullptr;
    auto playbackDone = std::move(_playbackDone);
    if (playbackDone)
        playbackDone(EMError { 3, "stopped" });
}

void EaseMob::enableProximitySensor()
{
    _calls.push_back("enableProximitySensor");
    _isProximityEnabled = true;
}

void EaseMob::disableProximitySensor()
{
    _calls.push_back("disableProximitySensor");
    _isProximityEnabled = false;
}

void EaseMob::proximityChanged(bool isCloseToUser)
{
    // Readings that arrive while the sensor is disabled change nothing and reach no delegate.
    if (!_isProximityEnabled)
        return;
    // Set before the delegates are called, so they can already read the new device: 1 when close
    // to the user, otherwise 0.
    audioOutputDevice = isCloseToUser ? 1 : 0;
    for (auto& delegate : liveDelegates())
        delegate->proximitySensorChanged(isCloseToUser);
}

void EaseMob::playNewMessageSound() { _calls.push_back("playNewMessageSound"); }

void EaseMob::playVibration() { _calls.push_back("playVibration"); }

void EaseMob::resetForTesting()
{
    // Comes first because it still runs a pending playback callback and appends to _calls; the
    // record is therefore cleared last.
    stopPlayingAudio();
    openStore("");
    _options = Json();
    _loginInfo.reset();
    _peer.reset();
    _delegates.clear();
    _callDelegates.clear();
    _currentCall = nullptr;
    _connectionState = 0;
    pushDisplayStyle = 1;
    pushNoDisturbStatus = 0;
    ignoredGroupIds.clear();
    groupList.clear();
    _isRecording = false;
    _isProximityEnabled = false;
    audioOutputDevice = 0;
    _calls.clear();
}
