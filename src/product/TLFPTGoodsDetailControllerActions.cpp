// The goods page's bottom-bar actions, the server checks before a purchase leaves the page, and the jumps to the
// screens that follow them.
#include "src/product/TLFPTGoodsDetailController.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFLoginTool.h"
#include "src/account/TLFUserInfo.h"
#include "src/analytics/tables/TLPTGDBCL.h"
#include "src/catalog/recommend/TLXiangSiSPVC.h"
#include "src/checkout/area/TLAddressModel.h"
#include "src/checkout/presale/TLRPresellCheck.h"
#include "src/foundation/NamedSetters.h"
#include "src/network/SBRequest.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/product/TLFPTGDBottomManager.h"
#include "src/product/TLFPTGDBottomView.h"
#include "src/product/TLMPTGDInventory.h"
#include "src/product/TLMPTGDModel.h"
#include "src/product/TLMPTGDProductShow.h"
#include "src/shell/TLComUtilVCJump.h"
#include "src/shell/TPTabBarManager.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"

#include "platform/core/ClassRegistry.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIScrollView.h"

#include <nlohmann/json.hpp>

namespace {

// Handed as "prop27" to the order and cart screens opened from here.
constexpr const char* goodsActionPreviousPage = "普通商品详情页";

// Gives "" until a product with item info has been loaded, so callers can build parameters without
// null checks.
std::string goodsActionProductNo(const TLMPTGDModel& model)
{
    return model.modelProduct && model.modelProduct->itemInfo ? model.modelProduct->itemInfo->goodsNo : "";
}

std::string goodsActionSkuID(const TLMPTGDModel& model)
{
    return model.modelCurrentSku ? model.modelCurrentSku->skuID : "";
}

// May be null even when an inventory model exists, so callers test the result before reading from
// it.
Ref<TLMPTGDInventoryItemInfo> goodsActionInventoryInfo(const TLMPTGDModel& model)
{
    return model.modelInventory ? model.modelInventory->itemInfo : nullptr;
}

bool goodsActionIsLoggedIn()
{
    auto user = TLFUserInfo::shared();
    return user && user->baseInfo && user->baseInfo->isLogined;
}

}

// Dispatches one tapped button. Purchases pass up to three gates in order: the inventory must
// belong to the current SKU, the SKU choice must be complete, and the shopper must be logged in.
// What follows is a server check or an add-to-cart request.
void TLFPTGoodsDetailController::goodsDetailBottomBtnClickWithTag(long long tag)
{
    using Bar = TLFPTGDBottomManager;
    // Popping the page below can release the navigation stack's reference to it; this one keeps
    // the page alive until the method returns.
    auto protectedSelf = self<TLFPTGoodsDetailController>();
    // A reference to the model's pointer, which may be null; the tracking calls below fall back to
    // "".
    auto& sku = modelPTGD->modelCurrentSku;
    // Tags are single bits, so one mask covers the buying buttons. Shop, cart, gift, similar goods
    // and the specification sheet stay usable while the inventory is awaited.
    static constexpr long long buyTags
        = Bar::addToCart | Bar::buyNow | Bar::subsidy | Bar::presale | Bar::rushBuyNow | Bar::reserveNow;
    if (_isAwaitingInventory && (tag & buyTags) != 0)
        return;
    switch (tag) {
    case Bar::shop:
        jumpDianPuViewController();
        return;
    case Bar::favourite:
        return;
    case Bar::cart: {
        auto product = modelPTGD->modelProduct;
        TLPTGDBCL::eVarName(
            "eVar39", "产品详情:购物车图标", product && product->itemInfo ? product->itemInfo->goodsName : "", skuId);
        // The page was opened from the cart or its guesses, so going back one screen returns there
        // instead of stacking another cart on top.
        if (enumPageSource == 2 || enumPageSource == 3) {
            if (auto navigation = navigationController())
                navigation->popViewControllerAnimated(true);
            return;
        }
        jumpGouWuCheViewController();
        return;
    }
    case Bar::addToCart:
        if (isHaveCompletedSkuSelect())
            req_URL_AddShopCart();
        return;
    case Bar::buyNow:
        // The SKU check comes before the login, because continueAfterLogin runs just the step it
        // is given and does not come back here.
        if (isHaveCompletedSkuSelect())
            continueAfterLogin(&TLFPTGoodsDetailController::jumpDingDanTianXieViewController);
        return;
    case Bar::subsidy:
        if (isHaveCompletedSkuSelect())
            continueAfterLogin(&TLFPTGoodsDetailController::jumpJieNengBuTieViewController);
        return;
    case Bar::presale:
        if (!isHaveCompletedSkuSelect())
            return;
        // Tracked before the login step, so the event is counted even when the shopper then
        // cancels the login.
        TLPTGDBCL::eVarName("events", "event24", sku ? sku->skuName : "", sku ? sku->skuID : "");
        continueAfterLogin(&TLFPTGoodsDetailController::jumpLiJiYuDingViewController);
        return;
    case Bar::otherSpecifications:
        showSkuSelectView();
        return;
    case Bar::findSimilar:
        jumpZhaoXiangSiViewController();
        return;
    case Bar::gift:
        jumpSongLiWuViewController();
        return;
    // Unlike the purchases, a reservation goes to the login step without asking for a completed
    // SKU choice.
    case Bar::reserveNow:
        continueAfterLogin(&TLFPTGoodsDetailController::showReservationDialog);
        return;
    case Bar::rushBuyNow:
        if (!isHaveCompletedSkuSelect())
            return;
        TLPTGDBCL::eVarName("events", "event24", sku ? sku->skuName : "", sku ? sku->skuID : "");
        // A rush purchase goes through the cart request, as add-to-cart does, and not through the
        // order validation of buy-now.
        req_URL_AddShopCart();
        return;
    // A tag without a case of its own opens the gift guide.
    default:
        clickLiWuShuoMing();
        return;
    }
}

