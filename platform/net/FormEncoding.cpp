#include "platform/net/FormEncoding.h"

#include "platform/core/FormText.h"
#include "platform/core/Text.h"

#include <array>
#include <atomic>
#include <bit>
#include <cstdint>
#include <cstring>
#include <random>

namespace FormEncoding {

namespace {

    std::string quoted(std::string_view text)
    {
        std::string answer;
        for (char character : text) {
            if (character == '"')
                answer += "%22";
            else if (character == '\r')
                answer += "%0D";
            else if (character == '\n')
                answer += "%0A";
            else
                answer += character;
        }
        return answer;
    }

    // What a form field's byte is written as: itself, or "%XY" for any byte but ASCII letters, digits and "-._~".
    // Each entry holds the written bytes in its low three bytes (in memory order) and their count in its high byte:
    // four bytes are always stored and the pointer moved by the count, so the loop has no branch and one load a byte.
    constexpr auto escapedBytes = [] {
        constexpr std::string_view digits = "0123456789ABCDEF";
        constexpr std::string_view unreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
        std::array<std::uint32_t, 256> table {};
        for (size_t byte = 0; byte < table.size(); ++byte) {
            if (unreserved.find(static_cast<char>(byte)) != std::string_view::npos)
                table[byte] = static_cast<std::uint32_t>(byte) | (1U << 24);
            else
                table[byte] = static_cast<std::uint32_t>('%')
                    | (static_cast<std::uint32_t>(static_cast<unsigned char>(digits[byte >> 4])) << 8)
                    | (static_cast<std::uint32_t>(static_cast<unsigned char>(digits[byte & 0x0F])) << 16) | (3U << 24);
        }
        return table;
    }();
    static_assert(std::endian::native == std::endian::little, "the table's bytes are stored in memory order");

    char* writeEscaped(char* written, unsigned char byte)
    {
        auto entry = escapedBytes[byte];
        std::memcpy(written, &entry, sizeof entry);
        return written + (entry >> 24);
    }

    // Escapes onto the end of `out` in one pass: room for the longest result is made first and the rest cut off,
    // as every request's body escapes every field.
    void appendEscaped(std::string& out, std::string_view text)
    {
        size_t start = out.size();
        // Three bytes for each, and one more for the last four-byte store.
        out.resize(start + 3 * text.size() + 1);
        char* written = out.data() + start;
        const auto* next = reinterpret_cast<const unsigned char*>(text.data());
        const auto* end = next + text.size();
        for (; end - next >= 4; next += 4) {
            written = writeEscaped(written, next[0]);
            written = writeEscaped(written, next[1]);
            written = writeEscaped(written, next[2]);
            written = writeEscaped(written, next[3]);
        }
        for (; next != end; ++next)
            written = writeEscaped(written, *next);
        out.resize(static_cast<size_t>(written - out.data()));
    }

    // A long escaped text is left room for three times its bytes: a large one does not keep it.
    std::string fitted(std::string text)
    {
        if (text.capacity() > 2 * text.size() + 1024)
            text.shrink_to_fit();
        return text;
    }
}

std::string escape(std::string_view text)
{
    std::string escaped;
    appendEscaped(escaped, text);
    return fitted(std::move(escaped));
}

std::string urlEncoded(const Fields& fields)
{
    // Room for every field escaped whole, so that the body grows by no copy of what it holds.
    size_t longest = 1;
    for (const auto& [key, value] : fields)
        longest += 3 * (key.size() + value.size()) + 2;
    std::string body;
    body.reserve(longest);
    for (const auto& [key, value] : fields) {
        if (!body.empty())
            body += '&';
        appendEscaped(body, key);
        body += '=';
        appendEscaped(body, value);
    }
    return fitted(std::move(body));
}

Fields decodeURLEncoded(std::string_view text)
{
    Fields fields;
    for (auto& [key, value] :
        FormText(text, { .decoding = FormText::Decoding::Form, .bareName = FormText::BareName::EmptyValue }).fields())
        fields.emplace_back(key, value);
    return fields;
}

std::string mimeTypeForFileName(std::string_view fileName)
{
    static const std::vector<std::pair<std::string, std::string>> types = {
        { "png", "image/png" },
        { "jpg", "image/jpeg" },
        { "jpeg", "image/jpeg" },
        { "gif", "image/gif" },
        { "bmp", "image/bmp" },
        { "txt", "text/plain" },
        { "html", "text/html" },
        { "htm", "text/html" },
        { "json", "application/json" },
        { "xml", "application/xml" },
        { "zip", "application/zip" },
        { "pdf", "application/pdf" },
        { "amr", "audio/amr" },
        { "mp4", "video/mp4" },
    };
    auto dot = fileName.rfind('.');
    if (dot != std::string_view::npos) {
        auto extension = Text::lowercase(fileName.substr(dot + 1));
        for (const auto& [candidate, type] : types) {
            if (candidate == extension)
                return type;
        }
    }
    return "application/octet-stream";
}

MultipartWriter::MultipartWriter()
{
    static std::atomic<unsigned> counter { 0 };
    std::random_device device;
    std::uniform_int_distribution<unsigned long long> distribution;
    _boundary = "Boundary-" + std::to_string(distribution(device)) + "-" + std::to_string(counter++);
}

void MultipartWriter::addField(std::string_view name, std::string_view value)
{
    _parts += "--" + _boundary + "\r\nContent-Disposition: form-data; name=\"" + quoted(name) + "\"\r\n\r\n";
    _parts += value;
    _parts += "\r\n";
}

std::optional<PictureKind> pictureKind(std::string_view data)
{
    static const PictureKind kinds[] = {
        { "image/jpeg", "jpg", "\xFF\xD8\xFF" },
        { "image/png", "png", "\x89PNG\r\n\x1A\n" },
        { "image/gif", "gif", "GIF8" },
        { "image/bmp", "bmp", "BM" },
    };
    for (const auto& kind : kinds) {
        if (data.starts_with(kind.signature))
            return kind;
    }
    return std::nullopt;
}

void MultipartWriter::addFile(
    std::string_view name, std::string_view fileName, std::string_view contentType, std::string_view data)
{
    // A picture goes under its own type, and a file name that says so, whatever it was called or declared as: a
    // server that reads the part by its type or its name's extension must read the bytes that are there.
    std::string pictureFileName;
    if (auto kind = pictureKind(data)) {
        contentType = kind->type;
        auto dot = fileName.rfind('.');
        bool namesAnImage = dot != std::string_view::npos && mimeTypeForFileName(fileName).starts_with("image/");
        if (mimeTypeForFileName(fileName) != kind->type) {
            pictureFileName
                = std::string(namesAnImage ? fileName.substr(0, dot) : fileName) + "." + std::string(kind->extension);
            fileName = pictureFileName;
        }
    }
    _parts += "--" + _boundary + "\r\nContent-Disposition: form-data; name=\"" + quoted(name) + "\"; filename=\""
        + quoted(fileName) + "\"\r\nContent-Type: " + quoted(contentType) + "\r\n\r\n";
    _parts += data;
    _parts += "\r\n";
}

std::string MultipartWriter::body() const { return _parts + "--" + _boundary + "--\r\n"; }

}
