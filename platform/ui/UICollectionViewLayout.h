#pragma once

#include "platform/core/NSObject.h"
#include "platform/ui/Forward.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/NSIndexPath.h"

#include <optional>
#include <string>
#include <vector>

enum class UICollectionElementCategory { Cell, SupplementaryView };

// The kinds of supplementary view a flow layout places.
inline constexpr const char* UICollectionElementKindSectionHeader = "UICollectionElementKindSectionHeader";
inline constexpr const char* UICollectionElementKindSectionFooter = "UICollectionElementKindSectionFooter";

// Where one cell or supplementary view goes, in the collection view's content coordinates.
struct UICollectionViewLayoutAttributes {
    UICollectionElementCategory representedElementCategory { UICollectionElementCategory::Cell };
    // The supplementary view's kind; empty for a cell.
    std::string representedElementKind;
    NSIndexPath indexPath;
    CGRect frame;
};

// Places a collection view's items. The collection view calls prepareLayout after its data or size changed
// and before it asks for attributes; a subclass computes everything there and answers from what it computed.
// The base places nothing.
class UICollectionViewLayout : public NSObject {
    TULO_OBJECT(UICollectionViewLayout, NSObject)
public:
    // The collection view the layout serves (held weakly), or nullptr.
    Ref<UICollectionView> collectionView() const { return _collectionView.lock(); }

    virtual void prepareLayout();
    virtual CGSize collectionViewContentSize() const;
    // Every element whose frame meets the rect, cells and supplementary views, in no particular order.
    virtual std::vector<UICollectionViewLayoutAttributes> layoutAttributesForElementsInRect(const CGRect& rect) const;
    virtual std::optional<UICollectionViewLayoutAttributes> layoutAttributesForItemAtIndexPath(
        const NSIndexPath& indexPath) const;
    virtual std::optional<UICollectionViewLayoutAttributes> layoutAttributesForSupplementaryViewOfKind(
        const std::string& kind, const NSIndexPath& indexPath) const;
    // Makes the collection view prepare the layout again at its next layout pass.
    virtual void invalidateLayout();

private:
    friend class UICollectionView;
    WeakRef<UICollectionView> _collectionView;
};
