#pragma once

#include "src/chat/core/TLFZXKFBaseChatVC.h"
#include "src/chat/screens/DXChatBarMoreView.h"
#include "src/chat/screens/DXMessageToolBar.h"
#include "src/ui/controls/TLCusomAlertView.h"

#include "platform/ui/UIImagePickerController.h"

#include <string>
#include <vector>

class NSOperationQueue;
class TLBButton;
class TLCActionSheet;
class TLFBZXKFRightVertorView;
class TLFZXKFChatBroseView;
class TLFZXKFChatListRightVC;
class TLFZXKFChatMyOrderView;
class TLFZXKFNumTitleView;
class TLFZXKFSubmitManYiDuRequest;
class UIImageView;

// The chat with a human customer service: the call centre, a supplier or a shop. Over the base chat it asks for an
// agent with a "chatReq" command (20 seconds to answer) and follows the service's command answers: connected,
// queueing, agent offline, session ended, system notices and evaluation requests. The connection state picks the
// foot bar: the input bar while connected, else "发起对话", or for a fresh call-centre chat the leave-a-message and
// robot buttons. Every message the shopper sends carries the session's ext. Main thread.
class TLFZXKFKeFuChatVC final : public TLFZXKFBaseChatVC,
                                public DXMessageToolBarDelegate,
                                public DXChatBarMoreViewDelegate,
                                public TLCusomAlertViewDelegate,
                                public UIImagePickerControllerDelegate {
    TULO_OBJECT(TLFZXKFKeFuChatVC, TLFZXKFBaseChatVC)
public:
    static constexpr double requestTimeOutSeconds = 20;
    static constexpr const char* faqPath = "/live800/appFAQInfo.html";
    static constexpr const char* emoticonFolder = "/live800/chatClient/emotion/images/tiger";

    ~TLFZXKFKeFuChatVC() override;

    // Set by the opener. Kinds: 0 call centre, 1 supplier, 2 shop. Entry types: 0 to 8 (7 the consultation choice).
    unsigned long long enumKufuStype { 0 };
    unsigned long long enumFromVc { 0 };
    bool isOnline { false };
    Json dicGoodsData;
    std::string strBbcShopId;

    // The session's exts.
    Json getFirstMessageExt();
    Json getMessageExt();
    std::string getPageName() const;

    // The connection.
    void updateUIByCanConnectKeFu();
    void reConnectKeFu() override;
    void timerChaoShiMethord();
    void updateUIForIsOnline(bool online) override;
    void setChatToolBarState(bool online);
    void updateTitleViewIsOnline(bool online);
    void judjeChangeKeFu(const Ref<EMMessage>& message) override;
    void didReceiveCmdMessage(const Ref<EMMessage>& message) override;
    void didSendMessage(const Ref<EMMessage>& message, const std::optional<EMError>& error) override;
    void customAlertViewClickedButtonAtIndex(TLCusomAlertView& alert, long buttonIndex) override;

    // Screen events.
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void reInputCurrentVC(const std::string& chatter, bool isGroup);

    // Actions.
    void btnClickBack(UIControl& sender);
    void rightBtnClick(UIControl& sender);
    void btnClickToDianPuHome(UIControl& sender);
    void btnLiuYanClick(UIControl& sender);
    void callChatBtnClick(UIControl& sender);
    void btnRobotClick(UIControl& sender);
    void gestapTouchKeyBoardHidden(UIGestureRecognizer& recognizer);
    void handleSwipe(UIGestureRecognizer& recognizer);
    void dissMissRightKeFuList();
    // Slides in the record panel, which refreshes its rows as it appears.
    void showRightKeFuList();

    // The more panel.
    void moreViewPhotoAction(DXChatBarMoreView& moreView) override;
    void moreViewTakePicAction(DXChatBarMoreView& moreView) override;
    void moreViewMyOrderAction(DXChatBarMoreView& moreView) override;
    void moreViewBrowseAction(DXChatBarMoreView& moreView) override;
    void moreViewCommonQuestionsAction(DXChatBarMoreView& moreView) override;
    void moreViewCommentAction(DXChatBarMoreView& moreView) override;
    void req_ManYiDu_URL(const Json& option);
    // One send operation per file of the chat's picture folder; each message joins the list as its send begins.
    void sendPictures(const std::vector<std::string>& paths);

    // The input bar.
    bool toolBarAnswers(DXMessageToolBarDelegate::Event event) const override;
    void didChangeFrameToHeight(double toHeight) override;
    void inputTextViewWillBeginEditing(UITextView& textView) override;
    void didSendText(const std::string& text) override;
    void didSendEmotionName(const std::string& name, const std::string& chineseTitle, const std::string& type) override;
    void didStartRecordingVoiceAction(UIView& recordView) override;
    void didCancelRecordingVoiceAction(UIView& recordView) override;
    void didFinishRecoingVoiceAction(UIView& recordView) override;
    void didClickUsualWordAction(UIButton& button) override;

    // The camera.
    void imagePickerControllerDidFinishPickingMediaWithInfo(
        UIImagePickerController& picker, const UIImagePickerInfo& info) override;
    void imagePickerControllerDidCancel(UIImagePickerController& picker) override;

    // Hooks of the base.
    long long getGoodstime() override;
    bool getIsGoodsDetail() override;
    Json getGoodsDateSourse() override { return dicGoodsData; }
    void cancelChatToolBar() override;
    Ref<UITextView> getSubVCTextView() override;
    unsigned long long kefuStyle() const override { return enumKufuStype; }
    bool kefuIsOnline() const override { return isOnline || isRecoreOnline_; }
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    void scrollViewWillBeginDragging(UIScrollView& scrollView) override;
    // While an agent is being asked for, its indicator stays.
    void tableViewHasFinishLoad() override;

    Ref<DXMessageToolBar> chatToolBar();
    Ref<TLFZXKFNumTitleView> viewTitle();
    Ref<UIView> viewFootBar();
    Ref<UIView> viewFootBarCallChat();
    Ref<TLBButton> btnDianPu_;
    Ref<UIView> imgvUnReadMessage_;
    // The side panels live while they are open; a closed one is gone and the next opening makes a new one.
    WeakRef<TLFZXKFChatBroseView> viewBrowse;
    WeakRef<TLFZXKFChatMyOrderView> viewMyOrder;
    WeakRef<TLFBZXKFRightVertorView> viewChatList;
    Ref<TLFZXKFChatListRightVC> vcChatListRight;
    Ref<TLCActionSheet> viewActionSheet;
    // At most 9 picture sends at once.
    Ref<NSOperationQueue> queue_;
    bool isRecoreOnline_ { false };
    bool isConnectChaoShi_ { false };

private:
    void initVariable();
    void initNavView();
    void initMainViews();
    void updateDianPuBtnStatus();
    void keyBoardHidden();
    void reSetAlertView();
    void showConnectFailedAlert();
    void showBusyAlert();
    void layoutListAbove(double barHeight);
    void pushRobot();
    void openSheet(const std::string& title, const Ref<UIView>& content);
    void closeSheet();
    // Adds the panel to this screen's view, so that its sends reach this screen, and slides it in.
    void showPanel(const Ref<TLFBZXKFRightVertorView>& panel);
    Ref<UIView> makeFootBar();
    void writeConversationExt(const std::function<void(Json& ext)>& change);

    Ref<DXMessageToolBar> _chatToolBar;
    Ref<TLFZXKFNumTitleView> _viewTitle;
    Ref<UIView> _viewFootBar;
    Ref<UIView> _viewFootBarCallChat;
    Ref<TLFZXKFSubmitManYiDuRequest> _reqManYiDu;
    Ref<UIImagePickerController> _imagePicker;
    Ref<TLCusomAlertView> _viewAlertConnect;
};
