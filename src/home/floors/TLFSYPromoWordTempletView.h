#pragma once

#include "src/home/content/TLDSYFloorModelDelegate.h"
#include "src/home/floors/TLFSYBaseCell.h"

#include "src/ui/controls/TLBView.h"

#include "platform/ui/UICollectionView.h"
#include "platform/ui/UICollectionViewCell.h"
#include "platform/ui/UICollectionViewFlowLayout.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

class TLBImageView;
class TLBLabel;
class TLCLoopPageScrollView;
class TLMPromoWordListItem;
class TLMShopTempletItem;

// One headline: an optional short red tag, then the words.
class TLFSYPromoWordItemView : public TLBView {
    TULO_OBJECT(TLFSYPromoWordItemView, TLBView)
public:
    static constexpr size_t tagMostCharacters = 6;

    void initWithFrame(const CGRect& frame) override;
    void handelModel(const Ref<TLMPromoWordListItem>& item);

    Ref<TLBLabel> labTag;
    Ref<TLBLabel> labTitle;
};

// The headline strip: a headline picture, then the floor's openable promotion words rolling upwards every 5
// seconds; a word reports its position from 0. Main thread.
class TLFSYPromoWordTempletView : public TLBView, public TLDSYCellDelegate {
    TULO_OBJECT(TLFSYPromoWordTempletView, TLBView)
public:
    // The bundle's headline picture, shown until the floor names its own.
    static constexpr const char* headlineImageName = "shouye_toutiao.png";

    void initWithFrame(const CGRect& frame) override;
    void handleModel(const Ref<NSObject>& model) override;
    void setTapViewBlock(TapViewBlock block) override { blockTap = std::move(block); }
    static CGSize sizeWithModel(const Ref<NSObject>&) { return CGSizeMake(TLFSYBaseCell::screenWidth(), 44); }

    TapViewBlock blockTap;
    Ref<TLBImageView> imgvHeadline;
    Ref<TLCLoopPageScrollView> loopView;

private:
    // What one page draws: the tag word, the words and their colour; nothing for a page without a word.
    using WordLook = std::optional<std::array<std::string, 3>>;
    std::vector<WordLook> _shownWords;
    std::vector<Value> _pages; // The loop's pages, drawn from _shownWords.
};

// One shop card: the category, three goods pictures and the visit count.
class TLFSYMerchantTempletCell : public UICollectionViewCell, public TLDSYCellDelegate {
    TULO_OBJECT(TLFSYMerchantTempletCell, UICollectionViewCell)
public:
    static constexpr const char* reuseIdentifier = "TLFSYMerchantTempletCell";

    void initWithFrame(const CGRect& frame) override;
    // A shop (TLMShopTempletItem); anything else is ignored.
    void handleModel(const Ref<NSObject>& model) override;
    void setTapViewBlock(TapViewBlock) override { }
    static CGSize sizeWithModel(const Ref<NSObject>&) { return CGSizeMake(169, 165); }

    Ref<TLBLabel> labType;
    Ref<TLBImageView> imgvBig;
    Ref<TLBImageView> imgvSmallTop;
    Ref<TLBImageView> imgvSmallBottom;
    Ref<TLBLabel> labVisit;
};

// The shop strip: one card per shop of the floor, scrolling sideways; a card reports its position from 1.
class TLFSYMerchantTempletView : public TLBView,
                                 public TLDSYCellDelegate,
                                 public UICollectionViewDataSource,
                                 public UICollectionViewDelegateFlowLayout {
    TULO_OBJECT(TLFSYMerchantTempletView, TLBView)
public:
    void initWithFrame(const CGRect& frame) override;
    void handleModel(const Ref<NSObject>& model) override;
    void setTapViewBlock(TapViewBlock block) override { blockTap = std::move(block); }
    static CGSize sizeWithModel(const Ref<NSObject>&) { return CGSizeMake(TLFSYBaseCell::screenWidth(), 175); }

    long collectionViewNumberOfItemsInSection(UICollectionView&, long section) override;
    Ref<UICollectionViewCell> collectionViewCellForItemAtIndexPath(UICollectionView&, const NSIndexPath&) override;
    void collectionViewDidSelectItemAtIndexPath(UICollectionView&, const NSIndexPath&) override;

    TapViewBlock blockTap;
    Ref<TLMPromsCMSTempletItem> templetItem;
    Ref<UICollectionView> collectionView;
};

// Hosts the headline strip; a word reports 1 + its position.
class TLFSYPromoWordListCell : public TLFSYBaseCell {
    TULO_OBJECT(TLFSYPromoWordListCell, TLFSYBaseCell)
public:
    void initWithFrame(const CGRect& frame) override;
    void handleModel(const Ref<NSObject>& model) override;
    void setTapViewBlock(TapViewBlock block) override { blockTap = std::move(block); }
    static CGSize sizeWithModel(const Ref<NSObject>& model) { return TLFSYPromoWordTempletView::sizeWithModel(model); }

    Ref<TLFSYPromoWordTempletView> promoWordView;
};

// Hosts the shop strip below the floor's header; a shop reports 1 + its position.
class TLFSYMerchantCell : public TLFSYBaseCell {
    TULO_OBJECT(TLFSYMerchantCell, TLFSYBaseCell)
public:
    void initWithFrame(const CGRect& frame) override;
    void handleModel(const Ref<NSObject>& model) override;
    void setTapViewBlock(TapViewBlock block) override { blockTap = std::move(block); }
    static CGSize sizeWithModel(const Ref<NSObject>& model);

    Ref<TLFSYMerchantTempletView> merchantView;
};
