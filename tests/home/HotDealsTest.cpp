#include "src/home/activities/TLNewHotDealItemBigView.h"
#include "src/home/activities/TLNewHotDealItemView.h"
#include "src/home/activities/TLNewHotDealViewController.h"
#include "tests/home/HomeTestSupport.h"

#include "src/ui/controls/TLBLabel.h"

#include "platform/testing/ScreenStandIns.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UITableViewCell.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

constexpr const char* hotDealsPath = TLNewHotDealViewController::listPath;

Json deal(int number, Json extra = Json::object())
{
    Json entry { { "goodsNo", "G" + std::to_string(number) }, { "skuID", "S" + std::to_string(number) },
        { "skuName", "好物" + std::to_string(number) }, { "skuThumbImgUrl", "" }, { "promPrice", 12.5 },
        { "originalPrice", 20 } };
    for (auto& [key, value] : extra.items())
        entry[key] = value;
    return entry;
}

Json deals(int count, int first = 1)
{
    Json list = Json::array();
    for (int number = first; number < first + count; ++number)
        list.push_back(deal(number));
    return list;
}

template <class View> Ref<View> tagged(const Ref<UIView>& root, long tag)
{
    return std::dynamic_pointer_cast<View>(root->viewWithTag(tag));
}

// The badge a person sees: none where the view stands hidden, and a view shown is never empty.
std::string badge(const Ref<UIView>& root, long tag)
{
    auto view = tagged<UIImageView>(root, tag);
    if (!view || view->isHidden())
        return {};
    EXPECT_TRUE(view->image()) << "a badge shown without its picture";
    return view->image() ? view->image()->name() : std::string();
}

double fontSizeAt(const Ref<UILabel>& label, size_t index)
{
    auto text = label->attributedText();
    if (!text)
        return label->font()->pointSize();
    auto attributes = text->attributesAtIndex(index);
    auto font = attributes[NSFontAttributeName].objectAs<UIFont>();
    return font ? font->pointSize() : 0;
}

}

TEST(HotDealCardsTest, SmallTilePricesSavingsAndBadges)
{
    auto tile = std::make_shared<TLNewHotDealItemView>();
    tile->initWithFrameProductInfo(
        CGRectMake(10, 4.5, 146, 217), deal(1, { { "promList", { { { "promType", 2 } }, { { "promType", 6 } } } } }));
    auto price = tagged<UILabel>(tile, TLNewHotDealItemView::priceTag);
    ASSERT_TRUE(price);
    EXPECT_EQ(price->text(), "¥ 12.50");
    EXPECT_EQ(fontSizeAt(price, 2), 18);
    EXPECT_EQ(fontSizeAt(price, 4), 12);
    EXPECT_EQ(tagged<UILabel>(tile, TLNewHotDealItemView::savingTag)->text(), "¥ 7.50");
    EXPECT_EQ(badge(tile, TLNewHotDealItemView::firstBadgeTag), "cuxiao2");
    EXPECT_EQ(badge(tile, TLNewHotDealItemView::secondBadgeTag), "cuxiao6");

    struct Case {
        const char* name;
        Json entry;
        const char* price;
        bool savingShown;
        const char* first;
        const char* second;
    };
    for (auto& each :
        std::vector<Case> { { "no price", deal(2, { { "promPrice", 0 }, { "promList", { { { "promType", 6 } } } } }),
                                "暂无价格", true, "cuxiao6", "" },
            { "list price not above",
                deal(3,
                    { { "originalPrice", "12.50" }, { "promList", { { { "promType", 7 } }, { { "promType", 1 } } } } }),
                "¥ 12.50", false, "", "" },
            { "exact saving", deal(4, { { "promPrice", "0.1" }, { "originalPrice", "0.3" } }), "¥ 0.10", true, "",
                "" } }) {
        SCOPED_TRACE(each.name);
        tile->dataDict = each.entry;
        tile->updateView();
        EXPECT_EQ(price->text(), each.price);
        EXPECT_EQ(!tagged<UILabel>(tile, TLNewHotDealItemView::savingTag)->isHidden(), each.savingShown);
        EXPECT_EQ(badge(tile, TLNewHotDealItemView::firstBadgeTag), each.first);
        EXPECT_EQ(badge(tile, TLNewHotDealItemView::secondBadgeTag), each.second);
    }
    // The price shows whole in the width the tile gives it, whatever its number of digits.
    for (const char* amount : { "89.00", "159.90", "2999.00", "3299.00" }) {
        SCOPED_TRACE(amount);
        tile->dataDict = deal(5, { { "promPrice", amount } });
        tile->updateView();
        auto layout = price->layoutInBounds();
        EXPECT_FALSE(layout.isTruncated()) << layout.displayedText();
        EXPECT_EQ(layout.displayedText(), std::string("¥ ") + amount);
    }
    tile->dataDict = deal(4, { { "promPrice", "0.1" }, { "originalPrice", "0.3" } });
    tile->updateView();
    EXPECT_EQ(tagged<UILabel>(tile, TLNewHotDealItemView::savingTag)->text(), "¥ 0.20");
}

