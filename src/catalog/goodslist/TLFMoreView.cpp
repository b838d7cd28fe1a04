/*
 * Builds the menu that covers a goods row and turns taps on it into calls to its owner.
 * initWithFrame lays out the touch areas and the four item boxes, which must exist before
 * applyItemStatesForGoods sets their states by position. A tap on an item goes through itemClicked
 * to the weakly held delegate, while a tap beside the items runs BlockTapBlankArea. The slide
 * methods change only the frame; neither takes the menu out of its parent view.
 */
#include "src/catalog/goodslist/TLFMoreView.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/account/favourites/TLFavoritesListModel.h"
#include "src/catalog/goodslist/GoodsEntry.h"
#include "src/catalog/goodslist/TLFMoreItem.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBlurView.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIControl.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFMoreView)

namespace {

// The free area on the left of the row, in points.
constexpr double moreFreeWidth = 112;

// These are positions in maryItemButtons and follow the order of the places table in
// initWithFrame; reordering one without the other puts states on the wrong box.
enum MoreItemIndex : size_t { sameBrandItem = 0, samePriceItem = 1, favouriteItem = 2, addToCartItem = 3 };

}

void TLFMoreView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    double width = ControlStyle::screenWidth();
    double height = frame.size.height;

    auto freeArea = std::make_shared<UIControl>();
    freeArea->initWithFrame(CGRectMake(0, 0, moreFreeWidth, height));
    freeArea->setBackgroundColor(UIColor::clearColor());
    freeArea->addTarget(self<TLFMoreView>(), &TLFMoreView::blankAreaOnClick, UIControlEvents::TouchUpInside);
    addSubview(freeArea);

    CGRect panelFrame = CGRectMake(moreFreeWidth, 0, width - 64 - moreFreeWidth, height);
    auto panelTapArea = std::make_shared<UIControl>();
    panelTapArea->initWithFrame(panelFrame);
    panelTapArea->addTarget(self<TLFMoreView>(), &TLFMoreView::blankAreaOnClick, UIControlEvents::TouchUpInside);
    if (ControlStyle::systemVersion() >= 8) {
        auto blur = std::make_shared<TLBlurView>();
        blur->initWithFrame(panelFrame);
        blur->setBackgroundColor(UIColor::colorWithWhite(1, 0.75));
        blur->userInteractionEnabled = false;
        addSubview(blur);
        panelTapArea->setBackgroundColor(UIColor::clearColor());
    } else {
        panelTapArea->setBackgroundColor(UIColor::colorWithWhite(1, 0.95));
    }
    addSubview(panelTapArea);

    // The panel is width - 176 wide and a box 64, so half of the remaining width - 240 centres the
    // box. On a 320-point screen x is 112 + 40 = 152, and box and panel both have their middle at
    // 184.
    double titledX = moreFreeWidth + (width - 240) / 2;
    const struct {
        double x;
        double y;
        Ref<UIColor> color;
    } places[] = {
        { titledX, 0, UIColor::clearColor() },
        { titledX, 62, UIColor::clearColor() },
        { width - 64, 0, ControlStyle::rgbColor(255, 118, 76) },
        { width - 64, 62, ControlStyle::rgbColor(255, 70, 70) },
    };
    // The two titled boxes overlap the panel's tap area, so they are added after it; otherwise
    // their taps would count as taps on the blank area.
    for (std::int64_t index = 0; index < 4; ++index) {
        const auto& place = places[index];
        auto item = std::make_shared<TLFMoreItem>();
        item->initWithWithFrame(CGRectMake(place.x, place.y, 64, 64), index, place.color);
        item->addTarget(self<TLFMoreView>(), &TLFMoreView::itemClicked, UIControlEvents::TouchUpInside);
        addSubview(item);
        maryItemButtons.push_back(item);
    }
}

void TLFMoreView::blankAreaOnClick(UIControl&)
{
    // The callback may drop the last outside reference to this menu; this one keeps it alive until
    // the call returns.
    auto protectedSelf = self<TLFMoreView>();
    if (BlockTapBlankArea)
        BlockTapBlankArea();
}

void TLFMoreView::itemClicked(UIControl& sender)
{
    auto protectedSelf = self<TLFMoreView>();
    auto* item = dynamic_cast<TLFMoreItem*>(&sender);
    auto listener = delegate.lock();
    if (item && listener)
        listener->moreView(*this, static_cast<std::int32_t>(item->btnType));
}

void TLFMoreView::applyItemStatesForGoods(const Json& goods)
{
    auto favourites = std::make_shared<TLFavoritesListModel>();
    favourites->readFile();
    auto user = TLFUserInfo::shared();
    bool isLoggedIn = user->baseInfo && user->baseInfo->isLogined;
    bool isFavourite = favourites->isFavoriteWithSkuID(
        JsonField::description(goods, "skuID"), JsonField::description(goods, "goodsNo"));
    maryItemButtons[favouriteItem]->setClickType(
        isFavourite && isLoggedIn ? TLFMoreItem::selectedClickType : TLFMoreItem::normalClickType);

    // A brandIds that is null, a number or an empty string counts as no brand. The type is tested
    // first because get throws on a non-string.
    bool hasBrand = goods.is_object() && goods.contains("brandIds") && goods["brandIds"].is_string()
        && !goods["brandIds"].get<std::string>().empty();
    maryItemButtons[sameBrandItem]->setClickType(
        hasBrand ? TLFMoreItem::normalClickType : TLFMoreItem::disabledClickType);

    // From here on a later rule overrides an earlier one: overseas goods with promotion type 3 end
    // with the favourite disabled and the cart enabled, and a card type of ZDZK would then disable
    // the cart again.
    if (auto promoType = GoodsEntry::promoTagsType(goods); promoType && (*promoType == "4" || *promoType == "3")) {
        maryItemButtons[favouriteItem]->setClickType(TLFMoreItem::disabledClickType);
        maryItemButtons[addToCartItem]->setClickType(TLFMoreItem::disabledClickType);
    }
    if (GoodsEntry::isOverseas(goods))
        maryItemButtons[addToCartItem]->setClickType(TLFMoreItem::normalClickType);
    auto cardType = JsonField::description(goods, "tuloCardType");
    if (cardType == "ZDZK" || cardType == "ZSTK")
        maryItemButtons[addToCartItem]->setClickType(TLFMoreItem::disabledClickType);
}

void TLFMoreView::slideInToFrame(const CGRect& rowFrame)
{
    CGRect start = rowFrame;
    start.origin.x = ControlStyle::screenWidth();
    // Without this, a call made inside an animation block would animate the jump to the screen
    // edge as well.
    UIView::performWithoutAnimation([&] { setFrame(start); });
    auto weakSelf = this->weakSelf<TLFMoreView>();
    UIView::animateWithDuration(slideDuration, [weakSelf, rowFrame] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->setFrame(rowFrame);
    });
}

void TLFMoreView::slideOut()
{
    CGRect target = frame();
    target.origin.x = ControlStyle::screenWidth();
    auto weakSelf = this->weakSelf<TLFMoreView>();
    UIView::animateWithDuration(slideDuration, [weakSelf, target] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->setFrame(target);
    });
}
