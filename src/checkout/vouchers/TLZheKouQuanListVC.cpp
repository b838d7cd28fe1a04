/*
 * Loads an activity's vouchers into dataArray, shows them as table sections below a banner, and
 * carries out the two actions of a row. A purchase is sent at the tap and leads to the payment
 * screen; an exchange first waits in ZKQModel for the user to confirm an alert. Refusals of both
 * meet in takeRefusal, which may raise another alert, and all alerts come back through one handler
 * that tells them apart by tag. payOrderMsgDetailDict carries the order from a reply to the screen
 * opened for it.
 */
#include "src/checkout/vouchers/TLZheKouQuanListVC.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFLoginTool.h"
#include "src/account/TLFUserInfo.h"
#include "src/account/security/TLActivateCodeViewController.h"
#include "src/checkout/vouchers/TLZKQOrderSuccessVC.h"
#include "src/checkout/vouchers/TLZheKouQuanListCell.h"
#include "src/checkout/vouchers/TLZheKouQuanOrderDetailVC.h"
#include "src/checkout/vouchers/ZheKouQuanRequests.h"
#include "src/foundation/ReplyId.h"
#include "src/hybrid/web/TLWebViewController.h"
#include "src/network/LatestRequest.h"
#include "src/shell/JumpSupport.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLZheKouQuanListVC, TULO_PROPERTY(activityId), TULO_PROPERTY(activityType))

namespace {

constexpr const char* cellIdentifier = "TLZheKouQuanListCell";
// Shown in the alert that offers to open the waiting order, and as a toast when the reply gives
// neither that order's id nor a reason.
constexpr const char* unpaidOrderMessage = "抱歉，您有一张等待支付的星酷券订单，需要去支付，或者取消该订单后再来购买";

}

TLZheKouQuanListVC::~TLZheKouQuanListVC()
{
    // Cancels whichever of the three requests are still held, so none outlives the screen it was
    // sent for.
    for (auto* request : { &requestZheKouQuanList, &requestListBuy, &requestDuiHuan })
        if (*request)
            (*request)->cancelRequest();
}

void TLZheKouQuanListVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    auto protectedSelf = self<TLZheKouQuanListVC>();
    createNavBarViewWithTitle(std::string("星酷券"));
    createNavLeftBtnWithItem(std::string(), { protectedSelf, &TLZheKouQuanListVC::btnClickBack });
    createTableViewWithFrame(CGRectMake(0, 64, ControlStyle::screenWidth(), ControlStyle::screenHeight() - 64),
        UITableViewStyle::Plain, false, false, false);
    sbTableView->setBackgroundColor(ControlStyle::rgbColor(242, 242, 242));
    sbTableView->separatorStyle = UITableViewCellSeparatorStyle::None;
    auto footer = std::make_shared<UIView>();
    footer->initWithFrame(CGRectZero);
    sbTableView->setTableFooterView(footer);
    // Comes last because the answer is shown in sbTableView, which has to exist by then.
    requestList();
}

void TLZheKouQuanListVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLZheKouQuanListVC::btnClickBack(UIControl&)
{
    // Popping may drop the navigation stack's reference to this screen; the local one keeps it
    // alive until the method returns.
    auto protectedSelf = self<TLZheKouQuanListVC>();
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

// Also serves as the retry of the failure page and as the fresh read after an exchange whose
// answer was lost. The callbacks reach the screen only through current() and do nothing when it
// gives none.
void TLZheKouQuanListVC::requestList()
{
    Ref<SBRequest> request = std::make_shared<TLZheKouQuanListRequest>();
    auto current = keepAsLatestRequest(self<TLZheKouQuanListVC>(), &TLZheKouQuanListVC::requestZheKouQuanList, request);
    request->reqWithViewParamsUrl(
        view(), Json { { "activityId", activityId }, { "activityType", activityType } }, std::string(),
        [current](TLBaseDataRequest& sent) {
            if (auto screen = current())
                screen->takeList(sent.idHandleredResult);
        },
        [current](TLBaseDataRequest& sent) {
            auto screen = current();
            if (!screen)
                return;
            auto reason = ZheKouQuanSupport::failReason(sent.idHandleredResult);
            if (!reason.empty()) {
                // With no action text the alert has a single button, and tag 0 matches no branch
                // of the alert handler, so closing it has no further effect.
                screen->showUntitledAlert(reason, 0, std::string());
                return;
            }
            // No vouchers came: say why and offer the read again rather than an empty page.
            screen->showLoadDataFailedOnSelfAndReload(reloadWhileAlive(screen, &TLZheKouQuanListVC::requestList));
        });
}

void TLZheKouQuanListVC::takeList(const Json& reply)
{
    // Clears the warning that an earlier failed load may have left before the new result is shown.
    hiddenWarningView();
    dataArray = ZheKouQuanSupport::vouchersOfReply(reply);
    if (dataArray.empty()) {
        sbTableView->reloadData();
        // The label is made once and reused. Adding it again on a later empty reply does not
        // duplicate it, as a view has one place in its parent.
        if (!emptyLabel) {
            emptyLabel = std::make_shared<UILabel>();
            emptyLabel->initWithFrame(CGRectMake(0, 164, ControlStyle::screenWidth(), 30));
            emptyLabel->setTextAlignment(NSTextAlignment::Center);
            emptyLabel->setFont(UIFont::systemFontOfSize(14));
            emptyLabel->setTextColor(ControlStyle::rgbColor(153, 153, 153));
            emptyLabel->setBackgroundColor(UIColor::clearColor());
            emptyLabel->setText("暂无星酷券列表");
        }
        view()->addSubview(emptyLabel);
        return;
    }
    if (emptyLabel)
        emptyLabel->removeFromSuperview();
    // Offered once there are vouchers, because the rules page is addressed by the first voucher's
    // solutionID.
    createNavRightBtnWithItem(std::string("使用说明"), { self<TLZheKouQuanListVC>(), &TLZheKouQuanListVC::showRules });
    // scrollViewDidScroll may have left a negative top inset from the previous list; without this
    // reset the new one would start partly scrolled away.
    sbTableView->setContentInset(UIEdgeInsets {});
    sbTableView->setFrame(CGRectMake(0, 64, ControlStyle::screenWidth(), ControlStyle::screenHeight() - 64));
    sbTableView->reloadData();
}

std::optional<long> TLZheKouQuanListVC::numberOfSectionsInTableView(UITableView&)
{
    // Section 0 is the banner and voucher i has section i + 1, one row each: three vouchers give
    // sections 0 to 3. An empty list has no banner either.
    return dataArray.empty() ? 0 : static_cast<long>(dataArray.size()) + 1;
}

long TLZheKouQuanListVC::tableViewNumberOfRowsInSection(UITableView&, long) { return dataArray.empty() ? 0 : 1; }

Ref<UITableViewCell> TLZheKouQuanListVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    // The banner cell is built anew on each request and not taken from the reuse queue. Its
    // picture comes from the first voucher.
    if (indexPath.section() == 0) {
        auto cell = std::make_shared<UITableViewCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "TLZheKouQuanListBanner");
        cell->selectionStyle = UITableViewCellSelectionStyle::None;
        auto banner = std::make_shared<TLBImageView>();
        banner->initWithFrame(CGRectMake(0, 0, ControlStyle::screenWidth(), bannerHeight));
        if (!dataArray.empty())
            banner->setImageURL(dataArray.front()->activityImgUrl);
        cell->contentView()->addSubview(banner);
        return cell;
    }
    auto cell = dynamicCast<TLZheKouQuanListCell>(tableView.dequeueReusableCellWithIdentifier(cellIdentifier));
    if (!cell) {
        cell = std::make_shared<TLZheKouQuanListCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, cellIdentifier);
    }
    cell->listVC = self<TLZheKouQuanListVC>();
    auto index = static_cast<size_t>(indexPath.section() - 1);
    // Undoes the banner's offset, so section 3 shows dataArray[2]. The section itself, not the
    // index, is passed on for the button tags, and buttonClicked subtracts the 1 again.
    cell->setModel(index < dataArray.size() ? dataArray[index] : nullptr, indexPath.section());
    return cell;
}

std::optional<CGFloat> TLZheKouQuanListVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    return indexPath.section() == 0 ? bannerHeight : rowHeight;
}

std::optional<CGFloat> TLZheKouQuanListVC::tableViewHeightForHeaderInSection(UITableView&, long section)
{
    // The header is the 10-point gap above a voucher; the banner gets practically none.
    return section == 0 ? 0.0001 : 10;
}

Ref<UIView> TLZheKouQuanListVC::tableViewViewForHeaderInSection(UITableView&, long)
{
    auto header = std::make_shared<UIView>();
    // Clear, so the table's grey background shows in the gap between vouchers.
    header->setBackgroundColor(UIColor::clearColor());
    return header;
}

std::optional<bool> TLZheKouQuanListVC::tableViewShouldHighlightRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    return false;
}

