/*
 * Exercises the overseas delivery screen from its shipping reply to the body it saves. A test
 * adjusts a canned reply, opens the screen with it, then taps shown buttons or calls the table and
 * picker methods directly. The choices live in the screen as a method per group, a time option,
 * and day and slot indices, and they decide both the row heights and what the save sends. Section
 * 0 holds the delivery time, section 3 the groups and section 4 the remark. The reply has to be
 * registered before the screen is pushed, since opening it sends the request.
 */
#include "tests/checkout/DeliveryScreens.h"

#include "src/checkout/options/TLFSMIButton.h"
#include "src/checkout/options/TLPeiSongFangShiMenDianCell.h"
#include "src/checkout/options/TLPeiSongFangShiShangPinListVC.h"
#include "src/checkout/overseas/TLFHWGPeiSongFangShiVC.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBTextField.h"
#include "src/ui/controls/TLCActionSheet.h"
#include "src/ui/controls/TLFXSDButton.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Clock.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UITableViewCell.h"

namespace {

constexpr const char* shippingInfoPath = "/order/checkout/orderShippingInfo.jsp";
constexpr const char* savePath = "/order/checkout/saveShippingmethod.jsp";

class TLFHWGPeiSongFangShiVCTest : public DeliveryScreenTest {
protected:
    // Returns once dictResult_ holds an object, the sign that the reply has arrived, and after a
    // layout pass has built the rows from it. Reading cells or buttons earlier would find an empty
    // table.
    Ref<TLFHWGPeiSongFangShiVC> open(const Json& reply)
    {
        this->reply(shippingInfoPath, reply.dump());
        // Opened by name, as the overseas fill order opens it.
        auto screen = dynamicCast<TLFHWGPeiSongFangShiVC>(ClassRegistry::shared().create("TLFHWGPeiSongFangShiVC"));
        EXPECT_TRUE(screen);
        push(screen);
        EXPECT_TRUE(TestSupport::runUntil([&] { return screen->dictResult_.is_object(); }, 3));
        window->layoutIfNeeded();
        return screen;
    }

    // Asks the data source directly, so a row can be examined even when it is scrolled out of
    // view. The arguments run section first, while indexPathForRow takes the row first.
    static Ref<UITableViewCell> cell(TLFHWGPeiSongFangShiVC& screen, long section, long row)
    {
        return screen.tableViewCellForRowAtIndexPath(*screen.sbTableView, NSIndexPath::indexPathForRow(row, section));
    }

    // A height the screen does not give becomes -1, which matches no expected height and so fails
    // the comparison.
    static double height(TLFHWGPeiSongFangShiVC& screen, long section, long row)
    {
        return screen.tableViewHeightForRowAtIndexPath(*screen.sbTableView, NSIndexPath::indexPathForRow(row, section))
            .value_or(-1);
    }

    static std::vector<std::string> buttonTitles(const Ref<UIView>& root)
    {
        std::vector<std::string> titles;
        for (auto& view : UIDriver::findAllByClass(root, "TLBButtonType31"))
            titles.push_back(dynamicCast<UIButton>(view)->titleForState(UIControlState::Normal));
        return titles;
    }

    // The remark field, scrolled into view.
    Ref<TLBTextField> remarkField(TLFHWGPeiSongFangShiVC& screen)
    {
        // The remark row lies at the end of the table, and texfBeiZhu is read only after scrolling
        // and layout have had the chance to build it.
        screen.sbTableView->scrollToRowAtIndexPath(
            NSIndexPath::indexPathForRow(0, 4), UITableViewScrollPosition::Bottom, false);
        window->layoutIfNeeded();
        EXPECT_TRUE(screen.texfBeiZhu);
        // A spare field stands in when the real one is absent, so callers can dereference the
        // result and the test fails on the expectation instead of crashing.
        return screen.texfBeiZhu ? screen.texfBeiZhu : TLBTextField::getWithFrame(CGRectZero, {}, "");
    }

