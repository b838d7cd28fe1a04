#pragma once

#include "platform/ui/UICollectionView.h"
#include "platform/ui/UICollectionViewFlowLayout.h"
#include "platform/ui/UIView.h"

#include <vector>

class SBViewController;

// A drop-down of short titles in four columns over a dimmed backdrop, opened under an anchor row of its owner's
// table (scrolling the table first when the panel would not fit). A chosen item goes to the owner by selector:
// "hiddenGoodTypeList", then "categrySelectedWithIndexPath:" with the item's index path as [section, item], each
// only when the owner answers it. The owner keeps one list for the life of its screen and closes it. Main thread.
class TLCJRMoreList : public UIView, public UICollectionViewDataSource, public UICollectionViewDelegateFlowLayout {
    TULO_OBJECT(TLCJRMoreList, UIView)
public:
    static constexpr const char* cellIdentifier = "OneWinningIden";
    // Points from the top of the owner's view to the anchor row when the list had to scroll the table.
    static constexpr double scrolledAnchorY = 109;

    void initWithFrame(const CGRect& frame, const Ref<SBViewController>& owner);
    using UIView::initWithFrame;

    // Items answer "title". The panel is as tall as its rows (28 points each, plus 40), at most the owner's table
    // less 45, when the grid scrolls.
    void setAryItems(const std::vector<Ref<NSObject>>& items);
    // Opens the list with its top at y in the owner's view, or higher when the table had to scroll.
    void showAtOriginY(double y);
    // Hides the list at once and scrolls the owner's table back to the top.
    void closeAnimation();

    long collectionViewNumberOfItemsInSection(UICollectionView& collectionView, long section) override;
    Ref<UICollectionViewCell> collectionViewCellForItemAtIndexPath(
        UICollectionView& collectionView, const NSIndexPath& indexPath) override;
    void collectionViewDidSelectItemAtIndexPath(
        UICollectionView& collectionView, const NSIndexPath& indexPath) override;

    std::vector<Ref<NSObject>> aryItems;
    Ref<UICollectionView> colVOneW;
    Ref<UIView> viewBG;
    // Points.
    double fltMaxH { 0 };
    WeakRef<SBViewController> vcSuper;
    Ref<UIView> viewMask;

private:
    // Height and top of the list, its backdrop following, then shown.
    void openAt(double y, double height);
    void scrollOwnerTableBy(double offset, std::function<void()> then);
};
