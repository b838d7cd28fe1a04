#pragma once

#include "src/cinema/api/TLModel.h"

#include <cstdint>
#include <string>
#include <vector>

class TLFilmPreviewItem;
class TLMoviePhotoListItem;

// A film's full record, passed between the film, cinema and showtime screens as the film they are about. Texts are
// " " where the reply has nothing.
class TLMovieDetailItem : public NSObject {
    TULO_OBJECT(TLMovieDetailItem, NSObject)
public:
    std::string filmID;
    std::string filmName;
    std::string filmSmallPhoto;
    std::string filmMiddlePhoto;
    std::string filmLargePhoto;
    double filmGrade { 0 };
    std::string filmReview;
    // Format codes ("4" IMAX); null when the reply has no list.
    Json filmDimensional;
    Json filmType;
    std::int32_t filmShowStatus { 0 };
    std::string filmShowDate;
    std::int32_t filmFavoriteCount { 0 };
    bool filmFavoriteStatus { false };
    std::string filmDirector;
    std::string filmActor;
    std::string filmCategory;
    std::string filmCountry;
    std::string filmDuration; // Minutes.
    std::string filmCompany;
    std::string filmDescription;
    // The first page of stills, in reply order, and the number of all.
    std::vector<Ref<TLMoviePhotoListItem>> photoList;
    std::int32_t photoTotalNums { 0 };
    // The trailers: no reply names them, so the list stays empty.
    std::vector<Ref<TLFilmPreviewItem>> previewList;
};

// A film ("film_get"): no record when the reply's body is no dictionary.
class TLMovieDetailModel : public TLModel {
    TULO_OBJECT(TLMovieDetailModel, TLModel)
public:
    void parse() override;

    Ref<TLMovieDetailItem> detailItem;
};
