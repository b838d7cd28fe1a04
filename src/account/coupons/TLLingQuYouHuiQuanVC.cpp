/*
 * Shows the coupons of one activity and lets the user take them. viewDidLoad sends the list
 * request; its answer fills dataMArray and titleMArray, from which the tab bar and then the table
 * are built. titleIndex picks the tag whose coupons the table's methods read through
 * selectedCoupons, so a tab change sets it and reloads the table without a new request. A tap on a
 * row checks the login and the coupon's state before fetchCoupon asks for the coupon. The outcome
 * appears as an alert or toast, and the alert's tag decides in alertViewClickedButtonAtIndex what
 * follows.
 */
#include "src/account/coupons/TLLingQuYouHuiQuanVC.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFLoginTool.h"
#include "src/account/coupons/CouponSupport.h"
#include "src/account/coupons/TLFMTCouponVC.h"
#include "src/account/security/TLActivateCodeViewController.h"
#include "src/foundation/TLBExtensionString.h"
#include "src/foundation/TLBExtensionView.h"
#include "src/foundation/TLBMoneyCompute.h"
#include "src/network/RequestFailure.h"
#include "src/network/SBRequest.h"
#include "src/shell/JumpSupport.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UITableViewCell.h"

#include <nlohmann/json.hpp>

#include <cmath>

TULO_REGISTER_CLASS(TLLingQuYouHuiQuanVC, TULO_PROPERTY(activityId), TULO_PROPERTY(title))

using CouponSupport::rgb;

namespace {

// The row's background is 118 high with 5 above and below it; a change to either needs the frames
// in the cell method changed too.
constexpr double collectingRowHeight = 128;
constexpr double collectingPlaceholderHeight = 40;
constexpr double collectingBarHeight = 41;
// Tags of the ticket's parts inside a row, for the "E001" greying.
constexpr long long collectingTicketTag = 7001;
constexpr long long collectingBandTag = 7002;
constexpr long long collectingDateTag = 7003;

// The level is a fraction from 0 (black) to 1 (white), unlike the 0 to 255 numbers given to rgb in
// this file.
Ref<UIColor> collectingGrey(double level) { return UIColor::colorWithRed(level, level, level, 1); }

Ref<UIView> collectingView(const CGRect& frame, const Ref<UIColor>& colour)
{
    auto view = std::make_shared<UIView>();
    view->initWithFrame(frame);
    view->setBackgroundColor(colour);
    return view;
}

}

// Calls off both requests if they are set. The loop goes over pointers to the members, so it makes
// no extra references to the requests.
TLLingQuYouHuiQuanVC::~TLLingQuYouHuiQuanVC()
{
    for (auto* request : { &reqLingQuYouHuiQuan, &reqFetchCoupon })
        if (*request)
            (*request)->cancelRequest();
}

// The state is reset and the bar built before the request goes out, because the answer's handlers
// work on both.
void TLLingQuYouHuiQuanVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    titleIndex = 0;
    dataMArray = Json::array();
    titleMArray.clear();
    initNecessaryViews();
    requestData();
}

void TLLingQuYouHuiQuanVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    // Repeated at each appearance and not just on load, since the page also appears again when a
    // page pushed above it is popped.
    TLBUITools::showBottomView(false);
}

void TLLingQuYouHuiQuanVC::initNecessaryViews()
{
    createNavBarViewWithTitle(title);
    createNavLeftBtnWithItem(std::string(), { self<TLLingQuYouHuiQuanVC>(), &TLLingQuYouHuiQuanVC::btnClickBack });
    createNavRightBtnWithItem(
        std::string("活动规则"), { self<TLLingQuYouHuiQuanVC>(), &TLLingQuYouHuiQuanVC::activityRuleBtnClick });
    // The rules button stays hidden until the answer brings an activityDesc; before that there are
    // no rules to open.
    if (superNavBarView && superNavBarView->btnRight())
        superNavBarView->btnRight()->setHidden(true);
}

void TLLingQuYouHuiQuanVC::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLLingQuYouHuiQuanVC::activityRuleBtnClick(UIControl&)
{
    JumpSupport::openScreen(
        navigationController(), "TLActivityRuleViewController", {}, "setActivityDict:", { Value(activityInfoMDict) });
}

