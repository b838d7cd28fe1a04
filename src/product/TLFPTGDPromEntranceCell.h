#pragma once

#include "src/product/TLFPTGoodsDetailBaseCell.h"

#include <vector>

// The "促销" row: up to three promotions of the SKU, one per kind, each a small red tag and a line of text.
class TLFPTGDPromEntranceCell : public TLFPTGoodsDetailBaseCell {
    TULO_OBJECT(TLFPTGDPromEntranceCell, TLFPTGoodsDetailBaseCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // The row data is the inventory reply's promotion list; the same list again (the same promotions in the
    // same order) is not laid out again.
    void handleProms(const std::vector<Ref<TLMPTGDProm>>& proms);
    double cellHeightWithProms(const std::vector<Ref<TLMPTGDProm>>& proms);

    // The first promotion of each kind, kinds in order of first appearance, at most three.
    static std::vector<Ref<TLMPTGDProm>> filterPromListAry(const std::vector<Ref<TLMPTGDProm>>& proms);

    static constexpr long long promViewTag = 1608271647; // + the promotion's place; tag and text carry it.

private:
    std::vector<Ref<TLMPTGDProm>> proms_;
    bool hasProms_ { false };
};
