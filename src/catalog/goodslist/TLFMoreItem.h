#pragma once

#include "src/catalog/Forward.h"

#include "platform/ui/UIControl.h"

#include <cstdint>
#include <string>
#include <vector>

class UIImage;
class UIImageView;
class UILabel;

// One action of the more menu, 64 × 64: same brand (0), same price range (1), favourite (2), add to cart (3).
class TLFMoreItem : public UIControl {
    TULO_OBJECT(TLFMoreItem, UIControl)
public:
    // The item's states.
    static constexpr std::int64_t normalClickType = 1;
    static constexpr std::int64_t selectedClickType = 2;
    static constexpr std::int64_t disabledClickType = 4;

    // At the frame's origin, whatever its size; a new item is normal.
    void initWithWithFrame(const CGRect& frame, std::int64_t type, const Ref<UIColor>& backgroundColor);
    // 1 normal, 2 selected, 4 disabled (taps pass to what lies beneath); any other value is only stored.
    void setClickType(std::int64_t type);
    // The selected picture while pressed, the normal one when the press ends.
    void setHighlighted(bool highlighted) override;

    std::int64_t btnType { 0 };
    std::int64_t clickType { 0 };
    Ref<UIImageView> imgvIcon;
    Ref<UILabel> labTitle; // Items 0 and 1 only.
    std::vector<Ref<UIImage>> aryNormalImages;
    std::vector<Ref<UIImage>> arySelectedImages;
    std::vector<Ref<UIImage>> aryDisableImages;
    std::vector<std::string> aryTitles;

private:
    Ref<UIImage> imageOf(const std::vector<Ref<UIImage>>& images) const;
};
