#pragma once

#include "src/foundation/SBModel.h"

#include "platform/ui/NSKeyedArchiver.h"

#include <cstdint>
#include <string>

// One city with an airport: its code, Chinese name, full pinyin, initials and index letter. It archives each field
// under its own name (the picked-city history).
class TLFJPSearchCityListModel : public SBModel, public NSCoding {
    TULO_OBJECT(TLFJPSearchCityListModel, SBModel)
public:
    void encodeWithCoder(NSCoder& coder) const override;
    void initWithCoder(const NSCoder& coder) override;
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
