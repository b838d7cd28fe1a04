#include "src/finance/qianhe/TLCQianHeFillOrderInvoiceCell.h"

#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTextField.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"

TULO_REGISTER_CLASS(TLCQianHeFillOrderInvoiceCell)

void TLCQianHeFillOrderInvoiceCell::initWithStyle(UITableViewCellStyle cellStyle, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(cellStyle, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    auto width = ControlStyle::screenWidth();
    auto grey51 = ControlStyle::rgbColor(51, 51, 51);
    labTop = TLBLabel::getWithFrame(CGRect { 10, 10, 50, 15 }, "发票", grey51, UIFont::fontWithName("Arial", 14));
    contentView()->addSubview(labTop);
    auto option = [&](const char* title, const char* image, double y,
                      void (TLCQianHeFillOrderInvoiceCell::*action)(UIControl&)) {
        auto button = std::make_shared<UIButton>();
        button->initWithFrame(CGRect { 10, y, 90, 15 });
        button->setTitle(title, UIControlState::Normal);
        button->setTitleColor(grey51, UIControlState::Normal);
        button->titleLabel()->setFont(UIFont::fontWithName("Arial", 13));
        button->setImage(UIImage::imageNamed(image), UIControlState::Normal);
        // A radio taller than the row is drawn smaller, still round.
        button->imageView()->contentMode = UIViewContentMode::ScaleAspectFit;
        // The radio at the button's left end and its words after it, both inside the button where a tap reaches.
        button->setContentHorizontalAlignment(UIControlContentHorizontalAlignment::Left);
        button->setTitleEdgeInsets(UIEdgeInsets { 0, 5, 0, 0 });
        button->addTarget(self<TLCQianHeFillOrderInvoiceCell>(), action, UIControlEvents::TouchUpInside);
        contentView()->addSubview(button);
        return button;
    };
    btnNoInvoice = option("无需发票", "white_round", 35, &TLCQianHeFillOrderInvoiceCell::noInvoiceButtonClickAction);
    btnHasInvoice = option("需要发票", "red_round", 60, &TLCQianHeFillOrderInvoiceCell::invoiceButtonClickAction);
    btnHasInvoice->setSelected(true);

    viewInvoice = std::make_shared<UIView>();
    viewInvoice->initWithFrame(CGRect { 0, 85, width, 40 });
    labInvoiceLeft
        = TLBLabel::getWithFrame(CGRect { 10, 5, 65, 20 }, "发票抬头：", grey51, UIFont::fontWithName("Arial", 13));
    viewInvoice->addSubview(labInvoiceLeft);
    auto arial = UIFont::fontWithName("Arial", 13);
    textfInvoice = TLBTextField::getTypeTF10WithFrame(CGRect { 70, 0, width - 80, 30 },
        WeakRef<UITextFieldDelegate>(self<TLCQianHeFillOrderInvoiceCell>()), "请输入个人名称");
    textfInvoice->setFont(arial);
    textfInvoice->setPlaceholderFont(arial);
    textfInvoice->layer()->borderColor = ControlStyle::rgbColor(210, 210, 210);
    viewInvoice->addSubview(textfInvoice);
    contentView()->addSubview(viewInvoice);
}

void TLCQianHeFillOrderInvoiceCell::invoiceButtonClickAction(UIControl&)
{
    if (auto delegate = deleget.lock())
        delegate->btnClickStateWithBool(true);
}

void TLCQianHeFillOrderInvoiceCell::noInvoiceButtonClickAction(UIControl&)
{
    if (auto delegate = deleget.lock())
        delegate->btnClickStateWithBool(false);
}

std::optional<bool> TLCQianHeFillOrderInvoiceCell::textFieldShouldReturn(UITextField& field)
{
    field.resignFirstResponder();
    return true;
}

std::optional<bool> TLCQianHeFillOrderInvoiceCell::textField(UITextField&, NSRange, const std::string&) { return true; }

void TLCQianHeFillOrderInvoiceCell::textFieldDidEndEditing(UITextField& field)
{
    if (auto delegate = deleget.lock())
        delegate->textFieldBackTextWithString(field.text());
}
