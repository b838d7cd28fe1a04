/*
 * Runs the order form: it loads the product's terms, takes an amount, has a coupon priced for it,
 * submits the order and opens the cashier. The amount lives in the text field of cellInputMoney
 * and is read through amountText; strPricedAmount remembers which amount the payable bar was last
 * priced for. Hiding the keyboard asks for a coupon offer, and submitting compares the two amounts
 * before anything is sent. A pending reqGSSubmit blocks further submits until openCashier or
 * submitRefused clears it.
 */
#include "src/finance/fixedincome/TLFGSFillOrderVC.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFLoginTool.h"
#include "src/account/TLFUserInfo.h"
#include "src/analytics/tables/TLGSMaiMa.h"
#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/coupons/TLCFXComCell.h"
#include "src/finance/coupons/TLFFXUseCouponVC.h"
#include "src/finance/coupons/TLMFXCouponInf.h"
#include "src/finance/coupons/TLMFXUseCouponDB.h"
#include "src/finance/fixedincome/FinanceProductPage.h"
#include "src/finance/fixedincome/TLRGSFillOrderRequest.h"
#include "src/finance/fixedincome/TLRGSFillOrderSubmitRequest.h"
#include "src/foundation/FieldEdit.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBMoneyCompute.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "src/foundation/TLComUtil.h"
#include "src/network/RequestFailure.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBTextField.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

// These members are registered under their names, so that code without this class's type can set
// or call them. A renamed member has to be renamed here and wherever its name is used as text.
TULO_REGISTER_CLASS(TLFGSFillOrderVC, TULO_PROPERTY(prop27), TULO_PROPERTY(strPackageNo), TULO_PROPERTY(strJYRUserNo),
    TULO_METHOD("tldOp_loginSuccessAndWillDismiss", [](TLFGSFillOrderVC& screen, const Values&) {
        screen.tldOp_loginSuccessAndWillDismiss();
        return Value();
    }))

namespace {

constexpr float gsToastSeconds = 1.5f;

bool gsLoggedIn()
{
    auto user = TLFBaseUserInfo::shared();
    return user && user->isLogined;
}

// Fills each "%@" in turn: "%@起,单笔限额%@" with "100元" and "5万元" gives "100元起,单笔限额5万元". The search
// goes on behind the inserted value, so a "%@" inside a value is left as text. Surplus values are
// dropped, and surplus placeholders stay.
std::string gsFormat(std::string format, std::initializer_list<std::string> values)
{
    size_t at = 0;
    for (const auto& value : values) {
        at = format.find("%@", at);
        if (at == std::string::npos)
            break;
        format.replace(at, 2, value);
        at += value.size();
    }
    return format;
}

}

TLFGSFillOrderVC::~TLFGSFillOrderVC()
{
    // Either request may never have been sent, hence the null check.
    for (auto request : { Ref<TLBaseDataRequest>(reqGSFillOrder), Ref<TLBaseDataRequest>(reqGSSubmit) })
        if (request)
            request->cancelRequest();
}

// Digits, then optionally a point with one or two decimals. "12" and "12.5" pass; "", ".5", "12."
// and "1.234" do not, nor does "1.2.3", whose decimals contain a point. Zero passes, as only the
// form is tested.
bool TLFGSFillOrderVC::isAmount(const std::string& text)
{
    auto point = text.find('.');
    auto whole = text.substr(0, point);
    if (whole.empty() || whole.find_first_not_of("0123456789") != std::string::npos)
        return false;
    if (point == std::string::npos)
        return true;
    auto decimals = text.substr(point + 1);
    return !decimals.empty() && decimals.size() <= 2 && decimals.find_first_not_of("0123456789") == std::string::npos;
}

std::string TLFGSFillOrderVC::payableText(const std::string& amount)
{
    return "支付金额：" + TLBMoneyCompute::twoPlacesOrUnknown(amount) + "元";
}

