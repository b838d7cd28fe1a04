/*
 * Draws one row of an order's tracking history and lets the user ring a mobile number found in its
 * text. The views are created once in initWithStyle with empty frames, and dingDanGenZongCell then
 * places, colours and fills them for each model, so it can run again on a reused cell. A tap on a
 * linked number comes back through the label delegate and goes to OlderPhoneCall, and the action
 * sheet's answer is passed on to the same helper.
 */
#include "src/orders/tracking/TLDDXQ_DingDanGenZongCell.h"

#include "src/foundation/TLBExtensionString.h"
#include "src/orders/detail/OlderPhoneCall.h"
#include "src/orders/detail/OrderDetailLayout.h"
#include "src/orders/detail/TLDDXQ_JBXX_OrderHistoriesModel.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImageView.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLDDXQ_DingDanGenZongCell)

void TLDDXQ_DingDanGenZongCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    using namespace OrderDetailLayout;
    viewBg = plainView(CGRectZero, UIColor::whiteColor());
    contentView()->addSubview(viewBg);
    viewTimeLine = plainView(CGRectZero, rgb(204, 204, 204));
    viewBg->addSubview(viewTimeLine);
    // Added after the timeline so that the dot is drawn over it where the two overlap.
    viewDot = plainView(CGRectZero, rgb(204, 204, 204));
    viewBg->addSubview(viewDot);
    summaryLabel = std::make_shared<AttributedLinkLabel>();
    summaryLabel->initWithFrame(CGRectZero);
    summaryLabel->setFont(systemFont(13));
    summaryLabel->numberOfLines = 0;
    summaryLabel->verticalAlignment = AttributedLabelVerticalAlignment::Top;
    summaryLabel->linkColor = rgb(25, 127, 231);
    summaryLabel->delegate = std::static_pointer_cast<AttributedLinkLabelDelegate>(self<TLDDXQ_DingDanGenZongCell>());
    viewBg->addSubview(summaryLabel);
    labDate = label(CGRectZero, {}, rgb(153, 153, 153), 12);
    viewBg->addSubview(labDate);
}

void TLDDXQ_DingDanGenZongCell::dingDanGenZongCell(
    double height, const Ref<TLDDXQ_JBXX_O_OrderHistoriesModel>& model, bool isFirstRow)
{
    using namespace OrderDetailLayout;
    double width = screenWidth();
    // The separator is created on the first fill alone, so a reused cell does not gather a new one
    // each time.
    if (!isFilled) {
        isFilled = true;
        viewBg->setFrame(CGRectMake(0, 0, width, height));
        imgvLine = hairLine(CGRectMake(50, height - 1, width - 50, 1));
        viewBg->addSubview(imgvLine);
    }
    auto green = rgb(58, 161, 26);
    if (isFirstRow) {
        summaryLabel->setTextColor(green);
        labDate->setTextColor(green);
        // The dot is 10 points wide with a corner radius of 5, which makes it a circle. It ends at
        // y 32, where the line begins, so nothing is drawn above the newest event.
        viewDot->setFrame(CGRectMake(20, 22, 10, 10));
        viewDot->layer()->cornerRadius = 5;
        viewDot->setBackgroundColor(green);
        viewTimeLine->setFrame(CGRectMake(25, 32, 1, height - 32));
    } else {
        summaryLabel->setTextColor(rgb(51, 51, 51));
        labDate->setTextColor(rgb(153, 153, 153));
        // The smaller dot is centred at x 25.5, the middle of the one-point line at 25; the line
        // runs the full height to join the rows above and below.
        viewDot->setFrame(CGRectMake(21.5, 22, 8, 8));
        viewDot->layer()->cornerRadius = 4;
        viewDot->setBackgroundColor(rgb(204, 204, 204));
        viewTimeLine->setFrame(CGRectMake(25, 0, 1, height));
    }

    auto text = model ? model->orderHistoryInfo : std::string();
    // The cut text and its height come back together in one dictionary. On a 320-point screen the
    // text is 242 wide; a height of 32 puts the date at 18 + 32 + 8 = 58.
    auto cut = TLBUITools::getTrunkStringForMore(text, std::string(), width - 78, 13, 5);
    summaryText = JsonField::textOrNumber(cut, "str");
    double textHeight = doubleValue(JsonField::textOrNumber(cut, "height"));
    summaryLabel->setFrame(CGRectMake(50, 18, width - 78, textHeight));
    summaryLabel->setText(summaryText);
    // A number that occurs twice is linked where it first stands.
    for (auto& number : TLBExtension::regularMobileNumber(summaryText)) {
        auto range = Text::rangeOfString(summaryText, number);
        if (range.location != NSNotFound)
            summaryLabel->addLinkToPhoneNumber(number, range);
    }
    labDate->setFrame(CGRectMake(50, 18 + textHeight + 8, width - 78, 12));
    labDate->setText(model ? model->orderHistoryTime : std::string());
}

void TLDDXQ_DingDanGenZongCell::attributedLabelDidSelectLinkWithPhoneNumber(
    AttributedLinkLabel&, const std::string& phoneNumber)
{
    // The local reference keeps the cell alive for the length of the call; the cell is also handed
    // over as the action sheet's delegate.
    auto protectedSelf = self<TLDDXQ_DingDanGenZongCell>();
    OlderPhoneCall::offer(protectedSelf, std::static_pointer_cast<UIActionSheetDelegate>(protectedSelf), phoneNumber);
}

void TLDDXQ_DingDanGenZongCell::actionSheetClickedButtonAtIndex(UIActionSheet& actionSheet, long buttonIndex)
{
    OlderPhoneCall::answer(actionSheet, buttonIndex);
}
