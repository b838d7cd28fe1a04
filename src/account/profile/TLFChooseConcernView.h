#pragma once

#include "platform/ui/UICollectionView.h"
#include "platform/ui/UICollectionViewCell.h"
#include "platform/ui/UICollectionViewLayout.h"

#include <string>
#include <vector>

class TLBButtonSmallType31;
class TLDConCernEditCellDelegate;
class TLMPersonFileInfo;
class TLMPersonFileUnit;
class UIControl;

// Places the category buttons in wrapping lines: 15 from the left and top, gaps of 10, a new line whenever a
// button would end within 15 of the right edge. The content reaches 15 below the last line, so options below the
// sheet's area scroll into view.
class ConCernLayout : public UICollectionViewLayout {
    TULO_OBJECT(ConCernLayout, UICollectionViewLayout)
public:
    void prepareLayout() override;
    CGSize collectionViewContentSize() const override;
    std::vector<UICollectionViewLayoutAttributes> layoutAttributesForElementsInRect(const CGRect& rect) const override;
    std::optional<UICollectionViewLayoutAttributes> layoutAttributesForItemAtIndexPath(
        const NSIndexPath& indexPath) const override;
    // The item frames of the options, in list order.
    std::vector<CGRect> commputeRect() const;

    Ref<TLMPersonFileInfo> modelPersonFileInfo;
    std::vector<CGRect> maryRect;
};

// One category of the chooser: a toggle button, red and ticked while chosen.
class TLFConCernBtnCell : public UICollectionViewCell {
    TULO_OBJECT(TLFConCernBtnCell, UICollectionViewCell)
public:
    void initWithFrame(const CGRect& frame) override;
    void initMainViews();
    void setModelPersonFileUnit(const Ref<TLMPersonFileUnit>& unit);
    void setIndexPath(const NSIndexPath& path) { indexPath = path; }
    void setDelegateBtnClicked(const WeakRef<TLDConCernEditCellDelegate>& delegate) { delegateBtnClicked = delegate; }
    void btnClicked(UIControl& sender);

    Ref<TLMPersonFileUnit> modelPersonFileUnit;
    NSIndexPath indexPath;
    WeakRef<TLDConCernEditCellDelegate> delegateBtnClicked;
    Ref<TLBButtonSmallType31> btnConcern;
};

// The followed-categories chooser of the profile's bottom sheet: every option as a toggle button. Taps only
// change the local choice through the delegate. Main thread.
class TLFChooseConcernView : public UIView, public UICollectionViewDataSource, public UICollectionViewDelegate {
    TULO_OBJECT(TLFChooseConcernView, UIView)
public:
    static constexpr const char* strConCernIdentify = "strConCernIdentify";

    void initWithFrame(const CGRect& frame) override;
    void initMainViews();
    void setModelPersonFileInfo(const Ref<TLMPersonFileInfo>& info);
    void setDelegateBtnClicked(const WeakRef<TLDConCernEditCellDelegate>& delegate) { delegateBtnClicked = delegate; }

    long collectionViewNumberOfItemsInSection(UICollectionView& collectionView, long section) override;
    Ref<UICollectionViewCell> collectionViewCellForItemAtIndexPath(
        UICollectionView& collectionView, const NSIndexPath& indexPath) override;

    Ref<TLMPersonFileInfo> modelPersonFileInfo;
    WeakRef<TLDConCernEditCellDelegate> delegateBtnClicked;
    Ref<UICollectionView> collectionView;
    Ref<ConCernLayout> layout;
};
