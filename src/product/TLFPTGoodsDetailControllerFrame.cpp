// The goods page's frame: the navigation bar with its title switch, more button and chat entry, the three-page
// pager, the goods scroll, the bottom bar's place, the back button, the more menu, sharing and the chat values.
#include "src/product/TLFPTGoodsDetailController.h"

#include "src/ShareModule/TLShareHelper.h"
#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFLoginTool.h"
#include "src/account/TLFUserInfo.h"
#include "src/account/TLRXiaoXiHuoQv.h"
#include "src/analytics/tables/TLPTGDBCL.h"
#include "src/checkout/area/TLAddressModel.h"
#include "src/product/TLFPTGDBottomView.h"
#include "src/product/TLFPTGDGoodsInfoVC.h"
#include "src/product/TLFPTGDMoreView.h"
#include "src/product/TLFPTGDNavTitleView.h"
#include "src/product/TLMPTGDInventory.h"
#include "src/product/TLMPTGDModel.h"
#include "src/product/TLMPTGDProductShow.h"
#include "src/shell/TL3rdAppJumpLogic.h"
#include "src/shell/TLAppDelegate.h"
#include "src/shell/TPTabBarManager.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBScrollView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/NSBundle.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

namespace {

constexpr double frameNavigationHeight = 64; // Points: status bar and bar.
constexpr double frameBottomHeight = 53;
constexpr double frameDotSide = 8;
constexpr double frameChatRightInset = 50;
constexpr int frameOrdinaryGoodsPage = 0; // Tracking page kinds.
constexpr int frameReviewPageType = 2;
constexpr int frameDetailsPageType = 3;
constexpr const char* frameShareDownloadSetting = "TLFPTGoodsDetailController.shareDownloadURL";

// Gives the height left between the navigation bar and the bottom bar: on a screen 667 points high
// it is 667 - 64 - 53 = 550. The pager, each of its pages and the offset test in
// scrollViewGoodsDetailDidScroll share this value, so a change here moves all of them together.
double framePageHeight() { return ControlStyle::screenHeight() - frameNavigationHeight - frameBottomHeight; }

// Yields an empty string when the value is no array, has no entries or starts with something other
// than a string. Callers test for empty and then keep or leave out their own image value.
std::string frameFirstImage(const Json& images)
{
    if (images.is_array() && !images.empty() && images.front().is_string())
        return images.front().get<std::string>();
    return {};
}

// A missing user or missing base info counts as logged out, so callers need no null checks of
// their own.
bool frameIsLoggedIn()
{
    auto user = TLFUserInfo::shared();
    return user && user->baseInfo && user->baseInfo->isLogined;
}

// Null when there is no application object or its delegate is of another class; callers test the
// result before each use.
Ref<TLAppDelegate> frameAppDelegate()
{
    auto application = UIApplication::sharedApplication();
    return application ? std::dynamic_pointer_cast<TLAppDelegate>(application->delegate()) : nullptr;
}

// The chat module's count of unread chat messages; 0 while the module is missing.
long long frameUnreadChatCount()
{
    auto answer = ClassRegistry::shared().perform("TLFZXKFPodManager", "getUnreadMessageTotalNum", {});
    auto* count = answer.json();
    return count ? JsonNumber::integerOr<long long>(*count, 0) : 0;
}

}

// The title is found by its tag on each call instead of being kept in a field, so
// setupGuiDangNavBarTitle can swap the view and later calls reach the new one. Before the bar
// exists the result is null.
Ref<TLFPTGDNavTitleView> TLFPTGoodsDetailController::navTitleView() const
{
    if (!superNavBarView)
        return nullptr;
    return std::dynamic_pointer_cast<TLFPTGDNavTitleView>(superNavBarView->viewWithTag(navTitleViewTag));
}

