/*
 * Pairs sample reply values with the id expected from each, and puts a row's value into a
 * dictionary.
 */
#include "platform/testing/BlankIds.h"

#include <nlohmann/json.hpp>

namespace BlankIds {

const std::vector<Row>& rows()
{
    static const std::vector<Row> table {
        { "empty", Json(""), std::nullopt },
        { "blanks", Json("  "), std::nullopt },
        { "missing", std::nullopt, std::nullopt },
        { "null", Json(nullptr), std::nullopt },
        { "dictionary", Json::object(), std::nullopt },
        { "list", Json::array(), std::nullopt },
        { "true", Json(true), std::nullopt },
        { "fraction", Json(12.5), std::nullopt },
        { "number", Json(20270101), "20270101" },
        { "text", Json("ID0001"), "ID0001" },
    };
    return table;
}

Json with(Json dictionary, const std::string& key, const Row& row)
{
    // Setting or erasing by key throws on a list or a text, so such input is replaced by {}: [1]
    // with the "text" row gives {key: "ID0001"}.
    if (!dictionary.is_object())
        dictionary = Json::object();
    if (row.value)
        dictionary[key] = *row.value;
    else
        dictionary.erase(key);
    return dictionary;
}

}
