/*
 * Draws a section title whose wording, and whether a reminder follows it, depend on headerType.
 * updateViews first blanks the title and hides the reminder, so a reused cell shows nothing of its
 * former type. headerType has to be set before the model, because setting the model is what runs
 * updateViews. The height method takes the type as an argument and must be given the same one.
 */
#include "src/orders/returns/TLFWdtlTHHProgHeaderCell.h"

#include "src/orders/returns/THHProgressRowSupport.h"
#include "src/orders/returns/TLMWdtlTHHProgDetailInfo.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/UIFont.h"

TULO_REGISTER_CLASS(TLFWdtlTHHProgHeaderCell)

namespace {

double reminderHeight()
{
    // Used for both the row height and the reminder's frame; the 30 is the two side margins of 15.
    return THHProgressRow::textHeight(TLFWdtlTHHProgHeaderCell::reminder, 13, THHProgressRow::width() - 30);
}

}

double TLFWdtlTHHProgHeaderCell::getCellHeightWithType(long type)
{
    auto line = THHProgressRow::line(13);
    if (type == 1 || type == 3 || type == 4)
        return line + 30;
    // The 38 is 15 above the title, 8 between title and reminder, and 15 below.
    if (type == 2)
        return reminderHeight() + line + 38;
    // Unknown types get no height, matching the blank title updateViews leaves for them.
    return 0;
}

void TLFWdtlTHHProgHeaderCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    auto width = THHProgressRow::width();
    auto line = THHProgressRow::line(13);
    labTitle = TLBLabel::getWithFrame(
        CGRectMake(15, 15, width - 30, line), "", THHProgressRow::dark(), UIFont::systemFontOfSize(13));
    contentView()->addSubview(labTitle);
    labDec = TLBLabel::getWithFrame(CGRectMake(15, 15 + line + 8, width - 30, reminderHeight()), reminder,
        ControlStyle::rgbColor(255, 128, 0), UIFont::systemFontOfSize(13));
    labDec->numberOfLines = 0;
    labDec->setHidden(true);
    contentView()->addSubview(labDec);
}

void TLFWdtlTHHProgHeaderCell::setModelProgDetailInfo(const Ref<TLMWdtlTHHProgDetailInfo>& model)
{
    modelProgDetailInfo = model;
    updateViews();
}

void TLFWdtlTHHProgHeaderCell::updateViews()
{
    labTitle->setText("");
    labDec->setHidden(true);
    switch (headerType) {
    case 1: {
        auto state = modelProgDetailInfo
            ? modelProgDetailInfo->headerText(&TLMWdtlTHHProgHeaderInfo::returnRequestState)
            : std::string();
        std::string caption = "售后状态：";
        labTitle->setText(caption + state);
        // The range counts UTF-16 units in the text just set, so the text has to come first. The
        // caption is 5 units long, so a three-character state is coloured at location 5, length 3.
        // An empty state has nothing to colour.
        if (!state.empty())
            labTitle->setTextColor(ControlStyle::rgbColor(239, 48, 48), UIFont::systemFontOfSize(13),
                NSMakeRange(Text::utf16Length(caption), Text::utf16Length(state)));
        break;
    }
    case 2:
        labTitle->setText("填写物流信息");
        labDec->setHidden(false);
        break;
    case 3:
        labTitle->setText("售后信息");
        break;
    case 4:
        labTitle->setText("物流信息");
        break;
    default:
        break;
    }
}
