#pragma once

#include "src/finance/fixedincome/FinanceHoldingCell.h"

// One P2P holding's card (see FinanceHoldingCell): the amounts in the system font, "--" plain for an amount the
// holding lacks.
class TLCP2PMineCell : public FinanceHoldingCell {
    TULO_OBJECT(TLCP2PMineCell, FinanceHoldingCell)
public:
    static constexpr const char* reuseIdentifier = "PJCellIdentifier";
    // Points: the gap after the yield and the coupon mark's width the head line keeps before the state.
    static constexpr double headRoom = 23;

    void initPJMineCell() override;

protected:
    Ref<UIFont> unitFont() const override;
    void showAmount(const Ref<TLBLabel>& label, const std::string& value, const std::string& unit,
        const Ref<UIColor>& color) override;
};
