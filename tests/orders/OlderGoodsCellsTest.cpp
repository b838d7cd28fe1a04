/*
 * Fills the two kinds of goods row and the shop promotion row with small JSON-built models, then
 * checks their texts, frames and visibility. goods() makes a plain entry, coupons() and
 * promotedGoods() supply the promotions merged into it, and promotionLines() reads the drawn
 * result back as strings. Three of the tests fill one cell repeatedly, since a reused row has to
 * drop what the entry before left. The tap test puts rows in a window and reads the delegate calls
 * from GoodsListener's log.
 */
#include "src/orders/detail/OrderDetailLayout.h"
#include "src/orders/detail/TLDDXQ_DianPuCuXiaoCell.h"
#include "src/orders/detail/TLDDXQ_ThirdShopListCell.h"
#include "src/orders/detail/TLDDXQ_TuloShopListCell.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "tests/orders/OlderDetailFixtures.h"
#include "tests/orders/OrderDetailViews.h"

#include "platform/ui/UIColor.h"
#include "platform/ui/UIImageView.h"

#include <gtest/gtest.h>

using namespace OlderDetailFixtures;
using namespace OrderDetailViews;

namespace {

// Implements both cells' delegate interfaces with one pair of overrides, so taps on either kind of
// row land in a single log in the order they happen.
class GoodsListener : public TLDDXQ_TuloShopListCellDelegate, public TLDDXQ_ThirdShopListCellDelegate {
public:
    void shenQingTuiHuanHuo(long index) override { log.push_back("after-sales " + std::to_string(index)); }
    void enterShangPinXiangQing(long index) override { log.push_back("goods " + std::to_string(index)); }
    std::vector<std::string> log;
};

// Merges changes over the default entry, so a given key replaces its default and the others stay.
// Without an argument the entry has no promotions and no contract, which the reuse checks rely on.
Ref<TLDDXQ_JBXX_OD_ProductInfosModel> goods(const Json& changes = Json::object())
{
    Json entry = { { "name", "电视" }, { "price", "99.00" }, { "quantity", "2" }, { "imgUrl", "" } };
    entry.update(changes);
    auto model = std::make_shared<TLDDXQ_JBXX_OD_ProductInfosModel>();
    model->toSelf(entry);
    return model;
}

Json coupons(std::initializer_list<std::pair<const char*, int>> entries)
{
    auto list = Json::array();
    for (auto& [name, quantity] : entries)
        list.push_back({ { "couponName", name }, { "couponQuantity", quantity } });
    return list;
}

// Each promotion line as "y type content", in the order drawn.
std::vector<std::string> promotionLines(const Ref<UIView>& area)
{
    std::vector<std::string> lines;
    auto subviews = area->subviews();
    // Labels come in pairs, type then content, hence the step of two. Writing index + 1 < size,
    // not index < size - 1, keeps the unsigned size of an empty area from wrapping around.
    for (size_t index = 0; index + 1 < subviews.size(); index += 2) {
        auto type = std::dynamic_pointer_cast<UILabel>(subviews[index]);
        auto content = std::dynamic_pointer_cast<UILabel>(subviews[index + 1]);
        lines.push_back(
            std::to_string(static_cast<int>(type->frame().origin.y)) + " " + type->text() + " " + content->text());
    }
    return lines;
}

Json promotedGoods()
{
    return { { "freeGiftForItem", coupons({ { "耳机", 1 }, { "支架", 2 } }) },
        { "redCouponForItem", coupons({ { "红券十元", 3 } }) },
        { "blueCouponForItem", coupons({ { "蓝券五元", 1 } }) } };
}

}

