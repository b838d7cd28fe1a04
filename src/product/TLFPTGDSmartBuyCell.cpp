/*
 * Builds the three labels and a bottom hairline once in initWithStyle, then refills the labels
 * from the bound model in handleData. The top label mixes two colours, so it takes an attributed
 * string, while the other two take plain text. The height is fixed and independent of the model.
 */
#include "src/product/TLFPTGDSmartBuyCell.h"

#include "src/product/TLMPTGDSmartBuyList.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIView.h"

TULO_REGISTER_CLASS(TLFPTGDSmartBuyCell)

namespace {

constexpr double smartBuyRowHeight = 66;

}

void TLFPTGDSmartBuyCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    TLFPTGoodsDetailBaseCell::initWithStyle(style, reuseIdentifier);
    double w = ControlStyle::screenWidth() - 20;
    auto grey = ControlStyle::rgbColor(162, 164, 166);
    sbOriginNameLab = TLBLabel::getWithFrame(
        CGRectMake(10, 15, w, 20), "", ControlStyle::red(), UIFont::systemFontOfSize(15), NSTextAlignment::Left);
    contentView()->addSubview(sbOriginNameLab);
    sbTimeLab = TLBLabel::getWithFrame(
        CGRectMake(11, 35, w, 18), "", grey, UIFont::systemFontOfSize(10), NSTextAlignment::Left);
    sbTimeLab->setLineBreakMode(NSLineBreakMode::ByCharWrapping);
    contentView()->addSubview(sbTimeLab);
    // Spans the same width as the two labels on the left but is right-aligned. Its frame runs from
    // y 23 to 43, which centres it on the 66-point row.
    sbOriginPriceDescLab = TLBLabel::getWithFrame(
        CGRectMake(10, 23, w, 20), "", grey, UIFont::systemFontOfSize(12), NSTextAlignment::Right);
    contentView()->addSubview(sbOriginPriceDescLab);
    auto line = std::make_shared<UIView>();
    // Ends exactly at the row's bottom: 65.5 + 0.5 = 66. A change to smartBuyRowHeight has to move
    // it too.
    line->initWithFrame(CGRectMake(10, 65.5, ControlStyle::screenWidth() - 10, 0.5));
    line->setBackgroundColor(ControlStyle::borderGrey());
    contentView()->addSubview(line);
}

void TLFPTGDSmartBuyCell::handleData(const Ref<NSObject>& data)
{
    idModel = data;
    auto item = std::dynamic_pointer_cast<TLMPTGDSmartBuy>(data);
    if (!item)
        return;
    // Only the saving stays red: "比", the shop's name and "省" are dark.
    auto saving = NSMutableAttributedString::create("比" + item->sbOriginName + "省 " + item->sbReducePriceDesc,
        { { NSFontAttributeName, sbOriginNameLab->font() },
            { NSForegroundColorAttributeName, ControlStyle::red() } });
    // Laid over the red set for the whole string, so it has to come second. The 2 counts "比" and
    // "省": a name of two UTF-16 units gives the range 0 to 4, and the space and the amount stay
    // red.
    saving->addAttribute(NSForegroundColorAttributeName, ControlStyle::darkGrey(),
        NSMakeRange(0, Text::utf16Length(item->sbOriginName) + 2));
    sbOriginNameLab->setAttributedText(saving);
    sbOriginPriceDescLab->setText(item->sbOriginName + "价: " + item->sbOriginPriceDesc);
    // A time with seconds is shown to the minute.
    std::string time = item->sbTime;
    auto length = Text::utf16Length(time);
    // Cuts by length: "10:20:30" has 8 units and keeps 5, "10:20". Text of three units or fewer
    // stays whole, so the index is never negative.
    if (length > 3)
        time = Text::substringToIndex(time, length - 3);
    sbTimeLab->setText("比价时间: " + time);
}

double TLFPTGDSmartBuyCell::cellHeightWithModel(const Ref<NSObject>&)
{
    fltCellHeight = smartBuyRowHeight;
    return fltCellHeight;
}
