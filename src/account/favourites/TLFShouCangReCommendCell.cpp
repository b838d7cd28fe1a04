/*
 * Maps a cell type to its tile's reuse identifier and dequeues that tile; the caller then sets the
 * model and calls refreshData.
 */
#include "src/account/favourites/TLFShouCangReCommendCell.h"

#include "src/foundation/SBModel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UICollectionView.h"

TULO_REGISTER_CLASS(TLFShouCangReCommendCell)

std::string TLFShouCangReCommendCell::reuseIdentifierOfType(long cellType)
{
    if (cellType == 1)
        return goodsIdentifier;
    if (cellType == 2)
        return shopIdentifier;
    return emptyIdentifier;
}

Ref<TLFShouCangReCommendCell> TLFShouCangReCommendCell::getReCommendCellFromCollectionView(
    UICollectionView& collectionView, const NSIndexPath& indexPath, long cellType)
{
    // The result is null when the dequeued cell is not one of these tiles.
    return std::dynamic_pointer_cast<TLFShouCangReCommendCell>(
        collectionView.dequeueReusableCellWithReuseIdentifier(reuseIdentifierOfType(cellType), indexPath));
}
