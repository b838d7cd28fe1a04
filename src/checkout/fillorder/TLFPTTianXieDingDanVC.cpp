/*
 * Runs the fill-order screen: it reads the checkout detail each time the screen appears, keeps it
 * in _detail and draws the table and the submit bar from it. requestSuccesss stores the reply,
 * computeHeights derives the row heights, and plan() arranges them in five sections; the cell,
 * drawing and tap code address rows by those same section and row numbers. The business type
 * decides which rows have a height and which react to a tap. A reply that may follow from a lost
 * submit is turned over to that question before anything is drawn.
 */
#include "src/checkout/fillorder/TLFPTTianXieDingDanVC.h"

#include "src/analytics/tables/TLFSCHomeMaiMa.h"
#include "src/analytics/tables/TLSC_MaiMa.h"
#include "src/checkout/consignee/ConsigneeSupport.h"
#include "src/checkout/consignee/TLFMTShouHuoDiZhiRequest.h"
#include "src/checkout/fillorder/CheckoutRequests.h"
#include "src/checkout/fillorder/FillOrderRowSupport.h"
#include "src/checkout/fillorder/FillOrderSubmissionInlines.h"
#include "src/checkout/fillorder/TLFPPTXDDAddressCell.h"
#include "src/checkout/fillorder/TLFPPTXDDFaPiaoXXCell.h"
#include "src/checkout/fillorder/TLFPPTXDDGoodsCell.h"
#include "src/checkout/fillorder/TLFPPTXDDPeiSongFSCell.h"
#include "src/checkout/fillorder/TLFPPTXDDZhiFuFSCell.h"
#include "src/checkout/fillorder/TLFPTTXDDDZXDKYZXXCell.h"
#include "src/checkout/fillorder/TLFPTTXDDRuWangXieYiCell.h"
#include "src/checkout/fillorder/TLFPTTXDDRuWangXinXiCell.h"
#include "src/checkout/fillorder/TLFPTTXDDRuWangZiFeiCell.h"
#include "src/checkout/fillorder/TLFPTYouHuiQuanVC.h"
#include "src/checkout/fillorder/TLFTXDDShiYongXDKCell.h"
#include "src/checkout/options/DeliveryRecords.h"
#include "src/checkout/options/TLFFaPiaoXinXiVC.h"
#include "src/checkout/options/TLFPeiSongFangShiVC.h"
#include "src/checkout/options/TLFZhiFuFangShiVC.h"
#include "src/checkout/options/TLPeiSongFangShiShangPinListVC.h"
#include "src/foundation/NamedSetters.h"
#include "src/foundation/TLBMoneyCompute.h"
#include "src/hybrid/web/TLWebViewController.h"
#include "src/network/LatestRequest.h"
#include "src/network/Reachability.h"
#include "src/network/TLCNetworkManager.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/shell/JumpSupport.h"
#include "src/ui/controls/ReusableCell.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/NSTimer.h"
#include "platform/core/Registration.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITableViewCell.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace {

// The arguments come as a loose list: the first is read as an integer, and with no argument an
// empty Json is read instead of indexing past the end.
Value fillOrderSetBusinessType(TLFPTTianXieDingDanVC& screen, const Values& arguments)
{
    screen.setBusinessType(static_cast<unsigned long>(
        JsonDescription::intValue(arguments.empty() ? Json() : arguments[0].jsonOr(Json()))));
    return {};
}

}

// These strings are the names under which the class, its properties and its setters are found at
// run time, so a rename here has to reach the callers that use the name.
TULO_REGISTER_CLASS(TLFPTTianXieDingDanVC, TULO_PROPERTY(businessType), TULO_PROPERTY_CLASS(mary_Products, "NSArray"),
    TULO_PROPERTY_CLASS(maryTXDDProducts, "NSArray"), TULO_METHOD("setBusinessType:", fillOrderSetBusinessType),
    TULO_METHOD(
        "setMary_Products:", (NamedSetters::setList<TLFPTTianXieDingDanVC, &TLFPTTianXieDingDanVC::mary_Products>)),
    TULO_METHOD("setMaryTXDDProducts:",
        (NamedSetters::setList<TLFPTTianXieDingDanVC, &TLFPTTianXieDingDanVC::maryTXDDProducts>)),
    TULO_METHOD("setShoppingCart:",
        [](TLFPTTianXieDingDanVC& screen, const Values& arguments) {
            // A call without an argument clears the reference to the cart.
            screen.shoppingCart = arguments.empty() ? nullptr : arguments[0].objectAs<UIViewController>();
            return Value();
        }),
    TULO_METHOD("setProp27:", (NamedSetters::setText<TLFPTTianXieDingDanVC, &TLFPTTianXieDingDanVC::prop27>)))

