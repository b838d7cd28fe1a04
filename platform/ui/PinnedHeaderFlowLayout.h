#pragma once

#include "platform/ui/UICollectionViewFlowLayout.h"

// A vertical flow layout whose section headers stay at the top of the visible area, `pinOffset` points below the
// content offset, while their section scrolls past: a header's y is the content offset's y plus the pin offset,
// kept between its section's top and the section's bottom less the header's height. The positions follow the
// offset at every layout pass, so they change as the view scrolls without preparing the layout again.
class PinnedHeaderFlowLayout : public UICollectionViewFlowLayout {
    TULO_OBJECT(PinnedHeaderFlowLayout, UICollectionViewFlowLayout)
public:
    // Points.
    double pinOffset() const { return _pinOffset; }
    void setPinOffset(double offset);

    void prepareLayout() override;
    std::vector<UICollectionViewLayoutAttributes> layoutAttributesForElementsInRect(const CGRect& rect) const override;
    std::optional<UICollectionViewLayoutAttributes> layoutAttributesForSupplementaryViewOfKind(
        const std::string& kind, const NSIndexPath& indexPath) const override;

private:
    struct Section {
        CGFloat top { 0 };
        CGFloat bottom { 0 };
        std::optional<UICollectionViewLayoutAttributes> header;
    };
    // The header where it stays for the current content offset.
    UICollectionViewLayoutAttributes pinned(const Section& section) const;

    double _pinOffset { 0 };
    std::vector<Section> _sections;
};
