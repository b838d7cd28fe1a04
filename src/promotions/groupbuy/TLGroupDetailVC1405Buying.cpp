// The group-buy goods screen's actions: joining, the SKU sheet and its result, customer service, sharing, the pop
// menu, leaving and the page-view record.

#include "src/promotions/groupbuy/TLGroupDetailVC1405.h"

#include "src/promotions/flashsale/TLCQGPopMenuView.h"
#include "src/promotions/groupbuy/TLTuanGouSkuSelectView.h"

#include "src/ShareModule/TLShareHelper.h"
#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFLoginTool.h"
#include "src/account/security/TLActivateCodeViewController.h"
#include "src/analytics/tables/TLQGMaiMa.h"
#include "src/checkout/single/TLFTQFillOrderViewController.h"
#include "src/foundation/TLBMoneyCompute.h"
#include "src/network/SBRequest.h"
#include "src/shell/JumpSupport.h"
#include "src/shell/TL3rdAppJumpLogic.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLCActionSheet.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Decimal.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

using GroupBuySupport::valueFor;

namespace {

// Looked up by name through ClassRegistry, so neither this text nor the selector strings passed
// with it are checked when the code is built.
constexpr const char* chatManager = "TLFZXKFPodManager";

}

void TLGroupDetailVC1405::joinBtnClick(UIControl&) { toBuy(); }

// Both join paths meet here: the page's own button through joinBtnClick, and the SKU sheet through
// skuActionSheetDidClose once it has closed.
void TLGroupDetailVC1405::toBuy()
{
    if (TLFBaseUserInfo::shared()->isLogined) {
        req_GrouponCheck_URL();
        return;
    }
    // The join does not resume after the login: the shopper presses the button again.
    TLFLoginTool::toLoginVCWithCurrentVC(self<NSObject>(), nullptr, Json(), [] {});
}

void TLGroupDetailVC1405::req_GrouponCheck_URL()
{
    // The join takes at least one piece and no more than the stock and the per-person limit allow; with not even
    // one to be had, nothing is asked of the store.
    auto allowed = GroupBuySupport::quantityWithin(buyCount, quantityLimit());
    // An empty result means not even one piece can be joined. The method then stops before it
    // touches reqToBuy, so a request already under way is left alone.
    if (!allowed) {
        TLBUITools::showToastWithMessage(GroupBuySupport::joinDisabledTitle(2));
        return;
    }
    // The bounded count is written back, so the page and the request below carry the same number.
    buyCount = *allowed;
    // A second press replaces the join still in flight, so reqToBuy refers to the latest request
    // only.
    if (reqToBuy)
        reqToBuy->cancelRequest();
    auto request = std::make_shared<SBRequest>();
    reqToBuy = request;
    request->setNetHUDShowView(view());
    const auto& sku = *currentSkuDict;
    // A missing key goes as "".
    request->setReqParams(
        { { "skuID", JsonField::textOrNumber(sku, "skuID") }, { "goodsNo", JsonField::textOrNumber(sku, "goodsNo") },
            { "salePromoItem", JsonField::textOrNumber(sku, "grouponActivityId") },
            { "buyCount", std::to_string(buyCount) }, { "businessType", 2 } });
    request->setReqUrl(JumpSupport::mobileAPIBase() + addPath);
    // The screen owns the request through reqToBuy and the request holds these callbacks. A strong
    // capture would close that ring and keep the screen alive.
    WeakRef<TLGroupDetailVC1405> weakSelf = self<TLGroupDetailVC1405>();
    request->reqSuccess(
        [weakSelf](TLBaseDataRequest&, long long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            const auto& sku = *strongSelf->currentSkuDict;
            auto skuId = JsonField::textOrNumber(sku, "skuID");
            // The amount is worked out in decimal, never through a float.
            auto amount = Decimal::fromString(JsonField::textOrNumber(sku, "skuGrouponBuyPrice"));
            // A price that can't be read as a number would turn the whole product into NaN, so it
            // counts as zero.
            if (amount.isNaN())
                amount = Decimal::zero();
            // The fields are an empty first one, the SKU id, the count and the total. SKU "A1" at
            // 10.50 with 2 pieces gives ";A1;2;" followed by the total of 21 as twoPlaces writes
            // it.
            auto products = ";" + skuId + ";" + std::to_string(strongSelf->buyCount) + ";"
                + TLBMoneyCompute::twoPlaces(amount * Decimal::fromInteger(strongSelf->buyCount));
            auto order = std::make_shared<TLFTQFillOrderViewController>();
            order->prop27 = "商品:团购商品:" + JsonField::textOrNumber(strongSelf->goodsInfoDict, "skuName");
            order->businessType = 2;
            order->maryTXDDProducts = Json::array({ products });
            order->mary_Products = Json::array({ ";" + skuId });
            if (auto navigation = strongSelf->navigationController())
                navigation->pushViewController(order, true);
        },
        [weakSelf](TLBaseDataRequest& done, long long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            // The activation screen opens only when the reply carries isActivated with a value
            // other than "Y", for example "N". A reply without the key is an ordinary failure and
            // opens nothing here.
            auto activated = valueFor(done.idHandleredResult, "isActivated");
            if (activated.is_null() || activated == "Y")
                return;
            auto activation = std::make_shared<TLActivateCodeViewController>();
            auto navigation = std::make_shared<SBNavigationController>();
            navigation->initWithRootViewController(activation);
            strongSelf->presentViewController(navigation, true);
        },
        [](TLBaseDataRequest&) {});
}