// Loads the activity with its tags. It also serves as the reload action of the failure view, so it
// first calls off a request that is still set and takes down the warning of the earlier attempt.
void TLLingQuYouHuiQuanVC::requestData()
{
    if (reqLingQuYouHuiQuan)
        reqLingQuYouHuiQuan->cancelRequest();
    auto request = std::make_shared<SBRequest>();
    reqLingQuYouHuiQuan = request;
    hiddenWarningView();
    request->setReqUrl(CouponSupport::mobileURL("/promotion/fetchcoupon/showCoupons.jsp"));
    Json params = Json::object();
    // An empty id is left out of the parameters instead of being sent as an empty text.
    if (!activityId.empty())
        params["activityId"] = activityId;
    request->setReqParams(params);
    request->setNetHUDShowView(view());
    // The page owns the request, so callbacks that held the page strongly would tie the two into a
    // cycle and keep both alive.
    WeakRef<TLLingQuYouHuiQuanVC> weakSelf = self<TLLingQuYouHuiQuanVC>();
    request->reqSuccess(
        [weakSelf](TLBaseDataRequest& finished, long long) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->requestDataSuccess(finished.idHandleredResult);
        },
        [weakSelf](TLBaseDataRequest& finished, long long) {
            // The page has nothing else to show: the failure's view, whose 重新加载 asks again (none for a refusal).
            if (auto strongSelf = weakSelf.lock())
                strongSelf->showRequestFailureOnSelf(RequestFailure::ofAnswer(finished.idHandleredResult),
                    reloadWhileAlive(strongSelf, &TLLingQuYouHuiQuanVC::requestData));
        },
        [](TLBaseDataRequest&) {});
}

// Takes over the answer and draws the page. Parts of the wrong type become an empty object or
// array, so the drawing code can rely on the containers' types. The titles have to be complete
// before drawTopView and drawTableView, as both choose their layout by the number of titles.
void TLLingQuYouHuiQuanVC::requestDataSuccess(const Json& reply)
{
    // value() throws on anything but an object, hence the type check in front of it.
    auto info = reply.is_object() ? reply.value("activityInfo", Json()) : Json();
    activityInfoMDict = info.is_object() ? info : Json::object();
    auto tags = reply.is_object() ? reply.value("firstLevelTagList", Json()) : Json();
    dataMArray = tags.is_array() ? tags : Json::array();
    titleMArray.clear();
    // One title is added for each tag, named or not, so that an index means the same tag in
    // titleMArray and dataMArray.
    for (auto& tag : dataMArray)
        titleMArray.push_back(JsonField::plainDescription(tag, "tagName"));
    drawTopView();
    drawTableView();
    if (!JsonField::plainDescription(activityInfoMDict, "activityDesc").empty()) {
        WeakRef<TLLingQuYouHuiQuanVC> weakSelf = self<TLLingQuYouHuiQuanVC>();
        // The block holds the page weakly, so leaving within the half second does not keep it
        // alive, and the button is looked up anew when the block runs.
        DispatchQueue::main()->after(0.5, [weakSelf] {
            auto strongSelf = weakSelf.lock();
            if (strongSelf && strongSelf->superNavBarView && strongSelf->superNavBarView->btnRight())
                strongSelf->superNavBarView->btnRight()->setHidden(false);
        });
    }
}

