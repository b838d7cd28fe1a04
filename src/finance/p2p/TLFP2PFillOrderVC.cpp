/*
 * Runs the P2P order screen from loading the package figures to opening the cashier. The load
 * creates the table and the bottom bar; the amount is then typed into a cell the screen keeps, and
 * when the keyboard hides it is checked, shown as the sum to pay and sent off for a coupon offer.
 * Submitting checks the amount again, compares it with strPricedAmount and sends one order at a
 * time. Reply callbacks reach the screen through helpers that hand it over, so they work on its
 * current request and model. Both submit buttons are switched together.
 */
#include "src/finance/p2p/TLFP2PFillOrderVC.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/analytics/tables/TLFP2PMaiMa.h"
#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/coupons/TLCFXComCell.h"
#include "src/finance/coupons/TLFFXUseCouponVC.h"
#include "src/finance/coupons/TLMFXCouponInf.h"
#include "src/finance/coupons/TLMFXUseCouponDB.h"
#include "src/finance/p2p/TLFP2PFillOrderRequest.h"
#include "src/foundation/TLBCommonTool.h"
#include "src/foundation/TLBMoneyCompute.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBTextField.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

#include <regex>

TULO_REGISTER_CLASS(TLFP2PFillOrderVC, TULO_PROPERTY(prop27), TULO_PROPERTY(strPackageNo))

namespace {

// The same form that payText gives, with the five-character lead that the bottom bar paints black.
constexpr const char* zeroPayText = "支付金额：0.00元";
constexpr float fillOrderToastSeconds = 1.5f;

// Accepts one or more digits and nothing else: "1000", "0" and "007" pass, while "", "-5" and
// "10.5" do not. Whether the number is above zero is settled by yanZhengJinETextf.
bool isWholeNumber(const std::string& text)
{
    static const std::regex digits("^([0-9][0-9]*)$");
    return std::regex_match(text, digits);
}

}

TLFP2PFillOrderVC::~TLFP2PFillOrderVC()
{
    // Either request may still be null or under way when the screen goes; cancelling ends work
    // whose result no longer has a screen to show it.
    for (auto request : { Ref<TLBaseDataRequest>(reqFillOrderInfo), Ref<TLBaseDataRequest>(reqSumbitOrder) })
        if (request)
            request->cancelRequest();
}

// A whole number gets its decimals appended as text, so "1000" becomes "支付金额：1000.00元" without any
// arithmetic. Other amounts, such as a price after a coupon, go through twoPlaces.
std::string TLFP2PFillOrderVC::payText(const std::string& amount)
{
    return std::string("支付金额：") + (isWholeNumber(amount) ? amount + ".00" : TLBMoneyCompute::twoPlaces(amount))
        + "元";
}

void TLFP2PFillOrderVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    // Its order, once paid, is not to be ordered again from the way back.
    isOrderMaker = true;
    // The limit for an amount without a decimal point; textFieldValueChage updates it after each
    // edit.
    intGouMaiJinELenght = 12;
    modFXCouponDB = std::make_shared<TLMFXUseCouponDB>();
    auto target = self<TLFP2PFillOrderVC>();
    createNavBarViewWithTitle("填写订单");
    createNavLeftBtnWithItem(SBNavItem(std::string()), TLBControlAction { target, &TLFP2PFillOrderVC::btnClickBack });
    createNavRightBtnWithItem(
        SBNavItem(std::string("提交订单")), TLBControlAction { target, &TLFP2PFillOrderVC::btnSubmitClick });
    // There is no amount yet, so the button starts disabled. This must follow its creation above,
    // and the bar itself may be absent.
    if (auto right = superNavBarView ? superNavBarView->btnRight() : nullptr)
        right->setEnabled(false);
    req_URL_P2PFillOrderInfo();
}

void TLFP2PFillOrderVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLFP2PFillOrderVC::btnClickBack(UIControl&)
{
    if (sbTableView)
        sbTableView->setEditing(false, false);
    if (auto nav = navigationController())
        nav->popViewControllerAnimated(true);
}

