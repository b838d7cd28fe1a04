#pragma once

#include "src/cinema/api/TLModel.h"

#include <cstdint>
#include <string>
#include <vector>

// One film of a film list. Texts are " " where the reply has nothing (the posters also where it has "").
class TLHomeMovieListItem : public NSObject {
    TULO_OBJECT(TLHomeMovieListItem, NSObject)
public:
    static Ref<TLHomeMovieListItem> itemWithDictionary(const Json& dictionary);

    std::string filmID;
    std::string filmName;
    std::string filmSmallPhoto;
    std::string filmMiddlePhoto;
    std::string filmLargePhoto;
    float filmGrade { 0 };
    std::string filmReview;
    // Format codes ("3" 3D, "4" IMAX); null when the reply has no list.
    Json filmDimensional;
    // Offer codes ("1" seats, "2" vouchers); null when the reply has no list.
    Json filmType;
    std::int32_t filmShowStatus { 0 };
    std::string filmShowDate;
    std::int32_t filmFavoriteCount { 0 };
    bool hasColect { false };
};

// A page of films ("film_getList"): the films in reply order, and whether another page follows.
class TLHomeMovieListModel : public TLModel {
    TULO_OBJECT(TLHomeMovieListModel, TLModel)
public:
    void parse() override;

    std::vector<Ref<TLHomeMovieListItem>> itemArray;
    bool hasMore { false };
};

// Whether a list of codes holds the code (as text).
namespace MovieCodes {
bool contains(const Json& codes, const char* code);
}
