/*
 * Gives the channel's cells a common setup and carries sizes across the registered class methods
 * as JSON. Initialisation ends in the virtual initSubviews, where a subclass builds its views.
 * identifierWithModel maps a floor's template code to the name of the cell that shows it.
 */
#include "src/promotions/channel/TLFQGSYBaseCell.h"

#include "src/home/content/TLMGoodsTemplet.h"
#include "src/home/content/TLMPromsCMSTempletItem.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIScreen.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFQGSYBaseCell,
    TULO_CLASS_METHOD("identifierWithModel:",
        [](const Values& arguments) -> Value {
            return Value(TLFQGSYBaseCell::identifierWithModel(arguments.empty() ? nullptr : arguments[0].object()));
        }),
    TULO_CLASS_METHOD(
        "getSizeWithModel:", [](const Values&) -> Value { return TLFQGSYBaseCell::sizeValue(CGSizeZero); }))

double TLFQGSYBaseCell::screenWidth() { return UIScreen::mainScreen()->bounds().size.width; }

Value TLFQGSYBaseCell::sizeValue(CGSize size)
{
    return Value(Json { { "width", size.width }, { "height", size.height } });
}

// The reverse of sizeValue. A value that is not a JSON object gives a zero size, and a missing or
// non-numeric side counts as 0.
CGSize TLFQGSYBaseCell::sizeFromValue(const Value& value)
{
    auto json = value.json();
    if (!json || !json->is_object())
        return CGSizeZero;
    auto number = [&](const char* key) {
        auto found = json->find(key);
        return found != json->end() && found->is_number() ? found->get<double>() : 0.0;
    };
    return CGSizeMake(number("width"), number("height"));
}

void TLFQGSYBaseCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    setBackgroundColor(UIColor::whiteColor());
    contentView()->setBackgroundColor(UIColor::whiteColor());
    selectionStyle = UITableViewCellSelectionStyle::None;
    setFltCommonDividerX(0.01);
    tableViewCellHiddenDiv(0, 0);
    // Runs last, so subclasses find the content view ready and can override the white backgrounds.
    // Fields that initSubviews reads must be set before initWithStyle is called.
    initSubviews();
}

// An empty result means that no cell here fits: the model is null, of another class or has an
// unknown template code.
std::string TLFQGSYBaseCell::identifierWithModel(const Ref<NSObject>& model)
{
    auto floor = std::dynamic_pointer_cast<TLMPromsCMSTempletItem>(model);
    if (!floor)
        return "";
    if (floor->templetCode == "focusPhotoListTemplet")
        return "TLQGSYShouJiaoCell";
    if (floor->templetCode == "floorPhotoTemplet")
        return "TLQGSYSingleImageCell";
    if (floor->templetCode != "productTemplet")
        return "";
    // A product floor without goods data counts as 0 rows and falls through to the collection
    // cell, as do 4 and more.
    long long rows = floor->goodsTemplet ? floor->goodsTemplet->prodRowNum : 0;
    if (rows == 3)
        return "TLQGSYThreeProductCell";
    if (rows == 1 || rows == 2)
        return "TLCQGListCell";
    return "TLQGSYCollectionListCell";
}

// Static, so it is hidden by a subclass's version rather than overridden; a caller must name the
// subclass to get its size.
CGSize TLFQGSYBaseCell::getSizeWithModel(const Ref<NSObject>&) { return CGSizeZero; }
