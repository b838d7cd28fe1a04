/*
 * Checks the quantity stepper and the chosen-attribute row that shows it when there is nothing
 * else to choose. The model is shared state: the stepper writes buyCount back to it, and the row
 * reads the count, warranty and suits from it. The attribute data carries the flags that decide
 * between the stepper and a text row, and which hints appear. A last test renders the minus button
 * to compare its disabled and live looks.
 */
#include "src/product/TLFPTGDShuLiangView.h"
#include "src/product/TLFPTGDSelectedAttributeView.h"
#include "src/product/TLMPTGDSelectAttributeData.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTextField.h"

#include "platform/ui/Bitmap.h"
#include "platform/ui/LayerRenderer.h"

#include "tests/product/GoodsWidgetTest.h"

#include <algorithm>

namespace {

class ShuLiangViewTest : public GoodsWidgetTest {
protected:
    Ref<TLFPTGDShuLiangView> stepper(const Ref<TLMPTGDModel>& model, long long stock, long long maximum)
    {
        auto view = std::make_shared<TLFPTGDShuLiangView>();
        view->initWithFrame(CGRectMake(0, 0, 320, 45));
        // The model goes in before the stock, because setting a limit can lower the count held in
        // the model.
        view->setModelPTGD(model);
        view->setStockNum(stock, "库存" + std::to_string(stock), maximum);
        return show(view);
    }

    static Ref<TLMPTGDModel> countModel(long long count)
    {
        auto model = std::make_shared<TLMPTGDModel>();
        model->buyCount = count;
        return model;
    }

