/*
 * Finds and reads the app's resources: it maps names to files in one folder and answers values
 * from Info.plist, settings.json and the strings tables. Each of these is read at its first lookup
 * and kept in State under one mutex. One that is missing or malformed is kept as empty, so it is
 * not read again until the folder is changed or the bundle reset. Strings tables are parsed either
 * as XML property lists or by StringsParser.
 */
#include "platform/core/NSBundle.h"

#include "platform/core/Log.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/PropertyList.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <mutex>
#include <optional>
#include <span>

#include <sys/stat.h>

#ifndef TULO_DEFAULT_RESOURCES
#define TULO_DEFAULT_RESOURCES "resources"
#endif

struct NSBundle::State {
    std::mutex mutex;
    // Everything below is guarded by mutex.
    std::string resourcePath;
    // Unset means not read yet, while an empty object means that reading gave nothing usable; the
    // difference is what stops a missing file from being read and reported at every call.
    std::optional<Json> info;
    std::optional<Json> settings;
    // Kept apart from settings, so an override wins over the file's value and outlives
    // setResourcePathForTesting, which drops only what was read.
    Json settingOverrides = Json::object();
    // Table name to its keys and texts; a table that could not be read is present and empty.
    std::map<std::string, std::map<std::string, std::string>, std::less<>> tables;

    // The resources folder, from the environment on first use. Expects mutex held.
    const std::string& resourcePathLocked();
    // The Info values, read from the file on first use. Expects mutex held.
    const Json& infoLocked();
};

// This and infoLocked answer references into State, so a caller copies what it needs before it
// releases the mutex.
const std::string& NSBundle::State::resourcePathLocked()
{
    if (resourcePath.empty()) {
        const char* fromEnvironment = std::getenv("TULO_RESOURCES");
        // A variable set to empty text counts as unset, because an empty resourcePath means that
        // no folder is chosen yet.
        resourcePath = fromEnvironment && *fromEnvironment ? fromEnvironment : TULO_DEFAULT_RESOURCES;
    }
    return resourcePath;
}

const Json& NSBundle::State::infoLocked()
{
    if (!info) {
        auto path = resourcePathLocked() + "/Info.plist";
        auto read = PropertyList::readFile(path);
        if (read && read->is_object()) {
            info = std::move(*read);
        } else {
            Log::warning("bundle: no readable Info.plist in " + path);
            info = Json::object();
        }
    }
    return *info;
}

