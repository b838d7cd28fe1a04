/*
 * Maps a promotion type's number to its picture name through a fixed table.
 */
#include "src/ui/controls/PromotionIcon.h"

std::string promotionIconName(long long promType)
{
    switch (promType) {
    case 1:
        return "cuxiao1";
    case 2:
        return "cuxiao2";
    case 3:
    // Types 3 and 4 share one picture.
    case 4:
        return "cuxiao3";
    case 5:
        return "cuxiao5";
    case 6:
        return "cuxiao6";
    case 20:
        return "cuxiao20";
    case 21:
        return "cuxiao21";
    case 99:
        return "cuxiao99";
    default:
        return {};
    }
}
