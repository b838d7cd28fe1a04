/*
 * Drives the cart's three sheets, for promotions, exchange goods and warranties, without a cart
 * screen around them. Each test builds records from JSON, opens a sheet on them, asks it for its
 * rows or cells directly, taps, and compares what the sheet's blocks report. The ticks live in the
 * records, apart from the state the server sent, so the tests look at both the records and the
 * reports. Only the warranty sheet talks to the back end, and its tests also check the bodies sent
 * and the toast after a failure.
 */
#include "src/cart/TLMSCShopPromAddModel.h"
#include "src/cart/TLMSCWarrantyInfosModel.h"
#include "src/cart/TLMShopPromModel.h"
#include "src/cart/views/CartViewSupport.h"
#include "src/cart/views/TLCSCHomeYanBaoView.h"
#include "src/cart/views/TLCSCHomeYouHuiView.h"
#include "src/cart/views/TLCSCHuanGouView.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBCollectionView.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"
#include "tests/cart/CartBackEnd.h"
#include "tests/cart/CartRowsTestSupport.h"

#include "platform/testing/UIDriver.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <limits>

using namespace CartRowsTest;

namespace {

template <class Model> Ref<Model> modelOf(const Json& reply)
{
    auto model = std::make_shared<Model>();
    model->toSelf(reply);
    return model;
}

// Measures with the app's own helper instead of a fixed figure. The width is 320 - 69 = 251, the
// width of the description label checked below, which starts at 59 and so leaves 10 on the right.
// A changed label inset has to be followed here.
double textHeight(const std::string& text)
{
    return TLBUITools::getTextFrameWithText(text, UIFont::systemFontOfSize(13),
        CGSize { 320 - 69, std::numeric_limits<float>::max() }, NSLineBreakMode::ByCharWrapping)
        .height;
}

// One long word without a space, so it can wrap only between characters; the measuring above asks
// for just that.
const std::string threeLines(70, 'W');

TEST(TLCSCHomeYouHuiView, TheChoiceIsHandedBackOnlyWhenTheTickMoved)
{
    auto applied = modelOf<TLMShopPromModel>({ { "selected", "Y" }, { "promDesc", "满200减20" }, { "promId", "P1" } });
    // The null promId is stored as an empty text, which is why the last report of this test has ""
    // as its promotionId.
    auto other = modelOf<TLMShopPromModel>({ { "selected", "N" }, { "promDesc", threeLines }, { "promId", nullptr } });
    auto sheet = TLCSCHomeYouHuiView::scHomeYouHuiView(
        std::vector<Ref<NSObject>> { applied, std::make_shared<TLMSCWarrantyInfosModel>(), other });
    // With the warranty record dropped, the second promotion moves up to row 1; the row numbers
    // below count promotions only.
    ASSERT_EQ(sheet->aryYouHui().size(), 2u) << "only promotion records are listed";
    EXPECT_EQ(frameOf(sheet), "{{0, 0}, {320, 340.8}}");
    // A row has a least height. One line of 16 plus the padding of 20 would make 36, so 44 is
    // used, while the long text outgrows that and gets its own height plus 20.
    EXPECT_EQ(applied->fltCellH, 44);
    EXPECT_EQ(applied->fltDescLabelH, 16);
    EXPECT_EQ(other->fltCellH, textHeight(threeLines) + 20);
    auto row = std::dynamic_pointer_cast<TLCSCYouHuiCell>(
        sheet->tableViewCellForRowAtIndexPath(*sheet->tviewContent, NSIndexPath::indexPathForRow(0, 0)));
    EXPECT_EQ(imageNameOf(row->imgIcon()->image()), "icon_duigou0102");
    // The one-line label sits in the middle of its row: (44 - 16) / 2 = 14.
    EXPECT_EQ(frameOf(row->labDesc()), "{{59, 14}, {251, 16}}");

    std::vector<std::string> log;
    sheet->blockOK2Choice = [&](const Json& params) { log.push_back(params.dump()); };
    // The tick has not moved yet, so this OK reports null.
    tap(sheet->btnOK);
    // The tick goes to the other row and back again. The OK after it reports null as well, because
    // the sheet compares the final tick with the starting one and does not care how many taps came
    // between.
    sheet->tableViewDidSelectRowAtIndexPath(*sheet->tviewContent, NSIndexPath::indexPathForRow(1, 0));
    sheet->tableViewDidSelectRowAtIndexPath(*sheet->tviewContent, NSIndexPath::indexPathForRow(0, 0));
    tap(sheet->btnOK);
    // The first tap moves the tick to this row and the second leaves it there; a promotion cannot
    // be unticked by tapping it again.
    sheet->tableViewDidSelectRowAtIndexPath(*sheet->tviewContent, NSIndexPath::indexPathForRow(1, 0));
    sheet->tableViewDidSelectRowAtIndexPath(*sheet->tviewContent, NSIndexPath::indexPathForRow(1, 0));
    EXPECT_EQ(other->strSelected, "Y") << "a tap on the ticked row keeps it";
    EXPECT_EQ(applied->strSelected, "N");
    tap(sheet->btnOK);
    EXPECT_EQ(log, (std::vector<std::string> { "null", "null", R"({"businessType":"1","promotionId":""})" }));
}

TEST(TLCSCHuanGouView, TicksUpToTheLimit)
{
    // The limit is 2 and the server counts 1 as chosen. Goods 1 is ticked and open to change, 2
    // and 3 are free, and 4 carries a server tick although it cannot be selected. That last mix
    // decides the count further down.
    auto promotion = modelOf<TLMSCShopPromAddModel>({ { "promId", "P2001" }, { "maxNum", "2" }, { "selectNum", "1" },
        { "huangouLists",
            Json::array({ { { "skuId", "1" }, { "price", "19.90" }, { "skuName", "线" }, { "canSelect", "Y" },
                              { "isSelected", "Y" } },
                { { "skuId", "2" }, { "price", "" }, { "skuName", "架" }, { "canSelect", "Y" }, { "isSelected", "N" } },
                { { "skuId", "3" }, { "price", "9" }, { "skuName", "布" }, { "canSelect", "Y" },
                    { "isSelected", "N" } },
                { { "skuId", "4" }, { "price", "5" }, { "skuName", "袋" }, { "canSelect", "N" }, { "isSelected", "Y" },
                    { "unSelectReason", "已换完" } } }) } });
    auto sheet = TLCSCHuanGouView::huangouView(promotion);
    std::vector<std::string> log;
    // The kind tells the two refusals apart: 2 comes with the limit as its text, 1 with the goods'
    // own unSelectReason. The log puts the kind first, so "2 2" is kind 2 with limit 2.
    sheet->blockCantSelectToast
        = [&](const std::string& text, long kind) { log.push_back(std::to_string(kind) + " " + text); };
    sheet->blockSure
        = [&](const Ref<TLMSCShopPromAddModel>& record) { log.push_back("sure " + record->strManualSelectedNum); };
    sheet->blockProductDetail
        = [&](const Ref<TLMSCShopPromHuanGouModel>& goods) { log.push_back("detail " + goods->skuId); };
    // The first number is selectNum and the second maxNum. Only the chosen number has its own
    // colour, and that run carries no font attribute, hence the "-".
    EXPECT_EQ(runsOf(sheet->labDesc->attributedText()),
        (std::vector<std::string> { "已选 |51 51 51|15", "1|239 48 48|-", " 件/可换购 2 件|51 51 51|15" }));

    // Item numbers start at 0, so cellAt(1) shows skuId 2. The cell is asked of the sheet itself,
    // so it need not be scrolled into view.
    auto cellAt = [&](long item) {
        auto collection = sheet->collectionContent();
        return std::dynamic_pointer_cast<TLCSHuanGouGoodsCell>(
            sheet->collectionViewCellForItemAtIndexPath(*collection, NSIndexPath::indexPathForItem(item, 0)));
    };
    auto second = cellAt(1);
    // An empty price gets a placeholder text; a filled one is shown as sent, with the currency
    // sign before it.
    EXPECT_EQ(second->labPrice->text(), "暂无售价");
    EXPECT_EQ(cellAt(0)->labPrice->text(), "￥19.90");
    auto refused = cellAt(3);
    EXPECT_EQ(refused->imgViewGoods->alpha(), 0.5);
    EXPECT_TRUE(refused->btnSelected->isSelected()) << "the server's tick shows";

    // Goods 2 is ticked, since 1 is below the limit of 2. Goods 3 is then refused as over the
    // limit, goods 4 for its own reason, and the last tap takes the tick off goods 2 again.
    tap(second->btnSelected);
    tap(cellAt(2)->btnSelected);
    tap(refused->btnSelected);
    tap(second->btnSelected);
    // Goods 1 and 4 are still ticked, which makes 2. The server's selectNum of 1 is no longer the
    // basis after a tap, and a ticked goods that cannot be selected counts too.
    EXPECT_EQ(promotion->strManualSelectedNum, "2") << "counted again from the ticks";
    tap(sheet->btnSure);
    // Choosing the cell itself opens the details of goods 3 and ticks nothing; only the button
    // does that.
    sheet->collectionViewDidSelectItemAtIndexPath(*sheet->collectionContent(), NSIndexPath::indexPathForItem(2, 0));
    EXPECT_EQ(log, (std::vector<std::string> { "2 2", "1 已换完", "sure 2", "detail 3" }));
    EXPECT_EQ(promotion->huangouLists[1]->isManualSelected, "N");
    EXPECT_EQ(promotion->huangouLists[0]->isSelected, "Y") << "the server's state is kept apart";

    // Without a limit nothing can be ticked, but a server tick can still come off.
    auto unlimited = modelOf<TLMSCShopPromAddModel>({ { "huangouLists",
        Json::array({ { { "skuId", "1" }, { "canSelect", "Y" }, { "isSelected", "Y" } },
            { { "skuId", "2" }, { "canSelect", "Y" }, { "isSelected", "N" } } }) } });
    auto open = TLCSCHuanGouView::huangouView(unlimited);
    log.clear();
    open->blockCantSelectToast
        = [&](const std::string& text, long kind) { log.push_back(std::to_string(kind) + " " + text); };
    auto untick = std::dynamic_pointer_cast<TLCSHuanGouGoodsCell>(
        open->collectionViewCellForItemAtIndexPath(*open->collectionContent(), NSIndexPath::indexPathForItem(0, 0)));
    auto tick = std::dynamic_pointer_cast<TLCSHuanGouGoodsCell>(
        open->collectionViewCellForItemAtIndexPath(*open->collectionContent(), NSIndexPath::indexPathForItem(1, 0)));
    // The refused tick comes first, while the count is still at the server's one.
    tap(tick->btnSelected);
    tap(untick->btnSelected);
    // maxNum is missing, so the limit in the toast is an empty text and the entry ends after the
    // space. Taking the server's tick off raises no toast.
    EXPECT_EQ(log, (std::vector<std::string> { "2 " }));
    EXPECT_EQ(unlimited->strManualSelectedNum, "0");
}

class TLCSCHomeYanBaoViewTest : public CartBackEndTest {
protected:
    // Adding and removing both post to this path; the tests tell them apart by the body.
    static constexpr const char* warrantyPath = "/mobile/order/cart/cartAddWarranty.jsp";

