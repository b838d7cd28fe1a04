/*
 * Runs the order confirmation page: it has the store price the current quantity, coupons and
 * balance choice, shows the answer, and submits the order with the figures of that answer. Each
 * change of choice goes through a new price request and is held as pending until the answer makes
 * it the priced choice; a failure brings the last priced choice back. All replies arrive in one
 * pair of methods, which tell the requests apart by address. An order that uses coupons or balance
 * first asks for the pay password, which is wiped when the submission ends. Going back releases
 * the locked seats, unless the store has already let them go.
 */
#include "src/cinema/orders/TLXZOrderQueRenVC.h"

#include "src/account/TLFUserInfo.h"
#include "src/cinema/api/JSON.h"
#include "src/cinema/api/TLModel.h"
#include "src/cinema/api/TLZuoWeiListModel.h"
#include "src/cinema/api/TLZuoWeiListRequest.h"
#include "src/cinema/core/MovieScreens.h"
#include "src/cinema/core/TLMovieBCLCode.h"
#include "src/cinema/core/TLMovieTabBarC.h"
#include "src/cinema/films/MovieToast.h"
#include "src/cinema/orders/OrderScreenParts.h"
#include "src/cinema/orders/TLCouponListVC.h"
#include "src/cinema/orders/TLGetOrderPriceRequest.h"
#include "src/cinema/orders/TLSubmitOrderParam.h"
#include "src/cinema/orders/XuanZuoDetailCell.h"
#include "src/foundation/ReplyId.h"
#include "src/foundation/TLBCheckRule.h"
#include "src/foundation/TLBCommonTool.h"
#include "src/foundation/TLBMoneyCompute.h"
#include "src/foundation/TLBTool.h"
#include "src/network/Reachability.h"
#include "src/network/RequestFailure.h"
#include "src/network/TLCNetworkManager.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"

#include "platform/core/Decimal.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UISwitch.h"
#include "platform/ui/UITapGestureRecognizer.h"
#include "platform/ui/UITextField.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>

TULO_REGISTER_CLASS(TLXZOrderQueRenVC, TULO_PROPERTY(productID), TULO_PROPERTY(setIdList), TULO_PROPERTY(setNums),
    TULO_PROPERTY(lockSeatOrderID), TULO_PROPERTY(filmID), TULO_PROPERTY(strLastVPageName))

namespace {

constexpr const char* noNetworkText = RequestFailure::networkMessage;

CGSize orderScreenSize() { return UIScreen::mainScreen()->bounds().size; }

Ref<UIColor> orderRed() { return UIColor::colorWithRed(0.78, 0, 0, 1); }
Ref<UIColor> orderGrey() { return UIColor::colorWithWhite(0.6, 1); }

Ref<UILabel> orderLabel(const CGRect& frame, double size, const Ref<UIColor>& color, const std::string& text = {})
{
    auto label = std::make_shared<UILabel>();
    label->initWithFrame(frame);
    label->setFont(UIFont::systemFontOfSize(size));
    label->setTextColor(color);
    label->setBackgroundColor(UIColor::clearColor());
    label->setText(text);
    return label;
}

std::string yuanOf(const std::string& amount) { return "￥" + TLBMoneyCompute::twoPlacesOrUnknown(amount); }

// Answers 99 when there is no user or the status text does not start with a number.
// judgeUserCountState has no case for 99, so an unknown status is refused without a message.
long long accountStatus()
{
    auto user = TLFUserInfo::shared();
    auto text = user ? user->virtualAccountStatus : std::string();
    char* end = nullptr;
    long long status = std::strtoll(text.c_str(), &end, 10);
    return end == text.c_str() ? 99 : status;
}

Json replyData(const Json& result)
{
    TLModel model;
    model.initWithJSON(result);
    return model.body;
}

}

// The password's bytes are overwritten, not merely released, and the four requests are cancelled
// so that none goes on working for a page that no longer exists.
TLXZOrderQueRenVC::~TLXZOrderQueRenVC()
{
    payPassWorld.assign(payPassWorld.size(), '\0');
    for (const Ref<TLFMovieBaseReq>& request :
        std::initializer_list<Ref<TLFMovieBaseReq>> { submitRequest, priceRequest, unlockRequest, _lockCheck })
        if (request)
            request->cancelRequest();
}

void TLXZOrderQueRenVC::viewDidLoad()
{
    TLBaseMovieVC::viewDidLoad();
    isCashier = true;
    isSupportShouShiBack = false;
    // The starting quantity also counts as the priced one, so that a failure of the very first
    // price request restores a usable number.
    numbersProduct = startingQuantity();
    _pricedQuantity = numbersProduct;
    isUseBanlance = 0;
    // The number must be read before createViews, which passes it on to the phone cell.
    phoneNumber = DHQPayMessageCell::getUserPhone();
    createViews();
    initGetOrderPriceHttpRequest();
}