TEST(OlderGoodsCells, PromotionLinesInOrderAndAfterReuse)
{
    auto cell = makeCell<TLDDXQ_TuloShopListCell>(160);
    cell->tuloShopListCell(160, goods(promotedGoods()), 0, false);
    ASSERT_TRUE(cell->viewCuXiao);
    EXPECT_EQ(cell->viewCuXiao->superview(), cell->viewBg);
    EXPECT_EQ(cell->viewCuXiao->frame(), CGRectMake(0, 85, 320, 60));
    const std::vector<std::string> expected { "0 [赠品] 赠耳机*1", "16 [赠品] 赠支架*2", "32 [红券] 赠3张红券十元",
        "48 [蓝券] 赠1张蓝券五元" };
    EXPECT_EQ(promotionLines(cell->viewCuXiao), expected);

    // A plain entry takes the area out of the row, yet the viewCuXiao member must stay set, as the
    // next check reads its superview.
    cell->tuloShopListCell(105, goods(), 0, false);
    EXPECT_EQ(cell->viewCuXiao->superview(), nullptr);
    EXPECT_EQ(lowestTextBottom(cell), 49) << "the quantity is the lowest text left";

    // Promotions must attach the area again with four lines; labels kept from the first fill would
    // make promotionLines() return more.
    cell->tuloShopListCell(160, goods(promotedGoods()), 0, false);
    EXPECT_EQ(cell->viewCuXiao->superview(), cell->viewBg);
    EXPECT_EQ(promotionLines(cell->viewCuXiao), expected);
}

TEST(OlderGoodsCells, TheTwoDesignsAndTheAfterSalesButton)
{
    struct Case {
        bool isTulo;
        std::string flag;
        bool shown;
    };
    // The exact string "Y" shows the button; lower-case "y", "N" and an empty string hide it.
    for (auto& [isTulo, flag, shown] : std::vector<Case> { { true, "Y", true }, { true, "y", false },
             { false, "Y", true }, { false, "", false }, { false, "N", false } }) {
        SCOPED_TRACE((isTulo ? "own " : "merchant ") + flag);
        Ref<OlderGoodsCell> cell;
        if (isTulo) {
            auto own = makeCell<TLDDXQ_TuloShopListCell>(105);
            own->strTuiHuanHuoBtn = flag;
            own->tuloShopListCell(105, goods(), 3, true);
            cell = own;
        } else {
            auto merchant = makeCell<TLDDXQ_ThirdShopListCell>(105);
            merchant->strTuiHuanHuoBtn = flag;
            merchant->thirdShopListCell(105, goods(), 3, false);
            cell = merchant;
        }
        EXPECT_EQ(cell->imgvTuiHuanHuo->isHidden(), !shown);
        EXPECT_EQ(cell->btnTuiHuanHuo->isHidden(), !shown);
        // The caption is looked up in the hidden cases too, so hiding must leave the text in place
        // inside the image view.
        EXPECT_TRUE(UIDriver::findByText(cell->imgvTuiHuanHuo, isTulo ? "申请售后" : "申请退换货"));
        double grey = isTulo ? 51 : 153;
        EXPECT_TRUE(sameColor(cell->labName->textColor(), OrderDetailLayout::rgb(grey, grey, grey)));
        // Own rows pass true as the fourth argument and expect imgvHWG 6 points under the name;
        // merchant rows pass false and expect a zero frame.
        EXPECT_EQ(cell->imgvHWG->frame(),
            isTulo ? CGRectMake(84, CGRectGetMaxY(cell->labName->frame()) + 6, 57, 15) : CGRectZero);
        EXPECT_EQ(cell->labPrice->text(), "￥99.00");
        EXPECT_EQ(cell->labQuantity->text(), "X2");
    }
}

