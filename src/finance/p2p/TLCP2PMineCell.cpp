/*
 * Adapts the shared holding card to P2P by moving the state label below the coupon mark and
 * drawing amounts in its own type.
 */
#include "src/finance/p2p/TLCP2PMineCell.h"

#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/UIFont.h"

TULO_REGISTER_CLASS(TLCP2PMineCell)

void TLCP2PMineCell::initPJMineCell()
{
    FinanceHoldingCell::initPJMineCell();
    // The state stands before the coupon mark.
    contentView()->insertSubviewBelowSubview(labOrderStateName, btnYHJ);
}

Ref<UIFont> TLCP2PMineCell::unitFont() const { return UIFont::systemFontOfSize(12); }

void TLCP2PMineCell::showAmount(
    const Ref<TLBLabel>& label, const std::string& value, const std::string& unit, const Ref<UIColor>&)
{
    label->setFont(unitFont());
    if (value.empty()) {
        label->setText("--");
        return;
    }
    // With "12.50" and "元" the text is seven UTF-16 units long: the first six turn Arial 16, and
    // the last keeps the 12-point font set above.
    auto text = value + " " + unit;
    label->setText(text);
    auto length = Text::utf16Length(text);
    if (length > 1)
        label->setTextColor(nullptr, UIFont::fontWithName("Arial", 16), NSRange { 0, length - 1 });
}
