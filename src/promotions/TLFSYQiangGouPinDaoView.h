#pragma once

#include "src/home/content/TLDSYFloorModelDelegate.h"

#include "src/ui/controls/TLBView.h"
#include "src/ui/controls/TLCTimer.h"

#include "platform/ui/UICollectionView.h"
#include "platform/ui/UICollectionViewFlowLayout.h"

class TLBLabel;
class TLFSYControlView;
class TLFSYQiangGouTimeView;
class TLMPromsCMSTempletItem;
class UIControl;

// The home page's rush-buy floor: a red marker, the round's name, a live countdown from the home page's server
// time, an optional promotion link, and a sideways row of goods ending in a "swipe for more" footer. Taps: 0
// the link, 1 + the goods, 999 for a drag 20 points past the end. The countdown stops at zero or with the view.
// Main thread.
class TLFSYQiangGouPinDaoView : public TLBView,
                                public TLDSYCellDelegate,
                                public TLDTimerDelegate,
                                public UICollectionViewDataSource,
                                public UICollectionViewDelegateFlowLayout {
    TULO_OBJECT(TLFSYQiangGouPinDaoView, TLBView)
public:
    static constexpr const char* serverTimeKey = "ShouYeCMSRequestServerTime";
    static constexpr const char* serverTimeFormat = "yyyy-MM-dd HH:mm:ss";
    static constexpr long long dragPastEndIndex = 999;
    static constexpr double dragPastEndPoints = 20;
    static constexpr double footerWidth = 35;

    ~TLFSYQiangGouPinDaoView() override;
    void initWithFrame(const CGRect& frame) override;
    // The same model object again changes nothing.
    void handleModel(const Ref<NSObject>& model) override;
    void setTapViewBlock(TapViewBlock block) override { blockTap = std::move(block); }
    static CGSize sizeWithModel(const Ref<NSObject>& model);
    void tldOpDelayTime(const std::vector<double>& elapsedSeconds) override;
    void controlPromsClicked(UIControl& sender);

    long collectionViewNumberOfItemsInSection(UICollectionView&, long section) override;
    Ref<UICollectionViewCell> collectionViewCellForItemAtIndexPath(UICollectionView&, const NSIndexPath&) override;
    Ref<UICollectionReusableView> collectionViewViewForSupplementaryElementOfKindAtIndexPath(
        UICollectionView&, const std::string& kind, const NSIndexPath&) override;
    std::optional<CGSize> collectionViewLayoutSizeForItemAtIndexPath(
        UICollectionView&, UICollectionViewLayout&, const NSIndexPath&) override;
    std::optional<CGSize> collectionViewLayoutReferenceSizeForFooterInSection(
        UICollectionView&, UICollectionViewLayout&, long section) override;
    void collectionViewDidSelectItemAtIndexPath(UICollectionView&, const NSIndexPath&) override;
    void scrollViewDidEndDragging(UIScrollView& scrollView, bool willDecelerate) override;

    Ref<TLMPromsCMSTempletItem> modelQiangGou_;
    Ref<TLBLabel> labTitle_;
    Ref<TLFSYQiangGouTimeView> timeView_;
    Ref<TLFSYControlView> contrlProms_;
    Ref<UICollectionView> collectionView_;
    Ref<TLCTimer> timer_;
    TapViewBlock blockTap;

private:
    void startCountdown();
};
