/*
 * Runs the order detail screen: it loads the order whenever the screen appears, shows it as a
 * sectioned table, and lets an unpaid order be cancelled or paid. A successful load stores the
 * order in detailModel, from which the table, the title and the bottom bar are all built. Requests
 * are held in members, and an answer counts only while its request is still the current one, so
 * replacing or clearing the member silences older answers. After a cancel the order is loaded
 * again instead of being changed locally.
 */
#include "src/airtickets/orders/TLFJPOrderDetailVC.h"

#include "src/account/TLFUserInfo.h"
#include "src/airtickets/api/TLFJPPublicUnit.h"
#include "src/airtickets/lists/TLFJPTuiQianReq.h"
#include "src/airtickets/orders/TLFJPOrderDetailCardCell.h"
#include "src/airtickets/orders/TLFJPOrderDetailModel.h"
#include "src/airtickets/orders/TLFJPOrderDetailPriceInfoCell.h"
#include "src/airtickets/orders/TLFJPOrderDetailRequest.h"
#include "src/airtickets/orders/TLFJPOrderDetailRows.h"
#include "src/airtickets/orders/TLFJPOrderListCell.h"
#include "src/airtickets/orders/TLFJPOrderWillPayCheck.h"
#include "src/airtickets/orders/TLFJPTuiGaIQianView.h"
#include "src/foundation/NamedSetters.h"
#include "src/foundation/TLBMoneyCompute.h"
#include "src/ui/base/PhoneDialing.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Decimal.h"
#include "platform/core/NSBundle.h"
#include "platform/core/Registration.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UINavigationController.h"

#include <cmath>

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFJPOrderDetailNavgaBarTitle)
TULO_REGISTER_CLASS(TLFJPOrderDetailVC, TULO_PROPERTY(tuloOrderId),
    TULO_METHOD("setTuloOrderId:",
        [](TLFJPOrderDetailVC& screen, const Values& arguments) -> Value {
            // Other code can reach these methods by name, with the arguments arriving as generic
            // values.
            screen.setTuloOrderId(NamedSetters::firstText(arguments));
            return Value();
        }),
    TULO_METHOD("refreshData",
        [](TLFJPOrderDetailVC& screen, const Values&) -> Value {
            screen.refreshData();
            return Value();
        }),
    TULO_METHOD("setCardIndex:", [](TLFJPOrderDetailVC& screen, const Values& arguments) -> Value {
        auto* index = arguments.empty() ? nullptr : arguments[0].json();
        // A missing argument or one without JSON becomes -1, which setCardIndex ignores.
        screen.setCardIndex(index ? static_cast<long>(JsonDescription::intValue(*index)) : -1);
        return Value();
    }))

namespace {

// The state in which the pay bar and the cancel button are shown.
constexpr std::int32_t unpaidState = 1;
// The state that adds the fifth section, with the change rules and the hotline.
constexpr std::int32_t ticketedState = 3;
// Compared with the order's travelType; it selects the arrow in the title and the two-leg row
// height.
constexpr std::int32_t returnTravel = 2;
// Used for the section headers' height and for the scroll handling at the end, which have to
// agree.
constexpr double detailGap = 15;
constexpr double plainRowHeight = 45;
constexpr const char* hotlineSetting = "TLFJPOrderDetailVC.changeHotline";

Ref<UILabel> titleLabel(const CGRect& frame, const std::string& text, NSTextAlignment alignment)
{
    auto label
        = TLBLabel::getWithFrame(frame, text, UIColor::whiteColor(), UIFont::boldSystemFontOfSize(17), alignment);
    return label;
}

Ref<UIImageView> detailLine(double y, double width)
{
    auto line = std::make_shared<UIImageView>();
    line->initWithFrame(CGRectMake(0, y, width, 0.5));
    line->setImage(UIImage::imageNamed("line"));
    return line;
}

}