using namespace DeliveryRecords;
using namespace FillOrderRowSupport;
using FillOrderSubmission::settleLostSubmit;

namespace {

bool fillIsEmptyText(const Json& record, const char* key) { return JsonField::plainDescription(record, key).empty(); }

}

TLFPTTianXieDingDanVC::TLFPTTianXieDingDanVC() = default;

TLFPTTianXieDingDanVC::~TLFPTTianXieDingDanVC()
{
    if (smsTimer)
        smsTimer->invalidate();
    // The listed requests end with the screen, since their results would have nobody to go to.
    // Those never started are null and are passed over. A request field added to the class belongs
    // in this list as well.
    for (auto request :
        std::initializer_list<Ref<TLBaseDataRequest>> { reqDetail, reqAddressList, reqBalance, reqCancelBalance, reqWqd,
            reqSMS, reqTuloPoint, reqPointConvert, reqReferee, reqRules, reqSubmit, reqIdentification }) {
        if (request)
            request->cancelRequest();
    }
}

Json& TLFPTTianXieDingDanVC::paramsBusinessType()
{
    // The record is built only while it is null, and the type is read at that moment. A later
    // change of type is picked up here only once _paramsBusinessType is null again.
    if (_paramsBusinessType.is_null()) {
        businessType = currentBusinessType();
        _paramsBusinessType = Json { { "businessType", businessType } };
    }
    return _paramsBusinessType;
}

Ref<TLFSCHomeMaiMa> TLFPTTianXieDingDanVC::maiMa()
{
    if (!_maiMa)
        _maiMa = std::make_shared<TLFSCHomeMaiMa>();
    return _maiMa;
}

bool TLFPTTianXieDingDanVC::isCardOrder() const
{
    auto type = currentBusinessType();
    return type == TLFillOrderBusinessTypePhysicalCard || type == TLFillOrderBusinessTypeElectronicCard;
}

void TLFPTTianXieDingDanVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    // Its order, once paid, is not to be ordered again from the way back.
    isOrderMaker = true;
    allowGiftOutOfStock = "N";
}

void TLFPTTianXieDingDanVC::viewDidAppear(bool animated)
{
    SBViewController::viewDidAppear(animated);
    createNavBarViewWithTitle("填写订单");
    createNavLeftBtnWithItem(std::string(), { self<TLFPTTianXieDingDanVC>(), &TLFPTTianXieDingDanVC::btnBackClick });
    TLBUITools::showBottomView(false, true);
    // This runs on the return from a pushed screen as well, so a choice the store has recorded
    // there shows up once the detail has been read again.
    req_mobileCheckoutDetailV2_URL();
}

void TLFPTTianXieDingDanVC::btnBackClick(UIControl&) { goBack(); }

void TLFPTTianXieDingDanVC::goBack()
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLFPTTianXieDingDanVC::pushScreen(const Ref<UIViewController>& screen)
{
    // Without a navigation controller or a screen nothing happens, which lets callers pass on a
    // screen they got from elsewhere without a test of their own.
    if (auto navigation = navigationController(); navigation && screen)
        navigation->pushViewController(screen, true);
}

// Reading the detail.

void TLFPTTianXieDingDanVC::showNoNetView()
{
    // The change is queued even when the caller is on the main thread already, so it comes after
    // the current call has returned; the weak reference lets the screen go in the meantime.
    // hideNoNetView queues in the same way, and as the main queue is serial the two take effect in
    // the order they were called.
    DispatchQueue::main()->async([weakSelf = weakSelf<TLFPTTianXieDingDanVC>()] {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        // The table and the bar are made with the first reply that can be shown, so both may still
        // be null here.
        if (strongSelf->sbTableView)
            strongSelf->sbTableView->setHidden(true);
        if (strongSelf->bottomBar)
            strongSelf->bottomBar->setHidden(true);
        strongSelf->showNoNetOnSelfWithReload(&TLFPTTianXieDingDanVC::req_mobileCheckoutDetailV2_URL);
    });
}

void TLFPTTianXieDingDanVC::hideNoNetView()
{
    DispatchQueue::main()->async([weakSelf = weakSelf<TLFPTTianXieDingDanVC>()] {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        if (strongSelf->sbTableView)
            strongSelf->sbTableView->setHidden(false);
        if (strongSelf->bottomBar)
            strongSelf->bottomBar->setHidden(false);
        strongSelf->hiddenWarningView();
    });
}

