// What leaves the rush-buy goods page: buying within the sale's rest, the customer-service icon and its goods card,
// sharing, the pop menu and the page tracking of each goods reply.

#include "src/promotions/flashsale/TLFQGDetailVC.h"

#include "src/ShareModule/TLShareHelper.h"
#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFLoginTool.h"
#include "src/account/centre/TLFJumpToMyTulo.h"
#include "src/account/centre/TLMJumpToMyTuloParam.h"
#include "src/analytics/tables/TLQGMaiMa.h"
#include "src/checkout/single/TLFTQFillOrderViewController.h"
#include "src/foundation/TLBMoneyCompute.h"
#include "src/network/SBRequest.h"
#include "src/network/TLBaseDataRequest.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/promotions/flashsale/TLCQGPopMenuView.h"
#include "src/promotions/flashsale/TLMQGDetailData.h"
#include "src/promotions/flashsale/TLMQGDetailFrame.h"
#include "src/promotions/flashsale/TLMQGDetailGoodsInfoData.h"
#include "src/promotions/flashsale/TLMQGDetailPingJiaData.h"
#include "src/ui/base/TLToast.h"
#include "src/ui/controls/TLBButton.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Decimal.h"
#include "platform/core/DispatchQueue.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

namespace {

// An images value that is not an array, or is empty, gives an empty string. The emptiness test has
// to come before front(), which is undefined on an empty array.
std::string qgDetailFirstImage(const Json& images, const char* key)
{
    return images.is_array() && !images.empty() ? JsonField::text(images.front(), key) : std::string();
}

}

// Three gates stand in front of the cart request, in this order: a goods entry, a logged-in user,
// and enough pieces left. Each one returns early, so reqCardSingleAdd() is reached from here only
// after all three have passed.
void TLFQGDetailVC::buyAction()
{
    auto& goods = goodsEntry();
    if (!goods)
        return;
    auto user = TLFBaseUserInfo::shared();
    if (!user || !user->isLogined) {
        TLFLoginTool::toLoginVCWithCurrentVC(self(), self(), Json(), nullptr);
        return;
    }
    // Both counts are widened before the subtraction, so the difference cannot overflow int. With
    // totalNum 100 and boughtNum 98 the rest is 2: a buy count of 2 goes through, while 3 shows
    // the toast. If boughtNum exceeds totalNum the rest is negative and any positive count is
    // refused.
    long long rest = static_cast<long long>(goods->totalNum) - static_cast<long long>(goods->boughtNum);
    if (static_cast<long long>(buyCount()) > rest) {
        showToast("此商品仅剩" + std::to_string(rest) + "件，抢购数量超限，请修改");
        return;
    }
    reqCardSingleAdd();
}

// Puts the chosen count of this SKU into the cart and, once that succeeds, opens the order page
// through priFuncPush2FillOrderVC(). A failed reply does nothing more here.
void TLFQGDetailVC::reqCardSingleAdd()
{
    auto& goods = goodsEntry();
    if (!goods)
        return;
    Json params = { { "businessType", 3 }, { "skuID", goods->skuID }, { "goodsNo", goods->goodsNo },
        { "salePromoItem", goods->grouponActivityId }, { "buyCount", buyCount() } };
    // One request object is created on first use and kept in the member for later purchases.
    if (!reqToBuy)
        reqToBuy = std::make_shared<SBRequest>();
    // The send is queued for a later turn of the main thread. It holds the page only weakly, so a
    // page closed in the meantime is not kept alive and nothing is sent for it. The parameters are
    // captured by value and stay as they were when the button was pressed.
    WeakRef<TLFQGDetailVC> weakSelf = self<TLFQGDetailVC>();
    DispatchQueue::main()->async([weakSelf, params] {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf || !strongSelf->reqToBuy)
            return;
        strongSelf->reqToBuy->reqWithViewParamsUrl(
            strongSelf->view(), params, TLComUtilReqURL::getDefaultUrl() + "/mobile/order/cart/cartSingleAdd.jsp",
            [weakSelf](TLBaseDataRequest&) {
                if (auto screen = weakSelf.lock())
                    screen->priFuncPush2FillOrderVC();
            },
            [](TLBaseDataRequest&) {});
    });
}