Ref<TLFJPOrderDetailNavgaBarTitle> TLFJPOrderDetailNavgaBarTitle::fromStart(
    const std::string& start, const std::string& arrival, bool isSingle)
{
    // Leaves 68 points free on both sides for the bar's buttons. On a 320 wide screen the title is
    // 184 wide, and the two city labels take 82 each with a gap of 20 around the middle.
    double width = ControlStyle::screenWidth() - 136;
    double half = width / 2;
    auto title = std::make_shared<TLFJPOrderDetailNavgaBarTitle>();
    title->initWithFrame(CGRectMake(68, 27, width, 30));
    title->startLabel = titleLabel(CGRectMake(0, 0, half - 10, 30), start, NSTextAlignment::Right);
    title->arrivalLabel = titleLabel(CGRectMake(half + 10, 0, half - 10, 30), arrival, NSTextAlignment::Left);
    title->addSubview(title->startLabel);
    title->addSubview(title->arrivalLabel);
    // A single trip joins the cities with a dash, a return trip with an arrow picture; both are
    // centred on the middle of the title.
    if (isSingle) {
        title->addSubview(titleLabel(CGRectMake(half - 20, 0, 40, 30), "-", NSTextAlignment::Center));
    } else {
        auto arrow = std::make_shared<UIImageView>();
        arrow->initWithFrame(CGRectMake(half - 7, 10, 14, 13));
        arrow->setImage(UIImage::imageNamed("wangfan_bow"));
        title->addSubview(arrow);
    }
    return title;
}

// Stops answers that are still on their way. The callbacks hold only weak references, so an answer
// that slips through finds no screen to act on.
TLFJPOrderDetailVC::~TLFJPOrderDetailVC()
{
    if (_detailRequest)
        _detailRequest->cancelRequest();
    if (_cancelRequest)
        _cancelRequest->cancelRequest();
}

void TLFJPOrderDetailVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    createNavBarViewWithTitle(std::string());
    // The navigation bar has to exist before buttons are added to it.
    createNavLeftBtnWithItem(
        SBNavItem(std::string()), TLBControlAction { self<TLFJPOrderDetailVC>(), &TLFJPOrderDetailVC::btnClickBack });
    createNavRightBtnWithItem(SBNavItem(std::string("取消订单")),
        TLBControlAction { self<TLFJPOrderDetailVC>(), &TLFJPOrderDetailVC::cancleOrderClick });
    setSectondVcNavBar();
    // Whether the order can be cancelled is known only once it has loaded, so the button stays
    // hidden until showOrder decides.
    if (auto cancel = superNavBarView->btnRight())
        cancel->setHidden(true);
}

void TLFJPOrderDetailVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
    // Loading on each appearance brings the order up to date when the user comes back, for example
    // from paying.
    req_orderDetail_URL();
}

void TLFJPOrderDetailVC::refreshData() { req_orderDetail_URL(); }

void TLFJPOrderDetailVC::btnClickBack(UIControl&)
{
    if (_detailRequest)
        _detailRequest->cancelRequest();
    if (_cancelRequest)
        _cancelRequest->cancelRequest();
    // Clearing the members makes the callbacks' identity test fail, so a late answer cannot change
    // the screen while it is being popped.
    _detailRequest = nullptr;
    _cancelRequest = nullptr;
    if (payCheck)
        payCheck->cancelRequest();
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

// Loads the order, replacing a load still running, so only the latest request may update the
// screen. It also serves as the reload action of the no-network view.
void TLFJPOrderDetailVC::req_orderDetail_URL()
{
    if (_detailRequest)
        _detailRequest->cancelRequest();
    _detailRequest = std::make_shared<TLFJPOrderDetailRequest>();
    _detailRequest->tuloOrderId = tuloOrderId;
    // The request keeps its callbacks, and the screen keeps the request; a strong reference here
    // would tie them in a cycle.
    WeakRef<TLFJPOrderDetailVC> weakSelf = self<TLFJPOrderDetailVC>();
    // Keeps the request alive for the length of the call, even if a callback clears the member.
    auto request = _detailRequest;
    request->reqVirtualWithView(
        view(), 0,
        [weakSelf](TLBaseDataRequest& answered) {
            auto strongSelf = weakSelf.lock();
            // The address comparison drops the answer of a request that has since been replaced or
            // cleared.
            if (!strongSelf || &answered != strongSelf->_detailRequest.get())
                return;
            strongSelf->_detailRequest = nullptr;
            // A reply that produced no order model leaves the screen as it is.
            if (auto order = std::dynamic_pointer_cast<TLFJPOrderDetailModel>(answered.idResultModel))
                strongSelf->showOrder(order);
        },
        [weakSelf](TLBaseDataRequest& answered) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf || &answered != strongSelf->_detailRequest.get())
                return;
            strongSelf->_detailRequest = nullptr;
            // A reply the service refused has already been told by the request; the order on screen stays.
            if (!answered.idHandleredResult.is_null())
                return;
            // Reached only when there was no reply at all, so a retry is offered.
            strongSelf->showNoNetOnSelfWithReload(&TLFJPOrderDetailVC::req_orderDetail_URL);
        });
}

