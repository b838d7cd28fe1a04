/*
 * Shows the feed page by page and sends comments from an input bar that moves with the keyboard.
 * The table is made when the first page with posts arrives; later pages are added to its maryData,
 * which this screen and the table both read and change. A touch in the table stores the selected
 * cell and opens the input, the keyboard's notification scrolls that cell to just above the bar,
 * and sending works out from the cell's present row whether the text is a comment or a reply. Once
 * the server accepts it, the comment is built here and put into its post without loading the feed
 * again.
 */
#include "src/discovery/TLFJXChaoDianVC.h"

#include "src/account/TLFUserInfo.h"
#include "src/analytics/tables/TLFJXPDMaiMa.h"
#include "src/discovery/DiscoverySupport.h"
#include "src/discovery/TLFJXCDCommentCell.h"
#include "src/discovery/TLFJXCDContentCell.h"
#include "src/discovery/TLFJXCDTableView.h"
#include "src/discovery/TLMJXCDContentRect.h"
#include "src/discovery/TLMJXChaoDianData.h"
#include "src/discovery/TLRJXCDList.h"
#include "src/foundation/TLBTool.h"
#include "src/foundation/TLFCellHeightCache.h"
#include "src/network/TLCNetworkManager.h"
#include "src/ui/base/PullRefreshView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTextView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFJXChaoDianVC)

using namespace DiscoverySupport;

namespace {

constexpr const char* pageLimit = "10";
constexpr const char* firstPage = "0";

}

TLFJXChaoDianVC::~TLFJXChaoDianVC()
{
    NSNotificationCenter::defaultCenter().removeObserver(this);
    if (reqJXCDList)
        reqJXCDList->cancelRequest();
    if (reqCommentSend)
        reqCommentSend->cancelRequest();
}

// Null until a page with posts has arrived, so callers have to test it.
Ref<TLFJXCDTableView> TLFJXChaoDianVC::tabvJXCD() const
{
    return std::dynamic_pointer_cast<TLFJXCDTableView>(sbTableView);
}

void TLFJXChaoDianVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    initViews();
    req_PhotoGetList_URL(firstPage, "N");
}

void TLFJXChaoDianVC::initViews()
{
    initNavView();
    if (!viewCommentSuper())
        initViewCommentSuper();
}

void TLFJXChaoDianVC::initNavView()
{
    createNavBarViewWithTitle(std::string(title));
    createBackBtnAddTarget(TLBControlAction { self<TLFJXChaoDianVC>(), &TLFJXChaoDianVC::backBtnClick });
    setSectondVcNavBar();
    if (superNavBarView)
        superNavBarView->setBackgroundColor(trendPageColour());
    createUpToTopButton();
    if (superUpToTopBtn)
        superUpToTopBtn->setHidden(true);
}

// The bar starts just below the bottom edge, out of sight, until the keyboard brings it up. On a
// width of 375 the input runs from 15 to 300 and the button from 310 to 360, which leaves 15
// points at the right.
void TLFJXChaoDianVC::initViewCommentSuper()
{
    double width = ControlStyle::screenWidth();
    auto bar = std::make_shared<UIView>();
    bar->initWithFrame(CGRectMake(0, ControlStyle::screenHeight(), width, inputBarHeight));
    bar->setBackgroundColor(ControlStyle::rgbColor(248, 248, 248));
    bar->layer()->borderWidth = 0.5;
    bar->layer()->borderColor = ControlStyle::rgbColor(210, 210, 210);
    auto send = TLBButton::getTypeB20WithFrame(CGRectMake(width - 65, 6.5, 50, 32),
        TLBControlAction { self<TLFJXChaoDianVC>(), &TLFJXChaoDianVC::btnSendClick }, "发送");
    send->titleLabel()->setFont(UIFont::systemFontOfSize(18));
    send->setEnabled(false);
    bar->addSubview(send);
    auto input = TLBTextView::getWithFrame(CGRectMake(15, 6.5, width - 90, 32),
        std::static_pointer_cast<UITextViewDelegate>(self<TLFJXChaoDianVC>()), std::string("评论"));
    if (input->labPlaceholder) {
        auto placeholder = input->labPlaceholder->frame();
        input->setPlaceholderFrame(CGRectMake(5, 8, placeholder.size.width, placeholder.size.height));
    }
    input->setFont(UIFont::systemFontOfSize(16));
    input->layer()->borderWidth = 0.5;
    input->layer()->borderColor = ControlStyle::rgbColor(210, 210, 210);
    input->layer()->cornerRadius = 1;
    // This key reaches the delegate's textView method as a line break, which is caught there and
    // sends the comment.
    input->returnKeyType = UIReturnKeyType::Send;
    bar->addSubview(input);
    view()->addSubview(bar);
    _viewCommentSuper = bar;
    _btnSend = send;
    _textvComment = input;
}

void TLFJXChaoDianVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false, true);
    // The keyboard is followed only while this screen is showing; viewWillDisappear drops the
    // observers, so typing on a screen above it does not move this bar.
    registerForKeyboardNotifications();
    TLBTool::setStatusBarStyle(UIStatusBarStyle::LightContent, false);
}

void TLFJXChaoDianVC::viewWillDisappear(bool animated)
{
    SBViewController::viewWillDisappear(animated);
    NSNotificationCenter::defaultCenter().removeObserver(this);
    TLBTool::recoverStatusBarStyle();
}

void TLFJXChaoDianVC::registerForKeyboardNotifications()
{
    auto& centre = NSNotificationCenter::defaultCenter();
    WeakRef<TLFJXChaoDianVC> weakSelf = self<TLFJXChaoDianVC>();
    // Removed first, so that a second appearance without a disappearance between does not leave
    // two observers and run each animation twice.
    centre.removeObserver(this, UIKeyboardWillShowNotification, nullptr);
    centre.removeObserver(this, UIKeyboardWillHideNotification, nullptr);
    centre.addObserver(self<TLFJXChaoDianVC>(), UIKeyboardWillShowNotification, nullptr,
        [weakSelf](const NSNotification& notification) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->keyboardWillShow(notification);
        });
    centre.addObserver(self<TLFJXChaoDianVC>(), UIKeyboardWillHideNotification, nullptr,
        [weakSelf](const NSNotification& notification) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->keyboardWillHide(notification);
        });
}

