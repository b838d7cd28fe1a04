/*
 * Checks the return progress screen at three levels: the row keys worked out from a reply, the
 * texts and heights of single rows, and the pushed screen talking to a fake back end. Nearly all
 * replies start from one builder, to which a test adds history steps, shipment flags or an
 * address. The key tests set the model by hand on a screen that is never pushed, so they need no
 * network. The screen tests push it, wait for the detail request and then follow submitting,
 * unfolding, dialling and retrying through toasts, request bodies and the rebuilt keys.
 */
#include "src/orders/returns/TLFWdtlTHHProgressDetailVC.h"

#include "src/orders/returns/THHProgressRowSupport.h"
#include "src/orders/returns/TLFWdtlTHHProgAddressCell.h"
#include "src/orders/returns/TLFWdtlTHHProgFundCell.h"
#include "src/orders/returns/TLFWdtlTHHProgHeaderCell.h"
#include "src/orders/returns/TLFWdtlTHHProgLookLogisticsCell.h"
#include "src/orders/returns/TLFWdtlTHHProgMoreCell.h"
#include "src/orders/returns/TLFWdtlTHHProgSubmitLogisticsCell.h"
#include "src/orders/returns/TLFWdtlTHHProgTrackCell.h"
#include "src/orders/returns/TLMWdtlTHHProgDetailInfo.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBTextField.h"
#include "src/ui/controls/TLCWarningView.h"
#include "tests/orders/returns/ReturnsListFixture.h"

#include "platform/core/ClassRegistry.h"

#include <algorithm>
#include <cmath>

