#include "src/orders/returns/TLFWdtlTHHProgressListVC.h"

#include "src/network/RequestFailure.h"
#include "src/orders/returns/TLFWdtlTHHProgressCell.h"
#include "src/orders/returns/TLMWdtlTHHReturnRecord.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "tests/orders/returns/ReturnsListFixture.h"

#include "platform/ui/UIAlertView.h"

namespace {

// Every button gets the same name, so in these tests only the caption can tell one button from
// another.
Json buttons(std::initializer_list<const char*> captions)
{
    Json list = Json::array();
    for (auto* caption : captions)
        list.push_back({ { "name", "n" }, { "value", caption } });
    return list;
}

// Three applications for three edge cases: R1 is complete and has five buttons, one more than a
// card has slots; the second has a button but neither number nor time; R3 has a number and an
// empty button list.
Json applications()
{
    return { { "isSuccess", "Y" }, { "totalPage", "1" },
        { "returnRequestList",
            Json::array(
                { { { "returnRequestId", "R1" }, { "returnRequestState", "待审核" },
                      { "requestDateTime", "2026-11-01 10:00:00" },
                      { "orderProduct", { { "prodName", "电视" }, { "imageurl", "https://img.test/1.jpg" } } },
                      { "requestButtonList", buttons({ "进度查询", "取消申请", "邮费返现", "其他", "第五个" }) } },
                    { { "returnRequestState", "审核通过" }, { "requestButtonList", buttons({ "进度查询" }) } },
                    { { "returnRequestId", "R3" }, { "requestButtonList", Json::array() } } }) } };
}

class ProgressListTest : public ReturnsListTest {
protected:
    Ref<TLFWdtlTHHProgressListVC> open()
    {
        // The host asks for its first list as it opens, so that path needs a reply too, even
        // though these tests look only at page 1.
        routePages(applyPath, { { 1, Json { { "isSuccess", "Y" }, { "returnOrderList", Json::array() } } } });
        routePages(progressPath, { { 1, applications() } });
        host = openHost();
        showPage(host, 1);
        // Opening and paging are tracked as well. Clearing the record last leaves actions() with
        // only what the test itself sets off.
        RecordingAnalyticsKit::shared().resetForTesting();
        return listOf<TLFWdtlTHHProgressListVC>(host, 1);
    }

    static Ref<TLFWdtlTHHProgressCell> card(const Ref<TLFWdtlTHHProgressListVC>& list, long section)
    {
        auto indexPath = NSIndexPath::indexPathForRow(0, section);
        // An application is a section with a single row. A table view returns a cell only for a
        // row it is showing, so the row is scrolled in and laid out before it is asked for.
        list->sbTableView->scrollToRowAtIndexPath(indexPath, UITableViewScrollPosition::Top, false);
        list->sbTableView->layoutIfNeeded();
        return dynamicCast<TLFWdtlTHHProgressCell>(list->sbTableView->cellForRowAtIndexPath(indexPath));
    }

    // "取消申请" on the first card, and its question on screen.
    static void tapCancel(const Ref<TLFWdtlTHHProgressListVC>& list)
    {
        // A failed ASSERT_TRUE returns from the function it stands in, so this helper has to be
        // void, and the calling test still runs on.
        ASSERT_TRUE(UIDriver::tap(card(list, 0)->maryOperationButton[1]));
        EXPECT_TRUE(TestSupport::runUntil([] { return AlertPresenter::shared().topAlert() != nullptr; }));
    }

    // Popping without animation and finishing the transition puts the list back on top, so that
    // the next tap reaches a card.
    void back()
    {
        navigation->popViewControllerAnimated(false);
        UIViewController::finishTransitionsInFlight();
    }

    // The tracking actions' "eVar39" values, in order.
    static std::vector<std::string> actions()
    {
        // An action without "eVar39" is listed under its call name instead of being dropped, so an
        // unexpected action still makes a comparison fail.
        std::vector<std::string> values;
        for (auto& call : RecordingAnalyticsKit::shared().calls())
            if (call.kind == AnalyticsCallKind::TrackAction)
                values.push_back(call.data.count("eVar39") ? call.data.at("eVar39") : call.name);
        return values;
    }