void TLFPTGoodsDetailController::setupNavBar()
{
    // Must come first: the lines below use superNavBarView without a null check.
    createNavBarViewWithTitle(std::string());
    auto titles = std::make_shared<TLFPTGDNavTitleView>();
    // The titles stand in the order of the pager's pages, because a title's index times the screen
    // width is the offset navTitleViewChangeIndex scrolls to.
    titles->initWithTitles({ "商品", "详情", "评价" },
        std::static_pointer_cast<TLFPTGDNavTitleViewDelegate>(self<TLFPTGoodsDetailController>()));
    titles->tag = navTitleViewTag;
    superNavBarView->addSubview(titles);

    createNavLeftBtnWithItem(std::string(),
        TLBControlAction { self<TLFPTGoodsDetailController>(), &TLFPTGoodsDetailController::btnClickBack });

    auto more = superNavBarView->btnRight44_44();
    more->setNorImg(UIImage::imageNamed("goodsdetail_btn_more2"));
    more->setTarget(
        TLBControlAction { self<TLFPTGoodsDetailController>(), &TLFPTGoodsDetailController::moreBtnClicked });
    superNavBarView->setAryRightBtns({ more });
    auto dotImage = UIImage::imageNamed("diandian");
    // Places the dot 8 points from the button's top and right edges: for a button 44 points wide,
    // x is 44 - 8 - 8 = 28.
    auto dot = TLBImageView::getWithFrame(
        CGRectMake(more->frame().size.width - 8 - frameDotSide, 8, frameDotSide, frameDotSide), dotImage);
    dot->tag = newMessageDotTag;
    // Starts hidden; refreshNewMessage and its reply decide whether it shows.
    dot->setHidden(true);
    more->addSubview(dot);
}

void TLFPTGoodsDetailController::setupGuiDangNavBarTitle()
{
    // The old title goes first because both views carry navTitleViewTag, and a lookup by tag could
    // otherwise still return the old one.
    if (auto old = navTitleView())
        old->removeFromSuperview();
    auto title = std::make_shared<TLFPTGDNavTitleView>();
    // A single title has no page to switch to, so it gets an empty delegate and taps on it never
    // reach the pager.
    title->initWithTitles({ "商品" }, WeakRef<TLFPTGDNavTitleViewDelegate>());
    title->tag = navTitleViewTag;
    superNavBarView->addSubview(title);
}

void TLFPTGoodsDetailController::navTitleViewDisabled()
{
    if (auto titles = navTitleView())
        titles->userInteractionEnabled = false;
}

// Builds a horizontal pager of three screen widths: goods at 0, details at one width, reviews at
// two. With a width of 375 the content is 1125 wide and the pages start at 0, 375 and 750.
// scrollViewBaseDidScrollChangePage relies on these exact positions.
void TLFPTGoodsDetailController::setupMainScrollView()
{
    double width = ControlStyle::screenWidth();
    double pageHeight = framePageHeight();
    auto target = std::static_pointer_cast<NSObject>(self<TLFPTGoodsDetailController>());
    scrollViewBase = TLBScrollView::getWithFrame(CGRectMake(0, frameNavigationHeight, width, pageHeight), target);
    scrollViewBase->bounces = false;
    scrollViewBase->pagingEnabled = true;
    scrollViewBase->setContentSize(CGSizeMake(3 * width, pageHeight));
    view()->addSubview(scrollViewBase);

    scrollViewGoodsDetail = TLBScrollView::getWithFrame(CGRectMake(0, 0, width, pageHeight), target);
    // Two page heights stacked: the goods above, the details below. Dragging is switched off on
    // this view, so its offset changes through code, and reaching one page height means that the
    // lower half is on show.
    scrollViewGoodsDetail->setContentSize(CGSizeMake(width, 2 * pageHeight));
    scrollViewGoodsDetail->scrollEnabled = false;
    scrollViewGoodsDetail->bounces = false;
    scrollViewBase->addSubview(scrollViewGoodsDetail);

    vcGoodsXinXi = std::make_shared<TLFPTGDGoodsInfoVC>();
    vcGoodsXinXi->view()->setFrame(CGRectMake(width, 0, width, pageHeight));
    scrollViewBase->addSubview(vcGoodsXinXi->view());
    addChildViewController(vcGoodsXinXi);

    // Without a review controller the third page stays empty, but the content keeps its three
    // widths.
    if (auto reviews = pingJiaListVC()) {
        reviews->view()->setFrame(CGRectMake(2 * width, 0, width, pageHeight));
        scrollViewBase->addSubview(reviews->view());
    }
}

