/*
 * Runs the form that turns a chosen crowdfunding tier into an order. After loading,
 * req_ZCOrderInf_URL fetches the order model, and its success builds the table, bottom bar and
 * picker. From then on order() is the shared state that rows are drawn from and a typed amount is
 * written into. The table methods switch on the same section numbers, so counts, cells and heights
 * have to agree. A tap on the bar runs buyToPayOrder, hasYanZhengOrderInf, req_ZCCreateOrder and,
 * once an order number arrives, toZCPayVC. Address checks run separately and leave their result in
 * dicAddress.
 */
#include "src/finance/crowdfunding/TLZCFillOrderVC.h"

#include "src/account/TLFUserInfo.h"
#include "src/analytics/tables/TLZCMaiMa.h"
#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/crowdfunding/TLFZCCheckAddressRequest.h"
#include "src/finance/crowdfunding/TLZCFillOrderGetInfRequest.h"
#include "src/finance/crowdfunding/TLZCGetOderNORequest.h"
#include "src/finance/crowdfunding/TLZCOrderModel.h"
#include "src/foundation/TLBCommonTool.h"
#include "src/network/RequestFailure.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLCActionSheet.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

// These three fields can be set by name from outside, the way toZCPayVC hands "prop27" to the pay
// screen, so a rename here has to be matched wherever they are set.
TULO_REGISTER_CLASS(TLZCFillOrderVC, TULO_PROPERTY(prop27), TULO_PROPERTY(strPackageNo), TULO_PROPERTY(strGradeNo))

namespace {

// The numbers are the order of the sections on screen. They have to run from 0 without a gap and
// match the 5 that numberOfSectionsInTableView returns.
constexpr long consigneeSection = 0;
constexpr long rewardSection = 1;
constexpr long invoiceSection = 2;
constexpr long remarkSection = 3;
constexpr long amountSection = 4;

// Gets a row from the table's reuse pool, or makes one when the pool has none or holds another
// class under that identifier. A new row is given the same identifier, so it can be found again
// later. Rows come back with their old content, so callers set whatever varies.
template <class Cell> Ref<Cell> fillOrderRow(UITableView& tableView, const char* identifier)
{
    auto cell = std::dynamic_pointer_cast<Cell>(tableView.dequeueReusableCellWithIdentifier(identifier));
    if (!cell) {
        cell = std::make_shared<Cell>();
        cell->initWithStyle(UITableViewCellStyle::Default, identifier);
    }
    return cell;
}

}

TLZCFillOrderVC::~TLZCFillOrderVC()
{
    // A request is null if its step was never reached, hence the test. The three are converted to
    // their base type so that one loop can cancel them.
    for (auto request : { Ref<TLBaseDataRequest>(reqXMInf), Ref<TLBaseDataRequest>(reqCheckAddress),
             Ref<TLBaseDataRequest>(reqGetOrder) })
        if (request)
            request->cancelRequest();
}

Ref<TLZCOrderModel> TLZCFillOrderVC::order() const
{
    return reqXMInf && reqXMInf->modelOrderXM ? reqXMInf->modelOrderXM : std::make_shared<TLZCOrderModel>();
}

// Differs from needsAddress for a kind that neither lists: "0001" and "0003" show the section and
// demand an address, "0002" and "0004" do neither, and any other kind shows the section but lets
// the order go without an address.
bool TLZCFillOrderVC::showsConsignee() const
{
    auto kind = order()->merType;
    return kind != "0002" && kind != "0004";
}

bool TLZCFillOrderVC::needsAddress() const
{
    auto kind = order()->merType;
    return kind == "0001" || kind == "0003";
}

// Decides the first amount row: these three tier types get the price cell, any other gets a text
// field whose value becomes the order amount. The cell and the height method both ask here, so
// they cannot disagree.
bool TLZCFillOrderVC::hasFixedPrice() const
{
    auto kind = order()->gradeType;
    return kind == "010" || kind == "020" || kind == "030";
}