// The typed amount as the rest of the screen uses it. Until the table has made the amount row the
// result is empty, so the screen counts as having no amount yet.
std::string TLFP2PFillOrderVC::amountText() const
{
    // "01000" is ordered, priced and shown as 1000.
    return cellFillOrderBuy ? TLBMoneyCompute::withoutLeadingZeros(cellFillOrderBuy->getJinEValue()) : std::string();
}

// MARK: - Loading

void TLFP2PFillOrderVC::req_URL_P2PFillOrderInfo()
{
    auto request = std::make_shared<TLFP2PFillOrderInfoRequest>();
    request->strPackageNo = strPackageNo;
    // Without a login the user number stays empty and the figures are still requested.
    if (financeUserLoggedIn())
        request->strUserNo = TLFUserInfo::shared()->profileID;
    financeSendLatest(
        self<TLFP2PFillOrderVC>(), &TLFP2PFillOrderVC::reqFillOrderInfo, request, view(),
        [](const Ref<TLFP2PFillOrderVC>& screen) {
            // The table must exist before the final update, and the model must be in place by then
            // too, because the section count depends on it.
            screen->hiddenWarningView();
            screen->initTableView();
            screen->modelOrderInfo = screen->reqFillOrderInfo->modelFillOrderInfo;
            screen->strCouponCount
                = (screen->modelOrderInfo ? screen->modelOrderInfo->couponAvaliableCount : std::string()) + "张";
            TLFP2PMaiMa::stateP2PFillOrderProp27(
                Json(screen->prop27), Json(screen->modelOrderInfo ? screen->modelOrderInfo->packageNm : std::string()));
            screen->updateDefaultTableView();
        },
        [](const Ref<TLFP2PFillOrderVC>& screen) {
            // The failure helper is handed this same method, so loading again takes the full path
            // from a new request on.
            financeShowNoNet(screen, &TLFP2PFillOrderVC::req_URL_P2PFillOrderInfo);
        });
}

void TLFP2PFillOrderVC::initTableView()
{
    // A later load finds the table in place and keeps it, along with the footer's check and the
    // bottom bar.
    if (sbTableView)
        return;
    auto width = ControlStyle::screenWidth();
    auto height = ControlStyle::screenHeight();
    createTableViewWithFrame(CGRect { 0, 64, width, height - 64 - 48 }, UITableViewStyle::Grouped, false, false, true);
    auto target = self<TLFP2PFillOrderVC>();
    viewFillOrderFooter = std::make_shared<TLFP2PFillOrderFooterView>();
    // The frame goes first: initFooterView takes its height from it, as initBottomView does below.
    viewFillOrderFooter->initWithFrame(CGRect { 0, 0, width, 48 });
    viewFillOrderFooter->initFooterView(TLBControlAction { target, &TLFP2PFillOrderVC::btnUserProtocolCheck },
        TLBControlAction { target, &TLFP2PFillOrderVC::btnUserProtocolClick });
    sbTableView->setTableFooterView(viewFillOrderFooter);
    viewFillOrderBottom = std::make_shared<TLFP2PFillOrderBottomView>();
    viewFillOrderBottom->initWithFrame(CGRect { 0, height - 50, width, 50 });
    viewFillOrderBottom->initBottomView(zeroPayText, TLBControlAction { target, &TLFP2PFillOrderVC::btnSubmitClick });
    // The agreement starts out checked, so what is still missing for a submit is the amount.
    viewFillOrderBottom->setBtnState(false);
    view()->addSubview(viewFillOrderBottom);
}

// MARK: - The amount

void TLFP2PFillOrderVC::textFieldValueChage(UIControl&)
{
    // Runs after the edit, so the limit it sets applies to the next one. A decimal point earns one
    // more place, which leaves room for the point itself.
    intGouMaiJinELenght = amountText().find('.') != std::string::npos ? 13 : 12;
    setBtnState();
}

// Judges an edit by where it starts. With a limit of 12, positions 0 to 11 are accepted, so twelve
// digits can be typed in a row and a thirteenth at position 12 is refused.
std::optional<bool> TLFP2PFillOrderVC::textField(UITextField&, NSRange range, const std::string&)
{
    return static_cast<long>(range.location) < intGouMaiJinELenght;
}

