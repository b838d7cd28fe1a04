/*
 * Shows an order summary above two payment channels, passes the chosen one to the payment manager,
 * and tells the store of a successful result before the success page opens. The tapped row lives
 * in payType, while _paidRow holds the row the answer belongs to, so a later tap does not change
 * what is reported. _closedWords is the page's switch: while it is empty payment is offered, and
 * once payRefused fills it the channels and both pay buttons go away. The table and both requests
 * read dicOrderInfo, so it has to be set before the page is shown.
 */
#include "src/ShareModule/scan/TLQRScan_PayVC.h"

#include "src/ShareModule/scan/ScanFlows.h"
#include "src/ShareModule/scan/ScanOrderSummary.h"
#include "src/ShareModule/scan/ScanSupport.h"
#include "src/ShareModule/scan/TLQRScan_OrderSuccessVC.h"
#include "src/account/TLFUserInfo.h"
#include "src/foundation/TLBExtensionView.h"
#include "src/network/SBRequest.h"
#include "src/payment/TLPayNotConfirmedAlert.h"
#include "src/payment/TLPaymentManage.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITableViewCell.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLQRScan_PayVC)

long long TLQRScan_PayVC::payIdOfRow(long row) { return row == 1 ? 3 : 1; }

// Goes with payIdOfRow: both take row 1 as one channel and any other row as the other, so a new
// channel means changing both along with the row count of section 1.
std::string TLQRScan_PayVC::titleOfRow(long row) { return row == 1 ? "银联手机支付" : "支付宝"; }

void TLQRScan_PayVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    isCashier = true;
    payType = 0;
    auto protectedSelf = self<TLQRScan_PayVC>();
    createNavBarViewWithTitle("扫码支付");
    createNavLeftBtnWithItem(SBNavItem(""), { protectedSelf, &TLQRScan_PayVC::btnClickBack });
    createNavRightBtnWithItem(SBNavItem("去支付"), { protectedSelf, &TLQRScan_PayVC::toPayBtnClick });

    double width = ControlStyle::screenWidth();
    tView = std::make_shared<UITableView>();
    // The 64 points taken off the top also come off the height, so the table ends at the screen's
    // bottom edge: a 568-point screen gives a table 504 high.
    tView->initWithFrame(CGRectMake(0, 64, width, ControlStyle::screenHeight() - 64), UITableViewStyle::Grouped);
    tView->setDataSource(std::static_pointer_cast<UITableViewDataSource>(protectedSelf));
    tView->setDelegate(std::static_pointer_cast<UITableViewDelegate>(protectedSelf));
    tView->setTableFooterView(makeFooter());
    view()->addSubview(tView);
}

// Builds a new footer from the current _closedWords instead of altering the old one, so a caller
// sets the words first and then installs the result. The button is centred: a width of 320 puts it
// at x = 77.
Ref<UIView> TLQRScan_PayVC::makeFooter()
{
    double width = ControlStyle::screenWidth();
    auto footer = std::make_shared<UIView>();
    footer->initWithFrame(CGRectMake(0, 0, width, 80));
    footer->setBackgroundColor(UIColor::clearColor());
    if (_closedWords.empty())
        footer->addSubview(TLBButton::getTypeB20WithFrame(CGRectMake((width - 166) / 2, 10, 166, 42),
            { self<TLQRScan_PayVC>(), &TLQRScan_PayVC::toPayBtnClick }, "去支付"));
    return footer;
}

// Derived from _closedWords on each call, so there is no second flag that could disagree with the
// words.
ScanOrderSummary::State TLQRScan_PayVC::summaryState() const
{
    return _closedWords.empty() ? ScanOrderSummary::State::Open : ScanOrderSummary::State::Closed;
}

void TLQRScan_PayVC::payRefused(const std::string& words)
{
    // Empty words mean "open" everywhere else on the page, so they cannot stand for a refusal and
    // are ignored.
    if (words.empty())
        return;
    // Stored first, because makeFooter and the reload below both read the words to decide what to
    // leave out.
    _closedWords = words;
    // The bar button lies outside the table, so the reload does not reach it and it is hidden by
    // hand.
    if (auto right = superNavBarView->btnRight())
        right->setHidden(true);
    tView->setTableFooterView(makeFooter());
    tView->reloadData();
}

void TLQRScan_PayVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLQRScan_PayVC::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

long TLQRScan_PayVC::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    // Section 0 has its one summary row; section 1 has two channel rows while open and none once
    // closed. The section itself remains, since the section count is fixed at 2.
    return section == 0 ? 1 : _closedWords.empty() ? 2 : 0;
}

std::optional<CGFloat> TLQRScan_PayVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    // Words and state must match those given to ScanOrderSummary::cell below, or the row is
    // measured for a different text than it shows.
    if (indexPath.section() == 0)
        return ScanOrderSummary::height(dicOrderInfo, _closedWords.empty() ? notice : _closedWords, summaryState());
    return 40;
}

std::optional<std::string> TLQRScan_PayVC::tableViewTitleForHeaderInSection(UITableView&, long section)
{
    if (section == 1 && _closedWords.empty())
        return std::string("选择支付方式");
    return std::nullopt;
}