// The step is a member pointer, not a bound call, so that after the login it can be invoked on the
// freshly locked page. When already logged in it runs synchronously, before this method returns.
void TLFPTGoodsDetailController::continueAfterLogin(void (TLFPTGoodsDetailController::*next)())
{
    if (goodsActionIsLoggedIn()) {
        (this->*next)();
        return;
    }
    // The checks made before the login are not repeated after it; a cancelled login drops the action.
    WeakRef<TLFPTGoodsDetailController> weakSelf = self<TLFPTGoodsDetailController>();
    TLFLoginTool::toLoginVCWithCurrentVC(self(), Json(), [weakSelf, next] {
        if (auto strongSelf = weakSelf.lock())
            ((*strongSelf).*next)();
    });
}

// Creates the dialog by class name, hands it this page as delegate with the product and SKU
// numbers, and shows it. The dialog reports back by name through didYanzhengSuccess or
// didLoseReserveAnswer.
void TLFPTGoodsDetailController::showReservationDialog()
{
    auto dialog = ClassRegistry::shared().create("CustomAlertView");
    if (!dialog)
        return;
    ClassRegistry::shared().performOn(*dialog, "initWithdelegate:WithProductId:WithSkuId:",
        { Value(std::static_pointer_cast<NSObject>(self<TLFPTGoodsDetailController>())),
            Value(goodsActionProductNo(*modelPTGD)), Value(goodsActionSkuID(*modelPTGD)) });
    // Stored before showing, so the page holds a reference once this local one is gone.
    cusAlert = dialog;
    ClassRegistry::shared().performOn(*dialog, "showView", {});
}

// Marks the reservation in the inventory already held and redraws the bar from it, so no new query
// is needed. Without reservation data there is nothing to mark and the bar stays as it is.
void TLFPTGoodsDetailController::didYanzhengSuccess()
{
    auto info = goodsActionInventoryInfo(*modelPTGD);
    if (!info || !info->reserveInfo)
        return;
    info->reserveInfo->userReserveState = 1;
    updateBottomView();
}

void TLFPTGoodsDetailController::didYanzhengfaild() { }

