/*
 * Loads one game order and shows it as a three-section table above a pay bar. The load starts with
 * the view, from the retry view and on coming back from a payment. A successful reply replaces
 * modelDetail and derives from it maryInfo, the rows of the first section, and intPayInfoCount,
 * the row count of the last. The table callbacks size and fill rows from these three, so they have
 * to change together before reloadData. Table and bar are built by the first successful reply and
 * are null until then.
 */
#include "src/topup/game/TLFMCGameOderDetailVC.h"

#include "src/analytics/tables/TLFMCMaiMa.h"
#include "src/topup/common/TLFMobileChargeZhiFuRequest.h"
#include "src/topup/common/TLMCService.h"
#include "src/topup/game/TLCMCGameOderDetailCells.h"
#include "src/topup/game/TLMMCGameErrorInf.h"
#include "src/topup/game/TLRMCGameOderDetailRequest.h"
#include "src/ui/base/SBReachability.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/ReusableCell.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UINavigationController.h"

#include <utility>

TULO_REGISTER_CLASS(TLFMCGameOderDetailVC, TULO_PROPERTY(strOrderID), TULO_PROPERTY(strOrderTimeStamp),
    TULO_PROPERTY(prop27), TULO_PROPERTY(intTotolSection), TULO_PROPERTY(intPayInfoCount),
    TULO_METHOD("tldOp_loginSuccessAndWillDismiss", [](TLFMCGameOderDetailVC& self, const Values&) -> Value {
        self.tldOp_loginSuccessAndWillDismiss();
        return {};
    }))

namespace {

// The bottom bar, in points.
constexpr double detailBarHeight = 53;

}

void TLFMCGameOderDetailVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    // Whatever a caller put in these before the view loads is overwritten here. strOrderID,
    // strOrderTimeStamp and prop27 have to be set by then, as the request and the statistics call
    // below read them.
    intTotolSection = 3;
    intPayInfoCount = 3;
    maryInfo.clear();
    createNavBarViewWithTitle("订单详情");
    createNavLeftBtnWithItem(std::string(), { self<TLFMCGameOderDetailVC>(), &TLFMCGameOderDetailVC::btnClickBack });
    req_URL_OrderDetail();
    TLFMCMaiMa::stateMobileChargeGameOrderDetailWithProp27(Json(prop27));
}

void TLFMCGameOderDetailVC::viewDidAppear(bool animated)
{
    SBViewController::viewDidAppear(animated);
    TLBUITools::showBottomView(false);
    // A payment opened from the detail may have paid its order: back from it, the pay button goes until the store's
    // state of the order is shown again.
    if (std::exchange(_hasOpenedPayment, false)) {
        // The bar is null if no order has loaded yet. Should the load below fail, the bar stays
        // hidden, since in this class only reqSucc_URL_OrderDetail shows it again.
        if (viewPay)
            viewPay->setHidden(true);
        req_URL_OrderDetail();
    }
}

void TLFMCGameOderDetailVC::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLFMCGameOderDetailVC::req_URL_OrderDetail()
{
    auto weakSelf = this->weakSelf<TLFMCGameOderDetailVC>();
    if (SBReachability::currentNetworkStatus() == 0) {
        showNoNetOnSelfWithReload(&TLFMCGameOderDetailVC::req_URL_OrderDetail);
        return;
    }
    hiddenWarningView();
    if (!reqDetail)
        reqDetail = std::make_shared<TLRMCGameOderDetailRequest>();
    reqDetail->strOrderID = strOrderID;
    reqDetail->strOrderTimeStamp = strOrderTimeStamp;
    reqDetail->setReqMode(1);
    reqDetail->setHttpReqType(1);
    reqDetail->setIsNotShowToastView(true);
    reqDetail->setNetHUDShowView(view());
    // The screen owns reqDetail, so the callbacks hold the screen weakly: a strong capture could
    // keep the two alive through each other. A reply that comes after the screen is gone is
    // dropped.
    reqDetail->reqSuccess(
        [weakSelf](TLBaseDataRequest& request, long long) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->reqSucc_URL_OrderDetail(static_cast<TLRMCGameOderDetailRequest&>(request));
        },
        [weakSelf](TLBaseDataRequest& request, long long) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->reqFail_URL_OrderDetail(static_cast<TLRMCGameOderDetailRequest&>(request));
        },
        [](TLBaseDataRequest&) {});
}

