#pragma once

#include "src/cinema/api/TLModel.h"

#include <string>
#include <vector>

// One still of a film. Texts are " " where the reply has nothing.
class TLMoviePhotoListItem : public NSObject {
    TULO_OBJECT(TLMoviePhotoListItem, NSObject)
public:
    static Ref<TLMoviePhotoListItem> itemWithDictionary(const Json& dictionary);

    std::string filmPhotoID;
    std::string filmPhotoName;
    std::string filmPhotoUrl;
    std::string filmPhotoDescription;
};

// One trailer of a film.
class TLFilmPreviewItem : public NSObject {
    TULO_OBJECT(TLFilmPreviewItem, NSObject)
public:
    std::string filmPreviewID;
    std::string filmPreviewName;
    std::string filmPreviewUrl;
    std::string filmPreviewDescription;
};

// A page of stills ("filmPhoto_getList").
class TLMoviePhotoListModel : public TLModel {
    TULO_OBJECT(TLMoviePhotoListModel, TLModel)
public:
    void parse() override;

    std::vector<Ref<TLMoviePhotoListItem>> itemArray;
    bool hasMore { false };
};