// Puts the activity's name in the navigation bar and, from two tags on, builds the tab bar below
// it. With fewer tags no bar is made and titleScrollView, currentBtn and lineView stay unset.
void TLLingQuYouHuiQuanVC::drawTopView()
{
    createNavBarViewWithTitle(JsonField::plainDescription(activityInfoMDict, "activityName"));
    auto count = titleMArray.size();
    if (count < 2)
        return;
    double width = ControlStyle::screenWidth();
    // From three tabs on each takes a third of the screen, so a fourth makes the bar scroll: on a
    // width of 360 four tabs need 480.
    double third = width / 3;
    titleScrollView = std::make_shared<UIScrollView>();
    titleScrollView->initWithFrame(CGRectMake(0, 64, width, collectingBarHeight));
    titleScrollView->setBackgroundColor(collectingGrey(0.8));
    titleScrollView->showsHorizontalScrollIndicator = false;
    titleScrollView->setContentSize(CGSizeMake(third * static_cast<double>(count), collectingBarHeight));
    titleScrollView->scrollEnabled = true;
    view()->addSubview(titleScrollView);
    bool isWide = count >= 3;
    for (size_t index = 0; index < count; ++index) {
        double position = static_cast<double>(index);
        if (index > 0) {
            auto divider
                = collectingView(CGRectMake(isWide ? position * third + 2 : 160, 0, 1, 39), UIColor::whiteColor());
            titleScrollView->addSubview(divider);
        }
        auto button = UIButton::buttonWithType(UIButtonType::Custom);
        button->setFrame(isWide ? CGRectMake(position * third + 2, 0, third - 2, collectingBarHeight)
                                : CGRectMake(position * 160, 0, 160, collectingBarHeight));
        // The tag carries the tab's index to titleBtnClick, which subtracts the same base: the
        // third tab has 1002 and gives back 2.
        button->tag = firstTabTag + static_cast<long long>(index);
        button->setTitle(titleMArray[index], UIControlState::Normal);
        button->titleLabel()->setFont(UIFont::systemFontOfSize(16));
        button->setContentEdgeInsets(UIEdgeInsets { 0, 5, 0, 5 });
        button->setTitleColor(collectingGrey(0.4), UIControlState::Normal);
        button->setTitleColor(rgb(239, 48, 48), UIControlState::Selected);
        button->exclusiveTouch = true;
        button->addTarget(
            self<TLLingQuYouHuiQuanVC>(), &TLLingQuYouHuiQuanVC::titleBtnClick, UIControlEvents::TouchUpInside);
        titleScrollView->addSubview(button);
        // The first tab starts selected to match titleIndex 0, and currentBtn remembers it so that
        // the next tap can deselect it.
        if (index == 0) {
            button->setSelected(true);
            currentBtn = button;
        }
    }
    lineView = collectingView(CGRectMake(0, 39, isWide ? third - 2 : 160, 2), rgb(239, 48, 48));
    titleScrollView->addSubview(lineView);
}

// Moves the selection to the tapped tab: scrolls the bar if needed, slides the red line, then
// switches the index and the table. The table exists by then, because requestDataSuccess builds it
// right after the bar.
void TLLingQuYouHuiQuanVC::titleBtnClick(UIControl& sender)
{
    long next = static_cast<long>(sender.tag - firstTabTag);
    long previous = titleIndex;
    if (next == previous)
        return;
    long count = static_cast<long>(titleMArray.size());
    double third = ControlStyle::screenWidth() / 3;
    if (count >= 3) {
        if (count >= 4) {
            // Scrolls the chosen tab to the middle, with its left neighbour at the edge. With 5
            // tabs on a width of 360, going from 0 to 2 gives the offset 1 * 120 + 2 = 122; tab 2
            // starts at 242 and so appears at 120. Going right, the last tab does not scroll the
            // bar; going left, neither the first nor the last two do.
            if (next >= 2 && count - next >= 2 && previous < next)
                titleScrollView->setContentOffset(CGPointMake(static_cast<double>(next - 1) * third + 2, 0), true);
            else if (next >= 1 && previous > next && count - next >= 3)
                titleScrollView->setContentOffset(CGPointMake(static_cast<double>(next - 1) * third - 2, 0), true);
        }
        // Tabs begin 2 points into their third, and the line follows them, except that it goes to
        // 0 for the first tab. On a width of 360, going from 0 to 2 moves it from 2 to 242.
        double inset = next > 0 ? 2 : 0;
        // The line is first put at the previous tab, so the slide starts there even if an earlier
        // one has not finished.
        lineView->setFrame(CGRectMake(inset + static_cast<double>(previous) * third, 39, third, 2));
        auto line = lineView;
        UIView::animateWithDuration(0.5, [line, inset, next, third] {
            line->setFrame(CGRectMake(inset + static_cast<double>(next) * third, 39, third, 2));
        });
    } else {
        lineView->setFrame(CGRectMake(static_cast<double>(previous) * 160, 39, 160, 2));
        auto line = lineView;
        UIView::animateWithDuration(
            0.5, [line, next] { line->setFrame(CGRectMake(static_cast<double>(next) * 160, 39, 160, 2)); });
    }
    // The index has to change before reloadData, because the row count, heights and cells all come
    // from selectedCoupons, which reads it.
    titleIndex = next;
    if (currentBtn)
        currentBtn->setSelected(false);
    currentBtn = std::dynamic_pointer_cast<UIButton>(sender.self<UIControl>());
    if (currentBtn)
        currentBtn->setSelected(true);
    tView->reloadData();
}

