#include "app/PictureWords.h"

#include "platform/core/NSFileManager.h"

#include <utility>
#include <vector>

namespace {

// A row of the table that names pictures by their whole name ("=NAME$") or by how their names begin ("=NAME"), with
// what it draws: "@words:FILL:INK:WORDS[:BORDER]" for words, "|" between their lines.
struct NamedRow {
    std::string name;
    bool isWhole { false };
    std::string words;
};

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
        constexpr std::string_view wordsKind = "@words:";
        auto drawn = line.substr(tab + 1);
        if (drawn.starts_with(wordsKind)) {
            // Past the fill and the ink: the words, then a border where one is given.
            auto fields = drawn.substr(wordsKind.size());
            for (int skipped = 0; skipped < 2 && fields.find(':') != std::string_view::npos; ++skipped)
                fields.remove_prefix(fields.find(':') + 1);
            auto words = std::string(fields.substr(0, fields.find(':')));
            for (auto& character : words) {
                if (character == '|')
                    character = ' ';
            }
            row.words = std::move(words);
        }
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