void TLFJPOrderDetailVC::showOrder(const Ref<TLFJPOrderDetailModel>& order)
{
    // Must be set first, since the table's callbacks, the bar and the title below all read it.
    detailModel = order;
    hiddenWarningView();
    double width = ControlStyle::screenWidth();
    double height = ControlStyle::screenHeight();
    bool isUnpaid = order->orderStatus == unpaidState;
    // An unpaid order needs room for the pay bar, so its table is created to end above it;
    // otherwise the table runs to the bottom of the screen. The 64 at the top is left for the
    // navigation bar.
    if (isUnpaid) {
        if (sbTableView)
            sbTableView->reloadData();
        else
            createTableViewWithFrame(CGRectMake(0, 64, width, height - 64 - bottomBarHeight), UITableViewStyle::Plain);
        sbTableView->setBackgroundColor(ControlStyle::listBackground());
    } else {
        createOrUpdateDefaultTableView();
        sbTableView->setFrame(CGRectMake(0, 64, width, height - 64));
    }
    // The bar and the cancel button follow the same test, so both disappear when a reload finds
    // the order paid or cancelled.
    isShowBottomView(isUnpaid);
    if (auto cancel = superNavBarView->btnRight())
        cancel->setHidden(!isUnpaid);
    addTitleView();
    sbTableView->showsVerticalScrollIndicator = false;
    sbTableView->reloadData();
}

void TLFJPOrderDetailVC::isShowBottomView(bool show)
{
    // The old bar is found by its tag and removed before anything else, so repeated loads do not
    // stack bars and a call with false simply clears it.
    if (auto previous = view()->viewWithTag(bottomViewTag))
        previous->removeFromSuperview();
    if (!show || !detailModel)
        return;
    double width = ControlStyle::screenWidth();
    auto bar = std::make_shared<UIImageView>();
    bar->initWithFrame(CGRectMake(0, ControlStyle::screenHeight() - bottomBarHeight, width, bottomBarHeight));
    if (auto image = UIImage::imageNamed("goodsDetail_bottom"))
        bar->setImage(image->stretchableImageWithLeftCapWidth(5, 0));
    // An image view ignores touches by default, and without this the pay button inside it would
    // not react.
    bar->userInteractionEnabled = true;
    bar->tag = bottomViewTag;
    bool hasCoupon = detailModel->couponTotal != 0;
    // With a coupon the total moves up from 17 to 10, so that its 21 points end at 31, where the
    // discount line starts.
    bar->addSubview(TLBLabel::getWithFrame(CGRectMake(10, hasCoupon ? 10 : 17, width - 120, 21),
        "￥" + TLBMoneyCompute::twoPlacesOrUnknown(detailModel->payTotal), ControlStyle::red(),
        UIFont::boldSystemFontOfSize(25)));
    if (hasCoupon)
        bar->addSubview(TLBLabel::getWithFrame(CGRectMake(10, 31, width - 120, 16),
            "已降：￥" + TLBMoneyCompute::twoPlacesOrUnknown(Decimal::fromInteger(detailModel->couponTotal)),
            ControlStyle::rgbColor(153, 153, 153), UIFont::systemFontOfSize(12)));
    bar->addSubview(TLBButton::getTypeB21WithFrame(CGRectMake(width - 105, 9, 95, 36),
        TLBControlAction { self<TLFJPOrderDetailVC>(), &TLFJPOrderDetailVC::atOncePay }, "立即支付"));
    view()->addSubview(bar);
}