// Starts from the largest long long and lowers it with each bound that is present. Stock 8 with a
// per-person limit of 5 gives 5; stock 8 alone gives 8; neither leaves the maximum. A bound of 0
// is a real bound, not a missing one, and brings the limit down to 0.
long long TLGroupDetailVC1405::quantityLimit() const
{
    // What the page was not told does not bound the quantity.
    auto limit = std::numeric_limits<long long>::max();
    for (const auto& bound : { valueFor(shuXingDict, "stockNum"), valueFor(*currentSkuDict, "everyoneLimitBuyNum") })
        if (!bound.is_null())
            limit = std::min(limit, JsonDescription::longLongValue(bound));
    return limit;
}

// Opens the SKU sheet over the page. Page and sheet talk through skuBackDict: it is filled here,
// the sheet updates it on closing, and skuActionSheetDidClose reads the result. The page's own
// SKU, count and region are not changed by opening the sheet.
void TLGroupDetailVC1405::showSkuSheet()
{
    double width = GroupBuySupport::screenWidth();
    double height = GroupBuySupport::screenHeight();
    auto sheet = std::make_shared<TLTuanGouSkuSelectView>();
    // The sheet takes the full width and 0.6 of the screen height: 480 points on a screen 800
    // points high.
    sheet->initWithFrame(CGRectMake(0, 0, width, 0.6 * height));
    sheet->preViewName = "团购商品";
    sheet->isPushNotification = true;
    sheet->tag = skuSheetTag;
    if (canYuTuanGouButton) {
        // The sheet's join button copies the page button's state and, when disabled, its title
        // too, so both give the same reason for refusing.
        bool isEnabled = canYuTuanGouButton->isEnabled();
        sheet->canTuanButton->setEnabled(isEnabled);
        if (!isEnabled)
            sheet->canTuanButton->setTitle(
                canYuTuanGouButton->titleForState(UIControlState::Disabled), UIControlState::Disabled);
    }
    sheet->canTuanButton->addTarget(
        self<TLGroupDetailVC1405>(), &TLGroupDetailVC1405::erCanTuanButonPress, UIControlEvents::TouchUpInside);

    // A reference to the shared dictionary, not a copy. The sheet receives the same object in
    // setSkuBackDict, which is how its choice gets back to the page.
    auto& shared = *skuBackDict;
    GroupBuySupport::setIfPresent(shared, "skuID", valueFor(*currentSkuDict, "skuID"));
    GroupBuySupport::setIfPresent(shared, "everyoneLimitBuyNum", valueFor(*currentSkuDict, "everyoneLimitBuyNum"));
    GroupBuySupport::setIfPresent(shared, "buyCount", valueFor(shuXingDict, "buyCount"));
    shared["skuList"] = skuList;
    GroupBuySupport::setIfPresent(shared, "regionDict", regionDict);
    shared["currentSkuValue"] = strShuXing;
    GroupBuySupport::setIfPresent(shared, "salesPropertyList", valueFor(dataDict, "salesPropertyList"));
    // Presets the result code to 10. If the code is still 10 when the sheet closes, the page keeps
    // its SKU and region and takes over just the count.
    shared["StockResutType"] = "10";
    sheet->setGrouponActivityId(salePromoItemId.value_or(""));
    sheet->setSkuBackDict(skuBackDict);
    // While the sheet holds a choice that names no SKU, the 已选 row shows the values chosen so far; the close
    // puts back the attributes of the SKU the page holds.
    skuAttributesBeforeSheet_ = JsonField::textOrNumber(shuXingDict, "currentSkuAttributes");
    WeakRef<TLGroupDetailVC1405> weakSelf = self<TLGroupDetailVC1405>();
    sheet->blockIncompleteChoice = [weakSelf](const std::string& values) {
        auto strongSelf = weakSelf.lock();
        // The comparison skips the table reload when the chosen values are already the ones on
        // display.
        if (!strongSelf || JsonField::textOrNumber(strongSelf->shuXingDict, "currentSkuAttributes") == values)
            return;
        strongSelf->shuXingDict["currentSkuAttributes"] = values;
        if (strongSelf->tableView)
            strongSelf->tableView->reloadData();
    };
    // Comes after the dictionary and the callback are in place, so the sheet has its data and its
    // way of reporting back before it is refreshed.
    sheet->updateTableView();

    actionSheetSku_ = std::make_shared<TLCActionSheet>();
    actionSheetSku_->init();
    actionSheetSku_->setEnumAnimationType(1);
    actionSheetSku_->initMainViewWithView(sheet);
    actionSheetSku_->initRightBtnWithImage(UIImage::imageNamed("address4_guanbi"));
    // The order matters: updateSkuBackDict must write the sheet's result before
    // skuActionSheetDidClose reads it. The block holds the sheet strongly, so it can still be
    // asked at that point, and the screen weakly, because the screen owns actionSheetSku_.
    actionSheetSku_->setBlockCloseCompletion([sheet, weakSelf](const Ref<NSObject>&) {
        sheet->updateSkuBackDict();
        if (auto strongSelf = weakSelf.lock())
            strongSelf->skuActionSheetDidClose();
    });
    isSkuShowing_ = true;
    actionSheetSku_->showInView(view(), nullptr);
}

