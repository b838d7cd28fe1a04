#include "src/ShareModule/MWPhotoBrowser.h"

#include "src/ShareModule/MWPhoto.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "src/ui/base/MBProgressHUD.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/ImagePixels.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/PhotoLibrary.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIAlertView.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIPasteboard.h"
#include "platform/ui/UITapGestureRecognizer.h"

#include <algorithm>
#include <cmath>

TULO_REGISTER_CLASS(MWPhotoBrowser)

MWPhotoBrowser::~MWPhotoBrowser() { NSNotificationCenter::defaultCenter().removeObserver(this); }

void MWPhotoBrowser::initWithDelegate(const WeakRef<MWPhotoBrowserDelegate>& delegate)
{
    _delegate = delegate;
    observePhotoLoading();
}

void MWPhotoBrowser::initWithPhotos(const std::vector<Ref<MWPhoto>>& photos)
{
    _depreciatedPhotoData = photos;
    observePhotoLoading();
}

void MWPhotoBrowser::observePhotoLoading()
{
    auto weakSelf = this->weakSelf<MWPhotoBrowser>();
    NSNotificationCenter::defaultCenter().addObserver(self<MWPhotoBrowser>(), MWPhoto::loadingDidEndNotification,
        nullptr, [weakSelf](const NSNotification& notification) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->handleMWPhotoLoadingDidEndNotification(notification);
        });
}

std::optional<unsigned long> MWPhotoBrowser::askPhotoCount()
{
    if (auto delegate = _delegate.lock())
        return delegate->numberOfPhotosInPhotoBrowser(*this);
    return _depreciatedPhotoData.size();
}

Ref<MWPhoto> MWPhotoBrowser::askPhotoAtIndex(unsigned long index)
{
    if (auto delegate = _delegate.lock())
        return delegate->photoBrowserPhotoAtIndex(*this, index);
    return index < _depreciatedPhotoData.size() ? _depreciatedPhotoData[index] : nullptr;
}

unsigned long MWPhotoBrowser::numberOfPhotos()
{
    if (!_photoCount) {
        _photoCount = askPhotoCount().value_or(0);
        _photos.assign(*_photoCount, nullptr);
    }
    return *_photoCount;
}

Ref<MWPhoto> MWPhotoBrowser::photoAtIndex(unsigned long index)
{
    if (index >= numberOfPhotos())
        return nullptr;
    if (!_photos[index])
        _photos[index] = askPhotoAtIndex(index);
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
        didStartViewingPageAtIndex(index);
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
    _pagingScrollView->setBackgroundColor(hasDarkBar() ? UIColor::blackColor() : UIColor::whiteColor());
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
    if (hasDarkBar()) {
        // Below a dark bar: the title counts the photos, and the counter stays hidden.
        _pagingScrollView->setFrame(
            CGRectMake(-pagePadding, 64, screen.size.width + 2 * pagePadding, screen.size.height - 64));
        createNavBarViewWithTitle(std::string());
        createNavLeftBtnWithItem(std::string(), { self<MWPhotoBrowser>(), &MWPhotoBrowser::btnClickBack });
        if (photoBrowser_From == fromDeletable)
            createNavRightBtnWithItem(
                UIImage::imageNamed("tittle_shanchu"), { self<MWPhotoBrowser>(), &MWPhotoBrowser::btnClickDelete });
        if (auto back = superNavBarView->btnLeft())
            back->setNorImg(UIImage::imageNamed("nav_btn_back_bai"));
        superNavBarView->labelTitle->setTextColor(UIColor::whiteColor());
        superNavBarView->setBackgroundColor(ControlStyle::rgbColor(0x33, 0x33, 0x33));
        if (superNavBarView->viewBottomLine)
            superNavBarView->viewBottomLine->setHidden(true);
        labPage->setHidden(true);
    }
    reloadData();
    reloadTitle();
}