// In a plain table section headers stick to the top edge while their section scrolls. A negative
// top inset moves that edge up, so the gaps scroll away with the rows. The inset follows the
// offset up to one row height: at y 40 it is -40, at y 200 it stays at -108. Pulling down (y below
// 0) leaves it unchanged.
void TLZheKouQuanListVC::scrollViewDidScroll(UIScrollView& scrollView)
{
    double y = scrollView.contentOffset().y;
    if (y < 0)
        return;
    auto inset = scrollView.contentInset();
    inset.top = y < rowHeight ? -y : -rowHeight;
    scrollView.setContentInset(inset);
}

void TLZheKouQuanListVC::buttonClicked(UIControl& sender)
{
    auto user = TLFUserInfo::shared();
    if (!user->baseInfo || !user->baseInfo->isLogined) {
        // The login does not repeat the tap: the user taps again.
        TLFLoginTool::toLoginVCWithCurrentVC(self<TLZheKouQuanListVC>(), self<TLZheKouQuanListVC>(), Json(), [] {});
        return;
    }
    if (dataArray.empty())
        return;
    auto count = static_cast<long>(dataArray.size());
    // The two tag bases lie 10000 apart, so a tag below the purchase base is an exchange as long
    // as the section is under 10000. For the voucher in section 3 the exchange tag is 1408221648
    // and the purchase tag 1408231648; both give index 2. The range checks drop a tag that fits no
    // voucher in the current list.
    if (sender.tag < purchaseButtonTag) {
        long index = sender.tag - exchangeButtonTag - 1;
        if (index < 0 || index >= count)
            return;
        // The alert hands back only its tag, so the voucher is kept here. Holding the voucher and
        // not its index means the confirmed one is the one tapped, even if the list is reloaded
        // meanwhile.
        ZKQModel = dataArray[static_cast<size_t>(index)];
        showUntitledAlert("是否确定兑换星酷券？", exchangeAlertTag, "确定");
        return;
    }
    long index = sender.tag - purchaseButtonTag - 1;
    if (index >= 0 && index < count)
        purchase(dataArray[static_cast<size_t>(index)]);
}

void TLZheKouQuanListVC::showUntitledAlert(const std::string& message, long tag, const std::string& action)
{
    ZheKouQuanSupport::showUntitledAlert(
        message, std::static_pointer_cast<UIAlertViewDelegate>(self<TLZheKouQuanListVC>()), tag, action);
}

void TLZheKouQuanListVC::alertViewClickedButtonAtIndex(UIAlertView& alert, long buttonIndex)
{
    // Button 1 is the action. Button 0 is 取消, or the lone 确定 of an alert without an action, and
    // neither needs any work.
    if (buttonIndex != 1)
        return;
    if (alert.tag == exchangeAlertTag) {
        // An exchange is sent with both numbers, so a voucher lacking either is not sent at all.
        if (ZKQModel && !ZKQModel->goodsNo.empty() && !ZKQModel->skuID.empty())
            exchange(ZKQModel);
    } else if (alert.tag == bindPhoneAlertTag) {
        auto binding = std::make_shared<TLActivateCodeViewController>();
        auto navigation = std::make_shared<SBNavigationController>();
        navigation->initWithRootViewController(binding);
        presentViewController(navigation, true);
    } else if (alert.tag == unpaidOrderAlertTag) {
        auto detail = std::make_shared<TLZheKouQuanOrderDetailVC>();
        // The order id was stored by takeRefusal just before it raised this alert.
        detail->orderID = JsonField::textOrNumber(payOrderMsgDetailDict, "orderId");
        if (auto navigation = navigationController())
            navigation->pushViewController(detail, true);
    }
}

// Sends the purchase without asking first: it only creates an order, which is paid on the next
// screen. A refusal names the waiting order under "orderId", unlike that of an exchange.
void TLZheKouQuanListVC::purchase(const Ref<TLZheKouQuanListModel>& voucher)
{
    // A second tap while the purchase is on its way would buy again.
    if (requestListBuy)
        return;
    Ref<SBRequest> request = std::make_shared<TLZKQListBuyRequest>();
    auto current = keepAsLatestRequest(self<TLZheKouQuanListVC>(), &TLZheKouQuanListVC::requestListBuy, request);
    request->reqWithViewParamsUrl(
        view(),
        Json { { "skuID", voucher->skuID }, { "goodsNo", voucher->goodsNo }, { "solutionID", voucher->solutionID } },
        std::string(),
        [current](TLBaseDataRequest& sent) {
            if (auto screen = current())
                screen->takePurchase(sent.idHandleredResult);
        },
        [current](TLBaseDataRequest& sent) {
            if (auto screen = current())
                screen->takeRefusal(sent.idHandleredResult, "orderId");
        });
}

