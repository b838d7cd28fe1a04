/*
 * Builds a row of equally wide pictures with separators and turns a tap into a position.
 * Initialisation only stores the border type; the slots and lines are created in setImageList(),
 * so intImgNum and the view's size must be set before that call. Each slot's tag carries its
 * index, which imgvClicked() converts back for TapBlock.
 */
#include "src/home/floors/TLFFloorPhotoTempletView.h"

#include "src/home/floors/TLFBigSmallTempletView.h"

#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIImage.h"

TULO_REGISTER_CLASS(TLFFloorPhotoTempletView)

namespace {

constexpr double floorPhotoLine = 0.5;

}

void TLFFloorPhotoTempletView::initWithFrame(const CGRect& frame, long long borderDisplayType)
{
    TLBView::initWithFrame(frame);
    setClipsToBounds(false);
    _borderDisplayType = borderDisplayType;
}

void TLFFloorPhotoTempletView::setImageList(const std::vector<Value>& images)
{
    // An empty list adds neither slots nor lines and leaves the present row alone.
    if (images.empty())
        return;
    long long count = intImgNum;
    double width = bounds().size.width;
    double height = bounds().size.height;
    // The width is shared by the configured count, not by the length of the list: 375 points and a
    // count of 3 give 125 each. A count of 0 avoids the division and creates no slots.
    double slotWidth = count > 0 ? width / count : 0;
    for (long long i = 0; i < count; ++i) {
        auto slot = TLBImageView::getWithFrame(CGRectMake(i * slotWidth, 0, slotWidth, height));
        slot->setClipsToBounds(false);
        slot->setIsShowPlaceholderImg(false);
        slot->tag = slotTagBase + i;
        addSubview(slot);
        _slots.push_back(slot);
        // Slots beyond the list still take up their place in the row but get no picture and no tap
        // action.
        if (i >= static_cast<long long>(images.size()))
            continue;
        const auto& element = images[i];
        bool shown = false;
        if (auto image = element.objectAs<UIImage>()) {
            slot->setImage(image);
            shown = true;
        } else if (auto* json = element.json(); json && json->is_string()) {
            auto address = json->get<std::string>();
            if (address.empty()) {
                slot->clearImage();
            } else {
                slot->setImageURL(address);
            }
            shown = true;
        }
        if (!shown)
            continue;
        WeakRef<TLFFloorPhotoTempletView> weakSelf = self<TLFFloorPhotoTempletView>();
        // The number is copied so that the action holds no reference to its own slot.
        long long tag = slot->tag;
        slot->addTarget(TLBControlAction { WeakRef<NSObject>(self<NSObject>()), [weakSelf, tag](UIControl&) {
                                              if (auto strongSelf = weakSelf.lock())
                                                  strongSelf->imgvClicked(tag);
                                          } });
    }
    // Inner lines number one fewer than the slots: three slots of 125 get lines at 125 and 250.
    // Added after the slots, they lie on top.
    if (_borderDisplayType != TLBigSmallBorderNone && count > 1)
        for (long long i = 0; i + 1 < count; ++i)
            addSeparator(CGRectMake((i + 1) * slotWidth, 0, floorPhotoLine, height));
    if (_borderDisplayType == TLBigSmallBorderAll || _borderDisplayType == TLBigSmallBorderInnerTop)
        addSeparator(CGRectMake(0, 0, width, floorPhotoLine));
    if (_borderDisplayType == TLBigSmallBorderAll || _borderDisplayType == TLBigSmallBorderInnerBottom)
        addSeparator(CGRectMake(0, height - floorPhotoLine, width, floorPhotoLine));
}

void TLFFloorPhotoTempletView::addSeparator(const CGRect& frame)
{
    auto line = TLBView::getWithFrame(frame);
    line->setBackgroundColor(ControlStyle::rgbColor(242, 242, 242));
    addSubview(line);
}

void TLFFloorPhotoTempletView::imgvClicked(long long tag)
{
    // Subtracting one less than the base makes positions start at 1: the first slot's tag equals
    // slotTagBase and yields 1, the second yields 2.
    if (TapBlock)
        TapBlock(tag - (slotTagBase - 1));
}
