/*
 * Shows the received gifts as a paged table, one section for each gift, and lets the user confirm
 * receipt or open tracking from a row. A page request fills gifts off the main thread; the success
 * method then appends them to modelRecevieGifts, moves intPageIndex on and reloads the table.
 * Confirming goes through the same request slot, and its success empties the list and starts again
 * from page 1. Replies count only while their request still holds the slot.
 */
#include "src/promotions/gifts/TLFGiftReceiveVC.h"

#include "src/analytics/tables/TLMyTuloBCL.h"
#include "src/orders/list/TLFOrderListMiddleView.h"
#include "src/orders/list/TLFOrderListTopView.h"
#include "src/orders/list/TLOrderBottomMenu.h"
#include "src/promotions/gifts/GiftListSupport.h"
#include "src/promotions/gifts/TLFGiftReceiveModel.h"
#include "src/promotions/gifts/TLFGiftReceiveReq.h"
#include "src/shell/JumpSupport.h"
#include "src/ui/base/PullRefreshView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/ReusableCell.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFGiftReceiveCell)
TULO_REGISTER_CLASS(TLFGiftReceiveVC, TULO_PROPERTY(intPageIndex), TULO_PROPERTY(prop27))

namespace {

constexpr const char* receiveCellIdentifier = "strSDLiWuCell";
// The bands are stacked: header 0 to 45, goods 45 to 135, buttons 135 to 190. A change here must
// be matched in the row heights returned further down, which are written as plain numbers.
constexpr double receivedHeaderHeight = 45;
constexpr double receivedGoodsHeight = 90;
constexpr double receivedButtonsHeight = 55;

// Decides both whether the button band is visible and how tall the row is, so the two cannot
// disagree. Either flag is enough.
bool receivedHasButtons(const TLFGiftReceiveModel& gift)
{
    return gift.isShowShipHistoryButton == "Y" || gift.isShowConfirmOrderButton == "Y";
}

}

// MARK: - Row

void TLFGiftReceiveCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    double width = ControlStyle::screenWidth();
    topView = std::make_shared<TLFOrderListTopView>();
    topView->initWithFrame(CGRectMake(0, 0, width, receivedHeaderHeight));
    contentView()->addSubview(topView);
    middleView = std::make_shared<TLFOrderListMiddleView>();
    middleView->initWithFrame(CGRectMake(0, receivedHeaderHeight, width, receivedGoodsHeight));
    contentView()->addSubview(middleView);
    bottomMenu = std::make_shared<TLOrderBottomMenu>();
    bottomMenu->initWithFrame(CGRectMake(0, receivedHeaderHeight + receivedGoodsHeight, width, receivedButtonsHeight));
    contentView()->addSubview(bottomMenu);
    auto separator = std::make_shared<UIImageView>();
    separator->initWithImage(UIImage::imageNamed("line"));
    contentView()->addSubview(separator);
    // The content view owns the separator; the cell keeps only a weak reference for layout.
    line = separator;
}

void TLFGiftReceiveCell::layoutSubviews()
{
    UITableViewCell::layoutSubviews();
    // Row height depends on the gift, so the line is placed again at each layout: at y 134 in a
    // 135-point row, at 194 in a 195-point one.
    if (auto separator = line.lock())
        separator->setFrame(CGRectMake(0, frame().size.height - 1, ControlStyle::screenWidth(), 1));
}

void TLFGiftReceiveCell::setModelReceiveGift(const Ref<TLFGiftReceiveModel>& gift)
{
    modelReceiveGift = gift;
    topView->setModelReceiveGift(gift);
    middleView->setModelReceiveGift(gift);
    // The null check comes first because receivedHasButtons needs a gift. A reused cell may still
    // show the band from its previous gift, so the hidden state is set both ways; a hidden menu
    // keeps its old gift.
    bool isShown = gift && receivedHasButtons(*gift);
    bottomMenu->setHidden(!isShown);
    if (isShown)
        bottomMenu->setModelReceiveGift(gift);
}

// MARK: - List

void TLFGiftReceiveVC::viewDidLoad()
{
    isSupportShouShiBack = false;
    SBViewController::viewDidLoad();
    createTableViewWithFrame(GiftListSupport::listFrame(), UITableViewStyle::Grouped, false, true, false);
    intPageIndex = 1;
    req_URL_receiveGift();
}

void TLFGiftReceiveVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false, true);
}

