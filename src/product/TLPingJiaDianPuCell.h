#pragma once

#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UITableViewCell.h"

#include <vector>

class TLPingLunAndAddPingLunVC;
class TLStarView;

// The three shop scores of a goods sold by a shop: description, seller service and delivery.
class TLPingJiaDianPuCell : public UITableViewCell {
    TULO_OBJECT(TLPingJiaDianPuCell, UITableViewCell)
public:
    static constexpr long long starTagBase = 12301953;

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier, long long mode);

    WeakRef<TLPingLunAndAddPingLunVC> supperVC;
    NSIndexPath indexPath;
    long long pinglun { 0 };
    std::vector<Ref<TLStarView>> starViews;
};
