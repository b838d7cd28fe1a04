/*
 * Feeds each table cell of the order success screen a model and reads back its labels, hidden
 * flags and frames. Most models come from small JSON replies mapped by orderReply, so the mapping
 * runs along with the layout, while the pay list rows are filled field by field. The cells set
 * their own height in setModel, so many expectations are sums of part heights, gaps and margins. A
 * fresh cell from orderCell for each case keeps what an earlier setModel left behind out of the
 * next one.
 */
#include "src/payment/TLSYTOrderSuccessCells.h"
#include "src/payment/TLSYTOrderSuccessModel.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLLsitLabel.h"

#include "platform/testing/UIDriver.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

// Fills the model through toSelf, as a real reply would. A key left out of the JSON leaves that
// part of the model unset, which is how the tests below ask for a missing part.
Ref<TLSYTOrderSuccessModel> orderReply(const Json& reply)
{
    auto model = std::make_shared<TLSYTOrderSuccessModel>();
    model->toSelf(reply);
    return model;
}

// Makes the cell in two steps, as UIKit does: first the object, then its style and identifier. The
// identifier may stay empty because no table reuses these cells.
template <typename Cell>
Ref<Cell> orderCell(const std::string& identifier = {})
{
    auto cell = std::make_shared<Cell>();
    cell->initWithStyle(UITableViewCellStyle::Default, identifier);
    return cell;
}

TEST(TLSYTOrderHeaderCell, LaysOutThePresentPartsFromTheTop)
{
    auto cell = orderCell<TLSYTOrderHeaderCell>();
    cell->setModel(orderReply({ { "payType", "1" }, { "cashierHeadInfo", { { "payAmount", "12.50" } } } }));
    // A top margin of 20, a gap of 7, the amount row's own fltHeigth and a bottom margin of 20.
    // The hidden message labels add neither height nor gap, so the amount starts at 20 + 7 = 27.
    EXPECT_DOUBLE_EQ(cell->frame().size.height, 20 + 7 + cell->fltHeigth + 20);
    EXPECT_TRUE(cell->labOrderSubmitMes()->isHidden());
    EXPECT_TRUE(cell->labPayOrderMes()->isHidden());
    EXPECT_FALSE(cell->viewPayAmount()->isHidden());
    EXPECT_DOUBLE_EQ(cell->viewPayAmount()->frame().origin.y, 27);
    EXPECT_EQ(cell->labPayAmount()->text(), "￥12.50");
    EXPECT_TRUE(cell->viewPayWayDesc()->isHidden());

    // Nothing to show: every part hidden, 40 high.
    auto empty = orderCell<TLSYTOrderHeaderCell>();
    empty->setModel(orderReply({ { "payType", "1" } }));
    // Only the two margins are left, 20 + 20.
    EXPECT_DOUBLE_EQ(empty->frame().size.height, 40);
    EXPECT_TRUE(empty->viewPayAmount()->isHidden());

    // Every part of a pick-up order, in order; the same reply again changes nothing.
    auto full = orderCell<TLSYTOrderHeaderCell>();
    auto reply = orderReply({ { "payType", "3" },
        { "cashierHeadInfo",
            { { "orderSubmitMes", "订单提交成功" }, { "payOrderMes", "请尽快付款" }, { "payAmount", "8" },
                { "payWayDEsc", "门店自提" } } } });
    full->setModel(reply);
    auto submit = full->labOrderSubmitMes()->frame();
    auto payOrder = full->labPayOrderMes()->frame();
    EXPECT_DOUBLE_EQ(submit.origin.y, 20);
    // Label heights depend on the font, so each expected position is built from the measured frame
    // of the part above plus the gap of 7, not from a fixed number.
    EXPECT_DOUBLE_EQ(payOrder.origin.y, 20 + submit.size.height + 7);
    EXPECT_DOUBLE_EQ(full->viewPayAmount()->frame().origin.y, payOrder.origin.y + payOrder.size.height + 7);
    EXPECT_FALSE(full->viewPayWayDesc()->isHidden());
    EXPECT_EQ(full->labPayWayDesc()->text(), "门店自提");
    auto payWay = full->viewPayWayDesc()->frame();
    EXPECT_DOUBLE_EQ(full->frame().size.height,
        payWay.origin.y + full->labPayWayDesc()->frame().size.height + 20);
    // The height is spoiled on purpose. Laying out the same model again would bring the full
    // height back, so a height still at 1 shows that setModel skipped the work.
    auto rect = full->frame();
    rect.size.height = 1;
    full->setFrame(rect);
    full->setModel(reply);
    EXPECT_DOUBLE_EQ(full->frame().size.height, 1);
}

