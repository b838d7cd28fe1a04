/*
 * Shows one group-buy item: it requests the detail, picks the SKU to show and derives the page's
 * texts, prices and picture lists from it. Control runs from req_NewGroupOnDetailDisplay_URL to
 * its success handler, then through buildSkuDataWith to the pager and the stock inquiry.
 * currentSkuDict is the shared centre, rewritten in place whenever an SKU is chosen. The item id
 * should be set before viewDidLoad, which sends the first request. A reply without SKUs leads to
 * an alert and a timed exit, and the share guide lies over the page in a window of its own.
 */
#include "src/promotions/groupbuy/TLGroupDetailVC1405.h"

#include "src/promotions/groupbuy/TLPageControlGoodDetailView0.h"

#include "src/checkout/area/TLAddressModel.h"
#include "src/checkout/area/TLLocationManager.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/network/SBRequest.h"
#include "src/shell/JumpSupport.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/NSNotificationCenter.h"
#include "platform/core/NSRunLoop.h"
#include "platform/core/NSTimer.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITapGestureRecognizer.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLGroupDetailVC1405, TULO_PROPERTY(prop27), TULO_PROPERTY(activityName), TULO_PROPERTY(dicMaiMa),
    TULO_PROPERTY(prop2),
    TULO_METHOD("setSalePromoItemId:",
        [](TLGroupDetailVC1405& self, const Values& arguments) {
            // The id may be handed over as text or as a number, and a number is kept as text.
            // Anything else, null included, clears it, and the request then goes out without the
            // parameter.
            auto* id = arguments.empty() ? nullptr : arguments[0].json();
            if (id && id->is_string())
                self.salePromoItemId = id->get<std::string>();
            else if (id && id->is_number())
                self.salePromoItemId = JsonDescription::describe(*id);
            else
                self.salePromoItemId.reset();
            return Value();
        }),
    TULO_METHOD("setSuperViewController:",
        [](TLGroupDetailVC1405& self, const Values& arguments) {
            self.superViewController = arguments.empty() ? nullptr : arguments[0].objectAs<UIViewController>();
            return Value();
        }),
    TULO_METHOD("schemeData:dataWithURL:",
        [](TLGroupDetailVC1405& self, const Values& arguments) {
            self.schemeData(arguments.empty() ? Json() : arguments[0].jsonOr(Json()));
            return Value();
        }),
    TULO_METHOD("update", [](TLGroupDetailVC1405& self, const Values&) {
        self.update();
        return Value();
    }))

using GroupBuySupport::valueFor;

TLGroupDetailVC1405::~TLGroupDetailVC1405()
{
    // The notification centre, the timer, the requests and the guide's window may all outlive the
    // page, so each is let go here.
    NSNotificationCenter::defaultCenter().removeObserver(this);
    if (_leaveTimer)
        _leaveTimer->invalidate();
    for (auto* request : { &reqTuanGouDetail, &reqKuCunQuery, &reqToBuy }) {
        if (*request)
            (*request)->cancelRequest();
    }
    if (shareWindow)
        shareWindow->setHidden(true);
}

void TLGroupDetailVC1405::schemeData(const Json& data)
{
    if (!data.is_object())
        return;
    auto id = valueFor(data, "salePromoItemId");
    // A null id becomes empty text, not an unset value, so the request still carries the
    // parameter.
    salePromoItemId = id.is_null() ? std::string() : JsonField::textOrNumber(data, "salePromoItemId");
}

