/*
 * Runs the subsidy checkout's delivery screen against canned replies. A test builds a JSON reply,
 * edits it, opens the screen on it and calls the screen's tap handlers directly. It then checks
 * row heights, cell text, `dictResult_` or the body of the save request. `dictResult_` is the
 * state these share: the info reply fills it, taps write their choices into it, and the save sends
 * what was chosen. Tests address it by position, so the order of groups, methods and options in
 * the base reply matters.
 */
#include "tests/checkout/DeliveryScreens.h"

#include "src/checkout/options/OptionButtonFlow.h"
#include "src/checkout/options/TLFSMIButton.h"
#include "src/checkout/subsidy/TLFJNPTPeiSongFangShiVC.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLCActionSheet.h"
#include "src/ui/controls/TLFXSDButton.h"

#include "platform/core/ClassRegistry.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UITableViewCell.h"

namespace {

constexpr const char* infoPath = "/order/checkoutV2/allowance/shippingMethodInfo.jsp";
constexpr const char* subsidyDeliverySavePath = "/order/checkout/saveShippingmethod.jsp";

class SubsidyDeliveryTest : public DeliveryScreenTest {
protected:
    // A platform group with express chosen and pick-up at `storeCount` stores, and a shop group at 12.50.
    static Json subsidyReply(size_t storeCount = 2)
    {
        // In the platform group method 0 is express and method 1 is pick-up; the tests move the
        // choice between them by these indexes. Only pick-up carries a store list here.
        Json pickUp = method("Tulo Picking Up", "门店自提", "0", false);
        pickUp["tuloStoreList"] = Json::array();
        // Store codes start at 1 while indexes start at 0: `tuloStoreList[1]` is P2. All are
        // served unselected, so a test that needs a chosen store marks it itself.
        for (size_t index = 0; index < storeCount; ++index)
            pickUp["tuloStoreList"].push_back(store("P" + std::to_string(index + 1), false));
        // The phone entry is served with code N and unselected, yet an untouched save sends
        // `callconfirm` N: the code is what counts there, not the flag.
        return { { "isSuccess", "Y" },
            { "shopCartDeliverInfoList",
                Json::array({ group("G1", true, Json::array({ method("Tulo Express", "途洛快递", "0", true), pickUp })),
                    group("G2", false, Json::array({ method("SHOP", "商家快递", "12.50", true) })) }) },
            { "deliverTimeOptions",
                Json::array({ option("WORKDAY", "工作日送货", true), option("SLOT", "指定时间", false) }) },
            { "isConfirm", Json::array({ option("N", "否", false) }) } };
    }

    // Pushes a screen loaded with the given reply. Both replies are registered before the push,
    // since the screen asks for its info by itself once shown. The wait ends when `dictResult_`
    // becomes an object; handlers called earlier would find no groups. The checks are EXPECT
    // because ASSERT cannot be used in a function that returns a value.
    Ref<TLFJNPTPeiSongFangShiVC> open(const Json& reply)
    {
        this->reply(infoPath, reply.dump());
        this->reply(subsidyDeliverySavePath, R"({"isSuccess":"Y"})");
        auto screen = dynamicCast<TLFJNPTPeiSongFangShiVC>(ClassRegistry::shared().create("TLFJNPTPeiSongFangShiVC"));
        EXPECT_TRUE(screen);
        push(screen);
        EXPECT_TRUE(TestSupport::runUntil([&] { return screen->dictResult_.is_object(); }, 3));
        return screen;
    }

    // A row for which the screen gives no height becomes -1, so it can't pass for a hidden row,
    // whose height is 0. The arguments run section, row, the reverse of `indexPathForRow`.
    static double height(TLFJNPTPeiSongFangShiVC& screen, long section, long row = 0)
    {
        return screen.tableViewHeightForRowAtIndexPath(*screen.sbTableView, NSIndexPath::indexPathForRow(row, section))
            .value_or(-1);
    }

    static Ref<UITableViewCell> cell(TLFJNPTPeiSongFangShiVC& screen, long section, long row = 0)
    {
        return screen.tableViewCellForRowAtIndexPath(*screen.sbTableView, NSIndexPath::indexPathForRow(row, section));
    }

