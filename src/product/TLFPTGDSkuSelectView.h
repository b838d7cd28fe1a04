#pragma once

#include "src/product/Forward.h"
#include "src/product/TLCSkuView.h"
#include "src/ui/controls/Forward.h"

#include "platform/core/Json.h"
#include "platform/ui/UICollectionReusableView.h"
#include "platform/ui/UICollectionViewCell.h"
#include "platform/ui/UICollectionViewFlowLayout.h"
#include "platform/ui/UIView.h"

#include <string>

class TLCActionSheet;
class TLFPTGDBottomView;
class TLFPTGDShuLiangView;
class TLFPTGDSkuSelectView;
class TLFPTGoodsDetailController;

// Hears of a SKU the attribute choice resolved to.
class TLDPTGDSkuSelectView {
public:
    virtual ~TLDPTGDSkuSelectView() = default;
    virtual void skuSelectView(TLFPTGDSkuSelectView& view, const std::string& skuId) = 0;
};

// Picture, price and stock line at the top of the SKU sheet; 80 high.
class TLFPTGDSkuSelectHeaderView : public UIView {
    TULO_OBJECT(TLFPTGDSkuSelectHeaderView, UIView)
public:
    void initWithFrame(const CGRect& frame) override;
    void setImageUrl(const std::string& url, const std::string& goodsPrice, const std::string& stockNumDesc);

    Ref<TLBImageView> imgGoods;
    Ref<TLBLabel> labPrice;
    Ref<TLBLabel> labStock;
};

// The 44-point title of the warranty and matching-goods sections.
class TLFPTGDSkuSelectReusableTitleView : public UICollectionReusableView {
    TULO_OBJECT(TLFPTGDSkuSelectReusableTitleView, UICollectionReusableView)
public:
    void initWithFrame(const CGRect& frame) override;
    Ref<TLBLabel> labTitle;
    Ref<TLBLabel> labSubTitle;
};

// The contract plan's text.
class TLFPTGDSkuSelectTpInfoCell : public UICollectionViewCell {
    TULO_OBJECT(TLFPTGDSkuSelectTpInfoCell, UICollectionViewCell)
public:
    static constexpr double cellHeight = 28;
    void initWithFrame(const CGRect& frame) override;
    void setStrTpInfo(const std::string& text);
    Ref<TLBLabel> labTpInfo;
};

// The quantity stepper; one for the cell's life.
class TLFPTGDSkuSelectShuLiangCell : public UICollectionViewCell {
    TULO_OBJECT(TLFPTGDSkuSelectShuLiangCell, UICollectionViewCell)
public:
    static constexpr double cellHeight = 45;
    void initWithFrame(const CGRect& frame) override;
    // Hands the cell's page model to the stepper first, then the three values.
    void setStockNum(long long stockNum, const std::string& stockNumDesc, long long goodsMaxCount);
    Ref<TLMPTGDModel> modelPTGD;
    Ref<TLFPTGDShuLiangView> viewShuLiang;
};

// "手机号码" with the chosen number in a read-only field and an arrow.
class TLFPTGDSkuSelectTeleNumCell : public UICollectionViewCell {
    TULO_OBJECT(TLFPTGDSkuSelectTeleNumCell, UICollectionViewCell)
public:
    static constexpr double cellHeight = 44;
    void initWithFrame(const CGRect& frame) override;
    void setStrTele(const std::string& number);
    Ref<TLBTextField> textTele;
};

// One extended warranty, with the special-offer badge for type 1.
class TLFPTGDSkuSelectWarrantyCell : public UICollectionViewCell {
    TULO_OBJECT(TLFPTGDSkuSelectWarrantyCell, UICollectionViewCell)
public:
    static constexpr double cellHeight = 40;
    void initWithFrame(const CGRect& frame) override;
    void handleData(const TLMPTGDWarranty& warranty);
    void setIsChecked(bool checked);
    bool isChecked { false };
    Ref<UIImageView> imgBadge;
    Ref<TLBLabel> labName;
    Ref<TLBLabel> labPrice;
};

