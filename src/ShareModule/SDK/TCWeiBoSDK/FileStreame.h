#pragma once

#include "platform/core/NSObject.h"

#include <optional>
#include <string>

class UIImage;

// The Tencent Weibo client's cache files, one folder per account under Documents/"TecentMicroBlogSdk". An
// account name or avatar name that is not one plain path segment (empty, ".", ".." or holding "/") is refused:
// such a name gives nothing, or false. Any thread.
class FileStreame final : public NSObject {
    TULO_OBJECT(FileStreame, NSObject)
public:
    static constexpr const char* rootFolderName = "TecentMicroBlogSdk";

    // Whether the text may name one file or folder inside another.
    static bool isSafeSegment(const std::string& name);

    // The account's folder, created with its parents when missing.
    static std::optional<std::string> getUserDirectory(const std::string& account);
    static std::optional<std::string> createDirectory(const std::string& path);
    static bool createDirectoryWithPath(const std::string& path);
    // The path, after writing an empty property-list array there when nothing exists there.
    static std::optional<std::string> createFile(const std::string& path);
    // True when something existed at the path and was removed.
    static bool deleteDirectory(const std::string& path);
    static std::optional<std::string> getHeadDirectory(const std::string& account);
    // The fixed avatar folder of the home folder, not created.
    static std::string getHeadDirectory();
    // The text after the last "/", or the whole text.
    static std::string getHeadName(const std::string& headURL);
    static std::optional<std::string> getHeadPath(const std::string& account, const std::string& headURL);
    static std::optional<std::string> getMutualFriendPath(const std::string& account);
    static std::optional<std::string> getIntimateFriendPath(const std::string& account);
    static std::optional<std::string> getTopicPath(const std::string& account);
    // PNG for a ".png" path, JPEG at quality 0 otherwise, staged and moved into place.
    static bool saveHeadToFile(const Ref<UIImage>& image, const std::string& filePath);

private:
    static std::optional<std::string> listFile(const std::string& account, const char* fileName);
};

// The lower-case initial of a Chinese character's pinyin (U+4E00 to U+9FA5), a Latin letter in lower case, and
// '#' for anything else.
char firstLetterOfCharacter(char16_t character);