    // Stands in for a tap on a method in a card. `row` is the group's index in
    // `shopCartDeliverInfoList`, passed as text, which lets a test send a value that is no number.
    static Ref<TLBButton> methodTap(const std::string& code, const std::string& row)
    {
        auto button = TLBButton::getWithFrame(CGRectZero);
        button->mdicParam() = Json { { "shippingMethod", code }, { "row", row } };
        return button;
    }

    // `date` is the zero-based index of the day and `code` the slot within it: `slot(1, "pm")` is
    // the second day's pm.
    static Ref<TLFSMIButton> slot(long long date, const std::string& code)
    {
        auto button = std::make_shared<TLFSMIButton>();
        button->intRow = date;
        button->code = code;
        return button;
    }

    // Expected heights take the label block from the layout function itself, so they hold whatever
    // the text measures; only the spacing around it is written out as numbers.
    static double flow(const std::vector<std::string>& labels) { return OptionButtonFlow::blockHeight(labels, 320); }

    // Submits the screen and returns the body this sent, or a null Json when nothing went out.
    // Comparing with the count taken beforehand keeps the body of an earlier request, such as the
    // info call, from being taken for the save. It relies on `bodies()` having one entry for each
    // request.
    Json save(TLFJNPTPeiSongFangShiVC& screen)
    {
        auto before = backEnd.requests().size();
        screen.submitOrderBtnClick(*TLBButton::getWithFrame(CGRectZero));
        TestSupport::settleNetwork();
        auto sent = bodies();
        return sent.size() > before ? sent.back() : Json();
    }
};

// Sections 0, 2, 3 and 5 have fixed heights for this reply. Section 1 holds the delivery times and
// depends on which of the two option lists are filled, which the table of cases covers.
TEST_F(SubsidyDeliveryTest, TheSubsidyInfoIsReadWithoutParametersAndTheSectionsFollowTheReply)
{
    auto screen = open(subsidyReply());
    EXPECT_EQ(paths().front(), std::string("/mobile") + infoPath);
    EXPECT_EQ(bodies().front(), Json::object());
    EXPECT_EQ(screen->numberOfSectionsInTableView(*screen->sbTableView), 6);
    EXPECT_TRUE(UIDriver::findByText(cell(*screen, 0), TLFJNPTPeiSongFangShiVC::auditNotice));
    // Pairs of section and height. The array holds doubles, hence the cast back to an index.
    const double fixed[][2] = { { 0, 38 }, { 2, 65 }, { 3, 30 }, { 5, 101 } };
    for (auto& [section, expected] : fixed)
        EXPECT_EQ(height(*screen, static_cast<long>(section)), expected) << section;

    Json one = option("XSD", "限时达", true);
    Json two = option("JSD", "计时达", false);
    struct Case {
        const char* name;
        Json ordinary, g3pp;
        double expected;
    };
    auto ordinary = Json::array({ option("WORKDAY", "工作日送货", true), option("SLOT", "指定时间", false) });
    auto labels = flow({ "工作日送货", "指定时间" });
    // With or without ordinary options, a second large-appliance option adds 34: 107 becomes 141,
    // and 150 becomes 184. With both lists empty the section collapses to 0.
    const Case cases[] = {
        { "none", Json::array(), Json::array(), 0 },
        { "ordinary only", ordinary, Json::array(), labels + 44 + 15 },
        { "one large-appliance option", Json::array(), Json::array({ one }), 107 },
        { "two large-appliance options", Json::array(), Json::array({ one, two }), 141 },
        { "both, one large-appliance option", ordinary, Json::array({ one }), 150 + labels + 15 },
        { "both, two large-appliance options", ordinary, Json::array({ one, two }), 184 + labels + 15 },
    };
    for (auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        auto reply = subsidyReply();
        reply["deliverTimeOptions"] = entry.ordinary;
        reply["g3ppDeliverTimeOptions"] = entry.g3pp;
        auto shown = open(reply);
        EXPECT_EQ(height(*shown, 1), entry.expected);
        // Takes the screen off again so that the next case doesn't open on top of it.
        navigation->popToRootViewControllerAnimated(false);
    }
}

TEST_F(SubsidyDeliveryTest, PickUpHidesTimeAndPhoneUntilAPlatformMethodReplacesIt)
{
    auto reply = subsidyReply();
    // The base reply has express chosen, so both flags are changed to leave exactly one method
    // selected in the group.
    reply["shopCartDeliverInfoList"][0]["shippingMethodArray"][0]["selected"] = "N";
    reply["shopCartDeliverInfoList"][0]["shippingMethodArray"][1]["selected"] = "Y";
    auto screen = open(reply);
    EXPECT_EQ(height(*screen, 1), 0);
    EXPECT_EQ(height(*screen, 2), 0);

    // A shop's method leaves the rows hidden; platform express shows them; pick-up hides them again.
    screen->shippingMethodBtn(*methodTap("SHOP", "1"));
    EXPECT_EQ(height(*screen, 2), 0);
    screen->shippingMethodBtn(*methodTap("Tulo Express", "0"));
    EXPECT_EQ(height(*screen, 2), 65);
    // Choosing express must also clear pick-up, or the group would have two chosen methods.
    EXPECT_EQ(screen->dictResult_["shopCartDeliverInfoList"][0]["shippingMethodArray"][1]["selected"], "N");
    screen->shippingMethodBtn(*methodTap("Tulo Picking Up", "0"));
    EXPECT_EQ(height(*screen, 2), 0);

    // A row outside the current groups, or not a number, changes nothing.
    for (auto* row : { "2", "-1", "x", "" }) {
        // Pick-up is chosen at this point, so express reads N. The groups have indexes 0 and 1,
        // which makes 2 the first one outside. Text such as "x" read as 0 would select express in
        // the first group and show up here.
        screen->shippingMethodBtn(*methodTap("Tulo Express", row));
        EXPECT_EQ(screen->dictResult_["shopCartDeliverInfoList"][0]["shippingMethodArray"][0]["selected"], "N") << row;
    }
}

// Section 4 has one row per group. 153 is the height of a platform card with nothing chosen;
// express adds 27, pick-up 51, and pick-up with a store 89. The shop's card stays at 153 whatever
// the platform group does.
TEST_F(SubsidyDeliveryTest, CardHeightsFollowTheChosenPlatformMethod)
{
    struct Case {
        const char* name;
        // Edits the reply before the screen is opened, so the heights come from served data and
        // not from taps.
        std::function<void(Json&)> change;
        double platform;
    };
    auto pickUp = [](Json& reply) {
        auto& methods = reply["shopCartDeliverInfoList"][0]["shippingMethodArray"];
        methods[0]["selected"] = "N";
        methods[1]["selected"] = "Y";
    };
    const Case cases[] = {
        { "express", [](Json&) {}, 180 },
        { "pick-up without a store", pickUp, 204 },
        { "pick-up with a store",
            [&](Json& reply) {
                // Pick-up has to be chosen as well: the store alone would leave the card at
                // express height.
                pickUp(reply);
                reply["shopCartDeliverInfoList"][0]["shippingMethodArray"][1]["tuloStoreList"][1]["selected"] = "Y";
            },
            242 },
        { "nothing chosen",
            [](Json& reply) { reply["shopCartDeliverInfoList"][0]["shippingMethodArray"][0]["selected"] = "N"; }, 153 },
    };
    for (auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        auto reply = subsidyReply();
        entry.change(reply);
        auto screen = open(reply);
        EXPECT_EQ(height(*screen, 4, 0), entry.platform);
        EXPECT_EQ(height(*screen, 4, 1), 153);
        navigation->popToRootViewControllerAnimated(false);
    }

    // A shop's freight shows with the yuan sign; the platform's nothing-to-pay as "免运费".
    auto screen = open(subsidyReply());
    EXPECT_TRUE(UIDriver::findByText(cell(*screen, 4, 1), "商家快递 ¥12.50"));
    EXPECT_TRUE(UIDriver::findByText(cell(*screen, 4, 0), "途洛快递 免运费"));
    EXPECT_TRUE(UIDriver::findByText(cell(*screen, 4, 0), "大家电商品配送时部分偏远地区需额外收取远程费"));
}

// The save sends one record per group, in the order of the reply. Remark, phone flag and delivery
// type are common to both records. Store, large-appliance type, date and slot appear only in the
// platform's, and a key without a value is left out instead of being sent empty.
TEST_F(SubsidyDeliveryTest, TheSaveSendsEveryGroupsRecord)
{
    // Adds two large-appliance options, neither selected. JSD has two days, a and b on the first,
    // c and d on the second, so its last slot is d on D2.
    auto g3pp = [](Json& reply) {
        Json jsd = option("JSD", "计时达", false);
        jsd["fixDeliveryOptions"] = days({ { "a", "b" }, { "c", "d" } });
        Json xsd = option("XSD", "限时达", false);
        xsd["fixDeliveryOptions"] = days({ { "x" } });
        reply["g3ppDeliverTimeOptions"] = Json::array({ jsd, xsd });
    };
    // The shop's record in the cases where neither the remark, the phone flag nor the delivery
    // type changes.
    Json shop { { "shippingGroupId", "G2" }, { "callconfirm", "N" }, { "shippingMethod", "SHOP" },
        { "userDeliveryType", "WORKDAY" } };
    struct Case {
        const char* name;
        std::function<void(Json&)> reply;
        // Taps made after loading; null where the reply alone decides the result.
        std::function<void(TLFJNPTPeiSongFangShiVC&)> picks;
        Json platform;
        Json shop;
    };
    std::vector<Case> cases {
        { "as served", [](Json&) {}, nullptr,
            { { "shippingGroupId", "G1" }, { "callconfirm", "N" }, { "shippingMethod", "Tulo Express" },
                { "userDeliveryType", "WORKDAY" } },
            shop },
        { "a remark of 15 with spaces is sent as typed; the phone check flips both flags",
            [](Json& reply) { reply["comments"] = "  一二三四五六七八九十一二三四五  "; },
            [](TLFJNPTPeiSongFangShiVC& screen) { screen.phoneBtn(*TLBButton::getWithFrame(CGRectZero)); },
            { { "shippingGroupId", "G1" }, { "comments", "  一二三四五六七八九十一二三四五  " }, { "callconfirm", "Y" },
                { "shippingMethod", "Tulo Express" }, { "userDeliveryType", "WORKDAY" } },
            { { "shippingGroupId", "G2" }, { "comments", "  一二三四五六七八九十一二三四五  " }, { "callconfirm", "Y" },
                { "shippingMethod", "SHOP" }, { "userDeliveryType", "WORKDAY" } } },
        { "a phone code other than Y or N is not sent", [](Json& reply) { reply["isConfirm"][0]["code"] = "?"; },
            nullptr,
            { { "shippingGroupId", "G1" }, { "shippingMethod", "Tulo Express" }, { "userDeliveryType", "WORKDAY" } },
            { { "shippingGroupId", "G2" }, { "shippingMethod", "SHOP" }, { "userDeliveryType", "WORKDAY" } } },
        { "a store chosen under pick-up stays with express; JSD sends its last slot; shops only five keys",
            [&](Json& reply) {
                g3pp(reply);
                // Marks P2 while express remains the chosen method; the platform record still
                // carries `tuloStore` P2.
                reply["shopCartDeliverInfoList"][0]["shippingMethodArray"][1]["tuloStoreList"][1]["selected"] = "Y";
                // Gives the shop's method a chosen store too, to show that S9 doesn't reach the
                // shop's record.
                reply["shopCartDeliverInfoList"][1]["shippingMethodArray"][0]["tuloStoreList"]
                    = Json::array({ store("S9", true) });
            },
            [](TLFJNPTPeiSongFangShiVC& screen) {
                // JSD and XSD share one handler, which tells them apart by the button's code. No
                // slot is picked here, so the date and slot in the record are the defaults.
                auto jsd = std::make_shared<TLFXSDButton>();
                jsd->code = "JSD";
                screen.selectJXSDBtn(*jsd);
            },
            { { "shippingGroupId", "G1" }, { "callconfirm", "N" }, { "shippingMethod", "Tulo Express" },
                { "userDeliveryType", "WORKDAY" }, { "tuloStore", "P2" }, { "g3ppDeliveryType", "JSD" },
                { "fixedTime", "D2" }, { "userDeliveryTimeslot", "d" } },
            shop },
        { "SLOT sends its date and slot only without large-appliance options",
            [](Json& reply) {
                // A single day, so the pick at date index 0 is sent as D1.
                reply["deliverTimeOptions"][1]["fixDeliveryOptions"] = days({ { "am", "pm" } });
            },
            [](TLFJNPTPeiSongFangShiVC& screen) {
                auto tap = TLBButton::getWithFrame(CGRectZero);
                tap->mdicParam() = Json { { "code", "SLOT" } };
                // The option is chosen before the slot, as a user would do it: the slot sheet
                // belongs to SLOT.
                screen.peiSongSJBtn(*tap);
                screen.xuanZeSMIBtn(*slot(0, "pm"));
            },
            { { "shippingGroupId", "G1" }, { "callconfirm", "N" }, { "shippingMethod", "Tulo Express" },
                { "userDeliveryType", "SLOT" }, { "fixedTime", "D1" }, { "userDeliveryTimeslot", "pm" } },
            { { "shippingGroupId", "G2" }, { "callconfirm", "N" }, { "shippingMethod", "SHOP" },
                { "userDeliveryType", "SLOT" } } },
    };
    for (auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        auto reply = subsidyReply();
        entry.reply(reply);
        auto screen = open(reply);
        if (entry.picks)
            entry.picks(*screen);
        auto sent = save(*screen);
        EXPECT_EQ(sent, (Json { { "shippingGroups", Json::array({ entry.platform, entry.shop }) } }));
        // A successful save returns to the opener by itself. Waiting for it also clears the stack
        // for the next case, which is why this loop has no pop.
        EXPECT_TRUE(TestSupport::runUntil([&] { return navigation->topViewController() == opener; }, 2));
    }

    // 16 characters are refused on the device; no groups still send an empty list.
    auto reply = subsidyReply();
    // The limit counts characters without the surrounding spaces. These are 16 between two spaces
    // and are refused; the accepted remark above has 15 between two pairs of spaces, 19 as typed.
    reply["comments"] = " 一二三四五六七八九十一二三四五六 ";
    auto refused = open(reply);
    EXPECT_TRUE(save(*refused).is_null());
    EXPECT_TRUE(TestSupport::runUntil([&] { return shows("订单备注不能超过15个字"); }, 3));
    // A refused save leaves the screen up, so it is removed by hand.
    navigation->popToRootViewControllerAnimated(false);
    reply = subsidyReply();
    reply.erase("shopCartDeliverInfoList");
    EXPECT_EQ(save(*open(reply)), (Json { { "shippingGroups", Json::array() } }));
}

TEST_F(SubsidyDeliveryTest, SlotSheetsWriteTheirOwnOptionOnly)
{
    auto reply = subsidyReply();
    // The second list names taken slots as day index plus code: "0pm" is the first day's pm. For
    // XSD below, "1x" and "1y" take the whole second day.
    reply["deliverTimeOptions"][1]["fixDeliveryOptions"] = days({ { "am", "pm" }, { "am", "pm" } }, { "0pm" });
    Json xsd = option("XSD", "限时达", false);
    xsd["fixDeliveryOptions"] = days({ { "x", "y" }, { "x", "y" } }, { "1x", "1y" });
    reply["g3ppDeliverTimeOptions"] = Json::array({ xsd });
    auto screen = open(reply);

    auto tap = TLBButton::getWithFrame(CGRectZero);
    tap->mdicParam() = Json { { "code", "SLOT" } };
    screen->peiSongSJBtn(*tap);
    ASSERT_TRUE(screen->sheetSMI_);
    EXPECT_EQ(screen->tableViewNumberOfRowsInSection(*screen->SMI_TV, 0), 2);
    screen->xuanZeSMIBtn(*slot(0, "am"));
    // The second pick replaces the first: am on day 1 goes back to N, and the option's label names
    // day 2.
    screen->xuanZeSMIBtn(*slot(1, "pm"));
    auto& smi = screen->dictResult_["deliverTimeOptions"][1];
    EXPECT_EQ(smi["label"], "第2天 pm点");
    EXPECT_EQ(smi["fixDeliveryOptions"][0]["slots"][0]["selected"], "N");
    EXPECT_EQ(smi["fixDeliveryOptions"][1]["slots"][1]["selected"], "Y");
    EXPECT_FALSE(screen->sheetSMI_->isVisible);
    EXPECT_EQ(screen->dictResult_["g3ppDeliverTimeOptions"][0]["label"], "限时达");

    // The XSD sheet: a date with every slot taken shows only untappable slots; a pick leaves the ordinary options.
    auto ordinaryBefore = screen->dictResult_["deliverTimeOptions"];
    auto xsdTap = std::make_shared<TLFXSDButton>();
    xsdTap->code = "XSD";
    screen->selectJXSDBtn(*xsdTap);
    ASSERT_TRUE(screen->sheetXSD_);
    auto fullDate = screen->tableViewCellForRowAtIndexPath(*screen->xianShiDa_TV, NSIndexPath::indexPathForRow(1, 0));
    auto slots = UIDriver::findAllByClass(fullDate, "TLFSMIButton");
    // Checked with ASSERT so that the loop below can't pass by finding no buttons.
    ASSERT_EQ(slots.size(), 2u);
    for (auto& view : slots) {
        EXPECT_FALSE(view->userInteractionEnabled);
        EXPECT_EQ(dynamicCast<UIButton>(view)->imageForState(UIControlState::Normal)->name(), "rlbkx");
    }
    screen->xuanZeXSDBtn(*slot(0, "y"));
    EXPECT_EQ(screen->dictResult_["g3ppDeliverTimeOptions"][0]["label"], "第1天 y点");
    EXPECT_EQ(screen->dictResult_["deliverTimeOptions"], ordinaryBefore);
}

TEST_F(SubsidyDeliveryTest, TheStoreSheetShowsNineRowsAndMarksEveryPlatformList)
{
    auto reply = subsidyReply(12);
    // A copy of the first group, so the new id leaves G1 alone. It lands at index 2, after the
    // shop's group.
    Json second = reply["shopCartDeliverInfoList"][0];
    second["shippingGroupId"] = "G3";
    reply["shopCartDeliverInfoList"].push_back(second);
    auto screen = open(reply);
    screen->showMenDianActionTulo(*TLBButton::getWithFrame(CGRectZero));
    ASSERT_TRUE(screen->sheetMenDian_);
    auto& table = *screen->xuanZeZiTiMenDian_TV;
    // The reply has 12 stores, but the table reports 9 rows; index 8 is the last of them and must
    // have a real height.
    EXPECT_EQ(screen->tableViewNumberOfRowsInSection(table, 0), 9);
    EXPECT_GT(screen->tableViewHeightForRowAtIndexPath(table, NSIndexPath::indexPathForRow(8, 0)).value_or(0), 0);

    // Closing with the button changes nothing; row 4 marks store 5 in both platform lists.
    auto before = screen->dictResult_;
    screen->sheetMenDian_->close(nullptr);
    EXPECT_EQ(screen->dictResult_, before);
    screen->showMenDianActionTulo(*TLBButton::getWithFrame(CGRectZero));
    // The table is read from the screen again, since `table` refers to the one from the first
    // opening.
    screen->tableViewDidSelectRowAtIndexPath(*screen->xuanZeZiTiMenDian_TV, NSIndexPath::indexPathForRow(4, 0));
    for (long groupIndex : { 0, 2 }) {
        auto& stores
            = screen->dictResult_["shopCartDeliverInfoList"][groupIndex]["shippingMethodArray"][1]["tuloStoreList"];
        // The eleven other stores must read N, so a pick leaves one store chosen per list.
        for (size_t index = 0; index < stores.size(); ++index)
            EXPECT_EQ(stores[index]["selected"], index == 4 ? "Y" : "N") << groupIndex << " " << index;
    }
    EXPECT_FALSE(screen->sheetMenDian_->isVisible);
}

}