TEST(HotDealCardsTest, BigCardLayoutFollowsNameAndPromotions)
{
    Json longName = deal(1,
        { { "skuName", std::string(60, 'M') },
            { "promList", { { { "promType", 4 }, { "promDesc", "满199减30" } }, { { "promType", 6 } } } } });
    ASSERT_TRUE(TLNewHotDealItemBigView::isTall(longName));
    auto card = std::make_shared<TLNewHotDealItemBigView>();
    card->initWithFrameProductInfo(CGRectMake(9, 4.5, 302, 296), longName);
    EXPECT_EQ(tagged<UIView>(card, TLNewHotDealItemBigView::backgroundTag)->frame().size.height, 296);
    EXPECT_EQ(tagged<UILabel>(card, TLNewHotDealItemBigView::promotionTag)->frame().origin.y, 218);
    EXPECT_EQ(tagged<UILabel>(card, TLNewHotDealItemBigView::promotionTag)->text(), "满199减30");
    auto price = tagged<UILabel>(card, TLNewHotDealItemBigView::priceTag);
    EXPECT_EQ(price->frame().origin.y, 255);
    EXPECT_EQ(price->text(), "¥12.50");
    EXPECT_EQ(fontSizeAt(price, 1), 29);
    EXPECT_EQ(badge(card, TLNewHotDealItemBigView::firstBadgeTag), "cuxiao3_big");
    EXPECT_EQ(badge(card, TLNewHotDealItemBigView::secondBadgeTag), "cuxiao6");

    card->dataDict = deal(2, { { "promPrice", 0 }, { "originalPrice", 100 } });
    card->updateView();
    EXPECT_EQ(tagged<UIView>(card, TLNewHotDealItemBigView::backgroundTag)->frame().size.height, 278);
    EXPECT_EQ(price->text(), "暂无价格");
    EXPECT_EQ(price->frame().origin.y, 237);
    EXPECT_EQ(tagged<UILabel>(card, TLNewHotDealItemBigView::listPriceTag)->text(), "原价：¥100.00");
    EXPECT_EQ(tagged<UILabel>(card, TLNewHotDealItemBigView::savingTag)->text(), "节省：¥100.00");
    EXPECT_TRUE(tagged<UILabel>(card, TLNewHotDealItemBigView::promotionTag)->isHidden());
    EXPECT_EQ(badge(card, TLNewHotDealItemBigView::firstBadgeTag), "");
}

class HotDealsScreenTest : public HomeBackEndTest {
protected:
    void SetUp() override
    {
        HomeBackEndTest::SetUp();
        window = std::make_shared<UIWindow>();
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        window->makeKeyAndVisible();
        ScreenStandIns::reset();
        ScreenStandIns::replaceScreen("TLFPTGoodsDetailController", { "skuId", "goodsNo", "prop27" });
    }

    void TearDown() override
    {
        UIViewController::finishTransitionsInFlight();
        screen.reset();
        navigation.reset();
        window->setHidden(true);
        window.reset();
        ScreenStandIns::restoreReplaced();
        ScreenStandIns::reset();
        HomeBackEndTest::TearDown();
    }

    void answer(const Json& list) { reply(hotDealsPath, { { "isSuccess", "Y" }, { "goodsList", list } }); }

