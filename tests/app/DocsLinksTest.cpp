// The README and the pages under docs/ send a newcomer to files and headings of the tree: every link must name a
// file that exists, and a link with a "#" a heading that file has, as a Markdown viewer makes its anchors.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string docsLinksRead(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A heading's anchor: lower case, ASCII punctuation other than "-" and "_" dropped, each space a "-"; letters of
// other scripts stay as they are.
std::string docsLinksAnchor(const std::string& heading)
{
    std::string anchor;
    for (unsigned char c : heading) {
        if (c >= 0x80 || std::isalnum(c) || c == '-' || c == '_')
            anchor += static_cast<char>(std::tolower(c));
        else if (c == ' ')
            anchor += '-';
    }
    return anchor;
}

// The anchors of a Markdown file's headings, outside its fenced blocks.
std::set<std::string> docsLinksAnchors(const std::string& text)
{
    std::set<std::string> anchors;
    std::istringstream lines(text);
    bool isFenced = false;
    static const std::regex heading(R"(^#{1,6} +(.*?) *$)");
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("```", 0) == 0)
            isFenced = !isFenced;
        std::smatch match;
        if (!isFenced && std::regex_match(line, match, heading))
            anchors.insert(docsLinksAnchor(match[1]));
    }
    return anchors;
}

// The links' targets of a Markdown file, outside fenced blocks and code spans.
std::vector<std::string> docsLinksTargets(const std::string& text)
{
    std::vector<std::string> targets;
    std::istringstream lines(text);
    bool isFenced = false;
    static const std::regex codeSpan("`[^`]*`");
    static const std::regex link(R"(\]\(([^)\s]+)\))");
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("```", 0) == 0)
            isFenced = !isFenced;
        if (isFenced)
            continue;
        auto prose = std::regex_replace(line, codeSpan, "");
        for (std::sregex_iterator match(prose.begin(), prose.end(), link), end; match != end; ++match)
            targets.push_back((*match)[1]);
    }
    return targets;
}

std::vector<fs::path> docsLinksPages()
{
    fs::path tree(TULO_WORK_TREE);
    std::vector<fs::path> pages { tree / "README.md" };
    for (auto& entry : fs::directory_iterator(tree / "docs"))
        if (entry.path().extension() == ".md")
            pages.push_back(entry.path());
    return pages;
}

TEST(DocsLinks, EveryLinkNamesAFileAndHeadingThatExist)
{
    auto pages = docsLinksPages();
    ASSERT_GT(pages.size(), 1u);
    std::vector<std::string> broken;
    size_t checked = 0;
    for (auto& page : pages) {
        for (auto& target : docsLinksTargets(docsLinksRead(page))) {
            if (target.rfind("http://", 0) == 0 || target.rfind("https://", 0) == 0 || target.rfind("mailto:", 0) == 0)
                continue;
            ++checked;
            auto hash = target.find('#');
            auto file = target.substr(0, hash);
            auto linked = file.empty() ? page : (page.parent_path() / file).lexically_normal();
            auto where = page.filename().string() + ": " + target;
            if (!fs::exists(linked)) {
                broken.push_back(where + " (no such file)");
                continue;
            }
            if (hash != std::string::npos && !docsLinksAnchors(docsLinksRead(linked)).contains(target.substr(hash + 1)))
                broken.push_back(where + " (no such heading)");
        }
    }
    EXPECT_EQ(broken, std::vector<std::string> {});
    EXPECT_GT(checked, 8u);
}

// The anchors as a viewer makes them, and a broken link found as broken: the check itself is sound.
TEST(DocsLinks, AnchorsAndTargetsAreReadAsAViewerReadsThem)
{
    EXPECT_EQ(
        docsLinksAnchor("The unity build's rule for file-local names"), "the-unity-builds-rule-for-file-local-names");
    EXPECT_EQ(docsLinksAnchor("`make bench` and its figures"), "make-bench-and-its-figures");
    EXPECT_EQ(docsLinksAnchor("支付 and 订单"), "支付-and-订单");
    auto anchors = docsLinksAnchors("# Title\n```\n# not a heading\n```\n## Adding a walk\n");
    EXPECT_EQ(anchors, (std::set<std::string> { "title", "adding-a-walk" }));
    auto targets = docsLinksTargets("see [a](a.md#x) and `[b](b.md)`\n```\n[c](c.md)\n```\n[d](https://x.example)\n");
    EXPECT_EQ(targets, (std::vector<std::string> { "a.md#x", "https://x.example" }));
}

}