// Builds the tracking entry ";sku;count;amount", where amount is unit price times count. For SKU
// 123, two pieces at 99.90 give ";123;2;199.80".
std::string TLFQGDetailVC::tradeProductText() const
{
    auto& goods = goodsEntry();
    std::string sku = goods ? goods->skuID : std::string();
    auto price = Decimal::fromString(goods ? goods->skuGrouponBuyPrice : std::string());
    // A missing entry or an unreadable price parses to NaN, which would spread through the
    // multiplication. Replacing it with zero keeps the amount a number.
    if (price.isNaN())
        price = Decimal::zero();
    // Money stays decimal: 2 × 99.90 is 199.80, not a single-precision neighbour of it.
    auto amount = price * Decimal::fromInteger(static_cast<long long>(buyCount()));
    return ";" + sku + ";" + std::to_string(buyCount()) + ";" + TLBMoneyCompute::twoPlaces(amount);
}

// Runs from the cart reply, so it reads the goods entry and the buy count as they are at that
// moment, not as they were at the tap. A missing entry leaves the SKU text empty, and without a
// navigation controller the prepared page is simply dropped.
void TLFQGDetailVC::priFuncPush2FillOrderVC()
{
    auto& goods = goodsEntry();
    auto fillOrder = std::make_shared<TLFTQFillOrderViewController>();
    fillOrder->prop27 = qgMaiMa ? qgMaiMa->pageName : std::string();
    fillOrder->maryTXDDProducts = Json::array({ tradeProductText() });
    fillOrder->mary_Products = Json::array({ ";" + (goods ? goods->skuID : std::string()) });
    fillOrder->businessType = TLFillOrderBusinessTypeFlashSale;
    if (auto navigation = navigationController())
        navigation->pushViewController(fillOrder, true);
}

// The goods card handed to customer service. Without goods it returns the same six keys with empty
// texts and a zero delayEndTime, so a reader finds the same shape in both cases.
Json TLFQGDetailVC::tlPinGoodsDetailData() const
{
    auto& goods = goodsEntry();
    if (!goods)
        return Json { { "goodsImage", "" }, { "goodsName", "" }, { "goodsPrice", "" }, { "goodsShareUrl", "" },
            { "delayEndTime", 0 }, { "TLE_GoodsDetailStyle", 2 } };
    return Json { { "goodsImage", qgDetailFirstImage(goods->goodsImgUrlList, "sourceImgUrl") },
        { "goodsName", goods->skuName }, { "goodsPrice", goods->skuGrouponPriceDesc },
        { "goodsShareUrl", goods->csUrl }, { "delayEndTime", goods->ramainTime }, { "TLE_GoodsDetailStyle", 2 } };
}

// The shop id comes from one of two places: for goods marked as sold by a shop it is the SKU
// entry's own id, otherwise the id in the reply's shop block. An absent source gives an empty
// string, which getKuFuGoodType() turns into "1"; a non-empty id gives "3".
std::string TLFQGDetailVC::getsupplierNo() const
{
    auto data = modelFrameDetail ? modelFrameDetail->modelDetailData : nullptr;
    if (TLMQGDetailFrame::isBbc(data.get())) {
        auto& goods = goodsEntry();
        return goods ? goods->bbcShopId : std::string();
    }
    return data && data->bbcShopInfo ? data->bbcShopInfo->bbcShopId : std::string();
}

std::string TLFQGDetailVC::getKuFuGoodType() const { return getsupplierNo().empty() ? "1" : "3"; }

std::string TLFQGDetailVC::getChatStringFromGoodDetail() const { return {}; }

// Creates the icon once. keFuClass remembers it, so a later call, such as the one after each goods
// reply, only updates the existing icon instead of stacking another one on the navigation bar.
void TLFQGDetailVC::addKeFuView()
{
    auto& registry = ClassRegistry::shared();
    if (keFuClass) {
        registry.perform("TLFZXKFPodManager",
            "updateKeFuStatusWithSuperClass:param:", { Value(keFuClass), Value(getChatStringFromGoodDetail()) });
        return;
    }
    auto& goods = goodsEntry();
    Json card = { { "goodsId", goods ? goods->skuID : std::string() },
        { "goodsShareUrl", goods ? goods->csUrl : std::string() } };
    // update() overwrites keys that are already present, so goodsShareUrl ends up with the value
    // from tlPinGoodsDetailData(), and goodsId is the one key that only this method adds.
    card.update(tlPinGoodsDetailData());
    auto icon = registry
                    .perform("TLFZXKFPodManager",
                        "createIconItemWithRightbouds:type:strPageName:GoodsType:strPinjie:bbcShopId:goodsDic:",
                        { Value(50), Value(5), Value("商品:抢购商品:" + (goods ? goods->skuName : std::string())),
                            Value(getKuFuGoodType()), Value(getChatStringFromGoodDetail()), Value(getsupplierNo()),
                            Value(card) })
                    .objectAs<UIView>();
    // With no icon returned, keFuClass stays empty and the next call tries the creation again.
    if (!icon)
        return;
    keFuClass = icon;
    if (superNavBarView)
        superNavBarView->addSubview(icon);
}