void TLFGiftReceiveVC::req_URL_receiveGift()
{
    // Cancelling first keeps one request in flight, be it a page or a confirmation.
    if (reqReceiveGift)
        reqReceiveGift->cancelRequest();
    auto request = std::make_shared<TLFGiftReceiveReq>();
    reqReceiveGift = request;
    // Only the first page is given a view for the progress display; later pages load below rows
    // that are already there.
    if (intPageIndex == 1)
        request->setNetHUDShowView(view());
    request->setReqUrl(JumpSupport::mobileAPIBase() + TLFGiftReceiveReq::path);
    request->setReqParams(Json { { "currentPage", intPageIndex }, { "pageSize", pageSize } });
    // The request holds these blocks and the controller holds the request, so strong captures
    // would form a cycle and keep both alive.
    WeakRef<TLFGiftReceiveVC> weakSelf = self<TLFGiftReceiveVC>();
    WeakRef<TLFGiftReceiveReq> weakRequest = request;
    request->reqSuccess(
        [weakSelf, weakRequest](TLBaseDataRequest&, long long) {
            auto strongSelf = weakSelf.lock();
            auto sent = weakRequest.lock();
            // A page whose slot a newer request took reports nothing.
            if (strongSelf && sent && strongSelf->reqReceiveGift == sent)
                strongSelf->reqSucc_URl_receiveGiftOrderList(*sent);
        },
        [weakSelf, weakRequest](TLBaseDataRequest&, long long) {
            auto strongSelf = weakSelf.lock();
            if (strongSelf && strongSelf->reqReceiveGift == weakRequest.lock())
                strongSelf->reqFail_URl_receiveGiftOrderList();
        },
        [](TLBaseDataRequest&) {});
}

void TLFGiftReceiveVC::reqSucc_URl_receiveGiftOrderList(TLFGiftReceiveReq& request)
{
    // Holds the controller until the method returns, whatever the calls below release.
    auto protectedSelf = self<TLFGiftReceiveVC>();
    hiddenWarningView();
    if (sbTableView)
        sbTableView->didLoadFinish();
    // The index moves only on success, so after a failed page the next pull up asks for the same
    // page again.
    ++intPageIndex;
    auto& gifts = request.gifts;
    // Pages are always appended, page 1 too, so whoever goes back to page 1 must empty the list
    // first or gifts would show twice.
    modelRecevieGifts.insert(modelRecevieGifts.end(), gifts.begin(), gifts.end());
    // A full page suggests more: 10 gifts give 10 > 9, true, while 9 give false. If the total is
    // an exact multiple of ten, one further, empty page is asked for and ends the paging.
    if (sbTableView && sbTableView->pullUpView)
        sbTableView->pullUpView->setHasMore(static_cast<long>(gifts.size()) > pageSize - 1);
    // Tests the whole list, not this page, so an empty later page does not bring up the empty
    // view.
    if (!modelRecevieGifts.empty()) {
        if (viewEmpty)
            viewEmpty->removeFromSuperview();
    } else {
        showEmptyView();
    }
    if (sbTableView)
        sbTableView->reloadData();
    TLMyTuloBCL::sendMaiMaGiftWithProp27(prop27, "我收到的礼物");
}

void TLFGiftReceiveVC::reqFail_URl_receiveGiftOrderList()
{
    auto protectedSelf = self<TLFGiftReceiveVC>();
    if (sbTableView)
        sbTableView->didLoadFinish();
    // Rows already loaded stay on screen after a failure. Only an empty list gets the no-network
    // view, whose reload repeats the request with the unchanged index.
    if (!modelRecevieGifts.empty() || !sbTableView)
        return;
    showNoNetOnSelfWithFrame(
        sbTableView->bounds(), reloadWhileAlive(self<TLFGiftReceiveVC>(), &TLFGiftReceiveVC::req_URL_receiveGift));
}

