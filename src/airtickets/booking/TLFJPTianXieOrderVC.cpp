/*
 * Runs the order form from the trip check to the created order. viewDidLoad starts the check, and
 * its reply goes through applyPricedOrder into modOrder_TX and arrDJR; changes of passengers made
 * here go through req_changeOrder_URL and arrive at the same place. _isPriced and _isPricing tell
 * toBuyBtnClicked whether to create the order, wait or ask for a price again. Requests are kept in
 * members so that the answer of a replaced one can be told apart and dropped. The table draws its
 * five sections from these members, so a change becomes visible with a reload.
 */
#include "src/airtickets/booking/TLFJPTianXieOrderVC.h"

#include "src/airtickets/api/TLFJPBCLCoder.h"
#include "src/airtickets/api/TLFJPPublicUnit.h"
#include "src/airtickets/booking/TLFJPBaoXianVC.h"
#include "src/airtickets/booking/TLFJPChangeOrderRequest.h"
#include "src/airtickets/booking/TLFJPCreateOrderRequest.h"
#include "src/airtickets/booking/TLFJPDengJiRenModel.h"
#include "src/airtickets/booking/TLFJPJingTingRequest.h"
#include "src/airtickets/booking/TLFJPModifyDengJiRenVC.h"
#include "src/airtickets/booking/TLFJPTianXieOrderModel.h"
#include "src/airtickets/booking/TLFJPTianXieOrderRequest.h"
#include "src/airtickets/booking/TLFJPYouJiTypeVC.h"
#include "src/airtickets/orders/TLFJPOrderDetailCardCell.h"
#include "src/airtickets/orders/TLFJPOrderDetailModel.h"
#include "src/airtickets/orders/TLFJPPriceDetailCell.h"
#include "src/airtickets/orders/TLFJPPriceMsgCell.h"
#include "src/foundation/MobileNumberInput.h"
#include "src/foundation/ReplyId.h"
#include "src/foundation/TLBCheckRule.h"
#include "src/foundation/TLBCommonTool.h"
#include "src/foundation/TLBMoneyCompute.h"
#include "src/network/RequestFailure.h"
#include "src/network/TLCNetworkManager.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/Regex.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/ABAddressBook.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITableViewCell.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>

namespace {

// Takes a cell from the reuse queue or builds one. A queued cell of another class fails the cast
// and is replaced by a new one, so the result is never null.
template <class Cell> Ref<Cell> reusedCell(UITableView& table, const char* identifier)
{
    if (auto cell = std::dynamic_pointer_cast<Cell>(table.dequeueReusableCellWithIdentifier(identifier)))
        return cell;
    auto cell = std::make_shared<Cell>();
    cell->initWithStyle(UITableViewCellStyle::Default, identifier);
    return cell;
}

std::string yuan(const std::string& amount) { return "￥" + TLBMoneyCompute::twoPlacesOrUnknown(amount); }

// The part of "yyyy-MM-dd HH:mm" before or after its blank; a text without one is all date and no time.
std::string dateOf(const std::string& moment) { return moment.substr(0, moment.find(' ')); }
// The missing blank needs its own test here: npos + 1 wraps round to 0, and substr would return
// the whole text as the time. dateOf needs none, because substr up to npos is the whole text.
std::string timeOf(const std::string& moment)
{
    auto blank = moment.find(' ');
    return blank == std::string::npos ? std::string() : moment.substr(blank + 1);
}

}

TULO_REGISTER_CLASS(TLFJPTianXieOrderVC, TULO_PROPERTY(dicOrderParams), TULO_PROPERTY(arrJTParams),
    TULO_PROPERTY(strLastPageName), TULO_PROPERTY(strWflx), TULO_PROPERTY(isNeedBaoXiaoPingZheng),
    TULO_PROPERTY(intYouJi), TULO_PROPERTY(strGuiTaiID), TULO_PROPERTY(dicAddress), TULO_PROPERTY(isUsePJ),
    TULO_PROPERTY(isNeedShiYongYuEZhiFu),
    TULO_METHOD("setCardIndex:",
        [](TLFJPTianXieOrderVC& screen, const Values& arguments) -> Value {
            // A caller by name may pass no argument or one without JSON; the index is then 0, the
            // outbound leg.
            auto* index = arguments.empty() ? nullptr : arguments[0].json();
            screen.setCardIndex(index ? JsonDescription::intValue(*index) : 0);
            return Value();
        }),
    TULO_METHOD("lianXinRenBtnClicked:", [](TLFJPTianXieOrderVC& screen, const Values&) -> Value {
        screen.lianXinRenBtnClicked();
        return Value();
    }))

TLFJPTianXieOrderVC::~TLFJPTianXieOrderVC()
{
    // The three requests have different types, so each is cast to the common base to share one
    // loop. Those never sent or already finished may be null.
    for (auto* request : { static_cast<SBRequest*>(reqHedui.get()), static_cast<SBRequest*>(reqChange.get()),
             static_cast<SBRequest*>(reqCreate.get()) }) {
        if (request)
            request->cancelRequest();
    }
    for (auto& request : _stopRequests) {
        if (request)
            request->cancelRequest();
    }
}

