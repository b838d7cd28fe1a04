#include "tests/home/FloorTestSupport.h"

#include "src/home/content/TLMFocusPhotoListItem.h"
#include "src/home/content/TLMGoodsBean.h"
#include "src/home/content/TLMGoodsListItem.h"
#include "src/home/content/TLMPriceBean.h"
#include "src/home/exclusive/TLFZSZXChannelJump.h"
#include "src/home/exclusive/TLFZSZXGoodsFloors.h"
#include "src/home/exclusive/TLFZSZXPictureFloors.h"
#include "src/home/floors/TLFBigSmallTempletView.h"
#include "src/home/floors/TLFFloorPhotoTempletView.h"

#include "src/foundation/TLBCommonTool.h"
#include "src/network/ServiceHosts.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLCLoopPageScrollView.h"

#include "platform/kits/RecordingAnalyticsKit.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIPageControl.h"
#include "platform/ui/UIViewController.h"

namespace exclusiveStandIns {

// The list is created on first use and lives as long as the process. The bus method below and the
// tests see the same one, so it must be cleared before each jump that is to be checked.
std::vector<std::string>& hybridLog()
{
    static std::vector<std::string> entries;
    return entries;
}

// The plug-in bus: the hybrid plug-in takes an id made of a key and a plug-in id joined by "_".
class ExclusiveBusDelegate final : public NSObject, public UIApplicationDelegate {
    TULO_OBJECT(ExclusiveBusDelegate, NSObject)
};

}

TULO_REGISTER_CLASS(exclusiveStandIns::ExclusiveBusDelegate,
    TULO_METHOD("synHandleMethodBackPluginName:MethodName:paramAray:",
        [](exclusiveStandIns::ExclusiveBusDelegate&, const Values& arguments) {
            // The third argument carries the plug-in's parameters, and the first of those is the
            // id. An id that is missing or is not text is logged as "?".
            auto parameters = arguments.at(2).objectAs<TLBPluginArguments>();
            auto* plugId = parameters ? parameters->values.at(0).json() : nullptr;
            std::string id = plugId && plugId->is_string() ? plugId->get<std::string>() : "?";
            exclusiveStandIns::hybridLog().push_back(id);
            // The answer tells the caller whether the plug-in took the jump. "key_7" is accepted,
            // while "plain" and an empty id are refused, which sends the jump on to a web page.
            return Value(id.find('_') != std::string::npos);
        }))

namespace {

class ExclusiveFloorsTest : public FloorViewTest {
protected:
    void SetUp() override
    {
        // The home tests record the same keys of the product page, whichever registers it first.
        ScreenStandIns::registerScreen(
            TLFZSZXChannelJump::goodsScreenClass, { "goodsNo", "skuId", "strRecommendPostion" });
        ScreenStandIns::reset();
        exclusiveStandIns::hybridLog().clear();
        RecordingAnalyticsKit::shared().resetForTesting();
        // The bus is reached through the application's delegate, which is global, so TearDown
        // takes it away again.
        UIApplication::sharedApplication()->setDelegate(std::make_shared<exclusiveStandIns::ExclusiveBusDelegate>());
        screen = std::make_shared<UIViewController>();
        navigation = std::make_shared<UINavigationController>();
        navigation->initWithRootViewController(screen);
    }
    void TearDown() override
    {
        UIApplication::sharedApplication()->setDelegate(nullptr);
        ScreenStandIns::reset();
        RecordingAnalyticsKit::shared().resetForTesting();
        FloorViewTest::TearDown();
    }

    // The element paths of the tracking actions sent so far.
    static std::vector<std::string> trackedPaths()
    {
        std::vector<std::string> paths;
        for (const auto& call : RecordingAnalyticsKit::shared().calls())
            for (const auto& [key, value] : call.data)
                if (call.kind == AnalyticsCallKind::TrackAction && value.starts_with("掌上专享:"))
                    paths.push_back(value);
        return paths;
    }

