/*
 * Reads and edits the delivery replies' JSON in place and builds the small labels, images and
 * colours that show it. The readers check a value's kind before touching it, so a missing key or
 * an unexpected kind gives nullptr, 0, false or zero instead of an exception. The amount helpers
 * all go through decimalValue, and the slot walk finds its arrays through list. Nothing is kept
 * between calls: the state lives in the caller's records.
 */
#include "src/checkout/options/DeliveryRecords.h"

#include "src/checkout/stores/TLStoreRecord.h"
#include "src/foundation/TLBMoneyCompute.h"

#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

#include <nlohmann/json.hpp>

namespace DeliveryRecords {

bool isY(const Json& record, std::string_view key) { return JsonField::plainDescription(record, key) == "Y"; }

// The pointer leads into the record itself, so it must not be used after the key is erased or its
// value replaced.
Json* list(Json& record, std::string_view key)
{
    if (!record.is_object())
        return nullptr;
    auto found = record.find(key);
    return found != record.end() && found->is_array() ? &*found : nullptr;
}

const Json* list(const Json& record, std::string_view key)
{
    if (!record.is_object())
        return nullptr;
    auto found = record.find(key);
    return found != record.end() && found->is_array() ? &*found : nullptr;
}

size_t count(const Json& record, std::string_view key)
{
    auto* array = list(record, key);
    return array ? array->size() : 0;
}

Decimal decimalValue(const Json& value)
{
    // Integers go through their text so that long values keep every digit, which a double could
    // not promise.
    Decimal result;
    if (value.is_number_integer())
        result = Decimal::fromString(JsonDescription::jsonText(value));
    else if (value.is_number())
        result = Decimal::fromDouble(value.get<double>());
    else if (value.is_string())
        result = Decimal::fromString(value.get<std::string>());
    // Text that is no number parses to NaN, which would spoil later sums and comparisons, so it
    // becomes zero here.
    return result.isNaN() ? Decimal::zero() : result;
}

Decimal decimalOf(const Json& record, const char* key)
{
    // The JSON library's value() throws on anything but an object, hence the check first.
    return decimalValue(record.is_object() ? record.value(key, Json()) : Json());
}

bool hasPositiveAmount(const Json& record, const char* key) { return decimalOf(record, key) > Decimal::zero(); }

// An unreadable price has already become zero by now, so it is shown as a zero amount.
std::string yuanText(const Json& value) { return "¥" + TLBMoneyCompute::twoPlacesOrUnknown(decimalValue(value)); }

// Several records end up selected if the test holds for several; elements that are no objects stay
// untouched.
void selectWhere(Json& records, const std::function<bool(const Json&)>& test)
{
    if (!records.is_array())
        return;
    for (auto& record : records) {
        if (record.is_object())
            record["selected"] = test(record) ? "Y" : "N";
    }
}

// dayIndex is the day's position in the array, and days without slots still count: days with 2, 0
// and 1 slots give 0, 0, 2. The block may change a slot but must not add or remove days or slots
// during the walk.
void forEachSlot(Json& option, const std::function<void(Json& day, size_t dayIndex, Json& slot)>& block)
{
    auto* days = list(option, "fixDeliveryOptions");
    if (!days)
        return;
    for (size_t dayIndex = 0; dayIndex < days->size(); ++dayIndex) {
        auto& day = (*days)[dayIndex];
        if (auto* slots = list(day, "slots")) {
            for (auto& slot : *slots)
                block(day, dayIndex, slot);
        }
    }
}

// Reuses the mutable walk, so both forms visit the same slots with the same indexes.
void forEachSlot(
    const Json& option, const std::function<void(const Json& day, size_t dayIndex, const Json& slot)>& block)
{
    // The block only reads: it receives the records as constants.
    forEachSlot(const_cast<Json&>(option), [&](Json& day, size_t dayIndex, Json& slot) { block(day, dayIndex, slot); });
}

Ref<UILabel> labelIn(
    UIView& host, const CGRect& frame, const std::string& text, const Ref<UIFont>& font, const Ref<UIColor>& colour)
{
    auto label = std::make_shared<UILabel>();
    label->initWithFrame(frame);
    label->setText(text);
    label->setFont(font);
    label->setTextColor(colour);
    label->setBackgroundColor(UIColor::clearColor());
    host.addSubview(label);
    return label;
}

Ref<UIImageView> imageIn(UIView& host, const CGRect& frame, const std::string& imageName)
{
    auto view = std::make_shared<UIImageView>();
    view->initWithFrame(frame);
    view->setImage(UIImage::imageNamed(imageName));
    host.addSubview(view);
    return view;
}

// Takes 0 to 255 and scales to the platform's 0 to 1: 102 gives 0.4.
Ref<UIColor> grey(double value) { return UIColor::colorWithRed(value / 255, value / 255, value / 255, 1); }

Ref<UIColor> rgb(double red, double green, double blue)
{
    return UIColor::colorWithRed(red / 255, green / 255, blue / 255, 1);
}

}