namespace {

const char* const detailPath = "/mobile/profile/return/newReturnOrderProgress.jsp";
const char* const shipPath = "/mobile/profile/return/newSetReturnShipInfo.jsp";

Json historyOf(size_t count)
{
    // Starting from an array makes a count of 0 an empty list rather than null.
    Json list = Json::array();
    for (size_t index = 0; index < count; ++index)
        list.push_back(
            { { "historyDes", "第" + std::to_string(index) + "步" }, { "historyDateTimeStr", "2026-11-2" } });
    return list;
}

// type and state drive the choice of after-sales rows. Without refund the returnRefundInfoDto key
// is left out altogether, whereas the default address is present but has no fields.
Json progressReply(const char* type, const char* state, bool refund = true, Json address = Json::object())
{
    Json right { { "returnRequestCommonInfo", { { "returnShipMethod", "上门取货" }, { "returnShipMethodCode", "1" } } },
        { "returnAddress", address } };
    if (refund)
        right["returnRefundInfoDto"] = { { "freight", "0.00" }, { "refundAmount", "9.90" } };
    return { { "isSuccess", "Y" },
        { "returnRequestHeadInfo",
            { { "returnRequestState", "审核通过" }, { "returnRequestTypeCode", type },
                { "returnRequestStateCode", state } } },
        { "returnRequestRightInfo", right } };
}

Ref<TLMWdtlTHHProgDetailInfo> progressModel(const Json& json)
{
    // The model is filled through its own toSelf, so tests that use this helper also cover the
    // names of the JSON keys.
    auto made = std::make_shared<TLMWdtlTHHProgDetailInfo>();
    made->toSelf(json);
    return made;
}

using Sections = std::vector<std::vector<std::string>>;

Sections sectionsOf(const Ref<TLMWdtlTHHProgDetailInfo>& info, long trackState = 1)
{
    // The screen is never pushed; its keys are built directly from the model. trackState has to be
    // set before createTableCellKey, because folding is decided while the keys are made. The
    // result holds one list of row keys for each section, and a null info is accepted.
    auto screen = std::make_shared<TLFWdtlTHHProgressDetailVC>();
    screen->modelProgDetailInfo = info;
    screen->trackState = trackState;
    screen->createTableCellKey();
    return screen->maryKey;
}

TEST(TLFWdtlTHHProgressDetailVC, TheAfterSalesRowsFollowTypeStateRefundAndAddress)
{
    struct Case {
        const char* name;
        Json json;
        std::vector<std::string> afterSales;
    };
    // A name alone is enough for the Address row; the detail line in full is not required.
    Json named { { "name", "张三" } };
    Json full { { "addressDetial", "建国路1号" }, { "name", "张三" } };
    // Type 1 gets a refund row, as a placeholder while state 1 is pending and as Header_Refund
    // once approved. Type 2 gets none even when the reply carries a refund, and type 3 gets none
    // here because its reply has no refund object. A missing address reads
    // ReturnType_Empty_Address while pending but Invalidate_Address after approval.
    Case cases[] = {
        { "return, pending", progressReply("1", "1"),
            { "Header_SaleAfter", "ReturnType_Empty_Refund", "ReturnType", "ReturnType_Empty_Address" } },
        { "return, approved", progressReply("1", "2", true, full),
            { "Header_SaleAfter", "Header_Refund", "ReturnType", "Address" } },
        { "both, state 10, no refund", progressReply("3", "10", false, full),
            { "Header_SaleAfter", "ReturnType", "Address" } },
        { "exchange, approved", progressReply("2", "4", true, full), { "Header_SaleAfter", "ReturnType", "Address" } },
        { "exchange, pending", progressReply("2", "1"),
            { "Header_SaleAfter", "ReturnType", "ReturnType_Empty_Address" } },
        { "approved, name only", progressReply("2", "3", true, named),
            { "Header_SaleAfter", "ReturnType", "Address" } },
        { "approved, no address", progressReply("1", "2", true),
            { "Header_SaleAfter", "Header_Refund", "ReturnType", "Invalidate_Address" } },
    };
    for (auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        auto sections = sectionsOf(progressModel(entry.json));
        // These replies have neither history nor shipment flags, which leaves the state section
        // and the after-sales section. The assertion stops the test before front and back are read
        // from a list of the wrong size.
        ASSERT_EQ(sections.size(), 2u);
        EXPECT_EQ(sections.front(), (std::vector<std::string> { "State" }));
        EXPECT_EQ(sections.back(), entry.afterSales);
    }
    // No model at all: the state and the address placeholder.
    EXPECT_EQ(sectionsOf(nullptr), (Sections { { "State" }, { "Header_SaleAfter", "ReturnType_Empty_Address" } }));
}

TEST(TLFWdtlTHHProgressDetailVC, TheShipmentSectionFollowsItsTwoFlags)
{
    struct Case {
        const char* show;
        const char* set;
        std::vector<std::string> section;
    };
    // The first flag must be Y for the section to exist at all. The second then picks its form: N
    // asks for the shipment, Y shows it, and an empty value gives no section.
    for (auto& entry : { Case { "Y", "N", { "header_fill_logistic", "fill_logistic" } },
             Case { "Y", "Y", { "header_Show_logistic", "show_logistic" } }, Case { "Y", "", {} },
             Case { "N", "N", {} }, Case { "", "Y", {} } }) {
        SCOPED_TRACE(std::string(entry.show) + "/" + entry.set);
        // With no history in this reply, a shipment section lands at index 1, between the state
        // and the after-sales rows.
        auto json = progressReply("2", "1");
        json["roHistoryExtInfo"] = { { "isShowFillInRSNumberButton", entry.show }, { "isSetRSNumber", entry.set } };
        auto sections = sectionsOf(progressModel(json));
        if (entry.section.empty())
            EXPECT_EQ(sections.size(), 2u);
        else
            EXPECT_EQ(sections.at(1), entry.section);
    }
}

TEST(TLFWdtlTHHProgressDetailVC, HistoryFoldsAfterThreeStepsAndEndsItsLineOnTheLastShown)
{
    struct Case {
        size_t count;
        long state;
        std::vector<std::string> rows;
    };
    // Three steps fit without folding. A fourth is held back in state 1 behind track_more; state 2
    // shows all four and keeps track_more, so that the list can be folded again.
    for (auto& entry : { Case { 1, 1, { "track" } }, Case { 3, 1, { "track", "track", "track" } },
             Case { 4, 1, { "track", "track", "track", "track_more" } },
             Case { 4, 2, { "track", "track", "track", "track", "track_more" } } }) {
        // Packs the case into one number: 42 is four steps in state 2.
        SCOPED_TRACE(entry.count * 10 + entry.state);
        auto json = progressReply("2", "1");
        json["returnRequestHistoryList"] = historyOf(entry.count);
        EXPECT_EQ(sectionsOf(progressModel(json), entry.state).at(1), entry.rows);
    }
    using Flags = TLFWdtlTHHProgressDetailVC::TrackFlags;
    struct FlagCase {
        size_t count, row;
        long state;
        Flags flags;
    };
    // The three flags mark the first row, the only row and the last row. A lone step is first and
    // only, but not last. With four steps the last mark follows what is shown: row 2 carries it
    // while folded, and row 3 once unfolded.
    for (auto& entry : { FlagCase { 1, 0, 1, { true, true, false } }, FlagCase { 2, 0, 1, { true, false, false } },
             FlagCase { 2, 1, 1, { false, false, true } }, FlagCase { 4, 2, 1, { false, false, true } },
             FlagCase { 4, 2, 2, { false, false, false } }, FlagCase { 4, 3, 2, { false, false, true } },
             FlagCase { 3, 2, 2, { false, false, true } } }) {
        // Reads as count, row and state: 421 is four steps, row 2, state 1.
        SCOPED_TRACE(entry.count * 100 + entry.row * 10 + entry.state);
        EXPECT_EQ(TLFWdtlTHHProgressDetailVC::trackFlags(entry.count, entry.row, entry.state), entry.flags);
    }
}

TEST(TLFWdtlTHHProgDetailInfo, TheReplyMapsWholeAndKeepsEveryPayMethod)
{
    auto json = progressReply("1", "2");
    Json methods = Json::array();
    // Seven is more than the five lines the refund row shows; the limit belongs to that row, and
    // the model must keep them all.
    for (int index = 0; index < 7; ++index)
        methods.push_back({ { "payMethodName", "方式" + std::to_string(index) }, { "payAmount", "1.00" } });
    json["returnRequestRightInfo"]["returnRefundInfoDto"]["payMethodList"] = methods;
    auto info = progressModel(json);
    // The reply has no history key, which must leave an empty list.
    EXPECT_TRUE(info->returnRequestHistoryList.empty());
    ASSERT_TRUE(info->refund());
    EXPECT_EQ(info->refund()->payMethodList.size(), 7u);
    EXPECT_TRUE(info->isApproved());
    // The field to read is named by a pointer to member, so one accessor serves the texts of the
    // common info.
    EXPECT_EQ(info->commonText(&TLMWdtlTHHProgRightCommonInfo::returnShipMethodCode), "1");
}

TEST(TLFWdtlTHHProgRows, HeightsPaddingAndTheFiveShownPayMethods)
{
    // Expected heights are worked out from this line height instead of fixed numbers, so they
    // follow the font's metrics.
    auto line13 = THHProgressRow::line(13);
    EXPECT_DOUBLE_EQ(TLFWdtlTHHProgHeaderCell::getCellHeightWithType(1), line13 + 30);
    EXPECT_DOUBLE_EQ(TLFWdtlTHHProgHeaderCell::getCellHeightWithType(4), line13 + 30);
    EXPECT_GT(TLFWdtlTHHProgHeaderCell::getCellHeightWithType(2), line13 + 38);
    // Type 5 has no height of its own and gives 0.
    EXPECT_EQ(TLFWdtlTHHProgHeaderCell::getCellHeightWithType(5), 0);

    struct Pad {
        const char* name;
        const char* padded;
    };
    // A name gets three spaces for each character it is short of four, so 余额 gains six and 在线支付
    // none. The empty name stands apart with two spaces, not twelve.
    for (auto& entry : { Pad { "余", "余         " }, Pad { "余额", "余额      " }, Pad { "信用卡", "信用卡   " },
             Pad { "在线支付", "在线支付" }, Pad { "", "  " } }) {
        SCOPED_TRACE(entry.name);
        EXPECT_EQ(TLFWdtlTHHProgFundCell::paddedName(entry.name), entry.padded);
    }

    auto json = progressReply("1", "2");
    Json methods = Json::array();
    // One method more than the row can show, to prove that the sixth adds neither a line nor
    // height.
    for (int index = 0; index < 6; ++index)
        methods.push_back({ { "payMethodName", "余额" }, { "payAmount", std::to_string(index) + ".00" } });
    json["returnRequestRightInfo"]["returnRefundInfoDto"]["payMethodList"] = methods;
    auto info = progressModel(json);
    auto step = line13 + 10;
    // Freight and total take two steps, the shown methods five, and 20 is added on top. The sixth
    // method does not count.
    EXPECT_DOUBLE_EQ(TLFWdtlTHHProgFundCell::getCellHeightWithModel(info.get()), 2 * step + 20 + 5 * step);
    auto cell = std::make_shared<TLFWdtlTHHProgFundCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "TLFWdtlTHHProgFundCell");
    cell->setModelProgDetailInfo(info);
    std::vector<std::string> lines;
    // Hidden labels are skipped, so lines holds what a person would see.
    for (auto& label : cell->maryPayLab)
        if (!label->isHidden())
            lines.push_back(label->text());
    EXPECT_EQ(lines,
        (std::vector<std::string> { "余额      ：￥0.00", "余额      ：￥1.00", "余额      ：￥2.00",
            "余额      ：￥3.00", "余额      ：￥4.00" }));
    EXPECT_EQ(cell->labTransportation->text(), "运费金额：￥0.00");
    EXPECT_EQ(cell->labTotalRefund->text(), "退款总额：￥9.90");
    // Six lines stand above the total: the freight and the five shown methods.
    EXPECT_DOUBLE_EQ(cell->labTotalRefund->frame().origin.y, 15 + 6 * step);
}

