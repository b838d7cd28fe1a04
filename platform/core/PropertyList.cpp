/*
 * Turns property list XML into a Json value and back, in memory or through a file. Reading runs
 * from readFile through parseXml to the recursive parseNode, which gives a leaf's text to the
 * parser for its kind; a nullopt from any node passes up and rejects the whole list, so no partial
 * value gets out. Writing runs from writeFile through toXml to the recursive appendNode, which
 * picks the element from the Json type. Dates and data are plain Json strings once read, so
 * writing them again gives string elements. No state is kept between calls.
 */
#include "platform/core/PropertyList.h"

#include "platform/core/Encoding.h"
#include "platform/core/Log.h"
#include "platform/core/NSFileManager.h"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <limits>
#include <sstream>

namespace {

// The largest list kept holds one picture as text; a file far larger was damaged and is not read.
constexpr std::uint64_t propertyListMostBytes = 32 * 1024 * 1024;

// Deeper nesting than any real list, and shallow enough that hostile input cannot exhaust the stack.
constexpr int maximumDepth = 256;

// Joins the pieces, since a CDATA section is a node of its own beside the plain text. A nested
// element makes the result empty, whatever text was gathered before it.
std::string textOf(const pugi::xml_node& node)
{
    std::string text;
    for (auto child : node.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            text += child.value();
        else
            return {};
    }
    return text;
}

// std::isspace is undefined for negative values, which the bytes of non-ASCII UTF-8 text are where
// char is signed; hence the cast.
bool isBlank(char character) { return std::isspace(static_cast<unsigned char>(character)); }

// " 42\n" gives begin 1 and end 3, so "42". For blank text begin reaches the end, the second loop
// does not run, and the result is empty.
std::string trimmed(const std::string& text)
{
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

std::optional<Json> parseInteger(const std::string& text)
{
    auto digits = trimmed(text);
    if (digits.empty())
        return std::nullopt;
    const char* begin = digits.data();
    const char* end = digits.data() + digits.size();
    // Negative numbers need the signed type; one below the range of long long is rejected, not
    // clamped.
    if (*begin == '-') {
        long long value = 0;
        auto [position, error] = std::from_chars(begin, end, value);
        if (error != std::errc() || position != end)
            return std::nullopt;
        return Json(value);
    }
    // from_chars accepts no leading plus, so it is stepped over. "+-5" still fails, as the
    // unsigned parse takes no minus.
    if (*begin == '+')
        ++begin;
    unsigned long long value = 0;
    auto [position, error] = std::from_chars(begin, end, value);
    // The whole text must be used up: "12x" stops at the x and is rejected.
    if (error != std::errc() || position != end || begin == end)
        return std::nullopt;
    // Values that fit are stored signed, so that 5 and -5 have the same Json type; only
    // 9223372036854775808 and above stay unsigned.
    if (value <= static_cast<unsigned long long>(std::numeric_limits<long long>::max()))
        return Json(static_cast<long long>(value));
    return Json(value);
}

std::optional<Json> parseReal(const std::string& text)
{
    auto digits = trimmed(text);
    if (digits.empty())
        return std::nullopt;
    double value = 0;
    auto [position, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || position != digits.data() + digits.size())
        return std::nullopt;
    return Json(value);
}

std::optional<Json> parseData(const std::string& text)
{
    // Data is written wrapped in lines; the decoder skips the breaks, and encoding again gives one line.
    auto bytes = Encoding::base64Decode(text);
    if (!bytes)
        return std::nullopt;
    return Json(Encoding::base64Encode(*bytes));
}

std::optional<Json> parseNode(const pugi::xml_node& node, int depth)
{
    // The outermost value has depth 0, so values at depth 256 are still read and one at 257
    // rejects the list.
    if (depth > maximumDepth)
        return std::nullopt;
    std::string_view name = node.name();
    if (name == "dict") {
        Json dictionary = Json::object();
        // Set between a key and its value. Being optional, it tells an empty key, which is
        // accepted, from no key at all.
        std::optional<std::string> pendingKey;
        for (auto child : node.children()) {
            // Text between the elements, such as the line break in an otherwise empty dict, is
            // passed over.
            if (child.type() != pugi::node_element)
                continue;
            if (!pendingKey) {
                if (std::string_view(child.name()) != "key")
                    return std::nullopt;
                pendingKey = textOf(child);
                continue;
            }
            auto value = parseNode(child, depth + 1);
            if (!value)
                return std::nullopt;
            // A repeated key replaces the earlier value, so the last one wins.
            dictionary[*pendingKey] = std::move(*value);
            pendingKey.reset();
        }
        // A key with no value after it rejects the dictionary.
        if (pendingKey)
            return std::nullopt;
        return dictionary;
    }
    if (name == "array") {
        Json array = Json::array();
        for (auto child : node.children()) {
            if (child.type() != pugi::node_element)
                continue;
            auto value = parseNode(child, depth + 1);
            if (!value)
                return std::nullopt;
            array.push_back(std::move(*value));
        }
        return array;
    }
    if (name == "string")
        return Json(textOf(node));
    if (name == "date")
        return Json(trimmed(textOf(node)));
    if (name == "integer")
        return parseInteger(textOf(node));
    if (name == "real")
        return parseReal(textOf(node));
    if (name == "true")
        return Json(true);
    if (name == "false")
        return Json(false);
    if (name == "data")
        return parseData(textOf(node));
    return std::nullopt;
}

// to_chars without a precision gives the shortest text that reads back as the same double,
// whatever the locale: 0.1 gives "0.1". 3.0 gives "3", and its real element makes parseReal return
// a double again.
std::string realText(double value)
{
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), value);
    if (error != std::errc())
        return "0";
    return std::string(buffer, end);
}