void TLFJPTianXieOrderVC::viewDidLoad()
{
    // Its order, once paid, is not to be ordered again from the way back.
    isOrderMaker = true;
    isSupportShouShiBack = false;
    SBViewController::viewDidLoad();
    deptCity = JsonField::textOrNumber(dicOrderParams, "depCityName");
    arrCity = JsonField::textOrNumber(dicOrderParams, "arrCityName");
    strBXFS = "0";
    // Gives the table and the bottom bar an order to read before the first price. Its one empty
    // ticket already gives the price row the height of a single leg.
    modOrder_TX = std::make_shared<TLFJPTianXieOrderModel>();
    // The value 1 means that no receipt is sent: setNeedsReceipt sets it when the switch goes off,
    // and toBuyBtnClicked then asks for no address.
    intYouJi = 1;
    auto travels = dicOrderParams.is_object() ? dicOrderParams.value("travels", Json()) : Json();
    arrFlights = travels.is_array() ? travels : Json::array();
    arrDJR.clear();
    createNavBarViewWithTitle(std::string());
    createNavLeftBtnWithItem(
        SBNavItem(std::string()), TLBControlAction { self<TLFJPTianXieOrderVC>(), &TLFJPTianXieOrderVC::btnClickBack });
    setSectondVcNavBar();
    // This has to come before the legs are read below, since leg(0) needs at least one entry in
    // arrFlights. The bar is already built, so the screen is complete while it is being popped.
    if (!hasValidOrderParams()) {
        showToastWithMessage(std::string("订单信息获取失败"));
        if (auto navigation = navigationController())
            navigation->popViewControllerAnimated(true);
        return;
    }
    auto leg = [this](size_t index) { return arrFlights[index]; };
    // Only trips of one or two legs get a page name. It is reported once the trip check succeeds
    // and is passed to the success screen as the name of the last page.
    if (arrFlights.size() == 1) {
        strPageName = "机票购物流程:填写订单页:单程:" + deptCity + "-" + arrCity + ":"
            + JsonField::textOrNumber(leg(0), "hkgsName") + JsonField::textOrNumber(leg(0), "flightNo") + ":"
            + getCangWeiType(JsonField::textOrNumber(leg(0), "cabin"));
    } else if (arrFlights.size() == 2) {
        strPageName = "机票购物流程:填写订单页:往返:" + deptCity + "-" + arrCity + ":"
            + JsonField::textOrNumber(leg(0), "hkgsName") + JsonField::textOrNumber(leg(0), "flightNo") + "(去程)"
            + JsonField::textOrNumber(leg(1), "hkgsName") + JsonField::textOrNumber(leg(1), "flightNo")
            + "(返程):" + getCangWeiType(JsonField::textOrNumber(leg(0), "cabin")) + "(去程)"
            + getCangWeiType(JsonField::textOrNumber(leg(1), "cabin")) + "(返程) ";
    }
    makeTitle(0);
    initBottomView();
    CGSize screen { ControlStyle::screenWidth(), ControlStyle::screenHeight() };
    if (tabvOrder_TX) {
        tabvOrder_TX->reloadData();
    } else {
        // The table fills the space between the 64 point bar and the 54 point bottom bar; a screen
        // 568 points high leaves it 450.
        tabvOrder_TX = TLBTableView::getWithFrame(CGRectMake(0, 64, screen.width, screen.height - 64 - 54),
            self<TLFJPTianXieOrderVC>(), UITableViewStyle::Plain);
        tabvOrder_TX->showsVerticalScrollIndicator = false;
        tabvOrder_TX->setBackgroundColor(ControlStyle::rgbColor(242, 242, 242));
        view()->addSubview(tabvOrder_TX);
    }
    // The bars and the table are already in place, so the form stands even without a network.
    // Neither the trip check nor the stop requests are sent in that case.
    if (TLCNetworkManager::shareManager()->currentNetworkStatus() == TLNetworkStatus::NotReachable) {
        showWarningViewWithImg(
            UIImage::imageNamed("icon_wuwangluo"), std::nullopt, std::string("网络被拐跑啦！"), {}, nullptr);
        return;
    }
    req_orderDetail_URL();
    getJingTingJCName();
}

// dicOrderParams is free JSON from the caller, so types are tested as well as emptiness. It takes
// a travels array with at least one leg and both city names as texts that are not empty; a number
// as a name is refused.
bool TLFJPTianXieOrderVC::hasValidOrderParams() const
{
    auto travels = dicOrderParams.is_object() ? dicOrderParams.value("travels", Json()) : Json();
    auto from = dicOrderParams.is_object() ? dicOrderParams.value("depCityName", Json()) : Json();
    auto to = dicOrderParams.is_object() ? dicOrderParams.value("arrCityName", Json()) : Json();
    return travels.is_array() && !travels.empty() && from.is_string() && !from.get<std::string>().empty()
        && to.is_string() && !to.get<std::string>().empty();
}

// legIndex matters only for a trip of two legs: 0 shows the route as booked, any other value swaps
// the cities for the way back. A single leg gets a plain text title, and other counts leave the
// title as it is.
void TLFJPTianXieOrderVC::makeTitle(long legIndex)
{
    if (!superNavBarView)
        return;
    if (arrFlights.size() == 1) {
        superNavBarView->setIdNavTitle(deptCity + " - " + arrCity);
        return;
    }
    if (arrFlights.size() != 2)
        return;
    auto from = legIndex == 0 ? deptCity : arrCity;
    auto to = legIndex == 0 ? arrCity : deptCity;
    // On a 320 point screen the route view is 184 wide. Each city gets 80 points, right and left
    // aligned towards the middle, and the gap of 24 between them holds the 14 point arrow.
    double width = ControlStyle::screenWidth() - 136;
    auto route = std::make_shared<UIView>();
    route->initWithFrame(CGRectMake(68, 27, width, 30));
    auto white = ControlStyle::rgbColor(255, 255, 255);
    route->addSubview(TLBLabel::getWithFrame(
        CGRectMake(0, 0, width / 2 - 12, 30), from, white, UIFont::systemFontOfSize(17), NSTextAlignment::Right));
    route->addSubview(TLBLabel::getWithFrame(CGRectMake(width / 2 + 12, 0, width / 2 - 12, 30), to, white,
        UIFont::systemFontOfSize(17), NSTextAlignment::Left));
    auto arrow = std::make_shared<UIImageView>();
    arrow->initWithFrame(CGRectMake(width / 2 - 7, 10, 14, 13));
    arrow->setImage(UIImage::imageNamed("wangfan_bow"));
    route->addSubview(arrow);
    superNavBarView->setIdNavTitle(route);
}

void TLFJPTianXieOrderVC::setCardIndex(long index)
{
    // A call that comes without usable order parameters would otherwise build a title from empty
    // city names.
    if (hasValidOrderParams())
        makeTitle(index);
}

