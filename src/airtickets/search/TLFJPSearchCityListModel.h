#pragma once

#include "src/foundation/SBModel.h"

#include <cstdint>
#include <string>

// One city with an airport: its code, Chinese name, full pinyin, initials and index letter.
class TLFJPSearchCityListModel : public SBModel {
    TULO_OBJECT(TLFJPSearchCityListModel, SBModel)
public:
    // Maps the reply city, with "id" and "in", which cannot be property names, as Idd and countryName.
    void toSelfWithCity(const Json& city);

    std::string cc;
    std::string Idd;
    std::string cn;
    std::string en;
    std::string fp;
    std::string sp;
    std::string ch;
    int32_t hl { 0 };
    std::string ic;
    std::string countryName;
};
