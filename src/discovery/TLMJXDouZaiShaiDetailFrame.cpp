/*
 * Lays out one reply row as soon as its record is set. Name and time are measured on one unbounded
 * line, the content within the width left beside the avatar, and the row height follows from the
 * content's bottom edge.
 */
#include "src/discovery/TLMJXDouZaiShaiDetailFrame.h"

#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/NSParagraphStyle.h"
#include "platform/ui/UIFont.h"

#include <limits>

TULO_REGISTER_CLASS(
    TLMJXDouZaiShaiDetailData, TULO_PROPERTY(userName), TULO_PROPERTY(content), TULO_PROPERTY(replyTime))
TULO_REGISTER_CLASS(TLMJXDouZaiShaiDetailFrame, TULO_PROPERTY(fltCellH), TULO_PROPERTY(isJiaModel))

namespace {

constexpr double replyUnlimited = std::numeric_limits<float>::max();

CGSize measuredReply(const std::string& text, double fontSize, double width)
{
    return TLBUITools::getTextFrameWithText(
        text, UIFont::systemFontOfSize(fontSize), CGSizeMake(width, replyUnlimited), NSLineBreakMode::ByCharWrapping);
}

}

void TLMJXDouZaiShaiDetailFrame::setModelData(const Ref<TLMJXDouZaiShaiDetailData>& record)
{
    _modelData = record;
    if (!record)
        return;
    double width = ControlStyle::screenWidth();
    rectImgvUser = CGRectMake(15, 11, 30, 30);
    auto name = measuredReply(record->userName, 13, replyUnlimited);
    rectLabName = CGRectMake(55, 13, name.width, name.height);
    auto time = measuredReply(record->replyTime, 10, replyUnlimited);
    // Measured first so that it can end 15 points from the right edge: on a width of 320, a time
    // 50 wide starts at 255.
    rectLabTime = CGRectMake(width - 15 - time.width, 13, time.width, time.height);
    auto text = measuredReply(record->content, 14, width - 55 - 15);
    // Depends on rectLabName being set: a name 16 high puts the content at 38, and content 34 high
    // then makes the row 85.
    rectLabContent = CGRectMake(55, CGRectGetMaxY(rectLabName) + 9, width - 55 - 15, text.height);
    fltCellH = CGRectGetMaxY(rectLabContent) + 13;
}