void TLFGiftReceiveVC::sendShouHuoReq_WithOrderId(const std::string& orderId, const std::string& sgId)
{
    // This temporary record exists only to pass through confirmParams, which keeps the rule for
    // leaving out "sgId" in one place.
    auto gift = std::make_shared<TLFGiftReceiveModel>();
    gift->orderId = orderId;
    gift->orderShipid = sgId;
    auto params = TLFGiftReceiveReq::confirmParams(*gift);
    // A page still loading is dropped here. Its index had not moved yet, so no page is skipped
    // later.
    if (reqReceiveGift)
        reqReceiveGift->cancelRequest();
    auto request = std::make_shared<TLFGiftReceiveReq>();
    reqReceiveGift = request;
    WeakRef<TLFGiftReceiveVC> weakSelf = self<TLFGiftReceiveVC>();
    WeakRef<TLFGiftReceiveReq> weakRequest = request;
    request->reqWithViewParamsUrl(
        view(), params, JumpSupport::mobileAPIBase() + TLFGiftReceiveReq::confirmPath,
        [weakSelf, weakRequest](TLBaseDataRequest&) {
            auto strongSelf = weakSelf.lock();
            if (strongSelf && strongSelf->reqReceiveGift == weakRequest.lock())
                strongSelf->reqSucc_URl_confirmReceiveOrderNew();
        },
        [](TLBaseDataRequest&) {});
}

void TLFGiftReceiveVC::reqSucc_URl_confirmReceiveOrderNew()
{
    auto protectedSelf = self<TLFGiftReceiveVC>();
    showToastWithMessage("已成功确认收货!", 1.5F);
    // Cleared before the request because the success method appends. The table is not reloaded
    // until the reply arrives, so until then it may ask about sections the list no longer has; the
    // range checks below answer those.
    modelRecevieGifts.clear();
    intPageIndex = 1;
    req_URL_receiveGift();
}

void TLFGiftReceiveVC::didBeginLoadData(PullRefreshView& view)
{
    // intPageIndex already names the page after the last one loaded, so a pull up needs no
    // arithmetic.
    if (view.pullType() == PullRefreshView::pullUp)
        req_URL_receiveGift();
}

void TLFGiftReceiveVC::showEmptyView()
{
    // Built once, then taken off and put back as the list fills and empties.
    if (!viewEmpty)
        viewEmpty = GiftListSupport::emptyView("wdlw_liwu2", "哇塞，你的礼物盒居然是空的~", *this);
    view()->addSubview(viewEmpty);
}

void TLFGiftReceiveVC::btnClickSend(UIControl&) { GiftListSupport::openGiftClasses(*this); }

std::optional<long> TLFGiftReceiveVC::numberOfSectionsInTableView(UITableView&)
{
    return static_cast<long>(modelRecevieGifts.size());
}

long TLFGiftReceiveVC::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    return section >= 0 && static_cast<size_t>(section) < modelRecevieGifts.size() ? 1 : 0;
}

std::optional<CGFloat> TLFGiftReceiveVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    auto section = indexPath.section();
    if (section < 0 || static_cast<size_t>(section) >= modelRecevieGifts.size())
        return 0.0;
    // 135 is header plus goods, 45 + 90. With buttons the views need 190, and 195 leaves 5 points
    // spare.
    return receivedHasButtons(*modelRecevieGifts[static_cast<size_t>(section)]) ? 195.0 : 135.0;
}

// Each gift has its own section, so this header height forms the gap between gifts.
std::optional<CGFloat> TLFGiftReceiveVC::tableViewHeightForHeaderInSection(UITableView&, long) { return 12.0; }
std::optional<CGFloat> TLFGiftReceiveVC::tableViewHeightForFooterInSection(UITableView&, long) { return 0.1; }

Ref<UITableViewCell> TLFGiftReceiveVC::tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath)
{
    auto cell = reusableCell<TLFGiftReceiveCell>(table, receiveCellIdentifier);
    auto section = indexPath.section();
    if (section < 0 || static_cast<size_t>(section) >= modelRecevieGifts.size())
        return cell;
    auto gift = modelRecevieGifts[static_cast<size_t>(section)];
    cell->setModelReceiveGift(gift);
    WeakRef<TLFGiftReceiveVC> weakSelf = self<TLFGiftReceiveVC>();
    // The blocks are set on every use because a reused cell still carries those of its previous
    // gift. They capture the gift itself, not its section, so a tap acts on the gift shown even if
    // the list has changed. The controller is weak, as it would otherwise be held by a cell of its
    // own table.
    cell->bottomMenu->shouHuoBlock = [weakSelf, gift] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->sendShouHuoReq_WithOrderId(gift->orderId, gift->orderShipid);
    };
    cell->bottomMenu->orderFollowBlock = [weakSelf, gift] {
        if (auto strongSelf = weakSelf.lock())
            GiftListSupport::openTracking(*strongSelf, gift->orderId, gift->orderShipid);
    };
    return cell;
}
