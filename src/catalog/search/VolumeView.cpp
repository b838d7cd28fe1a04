/*
 * Draws a volume meter as two mirrored rows of seven bars that fill outwards from the middle.
 * initWithFrame creates the bars hidden and tags them by distance from the centre;
 * changVolumeWithdata compares those tags with a level.
 */
#include "src/catalog/search/VolumeView.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

TULO_REGISTER_CLASS(VolumeView)

namespace {

constexpr int volumeBarCount = 7;

Ref<UIImageView> volumeBar(double x, int index)
{
    bool isLong = index % 2 == 1;
    auto bar = std::make_shared<UIImageView>();
    // The 10-point bars start at 10, which centres them on the 30-point ones.
    bar->initWithFrame(CGRectMake(x, isLong ? 0 : 10, 2, isLong ? 30 : 10));
    bar->setImage(UIImage::imageNamed(isLong ? "voice_lamplitude_long_h.png" : "voice_lamplitude_short.png"));
    bar->setHidden(true);
    return bar;
}

}

void VolumeView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    setBackgroundColor(UIColor::clearColor());
    double middle = frame.size.width / 2;
    for (int index = 0; index < volumeBarCount; ++index) {
        auto left = volumeBar(middle - 137 + 17 * index, index);
        // Tags run 6 to 0 on the left and 0 to 6 on the right, so equal tags are equally far out.
        left->tag = volumeBarCount - 1 - index;
        addSubview(left);
        leftVolumeImagAry.push_back(left);
        auto right = volumeBar(middle + 35 + 17 * index, index);
        right->tag = index;
        addSubview(right);
        rightVolumeImagAry.push_back(right);
    }
}

void VolumeView::changVolumeWithdata(std::int32_t volume)
{
    // Volume 15 gives level 3 and shows tags 0 to 2; 30 shows all seven. Negatives are caught
    // first, as -1 would truncate to 0, which still shows tag 0.
    int level = volume < 0 ? -1 : static_cast<int>(volume / 4.285714);
    for (auto* side : { &leftVolumeImagAry, &rightVolumeImagAry }) {
        for (const auto& bar : *side)
            bar->setHidden(level < 0 || !(bar->tag < level || bar->tag == 0));
    }
}
