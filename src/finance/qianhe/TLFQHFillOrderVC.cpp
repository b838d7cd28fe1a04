/*
 * Takes one product, SKU and period through to a paid order: it loads the order terms, collects an
 * address and an invoice choice, submits, and opens the cashier. Loading starts in viewDidLoad,
 * and the table and submit bar are built only once the terms have arrived, so code that touches
 * them first checks that they exist. The address, invoice and agreement handlers each store their
 * value and then call checkSubmitbuttonState, which opens or shuts the button by the rule in
 * isSubmitCheck. A submission takes the goods from the loaded model and the consignee from the
 * chosen address, and submitAnswered decides between a message and the cashier.
 */
#include "src/finance/qianhe/TLFQHFillOrderVC.h"

#include "src/account/TLFUserInfo.h"
#include "src/analytics/tables/TLMQHMaiMa.h"
#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/qianhe/QianHeSupport.h"
#include "src/finance/qianhe/TLCQianHeFillOrderAddressCell.h"
#include "src/finance/qianhe/TLCQianHeFillOrderGoodsInfoCell.h"
#include "src/finance/qianhe/TLCQianHeFillOrderPrompCell.h"
#include "src/finance/qianhe/TLCQianHeFillOrderReadAgreeView.h"
#include "src/finance/qianhe/TLCQianHeFillOrderSubmitView.h"
#include "src/finance/qianhe/TLMQianHeFillOrderGoodsInfoModel.h"
#include "src/finance/qianhe/TLRQHFillOrderRequests.h"
#include "src/foundation/TLBCommonTool.h"
#include "src/foundation/TLBExtensionString.h"
#include "src/network/RequestFailure.h"
#include "src/network/TLCNetworkManager.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBTextField.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

// These are the screen's inputs and must be set before viewDidLoad, which sends the request built
// from the first four. prop27 goes only into the page statistics once the terms have loaded.
TULO_REGISTER_CLASS(TLFQHFillOrderVC, TULO_PROPERTY(strSkuID), TULO_PROPERTY(strProductId),
    TULO_PROPERTY(strInvestPeriodUnit), TULO_PROPERTY(strInvestPeriod), TULO_PROPERTY(prop27))

namespace {

// Exactly 25 units pass and 26 are refused. A common Chinese character counts as one unit, while a
// character outside the basic plane, such as most emoji, counts as two.
constexpr size_t fillOrderInvoiceTitleLimit = 25; // UTF-16 units.

bool fillOrderNetworkIsDown()
{
    return TLCNetworkManager::shareManager()->currentNetworkStatus() == TLNetworkStatus::NotReachable;
}

// Joins the parts from the widest region down to the street line with nothing between them, so
// "A", "B", "C", "D", "E" become "ABCDE". The same text opens the submit button, is measured for
// the row height and goes out with the order, so a change here reaches all three.
std::string fillOrderJoinedAddress(const Json& address)
{
    std::string text;
    for (auto* key : { "provinceName", "cityName", "districtName", "townName", "address" })
        text += JsonField::text(address, key);
    return text;
}

// Null, a string and {} all count as no address. Any object with at least one key counts as one,
// whatever the key is.
bool fillOrderHasAddress(const Json& address) { return address.is_object() && !address.empty(); }

}

TLFQHFillOrderVC::~TLFQHFillOrderVC()
{
    // The requests are created on first use, so each may still be null when the screen goes away.
    for (auto request :
        std::initializer_list<Ref<TLBaseDataRequest>> { reqFillOrderInfo, reqCheckAddress, reqFillOrderSubmit })
        if (request)
            request->cancelRequest();
}

void TLFQHFillOrderVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    // Its order, once paid, is not to be ordered again from the way back.
    isOrderMaker = true;
    // The defaults must be in place before the request goes out, because its handlers and the
    // views read these fields.
    initVariable();
    initViews();
    req_URL_FillOrderInfo_Request();
}

void TLFQHFillOrderVC::viewDidAppear(bool animated)
{
    SBViewController::viewDidAppear(animated);
    TLBUITools::showBottomView(false);
    // Also on return from the address list: the district is checked each time the screen shows an address.
    if (fillOrderHasAddress(mdicAddress))
        req_URL_CheckAddress_Request();
}