// Creates the table once; a later call returns at once and leaves the existing table as it is.
void TLLingQuYouHuiQuanVC::drawTableView()
{
    if (tView)
        return;
    double width = ControlStyle::screenWidth();
    double height = ControlStyle::screenHeight();
    // The same limit of two tags as in drawTopView; if they differed, the table would cover the
    // bar or leave a gap. On a screen 568 high the table starts at 105 with a height of 463, or at
    // 64 with 504 when there is no bar.
    bool hasBar = titleMArray.size() >= 2;
    double top = hasBar ? 64 + collectingBarHeight : 64;
    tView = std::make_shared<UITableView>();
    tView->initWithFrame(
        CGRectMake(0, top, width, height - 64 - (hasBar ? collectingBarHeight : 0)), UITableViewStyle::Plain);
    tView->separatorStyle = UITableViewCellSeparatorStyle::None;
    tView->setBackgroundColor(UIColor::clearColor());
    tView->setDelegate(std::static_pointer_cast<UITableViewDelegate>(self<TLLingQuYouHuiQuanVC>()));
    tView->setDataSource(std::static_pointer_cast<UITableViewDataSource>(self<TLLingQuYouHuiQuanVC>()));
    view()->addSubview(tView);
    tView->reloadData();
}

// Returns a copy of the list. An index outside the tags, or a couponList that is missing or not an
// array, gives an empty array, which the table turns into its placeholder row.
Json TLLingQuYouHuiQuanVC::selectedCoupons() const
{
    if (titleIndex < 0 || static_cast<size_t>(titleIndex) >= dataMArray.size())
        return Json::array();
    auto coupons = dataMArray[static_cast<size_t>(titleIndex)].value("couponList", Json());
    return coupons.is_array() ? coupons : Json::array();
}

long TLLingQuYouHuiQuanVC::tableViewNumberOfRowsInSection(UITableView&, long)
{
    auto count = static_cast<long>(selectedCoupons().size());
    // An empty tag still has one row, which carries the text that there is nothing to take. Code
    // that gets a row must therefore check it against the coupons before using it as an index.
    return count == 0 ? 1 : count;
}

std::optional<CGFloat> TLLingQuYouHuiQuanVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    return selectedCoupons().empty() ? collectingPlaceholderHeight : collectingRowHeight;
}

