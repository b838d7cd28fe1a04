/*
 * Parses HTML with libxml2 and flattens the tree into runs of text and pictures. HTMLTextWriter
 * walks the nodes depth first; _context carries the link and block around the current node and is
 * put back when the node is left. White space and block edges are only noted as pending and
 * written by the next visible character, so they leave nothing at the start or end. The public
 * functions start from htmlTextRuns and return the runs, join their text or turn links into
 * attributes.
 */
#include "platform/ui/HTMLText.h"

#include "platform/core/Text.h"

#include <libxml/HTMLparser.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>

namespace {

// The parser, started once, whichever thread reads the first markup.
void startParser()
{
    static std::once_flag started;
    std::call_once(started, [] { xmlInitParser(); });
}

using HTMLTextRun = HTMLText::Run;

// Walks the parsed tree and writes the text as a browser lays it out, one run per stretch of equal link.
class HTMLTextWriter {
public:
    void writeChildren(xmlNode* parent)
    {
        for (auto* node = parent ? parent->children : nullptr; node; node = node->next)
            write(node);
    }

    std::vector<HTMLTextRun> finish() { return std::move(_runs); }

private:
    static std::string lowerName(const xmlChar* name)
    {
        std::string result = name ? reinterpret_cast<const char*>(name) : "";
        std::transform(result.begin(), result.end(), result.begin(), [](unsigned char c) { return std::tolower(c); });
        return result;
    }

    static bool isDropped(std::string_view name)
    {
        static constexpr std::array<std::string_view, 10> dropped { "script", "style", "head", "title", "noscript",
            "template", "iframe", "object", "embed", "frameset" };
        return std::find(dropped.begin(), dropped.end(), name) != dropped.end();
    }

    static bool isBlock(std::string_view name)
    {
        static constexpr std::array<std::string_view, 26> blocks { "p", "div", "li", "ul", "ol", "dl", "dt", "dd", "h1",
            "h2", "h3", "h4", "h5", "h6", "tr", "table", "blockquote", "pre", "section", "article", "header", "footer",
            "hr", "form", "center", "address" };
        return std::find(blocks.begin(), blocks.end(), name) != blocks.end();
    }

    // References that would run script when followed are not links.
    static bool isSafeReference(const std::string& href)
    {
        // Collects what stands before the first ':' in lower case, leaving out white space and
        // control characters, so "Java Script:x" gives javascript and is refused. A '/', '?' or
        // '#' met first means a relative address without a scheme.
        std::string scheme;
        for (char c : href) {
            if (std::isspace(static_cast<unsigned char>(c)) || std::iscntrl(static_cast<unsigned char>(c)))
                continue;
            if (c == ':')
                break;
            if (c == '/' || c == '?' || c == '#')
                return true;
            scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        return scheme != "javascript" && scheme != "vbscript" && scheme != "data";
    }

    void write(xmlNode* node)
    {
        if (node->type == XML_TEXT_NODE || node->type == XML_CDATA_SECTION_NODE) {
            if (node->content)
                writeText(reinterpret_cast<const char*>(node->content));
            return;
        }
        if (node->type != XML_ELEMENT_NODE)
            return;
        auto name = lowerName(node->name);
        if (isDropped(name))
            return;
        // Written at once, in place of a pending block break: a paragraph "a", a br and then "b"
        // give one newline between them, while two br in a row give two.
        if (name == "br") {
            append("\n");
            _atLineStart = true;
            _pendingBreak = false;
            _pendingSpace = false;
            return;
        }
        if (name == "img") {
            writePicture(node);
            return;
        }
        auto block = isBlock(name);
        auto outer = _context;
        if (block) {
            breakLine();
            _context.block = name;
            _context.blockClass = attribute(node, "class").value_or("");
            // A new number for each block keeps two neighbouring paragraphs in separate runs even
            // when their class is the same. After an inner block the outer number comes back with
            // the context.
            _context.blockNumber = ++_blocks;
        }
        if (name == "a") {
            // Without an href the surrounding link stays in force; a refused one clears it, so the
            // text inside carries no link.
            if (auto reference = attribute(node, "href")) {
                _context.link = isSafeReference(*reference) ? *reference : std::string();
                _context.linkClass = attribute(node, "class").value_or("");
            }
        }
        writeChildren(node);
        _context = outer;
        if (block)
            breakLine();
    }

    static std::optional<std::string> attribute(xmlNode* node, const char* name)
    {
        // xmlGetProp hands over its own copy, which must be released with xmlFree.
        auto* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
        if (!value)
            return std::nullopt;
        std::string text = reinterpret_cast<const char*>(value);
        xmlFree(value);
        return text;
    }

    // A picture is a run of its own, between the texts around it; it adds no character to the text.
    void writePicture(xmlNode* node)
    {
        auto source = attribute(node, "src");
        if (!source || source->find_first_not_of(" \t\r\n") == std::string::npos || !isSafeReference(*source))
            return;
        // Reads the leading number, so 120px gives 120; text without one, zero, negative sizes and
        // anything above 10000 count as not given.
        auto length = [&](const char* name) -> std::optional<double> {
            auto value = attribute(node, name);
            if (!value)
                return std::nullopt;
            char* end = nullptr;
            double number = std::strtod(value->c_str(), &end);
            if (end == value->c_str() || !std::isfinite(number) || number <= 0 || number > 10000)
                return std::nullopt;
            return number;
        };
        // A pending space or break is left for the text after the picture.
        _runs.push_back(_context);
        _runs.back().text.clear();
        _runs.back().picture = HTMLText::Picture { *source, length("width"), length("height") };
    }

    void writeText(const std::string& text)
    {
        // Works on bytes: those of multi-byte UTF-8 characters are 0x80 or above and never match
        // the white space tested here. A stretch of white space shrinks to one space, or to
        // nothing at a line start, inside pre too.
        for (unsigned char c : text) {
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f') {
                if (!_atLineStart)
                    _pendingSpace = true;
                continue;
            }
            // A break wins over a space. It is written in the new text's context, so the newline
            // belongs to the following run and not to the block that closed.
            if (_pendingBreak) {
                append("\n");
                _pendingBreak = false;
                _pendingSpace = false;
            }
            if (_pendingSpace) {
                append(" ");
                _pendingSpace = false;
            }
            _atLineStart = false;
            append(std::string(1, static_cast<char>(c)));
        }
    }