// The navigation bar and the bottom bar each have a submit button. Going through here keeps them
// alike, and either may not exist yet.
void TLFP2PFillOrderVC::setSubmitButtons(bool enabled)
{
    if (auto right = superNavBarView ? superNavBarView->btnRight() : nullptr)
        right->setEnabled(enabled);
    if (viewFillOrderBottom)
        viewFillOrderBottom->setBtnState(enabled);
}

// Asks for a checked agreement and some text, not for a valid amount; btnSubmitClick checks the
// number when it is tapped.
void TLFP2PFillOrderVC::setBtnState()
{
    setSubmitButtons(viewFillOrderFooter && viewFillOrderFooter->getBtnSelect() && !amountText().empty());
}

// Tells whether the entry holds a positive whole number and, if not, explains with a toast,
// empties the entry and sets the bar back to zero. It leaves the submit buttons alone, so callers
// that need them disabled do that themselves.
bool TLFP2PFillOrderVC::yanZhengJinETextf()
{
    auto checked = amountText();
    // Zeros are stripped from a text without a point, so "0" or "000" ends up empty and is
    // answered like a missing amount. "0.5" keeps its zero, fails the digit test and gets the
    // toast asking for a positive integer.
    while (!checked.empty() && checked.front() == '0' && checked.find('.') == std::string::npos)
        checked.erase(0, 1);
    if (!checked.empty()) {
        if (isWholeNumber(checked))
            return true;
        if (cellFillOrderBuy)
            cellFillOrderBuy->setEmptyJinEValue();
        if (viewFillOrderBottom)
            viewFillOrderBottom->setYingFuJinEValue(zeroPayText);
        TLBUITools::showToastWithView(view(), std::string("请输入正整数"), fillOrderToastSeconds);
        return false;
    }
    TLBUITools::showToastWithView(view(), std::string("请输入购买金额"), fillOrderToastSeconds);
    if (cellFillOrderBuy)
        cellFillOrderBuy->setEmptyJinEValue();
    if (viewFillOrderBottom)
        viewFillOrderBottom->setYingFuJinEValue(zeroPayText);
    return false;
}

// The point where typing ends and pricing begins; the animation time is not used. A valid amount
// is sent for a coupon offer and shown at its full value. An invalid one has already been cleared
// by the check, which leaves the buttons to be disabled here.
void TLFP2PFillOrderVC::tldReHidekeyboard(double)
{
    auto amount = amountText();
    if (!amount.empty()) {
        if (yanZhengJinETextf()) {
            req_FXYHQ_Inf(amount);
            if (viewFillOrderBottom)
                viewFillOrderBottom->setYingFuJinEValue(payText(amount));
        } else {
            setSubmitButtons(false);
        }
        return;
    }
    // With the entry empty there is nothing to discount, so the count returns to the one loaded
    // with the package and the chosen coupon is dropped before the row is redrawn.
    strCouponCount = (modelOrderInfo ? modelOrderInfo->couponAvaliableCount : std::string()) + "张";
    modCouponSelected = nullptr;
    updateUseCouponOrderInf();
}

// MARK: - The coupon

void TLFP2PFillOrderVC::req_FXYHQ_Inf(const std::string& amount)
{
    financeAskCouponOffer(self<TLFP2PFillOrderVC>(), amount, "020");
}

void TLFP2PFillOrderVC::req_checkCouponWithCoupon(const Ref<TLMFXCouponInf>& coupon)
{
    // The amount is read now, not when the picker was opened, so the coupon is checked against
    // what the entry holds at this moment.
    financeCheckChosenCoupon(self<TLFP2PFillOrderVC>(), coupon, amountText());
}

void TLFP2PFillOrderVC::updateUseCouponOrderInf()
{
    // The coupon row exists once the package figures are loaded. Reloading a row in a section the
    // table does not have would fail, hence the count first.
    if (sbTableView && numberOfSectionsInTableView(*sbTableView).value_or(0) > 2)
        sbTableView->reloadRowsAtIndexPaths({ NSIndexPath::indexPathForRow(0, 2) }, UITableViewRowAnimation::Automatic);
    if (viewFillOrderBottom)
        viewFillOrderBottom->setYingFuJinEValue(
            !strFinalPrice.empty() && yanZhengJinETextf() ? payText(strFinalPrice) : zeroPayText);
}

// MARK: - Submitting