void TLFJPTianXieOrderVC::initBottomView()
{
    CGSize screen { ControlStyle::screenWidth(), ControlStyle::screenHeight() };
    _bottomBar = std::make_shared<UIImageView>();
    _bottomBar->initWithFrame(CGRectMake(0, screen.height - 54, screen.width, 54));
    _bottomBar->setImage(UIImage::imageNamed("buttonsBg"));
    // Image views ignore touches by default, and the submit button inside this one would then
    // never receive a tap.
    _bottomBar->userInteractionEnabled = true;
    auto submit = TLBButton::getTypeB20WithFrame(CGRectMake(screen.width - 105, 9, 95, 36),
        TLBControlAction { self<TLFJPTianXieOrderVC>(), &TLFJPTianXieOrderVC::toBuyBtnClicked }, "确认订单");
    // While this button is held, other views in the window get no touches, so submitting cannot
    // coincide with a tap elsewhere on the form.
    submit->exclusiveTouch = true;
    _bottomBar->addSubview(submit);
    auto price = TLBLabel::getWithFrame(CGRectMake(10, 12, screen.width - 125, 20), "￥0.00",
        ControlStyle::rgbColor(239, 48, 48), UIFont::boldSystemFontOfSize(25), NSTextAlignment::Left);
    // The two labels are not kept in members; resetTicketPriceBottomView finds them again by these
    // tags.
    price->tag = priceLabelTag;
    _bottomBar->addSubview(price);
    auto reduction = TLBLabel::getWithFrame(CGRectMake(10, 30, screen.width - 125, 20), "已降：200.00元",
        ControlStyle::rgbColor(153, 153, 153), UIFont::systemFontOfSize(12), NSTextAlignment::Left);
    reduction->tag = reductionLabelTag;
    reduction->setHidden(true);
    _bottomBar->addSubview(reduction);
    view()->addSubview(_bottomBar);
}

void TLFJPTianXieOrderVC::resetTicketPriceBottomView()
{
    // Pricing replies are not the only thing this depends on: the bar has to be built by
    // initBottomView, or there are no labels to fill.
    if (!_bottomBar || !modOrder_TX)
        return;
    if (auto price = std::dynamic_pointer_cast<UILabel>(_bottomBar->viewWithTag(priceLabelTag)))
        price->setText(yuan(modOrder_TX->yfje));
    if (auto reduction = std::dynamic_pointer_cast<UILabel>(_bottomBar->viewWithTag(reductionLabelTag))) {
        // The text is renewed only for a reduction above zero. Otherwise the label is hidden, so
        // an old text left in it does not show.
        bool reduced = TLBMoneyCompute::isAboveZero(modOrder_TX->zjzj);
        if (reduced)
            reduction->setText("已降：" + yuan(modOrder_TX->zjzj));
        reduction->setHidden(!reduced);
    }
}

// Three cabin codes have a name. Any other gives an empty text, which simply leaves that part of
// the page name blank.
std::string TLFJPTianXieOrderVC::getCangWeiType(const std::string& cabin)
{
    if (cabin == "Y")
        return "经济舱";
    if (cabin == "F")
        return "头等舱";
    if (cabin == "C")
        return "商务舱";
    return {};
}

std::string TLFJPTianXieOrderVC::getYouJiType()
{
    // Besides returning the name, this settles the value: anything other than 3 or 4 becomes 2.
    // When the receipt is switched on with intYouJi still at 1, drawing row 1 of section 3 turns
    // it into 2, and from then on toBuyBtnClicked requires an address.
    if (intYouJi == 4)
        return "机场自取";
    if (intYouJi == 3)
        return "邮寄";
    intYouJi = 2;
    return "快递到付";
}

// MARK: - Requests

void TLFJPTianXieOrderVC::req_orderDetail_URL()
{
    // Also runs again from the reload of the network view, so an earlier check may still be there
    // to cancel.
    if (reqHedui)
        reqHedui->cancelRequest();
    reqHedui = std::make_shared<TLFJPTianXieOrderRequest>();
    reqHedui->setIsNotShowToastView(true);
    reqHedui->dicParams = dicOrderParams;
    WeakRef<TLFJPTianXieOrderVC> weakSelf = self<TLFJPTianXieOrderVC>();
    // The local reference keeps the request alive through the call even if the member is replaced
    // or cleared meanwhile.
    auto request = reqHedui;
    request->reqVirtualWithViewHttpReqTypeParamsUrlTimeOutSeconds(
        view(), 0, request->getDicParam(), request->getStrRequestURL(), 30,
        [weakSelf](TLBaseDataRequest& answered) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf || &answered != strongSelf->reqHedui.get())
                return;
            auto data = TLFJPPublicUnit::dataOfReply(answered.idHandleredResult);
            auto tickets = data.is_object() ? data.value("tickets", Json()) : Json();
            // arrTicket keeps the tickets as raw JSON for the flight card, while modOrder_TX holds
            // them as models for the prices. It has to be set before applyPricedOrder, whose
            // reload draws the card from it. A later repricing leaves it alone.
            strongSelf->arrTicket = tickets.is_array() ? tickets : Json::array();
            strongSelf->applyPricedOrder(data);
            TLFJPBCLCoder::stateFJPOrderTXPageName(
                Json(strongSelf->strPageName), Json(strongSelf->strWflx), Json(strongSelf->strLastPageName));
        },
        [weakSelf](TLBaseDataRequest& answered) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf || &answered != strongSelf->reqHedui.get())
                return;
            // A check that got nothing says nothing of the flight: the form stays, under the network view whose
            // 重新加载 checks again. An answer that refused or could not be read sends the person to fresh flights.
            if (answered.failure().kind == RequestFailure::Kind::Network) {
                strongSelf->showNoNetOnSelfWithReload(&TLFJPTianXieOrderVC::req_orderDetail_URL);
                return;
            }
            strongSelf->checkFailed();
        });
}

// Replies of the trip check and of a repricing both end here. The passengers are taken from the
// reply too, so they replace the records shown so far, and afterwards arrDJR and modOrder_TX refer
// to the same passenger objects.
void TLFJPTianXieOrderVC::applyPricedOrder(const Json& data)
{
    modOrder_TX = TLFJPTianXieOrderModel::fromData(data);
    arrDJR = modOrder_TX->scdjrxx;
    // The passengers now shown are the ones the service priced.
    _isPriced = true;
    strBXFS = std::to_string(modOrder_TX->bxzfs);
    if (tabvOrder_TX)
        tabvOrder_TX->reloadData();
    resetTicketPriceBottomView();
}