// Footer and submit bar must stand before setBtnState, which reads the tick from one and sets the
// other. The request goes last, because its answer reloads the table; until then modFillOrder is
// null and the rows draw empty texts.
void TLFGSFillOrderVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    // Its order, once paid, is not to be ordered again from the way back.
    isOrderMaker = true;
    intJinELength = 12;
    modFXCouponDB = std::make_shared<TLMFXUseCouponDB>();
    auto target = self<TLFGSFillOrderVC>();
    createNavBarViewWithTitle("填写订单");
    createNavLeftBtnWithItem(SBNavItem(std::string()), TLBControlAction { target, &TLFGSFillOrderVC::btnClickBack });
    createNavRightBtnWithItem(
        SBNavItem(std::string("提交订单")), TLBControlAction { target, &TLFGSFillOrderVC::btnGSSubmitOrderClickBack });
    auto width = ControlStyle::screenWidth();
    auto height = ControlStyle::screenHeight();
    createTableViewWithIsPullDownValid(false, false, true);
    createTableViewWithFrame(CGRect { 0, 64, width, height - 64 - 48 }, UITableViewStyle::Grouped);
    viewAgreement = std::make_shared<TLCGSFillOrderFooterView>();
    viewAgreement->initWithFrame(CGRect { 0, 0, width, 48 });
    viewAgreement->setBackgroundColor(UIColor::clearColor());
    viewAgreement->initFooterView(TLBControlAction { target, &TLFGSFillOrderVC::btnGSUserProtocolCheck },
        TLBControlAction { target, &TLFGSFillOrderVC::btnGSUserProtocolClick });
    sbTableView->setTableFooterView(viewAgreement);
    viewSubmit = std::make_shared<TLCGSFillOrderSubmitView>();
    viewSubmit->initWithFrame(CGRect { 0, height - 50, width, 50 });
    viewSubmit->setBackgroundColor(UIColor::clearColor());
    viewSubmit->initBottomView(zeroPayable, TLBControlAction { target, &TLFGSFillOrderVC::btnGSSubmitClick });
    view()->addSubview(viewSubmit);
    setBtnState();
    req_GSFillOrderInf();
}

void TLFGSFillOrderVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLFGSFillOrderVC::btnClickBack(UIControl&)
{
    if (auto nav = navigationController())
        nav->popViewControllerAnimated(true);
}

void TLFGSFillOrderVC::trackPage() { TLGSMaiMa::stateGuShouFillOrderWithProp27(Json(prop27)); }

// Empty both while the field is blank and before the table has asked for the amount row, so
// callers treat the two cases alike.
std::string TLFGSFillOrderVC::amountText() const
{
    // "01000" is ordered, priced and shown as 1000.
    return cellInputMoney ? TLBMoneyCompute::withoutLeadingZeros(cellInputMoney->getJinEValue()) : std::string();
}

void TLFGSFillOrderVC::setPayable(const std::string& text)
{
    if (viewSubmit)
        viewSubmit->setYingFuJinEValue(text);
}

void TLFGSFillOrderVC::clearPayable() { setPayable(zeroPayable); }

// Closes both ways to submit, whatever the tick and the amount say. The next edit or tick decides
// again through setBtnState.
void TLFGSFillOrderVC::disableSubmit()
{
    if (superNavBarView)
        if (auto button = superNavBarView->btnRight())
            button->setEnabled(false);
    if (viewSubmit)
        viewSubmit->setBtnState(false);
}

// MARK: - Loading

void TLFGSFillOrderVC::req_GSFillOrderInf()
{
    auto request = std::make_shared<TLRGSFillOrderRequest>();
    request->strPackageNo = strPackageNo;
    request->strPackageType = packageType();
    // The form also loads for someone not logged in, just without a user number; login is demanded
    // only on submitting.
    if (gsLoggedIn())
        request->strUserNo = TLFUserInfo::shared()->profileID;
    financeSendLatest(
        self<TLFGSFillOrderVC>(), &TLFGSFillOrderVC::reqGSFillOrder, request, view(),
        [](const Ref<TLFGSFillOrderVC>& screen) {
            screen->hiddenWarningView();
            screen->modFillOrder = screen->reqGSFillOrder->modFillOrder;
            // Both texts must be ready before reloadData, since the rows read them from the screen
            // and not from the model.
            screen->strCouponCount = screen->modFillOrder->couponAvaliableCount + "张";
            screen->strAmountAvailable
                = "可投金额：" + screen->modFillOrder->packageLeftAmount + screen->modFillOrder->packageLeftAmountUnit;
            screen->sbTableView->reloadData();
            // Reported only after a successful load, and again after each later one.
            screen->trackPage();
        },
        [](const Ref<TLFGSFillOrderVC>& screen) { financeShowNoNet(screen, &TLFGSFillOrderVC::req_GSFillOrderInf); });
}

// MARK: - Amount

