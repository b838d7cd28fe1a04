/*
 * Switches one row between two panels, the chosen attributes or a quantity stepper, and keeps the
 * count within its limits. Both panels are built once and setSubViewsValue decides which is
 * visible each time a model arrives. In the stepper the text field holds the working count: the
 * button handlers read it, write it back, copy it to intGoodsCount and then tell the delegate. The
 * maximum they rely on is worked out only when the stepper panel is filled.
 */
#include "src/promotions/flashsale/TLFQGDetailGuiGeCell.h"

#include "src/promotions/flashsale/QGDetailCellSupport.h"
#include "src/promotions/flashsale/TLMQGDetailFrame.h"
#include "src/promotions/flashsale/TLMQGDetailGoodsInfoData.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLTextFieldNumberPad.h"

#include "platform/core/Registration.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"

#include <algorithm>
#include <cstdlib>

TULO_REGISTER_CLASS(TLFQGDetailGuiGeCell)

namespace {

Ref<TLBButton> guiGeCellStepButton(const TLBControlAction& action, const char* image, const char* pressedImage)
{
    auto button = TLBButton::getWithFrame(CGRectZero, action);
    button->setBackgroundImage(UIImage::imageNamed(image), UIControlState::Normal);
    // Pressed, the sign turns red; disabled, the button draws its sign lighter.
    button->setBackgroundImage(UIImage::imageNamed(pressedImage), UIControlState::Highlighted);
    return button;
}

}

Ref<TLFQGDetailGuiGeCell> TLFQGDetailGuiGeCell::qgDetailGuiGeCellInTableView(UITableView& tableView)
{
    return QGDetailCellSupport::dequeueCell<TLFQGDetailGuiGeCell>(tableView);
}

void TLFQGDetailGuiGeCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    // Page mode is the default; the flag has to be set before the model is handed over, because
    // setSubViewsValue picks the panel and the layout from it.
    isShuLiang = false;
    initSubViews();
}

void TLFQGDetailGuiGeCell::initSubViews()
{
    auto text = ControlStyle::rgbColor(51, 51, 51);
    auto font = UIFont::systemFontOfSize(14);
    viewGuiGe = std::make_shared<UIView>();
    viewGuiGe->initWithFrame(CGRectZero);
    viewGuiGe->setBackgroundColor(UIColor::clearColor());
    contentView()->addSubview(viewGuiGe);
    labTitle = TLBLabel::getWithFrame(CGRectZero, "规格 :", text, font);
    viewGuiGe->addSubview(labTitle);
    labGuiGe = TLBLabel::getWithFrame(CGRectZero, "", text, font);
    // No limit on lines: long attribute values wrap at any character within the rectangle from the
    // page model.
    labGuiGe->numberOfLines = 0;
    labGuiGe->setLineBreakMode(NSLineBreakMode::ByCharWrapping);
    viewGuiGe->addSubview(labGuiGe);
    imgvJianTou = TLBImageView::getWithFrame(CGRectZero, UIImage::imageNamed("goodsDetail_jiantou"));
    imgvJianTou->contentMode = UIViewContentMode::Center;
    viewGuiGe->addSubview(imgvJianTou);

    viewShuLiang = std::make_shared<UIView>();
    viewShuLiang->initWithFrame(CGRectZero);
    viewShuLiang->setBackgroundColor(UIColor::clearColor());
    contentView()->addSubview(viewShuLiang);
    labShuLiang = TLBLabel::getWithFrame(CGRectZero, "数量 :", text, font);
    viewShuLiang->addSubview(labShuLiang);
    auto self = this->self<TLFQGDetailGuiGeCell>();
    btnDecrease = guiGeCellStepButton(
        TLBControlAction { self, &TLFQGDetailGuiGeCell::decreaseBtnClick }, "decrease_hao", "decrease_hao_s");
    // Minus starts disabled and is enabled once a count above 1 is shown.
    btnDecrease->setEnabled(false);
    btnDecrease->tag = decreaseButtonTag;
    viewShuLiang->addSubview(btnDecrease);
    textfCount = std::make_shared<TLGoodsCountTextField>();
    textfCount->initWithFrame(CGRectZero);
    textfCount->textAlignment = NSTextAlignment::Center;
    textfCount->background = UIImage::imageNamed("kuang");
    textfCount->keyboardType = UIKeyboardType::NumberPad;
    textfCount->returnKeyType = UIReturnKeyType::Done;
    // The count changes only through the buttons.
    textfCount->userInteractionEnabled = false;
    viewShuLiang->addSubview(textfCount);
    btnAdd = guiGeCellStepButton(TLBControlAction { self, &TLFQGDetailGuiGeCell::addBtnClick }, "add_hao", "add_hao_s");
    btnAdd->tag = addButtonTag;
    viewShuLiang->addSubview(btnAdd);
}

