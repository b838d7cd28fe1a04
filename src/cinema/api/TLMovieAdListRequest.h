/*
 * Declares a paged advertisement query with a type and a query for one advertisement by ID; fields
 * a caller leaves unset go out as 0 or empty text.
 */
#pragma once

#include "src/cinema/api/TLFMovieBaseReq.h"

#include <string>

// The cinema service's advertisements ("ad_getList").
class TLMovieAdListRequest : public TLFMovieBaseReq {
    TULO_OBJECT(TLMovieAdListRequest, TLFMovieBaseReq)
public:
    Json getDicParam() override;

    long long pageIndex { 0 };
    long long pageSize { 0 };
    long long adType { 0 };
};

// One advertisement ("ad_get").
class TLMovieAdDetailRequest : public TLFMovieBaseReq {
    TULO_OBJECT(TLMovieAdDetailRequest, TLFMovieBaseReq)
public:
    Json getDicParam() override;

    std::string adID;
};