    // Bodies in the order they arrived, leaving out requests to other paths, so the expected lists
    // hold warranty changes only.
    std::vector<Json> sent() const
    {
        std::vector<Json> bodies;
        for (auto& request : backEnd.requests()) {
            if (request.path == warrantyPath)
                bodies.push_back(bodyOf(request));
        }
        return bodies;
    }

    // The ids are built from one letter: "A" gives wA, PA and SA. A sent body thus shows which
    // record it came from and which of its ids was used.
    static Ref<TLMSCWarrantyInfosModel> warranty(
        const char* id, const char* selected, const std::string& name = "延保一年", const char* type = "1")
    {
        return modelOf<TLMSCWarrantyInfosModel>(
            { { "commerceItemId", std::string("w") + id }, { "warrantyType", type }, { "displayName", name },
                { "warrantyProId", std::string("P") + id }, { "warrantySkuId", std::string("S") + id },
                { "warrantyQuantity", "1" }, { "selected", selected }, { "price", "199.00" } });
    }

    // Presses OK and turns the main loop until the result is reported; answers it, or nothing.
    std::optional<bool> pressOK(const Ref<TLCSCHomeYanBaoView>& sheet)
    {
        // Empty means that nothing was reported within five seconds. An empty optional equals
        // neither true nor false, so a missing report fails the callers' comparisons instead of
        // passing for NO.
        std::optional<bool> result;
        sheet->blockOK2Purchase = [&](bool isChanged) { result = isChanged; };
        tap(sheet->btnOK);
        TestSupport::runUntil([&] { return result.has_value(); }, 5);
        return result;
    }
};

TEST_F(TLCSCHomeYanBaoViewTest, RowsAndTheAddRemoveOrNothingTable)
{
    backEnd.route("POST", warrantyPath, FakeReply { .body = R"({"isSuccess": "Y"})" });
    auto a = warranty("A", "Y");
    auto b = warranty("B", "N", threeLines, "0");
    auto sheet = TLCSCHomeYanBaoView::scHomeYanBaoView({ a, b }, "ci1");
    EXPECT_EQ(a->fltCellH, 50);
    EXPECT_EQ(a->fltDescLabelH, 16);
    EXPECT_EQ(b->fltCellH, textHeight(threeLines) + 38);
    auto first = std::dynamic_pointer_cast<TLCSCYanBaoCell>(
        sheet->tableViewCellForRowAtIndexPath(*sheet->tviewContent, NSIndexPath::indexPathForRow(0, 0)));
    EXPECT_EQ(imageNameOf(first->imgIcon()->image()), "icon_duigou0102");
    EXPECT_EQ(first->labPrice()->text(), "¥ 199.00");
    // The tip image goes with warrantyType "1"; the record of type "0" below has none.
    EXPECT_TRUE(isShown(first->imgLabelTip()));
    auto second = std::dynamic_pointer_cast<TLCSCYanBaoCell>(
        sheet->tableViewCellForRowAtIndexPath(*sheet->tviewContent, NSIndexPath::indexPathForRow(1, 0)));
    EXPECT_FALSE(isShown(second->imgLabelTip()));

    EXPECT_EQ(pressOK(sheet), false) << "the line's warranty left as it is";
    EXPECT_TRUE(sent().empty());

    // Choosing B while A is on the line sends only the add of B.
    sheet->tableViewDidSelectRowAtIndexPath(*sheet->tviewContent, NSIndexPath::indexPathForRow(1, 0));
    EXPECT_EQ(pressOK(sheet), true);
    // Taking A off: a tap on the chosen row leaves none chosen.
    sheet->setAryWanns({ a, b });
    // Setting the records again has put the tick back on A, where the server has it, although B
    // was chosen a moment ago. Otherwise this tap would tick A instead of clearing it. In the
    // promotion sheet such a second tap changes nothing.
    sheet->tableViewDidSelectRowAtIndexPath(*sheet->tviewContent, NSIndexPath::indexPathForRow(0, 0));
    EXPECT_EQ(a->strSelected, "N");
    EXPECT_EQ(pressOK(sheet), true);
    // The add names the product, the quantity and the main line. The removal needs just the
    // commerceItemId of the warranty already on the line, here "wA". The first OK, without a
    // change, left no entry.
    EXPECT_EQ(sent(),
        (std::vector<Json> { { { "warrantyProId", "PB" }, { "warrantySkuId", "SB" }, { "warrantyQuantity", "1" },
                                 { "mainItemId", "ci1" }, { "businessType", "1" } },
            { { "deleteItemId", "wA" } } }));

    // Nothing on the line and nothing chosen: NO.
    auto none = TLCSCHomeYanBaoView::scHomeYanBaoView({ warranty("C", "N") }, "ci1");
    EXPECT_EQ(pressOK(none), false);
    // An empty main line id sends nothing, and OK still reports a change.
    auto noLine = TLCSCHomeYanBaoView::scHomeYanBaoView({ warranty("C", "N") }, "");
    noLine->tableViewDidSelectRowAtIndexPath(*noLine->tviewContent, NSIndexPath::indexPathForRow(0, 0));
    EXPECT_EQ(pressOK(noLine), true);
    // Still the two bodies from before, so the OK on the sheet without a main line sent nothing.
    EXPECT_EQ(sent().size(), 2u);
}

TEST_F(TLCSCHomeYanBaoViewTest, TheChangeIsReportedAfterItsReplyWithTheFailureToast)
{
    // A slow reply: OK reports nothing until it has come, and the main loop keeps turning meanwhile.
    backEnd.route("POST", warrantyPath,
        FakeReply { .body = R"({"isSuccess": "N", "failReason": "该商品不支持此延保"})", .delayMilliseconds = 200 });
    auto sheet = TLCSCHomeYanBaoView::scHomeYanBaoView({ warranty("A", "N") }, "ci1");
    sheet->tableViewDidSelectRowAtIndexPath(*sheet->tviewContent, NSIndexPath::indexPathForRow(0, 0));
    std::vector<std::string> log;
    // Notes at the moment of the report whether the request had already reached the back end, so
    // the log shows the order as well as the result.
    sheet->blockOK2Purchase = [&](bool isChanged) {
        log.push_back(std::string(isChanged ? "YES" : "NO") + (sent().size() == 1 ? " after the send" : ""));
    };
    // Tapped directly and not through pressOK, which would wait for the report and leave no moment
    // to check that the log is still empty.
    tap(sheet->btnOK);
    EXPECT_TRUE(log.empty()) << "nothing before the reply";
    ASSERT_TRUE(TestSupport::runUntil([&] { return !log.empty(); }, 5));
    EXPECT_EQ(log, (std::vector<std::string> { "YES after the send" }));
    // The toast is looked up in the cart's application window, not inside the sheet.
    auto window = CartViewSupport::cartAppWindow();
    ASSERT_TRUE(window);
    // The toast may come slightly later than the report, so the search is repeated for up to two
    // seconds.
    EXPECT_TRUE(
        TestSupport::runUntil([&] { return UIDriver::findByText(window, "该商品不支持此延保") != nullptr; }, 2));

    // A reply without a reason came from the store: it says so, not that the network failed.
    backEnd.route("POST", warrantyPath, FakeReply { .body = R"({"isSuccess": "N"})" });
    sheet->setAryWanns({ warranty("B", "N") });
    // The record is new and unticked, so this tap chooses it and the OK has something to send.
    sheet->tableViewDidSelectRowAtIndexPath(*sheet->tviewContent, NSIndexPath::indexPathForRow(0, 0));
    // The report says true although the store refused: it tells that a change was asked for, not
    // that it succeeded.
    EXPECT_EQ(pressOK(sheet), true);
    EXPECT_TRUE(TestSupport::runUntil(
        [&] { return UIDriver::findByText(window, "服务器开小差儿了，请稍后再试") != nullptr; }, 2));
    EXPECT_FALSE(UIDriver::findByText(window, "网络请求失败,请检查你的网络"));
}

}