TEST(TLFWdtlTHHProgRows, HistoryLinksEachMobileNumberOnceAndKeepsItsHeightBound)
{
    auto entry = std::make_shared<TLMWdtlTHHProgHistory>();
    // The text holds one mobile number twice, a second one, and a landline that also has eleven
    // digits. Only the two different mobile numbers become links, the repeated one at its first
    // place.
    entry->historyDes = "请致电13812345678或13812345678，备用13900001111，座机01012345678";
    auto cell = std::make_shared<TLFWdtlTHHProgTrackCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "TLFWdtlTHHProgTrackCell");
    cell->isFirstCell = true;
    cell->setModelHistory(entry);
    ASSERT_EQ(cell->labTrack->links().size(), 2u);
    EXPECT_EQ(cell->labTrack->links()[0].url, "13812345678");
    // Ranges count characters, not bytes: 请致电 is three characters long but nine bytes in UTF-8.
    EXPECT_EQ(cell->labTrack->links()[0].range.location, 3u);
    EXPECT_EQ(cell->labTrack->links()[1].url, "13900001111");
    EXPECT_FALSE(cell->imgvLine->isHidden());

    // Six hundred digits would need far more room, so this checks that the height stops growing at
    // 130 or below.
    entry->historyDes = std::string(600, '8');
    EXPECT_LE(TLFWdtlTHHProgTrackCell::getCellHeightWithModel(entry.get()), 100 + 30);
    // One entry: no line; the same row with three entries shows it again.
    cell->isHaveOneCell = true;
    // The model is set again after each change of the flag, much as when a table reuses a cell.
    // The line has to disappear and then come back, not stay hidden from the earlier use.
    cell->setModelHistory(entry);
    EXPECT_TRUE(cell->imgvLine->isHidden());
    cell->isHaveOneCell = false;
    cell->setModelHistory(entry);
    EXPECT_FALSE(cell->imgvLine->isHidden());
}

