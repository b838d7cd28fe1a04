/*
 * Builds the goods-list header with a recording listener and checks its layout, its brand banner
 * and the path of its taps. The header starts without a height and grows or shrinks as promotion,
 * brand and quick-filter data are set, so the tests change that data and read the frames again.
 * Sort and quick-filter events reach the listener as lines of text, while promotion and brand taps
 * go through blocks assigned on the header.
 */
#include "tests/catalog/CatalogViewTest.h"

#include "src/catalog/goodslist/TLFBrandBannerView.h"
#include "src/catalog/goodslist/TLFGLHeaderView.h"
#include "src/catalog/goodslist/TLFGLQuickFilterHeaderView.h"
#include "src/catalog/goodslist/TLFGoodsListSortView.h"
#include "src/ui/controls/TLGoodListSortBtn.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/ui/UILabel.h"

#include <vector>

namespace {

using HeaderViewsTest = CatalogViewTest;

// The list screen's side of the header.
struct HeaderListener : TLDGoodsListSortView, TLDGLQuickFilterHeaderView {
    std::vector<std::string> heard;
    void selectSortWithIndex(TLGoodListSortBtn& button) override
    {
        heard.push_back("sort " + button.titleLabel->text());
    }
    void quickFilterHeaderView(TLFGLQuickFilterHeaderView&, UIView&, long index) override
    {
        heard.push_back("quick " + std::to_string(index));
    }
};

// One listener serves as both delegates. It has to exist before initWithFrame, because the first
// sort selection is reported during that call. The height of 0 is only a starting value: the
// header sets its own, 45 with nothing but the sort bar.
Ref<TLFGLHeaderView> makeHeader(const Ref<HeaderListener>& listener)
{
    auto header = std::make_shared<TLFGLHeaderView>();
    header->initWithFrame(CGRectMake(0, 64, 320, 0), listener, listener);
    return header;
}

const Json brand = Json::parse(R"({"logo": "http://127.0.0.1:1/logo.png", "name": "云桥", "type": 1,
    "appUrl": "brand.tulo.example/yq"})");

}

TEST_F(HeaderViewsTest, PartsStackAndTheHeightFollows)
{
    auto listener = std::make_shared<HeaderListener>();
    auto header = makeHeader(listener);
    EXPECT_EQ(listener->heard, std::vector<std::string> { "sort 推荐" }) << "the first selection is heard at once";
    EXPECT_EQ(header->frame(), CGRectMake(0, 64, 320, 45));
    EXPECT_EQ(header->viewSort->frame().origin.y, 0);
    EXPECT_EQ(header->viewWithTag(TLFGLHeaderView::quickFilterBarTag), header->quickFilterBar());

    // The steps act on one header and build on each other, so their order matters. The promotion
    // takes 95 points, the brand 46, the sort bar 45 and a filled quick-filter bar 42; with all
    // four the height is 95 + 46 + 45 + 42 = 228.
    struct Step {
        const char* name;
        std::function<void()> change;
        double sortY;
        double height;
    } steps[] = {
        { "promotion",
            [&] {
                header->setDicSalesPromotionInfo({ { "imgUrl", "http://127.0.0.1:1/p.png" } });
            },
            95, 140 },
        { "brand", [&] { header->setDicBrandData(brand); }, 141, 186 },
        { "quick filters", [&] { header->setAryQuickFilterData({ sampleBigFilter()->filterConList[0] }); }, 141, 228 },
        { "no brand", [&] { header->setDicBrandData(nullptr); }, 95, 182 },
        { "empty promotion", [&] { header->setDicSalesPromotionInfo(Json::object()); }, 0, 87 },
        { "promotion as a list", [&] { header->setDicSalesPromotionInfo(Json::array({ 1 })); }, 0, 87 },
        { "no quick filters", [&] { header->setAryQuickFilterData({}); }, 0, 45 },
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        EXPECT_EQ(header->viewSort->frame().origin.y, step.sortY);
        // The quick-filter bar stays right below the 45-point sort bar even while it is empty and
        // adds nothing to the height.
        EXPECT_EQ(header->quickFilterBar()->frame().origin.y, step.sortY + 45);
        EXPECT_EQ(header->frame().size.height, step.height);
    }
    EXPECT_FALSE(header->viewBrand);
    EXPECT_TRUE(header->quickFilterBar()->subviews().empty());
}

TEST_F(HeaderViewsTest, BrandBanner)
{
    // The type is Json because the number 1 and the string "1" must both give the badge, while 2
    // and null give none. Two characters of 14 points make a width of 28; a thirteenth would need
    // 182 of the 180 points.
    const struct {
        const char* name;
        Json type;
        bool badge;
        double nameWidth;
    } cases[] = {
        { "云桥", 1, true, 28 },
        { "云桥", "1", true, 28 },
        { "云桥", 2, false, 28 },
        { "云桥", nullptr, false, 28 },
        // Measured wrapping by characters within 180 points: the twelve 14-point characters that fit.
        { "一个名字非常非常非常非常长的品牌旗舰店", 1, true, 168 },
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name + (" " + testCase.type.dump()));
        auto banner = std::make_shared<TLFBrandBannerView>();
        banner->initWithFrame(CGRectMake(0, 0, 320, 42));
        banner->setDicBrandData({ { "name", testCase.name }, { "type", testCase.type } });
        EXPECT_EQ(banner->labName->frame(), CGRectMake(70, 13.5, testCase.nameWidth, 15));
        EXPECT_EQ(banner->labType->text(), testCase.badge ? "途洛自营" : "");
        EXPECT_EQ(!banner->viewBadge->isHidden(), testCase.badge);
        // The badge follows the name at a gap of 6 points: 70 + 28 + 6 = 104 for the short name,
        // 70 + 168 + 6 = 244 for the long one. The arrow does not move with it.
        EXPECT_EQ(banner->viewBadge->frame(), CGRectMake(76 + testCase.nameWidth, 16.5, 38, 10));
        EXPECT_EQ(banner->imgvArrow->frame(), CGRectMake(305, 13.5, 5, 10));
    }
}

TEST_F(HeaderViewsTest, TapsReachTheBlocks)
{
    auto listener = std::make_shared<HeaderListener>();
    auto header = show(makeHeader(listener));
    std::vector<std::string> log;
    header->blockImgvSalePromClicked = [&] { log.push_back("promotion"); };
    // Name and address are read from the header when the tap comes, so the second brand below is
    // reported without assigning the block again.
    header->blockBrandShopClicked = [&] { log.push_back("brand " + header->strName + " " + header->strAppUrl); };
    header->setDicSalesPromotionInfo({ { "imgUrl", "http://127.0.0.1:1/p.png" } });
    header->setDicBrandData(brand);
    ASSERT_TRUE(UIDriver::tap(header->imgvSaleProm->btn()));
    ASSERT_TRUE(UIDriver::tap(header->viewBrand));
    header->setDicBrandData({ { "name", "途洛" }, { "appUrl", "http://t" } });
    // The action is sent straight to the background control here, and it must end in the same
    // block as the tap on the banner above.
    header->brandBackground->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    EXPECT_EQ(
        log, (std::vector<std::string> { "promotion", "brand 云桥 brand.tulo.example/yq", "brand 途洛 http://t" }));
}
