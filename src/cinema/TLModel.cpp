/*
 * Turns a cinema reply into model fields, decoding the JSON text nested in "data" before the
 * subclass's parse reads it.
 */
#include "src/cinema/TLModel.h"

#include "src/cinema/JSON.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLModel)

void TLModel::initWithJSON(const Json& value)
{
    _json = value;
    if (!value.is_object())
        return;
    auto data = value.find("data");
    if (data != value.end() && data->is_string()) {
        // Text that does not parse leaves body untouched, and the paging values are then skipped
        // as well.
        if (auto decoded = JsonDescription::parse(data->get<std::string>()))
            body = std::move(*decoded);
    }
    if (body.is_object()) {
        auto page = body.find("page");
        if (page != body.end() && page->is_object()) {
            // The default covers a missing key, which would otherwise throw.
            pageIndex = JsonDescription::intValue(page->value("pageIndex", Json()));
            pageSize = JsonDescription::intValue(page->value("pageSize", Json()));
            recordCount = JsonDescription::intValue(page->value("recordCount", Json()));
        }
    }
    timeSpan = JSON::tlfunStringForKey(value, "timeSpan");
    isSuccess = JSON::tlfunStringForKey(value, "isSuccess");
    // Runs last, so a subclass finds body, the paging values and both texts already set.
    parse();
}
