/*
 * Opens the SKU sheet over a page model with three SKUs, picks values and quantities in it, and
 * checks what reaches the page. The sheet and the page share one TLMQGDetailFrame, so a choice
 * shows up both in that frame and in the calls a recording delegate writes down. The picker and
 * the bottom bar report to the sheet through blocks, and the sheet passes on complete choices,
 * purchases and new counts. An incomplete choice stops at the sheet, which asks for the missing
 * attribute.
 */
#include "tests/promotions/flashsale/FlashSaleTestSupport.h"

#include "src/product/TLCSkuView.h"
#include "src/promotions/flashsale/TLCQGBottomStatusView.h"
#include "src/promotions/flashsale/TLFQGDetaiSkuView.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/Clock.h"
#include "platform/ui/NSIndexPath.h"

using namespace FlashSaleTestSupport;

namespace {

// Turns each delegate call into one line of text, so that a test compares content and order in a
// single check.
class SheetRecorder : public NSObject, public TLDQGDetailSkuViewDelegate {
public:
    void tldOpQGDetailSkuBtnClickWithmodelFrameDetail(TLFQGDetaiSkuView&, const Ref<TLMQGDetailFrame>& frame) override
    {
        // Reads the SKU from the frame at the time of the call, so the line shows whether the
        // model was already updated when the page was told.
        log.push_back("sku " + (frame && frame->modelGoodsDetailData ? frame->modelGoodsDetailData->skuID : "-"));
    }
    void tldOpQGDetailSkuBtnClickSender(TLFQGDetaiSkuView&, const Ref<NSObject>& sender) override
    {
        log.push_back(sender ? "buy with sender" : "buy");
    }
    void tldOpQGDetailCountBtnClick(TLFQGDetaiSkuView&, std::uint64_t count) override
    {
        log.push_back("count " + std::to_string(count));
    }
    std::vector<std::string> log;
};

Json sheetAttribute(const char* name, std::initializer_list<const char*> titles)
{
    Json values = Json::array();
    for (const auto* title : titles)
        values.push_back({ { "title", title }, { "target", "N" } });
    return { { "attrName", name }, { "attrList", values } };
}

Json sheetSku(const char* id, const char* colour, const char* size, const Json& changes = Json::object())
{
    Json entry = skuEntry({ { "skuID", id }, { "skuName", std::string("商品") + id },
        { "attributeList",
            Json::array({ { { "saName", "颜色" }, { "saValue", colour } },
                { { "saName", "尺码" }, { "saValue", size } } }) } });
    // Applied last, so a key in changes replaces the default value of the same name.
    entry.update(changes);
    return entry;
}

class TLFQGDetaiSkuViewTest : public FlashSaleViewTest {
protected:
    // The sheet over the reply's first entry: black S (A), black M (B), white S (C).
    Ref<TLFQGDetaiSkuView> openSheet(const Json& firstChanges = Json::object())
    {
        auto reply = goodsReply(Json::array({ sheetSku("A", "黑色", "S", firstChanges), sheetSku("B", "黑色", "M"),
                                    sheetSku("C", "白色", "S") }),
            { { "salesPropertyList",
                Json::array({ sheetAttribute("颜色", { "黑色", "白色" }), sheetAttribute("尺码", { "S", "M" }) }) } });
        frame = pageFrame(reply);
        frame->stockNum = "5";
        frame->setMdicAddress(delivery("广东", "深圳市", "南山区", { { "stockStateDesc", "有货" } }));
        sheet = std::make_shared<TLFQGDetaiSkuView>();
        sheet->initWithFrame(CGRectMake(0, 0, 320, 568 * 0.6));
        recorder = std::make_shared<SheetRecorder>();
        sheet->setIntGoodsCount(0);
        sheet->setDelegateSkuView(recorder);
        TLFQGDetaiSkuView::Dic dic;
        // The same objects as in frame, not copies, which lets the tests look for the sheet's
        // changes there.
        dic.salePromoInfo = frame->modelGoodsDetailData;
        dic.frameCountCell = frame;
        dic.skuList = frame->modelDetailData->skuList;
        dic.salesPropertyList = frame->modelDetailData->salesPropertyList;
        sheet->setDic(dic);
        show(sheet);
        return sheet;
    }
    // The value buttons sit in table cells, so a layout pass must come before the search. A failed
    // ASSERT leaves only this helper, and the calling test goes on.
    void tapValue(const std::string& title)
    {
        window()->layoutIfNeeded();
        auto button = UIDriver::findByText(sheet->tabv, title);
        ASSERT_TRUE(button) << title;
        ASSERT_TRUE(UIDriver::tap(button).ok()) << title;
    }