void TLFMCGameOderDetailVC::rebuildInfo()
{
    auto goods = modelDetail->firstGoods();
    maryInfo = { "A" };
    if (!goods->gpzn.empty())
        maryInfo.push_back("B");
    if (!goods->gat.empty())
        maryInfo.push_back("C");
    if (goods->grtp >= 2 && goods->grtp <= 5)
        maryInfo.push_back("D");
    if (!goods->pass.empty())
        maryInfo.push_back("E");
    if (!goods->acco.empty())
        maryInfo.push_back("F");
    if (!goods->ac.empty())
        maryInfo.push_back("G");
    if (!goods->ao.empty())
        maryInfo.push_back("H");
    maryInfo.push_back("I");
    maryInfo.push_back("J");
}

void TLFMCGameOderDetailVC::reqSucc_URL_OrderDetail(TLRMCGameOderDetailRequest& request)
{
    double width = ControlStyle::screenWidth();
    double height = ControlStyle::screenHeight();
    // Later loads reuse the table and the bar, so each is added once. On a screen 667 points high
    // the table gets 667 - 64 - 53 = 550 points and the bar starts at 614.
    if (!sbTableView) {
        createTableViewWithFrame(CGRectMake(0, 64, width, height - 64 - detailBarHeight), UITableViewStyle::Grouped);
        viewPay = std::make_shared<TLCMCOrderDetailPayView>();
        viewPay->initWithFrame(CGRectMake(0, height - detailBarHeight, width, detailBarHeight));
        auto weakSelf = this->weakSelf<TLFMCGameOderDetailVC>();
        viewPay->blockClickBtn = [weakSelf](UIControl& button, int state) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->buttomPayClick(button, state);
        };
        view()->addSubview(viewPay);
    }
    modelDetail = request.modelDetail ? request.modelDetail : std::make_shared<TLMMCGameOderDetailModel>();
    rebuildInfo();
    auto info = modelDetail->info();
    // The title, one info row and the closing pay row make 3; camt and taamt each add an info row
    // when above zero. With camt 5 and taamt 0 the count is 4.
    intPayInfoCount = 3 + (info->camt > 0 ? 1 : 0) + (info->taamt > 0 ? 1 : 0);
    viewPay->setHidden(false);
    viewPay->setContent(info->ostat);
    if (info->ostat == 2)
        sbTableView->setFrame(CGRectMake(0, 64, width, height - 64));
    sbTableView->reloadData();
}

void TLFMCGameOderDetailVC::reqFail_URL_OrderDetail(TLRMCGameOderDetailRequest& request)
{
    // The retry view comes with every failure, the toast only when there is text for the reply's
    // code. The model and table of an earlier load are left as they were.
    showNoNetOnSelfWithReload(&TLFMCGameOderDetailVC::req_URL_OrderDetail);
    auto self = this->self<TLFMCGameOderDetailVC>();
    auto message = TLMMCGameErrorInf::getErrorMessageWithReq(9, request.intResPonseCOde, self, self);
    if (!message.empty())
        tostInfo(message);
}

void TLFMCGameOderDetailVC::tostInfo(const std::string& message) { showToastWithView(view(), message); }

void TLFMCGameOderDetailVC::buttomPayClick(UIControl&, int state)
{
    // The state arrives with the tap. One outside 1 and 3 to 6, such as 2, does nothing.
    if (state >= 3 && state <= 6)
        TLMCService::toTopUpTab(2);
    else if (state == 1)
        req_URL_Pay();
}

void TLFMCGameOderDetailVC::req_URL_Pay()
{
    auto detail = modelDetail ? modelDetail : std::make_shared<TLMMCGameOderDetailModel>();
    auto info = detail->info();
    auto count = detail->gitem.empty() || !detail->gitem[0] ? std::string("0") : std::to_string(detail->gitem[0]->gdco);
    // Set before the check, whose outcome is not known here. If no payment follows, the cost is
    // one more load at the next appearance.
    _hasOpenedPayment = true;
    auto weakSelf = this->weakSelf<TLFMCGameOderDetailVC>();
    TLFMobileChargeZhiFuRequest::checkOrderOfScreen(self<SBViewController>(), reqPay, info->oid, info->ots, 2, count,
        [weakSelf](const Ref<TLMMobileChargeZhiFuModel>& model) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->modelPay = model;
        });
}

