/*
 * Turns the decoded body of an advertisement reply into TLAdListItem objects.
 * TLModel::initWithJSON fills body and then calls parse: the list model reads the entries under
 * "list", the detail model takes the body itself as its one entry. Both build their items through
 * itemWithDictionary.
 */
#include "src/cinema/api/TLAdListModel.h"

#include "src/cinema/api/JSON.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLAdListItem, TULO_PROPERTY(adID), TULO_PROPERTY(siteID), TULO_PROPERTY(adPlatform),
    TULO_PROPERTY(adName), TULO_PROPERTY(adUrl), TULO_PROPERTY(adType), TULO_PROPERTY(adSmallImage),
    TULO_PROPERTY(adMiddleImage), TULO_PROPERTY(adLargeImage), TULO_PROPERTY(adStartDate), TULO_PROPERTY(adEndDate),
    TULO_PROPERTY(adExtend), TULO_PROPERTY(adDescription))
TULO_REGISTER_CLASS(TLAdListModel)
TULO_REGISTER_CLASS(TLAdDetailModel, TULO_PROPERTY(adItem))

Ref<TLAdListItem> TLAdListItem::itemWithDictionary(const Json& dictionary)
{
    auto item = std::make_shared<TLAdListItem>();
    item->adID = JSON::tlfunStringForKey(dictionary, "adID");
    item->siteID = JSON::tlfunStringForKey(dictionary, "siteID");
    // A single value such as "1" under this key is not wrapped in a list; it reads as null.
    item->adPlatform = JSON::tlfunArrayForKey(dictionary, "adPlatform");
    item->adName = JSON::tlfunStringForKey(dictionary, "adName");
    item->adUrl = JSON::tlfunStringForKey(dictionary, "adUrl");
    item->adType = JSON::tlfunArrayForKey(dictionary, "adType");
    item->adSmallImage = TLModel::pictureForKey(dictionary, "adSmallImage");
    item->adMiddleImage = TLModel::pictureForKey(dictionary, "adMiddleImage");
    item->adLargeImage = TLModel::pictureForKey(dictionary, "adLargeImage");
    item->adStartDate = JSON::tlfunStringForKey(dictionary, "adStartDate");
    item->adEndDate = JSON::tlfunStringForKey(dictionary, "adEndDate");
    item->adExtend = JSON::tlfunStringForKey(dictionary, "adExtend");
    item->adDescription = JSON::tlfunStringForKey(dictionary, "adDescription");
    return item;
}

void TLAdListModel::parse()
{
    // Cleared before the body is checked, so a body that is no dictionary leaves an empty list and
    // not the rows of an earlier parse.
    itemArray.clear();
    if (!body.is_object())
        return;
    // Entries that are no dictionary are skipped, since the readers would take them as empty ones
    // and give an item with nothing but " " texts.
    auto list = JSON::tlfunArrayForKey(body, "list");
    if (list.is_array())
        for (const auto& entry : list)
            if (entry.is_object())
                itemArray.push_back(TLAdListItem::itemWithDictionary(entry));
}

// An empty dictionary still gives an item, with its texts " ".
void TLAdDetailModel::parse() { adItem = body.is_object() ? TLAdListItem::itemWithDictionary(body) : nullptr; }
