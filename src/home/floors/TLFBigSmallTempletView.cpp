/*
 * Lays out one big picture beside two to four small ones, draws the thin lines between them and
 * reports taps. The base view builds as many slots as the subclass's slotCount() asks for and
 * places them by slotFrames(); the subclasses supply this geometry and innerLineFrames(). Setting
 * the order reads the share and the view's bounds and moves the slots, while setting the border
 * type draws the lines for the order then in force, so the order has to come first. A tap travels
 * from the slot's action through imgvClicked() to BlockTap.
 */
#include "src/home/floors/TLFBigSmallTempletView.h"

#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIScreen.h"

TULO_REGISTER_CLASS(TLFBigSmallLineView)
TULO_REGISTER_CLASS(TLFBigSmallTempletView, TULO_CLASS_METHOD("templateSize", [](const Values&) -> Value {
    auto size = TLFBigSmallTempletView::templateSize();
    return Value(Json { { "width", size.width }, { "height", size.height } });
}))
TULO_REGISTER_CLASS(TLFBigSmall3Templet)
TULO_REGISTER_CLASS(TLFBigSmall4Templet)
TULO_REGISTER_CLASS(TLFBigSmall5Templet)

namespace {

constexpr double bigSmallHeightRatio = 1.875;

}

void TLFBigSmallLineView::initWithFrame(const CGRect& frame)
{
    TLBView::initWithFrame(frame);
    setBackgroundColor(ControlStyle::rgbColor(242, 242, 242));
    setClipsToBounds(false);
}

double TLFBigSmallTempletView::onePixel()
{
    double scale = UIScreen::mainScreen()->scale();
    // A scale of 2 gives 0.5 points; a scale of 0 or below falls back to one whole point instead
    // of being divided by.
    return scale > 0 ? 1 / scale : 1;
}

CGSize TLFBigSmallTempletView::templateSize()
{
    double width = UIScreen::mainScreen()->bounds().size.width;
    // A 375-point wide screen gives a height of 375 / 1.875 = 200.
    return CGSizeMake(width, width / bigSmallHeightRatio);
}

void TLFBigSmallTempletView::initWithFrame(const CGRect& frame)
{
    TLBView::initWithFrame(frame);
    setBackgroundColor(UIColor::whiteColor());
    setClipsToBounds(false);
    // The virtual slotCount() already answers for the subclass here. Slots must exist before the
    // order is set, because the layout walks _slots; a share set later takes effect only when the
    // order is set again.
    buildSlots();
    setEnumSeqType(TLBigSmallSeqTypeBigFirst);
}

void TLFBigSmallTempletView::buildSlots()
{
    for (long long i = 0; i < slotCount(); ++i) {
        auto slot = TLBImageView::getWithFrame(CGRectZero);
        slot->setClipsToBounds(false);
        slot->setIsShowPlaceholderImg(false);
        slot->tag = slotTagBase + i;
        // The view holds its slots and they hold their actions, so a strong capture would form a
        // cycle that keeps the view alive. The index is captured by value, giving each slot its
        // own number.
        WeakRef<TLFBigSmallTempletView> weakSelf = self<TLFBigSmallTempletView>();
        slot->addTarget(TLBControlAction { WeakRef<NSObject>(self<NSObject>()), [weakSelf, i](UIControl&) {
                                              if (auto strongSelf = weakSelf.lock())
                                                  strongSelf->imgvClicked(i);
                                          } });
        addSubview(slot);
        _slots.push_back(slot);
    }
}

void TLFBigSmallTempletView::setEnumSeqType(long long seqType)
{
    // Stored before the layout because slotFrames() reads it. Lines already drawn stay in place
    // until the border type is set again.
    _enumSeqType = seqType;
    layoutSlots();
}

void TLFBigSmallTempletView::layoutSlots()
{
    auto frames = slotFrames();
    for (size_t i = 0; i < _slots.size() && i < frames.size(); ++i)
        _slots[i]->setFrame(frames[i]);
}