void TLXZOrderQueRenVC::viewWillDisappear(bool animated)
{
    TLBaseMovieVC::viewWillDisappear(animated);
    // The password prompt is closed together with the page, so it does not stay open over the next
    // one.
    if (_passwordAlert && _passwordAlert->isVisible())
        _passwordAlert->dismissWithClickedButtonIndex(0, false);
}

// This decides whether the table has its fourth section, the balance row. The settings are looked
// up afresh on each call.
bool TLXZOrderQueRenVC::balanceAllowed() const
{
    return JsonField::longLongValue(siteSettings(), "MovieShareMessage_canUseBanlanceKey") != 0;
}

Json TLXZOrderQueRenVC::siteSettings() const
{
    Json settings;
    auto navigation = navigationController();
    // The cast gives null when the page has no navigation, no tab bar or a different kind of tab
    // bar; the settings then come from the stored copy, as they do when the tab bar's own are
    // empty.
    if (auto root = std::dynamic_pointer_cast<TLMovieTabBarC>(navigation ? navigation->tabBarController() : nullptr))
        settings = root->movieShareMessageSetDic;
    if (!settings.is_object() || settings.empty())
        settings = TLBTool::getNSUserDefaultsValueForKey("MovieTotailSystemSet");
    return settings;
}

void TLXZOrderQueRenVC::createViews()
{
    auto size = orderScreenSize();
    auto self_ = self<TLXZOrderQueRenVC>();
    view()->setBackgroundColor(UIColor::colorWithWhite(239 / 255.0, 1));
    createNavBarViewWithTitle("下单确认");
    createNavLeftBtnWithItem(SBNavItem(std::string()), TLBControlAction { self_, &TLXZOrderQueRenVC::btnClickBack });

    orderTableView = std::make_shared<UITableView>();
    orderTableView->initWithFrame(CGRectMake(0, 64, size.width, size.height - 64), UITableViewStyle::Plain);
    orderTableView->setBackgroundColor(UIColor::colorWithWhite(239 / 255.0, 1));
    orderTableView->separatorStyle = UITableViewCellSeparatorStyle::None;
    // The table runs on beneath the bottom bar; the inset lets the last row scroll clear of it.
    orderTableView->setContentInset(UIEdgeInsetsMake(0, 0, 50, 0));
    orderTableView->setDataSource(std::static_pointer_cast<UITableViewDataSource>(self_));
    orderTableView->setDelegate(std::static_pointer_cast<UITableViewDelegate>(self_));
    auto closeKeyboard = std::make_shared<UITapGestureRecognizer>();
    closeKeyboard->initWithTarget(self_, &TLXZOrderQueRenVC::tapTable);
    // Taps must still reach the rows and switches. If the recognizer cancelled them, closing the
    // keyboard would swallow the tap that opens the coupon picker.
    closeKeyboard->cancelsTouchesInView = false;
    orderTableView->addGestureRecognizer(closeKeyboard);
    view()->addSubview(orderTableView);

    // The ticket and phone cells are kept as members instead of being dequeued, because they are
    // filled when a price arrives, not when the table asks for them, and the row height is read
    // from the ticket cell's frame.
    ticketCell = std::make_shared<XuanZuoDetailCell>();
    ticketCell->initWithStyle(UITableViewCellStyle::Default, "XuanZuoDetailCell");
    ticketCell->setTlOrder(0);
    payMessageCell = std::make_shared<DHQPayMessageCell>();
    payMessageCell->initWithStyle(UITableViewCellStyle::Default, "DHQPayMessageCell");
    payMessageCell->delegate = std::static_pointer_cast<DHQPayMessageCelldelegate>(self_);
    // Both amounts show as zero until the first price answer replaces them.
    payMessageCell->setContent(Decimal::zero(), phoneNumber, Decimal::zero());

    auto bar = OrderScreenParts::bottomBar(size);
    totalLabel = orderLabel(CGRectMake(15, 20, size.width - 125, 15), 13, UIColor::blackColor(), "应付 ： ");
    bar->addSubview(totalLabel);
    submitButton = TLBButton::getTypeB20WithFrame(CGRectMake(size.width - 100, 7, 90, 36),
        TLBControlAction { self_, &TLXZOrderQueRenVC::payBtnClick }, "确认下单");
    bar->addSubview(submitButton);
    view()->addSubview(bar);
}

// MARK: - Table

std::optional<long> TLXZOrderQueRenVC::numberOfSectionsInTableView(UITableView&) { return balanceAllowed() ? 4 : 3; }

Ref<UITableViewCell> TLXZOrderQueRenVC::productCell() const { return ticketCell; }

void TLXZOrderQueRenVC::fillProductCell(const Ref<TLProductitem>& product)
{
    ticketCell->senContentyingPiaoInfo(product, phoneNumber);
}