    Ref<TLFWdtlTHHMainVC> host;
};

TEST_F(ProgressListTest, CardsFillFourButtonSlotsFromTheRight)
{
    auto list = open();
    auto first = card(list, 0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->labOrderID->text(), "售后编号：R1");
    EXPECT_EQ(first->labProgress->text(), "待审核");
    EXPECT_EQ(first->labProductName->text(), "电视");
    EXPECT_EQ(first->labSubmitTime->text(), "申请时间：2026-11-01 10:00:00");
    ASSERT_EQ(first->maryOperationButton.size(), 4u);
    const char* captions[] = { "进度查询", "取消申请", "邮费返现", "其他" };
    for (size_t slot = 0; slot < 4; ++slot) {
        SCOPED_TRACE(slot);
        auto& button = first->maryOperationButton[slot];
        // Slots run leftwards from a 15-point right margin in steps of 82, a 72-point button and a
        // 10-point gap: slot 0 starts at 320 - 15 - 72 = 233, slot 1 at 151.
        EXPECT_EQ(button->frame(), CGRectMake(320 - 15 - 72 - 82 * static_cast<double>(slot), 143, 72, 28));
        EXPECT_EQ(button->tag, 20160516 + static_cast<long long>(slot));
        EXPECT_FALSE(button->isHidden());
        EXPECT_EQ(button->titleForState(UIControlState::Normal), captions[slot]);
    }
    // Five captions came in the reply and four slots exist, so the fifth is dropped, not squeezed
    // in.
    EXPECT_FALSE(UIDriver::findByText(first, "第五个"));

    // No number, no time; no buttons at all; the reused card drops what it showed before.
    auto second = card(list, 1);
    EXPECT_EQ(second->labOrderID->text(), "售后编号：");
    EXPECT_EQ(second->labSubmitTime->text(), "");
    auto third = card(list, 2);
    for (auto& button : third->maryOperationButton)
        EXPECT_TRUE(button->isHidden());
    EXPECT_EQ(third->labSubmitTime->text(), "");
}

// The operation depends on the exact caption. A caption outside the three known ones, or an empty
// one, gives 0, which the taps further down show to open nothing.
TEST_F(ProgressListTest, CaptionsChooseTheOperation)
{
    struct Case {
        const char* caption;
        long long type;
    };
    for (auto& entry : { Case { "进度查询", 1 }, Case { "取消申请", 2 }, Case { "邮费返现", 3 }, Case { "查看物流", 0 },
             Case { "", 0 } }) {
        SCOPED_TRACE(entry.caption);
        EXPECT_EQ(TLFWdtlTHHProgressCell::typeForCaption(entry.caption), entry.type);
    }
}

TEST_F(ProgressListTest, ProgressAndCashBackOpenByNameWithTheApplication)
{
    auto list = open();
    // Taken after the list has loaded, so the comparison at the end counts only requests made by
    // opening and closing the other screens.
    auto requests = backEnd.requestCount();
    ASSERT_TRUE(UIDriver::tap(card(list, 0)->maryOperationButton[0]));
    UIViewController::finishTransitionsInFlight();
    back();
    ASSERT_TRUE(UIDriver::tap(card(list, 0)->maryOperationButton[2]));
    UIViewController::finishTransitionsInFlight();
    back();
    // The item area asks for the progress too.
    ASSERT_TRUE(UIDriver::tap(card(list, 0)->imgvProduct));
    UIViewController::finishTransitionsInFlight();
    back();
    // The log is compared in order. The progress screen gets its page name before the application
    // number and the cash-back screen gets them the other way round, so swapping the setters fails
    // here.
    EXPECT_EQ(ScreenStandIns::log(),
        (std::vector<std::string> { "TLFWdtlTHHProgressDetailVC init",
            "TLFWdtlTHHProgressDetailVC.prop27=我的途洛:退换货:退款/售后:进度查询列表",
            "TLFWdtlTHHProgressDetailVC setStrReturnRequestId: R1", "TLFWdtlTHHCashBackVC init",
            "TLFWdtlTHHCashBackVC setStrReturnRequestId: R1",
            "TLFWdtlTHHCashBackVC.prop27=我的途洛:退换货:退款/售后:进度查询列表", "TLFWdtlTHHProgressDetailVC init",
            "TLFWdtlTHHProgressDetailVC.prop27=我的途洛:退换货:退款/售后:进度查询列表",
            "TLFWdtlTHHProgressDetailVC setStrReturnRequestId: R1" }));

    // An unknown caption, and an application without a number, open nothing.
    ScreenStandIns::reset();
    // Slot 3 of the first card holds a caption of type 0. The second card has a known caption but
    // no application number, which stops both its button and its picture.
    UIDriver::tap(card(list, 0)->maryOperationButton[3]);
    UIDriver::tap(card(list, 1)->maryOperationButton[0]);
    UIDriver::tap(card(list, 1)->imgvProduct);
    UIViewController::finishTransitionsInFlight();
    EXPECT_TRUE(ScreenStandIns::log().empty());
    EXPECT_FALSE(AlertPresenter::shared().topAlert());
    // Waiting first gives a late reload the chance to arrive and be counted.
    TestSupport::settleNetwork();
    EXPECT_EQ(backEnd.requestCount(), requests) << "the list does not reload when those screens close";
}

// Asks twice. The first answer declines and must send nothing; the second confirms, which sends
// the cancellation, shows the toast and loads page 1 again.
TEST_F(ProgressListTest, ACancellationIsConfirmedSentAndTheListReloadedAtTheTop)
{
    auto list = open();
    backEnd.route("POST", cancelPath, FakeReply { .body = R"({"isSuccess":"Y"})" });
    tapCancel(list);
    auto alert = dynamicCast<UIAlertView>(AlertPresenter::shared().topAlert());
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->tag, 2016000);
    EXPECT_EQ(alert->alertTitle(), "确认取消此退换货单？");
    EXPECT_EQ(alert->alertMessage(), "");
    EXPECT_EQ(alert->alertButtonTitles(), (std::vector<std::string> { "取消", "确认" }));
    ASSERT_TRUE(AlertPresenter::shared().tapButton("取消"));
    TestSupport::settleNetwork();
    EXPECT_TRUE(bodies(cancelPath).empty());
    // Declining does not clear the remembered application; the next tap on a cancel button sets it
    // anew.
    EXPECT_EQ(list->modelDelete->returnRequestId, "R1");

