#include "src/ShareModule/MWPhotoBrowser.h"

#include "src/ShareModule/MWPhoto.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIAlertView.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITapGestureRecognizer.h"

#include <algorithm>
#include <cmath>

TULO_REGISTER_CLASS(MWPhotoBrowser)

MWPhotoBrowser::~MWPhotoBrowser() { NSNotificationCenter::defaultCenter().removeObserver(this); }

void MWPhotoBrowser::initWithDelegate(const WeakRef<MWPhotoBrowserDelegate>& delegate)
{
    _delegate = delegate;
    auto weakSelf = this->weakSelf<MWPhotoBrowser>();
    NSNotificationCenter::defaultCenter().addObserver(self<MWPhotoBrowser>(), MWPhoto::loadingDidEndNotification,
        nullptr, [weakSelf](const NSNotification& notification) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->handleMWPhotoLoadingDidEndNotification(notification);
        });
}

unsigned long MWPhotoBrowser::numberOfPhotos()
{
    if (!_photoCount) {
        auto delegate = _delegate.lock();
        _photoCount = delegate ? delegate->numberOfPhotosInPhotoBrowser(*this) : 0;
        _photos.assign(*_photoCount, nullptr);
    }
    return *_photoCount;
}

Ref<MWPhoto> MWPhotoBrowser::photoAtIndex(unsigned long index)
{
    if (index >= numberOfPhotos())
        return nullptr;
    if (!_photos[index]) {
        if (auto delegate = _delegate.lock())
            _photos[index] = delegate->photoBrowserPhotoAtIndex(*this, index);
    }
    return _photos[index];
}

void MWPhotoBrowser::setInitialPageIndex(unsigned long index)
{
    auto count = numberOfPhotos();
    if (count > 0 && index >= count)
        index = count - 1;
    _currentPageIndex = index;
    updateCounter();
    if (isViewLoaded() && _pagingScrollView) {
        _pagingScrollView->setContentOffset(
            CGPointMake(static_cast<double>(index) * _pagingScrollView->bounds().size.width, 0));
        showPhotoOnPage(index);
    }
}

void MWPhotoBrowser::viewDidLoad()
{
    SBViewController::viewDidLoad();
    view()->setBackgroundColor(UIColor::blackColor());
    auto screen = CGRectMake(0, 0, ControlStyle::screenWidth(), ControlStyle::screenHeight());
    _pagingScrollView = std::make_shared<UIScrollView>();
    _pagingScrollView->initWithFrame(
        CGRectMake(-pagePadding, 0, screen.size.width + 2 * pagePadding, screen.size.height));
    _pagingScrollView->pagingEnabled = true;
    _pagingScrollView->showsHorizontalScrollIndicator = false;
    _pagingScrollView->showsVerticalScrollIndicator = false;
    _pagingScrollView->setBackgroundColor(UIColor::blackColor());
    _pagingScrollView->setDelegate(
        WeakRef<UIScrollViewDelegate>(std::static_pointer_cast<UITableViewDelegate>(self<MWPhotoBrowser>())));
    view()->addSubview(_pagingScrollView);
    auto tap = std::make_shared<UITapGestureRecognizer>();
    tap->initWithTarget(self<MWPhotoBrowser>(), &MWPhotoBrowser::toggleControls);
    _pagingScrollView->addGestureRecognizer(tap);

    labPage = TLBLabel::getWithFrame(CGRectMake(screen.size.width - 80, 45, 50, 30));
    labPage->setTextAlignment(NSTextAlignment::Right);
    labPage->setFont(UIFont::systemFontOfSize(20));
    view()->addSubview(labPage);
    if (photoBrowser_From == fromDeletable) {
        createNavBarViewWithTitle(std::string());
        createNavLeftBtnWithItem(std::string(), { self<MWPhotoBrowser>(), &MWPhotoBrowser::btnClickBack });
        createNavRightBtnWithItem(std::string("删除"), { self<MWPhotoBrowser>(), &MWPhotoBrowser::btnClickDelete });
    }
    reloadData();
}

void MWPhotoBrowser::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void MWPhotoBrowser::reloadData()
{
    _photoCount.reset();
    _photos.clear();
    numberOfPhotos();
    if (_photoCount && *_photoCount > 0 && _currentPageIndex >= *_photoCount)
        _currentPageIndex = *_photoCount - 1;
    if (isViewLoaded())
        performLayout();
}

