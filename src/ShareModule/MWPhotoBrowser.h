#pragma once

#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/Forward.h"

#include "platform/ui/UIAlertView.h"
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
    // The delete mode's: the photo on the page was confirmed for deleting; the browser is being left.
    virtual void deleteImgvFormBigView(unsigned long) { }
    virtual void willDismissController() { }
};

// The full-screen photo viewer: one page per photo on black, swiped sideways, with a page counter; a tap on a
// photo leaves it. Photos load when their page is shown. Main thread only.
class MWPhotoBrowser : public SBViewController, public UIAlertViewDelegate {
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
    // Delete mode: asks "确认要删除照片？" and, confirmed, has the delegate delete the current photo.
    void btnClickDelete(UIControl& sender);
    void alertViewClickedButtonAtIndex(UIAlertView& alert, long buttonIndex) override;

    static constexpr long long fromDeletable = 2;
    static constexpr long deleteAlertTag = 20160323;
    // 2: a bar with the back and delete buttons, and the delegate told on leaving.
    long long photoBrowser_From { 0 };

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