Ref<UITableViewCell> TLXZOrderQueRenVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    auto width = orderScreenSize().width;
    // Section 0 is the product, 1 the phone and amounts, 2 the coupons and 3 the balance. The last
    // comes up only when numberOfSectionsInTableView answers 4.
    switch (indexPath.section()) {
    case 0:
        return productCell();
    case 1:
        return payMessageCell;
    case 2: {
        // Only one row uses this identifier, so couponValueLabel and couponArrow, set when the
        // cell is made, go on pointing into the cell that is shown. Until then they are null,
        // which refreshCouponRow checks for.
        auto cell = tableView.dequeueReusableCellWithIdentifier("couponcell");
        if (!cell) {
            cell = std::make_shared<UITableViewCell>();
            cell->initWithStyle(UITableViewCellStyle::Default, "couponcell");
            cell->selectionStyle = UITableViewCellSelectionStyle::None;
            cell->setBackgroundColor(UIColor::whiteColor());
            std::string title = "使用优惠券 : ";
            auto font = UIFont::systemFontOfSize(15);
            double titleWidth = TextMetrics::sizeWithFont(title, font).width;
            auto titleLabel = orderLabel(CGRectMake(15, 0, titleWidth, 45), 15, UIColor::blackColor(), title);
            cell->contentView()->addSubview(titleLabel);
            couponValueLabel = orderLabel(
                CGRectMake(titleWidth + 15, 15, width - titleWidth - 15, 15), 13, orderGrey(), "请选择你的优惠券");
            cell->contentView()->addSubview(couponValueLabel);
            couponArrow = std::make_shared<UIImageView>();
            couponArrow->initWithFrame(CGRectMake(width - 30, 15, 15, 15));
            couponArrow->setImage(UIImage::imageNamed("icon_charge_jiantou_small"));
            cell->contentView()->addSubview(couponArrow);
        }
        // Filling on each request for the cell covers a row that first scrolls into view after the
        // price has arrived.
        refreshCouponRow();
        return cell;
    }
    default: {
        auto cell = tableView.dequeueReusableCellWithIdentifier("balancecell");
        if (!cell) {
            cell = std::make_shared<UITableViewCell>();
            cell->initWithStyle(UITableViewCellStyle::Default, "balancecell");
            cell->selectionStyle = UITableViewCellSelectionStyle::None;
            cell->setBackgroundColor(UIColor::whiteColor());
            cell->contentView()->addSubview(
                orderLabel(CGRectMake(15, 0, 80, 45), 15, UIColor::blackColor(), "可用余额 : "));
            // The label and the switch are created in the same step, so code that finds
            // balanceLabel set may use balanceSwitch too.
            balanceLabel = orderLabel(CGRectMake(90, 15, width - 105, 15), 13, orderRed(), "￥0.00");
            cell->contentView()->addSubview(balanceLabel);
            balanceSwitch = std::make_shared<UISwitch>();
            balanceSwitch->initWithFrame(CGRectMake(width - 65, 7, 51, 31));
            balanceSwitch->addTarget(
                self<TLXZOrderQueRenVC>(), &TLXZOrderQueRenVC::usableSwitchValueChanged, UIControlEvents::ValueChanged);
            cell->contentView()->addSubview(balanceSwitch);
        }
        refreshBalanceRow();
        return cell;
    }
    }
}

std::optional<CGFloat> TLXZOrderQueRenVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    switch (indexPath.section()) {
    case 0:
        // The cell's height comes from its content and can be fractional; rounding up keeps the
        // last line from being cut.
        return std::ceil(productCell()->frame().size.height);
    case 1:
        // The phone cell needs the taller layout only when there is a discount to show. Without a
        // price yet, it has the plain height.
        return orderPriceModel && TLBMoneyCompute::isAboveZero(orderPriceModel->discountTotal)
            ? DHQPayMessageCell::discountHeight
            : DHQPayMessageCell::plainHeight;
    default:
        return 45;
    }
}

std::optional<CGFloat> TLXZOrderQueRenVC::tableViewHeightForHeaderInSection(UITableView&, long section)
{
    return section == 0 ? 0 : headerHeight();
}

Ref<UIView> TLXZOrderQueRenVC::tableViewViewForHeaderInSection(UITableView&, long section)
{
    if (section == 0)
        return nullptr;
    return OrderScreenParts::sectionBand(orderScreenSize().width, headerHeight());
}

void TLXZOrderQueRenVC::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    tableView.deselectRowAtIndexPath(indexPath, false);
    // The coupon row reacts only once a price is known and it lists at least one coupon; before
    // that a tap does nothing.
    if (indexPath.section() == 2 && orderPriceModel && !orderPriceModel->couponList.empty())
        openCouponPicker();
}