    // The button of the shown table titled so.
    Ref<UIButton> shownButton(const std::string& title)
    {
        // Searches the whole window, so the button has to be laid out at the moment of the call;
        // the answer is null when no title matches.
        for (auto& view : UIDriver::findAllByClass(window, "TLBButtonType31")) {
            auto button = dynamicCast<UIButton>(view);
            if (button->titleForState(UIControlState::Normal) == title)
                return button;
        }
        return nullptr;
    }

    // Taps "确定" and answers the body sent; null when nothing went out.
    Json saved(TLFHWGPeiSongFangShiVC& screen)
    {
        reply(savePath, R"({"isSuccess":"Y"})");
        // The count before the tap is also the index of the body the tap sends. Requests made on
        // opening are skipped this way, and a refused save runs into the time limit and gives
        // null.
        auto before = backEnd.requests().size();
        screen.submitOrderBtnClick(*TLBButton::getWithFrame(CGRectZero));
        TestSupport::settleNetwork();
        TestSupport::runUntil([&] { return backEnd.requests().size() > before; }, 1);
        return backEnd.requests().size() > before ? bodies()[before] : Json();
    }

    // JSD has two days with slots j1, j2 and j3; XSD has two days of two slots, with x1 of the
    // first day unavailable. JSD comes first when both are asked for, so index 0 is XSD only when
    // JSD is left out.
    static Json largeGoods(bool jsd, bool xsd)
    {
        Json options = Json::array();
        if (jsd) {
            auto entry = option("JSD", "计时达", false);
            entry["fixDeliveryOptions"] = days({ { "j1", "j2" }, { "j3" } });
            options.push_back(entry);
        }
        if (xsd) {
            auto entry = option("XSD", "限时达", false);
            entry["fixDeliveryOptions"] = days({ { "x1", "x2" }, { "x3", "x4" } }, { "0x1" });
            options.push_back(entry);
        }
        return options;
    }

    // The overseas reply: the own group with express chosen and pick-up at twelve stores, a shop group.
    static Json overseasReply()
    {
        auto reply = shippingReply();
        Json stores = Json::array();
        // Twelve stores, S1 to S12, are more than the nine the store sheet offers, so the limit
        // can be seen.
        for (int index = 1; index <= 12; ++index)
            stores.push_back(store("S" + std::to_string(index), false));
        reply["shopCartDeliverInfoList"][0]["shippingMethodArray"][1]["tuloStoreList"] = stores;
        // Both days carry the same slot names, so a saved slot has to be told apart by its day.
        reply["deliverTimeOptions"][1]["fixDeliveryOptions"] = days({ { "am", "pm" }, { "am", "pm" } });
        return reply;
    }
};

}

TEST_F(TLFHWGPeiSongFangShiVCTest, TheDeliveryTimeRowHeightFollowsTheOfferedOptions)
{
    // A fourth ordinary option needs a second line and raises the row from 90 to 140. Beside
    // ordinary options a second large goods line adds 30, from 200 to 230; without them it adds
    // 45, from 105 to 150.
    struct Case {
        const char* name;
        bool jsd;
        bool xsd;
        size_t ordinary;
        double height;
    } cases[] = {
        { "three ordinary options", false, false, 3, 90 },
        { "four ordinary options", false, false, 4, 140 },
        { "JSD, XSD and ordinary", true, true, 2, 230 },
        { "JSD and ordinary", true, false, 2, 200 },
        { "XSD and ordinary", false, true, 2, 200 },
        { "JSD and XSD alone", true, true, 0, 150 },
        { "XSD alone", false, true, 0, 105 },
        { "nothing", false, false, 0, 0 },
    };
    for (auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        auto reply = shippingReply();
        Json ordinary = Json::array();
        for (size_t index = 0; index < entry.ordinary; ++index)
            ordinary.push_back(option("T" + std::to_string(index), "送货" + std::to_string(index), index == 0));
        reply["deliverTimeOptions"] = ordinary;
        // The key is left out altogether when neither kind is offered, rather than sent as an
        // empty list.
        if (entry.jsd || entry.xsd)
            reply["g3ppDeliverTimeOptions"] = largeGoods(entry.jsd, entry.xsd);
        auto screen = open(reply);
        EXPECT_EQ(height(*screen, 0, 0), entry.height);
        auto shown = cell(*screen, 0, 0);
        // The flow puts three buttons on the first line and the fourth on the next.
        auto buttons = UIDriver::findAllByClass(shown, "TLBButtonType31");
        // Large goods lines add no button of this class, so the count equals the ordinary options
        // alone. The assertion also guards the indexing below.
        ASSERT_EQ(buttons.size(), entry.ordinary);
        if (entry.ordinary == 4 && !entry.jsd && !entry.xsd) {
            EXPECT_EQ(buttons[2]->frame().origin.y, 44);
            EXPECT_EQ(buttons[3]->frame().origin, CGPointMake(10, 87));
        }
        // Each case opens a screen of its own, so this one is taken off the stack before the next
        // is pushed.
        navigation->popToRootViewControllerAnimated(false);
    }
}

