/*
 * Drives the scan history list, the manual code entry, the result screen and the code reader on a
 * navigation stack with the local scan database, then checks rows, visible text and recorded
 * lookups. Records go in through TLSqlite and come back newest first, so row 0 is the one added
 * last. The list loads ten at a time and fetches more when its footer row comes into view. Typed
 * codes either open a goods page directly or go to the lookup, which leaves a record behind.
 */
#include "src/ShareModule/scan/ScanFlows.h"
#include "src/ShareModule/scan/TLCreditsScannerViewController.h"
#include "src/ShareModule/scan/TLQRScanView.h"
#include "src/ShareModule/scan/TLQRScan_HistoryVC.h"
#include "src/ShareModule/scan/TLQRScan_InputCodeVC.h"
#include "src/ShareModule/scan/TLQRScan_ScanResultVC.h"
#include "src/foundation/TLSqlite.h"
#include "src/network/TLCNetworkManager.h"
#include "src/product/TLFPTGoodsDetailController.h"
#include "tests/share/scan/ScanTestSupport.h"

#include "platform/core/Clock.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/UIView.h"

namespace {

class ScanHistoryTest : public ScanScreenTest {
protected:
    // Codes are "69" plus a counter from 1, so addRecords(12) writes 691 to 6912 and 691 is the
    // oldest. A second call starts again at 691 instead of going on from the last number.
    void addRecords(int count)
    {
        for (int index = 1; index <= count; ++index)
            TLSqlite::addBarCodeSearchInfo("69" + std::to_string(index), R"({"scanResultType":3})", "", "t");
    }
    // Store the records before this call. push() settles, so the first page is already in
    // dataArray when the screen is returned.
    Ref<TLQRScan_HistoryVC> openHistory()
    {
        auto history = std::make_shared<TLQRScan_HistoryVC>();
        push(history);
        return history;
    }
    // Sets the field and calls the finish handler directly, with no keyboard or tap. Each call
    // pushes a new entry screen on top of what is showing, so screens pile up within a test.
    Ref<TLQRScan_InputCodeVC> typeCode(const std::string& text)
    {
        auto entry = std::make_shared<TLQRScan_InputCodeVC>();
        push(entry);
        entry->textField->setText(text);
        entry->finishBtnClicked();
        settle();
        return entry;
    }
};

// Keeps each delivery in order, so a test can tell a repeated call from a single one. A nullopt
// entry stands for a cancelled scan.
class Receiver : public CreditsScannerDelegate {
public:
    void creditsScannerWithCode(const std::optional<std::string>& code) override { codes.push_back(code); }
    std::vector<std::optional<std::string>> codes;
};

}

TEST_F(ScanHistoryTest, ShowsTenRecordsAtATime)
{
    // Ten is the boundary: the page is full but nothing follows it, so the footer row is counted
    // and yet must not show the loading text.
    addRecords(10);
    auto history = openHistory();
    EXPECT_EQ(history->tView->numberOfRowsInSection(0), 11) << "ten records and a blank footer row";
    EXPECT_FALSE(shows("加载中"));
    navigation->popViewControllerAnimated(false);

    // The ten codes already stored are written again together with one new one. The list ends at
    // 11 records, not 21, so a repeated code does not add a row.
    addRecords(11);
    history = openHistory();
    EXPECT_EQ(history->dataArray.size(), 10u);
    EXPECT_TRUE(history->showIndicator);
    // Data fills rows 0 to 9 and row 10 is the footer. Bringing it into view loads the next page,
    // here the one record left.
    history->tView->scrollToRowAtIndexPath(
        NSIndexPath::indexPathForRow(10, 0), UITableViewScrollPosition::Bottom, false);
    settle();
    EXPECT_EQ(history->dataArray.size(), 11u);
    EXPECT_FALSE(history->showIndicator);
    EXPECT_EQ(history->dataArray.back()["barCode"], "691") << "the oldest record is shown last";
}