// Three states are told apart: no price yet shows the prompt with its arrow, a price without
// coupons says so and hides the arrow, and otherwise the row is open for picking. With two coupons
// applied it shows their total followed by 2张.
void TLXZOrderQueRenVC::refreshCouponRow()
{
    if (!couponValueLabel)
        return;
    if (!orderPriceModel || orderPriceModel->couponList.empty()) {
        couponValueLabel->setText(orderPriceModel ? "暂无可用优惠券" : "请选择你的优惠券");
        couponArrow->setHidden(orderPriceModel != nullptr);
        return;
    }
    couponArrow->setHidden(false);
    // What counts here are the coupons the store applied, which can be fewer than the user picked.
    auto applied = orderPriceModel->canSelectCouponArray.size();
    if (applied > 0)
        couponValueLabel->setText(yuanOf(orderPriceModel->couponTotal) + "     " + std::to_string(applied) + "张");
    else
        couponValueLabel->setText("请选择你的优惠券");
}

void TLXZOrderQueRenVC::refreshBalanceRow()
{
    if (!balanceLabel || !orderPriceModel)
        return;
    if (!TLBMoneyCompute::isAboveZero(orderPriceModel->balance)) {
        balanceLabel->setText("暂无可用余额");
        balanceLabel->setTextColor(orderGrey());
        balanceSwitch->setHidden(true);
        return;
    }
    balanceLabel->setText(yuanOf(orderPriceModel->balance));
    balanceLabel->setTextColor(orderRed());
    balanceSwitch->setOn(isUseBanlance == 1, false);
    // When coupons already bring the total to zero there is nothing left for the balance to pay,
    // so the switch is hidden. If the balance is in use it stays visible even at a zero total,
    // since otherwise the user could not turn it off again.
    balanceSwitch->setHidden(!(isUseBanlance == 1 || TLBMoneyCompute::isAboveZero(orderPriceModel->total)));
}

// Requires orderPriceModel to be set; requestFinished calls this right after creating it.
void TLXZOrderQueRenVC::setcontentForPage()
{
    auto product = orderPriceModel->productList.empty() ? nullptr : orderPriceModel->productList.front();
    // The product cell is filled before reloadData because the table takes the height of row 0
    // from that cell. Reloading first would lay it out with the old height.
    fillProductCell(product);
    payMessageCell->setContent(Decimal::fromString(orderPriceModel->productTotal), phoneNumber,
        Decimal::fromString(orderPriceModel->discountTotal));
    orderTableView->reloadData();
    totalLabel->setAttributedText(OrderScreenParts::amountToPay(orderPriceModel->total));
    refreshCouponRow();
    refreshBalanceRow();
}

// MARK: - Requests

bool TLXZOrderQueRenVC::isBusy() const
{
    // A running price request does not count as busy here: going back stays possible meanwhile,
    // and payBtnClick tests for it separately.
    return (submitRequest && submitRequest->isLoading) || (unlockRequest && unlockRequest->isLoading);
}

void TLXZOrderQueRenVC::noNetReflash() { initGetOrderPriceHttpRequest(); }

// Prices the choice as it stands now. The earlier request is cancelled first, so when the user
// changes their mind quickly only the answer to the latest choice reaches the page.
void TLXZOrderQueRenVC::initGetOrderPriceHttpRequest()
{
    if (priceRequest)
        priceRequest->cancelRequest();
    priceRequest = std::make_shared<TLGetOrderPriceRequest>();
    priceRequest->setNetHUDShowView(view());
    priceRequest->orderType = orderKind();
    priceRequest->isUseBanlance = isUseBanlance;
    // The line sent for pricing holds just the id, the quantity and the seats; names and amounts
    // come back from the store.
    auto product = std::make_shared<TLProductitem>();
    product->productID = productID;
    product->productQuantity = static_cast<std::int32_t>(numbersProduct);
    product->setIdList = setIdList;
    priceRequest->productList = { product };
    priceRequest->couponList = couponsArray;
    // These three remember what this request asks for. requestFinished moves them to the priced
    // set, while after a failure restorePricedChoice falls back to the older priced set. If the
    // balance is switched on and the request fails, _pricedBalance is still 0 and the switch
    // returns to off.
    _pendingCoupons = couponsArray;
    _pendingBalance = isUseBanlance;
    _pendingQuantity = numbersProduct;
    priceRequest->startFor(std::static_pointer_cast<TLFMovieRequestOwner>(self<TLXZOrderQueRenVC>()));
}

void TLXZOrderQueRenVC::restorePricedChoice()
{
    couponsArray = _pricedCoupons;
    isUseBanlance = _pricedBalance;
    numbersProduct = _pricedQuantity;
    if (orderPriceModel)
        for (const auto& coupon : orderPriceModel->couponList)
            coupon->check = std::find(_pricedCoupons.begin(), _pricedCoupons.end(), coupon) != _pricedCoupons.end();
    // Set here as well because refreshBalanceRow returns early while there is no price, and the
    // switch would then keep the failed choice.
    if (balanceSwitch)
        balanceSwitch->setOn(isUseBanlance == 1, false);
    refreshBalanceRow();
    pricedChoiceRestored();
}