namespace {

// No member holds the guide; btnXiaClickde finds it again through this tag.
constexpr long long goodsActionGiftGuideTag = 1608291432;
// Looked up inside viewBottom to find where the picture flight ends.
constexpr long long goodsActionCartButtonTag = 8;
// Sets the content width, the number of pages built and the offset at which the guide closes. Each
// page needs an image, here liwu_yindao1@2x to liwu_yindao4@2x, so raising the count calls for
// another image.
constexpr int goodsActionGiftGuidePages = 4;

}

void TLFPTGoodsDetailController::showAddShoppingCartAnimation()
{
    auto screen = UIScreen::mainScreen()->bounds().size;
    auto navigation = TPTabBarManager::share()->curNavController();
    // The navigation controller's view is preferred as host, so the picture is not confined to the
    // page's own view.
    auto host = navigation ? navigation->view() : view();
    if (!host)
        return;
    auto picture = TLBImageView::getWithFrame(CGRectMake(0, 74, screen.width, screen.height));
    picture->setCommonContentMode(UIViewContentMode::ScaleAspectFit);
    auto& sku = modelPTGD->modelCurrentSku;
    // The picture list is raw Json: front() on an empty array is undefined and get on a non-string
    // throws, so all three tests come first. If one fails, the flight still runs without a picture
    // address.
    if (sku && sku->goodsImgUrlList.is_array() && !sku->goodsImgUrlList.empty()
        && sku->goodsImgUrlList.front().is_string())
        picture->setImageURL(sku->goodsImgUrlList.front().get<std::string>());
    host->addSubview(picture);

    // The middle of the screen is the target when the bar or its cart button cannot be found.
    double cartCentreX = screen.width / 2;
    if (auto cart = viewBottom ? viewBottom->viewWithTag(goodsActionCartButtonTag) : nullptr)
        cartCentreX = cart->center().x;
    WeakRef<TLFPTGoodsDetailController> weakSelf = self<TLFPTGoodsDetailController>();
    // Shrinks the picture to nothing while moving it. On a 375 × 667 screen its centre goes from
    // (187.5, 407.5) to the cart's x and y 637 within one second. The blocks own the picture until
    // it is removed, while the page is held weakly: if it has gone, the picture is still cleaned
    // up and just the toast is dropped.
    UIView::animateWithDuration(
        1,
        [picture, cartCentreX, screen] {
            picture->setCenter(CGPointMake(cartCentreX, screen.height - 30));
            picture->setBounds(CGRectZero);
        },
        [picture, weakSelf](bool) {
            picture->removeFromSuperview();
            if (auto strongSelf = weakSelf.lock())
                strongSelf->showToastWithMessage(std::string("成功加入购物车"));
        });
}

// Builds the guide as a dimmed horizontal strip below the top 64 points, one screen width per
// page. All pages are made at once; btnXiaClickde then moves the strip.
void TLFPTGoodsDetailController::clickLiWuShuoMing()
{
    auto screen = UIScreen::mainScreen()->bounds().size;
    auto guide = std::make_shared<UIScrollView>();
    guide->initWithFrame(CGRectMake(0, 64, screen.width, screen.height - 64));
    guide->pagingEnabled = true;
    // Four pages on a 375-point screen give a width of 1500. The height 0 leaves nothing to scroll
    // vertically.
    guide->setContentSize(CGSizeMake(goodsActionGiftGuidePages * screen.width, 0));
    guide->bounces = false;
    // Dragging is off, so the shopper moves on through the buttons and the offset advances by
    // whole pages.
    guide->scrollEnabled = false;
    guide->showsHorizontalScrollIndicator = false;
    guide->showsVerticalScrollIndicator = false;
    guide->setBackgroundColor(UIColor::colorWithRed(0, 0, 0, 0.6));
    guide->tag = goodsActionGiftGuideTag;
    view()->addSubview(guide);

    // The picture is a square as wide as the screen. On 375 × 667 its top is (667 - 375 - 114) / 2
    // = 89, which puts the button at 89 + 375 + 10 = 474.
    auto imageTop = (screen.height - screen.width - 114) / 2;
    for (int page = 0; page < goodsActionGiftGuidePages; ++page) {
        auto left = page * screen.width;
        auto picture = TLBImageView::getWithFrame(CGRectMake(left, imageTop, screen.width, screen.width),
            UIImage::imageNamed("liwu_yindao" + std::to_string(page + 1) + "@2x"));
        guide->addSubview(picture);
        // Centred in its page: on a 375-point screen the second page starts at 375 and its button
        // at 375 + 117.5 = 492.5.
        auto button = TLBButton::getWithFrame(
            CGRectMake(left + (screen.width - 140) / 2, imageTop + screen.width + 10, 140, 38));
        button->titleLabel()->setFont(UIFont::systemFontOfSize(16));
        // Half the button's height of 38, which makes its ends round.
        button->layer()->cornerRadius = 19;
        button->setTitleColor(UIColor::colorWithRed(130 / 255.0, 73 / 255.0, 42 / 255.0, 1), UIControlState::Normal);
        button->setBackgroundColor(UIColor::colorWithRed(1, 246 / 255.0, 0, 1));
        button->setTitle(page + 1 < goodsActionGiftGuidePages ? "下一步" : "快来体验吧", UIControlState::Normal);
        // The pages share one handler, which works out the current page from the scroll offset and
        // not from the button.
        button->addTarget(self<TLFPTGoodsDetailController>(), &TLFPTGoodsDetailController::btnXiaClickde,
            UIControlEvents::TouchUpInside);
        guide->addSubview(button);
    }
}

