/*
 * Checks the product row of the order detail: its height, its buttons and the tags they report,
 * and the gift and warranty variants. The entries are taken from a full sample reply with a few
 * fields changed, so they pass through the real model parsing. Height and drawing are separate
 * calls that must agree: the tests compute the height from an entry and hand it to the cell
 * together with that same entry. Warranties are drawn as nested cells of the same class inside the
 * product row.
 */
#include "src/orders/detail/TLFDDXQShopCell.h"

#include "src/orders/detail/TLDDXQ_JiBenXinXiModel.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBView.h"
#include "tests/orders/OrderDetailSamples.h"
#include "tests/orders/OrderDetailViews.h"

#include "platform/testing/UIDriver.h"

#include <gtest/gtest.h>

using namespace OrderDetailSamples;
using namespace OrderDetailViews;

namespace {

// The changes apply to the whole sample reply and the first product is returned. It comes with a
// contract, a warranty and a gift unless a test removes them.
Ref<TLDDXQ_JBXX_OD_ProductInfosModel> goodsEntry(std::initializer_list<std::pair<std::string, Json>> changes)
{
    auto model = modelWith(changes);
    return model->orderDetail().productInfos.at(0);
}

// With neither a warranty nor a contract, this is the base row of 100 points.
Ref<TLDDXQ_JBXX_OD_ProductInfosModel> plainGoods()
{
    return goodsEntry({ { "/orderDetailInfoModel/productInfos/0/extendedWarranty", Json::array() },
        { "/orderDetailInfoModel/productInfos/0/cardNoContract", nullptr } });
}

Ref<TLFDDXQShopCell> shopRow(const Ref<NSObject>& entry, double height, bool showReturn, bool showActivation,
    std::vector<long long>* taps = nullptr)
{
    auto cell = makeCell<TLFDDXQShopCell>(height);
    // The flags and the block are set before the model, because filling the cell is what creates
    // the buttons and decides which of them are hidden.
    cell->isShowReturnBtn = showReturn;
    cell->isShowActivation = showActivation;
    if (taps)
        cell->DDXQBlock = [taps](const Value& value) { taps->push_back(value.json()->get<long long>()); };
    cell->setupCellModel(entry, height);
    return cell;
}

std::vector<Ref<TLFDDXQShopCell>> warrantyRows(const TLFDDXQShopCell& cell)
{
    std::vector<Ref<TLFDDXQShopCell>> rows;
    for (auto& view : cell.viewBg->subviews()) {
        // Nested warranty rows are recognised by their class, since labels and buttons are
        // subviews of the same background view.
        if (auto row = std::dynamic_pointer_cast<TLFDDXQShopCell>(view))
            rows.push_back(row);
    }
    return rows;
}

}

TEST(TLFDDXQShopCell, RowHeights)
{
    auto plain = plainGoods();
    EXPECT_DOUBLE_EQ(TLFDDXQShopCell::getCellHeightModel(plain, 0), 100);
    // The second argument 1 adds 38 points for the button strip below the goods.
    EXPECT_DOUBLE_EQ(TLFDDXQShopCell::getCellHeightModel(plain, 1), 138);
    auto withWarranty = goodsEntry({ { "/orderDetailInfoModel/productInfos/0/cardNoContract", nullptr } });
    // One warranty adds 96 points: 138 + 96 = 234.
    EXPECT_DOUBLE_EQ(TLFDDXQShopCell::getCellHeightModel(withWarranty, 1), 138 + 96);
    // The contract: 20, the two-line plan text at 12 points (28) and the one-line fee (14).
    auto full = goodsEntry({});
    // Adds up to 258 points: the base row, the contract block of 62 and one warranty.
    EXPECT_DOUBLE_EQ(TLFDDXQShopCell::getCellHeightModel(full, 0), 100 + 20 + 28 + 14 + 96);

    auto gift = full->freeGiftForItem.at(0);
    EXPECT_DOUBLE_EQ(TLFDDXQShopCell::getCellHeightModel(gift, 2), 100);
    // Gifts and coupons both take a plain 100-point row. An object without usable content and an
    // empty value take no height, so such rows vanish.
    EXPECT_DOUBLE_EQ(TLFDDXQShopCell::getCellHeightModel(Json { { "couponName", "x" } }, 2), 100);
    EXPECT_DOUBLE_EQ(TLFDDXQShopCell::getCellHeightModel(Json::object(), 2), 0);
    EXPECT_DOUBLE_EQ(TLFDDXQShopCell::getCellHeightModel(Value(), 0), 0);
}