// Only "02" hides the invoice section; any other value, an empty one included, offers it. The
// created order uses the same "02" for an order without an invoice.
bool TLZCFillOrderVC::offersInvoice() const { return order()->needInvoice != "02"; }

bool TLZCFillOrderVC::isSubmitting() const { return isCreatingOrder; }

void TLZCFillOrderVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    // Its order, once paid, is not to be ordered again from the way back.
    isOrderMaker = true;
    createNavBarViewWithTitle("订单信息");
    createNavLeftBtnWithItem(
        SBNavItem(std::string()), TLBControlAction { self<TLZCFillOrderVC>(), &TLZCFillOrderVC::btnClickBack });
    // Until this load succeeds the screen has just its navigation bar; table, bottom bar and
    // picker are made in the success callback.
    req_ZCOrderInf_URL();
}

void TLZCFillOrderVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    // Done on each appearance, not once in viewDidLoad, so it also holds after coming back from
    // the address or pay screen.
    TLBUITools::showBottomView(false);
}

void TLZCFillOrderVC::btnClickBack(UIControl&)
{
    if (auto nav = navigationController())
        nav->popViewControllerAnimated(true);
}

void TLZCFillOrderVC::showFailure(const Json& reply) { showToastWithMessage(financeFailureText(reply)); }

// MARK: - Loading

void TLZCFillOrderVC::req_ZCOrderInf_URL()
{
    auto request = std::make_shared<TLZCFillOrderGetInfRequest>();
    request->initWithVC(self<UIViewController>());
    // The failure callback shows the message itself through showFailure, here and for the other
    // two requests.
    request->setIsNotShowToastView(true);
    request->packageNo = strPackageNo;
    request->gradeNo = strGradeNo;
    // Both callbacks reach the answer through the reqXMInf slot named here: order() reads the
    // model from it, and the failure path reads its handled result.
    financeSendLatest(
        self<TLZCFillOrderVC>(), &TLZCFillOrderVC::reqXMInf, request, view(),
        [](const Ref<TLZCFillOrderVC>& screen) {
            screen->hiddenWarningView();
            // Must come first: it creates bottomV, which the next line uses without a null test.
            screen->initMainViews();
            screen->bottomV->setStrTotalPrice(screen->order()->orderAmount);
            screen->ZCFillOrderMaiMa();
        },
        [](const Ref<TLZCFillOrderVC>& screen) {
            screen->showFailure(screen->reqXMInf->idHandleredResult);
            // Passes this same method on, so the load can be started again; the success path
            // therefore begins by hiding the warning view.
            financeShowNoNet(screen, &TLZCFillOrderVC::req_ZCOrderInf_URL);
        });
}

// Takes the project name and tier from the loaded model, so it has to run after a successful load.
// prop27 is what the opener of this screen set.
void TLZCFillOrderVC::ZCFillOrderMaiMa()
{
    auto model = order();
    TLZCMaiMa::ZCWriteOlderMaiMa(Json(model->packageNm), Json(prop27), Json(model->gradeNo));
}

// May run again after a repeated load: existing views are kept and the table is only reloaded with
// the new model. On a screen 667 high, the table starts at 64 and is 549 high, ending at 613,
// where the 54 high bar begins.
void TLZCFillOrderVC::initMainViews()
{
    auto width = ControlStyle::screenWidth();
    auto height = ControlStyle::screenHeight();
    if (!bottomV) {
        bottomV = std::make_shared<TLOrderBottomV>();
        bottomV->initWithFrame(CGRect { 0, height - 54, width, 54 });
        bottomV->delegate = std::static_pointer_cast<TLZCButtonDelegate>(self<TLZCFillOrderVC>());
        view()->addSubview(bottomV);
    }
    if (!sbTableView)
        createTableViewWithFrame(
            CGRect { 0, 64, width, height - 64 - 54 }, UITableViewStyle::Plain, false, false, true);
    else
        sbTableView->reloadData();
    if (!pickerBill) {
        pickerBill = std::make_shared<UIPickerView>();
        // The 45 left out is the height of the button strip that tldReBillContentClick puts above
        // the picker, so both together take 60% of the screen height.
        pickerBill->initWithFrame(CGRect { 0, 0, width, height * 0.6 - 45 });
        pickerBill->dataSource = std::static_pointer_cast<UIPickerViewDataSource>(self<TLZCFillOrderVC>());
        pickerBill->delegate = std::static_pointer_cast<UIPickerViewDelegate>(self<TLZCFillOrderVC>());
    }
}

