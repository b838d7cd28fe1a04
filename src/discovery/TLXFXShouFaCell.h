#pragma once

#include "src/discovery/TLXFXBaseCell.h"

class TLBButton;
class TLXFXShouFaModel;
class UIScrollView;

// The new-products block: one item per page of a strip the user cannot drag, paged by two arrows; an item
// with a price wears a round price badge. Every item and the link open the block's page.
class TLXFXShouFaCell : public TLXFXBaseCell {
    TULO_OBJECT(TLXFXShouFaCell, TLXFXBaseCell)
public:
    // The item pictures carry tags 1 … 12580 and are removed before the next record's are placed.
    static constexpr long long lastItemTag = 12580;
    static constexpr long long badgeTag = 12579;

    void initWithStyleReuseIdentifierRootVC(
        UITableViewCellStyle style, const std::string& reuseIdentifier, const Ref<SBViewController>& rootVC) override;
    void setModel(const Ref<SBModel>& model) override;
    void butLClicked(UIControl& sender);
    void butRClicked(UIControl& sender);
    void ctrlClicked(UIControl& sender) override;

    Ref<TLXFXShouFaModel> modelShouFa;
    Ref<UIScrollView> scrV;
    Ref<TLBButton> butL;
    Ref<TLBButton> butR;
};
