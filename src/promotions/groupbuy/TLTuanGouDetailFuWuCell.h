#pragma once

#include "src/ui/base/SBTableViewCell.h"

#include "platform/core/Json.h"

class TLBLabel;

// The services row of the group-buy goods page: "服务：", the freight text and one icon per offered service,
// wrapping at 300 points.
class TLTuanGouDetailFuWuCell : public SBTableViewCell {
    TULO_OBJECT(TLTuanGouDetailFuWuCell, SBTableViewCell)
public:
    static constexpr long long iconTagBase = 15000;

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setFuWuDict(const Json& dictionary);
    // The icon of a service type: 0 "huodaofukuan", 1 "mianyunfei", 2 "ziti"; none for any other.
    static const char* iconName(long long serviceType);

    Json fuWuDict = Json::object();
    Ref<TLBLabel> fuWuDesc;
};