void TLFQHFillOrderVC::initVariable()
{
    mdicAddress = Json::object();
    // A blank model keeps the readers working until the terms arrive, and it stays if the answer
    // carries none.
    modFillOrderGoods = std::make_shared<TLMQianHeFillOrderGoodsInfoModel>();
    // With an invoice wanted, the agreement accepted and a title filled in from the start, the
    // missing address is the one thing that keeps the submit button shut at first.
    isHasInvoice = true;
    isReadAgree = true;
    strPageName = "途洛金融:购物流程:千合:填写订单";
    strInvoice = "个人";
}

void TLFQHFillOrderVC::initViews() { initNavView(); }

void TLFQHFillOrderVC::initNavView()
{
    createNavBarViewWithTitle("填写订单");
    createNavLeftBtnWithItem(
        SBNavItem(std::string()), TLBControlAction { self<TLFQHFillOrderVC>(), &TLFQHFillOrderVC::btnClickBack });
}

void TLFQHFillOrderVC::initMainViews()
{
    // A later successful load comes through here again; without this return it would stack a
    // second table and submit bar over the first.
    if (sbTableView)
        return;
    auto width = ControlStyle::screenWidth();
    auto height = ControlStyle::screenHeight();
    // The table fills the space between the 64 point navigation bar and the 49 point submit bar.
    // On a screen 667 high it is 554 high and ends at 618, where the bar begins.
    createTableViewWithFrame(CGRect { 0, 64, width, height - 64 - 49 }, UITableViewStyle::Plain, false, false, true);

    viewSubmit = std::make_shared<TLCQianHeFillOrderSubmitView>();
    viewSubmit->initWithFrame(CGRect { 0, height - 49, width, 49 });
    viewSubmit->btnSubmit->addTarget(self<TLFQHFillOrderVC>(), &TLFQHFillOrderVC::qianHeFillOrderSubmitBtnClickAction,
        UIControlEvents::TouchUpInside);
    viewSubmit->labPayMoneyRight->setText(modFillOrderGoods ? modFillOrderGoods->buyMoney_column : std::string());
    // No address can have been chosen yet, so the button starts shut; checkSubmitbuttonState opens
    // it later.
    viewSubmit->btnSubmit->setEnabled(false);
    view()->addSubview(viewSubmit);

    viewAgree = std::make_shared<TLCQianHeFillOrderReadAgreeView>();
    viewAgree->initWithFrame(CGRect { 0, 0, width, 55 });
    viewAgree->btnAgreement->addTarget(
        self<TLFQHFillOrderVC>(), &TLFQHFillOrderVC::agreementQianHeJumpClickAction, UIControlEvents::TouchUpInside);
    // The screen owns viewAgree and viewAgree owns the block. A strong reference in the block
    // would close a cycle and keep the screen alive for good, so its destructor would never cancel
    // the requests.
    WeakRef<TLFQHFillOrderVC> weakSelf = self<TLFQHFillOrderVC>();
    viewAgree->setBlockQHAgree([weakSelf](bool agreed) {
        if (auto strongSelf = weakSelf.lock()) {
            strongSelf->isReadAgree = agreed;
            strongSelf->checkSubmitbuttonState();
        }
    });
    sbTableView->setTableFooterView(viewAgree);
}

// MARK: - Loading