    void open()
    {
        screen = std::make_shared<TLNewHotDealViewController>();
        navigation = std::make_shared<UINavigationController>();
        navigation->initWithRootViewController(std::make_shared<UIViewController>());
        window->setRootViewController(navigation);
        navigation->pushViewController(screen, false);
        UIViewController::finishTransitionsInFlight();
        settle([this] { return screen->tView != nullptr; });
        window->layoutIfNeeded();
    }

    Ref<UITableViewCell> row(long number)
    {
        return screen->tableViewCellForRowAtIndexPath(*screen->tView, NSIndexPath(0, number));
    }

    Ref<UIWindow> window;
    Ref<UINavigationController> navigation;
    Ref<TLNewHotDealViewController> screen;
};

TEST_F(HotDealsScreenTest, PagesTilesAndTheLoadingRow)
{
    answer(deals(10));
    open();
    EXPECT_EQ(bodiesTo(hotDealsPath).at(0), (Json { { "currentPage", 1 }, { "pageSize", 10 } }));
    EXPECT_EQ(screen->tView->numberOfRowsInSection(0), 6);
    EXPECT_EQ(row(5)->textLabel()->text(), "加载中");

    // A failed next page is asked for again.
    backEnd.route("POST", hotDealsPath, FakeReply { .status = 500, .body = "" });
    screen->tableViewWillDisplayCell(*screen->tView, *row(5), NSIndexPath(0, 5));
    settle([this] { return !screen->isLoading; });
    EXPECT_EQ(screen->pageIndex, 1);
    EXPECT_TRUE(screen->showIndicator);

    answer(deals(4, 11));
    screen->tableViewWillDisplayCell(*screen->tView, *row(5), NSIndexPath(0, 5));
    settle([this] { return screen->dataArray.size() == 14; });
    EXPECT_EQ(bodiesTo(hotDealsPath).back()["currentPage"], 2);
    EXPECT_FALSE(screen->showIndicator);
    EXPECT_EQ(screen->tView->numberOfRowsInSection(0), 7);
    auto last = row(6);
    EXPECT_TRUE(last->contentView()->viewWithTag(-1));
    EXPECT_TRUE(last->contentView()->viewWithTag(-2));

    // Big cards: one a row; a tap opens the goods page.
    screen->rightBtnClick(*std::make_shared<UIControl>());
    EXPECT_FALSE(screen->isSmallMode);
    EXPECT_EQ(screen->tView->numberOfRowsInSection(0), 14);
    auto card = std::dynamic_pointer_cast<TLNewHotDealItemBigView>(row(3)->contentView()->viewWithTag(-3));
    ASSERT_TRUE(card);
    screen->itemChooseForBigView0(*card);
    auto log = ScreenStandIns::log();
    for (auto* line : { "TLFPTGoodsDetailController.skuId=S4", "TLFPTGoodsDetailController.goodsNo=G4",
             "TLFPTGoodsDetailController.prop27=热门促销" })
        EXPECT_NE(std::find(log.begin(), log.end(), line), log.end()) << line;
}

TEST_F(HotDealsScreenTest, OddCountsAndAnEmptyList)
{
    answer(deals(7));
    open();
    EXPECT_EQ(screen->tView->numberOfRowsInSection(0), 4);
    auto fourth = row(3);
    EXPECT_TRUE(fourth->contentView()->viewWithTag(-1));
    EXPECT_FALSE(fourth->contentView()->viewWithTag(-2));
    // A row reused for the last, odd entry drops its right tile.
    auto reused = row(0);
    EXPECT_TRUE(reused->contentView()->viewWithTag(-2));

    auto empty = std::make_shared<TLNewHotDealViewController>();
    answer(Json::array());
    navigation->pushViewController(empty, false);
    UIViewController::finishTransitionsInFlight();
    settle([&] { return empty->tView != nullptr; });
    EXPECT_EQ(empty->tView->numberOfRowsInSection(0), 1);
    EXPECT_EQ(
        empty->tableViewCellForRowAtIndexPath(*empty->tView, NSIndexPath(0, 0))->textLabel()->text(), "暂无商品信息");
    empty->rightBtnClick(*std::make_shared<UIControl>());
    EXPECT_TRUE(empty->isSmallMode) << "the mode button does nothing while the list is empty";
}
