/*
 * Shows a post as section 0 and its replies, or a placeholder, as section 1, with an action bar
 * fixed below the table. Opening the screen either asks for the first page of replies or, for a
 * post whose reply count is 0, shows the table at once. The list, the paging flags and the two
 * running counts are shared by the request callbacks, the table methods and the button actions.
 * The row count, cell, height and display methods must agree on what each row index means. Changes
 * of the counts are passed on through delegateDetailVC.
 */
#include "src/discovery/TLFJXDouZaiShaiDetailVC.h"

#include "src/ShareModule/photos/TLCBigPhotoLookView.h"
#include "src/account/TLFLoginTool.h"
#include "src/discovery/DiscoverySupport.h"
#include "src/discovery/ShareOrderPagingInlines.h"
#include "src/discovery/TLFJXDouZaiShaiCell.h"
#include "src/discovery/TLFJXDouZaiShaiDetailCell.h"
#include "src/discovery/TLMJXDouZaiShaiData.h"
#include "src/discovery/TLMJXDouZaiShaiDetailFrame.h"
#include "src/discovery/TLMJXDouZaiShaiFrame.h"
#include "src/discovery/TLRJXDouZaiShaiDetail.h"
#include "src/discovery/TLRJX_DZS_ClickZanBtn.h"
#include "src/ui/base/GoodsPageLink.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/ReusableCell.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLHeartFavoriteView.h"

#include "platform/core/Registration.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFJXDouZaiShaiDetailVC)

using namespace DiscoverySupport;

namespace {

constexpr const char* detailEndIdentifier = "loadMoreCell";
constexpr double detailThinHeight = 0.01;
constexpr double detailReplyHeader = 10;
}

// Both requests are called off with the screen. Their callbacks hold it only weakly, so one that
// still runs finds nothing to lock and returns.
TLFJXDouZaiShaiDetailVC::~TLFJXDouZaiShaiDetailVC()
{
    if (reqDZSDetailInfo)
        reqDZSDetailInfo->cancelRequest();
    if (reqClickZanBtn)
        reqClickZanBtn->cancelRequest();
}

void TLFJXDouZaiShaiDetailVC::initVariable()
{
    modelDZSData = modelFrame ? modelFrame->modelData() : nullptr;
    if (!modelDZSData)
        modelDZSData = std::make_shared<TLMJXDouZaiShaiData>();
    intZanNum = integerOf(modelDZSData->mobileApproveNum);
    intReplyNum = integerOf(modelDZSData->replyNum);
    maryModelDetailFrame.clear();
}

void TLFJXDouZaiShaiDetailVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    auto protectedSelf = self<TLFJXDouZaiShaiDetailVC>();
    initVariable();
    createNavBarViewWithTitle(std::string(title));
    createBackBtnAddTarget(TLBControlAction { protectedSelf, &TLFJXDouZaiShaiDetailVC::btnClickBack });
    double width = ControlStyle::screenWidth();
    // The table fills the space between the 64-point top area and the action bar. On a screen 667
    // points high it gets 667 - 64 - 45 = 558.
    createTableViewWithFrame(CGRectMake(0, 64, width, ControlStyle::screenHeight() - 64 - barHeight));
    // Stays hidden until there is something to show: the first request reveals it on success and
    // on failure, and the path without a request does so below.
    sbTableView->setHidden(true);
    addPullHeader(width);
    view()->sendSubviewToBack(sbTableView);
    // A count of 0 saves the request. With any other count the callbacks of the request do the
    // work that the rest of this method does here.
    if (intReplyNum != 0) {
        req_URL_DouZaiShaiDetail();
        return;
    }
    sbTableView->setHidden(false);
    // The bar comes before the own reply. showViewToolBar writes the post's original count, and
    // addOwnReply then raises it on the button, so in the reverse order the new reply would not
    // show in the title.
    showViewToolBar(modelDZSData->mobileApproveNum, modelDZSData->replyNum);
    if (modelDetailFrame)
        addOwnReply(modelDetailFrame);
    sbTableView->reloadData();
}

void TLFJXDouZaiShaiDetailVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

// Serves both a reply brought along in modelDetailFrame when the screen opens and one written from
// the screen itself. Callers reload the table afterwards, since only the list, the count and the
// button title change here.
void TLFJXDouZaiShaiDetailVC::addOwnReply(const Ref<TLMJXDouZaiShaiDetailFrame>& frame)
{
    // Makes the reply's row choose the app's own avatar instead of one by parity.
    frame->isJiaModel = true;
    maryModelDetailFrame.insert(maryModelDetailFrame.begin(), frame);
    ++intReplyNum;
    // The button exists only once showViewToolBar has built the bar. The count is raised either
    // way, for example from 4 to 5, and the delegate hears 5.
    if (auto reply = btnReply())
        reply->setTitle(std::to_string(intReplyNum), UIControlState::Normal);
    // Keeps the screen alive while the delegate runs, whatever the delegate lets go of.
    auto protectedSelf = self<TLFJXDouZaiShaiDetailVC>();
    if (auto delegate = delegateDetailVC.lock())
        delegate->tldOpDZSDetailReplyNum(*this, intReplyNum);
}

// Loads page one from scratch, for opening, pulling down and tapping after a failed first load. An
// earlier request is cancelled first, so a late answer to it cannot overwrite the new list. The
// replies on show stay until the new page arrives.
void TLFJXDouZaiShaiDetailVC::req_URL_DouZaiShaiDetail()
{
    isUpdateTable = false;
    intPageIndex = 1;
    isLoading = true;
    if (reqDZSDetailInfo) {
        reqDZSDetailInfo->cancelRequest();
        reqDZSDetailInfo.reset();
    }
    auto request = std::make_shared<TLRJXDouZaiShaiDetail>();
    request->intPageIndex = 1;
    request->strShareId = modelDZSData->shareId;
    reqDZSDetailInfo = request;
    // Ties the guard to this request, so it is held until the request ends.
    request->holdUntilEnded(pageGuard);
    // The screen owns the request, so callbacks that held the screen strongly could keep both
    // alive together.
    WeakRef<TLFJXDouZaiShaiDetailVC> weakSelf = self<TLFJXDouZaiShaiDetailVC>();
    request->reqWithView(
        view(),
        [weakSelf](TLBaseDataRequest& finished) {
            auto strongSelf = weakSelf.lock();
            auto* page = dynamic_cast<TLRJXDouZaiShaiDetail*>(&finished);
            if (!strongSelf || !page)
                return;
            strongSelf->isFirstPageFailed = false;
            // Replaces the list instead of adding to it. A page without a list counts as an empty
            // one, which then shows as "暂无评论内容".
            strongSelf->maryModelDetailFrame
                = page->maryModelFrame.value_or(std::vector<Ref<TLMJXDouZaiShaiDetailFrame>> {});
            ShareOrderPaging::firstPageArrived(*strongSelf, page->intTotalPage);
            strongSelf->doneLoadingData();
            strongSelf->sbTableView->setHidden(false);
            auto& post = *strongSelf->modelDZSData;
            // Bar first, then the own reply, as in viewDidLoad. Both follow the replacement of the
            // list, which would otherwise wipe the inserted reply out.
            strongSelf->showViewToolBar(post.mobileApproveNum, post.replyNum);
            // modelDetailFrame is still set after a failed first load, so a retry puts the reply
            // back on top. Only a pull-down clears it.
            if (strongSelf->modelDetailFrame)
                strongSelf->addOwnReply(strongSelf->modelDetailFrame);
            strongSelf->sbTableView->reloadData();
        },
        [weakSelf](TLBaseDataRequest&) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            // Replies that did not come are not "no replies": the end row offers to load them again.
            strongSelf->isFirstPageFailed = strongSelf->maryModelDetailFrame.empty();
            // The replies already listed are kept, so a failed pull-down leaves the old rows in
            // place.
            strongSelf->doneLoadingData();
            strongSelf->sbTableView->setHidden(false);
            strongSelf->sbTableView->reloadData();
        });
}

