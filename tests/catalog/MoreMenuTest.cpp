/*
 * Checks the slide-in menu of a goods row: which of its four items are normal, selected or
 * disabled for a given goods, how they look, where taps go and how long the slides take. Item
 * states are derived from the goods' Json together with the login flag and the stored favourites.
 * An enabled item reports its index to the delegate, whereas the panel around the items calls a
 * block. The slide test moves a test clock by hand instead of waiting.
 */
#include "tests/catalog/CatalogViewTest.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/account/favourites/TLFavoritesListModel.h"
#include "src/catalog/goodslist/TLFMoreItem.h"
#include "src/catalog/goodslist/TLFMoreView.h"

#include "platform/ui/CAAnimation.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

#include <vector>

namespace {

class MoreMenuTest : public CatalogViewTest {
protected:
    // The state test writes to account objects that outlive a single menu, so the user info is
    // reset before the base fixture is torn down.
    void TearDown() override
    {
        TLFUserInfo::resetForTesting();
        CatalogViewTest::TearDown();
    }
};

struct MenuListener : TLFMoreViewDelegate {
    std::vector<std::int32_t> heard;
    void moreView(TLFMoreView&, std::int32_t index) override { heard.push_back(index); }
};

// The default puts the menu at the top; the tap test passes 100, which has to be added to item
// positions when a point is worked out by hand.
Ref<TLFMoreView> makeMenu(double y = 0)
{
    auto menu = std::make_shared<TLFMoreView>();
    menu->initWithFrame(CGRectMake(0, y, 320, 125));
    return menu;
}

// The four states as "N" normal, "S" selected, "D" disabled.
std::string statesOf(const TLFMoreView& menu)
{
    // One letter for each item in button order, so the position tells the item: the first is
    // same-brand, the third the favourite, the fourth add-to-cart. A click type that is neither
    // selected nor disabled counts as N.
    std::string states;
    for (const auto& item : menu.maryItemButtons)
        states += item->clickType == TLFMoreItem::selectedClickType ? 'S'
            : item->clickType == TLFMoreItem::disabledClickType     ? 'D'
                                                                    : 'N';
    return states;
}

}

TEST_F(MoreMenuTest, ItemStatesForAGoods)
{
    auto favourites = std::make_shared<TLFavoritesListModel>();
    // The menu is never handed this model, so it must find the favourite through what the model
    // stores.
    favourites->addFavoriteWithSkuID("s1", "g1");
    // The favourite shows as selected only with a login and a match of both numbers: g2 with the
    // same SKU stays normal. An empty or non-string brandIds disables the first item. Promotion
    // type 3 or 4 disables the last two, even for a stored favourite, but marketTag 1 gives
    // add-to-cart back unless the card type is ZDZK. Numbers and their string forms count alike.
    const struct {
        const char* goods;
        bool loggedIn;
        const char* states;
    } cases[] = {
        { R"({"skuID": "s1", "goodsNo": "g1", "brandIds": "b1"})", true, "NNSN" },
        { R"({"skuID": "s1", "goodsNo": "g1", "brandIds": "b1"})", false, "NNNN" },
        { R"({"skuID": "s1", "goodsNo": "g2", "brandIds": "b1"})", true, "NNNN" },
        { R"({"brandIds": ""})", false, "DNNN" },
        { R"({"brandIds": 12})", false, "DNNN" },
        { R"({"brandIds": "b1", "promoTags": {"promoType": 3}})", false, "NNDD" },
        { R"({"skuID": "s1", "goodsNo": "g1", "brandIds": "b1", "promoTags": {"promoType": "4"}})", true, "NNDD" },
        { R"({"brandIds": "b1", "promoTags": {"promoType": "1"}})", false, "NNNN" },
        { R"({"brandIds": "b1", "promoTags": {"promoType": 4}, "marketTag": 1})", false, "NNDN" },
        { R"({"brandIds": "b1", "promoTags": {"promoType": 4}, "marketTag": "1", "tuloCardType": "ZDZK"})", false,
            "NNDD" },
        { R"({"brandIds": "b1", "tuloCardType": "ZSTK"})", false, "NNND" },
        { R"({"brandIds": "b1", "tuloCardType": null})", false, "NNNN" },
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.goods);
        TLFBaseUserInfo::shared()->isLogined = testCase.loggedIn;
        // A new menu for each case, so no state is left over from the goods before.
        auto menu = makeMenu();
        menu->applyItemStatesForGoods(Json::parse(testCase.goods));
        EXPECT_EQ(statesOf(*menu), testCase.states);
    }
}

