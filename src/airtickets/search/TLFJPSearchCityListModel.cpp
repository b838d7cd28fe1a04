/*
 * Fills a city from a reply and writes it to and reads it from an archive, so one object serves
 * both the downloaded list and the stored history.
 */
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
    // A missing or null key gives an empty string, and a value that is not a string, say the
    // number 12, is turned into text by JsonDescription.
    auto text = [&](const char* key) {
        auto found = city.find(key);
        if (found == city.end() || found->is_null())
            return std::string();
        return found->is_string() ? found->get<std::string>() : JsonDescription::describe(*found);
    };
    Idd = text("id");
    countryName = text("in");
}

void TLFJPSearchCityListModel::encodeWithCoder(NSCoder& coder) const
{
    for (auto [key, value] : { std::pair { "cc", &cc }, { "Idd", &Idd }, { "cn", &cn }, { "en", &en }, { "fp", &fp },
             { "sp", &sp }, { "ch", &ch }, { "ic", &ic }, { "countryName", &countryName } })
        coder.encodeString(*value, key);
    coder.encodeInteger(hl, "hl");
}

void TLFJPSearchCityListModel::initWithCoder(const NSCoder& coder)
{
    // The keys have to stay the same as in encodeWithCoder, or a field written there is not found
    // again here.
    for (auto [key, value] : { std::pair { "cc", &cc }, { "Idd", &Idd }, { "cn", &cn }, { "en", &en }, { "fp", &fp },
             { "sp", &sp }, { "ch", &ch }, { "ic", &ic }, { "countryName", &countryName } })
        *value = coder.decodeString(key);
    hl = static_cast<int32_t>(coder.decodeInteger("hl"));
}