// Doesn't join by itself. It records the wish in _isToBuy and closes the sheet; the close then
// applies the choice and calls toBuy, so the join uses the SKU and count just picked.
void TLGroupDetailVC1405::erCanTuanButonPress(UIControl&)
{
    const auto& shared = *skuBackDict;
    auto missing = valueFor(shared, "needValue");
    // The sheet stays open with a hint when a property is still unchosen. All three conditions
    // must hold: needValue names the property, the sheet is showing, and needToShow is true.
    if (GroupBuySupport::isNonEmptyText(missing) && isSkuShowing_ && valueFor(shared, "needToShow") == true) {
        TLBUITools::showToastWithMessage("请选择" + missing.get<std::string>());
        return;
    }
    _isToBuy = true;
    if (actionSheetSku_)
        actionSheetSku_->close(nullptr);
}

// Stores the count twice: in shuXingDict, from which showSkuSheet fills the next sheet, and in
// buyCount, which the join sends.
void TLGroupDetailVC1405::takeSheetCount()
{
    const auto& shared = *skuBackDict;
    GroupBuySupport::setIfPresent(shuXingDict, "buyCount", valueFor(shared, "buyCount"));
    buyCount = JsonField::longLongValue(shared, "buyCount");
}

void TLGroupDetailVC1405::skuActionSheetDidClose()
{
    // Keeps the screen alive to the end of the method, whatever the calls below release.
    auto protectedSelf = self<TLGroupDetailVC1405>();
    // A copy, so the switch works on one snapshot even if a call below changes the shared
    // dictionary. takeSheetCount reads the shared dictionary itself.
    const auto shared = *skuBackDict;
    if (!shared.is_object() || shared.empty())
        return;
    // Undoes the interim text written by blockIncompleteChoice before any result is applied. The
    // flag limits this to the first close after an opening; a later call would otherwise bring
    // back an old text.
    if (isSkuShowing_)
        shuXingDict["currentSkuAttributes"] = skuAttributesBeforeSheet_;
    isSkuShowing_ = false;
    switch (JsonField::longLongValue(shared, "StockResutType")) {
    case 0:
        currentSkuId = JsonField::textOrNumber(shared, "currentSkuId");
        // An id equal to the activity id is passed as "", which makes buildSkuDataWith choose by
        // activity. With activity "88", a sheet result of "88" becomes "" while "1203" is passed
        // unchanged.
        buildSkuDataWith(currentSkuId == salePromoItemId.value_or("") ? std::string() : currentSkuId);
        // Set after buildSkuDataWith, so the sheet's text and count stand last.
        GroupBuySupport::setIfPresent(shuXingDict, "currentSkuAttributes", valueFor(shared, "currentSkuValue"));
        takeSheetCount();
        dataAnalysis_inventoryInquiry_With(valueFor(shared, "regionDict"));
        if (_isToBuy) {
            // Cleared before the join, so a later close without a press on the join button doesn't
            // join again.
            _isToBuy = false;
            toBuy();
        }
        return;
    case 1:
        regionDict = valueFor(shared, "regionDict");
        currentSkuId = JsonField::textOrNumber(shared, "currentSkuId");
        buildSkuDataWith(currentSkuId);
        // With this result there is no stock to apply, so the delivery row's texts are set here
        // directly: the failure message, state "N" and no delivery time.
        addressDict.texts["stockStateDesc"] = "查询失败";
        addressDict.texts["stockState"] = "N";
        addressDict.texts["expDeliveryTime"] = "";
        takeSheetCount();
        break;
    case 10:
        takeSheetCount();
        if (_isToBuy) {
            _isToBuy = false;
            toBuy();
        }
        break;
    default:
        return;
    }
    // Results 1 and 10 arrive here. Result 0 has already returned after handing its region data to
    // dataAnalysis_inventoryInquiry_With.
    initTable();
    updataBuyingBtnState();
    updateTopScrollView();
}

