#include "app/PictureWords.h"

#include "platform/core/NSFileManager.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

namespace {

// A row of the table that names pictures by their whole name ("=NAME$") or by how their names begin ("=NAME"), with
// the words it draws, "|" between their lines, in the field of its kind that holds them: "@words:FILL:INK:WORDS[:BORDER]",
// a banner's, a tag's or a corner ribbon's likewise, a ticket stub's "@stub:FILL:BORDER:INK:WORDS:RIGHT", a seal's
// "@seal:INK:WORDS", and the words a picture made by hand shows, "@hand:WORDS".
struct NamedRow {
    std::string name;
    bool isWhole { false };
    std::string words;
};

// Which field after the kind's name holds the words, for each kind that draws words.
struct WordsField {
    std::string_view kind;
    int field;
};
constexpr WordsField wordsFields[] = { { "words", 2 }, { "banner", 2 }, { "lefttag", 2 }, { "corner", 2 },
    { "stub", 3 }, { "seal", 1 }, { "hand", 0 } };

std::string wordsDrawnBy(std::string_view drawn)
{
    if (!drawn.starts_with('@'))
        return {};
    drawn.remove_prefix(1);
    auto kind = drawn.substr(0, drawn.find(':'));
    auto found = std::find_if(
        std::begin(wordsFields), std::end(wordsFields), [&](const WordsField& each) { return each.kind == kind; });
    if (found == std::end(wordsFields) || kind.size() == drawn.size())
        return {};
    auto fields = drawn.substr(kind.size() + 1);
    for (int skipped = 0; skipped < found->field; ++skipped) {
        if (fields.find(':') == std::string_view::npos)
            return {};
        fields.remove_prefix(fields.find(':') + 1);
    }
    auto words = std::string(fields.substr(0, fields.find(':')));
    std::replace(words.begin(), words.end(), '|', ' ');
    return words;
}

std::vector<NamedRow> readRows()
{
    std::vector<NamedRow> rows;
    auto table = FileIO::readFile(std::string(TULO_WORK_TREE) + "/scripts/artwork/glyphs.tsv");
    if (!table)
        return rows;
    std::string_view rest = *table;
    while (!rest.empty()) {
        auto end = rest.find('\n');
        auto line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        auto tab = line.find('\t');
        if (!line.starts_with('=') || tab == std::string_view::npos)
            continue;
        NamedRow row;
        row.name = std::string(line.substr(1, tab - 1));
        row.isWhole = row.name.ends_with('$');
        if (row.isWhole)
            row.name.pop_back();
        row.words = wordsDrawnBy(line.substr(tab + 1));
        rows.push_back(std::move(row));
    }
    return rows;
}

}

namespace PictureWords {

std::string wordsOf(std::string_view pictureName)
{
    static const auto rows = readRows();
    // The first row that names the picture is what it shows, as the table is drawn.
    for (auto& row : rows) {
        if (row.isWhole ? pictureName == row.name : pictureName.starts_with(row.name))
            return row.words;
    }
    return {};
}

}