    // A block edge: the next text starts a line, unless nothing has been written yet or a line just began.
    void breakLine()
    {
        // Several edges in a row count as one break: a paragraph closing together with its div
        // gives a single newline.
        _pendingSpace = false;
        if (!_atLineStart)
            _pendingBreak = true;
        _atLineStart = true;
    }

    void append(const std::string& text)
    {
        if (_runs.empty() || _runs.back().picture || !sameContext(_runs.back(), _context)) {
            _runs.push_back(_context);
            _runs.back().text.clear();
        }
        _runs.back().text += text;
    }

    static bool sameContext(const HTMLTextRun& a, const HTMLTextRun& b)
    {
        // The block's name and class are set together with its number, so comparing the number
        // covers them.
        return a.link == b.link && a.blockNumber == b.blockNumber && a.linkClass == b.linkClass;
    }

    std::vector<HTMLTextRun> _runs;
    // Where the text being written stands: its link and block (its text unused).
    HTMLTextRun _context;
    size_t _blocks { 0 };
    bool _atLineStart { true };
    bool _pendingBreak { false };
    bool _pendingSpace { false };
};

std::vector<HTMLTextRun> htmlTextRuns(const std::string& html)
{
    if (html.empty())
        return {};
    startParser();
    // Malformed markup is reported nowhere: the parser recovers, and server text is often sloppy.
    constexpr int options = HTML_PARSE_RECOVER | HTML_PARSE_NONET | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING;
    // The length goes in as an int, so the markup must stay below 2 GiB.
    std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
        htmlReadMemory(html.data(), static_cast<int>(html.size()), nullptr, "UTF-8", options), xmlFreeDoc);
    if (!document)
        return {};
    HTMLTextWriter writer;
    // libxml2 gives xmlDoc and xmlNode the same leading fields, children among them, which is what
    // makes this cast work.
    writer.writeChildren(reinterpret_cast<xmlNode*>(document.get()));
    return writer.finish();
}
}

namespace HTMLText {

std::vector<Run> runsFromHTML(const std::string& html) { return htmlTextRuns(html); }

Ref<NSAttributedString> attributedStringFromHTML(const std::string& html, const NSAttributes& attributes)
{
    auto result = NSMutableAttributedString::create("");
    for (auto& run : htmlTextRuns(html)) {
        auto runAttributes = attributes;
        // A run without a link keeps any link attribute given by the caller; a run with one
        // replaces it.
        if (!run.link.empty())
            runAttributes[NSLinkAttributeName] = Value(run.link);
        result->appendAttributedString(NSAttributedString(run.text, runAttributes));
    }
    return result;
}

std::string plainTextFromHTML(const std::string& html)
{
    std::string text;
    // Picture runs have empty text and leave no trace here.
    for (auto& run : htmlTextRuns(html))
        text += run.text;
    return text;
}

}
