/*
 * Shows one order as a table with a footer and a pay bar. Opening the screen sends the request; a
 * successful reply stores the model, builds the views from it and then refreshes the table, while
 * a failure offers a retry that sends the request again. `modelGuShouOD` is null until the first
 * success, and the table methods, the pay button and the coupon button all read from it.
 */
#include "src/finance/fixedincome/TLFGuShouOrderDetailVC.h"

#include "src/account/TLFUserInfo.h"
#include "src/analytics/tables/TLFPJMaiMa.h"
#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/centre/TLMOrderFXCouponInf.h"
#include "src/finance/fixedincome/FinanceOrderDetailParts.h"
#include "src/finance/fixedincome/TLFGuShouOrderDetailRequest.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(
    TLFGuShouOrderDetailVC, TULO_PROPERTY(prop27), TULO_PROPERTY(strPackageNo), TULO_PROPERTY(strOrderNo))

TLFGuShouOrderDetailVC::~TLFGuShouOrderDetailVC()
{
    // Cancels a load still on its way, since the request is owned by the screen and goes with it.
    if (reqGuShouOD)
        reqGuShouOD->cancelRequest();
}

void TLFGuShouOrderDetailVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    createNavBarViewWithTitle("订单详情");
    createNavLeftBtnWithItem(SBNavItem(std::string()),
        TLBControlAction { self<TLFGuShouOrderDetailVC>(), &TLFGuShouOrderDetailVC::btnClickBack });
    req_URL_ODGuShou();
}

void TLFGuShouOrderDetailVC::viewDidAppear(bool animated)
{
    SBViewController::viewDidAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLFGuShouOrderDetailVC::btnClickBack(UIControl&)
{
    if (auto nav = navigationController())
        nav->popViewControllerAnimated(true);
}

void TLFGuShouOrderDetailVC::req_URL_ODGuShou()
{
    if (!reqGuShouOD)
        reqGuShouOD = std::make_shared<TLFGuShouOrderDetailRequest>();
    // The numbers are copied into the request on each send, so `strOrderNo` and `strPackageNo`
    // must be set before the view loads.
    auto& request = *reqGuShouOD;
    request.strOrderNo = strOrderNo;
    request.strPackageNo = strPackageNo;
    // Without a login the member number keeps its last value, which is empty if no earlier send
    // filled it.
    if (financeUserLoggedIn())
        request.strUserNo = TLFUserInfo::shared()->profileID;
    request.setNetHUDShowView(view());
    request.setHttpReqType(0);
    request.setReqMode(1);
    request.setCanCanCelForHUD(false);
    request.setCanClickNetViewForHUD(true);
    request.setIsMask(true);
    // The request belongs to the screen, so a strong capture here would keep both alive. With the
    // weak one, a reply to a closed screen is ignored.
    WeakRef<TLFGuShouOrderDetailVC> weakSelf = self<TLFGuShouOrderDetailVC>();
    request.reqSuccess(
        [weakSelf](TLBaseDataRequest& sent, long long) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->reqSucc_URL_ODGuShou(static_cast<TLFGuShouOrderDetailRequest&>(sent));
        },
        [weakSelf](TLBaseDataRequest& sent, long long) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->reqFail_URL_ODGuShou(static_cast<TLFGuShouOrderDetailRequest&>(sent));
        },
        [](TLBaseDataRequest&) {});
}

// The model has to be stored before `initOrderDetailView`, which returns at once without it, and
// the table has to exist before it is refreshed. The page view is counted here, so it is reported
// for each successful load and not for a failed one.
void TLFGuShouOrderDetailVC::reqSucc_URL_ODGuShou(TLFGuShouOrderDetailRequest& request)
{
    TLFPJMaiMa::statOrderDetailPageMaiMa(Json(prop27), Json("固收理财"));
    modelGuShouOD = request.modelGuShouOD;
    // Takes away the no-network view that an earlier failure may have put up.
    hiddenWarningView();
    initOrderDetailView();
    updateDefaultTableView();
}

void TLFGuShouOrderDetailVC::reqFail_URL_ODGuShou(TLFGuShouOrderDetailRequest&)
{
    // The retry is the send method itself, so it goes out with the same request object.
    financeShowNoNet(self<TLFGuShouOrderDetailVC>(), &TLFGuShouOrderDetailVC::req_URL_ODGuShou);
}

void TLFGuShouOrderDetailVC::initOrderDetailView()
{
    if (!modelGuShouOD)
        return;
    auto width = ControlStyle::screenWidth();
    auto height = ControlStyle::screenHeight();
    // The 117 is the 64 points above the table plus the 53 of the pay bar. On a screen 667 high,
    // an order awaiting payment gets a table of 550, ending at 614, exactly where the bar begins;
    // any other order gets 603 and reaches the bottom edge.
    auto awaiting = modelGuShouOD->orderStat == "B001";
    createTableViewWithFrame(CGRect { 0, 64, width, height - (awaiting ? 117 : 64) }, UITableViewStyle::Grouped);

    viewFooter = std::make_shared<TLFGuShouODFooterView>();
    viewFooter->initWithFrame(CGRect { 0, 0, width, 100 });
    viewFooter->setModel(modelGuShouOD);
    sbTableView->setTableFooterView(viewFooter);

    // One bar, also after a retry.
    if (viewPay)
        viewPay->removeFromSuperview();
    // The bar is created for every order, whatever its state, and receives the model to go by. The
    // table height above depends on the state separately, so a change to the "B001" rule must keep
    // the two in step.
    viewPay = std::make_shared<TLFGuShouODPayView>();
    viewPay->initWithFrame(CGRect { 0, height - 53, width, 53 });
    viewPay->setModel(modelGuShouOD);
    view()->addSubview(viewPay);
    viewPay->delegate = std::static_pointer_cast<TLDGuShouOrderDetailDelegate>(self<TLFGuShouOrderDetailVC>());
}