TEST_F(TLFHWGPeiSongFangShiVCTest, MethodButtonsShowTheirFreightOrItsAbsence)
{
    // Freight comes as a text amount, as the text 0.00 and as the number 0; both forms of zero
    // read as free, and only the first shows a price.
    auto reply = shippingReply();
    reply["shopCartDeliverInfoList"][1]["shippingMethodArray"] = Json::array({ method("A", "商家配送", "12.50", true),
        method("B", "包邮", "0.00", false), method("C", "次日达", 0, false) });
    auto screen = open(reply);
    // Pick-up carries no freight note at all, unlike express, which says that it is free.
    EXPECT_EQ(buttonTitles(cell(*screen, 3, 0)), (std::vector<std::string> { "途洛快递 免运费", "门店自提" }));
    auto shop = cell(*screen, 3, 1);
    EXPECT_EQ(buttonTitles(shop), (std::vector<std::string> { "商家配送 ¥12.50", "包邮 免运费", "次日达 免运费" }));
    auto buttons = UIDriver::findAllByClass(shop, "TLBButtonType31");
    EXPECT_EQ(buttons[1]->frame(), CGRectMake(167, 105, 142, 33));
    // Each button carries its method code, the number of methods in its group and the row of the
    // group, the last two as strings. The tap handler is given nothing but the button, so it
    // depends on these.
    EXPECT_EQ(dynamicCast<TLBButton>(buttons[2])->mdicParam(),
        (Json { { "shippingMethod", "C" }, { "count", "3" }, { "row", "1" } }));
}

TEST_F(TLFHWGPeiSongFangShiVCTest, PickUpGrowsTheFirstCardAndTheStoreSheetOffersNineStores)
{
    auto reply = overseasReply();
    // Index 8 is store S9, the last one the sheet offers; without an address its row gets the
    // fixed height of 84 checked below.
    reply["shopCartDeliverInfoList"][0]["shippingMethodArray"][1]["tuloStoreList"][8]["storeAddress"] = "";
    auto screen = open(reply);
    EXPECT_EQ(height(*screen, 3, 0), 155);
    ASSERT_TRUE(shownButton("门店自提"));
    ASSERT_TRUE(UIDriver::tap(shownButton("门店自提")));
    window->layoutIfNeeded();
    // Choosing pick-up adds 45 to the card, from 155 to 200, for the line asking for a store. A
    // chosen store adds another 47, giving 247.
    EXPECT_EQ(height(*screen, 3, 0), 200);
    EXPECT_TRUE(shows("请选择门店"));
    EXPECT_TRUE(shownButton("门店自提")->isSelected());
    EXPECT_FALSE(shownButton("途洛快递 免运费")->isSelected());

    screen->showMenDianActionSheet(*TLBButton::getWithFrame(CGRectZero));
    auto& stores = *screen->xuanZeZiTiMenDian_TV;
    EXPECT_EQ(stores.numberOfRowsInSection(0), 9);
    // A store row is as high as its wrapped address plus 70, so it grows with longer text.
    EXPECT_EQ(screen->tableViewHeightForRowAtIndexPath(stores, NSIndexPath::indexPathForRow(0, 0)),
        TLPeiSongFangShiMenDianCell::addressHeight("短地址") + 70);
    EXPECT_EQ(screen->tableViewHeightForRowAtIndexPath(stores, NSIndexPath::indexPathForRow(8, 0)), 84);
    screen->tableViewDidSelectRowAtIndexPath(stores, NSIndexPath::indexPathForRow(8, 0));
    // The clock is moved by hand so that timed work started by the pick has run before the table
    // is laid out and measured.
    Clock::advance(1);
    window->layoutIfNeeded();
    EXPECT_EQ(height(*screen, 3, 0), 247);
    EXPECT_TRUE(shows("门店S9"));
    EXPECT_TRUE(shows("电话:010-1"));

    // Back to express: the card shrinks, yet the chosen store still goes with the save.
    ASSERT_TRUE(UIDriver::tap(shownButton("途洛快递 免运费")));
    EXPECT_EQ(height(*screen, 3, 0), 155);
    auto body = saved(*screen);
    EXPECT_EQ(body["shippingGroups"][0]["tuloStore"], "S9");
    EXPECT_EQ(body["shippingGroups"][0]["shippingMethod"], "Tulo Express");
}

