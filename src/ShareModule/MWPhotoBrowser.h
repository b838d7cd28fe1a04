#pragma once

#include "src/ShareModule/photos/MWZoomingScrollView.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/Forward.h"

#include "platform/ui/MFMailComposeViewController.h"
#include "platform/ui/UIAlertView.h"
#include "platform/ui/UIScrollView.h"

#include <optional>
#include <vector>

class MBProgressHUD;
class MWCaptionView;
class MWPhoto;
class MWPhotoBrowser;
class NSTimer;
class UIToolbar;

// What the photo browser asks of its opener. The browser does not own its delegate.
class MWPhotoBrowserDelegate {
public:
    virtual ~MWPhotoBrowserDelegate() = default;
    virtual unsigned long numberOfPhotosInPhotoBrowser(MWPhotoBrowser& browser) = 0;
    // The photo at the index, or nothing.
    virtual Ref<MWPhoto> photoBrowserPhotoAtIndex(MWPhotoBrowser& browser, unsigned long index) = 0;
    // The caption strip of a photo; a delegate that gives none (std::nullopt) leaves the browser to make one from
    // the photo's caption.
    virtual std::optional<Ref<MWCaptionView>> photoBrowserCaptionViewForPhotoAtIndex(MWPhotoBrowser&, unsigned long)
    {
        return std::nullopt;
    }
    // The delete mode's: the photo on the page was confirmed for deleting; the browser is being left.
    virtual void deleteImgvFormBigView(unsigned long) { }
    virtual void willDismissController() { }
};

