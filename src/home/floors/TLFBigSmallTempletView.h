#pragma once

#include "src/ui/controls/TLBView.h"

#include "platform/core/Value.h"

#include <functional>
#include <vector>

class TLBImageView;

// The order of a big-small block's slots: the big picture first at the left, or last at the right.
enum TLBigSmallSeqType : long long { TLBigSmallSeqTypeBigFirst = 1, TLBigSmallSeqTypeBigLast = 2 };
// Which separator lines a big-small block draws: none; inner, top and bottom; inner only; inner and top; inner
// and bottom. Other non-zero values draw the inner lines only.
enum TLBigSmallBorderType : long long {
    TLBigSmallBorderNone = 0,
    TLBigSmallBorderAll = 1,
    TLBigSmallBorderInner = 2,
    TLBigSmallBorderInnerTop = 3,
    TLBigSmallBorderInnerBottom = 4,
};

// A one-device-pixel separator of the picture blocks.
class TLFBigSmallLineView : public TLBView {
    TULO_OBJECT(TLFBigSmallLineView, TLBView)
public:
    void initWithFrame(const CGRect& frame) override;
};

// One big picture beside a block of small ones, every picture a tappable slot reporting its index from 0. The
// layout and lines follow the frame the view has when the order and border type are set. Main thread.
class TLFBigSmallTempletView : public TLBView {
    TULO_OBJECT(TLFBigSmallTempletView, TLBView)
public:
    static constexpr long long slotTagBase = 201603151348;
    static constexpr double defaultBigPercent = 0.4;

    // Builds the subclass's slots in order 1.
    void initWithFrame(const CGRect& frame) override;

    long long enumSeqType() const { return _enumSeqType; }
    void setEnumSeqType(long long seqType);
    long long enumBorderDisplayType() const { return _enumBorderDisplayType; }
    void setEnumBorderDisplayType(long long borderType);
    double fltBigPercent { defaultBigPercent };
    std::function<void(long long)> BlockTap;
    void setBlockTap(std::function<void(long long)> block) { BlockTap = std::move(block); }

    // Pictures (images) or addresses (texts), slot by slot; an empty text clears its slot, other values leave it.
    // The base view has no slots.
    void setImageList(const std::vector<Value>& images);
    // The list last handed over.
    const std::vector<Value>& imageList() const { return _imageList; }
    Ref<TLBImageView> imgvWithIndex(long long index) const;
    void imgvClicked(long long index);

    // Screen width by screen width / 1.875.
    static CGSize templateSize();
    // Points of one device pixel.
    static double onePixel();

protected:
    virtual long long slotCount() const { return 0; }
    virtual std::vector<CGRect> slotFrames() const { return {}; }
    virtual std::vector<CGRect> innerLineFrames() const { return {}; }
    // The view's height, the big picture's width and the small block's width.
    struct Split {
        double height;
        double big;
        double small;
    };
    Split split() const;
    void buildSlots();
    void layoutSlots();

private:
    void addLine(const CGRect& frame);

    long long _enumSeqType { TLBigSmallSeqTypeBigFirst };
    long long _enumBorderDisplayType { TLBigSmallBorderNone };
    std::vector<Ref<TLBImageView>> _slots;
    std::vector<Value> _imageList;
};

class TLFBigSmall3Templet : public TLFBigSmallTempletView {
    TULO_OBJECT(TLFBigSmall3Templet, TLFBigSmallTempletView)
public:
    using TLFBigSmallTempletView::initWithFrame;
    void initWithFrame(const CGRect& frame, long long templetType);

protected:
    long long slotCount() const override { return 3; }
    std::vector<CGRect> slotFrames() const override;
    std::vector<CGRect> innerLineFrames() const override;
};

class TLFBigSmall4Templet : public TLFBigSmallTempletView {
    TULO_OBJECT(TLFBigSmall4Templet, TLFBigSmallTempletView)
public:
    using TLFBigSmallTempletView::initWithFrame;
    // A share of 0 or below keeps the default.
    void initWithFrame(const CGRect& frame, long long templetType, double bigPercent);

protected:
    long long slotCount() const override { return 4; }
    std::vector<CGRect> slotFrames() const override;
    std::vector<CGRect> innerLineFrames() const override;
};

class TLFBigSmall5Templet : public TLFBigSmallTempletView {
    TULO_OBJECT(TLFBigSmall5Templet, TLFBigSmallTempletView)
public:
    using TLFBigSmallTempletView::initWithFrame;
    // The share is taken whatever its value.
    void initWithFrame(const CGRect& frame, long long templetType, double bigPercent);

protected:
    long long slotCount() const override { return 5; }
    std::vector<CGRect> slotFrames() const override;
    std::vector<CGRect> innerLineFrames() const override;
};