// The stored count may be 0 while 1 is shown. Neither the maximum nor the buttons are looked at
// here, so call this before setModelDetailFrame, whose refill clamps the count and sets both
// buttons.
void TLFQGDetailGuiGeCell::setIntGoodsCount(std::uint64_t count)
{
    intGoodsCount = count;
    showCount(count == 0 ? 1 : count);
}

void TLFQGDetailGuiGeCell::setModelDetailFrame(const Ref<TLMQGDetailFrame>& frame)
{
    modelDetailFrame = frame;
    modelData = frame ? frame->modelDetailData : nullptr;
    modelGoodsInfo = frame ? frame->modelGoodsDetailData : nullptr;
    setSubViewsValue();
}

bool TLFQGDetailGuiGeCell::haveMoreSkus() const { return modelDetailFrame && modelDetailFrame->haveMoreSkus(); }

std::uint64_t TLFQGDetailGuiGeCell::shownCount() const
{
    // An empty text, or one without a leading number, reads as 0.
    return std::strtoull(textfCount->text().c_str(), nullptr, 10);
}

void TLFQGDetailGuiGeCell::showCount(std::uint64_t count) { textfCount->setText(std::to_string(count)); }

void TLFQGDetailGuiGeCell::tellDelegate(std::uint64_t count)
{
    // The delegate is held weakly; if it is gone, the count is still kept in the cell and nobody
    // is told.
    if (auto delegate = delegateGuiGe.lock())
        delegate->tldOpQGDetailGuiGeCell(*this, count);
}