// Moves the guide on by one screen width. The tap on the last page also slides it past its content
// and fades it out at the same time.
void TLFPTGoodsDetailController::btnXiaClickde(UIControl&)
{
    auto guide = std::dynamic_pointer_cast<UIScrollView>(view()->viewWithTag(goodsActionGiftGuideTag));
    // Once the guide has been removed there is nothing to move.
    if (!guide)
        return;
    auto width = UIScreen::mainScreen()->bounds().size.width;
    // With a width of 375 the first tap leads from 0 to 375; a tap on the fourth page leads from
    // 1125 to 1500, which equals 4 × 375 and starts the fade below.
    auto next = guide->contentOffset().x + width;
    UIView::animateWithDuration(0.4, [guide, next] { guide->setContentOffset(CGPointMake(next, 0)); });
    if (next != goodsActionGiftGuidePages * width)
        return;
    // The removal waits for the end of the fade; done earlier, it would cut the fade off. The
    // blocks keep the guide alive until then.
    UIView::animateWithDuration(
        0.8, [guide] { guide->setAlpha(0); }, [guide](bool) { guide->removeFromSuperview(); });
}

// Chooses the business type from the inventory, with the goods type tested before the contract id:
// goods of type 103 give 9 even if teleId is filled, and then carry no contract fields. Type 104
// gives 10, another type with a teleId gives 11, and the rest, including a page without inventory,
// give 8.
Json TLFPTGoodsDetailController::purchaseValidationParams() const
{
    Json params { { "goodsNo", goodsActionProductNo(*modelPTGD) } };
    if (modelPTGD->modelCurrentSku)
        params["skuID"] = modelPTGD->modelCurrentSku->skuID;
    // Sent as a number here, while the gift and subsidy checks send the count as text.
    params["buyCount"] = modelPTGD->buyCount;
    auto info = goodsActionInventoryInfo(*modelPTGD);
    long long goodsType = info ? info->goodsType : 0;
    if (goodsType == 103) {
        params["businessType"] = 9;
    } else if (goodsType == 104) {
        params["businessType"] = 10;
    } else if (info && !info->teleId.empty()) {
        params["businessType"] = 11;
        // The chosen number is sent only when there is one.
        if (!modelPTGD->strTeleNum.empty())
            params["mobileNumber"] = modelPTGD->strTeleNum;
        params["buyWay"] = info->teleId;
        params["setMeal"] = info->teleId;
        // The second-level area code is optional; without it the key is left out instead of being
        // sent blank.
        if (modelAddress && modelAddress->addressLevelCode2)
            params["netInArea"] = *modelAddress->addressLevelCode2;
    } else {
        params["businessType"] = 8;
    }
    return params;
}