// A newly loaded order starts with the outbound direction.
void TLFJPOrderDetailVC::addTitleView() { buildTitle(false); }

void TLFJPOrderDetailVC::setCardIndex(long index)
{
    // Card 0 is the outbound flight and card 1 the return; other values leave the title alone.
    if (index == 0 || index == 1)
        buildTitle(index == 1);
}

// Replaces the title in the navigation bar. Both directions use the first ticket's cities,
// exchanged for the return. Without an order, a first ticket or a bar it does nothing, and a
// ticket without these facts gives empty names.
void TLFJPOrderDetailVC::buildTitle(bool isSwapped)
{
    if (!detailModel || detailModel->tickets.empty() || !detailModel->tickets[0] || !superNavBarView)
        return;
    auto facts = detailModel->tickets[0]->cku;
    auto start = facts ? facts->cfcsm : std::string();
    auto arrival = facts ? facts->ddcsm : std::string();
    if (isSwapped)
        std::swap(start, arrival);
    // Found by tag so that a new title does not lie on top of the old one.
    if (auto previous = superNavBarView->viewWithTag(titleViewTag))
        previous->removeFromSuperview();
    auto title = TLFJPOrderDetailNavgaBarTitle::fromStart(start, arrival, detailModel->travelType != returnTravel);
    title->tag = titleViewTag;
    superNavBarView->addSubview(title);
}

std::string TLFJPOrderDetailVC::getOrderStatus(std::int32_t orderStatus)
{
    // The detail shows no state text for a code the module does not know.
    if (orderStatus < 1 || orderStatus > 6)
        return {};
    return TLFJPOrderListCell::getOrderStatus(orderStatus);
}

std::string TLFJPOrderDetailVC::changeHotline()
{
    auto setting = NSBundle::mainBundle()->setting(hotlineSetting);
    std::string number;
    // Keeps only digits and hyphens, so "12 34-5" becomes "1234-5". A setting that is absent or
    // not a string gives an empty number.
    for (char c : setting.is_string() ? setting.get<std::string>() : std::string()) {
        if ((c >= '0' && c <= '9') || c == '-')
            number += c;
    }
    return number;
}

// MARK: - Cancel and pay

void TLFJPOrderDetailVC::cancleOrderClick(UIControl&)
{
    // Refuses a second tap while a cancel is running.
    if (!_cancelGuard.take())
        return;
    _cancelRequest = std::make_shared<TLFJPOrderCancleRequest>();
    // Tied to the request before it is sent, so the guard is freed when the request ends and the
    // button works again.
    _cancelRequest->releaseWhenEnded(_cancelGuard);
    _cancelRequest->tuloOrderId = tuloOrderId;
    auto user = TLFUserInfo::shared();
    // Built here and not taken from the request's getDicParam, because the order's channel has to
    // go along as callFrom; it is 0 while no order is loaded.
    Json params { { "profileID", user ? user->profileID : std::string() },
        { "callFrom", detailModel ? detailModel->orderFrom : 0 }, { "tuloOrderId", tuloOrderId } };
    WeakRef<TLFJPOrderDetailVC> weakSelf = self<TLFJPOrderDetailVC>();
    auto request = _cancelRequest;
    request->reqVirtualWithViewHttpReqTypeParamsUrl(
        view(), 0, TLFJPPublicUnit::getFJPRequestEncryptDict(params, true), request->getStrRequestURL(),
        [weakSelf](TLBaseDataRequest& answered) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf || &answered != strongSelf->_cancelRequest.get())
                return;
            strongSelf->_cancelRequest = nullptr;
            strongSelf->showToastWithMessage(std::string("订单取消成功！"));
            // Reading the order again brings in its new state, which in turn removes the pay bar
            // and the cancel button.
            strongSelf->req_orderDetail_URL();
        },
        [weakSelf](TLBaseDataRequest& answered) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf || &answered != strongSelf->_cancelRequest.get())
                return;
            strongSelf->_cancelRequest = nullptr;
            // A cancel whose answer was lost may have been made: the order is read again and shown as the store
            // holds it; the request's toast told the network.
            if (answered.failure().readAgainIfLost([&strongSelf] { strongSelf->req_orderDetail_URL(); }))
                return;
            // Only a failure that was not a lost answer gets here, so the message can say plainly
            // that the cancel failed.
            strongSelf->showAlertWithTitle(std::string(), "订单取消失败！");
        });
}

