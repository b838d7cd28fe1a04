#pragma once

#include "src/account/favourites/TLFShouCangReCommendCell.h"

class TLBImageView;
class TLBLabel;

// A recommended shop tile of the favourites screen's strip: logo and name. Main thread.
class TLFDianPuRecommetCollectionCell : public TLFShouCangReCommendCell {
    TULO_OBJECT(TLFDianPuRecommetCollectionCell, TLFShouCangReCommendCell)
public:
    void initWithFrame(const CGRect& frame) override;
    void initMainView();
    void setModel(const Ref<SBModel>& newModel) override;
    void refreshData() override;

    Ref<TLBImageView> imgvDianPuLogo;
    Ref<TLBLabel> labDianPuName;
};