// Needs a non-null orderPriceModel, which payBtnClick checks before it leads here, directly or
// through the password prompt. When the endpoint is not secure nothing is sent: the user sees the
// network message and the typed password is wiped.
void TLXZOrderQueRenVC::initRequest()
{
    if (!TLSubmitorderRequest::endpointIsSecure()) {
        MovieToast::show(noNetworkText);
        endSubmission();
        return;
    }
    if (submitRequest)
        submitRequest->cancelRequest();
    submitRequest = std::make_shared<TLSubmitorderRequest>();
    submitRequest->setNetHUDShowView(view());
    auto& param = *submitRequest->param;
    param.orderType = orderKind();
    // The list is copied but its lines are shared, so the seats set next land on the price model's
    // own first line. They have to be set here because lines read from a reply do not contain the
    // seat ids.
    param.productList = orderPriceModel->productList;
    if (!param.productList.empty() && param.productList.front())
        param.productList.front()->setIdList = setIdList;
    // The coupons the store applied to the price shown, never others picked that it did not take: the order and the
    // pay-password check then agree on what is used.
    param.couponList = orderPriceModel->canSelectCouponArray;
    param.mobile = phoneNumber;
    // The amounts are the strings of the last price answer, passed on without calculating, so the
    // submission matches what the page displays.
    param.productTotal = orderPriceModel->productTotal;
    param.discountTotal = orderPriceModel->discountTotal;
    param.couponTotal = orderPriceModel->couponTotal;
    param.balanceTotal = orderPriceModel->balanceTotal;
    param.total = orderPriceModel->total;
    param.isUseBanlance = isUseBanlance;
    param.payPassword = payPassWorld;
    param.lockSeatOrderID = lockSeatOrderID;
    // However the submission ends, an expired session included, the typed password does not stay in memory.
    submitRequest->addBlockRequestEnded([weakSelf = weakSelf<TLXZOrderQueRenVC>()] {
        // The page owns the request and the request owns this block, so a strong capture would
        // keep both alive for good.
        if (auto strongSelf = weakSelf.lock())
            strongSelf->endSubmission();
    });
    submitRequest->startFor(std::static_pointer_cast<TLFMovieRequestOwner>(self<TLXZOrderQueRenVC>()));
}

// Wipes both copies of the password, the page's and the one in the request's parameters.
// Overwriting comes before clear, because clear only resets the length and leaves the characters
// in memory. Calling it again on empty strings does nothing, which matters because several paths
// of one submission end here.
void TLXZOrderQueRenVC::endSubmission()
{
    payPassWorld.assign(payPassWorld.size(), '\0');
    payPassWorld.clear();
    if (submitRequest && submitRequest->param) {
        auto& password = submitRequest->param->payPassword;
        password.assign(password.size(), '\0');
        password.clear();
    }
}

void TLXZOrderQueRenVC::requestFinished(const Json& result, TLFMovieBaseReq& request)
{
    // Keeps the page alive until this method returns, even if a step below, such as leaving the
    // screen, drops the last other reference.
    auto protectedSelf = self<TLXZOrderQueRenVC>();
    // Must be reset before the branches below, since isBusy reads it and would go on blocking the
    // submit and back buttons.
    request.isLoading = false;
    hiddenNoNetView();
    if (priceRequest && &request == priceRequest.get()) {
        orderPriceModel = std::make_shared<TLGetOrderPriceModel>();
        orderPriceModel->initWithJSON(result);
        // The answer belongs to the choice noted when the request started, so the pending values,
        // not the current members, become the priced ones.
        _pricedCoupons = _pendingCoupons;
        _pricedBalance = _pendingBalance;
        _pricedQuantity = _pendingQuantity;
        // The comparison comes first because the sizes are unsigned and the difference would wrap
        // if fewer were sent than applied. With three coupons sent and one applied, the message
        // names 2.
        if (namesUnusableCoupons() && couponsArray.size() > orderPriceModel->canSelectCouponArray.size())
            MovieToast::show("您有" + std::to_string(couponsArray.size() - orderPriceModel->canSelectCouponArray.size())
                + "张优惠券不可用");
        setcontentForPage();
        trackPage();
        return;
    }
    if (submitRequest && &request == submitRequest.get()) {
        endSubmission();
        // A saved order without its id can be neither paid nor shown: a failed submission.
        if (!ReplyId::idOf(replyData(result), "orderID")) {
            MovieToast::show(RequestFailure::unreadableMessage);
            return;
        }
        openAfterSubmission(replyData(result));
        return;
    }
    if (_lockCheck && &request == _lockCheck.get()) {
        // Dropped before the answer is handled; the request itself must not be used after this, as
        // the page's reference may have been its last.
        _lockCheck = nullptr;
        lockCheckArrived(result);
        return;
    }
    if (unlockRequest && &request == unlockRequest.get()) {
        // A release that fails does not hold the user here: the reason is shown and the page is
        // left all the same.
        if (JSON::tlfunStringForKey(replyData(result), "unlockResult") != "1") {
            // The store's reason is used only when it is a non-empty string; anything else gives
            // the fixed message.
            auto reason = result.is_object() && result.contains("failReason") ? result["failReason"] : Json();
            MovieToast::show(TLModel::isempty(reason) || !reason.is_string() ? std::string("取消锁座失败")
                                                                             : reason.get<std::string>());
        }
        jumpToYingYUanDetail();
    }
}