// The buy-now check. On success the order screen opens with the business type that was validated;
// on failure the page stays where it is.
void TLFPTGoodsDetailController::req_GouMaiYanZheng()
{
    // One request object is kept and used again for later taps, unlike the other checks, which
    // make a new one each time.
    if (!reqGouMaiYanZheng)
        reqGouMaiYanZheng = std::make_shared<SBRequest>();
    auto params = purchaseValidationParams();
    WeakRef<TLFPTGoodsDetailController> weakSelf = self<TLFPTGoodsDetailController>();
    // The callback holds a copy of params, so a change of SKU or count while the request runs does
    // not alter what is passed on.
    reqGouMaiYanZheng->reqWithViewParamsUrl(
        view(), params, TLComUtilReqURL::getDefaultUrl() + "/mobile/order/cart/cartSingleAdd.jsp",
        [weakSelf, params](TLBaseDataRequest&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->jumpDingDanTianXieWithDic(params);
        },
        [](TLBaseDataRequest&) {});
}

// The gift check. A finished request is not enough here: the reply itself must also say "Y" before
// the gift order opens.
void TLFPTGoodsDetailController::req_GiftCheck()
{
    Json params { { "goodsNo", goodsActionProductNo(*modelPTGD) } };
    auto skuID = goodsActionSkuID(*modelPTGD);
    if (!skuID.empty())
        params["skuID"] = skuID;
    // As text: a count of 2 is sent as "2".
    params["buyCount"] = std::to_string(modelPTGD->buyCount);
    reqGiftCheck = std::make_shared<SBRequest>();
    WeakRef<TLFPTGoodsDetailController> weakSelf = self<TLFPTGoodsDetailController>();
    reqGiftCheck->reqWithViewParamsUrl(
        view(), params, TLComUtilReqURL::getDefaultUrl() + "/mobile/gift/checkout/sendGiftCheck.jsp",
        [weakSelf](TLBaseDataRequest& finished) {
            auto reply = finished.idHandleredResult;
            // The object test comes first because value() throws on other Json types. A missing
            // key gives null, which the string test below rejects, so such a reply opens nothing.
            auto success = reply.is_object() ? reply.value("isSuccess", Json()) : Json();
            if (!success.is_string() || success.get<std::string>() != "Y")
                return;
            if (auto strongSelf = weakSelf.lock())
                strongSelf->jumpSongLiWu();
        },
        [](TLBaseDataRequest&) {});
}

// The subsidy check. SKU and goods number are left out when unknown, and the same parameters go on
// to the qualification screen after success.
void TLFPTGoodsDetailController::req_JieNengJiaoYan()
{
    Json params = Json::object();
    if (modelPTGD->modelCurrentSku)
        params["skuID"] = modelPTGD->modelCurrentSku->skuID;
    if (modelPTGD->modelProduct && modelPTGD->modelProduct->itemInfo)
        params["goodsNo"] = modelPTGD->modelProduct->itemInfo->goodsNo;
    params["buyCount"] = std::to_string(modelPTGD->buyCount);
    reqJieNengJiaoYan = std::make_shared<SBRequest>();
    WeakRef<TLFPTGoodsDetailController> weakSelf = self<TLFPTGoodsDetailController>();
    reqJieNengJiaoYan->reqWithViewParamsUrl(
        view(), params, TLComUtilReqURL::getDefaultUrl() + "/mobile/order/cart/validateAllowance.jsp",
        [weakSelf, params](TLBaseDataRequest&) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            // Tracked after the check has passed, so refused attempts are not counted. The SKU is
            // read from the model at this moment, not from the parameters sent.
            TLPTGDBCL::jieNengBuTieBCLWithSkuId(goodsActionSkuID(*strongSelf->modelPTGD));
            strongSelf->jumpJieNengBuTieWithDic(params);
        },
        [](TLBaseDataRequest&) {});
}