// The helper receives the request slot and the list as member pointers and works on this screen's
// own fields. The last argument adds what it cannot know, the share id of the post, which is
// copied so that the function does not depend on the screen.
void TLFJXDouZaiShaiDetailVC::req_URL_DouZaiShaiDetail_More()
{
    auto shareId = modelDZSData->shareId;
    ShareOrderPaging::loadNextPage(self<TLFJXDouZaiShaiDetailVC>(), &TLFJXDouZaiShaiDetailVC::reqDZSDetailInfo,
        &TLFJXDouZaiShaiDetailVC::maryModelDetailFrame, view(),
        [shareId](TLRJXDouZaiShaiDetail& request) { request.strShareId = shareId; });
}

// Both states get the same text, so turning the selection over never brings back an older number.
void TLFJXDouZaiShaiDetailVC::setZanTitle(const std::string& text)
{
    auto zan = btnZan();
    if (!zan)
        return;
    zan->setTitle(text, UIControlState::Normal);
    zan->setTitle(text, UIControlState::Selected);
}

// Builds the bar on the first call and only refreshes it on later ones, so it can run after each
// first page without stacking bars. The titles go through the feed row's helpers, which show a
// word instead of a count that is not above 0.
void TLFJXDouZaiShaiDetailVC::showViewToolBar(const std::string& zanCount, const std::string& replyCount)
{
    auto zanText = TLFJXDouZaiShaiCell::zanTitle(zanCount);
    auto replyText = TLFJXDouZaiShaiCell::replyTitle(replyCount);
    if (!viewToolBar()) {
        auto protectedSelf = self<TLFJXDouZaiShaiDetailVC>();
        double width = ControlStyle::screenWidth();
        auto bar = std::make_shared<UIView>();
        bar->initWithFrame(CGRectMake(0, ControlStyle::screenHeight() - barHeight, width, barHeight));
        bar->setBackgroundColor(ControlStyle::rgbColor(51, 51, 51, 0.95));
        bar->setAlpha(0.95);
        view()->addSubview(bar);
        // Each button takes a third of the width. On a screen 375 points wide they start at 0, 125
        // and 250.
        auto button = [&](int index, void (TLFJXDouZaiShaiDetailVC::*action)(UIControl&), const char* image,
                          const char* background, bool bold) {
            auto made = TLBButton::getWithFrame(
                CGRectMake(width / 3 * index, 0, width / 3, barHeight), TLBControlAction { protectedSelf, action });
            made->setTitleColor(UIColor::whiteColor(), UIControlState::Normal);
            made->titleLabel()->setFont(bold ? UIFont::boldSystemFontOfSize(15) : UIFont::systemFontOfSize(15));
            made->setImage(UIImage::imageNamed(image), UIControlState::Normal);
            // Without the picture the button simply has no background image.
            if (auto picture = UIImage::imageNamed(background))
                made->setBackgroundImage(
                    picture->resizableImageWithCapInsets(UIEdgeInsetsMake(width / 6, 22, width / 6, 22)),
                    UIControlState::Normal);
            made->setTitleEdgeInsets(UIEdgeInsetsMake(0, 7, 0, 0));
            made->setContentVerticalAlignment(UIControlContentVerticalAlignment::Center);
            bar->addSubview(made);
            return made;
        };
        auto zan = button(0, &TLFJXDouZaiShaiDetailVC::btnZanClick, "jx_zan3_xiangqing", "btn_hei_up", false);
        // The red picture belongs to the selected state, so setSelected alone switches the icon
        // between praised and not praised.
        zan->setImage(UIImage::imageNamed("jx_zan3_xiangqing_hong"), UIControlState::Selected);
        auto reply = button(1, &TLFJXDouZaiShaiDetailVC::btnReplyClick, "jx_pinglun3_xiangqing", "btn_hei_up", false);
        auto buy = button(2, &TLFJXDouZaiShaiDetailVC::btnBuyClick, "jx_icon_sdxq_gouwuche", "btn_hong_up", true);
        buy->setTitle("购买", UIControlState::Normal);
        buy->setBackgroundColor(ControlStyle::rgbColor(239, 48, 48, 0.95));
        // The view tree owns the bar and its buttons, and these members only watch them. They must
        // therefore be assigned after addSubview, and they read as null once the bar is gone.
        _viewToolBar = bar;
        _btnZan = zan;
        _btnReply = reply;
    }
    setZanTitle(zanText);
    // The buttons can be used without a test here, since the bar either existed already or was
    // just added to the view.
    btnReply()->setTitle(replyText, UIControlState::Normal);
    btnZan()->setSelected(modelDZSData->isPraised == "Y");
}