// Tells the person and leaves one second later, so that the message can be seen before the screen
// goes.
void TLFJPTianXieOrderVC::checkFailed()
{
    showToastWithMessage(std::string("价格信息获取失败，请重新提交信息！"));
    WeakRef<TLFJPTianXieOrderVC> weakSelf = self<TLFJPTianXieOrderVC>();
    DispatchQueue::main()->after(1, [weakSelf] {
        // The person may have left within that second. The screen is then gone or has no
        // navigation controller, and nothing more is popped.
        auto strongSelf = weakSelf.lock();
        auto navigation = strongSelf ? strongSelf->navigationController() : nullptr;
        if (!navigation)
            return;
        const auto& stack = navigation->viewControllers();
        // The search runs from the top of the stack down and so finds the nearest list. The list
        // is told to refresh before the pop brings it back.
        for (auto screen = stack.rbegin(); screen != stack.rend(); ++screen) {
            if (*screen && (*screen)->isMemberOfClass("TLFJPHangBanListVC")) {
                (*screen)->setValueForKey("isShuaXin", Value(Json(true)));
                navigation->popToViewController(*screen, true);
                return;
            }
        }
        // FIXME: no one-way list below (the screen is always reached through one); leaving is the nearest.
        navigation->popViewControllerAnimated(true);
    });
}

void TLFJPTianXieOrderVC::getJingTingJCName()
{
    if (!arrJTParams.is_array())
        return;
    // Leg 0 is the outbound flight and leg 1 the return; further entries are not asked for.
    for (size_t leg = 0; leg < std::min<size_t>(arrJTParams.size(), 2); ++leg)
        req_getStopInf_URL(leg);
}

void TLFJPTianXieOrderVC::req_getStopInf_URL(size_t leg)
{
    // Gives both legs a slot before either is written. Entries already there survive the resize,
    // so asking for leg 1 does not lose the request of leg 0.
    _stopRequests.resize(2);
    if (_stopRequests[leg])
        _stopRequests[leg]->cancelRequest();
    auto request = std::make_shared<TLFJPJingTingRequest>();
    request->setIsNotShowToastView(true);
    _stopRequests[leg] = request;
    WeakRef<TLFJPTianXieOrderVC> weakSelf = self<TLFJPTianXieOrderVC>();
    request->reqVirtualWithViewHttpReqTypeParamsUrl(
        nullptr, 0, Json { { "data", arrJTParams[leg] } }, request->getStrRequestURL(),
        [weakSelf, leg](TLBaseDataRequest& answered) {
            auto strongSelf = weakSelf.lock();
            // The leg is captured along with the screen, so each answer is compared with the
            // request in its own slot. The two may arrive in any order.
            if (!strongSelf || strongSelf->_stopRequests.size() <= leg
                || &answered != strongSelf->_stopRequests[leg].get())
                return;
            auto stops = TLFJPPublicUnit::dataOfReply(answered.idHandleredResult);
            // An empty answer leaves the flight card as it is, and so does a failure, whose
            // callback does nothing.
            if (!stops.is_array() || stops.empty())
                return;
            (leg == 0 ? strongSelf->arrQCjcm : strongSelf->arrFCjcm) = stops;
            // The stops appear only on the flight card, the one row of section 0, so the rest of
            // the form is not redrawn and a number being typed is left alone.
            if (strongSelf->tabvOrder_TX)
                strongSelf->tabvOrder_TX->reloadRowsAtIndexPaths(
                    { NSIndexPath::indexPathForRow(0, 0) }, UITableViewRowAnimation::Automatic);
        },
        [](TLBaseDataRequest&) {});
}

// Replaces all passengers at once and asks for their price. Setting _repricings to 0 gives this
// change the full number of retries that getReqFailedReason allows.
void TLFJPTianXieOrderVC::DengJiRenSelectArray(const std::vector<Ref<TLFJPDengJiRenModel>>& passengers)
{
    arrDJR = passengers;
    if (tabvOrder_TX)
        tabvOrder_TX->reloadData();
    _repricings = 0;
    req_changeOrder_URL();
}

void TLFJPTianXieOrderVC::deleteBtnClicked(long row)
{
    // Row 0 of the section is the header, so row 1 stands for arrDJR[0]. With 2 passengers the
    // contact row is row 3; its index 2 lies outside the list and is ignored, as is the header's
    // -1.
    long index = row - 1;
    if (index < 0 || index >= static_cast<long>(arrDJR.size()))
        return;
    arrDJR.erase(arrDJR.begin() + index);
    _repricings = 0;
    req_changeOrder_URL();
}

void TLFJPTianXieOrderVC::req_changeOrder_URL()
{
    if (reqChange)
        reqChange->cancelRequest();
    // The last price was for other passengers: until this one comes back there is no price to order at.
    _isPriced = false;
    reqChange = std::make_shared<TLFJPChangeOrderRequest>();
    reqChange->setIsNotShowToastView(true);
    reqChange->passengers = arrDJR;
    reqChange->setTravels(dicOrderParams.is_object() ? dicOrderParams.value("travels", Json()) : Json());
    reqChange->gys = dicOrderParams.is_object() ? dicOrderParams.value("gys", Json()) : Json();
    WeakRef<TLFJPTianXieOrderVC> weakSelf = self<TLFJPTianXieOrderVC>();
    auto request = reqChange;
    // Set only after the previous request has been cancelled and replaced, because the end of that
    // one may clear the flag.
    _isPricing = true;
    // The block is kept by the request, so a strong reference in it would make the request hold
    // itself. Comparing with reqChange lets only the current request clear the flag: if A was
    // replaced by B, the end of A leaves _isPricing standing for B.
    request->addBlockRequestEnded([weakSelf, weakRequest = WeakRef<TLFJPChangeOrderRequest>(request)] {
        auto strongSelf = weakSelf.lock();
        if (strongSelf && strongSelf->reqChange == weakRequest.lock())
            strongSelf->_isPricing = false;
    });
    request->reqVirtualWithViewHttpReqTypeParamsUrlTimeOutSeconds(
        view(), 0, request->getDicParam(), request->getStrRequestURL(), 25,
        [weakSelf](TLBaseDataRequest& answered) {
            auto strongSelf = weakSelf.lock();
            if (strongSelf && &answered == strongSelf->reqChange.get())
                strongSelf->applyPricedOrder(TLFJPPublicUnit::dataOfReply(answered.idHandleredResult));
        },
        [weakSelf](TLBaseDataRequest& answered) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf || &answered != strongSelf->reqChange.get())
                return;
            // A reason from the service goes through getReqFailedReason, which for code 400 starts
            // the next pricing by itself before the alert appears.
            auto reason = JsonField::textOrNumber(answered.idHandleredResult, "failReason");
            if (!reason.empty())
                strongSelf->showAlertWithMessage(strongSelf->getReqFailedReason(reason));
            else
                // No price came for these passengers: the page says so; 确认订单 asks for it again.
                strongSelf->showReportedFailureToast();
        });
}