// MARK: - Consignee

void TLZCFillOrderVC::chooseAddress()
{
    // The two callbacks are handed to the address screen and may be called after this one is gone.
    // Holding the screen weakly avoids keeping it alive, and a failed lock() makes the call do
    // nothing.
    WeakRef<TLZCFillOrderVC> weakScreen = self<TLZCFillOrderVC>();
    Value picked([weakScreen](const Values& arguments) {
        if (auto screen = weakScreen.lock())
            screen->req_ZCCheckAddress(arguments.empty() ? Json() : arguments[0].jsonOr(Json()));
        return Value();
    });
    Value edited([weakScreen](const Values& arguments) {
        auto screen = weakScreen.lock();
        if (!screen)
            return Value();
        auto address = arguments.empty() ? Json() : arguments[0].jsonOr(Json());
        // Only an edit of the chosen address is checked again.
        if (screen->dicAddress.is_object()
            && JsonField::description(address, "id") == JsonField::description(screen->dicAddress, "id"))
            screen->req_ZCCheckAddress(address);
        return Value();
    });
    TLBCommonTool::sendMessageToPodManager("TLFJRPodManager",
        "pushHuiYuanShouHuoDiZhiVCFromNav:frontVC:reflashBlock:editReflashBlock:",
        { Value(self<UIViewController>()), Value(self<UIViewController>()), picked, edited });
}

// Sends the address to be checked against this project and tier. dicAddress keeps its former value
// while the check runs and changes only with the answer, so the row never shows an address that is
// still unchecked.
void TLZCFillOrderVC::req_ZCCheckAddress(const Json& address)
{
    // Picking twice in a row leaves just the later check running, so an older answer cannot
    // replace the newer choice.
    if (reqCheckAddress)
        reqCheckAddress->cancelRequest();
    auto request = std::make_shared<TLFZCCheckAddressRequest>();
    request->setIsNotShowToastView(true);
    request->strGradeNo = strGradeNo;
    request->strPackageNo = strPackageNo;
    request->setDicAddress(address);
    reqCheckAddress = request;
    auto current = financeWhileCurrent(self<TLZCFillOrderVC>(), &TLZCFillOrderVC::reqCheckAddress, request);
    auto reloadConsignee = [](TLZCFillOrderVC& screen) {
        // Row 1 exists only while the consignee section is shown, and reloading a row the table
        // doesn't have raises an exception in UIKit. The reload also asks for the height again,
        // which depends on the address.
        if (screen.sbTableView && screen.showsConsignee())
            screen.sbTableView->reloadRowsAtIndexPaths(
                { NSIndexPath::indexPathForRow(1, consigneeSection) }, UITableViewRowAnimation::Automatic);
    };
    request->reqVirtualWithView(
        view(), 0,
        [current, reloadConsignee](TLBaseDataRequest& sent) {
            auto screen = current();
            if (!screen)
                return;
            // The address is read back from the request that was answered, not from what is on
            // screen by then.
            screen->dicAddress = static_cast<TLFZCCheckAddressRequest&>(sent).dicAddress;
            reloadConsignee(*screen);
        },
        [current, reloadConsignee](TLBaseDataRequest& sent) {
            auto screen = current();
            if (!screen)
                return;
            // A refused address is dropped, not restored to the former one. For kinds "0001" and
            // "0003" this stops submission until another address passes.
            screen->dicAddress = Json();
            reloadConsignee(*screen);
            screen->showFailure(sent.idHandleredResult);
        });
}

// MARK: - Submission