std::optional<bool> TLFGSFillOrderVC::textField(UITextField& field, NSRange range, const std::string& typed)
{
    // The limit is on where the edit starts. At 12, positions 0 to 11 are open, so an amount of 12
    // digits takes no point at its end. Ten digits and a point raise the limit to 13, which leaves
    // room for both decimals.
    if (static_cast<long>(range.location) >= intJinELength)
        return false;
    // Deleting is let through without a check of what remains; yanZhengJinETextf judges the result
    // later.
    if (typed.empty())
        return true;
    const auto& current = field.text();
    auto candidate = FieldEdit::editedText(current, range, typed);
    if (candidate == ".")
        return false;
    // "12." is not an amount yet, but must be allowed or no decimals could be typed. A point left
    // dangling is caught by yanZhengJinETextf.
    if (current.find('.') == std::string::npos && typed == ".")
        return true;
    return isAmount(candidate);
}

// Runs after each edit, so the limit used by the next keystroke follows the text as it now stands:
// deleting the point brings it back to 12.
void TLFGSFillOrderVC::textFieldValueChage(UIControl&)
{
    intJinELength = amountText().find('.') != std::string::npos ? 13 : 12;
    setBtnState();
}

// Asks for the tick and for some text, not for a valid amount. "12." therefore enables both
// buttons, and submitOrder turns it down on the tap.
void TLFGSFillOrderVC::setBtnState()
{
    bool enabled = viewAgreement && viewAgreement->getBtnSelect() && !amountText().empty();
    if (superNavBarView)
        if (auto button = superNavBarView->btnRight())
            button->setEnabled(enabled);
    if (viewSubmit)
        viewSubmit->setBtnState(enabled);
}

// More than a test: a failed check empties the field, resets the payable bar and shows a toast, so
// it should not be called just to look. The text is copied first, which lets the toast still tell
// a missing amount from a malformed one. The submit buttons are left to the callers.
bool TLFGSFillOrderVC::yanZhengJinETextf()
{
    auto amount = amountText();
    if (!amount.empty() && isAmount(amount))
        return true;
    if (cellInputMoney)
        cellInputMoney->setEmptyJinEValue();
    clearPayable();
    TLBUITools::showToastWithView(
        view(), std::string(amount.empty() ? "请输入购买金额" : "请输入正确的金额"), gsToastSeconds);
    return false;
}

// Leaving the keyboard is the moment an amount is priced. With no amount, the coupon is dropped
// and the count returns to the one that came with the form, since both may belong to an earlier
// amount.
void TLFGSFillOrderVC::tldReHidekeyboard(double)
{
    auto amount = amountText();
    if (amount.empty()) {
        strCouponCount = (modFillOrder ? modFillOrder->couponAvaliableCount : std::string()) + "张";
        modCouponSelected = nullptr;
        updateUseCouponOrderInf();
        return;
    }
    if (!yanZhengJinETextf()) {
        disableSubmit();
        return;
    }
    // An amount already priced keeps its bar, coupon included, until the new offer answers.
    bool isPriced = amount == strPricedAmount;
    req_FXYHQ_Inf(amount);
    // If 1000 was priced and is left unchanged, its price stays on the bar. Changed to 2000, the
    // bar shows the full 2000 until a coupon is applied.
    if (!isPriced)
        setPayable(payableText(amount));
}

// MARK: - Coupons

void TLFGSFillOrderVC::req_FXYHQ_Inf(const std::string& amount)
{
    financeAskCouponOffer(self<TLFGSFillOrderVC>(), amount, packageType());
}

// Checks the coupon against the amount in the field now, not the one handed to the picker.
void TLFGSFillOrderVC::req_checkCouponWithCoupon(const Ref<TLMFXCouponInf>& coupon)
{
    financeCheckChosenCoupon(self<TLFGSFillOrderVC>(), coupon, amountText());
}

void TLFGSFillOrderVC::updateUseCouponOrderInf()
{
    // The coupon row is the single row of section 2; reloading it also asks for its height again,
    // which depends on the chosen coupon.
    if (sbTableView)
        sbTableView->reloadRowsAtIndexPaths({ NSIndexPath::indexPathForRow(0, 2) }, UITableViewRowAnimation::Automatic);
    // The price is tested first on purpose: when there is none, yanZhengJinETextf is not called,
    // and so neither empties the field nor shows its toast.
    if (!strFinalPrice.empty() && yanZhengJinETextf())
        setPayable(payableText(strFinalPrice));
    else
        clearPayable();
}