void TLFPTGoodsDetailController::setupMainBottomView()
{
    double width = ControlStyle::screenWidth();
    // The bar takes modelPTGD when it is built, so initVariable must have created the model before
    // this runs.
    viewBottom = std::make_shared<TLFPTGDBottomView>();
    viewBottom->initWithFrame(
        CGRectMake(0, ControlStyle::screenHeight() - frameBottomHeight, width, frameBottomHeight), modelPTGD);
    // The page owns the bar and the bar owns this block; a strong capture would form a cycle and
    // keep both alive.
    WeakRef<TLFPTGoodsDetailController> weakSelf = self<TLFPTGoodsDetailController>();
    viewBottom->blockBottomSubBtnEvent = [weakSelf](long long tag) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->goodsDetailBottomBtnClickWithTag(tag);
    };
    view()->addSubview(viewBottom);
}

// Acts when the offset equals a page start exactly. With a width of 375, offsets 0, 375 and 750
// select titles 0, 1 and 2, while 200, in the middle of a drag, changes nothing and sends no
// tracking.
void TLFPTGoodsDetailController::scrollViewBaseDidScrollChangePage(UIScrollView& scrollView)
{
    double x = scrollView.contentOffset().x;
    double width = ControlStyle::screenWidth();
    if (x == 0) {
        navTitleViewScrollToIndex(0);
    } else if (x == width) {
        navTitleViewScrollToIndex(1);
        TLPTGDBCL::GoodsDetailBCLWithVCType(frameOrdinaryGoodsPage, frameDetailsPageType);
    } else if (x == 2 * width) {
        navTitleViewScrollToIndex(2);
        TLPTGDBCL::GoodsDetailBCLWithVCType(frameOrdinaryGoodsPage, frameReviewPageType);
    }
}

// Handles the vertical move between goods and details. Offset 0 restores the goods state, one full
// page height or more selects the details state and tracks it, and offsets in between leave title
// and pager as they are.
void TLFPTGoodsDetailController::scrollViewGoodsDetailDidScroll(UIScrollView& scrollView)
{
    double y = scrollView.contentOffset().y;
    if (y == 0) {
        navTitleViewScrollDownOrUp(false);
    } else if (y >= framePageHeight()) {
        navTitleViewScrollDownOrUp(true);
        TLPTGDBCL::GoodsDetailBCLWithVCType(frameOrdinaryGoodsPage, frameDetailsPageType);
    }
}

void TLFPTGoodsDetailController::scrollViewBaseWithIndex(long index) { navTitleViewChangeIndex(index); }

// Moves the pager to a title's page without animation: index 2 at a width of 375 gives x = 750.
// The index is not range-checked, so callers must pass 0 to 2.
void TLFPTGoodsDetailController::navTitleViewChangeIndex(long index)
{
    if (scrollViewBase)
        scrollViewBase->setContentOffset(
            CGPointMake(ControlStyle::screenWidth() * static_cast<double>(index), 0), false);
}

// Moves the title alone and leaves the pager where it is; code that changes the page itself, such
// as btnClickBack, has to set the offset too.
void TLFPTGoodsDetailController::navTitleViewScrollToIndex(long index)
{
    if (auto titles = navTitleView())
        titles->scrollToIndex(index);
}

void TLFPTGoodsDetailController::navTitleViewScrollDownOrUp(bool down)
{
    if (auto titles = navTitleView())
        titles->scrollDownOrUp(down);
    // While the lower details screen shows, sideways paging is locked; it opens again when the
    // goods scroll is back at offset 0.
    if (scrollViewBase)
        scrollViewBase->scrollEnabled = !down;
}

void TLFPTGoodsDetailController::refreshNewMessage()
{
    // Logged-out users get no dot and no request is sent.
    if (!frameIsLoggedIn()) {
        hiddenImgvNewMessage(true);
        return;
    }
    bool hasUnreadChat = frameUnreadChatCount() > 0;
    // Unread chat shows the dot at once, without waiting for the message request. The flag also
    // travels with that request, so its reply cannot hide the dot again.
    if (hasUnreadChat)
        hiddenImgvNewMessage(false);
    reqNewMessage(hasUnreadChat);
}

