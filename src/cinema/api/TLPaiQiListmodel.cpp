/*
 * Turns two kinds of list reply into records: showtimes grouped by date, and vouchers. Both parse
 * methods clear itemArray, stop at a body that is no dictionary and use dictionaries to pass over
 * entries of another type. The showtime parse walks two nested lists and calls timercha on each
 * showtime, which compares the sale end with the inherited severTime; that text has to be in place
 * before parse runs.
 */
#include "src/cinema/api/TLPaiQiListmodel.h"

#include "src/cinema/api/JSON.h"

#include "platform/core/NSDateFormatter.h"
#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLPaiQiItem, TULO_PROPERTY(foretellID), TULO_PROPERTY(hallID), TULO_PROPERTY(foretellShowDate),
    TULO_PROPERTY(foretellSaleEndDate), TULO_PROPERTY(foretellLanguage), TULO_PROPERTY(foretellMarketPrice),
    TULO_PROPERTY(foretellMallPrice), TULO_PROPERTY(foretellPrice), TULO_PROPERTY(foretellName),
    TULO_PROPERTY(hasActive), TULO_PROPERTY(isShow), TULO_PROPERTY(cinemaName), TULO_PROPERTY(hallName),
    TULO_PROPERTY(filmName), TULO_PROPERTY(filmID))
TULO_REGISTER_CLASS(TLPaiQiListItem, TULO_PROPERTY(showDate), TULO_PROPERTY(showDateName))
TULO_REGISTER_CLASS(TLPaiQiListmodel)
TULO_REGISTER_CLASS(TLYingPiaoListItem, TULO_PROPERTY(ticketID), TULO_PROPERTY(ticketName),
    TULO_PROPERTY(ticketMarkerPrice), TULO_PROPERTY(ticketMallPrice), TULO_PROPERTY(ticketPrice),
    TULO_PROPERTY(ticketDescription), TULO_PROPERTY(ticketEnableDay), TULO_PROPERTY(ticketExpiresDate),
    TULO_PROPERTY(hasActive))
TULO_REGISTER_CLASS(TLYingPiaoListModel)

namespace {

// The entries of a list that are dictionaries.
std::vector<Json> dictionaries(const Json& list)
{
    // The entries are copied, so the range loops below do not depend on the list passed in, which
    // may be a temporary that is gone before the first round.
    std::vector<Json> entries;
    if (list.is_array())
        for (const auto& entry : list)
            if (entry.is_object())
                entries.push_back(entry);
    return entries;
}

}

void TLPaiQiListmodel::parse()
{
    itemArray.clear();
    if (!body.is_object())
        return;
    for (const auto& date : dictionaries(JSON::tlfunArrayForKey(body, "list"))) {
        auto day = std::make_shared<TLPaiQiListItem>();
        day->showDate = JSON::tlfunStringForKey(date, "showDate");
        day->showDateName = JSON::tlfunStringForKey(date, "showDateName");
        for (const auto& entry : dictionaries(JSON::tlfunArrayForKey(date, "foretellList"))) {
            auto showtime = std::make_shared<TLPaiQiItem>();
            showtime->foretellID = JSON::tlfunStringForKey(entry, "foretellID");
            showtime->hallID = JSON::tlfunStringForKey(entry, "hallID");
            showtime->foretellShowDate = JSON::tlfunStringForKey(entry, "foretellShowDate");
            showtime->foretellSaleEndDate = JSON::tlfunStringForKey(entry, "foretellSaleEndDate");
            showtime->foretellLanguage = JSON::tlfunStringForKey(entry, "foretellLanguage");
            showtime->foretellMarketPrice = JSON::tlfunDoubleForKey(entry, "foretellMarketPrice");
            showtime->foretellMallPrice = JSON::tlfunDoubleForKey(entry, "foretellMallPrice");
            showtime->foretellPrice = JSON::tlfunDoubleForKey(entry, "foretellPrice");
            showtime->foretellDimensional = JSON::tlfunArrayForKey(entry, "foretellDimensional");
            showtime->foretellName = JSON::tlfunStringForKey(entry, "foretellName");
            showtime->hasActive = JSON::tlfunBoolForKey(entry, "isPromotion");
            // Has to come after foretellSaleEndDate is filled, since timercha reads it from the
            // record; with the text still empty isShow would be false.
            timercha(*showtime);
            day->foretellList.push_back(showtime);
        }
        // Added whether or not showtimes were found, so a date can have an empty foretellList and
        // users of the list must allow for that.
        itemArray.push_back(day);
    }
}

void TLPaiQiListmodel::timercha(TLPaiQiItem& showtime) const
{
    // Both texts go through this one formatter and so are read with the same pattern and time
    // zone; only the difference between them counts.
    NSDateFormatter formatter;
    formatter.setDateFormat("yyyy-MM-dd HH:mm:ss");
    // Fixed, so that reading the server's texts does not follow the locale set on the device.
    formatter.setLocale("en_US");
    auto saleEnd = formatter.dateFromString(showtime.foretellSaleEndDate);
    // The reply's own time and not the device clock, so a wrongly set device does not change the
    // outcome. The flag is a snapshot: it does not turn false by itself when the sale ends later.
    auto serverTime = formatter.dateFromString(severTime);
    // Both results are tested before they are dereferenced. A sale end of 20:00:00 against a
    // server time of 19:59:30 on the same day gives 30 and true, equal times give 0 and true, and
    // a server time of 20:00:01 gives -1 and false.
    showtime.isShow = saleEnd && serverTime && saleEnd->timeIntervalSinceDate(*serverTime) >= 0;
}

void TLYingPiaoListModel::parse()
{
    itemArray.clear();
    if (!body.is_object())
        return;
    for (const auto& entry : dictionaries(JSON::tlfunArrayForKey(body, "list"))) {
        auto voucher = std::make_shared<TLYingPiaoListItem>();
        voucher->ticketID = JSON::tlfunStringForKey(entry, "ticketID");
        voucher->ticketName = JSON::tlfunStringForKey(entry, "ticketName");
        // The key keeps the server's spelling, which differs from the field's name by one letter.
        voucher->ticketMarkerPrice = JSON::tlfunDoubleForKey(entry, "ticketMarketPrice");
        voucher->ticketMallPrice = JSON::tlfunDoubleForKey(entry, "ticketMallPrice");
        voucher->ticketPrice = JSON::tlfunDoubleForKey(entry, "ticketPrice");
        voucher->ticketDescription = JSON::tlfunStringForKey(entry, "ticketDescription");
        voucher->ticketEnableDay = JsonField::intValue(entry, "ticketEnableDay");
        voucher->ticketExpiresDate = JSON::tlfunStringForKey(entry, "ticketExpiresDate");
        voucher->ticketDimensional = JSON::tlfunArrayForKey(entry, "ticketDimensional");
        voucher->hasActive = JSON::tlfunBoolForKey(entry, "isPromotion");
        itemArray.push_back(voucher);
    }
    // Counts the vouchers kept, not the entries sent, so a skipped entry lowers the number given
    // to hasMorePages.
    hasMore = hasMorePages(itemArray.size());
}