void TLFJPOrderDetailVC::atOncePay(UIControl&)
{
    // A second tap replaces the check still running, so that only one can lead on to payment.
    if (payCheck)
        payCheck->cancelRequest();
    payCheck = std::make_shared<TLFJPOrderWillPayCheck>();
    // Passes the orderId of the loaded order, not the tuloOrderId this screen was opened with.
    payCheck->initWithCurrentVC(
        self<TLFJPOrderDetailVC>(), { { "orderId", detailModel ? detailModel->orderId : std::string() } });
    payCheck->checkOrder();
}

// MARK: - The table

std::int32_t TLFJPOrderDetailVC::deliverKind() const
{
    // Gives 0 when there is no order or no voucher, which the table treats as nothing to deliver.
    return detailModel && detailModel->itinerary ? detailModel->itinerary->deliver : 0;
}

std::optional<long> TLFJPOrderDetailVC::numberOfSectionsInTableView(UITableView&)
{
    return detailModel && detailModel->orderStatus == ticketedState ? 5L : 4L;
}

// Rows by section: flight card; order number, price and total; passengers; voucher; rules and
// hotline. Returning no rows without an order is what lets the cell method read detailModel
// unchecked.
long TLFJPOrderDetailVC::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    if (!detailModel)
        return 0;
    switch (section) {
    case 0:
        return 1;
    case 1:
        return 3;
    case 2:
        // One more than the passengers for the heading row; two passengers give three rows.
        return static_cast<long>(detailModel->passengers.size()) + 1;
    case 3: {
        auto kind = deliverKind();
        // These kinds show a heading and an address row; any other leaves the section empty.
        return kind == 2 || kind == 3 || kind == 4 ? 2 : 0;
    }
    case 4:
        return detailModel->orderStatus == ticketedState ? 2 : 0;
    default:
        return 0;
    }
}

// Creates a plain row if none can be reused. A reused one still has its old texts and arrow, so
// the caller must set both.
Ref<UITableViewCell> TLFJPOrderDetailVC::getSimpleCellWithTableView(UITableView& tableView)
{
    auto cell = std::dynamic_pointer_cast<TLFJPOrderDetailSimpleCell>(
        tableView.dequeueReusableCellWithIdentifier("simpleCell"));
    if (!cell) {
        cell = std::make_shared<TLFJPOrderDetailSimpleCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "simpleCell");
    }
    return cell;
}

Json TLFJPOrderDetailVC::getSimpleCellsDict(const NSIndexPath& indexPath) const
{
    // The answer for plain rows only; positions drawn by special cells, such as the price row,
    // fall through to an empty object.
    if (!detailModel)
        return Json::object();
    long section = indexPath.section();
    long row = indexPath.row();
    if (section == 1 && row == 0)
        return { { "title", "订单号:" + detailModel->orderId }, { "info", getOrderStatus(detailModel->orderStatus) } };
    if (section == 1 && row == 2)
        return { { "title", "应付总额:" },
            { "info", "￥" + TLBMoneyCompute::twoPlacesOrUnknown(detailModel->payTotal) } };
    if (section == 2)
        return { { "title", "登机人信息" } };
    if (section == 3)
        return { { "title", "报销信息" } };
    if (section == 4 && row == 0)
        return { { "title", "退改签说明" } };
    if (section == 4)
        return { { "title", "改签请致电" + changeHotline() } };
    return Json::object();
}

