/*
 * Checks the rows of the goods page and the price comparison pop-up against models built by hand,
 * with no back end involved. The row tests make a row, hand it a model and then read its labels,
 * frames, colours and height; those with buttons also collect the indexes passed to
 * blockTapAction. One test instead compares the page's own row measuring with the height the row's
 * cell answers for the same data. The screen width lives in the shared DeviceProfile, so it has to
 * be set before a row lays itself out and is reset after each test.
 */
#include "platform/ui/NSIndexPath.h"
#include "src/product/TLFPTGDFuWuCell.h"
#include "src/product/TLFPTGDGetTicketCell.h"
#include "src/product/TLFPTGDInfoRows.h"
#include "src/product/TLFPTGDJieNengCell.h"
#include "src/product/TLFPTGDNewestGoodAppraiseCell.h"
#include "src/product/TLFPTGDPingJiaZiXunCell.h"
#include "src/product/TLFPTGDPromEntranceCell.h"
#include "src/product/TLFPTGDSelectedAttributeView.h"
#include "src/product/TLFPTGDSmartBuyCell.h"
#include "src/product/TLFPTGDSmartBuyView.h"
#include "src/product/TLFPTGDYunFeiCell.h"
#include "src/product/TLFPTGoodsDetailController.h"
#include "src/product/TLMPTGDAppraise.h"
#include "src/product/TLMPTGDFuWuData.h"
#include "src/product/TLMPTGDHWGShuiFei.h"
#include "src/product/TLMPTGDInventory.h"
#include "src/product/TLMPTGDModel.h"
#include "src/product/TLMPTGDProductShow.h"
#include "src/product/TLMPTGDSelectAttributeData.h"
#include "src/product/TLMPTGDSmartBuyList.h"
#include "src/product/TLMPTGDSongZhiData.h"
#include "src/product/TLMPTGDYunFeiData.h"
#include "src/product/TLMPTGoodsDetailTicket.h"
#include "src/ui/controls/TLBTableView.h"

#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/DeviceProfile.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include <nlohmann/json.hpp>

