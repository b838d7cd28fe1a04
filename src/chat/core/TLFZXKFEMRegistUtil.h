#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"
#include "platform/kits/EaseMob.h"
#include "platform/ui/Forward.h"

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

struct NSNotification;
class TLFZXKFRegesterKeFuRequest;

// The IM hub: registers the store user's chat account once per device, logs it in and off through the kit and
// tells everyone the outcome of each login attempt with "TLM_ZXKFUTIL_Key_KeFuLoginFinish" (user info
// {"isSuccess": Boolean}) and, on success, "TLM_ZXKFUTIL_TLN_KeFuLoginFinishChangeUnread". One attempt runs at a
// time; calls during it wait for its notification. It is also the app-wide listener of the kit: unread counts,
// alerts, the command messages of the customer-service system, previews and the conversation list of the list
// screens, and the opening of chats. Main thread, except where a method says otherwise.
class TLFZXKFEMRegistUtil final : public NSObject, public IChatManagerDelegate {
    TULO_OBJECT(TLFZXKFEMRegistUtil, NSObject)
public:
    static constexpr const char* loginFinishNotification = "TLM_ZXKFUTIL_Key_KeFuLoginFinish";
    static constexpr const char* unreadChangeNotification = "TLM_ZXKFUTIL_TLN_KeFuLoginFinishChangeUnread";
    // The store's own customer service and the robot assistant.
    static constexpr const char* callCentreChatter = "zoridireza3";
    static constexpr const char* robotChatter = "vedavevar";
    static constexpr const char* callCentreName = "途洛客服";
    // Chatter → ids of the command messages stored for display, removed at the next run's first login.
    static constexpr const char* cmdMessageRecordKey = "TLU_ZXKF_CMDMESSAGE_DELETE";

    TLFZXKFEMRegistUtil();
    ~TLFZXKFEMRegistUtil() override;

    static Ref<TLFZXKFEMRegistUtil> shareTLFZXKFEMRegistUtil();
    static void resetForTesting();

    // The store user's chat account: the profile id followed by "u"; "" when the profile id cannot be one
    // segment of an address (empty, or holding anything but letters, digits, "-" and "_").
    static std::string currentUserName();
    // The one password of every chat account (a setting).
    static std::string chatPassword();

    void registerEmAccountwithName(const std::string& name, const std::string& password);
    void loginEmAccountwithName(const std::string& name, const std::string& password);
    void loginOffEmAccount();
    bool isLogin() const;
    void setIsLogin(bool isLogin) { _isLoginMark = isLogin; }
    bool getIsLoginIngIn() const { return _isLoginIng; }

    void saveRegestUserID();
    // The chat account `name` noted as registered.
    void saveRegestUserID(const std::string& name);
    bool judgeIsRegestUserID() const;
    Json getUserRegestFromDB() const;
    void saveRegestUserToDB();
    // The record file; nothing when the caches folder cannot be made.
    static std::optional<std::string> regestFilePath();

    // The parameters plus "sign": the lower-case MD5 of the pairs and the signing word under "key", in
    // case-insensitive key order ("A=1&b=2&key=<word>"); "key" itself is not returned.
    static Json getSortDicMd5(const Json& params);
    static std::string getpinjieString(const Json& params);

    // The hosts of the addresses in the text, in order: an "http:" or "https:" address gives its host ("" when it
    // has none), any other match its whole text.
    static std::vector<std::string> getUrlHostFromString(const std::string& text);
    // The hosts links may point to (a setting).
    static std::vector<std::string> baiMingDanArray();
    // Whether the text may be sent: every host it names is an allow-listed host or lies below one.
    static bool canSendString(const std::string& text);

