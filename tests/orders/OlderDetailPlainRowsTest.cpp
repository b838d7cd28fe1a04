/*
 * Tests five kinds of order detail row on their own, without the screen that normally holds them.
 * Each test makes a cell, sets its flags, data and listeners, calls the cell's fill method with
 * the row height and then reads texts and frames or taps a button. The consignee and delivery rows
 * report taps through a delegate, the service and recommendation rows through blocks, and both
 * ways end in a list of strings that the test compares.
 */
#include "src/orders/detail/TLDDXQ_MenDianXinXiCell.h"
#include "src/orders/detail/TLDDXQ_PeiSongXinXiCell.h"
#include "src/orders/detail/TLDDXQ_PhoneCallCell.h"
#include "src/orders/detail/TLDDXQ_ShouHuoRenCell.h"
#include "src/orders/detail/TLDDXQ_TuiJianShangPinCell.h"

#include "tests/orders/CellWindowTest.h"

#include "src/orders/detail/OrderDetailLayout.h"
#include "src/orders/detail/TLDDXQ_JiBenXinXiModel.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/testing/UIDriver.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

class OlderDetailPlainRowsTest : public CellWindowTest {
protected:
    // Delegate calls in the order they came. Each test gets a fresh fixture and so starts with an
    // empty log.
    std::vector<std::string> heard;
};

// Delegates the cells can hold weakly, recording into the test's log.
struct ConsigneeForwarder : TLDDXQ_ShouHuoRenCellDelegate {
    // Not owned, and null until the test points it at the fixture's log, which must happen before
    // the first tap.
    std::vector<std::string>* heard {};
    void enterShouHuoRenXinXi() override { heard->push_back("consignee"); }
};
struct DeliveryForwarder : TLDDXQ_PeiSongXinXiCellDelegate {
    std::vector<std::string>* heard {};
    void enterPeiSongFangShi() override { heard->push_back("delivery"); }
};

// Masking replaces the fourth to seventh characters, whatever they are: 13900001111 becomes
// 139****1111, and in 010-12345678 the dash is among the hidden ones, which leaves 010****45678.
TEST_F(OlderDetailPlainRowsTest, TheConsigneeShowsTheMobileElseTheLandlineAndTwoRowsOfAddress)
{
    auto address = std::make_shared<TLDDXQ_JBXX_AddressInfoModel>();
    address->consignee = "张三";
    address->phone = "010-12345678";
    // Far more text than two lines can hold, so the height checks below test the limit and not
    // merely a short address.
    address->address
        = std::string(60, 'A') + "北京市朝阳区建国路八十八号途洛大厦十八层东侧办公区靠窗第三排第五个工位旁边的储物柜";
    struct Case {
        const char* mobile;
        const char* shown;
        const char* modify;
    } cases[] = { { "", "010****45678", "N" }, { "13900001111", "139****1111", "Y" } };
    // Held here for the whole test, because the cells' weak hold would not keep it alive.
    auto forwarder = std::make_shared<ConsigneeForwarder>();
    forwarder->heard = &heard;
    for (auto& test : cases) {
        SCOPED_TRACE(test.mobile);
        address->mobile = test.mobile;
        // The address gets the row width less 28, so 320 gives the 292 used in the check below;
        // the other 110 are for the rest of the row.
        double height = OrderDetailLayout::twoRowHeight(address->address, 320 - 28) + 110;
        auto cell = make<TLDDXQ_ShouHuoRenCell>(height);
        cell->delegate = forwarder;
        cell->strShowXiuGaiBtn = test.modify;
        cell->shouHuoRenCell(height, address);
        EXPECT_EQ(cell->labPhone->text(), test.shown);
        EXPECT_EQ(cell->labAddress->frame().size.height, OrderDetailLayout::twoRowHeight(address->address, 292));
        EXPECT_LE(cell->labAddress->frame().size.height, 2 * OrderDetailLayout::oneLineHeight(13) + 1);
        auto modify = UIDriver::findByText(cell, "修改");
        ASSERT_TRUE(modify);
        // The button is in the cell in both cases; without the flag it has a width of 0, so
        // finding it proves nothing and the width has to be checked.
        EXPECT_EQ(modify->frame().size.width > 0, std::string(test.modify) == "Y");
    }
    // The modify control of the second row reaches the delegate.
    auto cell = make<TLDDXQ_ShouHuoRenCell>(150);
    cell->delegate = forwarder;
    cell->strShowXiuGaiBtn = "Y";
    cell->shouHuoRenCell(150, address);
    ASSERT_TRUE(UIDriver::tap(UIDriver::findByClass(cell, "TLBButton")).ok());
    EXPECT_EQ(heard, (std::vector<std::string> { "consignee" }));
}

