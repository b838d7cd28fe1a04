/*
 * Filters a JSON list down to copies of its dictionaries, leaving the list passed in unchanged.
 */
#include "src/foundation/ReplyList.h"

#include <nlohmann/json.hpp>

namespace ReplyList {

Json objectsOf(const Json& list)
{
    Json objects = Json::array();
    if (!list.is_array())
        return objects;
    for (const auto& element : list) {
        if (element.is_object())
            objects.push_back(element);
    }
    return objects;
}

}
