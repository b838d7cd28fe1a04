/*
 * Reads a page of films and tells whether more follow. TLHomeMovieListModel::parse builds the
 * items from body and then calls hasMorePages, which relies on the page values that initWithJSON
 * reads before it calls parse. The items keep their format and offer codes as raw lists, which
 * MovieCodes::contains can search.
 */
#include "src/cinema/api/TLHomeMovieListModel.h"

#include "src/cinema/api/JSON.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLHomeMovieListItem, TULO_PROPERTY(filmID), TULO_PROPERTY(filmName), TULO_PROPERTY(filmSmallPhoto),
    TULO_PROPERTY(filmMiddlePhoto), TULO_PROPERTY(filmLargePhoto), TULO_PROPERTY(filmGrade), TULO_PROPERTY(filmReview),
    TULO_PROPERTY(filmDimensional), TULO_PROPERTY(filmType), TULO_PROPERTY(filmShowStatus), TULO_PROPERTY(filmShowDate),
    TULO_PROPERTY(filmFavoriteCount), TULO_PROPERTY(hasColect))
TULO_REGISTER_CLASS(TLHomeMovieListModel)

Ref<TLHomeMovieListItem> TLHomeMovieListItem::itemWithDictionary(const Json& dictionary)
{
    auto item = std::make_shared<TLHomeMovieListItem>();
    item->filmID = JSON::tlfunStringForKey(dictionary, "filmID");
    item->filmName = JSON::tlfunStringForKey(dictionary, "filmName");
    item->filmReview = JSON::tlfunStringForKey(dictionary, "filmReview");
    item->filmShowDate = JSON::tlfunStringForKey(dictionary, "filmShowDate");
    item->filmSmallPhoto = TLModel::pictureForKey(dictionary, "filmSmallPhoto");
    item->filmMiddlePhoto = TLModel::pictureForKey(dictionary, "filmMiddlePhoto");
    item->filmLargePhoto = TLModel::pictureForKey(dictionary, "filmLargePhoto");
    // The number is read from the start of the text, so "8.5" gives 8.5 and a missing grade gives
    // 0.
    item->filmGrade = static_cast<float>(JSON::tlfunDoubleForKey(dictionary, "filmGrade"));
    item->filmDimensional = JSON::tlfunArrayForKey(dictionary, "filmDimensional");
    item->filmType = JSON::tlfunArrayForKey(dictionary, "filmType");
    item->filmShowStatus = JsonField::intValue(dictionary, "filmShowStatus");
    item->filmFavoriteCount = static_cast<int>(JsonField::count(dictionary, "filmFavoriteCount"));
    // The source key is "filmFavoriteStatus", unlike the other fields, which are read from keys of
    // their own name.
    item->hasColect = JSON::tlfunBoolForKey(dictionary, "filmFavoriteStatus");
    return item;
}

void TLHomeMovieListModel::parse()
{
    itemArray.clear();
    // Reset before the body is checked, so a body that is no dictionary does not leave an earlier
    // page's answer standing.
    hasMore = false;
    if (!body.is_object())
        return;
    // A "list" that is no array, or an entry that is no dictionary, brings no film.
    auto list = JSON::tlfunArrayForKey(body, "list");
    if (list.is_array()) {
        for (const auto& entry : list)
            if (entry.is_object())
                itemArray.push_back(TLHomeMovieListItem::itemWithDictionary(entry));
    }
    // Has to follow the loop, since it needs the number of films just read.
    hasMore = hasMorePages(itemArray.size());
}

namespace MovieCodes {

bool contains(const Json& codes, const char* code)
{
    // A film without a list has null here, which holds no code.
    if (!codes.is_array())
        return false;
    // Only text entries can match: looking for "3", ["1", "3"] gives true and [3] gives false.
    for (const auto& entry : codes)
        if (entry.is_string() && entry.get_ref<const std::string&>() == code)
            return true;
    return false;
}

}