void TLFP2PFillOrderVC::btnSubmitClick(UIControl&)
{
    // The order already on its way answers for this tap too.
    if (isSubmitting)
        return;
    // Validation is repeated here because a tap on submit can come while the keyboard is still up,
    // before tldReHidekeyboard has looked at the text.
    if (!yanZhengJinETextf()) {
        setSubmitButtons(false);
        return;
    }
    auto amount = amountText();
    if (amount != strPricedAmount) {
        // The bar belongs to another amount (typed with the keyboard still up). Without a coupon the amount is
        // what is paid. A coupon chosen for the other amount is priced again for this one, and this tap orders
        // nothing: the bar then shows what the next tap orders.
        if (viewFillOrderBottom)
            viewFillOrderBottom->setYingFuJinEValue(payText(amount));
        if (modCouponSelected) {
            req_FXYHQ_Inf(amount);
            return;
        }
    }
    req_URL_P2PFillOrderSubmit();
}

void TLFP2PFillOrderVC::req_URL_P2PFillOrderSubmit()
{
    // A request left over from an earlier submission is cancelled before its place is taken.
    if (reqSumbitOrder)
        reqSumbitOrder->cancelRequest();
    auto request = std::make_shared<TLFP2PFillOrderSubmitRequest>();
    // The request's own toast is switched off, as submitRefused shows the reason itself and two
    // would appear otherwise.
    request->setIsNotShowToastView(true);
    request->strPackageNo = strPackageNo;
    if (financeUserLoggedIn()) {
        auto user = TLFUserInfo::shared();
        request->strUserNo = user->profileID;
        request->strLoginId = user->loginName;
    }
    request->strOrderAmount = amountText();
    // At most one coupon goes with an order. Without one, or with one lacking an id, the array
    // stays empty.
    if (modCouponSelected && !modCouponSelected->couponId.empty())
        request->aryCouponArray = { modCouponSelected->couponId };
    // The request is stored before it is sent, because the callbacks read their result from
    // reqSumbitOrder. The flag likewise goes up first, so that a second tap finds it set.
    reqSumbitOrder = request;
    isSubmitting = true;
    // The callbacks get the screen from current() and do nothing when it gives null, so they must
    // not use the screen without that test.
    auto current = financeWhileCurrent(self<TLFP2PFillOrderVC>(), &TLFP2PFillOrderVC::reqSumbitOrder, request);
    // However the submission ends, an expired session included, the next tap may submit again.
    request->addBlockRequestEnded([current] {
        if (auto screen = current())
            screen->isSubmitting = false;
    });
    request->reqVirtualWithView(
        view(), 0,
        [current](TLBaseDataRequest&) {
            auto screen = current();
            if (!screen)
                return;
            screen->isSubmitting = false;
            // The request has opened the reply into this model before the callback runs; orderNo
            // is empty there unless the reply held a real id.
            auto order = screen->reqSumbitOrder->modelFillOrderSubmit;
            // A success without the order it promises opens no cashier for "" or nothing to pay.
            if (!order || order->orderNo.empty() || !financeIsPositiveAmount(order->orderAmount)) {
                screen->showToastWithMessage(std::string(financeNoOrderText));
                return;
            }
            // The cashier receives the number and amount the reply states, not the text typed
            // here.
            auto cashier = financeScreen("TLFYBPOrderMainVC",
                { { "strOrderNo", Value(order ? order->orderNo : std::string()) },
                    { "strOrderAmount", Value(order ? order->orderAmount : std::string()) },
                    { "strOrderType", Value("31") }, { "strPackageID", Value(screen->strPackageNo) },
                    { "prop27", Value(pageName) } });
            // Nothing is pushed if the cashier screen could not be made or this screen is no
            // longer in a navigation stack.
            if (auto nav = screen->navigationController(); nav && cashier)
                nav->pushViewController(cashier, true);
        },
        [current](TLBaseDataRequest&) {
            if (auto screen = current()) {
                screen->isSubmitting = false;
                screen->submitRefused();
            }
        });
}