    Ref<TLMQGDetailFrame> frame;
    Ref<TLFQGDetaiSkuView> sheet;
    Ref<SheetRecorder> recorder;
};

TEST_F(TLFQGDetaiSkuViewTest, UnitsLeftFollowTheSaleStateAndTheAreaStock)
{
    struct Case {
        Json entry;
        std::optional<std::string> stockNum;
        const char* shown;
    };
    // On sale the figure is total less bought, 50 - 10 = 40, and an unknown area stock does not
    // change it. A sold-out state or an area stock of "0" gives 0, and 5 - 9 = -4 is shown as 0
    // too.
    const Case cases[] = {
        { { { "saleState", 1 }, { "totalNum", 50 }, { "boughtNum", 10 } }, "5", "仅剩40件" },
        { { { "saleState", 1 }, { "totalNum", 50 }, { "boughtNum", 10 } }, std::nullopt, "仅剩40件" },
        { { { "saleState", 2 }, { "totalNum", 50 }, { "boughtNum", 10 } }, "5", "仅剩0件" },
        { { { "saleState", 1 }, { "totalNum", 50 }, { "boughtNum", 10 } }, "0", "仅剩0件" },
        { { { "saleState", 1 }, { "totalNum", 5 }, { "boughtNum", 9 } }, "5", "仅剩0件" },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.shown);
        openSheet(row.entry);
        // openSheet has already drawn the sheet with a stock of "5", so the row's own number needs
        // a fresh update to show.
        frame->stockNum = row.stockNum;
        sheet->updateSkuView();
        EXPECT_EQ(sheet->labKuCun->text(), row.shown);
        EXPECT_EQ(sheet->labName->text(), "商品A");
        sheet->removeFromSuperview();
    }
}

TEST_F(TLFQGDetaiSkuViewTest, ThePickerRowIsFlatBeforeTheDictionaryAndTheRowsFollowIt)
{
    auto fresh = std::make_shared<TLFQGDetaiSkuView>();
    fresh->initWithFrame(CGRectMake(0, 0, 320, 340));
    // Without the dictionary there is nothing to pick, so the picker row takes no height. The bar
    // still has its place at once: 340 - 53 = 287.
    EXPECT_EQ(fresh->tableViewHeightForRowAtIndexPath(*fresh->tabv, NSIndexPath::indexPathForRow(0, 0)), 0.0);
    EXPECT_EQ(fresh->imgvBottomStatus->frame(), CGRectMake(0, 287, 320, 53));

    openSheet();
    window()->layoutIfNeeded();
    EXPECT_GT(sheet->fltSkuCellH, 0);
    EXPECT_TRUE(UIDriver::findByText(sheet->tabv, "白色"));
    // The hint lies below the picker, so the table is scrolled before looking for it.
    ASSERT_TRUE(UIDriver::scrollTo(sheet->tabv, CGPointMake(0, 200)).ok());
    EXPECT_TRUE(UIDriver::findByText(sheet->tabv, "提示: 选择不同规格参数后，请留意商品价格及信息的变化"));
    EXPECT_EQ(UIDriver::textOf(UIDriver::findByText(sheet, "立即抢购")), "立即抢购");
}

TEST_F(TLFQGDetaiSkuViewTest, ACompleteChoiceUpdatesThePageModelAndReachesThePage)
{
    openSheet();
    // Black S is chosen at the start, so changing only the size gives black M, which is B. One tap
    // makes one call to the page.
    tapValue("M");
    EXPECT_EQ(recorder->log, (std::vector<std::string> { "sku B" }));
    EXPECT_EQ(sheet->modelGoodsInfo->skuID, "B");
    EXPECT_EQ(frame->modelGoodsDetailData->skuID, "B");
    EXPECT_EQ(frame->modelGoodsDetailData->strAttributesValue, "黑色 M");
    EXPECT_EQ(sheet->labName->text(), "商品B");
    EXPECT_TRUE(sheet->needAttributesValue.empty());

    // An id that no record has still goes to the page, the model unchanged.
    recorder->log.clear();
    // Calls the picker's block directly, since no tap can produce an id outside the list. The log
    // says B because the recorder reads the frame, which still holds B.
    sheet->skuView->blockButtonClick(std::string("Z"), "绿色 L", "", sheet->fltSkuCellH);
    EXPECT_EQ(recorder->log, (std::vector<std::string> { "sku B" }));
    EXPECT_EQ(frame->modelGoodsDetailData->skuID, "B");
}

