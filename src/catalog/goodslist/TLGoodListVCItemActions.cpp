// The goods list's actions on one goods: the more menu (same brand, same price range, favourite, add to cart), the
// product page and the web pages behind the header's pictures.

#include "src/catalog/goodslist/TLGoodListVC.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFLoginTool.h"
#include "src/account/favourites/TLAddUserCollectionRequest.h"
#include "src/account/favourites/TLDeleteUserCollectionRequest.h"
#include "src/account/favourites/TLFavoritesListModel.h"
#include "src/analytics/tables/TLGoodListBCL.h"
#include "src/cart/TLCartAddRequest.h"
#include "src/catalog/filter/TLMBigFilter.h"
#include "src/catalog/goodslist/GoodsEntry.h"
#include "src/catalog/goodslist/TLFGLHeaderView.h"
#include "src/catalog/goodslist/TLFGLQuickFilterHeaderView.h"
#include "src/catalog/goodslist/TLFMoreItem.h"
#include "src/catalog/goodslist/TLGLParameterModel.h"
#include "src/checkout/area/TLAddressModel.h"
#include "src/checkout/area/TLLocationManager.h"
#include "src/foundation/TLBMoneyCompute.h"
#include "src/shell/TLFSchemeModel.h"
#include "src/shell/TLFSchemeVC.h"
#include "src/ui/base/TLToast.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Decimal.h"
#include "platform/core/DispatchQueue.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr const char* collectIconNormal = "search_list_collect_icon";
constexpr const char* collectIconSelected = "search_list_collect_icon_select";
// Seconds before the promotion picture's page opens when a menu had to be closed first.
constexpr double itemPageDelay = 0.3;
constexpr double favouriteToastSeconds = 1;

// A price of the entry (a number or its text) as a decimal; 0 for anything else.
Decimal priceOfEntry(const Json& entry, const char* key)
{
    // A missing key counts as not-a-number, just like an unreadable amount, so both end as zero
    // and a caller need only test for a price above zero.
    auto found = entry.find(key);
    auto value = found == entry.end() ? Decimal::notANumber() : TLBMoneyCompute::amountOf(*found);
    return value.isNaN() ? Decimal::zero() : value;
}

void showShortToast(const Ref<UIView>& view, const std::string& text)
{
    auto toast = std::make_shared<TLToast>();
    toast->initWithView(view, text, static_cast<float>(favouriteToastSeconds));
    toast->show();
}

}

// Opens the more menu over the tapped row. A cell without an index path has no row to cover, so
// the call is dropped. A menu that is still current is slid out and released first, so viewMore
// refers to one menu at a time. The menu becomes a subview of the table and takes the row's
// rectangle as its frame.
void TLGoodListVC::callMoreFunction(TLGoodListCell& cell, const Json& goodsDict)
{
    if (!cell.indexPath)
        return;
    if (viewMore) {
        viewMore->slideOut();
        viewMore.reset();
    }
    auto menu = std::make_shared<TLFMoreView>();
    CGRect rowFrame = tableView->rectForRowAtIndexPath(*cell.indexPath);
    menu->initWithFrame(rowFrame);
    menu->delegate = std::static_pointer_cast<TLFMoreViewDelegate>(self<TLGoodListVC>());
    // The menu owns this block, so a strong reference to the menu inside it would be a cycle that
    // keeps the menu alive for good.
    WeakRef<TLFMoreView> weakMenu = menu;
    menu->BlockTapBlankArea = [weakMenu] {
        if (auto strongMenu = weakMenu.lock())
            strongMenu->slideOut();
    };
    // The menu carries its goods with it: moreView reads them back from here when an item is
    // tapped.
    menu->goodsDict = goodsDict;
    tableView->addSubview(menu);
    viewMore = menu;
    menu->slideInToFrame(rowFrame);
    menu->applyItemStatesForGoods(goodsDict);
}

void TLGoodListVC::dpGoodsGridCell(TLGoodGridCell&, const Json& dict) { pushGoodsDetailWithDict(dict); }