namespace {

// make_shared only constructs the object, so initWithStyle is called here before a test hands the
// row a model.
template <class Row> Ref<Row> makeRow()
{
    auto row = std::make_shared<Row>();
    row->initWithStyle(UITableViewCellStyle::Default, "row");
    return row;
}

// The description is the label with 说明 added, so 满减 gives 满减说明 and the two texts of one tag can be
// told apart when the shown views are read back.
Ref<TLMPTGDProm> prom(long long type, const std::string& label)
{
    auto model = std::make_shared<TLMPTGDProm>();
    model->promType = type;
    model->promLabel = label;
    model->promDesc = label + "说明";
    return model;
}

class GoodsPageRowsTest : public testing::Test {
protected:
    // The coupon test changes the width on the shared profile; without this reset the next tests
    // would lay out at 414 points.
    void TearDown() override { DeviceProfile::resetForTesting(); }
};

// The rows the page sizes from their data alone, without making their cells: each height must be the one the row's
// own cell answers and lays itself out to once it shows the same data.
TEST_F(GoodsPageRowsTest, RowsSizedWithoutTheirCellsTakeTheHeightTheirCellsShowThemAt)
{
    auto page = std::make_shared<TLFPTGoodsDetailController>();
    page->modelPTGD->strCurrentAttributeValue = "深空灰色 256GB 全网通 官方标配 一年质保 赠送原装充电器与保护壳";
    page->modelPTGD->buyCount = 2;
    auto table = std::make_shared<UITableView>();
    auto& classes = TLFPTGoodsDetailController::getCellClasses();

    auto attributes = [](bool multi, bool warranty, bool suit) {
        auto data = std::make_shared<TLMPTGDSelectAttributeData>();
        data->isMultiSku = multi;
        data->isHaveWarranty = warranty;
        data->isHaveSuit = suit;
        data->intStockNum = 3;
        return data;
    };
    auto delivery = [](std::string stock, std::string upper, std::string lower, bool abroad) {
        auto data = std::make_shared<TLMPTGDSongZhiData>();
        data->strStockStateDesc = std::move(stock);
        data->strFreightUH = std::move(upper);
        data->strFreightLH = std::move(lower);
        // Only the abroad case fills in the nested customs record, so the row is sized with and
        // without those texts.
        if (abroad) {
            data->modelHWGShuiFei = std::make_shared<TLMPTGDHWGShuiFei>();
            data->modelHWGShuiFei->shipAddress = "香港保税仓发货，经海关清关后由国内快递配送至收货地址";
            data->modelHWGShuiFei->arrivalTime = "预计7-15个工作日送达";
        }
        return data;
    };
    auto services = [](long long shopType, size_t count) {
        auto data = std::make_shared<TLMPTGDFuWuData>();
        data->enumShopType = shopType;
        data->aryService.clear();
        for (size_t index = 0; index < count; ++index) {
            auto service = std::make_shared<TLMPTGDSupportService>();
            // Names and sort values alternate: five services give sorts 0, 1, 0, 1, 0, so the list
            // is not already in sort order.
            service->serviceName = index % 2 ? "七天无理由退货" : "正品保障";
            service->serviceSort = static_cast<long long>(index % 2);
            data->aryService.push_back(service);
        }
        return data;
    };
    auto digest = [](long long count, std::optional<std::string> summary) {
        auto data = std::make_shared<TLMPTGDAppraise>();
        data->appraiseNum = count;
        data->goodAppraiseNum = 96;
        // A null review stands for a product without one, a different case from a review whose
        // text is short or long.
        data->newestGoodAppraise = nullptr;
        if (summary) {
            data->newestGoodAppraise = std::make_shared<TLMPTGDNewestGoodAppraise>();
            data->newestGoodAppraise->userName = "途洛用户";
            data->newestGoodAppraise->appraiseSummary = *summary;
        }
        return data;
    };
    struct Case {
        std::string row;
        Ref<NSObject> data;
    };
    // Several cases share a row class but differ in what can change the height: options shown,
    // texts present, number of services and length of the review.
    const std::vector<Case> cases {
        { "TLFPTGDSelectedAttributeCell", attributes(false, false, false) },
        { "TLFPTGDSelectedAttributeCell", attributes(true, false, false) },
        { "TLFPTGDSelectedAttributeCell", attributes(true, true, true) },
        { "TLFPTGDSongZhiCell", delivery("有货", "", "", false) },
        { "TLFPTGDSongZhiCell",
            delivery("有货", "今日23:00前下单，预计明日送达", "满99元免运费，不足收取6元运费", false) },
        { "TLFPTGDSongZhiCell", delivery("有货", "", "", true) },
        { "TLFPTGDYunFeiCell", std::make_shared<TLMPTGDYunFeiData>() },
        { "TLFPTGDFuWuCell", services(0, 1) },
        { "TLFPTGDFuWuCell", services(0, 5) },
        { "TLFPTGDFuWuCell", services(1, 3) },
        { "TLFPTGDNewestGoodAppraiseCell", digest(0, std::nullopt) },
        { "TLFPTGDNewestGoodAppraiseCell", digest(12, std::nullopt) },
        { "TLFPTGDNewestGoodAppraiseCell", digest(12, "好") },
        { "TLFPTGDNewestGoodAppraiseCell",
            digest(12, "面料柔软，做工精细，尺码标准，穿着很舒服，物流也很快，下次还会再来买") },
    };
    for (size_t index = 0; index < cases.size(); ++index) {
        SCOPED_TRACE(index);
        const auto& [row, data] = cases[index];
        // The section number is the place of the class name in the page's list. An unknown name
        // makes find return the end, so the distance equals the size and the check below fails
        // instead of a wrong row being measured.
        auto section = std::find(classes.begin(), classes.end(), row) - classes.begin();
        ASSERT_LT(static_cast<size_t>(section), classes.size()) << row;
        // The page looks up a row's data by its class name, so a later case with the same name
        // replaces the data of the one before.
        page->mdicCellDatas[row] = TLFPTGoodsDetailRowData { .object = data };
        auto measured = page->tableViewHeightForRowAtIndexPath(*table, NSIndexPath::indexPathForRow(0, section));
        EXPECT_FALSE(page->mdicCells.contains(row)) << row << ": measuring made the cell";

        // The comparison cell is made outside the page and is not put into mdicCells, so the check
        // above still means something for the next case of the same class.
        auto cell = std::dynamic_pointer_cast<TLFPTGoodsDetailBaseCell>(ClassRegistry::shared().create(row));
        ASSERT_TRUE(cell) << row;
        cell->initWithStyle(UITableViewCellStyle::Default, "");
        cell->modelPTGD = page->modelPTGD;
        cell->handleData(data);
        // The page answers an optional height; it must hold a value before it is read.
        ASSERT_TRUE(measured) << row;
        EXPECT_EQ(*measured, cell->cellHeightWithModel(data)) << row;
    }
}

TEST_F(GoodsPageRowsTest, PromotionRowShowsTheFirstOfEachKindUpToThree)
{
    auto a1 = prom(1, "满减"), b = prom(2, "赠品"), a2 = prom(1, "满减二"), c = prom(3, "加价购"), d = prom(4, "换购");
    // a2 has the type of a1 and is dropped, then a1, b and c fill the three places, so d is left
    // out although its type is new.
    EXPECT_EQ(TLFPTGDPromEntranceCell::filterPromListAry({ a1, b, a2, c, d }),
        (std::vector<Ref<TLMPTGDProm>> { a1, b, c }));

    auto row = makeRow<TLFPTGDPromEntranceCell>();
    struct Case {
        std::vector<Ref<TLMPTGDProm>> proms;
        double height;
    };
    // The height is 12 plus 26 for each kind shown: a1 and a2 are one kind and give 38, while five
    // promotions of four kinds stop at three and give 12 + 78 = 90.
    for (const auto& [proms, height] : std::vector<Case> { { {}, 12 }, { { a1, a2 }, 38 }, { { a1, b }, 64 },
             { { a1, b, a2, c, d }, 90 } }) {
        EXPECT_EQ(row->cellHeightWithProms(proms), height) << proms.size();
        row->handleProms(proms);
    }
    // The last list shown: three tags of two views each, the first A, B and C, nothing left of earlier lists.
    std::vector<std::string> texts;
    for (const auto& view : row->contentView()->subviews()) {
        // The promotion views carry tags from promViewTag upwards, which tells them from the row's
        // fixed views.
        if (view->tag >= TLFPTGDPromEntranceCell::promViewTag)
            texts.push_back(UIDriver::textOf(view));
    }
    EXPECT_EQ(texts, (std::vector<std::string> { "满减", "满减说明", "赠品", "赠品说明", "加价购", "加价购说明" }));
    auto firstTag = row->contentView()->viewWithTag(TLFPTGDPromEntranceCell::promViewTag);
    EXPECT_EQ(firstTag->frame().origin.x, 45);
    EXPECT_EQ(firstTag->frame().origin.y, 12);
    EXPECT_EQ(row->cellHeightWithProms({ a1, b, a2, c, d }), 90) << "the list held gives the stored height";
}

Ref<TLMPTGoodsDetailTicket> tickets(long long type, int count)
{
    auto model = std::make_shared<TLMPTGoodsDetailTicket>();
    model->ticketType = type;
    model->tickets.clear();
    for (int i = 0; i < count; ++i) {
        auto item = std::make_shared<TLMPTGoodsDetailTicketItem>();
        item->limitprice = "满199减20"; // 2 × 12 + 5 × 6 = 54 points in font 12.
        model->tickets.push_back(item);
    }
    return model;
}

TEST_F(GoodsPageRowsTest, CouponTagsFitTheLineAndAreColouredByTheListKind)
{
    // Tags start at 45 and take 54 + 11 + 8 = 73 each; one starts only while its x + 54 ≤ width − 40.
    struct Case {
        double screenWidth;
        size_t shown;
    };
    // At 320 the limit is 280: the third tag reaches 191 + 54 = 245, a fourth would reach 318. At
    // 414 the limit is 374, so 318 fits and a fifth at 337 + 54 = 391 does not.
    for (auto [width, shown] : { Case { 320, 3 }, Case { 414, 4 } }) {
        DeviceProfile::shared().screenWidth = width;
        auto row = makeRow<TLFPTGDGetTicketCell>();
        for (int reload = 0; reload < 3; ++reload)
            row->handleData(tickets(1, 6));
        EXPECT_EQ(row->voucherTags().size(), shown) << width;
        size_t onRow = 0;
        // Each match adds one. Counting the views on the row, and not just voucherTags(), would
        // show tags of an earlier reload left behind.
        for (const auto& view : row->contentView()->subviews())
            onRow += std::dynamic_pointer_cast<UIImageView>(view) && view->frame().origin.y == 10.5;
        EXPECT_EQ(onRow, shown) << "one set after reloads";
        // Second tag: 45 + 73 = 118, and 54 of text plus 11 gives the width of 65.
        EXPECT_EQ(row->voucherTags()[1]->frame(), CGRectMake(118, 10.5, 65, 15));
        EXPECT_EQ(row->cellHeightWithModel(nullptr), 36);
    }
    auto row = makeRow<TLFPTGDGetTicketCell>();
    struct Colour {
        long long type;
        int red, green, blue;
    };
    for (auto [type, r, g, b] : { Colour { 1, 65, 170, 236 }, Colour { 2, 112, 200, 35 }, Colour { 3, 112, 200, 35 } }) {
        // One row takes all three kinds in turn, so the colour has to be right for the list just
        // given.
        row->handleData(tickets(type, 1));
        auto label = std::dynamic_pointer_cast<UILabel>(row->voucherTags().at(0)->subviews().at(0));
        EXPECT_TRUE(label->textColor()->isEqual(*UIColor::colorWithRed(r / 255.0, g / 255.0, b / 255.0, 1))) << type;
    }
}

TEST_F(GoodsPageRowsTest, SubsidyRowShowsItsTextAndReportsTheNoticeLink)
{
    auto row = makeRow<TLFPTGDJieNengCell>();
    auto info = std::make_shared<TLMPTGDSubsidyInfo>();
    info->buTieDesc = "一级能效";
    row->handleData(info);
    EXPECT_EQ(row->labJieNengBiaoZhun_->text(), "一级能效");
    // The label is as wide as its text: four characters of 12 points.
    EXPECT_EQ(row->labJieNengBiaoZhun_->frame().size.width, 48);
    EXPECT_EQ(row->cellHeightWithModel(info), 36);
    // The link's picture lies inside its button, after its title.
    auto link = row->btnJieNengBuTieXuZhi_;
    link->layoutIfNeeded();
    EXPECT_TRUE(CGRectContainsRect(link->bounds(), link->imageView()->frame()));
    EXPECT_LE(CGRectGetMaxX(link->titleLabel()->frame()), link->imageView()->frame().origin.x + 1);
    UIDriver::tap(row->btnJieNengBuTieXuZhi_); // No block: nothing happens.
    std::vector<long long> taps;
    row->blockTapAction = [&](long long index) { taps.push_back(index); };
    row->btnJieNengBuTieXuZhi_->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    // Only the tap sent after the block was set is reported, as index 0.
    EXPECT_EQ(taps, std::vector<long long> { 0 });
}

TEST_F(GoodsPageRowsTest, SmartBuyRowDarkensTheShopAndCutsTheSeconds)
{
    auto row = makeRow<TLFPTGDSmartBuyCell>();
    auto item = std::make_shared<TLMPTGDSmartBuy>();
    item->sbOriginName = "某商城";
    item->sbReducePriceDesc = "￥20.00";
    item->sbOriginPriceDesc = "￥119.00";
    item->sbTime = "2026-12-17 09:30:45";
    row->handleData(item);
    auto saving = row->sbOriginNameLab->attributedText();
    EXPECT_EQ(saving->string(), "比某商城省 ￥20.00");
    auto colourAt = [&](size_t index) {
        return saving->attributesAtIndex(index).at(NSForegroundColorAttributeName).objectAs<UIColor>();
    };
    // Indexes count characters, not bytes: in 比某商城省 the last one is index 4 and still dark grey,
    // and the red begins at 5 with the space before the price.
    EXPECT_TRUE(colourAt(4)->isEqual(*UIColor::colorWithRed(51 / 255.0, 51 / 255.0, 51 / 255.0, 1)));
    EXPECT_TRUE(colourAt(5)->isEqual(*UIColor::colorWithRed(239 / 255.0, 48 / 255.0, 48 / 255.0, 1)));
    EXPECT_EQ(row->sbOriginPriceDescLab->text(), "某商城价: ￥119.00");
    // The last three characters, the seconds with their colon, are cut; a text without that form,
    // such as 昨天 below, is shown whole.
    EXPECT_EQ(row->sbTimeLab->text(), "比价时间: 2026-12-17 09:30");
    item->sbTime = "昨天";
    row->handleData(item);
    EXPECT_EQ(row->sbTimeLab->text(), "比价时间: 昨天");
    EXPECT_EQ(row->cellHeightWithModel(item), 66);
}

TEST_F(GoodsPageRowsTest, ReviewEntryRowShowsBothCountsAndReportsItsHalves)
{
    auto row = makeRow<TLFPTGDPingJiaZiXunCell>();
    auto digest = std::make_shared<TLMPTGDAppraise>();
    row->handleData(digest);
    EXPECT_EQ(row->btnPingJia_->titleForState(UIControlState::Normal), "全部评价(0)");
    EXPECT_EQ(row->btnZiXun_->titleForState(UIControlState::Normal), "购买咨询(0)");
    digest->appraiseNum = 128;
    digest->questionNum = 7;
    row->handleData(digest);
    EXPECT_EQ(row->btnPingJia_->titleForState(UIControlState::Normal), "全部评价(128)");
    EXPECT_EQ(row->btnZiXun_->titleForState(UIControlState::Normal), "购买咨询(7)");
    // The two buttons share a width of 320, so the second starts at 160.
    EXPECT_EQ(row->btnZiXun_->frame(), CGRectMake(160, 0, 160, 45));
    EXPECT_EQ(row->cellHeightWithModel(digest), 45);
    std::vector<long long> taps;
    row->blockTapAction = [&](long long index) { taps.push_back(index); };
    row->btnZiXun_->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    row->btnPingJia_->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    EXPECT_EQ(taps, (std::vector<long long> { 1, 0 }));
}

}