bool TLFGuShouOrderDetailVC::hasCouponRow() const
{
    return modelGuShouOD && financeOrderHasCouponInfo(modelGuShouOD->couponInfo.get());
}

bool TLFGuShouOrderDetailVC::hasRepayments() const { return financeOrderShowsRepayments(modelGuShouOD.get()); }

std::optional<long> TLFGuShouOrderDetailVC::numberOfSectionsInTableView(UITableView&)
{
    // The second section exists only while the repayments are shown, so section 1 always means
    // repayments in the methods below.
    return hasRepayments() ? 2 : 1;
}

long TLFGuShouOrderDetailVC::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    // The table may ask before a reply has arrived; it then has no rows.
    if (!modelGuShouOD)
        return 0;
    if (section == 1)
        return static_cast<long>(modelGuShouOD->payList.size());
    // The coupon row adds one to the ten fixed rows. An order with coupon information and three
    // repayments to show has 11 rows in section 0 and 3 in section 1.
    return hasCouponRow() ? 11 : 10;
}

Ref<UITableViewCell> TLFGuShouOrderDetailVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    // Each section has its own cell class and reuse identifier. The cast of a dequeued cell gives
    // null when there is none to reuse, and a new one is then set up.
    if (indexPath.section() == 1) {
        auto cell = std::dynamic_pointer_cast<TLFGuShouODHuanKuanCell>(
            tableView.dequeueReusableCellWithIdentifier(TLFGuShouODHuanKuanCell::reuseIdentifier));
        if (!cell) {
            cell = std::make_shared<TLFGuShouODHuanKuanCell>();
            cell->initWithStyle(UITableViewCellStyle::Default, TLFGuShouODHuanKuanCell::reuseIdentifier);
            cell->setIsDivider(false);
        }
        cell->setIndexPath(indexPath);
        // The row is checked against the list before it is used as an index.
        auto row = static_cast<size_t>(indexPath.row());
        if (modelGuShouOD && row < modelGuShouOD->payList.size())
            cell->setModel(modelGuShouOD->payList[row]);
        return cell;
    }
    auto cell = std::dynamic_pointer_cast<TLFGuShouOrderDetailCell>(
        tableView.dequeueReusableCellWithIdentifier(TLFGuShouOrderDetailCell::reuseIdentifier));
    if (!cell) {
        cell = std::make_shared<TLFGuShouOrderDetailCell>();
        // An order cell is also given the screen, unlike a repayment cell; the coupon row's button
        // needs it to reach `orderShowFXYHJInf`.
        cell->initWithStyle(
            UITableViewCellStyle::Default, TLFGuShouOrderDetailCell::reuseIdentifier, self<TLFGuShouOrderDetailVC>());
        cell->setIsDivider(false);
    }
    // All order rows receive the same whole order, so the index path is what tells one row from
    // another. It must be set again on each reuse, as the cell may come from a different row.
    cell->setIndexPath(indexPath);
    cell->setModel(modelGuShouOD);
    return cell;
}

std::optional<CGFloat> TLFGuShouOrderDetailVC::tableViewHeightForRowAtIndexPath(
    UITableView&, const NSIndexPath& indexPath)
{
    return indexPath.section() == 1 ? 165 : 44;
}

std::optional<CGFloat> TLFGuShouOrderDetailVC::tableViewHeightForHeaderInSection(UITableView&, long section)
{
    // In a grouped table a header height of 0 means the default height, so a tiny value is used to
    // make the first section's header vanish.
    return section == 1 ? 44 : 0.001;
}

Ref<UIView> TLFGuShouOrderDetailVC::tableViewViewForHeaderInSection(UITableView&, long section)
{
    return section == 1 ? financeRepaymentsHeader() : nullptr;
}

void TLFGuShouOrderDetailVC::tldReGuShouOrderDetailDelegate(UIControl&)
{
    if (!modelGuShouOD)
        return;
    // The order number and amount come from the loaded order, but the package number comes from
    // the screen, because the model has none. `prop27` names this page as the place the payment
    // was started from.
    financePushCashier(*this,
        { .orderNo = modelGuShouOD->orderNo,
            .orderType = "37",
            .amount = modelGuShouOD->orderAmount,
            .packageID = strPackageNo,
            .prop27 = std::string(payPageName) });
}

void TLFGuShouOrderDetailVC::orderShowFXYHJInf(const NSIndexPath& indexPath, UIControl& sender)
{
    // The pop-over is placed by the table and the tapped row, so both the table and the order must
    // be there.
    if (!sbTableView || !modelGuShouOD)
        return;
    financeShowOrderCouponPopOver(
        *sbTableView, indexPath, sender, financeOrderCouponLines(modelGuShouOD->couponInfo.get()), view());
}
