#pragma once

#include "src/ShareModule/MWPhotoBrowser.h"

class TLImageDisplayVC;

// What the photo display screen asks of its opener. The screen does not own its delegate.
class TLImageDisplayVCDelegate {
public:
    virtual ~TLImageDisplayVCDelegate() = default;
    virtual unsigned long numberOfPhotosInPhotoBrowser(TLImageDisplayVC& screen) = 0;
    // The photo at the index, or nothing.
    virtual Ref<MWPhoto> photoBrowserPhotoAtIndex(TLImageDisplayVC& screen, unsigned long index) = 0;
    // The caption strip of a photo; std::nullopt lets the screen make one from the photo's caption.
    virtual std::optional<Ref<MWCaptionView>> photoBrowserCaptionViewForPhotoAtIndex(TLImageDisplayVC&, unsigned long)
    {
        return std::nullopt;
    }
};

// The second full-screen photo viewer: the browser's paging and loading on a white page area under the screen's
// bar, with a centred counter "n ∕ count". A single tap hides or shows the bar and the counter; back leaves.
// Every page coming into view is new. It never closes by itself, even with no photos. Main thread only.
class TLImageDisplayVC : public MWPhotoBrowser {
    TULO_OBJECT(TLImageDisplayVC, MWPhotoBrowser)
public:
    void initWithDelegate(const WeakRef<TLImageDisplayVCDelegate>& delegate);
    // Accepted and kept; without a full-screen layout it moves nothing.
    void setIsFromGoodList(bool fromGoodList) { isFromGoodList = fromGoodList; }

    void viewWillDisappear(bool animated) override;
    void scrollViewDidScroll(UIScrollView& scrollView) override;
    void scrollViewWillBeginDragging(UIScrollView& scrollView) override;
    void toggleControls() override;
    void setControlsHidden(bool hidden, bool animated, bool permanent) override;
    void btnClickBackDisplay(UIControl& sender);

    const Ref<TLBLabel>& page() const { return labPage; }
    bool hiddenNavGationView() const { return _hiddenNavGationView; }

protected:
    std::optional<unsigned long> askPhotoCount() override;
    Ref<MWPhoto> askPhotoAtIndex(unsigned long index) override;
    std::optional<Ref<MWCaptionView>> askCaptionView(unsigned long index) override;
    void updateCounter() override;
    CGRect frameForPagingScrollView() const override;
    Ref<MWZoomingScrollView> dequeueRecycledPage() override;
    Ref<MWZoomingScrollView> newPage() override;
    void setUpNavigation() override;

private:
    WeakRef<TLImageDisplayVCDelegate> _displayDelegate;
    bool _hiddenNavGationView { false };
};
