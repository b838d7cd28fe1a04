/*
 * Draws one timeline row whose height depends on its text. trackDescription cuts and measures the
 * description, and both setCellContent and getCellHight take the height from it, so the frames and
 * the table's row height agree. The vertical line fills the full height of later rows, which joins
 * neighbouring rows into one line, while the first row starts it under its dot.
 */
#include "src/finance/crowdfunding/TLCZCOrderTrackCell.h"

#include "src/finance/crowdfunding/TLRZCOrderTrackRequest.h"

#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIScreen.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <string>

TULO_REGISTER_CLASS(TLCZCOrderTrackCell)

namespace {

constexpr long trackMaxRows = 5;
constexpr double trackFontSize = 13;

// 78 is the text's left edge of 50 plus 28 points on the right: a 320-point screen leaves 242.
// Measuring and layout must share this width, or the cut text would not fit its label.
double trackTextWidth() { return UIScreen::mainScreen()->bounds().size.width - 78; }

// The description cut to five lines, and its height in points.
std::pair<std::string, double> trackDescription(const std::string& desc)
{
    auto cut = TLBUITools::getTrunkStringForMore(desc, std::string(), trackTextWidth(), trackFontSize, trackMaxRows);
    auto text = cut.value("str", std::string());
    // The height comes as a string. A missing key gives "0", text that is no number also ends as
    // 0, but a value of another JSON type makes value() throw.
    auto height = cut.value("height", std::string("0"));
    return { text, std::strtod(height.c_str(), nullptr) };
}

}

void TLCZCOrderTrackCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    setIsDivider(true);
    setFltCommonDividerX(49);
    selectionStyle = UITableViewCellSelectionStyle::None;
    viewDot = std::make_shared<UIView>();
    viewDot->initWithFrame(CGRectZero);
    contentView()->addSubview(viewDot);
    labVerticalLine = TLBLabel::getWithFrame(CGRectZero);
    labVerticalLine->setBackgroundColor(ControlStyle::rgbColor(204, 204, 204));
    contentView()->addSubview(labVerticalLine);
    labHistoryInfo = TLBLabel::getWithFrame(CGRectZero);
    labHistoryInfo->setFont(UIFont::systemFontOfSize(trackFontSize));
    labHistoryInfo->setLineBreakMode(NSLineBreakMode::ByWordWrapping);
    // Zero lifts the label's own line limit; the limit of five has already been applied to the
    // text by trackDescription.
    labHistoryInfo->numberOfLines = 0;
    contentView()->addSubview(labHistoryInfo);
    labHistoryTime = TLBLabel::getWithFrame(CGRectZero);
    labHistoryTime->setFont(UIFont::fontWithName("Arial", 12));
    contentView()->addSubview(labHistoryTime);
}

void TLCZCOrderTrackCell::setCellContent(const TLMZCOrderTrackInfoModel& entry, bool isFirst)
{
    double width = trackTextWidth();
    auto [text, height] = trackDescription(entry.desc);
    labHistoryInfo->setText(text);
    labHistoryInfo->setFrame(CGRectMake(50, 18, width, height));
    labHistoryTime->setText(entry.statusDate);
    labHistoryTime->setFrame(CGRectMake(50, 18 + height + 8, width, 12));
    // Equals getCellHight: 18 above, the text, 8 between, 12 for the time and 18 below, so a
    // 40-point text gives 96. A gap changed here must also change the 56 there.
    double lineEnd = CGRectGetMaxY(labHistoryTime->frame()) + 18;
    auto green = ControlStyle::rgbColor(58, 161, 26);
    auto grey = ControlStyle::rgbColor(204, 204, 204);
    if (isFirst) {
        labHistoryInfo->setTextColor(green);
        labHistoryTime->setTextColor(green);
        // The dot is 10 wide and centred on x = 25, with half its width as radius to make it
        // round. The line starts at 32, the dot's lower edge, because no newer entry stands above.
        viewDot->setFrame(CGRectMake(20, 22, 10, 10));
        viewDot->setBackgroundColor(green);
        viewDot->layer()->cornerRadius = 5;
        viewDot->layer()->borderColor = green;
        labVerticalLine->setFrame(CGRectMake(25, 32, 1, lineEnd - 32));
        return;
    }
    // Each property set for the first row is set here as well, so a cell reused from that row
    // carries no green or larger dot over.
    labHistoryInfo->setTextColor(ControlStyle::rgbColor(102, 102, 102));
    labHistoryTime->setTextColor(ControlStyle::rgbColor(153, 153, 153));
    // From 21.5 and 8 wide, the dot has its centre at 25.5, the middle of the one-point line at
    // 25.
    viewDot->setFrame(CGRectMake(21.5, 22, 8, 8));
    viewDot->setBackgroundColor(grey);
    viewDot->layer()->cornerRadius = 4;
    viewDot->layer()->borderColor = grey;
    labVerticalLine->setFrame(CGRectMake(25, 0, 1, lineEnd));
}

double TLCZCOrderTrackCell::getCellHight(const TLMZCOrderTrackInfoModel& entry)
{
    return trackDescription(entry.desc).second + 56;
}
