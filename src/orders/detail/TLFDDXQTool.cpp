/*
 * Stateless helpers for the order detail: they build JSON for page and product tracking, measure
 * text that may be shortened, and recognise mobile numbers. The tracking functions return plain
 * JSON for the caller to send and send nothing themselves. The overload for goods models converts
 * them and passes on to the one for JSON rows, so both give the same product string.
 */
#include "src/orders/detail/TLFDDXQTool.h"

#include "src/foundation/ConvertModel.h"
#include "src/orders/detail/TLDDXQ_JiBenXinXiModel.h"

#include "platform/core/Regex.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIFont.h"

#include <nlohmann/json.hpp>

#include <cmath>

TULO_REGISTER_CLASS(TLFDDXQTool)

namespace {

constexpr const char* orderQueryPage = "我的途洛:订单查询";
constexpr const char* toolChannel = "我的途洛";
// Just below the largest 32-bit float, about 3.4028e38, so it is still finite in that type and
// acts as no limit on the width.
constexpr double toolUnlimitedWidth = 3.4e38;

CGSize measureOneLine(const std::string& text, const Ref<UIFont>& font, double height)
{
    NSAttributes attributes;
    attributes[NSFontAttributeName] = Value(font);
    return TextMetrics::boundingRectWithSize(text, CGSizeMake(toolUnlimitedWidth, height),
        NSStringDrawingUsesLineFragmentOrigin | NSStringDrawingTruncatesLastVisibleLine, attributes)
        .size;
}

}

Json TLFDDXQTool::DDXQPushMaiMa(const std::string& pageWord)
{
    // For the page word "X" the name becomes "我的途洛:订单查询:实物订单:X", and prop3 repeats it.
    auto pageName = std::string(orderQueryPage) + ":实物订单:" + pageWord;
    return Json {
        { "pageName", pageName },
        { "channel", toolChannel },
        { "prop1", orderQueryPage },
        { "prop2", orderQueryPage },
        { "prop3", pageName },
        { "prop4", orderQueryPage },
        { "prop6", orderQueryPage },
    };
}

Json TLFDDXQTool::DDXQJBXXMaiMa(const Json& dictionary)
{
    // The result has exactly these eight keys, whatever comes in. Other keys are dropped, and a
    // missing or null value becomes an empty string, as does every value when the input is not an
    // object.
    Json cleaned = Json::object();
    for (const char* key : { "pageName", "channel", "prop1", "prop2", "prop3", "prop4", "prop6", "prop27" }) {
        auto found = dictionary.is_object() ? dictionary.find(key) : dictionary.end();
        cleaned[key] = dictionary.is_object() && found != dictionary.end() && !found->is_null() ? *found : Json("");
    }
    return cleaned;
}

std::optional<Json> TLFDDXQTool::DDXQShouYinTaiMaiMa(const Json& rows)
{
    // No rows gives no value at all, which a caller can tell apart from an empty product string.
    if (!rows.is_array() || rows.empty())
        return std::nullopt;
    std::string products;
    for (auto& row : rows) {
        // Every row adds at least its semicolons, so an empty string can only mean the first row.
        if (!products.empty())
            products += ",";
        Json dictionary = row.is_object() ? row : Json::object();
        // Rows with skuid 101, quantity 2, price 30 and skuid 102, quantity 1, price 5 give
        // ";101;2;30,;102;1;5". The leading semicolon is an empty first field.
        products += ";" + JsonField::description(dictionary, "skuid") + ";"
            + JsonField::description(dictionary, "quantity") + ";" + JsonField::description(dictionary, "price");
    }
    return Json { { "products", products } };
}

std::optional<Json> TLFDDXQTool::DDXQShouYinTaiMaiMa(const std::vector<Ref<TLDDXQ_JBXX_OD_ProductInfosModel>>& rows)
{
    Json dictionaries = Json::array();
    // A null entry becomes an empty object instead of being skipped, so the string keeps one group
    // for each row.
    for (auto& row : rows)
        dictionaries.push_back(row ? ConvertModel::convertModelToDicionary(*row) : Json::object());
    return DDXQShouYinTaiMaiMa(dictionaries);
}

// Gives the size of the text as it looks when cut to about wordNum full-width characters plus the
// tail. A wordNum of 0 means no cutting, and that size comes back unrounded while the others are
// rounded up.
CGSize TLFDDXQTool::getSize(const std::string& text, const Ref<UIFont>& font, int wordNum, const std::string& tail)
{
    if (text.empty() || !font)
        return CGSizeZero;
    double lineHeight = font->pointSize() + 4;
    auto whole = measureOneLine(text, font, lineHeight);
    if (wordNum == 0)
        return whole;
    std::string placeholders;
    // Full-width characters stand in for the allowed length, so the limit is a width: narrow
    // letters fit in greater number than wordNum.
    for (int index = 0; index < wordNum; ++index)
        placeholders += "占";
    auto reference = measureOneLine(placeholders + tail, font, lineHeight);
    if (whole.width <= reference.width)
        return CGSizeMake(std::ceil(whole.width), std::ceil(whole.height));
    double placeholderWidth = measureOneLine(placeholders, font, lineHeight).width;
    // Cuts in proportion to the width. Text of 20 units that is 240 wide, with placeholders 60
    // wide, keeps 20 * 60 / 240 = 5 units. The width cannot be zero here, since it is greater than
    // the reference width.
    auto cut = static_cast<size_t>(Text::utf16Length(text) * placeholderWidth / whole.width);
    auto shown = measureOneLine(Text::substringToIndex(text, cut) + tail, font, lineHeight);
    return CGSizeMake(std::ceil(shown.width), std::ceil(shown.height));
}

bool TLFDDXQTool::isMobileNumber(const std::string& text)
{
    // Takes eleven characters starting with 1, with the middle four either all digits or all
    // asterisks: "138****5678" passes, "138**345678" does not. The pattern is static, so it is
    // built once, on the first call.
    static const Regex pattern("^1\\d{2}(\\*{4}|\\d{4})\\d{4}$");
    return pattern.matchesWhole(text);
}

bool TLFDDXQTool::isMobileNumberEncryption(const std::string& text)
{
    // Accepts only the masked form, so whatever passes here passes isMobileNumber too.
    static const Regex pattern("^1\\d{2}\\*{4}\\d{4}$");
    return pattern.matchesWhole(text);
}
