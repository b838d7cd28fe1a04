#pragma once

#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/Forward.h"

#include "platform/ui/MFMailComposeViewController.h"
#include "platform/ui/UIAlertView.h"
#include "platform/ui/UIScrollView.h"

#include <optional>
#include <vector>

class MBProgressHUD;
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
class MWPhotoBrowser : public SBViewController, public UIAlertViewDelegate, public MFMailComposeViewControllerDelegate {
    TULO_OBJECT(MWPhotoBrowser, SBViewController)
public:
    // Each page is this far from the screen's edges; two photos are twice as far apart (points).
    static constexpr double pagePadding = 10;
    // A page's view tag is its photo index plus this.
    static constexpr long long pageTagBase = 1000;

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
    // Reads the count again and lays every page out anew.
    void reloadData();
    unsigned long numberOfPhotos();
    // The photo at the index, asked of the delegate once; nothing beyond the photos.
    Ref<MWPhoto> photoAtIndex(unsigned long index);
    unsigned long currentIndex() const { return _currentPageIndex; }
    void scrollViewDidScroll(UIScrollView& scrollView) override;
    void scrollViewDidEndDecelerating(UIScrollView& scrollView) override;
    void btnClickBack(UIControl& sender);
    // A single tap on a photo: leaves the browser.
    virtual void toggleControls(UIGestureRecognizer& sender);
    // Delete mode: asks "确认要删除照片？" and, confirmed, has the delegate delete the current photo.
    void btnClickDelete(UIControl& sender);
    void alertViewClickedButtonAtIndex(UIAlertView& alert, long buttonIndex) override;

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
    // page counter on black.
    long long photoBrowser_From { 0 };
    // Keeps the system navigation bar at the top edge when controls change.
    bool isFromGoodList { false };

    bool displayActionButton { false };
    Ref<TLBLabel> labPage;

protected:
    // What the data source answers: the count (nothing without a source) and the photo at an index.
    virtual std::optional<unsigned long> askPhotoCount();
    virtual Ref<MWPhoto> askPhotoAtIndex(unsigned long index);
    virtual void updateCounter();
    bool hasDarkBar() const { return photoBrowser_From == fromDeletable || photoBrowser_From == fromDark; }
    void observePhotoLoading();

    Ref<UIScrollView> _pagingScrollView;
    std::vector<Ref<TLBImageView>> _pages;

private:
    void performLayout();
    // Keeps only the photo shown and its neighbours loaded; the neighbours load once the photo shown has.
    void didStartViewingPageAtIndex(unsigned long index);
    void showPhotoOnPage(unsigned long index);
    void loadAdjacentPhotos(unsigned long index);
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
    unsigned long _currentPageIndex { 0 };
};
