#pragma once

// Instantiations nearly every test program makes, made once in the test programs' precompiled header (and their code
// compiled once with it) instead of again in each of their sources, which then compile about a sixth faster:
// GoogleTest's comparisons and printing of JSON values and of the standard containers the tests compare most. Never
// called; only the precompiled header includes it.
namespace TuloPrecompiledInstantiations {

template <size_t Length>
inline void compareWithText()
{
    static constexpr char text[Length] = {};
    nlohmann::json value;
    EXPECT_EQ(value, text);
}

template <size_t... Lengths>
inline void compareWithTexts(std::index_sequence<Lengths...>)
{
    (compareWithText<Lengths + 1>(), ...);
}

inline void instantiate()
{
    compareWithTexts(std::make_index_sequence<40>());
    nlohmann::json a, b;
    std::string text;
    EXPECT_EQ(a, b);
    EXPECT_NE(a, b);
    EXPECT_EQ(a, text);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(a, true);
    EXPECT_EQ(a, 1.5);
    EXPECT_EQ(std::optional<nlohmann::json>(), a);
    EXPECT_EQ(std::vector<nlohmann::json>(), std::vector<nlohmann::json>());
    EXPECT_EQ(std::vector<std::string>(), std::vector<std::string>());
    EXPECT_EQ(std::vector<int>(), std::vector<int>());
    EXPECT_EQ(std::vector<long>(), std::vector<long>());
    EXPECT_EQ(std::vector<double>(), std::vector<double>());
    EXPECT_EQ(text, text);
    EXPECT_EQ(size_t(), 1u);
    EXPECT_EQ(long(), 1);
    EXPECT_TRUE(a.is_null());
}

}
