/*
 * Turns the mapped flights into table rows, then sorts, filters and unfolds those rows in place.
 * Rows exist only after addHBListToViewList has run on the flights that toSelf mapped. hb and
 * viewListArray share the same flight objects, so a cabin erased through a row is gone from hb as
 * well. The sorts and the filter fold the unfolded cabins first, since they expect rows that are
 * flights and would otherwise leave cwrange pointing at the wrong rows.
 */
#include "src/airtickets/lists/TLFJPSearchDB.h"

#include "src/airtickets/lists/TLFJPCangWeiMod.h"
#include "src/airtickets/lists/TLFJPHangBanMod.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>

TULO_REGISTER_CLASS(TLFJPSearchDB, TULO_PROPERTY(cfcs), TULO_PROPERTY(ddcs), TULO_PROPERTY(cfrq), TULO_PROPERTY(hkgszd),
    TULO_PROPERTY(qfjczd), TULO_PROPERTY(ddjczd), TULO_PROPERTY(hb))

namespace {

bool storeIsCondition(const std::string& value) { return !value.empty() && value != TLFJPSearchDB::any; }

}

TLFJPSearchDB::TLFJPSearchDB()
    : hb { std::make_shared<TLFJPHangBanMod>() }
{
}

void TLFJPSearchDB::toSelf(const Json& data)
{
    SBModel::toSelf(data);
    // The flights' own ordering of their cabins, which the element mapping does not run.
    auto flights = data.is_object() ? data.value("hb", Json()) : Json();
    // Pairs models and reply entries by index and stops at the shorter of the two, so a missing or
    // non-array "hb" leaves the cabins as mapped.
    for (size_t index = 0; index < hb.size() && flights.is_array() && index < flights.size(); ++index)
        if (hb[index])
            hb[index]->toSelf(flights[index]);
}

void TLFJPSearchDB::addHBListToViewList()
{
    if (hb.empty())
        return;
    // The set lists each airline code once and in ascending order, whatever the order of the
    // flights.
    std::set<std::string> codes;
    viewListArray.clear();
    for (auto& flight : hb) {
        if (!flight)
            continue;
        codes.insert(flight->hkgs);
        viewListArray.push_back(flight);
    }
    // A later call refreshes the rows only; the airline choices stay as first built.
    if (!arrayHkgs.empty())
        return;
    arrayHkgs = { any };
    arrayHkgsKey = { any };
    for (auto& code : codes) {
        arrayHkgsKey.push_back(code);
        // A code without a name still adds an empty entry, because shaiXuanWith uses the position
        // of a name to find its code.
        auto name = hkgszd.is_object() ? hkgszd.value(code, Json()) : Json();
        arrayHkgs.push_back(name.is_string() ? name.get<std::string>() : std::string());
    }
}

void TLFJPSearchDB::addCWListToHBListToIndex(long index)
{
    // Only one range is remembered, so an open flight must be folded before another is unfolded,
    // and the index must count the rows after that folding.
    if (index < 0 || index >= static_cast<long>(viewListArray.size()))
        return;
    auto flight = std::dynamic_pointer_cast<TLFJPHangBanMod>(viewListArray[static_cast<size_t>(index)]);
    if (!flight)
        return;
    viewListArray.insert(viewListArray.begin() + index + 1, flight->cwlb.begin(), flight->cwlb.end());
    // Both ends are inclusive: index 2 with 3 cabins gives rows 3 to 5. Without cabins the end
    // lies before the start, which the removal counts as 0 rows.
    cwrange = std::make_pair(index + 1, index + static_cast<long>(flight->cwlb.size()));
}

void TLFJPSearchDB::removeCWListFromHBList()
{
    if (!cwrange)
        return;
    long count = cwrange->second - cwrange->first + 1;
    if (count > 0 && cwrange->first >= 0 && cwrange->first + count <= static_cast<long>(viewListArray.size()))
        viewListArray.erase(viewListArray.begin() + cwrange->first, viewListArray.begin() + cwrange->first + count);
    cwrange.reset();
}

void TLFJPSearchDB::orderByPriceAsc()
{
    // Cabin rows would compare as equal to every flight, which breaks the consistent ordering
    // std::stable_sort requires.
    removeCWListFromHBList();
    std::stable_sort(viewListArray.begin(), viewListArray.end(), [](const auto& a, const auto& b) {
        auto first = std::dynamic_pointer_cast<TLFJPHangBanMod>(a);
        auto second = std::dynamic_pointer_cast<TLFJPHangBanMod>(b);
        return first && second && first->hbzdj < second->hbzdj;
    });
}

void TLFJPSearchDB::orderByPriceDesc()
{
    removeCWListFromHBList();
    std::stable_sort(viewListArray.begin(), viewListArray.end(), [](const auto& a, const auto& b) {
        auto first = std::dynamic_pointer_cast<TLFJPHangBanMod>(a);
        auto second = std::dynamic_pointer_cast<TLFJPHangBanMod>(b);
        return first && second && first->hbzdj > second->hbzdj;
    });
}