TEST_F(TLFHWGPeiSongFangShiVCTest, TheSaveSendsEveryGroupThenTheBusinessType)
{
    auto reply = overseasReply();
    reply["isConfirm"][0]["selected"] = "Y";
    auto screen = open(reply);
    // The spaces and the tab at the ends are trimmed off, while the comma inside the remark stays.
    remarkField(*screen)->setText(" 放门口，谢谢 \t");
    auto body = saved(*screen);
    // The remark, the confirmation call and the delivery time are chosen once and repeated in each
    // group, and only the method differs. The business type is not a field beside the list but its
    // last element, so the list is one longer than the groups.
    EXPECT_EQ(body,
        (Json { { "shippingGroups",
            Json::array({ { { "shippingGroupId", "G1" }, { "comments", "放门口，谢谢" }, { "callconfirm", "Y" },
                              { "shippingMethod", "Tulo Express" }, { "userDeliveryType", "WORKDAY" } },
                { { "shippingGroupId", "G2" }, { "comments", "放门口，谢谢" }, { "callconfirm", "Y" },
                    { "shippingMethod", "SHOP" }, { "userDeliveryType", "WORKDAY" } },
                { { "businessType", "7" } } }) } }));
    // The first body is the request made on opening, which names the same business type as the
    // save.
    EXPECT_EQ(bodies()[0], (Json { { "businessType", "7" } }));
    EXPECT_EQ(pageViews(), (std::vector<std::string> { "购物流程:海外购:填写订单:配送方式" }));
    // The screen leaves after a short time rather than at once, so the clock has to move before
    // the opener is on top.
    Clock::advance(1);
    EXPECT_EQ(navigation->topViewController(), opener);

    // Without groups the business type is all there is.
    auto empty = Json { { "isSuccess", "Y" }, { "shopCartDeliverInfoList", Json::array() } };
    auto bare = open(empty);
    EXPECT_EQ(saved(*bare), (Json { { "shippingGroups", Json::array({ { { "businessType", "7" } } }) } }));
}

TEST_F(TLFHWGPeiSongFangShiVCTest, TheRemarkIsCountedInUtf16UnitsAfterTrimming)
{
    // The limit is 15 units after trimming. An emoji such as 😀 takes two, so fourteen characters
    // and an emoji make 16 and are refused, while thirteen and an emoji make 15 and pass. In the
    // first case the outer spaces are not counted.
    struct Case {
        std::string remark;
        bool sent;
    } cases[] = {
        { "  一二三四五六七八九十一二三四五 ", true },
        { "一二三四五六七八九十一二三四五六", false },
        { "一二三四五六七八九十一二三四😀", false },
        { "一二三四五六七八九十一二三😀", true },
    };
    for (auto& entry : cases) {
        SCOPED_TRACE(entry.remark);
        auto screen = open(overseasReply());
        remarkField(*screen)->setText(entry.remark);
        backEnd.clearRequests();
        auto body = saved(*screen);
        EXPECT_EQ(!body.is_null(), entry.sent);
        EXPECT_EQ(shows("订单备注不能超过15个字"), !entry.sent);
        // Time moves on so that the message of this case is gone before the next one looks; the
        // last case, which is sent, would otherwise still find the refusal of the third.
        Clock::advance(2);
        navigation->popToRootViewControllerAnimated(false);
    }
}