void TLFQHFillOrderVC::req_URL_FillOrderInfo_Request()
{
    // The request object is made once and reused. Its display and transport settings are made
    // here, while the product fields are rewritten on each call.
    if (!reqFillOrderInfo) {
        reqFillOrderInfo = std::make_shared<TLRQHFillOrderInfoRequest>();
        reqFillOrderInfo->setNetHUDShowView(view());
        reqFillOrderInfo->setHttpReqType(0);
        reqFillOrderInfo->setReqMode(1);
        reqFillOrderInfo->setIsNotShowToastView(true);
    }
    // An earlier send is cancelled before its fields are overwritten, so that two loads do not run
    // on the same object.
    reqFillOrderInfo->cancelRequest();
    reqFillOrderInfo->strQHProductId = strProductId;
    reqFillOrderInfo->strQHSkuId = strSkuID;
    reqFillOrderInfo->strInvestPeriod = strInvestPeriod;
    reqFillOrderInfo->strInvestPeriodUnit = strInvestPeriodUnit;
    WeakRef<TLFQHFillOrderVC> weakSelf = self<TLFQHFillOrderVC>();
    reqFillOrderInfo->reqSuccess(
        [weakSelf](TLBaseDataRequest& request, long long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            // An answer without terms leaves the previous model in place instead of replacing it
            // with null.
            if (auto goods = static_cast<TLRQHFillOrderInfoRequest&>(request).modelFillOrderInfo)
                strongSelf->modFillOrderGoods = goods;
            // The order matters: initMainViews reads the amount from the goods stored just above,
            // and the table has to exist before it is updated.
            strongSelf->initMainViews();
            strongSelf->updateDefaultTableView();
            TLMQHMaiMa::stateQianHeFillOrderProductid(Json(strongSelf->strProductId), Json(strongSelf->prop27));
        },
        [weakSelf](TLBaseDataRequest&, long long) {
            // This same method is handed over as the action for loading again. After a failed
            // first load there is still no table or submit bar, since only success builds them.
            if (auto strongSelf = weakSelf.lock())
                financeShowNoNet(strongSelf, &TLFQHFillOrderVC::req_URL_FillOrderInfo_Request);
        },
        nullptr);
}

// MARK: - Consignee

void TLFQHFillOrderVC::clickToJumpAddressVC()
{
    WeakRef<TLFQHFillOrderVC> weakSelf = self<TLFQHFillOrderVC>();
    // An answer without arguments becomes a null Json, which addressChosen turns into an empty
    // address.
    Value chosen([weakSelf](const Values& arguments) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->addressChosen(arguments.empty() ? Json() : arguments[0].jsonOr(Json()));
        return Value();
    });
    // The same block is passed for both callbacks, so a newly picked address and an edited one
    // both end in addressChosen.
    TLBCommonTool::sendMessageToPodManager("TLFJRPodManager",
        "pushHuiYuanShouHuoDiZhiVCFromNav:frontVC:reflashBlock:editReflashBlock:",
        { Value(self<UIViewController>()), Value(self<UIViewController>()), chosen, chosen });
}

void TLFQHFillOrderVC::addressChosen(const Json& address)
{
    mdicAddress = address.is_object() ? address : Json::object();
    // The text the address row shows for it, whether or not the row is on screen to be reloaded.
    // An address without content leaves none: the text of the one before must not let the order go out.
    if (fillOrderHasAddress(mdicAddress))
        strAdderss = fillOrderJoinedAddress(mdicAddress);
    else
        strAdderss.reset();
    // The height is stored inside the address itself and read back by the row height method, so it
    // has to be written before the row is reloaded. At a screen width of 375 the text is measured
    // for 330 points. The key is added only to an address that already has content, because it
    // would make an empty one look filled.
    if (fillOrderHasAddress(mdicAddress))
        mdicAddress["addressHeigh"] = TLBExtension::tlHeightWithFont(
            fillOrderJoinedAddress(mdicAddress), UIFont::fontWithName("Arial", 13), ControlStyle::screenWidth() - 45);
    if (sbTableView)
        sbTableView->reloadRowsAtIndexPaths({ NSIndexPath::indexPathForRow(0, 0) }, UITableViewRowAnimation::Automatic);
    // Runs last, once strAdderss has its final value; an empty address shuts the button again.
    checkSubmitbuttonState();
}

