#pragma once

#include "src/discovery/TLXFXBaseCell.h"

class TLBButton;
class TLXFXLiWuTaoModel;

// The gift-shopping block: up to three goods pictures and up to two lines of tags, each tag a page of its own.
// Every picture and the link open the block's page.
class TLXFXLiWuTaoCell : public TLXFXBaseCell {
    TULO_OBJECT(TLXFXLiWuTaoCell, TLXFXBaseCell)
public:
    // The tag buttons carry tags 1 … 12579 and are removed before the next record's are placed.
    static constexpr long long lastTagButtonTag = 12579;

    void initWithStyleReuseIdentifierRootVC(
        UITableViewCellStyle style, const std::string& reuseIdentifier, const Ref<SBViewController>& rootVC) override;
    void setModel(const Ref<SBModel>& model) override;
    void buttonClicked(UIControl& sender);
    void ctrlClicked(UIControl& sender) override;

    Ref<TLXFXLiWuTaoModel> modelLiWu;
    Ref<TLXFXCtrol> ctrlL;
    Ref<TLXFXCtrol> ctrlC;
    Ref<TLXFXCtrol> ctrlR;
};
