#pragma once

#include "src/ui/base/SBTableViewCell.h"

#include "platform/core/Json.h"

#include <optional>
#include <string>

class TLBLabel;
class UIImageView;

// The consignee row of the QianHe fill order: the address dictionary the screen hands it, or the prompt to add
// one. Main thread.
class TLCQianHeFillOrderAddressCell : public SBTableViewCell {
    TULO_OBJECT(TLCQianHeFillOrderAddressCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // Nothing, null or an empty dictionary shows the prompt and keeps the last address text.
    void accordingAddressAddViewsWithAddressDic(const Json& address);

    // The joined address text last shown; nothing until an address was shown.
    std::optional<std::string> strAddressText;
    Ref<TLBLabel> labNoAddress;
    Ref<UIView> viewAddress;
    Ref<TLBLabel> labName;
    Ref<TLBLabel> labPhone;
    Ref<TLBLabel> labAddress;
    Ref<UIImageView> imgArrow;
    Ref<UIImageView> imgBottom;
};
