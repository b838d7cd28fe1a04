// Writes the pinyin tables of TLChineseToPinyin as C++ source, at build time, from ICU's Han-Latin
// transliteration with the tone marks removed. Usage: PinyinTableGenerator <output.cpp>
//
// GB2312 orders its level-1 characters (zones 16 to 55) by pinyin, so each character's place fixes its
// syllable; the transliterator gives one reading per character, which for a few characters with several
// readings is not the one they are filed under. Those readings break the alphabetical order of their
// neighbours: the longest alphabetical run of readings is kept and every reading outside it takes the
// syllable of the range it is filed in.

#include <unicode/translit.h>
#include <unicode/ucnv.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int level1First = 1601;
constexpr int level1Last = 5589;
constexpr int level2First = 5601;
constexpr int level2Last = 8794;
constexpr char32_t firstLetterFirst = 0x4E00;
constexpr char32_t firstLetterLast = 0x9FA5;

class Reader {
public:
    bool open()
    {
        UErrorCode status = U_ZERO_ERROR;
        _transliterator.reset(
            icu::Transliterator::createInstance("Han-Latin; Latin-ASCII; Upper", UTRANS_FORWARD, status));
        if (U_FAILURE(status))
            return false;
        _converter = ucnv_open("GB18030", &status);
        return U_SUCCESS(status);
    }
    ~Reader()
    {
        if (_converter)
            ucnv_close(_converter);
    }

    // The upper-case syllable of one character, or "" when the transliterator leaves it as it is.
    std::string syllable(const icu::UnicodeString& character)
    {
        icu::UnicodeString text = character;
        _transliterator->transliterate(text);
        std::string result;
        text.toUTF8String(result);
        bool isSyllable
            = !result.empty() && std::all_of(result.begin(), result.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
        return isSyllable ? result : std::string();
    }

    // The character of a GB2312 zone-position code; empty when the code holds none.
    icu::UnicodeString character(int code)
    {
        int zone = code / 100;
        int position = code % 100;
        if (position < 1 || position > 94)
            return {};
        char bytes[2] = { static_cast<char>(zone + 160), static_cast<char>(position + 160) };
        UChar units[4];
        UErrorCode status = U_ZERO_ERROR;
        int32_t length = ucnv_toUChars(_converter, units, 4, bytes, 2, &status);
        if (U_FAILURE(status) || length != 1 || units[0] < 0x3400 || (units[0] >= 0xE000 && units[0] <= 0xF8FF))
            return {};
        return icu::UnicodeString(units, length);
    }

private:
    std::unique_ptr<icu::Transliterator> _transliterator;
    UConverter* _converter { nullptr };
};

// Characters filed alone under a syllable that the transliterator reads otherwise, so no neighbour shows it.
const std::map<int, std::string> filedAlone = {
    { 2380, "FO" }, // 佛
};

// First letters the app files differently from the transliterator's reading.
const std::map<char32_t, char> filedLetterOverrides = {
    { 0x4E06, 'n' }, // 丆
};

size_t editDistance(const std::string& a, const std::string& b)
{
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            size_t above = row[j];
            row[j] = std::min({ row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1) });
            diagonal = above;
        }
    }
    return row[b.size()];
}

struct Range {
    int first;
    int last;
    std::string syllable;
};