void TLFMCGameOderDetailVC::alertViewClickedButtonAtIndex(UIAlertView&, long) { TLMCService::toTopUpTab(2); }

std::optional<long> TLFMCGameOderDetailVC::numberOfSectionsInTableView(UITableView&) { return intTotolSection; }

long TLFMCGameOderDetailVC::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    // Row 0 is the title, so the letters take rows 1 to maryInfo.size(). The last row's index
    // therefore equals the size, which the height method relies on.
    if (section == 0)
        return 1 + static_cast<long>(maryInfo.size());
    return section == 1 ? 1 : intPayInfoCount;
}

std::optional<CGFloat> TLFMCGameOderDetailVC::tableViewHeightForRowAtIndexPath(
    UITableView&, const NSIndexPath& indexPath)
{
    long row = indexPath.row();
    if (indexPath.section() == 0) {
        if (row == 0)
            return 35;
        if (row == static_cast<long>(maryInfo.size())) {
            bool isPartly = modelDetail && modelDetail->info()->ostat == 5;
            return isPartly ? TLCMCOderDetailInfoCell::getSectionLastCellHeight(modelDetail) : 30;
        }
        return TLCMCOderDetailInfoCell::getCellHeight(indexPath, maryInfo, modelDetail);
    }
    if (indexPath.section() == 1)
        return 44;
    // With a count of 5 the heights are 35, 24, 24, 30, 54; with 3 they are 35, 30, 54.
    if (row == 0)
        return 35;
    if (row == intPayInfoCount - 1)
        return 54;
    return row == intPayInfoCount - 2 ? 30 : 24;
}

std::optional<CGFloat> TLFMCGameOderDetailVC::tableViewHeightForHeaderInSection(UITableView&, long section)
{
    // A grouped UIKit table takes a height of 0 as a request for its default spacing, so a tiny
    // positive value is what closes the gap.
    return section == 0 ? 0.0001 : 15;
}

std::optional<CGFloat> TLFMCGameOderDetailVC::tableViewHeightForFooterInSection(UITableView&, long) { return 0.0001; }

Ref<UITableViewCell> TLFMCGameOderDetailVC::tableViewCellForRowAtIndexPath(
    UITableView& table, const NSIndexPath& indexPath)
{
    long section = indexPath.section();
    long row = indexPath.row();
    auto info = modelDetail ? modelDetail->info() : std::make_shared<TLMMCGameOderDetailInfModel>();
    // The single row of section 1 is also row 0 but shows the pay type, so it is kept out of the
    // title case.
    if (row == 0 && section != 1) {
        auto cell = reusableCell<TLCMCOrderDetailTitleCell>(table, "strTitleCellIde");
        if (section == 0)
            cell->setOrderDetailTitleCell("订单编码", info->oid, std::to_string(info->ostat));
        else
            cell->setOrderDetailTitleCell("付款信息");
        return cell;
    }
    if (section == 1) {
        auto cell = reusableCell<TLCMCOderPayTypeCell>(table, "strPayTypeIde");
        cell->setCellcontent(info->ptyp);
        return cell;
    }
    if (section == 2 && row == intPayInfoCount - 1) {
        auto cell = reusableCell<TLCMCOrderDetailPayCell>(table, "strDetailPayCellIde");
        cell->setModelDetail(modelDetail);
        return cell;
    }
    auto cell = reusableCell<TLCMCOderDetailInfoCell>(table, "strInfoCellIde");
    // Path and letters go in before setCellcontent, whose arguments carry neither; a recycled cell
    // would otherwise still hold those of its earlier row.
    cell->setIndexPath(indexPath);
    cell->aryDetailInfo = maryInfo;
    cell->setCellcontent(section == 2, modelDetail);
    return cell;
}