void TLGroupDetailVC1405::viewDidLoad()
{
    SBViewController::viewDidLoad();
    initNecessaryViews();
    // The state is reset before the request goes out, so that nothing a reply stores can be wiped
    // afterwards. The pager is created early for the same reason: it is there when the reply
    // comes.
    isBackFromBackgroud = false;
    buyCount = 1;
    goodsInfoDict = Json::object();
    currentSkuDict = GroupBuySupport::makeDict();
    sourceImgUrlSet.clear();
    thumbImgUrlSet.clear();
    skuBackDict = GroupBuySupport::makeDict();
    dataDict = Json::object();
    skuList = Json::array();
    fuWuDict = Json::object();
    _isToBuy = false;
    pageC = std::make_shared<TLPageControlGoodDetailView0>();
    pageC->initWithFrame(CGRectMake(0, 0, GroupBuySupport::screenWidth(), pagerHeight));
    pageC->setBackgroundColor(UIColor::whiteColor());
    req_NewGroupOnDetailDisplay_URL();

    // The observers hold the page weakly, so listening does not keep it alive.
    WeakRef<TLGroupDetailVC1405> weakSelf = self<TLGroupDetailVC1405>();
    auto& center = NSNotificationCenter::defaultCenter();
    center.addObserver(
        self<TLGroupDetailVC1405>(), "applicationDidBecomeActive", nullptr, [weakSelf](const NSNotification&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->activeFromBackground();
        });
    center.addObserver(
        self<TLGroupDetailVC1405>(), TLLocationManager::changeNotification, nullptr, [weakSelf](const NSNotification&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->addressOfChangeFromNotification_UPdata();
        });
    isReceivedNoticeOfUpdataAddress = false;
    if (TLBAppInfo::shared()->isFirstInstallOrUpdate)
        showShareGuide();
}

void TLGroupDetailVC1405::initNecessaryViews()
{
    auto self = this->self<TLGroupDetailVC1405>();
    createNavBarViewWithTitle("团购商品");
    createNavLeftBtnWithItem(std::string(), TLBControlAction { self, &TLGroupDetailVC1405::btnClickBack });
    createNavRightBtnWithItem(
        UIImage::imageNamed("Details_Btn_More_normal"), TLBControlAction { self, &TLGroupDetailVC1405::btnClick2More });
    if (superNavBarView) {
        if (auto more = superNavBarView->btnRight())
            more->exclusiveTouch = true;
    }
}

void TLGroupDetailVC1405::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
    // A noted address change is acted on once: the flag is cleared first, then both copies of the
    // address are set before the stock is asked for again.
    if (isReceivedNoticeOfUpdataAddress) {
        isReceivedNoticeOfUpdataAddress = false;
        currentAddress = TLLocationManager::getPrefreceAddressModel();
        addressDict.address = currentAddress;
        post_inventoryInquiry_URL();
    }
}

// The countdown row calls this by name when its time runs out, and the page then loads the item's
// new state.
void TLGroupDetailVC1405::update() { req_NewGroupOnDetailDisplay_URL(); }

void TLGroupDetailVC1405::activeFromBackground()
{
    isBackFromBackgroud = true;
    // The app can come back to the front while there is no table yet.
    if (tableView)
        tableView->reloadData();
}

void TLGroupDetailVC1405::req_NewGroupOnDetailDisplay_URL()
{
    // The first load, a retry and update all come through here. The earlier request is cancelled
    // so that an older reply cannot overwrite a newer one.
    if (reqTuanGouDetail)
        reqTuanGouDetail->cancelRequest();
    auto request = std::make_shared<SBRequest>();
    reqTuanGouDetail = request;
    request->setNetHUDShowView(view());
    Json parameters = { { "coordinateName", "google" } };
    if (salePromoItemId)
        parameters["salePromoItemId"] = *salePromoItemId;
    request->setReqParams(parameters);
    request->setReqUrl(JumpSupport::mobileAPIBase() + detailPath);
    WeakRef<TLGroupDetailVC1405> weakSelf = self<TLGroupDetailVC1405>();
    request->reqSuccess(
        [weakSelf](TLBaseDataRequest& done, long long) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->reqSucc_URL_NewGroupOnDetailDisplay(done.idHandleredResult);
        },
        [weakSelf](TLBaseDataRequest&, long long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            // The no-network view starts below the 64 points of the navigation bar, which leaves
            // the back button within reach.
            double width = GroupBuySupport::screenWidth();
            double height = GroupBuySupport::screenHeight();
            strongSelf->showNoNetOnSelfWithFrame(CGRectMake(0, 64, width, height - 64),
                reloadWhileAlive(strongSelf, &TLGroupDetailVC1405::req_NewGroupOnDetailDisplay_URL));
        },
        [](TLBaseDataRequest&) {});
}

