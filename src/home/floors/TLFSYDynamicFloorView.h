#pragma once

#include "src/home/floors/TLFSYBaseCell.h"

#include "src/ui/controls/TLBView.h"

#include "platform/ui/UIControl.h"

class NSTimer;
class TLBImageView;
class TLBLabel;
class TLMDynamicChannelListItem;

// One channel block of the dynamic floor: title, a line of promotion text or goods name, a goods picture and,
// by channel, a price and a badge. Parts a channel does not show stay empty.
class TLFSYDynamicBaseView : public UIControl {
    TULO_OBJECT(TLFSYDynamicBaseView, UIControl)
public:
    void initWithFrame(const CGRect& frame) override;
    virtual void handleModel(const Ref<TLMDynamicChannelListItem>&) { }

    Ref<TLBLabel> labTitle;
    Ref<TLBLabel> labSubTitle;
    Ref<TLBLabel> labPrice;
    Ref<TLBImageView> imgvGoods;
    Ref<TLBLabel> labProms;
    Ref<TLMDynamicChannelListItem> channelItem;

protected:
    // Title, subtitle and (when asked) price labels, in the channel's title colour and title width.
    void buildLabels(const std::string& titleColor, double titleWidth, bool withPrice);
    void buildPicture(const CGRect& frame);
    // Keeps the entry and its title; answers the goods to show, or none for an entry without goods.
    bool fillCommon(const Ref<TLMDynamicChannelListItem>& item, size_t goodsIndex);
};

// The mobile-exclusive block: cycles through its goods every 3 seconds, with the saving against the website.
// The timer reaches the block weakly and stops when the block goes.
class TLFSYZhangShangZhuanXiangView : public TLFSYDynamicBaseView {
    TULO_OBJECT(TLFSYZhangShangZhuanXiangView, TLFSYDynamicBaseView)
public:
    static constexpr double rotationSeconds = 3;

    ~TLFSYZhangShangZhuanXiangView() override;
    void initWithFrame(const CGRect& frame) override;
    void handleModel(const Ref<TLMDynamicChannelListItem>& item) override;
    void updateGoodsInfo();
    void updateGoodsInfoWithIndex(long long index);

    long long goodsIndex { 0 };
    bool isTimerRunning() const;

private:
    void stopTimer();
    Ref<NSTimer> _timer;
};

class TLFSYHaiWaiGouView : public TLFSYDynamicBaseView {
    TULO_OBJECT(TLFSYHaiWaiGouView, TLFSYDynamicBaseView)
public:
    void initWithFrame(const CGRect& frame) override;
    void handleModel(const Ref<TLMDynamicChannelListItem>& item) override;
};

class TLFSYTuloJingXuanView : public TLFSYDynamicBaseView {
    TULO_OBJECT(TLFSYTuloJingXuanView, TLFSYDynamicBaseView)
public:
    void initWithFrame(const CGRect& frame) override;
    void handleModel(const Ref<TLMDynamicChannelListItem>& item) override;

protected:
    void buildBottomPicture();
};

// The group-buy block: the number of buyers in a red badge.
class TLFSYTuanGouView : public TLFSYTuloJingXuanView {
    TULO_OBJECT(TLFSYTuanGouView, TLFSYTuloJingXuanView)
public:
    void initWithFrame(const CGRect& frame) override;
    void handleModel(const Ref<TLMDynamicChannelListItem>& item) override;
};

// The four channel blocks side by side; a block reports 1 to 4 (its channel type + 1).
class TLFSYDynamicFloorView : public TLBView, public TLDSYCellDelegate {
    TULO_OBJECT(TLFSYDynamicFloorView, TLBView)
public:
    static constexpr long long blockTagBase = 201603211203;

    void initWithFrame(const CGRect& frame) override;
    void handleModel(const Ref<NSObject>& model) override;
    void setTapViewBlock(TapViewBlock block) override { blockTap = std::move(block); }
    void controlViewClicked(UIControl& sender);
    static CGSize sizeWithModel(const Ref<NSObject>& model);

    TapViewBlock blockTap;
    Ref<TLFSYZhangShangZhuanXiangView> mobileView;
    Ref<TLFSYHaiWaiGouView> overseasView;
    Ref<TLFSYTuloJingXuanView> selectionView;
    Ref<TLFSYTuanGouView> groupView;
};

// Hosts the dynamic floor; the floor reports its own taps and a header drawn over it stays inert.
class TLFSYDynamicFloorCell : public TLFSYBaseCell {
    TULO_OBJECT(TLFSYDynamicFloorCell, TLFSYBaseCell)
public:
    void initWithFrame(const CGRect& frame) override;
    void handleModel(const Ref<NSObject>& model) override;
    void setTapViewBlock(TapViewBlock block) override;
    static CGSize sizeWithModel(const Ref<NSObject>& model) { return TLFSYDynamicFloorView::sizeWithModel(model); }

    Ref<TLFSYDynamicFloorView> floorView;
};
