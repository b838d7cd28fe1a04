/*
 * Splits its width evenly among the entries of a list and adds one numbered TLFPeiSongProgressItem
 * for each.
 */
#include "src/account/prepaid/TLFPeiSongProgressView.h"

#include "src/account/prepaid/TLFPeiSongProgressItem.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFPeiSongProgressView)

namespace {

unsigned long styleOf(const Json& entry, const char* key)
{
    // Zero and negative values give 0; cast directly, a negative one would become a huge unsigned
    // style.
    auto value = JsonField::intValue(entry, key);
    return value > 0 ? static_cast<unsigned long>(value) : 0;
}

}

void TLFPeiSongProgressView::setArrInfoList(const Json& list)
{
    arrInfoList = list;
    if (!list.is_array() || list.empty())
        return;
    // Taken from the current frame, which must be set beforehand; the return above keeps the
    // divisor from being zero. A width of 320 and two entries give 160 each.
    double width = frame().size.width / static_cast<double>(list.size());
    double height = frame().size.height;
    for (size_t index = 0; index < list.size(); ++index) {
        // An entry that is not an object still takes its place as a numbered step.
        const auto& entry = list[index].is_object() ? list[index] : Json::object();
        auto item = std::make_shared<TLFPeiSongProgressItem>();
        item->initWithFrame(CGRectMake(width * static_cast<double>(index), 0, width, height));
        item->setBackgroundColor(UIColor::whiteColor());
        item->strTitle = JsonField::text(entry, "titleName");
        item->isSelectedStatus = JsonDescription::boolValue(entry.value("titleSelect", Json()));
        item->isSelectedLine = JsonDescription::boolValue(entry.value("lineSelect", Json()));
        item->styleTitle = styleOf(entry, "styleTitle");
        item->styleLine = styleOf(entry, "styleLine");
        item->strNo = std::to_string(index + 1);
        addSubview(item);
    }
}