void TLGroupDetailVC1405::reqSucc_URL_NewGroupOnDetailDisplay(const Json& reply)
{
    auto replySkus = valueFor(reply, "skuList");
    // Without an SKU there is nothing to show, so the handler stops before it touches dataDict or
    // skuList, and the data of an earlier reply stays.
    if (!replySkus.is_array() || replySkus.empty()) {
        _alertView = std::make_shared<UIAlertView>();
        _alertView->initWithTitle("提示", "亲，商品正在更新中。。。",
            std::static_pointer_cast<UIAlertViewDelegate>(self<TLGroupDetailVC1405>()), "返回", {});
        _alertView->tag = updatingAlertTag;
        _alertView->show();
        // A second empty reply can come, through update, while the timer is running; the old timer
        // is ended so that two do not both try to leave.
        if (_leaveTimer)
            _leaveTimer->invalidate();
        WeakRef<TLGroupDetailVC1405> weakSelf = self<TLGroupDetailVC1405>();
        _leaveTimer = NSTimer::scheduledTimerWithTimeInterval(updatingLeaveSeconds, false, [weakSelf](NSTimer&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->fanhui();
        });
        return;
    }
    // buildSkuDataWith reads dataDict and skuList and writes into shuXingDict, so these three are
    // set before it is called.
    dataDict = reply;
    skuList = replySkus;
    // A single SKU leaves nothing to choose, so one entry gives "Y" and two or more give "N".
    shuXingDict = Json { { "onlyShowCount", skuList.size() < 2 ? "Y" : "N" } };
    buildSkuDataWith(currentSkuId);
    shuXingDict["buyCount"] = "1";
    GroupBuySupport::setIfPresent(shuXingDict, "stockNum", valueFor(*currentSkuDict, "everyoneLimitBuyNum"));
    GroupBuySupport::setIfPresent(shuXingDict, "everyoneLimitBuyNum", valueFor(*currentSkuDict, "everyoneLimitBuyNum"));
    pingJiaDict = Json { { "appraiseNum", JsonField::textOrNumber(*currentSkuDict, "appraiseCount") },
        { "goodAppraiseNum", JsonField::textOrNumber(*currentSkuDict, "highPraise") } };
    GroupBuySupport::setIfPresent(pingJiaDict, "newestGoodAppraise", valueFor(reply, "newestGoodAppraise"));
    rebuildPictureUrls();
    rebuildPager(CGRectMake(0, 0, GroupBuySupport::screenWidth(), pagerHeight), false);
    auto shop = valueFor(reply, "bbcShopInfo");
    // The kept shop data is replaced when the shop is switched on; any other value, or no shop at
    // all, leaves fuWuDict as it was.
    if (valueFor(shop, "isOn") == "Y")
        fuWuDict = shop;
    buildAddress4level();
    post_inventoryInquiry_URL();
    addKeFuView();
    sendBCL();
}

void TLGroupDetailVC1405::buildSkuDataWith(const std::string& skuId)
{
    // The choice falls in three steps: the SKU with the given id, else the one whose activity
    // equals the page's item id, else the first in the list. The argument may be currentSkuId
    // itself, passed by reference, so skuId must not be read once currentSkuId is given another
    // value further down.
    currentSkuId = skuId;
    bool isMatched = false;
    if (!skuId.empty()) {
        // The loop runs to the end, so of two entries with the same id the later one wins.
        for (const auto& entry : skuList) {
            if (JsonField::textOrNumber(entry, "skuID") == skuId) {
                *currentSkuDict = entry;
                isMatched = true;
            }
        }
    }
    if (!isMatched) {
        auto activity = salePromoItemId.value_or("");
        for (const auto& entry : skuList) {
            // The type check matters when no item id is set: the activity is then empty text, and
            // an entry without the field would read as empty too and match.
            if (valueFor(entry, "grouponActivityId").is_string()
                && JsonField::textOrNumber(entry, "grouponActivityId") == activity) {
                *currentSkuDict = entry;
                isMatched = true;
            }
        }
        currentSkuId = activity;
    }
    // An entry that is not an object is replaced by an empty one, because the ad text is written
    // into it by key below.
    if (!isMatched && !skuList.empty()) {
        currentSkuId = JsonField::textOrNumber(skuList[0], "skuID");
        *currentSkuDict = skuList[0].is_object() ? skuList[0] : Json::object();
    }
    if (!isMatched && skuList.empty())
        return;
    // This refers to the shared dictionary, which holds a copy of the list's entry. The joined ad
    // text goes into that copy, so choosing the same SKU again starts from the reply's own ad and
    // does not add the promotion words twice.
    const auto& sku = *currentSkuDict;
    goodsInfoDict["skuName"] = JsonField::textOrNumber(sku, "skuName");
    goodsInfoDict["skuOriginalPriceDesc"] = JsonField::textOrNumber(sku, "skuOriginalPriceDesc");
    goodsInfoDict["skuGrouponPriceDesc"] = JsonField::textOrNumber(sku, "skuGrouponPriceDesc");
    // The entity is removed, not turned into a space: an ad "A&nbsp;B" with the promotion words
    // "C" becomes "AB C".
    auto ad = Text::replaceOccurrences(JsonField::textOrNumber(sku, "ad"), "&nbsp;", "");
    auto words = valueFor(sku, "promWords");
    if (GroupBuySupport::isNonEmptyText(words))
        ad += " " + words.get<std::string>();
    goodsInfoDict["ad"] = ad;
    (*currentSkuDict)["ad"] = ad;
    currentSkuName = JsonField::textOrNumber(sku, "skuName");
    GroupBuySupport::setIfPresent(shuXingDict, "everyoneLimitBuyNum", valueFor(sku, "everyoneLimitBuyNum"));
    // A property gives the title of its first value marked "Y" and nothing when none is marked.
    // With "red" and "L" marked the text grows to " red L" and is trimmed to "red L".
    std::string attributes;
    auto properties = valueFor(dataDict, "salesPropertyList");
    if (properties.is_array()) {
        for (const auto& property : properties) {
            auto values = valueFor(property, "attrList");
            if (!values.is_array())
                continue;
            for (const auto& value : values) {
                if (valueFor(value, "target") == "Y") {
                    attributes += " " + JsonField::textOrNumber(value, "title");
                    break;
                }
            }
        }
    }
    strShuXing = Text::trimCharacters(attributes, " ");
    shuXingDict["currentSkuAttributes"] = strShuXing;
    productName = JsonField::textOrNumber(sku, "skuName");
    auto promotions = valueFor(sku, "promList");
    promList = promotions.is_array() ? promotions : Json::array();
    rebuildPictureUrls();
}

