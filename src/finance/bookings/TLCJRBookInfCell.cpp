#include "src/finance/bookings/TLCJRBookInfCell.h"

#include "src/finance/bookings/TLCScrollLabel.h"
#include "src/finance/bookings/TLMJRBookedInf.h"
#include "src/finance/centre/FinanceSupport.h"
#include "src/hybrid/bus/TLFBasePodManager.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/UIFont.h"

TULO_REGISTER_CLASS(TLCJRBookInfCell,
    TULO_METHOD("initWithStyle:reuseIdentifier:vcSuper:",
        [](TLCJRBookInfCell& cell, const Values& arguments) {
            cell.initWithStyle(UITableViewCellStyle::Default, TLFBusArgument::text(arguments, 1),
                TLFBusArgument::object<NSObject>(arguments, 2));
            return Value();
        }),
    TULO_METHOD("setModBook:", [](TLCJRBookInfCell& cell, const Values& arguments) {
        cell.setModBook(TLFBusArgument::object<TLMJRBookedInf>(arguments, 0));
        return Value();
    }))

void TLCJRBookInfCell::initWithStyle(
    UITableViewCellStyle style, const std::string& reuseIdentifier, const Ref<NSObject>& vcSuper)
{
    TLBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    setClipsToBounds(true);
    _vcSuper = vcSuper;
    auto width = financeScreenWidth();
    auto grey = ControlStyle::rgbColor(153, 153, 153);
    labTitle = TLBLabel::getWithFrame(CGRect { 28, 32, 0, 0 }, "", grey, UIFont::systemFontOfSize(12));
    contentView()->addSubview(labTitle);
    slabNum = std::make_shared<TLCScrollLabel>();
    slabNum->initWithFrame(CGRect { 28 + 5, 25, 0, 25 });
    contentView()->addSubview(slabNum);
    labJEUnit = TLBLabel::getWithFrame(CGRect { 28 + 10, 32, 0, 0 }, "", grey, UIFont::systemFontOfSize(12));
    contentView()->addSubview(labJEUnit);
    btnBook = TLBButton::getTypeB20WithFrame(CGRect { 28, CGRectGetMaxY(slabNum->frame()) + 20, width - 56, 32 },
        TLBControlAction { self<TLCJRBookInfCell>(), &TLCJRBookInfCell::bookTapped }, "预约");
    contentView()->addSubview(btnBook);
}

void TLCJRBookInfCell::setModBook(const Ref<TLMJRBookedInf>& model)
{
    modBook = model;
    auto booked = model ? model : std::make_shared<TLMJRBookedInf>();
    auto width = financeScreenWidth();
    labTitle->setText(booked->orderAmountTitle);
    labTitle->sizeToFit();
    labJEUnit->setText(booked->orderAmountUnit);
    labJEUnit->sizeToFit();
    auto numberX = CGRectGetMaxX(labTitle->frame()) + 5;
    auto numberFrame = slabNum->frame();
    numberFrame.origin.x = numberX;
    slabNum->setFrame(numberFrame);
    slabNum->setFltMaxW(width - numberX - 5 - 12 - labJEUnit->frame().size.width);
    slabNum->setStrNum(strSeperateNum(booked->orderAmount));
    auto place = [&](double titleX) {
        auto frame = labTitle->frame();
        frame.origin.x = titleX;
        labTitle->setFrame(frame);
        auto number = slabNum->frame();
        number.origin.x = CGRectGetMaxX(frame) + 5;
        slabNum->setFrame(number);
        auto unit = labJEUnit->frame();
        unit.origin.x = CGRectGetMaxX(number) + 5;
        labJEUnit->setFrame(unit);
    };
    place(labTitle->frame().origin.x);
    auto lineWidth = CGRectGetMaxX(labJEUnit->frame()) - labTitle->frame().origin.x;
    place((width - lineWidth) / 2);
}

std::string TLCJRBookInfCell::strSeperateNum(const std::string& text)
{
    auto length = Text::utf16Length(text);
    std::string separated;
    for (size_t index = 0; index < length; ++index) {
        if (index > 0 && (length - index) % 3 == 0)
            separated += ",";
        separated += Text::substringWithRange(text, NSMakeRange(index, 1));
    }
    return separated;
}

void TLCJRBookInfCell::bookTapped(UIControl& sender)
{
    auto target = _vcSuper.lock();
    if (target && target->respondsToSelector("btnJinRongBookClick:"))
        target->performSelector("btnJinRongBookClick:", { Value(sender.self<NSObject>()) });
}
