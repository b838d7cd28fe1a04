#pragma once

#include "src/home/floors/TLFSYBaseCell.h"

class TLFFloorCarouselTempletView;

// The carousel floor: a main picture (tap index 1) over a strip of small pictures (2 + their row), below the
// floor's header. Main thread.
class TLFSYFloorCarouselCell : public TLFSYBaseCell {
    TULO_OBJECT(TLFSYFloorCarouselCell, TLFSYBaseCell)
public:
    void initWithFrame(const CGRect& frame) override;
    void handleModel(const Ref<NSObject>& model) override;
    void setTapViewBlock(TapViewBlock block) override;
    static CGSize sizeWithModel(const Ref<NSObject>& model);

    const Ref<TLFFloorCarouselTempletView>& carouselView() const { return _carouselView; }

private:
    Ref<TLFFloorCarouselTempletView> _carouselView;
};