std::string TLGroupDetailVC1405::getKuFuGoodType() const
{
    auto shop = valueFor(dataDict, "bbcShopInfo");
    // Either sign is enough for "3": isBbc equal to "Y", or a shop object that isn't empty.
    // Otherwise the type is "1".
    return JsonField::textOrNumber(dataDict, "isBbc") == "Y" || (shop.is_object() && !shop.empty()) ? "3" : "1";
}

std::string TLGroupDetailVC1405::getsupplierNo() const
{
    auto shop = valueFor(dataDict, "bbcShopInfo");
    // The shop block wins over the SKU's own bbcShopId. Goods marked isBbc without a shop block
    // therefore get type "3" with the number from the SKU.
    if (shop.is_object() && !shop.empty())
        return JsonField::textOrNumber(shop, "bbcShopId");
    return JsonField::textOrNumber(*currentSkuDict, "bbcShopId");
}

std::string TLGroupDetailVC1405::getChatStringFromGoodDetail() const { return {}; }

Json TLGroupDetailVC1405::tlPinGoodsDetailData() const
{
    const auto& sku = *currentSkuDict;
    return { { "goodsImage", sourceImgUrlSet.empty() ? std::string() : sourceImgUrlSet.front() },
        { "goodsName", JsonField::textOrNumber(sku, "skuName") },
        { "goodsPrice", JsonField::textOrNumber(sku, "skuGrouponBuyPrice") },
        { "goodsShareUrl", JsonField::textOrNumber(sku, "csUrl") },
        { "delayEndTime", JsonField::longLongValue(sku, "ramainTime") }, { "TLE_GoodsDetailStyle", 1 } };
}

Ref<UIView> TLGroupDetailVC1405::makeKeFuEntry(const Json& goodsData)
{
    // The values must stay in the order of the seven selector labels, since they are matched by
    // position. A result that isn't a view leaves entry null; keFuClass then stays empty and the
    // next call tries again.
    auto entry
        = ClassRegistry::shared()
              .perform(chatManager,
                  "createIconItemWithRightbouds:type:strPageName:GoodsType:strPinjie:bbcShopId:goodsDic:",
                  { Value(50), Value(4), Value("商品:团购商品:" + JsonField::textOrNumber(goodsInfoDict, "skuName")),
                      Value(getKuFuGoodType()), Value(getChatStringFromGoodDetail()), Value(getsupplierNo()),
                      Value(goodsData) })
              .objectAs<UIView>();
    if (entry && superNavBarView)
        superNavBarView->addSubview(entry);
    return entry;
}

void TLGroupDetailVC1405::addKeFuView()
{
    // An existing entry is updated in place, so repeated calls don't stack icons in the navigation
    // bar.
    if (keFuClass) {
        ClassRegistry::shared().perform(chatManager, "updateKeFuStatusWithSuperClass:param:",
            { Value(std::static_pointer_cast<NSObject>(keFuClass)), Value(getChatStringFromGoodDetail()) });
        return;
    }
    Json goods = tlPinGoodsDetailData();
    goods["goodsId"] = currentSkuId;
    keFuClass = makeKeFuEntry(goods);
}