void TLGoodListVC::sendItemTracking(const char* subType) const
{
    TLGoodListBCL::goodListShaiXuanType(2, subType, trackingPageName(), trackingFromType());
}

// Runs the tapped menu item. Items 0 and 1 change the query and reload the first page; items 2 and
// 3 send a request, whose outcome handleFavouriteReply and handleCartReply deal with. Tracking
// goes out before the checks, so a tap is counted even when the action then stops early. Another
// index does nothing.
void TLGoodListVC::moreView(TLFMoreView& menu, std::int32_t index)
{
    // Holds the screen until the method returns, whatever the calls below release.
    auto protectedSelf = self<TLGoodListVC>();
    // Copied, because the menu can be taken away while the action is still using the goods.
    Json goods = menu.goodsDict;
    switch (index) {
    case 0: {
        sendItemTracking("同品牌");
        auto brandIds = JsonField::description(goods, "brandIds");
        // Goods without a brand give nothing to filter by: the query and the list stay as they
        // are.
        if (brandIds.empty())
            return;
        auto filter = _query->modelBigFilter;
        // Without a loaded filter the query gets an empty condition list instead of a null
        // pointer.
        _query->sameBrandFliter(brandIds, filter ? filter->filterConList : std::vector<Ref<TLMFilterCon>> {});
        if (auto bar = viewHeader->quickFilterBar())
            bar->updateSubViews();
        requestWithAddMore(false);
        return;
    }
    case 1: {
        sendItemTracking("同价位");
        auto price = priceOfEntry(goods, "highestSalePrice");
        // Covers a missing or unreadable price too, since priceOfEntry turns both into zero.
        // Without this stop the range would become zero to zero.
        if (!(price > Decimal::zero()))
            return;
        _query->priceTag = 1;
        // The range is 15 percent either side of the highest sale price. A price of 200 gives
        // "170" and "230", and the price text "170x230". The factors are built from text so that
        // the decimal arithmetic does not start from a rounded binary 0.85 or 1.15.
        _query->strLowestPrice = TLBMoneyCompute::fixedPlaces(price * Decimal::fromString("0.85"), 0);
        _query->strHighestPrice = TLBMoneyCompute::fixedPlaces(price * Decimal::fromString("1.15"), 0);
        _query->price = *_query->strLowestPrice + "x" + *_query->strHighestPrice;
        _query->clearFilterPriceData();
        requestWithAddMore(false);
        return;
    }
    case 2: {
        sendItemTracking("收藏");
        if (!TLFBaseUserInfo::shared()->isLogined) {
            WeakRef<TLGoodListVC> weakSelf = self<TLGoodListVC>();
            // The block given to the login only closes the menu. The favourite is not sent from
            // there, so the user has to choose it again.
            TLFLoginTool::toLoginVCWithCurrentVC(self(), self(), Json(), [weakSelf] {
                if (auto strongSelf = weakSelf.lock())
                    strongSelf->removeMoreView();
            });
            return;
        }
        // The favourite item is the third button, so the index 2 used below needs at least three.
        if (menu.maryItemButtons.size() < 3)
            return;
        // The item's state decides the direction: normal means the goods is to be added, selected
        // that it is to be removed. Any other state sends nothing.
        auto clickType = menu.maryItemButtons[2]->clickType;
        auto goodsNo = JsonField::description(goods, "goodsNo");
        auto skuID = JsonField::description(goods, "skuID");
        auto favourites = std::make_shared<TLFavoritesListModel>();
        // The stored list is read before it is changed. The change below is made as soon as the
        // request is sent, without waiting for the reply; handleFavouriteReply takes it back if
        // the server refuses.
        favourites->readFile();
        if (clickType == TLFMoreItem::normalClickType) {
            // A second tap replaces the addition still under way instead of running beside it.
            if (requestAddCollection)
                requestAddCollection->cancelRequest();
            requestAddCollection = std::make_shared<TLAddUserCollectionRequest>();
            requestAddCollection->strGoodsNo = goodsNo;
            requestAddCollection->strSkuID = skuID;
            sendRequest(requestAddCollection);
            favourites->addFavoriteWithSkuID(skuID, goodsNo);
            // Off the table at once; it stays the current menu until the reply.
            menu.removeFromSuperview();
        } else if (clickType == TLFMoreItem::selectedClickType) {
            if (requestDeleteCollection)
                requestDeleteCollection->cancelRequest();
            requestDeleteCollection = std::make_shared<TLDeleteUserCollectionRequest>();
            requestDeleteCollection->strSkuID = skuID;
            requestDeleteCollection->strGoodsNo = goodsNo;
            sendRequest(requestDeleteCollection);
            favourites->delFavoriteWithSkuID(skuID, goodsNo);
        }
        return;
    }
    case 3: {
        sendItemTracking("加入购物车");
        tuloShowHUD(true);
        // As with favourites, an earlier request is cancelled first. That also keeps _cartGoods,
        // overwritten below, in step with the request whose reply is awaited.
        if (requestAddCart)
            requestAddCart->cancelRequest();
        requestAddCart = std::make_shared<TLCartAddRequest>();
        requestAddCart->strSkuID = JsonField::description(goods, "skuID");
        requestAddCart->strGoodsNo = JsonField::description(goods, "goodsNo");
        requestAddCart->strDistrictCode = TLLocationManager::getPrefreceAddressModel()->levelCode(3);
        requestAddCart->intNumber = 1;
        requestAddCart->intGoodsType = 0;
        requestAddCart->isHaiWaiGou = GoodsEntry::isOverseas(goods);
        // Kept because the cart reply is handled without its goods: handleCartReply needs them for
        // the tracking record.
        _cartGoods = goods;
        sendRequest(requestAddCart);
        return;
    }
    default:
        return;
    }
}