// Asks whether the product can be sold in the chosen district. The outcome is only reported to the
// user: isSubmitCheck does not read it. The caller makes sure that an address has been chosen.
void TLFQHFillOrderVC::req_URL_CheckAddress_Request()
{
    if (fillOrderNetworkIsDown()) {
        showToastWithMessage(RequestFailure::network().message());
        return;
    }
    if (!reqCheckAddress) {
        reqCheckAddress = std::make_shared<TLRQHFillOrderCheckAddressReq>();
        reqCheckAddress->setIsNotShowToastView(true);
        reqCheckAddress->setNetHUDShowView(view());
        reqCheckAddress->setHttpReqType(0);
        reqCheckAddress->setReqMode(1);
    }
    reqCheckAddress->cancelRequest();
    reqCheckAddress->strDistrictId = JsonField::text(mdicAddress, "districtId");
    // The ids come from the loaded terms, not from the values the screen was opened with.
    reqCheckAddress->strProductId = modFillOrderGoods ? modFillOrderGoods->productId : std::string();
    reqCheckAddress->strSkuId = modFillOrderGoods ? modFillOrderGoods->skuId : std::string();
    WeakRef<TLFQHFillOrderVC> weakSelf = self<TLFQHFillOrderVC>();
    reqCheckAddress->reqSuccess(
        [weakSelf](TLBaseDataRequest& request, long long) {
            auto strongSelf = weakSelf.lock();
            auto check = static_cast<TLRQHFillOrderCheckAddressReq&>(request).modelCheck;
            // Only the status "N" raises the alert. Any other status, or an answer without a
            // model, passes silently.
            if (!strongSelf || !check || check->onSaleStatusFlag != "N")
                return;
            // The order of the two button titles is tied to customAlertViewClickedButtonAtIndex:
            // index 0 changes the address and index 1 leaves for other goods.
            strongSelf->alertNoSale = std::make_shared<TLCusomAlertView>();
            strongSelf->alertNoSale->initWithContentView(nullptr, std::nullopt, check->noSaleMessage, false,
                std::static_pointer_cast<TLCusomAlertViewDelegate>(strongSelf), std::string("更换地址"),
                { std::string("选择其他商品") });
            strongSelf->alertNoSale->show();
        },
        [weakSelf](TLBaseDataRequest& request, long long) {
            auto strongSelf = weakSelf.lock();
            auto check = static_cast<TLRQHFillOrderCheckAddressReq&>(request).modelCheck;
            if (strongSelf)
                strongSelf->showToastWithMessage(check ? check->resDesc : std::string());
        },
        nullptr);
}

void TLFQHFillOrderVC::customAlertViewClickedButtonAtIndex(TLCusomAlertView&, long buttonIndex)
{
    // Popping the screen can release its last owner while this method is still running; the local
    // reference keeps it alive until the end.
    auto protectedSelf = self<TLFQHFillOrderVC>();
    if (buttonIndex == 0)
        clickToJumpAddressVC();
    else if (buttonIndex == 1)
        if (auto nav = navigationController())
            nav->popViewControllerAnimated(true);
}

// MARK: - Invoice, agreement and the submit button

void TLFQHFillOrderVC::btnClickStateWithBool(bool wantsInvoice)
{
    // The flag is set before the reload because both the cell and its height read it: the row is
    // 125 high with an invoice and 85 without.
    isHasInvoice = wantsInvoice;
    if (sbTableView)
        sbTableView->reloadRowsAtIndexPaths({ NSIndexPath::indexPathForRow(0, 2) }, UITableViewRowAnimation::None);
    checkSubmitbuttonState();
}

void TLFQHFillOrderVC::textFieldBackTextWithString(const std::string& title)
{
    // The title is kept when the invoice is later declined, so it is there again if the user
    // changes back.
    strInvoice = title;
    checkSubmitbuttonState();
}

bool TLFQHFillOrderVC::isSubmitCheck() const
{
    // With the agreement accepted and an address present, an empty title blocks the order only
    // while an invoice is wanted: invoice on with "" gives false, invoice off with "" gives true.
    // The length limit is not part of this rule; it is checked on submission, where a message can
    // explain it.
    return isReadAgree && strAdderss && !strAdderss->empty() && (!isHasInvoice || !strInvoice.empty());
}

void TLFQHFillOrderVC::checkSubmitbuttonState()
{
    // Before the terms have loaded there is no bar to update.
    if (!viewSubmit)
        return;
    auto isOpen = isSubmitCheck();
    viewSubmit->btnSubmit->setEnabled(isOpen);
    viewSubmit->btnSubmit->setBackgroundColor(isOpen ? ControlStyle::rgbColor(239, 48, 48) : UIColor::whiteColor());
}