void TLFPTGoodsDetailController::reqNewMessage(bool hasUnreadChat)
{
    // One request object serves all calls and stays with the page. Its callbacks hold it weakly,
    // so they do not keep it alive after the page lets go.
    if (!reqXiaoXi)
        reqXiaoXi = std::make_shared<TLRXiaoXiHuoQv>();
    WeakRef<TLFPTGoodsDetailController> weakSelf = self<TLFPTGoodsDetailController>();
    WeakRef<TLRXiaoXiHuoQv> weakRequest = reqXiaoXi;
    reqXiaoXi->reqXiaoXiWithView(
        nullptr,
        [weakSelf, weakRequest, hasUnreadChat] {
            auto strongSelf = weakSelf.lock();
            auto request = weakRequest.lock();
            if (!strongSelf || !request)
                return;
            // Either source is enough to show the dot: with unread chat and no new messages this
            // is !true && !false, which is false, so the dot stays visible.
            strongSelf->hiddenImgvNewMessage(!hasUnreadChat && !request->isHaveNew);
        },
        [weakSelf, hasUnreadChat] {
            auto strongSelf = weakSelf.lock();
            // A failed request says nothing about chat, so a dot shown for unread chat stays;
            // without unread chat it is hidden.
            if (strongSelf && !hasUnreadChat)
                strongSelf->hiddenImgvNewMessage(true);
        });
}

void TLFPTGoodsDetailController::hiddenImgvNewMessage(bool hidden)
{
    if (auto dot = superNavBarView ? superNavBarView->viewWithTag(newMessageDotTag) : nullptr)
        dot->setHidden(hidden);
}

bool TLFPTGoodsDetailController::isNewMessageDotHidden() const
{
    auto dot = superNavBarView ? superNavBarView->viewWithTag(newMessageDotTag) : nullptr;
    // A missing bar or dot reads as hidden, so the more menu then shows no mark either.
    return !dot || dot->isHidden();
}

// Collects title, text, link and images for the share helper from the current SKU, the product and
// the inventory. modelPTGD must exist; each part inside it may be missing and then gives an empty
// value.
Json TLFPTGoodsDetailController::sharePayload() const
{
    auto product = modelPTGD->modelProduct;
    auto productInfo = product ? product->itemInfo : nullptr;
    auto inventoryInfo = modelPTGD->modelInventory ? modelPTGD->modelInventory->itemInfo : nullptr;
    auto& sku = modelPTGD->modelCurrentSku;
    // The SKU's own name wins, then the product's name, then an empty string when neither is
    // loaded.
    std::string goodsName = sku && !sku->skuName.empty() ? sku->skuName : (productInfo ? productInfo->goodsName : "");
    std::string shareURL = inventoryInfo ? inventoryInfo->cpsUrl : "";
    Json images = Json::array();
    if (sku && sku->goodsImgUrlList.is_array())
        images = sku->goodsImgUrlList;
    auto download = NSBundle::mainBundle()->setting(frameShareDownloadSetting);
    // If the download setting is missing or no string, the text simply ends after the colon.
    std::string text = "我在 @途洛在线 发现这个东东不错~，快来看看吧！【" + goodsName + "】" + shareURL
        + "\r\n下载途洛在线iPhone客户端:" + (download.is_string() ? download.get<std::string>() : "");
    return Json { { "title", "普通商品" }, { "placeHolder", text }, { "shareUrl", shareURL },
        { "goodName", goodsName }, { "thumbImgUrlSet", images },
        { "productId", productInfo ? productInfo->goodsNo : "" } };
}

void TLFPTGoodsDetailController::shareBtnClick()
{
    auto product = modelPTGD->modelProduct;
    auto& sku = modelPTGD->modelCurrentSku;
    // State "Y" is the one reqSucc_URL_ProductShow treats as removed goods. Either that or a SKU
    // with onSale "N" stops sharing with a toast; a product or SKU not yet loaded does not stop
    // it.
    if ((product && product->itemInfo && product->itemInfo->state == "Y") || (sku && sku->onSale == "N")) {
        showToastWithMessage(std::string("该商品不支持分享"));
        return;
    }
    TLBUITools::showBottomView(false);
    // Kept in a field so that the helper outlives this call; a second tap replaces it.
    shareHelper = std::make_shared<TLShareHelper>();
    shareHelper->initWithRootVC(self<TLFPTGoodsDetailController>(), sharePayload());
    shareHelper->show();
}

