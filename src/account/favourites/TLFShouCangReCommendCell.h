#pragma once

#include "platform/ui/UICollectionViewCell.h"

#include <string>

class NSIndexPath;
class SBModel;
class UICollectionView;

// The base of the favourites screen's recommendation tiles, and itself the empty tile. The factory dequeues the
// tile of a cell type (1 goods, 2 shops, anything else empty) from a collection view that has the three tile
// classes registered. Main thread.
class TLFShouCangReCommendCell : public UICollectionViewCell {
    TULO_OBJECT(TLFShouCangReCommendCell, UICollectionViewCell)
public:
    static constexpr const char* goodsIdentifier = "shangPing_Recommend_Identifier";
    static constexpr const char* shopIdentifier = "dianPu_Recommend_Identifier";
    static constexpr const char* emptyIdentifier = "empty_Recommend_Identifier";

    static std::string reuseIdentifierOfType(long cellType);
    static Ref<TLFShouCangReCommendCell> getReCommendCellFromCollectionView(
        UICollectionView& collectionView, const NSIndexPath& indexPath, long cellType);

    // Ignores nothing in the base; the tiles ignore a missing model.
    virtual void setModel(const Ref<SBModel>& newModel) { model = newModel; }
    virtual void refreshData() { }

    Ref<SBModel> model;
};
