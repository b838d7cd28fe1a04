/*
 * Turns the reply body of a film query into one TLMovieDetailItem. The body is inherited state;
 * its fields are read through the JSON and JsonField helpers, and its stills are built by
 * TLMoviePhotoListItem. The record is filled in a local pointer and stored in detailItem as the
 * last step.
 */
#include "src/cinema/api/TLMovieDetailModel.h"

#include "src/cinema/api/JSON.h"
#include "src/cinema/api/TLMoviePhotoListModel.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLMovieDetailItem, TULO_PROPERTY(filmID), TULO_PROPERTY(filmName), TULO_PROPERTY(filmSmallPhoto),
    TULO_PROPERTY(filmMiddlePhoto), TULO_PROPERTY(filmLargePhoto), TULO_PROPERTY(filmGrade), TULO_PROPERTY(filmReview),
    TULO_PROPERTY(filmDimensional), TULO_PROPERTY(filmType), TULO_PROPERTY(filmShowStatus), TULO_PROPERTY(filmShowDate),
    TULO_PROPERTY(filmFavoriteCount), TULO_PROPERTY(filmFavoriteStatus), TULO_PROPERTY(filmDirector),
    TULO_PROPERTY(filmActor), TULO_PROPERTY(filmCategory), TULO_PROPERTY(filmCountry), TULO_PROPERTY(filmDuration),
    TULO_PROPERTY(filmCompany), TULO_PROPERTY(filmDescription), TULO_PROPERTY(photoList), TULO_PROPERTY(photoTotalNums),
    TULO_PROPERTY(previewList))
TULO_REGISTER_CLASS(TLMovieDetailModel, TULO_PROPERTY(detailItem))

void TLMovieDetailModel::parse()
{
    // Dropped first, so that a reply without a dictionary body leaves null and not the film of an
    // earlier parse.
    detailItem = nullptr;
    if (!body.is_object())
        return;
    auto item = std::make_shared<TLMovieDetailItem>();
    const auto& film = body;
    item->filmID = JSON::tlfunStringForKey(film, "filmID");
    item->filmName = JSON::tlfunStringForKey(film, "filmName");
    item->filmSmallPhoto = JSON::tlfunStringForKey(film, "filmSmallPhoto");
    item->filmMiddlePhoto = JSON::tlfunStringForKey(film, "filmMiddlePhoto");
    item->filmLargePhoto = JSON::tlfunStringForKey(film, "filmLargePhoto");
    item->filmGrade = JSON::tlfunDoubleForKey(film, "filmGrade");
    item->filmReview = JSON::tlfunStringForKey(film, "filmReview");
    item->filmDimensional = JSON::tlfunArrayForKey(film, "filmDimensional");
    item->filmType = JSON::tlfunArrayForKey(film, "filmType");
    item->filmShowStatus = JsonField::intValue(film, "filmShowStatus");
    item->filmShowDate = JSON::tlfunStringForKey(film, "filmShowDate");
    item->filmFavoriteCount = static_cast<int>(JsonField::count(film, "filmFavoriteCount"));
    item->filmFavoriteStatus = JSON::tlfunBoolForKey(film, "filmFavoriteStatus");
    item->filmDirector = JSON::tlfunStringForKey(film, "filmDirector");
    item->filmActor = JSON::tlfunStringForKey(film, "filmActor");
    item->filmCategory = JSON::tlfunStringForKey(film, "filmCategory");
    item->filmCountry = JSON::tlfunStringForKey(film, "filmCountry");
    item->filmDuration = JSON::tlfunStringForKey(film, "filmDuration");
    item->filmCompany = JSON::tlfunStringForKey(film, "filmCompany");
    item->filmDescription = JSON::tlfunStringForKey(film, "filmDescription");
    // The stills have a dictionary of their own, with the entries under "list" and the total under
    // "page". When it is missing or of another type, the film is kept with no stills and a total
    // of 0.
    auto photos = film.find("filmPhotoList");
    if (photos != film.end() && photos->is_object()) {
        auto list = JSON::tlfunArrayForKey(*photos, "list");
        // Entries that are no dictionaries are skipped: a list of two dictionaries with a null
        // between them gives two stills.
        if (list.is_array())
            for (const auto& entry : list)
                if (entry.is_object())
                    item->photoList.push_back(TLMoviePhotoListItem::itemWithDictionary(entry));
        // Read apart from the list: recordCount may say 40 while photoList holds the 10 entries
        // sent, so photoTotalNums is no bound for indexing photoList.
        auto page = photos->find("page");
        if (page != photos->end())
            item->photoTotalNums = JsonField::intValue(*page, "recordCount");
    }
    // Stored only when complete, so an exception on the way leaves detailItem null and not half
    // filled.
    detailItem = item;
}