// The presale check. It fills a typed request instead of a dictionary, and jumpLiJiYuDing
// afterwards collects its values from the model again.
void TLFPTGoodsDetailController::req_PresellCheck()
{
    reqPresellCheck = std::make_shared<TLRPresellCheck>();
    reqPresellCheck->strSkuID = goodsActionSkuID(*modelPTGD);
    reqPresellCheck->strProductId = goodsActionProductNo(*modelPTGD);
    reqPresellCheck->intBuyCount = modelPTGD->buyCount;
    auto info = goodsActionInventoryInfo(*modelPTGD);
    // Empty when the inventory carries no presale data; the request is sent all the same.
    reqPresellCheck->strPreSellItemId = info && info->preSellInfo ? info->preSellInfo->presellId : "";
    auto navigation = TPTabBarManager::share()->curNavController();
    WeakRef<TLFPTGoodsDetailController> weakSelf = self<TLFPTGoodsDetailController>();
    // Given the navigation controller's view when there is one, otherwise the page's own.
    reqPresellCheck->reqWithView(
        navigation ? navigation->view() : view(),
        [weakSelf](TLBaseDataRequest&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->jumpLiJiYuDing();
        },
        [](TLBaseDataRequest&) {});
}

// Despite its name this starts the server check; the screen is pushed from the check's success
// callback. The subsidy and presale steps below work the same way, which lets
// goodsDetailBottomBtnClickWithTag hand them to continueAfterLogin.
void TLFPTGoodsDetailController::jumpDingDanTianXieViewController() { req_GouMaiYanZheng(); }

void TLFPTGoodsDetailController::jumpJieNengBuTieViewController() { req_JieNengJiaoYan(); }

void TLFPTGoodsDetailController::jumpLiJiYuDingViewController() { req_PresellCheck(); }

// The gift path has its own login step: it starts from the current tab's navigation controller,
// and its callback holds the page strongly, so the page lives at least as long as that callback.
void TLFPTGoodsDetailController::jumpSongLiWuViewController()
{
    if (goodsActionIsLoggedIn()) {
        req_GiftCheck();
        return;
    }
    auto protectedSelf = self<TLFPTGoodsDetailController>();
    TLFLoginTool::toLoginVCWithCurrentVC(
        TPTabBarManager::share()->curNavController(), Json(), [protectedSelf] { protectedSelf->req_GiftCheck(); });
}

// The shared last step of the jumps. A null screen, an object that is not a view controller, or a
// page outside a navigation stack ends here without effect, so callers may pass on an empty
// answer.
void TLFPTGoodsDetailController::pushOnPage(const Ref<NSObject>& screen)
{
    auto controller = std::dynamic_pointer_cast<UIViewController>(screen);
    auto navigation = navigationController();
    if (controller && navigation)
        navigation->pushViewController(controller, true);
}

void TLFPTGoodsDetailController::jumpDingDanTianXieWithDic(const Json& params)
{
    auto screen = ClassRegistry::shared().create("TLFPTTianXieDingDanVC");
    if (!screen)
        return;
    // Falls back to 8, the ordinary purchase, when the type is missing or not an integer.
    auto type = params.value("businessType", Json(8));
    NamedSetters::setKey(*screen, "businessType", Value(Json(JsonNumber::integerOr<long long>(type, 8))));
    NamedSetters::setKey(*screen, "prop27", Value(goodsActionPreviousPage));
    auto skuID = goodsActionSkuID(*modelPTGD);
    if (!skuID.empty())
        NamedSetters::setKey(*screen, "mary_Products", Value(Json::array({ ";" + skuID })));
    // A list with one entry, the SKU id behind a semicolon: "123" becomes ";123". Without a SKU
    // the key is not set.
    pushOnPage(screen);
}

void TLFPTGoodsDetailController::jumpSongLiWu()
{
    // The class method builds the screen by name; an empty answer is dropped by pushOnPage.
    auto answer = ClassRegistry::shared().perform(
        "TLFSLWOrderVC", "slwOrderVCWithSkuID:goodsNo:", { Value(skuId), Value(goodsNo) });
    pushOnPage(answer.objectAs<NSObject>());
}

void TLFPTGoodsDetailController::jumpJieNengBuTieWithDic(const Json& params)
{
    auto answer = ClassRegistry::shared().perform(
        "TLFJNZiGeRenZhengVC", "jnzgrzVCWithParams:push:", { Value(params), Value(1LL) });
    auto screen = answer.objectAs<NSObject>();
    // Tested here and not left to pushOnPage, because the next line dereferences the screen.
    if (!screen)
        return;
    NamedSetters::setKey(*screen, "strPageName4Prop27", Value("普通:商品详情页"));
    pushOnPage(screen);
}

