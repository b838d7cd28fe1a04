#pragma once

#include "src/cinema/api/TLFMovieBaseReq.h"

#include <cstdint>
#include <string>

// The cinema list query: page, city, the device's position ("%.6f,%.6f", or "" when it is not to be sent) and a
// film filter.
class TLYingYuanListParam : public NSObject {
    TULO_OBJECT(TLYingYuanListParam, NSObject)
public:
    std::int32_t pageIndex { 0 };
    std::int32_t pageSize { 0 };
    std::string cityRegionID;
    std::string coord;
    std::string filmID;
    // Carried for callers; not sent.
    std::string userID;
};

// The cinemas of a city ("cinema_getList"). An empty position or film is left out.
class TLYingYuanListRequest : public TLFMovieBaseReq {
    TULO_OBJECT(TLYingYuanListRequest, TLFMovieBaseReq)
public:
    TLYingYuanListRequest();
    Json getDicParam() override;

    Ref<TLYingYuanListParam> param;
};

// The cinemas near the device ("cinema_getNearList"): no city is sent.
class TLNearByYingYuanListRequest : public TLFMovieBaseReq {
    TULO_OBJECT(TLNearByYingYuanListRequest, TLFMovieBaseReq)
public:
    TLNearByYingYuanListRequest();
    Json getDicParam() override;

    Ref<TLYingYuanListParam> param;
};