// The reply screen hands over a finished reply here. It goes straight into the list and not into
// modelDetailFrame, so the next first page that arrives replaces it.
void TLFJXDouZaiShaiDetailVC::huoQuDouZaiShaiFrameModel(const Ref<TLMJXDouZaiShaiDetailFrame>& frame)
{
    if (!frame)
        return;
    auto protectedSelf = self<TLFJXDouZaiShaiDetailVC>();
    addOwnReply(frame);
    sbTableView->reloadData();
}

void TLFJXDouZaiShaiDetailVC::tldOpJXDZSClickImgv(TLFJXDZSPicsView&, const Ref<TLCBigPhotoLookView>& viewer)
{
    // No delegate: the viewer takes itself away when tapped.
    auto navigation = navigationController();
    (navigation ? navigation->view() : view())->addSubview(viewer);
}

// Called when the end row is tapped. With no replies on show the tap retries the first page.
// Otherwise it asks for the page after those listed, as after a failed later page.
void TLFJXDouZaiShaiDetailVC::loadMore()
{
    if (maryModelDetailFrame.empty()) {
        req_URL_DouZaiShaiDetail();
    } else {
        req_URL_DouZaiShaiDetail_More();
    }
}

void TLFJXDouZaiShaiDetailVC::refreshHeaderDidTriggerRefresh(PullDownRefreshHeaderView&)
{
    isLoading = true;
    // Forgets the reply brought along at opening, or the success callback would insert it and
    // count it again.
    modelDetailFrame.reset();
    req_URL_DouZaiShaiDetail();
}

// Speaks only of the row below existing replies. An empty list has its placeholder instead, which
// tableViewNumberOfRowsInSection counts separately.
bool TLFJXDouZaiShaiDetailVC::hasEndRow() const
{
    return !maryModelDetailFrame.empty() && ShareOrderPaging::hasEndRow(*this, maryModelDetailFrame.size());
}

std::optional<long> TLFJXDouZaiShaiDetailVC::numberOfSectionsInTableView(UITableView&) { return 2; }

// The replies section is never without a row: an empty list gives 1 for the placeholder, and 10
// replies give 11 rows with an end row or 10 without.
long TLFJXDouZaiShaiDetailVC::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    if (section == 0)
        return 1;
    if (maryModelDetailFrame.empty())
        return 1;
    return static_cast<long>(maryModelDetailFrame.size()) + (hasEndRow() ? 1 : 0);
}