// The parent is a handle, so copying it still appends to the same document. On false the nodes
// added so far stay in the tree; toXml then drops the whole document.
bool appendNode(pugi::xml_node parent, const Json& value)
{
    switch (value.type()) {
    case Json::value_t::object: {
        auto dictionary = parent.append_child("dict");
        for (const auto& [key, member] : value.items()) {
            dictionary.append_child("key").text().set(key.c_str());
            if (!appendNode(dictionary, member))
                return false;
        }
        return true;
    }
    case Json::value_t::array: {
        auto array = parent.append_child("array");
        for (const auto& element : value) {
            if (!appendNode(array, element))
                return false;
        }
        return true;
    }
    case Json::value_t::string:
        parent.append_child("string").text().set(value.get_ref<const std::string&>().c_str());
        return true;
    case Json::value_t::boolean:
        parent.append_child(value.get<bool>() ? "true" : "false");
        return true;
    case Json::value_t::number_integer:
        parent.append_child("integer").text().set(std::to_string(value.get<long long>()).c_str());
        return true;
    case Json::value_t::number_unsigned:
        parent.append_child("integer").text().set(std::to_string(value.get<unsigned long long>()).c_str());
        return true;
    case Json::value_t::number_float:
        parent.append_child("real").text().set(realText(value.get<double>()).c_str());
        return true;
    // Null has no element here, so a single null at any depth makes the whole write fail.
    default:
        return false;
    }
}

}

namespace PropertyList {

std::optional<Json> parseXml(const std::string& text)
{
    pugi::xml_document document;
    // The whitespace flag keeps a blank text node only when it is its parent's sole child: a
    // string of two spaces survives, while the indentation between elements is dropped.
    auto result = document.load_buffer(
        text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single, pugi::encoding_utf8);
    if (!result)
        return std::nullopt;
    auto root = document.document_element();
    if (std::string_view(root.name()) != "plist")
        return std::nullopt;
    pugi::xml_node content;
    for (auto child : root.children()) {
        if (child.type() != pugi::node_element)
            continue;
        // A list holds exactly one value: a second element is rejected here, an empty plist just
        // below.
        if (content)
            return std::nullopt;
        content = child;
    }
    if (!content)
        return std::nullopt;
    return parseNode(content, 0);
}

std::optional<std::string> toXml(const Json& value)
{
    pugi::xml_document document;
    auto root = document.append_child("plist");
    root.append_attribute("version").set_value("1.0");
    if (!appendNode(root, value))
        return std::nullopt;
    std::ostringstream stream;
    // The declaration is written by hand, so the save below is told to leave out its own.
    stream << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    document.save(stream, "\t", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
    return std::move(stream).str();
}

// A file that cannot be read and one that does not parse both give nullopt; only the second is
// logged here.
std::optional<Json> readFile(const std::string& path)
{
    auto text = FileIO::readFile(path, propertyListMostBytes);
    if (!text)
        return std::nullopt;
    auto value = parseXml(*text);
    if (!value)
        Log::warning("property list: could not read " + FileIO::shownPath(path));
    return value;
}

bool writeFile(const std::string& path, const Json& value)
{
    // Converted in full before the file is touched, so a value that cannot be written leaves an
    // existing file as it was.
    auto text = toXml(value);
    if (!text) {
        Log::warning("property list: a null value cannot be written to " + FileIO::shownPath(path));
        return false;
    }
    return FileIO::writeFileAtomically(path, *text);
}

}
