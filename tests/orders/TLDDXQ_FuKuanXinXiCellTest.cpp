/*
 * Checks which amount lines the payment cell draws, in what order and at what height, for
 * different pay types, order types, states and display flags. Every case starts from the same
 * small reply, overlays distinct amounts and then its own changes, and builds a model from the
 * result. The cell is filled from that model and read back as text lines sorted by vertical
 * position.
 */
#include "src/orders/detail/TLDDXQ_FuKuanXinXiCell.h"

#include "tests/orders/OlderDetailFixtures.h"
#include "tests/orders/OrderDetailViews.h"

#include <gtest/gtest.h>

using namespace OlderDetailFixtures;
using namespace OrderDetailViews;

namespace {

// The amounts of a small order, so that each line shows which field it read.
Changes amounts()
{
    // The numbers differ from each other so that a line reading the wrong field shows a wrong
    // value. The item allowance is left empty on purpose: its flag alone must not produce a line.
    return { { headKey("depositsAmount"), "30" }, { orderKey("balanceAmount"), "69" }, { orderKey("amount"), "99" },
        { orderKey("shippingAmount"), "5" }, { orderKey("blueCouponsAmount"), "2" },
        { orderKey("giftCertPayAmount"), "3" }, { orderKey("shopCoupon"), "4" },
        { orderKey("itemAllowanceAmount"), "" } };
}

// The lines shown, as "y caption value", top down.
std::vector<std::string> shownLines(const Changes& changes, const Ref<TLDDXQ_FuKuanXinXiCell>& reused = nullptr)
{
    auto reply = smallReply();
    for (auto& change : amounts())
        reply = OrderDetailSamples::with(reply, change.first, change.second);
    // Applied after the common amounts, so a case can override one of them.
    for (auto& [pointer, value] : changes)
        reply = OrderDetailSamples::with(reply, pointer, value);
    auto model = OrderDetailSamples::modelOf(reply);
    auto cell = reused ? reused : makeCell<TLDDXQ_FuKuanXinXiCell>();
    // Set before the cell is filled, because the total line shows this string and not an amount
    // from the model.
    cell->strDingDanJinE = "99.00";
    cell->fuKuanXinXiCell(300, model->orderInfo, model->orderHeadModel());
    auto texts = textsOf(cell->view_Bg);
    std::vector<std::string> lines;
    // The title comes first; then caption and value pairs.
    for (size_t index = 1; index + 1 < texts.size(); index += 2) {
        auto frame = frameOfText(cell->view_Bg, texts[index]);
        lines.push_back(std::to_string(static_cast<int>(frame.origin.y)) + " " + texts[index] + " " + texts[index + 1]);
    }
    // Compares the leading y as a number. As plain strings "100" would sort before "54".
    std::sort(lines.begin(), lines.end(),
        [](const std::string& a, const std::string& b) { return std::stoi(a) < std::stoi(b); });
    return lines;
}

}

TEST(TLDDXQ_FuKuanXinXiCell, HeadLinesByPayTypeOrderTypeAndState)
{
    struct Case {
        const char* name;
        Changes changes;
        std::vector<std::string> lines;
    };
    // Lines start at 54 and follow every 23 points, so an added balance line moves the freight and
    // the total down by one step, from 77 and 100 to 100 and 123. A presale whose deposit is paid
    // loses that balance line again.
    const std::vector<Case> cases {
        { "ordinary", {}, { "54 商品总价: +￥99", "77 运费金额: +￥5", "100 应付金额: ￥99.00" } },
        { "deposit", { { headKey("payType"), 1 } },
            { "54 定金: +￥30", "77 运费金额: +￥5", "100 应付金额: ￥99.00" } },
        { "balance", { { headKey("payType"), 2 } },
            { "54 定金: +￥30", "77 尾款: +￥69", "100 运费金额: +￥5", "123 应付金额: ￥99.00" } },
        { "presale", { { headKey("payType"), 3 }, { headKey("orderType"), "10" } },
            { "54 定金: +￥30", "77 尾款: +￥69", "100 运费金额: +￥5", "123 应付金额: ￥99.00" } },
        { "presale with the deposit paid",
            { { headKey("payType"), 3 }, { headKey("orderType"), "10" }, { headKey("state"), "定金已支付" } },
            { "54 定金: +￥30", "77 运费金额: +￥5", "100 应付金额: ￥99.00" } },
    };
    for (auto& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(shownLines(test.changes), test.lines);
    }
}

TEST(TLDDXQ_FuKuanXinXiCell, FlagsPickTheLinesAndAReusedCellShowsOnlyItsOwn)
{
    auto cell = makeCell<TLDDXQ_FuKuanXinXiCell>();
    // The allowance flag is "Y" but its amount is empty, and the flags "y" and "1" add no line
    // either. The 神码 line shows 2, the blue coupon amount, under another caption.
    EXPECT_EQ(shownLines({ { orderKey("isShowShopCoupon"), "Y" }, { orderKey("isShowGiftCertPayAmount"), "Y" },
                             { orderKey("isShenMa"), "Y" }, { orderKey("isShowItemAllowanceAmount"), "Y" },
                             { orderKey("isShowVcPayAmount"), "y" }, { orderKey("isShowQvzPayAmount"), "1" } },
                  cell),
        (std::vector<std::string> { "54 商品总价: +￥99", "77 运费金额: +￥5", "100 使用店铺券: -￥4",
            "123 使用红券: -￥3", "146 使用神码: -￥2", "169 应付金额: ￥99.00" }));

    // The same cell is filled again, so lines left over from the first call would appear here
    // beside the blue coupon line.
    EXPECT_EQ(shownLines({ { orderKey("isShowBlueCouponsAmount"), "Y" } }, cell),
        (std::vector<std::string> {
            "54 商品总价: +￥99", "77 运费金额: +￥5", "100 使用蓝券: -￥2", "123 应付金额: ￥99.00" }));

    // Without an amount part only the background and the strip remain.
    cell->fuKuanXinXiCell(145, nullptr, nullptr);
    EXPECT_EQ(textsOf(cell->view_Bg), (std::vector<std::string> { "付款信息" }));
    // The strip takes the last 10 points of the given height: 145 - 10 = 135.
    EXPECT_EQ(cell->view_HuiSe->frame(), CGRectMake(0, 135, 320, 10));
}