void MWPhotoBrowser::performLayout()
{
    for (auto& page : _pages)
        page->removeFromSuperview();
    _pages.clear();
    auto bounds = _pagingScrollView->bounds();
    double width = bounds.size.width;
    auto count = numberOfPhotos();
    for (unsigned long index = 0; index < count; ++index) {
        auto page = TLBImageView::getWithFrame(CGRectMake(
            static_cast<double>(index) * width + pagePadding, 0, width - 2 * pagePadding, bounds.size.height));
        page->setCommonContentMode(UIViewContentMode::ScaleAspectFit);
        page->tag = pageTagBase + static_cast<long long>(index);
        _pagingScrollView->addSubview(page);
        _pages.push_back(page);
    }
    _pagingScrollView->setContentSize(CGSizeMake(width * static_cast<double>(count), bounds.size.height));
    _pagingScrollView->setContentOffset(CGPointMake(static_cast<double>(_currentPageIndex) * width, 0));
    showPhotoOnPage(_currentPageIndex);
    updateCounter();
    view()->bringSubviewToFront(labPage);
}

void MWPhotoBrowser::showPhotoOnPage(unsigned long index)
{
    // The photo shown and its neighbours, so that a swipe finds the next one ready.
    for (auto shown : { index, index + 1, index == 0 ? index : index - 1 }) {
        auto photo = photoAtIndex(shown);
        if (!photo || shown >= _pages.size())
            continue;
        if (auto image = photo->underlyingImage())
            _pages[shown]->setImage(image);
        else
            photo->loadUnderlyingImageAndNotify();
    }
}

void MWPhotoBrowser::handleMWPhotoLoadingDidEndNotification(const NSNotification& notification)
{
    for (unsigned long index = 0; index < _photos.size() && index < _pages.size(); ++index) {
        if (_photos[index] && _photos[index] == notification.object) {
            if (auto image = _photos[index]->underlyingImage())
                _pages[index]->setImage(image);
        }
    }
}

void MWPhotoBrowser::updateCounter()
{
    if (!labPage)
        return;
    auto first = std::to_string(_currentPageIndex + 1);
    auto second = " \u2215 " + std::to_string(numberOfPhotos());
    auto font = UIFont::systemFontOfSize(20);
    auto text = NSMutableAttributedString::create(first + second,
        { { NSFontAttributeName, font },
            { NSForegroundColorAttributeName, ControlStyle::rgbColor(0xEF, 0x30, 0x30) } });
    text->addAttribute(NSForegroundColorAttributeName, ControlStyle::rgbColor(0x84, 0x89, 0x8B),
        NSMakeRange(Text::utf16Length(first), Text::utf16Length(second)));
    labPage->setAttributedText(text);
    double width = std::ceil(
        TextMetrics::sizeWithFont(first + second, font, CGSizeMake(100, 25), NSLineBreakMode::ByWordWrapping).width);
    auto frame = labPage->frame();
    frame.origin.x = ControlStyle::screenWidth() * 0.003125 * (290 - width);
    frame.size.width = width + 5;
    labPage->setFrame(frame);
}

void MWPhotoBrowser::scrollViewDidScroll(UIScrollView& scrollView)
{
    double width = scrollView.bounds().size.width;
    auto count = numberOfPhotos();
    if (width <= 0 || count == 0)
        return;
    auto index = std::floor(CGRectGetMidX(scrollView.bounds()) / width);
    auto current = static_cast<unsigned long>(std::clamp(index, 0.0, static_cast<double>(count - 1)));
    if (current != _currentPageIndex) {
        _currentPageIndex = current;
        showPhotoOnPage(current);
    }
}

void MWPhotoBrowser::scrollViewDidEndDecelerating(UIScrollView&) { updateCounter(); }

void MWPhotoBrowser::toggleControls(UIGestureRecognizer&) { leave(); }

void MWPhotoBrowser::btnClickBack(UIControl&) { leave(); }

void MWPhotoBrowser::btnClickDelete(UIControl&)
{
    showAlertWithMessage("确认要删除照片？", std::static_pointer_cast<UIAlertViewDelegate>(self<MWPhotoBrowser>()),
        deleteAlertTag, std::string("取消"), std::string("确定"));
}

void MWPhotoBrowser::alertViewClickedButtonAtIndex(UIAlertView& alert, long buttonIndex)
{
    if (alert.tag != deleteAlertTag || buttonIndex != 1)
        return;
    auto protectedSelf = self<MWPhotoBrowser>();
    if (auto delegate = _delegate.lock())
        delegate->deleteImgvFormBigView(_currentPageIndex);
    reloadData();
    if (numberOfPhotos() == 0)
        leave();
}

void MWPhotoBrowser::leave()
{
    auto protectedSelf = self<MWPhotoBrowser>();
    if (photoBrowser_From == fromDeletable) {
        if (auto delegate = _delegate.lock())
            delegate->willDismissController();
    }
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}