// MARK: - Submit

void TLFGSFillOrderVC::btnGSSubmitClick(UIControl&) { submitOrder(); }

void TLFGSFillOrderVC::btnGSSubmitOrderClickBack(UIControl&) { submitOrder(); }

void TLFGSFillOrderVC::submitOrder()
{
    // A submit the server may already have taken is never repeated by a second tap.
    if (reqGSSubmit)
        return;
    // The tap ends here and nothing is sent. The screen passes itself along, and its login
    // callback is registered at the top.
    if (!gsLoggedIn()) {
        TLFLoginTool::toLoginVCWithCurrentVC(self<NSObject>(), self<NSObject>(), Json(), nullptr);
        return;
    }
    if (!yanZhengJinETextf()) {
        clearPayable();
        disableSubmit();
        return;
    }
    auto amount = amountText();
    if (amount != strPricedAmount) {
        // The bar belongs to another amount (typed with the keyboard still up). Without a coupon the amount is
        // what is paid. A coupon chosen for the other amount is priced again for this one, and this tap orders
        // nothing: the bar then shows what the next tap orders.
        setPayable(payableText(amount));
        // With 1000 priced and 2000 typed, a tap without a coupon goes on and orders 2000. With a
        // coupon it only asks for a new offer and returns.
        if (modCouponSelected) {
            req_FXYHQ_Inf(amount);
            return;
        }
    }
    // Otherwise the bar keeps the price with the coupon that goes with the order.
    auto request = std::make_shared<TLRGSFillOrderSubmitRequest>();
    // submitRefused chooses the message itself, so the request is told not to show one as well.
    request->setIsNotShowToastView(true);
    auto user = TLFUserInfo::shared();
    request->strUserNo = user->profileID;
    request->strLoginId = user->loginName;
    request->strPackageNo = strPackageNo;
    // The amount typed is sent, not the price after the coupon; the coupon travels separately as
    // its id.
    request->strOrderAmount = amount;
    if (modCouponSelected)
        request->strCouponId = modCouponSelected->couponId;
    auto info = TLBAppInfo::shared();
    // The app info may be missing, in which case the first address is empty and clientIp has only
    // the phone's own to go by.
    request->strClientIp = TLRGSFillOrderSubmitRequest::clientIp(
        info && info->baseInfo ? info->baseInfo->strIP() : std::string(), TLComUtil::getPhoneIP());
    // Both outcomes have to reset reqGSSubmit. A path that forgot to would leave the guard at the
    // top of submitOrder closed for as long as the screen lives.
    financeSendSubmission<TLFGSFillOrderVC, TLRGSFillOrderSubmitRequest>(
        self<TLFGSFillOrderVC>(), &TLFGSFillOrderVC::reqGSSubmit, request,
        [](TLFGSFillOrderVC& screen) { screen.openCashier(); },
        [](TLFGSFillOrderVC& screen) { screen.submitRefused(); });
}

void TLFGSFillOrderVC::openCashier()
{
    // Keeps the request alive in a local while the member is cleared, since its answer is still
    // needed below. Clearing it at once opens the form for another order, whichever way this
    // method ends.
    auto submitted = reqGSSubmit;
    reqGSSubmit = nullptr;
    auto order = submitted->modSubmit;
    // A success without the order it promises opens no cashier for "" or nothing to pay.
    if (!order || order->orderNo.empty() || !financeIsPositiveAmount(order->orderAmount)) {
        showToastWithMessage(std::string(financeNoOrderText));
        return;
    }
    // The cashier is made by class name and filled by property names, so these strings must match
    // its members. It gets the amount from the server's order, not the one typed here.
    auto cashier = financeScreen("TLFYBPOrderMainVC",
        { { "strOrderNo", Value(order ? order->orderNo : std::string()) },
            { "strOrderAmount", Value(order ? order->orderAmount : std::string()) },
            { "strOrderType", Value(cashierOrderType()) },
            { "strPackageID", Value(modFillOrder ? modFillOrder->packageNo : std::string()) },
            { "prop27", Value(orderPageName()) } });
    if (auto nav = navigationController(); nav && cashier)
        nav->pushViewController(cashier, true);
}