void TLFJXChaoDianVC::backBtnClick(UIControl&)
{
    view()->endEditing(true);
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLFJXChaoDianVC::req_PhotoGetList_URL(const std::string& startId, const std::string& forward)
{
    auto manager = TLCNetworkManager::shareManager();
    WeakRef<TLFJXChaoDianVC> weakSelf = self<TLFJXChaoDianVC>();
    if (manager && manager->currentNetworkStatus() == TLNetworkStatus::NotReachable) {
        // The retry asks for the first page, whichever page was wanted when the network was
        // missing.
        showNoNetOnSelfWithReload(&TLFJXChaoDianVC::req_PhotoGetList_URL, firstPage, "");
        return;
    }
    // One list request at a time: a refresh during paging drops the page still on its way, whose
    // posts would otherwise be added to the new feed.
    if (reqJXCDList) {
        reqJXCDList->cancelRequest();
        reqJXCDList.reset();
    }
    auto request = std::make_shared<TLRJXCDList>();
    request->strForward = forward;
    request->strStartId = startId;
    request->strLimit = pageLimit;
    reqJXCDList = request;
    // The view is handed over for the first page alone; later pages come while posts are already
    // on the screen.
    request->reqVirtualWithView(
        startId == firstPage ? view() : nullptr, 0,
        [weakSelf](TLBaseDataRequest& finished) {
            auto strongSelf = weakSelf.lock();
            if (auto* page = dynamic_cast<TLRJXCDList*>(&finished); strongSelf && page)
                strongSelf->reqSucc_URL_PhotoGetList(*page);
        },
        [weakSelf](TLBaseDataRequest& failed) {
            auto strongSelf = weakSelf.lock();
            if (auto* page = dynamic_cast<TLRJXCDList*>(&failed); strongSelf && page)
                strongSelf->reqFail_URL_PhotoGetList(*page);
        });
}

void TLFJXChaoDianVC::reqSucc_URL_PhotoGetList(TLRJXCDList& request)
{
    if (request.aryResult.empty()) {
        auto table = tabvJXCD();
        // A later page without posts only ends the paging; the feed shown stays.
        if (table && !table->maryData.empty() && request.strStartId != firstPage) {
            if (table->pullUpView)
                table->pullUpView->setHasMore(false);
        } else {
            showEmptyViewWithImg(nullptr, std::string("没有相关信息"));
        }
        if (table)
            table->didLoadFinish();
        return;
    }
    hiddenWarningView();
    auto table = tabvJXCD();
    bool isFirstPage = request.strStartId == firstPage;
    if (isFirstPage) {
        intPageNum = 1;
        if (table) {
            // Heights are cached by section and row, not by post, so they have to go together with
            // the old posts; otherwise the new post 0 would take the height of the old one. Later
            // pages only add sections at the end, with 10 posts held from section 10 on, so the
            // heights already cached stay right.
            table->maryData.clear();
            table->cellHeightCache()->maryIndexPath.clear();
        }
    } else {
        ++intPageNum;
    }
    TLFJXPDMaiMa::JingXiChaoDianMaiMaType(0, Json { { "prop27", prop27 }, { "pageNum", std::to_string(intPageNum) } });
    // The new table is added above the input bar and the button to the top, so both are brought to
    // the front again; left behind it, they would be covered.
    if (!table) {
        double width = ControlStyle::screenWidth();
        auto made = std::make_shared<TLFJXCDTableView>();
        made->initWithFrame(CGRectMake(0, 64, width, ControlStyle::screenHeight() - 64), UITableViewStyle::Grouped);
        made->setBackgroundColor(trendPageColour());
        made->vcJXCD = self<TLFJXChaoDianVC>();
        sbTableView = made;
        view()->addSubview(made);
        if (auto bar = viewCommentSuper())
            view()->bringSubviewToFront(bar);
        if (superUpToTopBtn)
            view()->bringSubviewToFront(superUpToTopBtn);
        table = made;
    }
    table->maryData.insert(table->maryData.end(), request.aryResult.begin(), request.aryResult.end());
    // The page's first post tells whether more follow: only "N" ends the paging, and any other
    // value or a missing record leaves the pull-up on. The list has a first entry here, because an
    // empty page has returned above.
    auto& first = request.aryResult.front()->modelJXCDData();
    if (table->pullUpView)
        table->pullUpView->setHasMore(!(first && first->hasNext == "N"));
    table->didLoadFinish();
    table->reloadData();
    table->loadContentTagAndImgvGoods();
}

// Only a failed first page puts up the failure view with its reload. A failed later page leaves
// the posts as they are and just ends the pull.
void TLFJXChaoDianVC::reqFail_URL_PhotoGetList(TLRJXCDList& request)
{
    if (request.strStartId == firstPage) {
        showLoadDataFailedOnView(
            view(), reloadWhileAlive(self<TLFJXChaoDianVC>(), &TLFJXChaoDianVC::req_PhotoGetList_URL, firstPage, ""));
    }
    if (auto table = tabvJXCD())
        table->didLoadFinish();
}

void TLFJXChaoDianVC::didStartLoadData(PullRefreshView& view)
{
    if (view.pullType() == PullRefreshView::pullDown) {
        req_PhotoGetList_URL(firstPage, "");
        return;
    }
    if (view.pullType() != PullRefreshView::pullUp)
        return;
    auto table = tabvJXCD();
    std::string last;
    // The next page is asked for by the id of the last post held, so the order of maryData has to
    // stay the order in which the server gave the posts.
    if (table && !table->maryData.empty() && table->maryData.back()->modelJXCDData())
        last = table->maryData.back()->modelJXCDData()->photoId;
    req_PhotoGetList_URL(last, "");
}

void TLFJXChaoDianVC::keyboardWillShow(const NSNotification& notification)
{
    auto table = tabvJXCD();
    // Has to be set before the offset changes below, because the table's scroll handler reads it.
    if (table)
        table->isKeyboardShowing = true;
    // The tests run in this order for a reason: reading a missing key from a constant JSON value
    // is undefined, so the key is looked for first. Without a number there, the platform's usual
    // duration is used.
    double duration = notification.userInfo.is_object()
            && notification.userInfo.contains(UIKeyboardAnimationDurationUserInfoKey)
            && notification.userInfo[UIKeyboardAnimationDurationUserInfoKey].is_number()
        ? notification.userInfo[UIKeyboardAnimationDurationUserInfoKey].get<double>()
        : Keyboard::animationDuration;
    auto keyboard = Keyboard::frameFromUserInfo(notification.userInfo, UIKeyboardFrameEndUserInfoKey);
    WeakRef<TLFJXChaoDianVC> weakSelf = self<TLFJXChaoDianVC>();
    // The animation block takes the locals by reference, which works because it runs before this
    // call returns, as in UIKit. The completion comes later and therefore holds the screen only
    // weakly.
    UIView::animateWithDuration(
        duration,
        [&] {
            if (auto bar = viewCommentSuper()) {
                auto frame = bar->frame();
                frame.origin.y = keyboard.origin.y - frame.size.height;
                bar->setFrame(frame);
            }
            auto cell = cellCurSelected();
            if (table && cell) {
                auto frame = cell->frame();
                // Places the cell's lower edge on the bar's upper edge. The table starts at 64, so
                // a cell ending at 900 shows its edge at 964 less the offset; with the keyboard at
                // 400 and a bar of height h the offset is 564 + h, and the edge lands at 400 - h.
                table->setContentOffset(CGPointMake(table->contentOffset().x,
                    frame.origin.y + frame.size.height + 64 + inputBarHeight - keyboard.origin.y));
            }
        },
        [weakSelf](bool) {
            auto strongSelf = weakSelf.lock();
            // The flag covers the sliding only; from here on a scroll by the user closes the
            // keyboard again.
            if (auto table = strongSelf ? strongSelf->tabvJXCD() : nullptr)
                table->isKeyboardShowing = false;
        });
}

void TLFJXChaoDianVC::keyboardWillHide(const NSNotification& notification)
{
    auto keyboard = Keyboard::frameFromUserInfo(notification.userInfo, UIKeyboardFrameEndUserInfoKey);
    // A keyboard whose upper edge stays above the screen's bottom is still in view, so the bar
    // keeps its place. On a screen 667 high an end position of 451 is left alone, while 667 lets
    // the bar slide out of sight.
    if (keyboard.origin.y < ControlStyle::screenHeight())
        return;
    double duration = notification.userInfo.is_object()
            && notification.userInfo.contains(UIKeyboardAnimationDurationUserInfoKey)
            && notification.userInfo[UIKeyboardAnimationDurationUserInfoKey].is_number()
        ? notification.userInfo[UIKeyboardAnimationDurationUserInfoKey].get<double>()
        : Keyboard::animationDuration;
    UIView::animateWithDuration(duration, [&] {
        if (auto bar = viewCommentSuper()) {
            auto frame = bar->frame();
            frame.origin.y = keyboard.origin.y;
            bar->setFrame(frame);
        }
    });
}

// UIKit reports typing but not text set in code, so commentSent calls this itself after emptying
// the input. Text cleared by the table is noticed when editing begins.
void TLFJXChaoDianVC::updateSendButton()
{
    auto input = textvComment();
    if (auto send = btnSend(); send && input)
        send->setEnabled(!input->text().empty());
}

void TLFJXChaoDianVC::textViewDidBeginEditing(UITextView& textView)
{
    if (auto* input = dynamic_cast<TLBTextView*>(&textView))
        _textvComment = input->self<TLBTextView>();
    updateSendButton();
}

void TLFJXChaoDianVC::textViewDidChange(UITextView&) { updateSendButton(); }

std::optional<bool> TLFJXChaoDianVC::textView(UITextView& textView, NSRange range, const std::string& text)
{
    // The Send key sends text that is not empty, and the line break itself is refused in either
    // case.
    if (text == "\n") {
        if (textView.isFirstResponder() && !textView.text().empty())
            sendCommentReq();
        return false;
    }
    // Deleting arrives as an empty text and stays possible at any length. With the limit of 150
    // that the message names, a character typed at position 149 goes in and one at 150 is refused.
    if (!text.empty() && range.location >= maximumCommentLength) {
        showToastWithMessage(std::string("最多只能输入150字"));
        view()->endEditing(true);
        return false;
    }
    return true;
}

void TLFJXChaoDianVC::textViewDidEndEditing(UITextView&) { view()->endEditing(true); }

void TLFJXChaoDianVC::btnSendClick(UIControl&) { sendCommentReq(); }

void TLFJXChaoDianVC::sendCommentReq()
{
    view()->endEditing(true);
    auto input = textvComment();
    // Tests the whole text, because the check during typing looks only at where new text starts,
    // and a long paste near the beginning passes it. Lengths are in UTF-16 units, as in NSRange,
    // so many emoji count as two or more. A text that is too long stays in the input to be
    // shortened.
    if (input && Text::utf16Length(input->text()) > maximumCommentLength) {
        showToastWithMessage(std::string("最多只支持150字，缩减一下要说的话吧"));
        return;
    }
    req_commentSend_URL();
}

// Reads the target from where the selected cell stands at the moment of sending. A cell that is no
// longer in the table gives nothing, and then no request is made.
std::optional<TLFJXChaoDianVC::CommentTarget> TLFJXChaoDianVC::commentTarget() const
{
    auto table = tabvJXCD();
    auto cell = cellCurSelected();
    if (!table || !cell)
        return std::nullopt;
    auto path = table->indexPathForCell(*cell);
    auto post = path ? table->postAtSection(path->section()) : nullptr;
    if (!post)
        return std::nullopt;
    CommentTarget target { post->photoId, "N", "", "", "", "" };
    // Row 0 is the post and gets a plain comment. Any other row makes a reply, so row 3 answers
    // entry 2; if that entry is missing, the reply fields stay empty.
    if (path->row() == 0)
        return target;
    target.isReply = "Y";
    auto index = path->row() - 1;
    if (index >= 0 && static_cast<size_t>(index) < post->commentRects.size()) {
        if (auto& comment = post->commentRects[index]->modelJXCDComment()) {
            target.replyId = comment->commentId;
            if (comment->postUser) {
                target.replyUserName = comment->postUser->uname;
                target.replyUserId = comment->postUser->uid;
                target.replyUserAvatar = comment->postUser->avater;
            }
        }
    }
    return target;
}

void TLFJXChaoDianVC::req_commentSend_URL()
{
    if (reqCommentSend) {
        reqCommentSend->cancelRequest();
        reqCommentSend.reset();
    }
    auto target = commentTarget();
    if (!target)
        return;
    auto input = textvComment();
    auto content = input ? input->text() : std::string();
    // The sign is made from the same four values that are sent, so a change to one of them has to
    // be made in both places.
    Json params { { "photoId", target->photoId }, { "content", content }, { "isReply", target->isReply },
        { "replyId", target->replyId },
        { "sign", TLRJXCDList::commentSign(target->photoId, content, target->isReply, target->replyId) } };
    WeakRef<TLFJXChaoDianVC> weakSelf = self<TLFJXChaoDianVC>();
    // The handler gets its own copy of the target, because another cell may be selected before the
    // answer comes.
    TLRJXCDList::sendPlain(
        reqCommentSend, view(), TLRJXCDList::commentSendPath, params,
        [weakSelf, target = *target](TLBaseDataRequest& finished) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->commentSent(target, JsonField::textOrNumber(finished.idHandleredResult, "lastId"));
        },
        [weakSelf](TLBaseDataRequest&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->showToastWithMessage(std::string("发送失败，请重试"));
        });
}