void TLXZOrderQueRenVC::trackPage()
{
    TLMovieBCLCode::movieXuanZuoQueRenOrderFilmId(filmID, Json(strLastVPageName));
    // Set with each priced answer and handed on by openAfterSubmission, where it becomes the next
    // page's strLastVPageName.
    strPageName = pageName;
}

// The caller has already made sure that the reply holds an order id.
void TLXZOrderQueRenVC::openAfterSubmission(const Json& data)
{
    auto orderID = JSON::tlfunStringForKey(data, "orderID");
    // A payStatus of 1 means nothing is left to pay, so the success page follows directly. With
    // any other value the order exists but is unpaid, and the payment page takes it over together
    // with its siteOrderNo.
    if (JsonField::longLongValue(data, "payStatus") == 1) {
        MovieScreens::push(navigationController(), "TLPaySuccessVC",
            { { "paySuccessType", Value(1) }, { "orderId", Value(orderID) },
                { "strLastVPageName", Value(strPageName) } });
        return;
    }
    MovieScreens::push(navigationController(), "TLXZPayQueRenVC",
        { { "fromOrdersy", Value(1LL) }, { "orderID", Value(orderID) },
            { "siteOrderNo", Value(JSON::tlfunStringForKey(data, "siteOrderNo")) },
            { "strLastVPageName", Value(strPageName) } });
}

void TLXZOrderQueRenVC::requestFail(const Json& result, TLFMovieBaseReq& request)
{
    auto protectedSelf = self<TLXZOrderQueRenVC>();
    request.isLoading = false;
    reLoadButtonClicked = false;
    // Clearing the reference is all that happens when the lock check fails: the lock is then taken
    // to be still held, and the user can go on.
    if (_lockCheck && &request == _lockCheck.get())
        _lockCheck = nullptr;
    // The page still shows the last answered price, so the choice goes back to the one that price
    // was made for.
    if (priceRequest && &request == priceRequest.get())
        restorePricedChoice();
    if (submitRequest && &request == submitRequest.get()) {
        endSubmission();
        // The store refuses an order whose figures are no longer its price (a coupon ended, the price changed): its
        // words are the toast, and the page reads the price again, so that what it shows is what the store takes.
        if (RequestFailure::ofAnswer(result).isRefused()) {
            initGetOrderPriceHttpRequest();
            // A refusal may also mean that the seats are no longer held, which a new price alone
            // would not reveal, so the seat map is read as well.
            checkLockAfterRefusal();
        }
    }
}

void TLXZOrderQueRenVC::checkLockAfterRefusal()
{
    // Only ticket orders, type 2, hold seats; without a lock number or a showtime id there is
    // nothing to look up.
    if (orderKind() != 2 || lockSeatOrderID.empty() || productID.empty())
        return;
    if (_lockCheck)
        _lockCheck->cancelRequest();
    _lockCheck = std::make_shared<TLZuoWeiListRequest>();
    _lockCheck->pageIndex = 1;
    _lockCheck->pageSize = 10;
    _lockCheck->foretellID = productID;
    _lockCheck->startFor(std::static_pointer_cast<TLFMovieRequestOwner>(self<TLXZOrderQueRenVC>()));
}

// Compares the page's seats with the fresh seat map. For two seats, both must be found and
// pickable for the lock to count as gone; if one is still taken, or missing from the map, freed is
// 1 against 2 and nothing changes.
void TLXZOrderQueRenVC::lockCheckArrived(const Json& result)
{
    auto map = std::make_shared<TLZuoWeiListModel>();
    map->initWithJSON(result);
    auto wanted = Text::componentsSeparatedByString(setIdList, ",");
    size_t freed = 0;
    for (const auto& id : wanted)
        for (const auto& seat : map->itemArray)
            if (seat && seat->seatID == id && seat->canPick())
                ++freed;
    // Every seat of the lock on sale to anyone again: the store let the lock go.
    if (wanted.empty() || freed != wanted.size())
        return;
    // From here payBtnClick returns at once, and the back button leaves without asking or sending
    // a release.
    _isLockGone = true;
    if (submitButton)
        submitButton->setEnabled(false);
}

