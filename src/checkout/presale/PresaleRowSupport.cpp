/*
 * Builds the views the presale rows share and reads loosely typed server records. The builders
 * rest on the fill order's helpers, so both kinds of row are prepared alike.
 */
#include "src/checkout/presale/PresaleRowSupport.h"

#include "src/checkout/fillorder/FillOrderRowSupport.h"
#include "src/checkout/options/DeliveryRecords.h"

#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITableViewCell.h"

#include <nlohmann/json.hpp>

namespace PresaleRowSupport {

// The content is cleared first, or a cell used again would pile new views on its old ones.
Ref<UIView> rowBackground(UITableViewCell& cell, double height)
{
    FillOrderRowSupport::clearContent(cell);
    FillOrderRowSupport::prepareRow(cell);
    return FillOrderRowSupport::panelIn(
        *cell.contentView(), CGRectMake(0, 0, FillOrderRowSupport::screenWidth(), height), UIColor::whiteColor());
}

Ref<UILabel> rowLabel(UIView& host, const CGRect& frame, const std::string& text, double size, double grey)
{
    return DeliveryRecords::labelIn(host, frame, text, UIFont::systemFontOfSize(size), DeliveryRecords::grey(grey));
}

Ref<UIImageView> arrow(UIView& host, double y)
{
    return DeliveryRecords::imageIn(
        host, CGRectMake(FillOrderRowSupport::screenWidth() - 36, y, 21, 21), "icon_jiantou_small");
}

const Json& dictionary(const Json& record, const char* key)
{
    // A static null lets the function return a reference when nothing fits. Otherwise the result
    // points into record and must not outlive it, so do not pass a temporary.
    static const Json absent;
    if (!record.is_object())
        return absent;
    auto found = record.find(key);
    return found != record.end() && found->is_object() ? *found : absent;
}

bool isTrue(const Json& record, const char* key)
{
    auto value = record.is_object() ? record.value(key, Json()) : Json();
    if (value.is_boolean())
        return value.get<bool>();
    if (value.is_number())
        return value.get<double>() != 0;
    // Only the first character decides: "true", "Yes" and "10" count as true, while "false", "01"
    // and an empty text do not.
    auto shown = JsonField::plainDescription(record, key);
    return !shown.empty() && std::string("YyTt123456789").find(shown[0]) != std::string::npos;
}
}
