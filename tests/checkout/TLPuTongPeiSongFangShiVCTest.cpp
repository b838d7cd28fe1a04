/*
 * Drives the ordinary delivery screen from its opening query to the save sent when the user
 * leaves. The fixture builds replies with groups, stores and time options, opens the screen on
 * them, taps rows through the table delegate and reads the saved records from the fake back end.
 * The choices live in one table of "Y" and "N" flags, while the timed and the g3pp calendar share
 * a single day and slot. The tests follow those through mode switches, the store sheet, both
 * calendars, the checks on leaving and the limit on the remark.
 */
#include "tests/checkout/DeliveryScreens.h"

#include "src/checkout/options/TLPeiSongFangShiShangPinListVC.h"
#include "src/checkout/options/TLPuTongPeiSongFangShiVC.h"
#include "src/hybrid/web/TLWebViewController.h"
#include "src/ui/controls/TLCActionSheet.h"

#include "platform/testing/UIDriver.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UITextField.h"

namespace {

class TLPuTongPeiSongFangShiVCTest : public DeliveryScreenTest {
protected:
    // The presale flag both selects the path that is answered and tells the screen which path to
    // ask, so the two have to agree. The wait ends when the reply has been stored, and before that
    // the screen has no sections to tap.
    Ref<TLPuTongPeiSongFangShiVC> open(const Json& reply, bool presale = true)
    {
        // The parameter hides the fixture method of the same name, so the call needs the explicit
        // this.
        this->reply(presale ? "/presell/checkout/orderShippingInfo.jsp" : "/order/checkout/orderShippingInfo.jsp",
            reply.dump());
        auto screen = std::make_shared<TLPuTongPeiSongFangShiVC>();
        screen->isFromYuShouTianXieDingDan = presale;
        push(screen);
        EXPECT_TRUE(TestSupport::runUntil([&] { return screen->dictRusult_.is_object(); }, 3));
        return screen;
    }

    static void tap(TLPuTongPeiSongFangShiVC& screen, long section, long row)
    {
        auto& table = *screen.peiSongFangShi_TV;
        // The row is built first, as it is on screen when tapped.
        table.scrollToRowAtIndexPath(NSIndexPath::indexPathForRow(row, section), UITableViewScrollPosition::Top, false);
        table.layoutIfNeeded();
        screen.tableViewDidSelectRowAtIndexPath(table, NSIndexPath::indexPathForRow(row, section));
    }

    // The remark field, built as its row comes into view.
    static UITextField& remark(TLPuTongPeiSongFangShiVC& screen)
    {
        auto& table = *screen.peiSongFangShi_TV;
        // The number of sections changes with the mode and with the option lists in the reply, so
        // the remark's section is found from the end. The field exists only once its row has been
        // built, which is why the table is scrolled and laid out first.
        auto last = screen.numberOfSectionsInTableView(table).value_or(1) - 1;
        table.scrollToRowAtIndexPath(NSIndexPath::indexPathForRow(1, last), UITableViewScrollPosition::Top, false);
        table.layoutIfNeeded();
        return *screen.beiZuTextField;
    }

    static long sections(TLPuTongPeiSongFangShiVC& screen)
    {
        // An absent answer becomes -1, so it cannot pass for a real count of 0.
        return screen.numberOfSectionsInTableView(*screen.peiSongFangShi_TV).value_or(-1);
    }

    // Leaves with the back button and answers the records sent, or nothing when no save went out.
    std::optional<Json> leave(const Ref<TLPuTongPeiSongFangShiVC>& screen)
    {
        // Drops the opening query, so that the first body read below can only be the save. An
        // empty array in the result means a save without records, which is different from no save.
        backEnd.clearRequests();
        press(screen, SBNavigationBarView::leftButtonTag);
        TestSupport::settleNetwork();
        if (backEnd.requests().empty())
            return std::nullopt;
        return bodies().at(0)["shippingGroups"];
    }

