/*
 * Collects the parts of a multipart body in one writer, in call order. File and stream data is
 * read in full before its part is added, so a failed read adds no part; the first failure stays in
 * _error even when later parts succeed.
 */
#include "platform/net/MultipartFormData.h"

#include "platform/core/NSFileManager.h"
#include "platform/core/Text.h"

#include <istream>

void MultipartFormData::appendPartWithFileData(
    const std::string& data, const std::string& name, const std::string& fileName, const std::string& mimeType)
{
    _writer.addFile(name, fileName, mimeType, data);
}

bool MultipartFormData::appendPartWithFileURL(
    const std::string& fileURL, const std::string& name, const std::string& fileName, const std::string& mimeType)
{
    std::string path = fileURL;
    if (Text::hasPrefix(path, "file://")) {
        auto unescaped = Text::percentUnescape(path.substr(7));
        path = unescaped.value_or("");
    }
    auto data = path.empty() ? std::nullopt : FileIO::readFile(path);
    if (!data) {
        if (!_error)
            _error = Error { ErrorKind::Io, "A file to upload could not be read.", 0 };
        return false;
    }
    _writer.addFile(name, fileName, mimeType, *data);
    return true;
}

bool MultipartFormData::appendPartWithInputStream(std::istream& stream, long long length, const std::string& name,
    const std::string& fileName, const std::string& mimeType)
{
    std::string data;
    // Zero adds an empty part without touching the stream; a negative length must not reach
    // resize, where the cast would make it huge.
    if (length > 0) {
        data.resize(static_cast<size_t>(length));
        stream.read(data.data(), length);
    }
    if (length < 0 || (length > 0 && stream.gcount() != length)) {
        if (!_error)
            _error = Error { ErrorKind::Io, "A stream to upload ended early.", 0 };
        return false;
    }
    _writer.addFile(name, fileName, mimeType, data);
    return true;
}

void MultipartFormData::appendPartWithFormData(const std::string& data, const std::string& name)
{
    _writer.addField(name, data);
}

std::string MultipartFormData::contentType() const { return "multipart/form-data; boundary=" + _writer.boundary(); }
