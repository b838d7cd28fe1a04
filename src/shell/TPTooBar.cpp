/*
 * Builds a bottom bar whose number of items follows the data. init fixes the frame;
 * drawNecessaryView then turns the parallel title and image lists into buttons, so the lists and
 * isHasFootLine must be set before it runs. A tap first moves the indicator line and then goes on
 * to the base class.
 */
#include "src/shell/TPTooBar.h"

#include "src/shell/TPTabBarItem.h"
#include "src/shell/TPTabBarItemBtn.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIScreen.h"

#include <algorithm>

TULO_REGISTER_CLASS(TPTooBar)

namespace {

// Points.
constexpr double tooBarHeight = 59;
constexpr double indicatorHeight = 2;
constexpr double topLineHeight = 0.5;

}

void TPTooBar::init()
{
    auto screen = UIScreen::mainScreen()->bounds().size;
    initWithFrame(CGRectMake(0, screen.height - tooBarHeight, screen.width, tooBarHeight));
}

void TPTooBar::drawNecessaryView()
{
    TPFootBar::drawNecessaryView();
    auto size = frame().size;
    // Stands in for a list that is not set, so the references below have something lasting to bind
    // to.
    static const std::vector<std::string> none;
    auto& titles = aryTitle ? *aryTitle : none;
    auto& normalImages = aryUnSelectImages ? *aryUnSelectImages : none;
    auto& selectedImages = arySelectImages ? *arySelectImages : none;
    // Every list read must hold an element for each item; the shortest of them decides.
    size_t count = std::min(normalImages.size(), selectedImages.size());
    if (aryTitle)
        count = std::min(count, titles.size());
    if (count > 0) {
        // Four items on a 320-point bar are 80 points wide and start at 0, 80, 160 and 240.
        auto width = size.width / static_cast<double>(count);
        for (size_t position = 0; position < count; ++position) {
            auto item = aryTitle
                ? TPTabBarItem::tabBarItemWithTitle(titles[position], normalImages[position], selectedImages[position])
                : TPTabBarItem::tabBarItemWithNormalImage(normalImages[position], selectedImages[position]);
            auto button = std::make_shared<TPTabBarItemBtn>();
            button->initWithFrame(CGRectMake(width * static_cast<double>(position), 0, width, size.height), *item);
            button->tag = firstTabTag + static_cast<long long>(position);
            // The pointer names the base method, but the call is virtual, so a tap reaches the
            // override below.
            button->addTarget(self<TPFootBar>(), &TPFootBar::buttonClickAction, UIControlEvents::TouchUpInside);
            addSubview(button);
            buttons.push_back(button);
        }
        // Stays inside the count check, because it needs the item width and a first button to
        // centre on.
        if (isHasFootLine) {
            _indicatorLine = std::make_shared<UIView>();
            _indicatorLine->initWithFrame(CGRectMake(0, size.height - indicatorHeight, width, indicatorHeight));
            _indicatorLine->setBackgroundColor(UIColor::redColor());
            _indicatorLine->setCenter(CGPointMake(buttons.front()->center().x, _indicatorLine->center().y));
            addSubview(_indicatorLine);
        }
    }
    // Added last, so it lies over the buttons; a bar without items gets it too.
    viewLine = std::make_shared<UIView>();
    viewLine->initWithFrame(CGRectMake(0, 0, size.width, topLineHeight));
    viewLine->setBackgroundColor(UIColor::colorWithRed(204 / 255.0, 204 / 255.0, 204 / 255.0, 1));
    addSubview(viewLine);
}

void TPTooBar::buttonClickAction(UIControl& sender)
{
    if (_indicatorLine)
        _indicatorLine->setCenter(CGPointMake(sender.center().x, _indicatorLine->center().y));
    TPFootBar::buttonClickAction(sender);
}
