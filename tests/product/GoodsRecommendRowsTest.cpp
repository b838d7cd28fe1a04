#include "src/catalog/recommend/TLMBigDataProductInfo.h"
#include "src/product/TLFPTGDCaiNiXiHuanView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/DeviceProfile.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIPageControl.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

std::vector<Ref<TLMBigDataProductInfo>> recommended(int count)
{
    std::vector<Ref<TLMBigDataProductInfo>> products;
    for (int i = 0; i < count; ++i) {
        auto product = std::make_shared<TLMBigDataProductInfo>();
        product->pid = "P" + std::to_string(i);
        product->price = std::to_string(10 + i);
        product->pn = "商品" + std::to_string(i);
        products.push_back(product);
    }
    return products;
}

Ref<TLFPTGDCaiNiXiHuanCell> guessRow()
{
    auto row = std::make_shared<TLFPTGDCaiNiXiHuanCell>();
    row->initWithStyle(UITableViewCellStyle::Default, "row");
    return row;
}

TEST(GoodsRecommendRows, PagesAndDotsFollowTheProductCount)
{
    struct Case {
        int products;
        long pages;
        bool dots;
    };
    for (auto [count, pages, dots] : { Case { 6, 1, false }, Case { 7, 2, true }, Case { 18, 3, true }, Case { 20, 3, true } }) {
        auto row = guessRow();
        row->handleProducts(recommended(count));
        auto& block = *row->viewCaiNiXiHuan;
        EXPECT_EQ(block.pageControl->numberOfPages(), pages) << count;
        EXPECT_EQ(block.pageControl->isHidden(), !dots) << count;
        EXPECT_EQ(block.scrvCaiNiXiHuan->contentSize().width, pages * 320.0) << count;
    }
    auto row = guessRow();
    row->handleProducts(recommended(7));
    auto seventh = std::dynamic_pointer_cast<TLFPTGDCaiNiXiHuanGoodsView>(
        row->viewCaiNiXiHuan->scrvCaiNiXiHuan->viewWithTag(TLFPTGDCaiNiXiHuanScrollView::tileTagBase + 6));
    EXPECT_EQ(seventh->labPrice->text(), "￥16");
    EXPECT_EQ(seventh->frame().origin.x, 320 + 16) << "the second page's top-left place";
    EXPECT_EQ(seventh->frame().origin.y, 0);
    auto scroll = row->viewCaiNiXiHuan->scrvCaiNiXiHuan;
    scroll->setContentOffset(CGPointMake(320, 0));
    EXPECT_EQ(row->viewCaiNiXiHuan->pageControl->currentPage(), 1);
    scroll->setContentOffset(CGPointMake(100, 0));
    EXPECT_EQ(row->viewCaiNiXiHuan->pageControl->currentPage(), 1) << "between pages the dot stays";
}

TEST(GoodsRecommendRows, TilesOnANarrowScreenAndTapsOfEmptyTiles)
{
    auto row = guessRow();
    EXPECT_NEAR(row->cellHeightWithModel(nullptr), 348.67, 0.005);
    auto tile = row->viewCaiNiXiHuan->scrvCaiNiXiHuan->viewWithTag(TLFPTGDCaiNiXiHuanScrollView::tileTagBase + 17);
    EXPECT_NEAR(tile->frame().size.width, 85.33, 0.005);
    EXPECT_NEAR(tile->frame().size.height, 135.33, 0.005);
    row->handleProducts(recommended(6));
    std::vector<long long> taps;
    row->blockTapAction = [&](long long index) { taps.push_back(index); };
    auto& scroll = *row->viewCaiNiXiHuan->scrvCaiNiXiHuan;
    for (long long index : { 2LL, 17LL }) {
        auto view = scroll.viewWithTag(TLFPTGDCaiNiXiHuanScrollView::tileTagBase + index);
        for (const auto& recognizer : view->gestureRecognizers())
            scroll.tileTapped(*recognizer);
    }
    EXPECT_EQ(taps, (std::vector<long long> { 2, 17 })) << "an empty tile reports its index too";
}

}
