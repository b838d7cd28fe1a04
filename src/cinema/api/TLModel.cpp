/*
 * Unpacks a cinema reply into the fields that the subclasses share. initWithJSON calls parse last,
 * so an override can rely on body, the page values, severTime and success being read already.
 */
#include "src/cinema/api/TLModel.h"

#include "src/cinema/api/JSON.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLModel)

void TLModel::initWithJSON(const Json& value)
{
    if (!value.is_object())
        return;
    _json = value;
    auto data = value.find("data");
    // "data" carries JSON as text inside the reply, hence the second parse; a nested dictionary in
    // its place is not taken.
    if (data != value.end() && data->is_string()) {
        if (auto decoded = JsonDescription::parse(data->get<std::string>()))
            body = std::move(*decoded);
    }
    if (body.is_object()) {
        auto page = body.find("page");
        if (page != body.end() && page->is_object()) {
            pageIndex = JsonField::intValue(*page, "pageIndex");
            pageSize = JsonField::intValue(*page, "pageSize");
            recordCount = JsonField::longLongValue(*page, "recordCount");
        }
    }
    severTime = JSON::tlfunStringForKey(value, "timeSpan");
    success = JSON::tlfunStringForKey(value, "isSuccess");
    parse();
}

bool TLModel::isempty(const Json& value)
{
    if (value.is_null())
        return true;
    if (!value.is_string())
        return false;
    // get_ref throws for a value that is no string, so the check above has to come first.
    const auto& text = value.get_ref<const std::string&>();
    return text.empty() || text == " ";
}

std::string TLModel::pictureForKey(const Json& dictionary, const char* key)
{
    auto text = JSON::tlfunStringForKey(dictionary, key);
    return text.empty() ? " " : text;
}

bool TLModel::hasMorePages(size_t rowsInThisReply) const
{
    // Widened before multiplying, so large pages do not overflow an int. With pageSize 20 and
    // pageIndex 3, 40 rows came before; 5 more rows and a recordCount of 45 mean no further page.
    long long before = static_cast<long long>(pageSize) * (static_cast<long long>(pageIndex) - 1);
    return static_cast<long long>(rowsInThisReply) + before != recordCount;
}
