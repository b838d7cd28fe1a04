/*
 * Runs the delivery options screen against prepared JSON replies and checks what it sends, how
 * tall its rows are, what its buttons say and which flags its picks set. A test edits the JSON
 * from shippingReply(), hands it to open(), and then mostly calls the screen's tap handlers
 * directly with buttons built by hand. The handlers write their picks into the screen's
 * dictResult_, and the rows, heights and shippingGroups() are read back from the screen
 * afterwards. Sent requests pile up in the shared back end, so expected counts include the load
 * that open() causes unless a test clears them first.
 */
#include "tests/checkout/DeliveryScreens.h"

#include "src/checkout/options/DeliveryRecords.h"
#include "src/checkout/options/OptionButtonFlow.h"
#include "src/checkout/options/TLFPeiSongFangShiVC.h"
#include "src/checkout/options/TLFSMIButton.h"
#include "src/checkout/options/TLPeiSongFangShiShangPinListVC.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLCActionSheet.h"
#include "src/ui/controls/TLFXSDButton.h"

#include "platform/core/ClassRegistry.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITableViewCell.h"

namespace {

// Fixture whose helpers replace the table view and the finger: they ask the screen itself for rows
// and heights, and build buttons carrying the data its handlers read.
class TLFPeiSongFangShiVCTest : public DeliveryScreenTest {
protected:
    // Returns the screen once its first load is in. The checks inside are EXPECT and not ASSERT
    // because ASSERT returns without a value and cannot be used in a function that returns one.
    Ref<TLFPeiSongFangShiVC> open(const Json& reply, unsigned long businessType = 1)
    {
        // The parameter hides the fixture's reply() method, hence this->. The answer is registered
        // before the push, since opening the screen sends the load.
        this->reply("/order/checkout/orderShippingInfo.jsp", reply.dump());
        // Opened by name, as the fill order opens it.
        auto screen = dynamicCast<TLFPeiSongFangShiVC>(ClassRegistry::shared().create("TLFPeiSongFangShiVC"));
        EXPECT_TRUE(screen);
        // Must come before the push: the load already carries the business type in its body.
        screen->setBusinessType(businessType);
        push(screen);
        // dictResult_ becomes an object when the reply has been taken over, so this is the sign
        // that rows can be built.
        EXPECT_TRUE(TestSupport::runUntil([&] { return screen->dictResult_.is_object(); }, 3));
        return screen;
    }

    // Builds the row from the present state, so a cell fetched before a pick is out of date and
    // has to be fetched again. The arguments are section then row, while indexPathForRow takes the
    // row first.
    static Ref<UITableViewCell> cell(TLFPeiSongFangShiVC& screen, long section, long row)
    {
        return screen.tableViewCellForRowAtIndexPath(*screen.sbTableView, NSIndexPath::indexPathForRow(row, section));
    }

    // A missing height turns into -1, so it cannot pass for a row that is meant to be 0 high.
    static double height(TLFPeiSongFangShiVC& screen, long section, long row)
    {
        return screen.tableViewHeightForRowAtIndexPath(*screen.sbTableView, NSIndexPath::indexPathForRow(row, section))
            .value_or(-1);
    }

    // The option buttons of a row: title and frame.
    static std::vector<std::pair<std::string, CGRect>> buttons(const Ref<UITableViewCell>& row)
    {
        // The order of the result matters to callers, which take index 1 for the second option and
        // read the titles from left to right.
        std::vector<std::pair<std::string, CGRect>> result;
        for (auto& view : UIDriver::findAllByClass(row, "TLBButtonType31")) {
            auto button = dynamicCast<UIButton>(view);
            result.emplace_back(button->titleForState(UIControlState::Normal), button->frame());
        }
        return result;
    }

    // The handlers for time options and shipping methods find out what was tapped from mdicParam
    // alone, so the button needs neither a frame nor a parent view. The group's row is passed as
    // text, such as "0".
    static Ref<TLBButton> tapped(const Json& parameters)
    {
        auto button = TLBButton::getWithFrame(CGRectZero);
        button->mdicParam() = parameters;
        return button;
    }

    // The day is a zero-based index and the code names the slot within it: slot(1, "pm") is the
    // afternoon slot of the second day, which is saved as D2.
    static Ref<TLFSMIButton> slot(long long day, const std::string& code)
    {
        auto button = std::make_shared<TLFSMIButton>();
        button->intRow = day;
        button->code = code;
        return button;
    }

    // For these options the code alone, JSD or XSD, tells the handler which one was tapped.
    static Ref<TLFXSDButton> g3pp(const std::string& code)
    {
        auto button = std::make_shared<TLFXSDButton>();
        button->code = code;
        return button;
    }