void TLZCFillOrderVC::buyToPayOrder(UIControl&)
{
    // A text still being typed is reported when editing ends: the submission must see it.
    view()->endEditing(true);
    // A second tap while the order is being created would only cancel what the service may already hold.
    if (isSubmitting())
        return;
    hasYanZhengOrderInf();
}

// Checks phone, address and invoice title in that order and stops at the first one missing, so the
// user sees one message at a time. Only when all pass is the order created.
void TLZCFillOrderVC::hasYanZhengOrderInf()
{
    auto user = TLFUserInfo::shared();
    if (!user || user->mobile.empty()) {
        // This screen is the alert's delegate: closing it leads through
        // alertViewClickedButtonAtIndex to the phone number page.
        showAlertWithMessage("您还未绑定手机号，请先绑定", self<TLZCFillOrderVC>(), std::string("确定"), std::nullopt);
        return;
    }
    // The object test stands for "an accepted address", since both the initial value and a refused
    // address are a null Json.
    if (needsAddress() && !dicAddress.is_object()) {
        showToastWithMessage(std::string("请先填写收货地址"));
        return;
    }
    if (isNeedBill && strBillTitle.empty()) {
        showToastWithMessage(std::string("请填写您的发票抬头信息"));
        return;
    }
    req_ZCCreateOrder();
}

void TLZCFillOrderVC::req_ZCCreateOrder()
{
    // Counts UTF-16 units. A common Chinese character is one unit, so 25 of them pass and 26 are
    // turned down before anything is sent.
    if (Text::utf16Length(strBillTitle) > 25) {
        showToastWithMessage(std::string("发票抬头最多可输入25个字"));
        return;
    }
    if (reqGetOrder)
        reqGetOrder->cancelRequest();
    auto request = std::make_shared<TLZCGetOderNORequest>();
    request->setIsNotShowToastView(true);
    // Hands over the model itself, which already holds an amount typed by the user because
    // cellTextFieldEndEdit wrote it there.
    request->setModelXMInf(order());
    request->setDicAddress(dicAddress);
    request->needInvoice = isNeedBill ? "01" : "02";
    if (isNeedBill) {
        request->headType = strBillTitleType;
        request->invoiceTitle = strBillTitle;
        const auto& types = order()->invoiceContentTypeList;
        // intSelected starts at 0 even when no content types were delivered, so the index is
        // tested before use. With three types 0 to 2 are valid; otherwise the content type is left
        // unset.
        if (intSelected >= 0 && intSelected < static_cast<long>(types.size()) && types[intSelected])
            request->invoiceContentType = types[intSelected]->invoiceContentType;
        else
            request->invoiceContentType.reset();
    }
    request->note = strNote;
    reqGetOrder = request;
    // Set before sending: if the request ended at once and the flag were set afterwards, it would
    // stay true and buyToPayOrder would turn away each later tap.
    isCreatingOrder = true;
    auto current = financeWhileCurrent(self<TLZCFillOrderVC>(), &TLZCFillOrderVC::reqGetOrder, request);
    // However the creation ends, an expired session included, the next tap may create the order.
    request->addBlockRequestEnded([current] {
        if (auto screen = current())
            screen->isCreatingOrder = false;
    });
    request->reqVirtualWithViewHttpReqTypeParamsUrl(
        view(), 0, request->getDicParam(), request->getStrRequestURL(),
        [current](TLBaseDataRequest&) {
            auto screen = current();
            if (!screen)
                return;
            // Cleared here as well as in the ended block, so the result does not depend on which
            // of them runs first.
            screen->isCreatingOrder = false;
            // An order without a number cannot be paid: a failure, not a pay screen for "".
            if (!screen->reqGetOrder->strOrderNo || screen->reqGetOrder->strOrderNo->empty()) {
                screen->showToastWithMessage(RequestFailure::unreadable().message());
                return;
            }
            screen->toZCPayVC();
        },
        [current](TLBaseDataRequest& sent) {
            if (auto screen = current()) {
                screen->isCreatingOrder = false;
                screen->showFailure(sent.idHandleredResult);
            }
        });
}

