#pragma once

#include "src/ui/controls/TLBView.h"

#include "platform/ui/UICollectionView.h"
#include "platform/ui/UICollectionViewFlowLayout.h"

#include <functional>
#include <vector>

class TLMImgListItem;

// A fixed grid of pictures, rowItems a row, each itemSize high with a 1-point separator at its right; a tapped
// picture is reported with its index. Main thread.
class GroupAverView : public TLBView, public UICollectionViewDataSource, public UICollectionViewDelegateFlowLayout {
    TULO_OBJECT(GroupAverView, TLBView)
public:
    static constexpr const char* cellIdentifier = "GroupAverViewCell";

    static Ref<GroupAverView> createAverViewWithFrame(const CGRect& frame, CGSize itemSize, long long rowItems);
    void initWithFrame(const CGRect& frame, CGSize itemSize, long long rowItems);
    // Stores the pictures and reloads the grid.
    void setAryDataList(const std::vector<Ref<TLMImgListItem>>& list);
    const std::vector<Ref<TLMImgListItem>>& aryDataList() const { return _aryDataList; }
    void setCellClickedBlock(std::function<void(const Ref<TLMImgListItem>&, long)> block)
    {
        CellClickedBlock = std::move(block);
    }

    long collectionViewNumberOfItemsInSection(UICollectionView&, long section) override;
    Ref<UICollectionViewCell> collectionViewCellForItemAtIndexPath(UICollectionView&, const NSIndexPath&) override;
    std::optional<CGSize> collectionViewLayoutSizeForItemAtIndexPath(
        UICollectionView&, UICollectionViewLayout&, const NSIndexPath&) override;
    void collectionViewDidSelectItemAtIndexPath(UICollectionView&, const NSIndexPath&) override;

    CGSize itemSize;
    long long rowItems { 1 };
    Ref<UICollectionView> collectionView;
    std::function<void(const Ref<TLMImgListItem>&, long)> CellClickedBlock;

private:
    std::vector<Ref<TLMImgListItem>> _aryDataList;
};