    // Plus until it is disabled; answers the count it stopped at.
    long long pressPlusToTheEnd(const Ref<TLFPTGDShuLiangView>& view)
    {
        // The bound of 20 taps ends the loop even if the button never becomes disabled; the limits
        // used here are at most 5.
        for (int i = 0; i < 20 && view->btnAdd_->isEnabled(); ++i)
            UIDriver::tap(view->btnAdd_);
        return view->intBuyCount_;
    }
};

TEST_F(ShuLiangViewTest, TheLimitIsTheStockOrASmallerMaximum)
{
    struct Case {
        long long stock;
        long long maximum;
        long long limit;
    };
    // A maximum of 0 means none, so stock 5 alone sets the limit. Otherwise the smaller value
    // wins: 5 and 3 give 3, 2 and 3 give 2.
    const Case cases[] = { { 5, 0, 5 }, { 5, 3, 3 }, { 2, 3, 2 }, { 0, 3, 0 } };
    for (const auto& test : cases) {
        SCOPED_TRACE(std::to_string(test.stock) + "/" + std::to_string(test.maximum));
        auto model = countModel(1);
        auto view = stepper(model, test.stock, test.maximum);
        EXPECT_EQ(view->labStockNumDesc_->text(), "库存" + std::to_string(test.stock));
        EXPECT_FALSE(view->btnDecrease_->isEnabled());
        // The count does not fall below 1, so with no stock the limit is 0 but the stepper still
        // shows 1.
        EXPECT_EQ(pressPlusToTheEnd(view), std::max<long long>(1, test.limit));
        // The model, the view's own count and the text field must agree after every change.
        EXPECT_EQ(model->buyCount, view->intBuyCount_);
        EXPECT_EQ(view->textfCount_->text(), std::to_string(view->intBuyCount_));
        // Takes this case's stepper away before the next one is shown.
        view->removeFromSuperview();
        let(2);
    }
}

TEST_F(ShuLiangViewTest, TheTapThatReachesTheLimitSaysSo)
{
    auto model = countModel(2);
    auto view = stepper(model, 3, 0);
    // From 2 with a stock of 3, a single tap reaches the limit; the message comes with that tap,
    // not with a further one.
    ASSERT_TRUE(UIDriver::tap(view->btnAdd_));
    let();
    EXPECT_EQ(model->buyCount, 3);
    EXPECT_TRUE(UIDriver::findByText(window(), "数量超出范围"));
    EXPECT_FALSE(view->btnAdd_->isEnabled());
    ASSERT_TRUE(UIDriver::tap(view->btnDecrease_));
    EXPECT_EQ(model->buyCount, 2);
    EXPECT_TRUE(view->btnAdd_->isEnabled());
}

TEST_F(ShuLiangViewTest, ANewLimitBelowTheCountLowersIt)
{
    auto model = countModel(4);
    auto view = stepper(model, 9, 0);
    EXPECT_EQ(view->textfCount_->text(), "4");
    // The limit drops from 9 to 2 under a count of 4, so count and text are lowered to 2 at once.
    // Minus stays live because 2 is still above the least count.
    view->setStockNum(2, "仅剩2件", 0);
    EXPECT_EQ(model->buyCount, 2);
    EXPECT_EQ(view->textfCount_->text(), "2");
    EXPECT_FALSE(view->btnAdd_->isEnabled());
    EXPECT_TRUE(view->btnDecrease_->isEnabled());
}

// The chosen-attribute row.

Ref<TLMPTGDSelectAttributeData> attributeData(bool multiSku, bool warranty, bool suit, bool contract)
{
    auto data = std::make_shared<TLMPTGDSelectAttributeData>();
    data->isMultiSku = multiSku;
    data->isHaveWarranty = warranty;
    data->isHaveSuit = suit;
    data->isHeYueJi = contract;
    // Stock is fixed at 8 since the tests of the row depend on the flags, not on the limit.
    data->intStockNum = 8;
    data->strStockNumDesc = "有货";
    return data;
}

TEST_F(ShuLiangViewTest, TheHintNamesWhatMayStillBeChosen)
{
    struct Case {
        bool warranty;
        bool warrantyChosen;
        bool suit;
        bool suitChosen;
        const char* hint;
    };
    // An option is named only if it is offered and not yet chosen. In the sixth case a warranty is
    // chosen but not offered, which adds nothing, so just the suit is named.
    const Case cases[] = {
        { true, false, true, false, "可选延保，搭配购" },
        { true, false, true, true, "可选延保" },
        { true, false, false, false, "可选延保" },
        { true, true, true, false, "可选搭配购" },
        { true, true, false, false, "" },
        { false, true, true, false, "可选搭配购" },
        { false, false, false, false, "" },
    };
    for (const auto& test : cases) {
        auto model = countModel(1);
        // A warranty counts as chosen when the pointer is set, even to an empty object; suits
        // count as chosen when the index list is not empty.
        if (test.warrantyChosen)
            model->modelSelectWarranty = std::make_shared<TLMPTGDWarranty>();
        if (test.suitChosen)
            model->marySelectSuitsIndex = { 0 };
        auto data = attributeData(false, test.warranty, test.suit, false);
        EXPECT_EQ(TLFPTGDSelectedAttributeView::selectDescWithModel(*data, *model), test.hint) << test.hint;
    }
}

TEST_F(ShuLiangViewTest, TheRowShowsTheChoiceOrTheStepperByItsFlags)
{
    auto model = countModel(2);
    model->strCurrentAttributeValue = "黑色 M";
    model->modelSelectWarranty = std::make_shared<TLMPTGDWarranty>();
    model->modelSelectWarranty->displayName = "延保1年";
    model->modelSelectWarranty->price = "99";
    // Two indexes give the "2件" in the suit line; the values themselves are not shown.
    model->marySelectSuitsIndex = { 0, 1 };
    model->fltSuitSavePrice = Decimal::fromString("12.5");
    auto cell = std::make_shared<TLFPTGDSelectedAttributeCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "row");
    cell->modelPTGD = model;
    cell->setFrame(CGRectMake(0, 0, 320, 120));
    show(cell);