TEST(TLSYTOrderPayListCell, ShowsTheChannelIconAndTheServerTextOrItsOwn)
{
    // An empty description asks for the channel's own text and a filled one replaces it: payId 5
    // shows its WeChat text, but 立减5元 when the server sends that. payId 7 has neither text nor
    // icon, and its cell is 55 high all the same.
    struct Case {
        const char* payId;
        const char* description;
        const char* shown;
        bool hasIcon;
    } cases[] = {
        { "1", "", "推荐支付宝用户使用", true },
        { "8", "", "推荐支付宝用户使用", true },
        { "3", "", "支持银联储蓄卡、信用卡支付", true },
        { "4", "", "推荐已有百度账号用户使用", true },
        { "5", "", "推荐已安装微信的用户使用", true },
        { "6", "", "推荐已有平安支付账号的用户使用", true },
        { "9", "", "好友代付，退款时将退给代付方", true },
        { "10", "", "安全简单，时尚便捷", true },
        { "5", "立减5元", "立减5元", true },
        { "7", "", "", false },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(std::string(row.payId) + " " + row.description);
        auto model = std::make_shared<TLSYTPayListModel>();
        model->payId = row.payId;
        model->payName = "渠道";
        model->strDescription = row.description;
        auto cell = orderCell<TLSYTOrderPayListCell>("PayListCell");
        cell->setModel(model);
        EXPECT_EQ(cell->labPayName()->text(), "渠道");
        EXPECT_EQ(cell->labPayActivityDes()->text(), row.shown);
        EXPECT_EQ(static_cast<bool>(cell->imgvPayHeader()->image()), row.hasIcon);
        EXPECT_DOUBLE_EQ(cell->frame().size.height, 55);
        // The red is expected of server text alone; the test leaves the colour of a channel's own
        // text open.
        if (*row.description) {
            EXPECT_TRUE(cell->labPayActivityDes()->textColor()->isEqual(*UIColor::colorWithRed(239 / 255.0, 48 / 255.0, 48 / 255.0, 1)));
        }
    }
    // Without a pay id only the name is set.
    auto cell = orderCell<TLSYTOrderPayListCell>("PayListCell");
    // Taken before setModel, so the test needs no knowledge of a fresh cell's height and only
    // requires that it stays.
    auto before = cell->frame().size.height;
    auto model = std::make_shared<TLSYTPayListModel>();
    model->payName = "支付宝";
    cell->setModel(model);
    EXPECT_EQ(cell->labPayName()->text(), "支付宝");
    EXPECT_DOUBLE_EQ(cell->frame().size.height, before);
}

TEST(TLFSYTGongSiHuiKuanCell, ListsTheAccountLinesAboveTheNotes)
{
    auto transfer = orderCell<TLFSYTGongSiHuiKuanCell>();
    transfer->setModel(orderReply({ { "payType", "4" },
        { "transferInfos",
            Json::array({ { { "name", "户名" }, { "value", "图罗商城" } }, { { "name", "账号" }, { "value", "" } } }) } }));
    // The 账号 row has an empty value, so its title is dropped too. The title that stays gets " :"
    // added.
    EXPECT_EQ(transfer->labInfoDetail()->titleArray, std::vector<std::string> { "户名 :" });
    EXPECT_GT(transfer->viewOrangeBg()->frame().size.height, 55);
    EXPECT_DOUBLE_EQ(transfer->frame().size.height, transfer->fltOriginY);
    auto texts = UIDriver::visibleTexts(transfer);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "柜台转账"), texts.end());

    auto remittance = orderCell<TLFSYTYouJuHuiKuanCell>();
    remittance->setModel(orderReply({ { "payType", "5" }, { "transferInfos", Json::array({ { { "name", "户名" } } }) } }));
    EXPECT_TRUE(remittance->labInfoDetail()->titleArray.empty());
    // A row without a value is dropped like one with an empty value, and 55 is the height of the
    // box with no lines in it. The transfer cell above has one line and must therefore be taller.
    EXPECT_DOUBLE_EQ(remittance->viewOrangeBg()->frame().size.height, 55);
    EXPECT_NE(remittance->strContent.find("上海暂时未开通邮局汇款业务"), std::string::npos);
    EXPECT_GT(remittance->labContent()->frame().origin.y, remittance->viewOrangeBg()->frame().origin.y + 55);
}

TEST(TLSYTStroeTakeselfCell, ShowsTheStoreOrTheNote)
{
    auto store = orderCell<TLSYTStroeTakeselfCell>();
    store->setModel(orderReply({ { "payType", "3" },
        { "pickupAddress", { { "tradeName", "徐汇店" }, { "address", "漕溪北路1号" }, { "phoneNumber", "" } } } }));
    // The empty phone number loses its line, which leaves two titles. The extra parentheses keep
    // the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(store->labStoreList()->titleArray, (std::vector<std::string> { "门店名称 :", "门店地址 :" }));
    EXPECT_FALSE(store->labStoreList()->isHidden());
    EXPECT_DOUBLE_EQ(store->frame().size.height, store->labStoreList()->frame().size.height);

    auto note = orderCell<TLSYTStroeTakeselfCell>();
    note->setModel(orderReply({ { "payType", "3" }, { "bottomMes", "请到门店付款" } }));
    EXPECT_TRUE(note->labStoreList()->isHidden());
    EXPECT_EQ(note->labBottomMes()->text(), "请到门店付款");
    EXPECT_DOUBLE_EQ(note->frame().size.height, note->labBottomMes()->frame().size.height);

    auto nothing = orderCell<TLSYTStroeTakeselfCell>();
    // With neither a store nor a note the cell has to keep the height it had, whatever that was.
    auto height = nothing->frame().size.height;
    nothing->setModel(orderReply({ { "payType", "3" } }));
    EXPECT_DOUBLE_EQ(nothing->frame().size.height, height);
    EXPECT_TRUE(nothing->labStoreList()->isHidden());
    EXPECT_EQ(nothing->labBottomMes()->text(), "");
}

}