    tapCancel(list);
    // Moves the list away from the top, since an offset of 0 at the end would otherwise prove
    // nothing.
    list->sbTableView->setContentOffset(CGPointMake(0, 200));
    ASSERT_TRUE(AlertPresenter::shared().tapButton("确认"));
    // Two requests are waited for: the cancellation and the reload that follows it.
    settleMore(2);
    EXPECT_EQ(bodies(cancelPath),
        (std::vector<Json> {
            { { "cancelReasonCode", "" }, { "cancelReasonDesc", "" }, { "returnRequestId", "R1" } } }));
    EXPECT_EQ(toasts(), (std::vector<std::string> { "取消成功" }));
    EXPECT_EQ(bodies(progressPath).back().value("currentPage", ""), "1");
    // One request came from open() and one from the reload.
    EXPECT_EQ(bodies(progressPath).size(), 2u);
    EXPECT_EQ(list->sbTableView->contentOffset().y, 0);
    // The cancel button is tracked at both taps, the confirmation once, and declining not at all.
    EXPECT_EQ(actions(),
        (std::vector<std::string> { "我的途洛:退换货:退款/售后:进度查询列表:取消申请",
            "我的途洛:退换货:退款/售后:进度查询列表:取消申请",
            "我的途洛:退换货:退款/售后:进度查询列表:确认取消申请" }));
}

// The toast is the fixed failure text, not the server's failReason, and no second toast joins it.
// A single progress request shows that a refusal does not reload.
TEST_F(ProgressListTest, AFailedCancellationSaysSoAloneAndKeepsTheList)
{
    auto list = open();
    backEnd.route("POST", cancelPath, FakeReply { .body = R"({"isSuccess":"N","failReason":"该售后单不能取消"})" });
    tapCancel(list);
    ASSERT_TRUE(AlertPresenter::shared().tapButton("确认"));
    settleMore(1);
    EXPECT_EQ(toasts(), (std::vector<std::string> { "取消失败" }));
    EXPECT_EQ(bodies(progressPath).size(), 1u);
    EXPECT_EQ(card(list, 0)->labProgress->text(), "待审核");
}

// With the connection dropped there is no answer to judge, so the toast is the general network
// message, unlike the one for a refusal.
TEST_F(ProgressListTest, ACancellationThatGotNothingSaysTheNetworkFailed)
{
    auto list = open();
    backEnd.route("POST", cancelPath, FakeReply { .dropsConnection = true });
    tapCancel(list);
    ASSERT_TRUE(AlertPresenter::shared().tapButton("确认"));
    settleMore(1);
    EXPECT_EQ(toasts(), (std::vector<std::string> { RequestFailure::networkMessage }));
}

}