void TLFQGDetailGuiGeCell::setSubViewsValue()
{
    if (!modelDetailFrame || !modelGoodsInfo)
        return;
    // The delegate may be called further down and could release the cell, so this reference keeps
    // it alive until the method returns.
    auto protectedSelf = self<TLFQGDetailGuiGeCell>();
    const auto& frame = *modelDetailFrame;
    const auto& goods = *modelGoodsInfo;
    viewGuiGe->setFrame(frame.rectViewGuiGe);
    // Quantity mode wins over a choice of SKU. The attributes panel returns early, leaving
    // intMaxCount and the buttons untouched, as they aren't visible.
    if (haveMoreSkus() && !isShuLiang) {
        viewShuLiang->setHidden(true);
        viewGuiGe->setHidden(false);
        labTitle->setHidden(false);
        // A stored 0 is written as 1, matching what the stepper shows: values "红色 L" with a count
        // of 0 give "红色 L 1个".
        labGuiGe->setText(
            goods.strAttributesValue + " " + std::to_string(intGoodsCount == 0 ? 1 : intGoodsCount) + "个");
        labGuiGe->setFrame(frame.rectGuiGe);
        labTitle->setFrame(frame.rectGuiGeTitle);
        imgvJianTou->setFrame(frame.rectJianTou);
        return;
    }
    // Quantity mode uses its own fixed layout instead of the page model's rectangles. The three
    // controls touch: minus ends at 63 + 33 = 96, where the count begins, and that ends at 96 + 47
    // = 143, where plus begins.
    if (isShuLiang) {
        viewShuLiang->setFrame(CGRectMake(0, 0, ControlStyle::screenWidth(), 33));
        labShuLiang->setText("数量 : ");
        labShuLiang->setFrame(CGRectMake(13, 15, 50, 20));
        btnDecrease->setFrame(CGRectMake(63, 10, 33, 33));
        textfCount->setFrame(CGRectMake(96, 10, 47, 33));
        btnAdd->setFrame(CGRectMake(143, 10, 33, 33));
    } else {
        viewShuLiang->setFrame(frame.rectViewShuLiang);
        labShuLiang->setFrame(frame.rectShuLiang);
        btnDecrease->setFrame(frame.rectDecrease);
        textfCount->setFrame(frame.rectTextfCount);
        btnAdd->setFrame(frame.rectAdd);
    }
    viewGuiGe->setHidden(true);
    labTitle->setHidden(true);
    viewShuLiang->setHidden(false);

    // The smaller of the order limit and the units offered: a limit of 5 with 3 offered gives 3.
    // Anything below 1 becomes 1 before the cast, since a negative number would turn into a huge
    // unsigned maximum.
    std::int32_t maximum = std::min(goods.everyoneLimitBuyNum, goods.totalNum);
    intMaxCount = maximum < 1 ? 1 : static_cast<std::uint64_t>(maximum);
    if (shownCount() < intMaxCount) {
        btnAdd->setEnabled(true);
    } else {
        // Reached when the count equals the maximum as well as when it exceeds it. A shown 5 with
        // a maximum of 3 drops to 3; a shown 3 stays, but is still stored and, in quantity mode,
        // reported again on each refill.
        btnAdd->setEnabled(false);
        showCount(intMaxCount);
        intGoodsCount = intMaxCount;
        // Only the sheet hears the clamp; the page keeps its own count until the next press.
        if (isShuLiang)
            tellDelegate(intGoodsCount);
    }
    // Read again from the field, because the clamp above may have just lowered it to 1.
    btnDecrease->setEnabled(shownCount() > 1);
    // Sold out, or none in the area's stock: neither step can be taken. A count above what is left is refused when
    // the buy is asked for.
    bool isSoldOut = goods.saleState == 2
        || (frame.stockNum && !frame.stockNum->empty() && std::strtol(frame.stockNum->c_str(), nullptr, 10) == 0);
    // This has to come last, as it overrides the states set above. A stock text that is absent or
    // empty says nothing about the stock and disables neither button, while "0" disables both.
    if (goods.totalNum == 0 || isSoldOut) {
        btnDecrease->setEnabled(false);
        btnAdd->setEnabled(false);
    }
}

// Works from the shown count, not the stored one, so a stored 0 becomes the visible number on the
// first press. The delegate is told last, when the field, buttons and intGoodsCount already agree,
// and it hears a press even if the count didn't change.
void TLFQGDetailGuiGeCell::decreaseBtnClick(UIControl&)
{
    auto protectedSelf = self<TLFQGDetailGuiGeCell>();
    auto count = shownCount();
    if (count > 1) {
        showCount(count - 1);
        btnDecrease->setEnabled(count - 1 > 1);
        // Stepping off the maximum frees plus again: with a maximum of 3, going from 3 to 2
        // enables it.
        if (count - 1 < intMaxCount)
            btnAdd->setEnabled(true);
        count -= 1;
    }
    intGoodsCount = count;
    tellDelegate(count);
}

void TLFQGDetailGuiGeCell::addBtnClick(UIControl&)
{
    auto protectedSelf = self<TLFQGDetailGuiGeCell>();
    auto count = shownCount();
    if (count < intMaxCount) {
        showCount(count + 1);
        // Plus goes off on reaching the maximum: with a maximum of 3, the step from 2 to 3
        // disables it, and the check above stops any further step.
        btnAdd->setEnabled(count + 1 < intMaxCount);
        if (count + 1 > 1)
            btnDecrease->setEnabled(true);
        count += 1;
    }
    intGoodsCount = count;
    tellDelegate(count);
}
