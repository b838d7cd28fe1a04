/*
 * Closes a post's comments with a button that fetches the next page. A press asks the server to go
 * on from the last comment loaded; the reply is added to the post itself and then announced to the
 * table. The post, not the row, carries isLoadingMoreComment, because the row may be given another
 * post while a request is running; _loadingPost remembers whose flag this row's request has to
 * clear. After a reply, the row's own button and spinner are touched only if showsPost confirms
 * that the row still shows that post.
 */
#include "src/discovery/TLFJXCDMoreCommentCell.h"

#include "src/discovery/TLFJXCDTableView.h"
#include "src/discovery/TLFJXChaoDianVC.h"
#include "src/discovery/TLMJXCDContentRect.h"
#include "src/discovery/TLMJXChaoDianData.h"
#include "src/discovery/TLRJXCDList.h"
#include "src/foundation/TLComUtil.h"
#include "src/network/RequestFailure.h"
#include "src/network/TLCNetworkManager.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIActivityIndicatorView.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"

TULO_REGISTER_CLASS(TLFJXCDMoreCommentCell)

namespace {

// At least this many comments still on the server: the next page is a full one.
constexpr long long fullPageAhead = 21;

Ref<TLMJXChaoDianData> postOfClosingRow(const Ref<TLMJXCDContentRect>& layout)
{
    return layout ? layout->modelJXCDData() : nullptr;
}

}

TLFJXCDMoreCommentCell::~TLFJXCDMoreCommentCell()
{
    if (reqGetComment)
        reqGetComment->cancelRequest();
    // A cancelled page reports nothing: the post must not wait for it for ever.
    if (auto post = _loadingPost.lock())
        post->isLoadingMoreComment = false;
}

void TLFJXCDMoreCommentCell::createView()
{
    TLFJXCDBaseCell::createView();
    selectionStyle = UITableViewCellSelectionStyle::None;
    opaque = true;
    contentView()->opaque = true;
    double width = ControlStyle::screenWidth();
    btnMoreComment = TLBButton::getWithFrame(CGRectMake(20, 12, width - 40, 12),
        TLBControlAction { self<TLFJXCDMoreCommentCell>(), &TLFJXCDMoreCommentCell::btnMoreCommentClick });
    btnMoreComment->setTitleColor(ControlStyle::rgbColor(153, 153, 153), UIControlState::Normal);
    btnMoreComment->titleLabel()->setFont(UIFont::systemFontOfSize(13));
    btnMoreComment->setHidden(true);
    contentView()->addSubview(btnMoreComment);
    activityindv = std::make_shared<UIActivityIndicatorView>();
    activityindv->initWithActivityIndicatorStyle(UIActivityIndicatorViewStyle::Gray);
    activityindv->setFrame(CGRectMake(width / 2, 20, 0, 0));
    // Stopping the animation is thus enough to hide the spinner, which pageArrived and pageFailed
    // rely on.
    activityindv->setHidesWhenStopped(true);
    contentView()->addSubview(activityindv);
}

void TLFJXCDMoreCommentCell::setModelJXCDRect(const Ref<TLMJXCDContentRect>& layout)
{
    _modelJXCDRect = layout;
    setEnumCellBackGroundStyle(backgroundBottom);
    auto post = postOfClosingRow(layout);
    if (!post)
        return;
    // The reported total less what is loaded. With 45 in all and 20 loaded, 25 remain and the
    // title offers the next 20. With 25 loaded, 20 remain: the next 20 would be all of them, so
    // the title offers the rest as a whole, which is why the limit is 21.
    long long remaining = post->commentCount - static_cast<long long>(post->commentRects.size());
    if (post->isLoadingMoreComment) {
        btnMoreComment->setHidden(true);
        activityindv->startAnimating();
        return;
    }
    if (remaining >= fullPageAhead) {
        btnMoreComment->setTitle("展示下20条", UIControlState::Normal);
        btnMoreComment->setHidden(false);
    } else if (remaining >= 1) {
        btnMoreComment->setTitle("展示全部评价", UIControlState::Normal);
        btnMoreComment->setHidden(false);
    } else {
        btnMoreComment->setHidden(true);
    }
}

void TLFJXCDMoreCommentCell::btnMoreCommentClick(UIControl&)
{
    auto manager = TLCNetworkManager::shareManager();
    // Offline, no request starts and the loading flag is not set, so the button stays for another
    // try.
    if (manager && manager->currentNetworkStatus() == TLNetworkStatus::NotReachable) {
        auto screen = vcJXCD.lock();
        TLComUtil::showToastView(screen ? screen->view() : nullptr, RequestFailure::networkMessage);
        return;
    }
    auto post = postOfClosingRow(_modelJXCDRect);
    if (!post)
        return;
    req_commentGetList_URL();
    post->isLoadingMoreComment = true;
    btnMoreComment->setHidden(true);
    activityindv->startAnimating();
}

