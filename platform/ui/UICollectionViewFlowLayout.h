#pragma once

#include "platform/ui/UICollectionView.h"
#include "platform/ui/UICollectionViewLayout.h"

#include <optional>
#include <vector>

enum class UICollectionViewScrollDirection { Vertical = 0, Horizontal = 1 };

// The flow layout's questions to the collection view's delegate, each answered per item or per section in
// place of the layout's own value; nullopt (the default) keeps the layout's value.
class UICollectionViewDelegateFlowLayout : public virtual UICollectionViewDelegate {
public:
    virtual std::optional<CGSize> collectionViewLayoutSizeForItemAtIndexPath(
        UICollectionView&, UICollectionViewLayout&, const NSIndexPath&)
    {
        return std::nullopt;
    }
    virtual std::optional<UIEdgeInsets> collectionViewLayoutInsetForSectionAtIndex(
        UICollectionView&, UICollectionViewLayout&, long section)
    {
        return std::nullopt;
    }
    virtual std::optional<CGFloat> collectionViewLayoutMinimumLineSpacingForSectionAtIndex(
        UICollectionView&, UICollectionViewLayout&, long section)
    {
        return std::nullopt;
    }
    virtual std::optional<CGFloat> collectionViewLayoutMinimumInteritemSpacingForSectionAtIndex(
        UICollectionView&, UICollectionViewLayout&, long section)
    {
        return std::nullopt;
    }
    virtual std::optional<CGSize> collectionViewLayoutReferenceSizeForHeaderInSection(
        UICollectionView&, UICollectionViewLayout&, long section)
    {
        return std::nullopt;
    }
    virtual std::optional<CGSize> collectionViewLayoutReferenceSizeForFooterInSection(
        UICollectionView&, UICollectionViewLayout&, long section)
    {
        return std::nullopt;
    }
};

// Items in lines, sections one after another along the scroll direction. Vertically (horizontally it is the
// same with the axes swapped): each section is its header (the full width, headerReferenceSize's height; none
// when 0), its top inset, lines of items, its bottom inset and its footer. A line holds the items that fit the
// width between the section's left and right insets with at least the interitem spacing between them; the
// line is as high as its tallest item and centres the others in that height; lines are the line spacing
// apart. A line of two or more items spreads them over the whole width with equal gaps; a line of one centres
// it (an item wider than the room starts at the left inset). The content is as wide as the collection view
// and as high as its sections. Changing a setting makes the collection view lay out again.
class UICollectionViewFlowLayout : public UICollectionViewLayout {
    TULO_OBJECT(UICollectionViewFlowLayout, UICollectionViewLayout)
public:
    UICollectionViewScrollDirection scrollDirection() const { return _scrollDirection; }
    void setScrollDirection(UICollectionViewScrollDirection direction);
    // 50 by 50 points.
    CGSize itemSize() const { return _itemSize; }
    void setItemSize(CGSize size);
    // 10 points each: between lines, and between items of one line.
    CGFloat minimumLineSpacing() const { return _minimumLineSpacing; }
    void setMinimumLineSpacing(CGFloat spacing);
    CGFloat minimumInteritemSpacing() const { return _minimumInteritemSpacing; }
    void setMinimumInteritemSpacing(CGFloat spacing);
    UIEdgeInsets sectionInset() const { return _sectionInset; }
    void setSectionInset(const UIEdgeInsets& inset);
    // Only the height counts when scrolling vertically, only the width horizontally.
    CGSize headerReferenceSize() const { return _headerReferenceSize; }
    void setHeaderReferenceSize(CGSize size);
    CGSize footerReferenceSize() const { return _footerReferenceSize; }
    void setFooterReferenceSize(CGSize size);

    void prepareLayout() override;
    CGSize collectionViewContentSize() const override;
    std::vector<UICollectionViewLayoutAttributes> layoutAttributesForElementsInRect(const CGRect& rect) const override;
    std::optional<UICollectionViewLayoutAttributes> layoutAttributesForItemAtIndexPath(
        const NSIndexPath& indexPath) const override;
    std::optional<UICollectionViewLayoutAttributes> layoutAttributesForSupplementaryViewOfKind(
        const std::string& kind, const NSIndexPath& indexPath) const override;

private:
    UICollectionViewScrollDirection _scrollDirection { UICollectionViewScrollDirection::Vertical };
    CGSize _itemSize { 50, 50 };
    CGFloat _minimumLineSpacing { 10 };
    CGFloat _minimumInteritemSpacing { 10 };
    UIEdgeInsets _sectionInset;
    CGSize _headerReferenceSize;
    CGSize _footerReferenceSize;

    std::vector<UICollectionViewLayoutAttributes> _attributes;
    // Where each section's cells start in _attributes, in item order, and how many it has: a banner's strip holds
    // thousands of items, and an index entry per item cost an allocation each at every reload.
    struct SectionCells {
        size_t first { 0 };
        long count { 0 };
    };
    std::vector<SectionCells> _sectionCells;
    CGSize _contentSize;
};