// Opens the pay screen with a summary of the order. The empty fallback for the number is not met
// on the normal path, because the caller has already refused a missing or empty one. The amount
// comes from the model, so it is the typed one for a tier without a fixed price.
void TLZCFillOrderVC::toZCPayVC()
{
    auto model = order();
    Json orderSummary { { "orderNo", reqGetOrder->strOrderNo.value_or("") }, { "orderPrice", model->orderAmount },
        { "gradeNo", model->gradeNo }, { "packageNm", model->packageNm } };
    auto pay = financeScreen(
        "TLZCPayVC", { { "prop27", Value("购物流程:众筹:填写订单") }, { "dicOrder", Value(orderSummary) } });
    // The screen is looked up by name and may come back null, in which case nothing is pushed.
    if (auto nav = navigationController(); nav && pay)
        nav->pushViewController(pay, true);
}

// The alert has a single button, so its index is ignored.
void TLZCFillOrderVC::alertViewClickedButtonAtIndex(UIAlertView&, long)
{
    TLBCommonTool::sendMessageToPodManager(
        "TLFJRPodManager", "pushHuiYuanCheckPhoneNumberVCFromNav:pro27:", { Value(self<UIViewController>()), Value() });
}

// MARK: - Row reports

void TLZCFillOrderVC::cellTextFieldEndEdit(const std::string& text, long cellType, bool showTS)
{
    if (cellType == 0) {
        strNote = text;
        return;
    }
    if (cellType != 1)
        return;
    auto model = order();
    // Both amounts are kept equal. Typing "50.00" sets them on the loaded model, then refreshes
    // the bar and the total row, so display, order request and pay screen all start from one
    // value.
    model->orderAmount = text;
    model->purchaseAmount = text;
    if (bottomV)
        bottomV->setStrTotalPrice(text);
    // The table returns no cell for a row scrolled out of view. Nothing is lost then, as
    // getCellOfPrice draws the total from orderAmount when the row returns.
    if (sbTableView)
        if (auto total = std::dynamic_pointer_cast<TLZCOrderTotalPriceCell>(
                sbTableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(1, amountSection))))
            total->setStrTotalPrice(model->purchaseAmount);
    if (showTS)
        showToastWithMessage(std::string(rangeToast));
}

// The whole table is reloaded because the invoice section goes from 1 row to 3 or back. Title and
// chosen content are kept when the switch goes off, but the order request takes them only while
// isNeedBill is true.
void TLZCFillOrderVC::tlReSelectNeedBill(bool need)
{
    isNeedBill = need;
    if (sbTableView)
        sbTableView->reloadData();
}

// Gives an empty name when the index is outside the list or the entry is null, so the content row
// can be drawn without any types.
std::string TLZCFillOrderVC::chosenContentName() const
{
    const auto& types = order()->invoiceContentTypeList;
    if (intSelected < 0 || intSelected >= static_cast<long>(types.size()) || !types[intSelected])
        return {};
    return types[intSelected]->invoiceContentTypeNm;
}

void TLZCFillOrderVC::tldReBillContentClick()
{
    view()->endEditing(true);
    // With one type or none there is nothing to choose, and index 0 stays selected.
    if (order()->invoiceContentTypeList.size() <= 1)
        return;
    // The sheet is built once and reused. On a screen 375 wide the confirm button starts at 320
    // and ends at 360, leaving the same 15 margin as the cancel button on the left.
    if (!viewActionSheet) {
        auto width = ControlStyle::screenWidth();
        auto top = std::make_shared<UIView>();
        top->initWithFrame(CGRect { 0, 0, width, 45 });
        top->setBackgroundColor(UIColor::whiteColor());
        auto target = self<TLZCFillOrderVC>();
        auto cancel = TLBButton::getWithFrame(
            CGRect { 15, 0, 40, 45 }, TLBControlAction { target, &TLZCFillOrderVC::btnActionSheetCancel });
        cancel->setTitle("取消", UIControlState::Normal);
        cancel->setTitleColor(UIColor::blackColor(), UIControlState::Normal);
        top->addSubview(cancel);
        auto sure = TLBButton::getWithFrame(
            CGRect { width - 55, 0, 40, 45 }, TLBControlAction { target, &TLZCFillOrderVC::btnActionSheetSure });
        sure->setTitle("确定", UIControlState::Normal);
        sure->setTitleColor(UIColor::blackColor(), UIControlState::Normal);
        top->addSubview(sure);
        viewActionSheet = std::make_shared<TLCActionSheet>();
        viewActionSheet->init();
        viewActionSheet->initTopViewWithView(top);
        viewActionSheet->initMainViewWithView(pickerBill);
        viewActionSheet->setEnumAnimationType(0);
    }
    // The sheet outlives a repeated load, so the picker has to read the current list again each
    // time it opens.
    pickerBill->reloadAllComponents();
    viewActionSheet->showInView(nullptr, nullptr);
}

