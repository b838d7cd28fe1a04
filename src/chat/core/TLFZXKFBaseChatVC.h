#pragma once

#include "src/chat/core/TLFZXKFBaseVC.h"
#include "src/chat/screens/ChatRouterEvent.h"
#include "src/chat/screens/MessageReadManager.h"

#include "platform/core/Json.h"
#include "platform/core/NSDate.h"
#include "platform/ui/NSIndexPath.h"

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

class DispatchQueue;
class EMChatVideo;
class EMChatVoice;
class EMConversation;
class MessageModel;
class NSTimer;
class UIImage;
class UIMenuController;
class UITextView;

// One row of a chat's list: a time or notice text, a message, or the goods card's dictionary.
using ChatRow = std::variant<std::string, Ref<MessageModel>, Json>;

// The base of the customer-service and robot chats: one conversation of the kit with one chatter, kept in step
// with the screen's rows (time rows at most once a minute, notices, messages, the goods card, the history divider),
// paged back on pull-down, with read receipts, attachment fetches, and what the user does with a message (links,
// voice, pictures, video, location, the long-press menu, resend, a stored evaluation). Rows are built on the
// screen's own serial queue and installed on the main queue; the table is the subclass's default table. Abstract:
// a chat fills the hooks. Main thread, but for the row building.
class TLFZXKFBaseChatVC : public TLFZXKFBaseVC, public ChatRouterResponder {
    TULO_OBJECT(TLFZXKFBaseChatVC, TLFZXKFBaseVC)
public:
    static constexpr long long unreadDotTag = 155281635;
    static constexpr long busyAlertTag = 155251737;
    static constexpr long connectFailedAlertTag = 156121849;
    static constexpr const char* historyDivider = "以上为历史会话";
    static constexpr const char* sessionEnded = "对话已结束";

    ~TLFZXKFBaseChatVC() override;

    void initWithChatter(const std::string& chatter, bool isGroup);
    void reInputCurrentVC(const std::string& chatter, bool isGroup);
    void initVariableSuper();

    // The list.
    void loadMoreMessages();
    // Oldest first; on the message queue.
    std::vector<ChatRow> formatMessages(const std::vector<Ref<EMMessage>>& messages);
    std::vector<ChatRow> formatMessage(const Ref<EMMessage>& message);
    void addMessage(const Ref<EMMessage>& message);
    void reloadData();
    void reloadTableViewDataWithMessage(const Ref<EMMessage>& message);
    void downloadMessageAttachments(const Ref<MessageModel>& model);
    // YES when the date is not today.
    static bool judgeShowHistory(const NSDate& date);
    // Takes the loading indicator down; a chat may keep one of its own.
    virtual void tableViewHasFinishLoad();
    void scrollViewToBottom(bool animated);
    bool shouldAckMessage(const Ref<EMMessage>& message, bool read) const;
    void sendHasReadResponseForMessages(const std::vector<Ref<EMMessage>>& messages);

    // The kit's callbacks.
    void didReceiveMessage(const Ref<EMMessage>& message) override;
    void didReceiveCmdMessage(const Ref<EMMessage>& message) override;
    void willReceiveOfflineMessages() override;
    void didFinishedReceiveOfflineMessages(const std::vector<Ref<EMMessage>>& messages) override;
    void didSendMessage(const Ref<EMMessage>& message, const std::optional<EMError>& error) override;
    void didReceiveHasReadResponse(const std::string& messageId) override;
    void didMessageAttachmentsStatusChanged(
        const Ref<EMMessage>& message, const std::optional<EMError>& error) override;
    void didInterruptionRecordAudio() override;
    void proximitySensorChanged(bool isCloseToUser) override;

    // Screen events.
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    // Detaches the table and leaves the kit; the subclass pops afterwards.
    void btnClickBack(UIControl& sender);
    void didBecomeActive();
    void applicationDidEnterBackground();