void TLFQHFillOrderVC::agreementQianHeJumpClickAction(UIControl&)
{
    auto URL = reqFillOrderInfo && reqFillOrderInfo->modelFillOrderInfo ? reqFillOrderInfo->modelFillOrderInfo->xyUrl
                                                                        : std::string();
    // The agreement is a page of the web: only an http(s) address goes to the plug-in's web page.
    if (!qianHeIsWebAddress(URL))
        return;
    TLBCommonTool::sendMessageToPodManager("TLFJRPodManager",
        "pushCuXiaoWebViewControllerFromNav:url:title:pro27:isShowCloseBtn:",
        { Value(self<UIViewController>()), Value(URL), Value(std::string("千合用户协议")), Value(strPageName),
            Value(true) });
}

// MARK: - Submission

void TLFQHFillOrderVC::qianHeFillOrderSubmitBtnClickAction(UIControl&)
{
    // The title being typed reaches the screen only when its editing ends: end it before the order is read.
    view()->endEditing(true);
    // Ending the edit may just have stored an empty title, so a button that was open when tapped
    // can be out of date. The rule is asked again and the button corrected instead of sending the
    // order.
    if (!isSubmitCheck()) {
        checkSubmitbuttonState();
        return;
    }
    req_URL_FillOrderSubmit_Request();
}

void TLFQHFillOrderVC::req_URL_FillOrderSubmit_Request()
{
    // A second tap while the first submission is still out is dropped, so it does not place
    // another order.
    if (isSubmitting)
        return;
    // This check and the title check return before isSubmitting is set, so the next tap is not
    // blocked by them.
    if (fillOrderNetworkIsDown()) {
        showToastWithMessage(RequestFailure::network().message());
        return;
    }
    // A title typed and then declined with 无需发票 is not sent, so it holds nothing back.
    if (isHasInvoice && Text::utf16Length(strInvoice) > fillOrderInvoiceTitleLimit) {
        showToastWithMessage(std::string("发票抬头最多可输入25个字"));
        return;
    }
    if (!reqFillOrderSubmit) {
        reqFillOrderSubmit = std::make_shared<TLRFillOrderSubmitRequest>();
        reqFillOrderSubmit->setIsNotShowToastView(true);
        reqFillOrderSubmit->setNetHUDShowView(view());
        reqFillOrderSubmit->setHttpReqType(0);
        reqFillOrderSubmit->setReqMode(1);
        // However a submission ends, an expired session included, the next tap may submit again.
        reqFillOrderSubmit->addBlockRequestEnded([weakSelf = weakSelf<TLFQHFillOrderVC>()] {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->isSubmitting = false;
        });
    }
    // The same request object serves each attempt, so its fields are filled again from the current
    // state of the screen.
    auto& request = *reqFillOrderSubmit;
    if (financeUserLoggedIn()) {
        auto user = TLFUserInfo::shared();
        request.strUserNo = user->profileID;
        request.strTuloAccount = user->loginName;
    }
    // Without a model the goods fields are taken from a blank one, which spares a null check on
    // each line below.
    auto goods = modFillOrderGoods ? modFillOrderGoods : std::make_shared<TLMQianHeFillOrderGoodsInfoModel>();
    request.strProId = goods->proId;
    request.strProductId = goods->productId;
    request.strSkuId = goods->skuId;
    request.strInvestPeriodUnit = goods->investPeriodUnit;
    request.strInvestPeriod = goods->investPeriod;
    request.strBuyMoney = goods->buyMoney;
    request.strConsignee = JsonField::text(mdicAddress, "consignee");
    request.strMobilePhone = JsonField::text(mdicAddress, "mobile");
    request.strPhone = JsonField::text(mdicAddress, "phone");
    request.strAddress = fillOrderJoinedAddress(mdicAddress);
    request.strProvinceId = JsonField::text(mdicAddress, "provinceId");
    request.strCityId = JsonField::text(mdicAddress, "cityId");
    request.strDistrictId = JsonField::text(mdicAddress, "districtId");
    request.strConsigneeId = JsonField::text(mdicAddress, "id");
    request.strIsInvoice = isHasInvoice ? "010" : "020";
    if (isHasInvoice)
        request.strInvoiceHead = strInvoice;
    request.strZipCode.clear();
    request.strHeadType = "0";
    // Set before the send: if a callback ran at once, setting the flag afterwards would undo its
    // reset and block later taps.
    isSubmitting = true;
    WeakRef<TLFQHFillOrderVC> weakSelf = self<TLFQHFillOrderVC>();
    request.reqSuccess(
        [weakSelf](TLBaseDataRequest&, long long) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->submitAnswered(true);
        },
        [weakSelf](TLBaseDataRequest&, long long) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->submitAnswered(false);
        },
        [weakSelf](TLBaseDataRequest&) {
            // This third way of ending shows no message and only opens the way for another
            // attempt.
            if (auto strongSelf = weakSelf.lock())
                strongSelf->isSubmitting = false;
        });
}

