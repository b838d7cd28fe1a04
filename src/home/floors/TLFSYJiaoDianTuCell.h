#pragma once

#include "src/home/floors/TLFSYBaseCell.h"

class TLCLoopPageScrollView;

// The banner floors: a looping picture strip of the floor's openable pictures; a page reports 1 + its index.
// The focus-photo banner draws a header over its top; the daily advert strip never shows one. Main thread.
class TLFSYJiaoDianTuCell : public TLFSYBaseCell {
    TULO_OBJECT(TLFSYJiaoDianTuCell, TLFSYBaseCell)
public:
    void initWithFrame(const CGRect& frame) override;
    void handleModel(const Ref<NSObject>& model) override;
    void setTapViewBlock(TapViewBlock block) override;
    static CGSize sizeWithModel(const Ref<NSObject>& model);

    const Ref<TLCLoopPageScrollView>& loopView() const { return _loopView; }

protected:
    void fillStrip(const Ref<NSObject>& model, bool isDaily);
    void buildStrip(double height);

private:
    Ref<TLCLoopPageScrollView> _loopView;
};

class TLFSYPuTongGuangGaoCell : public TLFSYJiaoDianTuCell {
    TULO_OBJECT(TLFSYPuTongGuangGaoCell, TLFSYJiaoDianTuCell)
public:
    void initWithFrame(const CGRect& frame) override;
    void handleModel(const Ref<NSObject>& model) override;
    static CGSize sizeWithModel(const Ref<NSObject>& model);
};