std::string TLFJPTianXieOrderVC::getReqFailedReason(const std::string& failReason)
{
    // The reason is a code and a text with a colon between them. For example "400:x(y)z" gives
    // code 400 and shows "y", the part in parentheses, whereas "400:abc" shows "abc". Only code
    // 400 uses the text of the service; the others get a fixed message.
    auto pieces = Text::componentsSeparatedByString(failReason, ":");
    int code = JsonDescription::intValue(Json(pieces.empty() ? std::string() : pieces[0]));
    if (code == 400) {
        auto text = pieces.size() > 1 ? pieces[1] : std::string();
        auto open = text.find('(');
        std::string shown;
        if (open == std::string::npos) {
            // No part in parentheses: the whole text after the code.
            shown = text;
        } else {
            auto rest = text.substr(open + 1);
            // The part ends at the next parenthesis of either kind. If there is none,
            // find_first_of returns npos and the whole rest is shown.
            shown = rest.substr(0, rest.find_first_of("()"));
        }
        // The new pricing can fail with 400 again and come back here, so the counter is what ends
        // the round. A change of passengers by the person sets it back to 0.
        if (_repricings < maximumRepricings) {
            ++_repricings;
            req_changeOrder_URL();
        }
        return shown;
    }
    if (code == 401)
        return "登录异常，请重新登录";
    if (code == 500 || code == 505)
        return "服务器繁忙，请稍后再试";
    return "订单提交失败";
}

// MARK: - Submitting

void TLFJPTianXieOrderVC::toBuyBtnClicked(UIControl&)
{
    // One order per tap: a second tap while the creation runs is ignored.
    if (reqCreate)
        return;
    // A number still being typed becomes the contact number before the checks read it.
    view()->endEditing(true);
    // The checks run in the order passengers, number, address, price and stop at the first that
    // fails, so a tap brings up the message of one check only.
    if (arrDJR.empty()) {
        showToastWithMessage(std::string("请选择登机人"));
        return;
    }
    // The field exists only after the contact row has been drawn; until then the number counts as
    // empty.
    auto typed = phoneTextField ? phoneTextField->text() : std::string();
    if (typed.empty() || !TLBCheckRule::tlCheckMobileNumber(typed)) {
        showToastWithMessage(std::string(typed.empty() ? "请输入手机号" : "请输入正确的手机号"));
        if (phoneTextField)
            phoneTextField->becomeFirstResponder();
        return;
    }
    // Values 1, no receipt, and 4, collected at the airport, need no address. With 2 or 3
    // something is sent, so the address has to be there as an object.
    if (intYouJi != 4 && intYouJi != 1 && !dicAddress.is_object()) {
        showToastWithMessage(std::string("请填写邮寄地址"));
        return;
    }
    // An order is made only at a price the service gave for the passengers shown: while one is on its way the tap
    // waits for it; after a failed one the passengers are priced again.
    if (!_isPriced) {
        if (_isPricing)
            return;
        showToastWithMessage(std::string("价格信息获取失败，请重新提交信息！"));
        req_changeOrder_URL();
        return;
    }
    req_createOrder_URL();
}

void TLFJPTianXieOrderVC::req_createOrder_URL()
{
    if (reqCreate)
        reqCreate->cancelRequest();
    reqCreate = std::make_shared<TLFJPCreateOrderRequest>();
    auto travels = dicOrderParams.is_object() ? dicOrderParams.value("travels", Json()) : Json();
    // The cities come from the first leg, so a return trip is ordered under its outbound route.
    if (travels.is_array() && !travels.empty()) {
        reqCreate->qfcs = JsonField::textOrNumber(travels[0], "depCity");
        reqCreate->ddcs = JsonField::textOrNumber(travels[0], "arrCity");
    }
    reqCreate->gys = JsonField::textOrNumber(dicOrderParams, "gys");
    // Tickets and total are those of the last price reply and not what the flight list handed in.
    // They fit arrDJR only because toBuyBtnClicked refuses to get here while _isPriced is false.
    reqCreate->setTickets(modOrder_TX ? modOrder_TX->tickets : std::vector<Ref<TLFJPTicketsInfModel>>());
    reqCreate->passengers = arrDJR;
    reqCreate->setStrPhone(strPhone);
    reqCreate->fareTotal = modOrder_TX ? modOrder_TX->yfje : std::string();
    reqCreate->payTotal = reqCreate->fareTotal;
    reqCreate->setDeliver(intYouJi);
    reqCreate->setCounterId(strGuiTaiID);
    // dicAddress is kept when the receipt is switched off, so it has to be held back here.
    reqCreate->setDicAddress(isNeedBaoXiaoPingZheng ? dicAddress : Json());
    WeakRef<TLFJPTianXieOrderVC> weakSelf = self<TLFJPTianXieOrderVC>();
    auto request = reqCreate;
    // However the creation ends, an expired session included, the next tap may create the order.
    request->addBlockRequestEnded([weakSelf, weakRequest = WeakRef<TLFJPCreateOrderRequest>(request)] {
        auto strongSelf = weakSelf.lock();
        // A non-null reqCreate is what blocks further taps, so clearing it opens the button again.
        // The comparison keeps the end of an earlier request from clearing a newer one.
        if (strongSelf && strongSelf->reqCreate && strongSelf->reqCreate == weakRequest.lock())
            strongSelf->reqCreate = nullptr;
    });
    request->reqVirtualWithViewHttpReqTypeParamsUrlTimeOutSeconds(
        view(), 0, request->getDicParam(), request->getStrRequestURL(), 35,
        [weakSelf](TLBaseDataRequest& answered) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf || &answered != strongSelf->reqCreate.get())
                return;
            strongSelf->reqCreate = nullptr;
            auto data = TLFJPPublicUnit::dataOfReply(answered.idHandleredResult);
            // A success without an order cannot be paid: a failed creation, not a pay confirmation for "".
            auto orderId = ReplyId::idOf(data, "tuloOrderId");
            if (!orderId) {
                strongSelf->showToastWithMessage(RequestFailure::unreadable().message());
                return;
            }
            auto done
                = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create(orderSuccessClassName));
            if (!done)
                return;
            // The success screen is created by class name and known only as a view controller, so
            // its inputs are passed through selectors. They are set before the push, so the screen
            // has them when it appears.
            done->performSelector("initWithFromePay:", { Value(Json(1)) });
            done->performSelector("setOrderID:", { Value(Json(*orderId)) });
            done->performSelector("setStrLastPageName:", { Value(Json(strongSelf->strPageName)) });
            if (auto navigation = strongSelf->navigationController())
                navigation->pushViewController(done, true);
        },
        [weakSelf](TLBaseDataRequest& answered) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf || &answered != strongSelf->reqCreate.get())
                return;
            strongSelf->reqCreate = nullptr;
            auto reason = JsonField::textOrNumber(answered.idHandleredResult, "failReason");
            if (!reason.empty()) {
                // Code 400 also applies here: getReqFailedReason then prices the passengers again,
                // which clears _isPriced, and the next tap has to wait for the new price. The
                // counter starts at 0 because the person's own tap began this round.
                strongSelf->_repricings = 0;
                strongSelf->showToastWithMessage(strongSelf->getReqFailedReason(reason));
            } else {
                // A time-out or a refusal without words: the person learns the order was not confirmed.
                strongSelf->showToastWithMessage(RequestFailure::ofAnswer(answered.idHandleredResult).message());
            }
        });
}