namespace {

TEST_F(GoodsPageRowsTest, SmartBuyPopUpListsEveryComparisonToItsBottom)
{
    auto view = std::make_shared<TLFPTGDSmartBuyView>();
    view->initWithFrame(CGRectMake(0, 0, 320, 340.8));
    auto list = std::make_shared<TLMPTGDSmartBuyList>();
    list->smartBuyList.clear();
    for (const char* shop : { "甲", "乙", "丙", "丁" }) {
        auto item = std::make_shared<TLMPTGDSmartBuy>();
        item->sbOriginName = shop;
        list->smartBuyList.push_back(item);
    }
    auto sku = std::make_shared<TLMPTGDSkuItem>();
    view->handleData(sku, list, "￥99.00");
    EXPECT_EQ(view->goodsPrice->text(), "￥99.00");
    // The table takes what is left under the top 110 points: 340.8 - 110 = 230.8.
    EXPECT_EQ(view->tView->frame(), CGRectMake(0, 110, 320, 230.8));
    EXPECT_EQ(view->tableViewNumberOfRowsInSection(*view->tView, 0), 4);
    view->tView->layoutIfNeeded();
    // Four rows of 66 need 264 points, more than the 230.8 visible, so the content height must
    // cover them all for scrolling.
    EXPECT_GE(view->tView->contentSize().height, 4 * 66.0) << "every row can be scrolled into view";
    auto last = std::dynamic_pointer_cast<TLFPTGDSmartBuyCell>(
        view->tableViewCellForRowAtIndexPath(*view->tView, NSIndexPath::indexPathForRow(3, 0)));
    ASSERT_TRUE(last);
    // A missing price leaves the shop label in place with nothing after it.
    EXPECT_EQ(last->sbOriginPriceDescLab->text(), "丁价: ");
}

}