// Called after a refused submission, while reqSumbitOrder still holds the reply. The row of the
// open amount is rewritten from that reply, so the member sees what is left before typing again. A
// missing model leaves the caption without a figure.
void TLFP2PFillOrderVC::submitRefused()
{
    auto order = reqSumbitOrder->modelFillOrderSubmit;
    if (cellAmountAvailable)
        cellAmountAvailable->setCellContent("可投金额：" + (order ? order->packageLeftAmount : std::string())
            + (order ? order->packageLeftAmountUnit : std::string()));
    if (cellFillOrderBuy)
        cellFillOrderBuy->setEmptyJinEValue();
    if (viewFillOrderBottom)
        viewFillOrderBottom->setYingFuJinEValue(zeroPayText);
    // Must follow the emptying of the entry: with no amount left, this disables both submit
    // buttons.
    setBtnState();
    const auto& reply = reqSumbitOrder->idHandleredResult;
    TLBUITools::showToastWithView(view(), financeFailureText(reply), fillOrderToastSeconds);
}

// MARK: - The agreement

void TLFP2PFillOrderVC::btnUserProtocolCheck(UIControl&)
{
    if (!viewFillOrderFooter)
        return;
    // The footer changes just its own flag and look, so the submit buttons are brought up to date
    // right after.
    viewFillOrderFooter->setBtnSelect(!viewFillOrderFooter->getBtnSelect());
    setBtnState();
}

void TLFP2PFillOrderVC::btnUserProtocolClick(UIControl&)
{
    // The method is called by name, so the compiler checks neither the name nor the arguments. The
    // five values must stand in the order of the five parts of the selector.
    TLBCommonTool::sendMessageToPodManager("TLFJRPodManager",
        "pushCuXiaoWebViewControllerFromNav:url:title:pro27:isShowCloseBtn:",
        { Value(self<TLFP2PFillOrderVC>()), Value(TLComUtilReqURL::wapDefaultUrl() + "/p2p_user_agreement.html"),
            Value("产品购买协议"), Value(pageName), Value(true) });
}

// MARK: - Table

std::optional<long> TLFP2PFillOrderVC::numberOfSectionsInTableView(UITableView&) { return modelOrderInfo ? 3 : 0; }

// Three rows for name, figures and repayment, two for the open amount and the entry, one for the
// coupon. The cell and height methods below branch on the same numbers and must change together
// with these.
long TLFP2PFillOrderVC::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    return section == 0 ? 3 : section == 1 ? 2 : 1;
}

