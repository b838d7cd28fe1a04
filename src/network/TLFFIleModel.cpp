#include "src/network/TLFFIleModel.h"

#include "platform/core/NSFileManager.h"
#include "platform/core/Registration.h"

#include <cctype>
#include <charconv>

TULO_REGISTER_CLASS(TLFFIleModel, TULO_PROPERTY(isComponent), TULO_PROPERTY(fileName), TULO_PROPERTY(fileVersion),
    TULO_PROPERTY(patchVersion), TULO_PROPERTY(fileplugType), TULO_PROPERTY(fileMD5), TULO_PROPERTY(fileURL),
    TULO_PROPERTY(destinationPath), TULO_PROPERTY(tempPath), TULO_PROPERTY(downLoadType), TULO_PROPERTY(fileSize),
    TULO_PROPERTY(indexDownLoad), TULO_PROPERTY(strBaiFenBi), TULO_PROPERTY(loaded))

namespace {

// The text's leading number, as the platform's float value of a text reads it: 0 when there is none.
float fileModelFloatValue(std::string_view text)
{
    size_t start = 0;
    while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start])))
        ++start;
    if (start < text.size() && text[start] == '+')
        ++start;
    float value = 0;
    auto [end, error] = std::from_chars(text.data() + start, text.data() + text.size(), value);
    if (error != std::errc())
        return 0;
    return value;
}

std::string fileModelFixedText(double value, char unit)
{
    char text[64];
    auto [end, error] = std::to_chars(text, text + sizeof text - 1, value, std::chars_format::fixed, 6);
    if (error != std::errc())
        return std::string("0.000000") + unit;
    return std::string(text, end) + unit;
}

}

void TLFFIleModel::setFileReceivedSize(const std::string& size)
{
    _fileReceivedSize = size;
    if (!_isObservingReceivedSize || !_progressBl)
        return;
    float total = TLFFileGetHelp::getFileSizeNumber(fileSize);
    if (total == 0)
        return;
    float received = TLFFileGetHelp::getFileSizeNumber(size);
    double percent = static_cast<double>(TLFFileGetHelp::getProgress(total, received)) * 100;
    auto protectedSelf = self<TLFFIleModel>();
    auto block = _progressBl;
    block(protectedSelf, percent);
}

void TLFFIleModel::setProgressBl(ProgressBlock block)
{
    if (!block)
        return;
    _progressBl = std::move(block);
    _isObservingReceivedSize = true;
}

void TLFFIleModel::setFinishBl(FinishBlock block)
{
    std::lock_guard lock(_finishBlMutex);
    _finishBl = std::move(block);
}

TLFFIleModel::FinishBlock TLFFIleModel::finishBl() const
{
    std::lock_guard lock(_finishBlMutex);
    return _finishBl;
}

std::string TLFFileGetHelp::getFileSizeString(const std::string& bytes)
{
    float value = fileModelFloatValue(bytes);
    if (value >= 1048576.0f)
        return fileModelFixedText(value / 1024 / 1024, 'M');
    if (value < 1024.0f)
        return fileModelFixedText(value, 'B');
    return fileModelFixedText(value / 1024, 'K');
}

float TLFFileGetHelp::getFileSizeNumber(const std::string& size)
{
    // A unit letter counts only near the start, as it would in any size text.
    auto position = [&size](char letter) {
        auto found = size.find(letter);
        return found < 1000 ? found : std::string::npos;
    };
    if (auto found = position('M'); found != std::string::npos)
        return fileModelFloatValue(std::string_view(size).substr(0, found)) * 1024 * 1024;
    if (auto found = position('K'); found != std::string::npos)
        return fileModelFloatValue(std::string_view(size).substr(0, found)) * 1024;
    if (auto found = position('B'); found != std::string::npos)
        return fileModelFloatValue(std::string_view(size).substr(0, found));
    return fileModelFloatValue(size);
}

bool TLFFileGetHelp::isExistFile(const std::string& path)
{
    return NSFileManager::defaultManager()->fileExistsAtPath(path);
}
