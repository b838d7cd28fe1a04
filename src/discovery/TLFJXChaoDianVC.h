#pragma once

#include "src/ui/base/SBViewController.h"

#include "platform/ui/UITextView.h"

#include <string>

class PullRefreshView;
class SBRequest;
class TLBButton;
class TLBTextView;
class TLFJXCDTableView;
class TLRJXCDList;

// "潮电": the trend-shop feed of photo posts with tags, likes and comments, ten posts a page from the trend-shop
// content service. A logged-in user comments on a post or replies to a comment through an input bar that rises
// with the keyboard; the comment appears under its post, found again by its id when the reply arrives. Main
// thread.
class TLFJXChaoDianVC : public SBViewController, public UITextViewDelegate {
    TULO_OBJECT(TLFJXChaoDianVC, SBViewController)
public:
    static constexpr const char* title = "潮电";
    // The longest comment, in UTF-16 units.
    static constexpr size_t maximumCommentLength = 150;
    static constexpr double inputBarHeight = 45;

    ~TLFJXChaoDianVC() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void initViews();
    void initNavView();
    void initViewCommentSuper();
    void registerForKeyboardNotifications();

    // Loads one page: start "0" is the first page.
    void req_PhotoGetList_URL(const std::string& startId, const std::string& forward);
    void reqSucc_URL_PhotoGetList(TLRJXCDList& request);
    void reqFail_URL_PhotoGetList(TLRJXCDList& request);
    // The table's pull views: down reloads the first page, up loads the next.
    void didStartLoadData(PullRefreshView& view);

    void sendCommentReq();
    void req_commentSend_URL();

    void keyboardWillShow(const NSNotification& notification);
    void keyboardWillHide(const NSNotification& notification);
    void btnSendClick(UIControl& sender);
    void backBtnClick(UIControl& sender);

    void textViewDidBeginEditing(UITextView& textView) override;
    void textViewDidChange(UITextView& textView) override;
    std::optional<bool> textView(UITextView& textView, NSRange range, const std::string& text) override;
    void textViewDidEndEditing(UITextView& textView) override;

    Ref<TLBTextView> textvComment() const { return _textvComment.lock(); }
    Ref<TLBButton> btnSend() const { return _btnSend.lock(); }
    Ref<UIView> viewCommentSuper() const { return _viewCommentSuper.lock(); }
    Ref<UITableViewCell> cellCurSelected() const { return _cellCurSelected.lock(); }
    void setCellCurSelected(const Ref<UITableViewCell>& cell) { _cellCurSelected = cell; }
    Ref<TLFJXCDTableView> tabvJXCD() const;

    Ref<TLRJXCDList> reqJXCDList;
    Ref<SBRequest> reqCommentSend;
    long intPageNum { 0 };

private:
    void updateSendButton();
    // The post and comment the open input answers, by their ids, read when the comment is sent.
    struct CommentTarget {
        std::string photoId;
        std::string isReply;
        std::string replyId;
        std::string replyUserName;
        std::string replyUserId;
        std::string replyUserAvatar;
    };
    std::optional<CommentTarget> commentTarget() const;
    void commentSent(const CommentTarget& target, const std::string& lastId);

    WeakRef<TLBTextView> _textvComment;
    WeakRef<TLBButton> _btnSend;
    WeakRef<UIView> _viewCommentSuper;
    WeakRef<UITableViewCell> _cellCurSelected;
};
