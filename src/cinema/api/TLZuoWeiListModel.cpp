/*
 * Reads a showtime's seat map reply into a showtime object, the grid's extents and a list of
 * seats. parse() works from the outside in: showtime fields first, then the extents, then the
 * seats, whose names go through seatLabel() to become two-line labels. It stops early where the
 * payload or the seat list has the wrong type.
 */
#include "src/cinema/api/TLZuoWeiListModel.h"

#include "src/cinema/api/JSON.h"
#include "src/cinema/api/TLPaiQiListmodel.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLZuoWeiListItem, TULO_PROPERTY(seatID), TULO_PROPERTY(seatName), TULO_PROPERTY(seatX),
    TULO_PROPERTY(seatY), TULO_PROPERTY(seatType), TULO_PROPERTY(seatStatus), TULO_PROPERTY(seatLock),
    TULO_PROPERTY(iselect))
TULO_REGISTER_CLASS(TLZuoWeiListModel, TULO_PROPERTY(hangNums), TULO_PROPERTY(lieNums))

std::string TLZuoWeiListModel::seatLabel(const std::string& serverName)
{
    // The sign takes several bytes in UTF-8, so the code below steps over row.size() bytes rather
    // than one.
    static const std::string row = "排";
    auto first = serverName.find(row);
    if (first == std::string::npos)
        return serverName;
    auto rest = serverName.substr(first + row.size());
    // Cuts the text at a second sign, if there is one: "5排6排" becomes "5排", a line break and "6",
    // while "5排6座" keeps "6座" whole on the second line.
    auto second = rest.find(row);
    if (second != std::string::npos)
        rest.resize(second);
    return serverName.substr(0, first) + row + "\n" + rest;
}

void TLZuoWeiListModel::parse()
{
    itemArray.clear();
    if (!body.is_object())
        return;
    // A new object for each object payload, so a showtime taken from an earlier parse is not
    // overwritten.
    paiqi = std::make_shared<TLPaiQiItem>();
    paiqi->foretellID = JSON::tlfunStringForKey(body, "foretellID");
    paiqi->foretellLanguage = JSON::tlfunStringForKey(body, "foretellLanguage");
    paiqi->foretellMallPrice = JSON::tlfunDoubleForKey(body, "foretellMallPrice");
    paiqi->foretellMarketPrice = JSON::tlfunDoubleForKey(body, "foretellMarketPrice");
    paiqi->foretellPrice = JSON::tlfunDoubleForKey(body, "foretellPrice");
    paiqi->foretellName = JSON::tlfunStringForKey(body, "foretellName");
    paiqi->foretellSaleEndDate = JSON::tlfunStringForKey(body, "foretellSaleEndDate");
    paiqi->foretellShowDate = JSON::tlfunStringForKey(body, "foretellShowDate");
    paiqi->hallID = JSON::tlfunStringForKey(body, "hallID");
    paiqi->hallName = JSON::tlfunStringForKey(body, "hallName");
    paiqi->filmName = JSON::tlfunStringForKey(body, "filmName");
    paiqi->filmID = JSON::tlfunStringForKey(body, "filmID");
    paiqi->cinemaName = JSON::tlfunStringForKey(body, "cinemaName");
    paiqi->foretellDimensional = JSON::tlfunArrayForKey(body, "foretellDimensional");
    hangNums = JsonField::intValue(body, "seatRowCount");
    lieNums = JsonField::intValue(body, "seatColumnCount");
    auto seats = JSON::tlfunArrayForKey(body, "seatList");
    // Leaving here keeps the showtime and extents already read; just the seats are missing.
    if (!seats.is_array())
        return;
    for (const auto& entry : seats) {
        // iselect is not read from the reply, so a freshly parsed seat starts out unpicked.
        auto seat = std::make_shared<TLZuoWeiListItem>();
        seat->seatID = JSON::tlfunStringForKey(entry, "seatID");
        seat->seatName = seatLabel(JSON::tlfunStringForKey(entry, "seatName"));
        seat->seatX = JsonField::intValue(entry, "seatX");
        seat->seatY = JsonField::intValue(entry, "seatY");
        seat->seatType = JsonField::intValue(entry, "seatType");
        seat->seatStatus = JsonField::intValue(entry, "seatStatus");
        seat->seatLock = JsonField::intValue(entry, "seatLock");
        itemArray.push_back(seat);
    }
}
