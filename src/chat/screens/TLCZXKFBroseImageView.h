#pragma once

#include "platform/ui/UIScrollView.h"
#include "platform/ui/UIView.h"

#include <optional>
#include <string>
#include <vector>

class ALAsset;
class TLBImageView;
class TLCZXKFBroseImageView;
class UIImage;
class UITapGestureRecognizer;

// What a page of the browser shows: a picture, or the address of one.
struct TLCZXKFBrosePicture {
    Ref<UIImage> image;
    std::string url;
};

// What the browser asks of its delegate. The count is required; a delegate answers one of the two page methods
// (the first that answers decides), and may hear which page shows.
class TLFBroseImageViewDelegate {
public:
    virtual ~TLFBroseImageViewDelegate() = default;
    virtual long numberOfBroseImageView(TLCZXKFBroseImageView& browser) = 0;
    virtual std::optional<TLCZXKFBrosePicture> imageUrl(TLCZXKFBroseImageView&, long) { return std::nullopt; }
    // Nothing, or an album asset (which may be null outside the pictures).
    virtual std::optional<Ref<ALAsset>> imageAlsetUrl(TLCZXKFBroseImageView&, long) { return std::nullopt; }
    virtual void currentImageShow(long) { }
};

// One zoomable page (1 to 4 times, a double tap zooms in all the way). Its first picture fills it scaled to fit;
// a later one (the full picture after a thumbnail) is fitted by its own size and stays centred while zooming.
class TLCZXKFMySubBroseScllorIvew final : public UIScrollView, public UIScrollViewDelegate {
    TULO_OBJECT(TLCZXKFMySubBroseScllorIvew, UIScrollView)
public:
    static constexpr double maximumZoom = 4;

    void initWithFrame(const CGRect& frame) override;
    void setImageForImageV(const Ref<UIImage>& image);
    void setImageForImageV(const std::string& url);
    Ref<TLBImageView> getSubView() const { return _imgv; }
    void doubleTapped(UITapGestureRecognizer& tap);

    Ref<UIView> viewForZoomingInScrollView(UIScrollView&) override;
    void scrollViewDidZoom(UIScrollView& scrollView) override;

    bool isFirstImage { false };

private:
    void fitPicture();

    Ref<TLBImageView> _imgv;
};

// Pages through pictures sideways, one page per picture. Only the page shown and its two neighbours exist; a page
// that leaves them is dropped with its picture and built again when it comes back. Album assets show their
// thumbnail at once and their full picture once it has been read on a background queue. Main thread.
class TLCZXKFBroseImageView final : public UIView, public UIScrollViewDelegate {
    TULO_OBJECT(TLCZXKFBroseImageView, UIView)
public:
    void initWithFrame(const CGRect& frame, const WeakRef<TLFBroseImageViewDelegate>& delegate, long startIndex);
    using UIView::initWithFrame;

    // The page under the scroll offset.
    long getIndexOfImage() const;
    void setImageIndex(long index);

    void scrollViewDidScroll(UIScrollView& scrollView) override;
    void scrollViewDidEndDecelerating(UIScrollView& scrollView) override;

    WeakRef<TLFBroseImageViewDelegate> delegate;
    // One slot per picture: the page built for it, or nothing while it is a placeholder.
    std::vector<Ref<TLCZXKFMySubBroseScllorIvew>> maryScllor;
    Ref<UIScrollView> scrollView;
    long intCount { 0 };
    long intStartIndex { 0 };
    // 0 pictures or addresses, 1 album assets.
    int intSourceKind { 0 };
    long intCurrentIndex { 0 };
    long intSettledIndex { -1 };
    long intReportedIndex { -1 };
    long fltLastOffset { 0 };

private:
    void buildPage(long index);
    void refreshWindow();
    void checkDirection(double offset);
};
