#include "src/airtickets/search/TLFJPSearchCityListModel.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFJPSearchCityListModel, TULO_PROPERTY(cc), TULO_PROPERTY(Idd), TULO_PROPERTY(cn),
    TULO_PROPERTY(en), TULO_PROPERTY(fp), TULO_PROPERTY(sp), TULO_PROPERTY(ch), TULO_PROPERTY(hl), TULO_PROPERTY(ic),
    TULO_PROPERTY(countryName))

void TLFJPSearchCityListModel::toSelfWithCity(const Json& city)
{
    toSelf(city);
    if (!city.is_object())
        return;
    auto text = [&](const char* key) {
        auto found = city.find(key);
        if (found == city.end() || found->is_null())
            return std::string();
        return found->is_string() ? found->get<std::string>() : JsonDescription::describe(*found);
    };
    Idd = text("id");
    countryName = text("in");
}
