#pragma once

#include "src/promotions/channel/TLFQGSYBaseCell.h"

class TLBImageView;

// One full-width picture of a picture floor with one picture a row; it takes no taps.
class TLQGSYSingleImageCell : public TLFQGSYBaseCell {
    TULO_OBJECT(TLQGSYSingleImageCell, TLFQGSYBaseCell)
public:
    void initSubviews() override;
    static CGSize getSizeWithModel(const Ref<NSObject>& model);
    void handleModel(const Ref<NSObject>& model) override;

    Ref<TLBImageView> imgView;
};