// A delete pulls the next record into the page, so paging on still reaches every record.
TEST_F(ScanHistoryTest, ADeleteKeepsEveryLaterRecordReachable)
{
    // Twelve records leave two beyond the first page. Deleting row 0 (6912) takes the page to
    // nine, one is pulled in to make ten, and the footer loads the last: 10 + 1 = 11.
    addRecords(12);
    auto history = openHistory();
    history->tableViewCommitEditingStyle(
        *history->tView, UITableViewCellEditingStyle::Delete, NSIndexPath::indexPathForRow(0, 0));
    settle();
    EXPECT_EQ(history->dataArray.size(), 10u);
    ASSERT_EQ(history->tView->numberOfRowsInSection(0), 11) << "the footer row that loads the rest stays";
    history->tView->scrollToRowAtIndexPath(
        NSIndexPath::indexPathForRow(10, 0), UITableViewScrollPosition::Bottom, false);
    settle();
    EXPECT_EQ(history->dataArray.size(), 11u);
    EXPECT_EQ(history->dataArray.back()["barCode"], "691");
    EXPECT_FALSE(history->showIndicator);
}

TEST_F(ScanHistoryTest, AScansTimeReadsOnTheTwentyFourHourClock)
{
    ASSERT_TRUE(Clock::isManual());
    // Subtracting now() makes the target a fixed moment, 12 hours and 5 minutes after manualStart,
    // however far the clock has already moved. An evening hour is needed, because a twelve-hour
    // clock would print 08 for 20.
    Clock::advance(Clock::manualStart + 12 * 3600 + 5 * 60 - Clock::now());
    EXPECT_EQ(ScanFlows::scanTimeText(), "2026-01-01 20 : 05");
}

TEST_F(ScanHistoryTest, DeletingTheLastRecordShowsTheEmptyView)
{
    // The quote marks and the slash check that storing, showing and deleting take the code
    // literally. A delete that changed the text would miss the record, and the query below would
    // still find it.
    TLSqlite::addBarCodeSearchInfo("a\"b/c'", R"({"scanResultType":3})", "", "t");
    auto history = openHistory();
    EXPECT_TRUE(shows("a\"b/c'"));
    history->tableViewCommitEditingStyle(
        *history->tView, UITableViewCellEditingStyle::Delete, NSIndexPath::indexPathForRow(0, 0));
    settle();
    EXPECT_TRUE(shows("删除成功"));
    // The table itself goes away with its last row, so code that runs after a delete cannot count
    // on tView.
    EXPECT_FALSE(history->tView);
    EXPECT_FALSE(TLSqlite::queryBarCodeSearchlInfo());
    EXPECT_TRUE(history->superViewWarning);
}

TEST_F(ScanHistoryTest, AReopenedRecordShowsWhatItFoundWithoutALookup)
{
    // The last one added comes first: row 0 is "broken", row 1 the goods page address and row 2 is
    // 693.
    TLSqlite::addBarCodeSearchInfo("693", R"({"isSuccess":"Y","scanResultType":3})", "", "t");
    TLSqlite::addBarCodeSearchInfo("https://m.tulo.example/product-P1-S1-1-2.html", std::nullopt, "", "t");
    TLSqlite::addBarCodeSearchInfo("broken", "[not json", "", "t");
    auto history = openHistory();
    auto open = [&](long row) {
        history->tableViewDidSelectRowAtIndexPath(*history->tView, NSIndexPath::indexPathForRow(row, 0));
        settle();
    };
    open(0);
    EXPECT_TRUE(shows("暂无相关商品")) << "a reply that is no JSON object reads as no data";
    navigation->popViewControllerAnimated(false);
    settle();
    open(1);
    auto page = std::dynamic_pointer_cast<TLFPTGoodsDetailController>(navigation->topViewController());
    ASSERT_TRUE(page);
    // Goods number and SKU come from the address that was stored as the code, since this record
    // has no saved reply.
    EXPECT_EQ(page->goodsNo + " " + page->skuId + " " + page->prop27, "P1 S1 条码购");
    navigation->popViewControllerAnimated(false);
    settle();
    open(2);
    EXPECT_TRUE(shows("抱歉，没有找到与条码“693”相关的商品"));
    EXPECT_TRUE(calls(barcodePath).empty()) << "a record reopens without a lookup";
}

