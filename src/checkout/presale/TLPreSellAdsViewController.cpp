/*
 * Loads one presale activity, draws it, and loads it again when the day changes. viewDidLoad
 * builds the bar and calls requestData; send routes the reply to takeFirst, which stores dataDict,
 * draws the placeholder and starts the poster fetch, whose outcome builds the scrolling area in
 * showContentView. A refresh takes the same road through takeRefresh and updateContentView,
 * reusing the views that exist. The panel's height and guangGaoTuHeight together decide the
 * poster's place and the content size, so placePoster and fold both work from them. Network blocks
 * hold the page weakly and do nothing once it is gone.
 */
#include "src/checkout/presale/TLPreSellAdsViewController.h"

#include "src/analytics/tables/TLActivityMaiMa.h"
#include "src/checkout/fillorder/CheckoutRequests.h"
#include "src/foundation/TLBExtensionString.h"
#include "src/foundation/TLComUtil.h"
#include "src/foundation/TelephoneURL.h"
#include "src/network/SBRequest.h"
#include "src/shell/JumpSupport.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/controls/ActivityRulesPanel.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/NSBundle.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Registration.h"
#include "platform/core/WeakProperty.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScrollView.h"

#include <nlohmann/json.hpp>

// superViewController is registered as a weak property, so the page does not keep its opener
// alive; takeRefresh has to lock it before use.
TULO_REGISTER_CLASS(TLPreSellAdsViewController, TULO_PROPERTY(title), TULO_PROPERTY(activityId),
    TULO_PROPERTY(activityType), TULO_WEAK_PROPERTY(superViewController), TULO_PROPERTY(prop27))

namespace {

constexpr const char* becameActive = "applicationDidBecomeActive";
constexpr const char* activityPath = "/promotion/homepageactivities/activitygoods/presellActivityGoods.jsp";
constexpr double callBarHeight = 65;

double adsScreenWidth() { return ControlStyle::screenWidth(); }
double adsScreenHeight() { return ControlStyle::screenHeight(); }

// Turns a value that is not an object into a null Json, so callers need a single is_object test to
// cover a missing key and a wrong type alike.
Json adsDictionaryFor(const Json& reply, const char* key)
{
    auto value = JumpSupport::valueFor(reply, key);
    return value.is_object() ? value : Json();
}

}

TLPreSellAdsViewController::~TLPreSellAdsViewController()
{
    NSNotificationCenter::defaultCenter().removeObserver(this);
    // The blocks would find their weak page gone anyway; cancelling ends a read whose result
    // nobody waits for.
    if (reqPresellActivityGoods)
        reqPresellActivityGoods->cancelRequest();
}

void TLPreSellAdsViewController::viewDidLoad()
{
    SBViewController::viewDidLoad();
    // The bar comes before the request because takeFirst writes the activity's name into it. Until
    // then it shows the title the opener set.
    initNecessaryViews();
    requestData();
    // The observer's block holds the page weakly. A strong reference here would keep the page
    // alive, and the destructor that removes the observer would not run.
    WeakRef<TLPreSellAdsViewController> weakSelf = self<TLPreSellAdsViewController>();
    NSNotificationCenter::defaultCenter().addObserver(
        self<NSObject>(), becameActive, nullptr, [weakSelf](const NSNotification&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->handleNotify();
        });
}

void TLPreSellAdsViewController::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    // Paired with viewWillDisappear, which shows the bottom view again; a change to one needs the
    // same change in the other.
    TLBUITools::showBottomView(false);
}

void TLPreSellAdsViewController::viewWillDisappear(bool animated)
{
    SBViewController::viewWillDisappear(animated);
    TLBUITools::showBottomView(true);
}