// MARK: - Choices

bool TLXZOrderQueRenVC::judgeUserCountState()
{
    // Answers true only for status 1. The three known obstacles tell the user what is wrong and
    // turn the balance switch off; an unknown status returns false at once and leaves the switch
    // alone.
    switch (accountStatus()) {
    case 1:
        return true;
    case 0:
        showAccountAlert("未设置支付密码", "请设置支付密码后再下单", noPasswordAlertTag);
        break;
    case -2:
        showAccountAlert("账户尚未激活", "请激活后再下单", notActivatedAlertTag);
        break;
    case -1:
        MovieToast::show("账户被冻结");
        break;
    default:
        return false;
    }
    if (balanceSwitch)
        balanceSwitch->setOn(false, false);
    return false;
}

void TLXZOrderQueRenVC::showAccountAlert(const std::string& title, const std::string& message, long tag)
{
    auto alert = std::make_shared<UIAlertView>();
    // There is no cancel title, so 确定 has index 0 and 取消 index 1. The handler therefore tests
    // these two alerts for index 0, unlike the others, where it compares with
    // firstOtherButtonIndex.
    alert->initWithTitle(title, message, std::static_pointer_cast<UIAlertViewDelegate>(self<TLXZOrderQueRenVC>()),
        std::nullopt, { "确定", "取消" });
    alert->tag = tag;
    alert->show();
}

// Coupons need a working account just as the balance does, so the same check stands before the
// picker, and its messages are the only response when it fails.
void TLXZOrderQueRenVC::openCouponPicker()
{
    if (!judgeUserCountState() || !orderPriceModel)
        return;
    auto picker = std::make_shared<TLCouponListVC>();
    picker->coupArray = orderPriceModel->couponList;
    picker->totailCount = static_cast<std::int32_t>(numbersProduct);
    picker->totailMoney = orderPriceModel->productTotal;
    // The picker holds the block and may still exist when this page is gone; the weak reference
    // turns a late choice into a no-op.
    WeakRef<TLXZOrderQueRenVC> weakSelf = self<TLXZOrderQueRenVC>();
    picker->block = [weakSelf](const std::vector<Ref<TLCouponListItem>>& chosen) {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        // The picker's answer replaces the whole selection, so an empty list removes all coupons.
        // The amount in the row changes only when the new price arrives; the colour is set here
        // because refreshCouponRow touches the text alone.
        strongSelf->couponsArray = chosen;
        if (strongSelf->couponValueLabel)
            strongSelf->couponValueLabel->setTextColor(chosen.empty() ? orderGrey() : orderRed());
        strongSelf->initGetOrderPriceHttpRequest();
    };
    if (auto navigation = navigationController())
        navigation->pushViewController(picker, true);
}

void TLXZOrderQueRenVC::usableSwitchValueChanged(UIControl&)
{
    // The control has already moved when this runs, so this is the new position. It has to be read
    // before judgeUserCountState, which may switch the control off.
    bool wanted = balanceSwitch->isOn();
    bool allowed = judgeUserCountState();
    bool online = TLCNetworkManager::shareManager()->currentNetworkStatus() != TLNetworkStatus::NotReachable;
    if (allowed && online) {
        // The choice is changed only once the account and the network both allow it; otherwise
        // isUseBanlance keeps its value and no price is requested.
        isUseBanlance = wanted ? 1 : 0;
        initGetOrderPriceHttpRequest();
        return;
    }
    if (allowed && !online)
        MovieToast::show(noNetworkText);
    balanceSwitch->setOn(!wanted, false);
    if (!allowed && !online)
        MovieToast::show(noNetworkText);
    // Whatever the steps above did to the control, it ends up showing the value the page actually
    // holds.
    balanceSwitch->setOn(isUseBanlance == 1, false);
}

void TLXZOrderQueRenVC::tapTable(UIGestureRecognizer&)
{
    if (payMessageCell)
        payMessageCell->hiddenKeyBoard();
}

void TLXZOrderQueRenVC::reSetPhoneNumber(const std::string& phone) { phoneNumber = phone; }