void TLFPTTianXieDingDanVC::req_mobileCheckoutDetailV2_URL()
{
    if (TLCNetworkManager::shareManager()->currentNetworkStatus() == TLNetworkStatus::NotReachable) {
        showNoNetView();
        return;
    }
    hideNoNetView();
    auto request = std::make_shared<TLFMobileCheckoutDetailV2Request>();
    // After a lost submit a refusal of the goods as gone is no news yet: what the store made of them is told instead.
    request->setIsNotShowToastView(lostSubmit.isPending());
    auto current = keepAsLatestRequest(self<TLFPTTianXieDingDanVC>(), &TLFPTTianXieDingDanVC::reqDetail, request);
    // Both callbacks ask current() for the screen and do nothing when it gives none. The success
    // callback needs the request too, to read its result, but holds it weakly: a strong reference
    // in a callback that the request stores would keep the request alive through itself.
    request->reqWithViewParamsUrl(
        view(), paramsBusinessType(), request->getStrRequestURL(),
        [current, weakRequest = std::weak_ptr(request)](TLBaseDataRequest&) {
            auto request = weakRequest.lock();
            if (!request)
                return;
            if (auto screen = current())
                screen->requestSuccesss(request->idHandleredResult);
        },
        [current](TLBaseDataRequest&) {
            auto screen = current();
            if (!screen)
                return;
            // A purchase at once whose lost submit made the order is refused as gone.
            if (screen->lostSubmit.isPending()) {
                screen->askForLostOrder();
                return;
            }
            screen->showLoadDataFailedOnSelfAndReload(
                reloadWhileAlive(screen, &TLFPTTianXieDingDanVC::req_mobileCheckoutDetailV2_URL));
        });
}

void TLFPTTianXieDingDanVC::requestSuccesss(const Json& reply)
{
    // A reply that is no object, or an empty one, counts as a failed load although the request
    // itself succeeded. The check also protects the code below: value() of nlohmann::json throws
    // on anything but an object.
    if (!reply.is_object() || reply.empty()) {
        showLoadDataFailedOnSelfAndReload(
            reloadWhileAlive(self<TLFPTTianXieDingDanVC>(), &TLFPTTianXieDingDanVC::req_mobileCheckoutDetailV2_URL));
        return;
    }
    // A fill order never shows an order of nothing: its goods went into the order a lost submit made, or are gone.
    if (lostSubmit.asksAfter(reply)) {
        askForLostOrder();
        return;
    }
    // Only a list that is there and empty ends the order here. When list gives a null pointer, the
    // reply goes on and is shown.
    if (const auto* goods = list(reply, "shopGoodsList"); goods && goods->empty()) {
        settleLostSubmit(*this, std::nullopt, &TLFPTTianXieDingDanVC::handleSubmitSuccess);
        return;
    }
    hideNoNetView();
    _detail = reply;
    // This is reached with every reply that is shown, so a reload after a return from another
    // screen sends the state again.
    if (mary_Products.is_array() && !mary_Products.empty())
        sendPageState();
    _address = reply.value("address", Json());
    // The heights must be ready before showTable, because plan() combines the stored numbers and
    // measures little itself.
    computeHeights();
    if (currentBusinessType() == TLFillOrderBusinessTypeContractPhone) {
        // A charges plan chosen on the store's side replaces the local one. An empty name leaves
        // strDangYueZiFei alone, so a choice made in the sheet outlives a reload that does not
        // know of it.
        auto bean = reply.value("identificationBean", Json());
        if (auto chosen = JsonField::plainDescription(bean, "selectChargesWayName"); !chosen.empty())
            strDangYueZiFei = chosen;
    }
    showTable(*this);
    buildBottomBar();
    if (auto message = JsonField::plainDescription(reply, "successMessage"); !message.empty())
        showToastWithMessage(message);
}

void TLFPTTianXieDingDanVC::sendPageState()
{
    std::string prop6 = "填写订单页";
    if (currentBusinessType() == TLFillOrderBusinessTypeElectronicCard)
        prop6 = "电子卡" + prop6;
    else if (currentBusinessType() == TLFillOrderBusinessTypePhysicalCard)
        prop6 = "实物卡" + prop6;
    // Entries are joined with commas and no comma leads: "a" and "b" give "a,b". An entry that is
    // no string goes in by its description.
    std::string products;
    for (auto& entry : mary_Products) {
        if (!products.empty())
            products += ",";
        products += entry.is_string() ? entry.get<std::string>() : JsonDescription::describe(entry);
    }
    Json state { { "pageName", "购物流程:普通:填写订单" }, { "channel", "购物流程" }, { "prop1", "购物流程:普通流程" },
        { "prop2", "购物流程:填写订单" }, { "prop3", "购物流程:普通流程:填写订单" }, { "prop4", "购物流程" },
        { "prop6", prop6 }, { "prop27", prop27.empty() ? std::string("购物车") : prop27 }, { "events", "scCheckout" },
        { "products", products } };
    std::make_shared<TLSC_MaiMa>()->sendState(state, 1);
}