// Of the answer only the new id is used; the rest of the comment comes from the input, the target
// and the user's record. With that id the table can find the comment again when it is to be
// deleted.
void TLFJXChaoDianVC::commentSent(const CommentTarget& target, const std::string& lastId)
{
    TLFJXPDMaiMa::JingXiChaoDianMaiMaType(2, nullptr);
    auto table = tabvJXCD();
    auto input = textvComment();
    auto comment = std::make_shared<TLMJXCDCommment>();
    comment->commentId = lastId;
    comment->content = input ? input->text() : std::string();
    comment->isReply = target.isReply;
    if (target.isReply == "Y") {
        comment->replyUser->uname = target.replyUserName;
        comment->replyUser->uid = target.replyUserId;
        comment->replyUser->avater = target.replyUserAvatar;
    }
    auto user = TLFUserInfo::shared();
    comment->postUser->avater = user ? user->memberIcon : std::string();
    // The table compares this uid with the user's profileID to tell the user's own comments from
    // those that can be answered.
    comment->postUser->uid = user ? user->profileID : std::string();
    // The first name that is not empty wins: nikeName, then loginName, then the anonymous name.
    if (user && !user->nikeName.empty())
        comment->postUser->uname = user->nikeName;
    else if (user && !user->loginName.empty())
        comment->postUser->uname = user->loginName;
    else
        comment->postUser->uname = anonymousName;
    auto layout = std::make_shared<TLMJXCDCommentRect>();
    layout->setModelJXCDComment(comment);
    if (input)
        input->setText("");
    updateSendButton();
    if (!table)
        return;
    // The post is found again by its id: the row that opened the input may show another post by now, and a post
    // gone with a refresh takes nothing.
    std::optional<long> section;
    for (size_t index = 0; index < table->maryData.size() && !section; ++index) {
        auto post = table->maryData[index]->modelJXCDData();
        if (post && post->photoId == target.photoId)
            section = static_cast<long>(index);
    }
    if (!section)
        return;
    auto post = table->postAtSection(*section);
    // The record and its count change before the table is told. Two loaded comments make four rows
    // and the new one makes five, which the single inserted path accounts for; the table rejects
    // an update whose numbers do not match.
    post->commentRects.insert(post->commentRects.begin(), layout);
    ++post->commentCount;
    // The comment goes in as row 1, right under its post. The loaded and total counts grew
    // together, so whether the closing row has its button does not change, and that row is not
    // measured again.
    table->insertCellHeightCaches({ NSIndexPath(*section, 1) }, { layout->fltCommentCellH }, false);
}
