#include "src/ShareModule/photos/TLImageDisplayVC.h"

#include "src/ShareModule/MWPhoto.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UINavigationController.h"

#include <cmath>

TULO_REGISTER_CLASS(TLImageDisplayVC)

void TLImageDisplayVC::initWithDelegate(const WeakRef<TLImageDisplayVCDelegate>& delegate)
{
    _displayDelegate = delegate;
    observePhotoLoading();
}

std::optional<unsigned long> TLImageDisplayVC::askPhotoCount()
{
    if (auto delegate = _displayDelegate.lock())
        return delegate->numberOfPhotosInPhotoBrowser(*this);
    return MWPhotoBrowser::askPhotoCount();
}

Ref<MWPhoto> TLImageDisplayVC::askPhotoAtIndex(unsigned long index)
{
    if (auto delegate = _displayDelegate.lock())
        return delegate->photoBrowserPhotoAtIndex(*this, index);
    return MWPhotoBrowser::askPhotoAtIndex(index);
}

void TLImageDisplayVC::viewDidLoad()
{
    // No modes here: the plain look, a white page area from the top edge under the bar.
    photoBrowser_From = 0;
    MWPhotoBrowser::viewDidLoad();
    view()->setBackgroundColor(UIColor::whiteColor());
    labPage->setFrame(CGRectMake(140, 27, 40, 30));
    labPage->setTextAlignment(NSTextAlignment::Natural);
    createNavBarViewWithTitle(std::string());
    createNavLeftBtnWithItem(std::string(), { self<TLImageDisplayVC>(), &TLImageDisplayVC::btnClickBackDisplay });
    updateCounter();
    view()->bringSubviewToFront(labPage);
}

void TLImageDisplayVC::updateCounter()
{
    if (!labPage)
        return;
    auto text = std::to_string(currentIndex() + 1) + " \u2215 " + std::to_string(numberOfPhotos());
    auto font = UIFont::systemFontOfSize(20);
    labPage->setFont(font);
    labPage->setTextColor(ControlStyle::rgbColor(0x49, 0x4D, 0x55));
    labPage->setText(text);
    double width
        = std::ceil(TextMetrics::sizeWithFont(text, font, CGSizeMake(100, 25), NSLineBreakMode::ByWordWrapping).width)
        + 5;
    auto frame = labPage->frame();
    frame.size.width = width;
    frame.origin.x = (ControlStyle::screenWidth() - width) / 2;
    labPage->setFrame(frame);
}

void TLImageDisplayVC::scrollViewDidScroll(UIScrollView& scrollView)
{
    MWPhotoBrowser::scrollViewDidScroll(scrollView);
    // The counter follows the finger, not only the end of the swipe.
    updateCounter();
}

void TLImageDisplayVC::scrollViewWillBeginDragging(UIScrollView&)
{
    // Dragging shows the bar's alpha again, but a bar hidden by a tap stays hidden until the next tap.
    if (superNavBarView)
        superNavBarView->setAlpha(1);
}

void TLImageDisplayVC::toggleControls(UIGestureRecognizer&)
{
    _hiddenNavGationView = !_hiddenNavGationView;
    if (superNavBarView)
        superNavBarView->setHidden(_hiddenNavGationView);
    labPage->setHidden(_hiddenNavGationView);
}

void TLImageDisplayVC::btnClickBackDisplay(UIControl&)
{
    auto protectedSelf = self<TLImageDisplayVC>();
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}
