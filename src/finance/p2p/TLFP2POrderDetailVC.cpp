/*
 * Loads one P2P order and lays it out as a grouped table with a header, a footer and, when payment
 * is awaited, a pay bar. viewDidLoad sends the request; its success stores the model, builds the
 * views once and refreshes the table. The table methods derive their sections and rows from
 * modelP2POD, so they give none until it is there. Taps in the pay bar and in the coupon row come
 * back here from the views.
 */
#include "src/finance/p2p/TLFP2POrderDetailVC.h"

#include "src/account/TLFUserInfo.h"
#include "src/analytics/tables/TLFPJMaiMa.h"
#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/centre/TLMOrderFXCouponInf.h"
#include "src/finance/fixedincome/FinanceOrderDetailParts.h"
#include "src/finance/p2p/TLFP2POrderDetailRequest.h"
#include "src/finance/p2p/TLFP2POrderDetailViews.h"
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

TULO_REGISTER_CLASS(TLFP2POrderDetailVC, TULO_PROPERTY(prop27), TULO_PROPERTY(strPackageNo), TULO_PROPERTY(strOrderNo))

namespace {

constexpr const char* payPageName = "我的途洛:我的金融:我的交易:订单详情页";

}

TLFP2POrderDetailVC::~TLFP2POrderDetailVC()
{
    // The request is absent when the screen goes away before viewDidLoad has run.
    if (reqP2POrderDetail)
        reqP2POrderDetail->cancelRequest();
}

void TLFP2POrderDetailVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    createNavBarViewWithTitle("订单详情");
    createNavLeftBtnWithItem(
        SBNavItem(std::string()), TLBControlAction { self<TLFP2POrderDetailVC>(), &TLFP2POrderDetailVC::btnClickBack });
    // strPackageNo and strOrderNo must be set before the view loads, since the request copies them
    // now.
    req_URL_P2POrderDetail();
}

void TLFP2POrderDetailVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLFP2POrderDetailVC::btnClickBack(UIControl&)
{
    if (auto nav = navigationController())
        nav->popViewControllerAnimated(true);
}

void TLFP2POrderDetailVC::req_URL_P2POrderDetail()
{
    auto request = std::make_shared<TLFP2POrderDetailRequest>();
    request->strOrderNo = strOrderNo;
    request->strPackageNo = strPackageNo;
    // Sent without a member number when nobody is logged in.
    if (financeUserLoggedIn())
        request->strUserNo = TLFUserInfo::shared()->profileID;
    // The screen arrives in both callbacks as a parameter; capturing it in them instead could keep
    // it alive through the request it holds.
    financeSendLatest(
        self<TLFP2POrderDetailVC>(), &TLFP2POrderDetailVC::reqP2POrderDetail, request, view(),
        [](const Ref<TLFP2POrderDetailVC>& screen) {
            TLFPJMaiMa::statOrderDetailPageMaiMa(Json(screen->prop27), Json("聚金盒理财"));
            // The slot still holds the request that was answered. The model has to be taken over
            // before the two view calls below, which read it.
            screen->modelP2POD = screen->reqP2POrderDetail->modelP2POD;
            screen->hiddenWarningView();
            screen->initOrderDetailView();
            screen->updateDefaultTableView();
        },
        [](const Ref<TLFP2POrderDetailVC>& screen) {
            // Hands over this same method as the retry, which then builds a new request with the
            // same order.
            financeShowNoNet(screen, &TLFP2POrderDetailVC::req_URL_P2POrderDetail);
        });
}

void TLFP2POrderDetailVC::initOrderDetailView()
{
    // sbTableView doubles as the mark that the views exist: a second call would otherwise stack
    // another table and pay bar. Without a model nothing is built, and a later success can still
    // do it.
    if (!modelP2POD || sbTableView)
        return;
    auto width = ControlStyle::screenWidth();
    auto height = ControlStyle::screenHeight();
    auto waiting = modelP2POD->orderStat == "B001";
    // The table starts 64 points down and gives up 53 at the bottom to the pay bar only when
    // payment is awaited. On a screen 568 high it is 451 high for "B001" and 504 for any other
    // state.
    createTableViewWithFrame(CGRect { 0, 64, width, height - 64 - (waiting ? 53 : 0) }, UITableViewStyle::Grouped);
    sbTableView->setRowHeight(40);

    viewHeader = std::make_shared<TLFP2POrderDetailHeaderView>();
    viewHeader->initWithFrame(CGRect { 0, 0, width, 44 });
    viewHeader->initHeaderView();
    // The labels must exist before they are filled, so the init call comes before the content
    // call, here and for the footer.
    viewHeader->setHeaderViewContent(modelP2POD);
    sbTableView->setTableHeaderView(viewHeader);

    viewFooter = std::make_shared<TLFP2POrderDetailFooterView>();
    viewFooter->initWithFrame(CGRect { 0, 0, width, 100 });
    viewFooter->initFooterView();
    viewFooter->setFooterViewContent(modelP2POD);
    sbTableView->setTableFooterView(viewFooter);

    // Made for every state, but it draws its content only for "B001". The delegate is set before
    // the content, so the button can reach the screen from the moment it shows.
    viewPay = std::make_shared<TLFP2POrderDetailPayView>();
    viewPay->initWithFrame(CGRect { 0, height - 53, width, 53 });
    viewPay->initView();
    viewPay->delegate = self<TLFP2POrderDetailVC>();
    viewPay->setPayOrderDetailViewModel(modelP2POD);
    view()->addSubview(viewPay);
}

