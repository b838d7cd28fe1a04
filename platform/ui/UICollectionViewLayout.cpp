/*
 * Supplies the answers of a layout that places nothing: a zero content size, no elements and
 * nullopt for each lookup.
 */
#include "platform/ui/UICollectionViewLayout.h"

#include "platform/core/Registration.h"
#include "platform/ui/UICollectionView.h"

TULO_REGISTER_CLASS(UICollectionViewLayout)

void UICollectionViewLayout::prepareLayout() { }

CGSize UICollectionViewLayout::collectionViewContentSize() const { return CGSizeZero; }

std::vector<UICollectionViewLayoutAttributes> UICollectionViewLayout::layoutAttributesForElementsInRect(
    const CGRect&) const
{
    return {};
}

std::optional<UICollectionViewLayoutAttributes> UICollectionViewLayout::layoutAttributesForItemAtIndexPath(
    const NSIndexPath&) const
{
    return std::nullopt;
}

std::optional<UICollectionViewLayoutAttributes> UICollectionViewLayout::layoutAttributesForSupplementaryViewOfKind(
    const std::string&, const NSIndexPath&) const
{
    return std::nullopt;
}

// With no live collection view this does nothing, so a layout can be configured before it is
// attached to one.
void UICollectionViewLayout::invalidateLayout()
{
    if (auto collectionView = this->collectionView())
        collectionView->layoutDidInvalidate();
}
