/*
 * Supplies the rows of the game top-up form and the wheel for the quantity. The choice and account
 * rows take the code found at their own index path's row in a caller's list, and that code picks
 * the label, value and placeholder; the index path therefore has to be set before they are filled.
 * The sale-mode row is rebuilt from a list of modes and remembers the selected one. User input
 * leaves through std::function members, which may be empty.
 */
#include "src/topup/game/TLCPhoneGameChargeCell.h"

#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTextField.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UITapGestureRecognizer.h"

#include <cmath>
#include <numbers>

TULO_REGISTER_CLASS(TLFPhoneGameChargeItemModel)
TULO_REGISTER_CLASS(TLCPhoneGameChargeCell)
TULO_REGISTER_CLASS(TLCPhoneGameChargeFangShiCell)
TULO_REGISTER_CLASS(TLCPhoneGameChargeZhangHaoCell)
TULO_REGISTER_CLASS(TLFPhoneGameChargeBuyNumView)

namespace {

Ref<UIColor> grey(double white) { return UIColor::colorWithWhite(white, 1); }

Ref<TLBLabel> rowLabel(const CGRect& frame, double white, NSTextAlignment alignment = NSTextAlignment::Left)
{
    return TLBLabel::getWithFrame(frame, "", grey(white), UIFont::systemFontOfSize(14), alignment);
}

// A row outside the list gives an empty string, which matches no code, so the callers fall through
// to their last branch. With codes A, C, J, row 1 gives "C" and row 3 gives "".
std::string codeAtRow(const std::vector<std::string>& codes, long row)
{
    return row >= 0 && static_cast<size_t>(row) < codes.size() ? codes[static_cast<size_t>(row)] : std::string();
}

// Returns a reference to one of its arguments. Where the placeholder is a literal, that is a
// temporary std::string, so the result must be used within the same expression and not stored as a
// reference.
const std::string& textOr(const std::string& text, const std::string& placeholder)
{
    return text.empty() ? placeholder : text;
}

}

void TLCPhoneGameChargeCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    double width = ControlStyle::screenWidth();
    labGameKey = rowLabel(CGRectMake(15, 0, 70, 44), 0.4);
    labGameValue = rowLabel(CGRectMake(100, 0, width - 131, 44), 0.2);
    imagJianTou
        = TLBImageView::getWithFrame(CGRectMake(width - 35, 12, 20, 20), UIImage::imageNamed("icon_jiantou_small"));
    // Gets its real frame only in row "I", the one row that shows it.
    labExchange = rowLabel(CGRectZero, 0.6, NSTextAlignment::Right);
    for (const Ref<UIView>& view :
        std::initializer_list<Ref<UIView>> { labGameKey, labGameValue, imagJianTou, labExchange })
        contentView()->addSubview(view);
}

void TLCPhoneGameChargeCell::setCellWithModel(
    const Ref<TLFPhoneGameChargeItemModel>& model, const std::vector<std::string>& aryResult)
{
    // Undoes what single codes change below, because a reused cell may come from a greyed "C" row
    // without an arrow or from an "I" row with the exchange text showing.
    labExchange->setHidden(true);
    imagJianTou->setHidden(false);
    labGameValue->setTextColor(grey(0.2));
    // A cell without an index path counts as row 0 and so shows the first code.
    auto code = codeAtRow(aryResult, indexPath() ? indexPath()->row() : 0);
    // A null model is replaced by an empty one, so the rows with a placeholder show it.
    auto item = model ? model : std::make_shared<TLFPhoneGameChargeItemModel>();
    if (code == "A") {
        labGameKey->setText("游戏名称");
        labGameValue->setText(textOr(item->strGameName, "请选择游戏"));
    } else if (code == "B") {
        labGameKey->setText("运营平台");
        labGameValue->setText(textOr(item->strPingTai, "请选择运营平台"));
    } else if (code == "C") {
        labGameKey->setText("游戏区服");
        labGameValue->setText(textOr(item->strQuFu, "请选择游戏区服"));
        // Greyed only when an area text is present: with isOnly set but strQuFu empty, the row
        // keeps its placeholder, dark colour and arrow.
        if (!item->strQuFu.empty() && item->isOnly) {
            labGameValue->setTextColor(grey(0.6));
            imagJianTou->setHidden(true);
        }
    } else if (code == "G") {
        labGameKey->setText("账号类型");
        labGameValue->setText(textOr(item->strLeiXing, "请选择账号类型"));
    } else if (code == "H") {
        labGameKey->setText("账号归属");
        labGameValue->setText(textOr(item->strGuiShu, "请选择账号归属"));
    } else if (code == "I") {
        labGameKey->setText("充值面值");
        labGameValue->setText(item->strMianZhi);
        labExchange->setHidden(false);
        labExchange->setText(item->strExChange);
        // Ends at width - 35, where the arrow begins: on a 320 wide screen it runs from 140 to
        // 285.
        labExchange->setFrame(CGRectMake(140, 0, ControlStyle::screenWidth() - 175, 44));
    } else if (code == "J") {
        labGameKey->setText("购买数量");
        labGameValue->setText(item->strShuLiang);
    } else {
        return;
    }
    // Row "I" turns the arrow by a quarter; the explicit 0 turns it back when the cell is reused
    // for another code.
    imagJianTou->setTransform(
        code == "I" ? CGAffineTransformMakeRotation(std::numbers::pi / 2) : CGAffineTransformMakeRotation(0));
}

void TLCPhoneGameChargeFangShiCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    labGameKey = rowLabel(CGRectMake(15, 0, 70, 44), 0.4);
    labGameKey->setText("充值方式");
    contentView()->addSubview(labGameKey);
}

// Can be called repeatedly: the old buttons go and one new button per mode is added, with the one
// matching intSelectTag selected.
void TLCPhoneGameChargeFangShiCell::setAryFangShi(const std::vector<long long>& modes)
{
    aryFangShi = modes;
    labGameKey->setFrame(CGRectMake(15, 0, 70, 44));
    // Walks a copy of the list, since removeFromSuperview changes the subviews during the loop.
    // The label is no UIButton and stays.
    for (const auto& view : std::vector<Ref<UIView>>(contentView()->subviews())) {
        if (std::dynamic_pointer_cast<UIButton>(view))
            view->removeFromSuperview();
    }
    // 15 + 70 + 12 = 97, so three modes stand at x 97, 157 and 217.
    double left = labGameKey->frame().origin.x + labGameKey->frame().size.width + 12;
    for (size_t index = 0; index < modes.size(); ++index) {
        auto mode = modes[index];
        auto button = UIButton::buttonWithType(UIButtonType::Custom);
        // The tag carries the mode itself, which lets btnClick compare it with intSelectTag
        // directly.
        button->tag = mode;
        // A mode other than 2, 4 or 5 still takes a slot, but with an empty title, and the test on
        // *title below keeps it from starting out selected.
        const char* title = mode == 2 ? "点售" : mode == 4 ? "包时" : mode == 5 ? "寄售" : "";
        button->setTitle(title, UIControlState::Normal);
        button->setSelected(*title && mode == intSelectTag);
        button->setFrame(CGRectMake(left + 60.0 * static_cast<double>(index), 0, 60, 44));
        button->setImage(UIImage::imageNamed("white_round"), UIControlState::Normal);
        button->setImage(UIImage::imageNamed("red_round"), UIControlState::Selected);
        button->setImageEdgeInsets(UIEdgeInsetsMake(0, -10, 0, 2));
        button->setTitleEdgeInsets(UIEdgeInsetsMake(0, -9, 0, 0));
        button->titleLabel()->setFont(UIFont::systemFontOfSize(12));
        button->setTitleColor(grey(0.4), UIControlState::Normal);
        button->setTitleColor(UIColor::colorWithRed(239 / 255.0, 48 / 255.0, 48 / 255.0, 1), UIControlState::Selected);
        button->addTarget(self<TLCPhoneGameChargeFangShiCell>(), &TLCPhoneGameChargeFangShiCell::btnClick,
            UIControlEvents::TouchUpInside);
        contentView()->addSubview(button);
    }
}

void TLCPhoneGameChargeFangShiCell::btnClick(UIControl& sender)
{
    // Tapping the current mode changes nothing and is not reported.
    if (sender.tag == intSelectTag)
        return;
    // Must run before intSelectTag is overwritten, as the old button is found by the old tag.
    for (const auto& view : contentView()->subviews()) {
        if (auto button = std::dynamic_pointer_cast<UIButton>(view); button && button->tag == intSelectTag)
            button->setSelected(false);
    }
    intSelectTag = sender.tag;
    sender.setSelected(true);
    // Called last, so a callback that reads intSelectTag already sees the new mode. The cast
    // relies on the sender being a UIButton, as the ones made in setAryFangShi are; direct callers
    // have to keep to that.
    if (blockClickFangShiBtn)
        blockClickFangShiBtn(static_cast<UIButton&>(sender));
}

void TLCPhoneGameChargeZhangHaoCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    double width = ControlStyle::screenWidth();
    labGameKey = rowLabel(CGRectMake(15, 0, 75, 44), 0.4);
    contentView()->addSubview(labGameKey);
    auto bar = std::make_shared<UIView>();
    bar->initWithFrame(CGRectMake(0, 0, width, 30));
    bar->setBackgroundColor(UIColor::colorWithRed(214 / 255.0, 218 / 255.0, 224 / 255.0, 1));
    // The button only closes the keyboard; the text is reported by textFieldDidEndEditing.
    auto done = UIButton::buttonWithType(UIButtonType::Custom);
    done->setFrame(CGRectMake(width - 65, 0, 50, 30));
    done->setTitle("完成", UIControlState::Normal);
    done->setTitleColor(UIColor::colorWithRed(1 / 255.0, 145 / 255.0, 217 / 255.0, 1), UIControlState::Normal);
    done->addTarget(self<TLCPhoneGameChargeZhangHaoCell>(), &TLCPhoneGameChargeZhangHaoCell::btnClick,
        UIControlEvents::TouchUpInside);
    bar->addSubview(done);
    // The cell owns the field, so it hands itself over as a weak reference; a strong one held by
    // the field would keep both alive forever.
    textZhanghao = TLBTextField::getWithFrame(
        CGRectMake(105, 0, width - 136, 45), weakSelf<TLCPhoneGameChargeZhangHaoCell>(), std::string());
    textZhanghao->setFont(UIFont::systemFontOfSize(14));
    textZhanghao->inputAccessoryView = bar;
    contentView()->addSubview(textZhanghao);
}

void TLCPhoneGameChargeZhangHaoCell::setContentCellwithModel(const Ref<TLFPhoneGameChargeItemModel>& model,
    const std::vector<std::string>& ary, const std::vector<std::string>& aryField)
{
    // Both account rows share aryField: entry 0 is the text for "F", entry 1 the text for "E".
    // With only one entry, row "E" leaves the field's text as it is.
    auto code = codeAtRow(ary, indexPath() ? indexPath()->row() : 0);
    auto item = model ? model : std::make_shared<TLFPhoneGameChargeItemModel>();
    if (code == "E") {
        if (!item->strPass.empty())
            labGameKey->setText(item->strPass);
        textZhanghao->setPlaceholder("请输入要充值的战网通行证");
        if (aryField.size() >= 2)
            textZhanghao->setText(aryField[1]);
        // The callback passes the text alone, so this number is what tells the two account rows
        // apart.
        enumZhaoHaoType = 2;
    } else if (code == "F") {
        labGameKey->setText(textOr(item->strBiaoqian, "游戏账号"));
        textZhanghao->setPlaceholder("请输入要充值的游戏账号");
        if (!aryField.empty())
            textZhanghao->setText(aryField[0]);
        enumZhaoHaoType = 1;
    } else {
        return;
    }
    textZhanghao->setPlaceholderFont(UIFont::systemFontOfSize(14));
}

// Giving up first responder ends editing, which in turn triggers textFieldDidEndEditing and the
// report.
void TLCPhoneGameChargeZhangHaoCell::btnClick(UIControl&) { textZhanghao->resignFirstResponder(); }

// Reports whatever the field holds, including empty or unchanged text.
void TLCPhoneGameChargeZhangHaoCell::textFieldDidEndEditing(UITextField& field)
{
    if (blockMCGameTextField)
        blockMCGameTextField(field.text());
}

