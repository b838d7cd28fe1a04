#pragma once

#include "platform/ui/NSAttributedString.h"

#include <optional>
#include <string>
#include <vector>

// Short HTML texts from the server (a slogan, a promotion word) turned into text for labels and text views.
//
// The text is parsed offline with a forgiving HTML parser: nothing is fetched, no external entity is read, and
// scripts, styles and the head are dropped. Runs of white space collapse to one space as a browser shows them;
// <br> breaks the line, and a block (paragraph, division, list item, heading, table row) starts and ends a
// line, without a break at the very start or end. Entities become their characters. Styling is not kept: every
// character takes `attributes`. The text of an <a href> carries NSLinkAttributeName with the reference as
// written; references that would run script (javascript:, vbscript:, data:) make no link.
namespace HTMLText {

// A picture of the text (an <img> with a source), in its place among the runs: its source as written and its width
// and height attributes in points where given.
struct Picture {
    std::string source;
    std::optional<double> width {};
    std::optional<double> height {};
};

// A stretch of the text with one link (empty: none) inside one block; a block's edge is a "\n" inside the text.
// A run may instead hold a picture, with no text.
// The block is the innermost block element around the text ("" outside any), named in lower case, with its
// class attribute and a number that tells two blocks of one name apart; the link's class attribute is kept too,
// so that a page's styles can be matched to what it shows.
struct Run {
    std::string text;
    std::string link;
    std::string block;
    std::string blockClass;
    std::string linkClass;
    size_t blockNumber { 0 };
    std::optional<Picture> picture {};
};
std::vector<Run> runsFromHTML(const std::string& html);

Ref<NSAttributedString> attributedStringFromHTML(const std::string& html, const NSAttributes& attributes = {});
// The characters alone.
std::string plainTextFromHTML(const std::string& html);

}