TEST(TLFDDXQShopCell, OnlyVisibleButtonsReportTheirTags)
{
    auto entry = goodsEntry({ { "/orderDetailInfoModel/productInfos/0/extendedWarranty", Json::array() },
        { "/orderDetailInfoModel/productInfos/0/isShowContract", "" } });
    double height = TLFDDXQShopCell::getCellHeightModel(entry, 1);
    std::vector<long long> taps;
    auto cell = shopRow(entry, height, true, false, &taps);
    auto window = windowHolding(cell);
    EXPECT_EQ(cell->labPrice->text(), "￥99.00");
    EXPECT_EQ(cell->labCount->text(), "×2");
    ASSERT_NE(cell->btnActivation, nullptr) << "the contract shows even with an empty flag";
    EXPECT_TRUE(cell->btnActivation->isHidden());
    // The activate button exists but is hidden, so the tap must fail and no tag may reach the list
    // compared below.
    EXPECT_FALSE(UIDriver::tap(cell->btnActivation));
    ASSERT_TRUE(UIDriver::tap(cell->btnReturn));
    ASSERT_TRUE(UIDriver::tap(cell->btnGoods));
    // The tags arrive in the order of the taps: 89912 from the return button, then 89910 from the
    // goods area. The activate button reports 89911 further down.
    EXPECT_EQ(taps, (std::vector<long long> { 89912, 89910 }));

    taps.clear();
    auto other = shopRow(entry, height, false, true, &taps);
    auto otherWindow = windowHolding(other);
    EXPECT_FALSE(UIDriver::tap(other->btnReturn));
    ASSERT_TRUE(UIDriver::tap(other->btnActivation));
    EXPECT_EQ(taps, (std::vector<long long> { 89911 }));

    // Here the button is not created at all, even though its flag is set. Code that uses
    // btnActivation has to allow for null.
    EXPECT_EQ(shopRow(plainGoods(), 100, false, true)->btnActivation, nullptr) << "no contract, no activate button";
}

TEST(TLFDDXQShopCell, GiftAndWarrantyRows)
{
    auto full = goodsEntry({ { "/orderDetailInfoModel/productInfos/0/freeGiftForItem/0/couponAmount", 0 } });
    // Both button flags are set, yet a gift row creates neither a goods button nor a return
    // button.
    auto gift = shopRow(full->freeGiftForItem.at(0), 100, true, true);
    EXPECT_EQ(gift->labTag->text(), "赠品");
    EXPECT_EQ(gift->labPrice->text(), "￥0.00");
    EXPECT_EQ(gift->labCount->text(), "×1");
    EXPECT_TRUE(gift->labTitle->text().ends_with("赠品一"));
    EXPECT_TRUE(gift->labTitle->text().starts_with("         ")) << "room for the tag";
    EXPECT_EQ(gift->btnGoods, nullptr);
    EXPECT_EQ(gift->btnReturn, nullptr);

    // Warranty rows are drawn inside the goods row, below the after-sales button.
    auto entry = goodsEntry({ { "/orderDetailInfoModel/productInfos/0/cardNoContract", nullptr },
        { "/orderDetailInfoModel/productInfos/0/extendedWarranty/1",
            Json::parse(R"({"name": "碎屏险", "price": "9.9"})") } });
    double height = TLFDDXQShopCell::getCellHeightModel(entry, 1);
    auto cell = shopRow(entry, height, true, false);
    auto rows = warrantyRows(*cell);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_DOUBLE_EQ(rows[0]->frame().origin.y, 86 + 28 + 10 + 10);
    // The first row starts at 134 and the second one row height lower, at 230. The row height here
    // is 138 + 2 × 96 = 330, so both fit.
    EXPECT_DOUBLE_EQ(rows[1]->frame().origin.y, 86 + 28 + 10 + 10 + 96);
    EXPECT_EQ(rows[0]->labTag->text(), "特惠");
    EXPECT_EQ(rows[0]->labPrice->text(), "￥50.00");
    EXPECT_EQ(rows[0]->labCount->text(), "×1");
    EXPECT_EQ(rows[1]->labPrice->text(), "￥9.90");
    EXPECT_EQ(rows[1]->labCount->text(), "×") << "a warranty without quantity";
    EXPECT_EQ(rows[1]->btnGoods, nullptr);
    EXPECT_EQ(rows[1]->DDXQBlock, nullptr);
}

TEST(TLFDDXQShopCell, TitleTakesASecondLineOnlyWhenNeeded)
{
    auto shortName = shopRow(plainGoods(), 100, false, false);
    double oneLine = shortName->labTitle->frame().size.height;
    EXPECT_DOUBLE_EQ(oneLine, 16);
    std::string longName;
    // Twenty full-width characters are too wide for one line of the title.
    for (int index = 0; index < 20; ++index)
        longName += "长";
    auto entry = goodsEntry({ { "/orderDetailInfoModel/productInfos/0/name", longName },
        { "/orderDetailInfoModel/productInfos/0/cardNoContract", nullptr },
        { "/orderDetailInfoModel/productInfos/0/extendedWarranty", Json::array() } });
    auto cell = makeCell<TLFDDXQShopCell>(100);
    // Set directly on the cell, because the helper has no parameter for it, and before the model
    // for the same reason as the other flags.
    cell->isHWG = true;
    cell->setupCellModel(entry, 100);
    EXPECT_DOUBLE_EQ(cell->labTitle->frame().size.height, 28);
    EXPECT_DOUBLE_EQ(cell->labCount->frame().origin.y, 10 + 16 + 6) << "the count stays below the first line";
    ASSERT_NE(cell->imgvHWG, nullptr);
    // Unlike the count, which keeps its place at 32, this picture follows the real title height:
    // 48 with two lines.
    EXPECT_DOUBLE_EQ(cell->imgvHWG->frame().origin.y, 10 + 28 + 10);
}