// Heights.

void TLFPTTianXieDingDanVC::computeHeights()
{
    // Each height is a snapshot of _detail, _address and, for the store points,
    // isStorePointExpanded. Whatever changes one of these has to renew the height before the table
    // is drawn again, or the row keeps its old size.
    _heightConsignee = consigneeHeight();
    _heightGoods = goodsHeight();
    _heightDelivery = deliveryHeight();
    _heightInvoice = invoiceHeight();
    _heightBalance = balanceHeight();
    _heightWqd = wqdHeight();
    // This flag has to be set before the totals: totalsLines passes it on, and the lines it
    // returns decide the height of the last section.
    isUseOnlinePoint = JsonField::plainDescription(_detail, "isUseTuloPoint") == "Y";
    _heightOnlinePoint = onlinePointHeight();
    _heightStorePoint = storePointHeight();
    _heightReferee = refereeHeight();
    _heightTotals = totalsHeight(totalsLines());
}

double TLFPTTianXieDingDanVC::consigneeHeight() const
{
    // 60 is the height without an address, used when there is no record and when all four parts in
    // it are empty. One filled part is enough to have the joined text measured: a text 32 high
    // gives a row of 85.
    if (!_address.is_object())
        return 60;
    bool allEmpty = true;
    for (auto* key : { "provinceName", "cityName", "districtName", "address" })
        allEmpty = allEmpty && fillIsEmptyText(_address, key);
    if (allEmpty)
        return 60;
    auto joined = TLFPPTXDDAddressCell::joinedAddress(_address);
    return FillOrderRowSupport::textSize(joined, 13, screenWidth() - 54, NSLineBreakMode::ByCharWrapping).height + 53;
}

double TLFPTTianXieDingDanVC::goodsHeight() const
{
    // Only a contract phone has a measured goods row; the other types use 85. The measured one
    // starts at 12 and adds each contract text plus 5, the name plus 10, 24 for a support service
    // and 20 at the end, with 85 as the least. Three texts of 14 make 12 + 57 = 69, a name of 32
    // brings 111, and without a service the row ends at 131.
    if (currentBusinessType() != TLFillOrderBusinessTypeContractPhone)
        return 85;
    auto width = screenWidth();
    double height = 12;
    auto bean = _detail.value("identificationBean", Json());
    for (auto* key : { "setMealName", "mobileNumber", "area" }) {
        // A value of another type than string counts as absent and adds no height.
        auto value = bean.is_object() && bean.value(key, Json()).is_string() ? bean[key].get<std::string>() : "";
        if (!value.empty())
            height += std::ceil(
                          FillOrderRowSupport::textSize(value, 11, width - 138, NSLineBreakMode::ByWordWrapping).height)
                + 5;
    }
    // The measure covers the first goods of the first shop; further ones do not change the height.
    const auto* shops = list(_detail, "shopCartInfoList");
    const auto* goodsList = shops && !shops->empty() ? list((*shops)[0], "shopGoodsList") : nullptr;
    if (goodsList && !goodsList->empty()) {
        const auto& goods = (*goodsList)[0];
        // The name gets the width that the price leaves, so a longer price can wrap the name and
        // raise the row.
        auto priceWidth = TextMetrics::widthOfText(
            "¥" + TLBMoneyCompute::readableAmount(goods, "originalPrice"), *UIFont::systemFontOfSize(13));
        auto cut = TLBUITools::getTrunkStringForMore(
            JsonField::plainDescription(goods, "skuName"), "", width - priceWidth - 124, 13, 2);
        height += JsonDescription::floatValue(cut.value("height", Json())) + 10;
        const auto* services = list(goods, "supportService");
        if (services && !services->empty() && (*services)[0].is_object() && !(*services)[0].empty())
            height += 24;
    }
    height += 20;
    return std::max(85.0, height);
}

double TLFPTTianXieDingDanVC::deliveryHeight() const
{
    bool hasMethod = !fillIsEmptyText(_detail, "shippingMethod");
    bool hasG3pp = !fillIsEmptyText(_detail, "shippingTimeG3pp");
    bool hasSmi = !fillIsEmptyText(_detail, "shippingTimeSmi");
    // The height follows the lines to show: the method with both times takes 80, with one of them
    // 60. Without a method it is 45, even if a time is present.
    if (hasMethod && hasG3pp && hasSmi)
        return 80;
    if (hasMethod && (hasG3pp || hasSmi))
        return 60;
    return 45;
}