long TLZCFillOrderVC::pickerViewNumberOfRowsInComponent(UIPickerView&, long)
{
    return static_cast<long>(order()->invoiceContentTypeList.size());
}

// A null entry gets an empty title instead of being skipped. Picker rows thus keep the same
// numbers as list entries, which btnActionSheetSure relies on when it takes the row as an index.
std::optional<std::string> TLZCFillOrderVC::pickerViewTitleForRowForComponent(UIPickerView&, long row, long)
{
    const auto& types = order()->invoiceContentTypeList;
    return row >= 0 && row < static_cast<long>(types.size()) && types[row] ? types[row]->invoiceContentTypeNm
                                                                           : std::string();
}

void TLZCFillOrderVC::btnActionSheetCancel(UIControl&)
{
    if (viewActionSheet)
        viewActionSheet->close(nullptr);
}

void TLZCFillOrderVC::btnActionSheetSure(UIControl&)
{
    // UIKit reports -1 when no row is selected, which is why the index is tested for >= 0 here and
    // wherever it is used. The order request goes by intSelected.
    intSelected = pickerBill->selectedRowInComponent(0);
    const auto& types = order()->invoiceContentTypeList;
    strBillContentType = intSelected >= 0 && intSelected < static_cast<long>(types.size()) && types[intSelected]
        ? types[intSelected]->invoiceContentType
        : std::string();
    // Updates the visible content row in place; if it is off screen, getCellOfBill fills in the
    // name later.
    if (sbTableView)
        if (auto row = std::dynamic_pointer_cast<TLCZCBillContent>(
                sbTableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(2, invoiceSection))))
            row->setStrBillContent(chosenContentName());
    if (viewActionSheet)
        viewActionSheet->close(nullptr);
}

// MARK: - Table

long TLZCFillOrderVC::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    switch (section) {
    case consigneeSection:
        return showsConsignee() ? 2 : 0;
    case rewardSection:
        // Kind "0004" has no delivery time line, so rewardLine is not asked for row 2.
        return order()->merType == "0004" ? 2 : 3;
    case invoiceSection:
        // Switching the invoice on adds the title row and the content row below the switch.
        return offersInvoice() ? (isNeedBill ? 3 : 1) : 0;
    case remarkSection:
        return 1;
    case amountSection:
        return 4;
    default:
        return 0;
    }
}

// Serves both the cell and its height, so the text measured is the text drawn. For backTm "30" the
// third row reads "项目成功结束后30天内".
std::pair<std::string, std::string> TLZCFillOrderVC::rewardLine(long row) const
{
    auto model = order();
    if (row == 0)
        return { model->packageNm, "发起人：" + model->originateNm };
    if (row == 1)
        return { "回报内容", model->backDesc };
    return { "回报时间", "项目成功结束后" + model->backTm + "天内" };
}