// One matching goods: picture, the saving along its foot, price and name.
class TLFPTGDSkuSelectSuitCell : public UICollectionViewCell {
    TULO_OBJECT(TLFPTGDSkuSelectSuitCell, UICollectionViewCell)
public:
    static double cellHeight();
    void initWithFrame(const CGRect& frame) override;
    // Shows the saving only on a checked suit with a saving above 0; set the check first.
    void handleData(const TLMPTGDSuit& suit);
    void setIsChecked(bool checked);
    bool isChecked { false };
    Ref<TLBImageView> imgGoods;
    Ref<TLBLabel> labSave;
    Ref<TLBLabel> labPrice;
    Ref<TLBLabel> labName;
};

// The goods page's bottom sheet for completing a purchase choice: SKU attributes, the contract plan and phone
// number, the quantity, an extended warranty and matching goods, under the picture, price and stock and over the
// page's buy buttons. It reads and writes the page model; a newly resolved SKU goes to the delegate, which loads
// its stock and reloads the sheet. Main thread only.
class TLFPTGDSkuSelectView : public UIView, public UICollectionViewDataSource, public UICollectionViewDelegateFlowLayout {
    TULO_OBJECT(TLFPTGDSkuSelectView, UIView)
public:
    // The sections, in order.
    enum Section : long { ShuXing = 0, TpInfo, ShuLiang, TeleNum, Warranty, Suit, SectionCount };
    static constexpr const char* updateBottomViewNotification = "PTGDUpdateBottomViewNotiName";

    // Header, collection view and the bottom bar, first laid out with add to cart and buy now.
    void initWithFrame(const CGRect& frame) override;
    // Keeps the model, fills the header, takes a copy of the SKU dictionary and reloads.
    void reloadDataWithModel(const Ref<TLMPTGDModel>& model, const TLSkuDict& skuData);
    // The bar's mask for the sheet from the page model.
    void updateBottomView();
    // Brings the first warranty to the top, animated, when there is one.
    void scrollToWarrantyPosition();

    long collectionViewNumberOfItemsInSection(UICollectionView&, long section) override;
    Ref<UICollectionViewCell> collectionViewCellForItemAtIndexPath(UICollectionView&, const NSIndexPath&) override;
    std::optional<long> numberOfSectionsInCollectionView(UICollectionView&) override;
    Ref<UICollectionReusableView> collectionViewViewForSupplementaryElementOfKindAtIndexPath(
        UICollectionView&, const std::string& kind, const NSIndexPath&) override;
    void collectionViewDidSelectItemAtIndexPath(UICollectionView&, const NSIndexPath&) override;
    std::optional<CGSize> collectionViewLayoutSizeForItemAtIndexPath(
        UICollectionView&, UICollectionViewLayout&, const NSIndexPath&) override;
    std::optional<UIEdgeInsets> collectionViewLayoutInsetForSectionAtIndex(
        UICollectionView&, UICollectionViewLayout&, long section) override;
    std::optional<CGFloat> collectionViewLayoutMinimumLineSpacingForSectionAtIndex(
        UICollectionView&, UICollectionViewLayout&, long section) override;
    std::optional<CGFloat> collectionViewLayoutMinimumInteritemSpacingForSectionAtIndex(
        UICollectionView&, UICollectionViewLayout&, long section) override;
    std::optional<CGSize> collectionViewLayoutReferenceSizeForHeaderInSection(
        UICollectionView&, UICollectionViewLayout&, long section) override;

    Ref<TLFPTGDSkuSelectHeaderView> viewHeader;
    WeakRef<TLDPTGDSkuSelectView> delegate;
    WeakRef<TLFPTGoodsDetailController> vcGoodsDetail;
    Ref<TLMPTGDModel> modelPTGD;
    TLSkuDict mdicSkuView;
    Ref<TLCSkuView> skuView;
    double fltSkuViewH { 0 };
    Ref<UICollectionView> collectionView;
    Ref<TLFPTGDBottomView> viewBottom;

private:
    void skuViewReported(const std::optional<std::string>& skuId, const std::string& values,
        const std::string& missing, double height);
    Ref<TLCSkuView> makeSkuView(double height);
    void openPhoneNumberPicker();
    void choiceChanged();
    bool hasTeleId() const;
    long warrantyCount() const;
    long suitCount() const;
    // Kept while it is shown, so that a confirmed number can close it.
    WeakRef<TLCActionSheet> _phoneSheet;
};