double TLFPTTianXieDingDanVC::invoiceHeight() const
{
    auto info = _detail.value("invoiceUnionInfo", Json());
    if (!info.is_object())
        return 0;
    // A ready description takes one line and wins over the three parts. Without it the row grows
    // with the parts present: three give 90, two give 70, one or none gives 55.
    if (!fillIsEmptyText(info, "onInviceDesc"))
        return 55;
    int present = 0;
    for (auto* key : { "invoiceType", "invoiceHead", "invoiceContext" })
        present += fillIsEmptyText(info, key) ? 0 : 1;
    return present == 3 ? 90 : present == 2 ? 70 : 55;
}

double TLFPTTianXieDingDanVC::onlinePointHeight() const
{
    if (fillIsEmptyText(_detail, "availablePoint") || currentBusinessType() == TLFillOrderBusinessTypeContractPhone)
        return 0;
    auto height = FillOrderRowSupport::textSize(
        JsonField::plainDescription(_detail, "points"), 13, screenWidth() - 136, NSLineBreakMode::ByWordWrapping)
                      .height;
    // The plain row has room for a text up to 18 high. A taller one adds its height less 20, so 32
    // gives 57.
    return height > 18 ? 45 + height - 20 : 45;
}

double TLFPTTianXieDingDanVC::storePointHeight() const
{
    // The row needs points above zero and an order that is no contract phone; opening it adds 48
    // to its 45.
    if (fillIsEmptyText(_detail, "storePoints") || decimalOf(_detail, "storePoints") <= Decimal::zero()
        || currentBusinessType() == TLFillOrderBusinessTypeContractPhone)
        return 0;
    return isStorePointExpanded ? 93 : 45;
}

double TLFPTTianXieDingDanVC::balanceHeight() const { return decimalOf(_detail, "balance") > Decimal::zero() ? 44 : 0; }

double TLFPTTianXieDingDanVC::wqdHeight() const
{
    // An amount alone does not open the row: the detail must also switch the function on with "Y".
    return decimalOf(_detail, "wqdAvailableAmount") > Decimal::zero()
            && JsonField::plainDescription(_detail, "openWqdPayFunction") == "Y"
        ? 45
        : 0;
}

double TLFPTTianXieDingDanVC::refereeHeight() const
{
    return currentBusinessType() == TLFillOrderBusinessTypeContractPhone ? 0 : 45;
}

std::vector<std::pair<std::string, std::string>> TLFPTTianXieDingDanVC::totalsLines() const
{
    // Both the height in computeHeights and the drawing in drawTotals take their lines from here,
    // so a line added in this method is measured and drawn alike.
    auto lines = FillOrderRowSupport::totalsLines(_detail, isUseOnlinePoint, "使用闪星", "availablePoint");
    auto type = currentBusinessType();
    auto prepaid = decimalOf(_detail, "prepaidCardAomount");
    // Every card deduction taken is listed, a yuan or less too: without it the lines would not come to the amount due.
    if ((type == TLFillOrderBusinessTypeNormal || type == TLFillOrderBusinessTypeBuyNow) && prepaid > Decimal::zero())
        lines.emplace_back("星点卡", "-￥" + TLBMoneyCompute::twoPlacesOrUnknown(prepaid));
    return lines;
}

FillOrderRowSupport::SectionPlan TLFPTTianXieDingDanVC::plan() const
{
    // The sections are, from 0: the consignee with the contract rows, the goods, the payment,
    // delivery and invoice rows, the funds, and the totals. A row that does not apply gets the
    // height 0 instead of being left out, so the numbers used by the cell and tap code stay put:
    // delivery is row 1 of section 2 even for an electronic card, where it is closed. Section 0 is
    // the exception, with four rows for a contract phone and one otherwise.
    auto type = currentBusinessType();
    bool isElectronicCard = type == TLFillOrderBusinessTypeElectronicCard;
    bool hasPrepaidCard = type == TLFillOrderBusinessTypeNormal || type == TLFillOrderBusinessTypeBuyNow;
    auto consignee = isElectronicCard ? TLFPTTXDDDZXDKYZXXCell::cellHeight() : _heightConsignee;
    std::vector<double> funds { 45, hasPrepaidCard ? 45.0 : 0.0, _heightOnlinePoint, _heightStorePoint, _heightBalance,
        _heightWqd, _heightReferee };
    // A card order keeps the rows but shows the balance alone.
    if (isCardOrder())
        funds = { 0, 0, 0, _heightBalance, 0, 0, 0 };
    // A contract phone's network details, charges and agreement follow the consignee.
    std::vector<double> head { consignee };
    if (type == TLFillOrderBusinessTypeContractPhone)
        head = { consignee, 135, 55, 68 };
    return SectionPlan { head, { _heightGoods }, { 45, isElectronicCard ? 0 : _heightDelivery, _heightInvoice }, funds,
        { _heightTotals } };
}