    Ref<UIViewController> screen;
    Ref<UINavigationController> navigation;
};

// A template because the banner's and the other floors' item types are different classes with the
// same jump fields. Product and sku are fixed at p1 and s1, so cases differ only in what selects
// the target.
template <class Item>
Ref<Item> jumpItem(long long promsType, const std::string& plugId, const std::string& key, const std::string& url)
{
    auto item = std::make_shared<Item>();
    item->promsType = promsType;
    item->productID = "p1";
    item->skuID = "s1";
    item->plugId = plugId;
    item->keyProms = key;
    item->promsUrl = url;
    item->promsName = "活动";
    return item;
}

// Prices are text, as in the models. An empty salePrice stands for goods without a price to
// compare with.
Ref<TLMGoodsListItem> channelGoods(const std::string& id, const std::string& price, const std::string& salePrice)
{
    auto goods = std::make_shared<TLMGoodsListItem>();
    goods->goodsBean = std::make_shared<TLMGoodsBean>();
    goods->goodsBean->productID = id;
    goods->goodsBean->skuID = id + "-sku";
    goods->goodsBean->skuName = "商品" + id;
    goods->goodsBean->priceBean = std::make_shared<TLMPriceBean>();
    goods->goodsBean->priceBean->skuPrice = price;
    goods->goodsBean->priceBean->skuSalePrice = salePrice;
    return goods;
}

}

TEST_F(ExclusiveFloorsTest, TheChannelItemJumpOpensOneTarget)
{
    auto host = ServiceHosts::setting("TLComUtil.host.wap.production");
    struct Case {
        std::string what;
        Ref<TLMImgListItem> item;
        std::vector<std::string> screens;
        std::vector<std::string> hybrid;
        std::optional<std::string> address; // The page opener's address; nothing when no page opens.
    };
    // The cases follow the order in which targets are tried. promsType 3 opens the product page,
    // and the bus is not asked even though "k_1" would be accepted. Otherwise the plug-in is asked
    // first, then keyProms makes an address, then promsUrl is used. In the key, the slash and the
    // space are escaped and the dots stay, so "../a b" becomes "..%2Fa%20b" and remains one path
    // segment.
    const std::vector<Case> cases {
        { "goods", jumpItem<TLMImgListItem>(3, "k_1", "key", "u"),
            { "TLFPTGoodsDetailController init", "TLFPTGoodsDetailController.goodsNo=p1",
                "TLFPTGoodsDetailController.skuId=s1" },
            {}, std::nullopt },
        { "accepted plug-in", jumpItem<TLMImgListItem>(1, "key_7", "key", "u"), {}, { "key_7" }, std::nullopt },
        { "key", jumpItem<TLMImgListItem>(1, "plain", "../a b", "https://m.example/u"), {}, { "plain" },
            host + "/digital-..%2Fa%20b.html" },
        { "address", jumpItem<TLMImgListItem>(1, "", "", "https://m.example/u"), {}, { "" }, "https://m.example/u" },
        { "nothing", jumpItem<TLMImgListItem>(1, "", "", ""), {}, { "" }, "" },
    };
    for (const auto& c : cases) {
        ScreenStandIns::reset();
        exclusiveStandIns::hybridLog().clear();
        // Pushed pages stay on the stack from case to case, so growth is measured from here and
        // not from a fixed size.
        auto before = navigation->viewControllers().size();
        TLFZSZXChannelJump::openItem(screen, *c.item);
        EXPECT_EQ(ScreenStandIns::log(), c.screens) << c.what;
        EXPECT_EQ(exclusiveStandIns::hybridLog(), c.hybrid) << c.what;
        // One more controller is expected for the product page, recognised by an empty bus log, or
        // for a page with a non-empty address. An accepted plug-in and the "nothing" case leave
        // the stack as it was.
        EXPECT_EQ(navigation->viewControllers().size(),
            before + (c.hybrid.empty() || (c.address && !c.address->empty()) ? 1 : 0))
            << c.what << ": the page opener opens nothing for an empty address";
        if (c.address) {
            // The address is checked on the helper itself, as the stack size only shows that some
            // page was opened.
            EXPECT_EQ(TLFZSZXChannelJump::pageAddress(*c.item), *c.address) << c.what;
        }
    }
}

