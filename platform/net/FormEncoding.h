#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The two form encodings both HTTP clients write: URL-encoded fields and multipart form data.
namespace FormEncoding {

using Fields = std::vector<std::pair<std::string, std::string>>;

// UTF-8 percent escaping of one key or value: every byte except ASCII letters, digits and "-._~" is escaped, so
// "&", "=", "+", "#" and white space inside a value can never split or add fields.
std::string escape(std::string_view text);
// "key=value&key=value" in the given order.
std::string urlEncoded(const Fields& fields);
// The decoding of urlEncoded, with "+" read as a space; a field that does not decode is skipped.
Fields decodeURLEncoded(std::string_view text);

// A content type guessed from the file name's extension; "application/octet-stream" when unknown.
std::string mimeTypeForFileName(std::string_view fileName);

// A picture format known by the signature its bytes start with.
struct PictureKind {
    std::string_view type; // "image/jpeg"
    std::string_view extension; // "jpg", without the dot
    std::string_view signature;
};
// The picture format of the bytes; nothing when they are none of JPEG, PNG, GIF and BMP.
std::optional<PictureKind> pictureKind(std::string_view data);

// Builds a multipart body. Names and file names are written inside quotes; quotes and line breaks in them are
// escaped, so that no name can start a header or a part of its own.
class MultipartWriter {
public:
    MultipartWriter();

    void addField(std::string_view name, std::string_view value);
    // A picture's part takes the picture's own type, and its file name the matching extension.
    void addFile(std::string_view name, std::string_view fileName, std::string_view contentType, std::string_view data);
    // The body so far, closed with the final boundary.
    std::string body() const;
    const std::string& boundary() const { return _boundary; }

private:
    std::string _boundary;
    std::string _parts;
};

}