    // With both extras chosen each gets its own line, and the saving of 12.5 is written with two
    // decimals.
    cell->handleData(attributeData(true, true, true, false));
    EXPECT_EQ(UIDriver::visibleTexts(cell->contentView()),
        (std::vector<std::string> { "已选", "黑色 M 2个", "延保1年 99", "搭配购2件 已省￥12.50" }));
    double oneLine = cell->cellHeightWithModel(attributeData(true, false, false, false));
    // Every line beyond the first adds 17 points, here one for the warranty and one for the suits.
    EXPECT_EQ(cell->cellHeightWithModel(attributeData(true, true, true, false)), oneLine + 2 * 17);

    // A saving of zero drops the "已省" part. Without a warranty the hint returns, naming only the
    // warranty because suits are still chosen.
    model->fltSuitSavePrice = Decimal::zero();
    model->modelSelectWarranty = nullptr;
    cell->handleData(attributeData(false, true, true, false));
    EXPECT_EQ(UIDriver::visibleTexts(cell->contentView()),
        (std::vector<std::string> { "已选", "黑色 M 2个", "可选延保", "搭配购2件" }));

    struct Case {
        bool multiSku, warranty, suit, contract;
        bool isStepper;
    };
    // The stepper appears only when all four flags are false; the other cases raise one flag each,
    // and one is enough for the text row.
    const Case cases[] = { { false, false, false, false, true }, { false, false, false, true, false },
        { true, false, false, false, false }, { false, true, false, false, false } };
    for (const auto& test : cases) {
        auto data = attributeData(test.multiSku, test.warranty, test.suit, test.contract);
        cell->handleData(data);
        bool isStepper = UIDriver::findByClass(cell->contentView(), "TLFPTGDShuLiangView") != nullptr;
        EXPECT_EQ(isStepper, test.isStepper);
        // The same cell is filled again and again, so an old view left behind would show up as a
        // second subview.
        EXPECT_EQ(cell->contentView()->subviews().size(), 1u) << "a fresh view each time";
        double height = cell->cellHeightWithModel(data);
        if (test.isStepper) {
            EXPECT_EQ(height, 45);
        } else {
            // The cell's height must match what the row view computes from the same data and
            // model, or its text would not fit the cell.
            EXPECT_EQ(height, TLFPTGDSelectedAttributeView::viewHeightWithModel(*data, *model));
        }
    }
}

// The − at the least count reads as disabled: its sign drawn lighter than when it is live, never in the pressed red.
TEST_F(ShuLiangViewTest, ADisabledStepIsDrawnLighterThanALiveOne)
{
    struct Ink {
        double darkness { 0 };
        int redPixels { 0 };
    };
    auto inkOf = [](UIView& button) {
        Ink ink;
        auto picture = LayerRenderer::renderView(button, 1);
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                auto pixel = picture.pixel(x, y);
                // Measures distance from white by the lowest channel, weighted by alpha: an opaque
                // black pixel adds 255, a white one 0, and black at alpha 128 adds 128.
                ink.darkness += (255 - std::min({ pixel.red, pixel.green, pixel.blue })) * pixel.alpha / 255.0;
                // Counts mostly opaque pixels whose red exceeds green by more than 60; greys have
                // equal channels and never count.
                ink.redPixels += pixel.alpha > 128 && pixel.red > pixel.green + 60 ? 1 : 0;
            }
        }
        return ink;
    };
    auto view = stepper(countModel(1), 5, 0);
    ASSERT_FALSE(view->btnDecrease_->isEnabled());
    auto disabled = inkOf(*view->btnDecrease_);
    // Raises the count from 1 to 2, which enables minus, so the same button is drawn in both
    // states.
    UIDriver::tap(view->btnAdd_);
    ASSERT_TRUE(view->btnDecrease_->isEnabled());
    auto live = inkOf(*view->btnDecrease_);
    // Guards the comparison below: if the live button drew nothing, there would be no sign to
    // compare.
    EXPECT_GT(live.darkness, 0);
    // The disabled sign must carry less than 70 percent of the live one's ink, so a barely visible
    // difference does not pass.
    EXPECT_LT(disabled.darkness, live.darkness * 0.7);
    EXPECT_EQ(disabled.redPixels, 0);
    EXPECT_EQ(live.redPixels, 0);
}

}
