#pragma once

#include "platform/ui/UITableViewCell.h"

class TLBLabel;

// The header of a ticket order's detail on a light yellow band: order number, state (in red) and order time.
// Main thread.
class OrderMessageCell : public UITableViewCell {
    TULO_OBJECT(OrderMessageCell, UITableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // Any order record that answers orderStatus, siteOrderNo and createDate.
    void setContent(const NSObject& order);

    Ref<TLBLabel> orderNOLabel;
    Ref<TLBLabel> orderStateLabel;
    Ref<TLBLabel> orderDateLabel;
};
