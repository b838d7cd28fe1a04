#pragma once

#include "platform/core/NSObject.h"

class UIImage;

// The eight ways a camera picture may be stored, as the platform numbers them.
enum class UIImageOrientation {
    Up = 0,
    Down = 1,
    Left = 2,
    Right = 3,
    UpMirrored = 4,
    DownMirrored = 5,
    LeftMirrored = 6,
    RightMirrored = 7,
};

namespace UIImageRotate {

// The picture redrawn upright for the way it is stored; an upright picture comes back as it is.
Ref<UIImage> rotateImage(const Ref<UIImage>& image, UIImageOrientation orientation);

}
