#pragma once

#include "src/ui/controls/Forward.h"

#include "platform/ui/UIView.h"

#include <cstdint>
#include <string>
#include <vector>

// A row of 5-point dots (images, or round colour dots when both colours are set) with a caption line above,
// built once at the first setCurrentPage: set the page count and the style before it. Main thread only.
class TLCarouselPageControl : public UIView {
    TULO_OBJECT(TLCarouselPageControl, UIView)
public:
    // Dots "movie_lunboRed.png" (current) and "movie_lunboGray.png".
    void initWithFrame(const CGRect& frame) override;

    // Store the name and load the bundle image of that name as the current or other dot.
    void setActiveImageName(const std::string& name);
    void setInactiveImageName(const std::string& name);
    // Store the colour and drop the image of that kind, so that colour dots show.
    void setActiveColor(const Ref<UIColor>& color);
    void setInactiveColor(const Ref<UIColor>& color);
    // Builds the dots on the first call, then paints them and shows the page's caption (none past the texts).
    void setCurrentPage(long page);
    long currentPage() const { return _currentPage; }

    Ref<UIImage> activeImage;
    Ref<UIImage> inactiveImage;
    std::vector<Ref<UIImageView>> imageViewArray;
    Ref<UILabel> textLabel;
    // True until the dots are built.
    bool fist { true };
    // Where the row starts: 1 at the left, 2 at the right, 0 centred in the control, any other centred in 320.
    std::int32_t pageStyle { 0 };
    long numberOfPages { 0 };
    // One caption per page; no caption while empty.
    std::vector<std::string> textArray;
    std::string activeImageName;
    std::string inactiveImageName;
    Ref<UIColor> activeColor;
    Ref<UIColor> inactiveColor;

private:
    void buildDots();

    long _currentPage { 0 };
};