void TLPreSellAdsViewController::initNecessaryViews()
{
    auto protectedSelf = self<TLPreSellAdsViewController>();
    createNavBarViewWithTitle(title);
    createNavLeftBtnWithItem(std::string(), { protectedSelf, &TLPreSellAdsViewController::btnClickBack });
    createNavRightBtnWithItem(std::string("活动规则"), { protectedSelf, &TLPreSellAdsViewController::saveBtnClick });
    // Hidden until the length of the rules is known: showContentView reveals the button only when
    // they get the Button layout.
    if (auto rules = superNavBarView ? superNavBarView->btnRight() : nullptr)
        rules->setHidden(true);
}

void TLPreSellAdsViewController::btnClickBack(UIControl&)
{
    // Popping may drop the navigation stack's reference to this page, so a local one keeps it
    // alive until the method returns.
    auto protectedSelf = self<TLPreSellAdsViewController>();
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

// Before an activity has loaded, dataDict is not an object and an empty one is passed instead, so
// "activityDict" is an object in either case.
void TLPreSellAdsViewController::saveBtnClick(UIControl&)
{
    // The rules screen belongs to a library above this one: opened by name.
    JumpSupport::openScreen(navigationController(), "TLActivityRuleViewController",
        { { "activityDict", Value(dataDict.is_object() ? dataDict : Json::object()) } });
}

std::string TLPreSellAdsViewController::hotline()
{
    // A setting that is missing or not text gives an empty string.
    auto value = NSBundle::mainBundle()->setting("customerService.hotline");
    return value.is_string() ? value.get<std::string>() : std::string();
}

CGSize TLPreSellAdsViewController::ruleTextSize(const std::string& text)
{
    return ActivityRulesPanel::rulesSize(text, adsScreenWidth());
}

TLPreSellAdsViewController::RulesLayout TLPreSellAdsViewController::rulesLayoutForHeight(double height)
{
    // Maps the panel's own layout type to the one this class exposes. Whole leaves the switch and
    // shares the final return, so a value outside the three also counts as Whole.
    switch (ActivityRulesPanel::layoutForHeight(height)) {
    case ActivityRulesPanel::Layout::Button:
        return RulesLayout::Button;
    case ActivityRulesPanel::Layout::Folded:
        return RulesLayout::Folded;
    case ActivityRulesPanel::Layout::Whole:
        break;
    }
    return RulesLayout::Whole;
}

// Requests: each replaces the one in flight, whose blocks are then never called.
void TLPreSellAdsViewController::requestData() { send(Load::First); }

void TLPreSellAdsViewController::updateData() { send(Load::Refresh); }

// Both loads send the same parameters to the same address; `load` decides only whether the
// progress view shows and which method takes the outcome.
void TLPreSellAdsViewController::send(Load load)
{
    if (reqPresellActivityGoods)
        reqPresellActivityGoods->cancelRequest();
    auto request = std::make_shared<SBRequest>();
    // Stored before sending, because finish compares this member with its own request to tell
    // whether it is still the current one.
    reqPresellActivityGoods = request;
    // Only the first load shows progress over the page; a refresh runs while the old activity
    // stays readable.
    if (load == Load::First)
        request->setNetHUDShowView(view());
    request->setReqParams(Json { { "activityId", activityId }, { "activityType", activityType } });
    request->setReqUrl(CheckoutRequests::mobileURL(activityPath));
    WeakRef<TLPreSellAdsViewController> weakSelf = self<TLPreSellAdsViewController>();
    // The request keeps the blocks that hold finish, so a strong reference back to it would form a
    // cycle and neither would be freed.
    WeakRef<SBRequest> weakRequest = request;
    auto finish = [weakSelf, weakRequest, load](bool succeeded) {
        auto strongSelf = weakSelf.lock();
        auto sent = weakRequest.lock();
        // Drops the outcome of a request that has been replaced. If A is in flight and updateData
        // sends B, the member holds B, so a late call for A stops here and cannot overwrite newer
        // data.
        if (!strongSelf || !sent || strongSelf->reqPresellActivityGoods != sent)
            return;
        // A failure passes on a null Json, so no partial result is taken for a reply.
        auto reply = succeeded ? sent->idHandleredResult : Json();
        if (load == Load::First) {
            if (succeeded)
                strongSelf->takeFirst(reply);
            else // No activity to show: say why and offer the read again rather than an empty page.
                strongSelf->showLoadDataFailedOnSelfAndReload(
                    reloadWhileAlive(strongSelf, &TLPreSellAdsViewController::requestData));
        } else {
            strongSelf->takeRefresh(reply, succeeded);
        }
    };
    request->reqSuccess([finish](TLBaseDataRequest&, long long) { finish(true); },
        [finish](TLBaseDataRequest&, long long) { finish(false); }, [](TLBaseDataRequest&) {});
}

void TLPreSellAdsViewController::takeFirst(const Json& reply)
{
    auto info = adsDictionaryFor(reply, "activityInfo");
    // Without an activityInfo object nothing is stored or drawn, and dataDict keeps its earlier
    // value.
    if (!info.is_object())
        return;
    // This load may be the retry offered after a failure, in which case the warning is still on
    // the page.
    hiddenWarningView();
    dataDict = info;
    // Must follow the assignment of dataDict, since sendBCL reads the activity's name from it.
    sendBCL();
    title = JsonField::textOrNumber(dataDict, "activityName");
    if (superNavBarView)
        superNavBarView->setIdNavTitle(title);
    // Drawn before the poster is fetched, so that the placeholder is in place for showContentView
    // to remove.
    drawView();
    fetchPoster(true);
}

void TLPreSellAdsViewController::takeRefresh(const Json& reply, bool succeeded)
{
    // There are three outcomes: an object reply is taken, a successful reply of another type
    // changes nothing, and a failure closes the page.
    if (succeeded && reply.is_object()) {
        auto info = adsDictionaryFor(reply, "activityInfo");
        // A reply without an activity keeps the old dataDict; the event and the poster fetch below
        // then use that one.
        if (info.is_object())
            dataDict = info;
        sendBCL();
        fetchPoster(false);
        return;
    }
    if (succeeded)
        return;
    auto protectedSelf = self<TLPreSellAdsViewController>();
    // The opener is locked before the pop, while this page's members are certain to exist, and is
    // told only after the page has left the stack.
    auto opener = superViewController.lock();
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
    // The opener is known only as an NSObject, so it is asked whether it has `update` before that
    // is called by name.
    if (opener && opener->respondsToSelector("update"))
        opener->performSelector("update", {});
}

void TLPreSellAdsViewController::fetchPoster(bool first)
{
    auto address = JsonField::textOrNumber(dataDict, "activityHtmlUrl");
    if (address.empty())
        return;
    // The loader fetches off the main thread, over http(s) only, and reports on the main thread.
    WeakRef<TLPreSellAdsViewController> weakSelf = self<TLPreSellAdsViewController>();
    TLBImageView::fetchImageURL(
        address,
        [weakSelf, first](const Ref<UIImage>& image) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            if (first)
                strongSelf->showContentView(image);
            else
                strongSelf->updateContentView(image);
        },
        [weakSelf, first](const Error& error) {
            // Bytes that are no picture leave the placeholder; a failed fetch shows the rules alone.
            auto strongSelf = weakSelf.lock();
            // A failed refresh does nothing here, so the poster already on the page stays.
            if (strongSelf && first && error.kind != ErrorKind::BadReply)
                strongSelf->showContentView(nullptr);
        });
}