// Sets the state and the icon of the favourite item together, so that the next tap in moreView
// acts on what the icon shows. Without a current menu, or with fewer than three items, nothing
// happens. It also works on a menu already off the table, as long as viewMore still holds it.
void TLGoodListVC::setFavouriteItem(std::int64_t clickType)
{
    if (!viewMore || viewMore->maryItemButtons.size() < 3)
        return;
    auto& item = viewMore->maryItemButtons[2];
    item->setClickType(clickType);
    item->imgvIcon->setImage(
        UIImage::imageNamed(clickType == TLFMoreItem::selectedClickType ? collectIconSelected : collectIconNormal));
}

// Settles a favourite request. The request's own type tells an addition from a removal; whatever
// is not an addition is treated as a removal, so only these two request types may be passed in.
void TLGoodListVC::handleFavouriteReply(TLBaseDataRequest& request, const Json& reply, bool succeeded)
{
    bool isAddition = dynamic_cast<TLAddUserCollectionRequest*>(&request) != nullptr;
    if (succeeded) {
        // A success without an object as its body changes neither the icon nor the local list, and
        // shows no toast.
        if (!reply.is_object())
            return;
        // The local list was already changed when the request was sent, so only the icon and the
        // toast are left to do.
        setFavouriteItem(isAddition ? TLFMoreItem::selectedClickType : TLFMoreItem::normalClickType);
        showShortToast(view(), isAddition ? "收藏成功" : "已取消收藏");
        return;
    }
    // The local list follows the server: a refused change is taken back there too.
    auto favourites = std::make_shared<TLFavoritesListModel>();
    favourites->readFile();
    if (isAddition) {
        // The ids come from the request rather than from the menu, so the local change is undone
        // for the same goods that was sent. The cast relies on the type test above.
        auto& added = static_cast<TLAddUserCollectionRequest&>(request);
        favourites->delFavoriteWithSkuID(added.strSkuID, added.strGoodsNo);
        setFavouriteItem(TLFMoreItem::normalClickType);
    } else {
        auto& removed = static_cast<TLDeleteUserCollectionRequest&>(request);
        favourites->addFavoriteWithSkuID(removed.strSkuID, removed.strGoodsNo);
        setFavouriteItem(TLFMoreItem::selectedClickType);
    }
}

