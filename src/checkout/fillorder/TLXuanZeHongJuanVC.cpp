/*
 * Lets the user tick red coupons for an order and applies the ticked set when the back button is
 * pressed. Each appearance reads the usable and unusable coupons, rebuilds ticks and chosenList
 * from the reply and lays out all rows anew. A tap on a usable row changes ticks and chosenList
 * together and redraws, and nothing is sent until btnClickBack collects the ticked ids. The vector
 * ticks runs parallel to usableList, so the two must be replaced together. The presale flag
 * selects the request paths and the page names used for statistics.
 */
#include "src/checkout/fillorder/TLXuanZeHongJuanVC.h"

#include "src/account/TLRUserProfileA.h"
#include "src/analytics/gateway/TLAppCount.h"
#include "src/analytics/tables/TLSC_MaiMa.h"
#include "src/checkout/fillorder/CheckoutRequests.h"
#include "src/checkout/fillorder/FillOrderRowSupport.h"
#include "src/checkout/options/DeliveryRecords.h"
#include "src/foundation/TLBMoneyCompute.h"
#include "src/network/LatestRequest.h"
#include "src/shell/JumpSupport.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UIView.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLXuanZeHongJuanVC, TULO_PROPERTY(isFromYuShouTianXieDingDan))

using namespace DeliveryRecords;
using namespace FillOrderRowSupport;

namespace {

constexpr double redCouponHelpHeight = 350; // Points.
// A usable row's tag is this base plus its index, so row 3 carries 1003. A control left at tag 0
// falls below the base and is not taken for row 0.
constexpr long redCouponRowTagBase = 1000;

// Accepts several forms of the flag: a real boolean, a value whose integer reading is not 0, or
// the text "true". A coupon that is not an object, or has no flag, goes through the same checks
// with a null value.
bool redCouponIsChecked(const Json& coupon)
{
    auto value = coupon.is_object() ? coupon.value("isChecked", Json()) : Json();
    if (value.is_boolean())
        return value.get<bool>();
    return JsonDescription::intValue(value) != 0 || JsonField::plainDescription(coupon, "isChecked") == "true";
}

}

// Cancels whichever of the three requests exist, so none is left running for a screen that is
// gone.
TLXuanZeHongJuanVC::~TLXuanZeHongJuanVC()
{
    for (auto request : std::initializer_list<Ref<TLBaseDataRequest>> { reqList, reqApply, reqProfile }) {
        if (request)
            request->cancelRequest();
    }
}

// Puts the file name under the folder of the order kind: "listCartCoupon.jsp" becomes
// "/presell/checkout/listCartCoupon.jsp" for presale and "/order/checkout/listCartCoupon.jsp"
// otherwise.
std::string TLXuanZeHongJuanVC::modePath(const std::string& file) const
{
    return CheckoutRequests::mobileURL((isFromYuShouTianXieDingDan ? "/presell/checkout/" : "/order/checkout/") + file);
}

std::string TLXuanZeHongJuanVC::pageName() const
{
    return isFromYuShouTianXieDingDan ? "购物流程:预售:填写订单:选择红券" : "购物流程:普通:填写订单:选择红券";
}

void TLXuanZeHongJuanVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    isSupportShouShiBack = false;
    view()->setBackgroundColor(grey(242));
    createNavBarViewWithTitle("选择红券");
    createNavLeftBtnWithItem(std::string(), { self<TLXuanZeHongJuanVC>(), &TLXuanZeHongJuanVC::btnClickBack });
    createNavRightBtnWithItem(
        std::string("积分兑换"), { self<TLXuanZeHongJuanVC>(), &TLXuanZeHongJuanVC::pushTLJiFenDuiHuanVC });
    scrollView = std::make_shared<UIScrollView>();
    scrollView->initWithFrame(CGRectMake(0, 64, screenWidth(), DeviceProfile::shared().screenHeight - 64));
    view()->addSubview(scrollView);
    chosenList = Json::array();
}

// The read happens here and not in viewDidLoad, so coupons gained on a screen opened from this one
// show up on return. Ticks not yet applied are replaced by the server's state.
void TLXuanZeHongJuanVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
    req_listCartCoupon();
}

