#pragma once

#include "src/cinema/api/TLFMovieBaseReq.h"

#include <string>

// A page of the logged-in user's wanted films ("filmFavorite_getList"); " " stands for no user. `userID` is not
// sent. The reply reads as a film list.
class TLMyFavoriteMovieListRequest : public TLFMovieBaseReq {
    TULO_OBJECT(TLMyFavoriteMovieListRequest, TLFMovieBaseReq)
public:
    Json getDicParam() override;

    long long pageIndex { 0 };
    long long pageSize { 0 };
    std::string userID;
};