void TLFGSFillOrderVC::submitRefused()
{
    auto refused = reqGSSubmit;
    reqGSSubmit = nullptr;
    // Nothing came back: the store said nothing of the amount, so the amount typed stays for another try.
    if (refused->failure().kind == RequestFailure::Kind::Network) {
        // Amount, coupon and price are kept, and the buttons follow the tick and the text again.
        setBtnState();
        TLBUITools::showToastWithView(view(), std::string(RequestFailure::networkMessage), gsToastSeconds);
        return;
    }
    // A refusal may bring the amount that is still for sale. It is stored for later redraws and
    // also written straight to the row on screen, which spares a reload.
    if (auto body = refused->modSubmit) {
        strAmountAvailable = "可投金额：" + body->packageLeftAmount + body->packageLeftAmountUnit;
        if (cellAmountAvailable)
            cellAmountAvailable->setCellContent(strAmountAvailable);
    }
    // The amount is emptied, and with it the coupon chosen for it, as for an amount cleared by hand.
    if (cellInputMoney)
        cellInputMoney->setEmptyJinEValue();
    modCouponSelected = nullptr;
    // Without this, typing the refused amount again would count as already priced, and the bar
    // would stay at zero until the new offer answered.
    strPricedAmount.clear();
    strCouponCount = (modFillOrder ? modFillOrder->couponAvaliableCount : std::string()) + "张";
    // Follows the coupon reset, because both the texts and the height of this row are read from
    // modCouponSelected.
    if (sbTableView)
        sbTableView->reloadRowsAtIndexPaths({ NSIndexPath::indexPathForRow(0, 2) }, UITableViewRowAnimation::Automatic);
    clearPayable();
    // Comes after the field is emptied, so the buttons go off until a new amount is typed.
    setBtnState();
    TLBUITools::showToastWithView(view(), financeFailureText(refused->idHandleredResult), gsToastSeconds);
}

// MARK: - Agreement

void TLFGSFillOrderVC::btnGSUserProtocolCheck(UIControl&)
{
    viewAgreement->setBtnSelect(!viewAgreement->getBtnSelect());
    // The tick is one of the two conditions for submitting, so the buttons are set anew after each
    // change.
    setBtnState();
}

void TLFGSFillOrderVC::btnGSUserProtocolClick(UIControl&)
{
    FinanceProductPage::openAgreement(self<NSObject>(), agreementPage());
}

// MARK: - Table

long TLFGSFillOrderVC::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    // Section 0 holds name, figures and repayment, section 1 the amount left and the amount field,
    // section 2 the coupon. The cell and height methods below rely on the same layout.
    return section == 0 ? 3 : section == 1 ? 2 : 1;
}

