#pragma once

#include "src/ui/base/SBTableViewCell.h"

class TLCMobileTextField;
class TLDMobileTexfDelegate;

// The number row of the phone-credit and data tabs: the number field on a light grey ground.
class TLCMCPhoneNumCell final : public SBTableViewCell {
    TULO_OBJECT(TLCMCPhoneNumCell, SBTableViewCell)
public:
    void initWithStyle(
        UITableViewCellStyle style, const std::string& reuseIdentifier, const WeakRef<TLDMobileTexfDelegate>& target);

    Ref<TLCMobileTextField> texfPhone;
};