TEST_F(OlderDetailPlainRowsTest, TheDeliveryRowAddsTheRemarkOnlyWhenThereIsOne)
{
    auto delivery = std::make_shared<TLDDXQ_JBXX_DeliveryInfoModel>();
    delivery->method = "快递配送";
    delivery->userDeliveryType = "工作日送货";
    delivery->confirm = "Y";
    auto forwarder = std::make_shared<DeliveryForwarder>();
    forwarder->heard = &heard;
    for (const char* mark : { "", "请放门卫" }) {
        SCOPED_TRACE(mark);
        delivery->mark = mark;
        auto cell = make<TLDDXQ_PeiSongXinXiCell>(180);
        cell->delegate = forwarder;
        cell->strShowXiuGaiBtn = "Y";
        cell->peiSongXinXiCell(180, delivery);
        EXPECT_TRUE(UIDriver::findByText(cell, "是否送货前电话确认: 是"));
        // The caption of the remark must be missing altogether when the remark is empty, not just
        // stand without a text.
        EXPECT_EQ(UIDriver::findByText(cell, "备") != nullptr, std::string(mark) != "");
        ASSERT_TRUE(UIDriver::tap(UIDriver::findByClass(cell, "TLBButton")).ok());
    }
    // One tap for each pass: the button works with and without a remark.
    EXPECT_EQ(heard, (std::vector<std::string> { "delivery", "delivery" }));
}

TEST_F(OlderDetailPlainRowsTest, ThePickUpStoreShowsTheSignForCodeBesideItsCaption)
{
    auto cell = make<TLDDXQ_MenDianXinXiCell>(150);
    cell->tulostoreaddress = "北京市朝阳区建国路88号途洛门店";
    cell->menDianXinXiCell(150);
    EXPECT_EQ(cell->labCodeTitle->frame().size.width, 0);

    cell->decipheringCode = "6688";
    // The same cell is filled a second time, so the layout has to follow the new code and not keep
    // the caption's width of 0.
    cell->menDianXinXiCell(150);
    auto caption = cell->labCodeTitle->frame();
    auto code = cell->labCode->frame();
    // The caption sits 10 below the address, the code starts 5 to its right on the same line and
    // ends 14 before the row's edge, at 306.
    EXPECT_EQ(caption.origin.y, CGRectGetMaxY(cell->labAddress->frame()) + 10);
    EXPECT_EQ(code.origin.y, caption.origin.y);
    EXPECT_EQ(code.origin.x, CGRectGetMaxX(caption) + 5);
    EXPECT_EQ(CGRectGetMaxX(code), 320 - 14);
    EXPECT_EQ(cell->labCode->text(), "6688");
}

TEST_F(OlderDetailPlainRowsTest, TheServiceButtonShowsWhileOpenAndTheMaskSwallowsItsTapsWhileOffline)
{
    auto cell = make<TLDDXQ_PhoneCallCell>(53);
    std::vector<std::string> taps;
    cell->blockBtnKeFuCallClick = [&](TLBButton&) { taps.push_back("chat"); };
    cell->blockBtnCallClick = [&](TLBButton&) { taps.push_back("call"); };
    cell->phoneCallCell(53);
    // The flag reads the other way round from what one might expect: false shows the service
    // button and true, at the end, hides it.
    cell->setIsOpen(false);
    cell->setIsOnline(true);
    EXPECT_FALSE(cell->btnKeFu->isHidden());
    EXPECT_EQ(cell->btnKeFu->frame().origin.x, 10);
    ASSERT_TRUE(UIDriver::tapText(cell, "联系客服").ok());
    cell->setIsOnline(false);
    EXPECT_EQ(cell->viewMask->alpha(), 0.7);
    // The result of this tap is left unchecked, as the mask may take it. What counts is that the
    // log below holds a single chat entry, from the tap made while online.
    UIDriver::tapText(cell, "联系客服");
    ASSERT_TRUE(UIDriver::tapText(cell, "客服电话").ok());
    EXPECT_EQ(taps, (std::vector<std::string> { "chat", "call" }));
    cell->setIsOpen(true);
    EXPECT_TRUE(cell->btnKeFu->isHidden());

    // A height of 0 takes the row's background away.
    auto empty = make<TLDDXQ_PhoneCallCell>(0);
    empty->phoneCallCell(0);
    EXPECT_FALSE(UIDriver::findByText(empty, "客服电话"));
}

TEST_F(OlderDetailPlainRowsTest, ARowWithOnlyALeftItemShowsOneCardAndReportsItsIds)
{
    auto cell = make<TLDDXQ_TuiJianShangPinCell>(250);
    std::vector<std::string> taps;
    cell->blockBtnLShopClick = [&](TLBButton& button, const std::string& shop, const std::string& product) {
        taps.push_back(std::to_string(button.tag) + " " + shop + " " + product);
    };
    cell->tuiJianShangPinCell(
        250, Json { { "sid", "S9" }, { "pid", "P9" }, { "pn", "电视" }, { "price", "9.90" } }, nullptr);
    EXPECT_TRUE(UIDriver::findByText(cell, "¥9.90"));
    EXPECT_TRUE(cell->viewRight->isHidden());
    // Two cards share the row less 15 of spacing: (320 - 15) / 2 = 152.5. A single card keeps that
    // width and does not spread over the empty half.
    EXPECT_EQ(cell->viewLeft->frame().size.width, (320 - 15) / 2.0);
    ASSERT_TRUE(UIDriver::tap(UIDriver::findByClass(cell->viewLeft, "TLBButton")).ok());
    // The left card's button carries tag 1, and the ids are those of the item passed in.
    EXPECT_EQ(taps, (std::vector<std::string> { "1 S9 P9" }));
}

}