void MWPhotoBrowser::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void MWPhotoBrowser::reloadData()
{
    for (auto& photo : _photos) {
        if (photo)
            photo->unloadUnderlyingImage();
    }
    _photoCount.reset();
    _photos.clear();
    auto count = numberOfPhotos();
    if (count > 0 && _currentPageIndex >= count)
        _currentPageIndex = count - 1;
    if (isViewLoaded())
        performLayout();
    if (hasDarkBar() && count == 0)
        leave();
}

void MWPhotoBrowser::performLayout()
{
    for (auto& page : _pages)
        page->removeFromSuperview();
    _pages.clear();
    auto bounds = _pagingScrollView->bounds();
    double width = bounds.size.width;
    auto count = numberOfPhotos();
    // Black pages in the delete mode only; the dark viewer shows white pages on its black paging area.
    auto pageColour = photoBrowser_From == fromDeletable ? UIColor::blackColor() : UIColor::whiteColor();
    for (unsigned long index = 0; index < count; ++index) {
        auto page = TLBImageView::getWithFrame(CGRectMake(
            static_cast<double>(index) * width + pagePadding, 0, width - 2 * pagePadding, bounds.size.height));
        page->setCommonContentMode(UIViewContentMode::ScaleAspectFit);
        page->setBackgroundColor(pageColour);
        page->tag = pageTagBase + static_cast<long long>(index);
        _pagingScrollView->addSubview(page);
        _pages.push_back(page);
    }
    _pagingScrollView->setContentSize(CGSizeMake(width * static_cast<double>(count), bounds.size.height));
    _pagingScrollView->setContentOffset(CGPointMake(static_cast<double>(_currentPageIndex) * width, 0));
    didStartViewingPageAtIndex(_currentPageIndex);
    updateCounter();
    view()->bringSubviewToFront(labPage);
}

void MWPhotoBrowser::didStartViewingPageAtIndex(unsigned long index)
{
    reloadTitle();
    // Only the photo shown and its two neighbours stay in memory.
    for (unsigned long other = 0; other < _photos.size(); ++other) {
        if ((other + 1 < index || other > index + 1) && _photos[other]) {
            _photos[other]->unloadUnderlyingImage();
            _photos[other] = nullptr;
            if (other < _pages.size())
                _pages[other]->setImage(nullptr);
        }
    }
    showPhotoOnPage(index);
}

void MWPhotoBrowser::showPhotoOnPage(unsigned long index)
{
    auto photo = photoAtIndex(index);
    if (!photo || index >= _pages.size())
        return;
    if (auto image = photo->underlyingImage()) {
        _pages[index]->setImage(image);
        loadAdjacentPhotos(index);
    } else {
        photo->loadUnderlyingImageAndNotify();
    }
}

void MWPhotoBrowser::loadAdjacentPhotos(unsigned long index)
{
    auto count = numberOfPhotos();
    for (auto neighbour : { index == 0 ? count : index - 1, index + 1 }) {
        auto photo = neighbour < count ? photoAtIndex(neighbour) : nullptr;
        if (!photo)
            continue;
        if (auto image = photo->underlyingImage()) {
            if (neighbour < _pages.size())
                _pages[neighbour]->setImage(image);
        } else {
            photo->loadUnderlyingImageAndNotify();
        }
    }
}

void MWPhotoBrowser::handleMWPhotoLoadingDidEndNotification(const NSNotification& notification)
{
    // Only a photo still in its slot has a page; one unloaded since changes nothing.
    for (unsigned long index = 0; index < _photos.size() && index < _pages.size(); ++index) {
        if (!_photos[index] || _photos[index] != notification.object)
            continue;
        auto image = _photos[index]->underlyingImage();
        _pages[index]->setImage(image);
        if (image && index == _currentPageIndex)
            loadAdjacentPhotos(index);
    }
}

