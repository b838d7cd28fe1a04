/*
 * Draws one event of a tracking timeline, with a marker on the left and the text and time on the
 * right. The table side is expected to ask getCellHeight first, then call setCellType and
 * setupCell, because the type decides the colours, the marker and whether the separator shows.
 * setupCell rebuilds all views on each fill and measures the text before it places the time. A tap
 * on a linked telephone number is handed to DDXQBlock.
 */
#include "src/orders/tracking/TLFDDGZ_DingDanXinXiCell.h"

#include "src/foundation/TLBExtensionString.h"
#include "src/orders/detail/OrderDetailLayout.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/CGContext.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFDDGZCellItem)
TULO_REGISTER_CLASS(TLFDDGZ_DingDanXinXiCell, TULO_CLASS_METHOD("getCellHeight:", [](const Values& arguments) {
    return Value(TLFDDGZ_DingDanXinXiCell::getCellHeight(arguments.empty() ? Json() : arguments[0].jsonOr(Json())));
}))

namespace {

// Any other value is drawn as a middle row, since the code compares with these two alone.
constexpr unsigned long historyNewest = 1;
constexpr unsigned long historyOldest = 2;

Ref<UIColor> historyGreen() { return OrderDetailLayout::rgb(58, 161, 26); }
Ref<UIColor> historyGrey() { return OrderDetailLayout::rgb(204, 204, 204); }

}

// The line is painted first and the dot over it, so the line's end is hidden under the dot. For
// the newest row the line starts at 22 while the dot covers 16 to 26; for the oldest it stops at
// 20 while the dot covers 14 to 22. A middle row has the line from top to bottom and a dot from 16
// to 24.
void TLFDDGZCellItem::drawRect(const CGRect&)
{
    auto context = UIGraphicsGetCurrentContext();
    auto size = bounds().size;
    double middle = size.width / 2;
    CGContextSetFillColorWithColor(context, UIColor::whiteColor());
    CGContextFillRect(context, bounds());
    double top = type == historyNewest ? 22 : 0;
    double bottom = type == historyOldest ? 20 : size.height;
    CGContextSetFillColorWithColor(context, historyGrey());
    CGContextFillRect(context, CGRectMake(middle - 0.5, top, 1, bottom - top));
    double radius = type == historyNewest ? 5 : 4;
    double dotY = type == historyNewest ? 21 : type == historyOldest ? 18 : 20;
    CGContextSetFillColorWithColor(context, type == historyNewest ? historyGreen() : historyGrey());
    CGContextFillEllipseInRect(context, CGRectMake(middle - radius, dotY - radius, radius * 2, radius * 2));
}

double TLFDDGZ_DingDanXinXiCell::getCellHeight(const Json& data)
{
    auto info = JsonField::text(data, "orderHistoryInfo");
    auto time = JsonField::text(data, "orderHistoryTime");
    if (info.empty() || time.empty())
        return 0;
    using namespace OrderDetailLayout;
    double width = screenWidth() - 64.5;
    // The 27 points are the 10 above the text, the 6 between text and time, and 11 left below. A
    // text 32 high with a time 14 high gives 73.
    return measureCeil(info, systemFont(13), width).height + 27 + measureCeil(time, systemFont(11), width).height;
}

// Negative input becomes a middle row instead of wrapping round to a huge unsigned number; values
// above 2 are kept and also draw as middle rows.
void TLFDDGZ_DingDanXinXiCell::setCellType(long type) { cellType = type < 0 ? 0 : static_cast<unsigned long>(type); }

void TLFDDGZ_DingDanXinXiCell::setupCell(const Json& data, double height)
{
    // A height of 0 is what getCellHeight gives when the text or the time is missing, so no views
    // are built for such a row.
    if (!data.is_object() || data.empty() || height == 0)
        return;
    using namespace OrderDetailLayout;
    // Everything below is created anew, so the views of the previous fill have to go first or they
    // would pile up in a reused cell.
    removeSubViews();
    double width = screenWidth();
    textColor = cellType == historyNewest ? historyGreen() : rgb(102, 102, 102);

    itemProg = std::make_shared<TLFDDGZCellItem>();
    itemProg->initWithFrame(CGRectMake(0, 0, 50, height));
    itemProg->setBackgroundColor(UIColor::whiteColor());
    // drawRect reads the type, so it is set before the redraw is requested.
    itemProg->type = cellType;
    itemProg->setNeedsDisplay();
    contentView()->addSubview(itemProg);

    double hairline = onePixel();
    viewLine = plainView(CGRectMake(50, height - hairline, width - 50, hairline), rgb(242, 242, 242));
    // The oldest row has no event after it to be separated from.
    viewLine->setHidden(cellType == historyOldest);
    contentView()->addSubview(viewLine);

    auto info = JsonField::text(data, "orderHistoryInfo");
    labInfo = std::make_shared<AttributedLinkLabel>();
    labInfo->initWithFrame(CGRectMake(50, 10, width - 65, 20));
    labInfo->setFont(systemFont(13));
    labInfo->setTextColor(textColor);
    labInfo->numberOfLines = 0;
    labInfo->setLineBreakMode(NSLineBreakMode::ByWordWrapping);
    // Equal minimum and maximum fix each line at the font's own line height.
    labInfo->minimumLineHeight = labInfo->font()->lineHeight();
    labInfo->maximumLineHeight = labInfo->font()->lineHeight();
    labInfo->verticalAlignment = AttributedLabelVerticalAlignment::Top;
    labInfo->linkColor = rgb(25, 127, 231);
    labInfo->setText(info);
    // A number that occurs twice is linked where it first stands.
    for (auto& number : TLBExtension::regularPhoneNumber(info)) {
        auto range = Text::rangeOfString(info, number);
        if (range.location != NSNotFound)
            labInfo->addLinkToPhoneNumber(number, range);
    }
    labInfo->delegate = std::static_pointer_cast<AttributedLinkLabelDelegate>(self<TLFDDGZ_DingDanXinXiCell>());
    auto infoFrame = labInfo->frame();
    // The 20 points given at creation are a placeholder. The measured height must be in infoFrame
    // before the time is placed from its bottom edge: a text 32 high ends at 42, and the time
    // starts at 48.
    infoFrame.size.height = measureCeil(info, systemFont(13), width - 65).height;
    labInfo->setFrame(infoFrame);
    contentView()->addSubview(labInfo);

    auto time = JsonField::text(data, "orderHistoryTime");
    labTime = label(CGRectMake(50, CGRectGetMaxY(infoFrame) + 6, width - 65, 20), time, textColor, 11);
    labTime->numberOfLines = 0;
    auto timeFrame = labTime->frame();
    timeFrame.size.height = measureCeil(time, systemFont(11), width - 65).height;
    labTime->setFrame(timeFrame);
    contentView()->addSubview(labTime);
}

void TLFDDGZ_DingDanXinXiCell::attributedLabelDidSelectLinkWithPhoneNumber(
    AttributedLinkLabel&, const std::string& phoneNumber)
{
    // Holds the cell while the block runs, in case the block leads to the cell being released.
    auto protectedSelf = self<TLFDDGZ_DingDanXinXiCell>();
    if (!phoneNumber.empty() && DDXQBlock)
        DDXQBlock(Value(Json(phoneNumber)));
}