void TLPreSellAdsViewController::drawView()
{
    double width = adsScreenWidth();
    double height = adsScreenHeight();
    auto placeholder = std::make_shared<UIImageView>();
    // Centred across the screen and within the height left under the 64-point top bar. On a 320 by
    // 568 screen the origin is (53.5, 228).
    placeholder->initWithFrame(CGRectMake((width - 213) / 2, (height - 64 - 48) / 2, 213, 48));
    placeholder->setImage(UIImage::imageNamed("default_49_11"));
    placeholder->contentMode = UIViewContentMode::Center;
    placeholder->tag = placeholderTag;
    view()->addSubview(placeholder);
    // The type arrives as text. strtol gives 0 for empty or non-numeric text, so such a type gets
    // no call bar.
    if (std::strtol(activityType.c_str(), nullptr, 10) != 3)
        return;
    auto bar = std::make_shared<UIImageView>();
    bar->initWithFrame(CGRectMake(0, height - 64, width, callBarHeight));
    bar->setImage(UIImage::imageNamed("buttonsBg"));
    bar->setBackgroundColor(UIColor::clearColor());
    // Image views ignore touches by default, and a button inside one would then receive none.
    bar->userInteractionEnabled = true;
    auto button = UIButton::buttonWithType(UIButtonType::Custom);
    // 9.5 points above and below the 46-point button fill the bar's 65.
    button->setFrame(CGRectMake(27, 9.5, 266, 46));
    button->setBackgroundImage(UIImage::imageNamed("btn_phone_up"), UIControlState::Normal);
    button->exclusiveTouch = true;
    // The button carries only a picture, so this label is what a screen reader has to speak.
    button->accessibilityLabel = "客服热线";
    button->addTarget(
        self<TLPreSellAdsViewController>(), &TLPreSellAdsViewController::makeCall, UIControlEvents::TouchUpInside);
    bar->addSubview(button);
    view()->addSubview(bar);
}

