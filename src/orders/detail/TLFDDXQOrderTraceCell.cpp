/*
 * Shows one tracking event as wrapped text with its time below, between two pictures, and turns
 * the whole row into a button. The table asks getCellHeightModel for the height first and passes
 * it to setupCellModel, so both must measure with the same fonts, width and gaps. The views are
 * made once, then taken off and added again in a fixed order at each layout, which keeps the
 * button on top.
 */
#include "src/orders/detail/TLFDDXQOrderTraceCell.h"

#include "src/orders/detail/OrderDetailLayout.h"
#include "src/orders/detail/TLDDXQ_JBXX_OrderHistoriesModel.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/AttributedLinkLabel.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"

TULO_REGISTER_CLASS(TLFDDXQOrderTraceCell, TULO_CLASS_METHOD("getCellHeightModel:", [](const Values& arguments) {
    return Value(
        TLFDDXQOrderTraceCell::getCellHeightModel(arguments.empty() ? nullptr : arguments[0].objectAs<NSObject>()));
}))

double TLFDDXQOrderTraceCell::getCellHeightModel(const Ref<NSObject>& model)
{
    // The cast gives null both for a null model and for a model of another type, so either one
    // yields a row of no height.
    auto event = std::dynamic_pointer_cast<TLDDXQ_JBXX_O_OrderHistoriesModel>(model);
    if (!event)
        return 0;
    using namespace OrderDetailLayout;
    // Must equal textWidth in setupCellModel, which is (width - 25) - 47, or width - 72. If they
    // differ, the text may wrap into more lines than the row has room for.
    double width = screenWidth() - 72;
    // The 25 is 10 above the text, 5 between text and time, and 10 below. Text of 32 and time of
    // 14 give 71: the time starts at 47, ends at 61 and leaves 10.
    return measureCeil(event->orderHistoryInfo, systemFont(13), width).height + 25
        + measureCeil(event->orderHistoryTime, systemFont(11), width).height;
}

void TLFDDXQOrderTraceCell::setupCellModel(const Ref<NSObject>& model, double height)
{
    auto event = std::dynamic_pointer_cast<TLDDXQ_JBXX_O_OrderHistoriesModel>(model);
    if (!event || height == 0)
        return;
    using namespace OrderDetailLayout;
    double width = screenWidth();
    // Takes the views off the row but not out of the members, so each block below creates its view
    // only if needed and then adds it again.
    removeSubViews();

    if (!arrowImage)
        arrowImage = TLBImageView::getWithFrame(CGRectZero, UIImage::imageNamed("icon_jiantou_small"));
    arrowImage->setFrame(CGRectMake(width - 25, (height - 15) / 2, 15, 15));
    contentView()->addSubview(arrowImage);

    if (!imgv)
        imgv = TLBImageView::getWithFrame(CGRectZero, UIImage::imageNamed("xiangqing_icon_wuliu"));
    // The picture keeps its own size, centred in the 37 points left of the text. If the image
    // cannot be loaded, the size is zero and the view takes no room.
    auto truck = imgv->image() ? imgv->image()->size() : CGSizeZero;
    imgv->setFrame(CGRectMake((37 - truck.width) / 2, (height - truck.height) / 2, truck.width, truck.height));
    contentView()->addSubview(imgv);

    // On a screen 375 wide the arrow starts at 350, which leaves 303 for the text and a gap of 10
    // before the arrow.
    double textWidth = arrowImage->frame().origin.x - 47;
    if (!labInfo) {
        labInfo = std::make_shared<AttributedLinkLabel>();
        labInfo->initWithFrame(CGRectMake(37, 10, textWidth, 0));
        labInfo->setFont(systemFont(13));
        labInfo->setTextColor(rgb(58, 161, 26));
        labInfo->numberOfLines = 0;
        labInfo->setLineBreakMode(NSLineBreakMode::ByWordWrapping);
        // Equal minimum and maximum pin each line to the font's own line height, whatever the text
        // holds.
        labInfo->minimumLineHeight = labInfo->font()->lineHeight();
        labInfo->maximumLineHeight = labInfo->font()->lineHeight();
        labInfo->verticalAlignment = AttributedLabelVerticalAlignment::Top;
    }
    labInfo->setFrame(
        CGRectMake(37, 10, textWidth, measureCeil(event->orderHistoryInfo, labInfo->font(), textWidth).height));
    labInfo->setText(event->orderHistoryInfo);
    contentView()->addSubview(labInfo);

    if (!labTime)
        labTime = label(CGRectZero, {}, rgb(153, 153, 153), 11);
    labTime->setText(event->orderHistoryTime);
    // Placed from the bottom of labInfo, so the text must have its new frame before this line.
    labTime->setFrame(CGRectMake(37, CGRectGetMaxY(labInfo->frame()) + 5, textWidth,
        measureCeil(event->orderHistoryTime, labTime->font(), textWidth).height));
    contentView()->addSubview(labTime);

    showViewline(true, height);

    if (!cellActionButton)
        cellActionButton = TLBButton::getWithFrame(CGRectMake(0, 0, width, height),
            TLBControlAction { self<TLFDDXQOrderTraceCell>(), &TLFDDXQOrderTraceCell::btnAction });
    cellActionButton->setFrame(CGRectMake(0, 0, width, height));
    // Added last so that it lies above the text and pictures and receives the taps meant for them.
    contentView()->addSubview(cellActionButton);
}

void TLFDDXQOrderTraceCell::btnAction(TLBButton&)
{
    // Keeps the cell alive until the block returns, even if the block rebuilds the table.
    auto protectedSelf = self<TLFDDXQOrderTraceCell>();
    if (DDXQBlock)
        DDXQBlock(Value());
}