TEST_F(ExclusiveFloorsTest, PictureFloorsTrackTheirPositionAndOpenTheirItem)
{
    setScreen(375);
    auto banner = std::make_shared<TLFZSZXBannerCell>();
    banner->initWithStyle(UITableViewCellStyle::Default, "banner");
    screen->view()->addSubview(banner);
    auto bannerView = banner->focusPhotoListTempletView;
    // The banner keeps a shape of 320 by 105, so a width of 375 gives about 123.05.
    EXPECT_NEAR(bannerView->frame().size.height, 375 * 105 / 320.0, 1e-9);
    bannerView->setMaryFocusPhotoList(
        { jumpItem<TLMFocusPhotoListItem>(3, "", "", ""), jumpItem<TLMFocusPhotoListItem>(3, "", "", "") });
    bannerView->loopScrollView->viewClickBlock(1);
    // Index 5 lies beyond the two banners. The tap is still tracked, as position 6, but no screen
    // is made for it.
    bannerView->loopScrollViewDidSelectIndex(5);
    EXPECT_EQ(ScreenStandIns::madeScreens().size(), 1u) << "a banner outside the list opens nothing";
    EXPECT_EQ(navigation->viewControllers().size(), 2u);

    std::vector<Ref<TLMImgListItem>> two { jumpItem<TLMImgListItem>(3, "", "", ""),
        jumpItem<TLMImgListItem>(3, "", "", "") };
    auto one = std::make_shared<TLFZSZXZhuTiHuiCell1>();
    one->initWithStyle(UITableViewCellStyle::Default, "one", 1, { two[0] });
    auto pair = std::make_shared<TLFZSZXZhuTiHuiCell1>();
    pair->initWithStyle(UITableViewCellStyle::Default, "two", 2, two);
    EXPECT_NEAR(pair->floorPhotoView->frame().size.height, 375 * 0.5 * 88 / 160, 1e-9);
    screen->view()->addSubview(one);
    screen->view()->addSubview(pair);
    // TapBlock takes positions counted from 1 and they are tracked unchanged. The banner above
    // counts from 0 and adds 1 before tracking.
    one->floorPhotoView->TapBlock(1);
    pair->floorPhotoView->TapBlock(2);

    auto three = std::make_shared<TLFZSZXZhuTiHuiCell>();
    three->initWithStyle(
        UITableViewCellStyle::Default, "three", 3, 1, { two[0], two[1], jumpItem<TLMImgListItem>(3, "", "", "") });
    screen->view()->addSubview(three);
    auto threeView = three->bigSmallView3.lock();
    ASSERT_TRUE(threeView);
    // This handler counts from 0 and tracks that number as it is, so the first picture appears as
    // "三图楼层:0". Anyone reading the paths has to know the floor to interpret the position.
    threeView->imgvClicked(0);
    auto empty = std::make_shared<TLFZSZXZhuTiHuiCell>();
    empty->initWithStyle(UITableViewCellStyle::Default, "four", 4, 3, {});
    screen->view()->addSubview(empty);
    // The four-picture view is made even for an empty list, so a tap on an empty slot is possible.
    // It neither tracks nor opens anything, which is why the paths below have no entry for it.
    ASSERT_TRUE(empty->bigSmallView4.lock());
    empty->bigSmallView4.lock()->imgvClicked(2);

    EXPECT_EQ(trackedPaths(),
        (std::vector<std::string> { "掌上专享:焦点图:2", "掌上专享:焦点图:6", "掌上专享:一图楼层:1",
            "掌上专享:二图楼层:2", "掌上专享:三图楼层:0" }));
    // One screen each from the banner, the single picture, the pair and the three-picture floor.
    EXPECT_EQ(ScreenStandIns::madeScreens().size(), 4u) << "a picture without an item opens nothing";
    EXPECT_NEAR(TLFZSZXZhuTiHuiCell::getCellHeight(), 200, 1e-9);
}