double TLFPTTianXieDingDanVC::heightOfRow(long section, long row) { return plan().height(section, row); }

// Table.

long TLFPTTianXieDingDanVC::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    return plan().rowsIn(section);
}

std::optional<CGFloat> TLFPTTianXieDingDanVC::tableViewHeightForRowAtIndexPath(
    UITableView&, const NSIndexPath& indexPath)
{
    return heightOfRow(indexPath.section(), indexPath.row());
}

Ref<UITableViewCell> TLFPTTianXieDingDanVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    auto section = indexPath.section();
    auto row = indexPath.row();
    auto type = currentBusinessType();
    // The same plan that sizes the row gives the height to lay it out with, so the contents fit
    // the row.
    auto height = heightOfRow(section, row);
    if (section == 0 && row == 0) {
        if (type == TLFillOrderBusinessTypeElectronicCard) {
            auto identifier = TLFPTTXDDDZXDKYZXXCell::staticClassName();
            auto reused = std::dynamic_pointer_cast<TLFPTTXDDDZXDKYZXXCell>(
                tableView.dequeueReusableCellWithIdentifier(identifier));
            // The typed mobile number lives in the cell itself. A dequeued cell is therefore
            // returned untouched, and cellDianZiKa is set when a new one is made, so that the
            // screen has hold of the cell with the field.
            if (!reused) {
                reused = reusableCell<TLFPTTXDDDZXDKYZXXCell>(tableView, identifier);
                cellDianZiKa = reused;
            }
            return reused;
        }
        return consigneeRow(tableView, "TLFPPTXDD_AddressCell", height, _address);
    }
    if (section == 0 && row == 1) {
        auto identifier = TLFPTTXDDRuWangXinXiCell::staticClassName();
        auto cell = std::dynamic_pointer_cast<TLFPTTXDDRuWangXinXiCell>(
            tableView.dequeueReusableCellWithIdentifier(identifier));
        // As with the card row, the screen keeps the cell it made, because the owner's name and
        // number are held by its fields.
        if (!cell) {
            cell = reusableCell<TLFPTTXDDRuWangXinXiCell>(tableView, identifier);
            cellRuWangXinXi = cell;
        }
        cell->setupCellWithDic(Json());
        return cell;
    }
    if (section == 0 && row == 2) {
        auto cell = reusableCell<TLFPTTXDDRuWangZiFeiCell>(tableView, TLFPTTXDDRuWangZiFeiCell::staticClassName());
        cell->setupCell(strDangYueZiFei);
        return cell;
    }
    if (section == 0 && row == 3) {
        auto cell = reusableCell<TLFPTTXDDRuWangXieYiCell>(tableView, TLFPTTXDDRuWangXieYiCell::staticClassName());
        auto weakScreen = weakSelf<TLFPTTianXieDingDanVC>();
        // A dequeued cell already has its actions. The test on the link stands for both buttons,
        // since they get their actions together. Without it a reused cell would get a second pair,
        // and one touch would flip the box twice and leave it as it was.
        if (!cell->btnAgreement->hasActionsForControlEvents(UIControlEvents::TouchUpInside)) {
            cell->addAgreementTarget(weakScreen, [weakScreen](UIControl& sender) {
                if (auto screen = weakScreen.lock())
                    screen->agreementClick(sender);
            });
            cell->addBtnTarget(weakScreen, [weakScreen](UIControl& sender) {
                if (auto screen = weakScreen.lock())
                    screen->agreementCheckClick(sender);
            });
        }
        return cell;
    }
    if (section == 1) {
        auto cell = goodsRow(tableView, "TLFPPTXDD_GoodsCell", height, _detail, 0);
        if (const auto* goods = list(_detail, "shopGoodsList"); goods && !goods->empty()) {
            // The arrow goes away for card orders because a tap on their goods opens nothing.
            cell->setArrowHidden(isCardOrder());
            if (isCardOrder()) {
                cell->setupSupportTip(_detail);
            } else if (type == TLFillOrderBusinessTypeContractPhone) {
                cell->setupHYJ(_detail);
                cell->setupSupportTip(_detail);
            }
        }
        return cell;
    }
    if (section == 2 && row == 0)
        return paymentRow(tableView, "TLFPPTXDD_ZhiFuFSCell", height, _detail);
    // The delivery row of an electronic card falls through to drawnRow, which gives an empty cell
    // for its height of 0.
    if (section == 2 && row == 1 && type != TLFillOrderBusinessTypeElectronicCard)
        return deliveryRow(tableView, "TLFPPTXDD_PeiSongFSCell", height, _detail);
    if (section == 2 && row == 2) {
        auto cell = invoiceRow(tableView, "TLFPPTXDD_FaPiaoXXCell", height, _detail, 0);
        auto info = _detail.value("invoiceUnionInfo", Json());
        // This is the condition under which a tap on the row does nothing in
        // tableViewDidSelectRowAtIndexPath. The two have to change together, or the arrow would
        // promise a screen that does not open.
        cell->setHiddenArrow(
            type == TLFillOrderBusinessTypeContractPhone && JsonField::plainDescription(info, "allowUpdate") == "N");
        return cell;
    }
    if (section == 3 && row == 1 && (type == TLFillOrderBusinessTypeNormal || type == TLFillOrderBusinessTypeBuyNow)) {
        // The cell is made anew on each call instead of being dequeued, so it carries nothing over
        // from an earlier detail.
        auto cell = std::make_shared<TLFTXDDShiYongXDKCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, TLFTXDDShiYongXDKCell::staticClassName());
        cell->setupCell(_detail);
        return cell;
    }
    return drawnRow(section, row, height);
}

