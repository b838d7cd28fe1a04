#pragma once

#include "src/account/favourites/TLFShouCangReCommendCell.h"

class TLBImageView;
class TLBLabel;

// A recommended goods of the strip under the empty favourite goods: picture, two lines of name, price. The
// screen opens the product when the tile is selected. Main thread.
class TLFShangPingRecommetCollectionCell : public TLFShouCangReCommendCell {
    TULO_OBJECT(TLFShangPingRecommetCollectionCell, TLFShouCangReCommendCell)
public:
    void initWithFrame(const CGRect& frame) override;
    void initMainView();
    void setModel(const Ref<SBModel>& newModel) override;
    void refreshData() override;

    Ref<TLBImageView> imgvProductImage;
    Ref<TLBLabel> labProductName;
    Ref<TLBLabel> labProductPrice;
};