TEST_F(MoreMenuTest, ItemLooks)
{
    auto menu = makeMenu();
    auto brand = menu->maryItemButtons[0];
    EXPECT_EQ(brand->frame(), CGRectMake(152, 0, 64, 64));
    // The items are 64 points square, so the last one ends at 126, one point below the menu's own
    // height of 125.
    EXPECT_EQ(menu->maryItemButtons[3]->frame(), CGRectMake(256, 62, 64, 64));
    EXPECT_EQ(brand->labTitle->text(), "同品牌");
    EXPECT_FALSE(menu->maryItemButtons[2]->labTitle);
    brand->setClickType(TLFMoreItem::disabledClickType);
    EXPECT_EQ(imageName(brand->imgvIcon->image()), "search_list_samebrand_icon_unable");
    EXPECT_FALSE(brand->isEnabled());
    auto favourite = menu->maryItemButtons[2];
    favourite->setClickType(TLFMoreItem::selectedClickType);
    EXPECT_EQ(imageName(favourite->imgvIcon->image()), "search_list_collect_icon_select");
    favourite->setClickType(TLFMoreItem::normalClickType);
    // Highlighting borrows the selected icon, and ending it must bring back the icon of the normal
    // state.
    favourite->setHighlighted(true);
    EXPECT_EQ(imageName(favourite->imgvIcon->image()), "search_list_collect_icon_select");
    favourite->setHighlighted(false);
    EXPECT_EQ(imageName(favourite->imgvIcon->image()), "search_list_collect_icon");
}

TEST_F(MoreMenuTest, TapsReachTheDelegateOrTheBlankArea)
{
    auto listener = std::make_shared<MenuListener>();
    auto menu = show(makeMenu(100));
    menu->delegate = listener;
    int blankTaps = 0;
    menu->BlockTapBlankArea = [&] { ++blankTaps; };
    for (const auto& item : menu->maryItemButtons)
        ASSERT_TRUE(UIDriver::tap(item));
    EXPECT_EQ(listener->heard, (std::vector<std::int32_t> { 0, 1, 2, 3 }));

    menu->maryItemButtons[0]->setClickType(TLFMoreItem::disabledClickType);
    menu->maryItemButtons[3]->setClickType(TLFMoreItem::disabledClickType);
    // Centre of the first item: 152 + 32 across and 100 + 0 + 32 down.
    tapAt(CGPointMake(184, 132)); // The disabled same-brand item.
    // Centre of the last item: 256 + 32 across and 100 + 62 + 32 down. This tap must not count as
    // one on the blank area, so the count below stays at 1.
    tapAt(CGPointMake(288, 194)); // The disabled add-to-cart box.
    EXPECT_EQ(listener->heard.size(), 4u) << "disabled items send nothing";
    EXPECT_EQ(blankTaps, 1) << "under the disabled same-brand item lies the panel";

    ASSERT_TRUE(UIDriver::tap(menu->subviews()[0]));
    EXPECT_EQ(blankTaps, 2);
}

TEST_F(MoreMenuTest, SlidesTakeHalfASecond)
{
    auto menu = show(makeMenu());
    CGRect row = CGRectMake(0, 250, 320, 125);
    // The frame takes its final value at once; only the layer's position animation lasts, which is
    // why the frame can be checked before the clock moves.
    menu->slideInToFrame(row);
    EXPECT_EQ(menu->frame(), row);
    auto slide = menu->layer()->animationForKey("position");
    ASSERT_TRUE(slide);
    EXPECT_DOUBLE_EQ(slide->duration, 0.5);
    // At 0.49 seconds the animation is still there, and the next hundredth completes the half
    // second and removes it.
    Clock::advance(0.49);
    EXPECT_FALSE(menu->layer()->animationKeys().empty());
    Clock::advance(0.01);
    EXPECT_TRUE(menu->layer()->animationKeys().empty());

    menu->slideOut();
    // Sliding out moves the menu right to x = 320, just past a screen of that width, and keeps its
    // row and size.
    EXPECT_EQ(menu->frame(), CGRectMake(320, 250, 320, 125));
    ASSERT_TRUE(menu->layer()->animationForKey("position"));
    EXPECT_DOUBLE_EQ(menu->layer()->animationForKey("position")->duration, 0.5);
    Clock::advance(0.5);
    EXPECT_TRUE(menu->layer()->animationKeys().empty());
}