// Picks the cell by position: the card, price, passenger and voucher rows have their own classes
// and reuse identifiers, and everything left over is a plain row. The identifiers must stay
// distinct, because a dequeued cell is cast to the class expected for it.
Ref<UITableViewCell> TLFJPOrderDetailVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    long section = indexPath.section();
    long row = indexPath.row();
    if (section == 0) {
        auto cell = std::dynamic_pointer_cast<TLFJPOrderDetailCardCell>(
            tableView.dequeueReusableCellWithIdentifier("cardCell"));
        if (!cell) {
            cell = std::make_shared<TLFJPOrderDetailCardCell>();
            cell->initWithStyle(UITableViewCellStyle::Default, "cardCell");
        }
        // The first card cell is remembered because the rules sheet later asks it which ticket is
        // in view.
        if (!cardCell)
            cardCell = cell;
        cell->setTickets(detailModel->tickets);
        return cell;
    }
    if (section == 1 && row == 1) {
        auto cell = std::dynamic_pointer_cast<TLFJPOrderDetailPriceInfoCell>(
            tableView.dequeueReusableCellWithIdentifier("priceInfoCell"));
        if (!cell) {
            cell = std::make_shared<TLFJPOrderDetailPriceInfoCell>();
            cell->initWithStyle(UITableViewCellStyle::Default, "priceInfoCell");
        }
        cell->setOrderDetial(detailModel);
        return cell;
    }
    if (section == 2 && row > 0) {
        auto cell = std::dynamic_pointer_cast<TLFJPOrderDetailPeopleInfoCell>(
            tableView.dequeueReusableCellWithIdentifier("peopleInfoCell"));
        if (!cell) {
            cell = std::make_shared<TLFJPOrderDetailPeopleInfoCell>();
            cell->initWithStyle(UITableViewCellStyle::Default, "peopleInfoCell");
        }
        auto index = static_cast<size_t>(row - 1);
        // Row 0 is the heading, so row 1 shows passenger 0.
        cell->setPeopleInfo(index < detailModel->passengers.size() ? detailModel->passengers[index] : nullptr);
        return cell;
    }
    if (section == 3 && row == 1) {
        auto cell = std::dynamic_pointer_cast<TLFJPOrderDetailBaoXiaoInfoCell>(
            tableView.dequeueReusableCellWithIdentifier("baoXiaoInfoCell"));
        if (!cell) {
            cell = std::make_shared<TLFJPOrderDetailBaoXiaoInfoCell>();
            cell->initWithStyle(UITableViewCellStyle::Default, "baoXiaoInfoCell");
        }
        cell->setBaoXiaoInfo(detailModel->itinerary);
        return cell;
    }
    auto cell = std::static_pointer_cast<TLFJPOrderDetailSimpleCell>(getSimpleCellWithTableView(tableView));
    cell->setCellDict(getSimpleCellsDict(indexPath));
    // Set for every plain row, both ways, since these cells are reused; only the change rules row
    // has the arrow.
    cell->accessoryImgV->setHidden(!(section == 4 && row == 0));
    return cell;
}

// Repeats the price cell's layout: 41 or 61 at the top plus the bottom of the insurance view. An
// unpaid return trip with children takes 41 + 260 = 301. The legs are judged by travelType here
// but by the number of tickets in the cell, so the two have to agree for the content to fit. Needs
// a loaded order.
double TLFJPOrderDetailVC::priceRowHeight() const
{
    auto state = detailModel->orderStatus;
    double top = state == unpaidState || state == 5 ? 41 : 61;
    bool hasChild = false;
    if (!detailModel->tickets.empty() && detailModel->tickets[0] && detailModel->tickets[0]->fareCalc)
        hasChild = detailModel->tickets[0]->fareCalc->chdTkCnt >= 1;
    switch (detailModel->travelType) {
    case 1:
        return top + (hasChild ? 130 : 90);
    case returnTravel:
        return top + (hasChild ? 260 : 180);
    default:
        return 0;
    }
}

// In states 3 and 6 room is made for ticket numbers: 140 for one ticket and 160 for two, against
// 110 without. An unknown state collapses the row to 0. Needs a loaded order.
double TLFJPOrderDetailVC::passengerRowHeight() const
{
    switch (detailModel->orderStatus) {
    case 1:
    case 2:
    case 4:
    case 5:
        return 110;
    case 3:
    case 6:
        return detailModel->tickets.size() == 1 ? 140 : detailModel->tickets.size() == 2 ? 160 : 110;
    default:
        return 0;
    }
}