// MARK: - Leaving

void TLFJPTianXieOrderVC::btnClickBack(UIControl&)
{
    view()->endEditing(true);
    // Leaving loses the form, so nothing is popped yet. The answer comes to
    // alertViewClickedButtonAtIndex, where index 1 is the 确定 button.
    showAlertWithTitle("离开后将不保留预定信息", std::string(),
        std::static_pointer_cast<UIAlertViewDelegate>(self<TLFJPTianXieOrderVC>()), std::string("取消"),
        std::string("确定"));
}

void TLFJPTianXieOrderVC::alertViewClickedButtonAtIndex(UIAlertView&, long buttonIndex)
{
    if (buttonIndex != 1)
        return;
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

// MARK: - The contact number

std::optional<bool> TLFJPTianXieOrderVC::textField(UITextField& field, NSRange range, const std::string& string)
{
    // The contact's number once whole gives up the keyboard, as a key past it does.
    if (auto whole = MobileNumberInput::completedNumber(field, range, string)) {
        // The whole number is written here, and returning false keeps the field from inserting the
        // typed characters a second time.
        field.setText(*whole);
        field.resignFirstResponder();
        return false;
    }
    return MobileNumberInput::shouldChangeCharacters(field, range, string);
}

std::optional<bool> TLFJPTianXieOrderVC::textFieldShouldReturn(UITextField& field)
{
    field.resignFirstResponder();
    return true;
}

// Only a number that passes the check reaches strPhone, which the contact row and the order
// creation read. endEditing on the view leads here as well, which is how a tap on 确认订单 or on the
// address book settles a number still being typed.
void TLFJPTianXieOrderVC::textFieldDidEndEditing(UITextField& field)
{
    auto typed = field.text();
    if (typed.empty()) {
        showToastWithMessage(std::string("请输入手机号码"));
    } else if (!TLBCheckRule::tlCheckMobileNumber(typed)) {
        showToastWithMessage(std::string("请输入正确的手机号"));
        field.setText(std::string());
    } else {
        strPhone = typed;
    }
}

void TLFJPTianXieOrderVC::setNeedsReceipt(bool isOn)
{
    isNeedBaoXiaoPingZheng = isOn;
    // Going back to 1 lets the order pass without an address. The address itself stays in
    // dicAddress for the case that the switch is turned on again.
    if (!isOn)
        intYouJi = 1;
    if (tabvOrder_TX)
        tabvOrder_TX->reloadData();
}

// MARK: - The table

std::optional<long> TLFJPTianXieOrderVC::numberOfSectionsInTableView(UITableView&) { return 5; }

long TLFJPTianXieOrderVC::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    switch (section) {
    case 0:
    case 2:
        return 1;
    case 1:
        // A header, one row for each passenger and the contact number: 2 passengers give 4 rows.
        return static_cast<long>(arrDJR.size()) + 2;
    case 3:
        // Without a receipt only the switch is shown. Collecting at the airport adds the delivery
        // row, and any other way adds the address row as well.
        return !isNeedBaoXiaoPingZheng ? 1 : intYouJi == 4 ? 2 : 3;
    case 4:
        return 3;
    default:
        return 0;
    }
}

std::optional<CGFloat> TLFJPTianXieOrderVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    double scale = ControlStyle::screenWidth() / 320;
    // The card scales with the screen width over a base of 320, plus 39 fixed points. A single leg
    // on a 375 point screen gives 178 * 1.17 + 39, about 248.
    if (indexPath.section() == 0)
        return scale * (arrFlights.size() == 2 ? 173 : 178) + 39;
    if (indexPath.section() == 3 && indexPath.row() == 2)
        return dicAddress.is_object() ? 95 : 44;
    // The price row takes 91 points per leg, or 131 if any passenger is a child. Two legs double
    // this to 182 and 262; with other ticket counts the row falls back to 44.
    if (indexPath.section() == 4 && indexPath.row() == 1) {
        bool hasChild = std::any_of(arrDJR.begin(), arrDJR.end(),
            [](const auto& passenger) { return passenger && passenger->ageType == TLFJPDengJiRenModel::childAge; });
        auto tickets = modOrder_TX ? modOrder_TX->tickets.size() : 0;
        if (tickets == 1)
            return hasChild ? 131 : 91;
        if (tickets == 2)
            return hasChild ? 262 : 182;
    }
    return 44;
}

std::optional<CGFloat> TLFJPTianXieOrderVC::tableViewHeightForFooterInSection(UITableView&, long section)
{
    return section == 0 ? 0 : 15;
}