// Gathers the presale order from the current model and hands it over as one dictionary. Unknown
// SKU, goods and presale ids are left out, while the count and the "N" mark are set in every case.
void TLFPTGoodsDetailController::jumpLiJiYuDing()
{
    Json order = Json::object();
    if (modelPTGD->modelCurrentSku)
        order["skuID"] = modelPTGD->modelCurrentSku->skuID;
    if (modelPTGD->modelProduct && modelPTGD->modelProduct->itemInfo)
        order["goodsNo"] = modelPTGD->modelProduct->itemInfo->goodsNo;
    auto info = goodsActionInventoryInfo(*modelPTGD);
    if (info && info->preSellInfo)
        order["preSellPromoItem"] = info->preSellInfo->presellId;
    order["buyCount"] = std::to_string(modelPTGD->buyCount);
    order["orderModifying"] = "N";
    auto screen = ClassRegistry::shared().create("TLYuShouTianXieDingDanVC");
    if (!screen)
        return;
    NamedSetters::setKey(*screen, "dictYuShouData", Value(order));
    // A SKU named "A" gives "商品:预售商品:A"; without a SKU the text ends after the second colon.
    NamedSetters::setKey(*screen, "prop27",
        Value("商品:预售商品:" + (modelPTGD->modelCurrentSku ? modelPTGD->modelCurrentSku->skuName : "")));
    pushOnPage(screen);
}

void TLFPTGoodsDetailController::jumpDianPuViewController()
{
    auto shop = modelPTGD->modelProduct ? modelPTGD->modelProduct->bbcShopInfo : nullptr;
    if (!shop)
        return;
    // A shop of type 1 without an address does not stop here but goes on to the test below.
    if (shop->shopType == 1 && !shop->fnShopUrl.empty()) {
        // The shop address opens only through the page-URL dispatcher.
        adClickedJumpWithUrl(shop->fnShopUrl);
        return;
    }
    if (shop->isOn != "N")
        return;
    auto screen = ClassRegistry::shared().create("TLDPHomeVC");
    if (!screen)
        return;
    // The merchant id has to reach the screen before it is pushed.
    ClassRegistry::shared().performOn(*screen, "initWithMerchantId:", { Value(shop->bbcShopId) });
    pushOnPage(screen);
}

// Opens the cart on the current tab's stack, not through pushOnPage, with the page name wrapped in
// a dictionary.
void TLFPTGoodsDetailController::jumpGouWuCheViewController()
{
    VCJump::toNewGouWuCheVCFromNav(
        TPTabBarManager::share()->curNavController(), Value(Json { { "prop27", goodsActionPreviousPage } }));
}

// Describes the current goods to the similar-goods screen. Each of the five values falls back to
// "", so the keys are present even before product or inventory has loaded.
void TLFPTGoodsDetailController::jumpZhaoXiangSiViewController()
{
    auto& sku = modelPTGD->modelCurrentSku;
    auto info = goodsActionInventoryInfo(*modelPTGD);
    std::string thumb;
    // The list is raw Json, so its type, its length and its first entry are tested before the
    // entry is read as text.
    if (sku && sku->goodsImgUrlList.is_array() && !sku->goodsImgUrlList.empty()
        && sku->goodsImgUrlList.front().is_string())
        thumb = sku->goodsImgUrlList.front().get<std::string>();
    Json data { { "goodsNo", goodsActionProductNo(*modelPTGD) }, { "skuID", sku ? sku->skuID : "" },
        { "skuName", sku ? sku->skuName : "" }, { "skuPrice", info ? info->skuPrice : "" }, { "thumbImgUrl", thumb } };
    auto screen = std::make_shared<TLXiangSiSPVC>();
    // The screen receives its goods and box id before the push.
    screen->initWithDic(data);
    screen->strBoxid = "box218";
    pushOnPage(screen);
}