TEST_F(ExclusiveFloorsTest, TheMobilePriceMarkShowsASavingOfOneYuanOrMore)
{
    struct Case {
        std::string price;
        std::string salePrice;
        bool shown;
        std::string saving;
    };
    // 100 - 99 is exactly 1 and is shown, while 100 - 99.5 is 0.5 and is not. 99.9 - 88 is 11.9,
    // displayed as 12, so the amount is rounded to whole yuan. With no sale price there is nothing
    // to compare, and the mark stays off.
    for (const auto& c : { Case { "99", "100", true, "  比PC端省1元 " }, Case { "99.5", "100", false, "" },
             Case { "88", "99.9", true, "  比PC端省12元 " }, Case { "88", "", false, "" } }) {
        auto mark = TLFZSZXPriceMark::of(*channelGoods("1", c.price, c.salePrice));
        EXPECT_EQ(mark.priceText, "￥" + c.price);
        // The flag means that no saving is shown, not that the prices are equal: 99.5 against 100
        // sets it too.
        EXPECT_EQ(!mark.isPriceSameAsWebsite, c.shown) << c.price << " / " << c.salePrice;
        if (c.shown) {
            EXPECT_EQ(mark.savingText, c.saving);
        }
    }
    auto row = std::make_shared<TLFZSZXGoodsListCell>();
    row->initWithStyle(UITableViewCellStyle::Default, "");
    // The goods without a mark come first and those with one second, on the same cell. A setter
    // that only hid the views and never showed them again would fail at the second step.
    row->setModelGoodList(channelGoods("1", "99.5", "100"));
    row->layoutIfNeeded();
    EXPECT_TRUE(row->viewRed->isHidden());
    EXPECT_TRUE(row->labGoodSavingAmount->isHidden());
    row->setModelGoodList(channelGoods("1", "88", "99.9"));
    row->layoutIfNeeded();
    EXPECT_FALSE(row->imgvMobile->isHidden()) << "a reused row shows the new goods' mark";
    EXPECT_EQ(row->labGoodSavingAmount->frame().origin, CGPointMake(136, 96));
}

