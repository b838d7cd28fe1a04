#include "src/finance/qianhe/TLCQianHeFillOrderReadAgreeView.h"

#include "src/ui/controls/ControlStyle.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"

TULO_REGISTER_CLASS(TLCQianHeFillOrderReadAgreeView)

void TLCQianHeFillOrderReadAgreeView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    btnLeftSelect = std::make_shared<UIButton>();
    btnLeftSelect->initWithFrame(CGRect { 10, 10, 120, 20 });
    btnLeftSelect->setTitle("我已阅读并同意", UIControlState::Normal);
    btnLeftSelect->setTitleColor(ControlStyle::rgbColor(102, 102, 102), UIControlState::Normal);
    btnLeftSelect->titleLabel()->setFont(UIFont::fontWithName("Arial", 13));
    btnLeftSelect->setTitleEdgeInsets(UIEdgeInsets { 0, 5, 0, 0 });
    btnLeftSelect->setImage(UIImage::imageNamed("WQD_Choose_BaiKuang"), UIControlState::Normal);
    btnLeftSelect->setImage(UIImage::imageNamed("WQD_Choose_Press_RedDuiGou"), UIControlState::Selected);
    // The box at the button's left end and its words after it, both inside the button where a tap reaches.
    btnLeftSelect->setContentHorizontalAlignment(UIControlContentHorizontalAlignment::Left);
    btnLeftSelect->setImageEdgeInsets(UIEdgeInsets { 2, 0, 2, 0 });
    btnLeftSelect->imageView()->contentMode = UIViewContentMode::ScaleAspectFit;
    btnLeftSelect->setSelected(true);
    btnLeftSelect->addTarget(self<TLCQianHeFillOrderReadAgreeView>(),
        &TLCQianHeFillOrderReadAgreeView::readAgreeQianHeSelectAction, UIControlEvents::TouchUpInside);
    addSubview(btnLeftSelect);
    btnAgreement = std::make_shared<UIButton>();
    // After the words of the box's button, which end at its right edge: laid over them, the two would run together.
    btnAgreement->initWithFrame(CGRect { 130, 10, 110, 20 });
    btnAgreement->setTitle("《千合用户协议》", UIControlState::Normal);
    btnAgreement->setTitleColor(ControlStyle::rgbColor(106, 161, 234), UIControlState::Normal);
    btnAgreement->titleLabel()->setFont(UIFont::fontWithName("Arial", 13));
    addSubview(btnAgreement);
}

void TLCQianHeFillOrderReadAgreeView::readAgreeQianHeSelectAction(UIControl&)
{
    auto protectedSelf = self<TLCQianHeFillOrderReadAgreeView>();
    btnLeftSelect->setSelected(!btnLeftSelect->isSelected());
    if (blockQHAgree)
        blockQHAgree(btnLeftSelect->isSelected());
}
