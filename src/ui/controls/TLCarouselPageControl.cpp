/*
 * Shows a row of page dots with a caption label, built at the first setCurrentPage after
 * initWithFrame and repainted on each later call. The page count and style are read once, in
 * buildDots, so they have to be set before that call; images, colours and captions chosen later
 * show at the next setCurrentPage.
 */
#include "src/ui/controls/TLCarouselPageControl.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

TULO_REGISTER_CLASS(TLCarouselPageControl)

namespace {

// Points from one dot to the next, and a dot's side.
constexpr long dotPitch = 13;
constexpr double dotSide = 5;

}

void TLCarouselPageControl::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    setActiveImageName("movie_lunboRed.png");
    setInactiveImageName("movie_lunboGray.png");
    fist = true;
}

void TLCarouselPageControl::setActiveImageName(const std::string& name)
{
    activeImageName = name;
    activeImage = UIImage::imageNamed(name);
}

void TLCarouselPageControl::setInactiveImageName(const std::string& name)
{
    inactiveImageName = name;
    inactiveImage = UIImage::imageNamed(name);
}

void TLCarouselPageControl::setActiveColor(const Ref<UIColor>& color)
{
    activeColor = color;
    // setCurrentPage prefers an image to a colour, so the image has to go for the colour to show;
    // naming an image later brings it back.
    activeImage = nullptr;
}

void TLCarouselPageControl::setInactiveColor(const Ref<UIColor>& color)
{
    inactiveColor = color;
    inactiveImage = nullptr;
}

void TLCarouselPageControl::buildDots()
{
    textLabel = std::make_shared<UILabel>();
    textLabel->initWithFrame(CGRectMake(0, -10, 320, 30));
    textLabel->setFont(UIFont::systemFontOfSize(16));
    textLabel->setTextColor(UIColor::whiteColor());
    textLabel->setTextAlignment(NSTextAlignment::Center);
    textLabel->setBackgroundColor(UIColor::clearColor());
    addSubview(textLabel);

    // Half the row is a whole number of points, as the row's width is halved in integers.
    long halfRow = (numberOfPages * dotPitch - dotPitch) / 2;
    // Five pages give a halfRow of 26, so in a view 320 points wide style 0 starts at 134 and
    // style 2 at 255.
    double firstX = 0;
    switch (pageStyle) {
    case 1:
        firstX = 13;
        break;
    case 2:
        firstX = bounds().size.width - numberOfPages * dotPitch;
        break;
    case 0:
        firstX = bounds().size.width / 2 - halfRow;
        break;
    default:
        firstX = 160 - halfRow;
    }
    // One colour alone leaves the dots square.
    bool isRound = activeColor && inactiveColor;
    for (long index = 0; index < numberOfPages; ++index) {
        auto dot = std::make_shared<UIImageView>();
        dot->initWithFrame(CGRectMake(firstX + index * dotPitch, 1, dotSide, dotSide));
        if (isRound) {
            dot->layer()->cornerRadius = dotSide / 2;
            dot->setClipsToBounds(true);
        }
        addSubview(dot);
        imageViewArray.push_back(dot);
    }
    // From here on setCurrentPage only repaints; building again would add a second row over the
    // first.
    fist = false;
}

void TLCarouselPageControl::setCurrentPage(long page)
{
    if (fist)
        buildDots();
    _currentPage = page;
    for (size_t index = 0; index < imageViewArray.size(); ++index) {
        auto& dot = imageViewArray[index];
        // A page outside the row matches no dot, so the whole row is painted inactive.
        bool isCurrent = static_cast<long>(index) == page;
        auto& image = isCurrent ? activeImage : inactiveImage;
        if (image)
            dot->setImage(image);
        else
            dot->setBackgroundColor(isCurrent ? activeColor : inactiveColor);
    }
    if (textArray.empty())
        return;
    // A page without a caption sets an empty text, since otherwise the caption of the page before
    // would stay.
    bool hasCaption = page >= 0 && static_cast<size_t>(page) < textArray.size();
    textLabel->setText(hasCaption ? textArray[static_cast<size_t>(page)] : std::string());
}