void TLZheKouQuanListVC::takePurchase(const Json& reply)
{
    // The summary is this order's alone: an earlier unpaid order's never stands in for it.
    auto summary = ZheKouQuanSupport::purchaseSummary(reply);
    // An answer can arrive through the success callback and still hold no order summary. It then
    // counts as a failed purchase, and no payment screen opens.
    if (!summary) {
        auto reason = ZheKouQuanSupport::failReason(reply);
        showToastWithMessage(reason.empty() ? std::string("购买失败，请稍后再试") : reason);
        return;
    }
    payOrderMsgDetailDict = *summary;
    auto payment = std::make_shared<TLZKQOrderSuccessVC>();
    payment->title = "在线支付";
    // The order is handed over before the push, so the payment screen has it when it loads.
    payment->dataDict = payOrderMsgDetailDict;
    payment->shouldPopToRoot = true;
    if (auto navigation = navigationController())
        navigation->pushViewController(payment, true);
}

// Reached only from the confirmed alert. The same two voucher fields as in a purchase go out under
// other names: goodsNo as "productId" and skuID as "skuId".
void TLZheKouQuanListVC::exchange(const Ref<TLZheKouQuanListModel>& voucher)
{
    // A second tap while the exchange is on its way would spend the points again.
    if (requestDuiHuan)
        return;
    Ref<SBRequest> request = std::make_shared<TLZKQListDuiHuanRequest>();
    auto current = keepAsLatestRequest(self<TLZheKouQuanListVC>(), &TLZheKouQuanListVC::requestDuiHuan, request);
    request->reqWithViewParamsUrl(
        view(), Json { { "productId", voucher->goodsNo }, { "skuId", voucher->skuID } }, std::string(),
        [current](TLBaseDataRequest&) {
            if (auto screen = current())
                screen->showToastWithMessage(std::string("兑换成功，星酷券已发放到您的账户"));
        },
        [current](TLBaseDataRequest& sent) {
            auto screen = current();
            if (!screen)
                return;
            // An exchange whose answer was lost may have been made: the list is read again as the store holds it.
            if (sent.failure().readAgainIfLost([&screen] { screen->requestList(); }))
                return;
            screen->takeRefusal(sent.idHandleredResult, "unfinishedOrderId");
        });
}

// Sorts a refusal by its failCode: a missing phone and an unpaid order each get an alert with a
// way forward, and any other code gets the reply's reason as a toast. A reply that is not an
// object is ignored.
void TLZheKouQuanListVC::takeRefusal(const Json& reply, const char* orderKey)
{
    if (!reply.is_object())
        return;
    auto code = JsonField::textOrNumber(reply, "failCode");
    if (code == ZheKouQuanSupport::noBoundPhone) {
        showUntitledAlert("您还未绑定手机号，请先绑定", bindPhoneAlertTag, "去绑定");
    } else if (code == ZheKouQuanSupport::unpaidOrder) {
        // 去支付 opens the waiting order: a refusal that does not name it says so and offers nothing to open.
        auto orderId = ReplyId::idOf(reply, orderKey);
        if (!orderId) {
            auto reason = ZheKouQuanSupport::failReason(reply);
            showToastWithMessage(reason.empty() ? std::string(unpaidOrderMessage) : reason);
            return;
        }
        // Stored before the alert is shown, since its handler reads the order id from here. It
        // replaces whatever order an earlier purchase or refusal left.
        payOrderMsgDetailDict
            = Json { { "orderId", *orderId }, { "payAmount", JsonField::textOrNumber(reply, "payAmount") } };
        showUntitledAlert(unpaidOrderMessage, unpaidOrderAlertTag, "去支付");
    } else {
        auto reason = ZheKouQuanSupport::failReason(reply);
        if (!reason.empty())
            showToastWithMessage(reason);
    }
}

void TLZheKouQuanListVC::showRules(UIControl&)
{
    // The 使用说明 button can outlast the vouchers it was made for, as an empty reply does not remove
    // it; front() on an empty list would be undefined.
    if (dataArray.empty())
        return;
    auto page = std::make_shared<TLWebViewController>();
    page->initWithURL(
        ZheKouQuanSupport::rulesAddress(JumpSupport::mobileWebHost(), dataArray.front()->solutionID), "星酷券使用说明");
    if (auto navigation = navigationController())
        navigation->pushViewController(page, true);
}