Json TLXuanZeHongJuanVC::appCountSendState() const
{
    bool presale = isFromYuShouTianXieDingDan;
    return Json { { "pageName", pageName() }, { "channel", "购物流程" },
        { "prop1", presale ? "购物流程:预售流程" : "购物流程:普通流程" }, { "prop2", "购物流程:填写订单:选择红券" },
        { "prop3", presale ? "购物流程:预售流程:填写订单:选择红券" : "购物流程:普通流程:填写订单:选择红券" },
        { "prop4", "购物流程" }, { "prop6", "填写订单页" }, { "prop27", prop27 } };
}

// Reads both coupon lists and resets the selection to what the reply marks as checked.
void TLXuanZeHongJuanVC::req_listCartCoupon()
{
    auto request = std::make_shared<TLFListCartCouponRequest>();
    auto current = keepAsLatestRequest(self<TLXuanZeHongJuanVC>(), &TLXuanZeHongJuanVC::reqList, request);
    request->reqWithViewParamsUrl(
        view(), Json::object(), modePath("listCartCoupon.jsp"),
        [current, weakRequest = std::weak_ptr(request)](TLBaseDataRequest&) {
            auto request = weakRequest.lock();
            if (!request)
                return;
            auto screen = current();
            if (!screen)
                return;
            // Counted only once a reply has arrived for a living screen, so a failed read sends no
            // page state.
            std::make_shared<TLSC_MaiMa>()->sendState(screen->appCountSendState(), 2);
            const auto& reply = request->idHandleredResult;
            screen->usableList = JsonField::array(reply, "redTicketList");
            screen->unusableList = JsonField::array(reply, "unAvailableRedTicketList");
            // Both selection records are emptied before refilling; leftovers would shift ticks
            // against usableList and count old amounts in the total.
            screen->chosenList = Json::array();
            screen->ticks.clear();
            for (auto& coupon : screen->usableList) {
                bool isChecked = redCouponIsChecked(coupon);
                // One entry is pushed for each usable coupon, checked or not, which keeps ticks[i]
                // belonging to usableList[i].
                screen->ticks.push_back(isChecked);
                if (isChecked)
                    screen->chosenList.push_back(coupon);
            }
            screen->hiddenWarningView();
            screen->layoutBlocks();
        },
        [current](TLBaseDataRequest&) {
            auto screen = current();
            if (!screen)
                return;
            // Every appearance reads the coupons again: those shown already stay, and the failure is told over them.
            screen->showReadFailureKeepingContent(!screen->usableList.empty() || !screen->unusableList.empty(),
                reloadWhileAlive(screen, &TLXuanZeHongJuanVC::req_listCartCoupon));
        });
}

// Adds up the fixed part and the wrapped description. A usable row without a description is 58 +
// 15 = 73 high; an unusable one is 74 + 15 = 89, as it has a second date line. The text width
// leaves out 79 points on the left and 15 on the right, like the label in addBlock.
double TLXuanZeHongJuanVC::rowHeight(const Json& coupon, bool isUsable)
{
    double height = (isUsable ? 58 : 74) + 15;
    auto desc = JsonField::plainDescription(coupon, "redTicketDesc");
    if (!desc.empty())
        height += std::min(2000.0,
            FillOrderRowSupport::textSize(desc, 13, screenWidth() - 94, NSLineBreakMode::ByWordWrapping).height);
    return height;
}

