#pragma once

#include "src/cinema/api/TLFMovieBaseReq.h"
#include "src/cinema/api/TLModel.h"

#include "platform/kits/CLLocationManager.h"

#include <cstdint>
#include <string>
#include <vector>

// One cinema as its page shows it ("cinema_get"). Texts are " " where the reply has nothing; lists are null when it
// has none. The fields the reply does not carry stay empty.
class TLYingYuanDetailItem : public NSObject {
    TULO_OBJECT(TLYingYuanDetailItem, NSObject)
public:
    static Ref<TLYingYuanDetailItem> itemWithDictionary(const Json& dictionary);

    std::string cinemaID;
    std::string cinemaName;
    // Service codes: "1" seat choice, "2" vouchers.
    Json cinemaType;
    std::string provinceRegionID;
    std::string provinceRegionName;
    std::string cityRegionID;
    std::string cityRegionName;
    std::string districtRegionID;
    std::string districtRegionName;
    std::int32_t cinemaHallCount { 0 };
    std::string cinemaAddress;
    std::string cinemaBusLine;
    std::string cinemaDescription;
    std::string cinemaLogoUrl;
    std::string cinemaSiteUrl;
    // The numbers of the reply's text split at ","; one blank number when it has none.
    std::vector<std::string> cinemaTel;
    float cinemaGrade { 0 };
    std::string cinemaSpecialDescription;
    std::string cinemaProduct;
    CLLocationCoordinate2D cinemaCoord;
    std::string cinemaLine;
    std::string cinemaSubWay;
    std::string cinemaTradeArea;
    std::string cinemaCoordDistance;
    // Projection codes: "3" 3D, "4" IMAX.
    Json cinemaDimensional;
};

// The reply of "cinema_get": the cinema, or nothing for a reply without a dictionary body.
class TLYingYuanDetailModel : public TLModel {
    TULO_OBJECT(TLYingYuanDetailModel, TLModel)
public:
    void parse() override;

    Ref<TLYingYuanDetailItem> item;
};

// One cinema's record ("cinema_get").
class TLYingYuanDetailRequest : public TLFMovieBaseReq {
    TULO_OBJECT(TLYingYuanDetailRequest, TLFMovieBaseReq)
public:
    Json getDicParam() override;

    std::string cinemaID;
};
