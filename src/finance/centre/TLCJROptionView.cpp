/*
 * Builds a tappable item with an icon, a title below it and an optional small badge at the icon's
 * upper right. A tap sends the item's index to a weakly held delegate. initItemViewWithFrame has
 * to come before the setters, which use the title label and the icon's frame.
 */
#include "src/finance/centre/TLCJROptionView.h"
#include "src/finance/centre/FinanceSupport.h"

#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UITapGestureRecognizer.h"

TULO_REGISTER_CLASS(TLCJROptionView, TULO_PROPERTY(strCXInf), TULO_PROPERTY(intIndex))

void TLCJROptionView::initItemViewWithFrame(const CGRect& frame, const Ref<UIImage>& image, const std::string& title,
    long index, const WeakRef<TLDOptionSelectedDelegate>& target)
{
    initWithFrame(frame);
    // Without an image a 40 by 40 space is kept, so the title sits at the same height, 45, as
    // under an icon of that size.
    auto icon = image ? image->size() : CGSize { 40, 40 };
    imgvTX = TLBImageView::getWithFrame(CGRect { (frame.size.width - icon.width) / 2, 0, icon.width, icon.height });
    if (image)
        imgvTX->setImage(image);
    addSubview(imgvTX);
    labTitle = TLBLabel::getWithFrame(CGRect { 0, icon.height + 5, frame.size.width, 13 }, title,
        ControlStyle::rgbColor(153, 153, 153), UIFont::systemFontOfSize(12), NSTextAlignment::Center);
    addSubview(labTitle);
    intIndex = index;
    userInteractionEnabled = true;
    auto tap = std::make_shared<UITapGestureRecognizer>();
    tap->initWithTarget(self<TLCJROptionView>(), &TLCJROptionView::viewSelected);
    addGestureRecognizer(tap);
    delegate = target;
}

void TLCJROptionView::viewSelected(UIGestureRecognizer&)
{
    if (auto owner = delegate.lock())
        owner->tldReSelectedItem(intIndex);
}

void TLCJROptionView::setFontTitle(const Ref<UIFont>& font)
{
    fontTitle = font;
    labTitle->setFont(font);
}

void TLCJROptionView::setStrCXInf(const std::string& text)
{
    strCXInf = text;
    if (text.empty()) {
        if (labCXInf)
            labCXInf->setHidden(true);
        return;
    }
    auto icon = imgvTX->frame();
    if (!labCXInf) {
        // The badge is created with the first non-empty text and later just hidden or shown. It
        // starts at the icon's centre line, 2 points above its top: x is 40 for a 40 point icon in
        // an item 80 wide.
        labCXInf
            = TLBLabel::getWithFrame(CGRect { CGRectGetMaxX(icon) - icon.size.width / 2, icon.origin.y - 2, 10, 11 },
                "", ControlStyle::rgbColor(0, 0, 0), UIFont::systemFontOfSize(8));
        labCXInf->setClipsToBounds(true);
        labCXInf->layer()->cornerRadius = 5;
        labCXInf->layer()->borderWidth = 0.5;
        labCXInf->setBackgroundColor(ControlStyle::rgbColor(255, 255, 255));
        addSubview(labCXInf);
    }
    labCXInf->setHidden(false);
    labCXInf->setText(text);
    labCXInf->sizeToFit();
    // The badge stays 2 points inside the item; one wider than half the item starts at its left edge.
    auto badge = labCXInf->frame();
    auto itemWidth = frame().size.width;
    auto overflow = CGRectGetMaxX(badge) + 2 - itemWidth;
    if (overflow > 0) {
        // In that item a badge 50 wide overflows by 12 and moves to 28, ending at 78. One 90 wide
        // overflows by 52, more than half the item, so it is cut to 78 and starts at 0.
        if (overflow > itemWidth / 2) {
            overflow = badge.origin.x;
            badge.size.width = itemWidth - 2;
        }
        badge.origin.x -= overflow;
        labCXInf->setFrame(badge);
    }
}

void TLCJROptionView::setColorCX(const Ref<UIColor>& color)
{
    colorCX = color;
    // The colour is applied to a badge that exists, so setStrCXInf with a text has to come first.
    if (!labCXInf)
        return;
    labCXInf->layer()->borderColor = color;
    labCXInf->setTextColor(color);
}