void TLFQHFillOrderVC::submitAnswered(bool succeeded)
{
    // Cleared first, so that each return below leaves the screen ready for another submission.
    isSubmitting = false;
    auto reply = reqFillOrderSubmit ? reqFillOrderSubmit->modelSuccess : nullptr;
    auto resDesc = reply ? reply->resDesc : std::string();
    // A failure is shown in the server's words; if there are none, nothing is shown here.
    if (!succeeded) {
        if (!resDesc.empty())
            showToastWithMessage(resDesc);
        return;
    }
    // An order without a number, or with nothing to pay, cannot be paid: a failure, not a cashier for "" or 0.
    auto terms = reqFillOrderInfo ? reqFillOrderInfo->modelFillOrderInfo : nullptr;
    // The order number comes from this reply, but the amount comes from the terms loaded earlier,
    // so both must be present. A number with an amount of "0" stops here, as does an amount of
    // "100" with an empty number. The server's text is shown if it sent one, else the general
    // message for an unreadable answer.
    if (!reply || reply->proOrderId.empty() || !terms || !financeIsPositiveAmount(terms->buyMoney)) {
        showToastWithMessage(resDesc.empty() ? RequestFailure::unreadable().message() : resDesc);
        return;
    }
    auto cashier = financeScreen("TLFYBPOrderMainVC",
        { { "strOrderNo", Value(reply->proOrderId) },
            { "strOrderAmount", Value(terms ? terms->buyMoney : std::string()) },
            { "strOrderType", Value(std::string("38")) },
            { "strPackageID", Value(terms ? terms->proNm : std::string()) }, { "prop27", Value(strPageName) } });
    // Nothing is pushed if the cashier screen could not be made or this screen is no longer in a
    // navigation controller.
    if (auto nav = navigationController(); nav && cashier)
        nav->pushViewController(cashier, true);
}

void TLFQHFillOrderVC::btnClickBack(UIControl&)
{
    if (auto nav = navigationController())
        nav->popViewControllerAnimated(true);
}

// MARK: - Table

std::optional<long> TLFQHFillOrderVC::numberOfSectionsInTableView(UITableView&) { return 4; }

// Each of the four sections holds a single row: 0 address, 1 goods, 2 invoice, 3 risk note. The
// cell and height methods, the row reloads and the row tap all rely on these numbers, so moving a
// section means changing them together.
long TLFQHFillOrderVC::tableViewNumberOfRowsInSection(UITableView&, long) { return 1; }