namespace {

// A resource name stays one file name inside the resources folder.
bool isSafeName(const std::string& name)
{
    // Two dots are refused anywhere, so a name such as a..b is refused too. A null byte would cut
    // the path short where it is passed on as a C string.
    return name.find('/') == std::string::npos && name.find("..") == std::string::npos
        && name.find('\0') == std::string::npos;
}

// Appends one code point as one to four UTF-8 bytes. The high bits of the first byte give the
// length, and each byte after it carries six bits under the mark 0x80. For example, U+20AC takes
// the third branch and gives 0xE0 | 0x02, 0x80 | 0x02 and 0x80 | 0x2C, which is E2 82 AC.
void appendUtf8(std::string& text, char32_t codePoint)
{
    if (codePoint < 0x80) {
        text += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        text += static_cast<char>(0xC0 | (codePoint >> 6));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        text += static_cast<char>(0xE0 | (codePoint >> 12));
        text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (codePoint >> 18));
        text += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

// Reads the platform's strings-file format: `"key" = "value";` pairs (or `"key";`, meaning the key itself),
// with C escapes, \U and \u followed by four hex digits, octal escapes, /* */ and // comments, and bare
// words for simple keys.
class StringsParser {
public:
    explicit StringsParser(std::string_view text)
        : _text(text)
    {
        // Skips a UTF-8 byte order mark, which is not part of the first key.
        if (_text.starts_with("\xEF\xBB\xBF"))
            _text.remove_prefix(3);
    }

    // Answers all the pairs or none: one syntax error discards those already read. A key given
    // twice keeps its last value, and a text of only spaces and comments gives an empty map, not a
    // failure.
    std::optional<std::map<std::string, std::string>> parse()
    {
        std::map<std::string, std::string> entries;
        while (true) {
            if (!skipSpaceAndComments())
                return std::nullopt;
            if (atEnd())
                return entries;
            auto key = readString();
            if (!key || !skipSpaceAndComments() || atEnd())
                return std::nullopt;
            if (peek() == ';') {
                ++_position;
                entries[*key] = *key;
                continue;
            }
            if (peek() != '=')
                return std::nullopt;
            ++_position;
            if (!skipSpaceAndComments())
                return std::nullopt;
            auto value = readString();
            if (!value || !skipSpaceAndComments() || atEnd() || peek() != ';')
                return std::nullopt;
            ++_position;
            entries[*key] = std::move(*value);
        }
    }

private:
    bool atEnd() const { return _position >= _text.size(); }
    char peek() const { return _text[_position]; }

    // False for an unterminated comment.
    bool skipSpaceAndComments()
    {
        while (!atEnd()) {
            char character = peek();
            if (character == ' ' || character == '\t' || character == '\n' || character == '\r' || character == '\f'
                || character == '\v') {
                ++_position;
            } else if (_text.substr(_position, 2) == "/*") {
                auto end = _text.find("*/", _position + 2);
                if (end == std::string_view::npos)
                    return false;
                _position = end + 2;
            } else if (_text.substr(_position, 2) == "//") {
                auto end = _text.find('\n', _position);
                // The end of the text also ends a line comment, so a missing newline is no error.
                _position = end == std::string_view::npos ? _text.size() : end + 1;
            } else {
                return true;
            }
        }
        return true;
    }

    static bool isBareCharacter(char character)
    {
        // The cast matters because isalnum is undefined for negative values, which non-ASCII bytes
        // have where char is signed. Since a slash is a bare character, a//b is read as one word
        // and not as a word with a comment.
        return std::isalnum(static_cast<unsigned char>(character)) || character == '_' || character == '$'
            || character == '+' || character == '/' || character == ':' || character == '.' || character == '-';
    }

    std::optional<std::string> readString()
    {
        if (peek() != '"') {
            auto start = _position;
            while (!atEnd() && isBareCharacter(peek()))
                ++_position;
            if (start == _position)
                return std::nullopt;
            return std::string(_text.substr(start, _position - start));
        }
        ++_position;
        std::string text;
        // These escapes hold UTF-16 units, so a character above U+FFFF comes as two of them, and
        // the first has to wait here for the second.
        char32_t pendingHighSurrogate = 0; // 0 when none waits for its low half.
        // Called before anything other than a low half is added, so a high half left alone becomes
        // U+FFFD at the place where it stood.
        auto flushSurrogate = [&] {
            if (pendingHighSurrogate)
                appendUtf8(text, 0xFFFD);
            pendingHighSurrogate = 0;
        };
        while (!atEnd()) {
            char character = _text[_position++];
            if (character == '"') {
                flushSurrogate();
                return text;
            }
            if (character != '\\') {
                flushSurrogate();
                text += character;
                continue;
            }
            if (atEnd())
                return std::nullopt;
            char escaped = _text[_position++];
            if (escaped == 'U' || escaped == 'u') {
                char32_t unit = 0;
                int digits = 0;
                // Fewer than four digits are accepted: \U41 before the closing quote gives A. A
                // fifth hex digit is ordinary text.
                while (digits < 4 && !atEnd() && std::isxdigit(static_cast<unsigned char>(peek()))) {
                    char digit = _text[_position++];
                    unit = unit * 16
                        + static_cast<char32_t>(std::isdigit(static_cast<unsigned char>(digit))
                                ? digit - '0'
                                : std::tolower(static_cast<unsigned char>(digit)) - 'a' + 10);
                    ++digits;
                }
                if (!digits)
                    return std::nullopt;
                if (unit >= 0xD800 && unit <= 0xDBFF) {
                    flushSurrogate();
                    pendingHighSurrogate = unit;
                } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
                    // Joins the two halves: \UD83D\UDE00 gives 0x10000 + (0x3D << 10) + 0x200 =
                    // 0x1F600. A low half with no high half waiting becomes U+FFFD.
                    if (pendingHighSurrogate)
                        appendUtf8(text, 0x10000 + ((pendingHighSurrogate - 0xD800) << 10) + (unit - 0xDC00));
                    else
                        appendUtf8(text, 0xFFFD);
                    pendingHighSurrogate = 0;
                } else {
                    flushSurrogate();
                    appendUtf8(text, unit);
                }
                continue;
            }
            flushSurrogate();
            if (escaped >= '0' && escaped <= '7') {
                unsigned value = static_cast<unsigned>(escaped - '0');
                // One digit is already read, so at most two more are taken: \101 is 65, the letter
                // A. The value counts as a code point, so \351 (233) is appended as the two UTF-8
                // bytes of U+00E9, not as one raw byte.
                for (int digits = 1; digits < 3 && !atEnd() && peek() >= '0' && peek() <= '7'; ++digits)
                    value = value * 8 + static_cast<unsigned>(_text[_position++] - '0');
                appendUtf8(text, value);
                continue;
            }
            switch (escaped) {
            case 'n':
                text += '\n';
                break;
            case 't':
                text += '\t';
                break;
            case 'r':
                text += '\r';
                break;
            case 'a':
                text += '\a';
                break;
            case 'b':
                text += '\b';
                break;
            case 'f':
                text += '\f';
                break;
            case 'v':
                text += '\v';
                break;
            default:
                // Covers the escaped quote and backslash; any other character is kept without its
                // backslash.
                text += escaped;
                break;
            }
        }
        return std::nullopt;
    }

    std::string_view _text;
    size_t _position { 0 };
};

std::map<std::string, std::string> readStringsTable(const std::string& path)
{
    auto text = FileIO::readFile(path);
    // A file that cannot be read gives an empty table without a warning; only text that was read
    // and then failed to parse is reported below.
    if (!text)
        return {};
    // The tag decides the format. Text that contains it is not tried as a strings file, even when
    // the XML fails to parse.
    if (text->find("<plist") != std::string::npos) {
        std::map<std::string, std::string> entries;
        auto list = PropertyList::parseXml(*text);
        if (list && list->is_object()) {
            for (const auto& [key, value] : list->items()) {
                // Entries that are not text, such as nested dictionaries, are left out, so their
                // keys count as missing.
                if (value.is_string())
                    entries[key] = value.get<std::string>();
            }
            return entries;
        }
    } else if (auto entries = StringsParser(*text).parse()) {
        return std::move(*entries);
    }
    Log::warning("bundle: the strings table " + path + " is malformed; its texts are not used");
    return {};
}

}