void TLGroupDetailVC1405::updateKeFuGoodsData(const Json& goodsData)
{
    // Creates the entry if needed, then updates it with the same goods data even when it was just
    // made. Unlike addKeFuView, it passes the caller's dictionary on without adding goodsId.
    if (!keFuClass)
        keFuClass = makeKeFuEntry(goodsData);
    if (keFuClass)
        ClassRegistry::shared().perform(chatManager, "updateKeFuStatusWithSuperClass:param:",
            { Value(std::static_pointer_cast<NSObject>(keFuClass)), Value(goodsData) });
}

void TLGroupDetailVC1405::btnClick2Share(UIControl&)
{
    TLBUITools::showBottomView(false);
    const auto& sku = *currentSkuDict;
    auto shareUrl = JsonField::textOrNumber(sku, "goodsShareUrl");
    auto name = !currentSkuName.empty() ? currentSkuName : productName;
    Json body = { { "title", "团购商品" },
        { "placeHolder",
            "我在 @途洛在线 发现这件商品不错哦~,快来看看吧! " + name + "\r\n" + shareUrl
                + "\r\n下载途洛在线iPhone客户端:\r\n" + JumpSupport::mobileWebHost() },
        { "shareUrl", shareUrl }, { "goodName", name }, { "thumbImgUrlSet", thumbImgUrlSet } };
    // The key productId is left out altogether when the SKU has no goodsNo, rather than sent as
    // "".
    auto goodsNo = valueFor(sku, "goodsNo");
    if (!goodsNo.is_null())
        body["productId"] = JsonField::textOrNumber(sku, "goodsNo");
    // Held in a member so the helper outlives this method; the next share replaces it.
    share = std::make_shared<TLShareHelper>();
    share->initWithRootVC(self<TLGroupDetailVC1405>(), body);
    share->show();
}

void TLGroupDetailVC1405::btnClick2More(UIControl& sender)
{
    auto anchor = sender.self<UIView>();
    WeakRef<TLGroupDetailVC1405> weakSelf = self<TLGroupDetailVC1405>();
    // The menu's share action may run after the button or the screen has gone, so both are held
    // weakly and checked. The cast back to UIControl holds because the anchor came from a
    // UIControl.
    WeakRef<UIView> weakAnchor = anchor;
    TLCQGPopMenuView::qgPopMenuFromView(
        anchor, view(), [] { JumpSupport::callDelegate("backToFirstNavController"); },
        [] { JumpSupport::openAccountPage(1, Value()); },
        [weakSelf, weakAnchor] {
            auto strongSelf = weakSelf.lock();
            auto button = weakAnchor.lock();
            if (strongSelf && button)
                strongSelf->btnClick2Share(*std::static_pointer_cast<UIControl>(button));
        });
}

void TLGroupDetailVC1405::btnClickBack(UIControl&) { leave(); }

void TLGroupDetailVC1405::leave()
{
    // Popping may drop the navigation stack's reference to this screen, so one is kept until the
    // method returns.
    auto protectedSelf = self<TLGroupDetailVC1405>();
    if (TL3rdAppJumpLogic::checkBackTo3rdApp())
        return;
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLGroupDetailVC1405::sendBCL()
{
    // Nothing is recorded before the goods have arrived. The check also guards skuList[0] below,
    // whose entry supplies the SKU id and categories whichever SKU is current.
    if (skuList.empty())
        return;
    const auto& first = skuList[0];
    auto shop = valueFor(dataDict, "bbcShopInfo");
    std::string shopId;
    std::string shopName;
    // Shop id and name go out together or not at all: the id must be text and isOn must be "Y".
    // Otherwise both stay "".
    if (valueFor(shop, "bbcShopId").is_string() && valueFor(shop, "isOn") == "Y") {
        shopId = JsonField::textOrNumber(shop, "bbcShopId");
        shopName = JsonField::textOrNumber(shop, "bbcShopName");
    }
    // A missing category counts as "".
    Json categories = Json::array({ JsonField::textOrNumber(first, "firstCategoryName"),
        JsonField::textOrNumber(first, "secondCategoryName"), JsonField::textOrNumber(first, "thirdCategoryName") });
    TLQGMaiMa::sendQGDetailBCLWithDic(dicMaiMa, 1, JsonField::textOrNumber(goodsInfoDict, "skuName"), prop27,
        JsonField::textOrNumber(first, "skuID"), shopId, shopName, prop2, activityName, categories);
}