TEST_F(TLFQGDetaiSkuViewTest, AnIncompleteChoiceAsksForTheAttributeInsteadOfBuying)
{
    openSheet();
    // Moves from black S to white S, which is C. The tap on M then finds no white M, so the colour
    // is dropped and only M remains chosen.
    tapValue("白色");
    recorder->log.clear();
    // Keeps C's entry at hand, because the page moves on to B below and C could no longer be
    // reached through the frame.
    auto shownBefore = frame->modelGoodsDetailData;
    tapValue("M");
    EXPECT_EQ(sheet->needAttributesValue, "颜色");
    EXPECT_TRUE(recorder->log.empty()) << "no SKU reaches the page";
    EXPECT_EQ(frame->modelGoodsDetailData->strAttributesValue, "M") << "the page's 规格 shows the values chosen so far";
    ASSERT_TRUE(sheet->imgvBottomStatus->btnQGStatus->isEnabled());
    // The button itself is on, so it is the sheet that holds the purchase back and shows the
    // toast. The short advance gives the toast time to appear.
    ASSERT_TRUE(UIDriver::tap(sheet->imgvBottomStatus->btnQGStatus).ok());
    Clock::advance(0.1);
    EXPECT_TRUE(UIDriver::findByText(window(), "请选择颜色"));
    EXPECT_TRUE(recorder->log.empty());

    tapValue("黑色");
    EXPECT_NE(shownBefore->strAttributesValue, "M") << "the SKU shown before keeps no values it was not bought in";
    EXPECT_EQ(frame->modelGoodsDetailData->strAttributesValue, "黑色 M");
    recorder->log.clear();
    ASSERT_TRUE(UIDriver::tap(sheet->imgvBottomStatus->btnQGStatus).ok());
    // A single line without a sender: the refused tap before left nothing behind that would run
    // now.
    EXPECT_EQ(recorder->log, (std::vector<std::string> { "buy" }));
}

TEST_F(TLFQGDetaiSkuViewTest, AGoneSheetHearsNothingFromItsPickerOrBar)
{
    openSheet();
    // The test holds the picker, the bar and the buy block itself, so that they outlive the sheet
    // and can still be run afterwards. Their blocks must then find the sheet gone and do nothing.
    auto picker = sheet->skuView;
    auto bar = sheet->imgvBottomStatus;
    auto buy = bar->blockBtn2QG;
    WeakRef<TLFQGDetaiSkuView> weakSheet = sheet;
    sheet->removeFromSuperview();
    sheet.reset();
    EXPECT_TRUE(weakSheet.expired()) << "its picker and bar do not keep it";
    picker->blockButtonClick(std::string("B"), "黑色 M", "", 80);
    buy();
    EXPECT_TRUE(recorder->log.empty());
}

TEST_F(TLFQGDetaiSkuViewTest, QuantityChangesReachThePageAtOnce)
{
    openSheet();
    window()->layoutIfNeeded();
    // The quantity row is the second one, and its cell exists only after the layout pass above.
    auto row = std::dynamic_pointer_cast<TLFQGDetailGuiGeCell>(
        sheet->tabv->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(1, 0)));
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->isShuLiang);
    ASSERT_TRUE(UIDriver::tap(row->btnAdd).ok());
    ASSERT_TRUE(UIDriver::tap(row->btnAdd).ok());
    // openSheet sets a count of 0, yet the first tap reports 2, so the row counts from 1. Each tap
    // is reported by itself.
    EXPECT_EQ(recorder->log, (std::vector<std::string> { "count 2", "count 3" }));
    EXPECT_EQ(sheet->intGoodsCount, 3);
}

}