TEST(TLFWdtlTHHProgRows, ALongNameIsCutAtAThirdOfTheScreen)
{
    auto cell = std::make_shared<TLFWdtlTHHProgAddressCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "TLFWdtlTHHProgAddressCell");
    cell->setModelProgDetailInfo(progressModel(progressReply("1", "2", true,
        { { "name", "欧阳某某某某某某某某某某某" }, { "phoneNum", "13812345678" },
            { "addressDetial", "建国路1号" } })));
    EXPECT_EQ(cell->labTelephone->text(), "138****5678") << "the server's number shows masked";
    // The screen is 320 wide, so the name gets about 106.7 however long it is. The number starts
    // 15 after that edge, and a longer name cannot push it further right.
    EXPECT_DOUBLE_EQ(cell->labName->frame().size.width, 320.0 / 3);
    EXPECT_DOUBLE_EQ(cell->labTelephone->frame().origin.x, CGRectGetMaxX(cell->labName->frame()) + 15);
    // The builder's default method is 上门取货, which is what makes this a pick-up title.
    EXPECT_EQ(cell->labTitle->text(), "取货信息");
}

TEST(TLFWdtlTHHProgRows, OnlyTheMembersOwnNumberIsMasked)
{
    struct Row {
        const char* method;
        const char* phone;
        const char* shown;
        const char* title;
    };
    // A pick-up address is the member's; a mailing address is the service centre's, read whole to send goods back.
    for (auto row : { Row { "上门取货", "13812345678", "138****5678", "取货信息" },
             Row { "快递至途洛", "400-820-0000", "400-820-0000", "邮寄信息" },
             Row { "快递到商家", "010-88886666", "010-88886666", "邮寄信息" } }) {
        SCOPED_TRACE(row.method);
        auto reply = progressReply("1", "2", true, { { "name", "途洛售后服务中心" }, { "phoneNum", row.phone } });
        // Only the method's name changes; its code stays "1" in all three replies. The masking and
        // the title must therefore follow the name.
        reply["returnRequestRightInfo"]["returnRequestCommonInfo"]["returnShipMethod"] = row.method;
        auto cell = std::make_shared<TLFWdtlTHHProgAddressCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "TLFWdtlTHHProgAddressCell");
        cell->setModelProgDetailInfo(progressModel(reply));
        EXPECT_EQ(cell->labTelephone->text(), row.shown);
        EXPECT_EQ(cell->labTitle->text(), row.title);
    }
}