Ref<UITableViewCell> TLFQHFillOrderVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    switch (indexPath.section()) {
    case 0: {
        auto cell = qianHeReusedCell<TLCQianHeFillOrderAddressCell>(tableView, "QianHeFillOrderAddressCell");
        cell->accordingAddressAddViewsWithAddressDic(mdicAddress);
        // The text the cell shows replaces the stored one, so the submit rule follows what the
        // user sees. Without an address nothing is copied, so the text of an empty row cannot open
        // the button.
        if (fillOrderHasAddress(mdicAddress))
            strAdderss = cell->strAddressText;
        return cell;
    }
    case 1: {
        auto cell = qianHeReusedCell<TLCQianHeFillOrderGoodsInfoCell>(tableView, "QianHeFillOrderGoodsCell");
        if (modFillOrderGoods)
            cell->goodsInfoCellAddsubviewWithDic(modFillOrderGoods);
        return cell;
    }
    case 2: {
        auto cell = qianHeReusedCell<TLCQianHeFillOrderInvoiceCell>(tableView, "QianHeFillOrderInvoiceCell");
        // Reused cells may still show an earlier state, so the title, both round marks and the
        // title field are set again from the screen's fields each time.
        cell->textfInvoice->setText(strInvoice);
        cell->setDeleget(std::static_pointer_cast<QianHeFillOrderInvoiceDeleget>(self<TLFQHFillOrderVC>()));
        cell->btnNoInvoice->setImage(
            UIImage::imageNamed(isHasInvoice ? "white_round" : "red_round"), UIControlState::Normal);
        cell->btnHasInvoice->setImage(
            UIImage::imageNamed(isHasInvoice ? "red_round" : "white_round"), UIControlState::Normal);
        // The title field is added or taken out to match the row height, which is 40 points less
        // without an invoice.
        if (isHasInvoice)
            cell->contentView()->addSubview(cell->viewInvoice);
        else
            cell->viewInvoice->removeFromSuperview();
        return cell;
    }
    case 3: {
        auto cell = qianHeReusedCell<TLCQianHeFillOrderPrompCell>(tableView, "QianHeFillOrderFengXianPrompCell");
        if (modFillOrderGoods)
            cell->updateSubviewsWithModel(modFillOrderGoods);
        return cell;
    }
    default: {
        // The fixed section count does not lead here; the plain cell gives the switch a result for
        // any other number, and its height is 0.
        auto cell = std::make_shared<UITableViewCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, std::string());
        return cell;
    }
    }
}

std::optional<CGFloat> TLFQHFillOrderVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    switch (indexPath.section()) {
    case 0: {
        // This check also protects the lookup below: value() throws on Json that is not an object.
        if (!fillOrderHasAddress(mdicAddress))
            return 60;
        auto height = mdicAddress.value("addressHeigh", Json());
        // A text height of 32 gives a row of 82. A missing or non-numeric height counts as 0 and
        // leaves 50.
        return (height.is_number() ? height.get<double>() : 0) + 50;
    }
    case 1: {
        auto name = modFillOrderGoods ? modFillOrderGoods->fltGoodsNameHeigh : 0;
        // A name height of 0 means there is nothing to show yet, so the row collapses instead of
        // leaving 123 empty points. A name 40 high gives 163.
        return name == 0 ? 0 : name + 123;
    }
    case 2:
        return isHasInvoice ? 125 : 85;
    case 3: {
        auto risk = modFillOrderGoods ? modFillOrderGoods->fltFXPrompHeigh : 0;
        // Same rule as for the goods: 0 hides the row, and a text 20 high gives 65.
        return risk == 0 ? 0 : risk + 35 + 10;
    }
    default:
        return 0;
    }
}

std::optional<CGFloat> TLFQHFillOrderVC::tableViewHeightForHeaderInSection(UITableView&, long section)
{
    // The first section sits directly under the navigation bar without the 10 point gap that
    // separates the others.
    return section == 0 ? financeNoHeight : 10;
}

Ref<UIView> TLFQHFillOrderVC::tableViewViewForHeaderInSection(UITableView&, long)
{
    auto header = std::make_shared<UIView>();
    header->initWithFrame(CGRect { 0, 0, ControlStyle::screenWidth(), 20 });
    // A clear view lets the table's own background show through the gaps.
    header->setBackgroundColor(UIColor::clearColor());
    return header;
}

void TLFQHFillOrderVC::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    // The highlight is removed for each tapped row, though only the address row leads anywhere.
    tableView.deselectRowAtIndexPath(indexPath, true);
    if (indexPath.section() == 0)
        clickToJumpAddressVC();
}
