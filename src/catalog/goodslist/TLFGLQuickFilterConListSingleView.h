#pragma once

#include "src/catalog/Forward.h"

#include "platform/ui/UICollectionView.h"
#include "platform/ui/UIView.h"

#include <functional>
#include <string>
#include <vector>

class UIControl;

// The single-choice value list of the favourites list's quick filter: a tap applies at once, and a tap on the
// current choice undoes it.
class TLFGLQuickFilterConListSingleView : public UIView,
                                          public UICollectionViewDataSource,
                                          public UICollectionViewDelegate {
    TULO_OBJECT(TLFGLQuickFilterConListSingleView, UIView)
public:
    void setFilterModel(const Ref<TLMFilterCon>& condition);
    void initNessaryView();
    // Applies the marks, calls filterMakeSureSingleBlock with the text ("" when the tap undid the choice) and
    // removes the list.
    void makeSureClick(const std::string& text);
    void dismissClick(UIControl& sender);

    long collectionViewNumberOfItemsInSection(UICollectionView&, long section) override;
    Ref<UICollectionViewCell> collectionViewCellForItemAtIndexPath(
        UICollectionView& grid, const NSIndexPath& indexPath) override;
    // The value becomes the only marked one and its pinyin the result text.
    void collectionViewDidSelectItemAtIndexPath(UICollectionView& grid, const NSIndexPath& indexPath) override;

    Ref<TLMFilterCon> filterModel;
    std::vector<Ref<TLMFilterVal>> tempFilterValList;
    Ref<UICollectionView> clcViewOfFilter;
    std::function<void(const std::string& text)> filterMakeSureSingleBlock;
    std::function<void()> filterDismissSingleBlock;
};