bool TLFP2POrderDetailVC::hasCouponRow() const
{
    return modelP2POD && financeOrderHasCouponInfo(modelP2POD->couponInfo.get());
}

bool TLFP2POrderDetailVC::hasRepayments() const { return financeOrderShowsRepayments(modelP2POD.get()); }

std::optional<long> TLFP2POrderDetailVC::numberOfSectionsInTableView(UITableView&)
{
    if (!modelP2POD)
        return 0;
    // Section 0 holds the order rows, section 1 the repayments. An order in a repayment state with
    // an empty payList still has the second section, with no rows.
    return hasRepayments() ? 2 : 1;
}

long TLFP2POrderDetailVC::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    if (!modelP2POD)
        return 0;
    if (section == 1)
        return static_cast<long>(modelP2POD->payList.size());
    // Rows count from 0, so the coupon row is a tenth row added to the nine fixed ones.
    return hasCouponRow() ? 10 : 9;
}

Ref<UITableViewCell> TLFP2POrderDetailVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    if (indexPath.section() == 1) {
        auto cell = std::dynamic_pointer_cast<TLFP2POrderDetailFootCell>(
            tableView.dequeueReusableCellWithIdentifier(TLFP2POrderDetailFootCell::reuseIdentifier));
        // Set up only when the table has no cell of this kind to reuse; the content below is set
        // in either case.
        if (!cell) {
            cell = std::make_shared<TLFP2POrderDetailFootCell>();
            cell->initWithStyle(UITableViewCellStyle::Default, TLFP2POrderDetailFootCell::reuseIdentifier);
            cell->setIsDivider(false);
        }
        cell->setIndexPath(indexPath);
        auto row = static_cast<size_t>(indexPath.row());
        // Guards against an index path that no longer fits the list, as the table may ask with one
        // from an earlier state.
        if (modelP2POD && row < modelP2POD->payList.size())
            cell->setCellContent(modelP2POD->payList[row]);
        return cell;
    }
    auto cell = std::dynamic_pointer_cast<TLFP2POrderDetailCell>(
        tableView.dequeueReusableCellWithIdentifier(TLFP2POrderDetailCell::reuseIdentifier));
    if (!cell) {
        cell = std::make_shared<TLFP2POrderDetailCell>();
        // The cell gets the screen itself, because its info button calls orderShowFXYHJInf on it.
        cell->initWithStyle(
            UITableViewCellStyle::Default, TLFP2POrderDetailCell::reuseIdentifier, self<TLFP2POrderDetailVC>());
        cell->setIsDivider(false);
    }
    // The index path must come before the content: setCellContent picks its row from it and
    // returns without one.
    cell->setIndexPath(indexPath);
    cell->setCellContent(modelP2POD);
    return cell;
}

std::optional<CGFloat> TLFP2POrderDetailVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    // Repayment boxes are 165 high. The order rows return 44 here, whatever row height the table
    // was given.
    return hasRepayments() && indexPath.section() == 1 ? 165 : 44;
}

std::optional<CGFloat> TLFP2POrderDetailVC::tableViewHeightForHeaderInSection(UITableView&, long section)
{
    // Only the repayments have a section header; section 0 takes the shared no-height value and
    // gets no view below.
    return section == 1 ? 45 : financeNoHeight;
}

Ref<UIView> TLFP2POrderDetailVC::tableViewViewForHeaderInSection(UITableView&, long section)
{
    return section == 1 ? financeRepaymentsHeader() : nullptr;
}

void TLFP2POrderDetailVC::tldOpOrderDetailDelegate(UIControl&)
{
    if (!modelP2POD)
        return;
    // The package number comes from the screen, since the detail model has none; the number and
    // amount of the order come from the reply.
    financePushCashier(*this,
        { .orderNo = modelP2POD->orderNo,
            .orderType = "31",
            .amount = modelP2POD->orderAmount,
            .packageID = strPackageNo,
            .prop27 = std::string(payPageName) });
}

std::vector<std::string> TLFP2POrderDetailVC::couponLines() const
{
    // Without a model the helper is given a null coupon.
    return financeOrderCouponLines(modelP2POD ? modelP2POD->couponInfo.get() : nullptr);
}

void TLFP2POrderDetailVC::orderShowFXYHJInf(const NSIndexPath& indexPath, UIControl& sender)
{
    // The pop-over is placed with the help of the table, so a tap does nothing before the table
    // exists.
    if (sbTableView)
        financeShowOrderCouponPopOver(*sbTableView, indexPath, sender, couponLines(), view());
}