// The icon is tested twice because addKeFuView() may fail to create one; the card is sent only
// when there is an icon to receive it.
void TLFQGDetailVC::updateKeFuGoodsData(const Json& card)
{
    if (!keFuClass)
        addKeFuView();
    if (keFuClass)
        ClassRegistry::shared().perform(
            "TLFZXKFPodManager", "updateKeFuStatusWithSuperClass:param:", { Value(keFuClass), Value(card) });
}

Json TLFQGDetailVC::shareBody() const
{
    auto& goods = goodsEntry();
    std::string name = goods ? goods->skuName : std::string();
    std::string url = goods ? goods->goodsShareUrl : std::string();
    // Each picture adds exactly one element, an empty text when it has no usable thumbnail, so
    // positions in this list match positions in goodsImgUrlList. Of three pictures whose second
    // lacks a thumbnail, the result is [url, "", url].
    Json thumbs = Json::array();
    if (goods && goods->goodsImgUrlList.is_array()) {
        for (auto& image : goods->goodsImgUrlList) {
            auto found = image.is_object() ? image.find("thumbImgUrl") : image.end();
            thumbs.push_back(image.is_object() && found != image.end() && found->is_string() ? *found : Json(""));
        }
    }
    return Json { { "title", "抢购商品" },
        { "placeHolder",
            "我在 @途洛在线 发现这件商品不错哦~,快来看看吧! " + name + url + "\r\n下载途洛在线iPhone客户端:\r\n"
                + TLComUtilReqURL::wapDefaultUrl() },
        { "shareUrl", url }, { "goodName", name }, { "thumbImgUrlSet", thumbs },
        { "productId", goods ? goods->goodsNo : std::string() } };
}

// The helper is held in a member because a local one would be released when this method returns. A
// new one is made per tap, so its content is built from the goods shown now.
void TLFQGDetailVC::btnClick2Share(UIControl&)
{
    shareHelper = std::make_shared<TLShareHelper>();
    shareHelper->initWithRootVC(self<TLFQGDetailVC>(), shareBody());
    shareHelper->show();
}

void TLFQGDetailVC::btnClick2More(UIControl&)
{
    WeakRef<TLFQGDetailVC> weakSelf = self<TLFQGDetailVC>();
    TLCQGPopMenuView::qgPopMenuFromView(
        btnMore, view(),
        [] {
            // The delegate is asked by selector name, so this page needs no knowledge of its
            // concrete type, and a delegate without that method is left alone.
            auto delegate = std::dynamic_pointer_cast<NSObject>(UIApplication::sharedApplication()->delegate());
            if (delegate && delegate->respondsToSelector("backToFirstNavController"))
                delegate->performSelector("backToFirstNavController", {});
        },
        [] {
            auto parameter = std::make_shared<TLMJumpToMyTuloParam>();
            parameter->jumpToMyTuloVCType = 1;
            TLFJumpToMyTulo::pushToMyTulosVC(parameter);
        },
        [weakSelf] {
            // The menu may outlive the page, hence the weak reference. Sharing from the menu takes
            // the same path as the share button, with btnMore passed as the sender.
            auto strongSelf = weakSelf.lock();
            if (strongSelf && strongSelf->btnMore)
                strongSelf->btnClick2Share(*strongSelf->btnMore);
        });
}

// Call it after the goods reply has been applied: the name, SKU and shop are read from the page
// model, not from the reply. Shop id and name are filled only for goods marked as sold by a shop;
// otherwise both are sent empty, even when modelDianPu is set.
void TLFQGDetailVC::sendPageTracking()
{
    auto& goods = goodsEntry();
    std::string name = goods ? goods->skuName : std::string();
    bool isShop = TLMQGDetailFrame::isBbc(modelFrameDetail ? modelFrameDetail->modelDetailData.get() : nullptr);
    qgMaiMa = TLQGMaiMa::sendQGDetailBCLWithDic(dicMaiMa, 0, name, prop27, goods ? goods->skuID : std::string(),
        isShop && modelDianPu ? modelDianPu->bbcShopId : std::string(),
        isShop && modelDianPu ? modelDianPu->bbcShopName : std::string(), prop27, activityName,
        Json::array({ name, name, name }));
}