NSBundle::NSBundle()
    : _state(std::make_unique<State>())
{
}

// Defined here, where State is complete, because unique_ptr cannot delete a type that is only
// declared.
NSBundle::~NSBundle() = default;

Ref<NSBundle> NSBundle::mainBundle()
{
    // A static local is built once, even when several threads make the first call together.
    static Ref<NSBundle> bundle = std::make_shared<NSBundle>();
    return bundle;
}

std::string NSBundle::resourcePath() const
{
    std::lock_guard lock(_state->mutex);
    // The result is copied before the lock is released, so a later change of folder does not touch
    // the caller's text.
    return _state->resourcePathLocked();
}

bool NSBundle::isResourcePath(std::string_view path) const
{
    std::lock_guard lock(_state->mutex);
    return _state->resourcePathLocked() == path;
}

std::string NSBundle::pathForResource(const std::string& name, const std::string& type) const
{
    if (name.empty() || !isSafeName(name) || !isSafeName(type))
        return {};
    // A picture asked for by path may exist only at the screen's scale or above (NAME@2x.png), as imageNamed finds
    // it; a name that already carries its scale is taken as it stands.
    bool isPicture = type == "png" || type == "jpg" || type == "jpeg" || type == "gif";
    // True for a name such as logo@3x: the third character from the end is @, the last is x, and
    // the one between may be anything.
    bool hasScale = name.size() > 3 && name[name.size() - 3] == '@' && name.back() == 'x';
    // The name as asked alone, or it and then its scales.
    static constexpr std::array<const char*, 3> scaleSuffixes = { "", "@2x", "@3x" };
    // The first suffix is empty, so a span of one tries just the name as given.
    std::span<const char* const> suffixes(scaleSuffixes.data(), isPicture && !hasScale ? scaleSuffixes.size() : 1);
    // One text, the folder's part swapped: cells ask for their pictures' paths as they are made.
    std::string path = resourcePath();
    auto folderEnd = path.size();
    for (const char* suffix : suffixes) {
        for (const char* folder : { "/", "/images/" }) {
            path.resize(folderEnd);
            path.append(folder).append(name).append(suffix);
            if (!type.empty())
                path.append(".").append(type);
            // Asked of the system as the text stands: a filesystem path made of it would split it into its parts first,
            // for every folder and scale tried.
            struct stat entry;
            if (::stat(path.c_str(), &entry) == 0)
                return path;
        }
    }
    return {};
}