Ref<UITableViewCell> TLFP2PFillOrderVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    auto section = indexPath.section();
    auto row = indexPath.row();
    auto info = modelOrderInfo;
    // Reads a text from the model through a member pointer and gives an empty one while there is
    // no model, which spares each row its own null test.
    auto field
        = [&info](std::string TLMP2PFillOrderInfoModel::*member) { return info ? (*info).*member : std::string(); };
    // Reuses a queued cell or makes a new one. The cast gives null both for an empty queue and for
    // a cell of another type. The null pointer passed as second argument is there for its type
    // alone, from which Cell is deduced.
    auto make = [&tableView]<class Cell>(const char* identifier, Cell*) {
        auto cell = std::dynamic_pointer_cast<Cell>(tableView.dequeueReusableCellWithIdentifier(identifier));
        if (!cell) {
            cell = std::make_shared<Cell>();
            cell->initWithStyle(UITableViewCellStyle::Default, identifier);
        }
        return cell;
    };
    if (section == 0 && row == 0) {
        auto cell = make("TLFP2PFillOrderTitleCell", static_cast<TLFP2PFillOrderTitleCell*>(nullptr));
        cell->setP2PFillOrderTitleCell(field(&TLMP2PFillOrderInfoModel::packageNm));
        return cell;
    }
    if (section == 0 && row == 1) {
        auto cell = make("TLFP2PFillOrderContentCell", static_cast<TLFP2PFillOrderContentCell*>(nullptr));
        cell->setCellContent(info);
        return cell;
    }
    if (section == 0) {
        auto cell = make("TLFP2PFillOrderCommonCell", static_cast<TLFP2PFillOrderCommonCell*>(nullptr));
        cell->setCellContent("还款方式: " + field(&TLMP2PFillOrderInfoModel::payBackNote));
        return cell;
    }
    if (section == 1 && row == 0) {
        // The open amount keeps its own row, so that a refusal can rewrite it.
        if (!cellAmountAvailable) {
            // The text is filled in at creation alone; setting it on each call would put the
            // loaded figure back over the one a refusal wrote.
            cellAmountAvailable = std::make_shared<TLFP2PFillOrderCommonCell>();
            cellAmountAvailable->initWithStyle(UITableViewCellStyle::Default, "TLFP2PFillOrderAmountCell");
            cellAmountAvailable->setCellContent("可投金额：" + field(&TLMP2PFillOrderInfoModel::packageLeftAmount)
                + field(&TLMP2PFillOrderInfoModel::packageLeftAmountUnit));
        }
        return cellAmountAvailable;
    }
    if (section == 1) {
        // The cell is kept in a member instead of the reuse queue because it holds the typed
        // amount, which amountText reads at any time.
        if (!cellFillOrderBuy) {
            cellFillOrderBuy = std::make_shared<TLFP2PFillOrderBuyCell>();
            cellFillOrderBuy->initWithStyle(UITableViewCellStyle::Default, "TLFP2PFillOrderBuyCell");
            auto target = self<TLFP2PFillOrderVC>();
            // The screen takes two roles here: it judges and hears edits of the field, and through
            // the cell's own delegate below it learns that the keyboard hides.
            cellFillOrderBuy->addTarget(target, std::static_pointer_cast<UITextFieldDelegate>(target),
                TLBControlAction { target, &TLFP2PFillOrderVC::textFieldValueChage });
            cellFillOrderBuy->delegate = std::static_pointer_cast<TLDP2PFillOrderBuyDelegate>(target);
            // With a purchase amount of "100" and a limit of "50000" the hint reads
            // "100起,单笔限额50000".
            cellFillOrderBuy->setTextfPlaceholder(field(&TLMP2PFillOrderInfoModel::purchaseAmount) + "起,单笔限额"
                + field(&TLMP2PFillOrderInfoModel::limitPerTxn));
        }
        return cellFillOrderBuy;
    }
    auto cell = make("TLCFXComCell", static_cast<TLCFXComCell*>(nullptr));
    // strCouponCount already ends in "张", so a count of 3 gives "理财券（3张理财券）".
    cell->setStrTitle("理财券（" + strCouponCount + "理财券）");
    cell->setStrDesc(modCouponSelected ? modCouponSelected->couponDesc : std::string());
    cell->setStrContent(modCouponSelected ? modCouponSelected->profitDesc : std::string());
    return cell;
}

std::optional<CGFloat> TLFP2PFillOrderVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    auto section = indexPath.section();
    auto row = indexPath.row();
    // The figures row needs 78 points, since its captions end at 48 + 12 = 60. The entry row's 55
    // is the height its cell assumes when it centres the caption.
    if (section == 0)
        return row == 1 ? 78 : 44;
    if (section == 1)
        return row == 1 ? 55 : 44;
    // The coupon row's height depends on the chosen coupon, so a change of coupon needs the row
    // reloaded, as updateUseCouponOrderInf does.
    return TLCFXComCell::getCellHeightWithContent(modCouponSelected ? modCouponSelected->maxValue : std::string());
}

void TLFP2PFillOrderVC::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    tableView.deselectRowAtIndexPath(indexPath, true);
    if (indexPath.section() != 2)
        return;
    // Coupons are offered for a given amount, so the picker is not opened without one.
    if (amountText().empty()) {
        TLBUITools::showToastWithView(view(), std::string("请输入购买金额"));
        return;
    }
    auto picker = std::make_shared<TLFFXUseCouponVC>();
    picker->prop27 = pageName;
    picker->strPackageType = "020";
    picker->strPackageNo = strPackageNo;
    picker->strBuyAmount = amountText();
    // The present choice goes along, so the picker knows which coupon is already selected.
    picker->modSelectedYHQ = modCouponSelected;
    // The picker stores the block, and a strong capture would let it keep this screen alive; if
    // the screen is gone, the choice is dropped.
    WeakRef<TLFP2PFillOrderVC> weakSelf = self<TLFP2PFillOrderVC>();
    picker->blockSelected = [weakSelf](const Ref<TLMFXCouponInf>& coupon) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->req_checkCouponWithCoupon(coupon);
    };
    if (auto nav = navigationController())
        nav->pushViewController(picker, true);
}
