#pragma once

// The JSON constructions and readings the sources write most (a value or an object from a text literal of each length,
// the common conversions), instantiated once in the precompiled headers instead of again in each source that makes
// them (a cold build compiles about a twentieth faster). Never called; only the precompiled headers include it.
namespace TuloPrecompiledJson {

template <size_t Length>
inline void constructWithText()
{
    static constexpr char text[Length] = {};
    nlohmann::json value = text;
    nlohmann::json object = { { text, text }, { text, 1 } };
    (void)value[text];
    (void)(value == text);
    (void)value.value(text, std::string());
    (void)value.contains(text);
    (void)value.find(text);
}

template <size_t... Lengths>
inline void constructWithTexts(std::index_sequence<Lengths...>)
{
    (constructWithText<Lengths + 1>(), ...);
}

inline void instantiate()
{
    constructWithTexts(std::make_index_sequence<40>());
    nlohmann::json value;
    std::string text;
    const char* pointer = "";
    value = nlohmann::json::parse(text);
    text = value.dump();
    value.push_back(value);
    for (auto& item : value.items())
        (void)item.key();
    (void)value[text];
    (void)value[pointer];
    (void)value.value(text, text);
    (void)value.value(text, 1);
    (void)value.value(text, 1LL);
    (void)value.value(text, 1.5);
    (void)value.value(text, true);
    (void)value.get<std::string>();
    (void)value.get<int>();
    (void)value.get<long long>();
    (void)value.get<double>();
    (void)value.get<bool>();
    (void)(value == value);
    (void)(value != value);
    (void)(value == pointer);
    (void)(value == text);
    (void)(value == 1);
    value = text;
    value = pointer;
    value = 1;
    value = 1LL;
    value = 1.5;
    value = true;
    value = std::vector<std::string>();
    value = std::vector<nlohmann::json>();
    value = std::map<std::string, std::string>();
    nlohmann::json object = { { text, text }, { text, value } };
    nlohmann::json list = nlohmann::json::array({ value, text });
}

}