// Handles the answer to an add-to-cart request; an object as reply counts as success. Only then do
// the badge and the toast change, while the tracking record at the end goes out in both cases.
void TLGoodListVC::handleCartReply(const Json& reply)
{
    bool succeeded = reply.is_object();
    if (succeeded) {
        long long count = 0;
        // The total may come as a number or as text: 12 and "12" both give 12. A missing total, or
        // one of another type, leaves the count at 0.
        if (auto total = reply.find("totalCount"); total != reply.end()) {
            if (total->is_number())
                count = JsonNumber::integerOr<long long>(*total, 0LL);
            else if (total->is_string())
                count = std::atoll(total->get<std::string>().c_str());
        }
        // The badge is set through a selector name, so this code needs no knowledge of the
        // delegate's class. A delegate that does not answer to the name is passed over.
        auto application = std::dynamic_pointer_cast<NSObject>(UIApplication::sharedApplication()->delegate());
        if (application && application->respondsToSelector("setBadgeNumber:"))
            application->performSelector("setBadgeNumber:", { Value(std::to_string(count)) });
        showToastWithMessage(std::string("成功加入购物车"));
    }
    Json promoID = "";
    if (isNonEmptyPromotion())
        promoID = JsonField::description(promoInfo[0], "id");
    TLGoodListBCL::goodListClickAddShopingCartWithGoodsInfoDictL(_cartGoods, trackingFromType(), isBigPromo, promoID);
}

// Opens the product page. Its controller is created by class name and filled by key, so the list
// does not depend on its type. If the name yields no view controller, or the list is in no
// navigation controller, nothing is pushed.
void TLGoodListVC::pushGoodsDetailWithDict(const Json& goods)
{
    auto navigation = navigationController();
    auto detail
        = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create("TLFPTGoodsDetailController"));
    if (!navigation || !detail)
        return;
    detail->setValueForKey("goodsNo", Value(JsonField::description(goods, "goodsNo")));
    auto skuID = JsonField::description(goods, "skuID");
    // Without a SKU the key is not set at all, so the page keeps whatever value it starts with.
    if (!skuID.empty())
        detail->setValueForKey("skuId", Value(skuID));
    detail->setValueForKey("prop27", Value("分类浏览"));
    navigation->pushViewController(detail, true);
}

void TLGoodListVC::imgvSalePromCicked()
{
    // Address and title are read now and captured by value, so a change of the promotion data
    // during the delay does not affect the page that opens.
    Json url = JsonField::description(dicSalesPromotionInfo, "activityHtmlUrl");
    Json title = JsonField::description(dicSalesPromotionInfo, "activityTitle");
    if (!viewMore) {
        enterWeb(url, title);
        return;
    }
    // The menu goes first and the page follows 0.3 seconds later. The weak reference means that a
    // list released in the meantime opens nothing.
    removeMoreView();
    WeakRef<TLGoodListVC> weakSelf = self<TLGoodListVC>();
    DispatchQueue::main()->after(itemPageDelay, [weakSelf, url, title] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->enterWeb(url, title);
    });
}

void TLGoodListVC::brandShopClicked()
{
    std::string url = viewHeader->strAppUrl;
    // Tests only the start of the text, so addresses beginning with "http" or "https" stay as they
    // are and others get the prefix.
    if (url.rfind("http", 0) != 0)
        url = "http://" + url;
    enterWeb(url, viewHeader->strName);
}

void TLGoodListVC::enterWeb(const Json& url, const Json& title)
{
    auto model = std::make_shared<TLFSchemeModel>();
    // Asking a JSON value of another type for a string would throw, so anything but text becomes
    // an empty string.
    model->strURL = url.is_string() ? url.get<std::string>() : std::string();
    model->strTitle = title.is_string() ? title.get<std::string>() : std::string();
    std::make_shared<TLFSchemeVC>()->initSchemeVC(self(), model, Json());
}
