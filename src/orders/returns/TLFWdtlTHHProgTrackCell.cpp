/*
 * Draws one entry of a progress history as a timeline: a dot on a vertical line, the time, and a
 * description whose mobile numbers can be tapped to call. The flags isFirstCell, isLastCell and
 * isHaveOneCell decide the colours, the dot and how far the line runs, so they have to be set
 * before setModelHistory, which runs updateViews. The row height is worked out both in the static
 * method and in updateViews, and the two must stay in step. A tapped link comes back through the
 * label's delegate method, which needs the screen to be alive.
 */
#include "src/orders/returns/TLFWdtlTHHProgTrackCell.h"

#include "src/foundation/TLBExtensionString.h"
#include "src/foundation/TelephoneURL.h"
#include "src/orders/returns/THHProgressRowSupport.h"
#include "src/orders/returns/TLFWdtlTHHProgressDetailVC.h"
#include "src/orders/returns/TLMWdtlTHHProgDetailInfo.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIFont.h"

#include <algorithm>
#include <cmath>
#include <set>

TULO_REGISTER_CLASS(TLFWdtlTHHProgTrackCell)

namespace {

Ref<UIColor> trackGreen() { return ControlStyle::rgbColor(6, 199, 11); }

// The description starts at time + 55, so the 75 leaves 20 on the right. A time width of 90 on a
// 320-point screen gives 155, from 145 to 300.
double descriptionWidth() { return THHProgressRow::width() - TLFWdtlTHHProgTrackCell::timeWidth() - 75; }

bool isMobileNumber(const std::string& text)
{
    // Eleven digits, the first 1 and the second one of 1, 3, 4, 5, 7 or 8. The length is tested
    // first so that the two index reads stay in range.
    return text.size() == 11 && text[0] == '1' && std::string("345781").find(text[1]) != std::string::npos
        && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}

double TLFWdtlTHHProgTrackCell::timeWidth()
{
    // The sample serves only for its width and need not be a real time; its length and shape have
    // to match the times shown.
    return TLBExtension::tlSizeWithFont(
        "2024-20-27 26:24", UIFont::systemFontOfSize(11), CGSizeMake(THHProgressRow::width() - 60, 100), 0)
        .width;
}

double TLFWdtlTHHProgTrackCell::descriptionHeight(const std::string& text)
{
    // An empty description still takes one line, so the dot and the time keep their room.
    return std::max(THHProgressRow::textHeight(text, 12, descriptionWidth()), THHProgressRow::line(12));
}

double TLFWdtlTHHProgTrackCell::getCellHeightWithModel(const TLMWdtlTHHProgHistory* model)
{
    return descriptionHeight(model ? model->historyDes : std::string()) + 30;
}

void TLFWdtlTHHProgTrackCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    setFltCommonDividerX(45);
    auto time = timeWidth();
    imgvLine = TLBImageView::getWithFrame(CGRectMake(24, 0, 1, 0));
    imgvLine->setBackgroundColor(THHProgressRow::lineGrey());
    contentView()->addSubview(imgvLine);
    imgvCircle = TLBImageView::getWithFrame(CGRectMake(0, 0, 6, 6));
    // Added after the line, so the dot is drawn over it.
    contentView()->addSubview(imgvCircle);
    labTime = TLBLabel::getWithFrame(CGRectMake(45, 17, time + 10, THHProgressRow::line(11)), "",
        THHProgressRow::light(), UIFont::systemFontOfSize(11));
    contentView()->addSubview(labTime);
    labTrack = std::make_shared<AttributedLinkLabel>();
    labTrack->initWithFrame(CGRectMake(time + 55, 17, descriptionWidth(), THHProgressRow::line(12)));
    labTrack->setFont(UIFont::systemFontOfSize(12));
    labTrack->setTextColor(THHProgressRow::middle());
    labTrack->numberOfLines = 0;
    labTrack->linkColor = ControlStyle::rgbColor(25, 127, 231);
    labTrack->delegate = std::static_pointer_cast<AttributedLinkLabelDelegate>(self<TLFWdtlTHHProgTrackCell>());
    contentView()->addSubview(labTrack);
}

void TLFWdtlTHHProgTrackCell::setModelHistory(const Ref<TLMWdtlTHHProgHistory>& model)
{
    modelHistory = model;
    updateViews();
}

void TLFWdtlTHHProgTrackCell::updateViews()
{
    auto description = modelHistory ? modelHistory->historyDes : std::string();
    // The colours first: the text is built with them and its links after it.
    labTime->setTextColor(isFirstCell ? trackGreen() : THHProgressRow::light());
    labTrack->setTextColor(isFirstCell ? trackGreen() : THHProgressRow::middle());
    labTime->setText(modelHistory ? modelHistory->historyDateTimeStr : std::string());
    labTrack->setText(description);
    // Each mobile number links once, where it first occurs.
    std::set<std::string> linked;
    for (auto& number : TLBExtension::regularMobileNumber(description)) {
        // find returns the first occurrence, so without the set a repeated number would get a
        // second link on the same range.
        if (!isMobileNumber(number) || !linked.insert(number).second)
            continue;
        auto at = description.find(number);
        if (at != std::string::npos)
            labTrack->addLinkToURL(
                number, NSMakeRange(Text::utf16Length(description.substr(0, at)), Text::utf16Length(number)));
    }
    auto height = descriptionHeight(description);
    auto frame = labTrack->frame();
    labTrack->setFrame(CGRectMake(frame.origin.x, frame.origin.y, frame.size.width, height));

    // The dot's centre, level with the first text line. A 15-point line gives 22.5, rounded up to
    // 23.
    auto middle = std::ceil(THHProgressRow::line(12) / 2 + 15);
    auto rowHeight = height + 30;
    auto top = isFirstCell ? middle : 0.0;
    auto bottom = rowHeight + 2;
    // For a 45-point row with its centre at 23, the first entry's line runs from 23 to 47, a
    // middle one from 0 to 47 and the last from 0 to 22.5. A lone entry hides its line.
    if (isLastCell && !isHaveOneCell)
        bottom = rowHeight / 2;
    imgvLine->setHidden(isHaveOneCell);
    imgvLine->setFrame(CGRectMake(24, top, 1, std::max(0.0, bottom - top)));
    double dot = isFirstCell ? 10 : 6;
    // The line is 1 wide at 24, so its middle is 24.5. Whole-point rounding puts the large dot at
    // 20 and the small one at 22.
    imgvCircle->setFrame(CGRectMake(std::round(24.5 - dot / 2), middle - dot / 2, dot, dot));
    imgvCircle->layer()->cornerRadius = dot / 2;
    imgvCircle->setBackgroundColor(isFirstCell ? trackGreen() : THHProgressRow::lineGrey());
}

void TLFWdtlTHHProgTrackCell::attributedLabelDidSelectLinkWithURL(AttributedLinkLabel&, const std::string& url)
{
    // The link's URL is the number as the text shows it; only the telephone helper makes a dialling URL of it.
    auto screen = superVC.lock();
    auto dial = TelephoneURL::urlWithScheme("telprompt", url);
    // The screen is needed for the message below, so without it no call is started either.
    if (!screen || !dial)
        return;
    auto application = UIApplication::sharedApplication();
    if (application->canOpenURL(*dial))
        application->openURL(*dial);
    else
        screen->showToastWithMessage(std::string("此设备不支持拨打电话"));
}