    // What a goods page address names: the page kind (0 goods, 1 flash sale, 2 group buy, 3 no goods page), the
    // address without its query, the goods id and the SKU id (nothing when absent). The block runs once, before
    // the method returns.
    using GoodsAddressBlock = std::function<void(long long kind, const std::string& address,
        const std::optional<std::string>& goodsId, const std::optional<std::string>& skuId)>;
    static void getGoodsIdFromUrl(const std::string& url, const GoodsAddressBlock& complete);
    // The store's web domain (a setting).
    static std::string getYuMingCurrent();
    // The page name's parts: the address less the prefix's length, after its last "/", less ".html", split at "-".
    static std::vector<std::string> getSubStr(const std::string& prefix, const std::string& url);

    // The cached lists of the customer-service web service, each with the verify code it came with (user defaults).
    static void saveUsualWordOnlyVerifyCode(const Json& code);
    static void saveUsualWords(const Json& list);
    static void saveAllOperationOnlyVerifyCode(const Json& code);
    static void saveAllOperations(const Json& list);
    static void savePartOperationOnlyVerifyCode(const Json& code);
    static void savePartOperations(const Json& list);
    static void saveManYiDuOnlyVerifyCode(const Json& code);
    static void saveManYiDus(const Json& list);
    // Null when nothing is stored.
    static Json getUsualWordOnlyVerify();
    static Json getUsualWordAry();
    static Json getAllOperationOnlyVerify();
    static Json getAllOperationAry();
    static Json getPartOperationOnlyVerify();
    static Json getPartOperationAry();
    static Json getManYiDuOnlyVerify();
    static Json getManYiDuAry();

    // The face table: face image name → the code that stands for it in a message ("faceInfo_ch.plist").
    static Json dictFace();
    static bool stringIsFace(const std::string& text);
    static std::optional<std::string> faceMeanForImgName(const std::string& imageName);
    static std::optional<std::string> imgNameForFaceMean(const std::string& meaning);

    static bool isEmotionMessageWithEMMessage(const Ref<EMMessage>& message);
    static bool isExitEmotionPackage();
    // The animated picture of a big emoticon message. From the package on the device it is answered at once;
    // otherwise nothing is answered and the picture is fetched in the background from the chat's download host
    // (10 seconds, at most 2 MB) and handed to `fetched` on the main queue (never called when the fetch fails). The
    // ext's "name" must be one file name; any other name gives nothing.
    using EmotionImageBlock = std::function<void(const Ref<UIImage>& image)>;
    static Ref<UIImage> getBigEmotionImgWithEMMessage(const Ref<EMMessage>& message, EmotionImageBlock fetched);

    // Marks a message model (a big emoticon) as shown as a picture: its "type" and "viewType" become 2. The same
    // model is returned.
    static Ref<NSObject> transformModelWithMessageModel(const Ref<NSObject>& model);

    // Bounce animations on the view's transform, ending at identity.
    static void aninamtionShrink(const Ref<UIView>& view);
    static void aninamtionShrinkQuick(const Ref<UIView>& view);

    // Services with an agent connected. Any thread: the table has its own lock.
    void hasConnectkeFu(const std::string& chatter);
    void hasDisConnectKeFu(const std::string& chatter);
    void clearAllConnect();
    bool judgeIsConnect(const std::string& chatter) const;
    bool judgeHasChattingRecord(const Ref<EMConversation>& conversation) const;
    unsigned long getConnectionState() const { return _connectionState; }

    // Unread counts, previews and the list screens' rows; any thread.
    // The unread messages of every conversation but the robot's.
    static long long setupUnreadMessageCount();
    static long long unreadMessageCountByConversation(const Ref<EMConversation>& conversation);
    // The latest message's time as the chat shows it; "" without messages.
    static std::string lastMessageTimeByConversation(const Ref<EMConversation>& conversation);
    static std::string subTitleMessageByConversation(const Ref<EMConversation>& conversation);
    // The preview of the newest message that is not a command, among the last two.
    static std::string getLastText(const Ref<EMConversation>& conversation);
    // The latest message's delivery state; 2 (delivered) without messages.
    static long long getLastMessageSendStateByConversation(const Ref<EMConversation>& conversation);
    // 0 conversation ended, 1 agent connected, 2 all agents busy, 3 agent offline, 4 system message, 5 evaluation
    // request; -1000 for anything else.
    static long long getComdMessageState(const Ref<EMMessage>& message);
    // Every conversation, newest latest message first.
    static std::vector<Ref<EMConversation>> messageSort();
    static std::vector<Ref<EMConversation>> loadDataSource() { return messageSort(); }
    // The customer-service rows: the store's own service first (made when absent), the robot never.
    static std::vector<Ref<EMConversation>> filterKeFuList();

