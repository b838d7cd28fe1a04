/*
 * Lets the shopper step the purchase count up and down and writes each change to the page model.
 * Two numbers steer it, the count and its limit: a change to either ends in updateUI, which
 * redraws the field and switches the buttons so that a press cannot leave the range. After
 * initWithFrame the caller passes the model and then the stock, because setStockNum corrects the
 * count that the model brought.
 */
#include "src/product/TLFPTGDShuLiangView.h"

#include "src/product/TLMPTGDModel.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTextField.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIScreen.h"

#include <algorithm>

TULO_REGISTER_CLASS(TLFPTGDShuLiangView)

namespace {

constexpr double shuLiangButtonSide = 24; // Points.

Ref<TLBButton> shuLiangStepButton(const CGRect& frame, const TLBControlAction& action, const char* image)
{
    auto button = TLBButton::getWithFrame(frame, action);
    std::string name = image;
    button->setBackgroundImage(UIImage::imageNamed(name), UIControlState::Normal);
    // Pressed, the sign turns red; disabled, the button draws its sign lighter.
    button->setBackgroundImage(UIImage::imageNamed(name + "_s"), UIControlState::Highlighted);
    // While one button is held the other takes no touch, so plus and minus cannot be pressed
    // together.
    button->exclusiveTouch = true;
    return button;
}

}

void TLFPTGDShuLiangView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    double h = frame.size.height;
    // Centres the 24-point buttons: a view 45 high puts them at 10.5.
    double buttonTop = (h - shuLiangButtonSide) / 2;
    labTitle_ = TLBLabel::getWithFrame(
        CGRectMake(10, 0, 35, h), "数量", ControlStyle::rgbColor(162, 164, 166), UIFont::systemFontOfSize(13));
    addSubview(labTitle_);
    auto me = self<TLFPTGDShuLiangView>();
    btnDecrease_ = shuLiangStepButton(CGRectMake(45, buttonTop, shuLiangButtonSide, shuLiangButtonSide),
        TLBControlAction { me, &TLFPTGDShuLiangView::btnDecreaseClicked }, "decrease_hao");
    addSubview(btnDecrease_);
    // Minus, field and plus touch without gaps: 45 + 24 = 69 and 69 + 47 = 116.
    textfCount_ = TLBTextField::getWithFrame(CGRectMake(69, buttonTop, 47, shuLiangButtonSide), {});
    textfCount_->textAlignment = NSTextAlignment::Center;
    textfCount_->borderStyle = UITextBorderStyle::None;
    textfCount_->background = UIImage::imageNamed("kuang");
    textfCount_->keyboardType = UIKeyboardType::NumberPad;
    textfCount_->returnKeyType = UIReturnKeyType::Done;
    // The field only displays; without typing, the count cannot skip the limits the buttons keep.
    textfCount_->userInteractionEnabled = false;
    textfCount_->setText("1");
    addSubview(textfCount_);
    btnAdd_ = shuLiangStepButton(CGRectMake(116, buttonTop, shuLiangButtonSide, shuLiangButtonSide),
        TLBControlAction { me, &TLFPTGDShuLiangView::btnAddClicked }, "add_hao");
    addSubview(btnAdd_);
    double stockLeft = 155;
    labStockNumDesc_ = TLBLabel::getWithFrame(CGRectMake(stockLeft, 0, ControlStyle::screenWidth() - stockLeft, h), "",
        ControlStyle::red(), UIFont::systemFontOfSize(13));
    addSubview(labStockNumDesc_);
    intBuyCount_ = 1;
}

void TLFPTGDShuLiangView::setModelPTGD(const Ref<TLMPTGDModel>& model)
{
    modelPTGD = model;
    if (model)
        intBuyCount_ = model->buyCount;
}

void TLFPTGDShuLiangView::setStockNum(long long stockNum, const std::string& stockNumDesc, long long goodsMaxCount)
{
    labStockNumDesc_->setText(stockNumDesc);
    // A maximum of 0 means no cap per order. Stock 10 with maximum 3 gives 3, stock 2 with maximum
    // 3 gives 2, and stock 10 with maximum 0 gives 10.
    intMaxCount_ = goodsMaxCount != 0 && stockNum >= goodsMaxCount ? goodsMaxCount : stockNum;
    // A count the new limit no longer allows (another SKU with less stock) comes down to it rather than being
    // bought as it stands.
    if (intBuyCount_ > intMaxCount_) {
        intBuyCount_ = std::max<long long>(1, intMaxCount_);
        if (modelPTGD)
            modelPTGD->buyCount = intBuyCount_;
        // Needed for a limit of 0: the count stays at 1, above the limit, and updateUI then leaves
        // the field alone.
        textfCount_->setText(std::to_string(intBuyCount_));
    }
    updateUI();
}

void TLFPTGDShuLiangView::setNumTitleColor(const Ref<UIColor>& color) { labTitle_->setTextColor(color); }

void TLFPTGDShuLiangView::btnDecreaseClicked(UIControl&)
{
    // No lower check is made here, because updateUI disables this button at 1.
    intBuyCount_ -= 1;
    if (modelPTGD)
        modelPTGD->buyCount = intBuyCount_;
    updateUI();
}

void TLFPTGDShuLiangView::btnAddClicked(UIControl&)
{
    intBuyCount_ += 1;
    if (modelPTGD)
        modelPTGD->buyCount = intBuyCount_;
    // The message comes with the press that reaches the limit, the last one before the button is
    // disabled: with limit 3, on the step from 2 to 3.
    if (intBuyCount_ >= intMaxCount_)
        TLBUITools::showToastWithMessage("数量超出范围");
    updateUI();
}

void TLFPTGDShuLiangView::updateUI()
{
    if (intBuyCount_ <= intMaxCount_)
        textfCount_->setText(std::to_string(intBuyCount_));
    btnDecrease_->setEnabled(intBuyCount_ > 1);
    btnAdd_->setEnabled(intBuyCount_ < intMaxCount_);
}