TEST_F(TLFHWGPeiSongFangShiVCTest, LargeGoodsLinesSendTheirDateAndSlot)
{
    auto reply = overseasReply();
    reply["g3ppDeliverTimeOptions"] = largeGoods(true, true);
    reply["g3ppDeliverTimeOptions"][0]["selected"] = "Y";
    auto screen = open(reply);
    EXPECT_TRUE(shows("计时达商品配送时间"));
    // An empty answer is turned into a list with one null entry, so the comparisons below fail
    // instead of indexing into nothing. JSD goes out with its first day and first slot, D1 and j1,
    // although the test picked none.
    auto jsd = screen->shippingGroupsToSave().value_or(Json::array({ Json() }))[0];
    EXPECT_EQ(jsd["g3ppDeliveryType"], "JSD");
    EXPECT_EQ(jsd["fixedTime"], "D1");
    EXPECT_EQ(jsd["userDeliveryTimeslot"], "j1");

    // XSD chosen with no slot held: refused on the device.
    backEnd.clearRequests();
    // Choosing XSD opens its sheet but, unlike JSD, holds no slot yet, so the save below is
    // refused before a request is made.
    screen->selectXSDBtn(*screen->btnXSD_);
    EXPECT_TRUE(screen->sheetXSD_ && screen->sheetXSD_->isVisible);
    // The sheet has one row for each day, and the slots of that day are buttons inside the row.
    EXPECT_EQ(screen->xianShiDa_TV->numberOfRowsInSection(0), 2);
    EXPECT_TRUE(saved(*screen).is_null());
    EXPECT_TRUE(shows("请指定限时达送货时间"));

    // The unavailable slot cannot be held; the picked one shows beside the line and goes with the save.
    auto firstDay = screen->tableViewCellForRowAtIndexPath(*screen->xianShiDa_TV, NSIndexPath::indexPathForRow(0, 0));
    auto slots = UIDriver::findAllByClass(firstDay, "TLFXSDButton");
    ASSERT_EQ(slots.size(), 2u);
    EXPECT_FALSE(dynamicCast<UIButton>(slots[0])->isEnabled());
    auto secondDay = screen->tableViewCellForRowAtIndexPath(*screen->xianShiDa_TV, NSIndexPath::indexPathForRow(1, 0));
    // The second button of the second day is x4.
    auto picked = dynamicCast<UIButton>(UIDriver::findAllByClass(secondDay, "TLFXSDButton")[1]);
    screen->xuanZeXSDBtn(*picked);
    // X is the day and Y the slot, both counted from zero, while the label counts days from one: 1
    // and 1 show as day 2 with x4.
    EXPECT_EQ(screen->intXSD_X, 1);
    EXPECT_EQ(screen->intXSD_Y, 1);
    EXPECT_EQ(screen->labXSD->text(), "第2天x4点");
    auto xsd = saved(*screen)["shippingGroups"][0];
    EXPECT_EQ(xsd["g3ppDeliveryType"], "XSD");
    EXPECT_EQ(xsd["fixedTime"], "D2");
    EXPECT_EQ(xsd["userDeliveryTimeslot"], "x4");
}