// Throws away all rows and draws both lists again. It is called after a read and after a tick, so
// the rows hold no state that has to survive.
void TLXuanZeHongJuanVC::layoutBlocks()
{
    // A copy of the list is walked, because removing a view changes the scroll view's own list.
    auto old = scrollView->subviews();
    for (auto& view : old)
        view->removeFromSuperview();
    auto width = screenWidth();
    // The usable block comes first, since its height places everything below it.
    auto usableHeight = addBlock(usableList, true, 0);
    double contentHeight = usableHeight + 10;
    if (!unusableList.empty()) {
        auto caption = labelIn(*scrollView, CGRectMake((width - 150) / 2, usableHeight + 18, 150, 15),
            "未满足条件的红券", UIFont::systemFontOfSize(13), grey(102));
        caption->setTextAlignment(NSTextAlignment::Center);
        // The two lines fill the space beside the 150 point caption. On a width of 375 each is
        // 102.5 long, the right one running from 272.5 to the edge.
        auto lineWidth = (width - 150) / 2 - 10;
        panelIn(*scrollView, CGRectMake(0, usableHeight + 25, lineWidth, 1), grey(200));
        panelIn(*scrollView, CGRectMake((width - 150) / 2 + 160, usableHeight + 25, lineWidth, 1), grey(200));
        // The second block starts 51 points below the first, clear of the caption, and the content
        // ends 10 points after it.
        contentHeight = usableHeight + 51 + addBlock(unusableList, false, usableHeight + 51) + 10;
    }
    scrollView->setContentSize(CGSizeMake(width, contentHeight));
}

// Stacks one list of coupons downwards from top and returns the height used, which is 0 for an
// empty list. A usable coupon without a description takes 10 + 73 + 1 = 84 points, so two take
// 168.
double TLXuanZeHongJuanVC::addBlock(const Json& coupons, bool isUsable, double top)
{
    auto width = screenWidth();
    double y = top;
    for (size_t index = 0; index < coupons.size(); ++index) {
        const auto& coupon = coupons[index];
        auto height = rowHeight(coupon, isUsable);
        y += 10;
        auto row = std::make_shared<UIControl>();
        row->initWithFrame(CGRectMake(0, y, width, height));
        scrollView->addSubview(row);
        // Without the frame picture the row is still drawn, just with no background.
        if (auto frame = UIImage::imageNamed("bj_kuang")) {
            auto background = imageIn(*row, CGRectMake(10, 0, width - 20, height), "bj_kuang");
            background->setImage(frame->stretchableImageWithLeftCapWidth(10, 10));
        }
        imageIn(*row, CGRectMake(60, isUsable ? (height - 66) / 2 : 10, 1, 66), "line_shu_xuxian");
        // Usability is tested first because ticks has entries for usable coupons alone; indexing
        // it for an unusable one could run past its end.
        auto tickImage = !isUsable ? "autolog_zhihui_def" : ticks[index] ? "autolog_click" : "autolog_def";
        auto tick = imageIn(*row, CGRectMake(17, isUsable ? (height - 20) / 2 : 43, 20, 20), tickImage);
        tick->userInteractionEnabled = false;
        labelIn(*row, CGRectMake(79, 18, width - 94, 20),
            "￥" + TLBMoneyCompute::twoPlacesOrUnknown(decimalValue(coupon.value("redTicketAmount", Json()))),
            UIFont::systemFontOfSize(20), rgb(239, 48, 48));
        if (isUsable) {
            labelIn(*row, CGRectMake(79, 42, width - 94, 11),
                JsonField::plainDescription(coupon, "redTicketExpirationDate") + " 到期", UIFont::systemFontOfSize(11),
                grey(153));
        } else {
            labelIn(*row, CGRectMake(79, 42, width - 94, 11),
                "开始时间: " + JsonField::plainDescription(coupon, "redTicketStartDate"), UIFont::systemFontOfSize(11),
                grey(153));
            labelIn(*row, CGRectMake(79, 58, width - 94, 11),
                "结束时间: " + JsonField::plainDescription(coupon, "redTicketExpirationDate"),
                UIFont::systemFontOfSize(11), grey(153));
        }
        auto desc = JsonField::plainDescription(coupon, "redTicketDesc");
        auto descHeight = desc.empty()
            ? 0
            : FillOrderRowSupport::textSize(desc, 13, width - 94, NSLineBreakMode::ByWordWrapping).height;
        auto descLabel = labelIn(*row, CGRectMake(79, isUsable ? 58 : 74, width - 94, descHeight), desc,
            UIFont::systemFontOfSize(13), grey(102));
        descLabel->numberOfLines = 0;
        // Unusable rows get neither tag nor target, so tapping them does nothing.
        if (isUsable) {
            row->tag = redCouponRowTagBase + static_cast<long long>(index);
            row->addTarget(self<TLXuanZeHongJuanVC>(), &TLXuanZeHongJuanVC::rowTapped, UIControlEvents::TouchUpInside);
        }
        y += height + 1;
    }
    return y - top;
}

