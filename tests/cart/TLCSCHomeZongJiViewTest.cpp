/*
 * Checks the bar at the foot of the cart and the sheet that offers separate checkouts. For the
 * bar, a JSON reply is parsed into a TLMSCInfoModel and given to a view 320 wide, whose labels,
 * frames and buttons are then read; the bar writes the select-all state back to that same model. A
 * select-all tap goes to one of two callbacks, depending on whether the bar is in editing mode.
 * For the sheet, records go in, their summary text and height are written into them, and a row's
 * button reports whether the row stands for overseas goods.
 */
#include "src/cart/views/TLCSCHomeZongJiView.h"

#include "src/cart/TLMSCInfoModel.h"
#include "src/cart/views/TLCSCJieSuanSelectView.h"
#include "src/cart/views/TLMSCJieSuanSelectModel.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "tests/cart/CartRowsTestSupport.h"

#include "platform/ui/NSAttributedString.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace CartRowsTest;

namespace {

// The tax fields are set after toSelf(), so the arguments hold whatever the reply parsed to. A tax
// given with showTax false stays undrawn, as in the case "saving only".
Ref<TLMSCInfoModel> infoOf(const Json& reply, bool showTax = false, const std::string& tax = "")
{
    auto info = std::make_shared<TLMSCInfoModel>();
    info->toSelf(reply);
    info->isNeedShowGuanShui = showTax;
    info->strTotalTariff = tax;
    return info;
}

// The expected x values follow from this width of 320, so a change here moves them.
Ref<TLCSCHomeZongJiView> barFor(const Ref<TLMSCInfoModel>& info)
{
    auto bar = TLCSCHomeZongJiView::zongJiViewWithFrame(CGRectMake(0, 0, 320, 46));
    bar->setModelSCInfo(info);
    return bar;
}

// A second line decides where the total sits: alone it is at y 15.5, with a line below it moves up
// to 7. That line puts the tax before the saving and drops a saving of zero, while the tax part
// depends on showTax.
TEST(TLCSCHomeZongJiView, TotalsOnOneOrTwoLines)
{
    struct Case {
        const char* name;
        Json reply;
        bool showTax;
        const char* tax;
        const char* total;
        double y;
        const char* second; // nullptr: no second line.
    };
    // In the case "no cent lost" the amount is too fine for a 32-bit float, which near 200000
    // moves in steps of 1/64: it would hold 199999.984375 and print 199999.98.
    const Case cases[] = {
        { "nothing saved, no tax", { { "orderAmount", "99" }, { "cartDiscountAmount", "0.00" } }, false, "", "¥99.00",
            15.5, nullptr },
        { "saving and tax", { { "orderAmount", "88.5" }, { "cartDiscountAmount", "12.5" } }, true, "3", "¥88.50", 7,
            "含税费:¥3.00  已省:¥12.50" },
        { "saving only", { { "orderAmount", "1" }, { "cartDiscountAmount", "0.01" } }, false, "3", "¥1.00", 7,
            "已省:¥0.01" },
        // A figure the reply lacks or gives as no number is unknown, never 0.00.
        { "tax only", { { "orderAmount", "1" }, { "cartDiscountAmount", "0" } }, true, "", "¥1.00", 7, "含税费:¥--" },
        { "no cent lost", { { "orderAmount", "199999.99" }, { "cartDiscountAmount", "0" } }, false, "", "¥199999.99",
            15.5, nullptr },
        { "unreadable amount", { { "orderAmount", "n/a" }, { "cartDiscountAmount", "0" } }, false, "", "¥--", 15.5,
            nullptr },
    };
    for (auto& test : cases) {
        SCOPED_TRACE(test.name);
        auto bar = barFor(infoOf(test.reply, test.showTax, test.tax));
        EXPECT_EQ(bar->labOrderAmount->text(), test.total);
        auto total = bar->labOrderAmount->frame();
        EXPECT_EQ(total.origin.y, test.y);
        // The right end is compared because the label's width follows its text. A longer amount
        // starts further left, and the title, 38 before it, moves along.
        EXPECT_EQ(total.origin.x + total.size.width, 320 - 110) << "10 points left of the checkout button";
        EXPECT_EQ(bar->labZongJiTitle->frame().origin.x, total.origin.x - 38);
        EXPECT_EQ(isShown(bar->labDiscountAmount), test.second != nullptr);
        if (test.second) {
            EXPECT_EQ(bar->labDiscountAmount->text(), test.second);
            // 74 + 136 ends at 210, the same right end as the total.
            EXPECT_EQ(frameOf(bar->labDiscountAmount), "{{74, 27}, {136, 12}}");
        } else {
            // The hidden label is still filled. The three cases that come here have a saving of
            // zero, hence one text for them all.
            EXPECT_EQ(bar->labDiscountAmount->text(), "已省:¥0.00");
        }
    }
}

// Takes one bar through its modes. Later steps rely on what earlier ones left, such as
// cartIsAllSelected back at "Y" after two taps.
TEST(TLCSCHomeZongJiView, SelectAllModesAndCheckoutButton)
{
    auto info = infoOf({ { "cartIsAllSelected", "Y" }, { "selectTotalCount", 0 } });
    auto bar = barFor(info);
    EXPECT_EQ(bar->btnQuJieSuan->titleForState(UIControlState::Normal), "去结算(0)");
    EXPECT_FALSE(bar->btnQuJieSuan->isEnabled());
    EXPECT_EQ(imageNameOf(bar->imgvSelectAll->image()), "icon_duigou0102");

    std::vector<std::string> log;
    // overseas is a null Json when select-all is switched on, and dump() writes that as the word
    // null.
    bar->blockSCAllSelected = [&](const Json& params, const Json& overseas, bool selected) {
        log.push_back(params.dump() + " " + overseas.dump() + (selected ? " Y" : " N"));
    };
    bar->blockSCAllSelectedForEditing = [&](bool selected) { log.push_back(selected ? "editing Y" : "editing N"); };
    tap(bar->btnAllSelected);
    // The tap itself flips the model; no reply comes in between.
    EXPECT_EQ(info->cartIsAllSelected, "N");
    tap(bar->btnAllSelected);
    EXPECT_EQ(info->cartIsAllSelected, "Y");
    EXPECT_EQ(
        log, (std::vector<std::string> { R"({"checkStatus":0} {"checkStatus":0} N)", R"({"checkStatus":1} null Y)" }))
        << "select-all takes in the ordinary cart; clearing clears both";

    // selectTotalCount in the model is still 0, so the button goes by the third argument here, not
    // by the count.
    bar->exchangeStatusOfZongJiView2Editing(false, false, true);
    EXPECT_TRUE(bar->btnQuJieSuan->isEnabled()) << "a selected line enables checkout";

    // Editing swaps the total and the checkout button for the move and delete buttons. With the
    // third argument false both stay disabled, even though the tick is drawn.
    bar->exchangeStatusOfZongJiView2Editing(true, true, false);
    EXPECT_FALSE(isShown(bar->labZongJiTitle));
    EXPECT_FALSE(isShown(bar->labOrderAmount));
    EXPECT_FALSE(isShown(bar->btnQuJieSuan));
    EXPECT_TRUE(isShown(bar->btnMove2Collection));
    EXPECT_TRUE(isShown(bar->btnDelete));
    EXPECT_FALSE(bar->btnMove2Collection->isEnabled());
    EXPECT_FALSE(bar->btnDelete->isEnabled());
    EXPECT_EQ(imageNameOf(bar->imgvSelectAll->image()), "icon_duigou0102");
    // Emptied so that the next entry stands alone: had the tap also run blockSCAllSelected, a
    // second entry would show.
    log.clear();
    tap(bar->btnAllSelected);
    EXPECT_EQ(log, (std::vector<std::string> { "editing N" }));
    EXPECT_EQ(info->cartIsAllSelected, "Y") << "editing leaves the server state alone";

    bar->setHiddenQuanXuan(true);
    EXPECT_FALSE(isShown(bar->imgvSelectAll));
    EXPECT_FALSE(isShown(bar->labSelectTitle));
    // The button is a control of its own and could still take taps with its picture gone, so it
    // has to be disabled as well.
    EXPECT_FALSE(bar->btnAllSelected->isEnabled());
}

TEST(TLCSCJieSuanSelectView, RowsSummariseEachPartAndReportTheChoice)
{
    auto record
        = [](bool overseas, const char* name, const char* count, const char* amount, std::optional<std::string> tax) {
              auto model = std::make_shared<TLMSCJieSuanSelectModel>();
              model->isHaiWaiGou = overseas;
              model->strShopName = name;
              model->strCount = count;
              model->strAmount = amount;
              model->strGuanShui = tax;
              return model;
          };
    auto overseas = record(true, "海外直邮馆", "2", "476", std::string());
    // Without the overseas flag and a tax value the summary ends after the amount.
    auto ordinary = record(false, "其它商品", "3", "3458.9", std::nullopt);
    auto view = TLCSCJieSuanSelectView::scJieSuanSelectView();
    view->setAryData({ overseas, ordinary });
    // setAryData() writes the text into the records, which the test still holds, so it is read
    // from them and not from a cell. A run reads as text, colour and font size. A tax without a
    // figure becomes ¥0.00 here, while the bar shows ¥-- for it.
    EXPECT_EQ(runsOf(overseas->attrStrHeJi),
        (std::vector<std::string> {
            "共 2 件,合计:|51 51 51|13", "¥476.00|239 48 48|13", "  (含税费金额¥0.00)|153 153 153|13" }));
    EXPECT_EQ(runsOf(ordinary->attrStrHeJi),
        (std::vector<std::string> { "共 3 件,合计:|51 51 51|13", "¥3458.90|239 48 48|13" }));
    EXPECT_EQ(view->aryHeight, (std::vector<double> { overseas->fltHeJiHeight + 53, ordinary->fltHeJiHeight + 53 }));

    std::vector<bool> choices;
    view->blockJieSuanBtnClick = [&](bool isHaiWaiGou) { choices.push_back(isHaiWaiGou); };
    auto first = std::dynamic_pointer_cast<TLCSCJieSuanSelectCell>(
        view->tableViewCellForRowAtIndexPath(*view->jsTView, NSIndexPath::indexPathForRow(0, 0)));
    EXPECT_TRUE(isShown(first->imgvGoonIcon()));
    // 68 + 167 ends at 235, and so does the ordinary row's 15 + 220: the icon takes 53 from the
    // left of the name and leaves the right end in place.
    EXPECT_EQ(frameOf(first->labShopName()), "{{68, 15}, {167, 15}}");
    auto button = first->btnJieSuan()->frame();
    // With a summary 16 high the row is 16 + 53 = 69, and a button 25 high starts at (69 - 25) / 2
    // = 22.
    EXPECT_EQ(button.origin.y, (overseas->fltHeJiHeight + 53 - 25) / 2) << "centred in the row";
    first->btnJieSuan()->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    auto second = std::dynamic_pointer_cast<TLCSCJieSuanSelectCell>(
        view->tableViewCellForRowAtIndexPath(*view->jsTView, NSIndexPath::indexPathForRow(1, 0)));
    EXPECT_EQ(frameOf(second->labShopName()), "{{15, 15}, {220, 15}}");
    second->btnJieSuan()->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    // The flag of the tapped row comes back, so the caller can tell which checkout to begin.
    EXPECT_EQ(choices, (std::vector<bool> { true, false }));
}

}