void TLGroupDetailVC1405::rebuildPictureUrls()
{
    // The two lists run side by side, one entry each per picture, so an index means the same
    // picture in both. Clearing them before the check keeps an SKU without pictures from showing
    // those of the SKU before it.
    sourceImgUrlSet.clear();
    thumbImgUrlSet.clear();
    auto pictures = valueFor(*currentSkuDict, "goodsImgUrlList");
    if (!pictures.is_array())
        return;
    for (const auto& picture : pictures) {
        sourceImgUrlSet.push_back(JsonField::textOrNumber(picture, "sourceImgUrl"));
        thumbImgUrlSet.push_back(JsonField::textOrNumber(picture, "thumbImgUrl"));
    }
}

void TLGroupDetailVC1405::fanhui()
{
    // The timer has fired and does not repeat, so dropping it is enough. The alert is closed
    // before leaving, unless the user has closed it already.
    _leaveTimer = nullptr;
    if (_alertView && _alertView->isVisible())
        _alertView->dismissWithClickedButtonIndex(0, true);
    leave();
}

// The tap itself does no work here; fanhui leaves the page when the timer started with the alert
// fires.
void TLGroupDetailVC1405::alertViewClickedButtonAtIndex(UIAlertView&, long) { }

void TLGroupDetailVC1405::initBottomView()
{
    double width = GroupBuySupport::screenWidth();
    double height = GroupBuySupport::screenHeight();
    bottomView = std::make_shared<UIImageView>();
    bottomView->initWithFrame(CGRectMake(0, height - 51, width, 51));
    auto image = UIImage::imageNamed("goodsDetail_bottom");
    bottomView->setImage(image ? image->stretchableImageWithLeftCapWidth(5, 0) : nullptr);
    // An image view ignores touches by default, and the button inside it would then never get a
    // tap.
    bottomView->userInteractionEnabled = true;
    // The 40-point button stands in the middle of the 51-point strip, with 5.5 points above and
    // below.
    canYuTuanGouButton = TLBButton::getTypeB20WithFrame(CGRectMake(20, 5.5, width - 40, 40),
        TLBControlAction { self<TLGroupDetailVC1405>(), &TLGroupDetailVC1405::joinBtnClick }, "立即参团");
    canYuTuanGouButton->titleLabel()->setFont(UIFont::systemFontOfSize(18));
    canYuTuanGouButton->setTitle("已结束", UIControlState::Disabled);
    bottomView->addSubview(canYuTuanGouButton);
}