// Describes the goods to the chat module. The id and the image are left out when unknown, the
// share link is present even if empty, and name and price need a current SKU. Before the first
// inventory reply the price is an empty string, which is why updateZXKFPodManager sends this again
// later.
Json TLFPTGoodsDetailController::getChatGoodsDic() const
{
    auto product = modelPTGD->modelProduct;
    auto productInfo = product ? product->itemInfo : nullptr;
    auto inventoryInfo = modelPTGD->modelInventory ? modelPTGD->modelInventory->itemInfo : nullptr;
    auto& sku = modelPTGD->modelCurrentSku;
    Json goods = Json::object();
    if (productInfo && !productInfo->skuID.empty())
        goods["goodsId"] = productInfo->skuID;
    goods["goodsShareUrl"] = inventoryInfo ? inventoryInfo->cpsUrl : "";
    if (sku) {
        auto image = frameFirstImage(sku->goodsImgUrlList);
        if (!image.empty())
            goods["goodsImage"] = image;
        goods["goodsName"] = sku->skuName;
        goods["goodsPrice"] = inventoryInfo ? inventoryInfo->skuPrice : "";
    }
    return goods;
}

// Joins three category ids, the brand and the province code with underscores: 10, 20, 30, brand 5
// and province 11 give "10_20_30_5_11". Without a product the result is "____11": the four
// separators remain, so the province keeps its fifth place.
std::string TLFPTGoodsDetailController::getChatStringFromGoodDetail() const
{
    auto product = modelPTGD->modelProduct;
    auto info = product ? product->itemInfo : nullptr;
    std::string province = modelAddress ? modelAddress->addressLevelCode1.value_or("") : "";
    if (!info)
        return "____" + province;
    return info->firstCategoryId + "_" + info->secondCategoryId + "_" + info->thirdCategoryID + "_" + info->brandId
        + "_" + province;
}

std::string TLFPTGoodsDetailController::getKuFuGoodType() const
{
    auto product = modelPTGD->modelProduct;
    // Goods without a loaded product fall under "1", the same as goods whose isBbc is not "Y".
    return product && product->itemInfo && product->itemInfo->isBbc == "Y" ? "3" : "1";
}

std::string TLFPTGoodsDetailController::getsupplierNo() const
{
    auto product = modelPTGD->modelProduct;
    return product && product->bbcShopInfo ? product->bbcShopInfo->supplierNo : "";
}

void TLFPTGoodsDetailController::createZXKFPodManager()
{
    auto& registry = ClassRegistry::shared();
    // The icon is created once, though this runs for each product reply that has SKUs. If the
    // module gives no view, the field stays null and the next reply tries again.
    if (!zxkfPodManager) {
        auto& sku = modelPTGD->modelCurrentSku;
        // The module is reached by name, so the compiler does not check this call: the seven
        // values must follow the order of the seven labels in the selector.
        auto answer = registry.perform("TLFZXKFPodManager",
            "createIconItemWithRightbouds:type:strPageName:GoodsType:strPinjie:bbcShopId:goodsDic:",
            { Value(frameChatRightInset), Value(0), Value("商品:普通商品:" + (sku ? sku->skuName : "")),
                Value(getKuFuGoodType()), Value(getChatStringFromGoodDetail()), Value(getsupplierNo()),
                Value(getChatGoodsDic()) });
        zxkfPodManager = answer.objectAs<UIView>();
        if (zxkfPodManager && superNavBarView)
            superNavBarView->addSubview(zxkfPodManager);
    }
    if (zxkfPodManager)
        registry.perform("TLFZXKFPodManager", "updateKeFuStatusWithSuperClass:param:",
            { Value(zxkfPodManager), Value(getChatStringFromGoodDetail()) });
}

// Called once inventory has arrived, when the price and share link missing at the icon's creation
// are known. Without an icon it does nothing.
void TLFPTGoodsDetailController::updateZXKFPodManager()
{
    if (zxkfPodManager)
        ClassRegistry::shared().perform("TLFZXKFPodManager", "updateKeFuStatusWithSuperClass:param:",
            { Value(zxkfPodManager), Value(getChatGoodsDic()) });
}

