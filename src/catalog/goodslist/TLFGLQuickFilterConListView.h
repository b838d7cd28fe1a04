#pragma once

#include "src/catalog/Forward.h"

#include "platform/ui/UICollectionView.h"
#include "platform/ui/UIView.h"

#include <functional>
#include <vector>

class UIControl;

// The multi-choice value list under a quick filter pull-down: the condition's hot values as chips, "重置" and
// "确定", over a dimmed area. Marks are written to the query state only by "确定".
class TLFGLQuickFilterConListView : public UIView, public UICollectionViewDataSource, public UICollectionViewDelegate {
    TULO_OBJECT(TLFGLQuickFilterConListView, UIView)
public:
    // Takes the condition (a copy made by the owner), keeps only its hot values in it and builds the view when
    // there is one.
    void setFilterModel(const Ref<TLMFilterCon>& condition);
    void initNessaryView();
    // Applies the marks, calls filterMakeSureBlock and removes the list.
    void makeSureClick(UIControl& sender);
    // Unmarks every value; nothing is applied yet.
    void resetClick(UIControl& sender);
    // Removes the list, then calls filterDismissBlock; marks are not applied.
    void dismissClick(UIControl& sender);

    long collectionViewNumberOfItemsInSection(UICollectionView&, long section) override;
    Ref<UICollectionViewCell> collectionViewCellForItemAtIndexPath(
        UICollectionView& grid, const NSIndexPath& indexPath) override;
    void collectionViewDidSelectItemAtIndexPath(UICollectionView& grid, const NSIndexPath& indexPath) override;

    Ref<TLMFilterCon> filterModel;
    std::vector<Ref<TLMFilterVal>> tempFilterValList;
    bool isReset { false };
    Ref<UICollectionView> clcViewOfFilter;
    std::function<void()> filterMakeSureBlock;
    std::function<void()> filterDismissBlock;
};