std::vector<Ref<TLFJPOrderDetailTicketModel>> TLFJPTianXieOrderVC::ticketsCardInf() const
{
    std::vector<Ref<TLFJPOrderDetailTicketModel>> cards;
    for (size_t leg = 0; leg < arrTicket.size(); ++leg) {
        const auto& ticket = arrTicket[leg];
        auto card = std::make_shared<TLFJPOrderDetailTicketModel>();
        card->toSelf(ticket);
        // The service sends date and time in one text. The date goes to the card and the time to
        // its facts, so the assignments after toSelf overwrite whatever it put into these two
        // fields.
        card->cfrq = dateOf(JsonField::textOrNumber(ticket, "qfsj"));
        card->ddrq = dateOf(JsonField::textOrNumber(ticket, "ddsj"));
        auto facts = std::make_shared<TLFJPOrderDetailCku>();
        // The cities are not read from the ticket but follow the trip: leg 0 goes from deptCity to
        // arrCity, and a later leg is the same route reversed.
        facts->cfcsm = leg == 0 ? deptCity : arrCity;
        facts->ddcsm = leg == 0 ? arrCity : deptCity;
        facts->hkgsm = JsonField::textOrNumber(ticket, "hkgs");
        facts->hbh = JsonField::textOrNumber(ticket, "hbh");
        facts->gx = JsonDescription::boolValue(ticket.is_object() ? ticket.value("gx", Json()) : Json());
        facts->qfjcm = JsonField::textOrNumber(ticket, "qfjc");
        facts->qfhzl = JsonField::textOrNumber(ticket, "qfhzl");
        facts->qfsj = timeOf(JsonField::textOrNumber(ticket, "qfsj"));
        facts->ddjcm = JsonField::textOrNumber(ticket, "ddjc");
        facts->ddhzl = JsonField::textOrNumber(ticket, "ddhzl");
        facts->ddsj = timeOf(JsonField::textOrNumber(ticket, "ddsj"));
        facts->xcls = JsonField::textOrNumber(ticket, "xcls");
        card->cku = facts;
        const auto& stops = leg == 0 ? arrQCjcm : arrFCjcm;
        if (stops.is_array() && !stops.empty()) {
            // toSelf may already have filled jt from the ticket. Stops from the separate request
            // replace those instead of being added to them; without such stops jt stays as it is.
            card->jt.clear();
            // The outbound card names its first stop, a return card every stop.
            for (size_t index = 0; index < (leg == 0 ? 1 : stops.size()); ++index) {
                auto stop = std::make_shared<TLFJPOrderDetailJT>();
                stop->toSelf(stops[index]);
                card->jt.push_back(stop);
            }
        }
        cards.push_back(card);
    }
    return cards;
}

Ref<UITableViewCell> TLFJPTianXieOrderVC::tableViewCellForRowAtIndexPath(
    UITableView& table, const NSIndexPath& indexPath)
{
    long section = indexPath.section();
    long row = indexPath.row();
    if (section == 0) {
        auto cell = reusedCell<TLFJPOrderDetailCardCell>(table, "TLFJPOrderDetailCardCell");
        cell->setTickets(ticketsCardInf());
        return cell;
    }
    auto owner = self<TLFJPTianXieOrderVC>();
    if (section == 1) {
        // The header and the contact row share one class. With 2 passengers, rows 1 and 2 are
        // passengers and row 3, the first one past the list, is the contact number.
        if (row == 0 || row > static_cast<long>(arrDJR.size())) {
            // Apart, so the contact number's field is never a reused header's.
            auto cell = reusedCell<TLFJPLianXiRenCell>(table, row == 0 ? "TLFJPLianXiRenCell0" : "TLFJPLianXiRenCell1");
            cell->yuDingMsgVC = owner;
            cell->delegate = std::static_pointer_cast<TLFJPLianXiRenCellDelegate>(owner);
            cell->setTypeName(row == 0 ? 0 : 1);
            if (row == 0) {
                cell->getDJRCountInf(arrDJR);
                return cell;
            }
            // Keeps hold of the field on screen for toBuyBtnClicked. Its text comes from strPhone,
            // so a reload puts back the last accepted number in place of one half typed.
            phoneTextField = cell->lianXiRenTF;
            phoneTextField->setText(strPhone);
            phoneTextField->delegate = std::static_pointer_cast<UITextFieldDelegate>(owner);
            return cell;
        }
        auto cell = reusedCell<TLFJPDengJiRenDetailCell>(table, "TLFJPDengJiRenDetailCell");
        cell->tianXieOrderVC = owner;
        cell->writeNewValueToCell(arrDJR[static_cast<size_t>(row - 1)]);
        return cell;
    }
    if (section == 2) {
        auto cell = reusedCell<TLFJPDefaultArrowCell>(table, "TLFJPDefaultArrowCell");
        cell->setTypeName(0);
        cell->labDetail->setText("￥20.00x" + strBXFS + "份");
        return cell;
    }
    if (section == 3) {
        if (row == 0) {
            auto cell = reusedCell<TLFJPDefaultSwitchCell>(table, "TLFJPDefaultSwitchCell");
            cell->tianXieOrderVC = owner;
            cell->setTypeName(0);
            return cell;
        }
        auto cell = reusedCell<TLFJPDefaultArrowCell>(table, "TLFJPDefaultArrowCell");
        cell->setModel(modOrder_TX);
        if (row == 1) {
            cell->setTypeName(1);
            cell->labDetail->setText(getYouJiType());
        } else {
            cell->setTypeName(3);
            cell->setAddressDic(dicAddress);
        }
        return cell;
    }
    // Only section 4 gets this far: the price details stand in row 1, between two message rows of
    // which only the last one receives the order.
    if (row == 1) {
        auto cell = reusedCell<TLFJPPriceDetailCell>(table, "TLFJPPriceDetailCell");
        cell->setModel(modOrder_TX);
        return cell;
    }
    auto cell = reusedCell<TLFJPPriceMsgCell>(table, "TLFJPPriceMsgCell");
    cell->setTypeName(row == 0 ? 0 : 1);
    if (row == 2)
        cell->setModel(modOrder_TX);
    return cell;
}