void TLXZOrderQueRenVC::payBtnClick(UIControl&)
{
    // A price still loading blocks the submission, because the figures on the page belong to the
    // earlier choice until it arrives.
    if (_isLockGone || isBusy() || (priceRequest && priceRequest->isLoading) || !orderPriceModel)
        return;
    if (payMessageCell && payMessageCell->phoneTextField->isFirstResponder())
        payMessageCell->hiddenKeyBoard();
    auto alertOnly = [](const std::string& title, const std::string& message) {
        auto alert = std::make_shared<UIAlertView>();
        alert->initWithTitle(title, message, {}, std::nullopt, { "确定" });
        alert->show();
    };
    // An empty number is caught before the format check so that it gets its own message, asking
    // for a number instead of a correct one.
    if (phoneNumber.empty()) {
        alertOnly(emptyPhoneTitle(), "请填写电话号码");
        return;
    }
    if (!TLBCheckRule::tlCheckMobileNumber(phoneNumber)) {
        alertOnly("电话号错误", "请填写正确的电话号码");
        return;
    }
    // No password is needed when neither balance nor an applied coupon pays for anything. Picked
    // coupons that the store did not apply do not count, so an order with one picked and none
    // applied goes straight through.
    if (isUseBanlance == 0 && orderPriceModel->canSelectCouponArray.empty()) {
        // Wiping first makes sure that this order goes out with an empty password, not with one
        // typed for an earlier attempt.
        endSubmission();
        initRequest();
        return;
    }
    askForPassword();
}

void TLXZOrderQueRenVC::askForPassword()
{
    // The prompt is kept in a member so that viewWillDisappear can close it.
    _passwordAlert = std::make_shared<UIAlertView>();
    _passwordAlert->initWithTitle("输入支付密码", "",
        std::static_pointer_cast<UIAlertViewDelegate>(self<TLXZOrderQueRenVC>()), std::string("取消"), { "确定" });
    _passwordAlert->alertViewStyle = UIAlertViewStyle::SecureTextInput;
    _passwordAlert->tag = passwordAlertTag;
    // The pay password is six digits: the field raises the number pad.
    if (auto field = _passwordAlert->textFieldAtIndex(0))
        field->keyboardType = UIKeyboardType::NumberPad;
    _passwordAlert->show();
}

void TLXZOrderQueRenVC::btnClickBack(UIControl&)
{
    // While a submission or a release is running, the button does nothing, so seats are not given
    // up in the middle of an order.
    if (isBusy())
        return;
    // Nothing is held any more: the seats are chosen again on the seat page.
    if (_isLockGone) {
        if (auto navigation = navigationController())
            navigation->popViewControllerAnimated(true);
        return;
    }
    auto alert = std::make_shared<UIAlertView>();
    alert->initWithTitle("是否放弃锁座？", "", std::static_pointer_cast<UIAlertViewDelegate>(self<TLXZOrderQueRenVC>()),
        std::string("取消"), { "确定" });
    // Tag 0 matches none of the named alerts, which sends the answer to the default branch, where
    // the release is requested.
    alert->tag = 0;
    alert->show();
}

void TLXZOrderQueRenVC::alertViewClickedButtonAtIndex(UIAlertView& alert, long buttonIndex)
{
    auto protectedSelf = self<TLXZOrderQueRenVC>();
    switch (alert.tag) {
    case noPasswordAlertTag:
    case notActivatedAlertTag:
        // Index 0 is 确定 and opens the pay password page; 取消 just closes the alert.
        if (buttonIndex == 0)
            TLBCommonTool::sendMessageToPodManager("TLMMovieManager",
                "pushTLModifyPayPasswordVCFromNav:setPayPSD:", { Value(navigationController()), Value(true) });
        return;
    case passwordAlertTag: {
        auto field = alert.textFieldAtIndex(0);
        std::string typed = field ? field->text() : std::string();
        // The field is emptied whichever button was pressed, so the password does not remain in
        // the alert's text.
        if (field)
            field->setText("");
        _passwordAlert = nullptr;
        // Besides cancel, this stops a second submission in case a request has started while the
        // prompt was open.
        if (buttonIndex != alert.firstOtherButtonIndex() || isBusy())
            return;
        payPassWorld = typed;
        // The local copy is overwritten as soon as the page has its own, which endSubmission later
        // wipes.
        typed.assign(typed.size(), '\0');
        initRequest();
        return;
    }
    default:
        if (buttonIndex != alert.firstOtherButtonIndex() || isBusy())
            return;
        if (unlockRequest)
            unlockRequest->cancelRequest();
        unlockRequest = std::make_shared<TLUnLockSeatRequest>();
        unlockRequest->setNetHUDShowView(view());
        // The page is not left here but in requestFinished, once the store has answered. If the
        // request fails, the user stays on the page and can try again.
        unlockRequest->siteOrderNo = lockSeatOrderID;
        unlockRequest->startFor(std::static_pointer_cast<TLFMovieRequestOwner>(self<TLXZOrderQueRenVC>()));
    }
}

// Goes back past the seat page to the first cinema page in the navigation stack. If the user did
// not come through one, it goes back a single page.
void TLXZOrderQueRenVC::jumpToYingYUanDetail()
{
    auto navigation = navigationController();
    if (!navigation)
        return;
    for (const auto& screen : navigation->viewControllers()) {
        if (screen && screen->isMemberOfClass("TLYingYuanDetailVC")) {
            navigation->popToViewController(screen, true);
            return;
        }
    }
    navigation->popViewControllerAnimated(true);
}
