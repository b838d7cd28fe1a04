/*
 * Small helpers for reading and writing Json dictionaries, measuring text, limiting quantities and
 * building plain cells and the count stepper. They keep no state of their own. The Json helpers
 * accept values of the wrong type and fall back to an empty object or null, so callers can chain
 * them without checking each step.
 */
#include "src/promotions/groupbuy/GroupBuySupport.h"

#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBExtensionView.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLTextFieldNumberPad.h"

#include "platform/core/Text.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITableViewCell.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

namespace GroupBuySupport {

// Copies the contents, so later changes to the shared dictionary don't reach the source. Anything
// but an object, null included, gives an empty object.
SharedDict makeDict(const Json& contents)
{
    return std::make_shared<Json>(contents.is_object() ? contents : Json::object());
}

// Returns a copy. Null stands for a missing key, a stored null and a dictionary that isn't an
// object alike, so the result can't tell these apart.
Json valueFor(const Json& dictionary, std::string_view key)
{
    if (!dictionary.is_object())
        return Json();
    auto found = dictionary.find(key);
    return found == dictionary.end() ? Json() : *found;
}

bool isNonEmptyText(const Json& value) { return value.is_string() && !value.get_ref<const std::string&>().empty(); }

// A null value leaves the dictionary untouched, so an earlier entry under the key stays. With a
// real value, a dictionary that isn't an object is replaced by a new one and loses what it held:
// [1, 2] becomes {key: value}.
void setIfPresent(Json& dictionary, const std::string& key, const Json& value)
{
    if (value.is_null())
        return;
    if (!dictionary.is_object())
        dictionary = Json::object();
    dictionary[key] = value;
}

double screenWidth() { return UIScreen::mainScreen()->bounds().size.width; }
double screenHeight() { return UIScreen::mainScreen()->bounds().size.height; }

// For values from 0 up: 7 gives "07", 10 gives "10", and 123 keeps its three digits.
std::string twoDigits(long long value) { return value <= 9 ? "0" + std::to_string(value) : std::to_string(value); }

// Counts as not a pad while the app info or its base info is absent.
bool isPad()
{
    auto info = TLBAppInfo::shared();
    return info && info->baseInfo && info->baseInfo->isPad;
}

Ref<UIColor> hexColor(std::string_view hex, double alpha)
{
    auto colour = TLBExtension::tlColorWithHexString(hex);
    return alpha >= 1 ? colour : colour->colorWithAlphaComponent(alpha);
}

Ref<UIFont> systemFont(double size) { return UIFont::systemFontOfSize(size); }

double textHeight(const std::string& text, double fontSize, double width, bool wrapsWords)
{
    if (text.empty())
        return 0;
    // The height limit of 100000 is there so that in practice the width alone decides where lines
    // break and how tall the text gets.
    return TextMetrics::sizeWithFont(text, UIFont::systemFontOfSize(fontSize), CGSizeMake(width, 100000),
        wrapsWords ? NSLineBreakMode::ByWordWrapping : NSLineBreakMode::ByCharWrapping)
        .height;
}

std::optional<long long> quantityWithin(long long count, long long maximum)
{
    // std::clamp is undefined when its lower bound exceeds the upper, so a maximum below 1 has to
    // leave here; it means no quantity can be chosen. With a maximum of 5, a count of 0 gives 1
    // and 9 gives 5.
    if (maximum < 1)
        return std::nullopt;
    return std::clamp(count, 1LL, maximum);
}

// Any state other than 0, 1 and 2, negative ones included, reads as ended.
std::string joinDisabledTitle(long long saleState)
{
    switch (saleState) {
    case 0:
        return "尚未开始";
    case 1:
        return "立即参团";
    case 2:
        return "抢光了";
    default:
        return "已结束";
    }
}

// Builds a new cell on each call; the identifier is what lets a table reuse it later.
Ref<UITableViewCell> plainCell(const std::string& identifier)
{
    auto cell = std::make_shared<UITableViewCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, identifier);
    cell->selectionStyle = UITableViewCellSelectionStyle::None;
    cell->setBackgroundColor(UIColor::clearColor());
    return cell;
}

namespace {

    Ref<TLBButton> stepperButton(
        const CGRect& frame, const TLBControlAction& action, const char* image, const char* pressed)
    {
        auto button = TLBButton::getWithFrame(frame, action);
        button->setBackgroundImage(UIImage::imageNamed(image), UIControlState::Normal);
        // Pressed, the sign turns red; disabled, the button draws its sign lighter.
        button->setBackgroundImage(UIImage::imageNamed(pressed), UIControlState::Highlighted);
        // Keeps the minus and plus buttons from being pressed at the same time.
        button->exclusiveTouch = true;
        return button;
    }

}

// Lays the parts side by side: minus from 0 to 33, field to 73, plus to 106, which leaves 4 points
// of the 110-point container free at the right. The field comes back with no count set, so showing
// the first count and updating it from the two actions is up to the caller.
Stepper makeStepper(double x, double y, const TLBControlAction& minusAction, const TLBControlAction& plusAction)
{
    Stepper stepper;
    stepper.container = std::make_shared<UIView>();
    stepper.container->initWithFrame(CGRectMake(x, y, 110, 33));
    stepper.container->tag = Stepper::containerTag;
    stepper.minus = stepperButton(CGRectMake(0, 0, 33, 33), minusAction, "decrease_hao", "decrease_hao_s");
    stepper.container->addSubview(stepper.minus);
    stepper.field = std::make_shared<TLGoodsCountTextField>();
    stepper.field->initWithFrame(CGRectMake(33, 0, 40, 33));
    stepper.field->textAlignment = NSTextAlignment::Center;
    stepper.field->borderStyle = UITextBorderStyle::None;
    stepper.field->background = UIImage::imageNamed("kuang");
    stepper.field->keyboardType = UIKeyboardType::NumberPad;
    stepper.field->returnKeyType = UIReturnKeyType::Done;
    // The count changes only through the buttons.
    stepper.field->userInteractionEnabled = false;
    stepper.container->addSubview(stepper.field);
    stepper.plus = stepperButton(CGRectMake(73, 0, 33, 33), plusAction, "add_hao", "add_hao_s");
    stepper.container->addSubview(stepper.plus);
    return stepper;
}

}
