/*
 * Computes two layouts of a shared-order post in one pass: the feed row, with its text cut to a
 * number of lines and a toolbar below, and the detail row with the whole text. Both share the
 * header, the divider and the size of the picture grid. Each frame builds on the bottom edge of
 * the one above, so the order of the assignments matters.
 */
#include "src/discovery/TLMJXDouZaiShaiFrame.h"

#include "src/discovery/TLFJXDZSPicsView.h"
#include "src/discovery/TLMJXDouZaiShaiData.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/NSParagraphStyle.h"
#include "platform/ui/UIFont.h"

#include <nlohmann/json.hpp>

#include <limits>

TULO_REGISTER_CLASS(TLMJXDouZaiShaiFrame, TULO_PROPERTY(fltCellH), TULO_PROPERTY(fltDetailCellH))

namespace {

constexpr double postUnlimited = std::numeric_limits<float>::max();

CGSize measuredPost(const std::string& text, double fontSize, CGSize constraint, NSLineBreakMode mode)
{
    return TLBUITools::getTextFrameWithText(text, UIFont::systemFontOfSize(fontSize), constraint, mode);
}

}

void TLMJXDouZaiShaiFrame::setModelData(const Ref<TLMJXDouZaiShaiData>& record)
{
    // There is no check for the same record, so setting it again measures everything anew; null
    // keeps the earlier frames.
    _modelData = record;
    if (!record)
        return;
    double width = ControlStyle::screenWidth();
    rectImgvUser = CGRectMake(15, 10, 30, 30);
    auto nameSize
        = measuredPost(record->userName, 13, CGSizeMake(postUnlimited, postUnlimited), NSLineBreakMode::ByCharWrapping);
    rectLabName = CGRectMake(55, 9, nameSize.width, nameSize.height);
    auto timeSize
        = measuredPost(record->postTime, 10, CGSizeMake(postUnlimited, postUnlimited), NSLineBreakMode::ByCharWrapping);
    rectLabTime = CGRectMake(55, CGRectGetMaxY(rectLabName) + 3, timeSize.width, timeSize.height);
    rectViewDivider = CGRectMake(15, 50, width - 15, TLBUITools::scaleAdaptWidth(0.5));
    // The height of one line in the content's font, taken from a short sample, turns the line
    // limit of the feed into points.
    double lineHeight
        = measuredPost("非常", 14, CGSizeMake(postUnlimited, postUnlimited), NSLineBreakMode::ByTruncatingTail).height;
    double textTop = CGRectGetMaxY(rectViewDivider) + 10;
    // The feed height is capped at feedLines lines, while shorter text keeps its own height; the
    // second measurement has no cap and serves the detail row.
    auto cut = measuredPost(
        record->content, 14, CGSizeMake(width - 30, feedLines * lineHeight), NSLineBreakMode::ByTruncatingTail);
    rectLabContent = CGRectMake(15, textTop, width - 30, cut.height);
    auto whole
        = measuredPost(record->content, 14, CGSizeMake(width - 30, postUnlimited), NSLineBreakMode::ByTruncatingTail);
    rectDetailContent = CGRectMake(15, textTop, width - 30, whole.height);
    // Pictures that are not a JSON array count as none; the grid is then sized for 0, and the gaps
    // around it are still added.
    auto count = record->pictures.is_array() ? static_cast<long>(record->pictures.size()) : 0;
    auto grid = TLFJXDZSPicsView::picUrlsViewSize(count);
    rectDetailPics = CGRectMake(15, CGRectGetMaxY(rectDetailContent) + 10, grid.width, grid.height);
    fltDetailCellH = CGRectGetMaxY(rectDetailPics) + 15;
    rectViewPics = CGRectMake(15, CGRectGetMaxY(rectLabContent) + 10, grid.width, grid.height);
    // Spans the row from its top to the bottom of the pictures, and the toolbar follows directly:
    // pictures ending at 400 give a row height of 450.
    rectView = CGRectMake(0, 0, width, CGRectGetMaxY(rectViewPics));
    rectToolBar = CGRectMake(0, CGRectGetMaxY(rectView), width, 50);
    rectBtnZan = CGRectMake(0, 5, 75, 40);
    rectBtnReply = CGRectMake(81, 5, 75, 40);
    rectBtnBuy = CGRectMake(width - 15 - 70, 13, 70, 28);
    fltCellH = CGRectGetMaxY(rectToolBar);
}
