#pragma once

// The fixed tables of TLChineseToPinyin, generated at build time (PinyinTableGenerator.cpp).

#include <cstddef>

namespace PinyinTables {

// GB2312 codes are zone × 100 + position.
constexpr int level1First = 1601;
constexpr int level1Last = 5589;
constexpr int level2First = 5601;
constexpr int level2Last = 8794;
constexpr char32_t firstLetterFirst = 0x4E00;
constexpr char32_t firstLetterLast = 0x9FA5;

// A run of level-1 codes filed under one syllable; the runs ascend and do not overlap.
struct Level1Range {
    short first;
    short last;
    const char* syllable;
};
extern const Level1Range level1Ranges[];
extern const size_t level1RangeCount;

// The syllable of each level-2 code, at code − level2First; "" where the code holds no character.
extern const char* const level2Syllables[level2Last - level2First + 1];

// The lower-case first letter of each character from firstLetterFirst, or '#' for one without a reading.
extern const char firstLetters[firstLetterLast - firstLetterFirst + 2];

}