// Needs intBuyNum set beforehand, as it bounds the wheel and the preselection. Call it once per
// view: it adds the cover and panel as new subviews each time, then starts the slide-in at once.
void TLFPhoneGameChargeBuyNumView::initInputViewWithBuyNum(const std::string& buyNum)
{
    // Serves as the result if the wheel is never turned: "确定" then returns this text unchanged.
    strBuyNum = buyNum;
    double width = ControlStyle::screenWidth();
    double height = ControlStyle::screenHeight();
    maryBuyNum.clear();
    for (int number = 1; number <= intBuyNum; ++number)
        maryBuyNum.push_back(std::to_string(number));

    viewCover = std::make_shared<UIView>();
    viewCover->initWithFrame(CGRectMake(0, 0, width, height));
    viewCover->setBackgroundColor(UIColor::colorWithWhite(0, 0.4));
    viewCover->setHidden(true);
    auto tap = std::make_shared<UITapGestureRecognizer>();
    tap->initWithTarget(self<TLFPhoneGameChargeBuyNumView>(), &TLFPhoneGameChargeBuyNumView::coverTapped);
    viewCover->addGestureRecognizer(tap);
    addSubview(viewCover);

    inputView = std::make_shared<UIView>();
    // Starts just below the screen's lower edge. The height of 256 is the toolbar's 40 plus the
    // wheel's 216.
    inputView->initWithFrame(CGRectMake(0, height, width, 256));
    inputView->setBackgroundColor(UIColor::whiteColor());
    addSubview(inputView);

    pickview = std::make_shared<UIPickerView>();
    pickview->initWithFrame(CGRectMake(0, 40, width, 216));
    pickview->setBackgroundColor(UIColor::whiteColor());
    // Set before selectRow below, because the wheel learns its number of rows from the data
    // source.
    pickview->dataSource = weakSelf<TLFPhoneGameChargeBuyNumView>();
    pickview->delegate = weakSelf<TLFPhoneGameChargeBuyNumView>();
    pickview->showsSelectionIndicator = true;
    inputView->addSubview(pickview);
    // Quantities start at 1 and rows at 0: "3" selects row 2. Text that is no number makes atol
    // return 0, so the row becomes -1 and the selection is skipped, as it is for a quantity above
    // intBuyNum.
    long selected = std::atol(buyNum.c_str()) - 1;
    if (selected >= 0 && selected < intBuyNum)
        pickview->selectRow(selected, 0, true);

    auto toolbar = std::make_shared<UIView>();
    toolbar->initWithFrame(CGRectMake(0, 0, width, 40));
    toolbar->setBackgroundColor(UIColor::colorWithRed(245 / 255.0, 245 / 255.0, 245 / 255.0, 1));
    auto blue = UIColor::colorWithRed(23 / 255.0, 132 / 255.0, 252 / 255.0, 1);
    auto cancel = UIButton::buttonWithType(UIButtonType::Custom);
    cancel->setFrame(CGRectMake(15, 0, 40, 40));
    cancel->setTitle("取消", UIControlState::Normal);
    cancel->setTitleColor(blue, UIControlState::Normal);
    cancel->addTarget(self<TLFPhoneGameChargeBuyNumView>(), &TLFPhoneGameChargeBuyNumView::btnCancelLeft,
        UIControlEvents::TouchUpInside);
    auto confirm = UIButton::buttonWithType(UIButtonType::Custom);
    confirm->setFrame(CGRectMake(width - 55, 0, 40, 40));
    confirm->setTitle("确定", UIControlState::Normal);
    confirm->setTitleColor(blue, UIControlState::Normal);
    confirm->addTarget(self<TLFPhoneGameChargeBuyNumView>(), &TLFPhoneGameChargeBuyNumView::btnQueRenRight,
        UIControlEvents::TouchUpInside);
    toolbar->addSubview(cancel);
    toolbar->addSubview(confirm);
    inputView->addSubview(toolbar);

    // The animation block holds the two subviews rather than this view.
    auto cover = viewCover;
    auto panel = inputView;
    UIView::animateWithDuration(0.5, [cover, panel, width, height] {
        cover->setHidden(false);
        panel->setFrame(CGRectMake(0, height - 256, width, 256));
    });
}

// Row 0 reads "1"; this must match the row + 1 stored on selection.
std::optional<std::string> TLFPhoneGameChargeBuyNumView::pickerViewTitleForRowForComponent(
    UIPickerView&, long row, long)
{
    return std::to_string(row + 1);
}

// UIKit calls this for turns by the user, not for selectRow, so the preselection leaves strBuyNum
// alone.
void TLFPhoneGameChargeBuyNumView::pickerViewDidSelectRowInComponent(UIPickerView&, long row, long)
{
    strBuyNum = std::to_string(row + 1);
}

void TLFPhoneGameChargeBuyNumView::btnCancelLeft(UIControl&) { slideOut(false); }

void TLFPhoneGameChargeBuyNumView::coverTapped(UIGestureRecognizer&) { slideOut(false); }

void TLFPhoneGameChargeBuyNumView::btnQueRenRight(UIControl&) { slideOut(true); }

// Common way out for cancel, cover and confirm; the flag decides which callback runs after the
// slide.
void TLFPhoneGameChargeBuyNumView::slideOut(bool confirmed)
{
    double width = ControlStyle::screenWidth();
    double height = ControlStyle::screenHeight();
    auto cover = viewCover;
    auto panel = inputView;
    // UIKit does not animate the hidden flag, so the cover vanishes at once while the panel takes
    // half a second to slide down.
    UIView::animateWithDuration(0.5, [cover, panel, width, height] {
        cover->setHidden(true);
        panel->setFrame(CGRectMake(0, height, width, 256));
    });
    // The delay equals the animation time, so the callback comes when the panel has left the
    // screen. The weak reference means that a view released in the meantime reports nothing.
    auto weakView = weakSelf<TLFPhoneGameChargeBuyNumView>();
    DispatchQueue::main()->after(0.5, [weakView, confirmed] {
        auto view = weakView.lock();
        if (!view)
            return;
        // The quantity is read now, not at the tap. The local strong reference keeps the view
        // alive even if the callback removes it from its parent.
        if (confirmed && view->blockBtnQueRenClick)
            view->blockBtnQueRenClick(view->strBuyNum);
        else if (!confirmed && view->blockBtnOtherClick)
            view->blockBtnOtherClick();
    });
}