TEST_F(TLFHWGPeiSongFangShiVCTest, ThePickedSlotShowsOnTheSlotButtonAndIsSent)
{
    auto reply = overseasReply();
    // The reply marks the second slot of the first day, which the screen should hold as indices 0
    // and 1.
    reply["deliverTimeOptions"][1]["fixDeliveryOptions"][0]["slots"][1]["selected"] = "Y";
    auto screen = open(reply);
    // The slot the reply marks is held without showing on the button.
    EXPECT_EQ(screen->btnSMI_->titleForState(UIControlState::Normal), "指定时间");
    screen->showSMIActionSheet(*screen->btnSMI_);
    // Opening the sheet already makes SLOT the chosen time option, before a slot is tapped, and
    // keeps the indices taken from the reply.
    EXPECT_EQ(screen->strDeliverTimeOption_, "SLOT");
    EXPECT_EQ(screen->intSMI_X, 0);
    EXPECT_EQ(screen->intSMI_Y, 1);
    auto day = screen->tableViewCellForRowAtIndexPath(*screen->SMI_TV, NSIndexPath::indexPathForRow(1, 0));
    screen->xuanZeSMIBtn(*dynamicCast<UIButton>(UIDriver::findAllByClass(day, "TLFSMIButton")[0]));
    EXPECT_EQ(screen->btnSMI_->titleForState(UIControlState::Normal), "第2天am点");
    // Scrolled away and back, the row keeps the text.
    EXPECT_EQ(dynamicCast<UIButton>(cell(*screen, 0, 0)->viewWithTag(TLFHWGPeiSongFangShiVC::timeOptionTagBase + 1))
                  ->titleForState(UIControlState::Normal),
        "第2天am点");
    auto sent = saved(*screen)["shippingGroups"][0];
    EXPECT_EQ(sent["userDeliveryType"], "SLOT");
    EXPECT_EQ(sent["fixedTime"], "D2");
    EXPECT_EQ(sent["userDeliveryTimeslot"], "am");
}

TEST_F(TLFHWGPeiSongFangShiVCTest, ButtonsOfAFormerTreeAndBackSendNothing)
{
    auto screen = open(overseasReply());
    // Taken before the new reply, so the reference keeps alive a button whose row and group belong
    // to the earlier data.
    auto stale = shownButton("门店自提");
    ASSERT_TRUE(stale);
    // A new reply with one group only: the old pick-up button, and one claiming a missing row, change nothing.
    auto reply = overseasReply();
    reply["shopCartDeliverInfoList"].erase(1);
    this->reply(shippingInfoPath, reply.dump());
    screen->req_orderShippingInfo_URL();
    // The second reply is recognised by the group count falling to one; dictResult_ was already
    // filled by the first, so it could not show the arrival.
    TestSupport::runUntil([&] { return screen->shopCartDeliverInfoList.size() == 1; }, 3);
    screen->shippingMethodBtn(*stale);
    auto forged = TLBButton::getWithFrame(CGRectZero);
    // With one group left the only valid row is 0, so row 1 points past the end of the list and
    // the handler has to check it before use.
    forged->mdicParam() = Json { { "shippingMethod", "SHOP" }, { "row", "1" } };
    screen->shippingMethodBtn(*forged);
    EXPECT_FALSE(screen->isTuloStore_);
    EXPECT_EQ(height(*screen, 3, 0), 155);

    // The count is taken after the reload, so any request that follows could only come from going
    // back.
    auto before = backEnd.requests().size();
    screen->btnBackClick(*forged);
    TestSupport::settleNetwork();
    EXPECT_EQ(backEnd.requests().size(), before);
    EXPECT_EQ(navigation->topViewController(), opener);
}

TEST_F(TLFHWGPeiSongFangShiVCTest, TheGoodsCountOpensTheOverseasGoodsList)
{
    auto reply = overseasReply();
    reply["g3ppDeliverTimeOptions"] = largeGoods(false, true);
    // One count is a number and the other a string, and the line shown has to read both.
    reply["g3ppGoodClassCount"] = 1;
    reply["g3ppGoodsCount"] = "2";
    auto screen = open(reply);
    ASSERT_TRUE(shows("（ 1 种商品共 2 件 ）"));
    screen->enterList();
    auto list = dynamicCast<TLPeiSongFangShiShangPinListVC>(navigation->topViewController());
    ASSERT_TRUE(list);
    // The list screen is told that it was opened from here by type 2 and receives the goods of the
    // reply unchanged.
    EXPECT_EQ(list->fromTypeVC, 2);
    EXPECT_TRUE(list->isG3PP);
    EXPECT_EQ(list->shopCartInfoList, reply["shopCartInfoList"]);
}
