#include "platform/net/FormEncoding.h"

#include "platform/core/Text.h"

#include <atomic>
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

    std::string plusAsSpace(std::string_view text)
    {
        std::string answer(text);
        for (char& character : answer) {
            if (character == '+')
                character = ' ';
        }
        return answer;
    }

}

std::string escape(std::string_view text)
{
    static const auto allowed = Text::AllowedCharacters::alphanumerics().adding("-._~");
    return Text::percentEscape(text, allowed);
}

std::string urlEncoded(const Fields& fields)
{
    std::string body;
    for (const auto& [key, value] : fields) {
        if (!body.empty())
            body += '&';
        body += escape(key);
        body += '=';
        body += escape(value);
    }
    return body;
}

Fields decodeURLEncoded(std::string_view text)
{
    Fields fields;
    for (const auto& piece : Text::componentsSeparatedByString(text, "&")) {
        if (piece.empty())
            continue;
        auto equals = piece.find('=');
        auto key = Text::percentUnescape(plusAsSpace(piece.substr(0, equals)));
        auto value = Text::percentUnescape(equals == std::string::npos ? "" : plusAsSpace(piece.substr(equals + 1)));
        if (key && value)
            fields.emplace_back(*key, *value);
    }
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

void MultipartWriter::addFile(
    std::string_view name, std::string_view fileName, std::string_view contentType, std::string_view data)
{
    _parts += "--" + _boundary + "\r\nContent-Disposition: form-data; name=\"" + quoted(name) + "\"; filename=\""
        + quoted(fileName) + "\"\r\nContent-Type: " + quoted(contentType) + "\r\n\r\n";
    _parts += data;
    _parts += "\r\n";
}

std::string MultipartWriter::body() const { return _parts + "--" + _boundary + "--\r\n"; }

}