Json NSBundle::infoDictionary() const
{
    std::lock_guard lock(_state->mutex);
    return _state->infoLocked();
}

Json NSBundle::objectForInfoDictionaryKey(const std::string& key) const
{
    // Asked on every request (the defaults' domain, the user agent): only the value is copied, not the dictionary.
    std::lock_guard lock(_state->mutex);
    auto& info = _state->infoLocked();
    auto found = info.find(key);
    return found == info.end() ? Json() : *found;
}

std::string NSBundle::bundleIdentifier() const
{
    std::lock_guard lock(_state->mutex);
    auto& info = _state->infoLocked();
    auto found = info.find("CFBundleIdentifier");
    // The type is checked because get would throw on a value that is not text.
    return found != info.end() && found->is_string() ? found->get<std::string>() : std::string();
}

std::string NSBundle::localizedStringForKey(
    const std::string& key, const std::string& value, const std::string& table) const
{
    auto tableName = table.empty() ? std::string("Localizable") : table;
    auto missing = value.empty() ? key : value;
    if (!isSafeName(tableName))
        return missing;
    // resourcePath() takes the mutex itself, so it must be called before the lock below;
    // std::mutex cannot be locked twice by one thread.
    auto path = resourcePath() + "/" + tableName + ".strings";
    std::lock_guard lock(_state->mutex);
    auto found = _state->tables.find(tableName);
    // Read with the mutex held, so two threads asking for a new table do not both read it; other
    // lookups wait meanwhile.
    if (found == _state->tables.end())
        found = _state->tables.emplace(tableName, readStringsTable(path)).first;
    auto entry = found->second.find(key);
    // A key whose text is empty answers that empty text; the fallback is for missing keys alone.
    return entry == found->second.end() ? missing : entry->second;
}

Json NSBundle::setting(const std::string& name) const
{
    std::lock_guard lock(_state->mutex);
    // Looked up before the file is read, so an overridden name needs no settings.json. An override
    // of null also counts and hides the file's value.
    if (auto overridden = _state->settingOverrides.find(name); overridden != _state->settingOverrides.end())
        return *overridden;
    if (!_state->settings) {
        auto path = _state->resourcePathLocked() + "/settings.json";
        auto text = FileIO::readFile(path);
        auto parsed = text ? JsonDescription::parse(*text) : std::nullopt;
        if (parsed && parsed->is_object()) {
            _state->settings = std::move(*parsed);
        } else {
            Log::warning("bundle: no readable settings in " + path);
            _state->settings = Json::object();
        }
    }
    auto found = _state->settings->find(name);
    return found == _state->settings->end() ? Json() : *found;
}

void NSBundle::setSettingForTesting(const std::string& name, const Json& value)
{
    std::lock_guard lock(_state->mutex);
    _state->settingOverrides[name] = value;
}

void NSBundle::setResourcePathForTesting(const std::string& path)
{
    std::lock_guard lock(_state->mutex);
    // Whatever was read from the old folder is dropped with it, or answers would mix two folders.
    // An empty path makes the next use consult TULO_RESOURCES again.
    _state->resourcePath = path;
    _state->info.reset();
    _state->settings.reset();
    _state->tables.clear();
}

void NSBundle::resetForTesting()
{
    // Being static, this resets the main bundle only, not other instances.
    auto bundle = mainBundle();
    auto& state = *bundle->_state;
    std::lock_guard lock(state.mutex);
    state.resourcePath.clear();
    state.info.reset();
    state.settings.reset();
    state.settingOverrides = Json::object();
    state.tables.clear();
}
