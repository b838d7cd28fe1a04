#pragma once

#include "platform/ui/UIScrollView.h"
#include "platform/ui/UIView.h"

#include <memory>
#include <string>
#include <vector>

class MBProgressHUD;
class TLBImageView;
class TLCBigPhotoLookView;
class UIPageControl;

// Told when the big photo viewer closes; it takes the overlay away.
class TLDBigPhotoLookViewDelegate {
public:
    virtual ~TLDBigPhotoLookViewDelegate() = default;
    virtual void tldBigPhotoLookViewHidden(TLCBigPhotoLookView& view) = 0;
};

// A full-screen overlay paging through pictures given by address. While a big picture loads its page shows the
// caller's small picture, 80 points square in the middle; the current page's big picture then grows to its size
// fitted to the screen. A tap closes it. The caller owns both arrays and keeps them while the overlay shows; the
// overlay holds them weakly. Main thread only.
class TLCBigPhotoLookView : public UIView, public UIScrollViewDelegate {
    TULO_OBJECT(TLCBigPhotoLookView, UIView)
public:
    static constexpr double placeholderSide = 80;
    // Seconds the current picture takes to grow from its placeholder.
    static constexpr double growDuration = 0.5;
    // Seconds a picture takes to shrink back to its thumbnail on closing.
    static constexpr double shrinkDuration = 1.0;

    using Images = std::vector<Ref<UIImage>>;
    using URLs = std::vector<std::string>;

    void initWithFrame(const CGRect& frame) override;
    void setArySmallImages(const std::shared_ptr<const Images>& images) { arySmallImages = images; }
    void setAryBigImgUrl(const std::shared_ptr<const URLs>& urls) { aryBigImgUrl = urls; }
    // Lays the pages out at the index (one beyond the count opens the last) and starts loading. `frames`: each
    // page's thumbnail on the caller's screen in the overlay's coordinates, or none.
    void setCurrentPageIndex(long long index, long long count, const std::vector<CGRect>& frames);
    void viewTaped(UIGestureRecognizer& sender);
    void scrollViewDidScroll(UIScrollView& scrollView) override;

    std::weak_ptr<const Images> arySmallImages;
    std::weak_ptr<const URLs> aryBigImgUrl;
    bool isAllLoadBigImg { true };
    WeakRef<TLDBigPhotoLookViewDelegate> delegate;
    long long intCurrentIndex { 0 };
    long long intPhotoCount { 0 };
    WeakRef<UIScrollView> scrv;
    Ref<UIPageControl> ctrlPage;
    std::vector<CGRect> maryImgFrame;
    // Each page's picture view, by page.
    std::vector<Ref<TLBImageView>> maryBigImg;
    CGRect rectCurrentImgF;

private:
    void loadBigUrlImages(long long index);
    Ref<TLBImageView> makePlaceholder(long long index, const Images& smallImages);
    // The frame of a loaded picture on page `index`: its size fitted to the screen, centred in the page.
    CGRect fittedFrame(const UIImage& image, long long index) const;
    void close();

    Ref<MBProgressHUD> _hud;
};