TEST_F(ExclusiveFloorsTest, TheGoodsCarouselMakesAViewPerGoodsAndTwoSetsForTwoOrThree)
{
    setScreen(375, 667);
    EXPECT_DOUBLE_EQ(TLFZSZXBaoKuanFengCell::getCellHeight(), 145);
    setScreen(414, 736);
    EXPECT_DOUBLE_EQ(TLFZSZXBaoKuanFengCell::getCellHeight(), 165);
    setScreen(375, 667);

    struct Case {
        size_t goods;
        size_t views;
        long pages;
    };
    // Two goods get four views but two page dots: the views are doubled for the loop, and the dots
    // count the goods. A single goods and five goods get one view each.
    for (const auto& c : { Case { 1, 1, 1 }, Case { 2, 4, 2 }, Case { 5, 5, 5 } }) {
        auto cell = std::make_shared<TLFZSZXBaoKuanFengCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "carousel");
        auto carousel = cell->baokuanfengView.lock();
        ASSERT_TRUE(carousel);
        std::vector<Ref<TLMGoodsListItem>> goods;
        for (size_t i = 0; i < c.goods; ++i)
            goods.push_back(channelGoods(std::to_string(i), "88", i == 0 ? "99.9" : "88.5"));
        carousel->setMaryGoodsCarouselGoodsList(goods);
        ASSERT_EQ(carousel->itemViews.size(), c.views) << c.goods << " goods";
        auto loop = carousel->loopView.lock();
        EXPECT_EQ(loop->aryFourViews.size(), c.views);
        EXPECT_EQ(loop->pageControl->numberOfPages(), c.pages);
        for (size_t i = 0; i < c.views; ++i) {
            auto& view = *carousel->itemViews[i];
            view.layoutIfNeeded();
            // The remainder maps a view back to its goods. With two goods, views 0 and 2 both show
            // goods 0 and carry the mark, and views 1 and 3 do not.
            EXPECT_EQ(view.isPriceSameAsWebsite, i % c.goods != 0) << "the second set shows the first's marks";
            EXPECT_EQ(view.line->isHidden(), c.goods == 1);
        }
    }

    auto cell = std::make_shared<TLFZSZXBaoKuanFengCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "carousel");
    screen->view()->addSubview(cell);
    auto carousel = cell->baokuanfengView.lock();
    carousel->setMaryGoodsCarouselGoodsList({ channelGoods("a", "1", "1"), channelGoods("b", "1", "1") });
    // Page 3 exists because two goods have four views. 3 % 2 is 1, so the second goods, b, is
    // opened, and it is tracked as position 2 and not as 4.
    carousel->didClickPage(*carousel->loopView.lock(), 3);
    EXPECT_EQ(trackedPaths(), std::vector<std::string> { "掌上专享:单品轮播:2" });
    EXPECT_EQ(ScreenStandIns::log(),
        (std::vector<std::string> { "TLFPTGoodsDetailController init", "TLFPTGoodsDetailController.goodsNo=b",
            "TLFPTGoodsDetailController.skuId=b-sku" }));

    // Setting an empty list on a filled carousel has to remove the earlier views as well.
    carousel->setMaryGoodsCarouselGoodsList({});
    EXPECT_TRUE(carousel->itemViews.empty());
    EXPECT_TRUE(carousel->loopView.lock()->pageControl->isHidden()) << "no goods, no page dots";
}

TEST_F(ExclusiveFloorsTest, TheTagFloorShowsEveryGoodsAsARowThatOpensItsProductPage)
{
    setScreen(375);
    std::vector<Ref<TLMGoodsListItem>> goods;
    for (int i = 0; i < 7; ++i)
        goods.push_back(channelGoods(std::to_string(i), "10", "20"));
    auto cell = std::make_shared<TLFZSZXTagCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "tag");
    cell->setAryTag(goods);
    // Seven rows of 124 points each. The height depends on the goods, so they are set before it is
    // asked for.
    EXPECT_DOUBLE_EQ(cell->getCellHeight(), 868);
    cell->setFrame(CGRectMake(0, 0, 375, cell->getCellHeight()));
    // Taller than the cell's 868 points, so the last row is within the screen's view when it is
    // selected.
    screen->view()->setFrame(CGRectMake(0, 0, 375, 1000));
    screen->view()->addSubview(cell);
    auto window = this->window();
    window->setRootViewController(navigation);
    // The table's rows are queried and tapped next, so the layout has to be done by then.
    window->layoutIfNeeded();
    auto table = cell->tabvTag.lock();
    ASSERT_TRUE(table);
    EXPECT_EQ(table->numberOfRowsInSection(0), 7);
    // Six rows lie above the last one, which puts its top at 744.
    EXPECT_DOUBLE_EQ(table->rectForRowAtIndexPath(NSIndexPath::indexPathForRow(6, 0)).origin.y, 6 * 124);
    ASSERT_TRUE(UIDriver::selectRow(table, NSIndexPath::indexPathForRow(6, 0)));
    EXPECT_EQ(ScreenStandIns::log(),
        (std::vector<std::string> { "TLFPTGoodsDetailController init", "TLFPTGoodsDetailController.goodsNo=6",
            "TLFPTGoodsDetailController.skuId=6-sku" }));
    EXPECT_FALSE(table->indexPathForSelectedRow()) << "the row does not stay selected";
}
