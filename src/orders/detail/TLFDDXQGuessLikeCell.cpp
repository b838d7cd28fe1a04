/*
 * Draws the centred heading above the recommendations. The title is measured and placed first; the
 * left line starts at the computed edge, and the right line and the icon are then placed from the
 * title and the left line, so the order of these steps matters. The model decides only the height,
 * and a height of 0 empties the row.
 */
#include "src/orders/detail/TLFDDXQGuessLikeCell.h"

#include "src/orders/detail/OrderDetailLayout.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIImage.h"

TULO_REGISTER_CLASS(TLFDDXQGuessLikeCell, TULO_CLASS_METHOD("getCellHeightModel:", [](const Values& arguments) {
    return Value(
        TLFDDXQGuessLikeCell::getCellHeightModel(arguments.empty() ? nullptr : arguments[0].objectAs<NSObject>()));
}))

double TLFDDXQGuessLikeCell::getCellHeightModel(const Ref<NSObject>& model) { return model ? 45 : 0; }

void TLFDDXQGuessLikeCell::setupCellModel(const Ref<NSObject>&, double height)
{
    if (height == 0) {
        removeSubViews();
        return;
    }
    using namespace OrderDetailLayout;
    double width = screenWidth();
    auto pageGrey = rgb(242, 242, 242);
    auto grey = rgb(153, 153, 153);
    setBackgroundColor(pageGrey);
    contentView()->setBackgroundColor(pageGrey);

    auto icon = UIImage::imageNamed("tow_up");
    // Without the icon its size counts as zero and the title moves closer to the left line.
    auto iconSize = icon ? icon->size() : CGSizeZero;
    if (!labTitle)
        labTitle = label(CGRectZero, "你可能喜欢", grey, 12);
    auto titleSize = measureCeil(labTitle->text(), labTitle->font(), width, 20);
    double x0 = (width - (iconSize.width + 80 + titleSize.width)) / 2;
    labTitle->setFrame(
        CGRectMake(x0 + 30 + iconSize.width + 10, (height - titleSize.height) / 2, titleSize.width, titleSize.height));
    contentView()->addSubview(labTitle);

    // Lines and icon get their frames once, from the first layout. The title text is fixed and the
    // height is 45 for any model, so later setups merely add them again.
    if (!lineLeft) {
        lineLeft = std::make_shared<UIView>();
        lineLeft->initWithFrame(CGRectMake(x0, (height - 1) / 2, 30, onePixel()));
        lineLeft->setBackgroundColor(grey);
    }
    contentView()->addSubview(lineLeft);
    if (!lineRight) {
        lineRight = std::make_shared<UIView>();
        lineRight->initWithFrame(CGRectMake(
            CGRectGetMaxX(labTitle->frame()) + 5, lineLeft->frame().origin.y, 30, lineLeft->frame().size.height));
        lineRight->setBackgroundColor(grey);
    }
    contentView()->addSubview(lineRight);
    if (!roundUp) {
        roundUp = TLBImageView::getWithFrame(CGRectMake(CGRectGetMaxX(lineLeft->frame()) + 5,
                                                 (height - iconSize.height) / 2, iconSize.width, iconSize.height),
            icon);
    }
    contentView()->addSubview(roundUp);
}