void TLFJXCDMoreCommentCell::req_commentGetList_URL()
{
    auto post = postOfClosingRow(_modelJXCDRect);
    if (!post)
        return;
    // The row keeps one request at a time. A cancelled one reports nothing, so the flag of the
    // post it was for has to be cleared by hand, or that post would show a spinner with nothing
    // loading. For the same post the flag may stay, since the new request is for it.
    if (reqGetComment)
        reqGetComment->cancelRequest();
    if (auto previous = _loadingPost.lock(); previous && previous != post)
        previous->isLoadingMoreComment = false;
    // A request of its own per page: the reply belongs to the post it was asked for.
    auto request = std::make_shared<TLRJXCDGetComment>();
    reqGetComment = request;
    _loadingPost = post;
    request->strLimit = pageSize;
    // The last loaded comment's id tells the server where to go on. With no comments loaded, the
    // start id is left as the request made it.
    if (!post->commentRects.empty() && post->commentRects.back()->modelJXCDComment())
        request->strStartId = post->commentRects.back()->modelJXCDComment()->commentId;
    request->strPhotoId = post->photoId;
    request->setIntReqTag(_indexPath.section());
    request->setReqMode(1);
    WeakRef<TLFJXCDMoreCommentCell> weakSelf = self<TLFJXCDMoreCommentCell>();
    WeakRef<TLMJXChaoDianData> weakPost = post;
    request->reqSuccess(
        [weakSelf, weakPost](TLBaseDataRequest& finished, long long) {
            auto strongSelf = weakSelf.lock();
            auto post = weakPost.lock();
            auto* page = dynamic_cast<TLRJXCDGetComment*>(&finished);
            if (strongSelf && post && page)
                strongSelf->pageArrived(post, *page);
        },
        [weakSelf, weakPost](TLBaseDataRequest&, long long) {
            // The comments shown stay, told that the next ones did not come; the button asks for them again.
            TLBUITools::showToastWithMessage(std::nullopt);
            auto strongSelf = weakSelf.lock();
            auto post = weakPost.lock();
            if (strongSelf && post)
                strongSelf->pageFailed(post);
        },
        nullptr);
}

bool TLFJXCDMoreCommentCell::showsPost(const Ref<TLMJXChaoDianData>& post) const
{
    return postOfClosingRow(_modelJXCDRect) == post;
}

void TLFJXCDMoreCommentCell::pageArrived(const Ref<TLMJXChaoDianData>& post, TLRJXCDGetComment& request)
{
    // Both are cleared whatever the row shows now, and the comments below are added in any case;
    // just the spinner and the button depend on showsPost.
    post->isLoadingMoreComment = false;
    _loadingPost.reset();
    auto& added = request.aryResult;
    if (showsPost(post)) {
        activityindv->stopAnimating();
        bool isLast
            = !added.empty() && added.front()->modelJXCDComment() && added.front()->modelJXCDComment()->hasNext == "N";
        btnMoreComment->setHidden(isLast);
    }
    auto screen = vcJXCD.lock();
    auto table = screen ? screen->tabvJXCD() : nullptr;
    // The post's section now, found by the post itself: the feed may have been refreshed meanwhile.
    std::optional<long> section;
    if (table) {
        for (size_t index = 0; index < table->maryData.size(); ++index) {
            if (postOfClosingRow(table->maryData[index]) == post)
                section = static_cast<long>(index);
        }
    }
    // Taken before the new comments are added, since it fixes their rows. One row stands ahead of
    // the comments, hence the + 1 below: with 20 loaded and 3 new, the paths are rows 21, 22 and
    // 23.
    auto existing = static_cast<long>(post->commentRects.size());
    std::vector<double> heights;
    std::vector<NSIndexPath> paths;
    for (size_t index = 0; index < added.size(); ++index) {
        heights.push_back(added[index]->fltCommentCellH);
        if (section)
            paths.emplace_back(*section, existing + 1 + static_cast<long>(index));
    }
    // The post's list grows before the table is told, so a row count taken from it during the
    // insertion includes the new rows. Without a section the comments are still kept with the post
    // and just the table call is left out.
    post->commentRects.insert(post->commentRects.end(), added.begin(), added.end());
    if (table && section)
        table->insertCellHeightCaches(paths, heights, true);
}

void TLFJXCDMoreCommentCell::pageFailed(const Ref<TLMJXChaoDianData>& post)
{
    // Cleared before the showsPost test, so that a post no longer shown here is not still marked
    // as loading when a row next takes it.
    post->isLoadingMoreComment = false;
    _loadingPost.reset();
    if (!showsPost(post))
        return;
    btnMoreComment->setHidden(false);
    activityindv->stopAnimating();
}
