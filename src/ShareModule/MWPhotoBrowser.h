#pragma once

#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/Forward.h"

#include "platform/ui/UIScrollView.h"

#include <optional>
#include <vector>

class MWPhoto;
class MWPhotoBrowser;

// What the photo browser asks of its opener. The browser does not own its delegate.
class MWPhotoBrowserDelegate {
public:
    virtual ~MWPhotoBrowserDelegate() = default;
    virtual unsigned long numberOfPhotosInPhotoBrowser(MWPhotoBrowser& browser) = 0;
    // The photo at the index, or nothing.
    virtual Ref<MWPhoto> photoBrowserPhotoAtIndex(MWPhotoBrowser& browser, unsigned long index) = 0;
};

// The full-screen photo viewer: one page per photo on black, swiped sideways, with a page counter; a tap on a
// photo leaves it. Photos load when their page is shown. Main thread only.
class MWPhotoBrowser : public SBViewController {
    TULO_OBJECT(MWPhotoBrowser, SBViewController)
public:
    // Each page is this far from the screen's edges; two photos are twice as far apart (points).
    static constexpr double pagePadding = 10;
    // A page's view tag is its photo index plus this.
    static constexpr long long pageTagBase = 1000;

    ~MWPhotoBrowser() override;
    void initWithDelegate(const WeakRef<MWPhotoBrowserDelegate>& delegate);
    // The action button (save, copy, mail) is not offered here; every opener leaves it off.
    void setDisplayActionButton(bool display) { displayActionButton = display; }
    // An index beyond the photos becomes the last one.
    void setInitialPageIndex(unsigned long index);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    // Reads the count again and lays every page out anew.
    void reloadData();
    unsigned long numberOfPhotos();
    // The photo at the index, asked of the delegate once; nothing beyond the photos.
    Ref<MWPhoto> photoAtIndex(unsigned long index);
    unsigned long currentIndex() const { return _currentPageIndex; }
    void scrollViewDidScroll(UIScrollView& scrollView) override;
    void scrollViewDidEndDecelerating(UIScrollView& scrollView) override;
    void btnClickBack(UIControl& sender);
    void toggleControls(UIGestureRecognizer& sender);

    bool displayActionButton { false };
    Ref<TLBLabel> labPage;

private:
    void performLayout();
    void showPhotoOnPage(unsigned long index);
    void updateCounter();
    void handleMWPhotoLoadingDidEndNotification(const NSNotification& notification);
    void leave();

    WeakRef<MWPhotoBrowserDelegate> _delegate;
    std::optional<unsigned long> _photoCount;
    std::vector<Ref<MWPhoto>> _photos;
    Ref<UIScrollView> _pagingScrollView;
    std::vector<Ref<TLBImageView>> _pages;
    unsigned long _currentPageIndex { 0 };
};
