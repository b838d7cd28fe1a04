// The game tab's rows and its quantity wheel.

#include "src/topup/game/TLCPhoneGameChargeCell.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTextField.h"
#include "tests/topup/TopUpTestSupport.h"

#include "platform/core/Clock.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIPickerView.h"

using TopUpGameRowsTest = TopUpTest;

namespace {

// The row matters: a cell finds what to show by looking up its row in the list of codes, so the
// path is set before any model is given to it.
template <class Cell> Ref<Cell> cellAt(long row)
{
    auto cell = std::make_shared<Cell>();
    cell->initWithStyle(UITableViewCellStyle::Default, Cell::staticClassName());
    cell->setIndexPath(NSIndexPath(0, row));
    return cell;
}

// Looks only at direct children of the content view and keeps their order, so index i matches the
// i-th sale mode.
std::vector<Ref<UIButton>> buttonsOf(const UITableViewCell& cell)
{
    std::vector<Ref<UIButton>> buttons;
    for (const auto& view : cell.contentView()->subviews()) {
        if (auto button = std::dynamic_pointer_cast<UIButton>(view))
            buttons.push_back(button);
    }
    return buttons;
}

}

TEST_F(TopUpGameRowsTest, SaleModesStandSixtyPointsApartAndReportOnlyANewChoice)
{
    auto cell = cellAt<TLCPhoneGameChargeFangShiCell>(0);
    std::vector<long long> reported;
    cell->blockClickFangShiBtn = [&](UIButton& button) { reported.push_back(button.tag); };
    // Set before the modes, because setAryFangShi builds the buttons and marks the one whose tag
    // equals this value; here that is 5, the second button.
    cell->intSelectTag = 5;
    cell->setAryFangShi({ 2, 5, 3 });
    auto buttons = buttonsOf(*cell);
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_EQ(buttons[0]->titleForState(UIControlState::Normal), "点售");
    // Button i starts at 97 + 60 * i, giving 97 and then 157.
    EXPECT_EQ(buttons[0]->frame().origin.x, 97);
    EXPECT_EQ(buttons[1]->frame().origin.x, 157);
    EXPECT_TRUE(buttons[1]->isSelected());
    // Mode 3 has no title of its own, yet it still gets a button that can be chosen.
    EXPECT_EQ(buttons[2]->titleForState(UIControlState::Normal), "");
    cell->btnClick(*buttons[1]);
    cell->btnClick(*buttons[2]);
    // The first tap hits the mode already selected and reports nothing; the second moves the
    // choice from 5 to 3 and reports once.
    EXPECT_EQ(reported, (std::vector<long long> { 3 }));
    EXPECT_TRUE(buttons[2]->isSelected());
    EXPECT_FALSE(buttons[1]->isSelected());
    // Rebuilt on every configuration.
    cell->setAryFangShi({ 2 });
    // One button rather than four shows that the earlier three were removed before the new one was
    // added.
    EXPECT_EQ(buttonsOf(*cell).size(), 1u);
}

TEST_F(TopUpGameRowsTest, ChoiceAndAccountRowsShowTheirTextsAndPlaceholders)
{
    auto item = std::make_shared<TLFPhoneGameChargeItemModel>();
    // Rows index into this list: 1 is "C" for the area, 2 is "E" for the pass, 3 is "F" for the
    // account and 4 is "I" for the face value.
    const std::vector<std::string> codes { "A", "C", "E", "F", "I" };
    auto area = cellAt<TLCPhoneGameChargeCell>(1);
    area->setCellWithModel(item, codes);
    EXPECT_EQ(area->labGameValue->text(), "请选择游戏区服");
    EXPECT_FALSE(area->imagJianTou->isHidden());
    item->strQuFu = "电信-一区";
    // With a single possible area there is nothing to choose, so the arrow goes. The same cell is
    // configured twice to show that its earlier state is overwritten.
    item->isOnly = true;
    area->setCellWithModel(item, codes);
    EXPECT_TRUE(area->imagJianTou->isHidden());

    auto value = cellAt<TLCPhoneGameChargeCell>(4);
    item->strExChange = "1元=10元宝";
    value->setCellWithModel(item, codes);
    EXPECT_FALSE(value->labExchange->isHidden());
    EXPECT_EQ(value->labExchange->text(), "1元=10元宝");

    auto account = cellAt<TLCPhoneGameChargeZhangHaoCell>(3);
    account->setContentCellwithModel(item, codes, { "", "" });
    EXPECT_EQ(account->labGameKey->text(), "游戏账号");
    EXPECT_EQ(account->enumZhaoHaoType, 1u);
    auto pass = cellAt<TLCPhoneGameChargeZhangHaoCell>(2);
    item->strPass = "战网通行证";
    // The last argument carries the typed texts, and the pass row reads index 1, hence "p1".
    pass->setContentCellwithModel(item, codes, { "", "p1" });
    EXPECT_EQ(pass->labGameKey->text(), "战网通行证");
    // The placeholder is a fixed prompt followed by strPass, so it changes with the pass name.
    EXPECT_EQ(pass->textZhanghao->placeholder(), "请输入要充值的战网通行证");
    EXPECT_EQ(pass->textZhanghao->text(), "p1");
    // A starting value that is not empty tells a reported empty text apart from no report at all;
    // clearing the field has to be reported too.
    std::string reported = "unset";
    pass->blockMCGameTextField = [&](const std::string& text) { reported = text; };
    pass->textZhanghao->setText("");
    pass->textFieldDidEndEditing(*pass->textZhanghao);
    EXPECT_EQ(reported, "");
}

TEST_F(TopUpGameRowsTest, TheWheelOffersOneToItsCountAndAnswersHalfASecondAfterTheTap)
{
    auto view = std::make_shared<TLFPhoneGameChargeBuyNumView>();
    view->initWithFrame(window->bounds());
    // Row n stands for the count n + 1: with 99 as the limit, row 98 reads "99", and the starting
    // count "1" selects row 0.
    view->intBuyNum = 99;
    view->initInputViewWithBuyNum("1");
    window->addSubview(view);
    EXPECT_EQ(view->pickerViewNumberOfRowsInComponent(*view->pickview, 0), 99);
    EXPECT_EQ(view->pickerViewTitleForRowForComponent(*view->pickview, 98, 0), "99");
    EXPECT_EQ(view->pickview->selectedRowInComponent(0), 0);
    std::optional<std::string> confirmed;
    bool cancelled = false;
    view->blockBtnQueRenClick = [&](const std::string& count) { confirmed = count; };
    view->blockBtnOtherClick = [&] { cancelled = true; };
    view->btnQueRenRight(*UIButton::buttonWithType(UIButtonType::Custom));
    // The clock stops at 0.4 seconds, short of the half-second delay, so nothing may arrive yet.
    // The further 0.2 brings it to 0.6, past the delay.
    Clock::advance(0.4);
    EXPECT_FALSE(TestSupport::runUntil([&] { return confirmed.has_value(); }, 0.2));
    Clock::advance(0.2);
    EXPECT_TRUE(TestSupport::runUntil([&] { return confirmed.has_value(); }));
    EXPECT_EQ(confirmed, "1");

    // A tap on the cover takes the other callback after the same kind of delay, so the clock is
    // moved on by 0.6 before the check.
    view->coverTapped(*std::make_shared<UIGestureRecognizer>());
    Clock::advance(0.6);
    EXPECT_TRUE(TestSupport::runUntil([&] { return cancelled; }));
}
