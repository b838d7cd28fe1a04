#pragma once

#include "src/ui/controls/Forward.h"

#include "platform/ui/UIView.h"

#include <string>

// A rating of 0 to 5 stars, fractions included: a row of filled stars, cut to the rating's width, over a row of
// empty stars. One star is as large as the filled-star picture.
class QXLikeStarView : public UIView {
    TULO_OBJECT(QXLikeStarView, UIView)
public:
    // Pictures by bundle name; the rating is limited to 0 … 5.
    void initWithPoint(CGPoint point, float starNum, const std::string& imageName, const std::string& bgImageName);
    void showStarNum(float starNum);

    float width { 0 };
    float height { 0 };
    Ref<UIView> showStar;
};
