#pragma once

#include "platform/ui/UIControl.h"
#include "platform/ui/UITableViewCell.h"

#include <string>

class TLBButton;

// The network-access agreement row of a contract-phone order (68 high): the accept box, checked at first, and
// the agreement link.
class TLFPTTXDDRuWangXieYiCell : public UITableViewCell {
    TULO_OBJECT(TLFPTTXDDRuWangXieYiCell, UITableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // Touch-up-inside actions of the link and of the box; the target is held weakly.
    void addAgreementTarget(const WeakRef<NSObject>& target, UIControlAction action);
    void addBtnTarget(const WeakRef<NSObject>& target, UIControlAction action);

    Ref<TLBButton> btnCheck;
    Ref<TLBButton> btnAgreement;
};