void TLGroupDetailVC1405::updataBuyingBtnState()
{
    // The state can be refreshed before the bottom strip has been built.
    if (!canYuTuanGouButton)
        return;
    long long saleState = JsonField::longLongValue(*currentSkuDict, "saleState");
    // Both conditions must hold: a sale state of 1 with a stock state of "N", or with none known
    // yet, still leaves the button off. The title for the disabled look is then chosen by the sale
    // state and replaces the one set when the button was made.
    bool isEnabled = saleState == 1 && valueFor(addressDict.texts, "stockState") == "Y";
    canYuTuanGouButton->setEnabled(isEnabled);
    if (!isEnabled)
        canYuTuanGouButton->setTitle(GroupBuySupport::joinDisabledTitle(saleState), UIControlState::Disabled);
}

void TLGroupDetailVC1405::showShareGuide()
{
    // The flag is shared by the whole app and cleared at once, so the next goods page does not
    // show the guide again.
    TLBAppInfo::shared()->isFirstInstallOrUpdate = false;
    double width = GroupBuySupport::screenWidth();
    double height = GroupBuySupport::screenHeight();
    if (!shareWindow) {
        shareWindow = std::make_shared<UIWindow>();
        shareWindow->initWithFrame(CGRectMake(0, 0, width, height));
        // The alert level puts the guide above the app's ordinary windows, so it covers the
        // navigation bar as well.
        shareWindow->windowLevel = UIWindowLevelAlert;
        shareWindow->setBackgroundColor(UIColor::clearColor());
    }
    shareGestureView = std::make_shared<UIView>();
    shareGestureView->initWithFrame(CGRectMake(0, 0, width, height));
    shareGestureView->setBackgroundColor(UIColor::blackColor()->colorWithAlphaComponent(0.75));
    auto guide = std::make_shared<UIImageView>();
    guide->initWithImage(UIImage::imageNamed("bj_fenxiangyindao"));
    // The picture is held to the right edge: on a 375-point screen it starts at 55.
    guide->setFrame(CGRectMake(width - 320, 0, 320, 185));
    guide->contentMode = UIViewContentMode::Center;
    guide->setBackgroundColor(UIColor::clearColor());
    shareGestureView->addSubview(guide);
    auto tap = std::make_shared<UITapGestureRecognizer>();
    // The recognizer is given no action. Its delegate is asked about a touch before the recognizer
    // gets it, and gestureRecognizerShouldReceiveTouch uses that question to start the fade.
    tap->delegate = std::static_pointer_cast<UIGestureRecognizerDelegate>(self<TLGroupDetailVC1405>());
    shareGestureView->addGestureRecognizer(tap);
    shareWindow->addSubview(shareGestureView);
    shareWindow->makeKeyAndVisible();
    // The guide's window lies over the whole app: it goes with the goods page.
    WeakRef<TLGroupDetailVC1405> weakSelf = self<TLGroupDetailVC1405>();
    closesWithScreen([weakSelf] {
        if (auto strongSelf = weakSelf.lock(); strongSelf && strongSelf->shareWindow)
            strongSelf->hideShareGuide();
    });
}

std::optional<bool> TLGroupDetailVC1405::gestureRecognizerShouldReceiveTouch(UIGestureRecognizer&, UITouch&)
{
    if (!shareGestureView)
        return true;
    WeakRef<TLGroupDetailVC1405> weakSelf = self<TLGroupDetailVC1405>();
    // The animation holds the view itself, so it still has something to fade if hideShareGuide
    // clears the field before the two seconds are over.
    auto fading = shareGestureView;
    UIView::animateWithDuration(
        2.0, [fading] { fading->setAlpha(0); },
        [weakSelf](bool) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->hideShareGuide();
        });
    return true;
}

void TLGroupDetailVC1405::hideShareGuide()
{
    // This can run more than once, after the fade and again when the screen closes, or after two
    // touches during one fade, so each part is checked before use.
    if (shareGestureView)
        shareGestureView->removeFromSuperview();
    shareGestureView = nullptr;
    // The window is hidden before the reference is dropped, so it leaves the screen even if
    // something else still holds it.
    if (shareWindow)
        shareWindow->setHidden(true);
    shareWindow = nullptr;
    // The app's own window takes the keys back.
    if (auto window = view()->window())
        window->makeKeyWindow();
}
