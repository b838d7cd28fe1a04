#pragma once

#include "src/home/floors/TLFSYBaseCell.h"

class TLFFloorPhotoTempletView;

// The photo floor: one row of pictures below the floor's header, as high as the floor's picture scale says; a
// picture reports its position from 1. A new row view is built at every configuration. Main thread.
class TLFSYFloorPhotoCell : public TLFSYBaseCell {
    TULO_OBJECT(TLFSYFloorPhotoCell, TLFSYBaseCell)
public:
    void handleModel(const Ref<NSObject>& model) override;
    void setTapViewBlock(TapViewBlock block) override;
    static CGSize sizeWithModel(const Ref<NSObject>& model);
    // W × h / w of a "w*h" scale; 750 × 160 when either part is missing or 0.
    static double scaleHeight(const std::string& imgScale);

    const Ref<TLFFloorPhotoTempletView>& templetView() const { return _templetView; }

protected:
    void buildRow(const Ref<NSObject>& model, double height, long long border, long long perRow,
        const std::vector<std::string>& addresses);

private:
    Ref<TLFFloorPhotoTempletView> _templetView;
};

// The regional activity floor: the same row at the 750:160 ratio, without borders.
class TLFSYAreaHuoDongCell : public TLFSYFloorPhotoCell {
    TULO_OBJECT(TLFSYAreaHuoDongCell, TLFSYFloorPhotoCell)
public:
    void handleModel(const Ref<NSObject>& model) override;
    static CGSize sizeWithModel(const Ref<NSObject>& model);
};
