/*
 * Declares a chat screen that is both a TLFZXKFBaseChatVC and the delegate of the DXMessageToolBar
 * it holds in _chatToolBar. Several overrides answer the base class with fixed values, while the
 * two goods getters defined here read dicGoodsData, so what is assigned to that field decides what
 * they report. Input from the tool bar comes in through the DXMessageToolBarDelegate overrides.
 */
#pragma once

#include "src/chat/core/TLFZXKFBaseChatVC.h"
#include "src/chat/screens/DXMessageToolBar.h"

#include <string>

// The chat with the robot assistant "朵朵": no agent connection, no ext on messages, a text field only. The
// conversation is emptied when the screen is built and deleted with it. Main thread.
class TLFZXKFRobotChatVC final : public TLFZXKFBaseChatVC, public DXMessageToolBarDelegate {
    TULO_OBJECT(TLFZXKFRobotChatVC, TLFZXKFBaseChatVC)
public:
    static constexpr const char* robotName = "朵朵";

    ~TLFZXKFRobotChatVC() override;

    std::string strTitle;
    Json dicGoodsData;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void btnClickBack(UIControl& sender);
    void gestapTouchKeyBoardHidden(UIGestureRecognizer& recognizer);

    long long getGoodstime() override;
    // A Json starts out null, so this is false until an object is stored in dicGoodsData. An array
    // or a string stored there counts as no goods as well, although getGoodsDateSourse still
    // returns it.
    bool getIsGoodsDetail() override { return dicGoodsData.is_object(); }
    Json getGoodsDateSourse() override { return dicGoodsData; }
    Ref<UITextView> getSubVCTextView() override;
    unsigned long long kefuStyle() const override { return 3; }
    bool kefuIsOnline() const override { return true; }
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    void scrollViewWillBeginDragging(UIScrollView& scrollView) override;

    bool toolBarAnswers(DXMessageToolBarDelegate::Event event) const override;
    void didChangeFrameToHeight(double toHeight) override;
    void inputTextViewWillBeginEditing(UITextView& textView) override;
    void didSendText(const std::string& text) override;

    Ref<DXMessageToolBar> chatToolBar();

private:
    void initVariable();
    void initViews();
    void initMainViews();
    void keyBoardHidden();

    Ref<DXMessageToolBar> _chatToolBar;
};