void TLFJPSearchDB::orderByTimeAsc() { orderByTime(true); }

void TLFJPSearchDB::orderByTimeDesc() { orderByTime(false); }

void TLFJPSearchDB::orderByTime(bool ascending)
{
    removeCWListFromHBList();
    // A time that does not parse counts as earlier than every parsed one.
    auto minute = [](const Ref<SBModel>& row) {
        auto flight = std::dynamic_pointer_cast<TLFJPHangBanMod>(row);
        return flight ? getSSFromTime(flight->qfsj).value_or(-1) : -1;
    };
    // The exchange procedure the lists have always shown: equal times move only through exchanges with others.
    for (size_t i = 0; i + 1 < viewListArray.size(); ++i) {
        for (size_t j = i + 1; j < viewListArray.size(); ++j) {
            // Both times are read again on each pass, because a swap changes row i. Ascending,
            // 08:00a, 08:00b, 07:00 becomes 07:00, 08:00b, 08:00a.
            long at = minute(viewListArray[i]);
            long later = minute(viewListArray[j]);
            if (ascending ? later < at : later > at)
                std::swap(viewListArray[i], viewListArray[j]);
        }
    }
}

void TLFJPSearchDB::keepFlights(const std::function<bool(TLFJPHangBanMod&)>& keeps)
{
    // Only rows are dropped here; hb keeps the flights, so addHBListToViewList can list them
    // again.
    std::erase_if(viewListArray, [&](const Ref<SBModel>& row) {
        auto flight = std::dynamic_pointer_cast<TLFJPHangBanMod>(row);
        return !flight || !keeps(*flight);
    });
}

void TLFJPSearchDB::shaiXuanWith(const Json& conditions)
{
    // The conditions below run one after another on the rows still left, so a flight has to meet
    // all that are set.
    removeCWListFromHBList();
    auto period = JsonField::text(conditions, "qfsj");
    if (storeIsCondition(period)) {
        auto dash = period.find('-');
        auto from = getSSFromTime(period.substr(0, dash));
        // A period without a dash has no end and therefore keeps no flight. Both bounds count:
        // "06:00-12:00" keeps minutes 360 to 720.
        auto to = dash == std::string::npos ? std::nullopt : getSSFromTime(period.substr(dash + 1));
        keepFlights([&](TLFJPHangBanMod& flight) {
            auto at = getSSFromTime(flight.qfsj);
            return from && to && at && *at >= *from && *at <= *to;
        });
    }
    auto size = JsonField::text(conditions, "jx");
    if (storeIsCondition(size)) {
        // An unknown size text gives an empty code, which matches no flight, not even one with an
        // empty jxdx.
        std::string code = size == "小型机" ? "S" : size == "中型机" ? "M" : size == "大型机" ? "L" : "";
        keepFlights([&](TLFJPHangBanMod& flight) { return !code.empty() && flight.jxdx == code; });
    }
    auto airline = JsonField::text(conditions, "hkgs");
    if (storeIsCondition(airline)) {
        auto found = std::find(arrayHkgs.begin(), arrayHkgs.end(), airline);
        auto index = static_cast<size_t>(found - arrayHkgs.begin());
        // A name outside the list sets no condition; when two codes share a name, the first one is
        // used.
        if (found != arrayHkgs.end() && index < arrayHkgsKey.size()) {
            auto code = arrayHkgsKey[index];
            keepFlights([&](TLFJPHangBanMod& flight) { return flight.hkgs == code; });
        }
    }
    auto cabin = JsonField::text(conditions, "cwlx");
    if (storeIsCondition(cabin)) {
        auto code = cabinCodeOf(cabin);
        keepFlights([&](TLFJPHangBanMod& flight) {
            auto& cabins = flight.cwlb;
            std::erase_if(cabins, [&](const Ref<TLFJPCangWeiMod>& each) {
                // "A" takes every cabin except "Y": from Y, C and F it keeps C and F, and a flight
                // left without cabins loses its row.
                return !each || (code == "A" ? each->c == "Y" : each->c != code);
            });
            return !cabins.empty();
        });
    }
}

std::optional<long> TLFJPSearchDB::getSSFromTime(const std::string& time)
{
    // The length is checked first so that the fixed positions below exist; "8:30" is refused,
    // while "08:30" gives 510.
    if (time.size() != 5 || time[2] != ':')
        return std::nullopt;
    for (size_t at : { 0u, 1u, 3u, 4u })
        if (time[at] < '0' || time[at] > '9')
            return std::nullopt;
    long hours = (time[0] - '0') * 10 + (time[1] - '0');
    long minutes = (time[3] - '0') * 10 + (time[4] - '0');
    if (minutes > 59 || hours > 24 || (hours == 24 && minutes != 0))
        return std::nullopt;
    return hours * 60 + minutes;
}

std::string TLFJPSearchDB::cabinCodeOf(const std::string& text)
{
    if (text == "经济舱")
        return "Y";
    if (text == "头等舱")
        return "F";
    if (text == "商务舱")
        return "C";
    if (text == "头等舱/商务舱")
        return "A";
    return text;
}