void MWPhotoBrowser::reloadTitle()
{
    if (!hasDarkBar() || !superNavBarView)
        return;
    auto count = numberOfPhotos();
    if (count > 0)
        superNavBarView->setIdNavTitle(std::to_string(_currentPageIndex + 1) + "/" + std::to_string(count));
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
        didStartViewingPageAtIndex(current);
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
    if (alert.tag != deleteAlertTag || buttonIndex != 1 || photoBrowser_From != fromDeletable)
        return;
    auto protectedSelf = self<MWPhotoBrowser>();
    if (auto delegate = _delegate.lock())
        delegate->deleteImgvFormBigView(_currentPageIndex);
    reloadData();
    reloadTitle();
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

Ref<UIImage> MWPhotoBrowser::currentImage()
{
    auto photo = numberOfPhotos() > 0 ? photoAtIndex(_currentPageIndex) : nullptr;
    return photo ? photo->underlyingImage() : nullptr;
}

void MWPhotoBrowser::showProgressHUDWithMessage(const std::string& message)
{
    if (!progressHUD) {
        progressHUD = std::make_shared<MBProgressHUD>();
        progressHUD->initWithView(view());
        progressHUD->minSize = CGSizeMake(120, 120);
        progressHUD->minShowTime = 1;
        progressHUD->setCustomView(TLBImageView::getWithFrame(
            CGRectMake(0, 0, 37, 37), UIImage::imageNamed("MWPhotoBrowser.bundle/images/Checkmark.png")));
    }
    if (!progressHUD->superview())
        view()->addSubview(progressHUD);
    progressHUD->setLabelText(message);
    progressHUD->setMode(MBProgressHUDMode::Indeterminate);
    progressHUD->show(true);
}

void MWPhotoBrowser::showProgressHUDCompleteMessage(const std::optional<std::string>& message)
{
    if (!progressHUD)
        return;
    if (message) {
        progressHUD->setLabelText(*message);
        progressHUD->setMode(MBProgressHUDMode::CustomView);
        progressHUD->hide(true, 1.5);
    } else {
        progressHUD->hide(true);
    }
}

void MWPhotoBrowser::savePhoto()
{
    auto image = currentImage();
    if (!image)
        return;
    showProgressHUDWithMessage("Saving\u2026");
    auto weakSelf = this->weakSelf<MWPhotoBrowser>();
    DispatchQueue::main()->async([weakSelf, image] {
        UIImageWriteToSavedPhotosAlbum(image, [weakSelf](const std::optional<Error>& error) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->showProgressHUDCompleteMessage(std::string(error ? "Failed" : "Saved"));
        });
    });
}

void MWPhotoBrowser::copyPhoto()
{
    auto image = currentImage();
    if (!image)
        return;
    showProgressHUDWithMessage("Copying\u2026");
    auto weakSelf = this->weakSelf<MWPhotoBrowser>();
    DispatchQueue::main()->async([weakSelf, image] {
        UIPasteboard::generalPasteboard()->setValue(UIImagePNGRepresentation(*image), "public.png");
        if (auto strongSelf = weakSelf.lock())
            strongSelf->showProgressHUDCompleteMessage(std::string("Copied"));
    });
}

void MWPhotoBrowser::emailPhoto()
{
    auto image = currentImage();
    if (!image)
        return;
    showProgressHUDWithMessage("Preparing\u2026");
    auto weakSelf = this->weakSelf<MWPhotoBrowser>();
    DispatchQueue::main()->async([weakSelf, image] {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        auto composer = std::make_shared<MFMailComposeViewController>();
        composer->mailComposeDelegate = std::static_pointer_cast<MFMailComposeViewControllerDelegate>(strongSelf);
        composer->setSubject("Photo");
        composer->addAttachmentData(UIImagePNGRepresentation(*image), "png", "Photo.png");
        strongSelf->presentViewController(composer, true, [weakSelf] {
            if (auto presenter = weakSelf.lock()) {
                if (presenter->progressHUD)
                    presenter->progressHUD->hide(false);
            }
        });
    });
}

void MWPhotoBrowser::mailComposeController(MFMailComposeViewController&, MFMailComposeResult result)
{
    if (result == MFMailComposeResult::Failed) {
        auto alert = std::make_shared<UIAlertView>();
        alert->initWithTitle("Email", "Email failed to send. Please try again.", {}, std::string("Dismiss"), {});
        alert->show();
    }
    dismissViewControllerAnimated(true);
}