class ProgressDetailTest : public ReturnsListTest {
protected:
    void SetUp() override
    {
        ReturnsListTest::SetUp();
        // The screen itself, not the lists' stand-in for it.
        ScreenStandIns::restoreReplaced();
    }

    Ref<TLFWdtlTHHProgressDetailVC> open(const Json& reply)
    {
        backEnd.route("POST", detailPath, FakeReply { .body = reply.dump() });
        auto screen
            = dynamicCast<TLFWdtlTHHProgressDetailVC>(ClassRegistry::shared().create("TLFWdtlTHHProgressDetailVC"));
        // Both values go in before the push, because the detail request it sets off carries the
        // return's id in its body.
        screen->performSelector("setProp27:", { Value("我的途洛:退换货:退款/售后:进度查询列表") });
        screen->performSelector("setStrReturnRequestId:", { Value("R1") });
        push(screen);
        settleMore(1);
        return screen;
    }

    static Json withShipment()
    {
        auto json = progressReply("1", "2");
        // Four steps are the fewest that fold, so screens opened with this reply have a track_more
        // row. Their sections are state, history, shipment form and after-sales, in that order.
        json["returnRequestHistoryList"] = historyOf(4);
        json["roHistoryExtInfo"] = { { "isShowFillInRSNumberButton", "Y" }, { "isSetRSNumber", "N" } };
        // The first company arrives already marked as selected and the second has no name. The
        // screen must clear the mark and leave the nameless one out of the picker.
        json["returnShipExpressInfo"] = { { "expressCompaneyMap",
            Json::array({ { { "name", "顺丰速运" }, { "code", "SF" }, { "isSelected", "Y" } },
                { { "name", "" }, { "code", "X" } }, { { "name", "圆通速递" }, { "code", "YTO" } } }) } };
        return json;
    }

