/*
 * Parses one page of a film's stills. parse passes each dictionary of the body's list to
 * itemWithDictionary, which the film detail model uses too, and then asks the inherited
 * hasMorePages whether more follow.
 */
#include "src/cinema/api/TLMoviePhotoListModel.h"

#include "src/cinema/api/JSON.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLMoviePhotoListItem, TULO_PROPERTY(filmPhotoID), TULO_PROPERTY(filmPhotoName),
    TULO_PROPERTY(filmPhotoUrl), TULO_PROPERTY(filmPhotoDescription))
TULO_REGISTER_CLASS(TLFilmPreviewItem, TULO_PROPERTY(filmPreviewID), TULO_PROPERTY(filmPreviewName),
    TULO_PROPERTY(filmPreviewUrl), TULO_PROPERTY(filmPreviewDescription))
TULO_REGISTER_CLASS(TLMoviePhotoListModel)

Ref<TLMoviePhotoListItem> TLMoviePhotoListItem::itemWithDictionary(const Json& dictionary)
{
    auto item = std::make_shared<TLMoviePhotoListItem>();
    item->filmPhotoDescription = JSON::tlfunStringForKey(dictionary, "filmPhotoDescription");
    item->filmPhotoID = JSON::tlfunStringForKey(dictionary, "filmPhotoID");
    item->filmPhotoName = JSON::tlfunStringForKey(dictionary, "filmPhotoName");
    item->filmPhotoUrl = JSON::tlfunStringForKey(dictionary, "filmPhotoUrl");
    return item;
}

void TLMoviePhotoListModel::parse()
{
    // Holds one page only: a screen that shows several has to keep the earlier ones itself.
    itemArray.clear();
    if (body.is_object()) {
        auto list = JSON::tlfunArrayForKey(body, "list");
        if (list.is_array())
            for (const auto& entry : list)
                if (entry.is_object())
                    itemArray.push_back(TLMoviePhotoListItem::itemWithDictionary(entry));
    }
    // Runs for a body that is no dictionary too, with a count of 0, so hasMore is set anew on each
    // parse. Skipped entries do not count: 20 sent with one null gives 19.
    hasMore = hasMorePages(itemArray.size());
}