TEST(OlderGoodsCells, ContractBlockOnlyForAMerchantEntryWithARecord)
{
    // The block needs both the flag "Y" and the cardNoContract record; the second fill below keeps
    // the flag but leaves out the record.
    Json contract = { { "isShowContract", "Y" },
        { "cardNoContract",
            { { "contractName", "畅聊套餐" }, { "contractPhoneNo", "13800000000" }, { "contractCity", "北京" },
                { "contractFee", "99元" } } } };
    auto merchant = makeCell<TLDDXQ_ThirdShopListCell>(105);
    merchant->thirdShopListCell(105, goods(contract), 0, false);
    ASSERT_TRUE(merchant->labContract);
    EXPECT_EQ(merchant->labContract->text(), "合约计划  畅聊套餐\n手机号码: 13800000000  北京\n入网当月资费  99元");
    EXPECT_EQ(merchant->labContract->frame().origin.y, CGRectGetMaxY(merchant->labName->frame()) + 12);

    merchant->thirdShopListCell(105, goods({ { "isShowContract", "Y" } }), 0, false);
    EXPECT_FALSE(merchant->labContract);
    // A null labContract alone would not prove that the label left the view tree, so the old text
    // is searched for too.
    EXPECT_FALSE(UIDriver::findByText(merchant, "合约计划  畅聊套餐\n手机号码: 13800000000  北京\n入网当月资费  99元"))
        << "a reused row keeps no block of the entry before";

    auto own = makeCell<TLDDXQ_TuloShopListCell>(105);
    own->tuloShopListCell(105, goods(contract), 0, false);
    EXPECT_FALSE(own->labContract);
}

TEST(OlderGoodsCells, TapsReachTheDelegateWithTheRowIndex)
{
    auto listener = std::make_shared<GoodsListener>();
    auto own = makeCell<TLDDXQ_TuloShopListCell>(105);
    own->delegate = listener;
    own->strTuiHuanHuoBtn = "Y";
    own->tuloShopListCell(105, goods(), 4, false);
    auto merchant = makeCell<TLDDXQ_ThirdShopListCell>(105);
    merchant->delegate = listener;
    merchant->strTuiHuanHuoBtn = "N";
    merchant->thirdShopListCell(105, goods(), 1, false);
    // Moved down to 200 so that it does not lie over the first row and each tap reaches the
    // intended one.
    merchant->setFrame(CGRectMake(0, 200, 320, 105));

    auto window = windowHolding(own);
    window->addSubview(merchant);
    ASSERT_TRUE(UIDriver::tap(own->btnGoods).ok());
    ASSERT_TRUE(UIDriver::tap(own->btnTuiHuanHuo).ok());
    ASSERT_TRUE(UIDriver::tap(merchant->btnGoods).ok());
    EXPECT_FALSE(UIDriver::tap(merchant->btnTuiHuanHuo).ok()) << "hidden";
    EXPECT_EQ(listener->log, (std::vector<std::string> { "goods 4", "after-sales 4", "goods 1" }));
}

TEST(TLDDXQ_DianPuCuXiaoCell, ShopCouponsTakeThePlaceOfGiftsAndReuseShowsOnlyTheNew)
{
    // Both lists are present here and the coupons win; the gifts appear once the coupon list is
    // missing. The type label reads the same for both.
    auto model = smallModel(
        { { "/orderDetailInfoModel/shopCouponForOrder", coupons({ { "满减", 1 }, { "折扣", 2 }, { "包邮", 1 } }) },
            { "/orderDetailInfoModel/freeGiftForOrder", coupons({ { "雨伞", 1 }, { "杯子", 1 } }) } });
    auto cell = makeCell<TLDDXQ_DianPuCuXiaoCell>(72);
    cell->dianPuCuXiaoCell(72, model);
    EXPECT_EQ(textsOf(cell->viewBg),
        (std::vector<std::string> { "[赠品]", "满减*1", "[赠品]", "折扣*2", "[赠品]", "包邮*1" }));
    // On the third line the text starts at 49 and is 257 wide, ending at 306, 14 points short of
    // the right edge.
    EXPECT_EQ(frameOfText(cell, "包邮*1"), CGRectMake(49, 50, 320 - 63, 12));

    auto giftsOnly = smallModel({ { "/orderDetailInfoModel/freeGiftForOrder", coupons({ { "雨伞", 1 } }) } });
    cell->dianPuCuXiaoCell(32, giftsOnly);
    EXPECT_EQ(textsOf(cell->viewBg), (std::vector<std::string> { "[赠品]", "雨伞*1" }));

    cell->dianPuCuXiaoCell(32, nullptr);
    EXPECT_EQ(cell->viewBg->frame(), CGRectZero);
}
