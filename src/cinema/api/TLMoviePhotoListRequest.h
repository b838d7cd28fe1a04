#pragma once

#include "src/cinema/api/TLFMovieBaseReq.h"

#include <cstdint>
#include <string>

// A page of a film's stills ("filmPhoto_getList").
class TLMoviePhotoListRequest : public TLFMovieBaseReq {
    TULO_OBJECT(TLMoviePhotoListRequest, TLFMovieBaseReq)
public:
    Json getDicParam() override;

    long long pageNum { 0 };
    std::int32_t pageSize { 0 };
    std::string filmId;
};

// A page of a film's trailers ("filmPreview_getList"). No screen sends it: no reply layout is known for it.
class TLMovieYuLanPianListRequest : public TLFMovieBaseReq {
    TULO_OBJECT(TLMovieYuLanPianListRequest, TLFMovieBaseReq)
public:
    Json getDicParam() override;

    std::int32_t pageIndex { 0 };
    std::int32_t pageSize { 0 };
    std::string filmID;
};
