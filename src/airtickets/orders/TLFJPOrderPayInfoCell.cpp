/*
 * Lays out a summary cell with fixed frames and fills it from an order summary. initWithStyle adds
 * the captions, the hairlines and three empty value labels, and setPayInfo later changes the texts
 * of those labels and nothing else, so a reused cell keeps its views. initWithStyle has to run
 * first, because the labels do not exist before it.
 */
#include "src/airtickets/orders/TLFJPOrderPayInfoCell.h"

#include "src/airtickets/orders/TLFJPOrderSucInfoModel.h"
#include "src/foundation/TLBMoneyCompute.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

TULO_REGISTER_CLASS(TLFJPOrderPayInfoCell)

namespace {

Ref<TLBLabel> infoLabel(const CGRect& frame, const std::string& text, const Ref<UIColor>& colour,
    NSTextAlignment alignment = NSTextAlignment::Left)
{
    return TLBLabel::getWithFrame(frame, text, colour, UIFont::systemFontOfSize(14), alignment);
}

Ref<UIImageView> lineImage(const CGRect& frame)
{
    auto line = std::make_shared<UIImageView>();
    line->initWithFrame(frame);
    line->setImage(UIImage::imageNamed("line"));
    return line;
}

}

void TLFJPOrderPayInfoCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    double width = ControlStyle::screenWidth();
    auto grey = ControlStyle::rgbColor(153, 153, 153);
    auto& content = *contentView();
    content.addSubview(infoLabel(CGRectMake(15, 15, 80, 15), "订 单 号:", grey));
    content.addSubview(infoLabel(CGRectMake(15, 40, 80, 15), "订单金额:", grey));
    content.addSubview(lineImage(CGRectMake(10, 70, width - 10, 0.5)));
    content.addSubview(infoLabel(CGRectMake(15, 85, 80, 15), "应付金额:", ControlStyle::darkGrey()));
    // The closing hairline takes the last half point of the cell: with a height of 120 it starts
    // at 119.5.
    content.addSubview(lineImage(CGRectMake(0, height - 0.5, width, 0.5)));
    // The captions end at x 95 (15 + 80), where the values begin. A width of width - 110 leaves 15
    // points on the right: on a 320-point screen a value spans 95 to 305.
    labOrderId = infoLabel(CGRectMake(95, 15, width - 110, 15), "", ControlStyle::darkGrey(), NSTextAlignment::Right);
    labOrderTotal
        = infoLabel(CGRectMake(95, 40, width - 110, 15), "", ControlStyle::darkGrey(), NSTextAlignment::Right);
    labPayCount = infoLabel(CGRectMake(95, 85, width - 110, 15), "", ControlStyle::red(), NSTextAlignment::Right);
    for (auto& label : { labOrderId, labOrderTotal, labPayCount })
        content.addSubview(label);
}

void TLFJPOrderPayInfoCell::setPayInfo(const Ref<TLFJPOrderSucInfoModel>& payInfo)
{
    // Without a model the three texts are still rewritten, so a reused cell does not go on showing
    // the order it held before.
    labOrderId->setText(payInfo ? payInfo->tuloOrderId : std::string());
    // The order's own total, so that a coupon or the balance shows as the difference to the amount to pay.
    labOrderTotal->setText("￥" + TLBMoneyCompute::twoPlacesOrUnknown(payInfo ? payInfo->totoalCount : std::string()));
    labPayCount->setText("￥" + TLBMoneyCompute::twoPlacesOrUnknown(payInfo ? payInfo->payCount : std::string()));
}
