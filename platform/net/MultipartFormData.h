#pragma once

#include "platform/core/Result.h"
#include "platform/net/FormEncoding.h"

#include <iosfwd>
#include <optional>
#include <string>

// The body of a multipart request as a caller's block fills it. A part that cannot be read fails the whole
// request: the first such error is kept and the send reports it.
class MultipartFormData {
public:
    void appendPartWithFileData(
        const std::string& data, const std::string& name, const std::string& fileName, const std::string& mimeType);
    // The file at a path or a "file://" URL; false (and the request fails) when it cannot be read.
    bool appendPartWithFileURL(
        const std::string& fileURL, const std::string& name, const std::string& fileName, const std::string& mimeType);
    // Reads `length` bytes from the stream now; false (and the request fails) when it ends before that.
    bool appendPartWithInputStream(std::istream& stream, long long length, const std::string& name,
        const std::string& fileName, const std::string& mimeType);
    void appendPartWithFormData(const std::string& data, const std::string& name);

    const std::optional<Error>& error() const { return _error; }
    std::string body() const { return _writer.body(); }
    std::string contentType() const;

private:
    FormEncoding::MultipartWriter _writer;
    std::optional<Error> _error;
};
