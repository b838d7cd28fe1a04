/*
 * Draws one step of an order's history and computes the height its row needs. Drawing and height
 * both go through the same text-cutting helper, so a row is as tall as what is drawn in it. The
 * subviews are created once with empty frames, and each fill places them from the top down, since
 * the time label and the line depend on the height of the step text.
 */
#include "src/finance/qianhe/TLCQHOrderTrackCell.h"

#include "src/finance/draws/TLMJROneSnatchTraceInfoModel.h"
#include "src/finance/qianhe/TLMQHOrderTrackStatusHistoriesModel.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIFont.h"

#include <nlohmann/json.hpp>

namespace {

constexpr long qianHeTrackMaxRows = 5;

// The step text cut to five lines at the row's width, and its height in points.
std::pair<std::string, double> qianHeTrackText(const std::string& text)
{
    // The width and font size must match labHistoryInfo, which is width - 78 wide in 13-point
    // type; otherwise the cut and the height would not fit the label.
    auto cut = TLBUITools::getTrunkStringForMore(text, "", ControlStyle::screenWidth() - 78, 13, qianHeTrackMaxRows);
    // A result without a string gives empty text, and one without a height gives 0, so the callers
    // need no checks of their own.
    auto str = cut.contains("str") && cut["str"].is_string() ? cut["str"].get<std::string>() : std::string();
    auto height = cut.contains("height") ? static_cast<double>(JsonDescription::floatValue(cut["height"])) : 0.0;
    return { str, height };
}

}

TULO_REGISTER_CLASS(TLCQHOrderTrackCell)

void TLCQHOrderTrackCell::initWithStyle(UITableViewCellStyle cellStyle, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(cellStyle, reuseIdentifier);
    setIsDivider(true);
    setFltCommonDividerX(49);
    selectionStyle = UITableViewCellSelectionStyle::None;
    initOrderTrackCell();
}

void TLCQHOrderTrackCell::initOrderTrackCell()
{
    viewDot = std::make_shared<UIView>();
    viewDot->initWithFrame(CGRectZero);
    labVerticalLine = TLBLabel::getWithFrame(CGRectZero);
    labVerticalLine->setBackgroundColor(ControlStyle::rgbColor(204, 204, 204));
    labHistoryInfo
        = TLBLabel::getWithFrame(CGRectZero, "", ControlStyle::rgbColor(102, 102, 102), UIFont::systemFontOfSize(13));
    labHistoryInfo->numberOfLines = 0;
    labHistoryInfo->setLineBreakMode(NSLineBreakMode::ByWordWrapping);
    labHistoryTime = TLBLabel::getWithFrame(
        CGRectZero, "", ControlStyle::rgbColor(153, 153, 153), UIFont::fontWithName("Arial", 12));
    // The line is added before the dot, so the dot is drawn on top where they overlap.
    for (const Ref<UIView>& view :
        std::initializer_list<Ref<UIView>> { labVerticalLine, viewDot, labHistoryInfo, labHistoryTime })
        contentView()->addSubview(view);
}

void TLCQHOrderTrackCell::setCellContentWithDate(const std::string& date, const std::string& desc, bool isFirst)
{
    auto width = ControlStyle::screenWidth();
    auto [text, height] = qianHeTrackText(desc);
    labHistoryInfo->setFrame(CGRect { 50, 18, width - 78, height });
    labHistoryInfo->setText(text);
    labHistoryTime->setFrame(CGRect { 50, CGRectGetMaxY(labHistoryInfo->frame()) + 8, width - 78, 12 });
    labHistoryTime->setText(date);
    // Equals the text height + 56, the same sum as the row height: a 32-point text puts the time
    // at 58 to 70 and ends the line at 88.
    auto lineEnd = CGRectGetMaxY(labHistoryTime->frame()) + 18;
    if (isFirst) {
        auto green = ControlStyle::rgbColor(58, 161, 26);
        labHistoryInfo->setTextColor(green);
        labHistoryTime->setTextColor(green);
        viewDot->setFrame(CGRect { 20, 22, 10, 10 });
        viewDot->setBackgroundColor(green);
        viewDot->layer()->cornerRadius = 5;
        // Nothing comes before the first step, so the line starts at the dot's lower edge, 22 +
        // 10.
        labVerticalLine->setFrame(CGRect { 25, 32, 1, lineEnd - 32 });
    } else {
        // The colours are set again here because a reused cell may have been the green first step.
        labHistoryInfo->setTextColor(ControlStyle::rgbColor(102, 102, 102));
        labHistoryTime->setTextColor(ControlStyle::rgbColor(153, 153, 153));
        // The smaller dot is centred at 25.5, the middle of the 1-point line that starts at 25.
        viewDot->setFrame(CGRect { 21.5, 22, 8, 8 });
        viewDot->setBackgroundColor(ControlStyle::rgbColor(204, 204, 204));
        viewDot->layer()->cornerRadius = 4;
        // Runs from the top edge to the bottom one, so that it joins the lines of the neighbouring
        // rows.
        labVerticalLine->setFrame(CGRect { 25, 0, 1, lineEnd });
    }
}

double TLCQHOrderTrackCell::getCellHight(const Ref<TLMQHOrderTrackStatusHistoriesModel>& step)
{
    // The 56 points are 18 above the text, 8 between text and time, 12 for the time and 18 below.
    // A missing step counts as empty text. Change this together with the frames in
    // setCellContentWithDate.
    return qianHeTrackText(step ? step->orderDescription : std::string()).second + 56;
}

// Uses the same sum as getCellHight, since both kinds of order are drawn by the same cell.
double TLCQHOrderTrackCell::getOSCellHight(const Ref<TLMJROneSnatchTraceInfoModel>& step)
{
    return qianHeTrackText(step ? step->desc : std::string()).second + 56;
}