    // Held for every write of a conversation's ext and for the one-time extension of an evaluation request's ext:
    // the hub writes them on a background queue while an open chat handles the same command on the main thread.
    static std::mutex& conversationExtLock();

    // Stores a command message for display (once per id) and notes it for removal at the next run's first login.
    static bool insertAndRecordCmdMessageToDB(const Ref<EMMessage>& message, const Ref<EMConversation>& conversation);
    static bool replaceEMmessage(const Ref<EMMessage>& message, const Ref<EMConversation>& conversation);
    // Removes the command messages noted in an earlier run; once per run, at the first successful login.
    static void deleteCmdMessages();

    // Alerts.
    bool needShowNotification(const std::string& groupId) const;
    // Plays the sound and vibration of the user's alert kind, at most once in 3 seconds.
    void playSoundAndVibration();
    void showNotificationWithMessage(const Ref<EMMessage>& message);
    static bool getAppTuiSongIsOpen();
    // 0 sound and vibration, 1 sound, 2 vibration, 3 neither.
    static unsigned long getChatMessageWarnType();
    static void setChatMessageWarnType(bool sound, bool shake);
    void setHasPush(bool hasPush);
    void setHasSound(bool hasSound);

    // Opening chats. Sets the screen as the navigation's top, replacing any chat screen there.
    static void gotoChatVC(const Ref<UIViewController>& screen, const Ref<UINavigationController>& nav);
    // True when the notification is the chat's and has been handled.
    bool chatNotifationShow(const Ref<UILocalNotification>& notification);
    // Opens the chat of the last tapped notification on the current tab.
    void gotoChatVC();
    bool judgeIsCurrentVC(const std::string& chatter) const;
    void tldOp_loginSuccessAndWillDismiss();
    void tldOp_noLoginAndCancel();
    void registerKeFuLoginNotifications();
    void unregisterKeFuLoginNotifications();
    void tln_LoginKeFuFinish(const NSNotification& notification);

    // The chat settings' clear operations.
    static bool clearChatList();
    static bool clearMessageHistory();

    // The kit's callbacks.
    void didReceiveMessage(const Ref<EMMessage>& message) override;
    void didReceiveCmdMessage(const Ref<EMMessage>& message) override;
    void didLoginFromOtherDevice() override;
    void didConnectionStateChanged(unsigned long state) override { _connectionState = state; }
    void callSessionStatusChanged(long long status, const std::string& chatter) override;

private:
    void setLoginSuccessBlockState(bool isSuccess);
    // Ends the registration or login in flight: cancelled, no longer in progress, its completions ignored.
    void endAttempt();
    void loginOffWithTable(bool clearsTable);
    // Runs on a global queue.
    void processCmdMessage(const Ref<EMMessage>& message);

    bool _isLoginIng { false };
    // Counts the attempts to register and log in; each completion acts only while its own is the latest.
    unsigned long long _attempt { 0 };
    bool _isLoginMark { false };
    bool _hasDeletedCmdMessages { false };
    Ref<TLFZXKFRegesterKeFuRequest> _regestRequest;
    Json _registeredUsers;
    mutable std::mutex _connectLock;
    std::map<std::string, std::string> _connectedServices; // Guarded by _connectLock.
    unsigned long _connectionState { 0 };
    std::string _notificationChatter;
    std::string _notificationOperatorType;
    WeakRef<UIViewController> _callScreen;
    std::optional<double> _lastSoundTime;
    Ref<NSObject> _loginObserver;
    Ref<NSObject> _callObserver;
};
