#pragma once

#include "src/foundation/SBModel.h"

#include "platform/core/Json.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class TLFJPHangBanMod;

// The flights of one search reply and what the flight table shows of them: the flights, with the cabins of one
// flight unfolded under it; the airline lists of the filter ("不限" first, names and codes index-aligned); the
// sorts and the filter. Filtering takes cabins away from the flights themselves, so a fresh filter starts from a
// fresh store. Main thread.
class TLFJPSearchDB : public SBModel {
    TULO_OBJECT(TLFJPSearchDB, SBModel)
public:
    static constexpr const char* any = "不限";

    // The flights start with one prototype element for the reply mapping.
    TLFJPSearchDB();

    // Maps the reply's "data" and puts each flight's cabins cheapest first.
    void toSelf(const Json& data);
    // The shown list from the flights; the airline lists once per store. Nothing without flights.
    void addHBListToViewList();
    // Nothing for an index outside the shown list.
    void addCWListToHBListToIndex(long index);
    void removeCWListFromHBList();
    // Equal prices keep their order.
    void orderByPriceAsc();
    void orderByPriceDesc();
    void orderByTimeAsc();
    void orderByTimeDesc();
    // "qfsj", "jx", "hkgs", "cwlx"; "不限", "" or a missing key set no condition.
    void shaiXuanWith(const Json& conditions);
    // The minute of the day of "HH:mm" ("24:00" is 1440); nothing for another text.
    static std::optional<long> getSSFromTime(const std::string& time);
    // The cabin code of a cabin text ("经济舱" "Y", "头等舱" "F", "商务舱" "C", "头等舱/商务舱" "A"); any other text is
    // taken as the code itself.
    static std::string cabinCodeOf(const std::string& text);

    std::string cfcs;
    std::string ddcs;
    std::string cfrq;
    Json hkgszd;
    Json qfjczd;
    Json ddjczd;
    std::vector<Ref<TLFJPHangBanMod>> hb;

    // Flights (TLFJPHangBanMod) and, while one is unfolded, its cabins (TLFJPCangWeiMod) right after it.
    std::vector<Ref<SBModel>> viewListArray;
    // The first and last cabin rows while a flight is unfolded.
    std::optional<std::pair<long, long>> cwrange;
    std::vector<std::string> arrayHkgs;
    std::vector<std::string> arrayHkgsKey;

private:
    void orderByTime(bool ascending);
    void keepFlights(const std::function<bool(TLFJPHangBanMod&)>& keeps);
};
