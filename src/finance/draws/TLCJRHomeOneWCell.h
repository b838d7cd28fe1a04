#pragma once

#include "src/ui/controls/TLBTableViewCell.h"

#include "platform/core/Json.h"
#include "platform/ui/UICollectionView.h"
#include "platform/ui/UICollectionViewCell.h"
#include "platform/ui/UICollectionViewFlowLayout.h"

#include <optional>
#include <string>
#include <vector>

class TLCOneWGoodInfView;
class TLCSPageControl;
class TLMOneWGoodInf;

// One item of the featured page's draw strip: a goods card that sends its actions to the screen, with the
// countdown of a draw waiting for its reveal.
class TLCGoodCollectionCell : public UICollectionViewCell {
    TULO_OBJECT(TLCGoodCollectionCell, UICollectionViewCell)
public:
    void initWithFrame(const CGRect& frame) override;
    void setVcSuper(const Ref<NSObject>& screen);
    void setIndexPath(const NSIndexPath& path);
    void setModGoodInf(const Ref<TLMOneWGoodInf>& goods);
    // Seconds passed on the service's clock since the reply that listed the draw.
    void setTimePass(double seconds);

    Ref<TLMOneWGoodInf> modGoodInf;
    std::optional<double> timePass;
    WeakRef<NSObject> vcSuper;
    std::optional<NSIndexPath> indexPath;
    Ref<TLCOneWGoodInfView> viewGood;
};

// The featured page's strip of draws: two cards a page, paging sideways, with page dots when there is more than
// one page. The screen hands the elapsed seconds of the draws waiting for their reveal on every tick of its timer;
// only visible items take them. The screen is held weakly. Main thread.
class TLCJRHomeOneWCell : public TLBTableViewCell,
                          public UICollectionViewDataSource,
                          public UICollectionViewDelegateFlowLayout {
    TULO_OBJECT(TLCJRHomeOneWCell, TLBTableViewCell)
public:
    static constexpr const char* itemIdentifier = "collectionIden";

    // Points: the row that holds the strip.
    static double getOneWScrollCellHeight();

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier, const Ref<NSObject>& screen);
    using TLBTableViewCell::initWithStyle;
    void setAryGoods(const std::vector<Ref<TLMOneWGoodInf>>& goods);
    // packageNo to seconds elapsed.
    void setDicTimePass(const Json& timePass);
    void reloadGoodInfWithIndex(long index, const std::vector<Ref<TLMOneWGoodInf>>& goods);

    std::optional<long> numberOfSectionsInCollectionView(UICollectionView& collectionView) override;
    long collectionViewNumberOfItemsInSection(UICollectionView& collectionView, long section) override;
    Ref<UICollectionViewCell> collectionViewCellForItemAtIndexPath(
        UICollectionView& collectionView, const NSIndexPath& indexPath) override;
    std::optional<CGSize> collectionViewLayoutSizeForItemAtIndexPath(
        UICollectionView& collectionView, UICollectionViewLayout& layout, const NSIndexPath& indexPath) override;
    std::optional<UIEdgeInsets> collectionViewLayoutInsetForSectionAtIndex(
        UICollectionView& collectionView, UICollectionViewLayout& layout, long section) override;
    void scrollViewDidEndDecelerating(UIScrollView& scrollView) override;
    void scrollViewDidEndDragging(UIScrollView& scrollView, bool willDecelerate) override;

    std::vector<Ref<TLMOneWGoodInf>> aryGoods;
    Json dicTimePass = Json::object();
    Ref<TLCSPageControl> page;
    Ref<UICollectionView> colV;
    double fltLastOff { 0 };
    WeakRef<NSObject> vcSuper;

private:
    // The elapsed seconds the item of the goods takes: only a draw waiting for its reveal has them.
    std::optional<double> timePassOf(const Ref<TLMOneWGoodInf>& goods) const;
    void updateCurrentPage();
};