// The level-1 syllables by code, with the readings outside the alphabetical run replaced by their place's.
std::map<int, std::string> level1Syllables(Reader& reader)
{
    std::vector<int> codes;
    std::vector<std::string> readings;
    for (int code = level1First; code <= level1Last; ++code) {
        auto character = reader.character(code);
        if (character.isEmpty())
            continue;
        codes.push_back(code);
        readings.push_back(reader.syllable(character));
    }
    // Longest non-decreasing run of readings (patience method).
    size_t count = readings.size();
    std::vector<std::string> tails;
    std::vector<size_t> tailIndex;
    std::vector<long> previous(count, -1);
    for (size_t i = 0; i < count; ++i) {
        auto position = std::upper_bound(tails.begin(), tails.end(), readings[i]) - tails.begin();
        if (position == static_cast<long>(tails.size())) {
            tails.push_back(readings[i]);
            tailIndex.push_back(i);
        } else {
            tails[position] = readings[i];
            tailIndex[position] = i;
        }
        previous[i] = position > 0 ? static_cast<long>(tailIndex[position - 1]) : -1;
    }
    std::vector<bool> isKept(count, false);
    for (long i = tailIndex.empty() ? -1 : static_cast<long>(tailIndex.back()); i >= 0; i = previous[i])
        isKept[i] = true;

    std::map<int, std::string> result;
    for (size_t i = 0; i < count; ++i) {
        if (isKept[i]) {
            result[codes[i]] = readings[i];
            continue;
        }
        // Filed between two kept neighbours: the same syllable on both sides is its range; at the border of two
        // ranges, the neighbour closer to its own reading (the first on a tie).
        std::string before;
        std::string after;
        for (size_t j = i; j-- > 0;) {
            if (isKept[j]) {
                before = readings[j];
                break;
            }
        }
        for (size_t j = i + 1; j < count; ++j) {
            if (isKept[j]) {
                after = readings[j];
                break;
            }
        }
        if (before.empty() || (!after.empty() && editDistance(readings[i], after) < editDistance(readings[i], before)))
            result[codes[i]] = after;
        else
            result[codes[i]] = before;
        if (auto found = filedAlone.find(codes[i]); found != filedAlone.end())
            result[codes[i]] = found->second;
    }
    return result;
}

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

}

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output.cpp>\n", argv[0]);
        return 2;
    }
    Reader reader;
    if (!reader.open()) {
        std::fprintf(stderr, "pinyin: ICU's transliterator or GB18030 converter is missing\n");
        return 1;
    }

    auto level1 = level1Syllables(reader);
    std::vector<Range> ranges;
    for (auto& [code, syllable] : level1) {
        if (!ranges.empty() && ranges.back().syllable == syllable)
            ranges.back().last = code;
        else
            ranges.push_back({ code, code, syllable });
    }

    std::vector<std::string> level2;
    for (int code = level2First; code <= level2Last; ++code) {
        auto character = reader.character(code);
        level2.push_back(character.isEmpty() ? std::string() : reader.syllable(character));
    }

    // The first letters follow the level-1 filing where there is one, so that a name's section letter and the
    // first letter of its pinyin agree.
    std::map<char32_t, char> filedLetters;
    for (auto& [code, syllable] : level1) {
        auto character = reader.character(code);
        if (character.length() == 1 && !syllable.empty())
            filedLetters[character.char32At(0)] = static_cast<char>(syllable[0] | 0x20);
    }
    std::string firstLetters;
    for (char32_t codePoint = firstLetterFirst; codePoint <= firstLetterLast; ++codePoint) {
        if (auto found = filedLetterOverrides.find(codePoint); found != filedLetterOverrides.end()) {
            firstLetters += found->second;
            continue;
        }
        if (auto found = filedLetters.find(codePoint); found != filedLetters.end()) {
            firstLetters += found->second;
            continue;
        }
        auto syllable = reader.syllable(icu::UnicodeString(static_cast<UChar32>(codePoint)));
        // A character with no known reading is filed under "#", with the other non-letters.
        firstLetters += syllable.empty() ? '#' : static_cast<char>(syllable[0] | 0x20);
    }

    std::ofstream out(argv[1]);
    out << "// Generated at build time by PinyinTableGenerator from ICU's Han-Latin transliteration.\n\n"
        << "#include \"src/foundation/TLChineseToPinyinTables.h\"\n\nnamespace PinyinTables {\n\n";
    out << "const Level1Range level1Ranges[] = {\n";
    for (auto& range : ranges)
        out << "    { " << range.first << ", " << range.last << ", " << quoted(range.syllable) << " },\n";
    out << "};\nconst size_t level1RangeCount = " << ranges.size() << ";\n\n";
    out << "const char* const level2Syllables[" << level2.size() << "] = {\n";
    for (size_t i = 0; i < level2.size(); ++i)
        out << (i % 12 ? " " : "    ") << quoted(level2[i]) << "," << (i % 12 == 11 ? "\n" : "");
    out << "\n};\n\n";
    out << "const char firstLetters[" << firstLetters.size() + 1 << "] =\n";
    for (size_t i = 0; i < firstLetters.size(); i += 100)
        out << "    " << quoted(firstLetters.substr(i, 100)) << "\n";
    out << "    ;\n\n}\n";
    return out.good() ? 0 : 1;
}