// Builds a new cell for each request instead of reusing one, so no views or colours of another
// coupon have to be cleared.
Ref<UITableViewCell> TLLingQuYouHuiQuanVC::tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    auto cell = std::make_shared<UITableViewCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "");
    cell->selectionStyle = UITableViewCellSelectionStyle::None;
    cell->setBackgroundColor(UIColor::clearColor());
    // This local copy has to live as long as the coupon reference below, which points into it.
    auto coupons = selectedCoupons();
    if (coupons.empty()) {
        cell->textLabel()->setText("暂无可领取的优惠券");
        cell->textLabel()->setTextAlignment(NSTextAlignment::Center);
        cell->textLabel()->setFont(UIFont::systemFontOfSize(15));
        cell->textLabel()->setTextColor(collectingGrey(0.6));
        return cell;
    }
    auto row = static_cast<size_t>(indexPath.row());
    if (row >= coupons.size())
        return cell;
    const auto& coupon = coupons[row];
    double width = ControlStyle::screenWidth();
    double inner = width - 102;
    // The check comes first because reading a missing key with [] on a constant object is
    // undefined. State "2" is the one drawn in grey.
    bool isTaken = CouponSupport::isNonEmptyString(coupon, "fetchState") && coupon["fetchState"] == "2";

    auto background = std::make_shared<UIImageView>();
    background->initWithFrame(CGRectMake(18, 5, width - 37, 118));
    background->setImage(UIImage::imageNamed(isTaken ? "background-bk" : "background"));
    background->userInteractionEnabled = true;
    cell->contentView()->addSubview(background);
    auto ticket = collectingView(CGRectMake(10, 10, width - 94, 98),
        isTaken ? rgb(224, 224, 224)
                // A ticket colour left out or sent broken keeps the store's red under the white words.
                : TLBExtension::tlColorWithHexString(
                    JsonField::plainDescription(coupon, "couponBgColor"), rgb(239, 48, 48)));
    ticket->tag = collectingTicketTag;
    background->addSubview(ticket);
    // The band covers the lowest 20 points of the 98-high ticket, and the date line added at the
    // end has the same frame, so it must come after the band to lie on top.
    auto band = collectingView(
        CGRectMake(0, 78, width - 94, 20), isTaken ? rgb(215, 215, 215) : UIColor::colorWithRed(0, 0, 0, 0.05));
    band->tag = collectingBandTag;
    ticket->addSubview(band);
    auto white = UIColor::whiteColor();
    ticket->addSubview(CouponSupport::label(CGRectMake(6, 0, inner, 25),
        JsonField::plainDescription(coupon, "couponName"), UIFont::systemFontOfSize(12), white, NSTextAlignment::Left));
    ticket->addSubview(CouponSupport::label(CGRectMake(6, 20, inner, 15), JsonField::plainDescription(coupon, "desc"),
        UIFont::systemFontOfSize(11), white, NSTextAlignment::Left));
    auto amount = TLBMoneyCompute::twoPlacesOrUnknown(JsonField::plainDescription(coupon, "couponAmount"));
    auto amountFont = UIFont::boldSystemFontOfSize(40);
    // The amount is measured first because both it and the smaller currency sign are placed from
    // its width, so the pair stays centred for short and long amounts. On a width of 320 inner is
    // 218; an amount 100 wide gets its label at 59 + 13 = 72 and the sign at 59 - 5 = 54.
    double amountWidth = std::ceil(TLBExtension::tlSizeWithFont(amount, amountFont, CGSizeMake(inner, 1000), 0).width);
    ticket->addSubview(CouponSupport::label(CGRectMake((inner - amountWidth) / 2 + 13, 35, amountWidth + 4, 40), amount,
        amountFont, white, NSTextAlignment::Center));
    ticket->addSubview(CouponSupport::label(CGRectMake((inner - amountWidth) / 2 - 5, 49, 20, 24), "¥",
        UIFont::boldSystemFontOfSize(20), white, NSTextAlignment::Center));
    // A date that is missing, empty or not a text leaves the prefix standing alone.
    auto date
        = CouponSupport::isNonEmptyString(coupon, "fetchDate") ? JsonField::plainDescription(coupon, "fetchDate") : "";
    auto dateLine
        = CouponSupport::label(CGRectMake(0, 78, width - 94, 20), "领券日期：" + date, UIFont::systemFontOfSize(11),
            isTaken ? rgb(180, 180, 180)
                    : TLBExtension::tlColorWithHexString(
                        JsonField::plainDescription(coupon, "fetchFontColor"), UIColor::whiteColor()),
            NSTextAlignment::Center);
    dateLine->tag = collectingDateTag;
    ticket->addSubview(dateLine);
    return cell;
}

// The login comes before everything else, so a logged-out user is sent there whatever the coupon's
// state. After that state "1" asks for the coupon, "0" and "3" explain why it cannot be taken, and
// other states, such as "2" for a taken one, do nothing.
void TLLingQuYouHuiQuanVC::tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    if (!TLFBaseUserInfo::shared()->isLogined) {
        TLFLoginTool::toLoginVCWithCurrentVC(self<TLLingQuYouHuiQuanVC>(), nullptr, nullptr, {});
        return;
    }
    auto coupons = selectedCoupons();
    auto row = static_cast<size_t>(indexPath.row());
    if (row >= coupons.size())
        return;
    const auto& coupon = coupons[row];
    // A state sent as a number matches none of the texts.
    auto found = coupon.is_object() ? coupon.find("fetchState") : coupon.end();
    // get<std::string>() throws on other types, so the type is checked first.
    if (found == coupon.end() || !found->is_string())
        return;
    auto state = found->get<std::string>();
    if (state == "0")
        showAlert("活动尚未开始", "知道了");
    else if (state == "1")
        fetchCoupon(coupon, indexPath.row());
    else if (state == "3")
        showAlert("此优惠券已领完，看看其他的吧", "确定");
}