Ref<UITableViewCell> TLFGSFillOrderVC::tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& path)
{
    auto dequeue
        = [&tableView](const char* identifier) { return tableView.dequeueReusableCellWithIdentifier(identifier); };
    auto section = path.section();
    auto row = path.row();
    // Reads a text field of the form by member pointer and gives "" while no form has arrived.
    auto text = [this](std::string TLMGSFillOrderModel::*field) {
        return modFillOrder ? (*modFillOrder).*field : std::string();
    };
    if (section == 0 && row == 0) {
        auto cell = std::dynamic_pointer_cast<TLCGSFillOrderTittleCell>(dequeue("TLCGSFillOrderTittleCell"));
        if (!cell) {
            cell = std::make_shared<TLCGSFillOrderTittleCell>();
            cell->initWithStyle(UITableViewCellStyle::Default, "TLCGSFillOrderTittleCell");
        }
        cell->setIndexPath(path);
        cell->setIsDivider(false);
        cell->setGSFillOrderTitleCell(text(&TLMGSFillOrderModel::packageNm));
        return cell;
    }
    if (section == 0 && row == 1) {
        auto cell
            = std::dynamic_pointer_cast<TLCGSFillOrderDestributionCell>(dequeue("TLCGSFillOrderDestributionCell"));
        if (!cell) {
            cell = std::make_shared<TLCGSFillOrderDestributionCell>();
            cell->initWithStyle(UITableViewCellStyle::Default, "TLCGSFillOrderDestributionCell");
        }
        cell->setIndexPath(path);
        cell->setIsDivider(true);
        cell->setCellContent(modFillOrder);
        return cell;
    }
    if ((section == 0 && row == 2) || (section == 1 && row == 0)) {
        bool remaining = section == 1;
        // The two rows share a class but not an identifier. cellAmountAvailable is remembered for
        // direct updates, and with a common identifier that cell could be reused as the repayment
        // row.
        auto identifier = remaining ? "TLCGSFillOrderCommonCellLeft" : "TLCGSFillOrderCommonCell";
        auto cell = std::dynamic_pointer_cast<TLCGSFillOrderCommonCell>(dequeue(identifier));
        if (!cell) {
            cell = std::make_shared<TLCGSFillOrderCommonCell>();
            cell->initWithStyle(UITableViewCellStyle::Default, identifier);
        }
        cell->setIndexPath(path);
        cell->setIsDivider(!remaining);
        if (remaining) {
            cell->setCellContent(strAmountAvailable);
            cellAmountAvailable = cell;
        } else
            cell->setCellContent("还款方式: " + text(&TLMGSFillOrderModel::payBackNote));
        return cell;
    }
    if (section == 1) {
        // Made once and held by the screen instead of being dequeued, because the typed amount
        // exists only in its field: a recycled or second cell would lose it. Field delegate and
        // cell delegate are both this screen.
        if (!cellInputMoney) {
            cellInputMoney = std::make_shared<TLCGSFillMoneyCell>();
            cellInputMoney->initWithStyle(UITableViewCellStyle::Default, "TLCGSFillMoneyCell");
            auto target = self<TLFGSFillOrderVC>();
            cellInputMoney->addTarget(std::static_pointer_cast<UITextFieldDelegate>(target),
                TLBControlAction { target, &TLFGSFillOrderVC::textFieldValueChage });
            cellInputMoney->delegate = std::static_pointer_cast<TLDGSFillOrderBuyDelegate>(target);
        }
        cellInputMoney->setIndexPath(path);
        cellInputMoney->setIsDivider(true);
        // Set on each pass and not just at creation, since the first pass may come before the
        // form: it then reads "起,单笔限额" and is completed by the reload.
        cellInputMoney->setTextfPlaceholder(gsFormat("%@起,单笔限额%@",
            { text(&TLMGSFillOrderModel::purchaseAmount), text(&TLMGSFillOrderModel::limitPerTxn) }));
        return cellInputMoney;
    }
    auto cell = std::dynamic_pointer_cast<TLCFXComCell>(dequeue("TLCFXComCell"));
    if (!cell) {
        cell = std::make_shared<TLCFXComCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "TLCFXComCell");
    }
    // The count already carries its measure word, so "3张" gives "理财券（3张理财券）".
    cell->setStrTitle("理财券（" + strCouponCount + "理财券）");
    cell->setStrDesc(modCouponSelected ? modCouponSelected->couponDesc : std::string());
    cell->setStrContent(modCouponSelected ? modCouponSelected->profitDesc : std::string());
    return cell;
}

std::optional<CGFloat> TLFGSFillOrderVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& path)
{
    if (path.section() == 0)
        return path.row() == 1 ? 78 : 44;
    if (path.section() == 1)
        return path.row() == 1 ? 58 : 44;
    // A chosen coupon needs room for its text; without one the row is a single line of 45 points.
    return modCouponSelected ? TLCFXComCell::getCellHeightWithContent(modCouponSelected->maxValue) : 45;
}

void TLFGSFillOrderVC::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& path)
{
    tableView.deselectRowAtIndexPath(path, true);
    if (path.section() != 2)
        return;
    auto amount = amountText();
    // The picker is given the amount to buy for, so without one it is not opened.
    if (amount.empty()) {
        TLBUITools::showToastWithView(view()->window(), std::string("请输入购买金额"), gsToastSeconds);
        return;
    }
    auto picker = std::make_shared<TLFFXUseCouponVC>();
    picker->prop27 = couponPageName();
    picker->strPackageType = packageType();
    picker->strPackageNo = strPackageNo;
    picker->strBuyAmount = amount;
    // Hands over the present choice, so the picker knows which coupon is already in use.
    picker->modSelectedYHQ = modCouponSelected;
    // The picker keeps the callback, and a strong reference in it would hold this screen for as
    // long. If the screen is gone by the time a coupon is chosen, the choice is dropped.
    WeakRef<TLFGSFillOrderVC> weakScreen = self<TLFGSFillOrderVC>();
    picker->blockSelected = [weakScreen](const Ref<TLMFXCouponInf>& coupon) {
        if (auto screen = weakScreen.lock())
            screen->req_checkCouponWithCoupon(coupon);
    };
    if (auto nav = navigationController())
        nav->pushViewController(picker, true);
}