Ref<UITableViewCell> TLFJXDouZaiShaiDetailVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    auto protectedSelf = self<TLFJXDouZaiShaiDetailVC>();
    if (indexPath.section() == 0) {
        // delegateCell is not set for this row, since praise, reply and buy are handled by the
        // screen's own bar. Only taps on pictures are routed here.
        auto post = reusableCell<TLFJXDouZaiShaiCell>(tableView, TLFJXDouZaiShaiCell::reuseIdentifier);
        post->selectionStyle = UITableViewCellSelectionStyle::None;
        post->viewPics->delegateImgvClick = std::static_pointer_cast<TLDJXDZSPicsViewDelegate>(protectedSelf);
        post->isShowAllContent = true;
        post->setModelFrame(modelFrame);
        post->viewToolBar->setHidden(true);
        post->setIsDivider(false);
        return post;
    }
    auto row = static_cast<size_t>(indexPath.row());
    // Indices below the list size are replies. The index equal to the size is the end row, and
    // with an empty list that is row 0, the placeholder.
    if (row < maryModelDetailFrame.size()) {
        auto reply = reusableCell<TLFJXDouZaiShaiDetailCell>(tableView, TLFJXDouZaiShaiDetailCell::reuseIdentifier);
        reply->isExistImg = true;
        reply->fltDividerX = 15;
        reply->setIndexPath(indexPath);
        reply->setIsShowDivider(false);
        reply->setModelFrame(maryModelDetailFrame[row]);
        return reply;
    }
    auto end = reusableCell<TLLoadMoreCell>(tableView, detailEndIdentifier);
    end->delegate = std::static_pointer_cast<LoadMoreCellDelegate>(protectedSelf);
    // The same reused row serves as placeholder and as end row, so each branch sets the background
    // as well as the state.
    if (maryModelDetailFrame.empty()) {
        end->setBackgroundColor(UIColor::whiteColor());
        // A tap is offered only when the first page failed and no load is running. During a load
        // the row is blank, so "暂无评论内容" appears only after an answer.
        if (isFirstPageFailed && !isLoading) {
            end->setCellState(TLLoadMoreCell::stateTapToLoad);
        } else {
            end->setCellState(TLLoadMoreCell::stateNone);
            end->textLabel()->setText(isLoading ? "" : "暂无评论内容");
        }
    } else if (isShowIndicator) {
        // More pages remain. After a failure the row waits for a tap, otherwise it shows as
        // loading, and tableViewWillDisplayCell starts that load.
        end->setBackgroundColor(UIColor::clearColor());
        end->setCellState(isLoadMoreFailed ? TLLoadMoreCell::stateTapToLoad : TLLoadMoreCell::stateLoading);
    } else {
        end->setBackgroundColor(UIColor::clearColor());
        end->setCellState(TLLoadMoreCell::stateNoMore);
        end->textLabel()->setText("无更多数据");
    }
    return end;
}

// Follows the same cases as the cell method and must change with it. With 10 replies, rows 0 to 9
// take their frame's height and row 10 takes 45, while the lone placeholder takes 135.
std::optional<CGFloat> TLFJXDouZaiShaiDetailVC::tableViewHeightForRowAtIndexPath(
    UITableView&, const NSIndexPath& indexPath)
{
    if (indexPath.section() == 0)
        return modelFrame ? modelFrame->fltDetailCellH : 0;
    if (maryModelDetailFrame.empty())
        return placeholderHeight;
    auto row = static_cast<size_t>(indexPath.row());
    return row < maryModelDetailFrame.size() ? maryModelDetailFrame[row]->fltCellH : endRowHeight;
}

std::optional<CGFloat> TLFJXDouZaiShaiDetailVC::tableViewHeightForHeaderInSection(UITableView&, long section)
{
    return section == 0 ? detailThinHeight : detailReplyHeader;
}

std::optional<CGFloat> TLFJXDouZaiShaiDetailVC::tableViewHeightForFooterInSection(UITableView&, long)
{
    return detailThinHeight;
}

void TLFJXDouZaiShaiDetailVC::tableViewWillDisplayCell(UITableView&, UITableViewCell&, const NSIndexPath& indexPath)
{
    // Lets only the end row below real replies through. The post and the placeholder never start a
    // load.
    if (indexPath.section() != 1 || maryModelDetailFrame.empty()
        || static_cast<size_t>(indexPath.row()) < maryModelDetailFrame.size())
        return;
    // Reaching the end row loads the next page by itself. After a failure it must not, or each
    // time the row came into sight the request would be sent again, so the tap in loadMore takes
    // over.
    if (isShowIndicator && !isLoading && !isLoadMoreFailed)
        req_URL_DouZaiShaiDetail_More();
}