// Asks for one coupon. The row is carried along to the failure handler, which needs it to find the
// ticket on screen.
void TLLingQuYouHuiQuanVC::fetchCoupon(const Json& coupon, long row)
{
    if (!fetchGuard.take())
        return;
    auto request = std::make_shared<SBRequest>();
    reqFetchCoupon = request;
    // Hands the guard's release to the request. A return added between take() and this line would
    // leave the guard held, and later taps would be ignored.
    request->releaseWhenEnded(fetchGuard);
    request->setReqUrl(CouponSupport::mobileURL("/profile/fetchCoupon.jsp"));
    Json params = Json::object();
    // These two are sent as texts and left out when missing or null, whereas couponType below is
    // sent every time, as a number.
    for (auto* key : { "couponId", "promoId" }) {
        if (coupon.contains(key) && !coupon[key].is_null())
            params[key] = JsonField::plainDescription(coupon, key);
    }
    params["couponType"] = JsonField::longLongValue(coupon, "couponType");
    request->setReqParams(params);
    request->setNetHUDShowView(view());
    WeakRef<TLLingQuYouHuiQuanVC> weakSelf = self<TLLingQuYouHuiQuanVC>();
    request->reqSuccess(
        [weakSelf](TLBaseDataRequest&, long long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            auto alert = std::make_shared<UIAlertView>();
            // The cancel button has index 0 and the button for viewing the coupons index 1, which
            // is the index alertViewClickedButtonAtIndex tests.
            alert->initWithTitle("", "优惠券领取成功，现在去购物吧",
                std::static_pointer_cast<UIAlertViewDelegate>(strongSelf), std::string("取消"), { "查看优惠券" });
            alert->tag = successAlertTag;
            alert->show();
        },
        [weakSelf, row](TLBaseDataRequest& finished, long long) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->fetchFailed(finished.idHandleredResult, row);
        },
        [](TLBaseDataRequest&) {});
}

// Turns the failCode into a toast or an alert with the server's failReason. An answer that is
// empty or not an object, and a code not listed here, show nothing.
void TLLingQuYouHuiQuanVC::fetchFailed(const Json& reply, long row)
{
    if (!reply.is_object() || reply.empty())
        return;
    auto code = JsonField::plainDescription(reply, "failCode");
    auto reason = JsonField::plainDescription(reply, "failReason");
    if (code == "E000") {
        CouponSupport::windowToast(reason, 2);
    } else if (code == "E001") {
        // The row greys at once; the list is not loaded again.
        if (auto cell = tView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(row, 0))) {
            // The three parts are found by the tags given when the cell was built, and get the
            // same greys as a ticket drawn as taken. A row that is off screen has no cell and is
            // passed over.
            if (auto ticket = cell->viewWithTag(collectingTicketTag))
                ticket->setBackgroundColor(rgb(224, 224, 224));
            if (auto band = cell->viewWithTag(collectingBandTag))
                band->setBackgroundColor(rgb(215, 215, 215));
            if (auto date = std::dynamic_pointer_cast<UILabel>(cell->viewWithTag(collectingDateTag)))
                date->setTextColor(rgb(180, 180, 180));
        }
        showAlert(reason, "知道了");
    } else if (code == "E002" || code == "E004") {
        showAlert(reason, "知道了");
    } else if (code == "E003") {
        // The tag makes closing this alert lead on to the phone verification.
        showAlert(reason, "确定", verifyPhoneAlertTag);
    } else if (code == "E005") {
        showAlert(reason, "确定");
    }
}

void TLLingQuYouHuiQuanVC::showAlert(const std::string& message, const std::string& button, long tag)
{
    auto alert = std::make_shared<UIAlertView>();
    alert->initWithTitle(
        "", message, std::static_pointer_cast<UIAlertViewDelegate>(self<TLLingQuYouHuiQuanVC>()), button, {});
    // The default 0 equals neither follow-up tag, so such an alert just closes.
    alert->tag = tag;
    alert->show();
}

// Runs the follow-up of an alert. The success alert has two buttons and goes on only for the
// second; the verification alert has a single button, so its index is not checked.
void TLLingQuYouHuiQuanVC::alertViewClickedButtonAtIndex(UIAlertView& alert, long buttonIndex)
{
    if (alert.tag == successAlertTag && buttonIndex == 1) {
        JumpSupport::push(navigationController(), std::make_shared<TLFMTCouponVC>());
    } else if (alert.tag == verifyPhoneAlertTag) {
        // The verification is presented over the page in a navigation controller of its own, while
        // the coupon list above is pushed onto the page's.
        auto verification = std::make_shared<TLActivateCodeViewController>();
        auto navigation = std::make_shared<SBNavigationController>();
        navigation->initWithRootViewController(verification);
        presentViewController(navigation, true);
    }
}