    // Express is row 1 and pick-up row 2 of the group's section, and exactly one of them is
    // chosen. The stores hang on the pick-up method, not on the group.
    static Json ownGroup(bool pickUpChosen, const Json& stores)
    {
        Json pickUp = method("Tulo Picking Up", "门店自提", "0", pickUpChosen);
        pickUp["tuloStoreList"] = stores;
        return group("G1", true, Json::array({ method("Tulo Express", "途洛快递", "0", !pickUpChosen), pickUp }));
    }

    static Json presaleReply(const Json& groups)
    {
        Json slot = option("SLOT", "指定时间", false);
        // Two days with three slots each. The "0ev" entry makes the ev slot of the first day
        // unavailable, which the calendar shows as "0".
        slot["fixDeliveryOptions"] = days({ { "am", "pm", "ev" }, { "am", "pm", "ev" } }, { "0ev" });
        Json xsd = option("XSD", "限时达", false);
        xsd["fixDeliveryOptions"] = days({ { "x", "y" }, { "x", "y" } });
        Json jsd = option("JSD", "计时达", false);
        jsd["fixDeliveryOptions"] = days({ { "j1", "j2" }, { "j3" } });
        // The order of the lists decides the rows that tests tap: WORKDAY is row 1 and SLOT row 2
        // of the time section, JSD row 1 and XSD row 2 of the g3pp section. WORKDAY is the only
        // option chosen from the start.
        return { { "isSuccess", "Y" }, { "shopCartDeliverInfoList", groups },
            { "deliverTimeOptions", Json::array({ option("WORKDAY", "工作日送货", true), slot }) },
            { "g3ppDeliverTimeOptions", Json::array({ jsd, xsd }) }, { "g3ppGoodClassCount", 1 },
            { "g3ppGoodsCount", 2 },
            { "isConfirm", Json::array({ option("Y", "是", false), option("N", "否", false) }) } };
    }
};

TEST_F(TLPuTongPeiSongFangShiVCTest, OneOwnGroupWithPickUpOpensInModeTwoAndTapsSwitchModes)
{
    auto screen = open(presaleReply(Json::array({ ownGroup(true, Json::array({ store("P1", false) })) })));
    EXPECT_EQ(paths(), std::vector<std::string> { "/mobile/presell/checkout/orderShippingInfo.jsp" });
    EXPECT_TRUE(bodies().at(0).is_null() || bodies().at(0).empty()) << bodies().at(0);
    EXPECT_EQ(pageViews(), std::vector<std::string> { "购物流程:普通:填写订单:配送方式" });
    // Pick-up chosen in the only group gives mode 2, where the time, g3pp and phone sections are
    // left out.
    EXPECT_EQ(screen->showType, 2);
    EXPECT_EQ(sections(*screen), 2);
    // One entry per section with choices, in order: the group's methods, the time options, the
    // g3pp options and the phone confirmation. The hidden sections keep their flags in mode 2, so
    // WORKDAY is still chosen after switching back.
    EXPECT_EQ(screen->xuanZeArray, Json::parse(R"([["N","Y"],["Y","N"],["N","N"],["N","N"]])"));

    tap(*screen, 0, 1);
    EXPECT_EQ(screen->showType, 1);
    EXPECT_EQ(sections(*screen), 1 + 4);
    EXPECT_FALSE(screen->sheetMenDian_);

    tap(*screen, 0, 2);
    EXPECT_EQ(screen->showType, 2);
    ASSERT_TRUE(screen->sheetMenDian_);
    EXPECT_TRUE(screen->sheetMenDian_->isVisible);
    // Tapping the chosen pick-up row again shows the sheet again.
    auto first = screen->sheetMenDian_;
    tap(*screen, 0, 2);
    EXPECT_NE(screen->sheetMenDian_, first);

    auto twoGroups = open(presaleReply(Json::array({ ownGroup(false, Json::array({ store("P1", false) })),
        group("G2", false, Json::array({ method("SHOP", "商家配送", "12", true) })) })));
    EXPECT_EQ(twoGroups->showType, 1);
    tap(*twoGroups, 0, 2);
    // With a second group that still has to be delivered, choosing pick-up opens the sheet and
    // moves the flag but does not switch to mode 2.
    EXPECT_EQ(twoGroups->showType, 1);
    EXPECT_TRUE(twoGroups->sheetMenDian_);
    EXPECT_EQ(twoGroups->xuanZeArray[0], Json::parse(R"(["N","Y"])"));
}

TEST_F(TLPuTongPeiSongFangShiVCTest, TheStoreSheetOffersNineRowsAndMarksTheChosenStoreById)
{
    Json stores = Json::array();
    for (int index = 0; index < 12; ++index)
        stores.push_back(store("P" + std::to_string(index), false));
    // Two stores lose their ids, so that the matching by id can be seen on records that have none.
    stores[4].erase("storeId");
    stores[7].erase("storeId");
    auto screen = open(presaleReply(Json::array({ ownGroup(true, stores) })));
    screen->xuanZeZiTiMenDianBtn();
    auto& table = *screen->xuanZeZiTiMenDian_TV;
    EXPECT_EQ(table.numberOfRowsInSection(0), 9);
    // One address line at font 14 is 17 high, plus 70.
    EXPECT_EQ(screen->tableViewHeightForRowAtIndexPath(table, NSIndexPath::indexPathForRow(8, 0)), 17 + 70);

    auto few
        = open(presaleReply(Json::array({ ownGroup(true, Json::array({ store("A", false), store("B", false) })) })));
    few->xuanZeZiTiMenDianBtn();
    // The row count stays at nine even for two stores. The rows beyond the last store get height 0
    // instead of being left out.
    EXPECT_EQ(few->xuanZeZiTiMenDian_TV->numberOfRowsInSection(0), 9);
    EXPECT_EQ(few->tableViewHeightForRowAtIndexPath(*few->xuanZeZiTiMenDian_TV, NSIndexPath::indexPathForRow(2, 0)), 0);

    // A store without an id matches every other store without one.
    screen->tableViewDidSelectRowAtIndexPath(table, NSIndexPath::indexPathForRow(4, 0));
    std::string marks;
    for (auto& record : screen->tuloStoreList)
        marks += record["selected"].get<std::string>();
    // The marks stand at positions 4 and 7, the two stores without ids, although only row 4 was
    // tapped. The store kept for display is still the tapped one.
    EXPECT_EQ(marks, "NNNNYNNYNNNN");
    EXPECT_EQ(screen->menDian["storeName"], "门店P4");
    EXPECT_FALSE(screen->sheetMenDian_->isVisible);
    // A mode 2 record has just these four fields and carries no delivery time. The chosen store
    // has no id, so tuloStore goes out empty.
    EXPECT_EQ(leave(screen),
        (Json::array({ { { "shippingGroupId", "G1" }, { "shippingMethod", "Tulo Picking Up" }, { "comments", "" },
            { "tuloStore", "" } } })));
}

TEST_F(TLPuTongPeiSongFangShiVCTest, CalendarChoicesResetOtherDaysChooseTheLastOptionAndShareOneTime)
{
    auto screen = open(
        presaleReply(Json::array({ group("G2", false, Json::array({ method("SHOP", "商家配送", "0", true) })) })));
    screen->yuNengTimeBtn();
    ASSERT_TRUE(screen->yunNengShiJian_TV);
    // One row per day and one flag per slot: "Y" is chosen, "N" is free and "0" cannot be chosen.
    EXPECT_EQ(screen->yunNengShiJian, Json::parse(R"([["N","N","0"],["N","N","N"]])"));
    screen->changeTime(Json::array({ "N", "Y", "0" }), 0);
    // A choice closes the sheet, so the calendar is opened again before the next one.
    screen->yuNengTimeBtn();
    screen->changeTime(Json::array({ "N", "N", "Y" }), 1);
    // Choosing on the second day takes back the "Y" of the first day but leaves its "0" alone, so
    // an unavailable slot does not become free.
    EXPECT_EQ(screen->yunNengShiJian, Json::parse(R"([["N","N","0"],["N","N","Y"]])"));
    EXPECT_EQ(screen->fixedTime, "D2");
    EXPECT_EQ(screen->userDeliveryTimeslot, "ev");
    EXPECT_EQ(screen->yunNengTime, "第2天 ev点");
    // A calendar choice also selects the last option of its list, here SLOT in place of WORKDAY.
    EXPECT_EQ(screen->xuanZeArray[1], Json::parse(R"(["N","Y"])"));
    EXPECT_FALSE(screen->sheetSMI_->isVisible);

    // The g3pp calendar takes the one time pair: the timed choice is gone, its shown text stays.
    screen->xianShiDaBtn();
    EXPECT_EQ(screen->xianShiDShiJian, Json::parse(R"([["N","N"],["N","N"]])"));
    screen->changeXianShiDaTime(Json::array({ "Y", "N" }), 0);
    EXPECT_EQ(std::make_pair(screen->fixedTime, screen->userDeliveryTimeslot),
        std::make_pair(std::string("D1"), std::string("x")));
    // XSD is the last of the g3pp options, so it is selected in the same way.
    EXPECT_EQ(screen->xuanZeArray[2], Json::parse(R"(["N","Y"])"));
    EXPECT_EQ(screen->yunNengTime, "第2天 ev点");
}

TEST_F(TLPuTongPeiSongFangShiVCTest, LeavingChecksStoreThenTimeThenRemarkAndShapesTheRecordsByMode)
{
    // One reply serves all cases, since opening a screen only sets the answer for the query path.
    reply("/presell/checkout/saveShippingmethod.jsp", R"({"isSuccess":"Y"})");
    struct Case {
        const char* name;
        Json reply;
        std::function<void(TLPuTongPeiSongFangShiVC&)> picks;
        std::string toast; // Empty: the save goes out with the records.
        Json records;
    };
    // Takes the reply by value, so each case edits its own copy. Without the g3pp list its section
    // disappears and the sections below move up by one.
    auto onlyTimed = [](Json reply) {
        reply.erase("g3ppDeliverTimeOptions");
        return reply;
    };
    auto withoutPhone = [](Json reply) {
        reply.erase("isConfirm");
        return reply;
    };
    Json shop = group("G2", false, Json::array({ method("SHOP", "商家配送", "0", true) }));
    // Each case with a toast breaks one check, and the others list the exact records. A record
    // gets callconfirm only when the reply has isConfirm, and g3ppDeliveryType only when a g3pp
    // option is chosen. The remark of 16 is set directly on the field, past the check made while
    // typing, so only the check on leaving can stop it.
    std::vector<Case> cases {
        { "pick-up without a store", presaleReply(Json::array({ ownGroup(true, Json::array({ store("P1", false) })) })),
            nullptr, "请选择自提门店", {} },
        { "SLOT without a time", onlyTimed(presaleReply(Json::array({ shop }))),
            [](TLPuTongPeiSongFangShiVC& screen) { tap(screen, 1, 2); }, "请指定送货时间", {} },
        { "a remark of 16", withoutPhone(presaleReply(Json::array({ shop }))),
            [](TLPuTongPeiSongFangShiVC& screen) { remark(screen).setText("一二三四五六七八九十一二三四五六"); },
            "订单备注不能超过15个字", {} },
        { "SLOT with a slot marked in the reply",
            [&] {
                auto reply = onlyTimed(withoutPhone(presaleReply(Json::array({ shop }))));
                // Marks the first slot of the second day in the SLOT option, which is where the
                // expected D2 and am come from.
                reply["deliverTimeOptions"][1]["fixDeliveryOptions"][1]["slots"][0]["selected"] = "Y";
                return reply;
            }(),
            [](TLPuTongPeiSongFangShiVC& screen) {
                tap(screen, 1, 2);
                // The sheet is closed without a choice, so the time that is sent can only be the
                // one marked in the reply.
                screen.sheetSMI_->close(nullptr);
                // The padding is an ordinary space, a full-width space and a tab, and all three
                // have to be trimmed from the saved comment.
                remark(screen).setText(" 　放门口\t");
            },
            "",
            Json::array({ { { "shippingGroupId", "G2" }, { "shippingMethod", "SHOP" }, { "comments", "放门口" },
                { "userDeliveryType", "SLOT" }, { "fixedTime", "D2" }, { "userDeliveryTimeslot", "am" } } }) },
        { "SLOT and JSD: the first day and slot of JSD, no time check", presaleReply(Json::array({ shop })),
            [](TLPuTongPeiSongFangShiVC& screen) {
                tap(screen, 1, 2);
                screen.sheetSMI_->close(nullptr);
                // JSD needs no choice of time: its first day and slot, D1 and j1, fill the shared
                // pair. SLOT remains the delivery type although no slot of its own was chosen.
                tap(screen, 2, 1);
            },
            "",
            Json::array({ { { "shippingGroupId", "G2" }, { "shippingMethod", "SHOP" }, { "comments", "" },
                { "userDeliveryType", "SLOT" }, { "fixedTime", "D1" }, { "userDeliveryTimeslot", "j1" },
                { "callconfirm", "" }, { "g3ppDeliveryType", "JSD" } } }) },
        { "XSD needs its time", presaleReply(Json::array({ shop })),
            [](TLPuTongPeiSongFangShiVC& screen) { tap(screen, 2, 2); }, "请指定送货时间", {} },
        { "an own group with its store",
            presaleReply(Json::array({ ownGroup(false, Json::array({ store("P1", true) })), shop })),
            [](TLPuTongPeiSongFangShiVC& screen) { tap(screen, 4, 2); }, "",
            Json::array({ { { "shippingGroupId", "G1" }, { "shippingMethod", "Tulo Express" }, { "comments", "" },
                              { "tuloStore", "P1" }, { "userDeliveryType", "WORKDAY" }, { "fixedTime", "" },
                              { "userDeliveryTimeslot", "" }, { "callconfirm", "N" } },
                { { "shippingGroupId", "G2" }, { "shippingMethod", "SHOP" }, { "comments", "" },
                    { "userDeliveryType", "WORKDAY" }, { "fixedTime", "" }, { "userDeliveryTimeslot", "" },
                    { "callconfirm", "N" } } }) },
        { "no option lists at all", Json { { "isSuccess", "Y" }, { "shopCartDeliverInfoList", Json::array({ shop }) } },
            nullptr, "",
            Json::array(
                { { { "shippingGroupId", "G2" }, { "shippingMethod", "SHOP" }, { "comments", "" }, { "tuloStore", "" },
                    { "userDeliveryType", "" }, { "fixedTime", "" }, { "userDeliveryTimeslot", "" } } }) },
    };
    for (auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        auto screen = open(entry.reply);
        // Cases without picks test the choices that come with the reply.
        if (entry.picks)
            entry.picks(*screen);
        auto sent = leave(screen);
        if (!entry.toast.empty()) {
            // A refused leave sends nothing and keeps the screen on top, so the user can correct
            // the entry.
            EXPECT_FALSE(sent);
            EXPECT_TRUE(TestSupport::runUntil([&] { return shows(entry.toast); }, 3));
            EXPECT_EQ(navigation->topViewController(), screen);
        } else {
            EXPECT_EQ(sent, entry.records);
            EXPECT_TRUE(TestSupport::runUntil([&] { return navigation->topViewController() == opener; }, 3));
            EXPECT_TRUE(TestSupport::runUntil([&] { return shows("保存成功"); }, 3));
        }
        // A refused case leaves its screen on the stack, and it has to go before the next case
        // opens another.
        navigation->popToRootViewControllerAnimated(false);
    }
}

TEST_F(TLPuTongPeiSongFangShiVCTest, AFailedSaveStillClosesAndTheOrdinaryPathsServeTheOtherFillOrder)
{
    reply("/order/checkout/saveShippingmethod.jsp", R"({"isSuccess":"N","failReason":"保存失败了"})");
    // The reply has no groups, which gives mode 0 and a table without sections.
    auto screen = open(Json { { "isSuccess", "Y" } }, false);
    EXPECT_EQ(screen->showType, 0);
    EXPECT_EQ(sections(*screen), 0);
    // Leaving still sends a save here, with an empty list of groups.
    EXPECT_EQ(leave(screen), Json::array());
    EXPECT_EQ(paths(), std::vector<std::string> { "/mobile/order/checkout/saveShippingmethod.jsp" });
    EXPECT_TRUE(TestSupport::runUntil([&] { return navigation->topViewController() == opener; }, 3));
    // The failure does not hold the user on the screen. The missing success text is what sets it
    // apart from a completed save.
    EXPECT_FALSE(shows("保存成功"));

    auto other = open(
        presaleReply(Json::array({ group("G2", false, Json::array({ method("SHOP", "商家配送", "0", true) })) })),
        false);
    auto button = UIButton::buttonWithType(UIButtonType::Custom);
    // The button's tag is the group number, and the list receives it as the section of its index.
    button->tag = 0;
    other->enterShopListBtn(*button);
    auto list = dynamicCast<TLPeiSongFangShiShangPinListVC>(navigation->topViewController());
    ASSERT_TRUE(list);
    EXPECT_EQ(list->fromTypeVC, 0);
    EXPECT_FALSE(list->isG3PP);
    EXPECT_EQ(list->index->section(), 0);
    // The goods list has to go first, so that the help page opens from the delivery screen.
    navigation->popViewControllerAnimated(false);
    other->enterHelpBtn(*button);
    auto help = dynamicCast<TLWebViewController>(navigation->topViewController());
    ASSERT_TRUE(help);
    EXPECT_NE(help->strCurUrl.find("/g3pp_help.html?"), std::string::npos) << help->strCurUrl;
}

TEST_F(TLPuTongPeiSongFangShiVCTest, TheRemarkFieldRefusesTheSixteenthCharacterAndALongPaste)
{
    auto screen = open(
        presaleReply(Json::array({ group("G2", false, Json::array({ method("SHOP", "商家配送", "0", true) })) })));
    auto& field = remark(*screen);
    field.setText("一二三四五六七八九十一二三四");
    // The fallback in each check is the opposite of what is expected, so a missing answer fails
    // the test. The limit counts characters, not bytes: these 14 take 42 bytes in UTF-8, and a
    // fifteenth is still accepted.
    EXPECT_TRUE(screen->textField(field, NSMakeRange(14, 0), "五").value_or(false));
    field.setText("一二三四五六七八九十一二三四五");
    EXPECT_FALSE(screen->textField(field, NSMakeRange(15, 0), "六").value_or(true));
    // Deleting sends an empty replacement and has to work at the limit, or a full field could not
    // be corrected.
    EXPECT_TRUE(screen->textField(field, NSMakeRange(14, 1), "").value_or(false));
    field.setText("一二三");
    // The paste has 13 characters, so 3 + 13 = 16 is refused as a whole and not cut to fit.
    EXPECT_FALSE(screen->textField(field, NSMakeRange(3, 0), "四五六七八九十一二三四五六").value_or(true));
    // The replaced range is not subtracted: typing over a selection at the limit is refused too.
    field.setText("一二三四五六七八九十一二三四五");
    EXPECT_FALSE(screen->textField(field, NSMakeRange(0, 1), "甲").value_or(true));

    field.setText(" 放门口 ");
    // The return key stores the trimmed text as the remark, without waiting for the screen to be
    // left.
    screen->textFieldShouldReturn(field);
    EXPECT_EQ(screen->shuRuNeiRong, "放门口");
}

}
