#pragma once

#include "src/catalog/Forward.h"

#include "platform/ui/UIView.h"

#include <cstdint>
#include <vector>

class UIImageView;

// Seven volume bars on each side of the microphone; tag 0 is the innermost bar of a side, tag 6 the outermost.
class VolumeView : public UIView {
    TULO_OBJECT(VolumeView, UIView)
public:
    void initWithFrame(const CGRect& frame) override;
    // The kit's volume, 0 to 30, as levels 0 to 7; a negative value hides every bar.
    void changVolumeWithdata(std::int32_t volume);

    std::vector<Ref<UIImageView>> leftVolumeImagAry;
    std::vector<Ref<UIImageView>> rightVolumeImagAry;
};
