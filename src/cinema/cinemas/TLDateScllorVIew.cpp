/*
 * Shows titles as a row of buttons and reports the index of the chosen one. initWithFrame makes
 * the scroll view and the underline, which setTitleArrayContent needs before it can fill the row.
 * A tap and setScllorIndex both run through btnClick, which changes the buttons, slides the
 * underline, scrolls the row and reports last. The choice is kept nowhere but in the buttons: the
 * chosen one is the disabled one.
 */
#include "src/cinema/cinemas/TLDateScllorVIew.h"

#include "src/ui/base/ViewController.h"
#include "src/ui/controls/ControlStyle.h"

#include "platform/core/NSRunLoop.h"
#include "platform/core/Registration.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UIViewController.h"

#include <nlohmann/json.hpp>

#include <algorithm>

TULO_REGISTER_CLASS(TLDateScllorVIew)

namespace {

// Has to match, colon included, the name under which a controller answers; otherwise the report
// goes to the delegate.
constexpr const char* dateReportSelector = "paiqiDateIndex:";

double dateStripScreenWidth() { return UIScreen::mainScreen()->bounds().size.width; }

Ref<UIColor> dateChosenRed() { return ControlStyle::rgbColor(239, 48, 48); }

}

void TLDateScllorVIew::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    createView();
}

void TLDateScllorVIew::createView()
{
    double height = frame().size.height;
    mainScllorView = std::make_shared<UIScrollView>();
    mainScllorView->initWithFrame(CGRectMake(0, 0, dateStripScreenWidth(), height));
    mainScllorView->showsHorizontalScrollIndicator = false;
    mainScllorView->showsVerticalScrollIndicator = false;
    mainScllorView->setBackgroundColor(UIColor::clearColor());
    addSubview(mainScllorView);
    redLineImageVIew = std::make_shared<UIView>();
    // The width of 50 is only a start value, as setTitleArrayContent fits the line to the first
    // button. In a strip 45 high the line lies from 42 to 45.
    redLineImageVIew->initWithFrame(CGRectMake(0, height - 3, 50, 3));
    redLineImageVIew->setBackgroundColor(dateChosenRed());
    mainScllorView->addSubview(redLineImageVIew);
    buttonArray.clear();
}

void TLDateScllorVIew::setTitleArrayContent(const std::vector<std::string>& titles)
{
    if (titles.empty()) {
        setHidden(true);
        return;
    }
    setHidden(false);
    titleArray = titles;
    // The scroll view holds the buttons as well, so clearing the array alone would leave the old
    // ones on screen.
    for (auto& button : buttonArray)
        button->removeFromSuperview();
    buttonArray.clear();

    auto font = UIFont::systemFontOfSize(14);
    double x = 0;
    for (size_t index = 0; index < titles.size(); ++index) {
        auto button = UIButton::buttonWithType(UIButtonType::Custom);
        // Each button is its text plus 50 points. Three texts 40 wide give buttons 90 wide at 0,
        // 90 and 180, and a content width of 270.
        double width = TextMetrics::sizeWithFont(titles[index], font).width + 50;
        button->setFrame(CGRectMake(x, 0, width, 45));
        button->setTitle(titles[index], UIControlState::Normal);
        button->titleLabel()->setFont(font);
        button->setTitleColor(UIColor::blackColor(), UIControlState::Normal);
        // Disabled serves as the chosen state: it turns the title red and also stops a second tap
        // on the same date.
        button->setTitleColor(dateChosenRed(), UIControlState::Disabled);
        // The text sits low, above the underline.
        button->setTitleEdgeInsets(UIEdgeInsetsMake(21, 0, 9, 0));
        button->tag = dateTagBase + static_cast<long long>(index);
        button->addTarget(self<TLDateScllorVIew>(), &TLDateScllorVIew::btnClick, UIControlEvents::TouchUpInside);
        button->setEnabled(index != 0);
        mainScllorView->addSubview(button);
        buttonArray.push_back(button);
        x += width;
    }
    auto line = redLineImageVIew->frame();
    line.origin.x = 0;
    // front() is valid here because an empty list has already returned above.
    line.size.width = buttonArray.front()->frame().size.width;
    redLineImageVIew->setFrame(line);
    // The buttons were added after the line and would lie over it, since they reach down to 45.
    mainScllorView->bringSubviewToFront(redLineImageVIew);
    // A new list reports its first date to the screen only, never to the delegate.
    reportIndex(0, false);
    mainScllorView->setContentSize(CGSizeMake(x, mainScllorView->frame().size.height));
    mainScllorView->setContentOffset(CGPointMake(0, 0));
}

void TLDateScllorVIew::btnClick(UIControl& sender)
{
    // The report at the end runs the controller's or delegate's code, which may let go of this
    // strip.
    auto protectedSelf = self<TLDateScllorVIew>();
    for (auto& button : buttonArray)
        button->setEnabled(button.get() != &sender);
    auto chosen = sender.frame();
    auto line = redLineImageVIew->frame();
    line.origin.x = chosen.origin.x;
    line.size.width = chosen.size.width;
    // The block copies the line view and its new frame, so the animation does not depend on this
    // object.
    auto underline = redLineImageVIew;
    UIView::animateWithDuration(0.25, [underline, line] { underline->setFrame(line); });
    // The chosen date comes to the middle of the screen where it can, the strip held at its ends: a strip that fits
    // the screen does not move, and no date is left cut at its edge.
    double offset = chosen.origin.x - (dateStripScreenWidth() / 2 - chosen.size.width / 2);
    // With a screen 320 wide and content 500 wide, the farthest offset is 180. A date at 200 that
    // is 80 wide gives 200 - (160 - 40) = 80 and is centred; one at 0 gives -120 and is held at 0;
    // one at 420 gives 300 and is held at 180. The max with 0 matters for a short strip, as
    // std::clamp needs its lower bound not to exceed the upper.
    double farthest = std::max(0.0, mainScllorView->contentSize().width - mainScllorView->bounds().size.width);
    mainScllorView->setContentOffset(CGPointMake(std::clamp(offset, 0.0, farthest), 0), true);
    reportIndex(static_cast<std::int32_t>(sender.tag - dateTagBase), true);
}

void TLDateScllorVIew::setScllorIndex(std::int32_t index)
{
    if (index < 0 || static_cast<size_t>(index) >= buttonArray.size())
        return;
    // Calling btnClick directly passes by the disabled state, so choosing the current date again
    // reports it again.
    btnClick(*buttonArray[size_t(index)]);
}

void TLDateScllorVIew::reportIndex(std::int32_t index, bool toDelegate)
{
    // The controller is looked up for each report, and one that answers takes the index alone: the
    // delegate is then not told.
    auto controller = ViewController::viewController(*this);
    if (controller && controller->respondsToSelector(dateReportSelector)) {
        performSelectorOnMainThread(
            controller, dateReportSelector, { Value(Json(index)) }, true, { RunLoopMode::Default });
        return;
    }
    if (!toDelegate)
        return;
    if (auto listener = delegate.lock(); listener && listener->respondsToPaiqiDateIndex())
        listener->paiqiDateIndex(index);
}