void TLPreSellAdsViewController::showContentView(const Ref<UIImage>& image)
{
    if (auto placeholder = view()->viewWithTag(placeholderTag))
        placeholder->removeFromSuperview();
    double width = adsScreenWidth();
    bool callBar = std::strtol(activityType.c_str(), nullptr, 10) == 3;
    scrollV = std::make_shared<UIScrollView>();
    // Leaves out the top bar and, for type 3, the call bar. On a 568-point screen the area is 439
    // points high with the call bar and 504 without.
    scrollV->initWithFrame(CGRectMake(0, 64, width, adsScreenHeight() - 64 - (callBar ? callBarHeight : 0)));
    scrollV->setBackgroundColor(UIColor::clearColor());
    view()->addSubview(scrollV);
    auto rules = JsonField::textOrNumber(dataDict, "activityTextDesc");
    if (!rules.empty()) {
        contentHeight = ruleTextSize(rules);
        double h = contentHeight.height;
        auto layout = rulesLayoutForHeight(h);
        // Long rules get no panel: huoDongView stays empty, panelHeight gives 0 and the poster
        // starts at the top.
        if (layout == RulesLayout::Button) {
            if (auto button = superNavBarView ? superNavBarView->btnRight() : nullptr)
                button->setHidden(false);
        } else {
            auto protectedSelf = self<TLPreSellAdsViewController>();
            _rulesPanel = ActivityRulesPanel::make(JsonField::textOrNumber(dataDict, "activityRuleTitle"), rules, width,
                { protectedSelf, &TLPreSellAdsViewController::zhanKaiBtnClick },
                { protectedSelf, &TLPreSellAdsViewController::shouQiBtnClick });
            // These members point to the same views as _rulesPanel. fold resizes the panel through
            // _rulesPanel and then reads huoDongView, so the two must be set together.
            huoDongView = _rulesPanel.view;
            huoDongTitle = _rulesPanel.title;
            huoDongGuiZe = _rulesPanel.rules;
            zhanKaiBtn = _rulesPanel.expandButton;
            shouQiBtn = _rulesPanel.collapseButton;
            scrollV->addSubview(huoDongView);
        }
    }
    // With no picture the content is as high as the panel alone, and preSellImgView stays empty,
    // which updateContentView and fold both test.
    if (!image) {
        scrollV->setContentSize(CGSizeMake(width, panelHeight()));
        return;
    }
    preSellImgView = std::make_shared<UIImageView>();
    preSellImgView->userInteractionEnabled = true;
    scrollV->addSubview(preSellImgView);
    placePoster(image);
}