    // Sending, each appended at once.
    void sendTextMessage(const std::optional<std::string>& text, const Json& ext);
    void sendImageMessage(const Ref<UIImage>& image, const Json& ext);
    void sendAudioMessage(const Ref<EMChatVoice>& voice, const Json& ext);
    void sendVideoMessage(const Ref<EMChatVideo>& video, const Json& ext);
    // An MPEG-4 copy of the video beside it (extension "mp4"), made on a background queue; `done` hears its path on
    // the main queue, or nothing when the video cannot be exported or the export failed, and then nothing is to be
    // sent.
    void convert2Mp4(const std::string& videoPath, std::function<void(const std::optional<std::string>&)> done);

    // Taps inside the rows.
    void routerEventWithName(const std::string& name, const ChatRouterInfo& userInfo) override;
    void chatTextCellUrlPressed(const std::string& url);
    void chatAudioCellBubblePressed(const Ref<MessageModel>& model);
    void chatImageCellBubblePressed(const Ref<MessageModel>& model);
    void chatLocationCellBubblePressed(const Ref<MessageModel>& model);
    void chatVideoCellPressed(const Ref<MessageModel>& model);
    void playVideoWithVideoPath(const std::string& path);
    void stopAudioPlaying();

    // The long-press menu over a message; rows are found by message id when the menu acts.
    void geslonHandleLongPress(UIGestureRecognizer& recognizer);
    void showMenuViewController(
        const Ref<UIView>& bubble, const NSIndexPath& indexPath, const Ref<MessageModel>& model);
    void hiddenMenuController();
    void menuDidHide();
    void copyMenuAction();
    void deleteMenuAction();
    void saveImgMenuAction();

    // Hooks of the chats.
    virtual long long getGoodstime() { return 0; } // Milliseconds.
    virtual bool getIsGoodsDetail() { return false; }
    virtual Json getGoodsDateSourse() { return nullptr; }
    virtual void cancelChatToolBar() { }
    virtual void updateUIForIsOnline(bool) { }
    virtual void reConnectKeFu() { }
    virtual void judjeChangeKeFu(const Ref<EMMessage>&) { }
    virtual Ref<UITextView> getSubVCTextView() { return nullptr; }

    // The rows for a table of the subclass.
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    // The kind handed to message models and the service's online state.
    virtual unsigned long long kefuStyle() const { return 0; }
    virtual bool kefuIsOnline() const { return true; }

    std::string strChatter;
    bool isChatGroup { false };
    Ref<EMConversation> conversation;
    std::vector<Ref<EMMessage>> maryEMmessages;
    std::vector<ChatRow> maryDataSource;
    Ref<MessageReadManager> messageReadManager();
    Ref<NSTimer> timerChaoShi;
    unsigned long long enumComd { 0 };
    std::string strPageName;
    bool isScrollToBottom { true };
    bool isPlayingAudio { false };
    Ref<TLCusomAlertView> viewAlertBusy;

protected:
    // Where a message's row is; nothing when it is not listed.
    std::optional<size_t> rowOfMessageId(const std::string& messageId) const;
    void updateUnreadDot();
    // Runs on the message queue (at once when it is the calling one).
    void onMessageQueue(std::function<void()> block);
    // The model of the long-pressed row, found by its message id; nothing once the row has gone.
    Ref<MessageModel> longPressedModel() const;
    Ref<UIMenuController> menuController();

private:
    NSDate timeTagDate() const;
    void fetchThumbnail(const Ref<MessageModel>& model);
    // Fetches the message's file under a HUD with the text; once the HUD has gone, and while the screen lives,
    // `fetched` hears the message and its local file ("" without one), or nothing when the fetch failed.
    void fetchAttachmentUnderHud(const Ref<MessageModel>& model, const std::string& hudText,
        std::function<void(TLFZXKFBaseChatVC&, const Ref<EMMessage>&, const std::optional<std::string>&)> fetched);
    void saveImageToAlbum(const Ref<UIImage>& image);
    void removeObservers();

    Ref<DispatchQueue> _messageQueue;
    std::optional<NSDate> _dateChatTagDate; // Message queue only.
    Ref<MessageReadManager> _messageReadManager;
    std::string _longPressedMessageId;
    Ref<NSObject> _observer;
    Ref<NSObject> _menuObserver;
    Ref<UIMenuController> _menuController;
};
