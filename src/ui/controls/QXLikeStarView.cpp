/*
 * Shows a rating by laying a view tiled with filled stars over one tiled with empty stars and
 * changing only the upper one's width. Both start at the left edge, so the stars coincide and a
 * fraction cuts the last one.
 */
#include "src/ui/controls/QXLikeStarView.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"

#include <algorithm>

TULO_REGISTER_CLASS(QXLikeStarView)

namespace {

constexpr float maximumStars = 5;

Ref<UIColor> patternOf(const Ref<UIImage>& image) { return image ? UIColor::colorWithPatternImage(image) : nullptr; }

}

void QXLikeStarView::initWithPoint(
    CGPoint point, float starNum, const std::string& imageName, const std::string& bgImageName)
{
    auto star = UIImage::imageNamed(imageName);
    auto emptyStar = UIImage::imageNamed(bgImageName);
    // A missing filled-star picture gives a size of zero, so nothing is visible.
    width = star ? static_cast<float>(star->size().width) : 0;
    height = star ? static_cast<float>(star->size().height) : 0;
    initWithFrame(CGRectMake(point.x, point.y, maximumStars * width, height));

    auto background = std::make_shared<UIView>();
    background->initWithFrame(bounds());
    background->setBackgroundColor(patternOf(emptyStar));
    addSubview(background);
    showStar = std::make_shared<UIView>();
    showStar->initWithFrame(CGRectZero);
    showStar->setBackgroundColor(patternOf(star));
    addSubview(showStar);
    showStarNum(starNum);
}

void QXLikeStarView::showStarNum(float starNum)
{
    // Clamping keeps the strip within five stars: 3.5 with a 20-point star is 70 points wide, and
    // 7 counts as 5.
    float rating = std::clamp(starNum, 0.0f, maximumStars);
    showStar->setFrame(CGRectMake(0, 0, rating * width, height));
}