    Ref<TLFWdtlTHHProgSubmitLogisticsCell> form(const Ref<TLFWdtlTHHProgressDetailVC>& screen)
    {
        // The form's section moves with the history, so its place is looked up in the keys. Once
        // the shipment is set the key is show_logistic, and the search ends in null.
        for (size_t section = 0; section < screen->maryKey.size(); ++section)
            for (size_t row = 0; row < screen->maryKey[section].size(); ++row)
                if (screen->maryKey[section][row] == "fill_logistic") {
                    auto indexPath = NSIndexPath::indexPathForRow(static_cast<long>(row), static_cast<long>(section));
                    // The row may lie below the visible part, and a table returns no cell for a
                    // row that is off screen.
                    screen->sbTableView->scrollToRowAtIndexPath(indexPath, UITableViewScrollPosition::Top, false);
                    screen->sbTableView->layoutIfNeeded();
                    return dynamicCast<TLFWdtlTHHProgSubmitLogisticsCell>(
                        screen->sbTableView->cellForRowAtIndexPath(indexPath));
                }
        return nullptr;
    }
};

TEST_F(ProgressDetailTest, ARepliesChoiceIsIgnoredAndTheChecksStopInOrder)
{
    auto screen = open(withShipment());
    EXPECT_EQ(bodies(detailPath), (std::vector<Json> { { { "returnRequestId", "R1" } } }));
    EXPECT_TRUE(tracked("我的途洛:退换货:进度查询"));
    auto row = form(screen);
    ASSERT_TRUE(row);
    // The reply marks 顺丰速运 as selected, yet the button still asks for a choice.
    EXPECT_EQ(row->btnCompany->titleForState(UIControlState::Normal), "请选择物流公司");
    for (auto& company : *screen->modelProgDetailInfo->companies())
        EXPECT_EQ(company->isSelected, "N");

    struct Check {
        std::string company;
        std::string number;
        const char* toast;
    };
    // All three carry a number, so only the company can stop them. The third passes a name from
    // the list but is refused too: what counts is the choice held by the model, not the text
    // handed over.
    for (auto& check : { Check { "", "SF1", "请选择物流公司" }, Check { "请选择物流公司", "SF1", "请选择物流公司" },
             Check { "顺丰速运", "SF1", "请选择物流公司" } }) {
        screen->btnClickedSubmit(check.company, check.number);
        EXPECT_EQ(toasts().back(), check.toast);
    }
    // The picker's first name, confirmed as it opens.
    ASSERT_TRUE(UIDriver::tap(row->btnCompany));
    ASSERT_TRUE(row->pickViewExpressName);
    EXPECT_EQ(
        row->pickViewExpressName->dataList(), (std::vector<std::vector<std::string>> { { "顺丰速运", "圆通速递" } }));
    window->layoutIfNeeded();
    ASSERT_TRUE(UIDriver::tapText(row->pickViewExpressName, "确定"));
    Clock::advance(1);
    // The row is fetched again because the table may have rebuilt its cell after the choice.
    row = form(screen);
    EXPECT_EQ(row->btnCompany->titleForState(UIControlState::Normal), "顺丰速运");
    // With a company chosen, the number is the next check. Empty and sixteen characters fail
    // alike, fifteen being the limit.
    for (auto* number : { "", "1234567890123456" }) {
        screen->btnClickedSubmit("顺丰速运", number);
        EXPECT_EQ(toasts().back(), "请输入正确运单号码");
    }
    EXPECT_TRUE(bodies(shipPath).empty());

    // A paste of 20 keeps 15, which is sent as it stands; the reload shows the shipment set.
    UIDriver::paste(row->textfieldNumber, "12345678901234567890");
    EXPECT_EQ(row->textfieldNumber->text(), "123456789012345");
    auto json = withShipment();
    json["roHistoryExtInfo"]["isSetRSNumber"] = "Y";
    json["returnShipExpressInfo"]["expressCompaneyName"] = "顺丰速运";
    json["returnShipExpressInfo"]["expressNo"] = "123456789012345";
    // Both routes must stand before the tap: a successful shipment request leads straight to a new
    // detail request, which has to find the reply with isSetRSNumber at Y.
    backEnd.route("POST", detailPath, FakeReply { .body = json.dump() });
    backEnd.route("POST", shipPath, FakeReply { .body = R"({"isSuccess":"Y"})" });
    ASSERT_TRUE(UIDriver::tap(row->btnSubmit));
    // A second tap while the first is on its way sends nothing more.
    ASSERT_TRUE(UIDriver::tap(row->btnSubmit));
    // Two requests are expected, the shipment and the reload after it.
    settleMore(2);
    // The row passes on just a name and a number, so the code SF has to come from the chosen
    // company in the model.
    EXPECT_EQ(bodies(shipPath),
        (std::vector<Json> { { { "expressCompaneyCode", "SF" }, { "expressCompaneyName", "顺丰速运" },
            { "expressNo", "123456789012345" }, { "returnRequestId", "R1" } } }));
    EXPECT_EQ(screen->maryKey.at(2), (std::vector<std::string> { "header_Show_logistic", "show_logistic" }));
    EXPECT_EQ(bodies(shipPath).size(), 1u);
    EXPECT_EQ(toasts().back(), "提交成功");
}