void TLXuanZeHongJuanVC::rowTapped(UIControl& sender)
{
    if (sender.tag >= redCouponRowTagBase)
        tickCoupon(static_cast<size_t>(sender.tag - redCouponRowTagBase));
}

// Switches one usable coupon on or off, keeping ticks and chosenList in step. An index outside
// either container is ignored.
void TLXuanZeHongJuanVC::tickCoupon(size_t index)
{
    if (index >= usableList.size() || index >= ticks.size())
        return;
    const auto& coupon = usableList[index];
    if (ticks[index]) {
        ticks[index] = false;
        Json kept = Json::array();
        // chosenList stores whole coupons without their index, so the one to drop is found by
        // comparing content.
        for (auto& chosen : chosenList) {
            if (chosen != coupon)
                kept.push_back(chosen);
        }
        chosenList = kept;
    } else {
        // Exact decimal sums: 50 + 50 reaches 100, 50 + 49.99 stays below it.
        auto total = decimalValue(coupon.value("redTicketAmount", Json()));
        for (auto& chosen : chosenList)
            total = total + decimalValue(chosen.value("redTicketAmount", Json()));
        // Reaching the payable amount is already too much: with 100 to pay, a total of 100 is
        // refused and 99.99 passes. The return comes before either record changes, so a refusal
        // leaves the selection and the rows as they were.
        if (total >= totalPayAmount) {
            showToastWithMessage(std::string("您的优惠券使用金额已大于订单支付金额"));
            return;
        }
        ticks[index] = true;
        chosenList.push_back(coupon);
    }
    // Redrawing is what makes the new tick visible, as rows take their picture from ticks.
    layoutBlocks();
}

// Going back is also the act of applying: the ticked coupons are sent first, and the screen is
// left when the answer comes.
void TLXuanZeHongJuanVC::btnClickBack(UIControl&)
{
    Json ids = Json::array();
    for (size_t index = 0; index < usableList.size() && index < ticks.size(); ++index) {
        if (ticks[index])
            ids.push_back(usableList[index].value("redTicketID", Json("")));
    }
    Json params { { "isApplyRedCoupon", "Y" } };
    // With nothing ticked the request is still sent, but without the redCouponIds key instead of
    // with an empty array.
    if (!ids.empty())
        params["redCouponIds"] = ids;
    auto request = std::make_shared<TLFApplyCouponRequest>();
    auto current = keepAsLatestRequest(self<TLXuanZeHongJuanVC>(), &TLXuanZeHongJuanVC::reqApply, request);
    request->reqWithViewParamsUrl(
        view(), params, modePath("applyCoupon.jsp"),
        [current](TLBaseDataRequest&) {
            if (auto screen = current()) {
                screen->chosenList = Json::array();
                screen->leave();
            }
        },
        [current](TLBaseDataRequest&) {
            // A failed apply leaves the screen as well, so the user is not held here by it.
            if (auto screen = current())
                screen->leave();
        });
}

void TLXuanZeHongJuanVC::leave()
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

// Requests the user profile and opens the points exchange only once that succeeds. A failure opens
// nothing and leaves the screen where it is.
void TLXuanZeHongJuanVC::pushTLJiFenDuiHuanVC(UIControl&)
{
    auto request = std::make_shared<TLFUserProfileARequest>();
    auto current = keepAsLatestRequest(self<TLXuanZeHongJuanVC>(), &TLXuanZeHongJuanVC::reqProfile, request);
    request->reqWithView(
        view(),
        [current](TLBaseDataRequest&) {
            auto screen = current();
            if (!screen)
                return;
            TLAppCount::sendAction(screen->pageName(),
                Json { { "eVar39",
                    screen->isFromYuShouTianXieDingDan ? "预售填写订单页:积分兑换" : "普通填写订单页:积分兑换" } });
            JumpSupport::openAccountPage(306, Value(screen->navigationController()), screen->pageName());
        },
        [current](TLBaseDataRequest&) { current(); });
}