Ref<UITableViewCell> TLZCFillOrderVC::getCellOfShouHuoRen(UITableView& tableView, const NSIndexPath& indexPath)
{
    if (indexPath.row() == 0) {
        auto cell = fillOrderRow<SBTableViewCell>(tableView, "ZCShouHuoRenTitle");
        cell->selectionStyle = UITableViewCellSelectionStyle::None;
        cell->textLabel()->setText("收货人信息");
        cell->textLabel()->setFont(UIFont::boldSystemFontOfSize(15));
        cell->textLabel()->setTextColor(UIColor::blackColor());
        return cell;
    }
    auto cell = fillOrderRow<TLZCShouHuoRenCell>(tableView, "TLZCShouHuoRenCell");
    cell->setDicAddress(dicAddress);
    return cell;
}

Ref<UITableViewCell> TLZCFillOrderVC::getCellOfXMInf(UITableView& tableView, const NSIndexPath& indexPath)
{
    auto cell = fillOrderRow<TLZCOrderDetailCell>(tableView, "TLZCOrderDetailCell");
    auto [title, content] = rewardLine(indexPath.row());
    cell->setStrTitle(title);
    cell->setStrContent(content);
    return cell;
}

Ref<UITableViewCell> TLZCFillOrderVC::getCellOfBill(UITableView& tableView, const NSIndexPath& indexPath)
{
    auto target = self<TLZCFillOrderVC>();
    if (indexPath.row() == 0) {
        auto cell = fillOrderRow<TLCZCFillOrderNeedBillCell>(tableView, "TLCZCFillOrderNeedBillCell");
        cell->delegate = std::static_pointer_cast<TLDZCNeedBillCellDelegate>(target);
        cell->setIsNeedBill(isNeedBill);
        return cell;
    }
    if (indexPath.row() == 1) {
        auto cell = fillOrderRow<TLCZCOrderBillInfCell>(tableView, "TLCZCOrderBillInfCell");
        // This cell gets the screen itself and not a delegate; strBillTitle and strBillTitleType
        // are public, and no method of this class assigns them.
        cell->vcZCFillOrder = target;
        return cell;
    }
    auto cell = fillOrderRow<TLCZCBillContent>(tableView, "TLCZCBillContent");
    cell->delegate = std::static_pointer_cast<TLDZCBillContentListDelegate>(target);
    cell->setStrBillContent(chosenContentName());
    return cell;
}

Ref<UITableViewCell> TLZCFillOrderVC::getCellOfBeiZhu(UITableView& tableView, const NSIndexPath&)
{
    // The remark and amount rows share a class but not an identifier, so a reused remark field
    // with its text cannot turn up as the amount field, or the other way round.
    auto cell = fillOrderRow<TLZCOrderBeiZhuCell>(tableView, "TLZCOrderBeiZhuCellRemark");
    cell->delegate = std::static_pointer_cast<cellTextfFinishEditDelegate>(self<TLZCFillOrderVC>());
    cell->setCellType(0);
    return cell;
}

Ref<UITableViewCell> TLZCFillOrderVC::getCellOfPrice(UITableView& tableView, const NSIndexPath& indexPath)
{
    auto model = order();
    switch (indexPath.row()) {
    case 0:
        if (hasFixedPrice()) {
            auto cell = fillOrderRow<TLZCOrderPriceCell>(tableView, "TLZCOrderPriceCell");
            cell->setModelInfXM(model);
            return cell;
        } else {
            auto cell = fillOrderRow<TLZCOrderBeiZhuCell>(tableView, "TLZCOrderBeiZhuCellAmount");
            cell->delegate = std::static_pointer_cast<cellTextfFinishEditDelegate>(self<TLZCFillOrderVC>());
            cell->setCellType(1);
            return cell;
        }
    case 1: {
        auto cell = fillOrderRow<TLZCOrderTotalPriceCell>(tableView, "TLZCOrderTotalPriceCell");
        cell->setStrTotalPrice(model->orderAmount);
        return cell;
    }
    default: {
        // Row 2 shows the risk note as read type 0, row 3 the project note as type 1. Separate
        // identifiers keep a cell from being reused for the other text.
        auto cell = fillOrderRow<TLZCOrderReadCell>(
            tableView, indexPath.row() == 2 ? "TLZCOrderReadRisk" : "TLZCOrderReadNote");
        cell->setReadType(indexPath.row() == 2 ? 0 : 1);
        cell->setStrZCDesc(indexPath.row() == 2 ? model->riskNote : model->zcDesc);
        return cell;
    }
    }
}

