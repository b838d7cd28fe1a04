#pragma once

#include "src/cinema/api/TLModel.h"

#include "platform/kits/CLLocationManager.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

// One cinema of a cinema list. Texts are " " where the reply has nothing; lists are null when it has none.
class TLYingYuanListItem : public NSObject {
    TULO_OBJECT(TLYingYuanListItem, NSObject)
public:
    static Ref<TLYingYuanListItem> itemWithDictionary(const Json& dictionary);
    // "latitude,longitude" as the cinema API writes a position; a missing or unreadable part reads 0.
    static CLLocationCoordinate2D coordinateOfText(const std::string& text);

    std::string cinemaID;
    std::string cinemaName;
    // Service codes: "1" seat choice, "2" vouchers.
    Json cinemaType;
    std::string provinceRegionID;
    std::string provinceRegionName;
    std::string cityRegionID;
    std::string cityRegionName;
    std::string districtRegionName;
    std::string districtRegionID;
    std::string cinemaAddress;
    std::string cinemaLogoUrl;
    float cinemaGrade { 0 };
    // From "latitude,longitude"; a missing part reads 0.
    CLLocationCoordinate2D cinemaCoord;
    // Kilometres as the server writes them.
    std::string cinemaCoordDistance;
    // Projection codes: "3" 3D, "4" IMAX.
    Json cinemaDimensional;
};

// A cinema list ("cinema_getList", "cinema_getNearList", "cinema_getOftenGoList"): the cinemas in reply order and
// grouped by region. A group is named after its first cinema's district (else city, else province) and takes the
// later cinemas with the same id at that cinema's level; groups stand in the order of their first cinema.
class TLYingYuanListModel : public TLModel {
    TULO_OBJECT(TLYingYuanListModel, TLModel)
public:
    void parse() override;
    void pauxu();

    // The group name of a cinema: district, else city, else province name.
    std::string getName(const TLYingYuanListItem& item) const;
    // The group id of a cinema, and its level: district (3), else city (2), else province (1).
    std::string getRegionID(const TLYingYuanListItem& item);
    std::string getRegionIDByRegionJiBie(const TLYingYuanListItem& item) const;

    std::vector<Ref<TLYingYuanListItem>> itemArray;
    // Nothing for a reply without a body; a later group of an earlier name replaces it.
    std::optional<std::map<std::string, std::vector<Ref<TLYingYuanListItem>>>> itemDic;
    std::vector<std::string> KeyArray;

private:
    std::int32_t regionJiBie { 1 };
};
