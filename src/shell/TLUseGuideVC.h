#pragma once

#include "src/ui/base/SBViewController.h"

#include "platform/ui/UIScrollView.h"

class UIPageControl;

// The first-use guide: four full-screen picture pages; the enter button on the last page, or a swipe past it,
// slides the guide away. Its view lies over the window's root view; the app delegate keeps the screen until
// the hint beneath it has gone.
class TLUseGuideVC : public SBViewController {
    TULO_OBJECT(TLUseGuideVC, SBViewController)
public:
    static constexpr long pageCount = 4;
    static constexpr double exitSeconds = 0.3;
    // The enter button shows only a picture.
    static constexpr const char* enterLabel = "进入";

    void viewDidLoad() override;
    // Runs once: fades the guide out to the left, then removes its view.
    void enterBtnClicked();
    void scrollViewDidScroll(UIScrollView& scrollView) override;

    long totalPage { pageCount };
    bool isAnimated { false };
    Ref<UIPageControl> pageC;
    Ref<UIScrollView> scrollView;
};
