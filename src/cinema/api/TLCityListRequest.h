#pragma once

#include "src/cinema/api/TLFMovieBaseReq.h"

#include "platform/kits/CLLocationManager.h"

class TLCityListParam;

// The whole city list ("region_getList") in one page.
class TLCityListRequest : public TLFMovieBaseReq {
    TULO_OBJECT(TLCityListRequest, TLFMovieBaseReq)
public:
    TLCityListRequest();
    Json getDicParam() override;

    Ref<TLCityListParam> param;
};

// The regions that hold a point ("region_getThreeLevel"); the point is sent as "coord", latitude first.
class TLCityDetailRequest : public TLFMovieBaseReq {
    TULO_OBJECT(TLCityDetailRequest, TLFMovieBaseReq)
public:
    Json getDicParam() override;
    // "%.6f,%.6f", latitude first.
    static std::string coordText(const CLLocationCoordinate2D& point);

    CLLocationCoordinate2D location;
};
