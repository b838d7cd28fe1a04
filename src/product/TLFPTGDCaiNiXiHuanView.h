#pragma once

#include "src/product/TLFPTGoodsDetailBaseCell.h"
#include "src/ui/controls/Forward.h"
#include "src/ui/controls/TLBScrollView.h"
#include "src/ui/controls/TLBView.h"

#include "platform/ui/UIScrollView.h"

#include <functional>
#include <vector>

class TLMBigDataProductInfo;

// Hears which guess-you-like tile was tapped.
class TLFPTGDCaiNiXiHuanViewDelegate {
public:
    virtual ~TLFPTGDCaiNiXiHuanViewDelegate() = default;
    virtual void caiNiXiHuanViewDidSelectSubGoodsWithIndex(long long index) = 0;
};

// One recommended product: picture, price and name.
class TLFPTGDCaiNiXiHuanGoodsView : public TLBView {
    TULO_OBJECT(TLFPTGDCaiNiXiHuanGoodsView, TLBView)
public:
    void initWithFrame(const CGRect& frame) override;
    void setModelBigData(const Ref<TLMBigDataProductInfo>& model);

    Ref<TLMBigDataProductInfo> modelBigData;
    Ref<TLBImageView> imgGoods;
    Ref<TLBLabel> labPrice;
    Ref<TLBLabel> labTitle;
};

// The paged tile area: 18 tiles, six to a page in two rows of three.
class TLFPTGDCaiNiXiHuanScrollView : public TLBScrollView {
    TULO_OBJECT(TLFPTGDCaiNiXiHuanScrollView, TLBScrollView)
public:
    void initWithFrame(const CGRect& frame, const Ref<NSObject>& target) override;
    // The first 18 products go to the tiles; the content is as many screens wide as pages are filled.
    void setArrData(const std::vector<Ref<TLMBigDataProductInfo>>& products);
    void tileTapped(UIGestureRecognizer& recognizer);

    static constexpr long long tileTagBase = 1608081150;
    static constexpr size_t tileCount = 18;

    std::vector<Ref<TLMBigDataProductInfo>> arrData;
    std::function<void(long long)> blockGoodsClick; // The tapped tile's index, with or without a product.
};

// The guess-you-like block: a title, the tile pages and their dots.
class TLFPTGDCaiNiXiHuanView : public UIView, public UIScrollViewDelegate {
    TULO_OBJECT(TLFPTGDCaiNiXiHuanView, UIView)
public:
    void initWithFrame(const CGRect& frame, const std::string& title);
    void setArrData(const std::vector<Ref<TLMBigDataProductInfo>>& products);
    // Title 36, two tile rows with a gap, dots 26.
    static double viewHight();
    void scrollViewDidScroll(UIScrollView& scrollView) override;

    std::vector<Ref<TLMBigDataProductInfo>> arrData;
    WeakRef<TLFPTGDCaiNiXiHuanViewDelegate> delegate;
    Ref<TLFPTGDCaiNiXiHuanScrollView> scrvCaiNiXiHuan;
    Ref<UIPageControl> pageControl;
};

// The "猜你喜欢" row at the end of the goods page: the block, reporting a tile tap as blockTapAction(index).
class TLFPTGDCaiNiXiHuanCell : public TLFPTGoodsDetailBaseCell, public TLFPTGDCaiNiXiHuanViewDelegate {
    TULO_OBJECT(TLFPTGDCaiNiXiHuanCell, TLFPTGoodsDetailBaseCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // The recommended products; the same list again is not handed on.
    void handleProducts(const std::vector<Ref<TLMBigDataProductInfo>>& products);
    double cellHeightWithModel(const Ref<NSObject>& data) override;
    void caiNiXiHuanViewDidSelectSubGoodsWithIndex(long long index) override;

    Ref<TLFPTGDCaiNiXiHuanView> viewCaiNiXiHuan;

private:
    std::vector<Ref<TLMBigDataProductInfo>> products_;
    bool hasProducts_ { false };
};