// Sends the opposite of the button's present state and changes the screen only after success, so a
// failed request leaves count, title and icon as they were. Without a login nothing is sent and
// the login screen opens instead.
void TLFJXDouZaiShaiDetailVC::btnZanClick(UIControl&)
{
    auto protectedSelf = self<TLFJXDouZaiShaiDetailVC>();
    if (!isLoggedIn()) {
        TLFLoginTool::toLoginVCWithCurrentVC(protectedSelf, nullptr, Json(), nullptr);
        return;
    }
    auto zan = btnZan();
    if (!zan)
        return;
    // Blocks further taps until the answer comes, so two requests cannot both start from the same
    // selected state. The callback enables the button again before it looks at the outcome.
    zan->setEnabled(false);
    bool isPraise = !zan->isSelected();
    WeakRef<TLFJXDouZaiShaiDetailVC> weakSelf = protectedSelf;
    // The request is kept in reqClickZanBtn, which lets the destructor cancel it.
    TLRJX_DZS_ClickZanBtn::send(reqClickZanBtn, modelDZSData->shareId, isPraise, [weakSelf, isPraise](bool succeeded) {
        auto strongSelf = weakSelf.lock();
        auto zan = strongSelf ? strongSelf->btnZan() : nullptr;
        if (!zan)
            return;
        zan->setEnabled(true);
        if (!succeeded)
            return;
        // The count moves by one from the number held here: a praise turns 7 into 8, a withdrawal
        // turns 8 into 7.
        strongSelf->intZanNum += isPraise ? 1 : -1;
        zan->setSelected(isPraise);
        auto count = std::to_string(strongSelf->intZanNum);
        // A withdrawal that takes the count from 1 to 0 shows "赞" instead of "0", while one from 3
        // to 2 shows "2".
        strongSelf->setZanTitle(isPraise || strongSelf->intZanNum >= 1 ? count : std::string("赞"));
        // The button's frame is relative to the bar, but the heart is added to the screen's view,
        // so the bar's top is added to y. At 375 by 667 points the bar starts at 622: a praise
        // starts at (62.5, 622), the button's top edge, and a withdrawal at (62.5, 644.5), its
        // centre.
        auto place = zan->frame();
        double barTop = ControlStyle::screenHeight() - barHeight;
        auto heart = std::make_shared<TLHeartFavoriteView>();
        heart->initWithPoint(isPraise ? CGPointMake(CGRectGetMidX(place), place.origin.y + barTop)
                                      : CGPointMake(CGRectGetMidX(place), CGRectGetMidY(place) + barTop));
        strongSelf->view()->addSubview(heart);
        if (isPraise)
            heart->favorite();
        else
            heart->cancelFavorite();
        if (auto delegate = strongSelf->delegateDetailVC.lock())
            delegate->tldOpDZSDetailZanNum(*strongSelf, strongSelf->intZanNum);
    });
}

void TLFJXDouZaiShaiDetailVC::btnReplyClick(UIControl&)
{
    auto protectedSelf = self<TLFJXDouZaiShaiDetailVC>();
    if (!isLoggedIn()) {
        TLFLoginTool::toLoginVCWithCurrentVC(protectedSelf, nullptr, Json(), nullptr);
        return;
    }
    // The reply screen needs both ids of the post. As its delegate, this screen gets the new reply
    // through huoQuDouZaiShaiFrameModel.
    auto reply = std::make_shared<TLDZSPingJiaVC>();
    reply->delegate = std::static_pointer_cast<TLDZSPingJiaVCDelegate>(protectedSelf);
    reply->strProductId = modelDZSData->productId;
    reply->strShareId = modelDZSData->shareId;
    if (auto navigation = navigationController())
        navigation->pushViewController(reply, true);
}

// Unlike praise and reply, buying opens the goods page without asking for a login here.
void TLFJXDouZaiShaiDetailVC::btnBuyClick(UIControl&)
{
    GoodsPage::open(navigationController(), { .goodsNo = modelDZSData->productId, .skuId = modelDZSData->skuId });
}

void TLFJXDouZaiShaiDetailVC::btnClickBack(UIControl&)
{
    // Reached through the reply screen, the user returns to the tab, not to the reply screen.
    if (auto navigation = navigationController())
        navigation->popToRootViewControllerAnimated(true);
}