double TLFJPOrderDetailVC::voucherRowHeight() const
{
    // Measured as three lines for every kind, the counter's too, whose row shows the address alone.
    auto voucher = detailModel->itinerary;
    // Without a voucher two line breaks stand in, so three empty lines are still measured.
    auto text = voucher ? voucher->name + "\n" + voucher->phone + "\n" + voucher->detail : std::string("\n\n");
    // The list is 30 narrower than the screen and its titles take at least 60, which leaves this
    // width for the address.
    double width = ControlStyle::screenWidth() - 90;
    auto size = TextMetrics::sizeWithFont(
        text, UIFont::systemFontOfSize(14), CGSizeMake(width, 100000), NSLineBreakMode::ByWordWrapping);
    // Rounded up so that the last line is not cut. Only the address was measured, so the added 40
    // has to hold the delivery type line and the margins.
    return std::ceil(size.height) + 40;
}

std::optional<CGFloat> TLFJPOrderDetailVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    if (!detailModel)
        return 0;
    long section = indexPath.section();
    long row = indexPath.row();
    double width = ControlStyle::screenWidth();
    switch (section) {
    case 0:
        // The card scales with the screen while the 39 stays fixed: at 320 wide, two tickets give
        // 173 + 39 = 212 and one gives 217.
        return width / 320 * (detailModel->tickets.size() == 2 ? 173 : 178) + 39;
    case 1:
        return (row == 1 ? priceRowHeight() : plainRowHeight) + (detailModel->couponTotal != 0 ? 20 : 0);
    case 2:
        return row == 0 ? plainRowHeight : passengerRowHeight();
    case 3:
        return row == 0 ? plainRowHeight : voucherRowHeight();
    default:
        return plainRowHeight;
    }
}

std::optional<CGFloat> TLFJPOrderDetailVC::tableViewHeightForHeaderInSection(UITableView&, long section)
{
    if (section < 2)
        return 0.1;
    // Delivery kind 1 drops the gap for all sections from 2 on, not just the voucher's.
    // tableViewViewForHeaderInSection tests the same conditions, and the two must change together.
    return deliverKind() == 1 ? 0 : detailGap;
}

Ref<UIView> TLFJPOrderDetailVC::tableViewViewForHeaderInSection(UITableView&, long section)
{
    if (section < 2 || deliverKind() == 1)
        return nullptr;
    double width = ControlStyle::screenWidth();
    auto gap = std::make_shared<UIView>();
    gap->initWithFrame(CGRectMake(0, 0, width, detailGap));
    gap->setBackgroundColor(ControlStyle::listBackground());
    gap->addSubview(detailLine(0, width));
    // The lower line is 0.5 high, so at 14.5 it ends exactly at the gap's bottom edge of 15.
    gap->addSubview(detailLine(14.5, width));
    return gap;
}

void TLFJPOrderDetailVC::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    tableView.deselectRowAtIndexPath(indexPath, true);
    // Only the last section reacts to taps: row 1 calls the hotline, row 0 opens the change rules.
    if (indexPath.section() != 4 || !detailModel)
        return;
    if (indexPath.row() == 1) {
        dialWithPrompt(*this, changeHotline());
        return;
    }
    if (!cardCell)
        return;
    long page = cardCell->crrentTicketPage;
    // The card counts its pages from 1 and the tickets start at 0, so page 2 means tickets[1]. The
    // check keeps a page left over from another order from reading past the end.
    if (page < 1 || page > static_cast<long>(detailModel->tickets.size()))
        return;
    auto ticket = detailModel->tickets[static_cast<size_t>(page - 1)];
    auto sheet = std::make_shared<TLFJPTuiGaIQianView>();
    sheet->init();
    sheet->showTuiGaIQianViewWith(ticket ? ticket->tgqgz : nullptr);
}

void TLFJPOrderDetailVC::scrollViewDidScroll(UIScrollView& scrollView)
{
    // Passes on the header height used above, so the scroll handling works with the gaps as they
    // are drawn.
    TLFJPPublicUnit::scrollGapsAway(scrollView, detailGap);
}