// The full-screen photo viewer: one zooming page per photo, swiped sideways, with a page counter; a tap on a
// photo leaves it. Only the pages in view exist (at most two wait for reuse), and only the photo shown and its two
// neighbours hold their images. Main thread only.
class MWPhotoBrowser : public SBViewController,
                       public UIAlertViewDelegate,
                       public MFMailComposeViewControllerDelegate,
                       public MWZoomingPageHost {
    TULO_OBJECT(MWPhotoBrowser, SBViewController)
public:
    // Each page is this far from the screen's edges; two photos are twice as far apart (points).
    static constexpr double pagePadding = 10;
    // A page's view tag is its photo index plus this.
    static constexpr long long pageTagBase = 1000;
    // Pages kept for reuse at most.
    static constexpr size_t recycledPageLimit = 2;
    // Seconds the controls take to fade.
    static constexpr double controlsFadeDuration = 0.35;

    ~MWPhotoBrowser() override;
    void initWithDelegate(const WeakRef<MWPhotoBrowserDelegate>& delegate);
    // Without a delegate: these photos.
    void initWithPhotos(const std::vector<Ref<MWPhoto>>& photos);
    // The action button (save, copy, mail) is not offered here; every opener leaves it off.
    void setDisplayActionButton(bool display) { displayActionButton = display; }
    // An index beyond the photos becomes the last one.
    void setInitialPageIndex(unsigned long index);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void didReceiveMemoryWarning() override;
    // Reads the count again and lays every page out anew; in modes 2 and 3 no photo left leaves the browser.
    void reloadData();
    unsigned long numberOfPhotos();
    // The photo at the index, asked of the delegate once; nothing beyond the photos.
    Ref<MWPhoto> photoAtIndex(unsigned long index);
    unsigned long currentIndex() const { return _currentPageIndex; }
    void jumpToPageAtIndex(unsigned long index);
    void scrollViewDidScroll(UIScrollView& scrollView) override;
    void scrollViewDidEndDecelerating(UIScrollView& scrollView) override;
    void btnClickBack(UIControl& sender);
    // Delete mode: asks "确认要删除照片？" and, confirmed, has the delegate delete the current photo.
    void btnClickDelete(UIControl& sender);
    void alertViewClickedButtonAtIndex(UIAlertView& alert, long buttonIndex) override;

    // The pages' host.
    Ref<UIImage> imageForPhoto(const Ref<MWPhoto>& photo) override;
    void cancelControlHiding() override;
    // Controls never hide by themselves.
    void hideControlsAfterDelay() override { }
    void performToggleControlsAfterDelay(double seconds) override;
    void cancelPreviousPerformRequests() override;
    long long photoBrowserMode() const override { return photoBrowser_From; }
    // A single tap on a photo: leaves the browser.
    virtual void toggleControls();

    virtual void setControlsHidden(bool hidden, bool animated, bool permanent);
    bool areControlsHidden() const;
    // The pages in view, in no order; the visible page showing the photo, if any.
    const std::vector<Ref<MWZoomingScrollView>>& visiblePages() const { return _visiblePages; }
    size_t recycledPageCount() const { return _recycledPages.size(); }
    Ref<MWZoomingScrollView> pageDisplayingPhoto(const Ref<MWPhoto>& photo) const;
    const Ref<UIScrollView>& pagingScrollView() const { return _pagingScrollView; }
    const Ref<UIView>& toolbar() const { return _toolbar; }

    // The action button's work on the photo shown, each on the next turn of the main loop behind a progress panel;
    // nothing while the photo has no image. Save ends with "Saved" or "Failed", copy puts the PNG on the general
    // pasteboard ("Copied"), mail opens the composer with the PNG attached (a failed send is told by an alert).
    void savePhoto();
    void copyPhoto();
    void emailPhoto();
    void mailComposeController(MFMailComposeViewController& controller, MFMailComposeResult result) override;
    Ref<MBProgressHUD> progressHUD;

    static constexpr long long fromDeletable = 2;
    static constexpr long long fromDark = 3;
    static constexpr long deleteAlertTag = 20160322;
    // 2: a dark bar with the back and delete buttons and the title "n/count", black pages, and the delegate told
    // on leaving. 3: the same dark bar without delete, a black paging area with white pages. Anything else: the
    // page counter over white pages, the bar faded out.
    long long photoBrowser_From { 0 };
    // Keeps the system navigation bar at the top edge when controls change.
    bool isFromGoodList { false };

    bool displayActionButton { false };
    Ref<TLBLabel> labPage;

protected:
    // What the data source answers: the count (nothing without a source) and the photo at an index.
    virtual std::optional<unsigned long> askPhotoCount();
    virtual Ref<MWPhoto> askPhotoAtIndex(unsigned long index);
    virtual std::optional<Ref<MWCaptionView>> askCaptionView(unsigned long index);
    virtual void updateCounter();
    // The paging area's frame in the view.
    virtual CGRect frameForPagingScrollView() const;
    // A page for an index coming into view: a recycled one, else a new one.
    virtual Ref<MWZoomingScrollView> dequeueRecycledPage();
    virtual Ref<MWZoomingScrollView> newPage();
    // Sets the view's paging area, bars and counter up; subclasses replace the look.
    virtual void setUpNavigation();
    bool hasDarkBar() const { return photoBrowser_From == fromDeletable || photoBrowser_From == fromDark; }
    void observePhotoLoading();
    void tilePages();
    void performLayout();
    void didStartViewingPageAtIndex(unsigned long index);
    unsigned long indexFromScrollPosition() const;
    Ref<MWCaptionView> captionViewForPhotoAtIndex(unsigned long index);

    Ref<UIScrollView> _pagingScrollView;
    Ref<UIView> _toolbar;
    bool _viewIsActive { false };
    bool _performingLayout { false };
    unsigned long _currentPageIndex { 0 };

private:
    CGRect frameForPageAtIndex(unsigned long index) const;
    CGRect frameForCaptionView(MWCaptionView& caption, unsigned long index) const;
    void loadAdjacentPhotosIfNecessary(const Ref<MWPhoto>& photo);
    void updateNavigation();
    void reloadTitle();
    void handleMWPhotoLoadingDidEndNotification(const NSNotification& notification);
    void leave();
    Ref<UIImage> currentImage();
    void showProgressHUDWithMessage(const std::string& message);
    void showProgressHUDCompleteMessage(const std::optional<std::string>& message);

    WeakRef<MWPhotoBrowserDelegate> _delegate;
    std::vector<Ref<MWPhoto>> _depreciatedPhotoData;
    std::optional<unsigned long> _photoCount;
    std::vector<Ref<MWPhoto>> _photos;
    std::vector<Ref<MWZoomingScrollView>> _visiblePages;
    std::vector<Ref<MWZoomingScrollView>> _recycledPages;
    std::vector<Ref<NSTimer>> _delayedCalls;
};