Ref<UITableViewCell> TLFPTTianXieDingDanVC::drawnRow(long section, long row, double height)
{
    auto cell = drawnRowCell("TLFPTTianXieDingDanVC_Drawn");
    // A row that the plan has closed gets a bare cell before anything is drawn, so no label can
    // stick out of a row without height.
    if (height <= 0)
        return cell;
    if (section == 4) {
        drawTotals(*cell->contentView(), height);
        return cell;
    }
    if (section != 3)
        return cell;
    auto panel = panelIn(*cell->contentView(), CGRectMake(0, 0, screenWidth(), height), UIColor::whiteColor());
    // plan() puts the balance of a card order in row 3, where other orders have the store points;
    // their balance is row 4. The card case must therefore be settled before the switch, which
    // would draw the wrong row for it.
    if (isCardOrder()) {
        if (row == 3)
            drawBalanceRow(*panel, height);
        return cell;
    }
    // Row 1 has no case: normal and buy-now orders get a cell of their own for it before this
    // method is called, and for the other types its height is 0.
    switch (row) {
    case 0:
        drawCouponRow(*panel, height);
        break;
    case 2:
        drawOnlinePointRow(*panel, height);
        break;
    case 3:
        drawStorePointRow(*panel, height);
        break;
    case 4:
        drawBalanceRow(*panel, height);
        break;
    case 5:
        drawWqdRow(*panel, height);
        break;
    case 6:
        drawTuiJianRow(*panel, height);
        break;
    default:
        break;
    }
    return cell;
}

void TLFPTTianXieDingDanVC::drawTotals(UIView& host, double height)
{
    auto width = screenWidth();
    // The amounts share one column from 130 to 10 before the right edge; only y changes from line
    // to line.
    totalsIn(host, height, totalsLines(),
        [width](size_t, const std::string&, double y) { return CGRectMake(130, y, width - 140, 14); });
}

void TLFPTTianXieDingDanVC::buildBottomBar()
{
    // The bar is built again with each shown reply, because its amount comes from _detail. The old
    // one has to leave the view first, or the bars would pile up on each other.
    if (bottomBar)
        bottomBar->removeFromSuperview();
    auto bar = submitBarIn(*view(), JsonField::amount(_detail, "payAmount"),
        { self<TLFPTTianXieDingDanVC>(), &TLFPTTianXieDingDanVC::submitOrderBtnClick }, 0);
    bottomBar = bar.bar;
    btnSubmit = bar.button;
    labPayAmount = bar.amount;
}

