#pragma once

#include "src/ui/controls/Forward.h"

#include "platform/core/Decimal.h"
#include "platform/core/Json.h"
#include "platform/core/NSObject.h"
#include "platform/ui/Geometry.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class UIColor;
class UIFont;
class UIImageView;
class UILabel;
class UIView;

// Reading and writing of the delivery replies' records (shipping groups, methods, stores, time options, days and
// slots), which the delivery screens keep as mutable JSON and change in place.
namespace DeliveryRecords {

// The shipping method code of a pick-up at one of the store's own shops, as every delivery reply writes it.
inline constexpr const char* pickingUpMethod = "Tulo Picking Up";

bool isY(const Json& record, std::string_view key);
// The key's array inside the record, to read or change in place; nullptr when missing or of another kind.
Json* list(Json& record, std::string_view key);
const Json* list(const Json& record, std::string_view key);
// The number of elements of the key's array; 0 when it is missing or of another kind.
size_t count(const Json& record, std::string_view key);
// A price or freight as the platform's decimal: a number or a decimal text; anything else reads as zero.
Decimal decimalValue(const Json& value);
// The decimal value of the record's key; zero when the record is no object or lacks the key.
Decimal decimalOf(const Json& record, const char* key);
bool hasPositiveAmount(const Json& record, const char* key);
// "¥" and the decimal to two places ("199" gives "¥199.00").
std::string yuanText(const Json& value);
// Writes "Y" into the "selected" of the records for which the test holds and "N" into every other record.
void selectWhere(Json& records, const std::function<bool(const Json&)>& test);

// Calls the block for every slot of every day of the option's "fixDeliveryOptions", in order.
void forEachSlot(Json& option, const std::function<void(Json& day, size_t dayIndex, Json& slot)>& block);
void forEachSlot(
    const Json& option, const std::function<void(const Json& day, size_t dayIndex, const Json& slot)>& block);

// A label added to the host, on a clear background.
Ref<UILabel> labelIn(
    UIView& host, const CGRect& frame, const std::string& text, const Ref<UIFont>& font, const Ref<UIColor>& colour);
// An image view of the named image added to the host.
Ref<UIImageView> imageIn(UIView& host, const CGRect& frame, const std::string& imageName);

// The colours of the delivery screens.
Ref<UIColor> grey(double value);
Ref<UIColor> rgb(double red, double green, double blue);

}