Ref<UITableViewCell> TLQRScan_PayVC::tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    if (indexPath.section() == 0)
        return ScanOrderSummary::cell(
            dicOrderInfo, _closedWords.empty() ? notice : _closedWords, "支付方式 : 在线支付", summaryState());
    auto cell = std::make_shared<UITableViewCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "payChannel");
    cell->selectionStyle = UITableViewCellSelectionStyle::Gray;
    // The mark is worked out from payType when the cell is built, so a change of payType shows
    // only after a reload.
    cell->imageView()->setImage(UIImage::imageNamed(indexPath.row() == payType ? "red_round" : "white_round"));
    cell->textLabel()->setText(titleOfRow(indexPath.row()));
    cell->textLabel()->setFont(UIFont::boldSystemFontOfSize(14));
    cell->textLabel()->setTextColor(TLBExtension::tlColorWithHexString("#333333"));
    return cell;
}

void TLQRScan_PayVC::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    tableView.deselectRowAtIndexPath(indexPath, true);
    // A tap on the summary is row 0 of section 0; without this test it would switch the choice
    // back to the first channel.
    if (indexPath.section() != 1)
        return;
    payType = indexPath.row();
    tableView.reloadData();
}

void TLQRScan_PayVC::toPayBtnClick(UIControl&)
{
    // Both pay buttons lead here, so this test holds even if a tap arrives after the refusal.
    if (!_closedWords.empty())
        return;
    auto manager = ScanFlows::callAppDelegate("paymentManage").objectAs<TLPaymentManage>();
    if (!manager)
        return;
    // The channel goes out as text: row 1 sends payId "3", row 0 sends "1".
    Json order { { "payId", std::to_string(payIdOfRow(payType)) }, { "payType", "1" },
        { "pentityId", JsonField::textOrNumber(dicOrderInfo, "pentityId") } };
    auto protectedSelf = self<TLQRScan_PayVC>();
    // The delegate is in place before the dispatcher starts, so a result it reports at once is heard.
    manager->setDelegate(std::static_pointer_cast<TLPayResultDelegate>(protectedSelf));
    manager->gotoPayWithOrderDict(order, protectedSelf);
}

void TLQRScan_PayVC::payResult(const Json& result)
{
    if (!result.is_object()) {
        showAlertWithMessage("支付出现异常！");
        return;
    }
    // Any other resultId leaves the page as it is, with no message from here, and the user can try
    // again.
    if (JsonField::intValue(result, "resultId") != 1)
        return;
    // The payment that answered names its channel: the row chosen since may be another's.
    auto payId = JsonField::longLongValue(result, "payId");
    // Maps the answered id back to a row: 3 gives row 1 and 1 gives row 0. An id that matches
    // neither falls back to the row selected now.
    _paidRow = payId == payIdOfRow(1) ? 1 : payId == payIdOfRow(0) ? 0 : payType;
    fanKuiPayStatusInfo();
}

// Runs after a payment and again from the alert's retry. It reads _paidRow, which only payResult
// sets, so a retry reports the same channel even if another row was tapped meanwhile.
void TLQRScan_PayVC::fanKuiPayStatusInfo()
{
    auto user = TLFUserInfo::shared();
    req_PayNotify_URL(Json { { "pentityId", JsonField::textOrNumber(dicOrderInfo, "pentityId") },
        { "payId", std::to_string(payIdOfRow(_paidRow)) }, { "profileID", user ? user->profileID : std::string() },
        { "payType", 0 }, { "status", 0 }, { "key", JsonField::textOrNumber(dicOrderInfo, "round") } });
}

void TLQRScan_PayVC::req_PayNotify_URL(const Json& params)
{
    if (reqPayNotify)
        reqPayNotify->cancelRequest();
    reqPayNotify = std::make_shared<SBRequest>();
    // The page owns the request, so callbacks holding the page strongly could keep both alive.
    WeakRef<TLQRScan_PayVC> weakSelf = self<TLQRScan_PayVC>();
    // The success screen opens only once the store has taken the payment. A refusal or a failed call leaves the
    // payment unconfirmed: the pay app's claim is not payment, so the user is told so and may check again rather
    // than pay a second time.
    reqPayNotify->reqWithViewParamsUrl(
        view(), params, ScanFlows::mobileURL("/pay/payNotify.jsp"),
        [weakSelf](TLBaseDataRequest&) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            auto success = std::make_shared<TLQRScan_OrderSuccessVC>();
            // Passes the row that was paid, not payType, which may have moved since.
            success->intPayType = strongSelf->_paidRow;
            success->dicOrderInfo = strongSelf->dicOrderInfo;
            if (auto navigation = strongSelf->navigationController())
                navigation->pushViewController(success, true);
        },
        [weakSelf](TLBaseDataRequest&) {
            if (!weakSelf.lock())
                return;
            // The page may be gone by the time the user answers the alert, so the retry locks the
            // weak reference again.
            TLPayNotConfirmedAlert::showWith([weakSelf] {
                if (auto strongSelf = weakSelf.lock())
                    strongSelf->fanKuiPayStatusInfo();
            });
        });
}