void TLPreSellAdsViewController::updateContentView(const Ref<UIImage>& image)
{
    if (!scrollV) {
        // The first poster never arrived: the refreshed one is the first the page shows.
        showContentView(image);
        return;
    }
    // The page was built without a picture, so a refreshed poster needs its view made now.
    if (!preSellImgView) {
        preSellImgView = std::make_shared<UIImageView>();
        preSellImgView->userInteractionEnabled = true;
        scrollV->addSubview(preSellImgView);
    }
    placePoster(image);
}

double TLPreSellAdsViewController::panelHeight() const { return huoDongView ? huoDongView->frame().size.height : 0; }

void TLPreSellAdsViewController::placePoster(const Ref<UIImage>& image)
{
    double width = adsScreenWidth();
    // The poster keeps the image's own height while its width is the screen's. The value is stored
    // because fold needs it to work out the content size again.
    guangGaoTuHeight = image->size().height;
    double top = panelHeight();
    preSellImgView->setImage(image);
    preSellImgView->setFrame(CGRectMake(0, top, width, guangGaoTuHeight));
    // A panel of 120 points and a poster of 900 give a content height of 1020.
    scrollV->setContentSize(CGSizeMake(width, top + guangGaoTuHeight));
    preSellImgView->setAlpha(0);
    // The animation block holds the image view itself rather than the page.
    auto poster = preSellImgView;
    UIView::animateWithDuration(0.3, [poster] { poster->setAlpha(1); });
}

void TLPreSellAdsViewController::fold(bool expanded)
{
    // Without a panel or its expand button there is nothing to fold.
    if (!huoDongView || !zhanKaiBtn)
        return;
    double width = adsScreenWidth();
    // Returns the panel's new height, which everything below it must follow. If it grows from 90
    // to 210 points above a 900-point poster, the poster moves to y 210 and the content height
    // becomes 1110.
    double panel = _rulesPanel.setExpanded(expanded, width);
    if (preSellImgView) {
        auto frame = preSellImgView->frame();
        frame.origin.y = panel;
        preSellImgView->setFrame(frame);
    }
    scrollV->bringSubviewToFront(huoDongView);
    scrollV->setContentSize(CGSizeMake(width, panel + (preSellImgView ? guangGaoTuHeight : 0)));
}

void TLPreSellAdsViewController::zhanKaiBtnClick(UIControl&) { fold(true); }

void TLPreSellAdsViewController::shouQiBtnClick(UIControl&) { fold(false); }

void TLPreSellAdsViewController::makeCall(UIControl&)
{
    // The hotline takes the destructive button's place, which has index 0 in an action sheet;
    // actionSheetClickedButtonAtIndex relies on that.
    shareSheet = std::make_shared<UIActionSheet>();
    shareSheet->initWithTitle({}, std::static_pointer_cast<UIActionSheetDelegate>(self<TLPreSellAdsViewController>()),
        std::string("取消"), hotline(), {});
    shareSheet->showInView(view());
}

void TLPreSellAdsViewController::actionSheetClickedButtonAtIndex(UIActionSheet&, long buttonIndex)
{
    // Index 0 is the hotline; cancelling gives another index and does nothing.
    if (buttonIndex == 0)
        call();
}

void TLPreSellAdsViewController::call()
{
    // The URL is made from the setting alone, and only when it is a telephone number.
    if (auto url = TelephoneURL::urlWithScheme("tel", hotline()))
        UIApplication::sharedApplication()->openURL(*url);
}

// A new day refreshes the activity the page shows.
void TLPreSellAdsViewController::handleNotify()
{
    // The tests run left to right, so isNewDay is asked only while this page is on top. With no
    // activity loaded there is nothing to refresh; the first load has its own retry.
    if (!isFirstResponderController() || !TLComUtil::isNewDay() || !dataDict.is_object())
        return;
    updateData();
}

void TLPreSellAdsViewController::sendBCL()
{
    // Each load that brings an activity sends this event again, and the new object replaces the
    // one held before.
    activityMaiMa = TLActivityMaiMa::sendActivityBCLWithDic(
        Json(), JumpSupport::valueFor(dataDict, "activityName"), Json("1"), Json(prop27));
}
