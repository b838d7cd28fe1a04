#pragma once

#include "src/cinema/api/TLFMovieBaseReq.h"

#include <cstdint>
#include <string>

// The showtimes of one film at one cinema ("foretell_getList"). The cinema must be set; an unset film is sent as "".
class TLPaiqiListRequest : public TLFMovieBaseReq {
    TULO_OBJECT(TLPaiqiListRequest, TLFMovieBaseReq)
public:
    Json getDicParam() override;

    std::int32_t pageIndex { 0 };
    std::int32_t pageSize { 0 };
    std::string cinemaID;
    std::string filmID;
};

// The vouchers on sale at a cinema ("ticket_getList"), with the same parameters.
class TLYingPiaoListRequest : public TLFMovieBaseReq {
    TULO_OBJECT(TLYingPiaoListRequest, TLFMovieBaseReq)
public:
    Json getDicParam() override;

    std::int64_t pageIndex { 0 };
    std::int32_t pageSize { 0 };
    std::string cinemaID;
    std::string filmID;
};