Ref<UITableViewCell> TLZCFillOrderVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    Ref<UITableViewCell> cell;
    switch (indexPath.section()) {
    case consigneeSection:
        cell = getCellOfShouHuoRen(tableView, indexPath);
        break;
    case rewardSection:
        cell = getCellOfXMInf(tableView, indexPath);
        break;
    case invoiceSection:
        cell = getCellOfBill(tableView, indexPath);
        break;
    case remarkSection:
        cell = getCellOfBeiZhu(tableView, indexPath);
        break;
    default:
        cell = getCellOfPrice(tableView, indexPath);
        break;
    }
    // Common styling is applied here after the section methods, so it also resets reused rows. A
    // cell of another class is passed through unchanged.
    if (auto row = std::dynamic_pointer_cast<SBTableViewCell>(cell)) {
        row->fltDividerX = 15;
        row->isExistImg = true;
        row->setIndexPath(indexPath);
        row->setIsShowDivider(false);
        // The two note rows at the end of the amount section are the only ones without a divider.
        row->setIsDivider(!(indexPath.section() == amountSection && indexPath.row() >= 2));
    }
    return cell;
}

// Heights must follow the choices made in the cell methods. An invoice section takes 106 when
// switched off and 106 + 127 + 60 = 293 when switched on. Address, reward and note rows are
// measured from the same data their cells are given.
std::optional<CGFloat> TLZCFillOrderVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    auto model = order();
    switch (indexPath.section()) {
    case consigneeSection:
        return indexPath.row() == 0 ? 44 : TLZCShouHuoRenCell::getHeightWithAddress(dicAddress);
    case rewardSection: {
        auto [title, content] = rewardLine(indexPath.row());
        return TLZCOrderDetailCell::getCellHeightWithTitle(title, content);
    }
    case invoiceSection:
        return indexPath.row() == 0 ? 106 : (indexPath.row() == 1 ? 127 : 60);
    case remarkSection:
        return 63;
    default:
        switch (indexPath.row()) {
        case 0:
            return hasFixedPrice() ? TLZCOrderPriceCell::getHeightWithPriceCell(model) : 63;
        case 1:
            return 56;
        case 2:
            return TLZCOrderReadCell::getHeightWithContent(model->riskNote);
        default:
            return TLZCOrderReadCell::getHeightWithContent(model->zcDesc);
        }
    }
}

std::optional<CGFloat> TLZCFillOrderVC::tableViewHeightForHeaderInSection(UITableView&, long section)
{
    // The first section needs no gap above it. A hidden invoice section has no rows, so a normal
    // header would leave two gaps of 10 between the reward and the remark.
    if (section == consigneeSection || (section == invoiceSection && !offersInvoice()))
        return 0.001;
    return 10;
}

Ref<UIView> TLZCFillOrderVC::tableViewViewForHeaderInSection(UITableView&, long)
{
    auto header = std::make_shared<UIView>();
    header->initWithFrame(CGRectZero);
    // Clear, so that the gap between sections shows what lies behind the table.
    header->setBackgroundColor(UIColor::clearColor());
    return header;
}

void TLZCFillOrderVC::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    // Deselecting first keeps the row from staying highlighted when the tap opens another screen
    // or the sheet.
    tableView.deselectRowAtIndexPath(indexPath, true);
    if (indexPath.section() == consigneeSection && indexPath.row() == 1) {
        chooseAddress();
        return;
    }
    // Several content types: the content row chooses among them.
    if (indexPath.section() == invoiceSection && indexPath.row() == 2) {
        tldReBillContentClick();
        return;
    }
    // A tap on any other row closes the keyboard, and ending the edit reports the typed text
    // through cellTextFieldEndEdit.
    view()->endEditing(true);
}