TEST_F(ProgressDetailTest, TheWaybillCutLeavesNoHalfCharacter)
{
    auto screen = open(withShipment());
    auto row = form(screen);
    ASSERT_TRUE(row);
    // Fourteen digits and an emoji of two units: the cut at 15 would split it.
    UIDriver::paste(row->textfieldNumber, "12345678901234😀5");
    EXPECT_EQ(row->textfieldNumber->text(), "12345678901234");
}

TEST_F(ProgressDetailTest, MoreUnfoldsAndTracksOnlyTheFirstTap)
{
    auto screen = open(withShipment());
    // Three steps and the track_more row; the fourth step is folded away.
    EXPECT_EQ(screen->maryKey.at(1).size(), 4u);
    auto moreTitle = [&] {
        // The row is the last of the section and is looked up on each call, because unfolding
        // moves it from index 3 to 4. Another kind of cell there gives an empty title, which fails
        // the comparison instead of crashing.
        auto indexPath = NSIndexPath::indexPathForRow(static_cast<long>(screen->maryKey.at(1).size()) - 1, 1);
        screen->sbTableView->scrollToRowAtIndexPath(indexPath, UITableViewScrollPosition::Top, false);
        screen->sbTableView->layoutIfNeeded();
        auto cell = dynamicCast<TLFWdtlTHHProgMoreCell>(screen->sbTableView->cellForRowAtIndexPath(indexPath));
        return cell ? cell->btnMore->titleForState(UIControlState::Normal) : std::string();
    };
    EXPECT_EQ(moreTitle(), "更多");
    screen->updateDataTrackMore();
    EXPECT_EQ(screen->maryKey.at(1).size(), 5u);
    EXPECT_EQ(screen->trackState, 2);
    EXPECT_EQ(moreTitle(), "收起");
    screen->updateDataTrackMore();
    screen->req_URL_ProgressDetail();
    settleMore(1);
    EXPECT_EQ(screen->trackState, 1) << "a reply folds the history again";
    screen->updateDataTrackMore();
    size_t more = 0;
    // updateDataTrackMore has run three times by now, with a reload before the third. Only the
    // first may be recorded, so the reload must not start the count afresh. Other kinds of
    // analytics calls are left out.
    for (auto& call : RecordingAnalyticsKit::shared().calls())
        if (call.kind == AnalyticsCallKind::TrackAction)
            ++more;
    EXPECT_EQ(more, 1u);
}

