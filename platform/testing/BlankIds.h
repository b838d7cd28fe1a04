#pragma once

#include "platform/core/Json.h"

#include <optional>
#include <string>
#include <vector>

// The values a success reply may hold where it should name an id (an order, a lock, a trade, a payment), for the
// tables that show a module goes on only with a real id and takes its failure path on every other value.
namespace BlankIds {

struct Row {
    std::string name;
    // Nothing: the key is missing.
    std::optional<Json> value;
    // The id the module goes on with; nothing where it must fail.
    std::optional<std::string> id;
};

// "", blanks, missing, null, {}, [], true and a fraction, which name nothing; an integral number and a text, which do.
const std::vector<Row>& rows();
// The dictionary with the key set to the row's value, or without the key for the missing row.
Json with(Json dictionary, const std::string& key, const Row& row);

}