void TLFPTGoodsDetailController::btnClickBack(UIControl&)
{
    // Back has three steps in order: return to the app that opened this one, then return from
    // another pager page to the goods page, then leave. From the reviews, the first tap resets x
    // from 750 to 0 and the second pops the page.
    if (TL3rdAppJumpLogic::checkBackTo3rdApp())
        return;
    if (scrollViewBase && scrollViewBase->contentOffset().x > 0) {
        navTitleViewScrollToIndex(0);
        scrollViewBase->setContentOffset(CGPointMake(0, 0), false);
        return;
    }
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLFPTGoodsDetailController::moreBtnClicked(UIControl&)
{
    auto menu = std::make_shared<TLFPTGDMoreView>();
    menu->init();
    WeakRef<TLFPTGoodsDetailController> weakSelf = self<TLFPTGoodsDetailController>();
    menu->moreViewBlock = [weakSelf](unsigned long index) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->moreViewSubBtnClick(index);
    };
    // The mark is copied when the menu opens; a message reply that comes later changes the bar's
    // dot but not an open menu.
    menu->imgvNewMessage()->setHidden(isNewMessageDotHidden());
    menu->showInView(view());
}

void TLFPTGoodsDetailController::moreViewSubBtnClick(unsigned long index)
{
    // The indexes follow the menu's entries: home, categories, messages, share. The refresh entry
    // uses the menu's own constant, which must differ from 0 to 3 or the switch will not compile.
    // Other values are ignored.
    switch (index) {
    case 0:
        jumpShouYeViewController();
        return;
    case 1:
        jumpFenLeiViewController();
        return;
    case 2:
        jumpXinXIViewController();
        return;
    case 3:
        shareBtnClick();
        return;
    case TLFPTGDMoreView::refreshIndex:
        refreshData();
        return;
    default:
        return;
    }
}

// Copies the page's current goods, SKU, price and promotion into the details page and then starts
// its load, so the fields must be filled before the last call.
void TLFPTGoodsDetailController::req_GoodsInfoVc()
{
    if (!vcGoodsXinXi)
        return;
    auto& sku = modelPTGD->modelCurrentSku;
    auto info = modelPTGD->modelInventory ? modelPTGD->modelInventory->itemInfo : nullptr;
    vcGoodsXinXi->goodsNo = goodsNo;
    vcGoodsXinXi->curSkuId = skuId;
    if (sku) {
        auto image = frameFirstImage(sku->goodsImgUrlList);
        // A SKU without an image leaves the picture set earlier in place, whereas the name below
        // is overwritten even with an empty string.
        if (!image.empty())
            vcGoodsXinXi->goodPicUrl = image;
    }
    if (info) {
        // A reservation price text, when there is one, takes the place of the ordinary price text.
        vcGoodsXinXi->goodJiaGe = info->reserveInfo && !info->reserveInfo->reservePriceDesc.empty()
            ? info->reserveInfo->reservePriceDesc
            : info->skuPriceDesc;
        vcGoodsXinXi->goodCuXiaoYu = info->promDesc;
    }
    vcGoodsXinXi->goodMingChengStr = sku ? sku->skuName : "";
    vcGoodsXinXi->post_productSummaryInfo_URL();
}

void TLFPTGoodsDetailController::jumpShouYeViewController()
{
    if (auto delegate = frameAppDelegate())
        delegate->backToFirstNavController();
}

void TLFPTGoodsDetailController::jumpFenLeiViewController()
{
    if (auto delegate = frameAppDelegate())
        delegate->backToFenLeiNavController();
}

void TLFPTGoodsDetailController::jumpXinXIViewController()
{
    // Pushed on whatever tab is current once the login is done; the page may be gone by then.
    auto open = [] {
        auto screen = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create("TLFMTXiaoXiVC"));
        // The screen is created by its class name; if that class is not registered or is no view
        // controller, nothing is opened.
        if (!screen)
            return;
        ClassRegistry::shared().performOn(*screen, "setProp27:", { Value("商品详情") });
        if (auto navigation = TPTabBarManager::share()->curNavController())
            navigation->pushViewController(screen, true);
    };
    // Logged-in users go straight on; others get the login screen first, with the same function as
    // its follow-up. That function captures nothing from the page, and it asks for the current
    // navigation controller when it runs.
    if (frameIsLoggedIn()) {
        open();
        return;
    }
    TLFLoginTool::toLoginVCWithCurrentVC(TPTabBarManager::share()->curNavController(), Json(), open);
}
