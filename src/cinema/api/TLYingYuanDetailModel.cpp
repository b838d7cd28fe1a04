/*
 * Builds the query for one cinema and turns its reply into a TLYingYuanDetailItem. parse hands a
 * dictionary body to itemWithDictionary, which reads most fields through the JSON helpers, splits
 * the phone text itself and leaves the coordinate to TLYingYuanListItem.
 */
#include "src/cinema/api/TLYingYuanDetailModel.h"

#include "src/cinema/api/JSON.h"
#include "src/cinema/api/TLYingYuanListModel.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLYingYuanDetailItem, TULO_PROPERTY(cinemaID), TULO_PROPERTY(cinemaName), TULO_PROPERTY(cinemaType),
    TULO_PROPERTY(provinceRegionID), TULO_PROPERTY(provinceRegionName), TULO_PROPERTY(cityRegionID),
    TULO_PROPERTY(cityRegionName), TULO_PROPERTY(districtRegionID), TULO_PROPERTY(districtRegionName),
    TULO_PROPERTY(cinemaHallCount), TULO_PROPERTY(cinemaAddress), TULO_PROPERTY(cinemaBusLine),
    TULO_PROPERTY(cinemaDescription), TULO_PROPERTY(cinemaLogoUrl), TULO_PROPERTY(cinemaSiteUrl),
    TULO_PROPERTY(cinemaGrade), TULO_PROPERTY(cinemaSpecialDescription), TULO_PROPERTY(cinemaProduct),
    TULO_PROPERTY(cinemaLine), TULO_PROPERTY(cinemaSubWay), TULO_PROPERTY(cinemaTradeArea),
    TULO_PROPERTY(cinemaCoordDistance), TULO_PROPERTY(cinemaDimensional))
TULO_REGISTER_CLASS(TLYingYuanDetailModel, TULO_PROPERTY(item))
TULO_REGISTER_CLASS(TLYingYuanDetailRequest, TULO_PROPERTY(cinemaID))

Ref<TLYingYuanDetailItem> TLYingYuanDetailItem::itemWithDictionary(const Json& dictionary)
{
    auto item = std::make_shared<TLYingYuanDetailItem>();
    item->cinemaID = JSON::tlfunStringForKey(dictionary, "cinemaID");
    item->cinemaName = JSON::tlfunStringForKey(dictionary, "cinemaName");
    item->cinemaType = JSON::tlfunArrayForKey(dictionary, "cinemaType");
    item->provinceRegionID = JSON::tlfunStringForKey(dictionary, "provinceRegionID");
    item->cityRegionID = JSON::tlfunStringForKey(dictionary, "cityRegionID");
    item->cityRegionName = JSON::tlfunStringForKey(dictionary, "cityRegionName");
    item->districtRegionID = JSON::tlfunStringForKey(dictionary, "districtRegionID");
    item->cinemaAddress = JSON::tlfunStringForKey(dictionary, "cinemaAddress");
    item->cinemaLogoUrl = JSON::tlfunStringForKey(dictionary, "cinemaLogoUrl");
    auto phones = JSON::tlfunStringForKey(dictionary, "cinemaTel");
    // Has no end condition; the break after the last number ends it. For "111,222" the first round
    // finds the comma at 3, adds "111" and moves start to 4; the second finds none and adds "222".
    for (size_t start = 0;;) {
        auto comma = phones.find(',', start);
        // Without a further comma, comma is npos and the length is still huge after start is taken
        // off; substr cuts it at the end of the text. The number is added before the test for the
        // end, so cinemaTel gets at least one entry.
        item->cinemaTel.push_back(phones.substr(start, comma - start));
        if (comma == std::string::npos)
            break;
        // After a trailing comma start equals the text's length, which substr accepts: "111,"
        // gives "111" and an empty number.
        start = comma + 1;
    }
    item->cinemaGrade = static_cast<float>(JSON::tlfunDoubleForKey(dictionary, "cinemaGrade"));
    // Uses the cinema list's own conversion, so that the list and the cinema page read the same
    // text as the same place.
    item->cinemaCoord = TLYingYuanListItem::coordinateOfText(JSON::tlfunStringForKey(dictionary, "cinemaCoord"));
    item->cinemaCoordDistance = JSON::tlfunStringForKey(dictionary, "cinemaCoordDistance");
    item->cinemaDimensional = JSON::tlfunArrayForKey(dictionary, "cinemaDimensional");
    return item;
}

void TLYingYuanDetailModel::parse()
{
    // Assigned in both cases, so a reply without a dictionary body clears the cinema of an earlier
    // parse.
    item = body.is_object() ? TLYingYuanDetailItem::itemWithDictionary(body) : nullptr;
}

Json TLYingYuanDetailRequest::getDicParam()
{
    method = "cinema_get";
    return getReqSgin({ { "cinemaID", cinemaID } });
}
