#pragma once

#include "platform/ui/UIControl.h"
#include "platform/ui/UIView.h"

#include <functional>
#include <string>

class TLBImageView;
class TLBLabel;
class TLBView;
class TLCLoopPageScrollView;
class TLMBrandItem;

// A preview goods tile of a brand sale: its picture over its rush-buy price.
class TLCQGGoodsView : public UIControl {
    TULO_OBJECT(TLCQGGoodsView, UIControl)
public:
    void initWithFrame(const CGRect& frame) override;
    void setImageUrl(const std::string& url, const std::string& title);

    Ref<TLBImageView> goodsImg;
    Ref<TLBLabel> labelPrice;
};

// One brand sale of the brand lists: the banner with the sale's name, a running or coming badge and a live
// countdown, and for brands marked for it up to three preview goods. Taps on the banner (click type 0) and on a
// tile (1) are reported with the remaining time as shown. Set brandsType before the model. Main thread.
class TLFFourBrandsView : public UIView {
    TULO_OBJECT(TLFFourBrandsView, UIView)
public:
    static constexpr long tileTagBase = 100000;

    void initWithFrame(const CGRect& frame) override;
    void setModel(const Ref<TLMBrandItem>& item);
    const Ref<TLMBrandItem>& model() const { return _model; }
    void refreshTimeWithDelayEndTime(long long seconds);
    // "00:00:00" under one second, "3天以上" from three days on, else hours (up to 71), minutes and seconds.
    static std::string getUpdateTimeWithDelayEndTime(long long seconds);
    void loopScrollViewDidSelectIndex(long index);
    void smallGoodsClicked(UIControl& tile);

    Ref<TLCLoopPageScrollView> loopScrollView;
    long long brandsType { 1 };
    std::function<void(const Ref<TLMBrandItem>&, long, const std::string&, long)> blockBrandImgClicked;
    Ref<TLBView> backgroundView;
    Ref<TLBImageView> imgStatusView;
    Ref<TLBLabel> labelTime;
    std::string remainingTime;

private:
    Ref<UIView> createADView();

    Ref<TLMBrandItem> _model;
};