TEST_F(ScanHistoryTest, TypedCodesAreLookedUpOrOpened)
{
    // Whitespace alone counts as no input. The single lookup checked at the end of the test also
    // shows that this entry sent nothing.
    typeCode("  \n");
    EXPECT_TRUE(shows("请输入条码"));

    // Three parts joined by underscores name a goods and its SKU, which is enough to open the page
    // without a lookup.
    typeCode("Pro_P7_S7");
    auto page = std::dynamic_pointer_cast<TLFPTGoodsDetailController>(navigation->topViewController());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->goodsNo + " " + page->skuId, "P7 S7");
    EXPECT_FALSE(TLSqlite::queryBarCodeSearchlInfo()) << "no record for an opened goods";

    // With the third part absent the text is an ordinary barcode. It is trimmed first, so the
    // request and the record both hold "Pro_P7" without the spaces.
    reply(barcodePath, { { "isSuccess", "Y" }, { "scanResultType", 3 } });
    typeCode(" Pro_P7 ");
    EXPECT_EQ(calls(barcodePath), (std::vector<Json> { { { "barCode", "Pro_P7" } } }));
    EXPECT_TRUE(shows("抱歉，没有找到与条码“Pro_P7”相关的商品"));
    auto records = TLSqlite::queryBarCodeSearchlInfo();
    ASSERT_TRUE(records);
    EXPECT_EQ((*records)[0]["barCode"], "Pro_P7");
}

TEST_F(ScanHistoryTest, WithoutNetworkTheResultSaysSo)
{
    // Must come before the push: SetUp leaves the status on WiFi, and the screen has to show the
    // warning as soon as it opens.
    TLCNetworkManager::shareManager()->networkStatus = TLNetworkStatus::NotReachable;
    auto result = std::make_shared<TLQRScan_ScanResultVC>();
    push(result);
    EXPECT_TRUE(shows("网络被拐跑啦！"));
    EXPECT_TRUE(shows("扫描结果 ( 0 )"));
}

TEST_F(ScanHistoryTest, TheReaderReturnsTheLatestCodeASecondAfterEachRead)
{
    auto opener = std::make_shared<SBViewController>();
    push(opener);
    auto receiver = std::make_shared<Receiver>();
    auto reader = std::make_shared<TLCreditsScannerViewController>();
    reader->setDelegate(receiver);
    push(reader);
    EXPECT_FALSE(reader->isSupportShouShiBack);
    // In seconds: A1 is read at 0 and B2 at 0.5. At 0.9 nothing has been delivered. At 1.1 the
    // delay of A1 has run out and the latest code, B2, is handed over. At 1.6 the delay of B2 has
    // run out too and delivers B2 again, although the reader has already left the stack.
    reader->viewReader_->handleFrame(CodePictures::qrCode("A1"));
    settle(0.5);
    reader->viewReader_->handleFrame(CodePictures::qrCode("B2"));
    settle(0.4);
    EXPECT_TRUE(receiver->codes.empty());
    settle(0.2);
    EXPECT_EQ(receiver->codes, (std::vector<std::optional<std::string>> { "B2" }));
    EXPECT_EQ(navigation->topViewController(), opener);
    settle(0.5);
    EXPECT_EQ(receiver->codes, (std::vector<std::optional<std::string>> { "B2", "B2" }));

    receiver->codes.clear();
    reader = std::make_shared<TLCreditsScannerViewController>();
    reader->setDelegate(receiver);
    push(reader);
    // This reader's overlay offers cancelling but no manual entry, hence one button.
    EXPECT_EQ(UIDriver::findAllByClass(reader->viewQRScan_, "TLBButton").size(), 1u);
    UIDriver::tapText(window, "取消扫描");
    settle();
    // Cancelling still calls the delegate, with nullopt in place of a code, and returns to the
    // opener.
    EXPECT_EQ(receiver->codes, (std::vector<std::optional<std::string>> { std::nullopt }));
    EXPECT_EQ(navigation->topViewController(), opener);
}