void TLFJPTianXieOrderVC::tableViewDidSelectRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath)
{
    // Opening another screen runs code outside this class that may let go of this one, so a local
    // reference holds it until the method ends.
    auto protectedSelf = self<TLFJPTianXieOrderVC>();
    table.deselectRowAtIndexPath(indexPath, true);
    if (indexPath.section() == 2) {
        if (arrDJR.empty()) {
            showToastWithMessage(std::string("请选择登机人"));
            return;
        }
        auto insurance = std::make_shared<TLFJPBaoXianVC>();
        // The list is copied but its records are shared, so a change made to a passenger on the
        // insurance screen is seen here as well.
        insurance->arrDJR = arrDJR;
        if (auto navigation = navigationController())
            navigation->pushViewController(insurance, true);
        return;
    }
    // The header and the contact row are shut out by these bounds, which also guarantees
    // editPassenger a valid index.
    if (indexPath.section() == 1 && indexPath.row() >= 1 && indexPath.row() <= static_cast<long>(arrDJR.size())) {
        editPassenger(static_cast<size_t>(indexPath.row() - 1));
        return;
    }
    if (indexPath.section() == 3 && indexPath.row() == 1) {
        auto types = std::make_shared<TLFJPYouJiTypeVC>();
        types->intYouJi = intYouJi;
        types->arrJcs = arrJTParams;
        types->strGuiTaiId = strGuiTaiID;
        if (auto navigation = navigationController())
            navigation->pushViewController(types, true);
        return;
    }
    if (indexPath.section() == 3 && indexPath.row() == 2) {
        WeakRef<TLFJPTianXieOrderVC> weakSelf = self<TLFJPTianXieOrderVC>();
        // This callback takes over whatever address is chosen. An argument without JSON becomes
        // null, which toBuyBtnClicked treats as no address.
        Value chosen(Value::Callback([weakSelf](const Values& arguments) {
            auto strongSelf = weakSelf.lock();
            if (strongSelf && !arguments.empty()) {
                strongSelf->dicAddress = arguments[0].jsonOr(Json());
                strongSelf->tabvOrder_TX->reloadData();
            }
            return Value();
        }));
        Value edited(Value::Callback([weakSelf](const Values& arguments) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf || arguments.empty())
                return Value();
            auto address = arguments[0].jsonOr(Json());
            // An edited address is taken over only if its id is that of the address in use. With
            // none chosen, or when another one was edited, the form stays as it is.
            if (strongSelf->dicAddress.is_object() && address.is_object()
                && JsonField::textOrNumber(address, "id") == JsonField::textOrNumber(strongSelf->dicAddress, "id")) {
                strongSelf->dicAddress = address;
                strongSelf->tabvOrder_TX->reloadData();
            }
            return Value();
        }));
        // The receiver is reached by name, so the values must stand in the order of the selector's
        // parts: navigation controller, this screen, the callback for a choice, the callback for
        // an edit.
        TLBCommonTool::sendMessageToPodManager("TLMAirTicketManager",
            "pushShouHuoDiZhiVCFromNav:fromVC:reflashVCblock:editReflashBlock:",
            { Value(navigationController()), Value(std::static_pointer_cast<NSObject>(protectedSelf)), chosen,
                edited });
    }
}

// MARK: - Editing a passenger

void TLFJPTianXieOrderVC::editPassenger(size_t index)
{
    auto editor = std::make_shared<TLFJPModifyDengJiRenVC>();
    editor->pageType = 0;
    editor->model = arrDJR[index];
    WeakRef<TLFJPTianXieOrderVC> weakSelf = self<TLFJPTianXieOrderVC>();
    // The record is captured and not its index, because a deletion further up would make the index
    // point at another passenger.
    auto edited = arrDJR[index];
    editor->modifyBlock = [weakSelf, edited](const Values& arguments) {
        auto strongSelf = weakSelf.lock();
        auto saved
            = arguments.empty() ? nullptr : std::dynamic_pointer_cast<TLFJPDengJiRenModel>(arguments[0].object());
        if (!strongSelf || !saved)
            return Value();
        // The passenger edited, wherever it stands now.
        auto found = std::find(strongSelf->arrDJR.begin(), strongSelf->arrDJR.end(), edited);
        if (found == strongSelf->arrDJR.end())
            return Value();
        *found = saved;
        strongSelf->tabvOrder_TX->reloadData();
        // An edited passenger may cost something else, so the order is priced again with a fresh
        // count of retries, just as after a new choice of passengers.
        strongSelf->_repricings = 0;
        strongSelf->req_changeOrder_URL();
        return Value();
    };
    if (auto navigation = navigationController())
        navigation->pushViewController(editor, true);
}

// MARK: - The address book

std::string TLFJPTianXieOrderVC::mobileOfContact(const std::string& number)
{
    static const Regex digit("^[0-9]{1}$");
    // Keeps the digits only and then drops a leading 86, the country code of China. For example
    // "+86 138-00" becomes "8613800" and then "13800". A number stored without the code passes
    // through with just its separators removed.
    std::string digits;
    for (char character : number) {
        if (digit.matchesWhole(std::string(1, character)))
            digits += character;
    }
    if (digits.rfind("86", 0) == 0)
        digits.erase(0, 2);
    return digits;
}

void TLFJPTianXieOrderVC::lianXinRenBtnClicked()
{
    view()->endEditing(true);
    auto book = ABAddressBook::create();
    WeakRef<TLFJPTianXieOrderVC> weakSelf = self<TLFJPTianXieOrderVC>();
    // The callback captures the address book, which keeps it alive until the person has answered
    // and then hands it to the picker.
    book->requestAccess([weakSelf, book](bool granted) {
        // The answer on access may arrive on another thread, while screens may be presented only
        // on the main one.
        DispatchQueue::main()->async([weakSelf, book, granted] {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf || !granted)
                return;
            auto picker = ABPeoplePickerNavigationController::pickerWithAddressBook(book);
            picker->peoplePickerDelegate
                = std::static_pointer_cast<ABPeoplePickerNavigationControllerDelegate>(strongSelf);
            // Restricts the picker to phone numbers, in keeping with the test of the property when
            // a person is selected.
            picker->displayedProperties = { ABPropertyID::Phone };
            strongSelf->presentViewController(picker, true);
        });
    });
}

void TLFJPTianXieOrderVC::peoplePickerNavigationControllerDidCancel(ABPeoplePickerNavigationController& picker)
{
    picker.dismissViewControllerAnimated(true);
}

void TLFJPTianXieOrderVC::peoplePickerNavigationControllerDidSelectPerson(
    ABPeoplePickerNavigationController& picker, const ABRecord& person, ABPropertyID property, size_t identifier)
{
    // identifier serves as an index into the phones of the person, so a value past the end is
    // ignored and the picker stays open.
    if (property != ABPropertyID::Phone || identifier >= person.phones.size())
        return;
    auto mobile = mobileOfContact(person.phones[identifier].second);
    // A number that is no mobile number keeps the picker open for another choice.
    if (!TLBCheckRule::tlCheckMobileNumber(mobile))
        return;
    // The contact row takes its text from strPhone, so the reload after the picker closes is what
    // puts the number into the field.
    strPhone = mobile;
    picker.dismissViewControllerAnimated(true);
    if (tabvOrder_TX)
        tabvOrder_TX->reloadData();
}