// Opens the screen behind the tapped row. A tap brings only numbers, so the branches test the type
// again where a row is closed or means something else for another type. Rows without a branch,
// such as the agreement, the balance and the totals, do nothing here. The pushed screens get the
// business type or the data they need before the push, and their results come back through the
// reload in viewDidAppear.
void TLFPTTianXieDingDanVC::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    tableView.deselectRowAtIndexPath(indexPath, false);
    auto section = indexPath.section();
    auto row = indexPath.row();
    auto type = currentBusinessType();
    if (section == 0 && row == 0 && type != TLFillOrderBusinessTypeElectronicCard) {
        req_addressList();
    } else if (section == 0 && row == 2 && type == TLFillOrderBusinessTypeContractPhone) {
        showChargesWays();
    } else if (section == 1 && !isCardOrder()) {
        auto screen = std::make_shared<TLPeiSongFangShiShangPinListVC>();
        auto shops = _detail.value("shopCartInfoList", Json());
        // The list screen is given an array in every case, an empty one when the detail has none.
        screen->shopCartInfoList = shops.is_array() ? shops : Json::array();
        pushScreen(screen);
    } else if (section == 2 && row == 0) {
        auto screen = std::make_shared<TLFZhiFuFangShiVC>();
        screen->setBusinessType(type);
        pushScreen(screen);
    } else if (section == 2 && row == 1 && type != TLFillOrderBusinessTypeElectronicCard) {
        auto screen = std::make_shared<TLFPeiSongFangShiVC>();
        screen->setBusinessType(type);
        pushScreen(screen);
    } else if (section == 2 && row == 2) {
        auto info = _detail.value("invoiceUnionInfo", Json());
        // The invoice of such a contract phone is fixed, so the tap ends without a screen.
        if (type == TLFillOrderBusinessTypeContractPhone && JsonField::plainDescription(info, "allowUpdate") == "N")
            return;
        auto screen = std::make_shared<TLFFaPiaoXinXiVC>();
        screen->setBusinessType(type);
        pushScreen(screen);
    } else if (section == 3 && row == 0 && !isCardOrder()) {
        auto screen = std::make_shared<TLFPTYouHuiQuanVC>();
        screen->setIsHeYueJi(type == TLFillOrderBusinessTypeContractPhone);
        pushScreen(screen);
    } else if (section == 3 && row == 1
        && (type == TLFillOrderBusinessTypeNormal || type == TLFillOrderBusinessTypeBuyNow)) {
        JumpSupport::openScreen(
            navigationController(), "TLFUseXDKVC", { { "businessType", Value(static_cast<long long>(type)) } });
    }
}

// Consignee flow and contract rows.

void TLFPTTianXieDingDanVC::req_addressList()
{
    auto request = std::make_shared<TLFAddressListRequest>();
    auto current = keepAsLatestRequest(self<TLFPTTianXieDingDanVC>(), &TLFPTTianXieDingDanVC::reqAddressList, request);
    // The screen to push is chosen only when the address list has come, from the list and the
    // business type. After a failure no screen is pushed, and a new tap asks again.
    request->reqWithViewParamsUrl(
        view(), paramsBusinessType(), std::string(),
        [current, weakRequest = std::weak_ptr(request)](TLBaseDataRequest&) {
            auto request = weakRequest.lock();
            if (!request)
                return;
            auto screen = current();
            if (!screen)
                return;
            screen->pushScreen(
                consigneeScreenForAddressList(request->idHandleredResult, screen->currentBusinessType()));
        },
        [current](TLBaseDataRequest&) { current(); });
}

void TLFPTTianXieDingDanVC::showChargesWays()
{
    feeSheet = std::make_shared<UIActionSheet>();
    feeSheet->initWithTitle(std::string(), self<TLFPTTianXieDingDanVC>(), "取消", std::nullopt, {});
    // The list lives in the contract record held here, not in a copy gone by the next line.
    const auto bean = _detail.value("identificationBean", Json());
    const auto* ways = list(bean, "chargesWays");
    if (ways) {
        // A way without a name gets no button, so the index of a button need not be its index in
        // chargesWays. That is why the click handler takes the title of the button and does not
        // look the way up by number.
        for (auto& way : *ways) {
            if (auto name = JsonField::plainDescription(way, "wayName"); !name.empty())
                feeSheet->addButtonWithTitle(name);
        }
    }
    feeSheet->showInView(view());
}

void TLFPTTianXieDingDanVC::actionSheetClickedButtonAtIndex(UIActionSheet& sheet, long buttonIndex)
{
    // Cancel, or a sheet closed without a button, which gives a negative index, leaves the earlier
    // choice as it was.
    if (buttonIndex == sheet.cancelButtonIndex || buttonIndex < 0)
        return;
    strDangYueZiFei = sheet.buttonTitleAtIndex(buttonIndex);
    // Row 2 of section 0 is the fee row, which plan() has only for a contract phone, the one type
    // whose tap opens this sheet. Reloading it runs setupCell with the new name; no height
    // changes, so the rest of the table can stay.
    if (sbTableView)
        sbTableView->reloadRowsAtIndexPaths({ NSIndexPath::indexPathForRow(2, 0) }, UITableViewRowAnimation::Automatic);
}

void TLFPTTianXieDingDanVC::agreementClick(UIControl&)
{
    auto web = std::make_shared<TLWebViewController>();
    web->initWithURL(TLComUtilReqURL::wapDefaultUrl() + "/instructions.html", "入网协议");
    pushScreen(web);
}

void TLFPTTianXieDingDanVC::agreementCheckClick(UIControl& sender)
{
    // The flag is the opposite of the box and is read before the flip: a selected box is about to
    // be cleared, so the flag becomes true. With the two lines swapped it would say the reverse of
    // what the box shows.
    isNotAcceptAgreement = sender.isSelected();
    sender.setSelected(!sender.isSelected());
}