TEST_F(ProgressDetailTest, ANumberInTheHistoryDialsAfterThePromptOrSaysTheDeviceCannot)
{
    auto json = progressReply("2", "1");
    json["returnRequestHistoryList"] = Json::array({ { { "historyDes", "客服电话13812345678" } } });
    auto screen = open(json);
    // Section 0 holds the state, so the single history step is row 0 of section 1.
    auto indexPath = NSIndexPath::indexPathForRow(0, 1);
    auto cell = dynamicCast<TLFWdtlTHHProgTrackCell>(screen->sbTableView->cellForRowAtIndexPath(indexPath));
    ASSERT_TRUE(cell);
    auto application = UIApplication::sharedApplication();
    // Kept so that the shared application object can be given its schemes back at the end.
    auto schemes = application->installedSchemes();
    ASSERT_TRUE(UIDriver::tapLink(cell->labTrack, "13812345678"));
    ASSERT_FALSE(application->openedURLs().empty());
    EXPECT_EQ(application->openedURLs().back(), "telprompt://13812345678");
    // The phone's call prompt takes every touch until it is answered.
    ASSERT_TRUE(UIDriver::tapAlertButton("取消"));
    // With no telephone scheme installed the device cannot place a call. The tap must then open
    // nothing, which the count taken next proves, and show a toast instead.
    application->setInstalledSchemes({ "http", "https" });
    auto opened = application->openedURLs().size();
    ASSERT_TRUE(UIDriver::tapLink(cell->labTrack, "13812345678"));
    EXPECT_EQ(application->openedURLs().size(), opened);
    EXPECT_EQ(toasts().back(), "此设备不支持拨打电话");
    // The application and the alert presenter outlive this test. Left as they are, later tests
    // would run on a device that cannot dial.
    application->setInstalledSchemes(schemes);
    AlertPresenter::shared().resetForTesting();
}

TEST_F(ProgressDetailTest, AFailedLoadOffersTheRetry)
{
    backEnd.route("POST", detailPath, FakeReply { .status = 500 });
    // The screen is made without open, so no return id is set. The request must still carry the
    // key, with an empty text as its value.
    auto screen = dynamicCast<TLFWdtlTHHProgressDetailVC>(ClassRegistry::shared().create("TLFWdtlTHHProgressDetailVC"));
    push(screen);
    settleMore(1);
    ASSERT_TRUE(screen->superViewWarning);
    EXPECT_TRUE(screen->maryKey.empty());
    EXPECT_EQ(bodies(detailPath), (std::vector<Json> { { { "returnRequestId", "" } } }));
    // The route is replaced before the tap, so the retry sends the same request and this time gets
    // a usable reply.
    backEnd.route("POST", detailPath, FakeReply { .body = progressReply("2", "1").dump() });
    ASSERT_TRUE(UIDriver::tapText(screen->superViewWarning, "重新加载"));
    settleMore(1);
    // The reply has no history and no shipment, so the state and after-sales sections are all
    // there is.
    EXPECT_EQ(screen->maryKey.size(), 2u);
}

}