void TLFBigSmallTempletView::setEnumBorderDisplayType(long long borderType)
{
    _enumBorderDisplayType = borderType;
    // Lines from an earlier call go first, so repeated calls don't pile them up; their class tells
    // them apart from the picture slots. Looping over a local copy keeps the iteration valid while
    // views are being removed.
    auto subviews = this->subviews();
    for (const auto& view : subviews)
        if (std::dynamic_pointer_cast<TLFBigSmallLineView>(view))
            view->removeFromSuperview();
    if (borderType == TLBigSmallBorderNone)
        return;
    // Added after the slots, the lines lie above the pictures.
    for (const auto& frame : innerLineFrames())
        addLine(frame);
    double width = bounds().size.width;
    double height = bounds().size.height;
    double px = onePixel();
    if (borderType == TLBigSmallBorderAll || borderType == TLBigSmallBorderInnerTop)
        addLine(CGRectMake(0, 0, width, px));
    // Raised by its own thickness to stay inside the view: height 200 and a pixel of 0.5 put it at
    // 199.5.
    if (borderType == TLBigSmallBorderAll || borderType == TLBigSmallBorderInnerBottom)
        addLine(CGRectMake(0, height - px, width, px));
}

void TLFBigSmallTempletView::addLine(const CGRect& frame)
{
    addSubview(TLBView::getWithFrame<TLFBigSmallLineView>(frame));
}

void TLFBigSmallTempletView::setImageList(const std::vector<Value>& images)
{
    _imageList = images;
    // Slots beyond the end of the list keep what they show; entries beyond the last slot are
    // stored but not displayed.
    for (size_t i = 0; i < _slots.size() && i < images.size(); ++i) {
        const auto& element = images[i];
        if (auto image = element.objectAs<UIImage>()) {
            _slots[i]->setImage(image);
            continue;
        }
        auto* json = element.json();
        if (!json || !json->is_string())
            continue;
        auto address = json->get<std::string>();
        if (address.empty())
            _slots[i]->clearImage();
        else
            _slots[i]->setImageURL(address);
    }
}

TLFBigSmallTempletView::Split TLFBigSmallTempletView::split() const
{
    double width = bounds().size.width;
    // At the default share of 0.4, a width of 375 splits into 150 for the big picture and 225 for
    // the small block.
    double big = width * fltBigPercent;
    return { bounds().size.height, big, width - big };
}

Ref<TLBImageView> TLFBigSmallTempletView::imgvWithIndex(long long index) const
{
    return index >= 0 && index < static_cast<long long>(_slots.size()) ? _slots[index] : nullptr;
}

void TLFBigSmallTempletView::imgvClicked(long long index)
{
    if (BlockTap)
        BlockTap(index);
}

void TLFBigSmall3Templet::initWithFrame(const CGRect& frame, long long templetType)
{
    initWithFrame(frame);
    setEnumSeqType(templetType);
}

std::vector<CGRect> TLFBigSmall3Templet::slotFrames() const
{
    // The view is always halved here; fltBigPercent has no effect on this layout.
    double w = bounds().size.width / 2;
    double h = bounds().size.height;
    if (enumSeqType() == TLBigSmallSeqTypeBigFirst)
        return { CGRectMake(0, 0, w, h), CGRectMake(w, 0, w, h / 2), CGRectMake(w, h / 2, w, h / 2) };
    if (enumSeqType() == TLBigSmallSeqTypeBigLast)
        return { CGRectMake(0, 0, w, h / 2), CGRectMake(0, h / 2, w, h / 2), CGRectMake(w, 0, w, h) };
    // Any other order collapses the three slots to zero height, so no picture has an area.
    return std::vector<CGRect>(3, CGRectMake(0, 0, w, 0));
}

std::vector<CGRect> TLFBigSmall3Templet::innerLineFrames() const
{
    double w = bounds().size.width / 2;
    double h = bounds().size.height;
    double px = onePixel();
    return { CGRectMake(w, 0, px, h),
        enumSeqType() == TLBigSmallSeqTypeBigFirst ? CGRectMake(w, h / 2, w, px) : CGRectMake(0, h / 2, w, px) };
}

