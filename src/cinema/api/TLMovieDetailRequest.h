#pragma once

#include "src/cinema/api/TLFMovieBaseReq.h"

#include <string>

// A film's full record ("film_get"), with the user, so that the server tells whether the user wants to see it.
class TLMovieDetailRequest : public TLFMovieBaseReq {
    TULO_OBJECT(TLMovieDetailRequest, TLFMovieBaseReq)
public:
    Json getDicParam() override;
    std::string filmId;
};

// Marks a film as wanted ("filmFavorite_save"); done when the reply's data holds "saveResult" 1.
class TLSaveFavoriteMovieRequest : public TLFMovieBaseReq {
    TULO_OBJECT(TLSaveFavoriteMovieRequest, TLFMovieBaseReq)
public:
    Json getDicParam() override;
    std::string filmID;
};

// Takes the mark off ("filmFavorite_cancel"); done when the reply's data holds "cancelResult" 1.
class TLCancelFavoriteMovieRequest : public TLFMovieBaseReq {
    TULO_OBJECT(TLCancelFavoriteMovieRequest, TLFMovieBaseReq)
public:
    Json getDicParam() override;
    std::string filmID;
};

namespace MovieFavorite {
// Whether a favourite reply says the change was made: "isSuccess" "Y" and the result key of its data 1.
bool isDone(const Json& reply, const char* resultKey);
}
