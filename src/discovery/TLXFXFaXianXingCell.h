#pragma once

#include "src/discovery/TLXFXBaseCell.h"

class TLXFXFaXianXingModel;

// The discovery block: a wide picture, a theme line and a short description of up to three lines. The
// picture and the link open the block's page.
class TLXFXFaXianXingCell : public TLXFXBaseCell {
    TULO_OBJECT(TLXFXFaXianXingCell, TLXFXBaseCell)
public:
    void initWithStyleReuseIdentifierRootVC(
        UITableViewCellStyle style, const std::string& reuseIdentifier, const Ref<SBViewController>& rootVC) override;
    void setModel(const Ref<SBModel>& model) override;
    void ctrlClicked(UIControl& sender) override;

    Ref<TLXFXFaXianXingModel> modelFaXianXing;
    Ref<TLXFXCtrol> ctrl;
    Ref<UILabel> labBigTitle;
    Ref<UILabel> labSmallTitle;
};
