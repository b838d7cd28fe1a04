#pragma once

#include "src/cinema/api/TLFMovieBaseReq.h"

#include <string>

// The film list query: city, which films (1 now showing, 2 coming soon), page counted from 1, page size, and the
// cinema for the films of one cinema.
class TLMovieHomeParam : public NSObject {
    TULO_OBJECT(TLMovieHomeParam, NSObject)
public:
    std::string cityRegionID;
    long long filmShowStatus { 0 };
    long long pageNum { 0 };
    long long pageSize { 0 };
    // Kept for callers; not sent.
    std::string userID;
    std::string cinemaID;
};

// The films of a city for the films tab ("film_getList"), with the user, so that the server marks the wanted films.
class TLMovieHomePageRequest : public TLFMovieBaseReq {
    TULO_OBJECT(TLMovieHomePageRequest, TLFMovieBaseReq)
public:
    TLMovieHomePageRequest();
    Json getDicParam() override;

    Ref<TLMovieHomeParam> param;
};

// The films of a city at one cinema ("film_getList").
class TLMovieListRequest : public TLFMovieBaseReq {
    TULO_OBJECT(TLMovieListRequest, TLFMovieBaseReq)
public:
    TLMovieListRequest();
    Json getDicParam() override;

    Ref<TLMovieHomeParam> param;
};