void TLFBigSmall4Templet::initWithFrame(const CGRect& frame, long long templetType, double bigPercent)
{
    initWithFrame(frame);
    // The share must be in place before the order is set below, since that call computes the final
    // frames.
    if (bigPercent > 0)
        fltBigPercent = bigPercent;
    setEnumSeqType(templetType);
}

std::vector<CGRect> TLFBigSmall4Templet::slotFrames() const
{
    // The names bind by position to height, big and small, so reordering the members of Split
    // would silently swap widths.
    auto [h, b, s] = split();
    if (enumSeqType() == TLBigSmallSeqTypeBigFirst)
        return { CGRectMake(0, 0, b, h), CGRectMake(b, 0, s, h / 2), CGRectMake(b, h / 2, s / 2, h / 2),
            CGRectMake(b + s / 2, h / 2, s / 2, h / 2) };
    // Every order other than big first lands here. With 375 by 200 and 0.4, the small block fills
    // x 0 to 225 and the big picture starts at 225.
    return { CGRectMake(0, 0, s, h / 2), CGRectMake(0, h / 2, s / 2, h / 2), CGRectMake(s / 2, h / 2, s / 2, h / 2),
        CGRectMake(s, 0, b, h) };
}

std::vector<CGRect> TLFBigSmall4Templet::innerLineFrames() const
{
    auto [h, b, s] = split();
    double px = onePixel();
    if (enumSeqType() == TLBigSmallSeqTypeBigFirst)
        return { CGRectMake(b, 0, px, h), CGRectMake(b + px, h / 2, s, px),
            CGRectMake(b + px + s / 2, h / 2, px, h / 2) };
    // The short upright line starts at half height, because only the lower row is divided in two.
    return { CGRectMake(s, 0, px, h), CGRectMake(0, h / 2, s, px), CGRectMake(s / 2, h / 2, px, h / 2) };
}

void TLFBigSmall5Templet::initWithFrame(const CGRect& frame, long long templetType, double bigPercent)
{
    initWithFrame(frame);
    fltBigPercent = bigPercent;
    setEnumSeqType(templetType);
}

std::vector<CGRect> TLFBigSmall5Templet::slotFrames() const
{
    auto [h, b, s] = split();
    std::vector<CGRect> frames;
    if (enumSeqType() == TLBigSmallSeqTypeBigFirst) {
        frames.push_back(CGRectMake(0, 0, b, h));
        // The remainder picks the column and the integer quotient the row: k = 4 gives column 1,
        // row 1, so with b = 150, s = 225, h = 200 the slot starts at (262.5, 100).
        for (int k = 1; k <= 4; ++k)
            frames.push_back(CGRectMake(b + (s / 2) * ((k - 1) % 2), (h / 2) * ((k - 1) / 2), s / 2, h / 2));
    } else if (enumSeqType() == TLBigSmallSeqTypeBigLast) {
        for (int k = 0; k <= 3; ++k)
            frames.push_back(CGRectMake((s / 2) * (k % 2), (h / 2) * (k / 2), s / 2, h / 2));
        frames.push_back(CGRectMake(s, 0, b, h));
    } else {
        frames.assign(5, CGRectZero);
    }
    return frames;
}

std::vector<CGRect> TLFBigSmall5Templet::innerLineFrames() const
{
    auto [h, b, s] = split();
    double px = onePixel();
    if (enumSeqType() == TLBigSmallSeqTypeBigFirst)
        return { CGRectMake(b, 0, px, h), CGRectMake(b, h / 2, s, px), CGRectMake(b + s / 2, 0, px, h) };
    // Both rows of small pictures are divided, so the second upright line runs the full height.
    return { CGRectMake(s, 0, px, h), CGRectMake(0, h / 2, s, px), CGRectMake(s / 2, 0, px, h) };
}