    // Waits for a total since the requests were last cleared, not for that many new ones. More
    // than count also passes, so a test that forbids extra requests has to compare bodies() or
    // paths() exactly.
    void waitForRequests(size_t count)
    {
        EXPECT_TRUE(TestSupport::runUntil([&] { return backEnd.requests().size() >= count; }, 3));
        TestSupport::settleNetwork();
    }
};

TEST_F(TLFPeiSongFangShiVCTest, EveryRequestCarriesTheBusinessTypeAsANumberAndOneLiveRequestPerKind)
{
    // Item ids under rackCommerceItemIds are what the installation save sends back as
    // commerceItemIds.
    auto reply = shippingReply();
    reply["rackCommerceItemIds"] = "ci1";
    reply["rackSelect"] = "N";
    auto screen = open(reply, 3);
    // Building this row creates btnRack, which the taps below dereference.
    cell(*screen, 1, 1);
    this->reply("/order/checkout/saveRack.jsp", R"({"isSuccess":"Y"})");
    this->reply("/order/checkout/saveShippingmethod.jsp", R"({"isSuccess":"Y"})");
    screen->rackBtn(*screen->btnRack);
    waitForRequests(2);
    // The installation box serves here as just some button to pass; the submission is the same
    // whichever button is given.
    screen->submitOrderBtnClick(*screen->btnRack);
    waitForRequests(3);
    auto sent = bodies();
    ASSERT_EQ(sent.size(), 3u);
    // Comparing whole objects makes an extra or missing key fail too, and the number 3 is not
    // equal to the text "3".
    EXPECT_EQ(sent[0], (Json { { "businessType", 3 } }));
    EXPECT_EQ(sent[1], (Json { { "businessType", 3 }, { "commerceItemIds", "ci1" }, { "rackSelect", "Y" } }));
    EXPECT_TRUE(sent[2]["businessType"].is_number_integer());
    EXPECT_EQ(sent[2]["shippingGroups"].size(), 2u);

    // A second load sent while the first is on its way cancels it: the reply is handled, and recorded, once.
    this->reply("/order/checkout/orderShippingInfo.jsp", reply.dump(), 300);
    // Drops the page view recorded when the screen opened, so the single one expected below
    // belongs to the two loads that follow.
    RecordingAnalyticsKit::shared().resetForTesting();
    screen->req_orderShippingInfo_URL();
    screen->req_orderShippingInfo_URL();
    TestSupport::settleNetwork();
    EXPECT_EQ(pageViews(), (std::vector<std::string> { "购物流程:抢购:填写订单:配送方式" }));
}

TEST_F(TLFPeiSongFangShiVCTest, GroupRecordsFollowTheChoicesInTheReply)
{
    // reply edits the JSON before the screen opens, and picks acts on the open screen. A null
    // picks means that the reply alone decides the result.
    struct Case {
        const char* name;
        std::function<void(Json&)> reply;
        std::function<void(TLFPeiSongFangShiVC&)> picks;
        Json expectedFirstGroup;
    };
    // In days() the outer list holds the days and the inner lists their slot codes. JSD therefore
    // has a and b on D1, c and d on D2, and its last slot is d on D2.
    auto g3ppOptions = [](Json& reply) {
        Json jsd = option("JSD", "计时达", false);
        jsd["fixDeliveryOptions"] = days({ { "a", "b" }, { "c", "d" } });
        Json xsd = option("XSD", "限时达", false);
        xsd["fixDeliveryOptions"] = days({ { "x" } });
        reply["g3ppDeliverTimeOptions"] = Json::array({ jsd, xsd });
    };
    // Index 1 is the option with the code SLOT. Both days use the same slot codes, so a pick is
    // told apart by its day as well.
    auto slotDays = [](Json& reply) {
        reply["deliverTimeOptions"][1]["fixDeliveryOptions"] = days({ { "am", "pm" }, { "am", "pm" } });
    };
    std::vector<Case> cases {
        { "a store chosen under pick-up is sent while express is the method",
            [](Json& reply) {
                reply["shopCartDeliverInfoList"][0]["shippingMethodArray"][1]["tuloStoreList"][1]["selected"] = "Y";
            },
            nullptr,
            { { "shippingGroupId", "G1" }, { "callconfirm", "N" }, { "shippingMethod", "Tulo Express" },
                { "userDeliveryType", "WORKDAY" }, { "tuloStore", "P2" } } },
        { "JSD marks every slot and saves the last slot of the last day", g3ppOptions,
            [](TLFPeiSongFangShiVC& screen) { screen.selectJXSDBtn(*g3pp("JSD")); },
            { { "shippingGroupId", "G1" }, { "callconfirm", "N" }, { "shippingMethod", "Tulo Express" },
                { "userDeliveryType", "WORKDAY" }, { "g3ppDeliveryType", "JSD" }, { "fixedTime", "D2" },
                { "userDeliveryTimeslot", "d" } } },
        { "SLOT saves its day and slot without g3pp options", slotDays,
            [](TLFPeiSongFangShiVC& screen) {
                // The option is tapped before the slot, as on the screen, where the slot sheet
                // opens from the option.
                screen.peiSongSJBtn(*tapped({ { "code", "SLOT" } }));
                screen.xuanZeSMIBtn(*slot(1, "pm"));
            },
            { { "shippingGroupId", "G1" }, { "callconfirm", "N" }, { "shippingMethod", "Tulo Express" },
                { "userDeliveryType", "SLOT" }, { "fixedTime", "D2" }, { "userDeliveryTimeslot", "pm" } } },
        { "SLOT sends its code only beside g3pp options",
            [&](Json& reply) {
                slotDays(reply);
                g3ppOptions(reply);
            },
            [](TLFPeiSongFangShiVC& screen) {
                // The same two picks as in the case above. With g3pp options in the reply,
                // fixedTime and userDeliveryTimeslot are no longer expected in the record.
                screen.peiSongSJBtn(*tapped({ { "code", "SLOT" } }));
                screen.xuanZeSMIBtn(*slot(1, "pm"));
            },
            { { "shippingGroupId", "G1" }, { "callconfirm", "N" }, { "shippingMethod", "Tulo Express" },
                { "userDeliveryType", "SLOT" } } },
        { "phone confirmation chosen in the reply, and the remark as typed",
            [](Json& reply) {
                reply["isConfirm"][0]["selected"] = "Y";
                reply["comments"] = " 放门口\t";
            },
            nullptr,
            { { "shippingGroupId", "G1" }, { "callconfirm", "Y" }, { "comments", " 放门口\t" },
                { "shippingMethod", "Tulo Express" }, { "userDeliveryType", "WORKDAY" } } },
        { "an empty phone list sends N and a null remark nothing",
            [](Json& reply) {
                // Three kinds of absence with different results: an empty list becomes N, a null
                // remark drops its key, and a missing group id is sent as empty text.
                reply["isConfirm"] = Json::array();
                reply["comments"] = nullptr;
                reply["shopCartDeliverInfoList"][0].erase("shippingGroupId");
            },
            nullptr,
            { { "shippingGroupId", "" }, { "callconfirm", "N" }, { "shippingMethod", "Tulo Express" },
                { "userDeliveryType", "WORKDAY" } } },
    };
    for (auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        auto reply = shippingReply();
        entry.reply(reply);
        auto screen = open(reply);
        if (entry.picks)
            entry.picks(*screen);
        // The records are read without submitting, so no save request has to be answered here.
        auto groups = screen->shippingGroups();
        ASSERT_EQ(groups.size(), 2u);
        // The whole record is compared, so a key that should be left out, such as tuloStore or
        // fixedTime, fails when it appears.
        EXPECT_EQ(groups[0], entry.expectedFirstGroup);
        // Takes this case's screen off the stack, so the next case opens over the same root.
        navigation->popToRootViewControllerAnimated(false);
    }
}

TEST_F(TLFPeiSongFangShiVCTest, TheRemarkIsMeasuredWithoutItsEdgeBlanksBeforeAnythingIsSent)
{
    reply("/order/checkout/saveShippingmethod.jsp", R"({"isSuccess":"Y"})");
    struct Case {
        std::string remark;
        bool sent;
    };
    // Exactly 15 characters, the longest remark that is accepted. One more character, 六, makes 16
    // and is refused.
    std::string fifteen = "一二三四五六七八九十一二三四五";
    // The second remark has a full-width blank in front and a blank and a tab behind, which do not
    // count. The last has 14 characters and an emoji: it looks like 15, but the emoji takes two
    // UTF-16 units, so it measures 16 and is refused.
    for (auto& entry : std::vector<Case> { { fifteen, true }, { "　" + fifteen + " \t", true },
             { fifteen + "六", false }, { "一二三四五六七八九十一二三四😀", false } }) {
        SCOPED_TRACE(entry.remark);
        auto reply = shippingReply();
        reply["comments"] = entry.remark;
        auto screen = open(reply);
        // Forgets the load, so that the save is request 0 and a refused remark leaves the list
        // empty.
        backEnd.clearRequests();
        screen->submitOrderBtnClick(*TLBButton::getWithFrame(CGRectZero));
        if (entry.sent) {
            waitForRequests(1);
            // The blanks are left out for measuring only: the text goes out as typed, and the
            // second group carries it too.
            EXPECT_EQ(bodies().at(0)["shippingGroups"][1]["comments"], entry.remark);
        } else {
            EXPECT_TRUE(TestSupport::runUntil([&] { return shows("订单备注不能超过15个字"); }, 3));
            // Gives a wrongly sent request time to arrive before the list is checked for being
            // empty.
            TestSupport::settleNetwork();
            EXPECT_TRUE(backEnd.requests().empty());
            EXPECT_EQ(navigation->topViewController(), screen);
        }
        navigation->popToRootViewControllerAnimated(false);
    }

    // Without delivery groups the save still goes out with an empty array, and its success closes
    // the screen.
    auto reply = shippingReply();
    reply["shopCartDeliverInfoList"] = Json::array();
    auto screen = open(reply);
    backEnd.clearRequests();
    screen->submitOrderBtnClick(*TLBButton::getWithFrame(CGRectZero));
    EXPECT_TRUE(TestSupport::runUntil([&] { return navigation->topViewController() == opener; }, 3));
    EXPECT_EQ(bodies().at(0), (Json { { "businessType", 1 }, { "shippingGroups", Json::array() } }));
}

TEST_F(TLFPeiSongFangShiVCTest, SectionsAndPageViewsFollowTheBusinessType)
{
    // sections is the expected table section count: type 1 has five and types 2 and 3 have four.
    // The page name differs in its second part.
    struct Case {
        unsigned long type;
        long sections;
        std::string page;
    };
    for (auto& entry : std::vector<Case> { { 1, 5, "购物流程:普通:填写订单:配送方式" },
             { 2, 4, "购物流程:团购:填写订单:配送方式" }, { 3, 4, "购物流程:抢购:填写订单:配送方式" } }) {
        SCOPED_TRACE(entry.type);
        // Cleared before opening, because the page view is recorded during the load inside open().
        RecordingAnalyticsKit::shared().resetForTesting();
        auto screen = open(shippingReply(), entry.type);
        EXPECT_EQ(screen->numberOfSectionsInTableView(*screen->sbTableView), entry.sections);
        EXPECT_EQ(pageViews(), std::vector<std::string> { entry.page });
        navigation->popToRootViewControllerAnimated(false);
    }
}

TEST_F(TLFPeiSongFangShiVCTest, TimeAndOptionRowsAtBothWidths)
{
    // Titles at font 13: "工作日送货" is 65 wide (79 as a button), "指定时间" no wider than "增值税发" (74).
    Json g3ppOne = Json::array({ option("JSD", "计时达", false) });
    Json g3ppTwo = Json::array({ option("JSD", "计时达", true), option("XSD", "限时达", false) });
    Json many = Json::array();
    for (int index = 0; index < 4; ++index)
        many.push_back(option("C" + std::to_string(index), "工作日送货", false));
    // type is the expected timeViewType(): 0 without options, 1 with ordinary ones, 2 with g3pp
    // ones and 3 with both. In an ordinary block, height is 44 above the buttons, 33 for the
    // button row and 15 below. A second button row adds 43, its 33 and a gap of 10, which gives
    // 135 in place of 92.
    struct Case {
        double width;
        Json ordinary;
        Json g3pp;
        long type;
        double height;
    };
    std::vector<Case> cases {
        { 320, Json::array(), Json::array(), 0, 0 },
        { 320, shippingReply()["deliverTimeOptions"], Json::array(), 1, 33 + 44 + 15 },
        // Four 79-wide buttons need 10 + 4 × 89 = 366 points: two rows at 320, one at 375.
        { 320, many, Json::array(), 1, 43 + 33 + 44 + 15 },
        { 375, many, Json::array(), 1, 33 + 44 + 15 },
        { 320, Json::array(), g3ppOne, 2, 107 },
        { 375, Json::array(), g3ppTwo, 2, 141 },
        { 320, many, g3ppOne, 3, 150 + 76 + 15 },
        { 375, many, g3ppTwo, 3, 184 + 33 + 15 },
    };
    for (auto& entry : cases) {
        SCOPED_TRACE(std::to_string(entry.width) + " " + entry.ordinary.dump() + entry.g3pp.dump());
        // Set before the screen opens, since the number of buttons in a row depends on it.
        DeviceProfile::shared().screenWidth = entry.width;
        auto reply = shippingReply();
        reply["deliverTimeOptions"] = entry.ordinary;
        reply["g3ppDeliverTimeOptions"] = entry.g3pp;
        auto screen = open(reply);
        EXPECT_EQ(screen->timeViewType(), entry.type);
        EXPECT_EQ(height(*screen, 0, 0), entry.height);
        // Positions are compared for ordinary options alone, where the first button starts 10 from
        // the left and 44 from the top.
        if (entry.type == 1) {
            auto frames = buttons(cell(*screen, 0, 0));
            ASSERT_EQ(frames.size(), entry.ordinary.size());
            EXPECT_EQ(frames[0].second, CGRectMake(10, 44, 79, 33));
            // At 375 the fourth button starts at 10 + 3 × 89 = 277 and ends at 356, and with its
            // margin of 10 that makes 366. At 320 it has to move to the second row.
            auto& last = frames.back().second;
            EXPECT_LE(last.origin.x + last.size.width + 10, entry.width);
        }
        navigation->popToRootViewControllerAnimated(false);
    }

    // Pick-up chosen: no time row and no phone row, while installation keeps its 65.
    auto reply = shippingReply();
    // Needed for the installation row, whose height is compared below.
    reply["rackCommerceItemIds"] = "ci1";
    // The two flags are changed together, so that the first group has one chosen method.
    reply["shopCartDeliverInfoList"][0]["shippingMethodArray"][0]["selected"] = "N";
    reply["shopCartDeliverInfoList"][0]["shippingMethodArray"][1]["selected"] = "Y";
    auto screen = open(reply);
    EXPECT_EQ(std::vector<double>({ height(*screen, 0, 0), height(*screen, 1, 0), height(*screen, 1, 1) }),
        std::vector<double>({ 0, 0, 65 }));
    EXPECT_FALSE(UIDriver::findByText(cell(*screen, 0, 0), "配送时间"));
    // Any other method in a group shows them again.
    screen->shippingMethodBtn(*tapped({ { "shippingMethod", "Tulo Express" }, { "row", "0" } }));
    EXPECT_EQ(height(*screen, 1, 0), 65);
    EXPECT_EQ(height(*screen, 0, 0), 33 + 44 + 15);
}

TEST_F(TLFPeiSongFangShiVCTest, GroupRowsTitleTheirMethodsAndGrowWithTheChosenOne)
{
    // At 320 a second button with this ten-character title no longer fits beside the first, which
    // is how the cases below force a wrap.
    auto longName = [](bool selected) { return method("LONG", "很长的配送方式名字甲", "0", selected); };
    // The freight is 5, so the title check further down can tell whether a group shows it or
    // leaves it out.
    auto pickUp = [](bool selected, const Json& stores) {
        Json made = method("Tulo Picking Up", "门店自提", "5", selected);
        made["tuloStoreList"] = stores;
        return made;
    };
    // height is the whole group row and starts from 153 with one line of buttons. The remote-area
    // note adds 27, and the pick-up block adds 51 without a store or 76 + 16 with one.
    struct Case {
        const char* name;
        double width;
        Json group;
        double height;
        double blockTop; // The "自提地点" label's top; 0 when there is none.
    };
    // A wrapped line before the pick-up button adds 43 and moves the block down with it: 153 + 43
    // = 196 for its top, and 196 + 51 = 247 in all. When the pick-up button comes first, the
    // expected values stay at 153 and 204.
    std::vector<Case> cases {
        { "no methods", 320, group("G", true, Json::array()), 153, 0 },
        { "express in an own group adds the note", 320,
            group("G", true, Json::array({ method("Tulo Express", "途洛快递", "0", true) })), 180, 0 },
        { "express in a shop group adds nothing", 320,
            group("G", false, Json::array({ method("Tulo Express", "途洛快递", "0", true) })), 153, 0 },
        { "pick-up without a store", 375, group("G", true, Json::array({ pickUp(true, Json::array()) })), 204, 153 },
        { "pick-up with a store adds 76 and the address", 320,
            group("G", true, Json::array({ pickUp(true, Json::array({ store("P1", true) })) })), 153 + 76 + 16, 153 },
        // At 320 the second long title wraps: the pick-up button after it sits on the second row.
        { "pick-up after a wrap", 320,
            group("G", true, Json::array({ longName(false), longName(false), pickUp(true, Json::array()) })), 247,
            196 },
        { "a wrap after the pick-up button leaves the block", 320,
            group("G", true, Json::array({ pickUp(true, Json::array()), longName(false), longName(false) })), 204,
            153 },
    };
    for (auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        DeviceProfile::shared().screenWidth = entry.width;
        auto reply = shippingReply();
        // A single group, so it is row 0 of section 3.
        reply["shopCartDeliverInfoList"] = Json::array({ entry.group });
        auto screen = open(reply);
        EXPECT_EQ(height(*screen, 3, 0), entry.height);
        auto row = cell(*screen, 3, 0);
        auto place = UIDriver::findByText(row, "自提地点");
        // A missing label counts as 0, which is how the cases without a pick-up block state it.
        EXPECT_EQ(place ? place->frame().origin.y : 0, entry.blockTop);
        // The express case in an own group is the one with a height of 180, so the note has to be
        // there and nowhere else.
        EXPECT_EQ(static_cast<bool>(UIDriver::findByText(row, "大家电商品配送时部分偏远地区需额外收取远程费")),
            entry.height == 180);
        navigation->popToRootViewControllerAnimated(false);
    }

    // Titles: the freight's decimal value above zero shows it; an own group's pick-up shows its name alone.
    auto reply = shippingReply();
    // Freight comes as text, as text that is no number, and as a JSON number. "12.5" and 0.5 are
    // shown, while "0" and "abc" give the free delivery title. The same pick-up method stands in
    // both groups to compare the two.
    reply["shopCartDeliverInfoList"] = Json::array({ group("G1", true, Json::array({ pickUp(false, Json::array()) })),
        group("G2", false,
            Json::array({ method("A", "甲", "0", false), method("B", "乙", "12.5", true),
                method("C", "丙", "abc", false), method("D", "丁", 0.5, false), pickUp(false, Json::array()) })) });
    auto screen = open(reply);
    std::vector<std::string> titles;
    // The two groups are rows 0 and 1 of section 3, and their titles are gathered into one list in
    // that order.
    for (long row = 0; row < 2; ++row) {
        for (auto& [title, frame] : buttons(cell(*screen, 3, row)))
            titles.push_back(title);
    }
    EXPECT_EQ(titles,
        (std::vector<std::string> { "门店自提", "甲 免运费", "乙 ¥12.5", "丙 免运费", "丁 ¥0.5", "门店自提 ¥5" }));
    // Short titles share the width 74, be it two letters or four characters. Five characters at 13
    // points measure 65, and with 14 of padding the button becomes 79 wide.
    EXPECT_EQ(OptionButtonFlow::buttonWidth("增值税发"), 74);
    EXPECT_EQ(OptionButtonFlow::buttonWidth("ab"), 74);
    EXPECT_EQ(OptionButtonFlow::buttonWidth("增值税发票"), 65 + 14);
}

TEST_F(TLFPeiSongFangShiVCTest, SlotPicksChangeOnlyTheirDayAndAvailableSlots)
{
    auto reply = shippingReply();
    // "0pm" marks the pm slot of day index 0 as full; the other three can be chosen.
    Json slotDays = days({ { "am", "pm" }, { "am", "pm" } }, { "0pm" });
    slotDays[0]["slots"][1]["selected"] = "Y"; // A full slot keeps its flag.
    slotDays[0]["slots"][0]["selected"] = "Y";
    reply["deliverTimeOptions"][1]["fixDeliveryOptions"] = slotDays;
    auto screen = open(reply);

    // Tapping the option opens the sheet with one row for a day, so two rows here.
    screen->peiSongSJBtn(*tapped({ { "code", "SLOT" } }));
    ASSERT_TRUE(screen->sheetSMI_);
    EXPECT_TRUE(screen->sheetSMI_->isVisible);
    EXPECT_EQ(screen->SMI_TV->numberOfRowsInSection(0), 2);
    screen->xuanZeSMIBtn(*slot(1, "am"));
    // A reference into the live result, so it shows later picks. It must not be used after a
    // reload has replaced dictResult_.
    auto& option = screen->dictResult_["deliverTimeOptions"][1];
    auto flags = [&](size_t day) {
        std::string result;
        for (auto& slot : option["fixDeliveryOptions"][day]["slots"])
            result += slot["selected"].get<std::string>();
        return result;
    };
    // The pick is am on the second day, so that day reads YN. On the first day am has lost its Y,
    // while the full pm keeps the one from the reply, which gives NY.
    EXPECT_EQ(flags(0) + "|" + flags(1), "NY|YN");
    // The label takes the names of the picked day and slot, and the option's button shows it as
    // its title.
    EXPECT_EQ(option["label"], "第2天 am点");
    EXPECT_EQ(screen->dictResult_["deliverTimeOptions"][0]["selected"], "N");
    EXPECT_FALSE(screen->sheetSMI_->isVisible);
    auto titles = buttons(cell(*screen, 0, 0));
    EXPECT_EQ(titles.at(1).first, "第2天 am点");

    // The sheet's day rows: a full slot cannot be tapped.
    screen->showSMIActionSheetView();
    // Asks the sheet's data source directly, so the row does not have to be laid out on screen.
    auto day = screen->SMI_TV->dataSource()->tableViewCellForRowAtIndexPath(
        *screen->SMI_TV, NSIndexPath::indexPathForRow(0, 0));
    std::vector<std::string> images;
    for (auto& view : UIDriver::findAllByClass(day, "TLFSMIButton")) {
        auto button = dynamicCast<UIButton>(view);
        // A minus is added to the image name of a button that takes no touches, so one comparison
        // covers both image and state: am is free and pm is full.
        images.push_back(
            button->imageForState(UIControlState::Normal)->name() + (button->userInteractionEnabled ? "" : "-"));
    }
    EXPECT_EQ(images, (std::vector<std::string> { "rlkx", "rlbkx-" }));
}

TEST_F(TLFPeiSongFangShiVCTest, G3ppPicksMarkJsdAndOpenTheXsdSheet)
{
    auto reply = shippingReply();
    Json jsd = option("JSD", "计时达", false);
    jsd["fixDeliveryOptions"] = days({ { "a" }, { "b", "c" } });
    Json xsd = option("XSD", "限时达", false);
    xsd["fixDeliveryOptions"] = days({ { "x", "y" } });
    reply["g3ppDeliverTimeOptions"] = Json::array({ jsd, xsd });
    // One count is a number and the other is text, and both have to appear in the title.
    reply["g3ppGoodClassCount"] = 2;
    reply["g3ppGoodsCount"] = "3";
    auto screen = open(reply);
    auto row = cell(*screen, 0, 0);
    EXPECT_TRUE(UIDriver::findByText(row, "（ 2 种商品共 3 件 ）"));
    EXPECT_TRUE(UIDriver::findByText(row, "其他商品配送时间"));

    // JSD needs no further choice: its tap marks the slots of all days and opens no sheet.
    screen->selectJXSDBtn(*g3pp("JSD"));
    // The row is built again, because the cell fetched above still shows the state before the tap.
    EXPECT_TRUE(UIDriver::findByText(cell(*screen, 0, 0), "计时达商品配送时间"));
    for (auto& day : screen->dictResult_["g3ppDeliverTimeOptions"][0]["fixDeliveryOptions"]) {
        for (auto& slot : day["slots"])
            EXPECT_EQ(slot["selected"], "Y");
    }
    EXPECT_FALSE(screen->sheetXSD_);

    screen->selectJXSDBtn(*g3pp("XSD"));
    ASSERT_TRUE(screen->sheetXSD_);
    EXPECT_TRUE(screen->sheetXSD_->isVisible);
    // Unlike JSD, the tap on XSD leaves this slot at N; the choice is made in the sheet.
    EXPECT_EQ(screen->dictResult_["g3ppDeliverTimeOptions"][1]["fixDeliveryOptions"][0]["slots"][0]["selected"], "N");
    // Day index 0 is shown as the first day, so the label reads 第1天.
    screen->xuanZeXSDBtn(*slot(0, "y"));
    EXPECT_EQ(screen->dictResult_["g3ppDeliverTimeOptions"][1]["label"], "第1天 y点");
    EXPECT_TRUE(UIDriver::findByText(cell(*screen, 0, 0), "限时达商品配送时间"));
}

TEST_F(TLFPeiSongFangShiVCTest, TheStoreSheetChoosesAStoreOfTheTappedGroup)
{
    auto reply = shippingReply();
    // The first group is switched to pick-up, since the store block belongs to the chosen pick-up
    // method.
    reply["shopCartDeliverInfoList"][0]["shippingMethodArray"][0]["selected"] = "N";
    reply["shopCartDeliverInfoList"][0]["shippingMethodArray"][1]["selected"] = "Y";
    auto screen = open(reply);
    auto row = cell(*screen, 3, 0);
    EXPECT_TRUE(UIDriver::findByText(row, "请选择门店"));
    // The first group's button carries the base tag itself. From here on, opener is this button
    // and hides the fixture's opening screen of the same name.
    auto opener = dynamicCast<UIControl>(UIDriver::findByTag(row, TLFPeiSongFangShiVC::storeButtonTagBase));
    ASSERT_TRUE(opener);
    // Sends the touch event and does not call the handler, so the link between button and sheet is
    // tested as well.
    opener->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    ASSERT_TRUE(screen->sheetMenDian_);
    EXPECT_EQ(screen->xuanZeZiTiMenDian_TV->numberOfRowsInSection(0), 2);
    // Row 1 is the second store, P2. Selecting it closes the sheet without a separate
    // confirmation.
    ASSERT_TRUE(UIDriver::selectRow(screen->xuanZeZiTiMenDian_TV, NSIndexPath::indexPathForRow(1, 0)));
    EXPECT_FALSE(screen->sheetMenDian_->isVisible);
    row = cell(*screen, 3, 0);
    EXPECT_TRUE(UIDriver::findByText(row, "门店P2"));
    EXPECT_TRUE(UIDriver::findByText(row, "修改"));
    // The store shown in the row is also the one that would be saved.
    EXPECT_EQ(screen->shippingGroups()[0]["tuloStore"], "P2");
}

TEST_F(TLFPeiSongFangShiVCTest, InstallationIsSavedAtItsTapAndTheBoxFlipsOnlyOnSuccess)
{
    auto reply = shippingReply();
    reply["rackCommerceItemIds"] = "ci1";
    reply["rackSelect"] = "N";
    auto screen = open(reply);
    cell(*screen, 1, 1);
    // isSuccess is N although the request itself is answered, and the box has to keep its old
    // state.
    this->reply("/order/checkout/saveRack.jsp", R"({"isSuccess":"N","failReason":"安装服务暂不可用"})");
    screen->rackBtn(*screen->btnRack);
    // The load and the refused save make two.
    waitForRequests(2);
    EXPECT_FALSE(screen->btnRack->isSelected());

    this->reply("/order/checkout/saveRack.jsp", R"({"isSuccess":"Y"})");
    // Kept by hand, because building the row again puts a new button into btnRack.
    auto box = screen->btnRack;
    screen->rackBtn(*box);
    // The box changes when the reply arrives and not at the tap, so the test has to wait for it.
    EXPECT_TRUE(TestSupport::runUntil([&] { return box->isSelected(); }, 3));
    // A rebuilt row keeps the saved choice.
    cell(*screen, 1, 1);
    EXPECT_NE(screen->btnRack, box);
    // The new button takes its state from the stored choice, so the reply's original N must have
    // been replaced.
    EXPECT_TRUE(screen->btnRack->isSelected());
    EXPECT_EQ(bodies().back()["rackSelect"], "Y");
}

TEST_F(TLFPeiSongFangShiVCTest, AnInstallationChangeMadeJustBeforeLeavingIsStillSaved)
{
    auto reply = shippingReply();
    reply["rackCommerceItemIds"] = "ci1";
    reply["rackSelect"] = "N";
    auto screen = open(reply);
    cell(*screen, 1, 1);
    this->reply("/order/checkout/saveRack.jsp", R"({"isSuccess":"Y"})");
    // Watches the screen without keeping it alive.
    WeakRef<TLFPeiSongFangShiVC> weakScreen = screen;
    // The save is sent first and the back button pressed right after it, with no wait for the
    // reply in between.
    screen->rackBtn(*screen->btnRack);
    ASSERT_TRUE(press(screen, SBNavigationBarView::leftButtonTag));
    // Gives up the test's own reference; with it the weak one could not expire.
    screen = nullptr;
    EXPECT_TRUE(TestSupport::runUntil([&] { return navigation->topViewController() == opener; }, 3));
    waitForRequests(2);
    TestSupport::settleNetwork();
    // Exactly the load and the installation save: going back sends no shipping method save.
    ASSERT_EQ(paths().size(), 2u);
    EXPECT_EQ(paths().back(), "/mobile/order/checkout/saveRack.jsp");
    EXPECT_EQ(bodies().back()["rackSelect"], "Y");
    // A transition still under way may hold the screen, so it is finished before the reference is
    // checked.
    UIViewController::finishTransitionsInFlight();
    EXPECT_TRUE(weakScreen.expired()) << "the save does not keep the screen";
}

TEST_F(TLFPeiSongFangShiVCTest, BackSavesNothingAndReturningFromTheGoodsListReloads)
{
    auto screen = open(shippingReply());
    EXPECT_EQ(pageViews().size(), 1u);
    // Switches the first group to pick-up in dictResult_ only; no request goes out for it.
    screen->shippingMethodBtn(*tapped({ { "shippingMethod", "Tulo Picking Up" }, { "row", "0" } }));
    // The shop group's own shipping keeps the time rows.
    EXPECT_FALSE(screen->isTuloPickingUp);
    EXPECT_EQ(screen->dictResult_["shopCartDeliverInfoList"][0]["shippingMethodArray"][1]["selected"], "Y");

    screen->enterList();
    auto list = dynamicCast<TLPeiSongFangShiShangPinListVC>(navigation->topViewController());
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->isG3PP);
    EXPECT_EQ(list->shopCartInfoList, shippingReply()["shopCartInfoList"]);
    // Coming back from the goods list loads again, which the second page view shows.
    navigation->popViewControllerAnimated(false);
    EXPECT_TRUE(TestSupport::runUntil([&] { return pageViews().size() == 2; }, 3));
    // The new reply replaces the whole result, so the pick-up choice that was not saved is gone
    // and its flag is N again.
    EXPECT_EQ(screen->dictResult_["shopCartDeliverInfoList"][0]["shippingMethodArray"][1]["selected"], "N");

    ASSERT_TRUE(press(screen, SBNavigationBarView::leftButtonTag));
    EXPECT_TRUE(TestSupport::runUntil([&] { return navigation->topViewController() == opener; }, 3));
    TestSupport::settleNetwork();
    // The two loads are all that was sent, so neither the changed method nor going back caused a
    // save.
    EXPECT_EQ(paths(), std::vector<std::string>(2, "/mobile/order/checkout/orderShippingInfo.jsp"));
}

}