// Slides the help panel down from above the screen. The views are built on the first call and
// reused afterwards, with helpPanel as the mark that they exist.
void TLXuanZeHongJuanVC::xianShiYinYingView()
{
    auto width = screenWidth();
    if (!helpPanel) {
        // Parked at -350 with a height of 350, the panel's bottom edge sits exactly at the top of
        // the screen before the slide.
        helpPanel = panelIn(*view(), CGRectMake(0, -redCouponHelpHeight, width, redCouponHelpHeight),
            UIColor::colorWithRed(0, 0, 0, 0.9));
        auto title = labelIn(*helpPanel, CGRectMake(0, 37, width, 16), "红券使用说明", UIFont::boldSystemFontOfSize(16),
            UIColor::whiteColor());
        title->setTextAlignment(NSTextAlignment::Center);
        auto help = labelIn(*helpPanel, CGRectMake(20, 65, width - 40, 250),
            "1、红券可用于购买途洛自营商品和店铺商品，自营红券仅限用于购买途洛自营商品；\n\n"
            "2、红券可全场通用（特殊商品除外），单张订单可最多累积使用2张红券；使用红券总金额必须小于订单总金额；\n\n"
            "3、使用红券支付时，订单金额须大于红券面值，差额部分需您选择其他支付方式来支付。",
            UIFont::systemFontOfSize(13), UIColor::whiteColor());
        help->numberOfLines = 0;
        imageIn(*helpPanel, CGRectMake(width - 45, redCouponHelpHeight, 35, 50), "icon_biaoqian");
        dimmingView = panelIn(*view(), CGRectMake(0, 64, width, DeviceProfile::shared().screenHeight - 64),
            UIColor::colorWithRed(0, 0, 0, 0.5));
        // An invisible control over the whole screen turns a tap into a call of shouQiBtnClick.
        // The panel is then raised above it.
        catcher = std::make_shared<UIControl>();
        catcher->initWithFrame(CGRectMake(0, 0, width, DeviceProfile::shared().screenHeight));
        catcher->addTarget(
            self<TLXuanZeHongJuanVC>(), &TLXuanZeHongJuanVC::shouQiBtnClick, UIControlEvents::TouchUpInside);
        view()->addSubview(catcher);
        view()->bringSubviewToFront(helpPanel);
    }
    // Both stay hidden during the slide and are shown by its completion, so the closing tap is not
    // caught while the panel is still moving.
    dimmingView->setHidden(true);
    catcher->setHidden(true);
    // The completion runs after the animation, when the screen may be gone, so it holds the screen
    // weakly. The panel itself is captured strongly for the movement.
    auto weakScreen = weakSelf<TLXuanZeHongJuanVC>();
    UIView::animateWithDuration(
        0.6, [panel = helpPanel, width] { panel->setFrame(CGRectMake(0, 64, width, redCouponHelpHeight)); },
        [weakScreen](bool) {
            if (auto screen = weakScreen.lock()) {
                screen->dimmingView->setHidden(false);
                screen->catcher->setHidden(false);
                screen->view()->bringSubviewToFront(screen->helpPanel);
            }
        });
}

// Moves the panel back to its parked position above the screen. Without a panel there is nothing
// to close.
void TLXuanZeHongJuanVC::shouQiBtnClick(UIControl&)
{
    if (!helpPanel)
        return;
    auto width = screenWidth();
    auto weakScreen = weakSelf<TLXuanZeHongJuanVC>();
    UIView::animateWithDuration(
        0.6,
        [panel = helpPanel, width] {
            panel->setFrame(CGRectMake(0, -redCouponHelpHeight, width, redCouponHelpHeight));
        },
        [weakScreen](bool) {
            // The dimming and the tap catcher go away only after the slide has ended; the views
            // are kept for the next opening.
            if (auto screen = weakScreen.lock()) {
                screen->dimmingView->setHidden(true);
                screen->catcher->setHidden(true);
            }
        });
}

void TLXuanZeHongJuanVC::jiHuoYouHuiJuanBtn()
{
    JumpSupport::openScreen(navigationController(), "TLFActivateTicketVC", { { "typeController", Value(0LL) } });
}
