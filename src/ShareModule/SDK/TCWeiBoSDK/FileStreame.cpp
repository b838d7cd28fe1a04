/*
 * Builds the paths of one account's cache under the Documents folder and writes avatars there. The
 * path getters are not plain lookups: they check the account name first, then create the folder,
 * and for the friend and topic lists also an empty file, before handing the path back. A refused
 * name travels up as an empty optional through every getter built on it. No state is held between
 * calls; the disk is the only thing shared, including one fixed staging file that avatar saves go
 * through.
 */
#include "src/ShareModule/SDK/TCWeiBoSDK/FileStreame.h"

#include "src/foundation/TLChineseToPinyinTables.h"

#include "platform/core/NSFileManager.h"
#include "platform/core/PropertyList.h"
#include "platform/core/Sandbox.h"
#include "platform/ui/ImagePixels.h"
#include "platform/ui/UIImage.h"

#include <nlohmann/json.hpp>

#include <filesystem>

namespace {

// Looks at the entry itself and does not follow a symbolic link, so a link with a missing target
// still counts as existing. A failed lookup counts as not existing.
bool exists(const std::string& path)
{
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

std::string stagingFolder() { return Sandbox::homePath() + "/Documents/TecentMicroBlogSdk/Head/cache/"; }

}

// "a..b" passes, while "a/b" and ".." do not. The NUL test matters because file system calls end a
// path at the first NUL, so the name checked would not be the name used.
bool FileStreame::isSafeSegment(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos
        && name.find('\0') == std::string::npos;
}

std::optional<std::string> FileStreame::getUserDirectory(const std::string& account)
{
    // Must come before the name joins the path: an account of ".." would otherwise resolve to the
    // Documents folder itself.
    if (!isSafeSegment(account))
        return std::nullopt;
    return createDirectory(Sandbox::documentsPath() + "/" + rootFolderName + "/" + account);
}

std::optional<std::string> FileStreame::createDirectory(const std::string& path)
{
    if (path.empty())
        return std::nullopt;
    // Whatever already stands at the path, even a plain file, is left untouched.
    if (!exists(path))
        createDirectoryWithPath(path);
    return path;
}

bool FileStreame::createDirectoryWithPath(const std::string& path)
{
    if (path.empty())
        return false;
    std::error_code error;
    FileIO::createOwnerOnlyDirectories(path, error);
    return true;
}

std::optional<std::string> FileStreame::createFile(const std::string& path)
{
    if (path.empty())
        return std::nullopt;
    // Writes only when nothing is there, so asking for a list's path again never empties a list
    // already saved.
    if (!exists(path))
        PropertyList::writeFile(path, Json::array());
    return path;
}

bool FileStreame::deleteDirectory(const std::string& path)
{
    if (path.empty() || !exists(path))
        return false;
    std::error_code error;
    std::filesystem::remove_all(path, error);
    return !error;
}

std::optional<std::string> FileStreame::getHeadDirectory(const std::string& account)
{
    const auto folder = getUserDirectory(account);
    if (!folder)
        return std::nullopt;
    return createDirectory(*folder + "/head");
}

std::string FileStreame::getHeadDirectory() { return Sandbox::homePath() + "/Documents/TecentMicroBlogSdk/Head"; }

// "a/b/c.png" gives "c.png"; "a/b/" gives an empty name, which getHeadPath then refuses.
std::string FileStreame::getHeadName(const std::string& headURL)
{
    const auto slash = headURL.rfind('/');
    return slash == std::string::npos ? headURL : headURL.substr(slash + 1);
}

std::optional<std::string> FileStreame::getHeadPath(const std::string& account, const std::string& headURL)
{
    const auto headName = getHeadName(headURL);
    // Tested before the folder is asked for, so a refused avatar name creates nothing on disk.
    if (headURL.empty() || !isSafeSegment(headName))
        return std::nullopt;
    const auto folder = getHeadDirectory(account);
    if (!folder)
        return std::nullopt;
    return *folder + "/" + headName;
}

// Shared by the three list getters. The file name is joined unchecked, so it has to stay a fixed
// literal as in those callers.
std::optional<std::string> FileStreame::listFile(const std::string& account, const char* fileName)
{
    const auto folder = getUserDirectory(account);
    if (!folder)
        return std::nullopt;
    return createFile(*folder + "/" + fileName);
}

std::optional<std::string> FileStreame::getMutualFriendPath(const std::string& account)
{
    return listFile(account, "mutualFriend.plist");
}

std::optional<std::string> FileStreame::getIntimateFriendPath(const std::string& account)
{
    return listFile(account, "intimateFriend.plist");
}

std::optional<std::string> FileStreame::getTopicPath(const std::string& account)
{
    return listFile(account, "topic.plist");
}

bool FileStreame::saveHeadToFile(const Ref<UIImage>& image, const std::string& filePath)
{
    if (!image || filePath.empty())
        return false;
    std::error_code error;
    std::filesystem::remove_all(filePath, error);
    const auto staging = stagingFolder();
    FileIO::createOwnerOnlyDirectories(staging, error);
    const auto stagingFile = staging + "temp.jpg";
    // Clears what an earlier save may have left under the same staging name.
    std::filesystem::remove(stagingFile, error);
    // The target's extension picks the format, since the staging file is called temp.jpg either
    // way. The comparison is case-sensitive: ".PNG" gets JPEG.
    const bool isPNG = std::filesystem::path(filePath).extension() == ".png";
    const auto data = isPNG ? UIImagePNGRepresentation(*image) : UIImageJPEGRepresentation(*image, 0.0);
    if (data.empty())
        return false;
    if (!FileIO::writeFileAtomically(stagingFile, data)) {
        std::filesystem::remove(stagingFile, error);
        return false;
    }
    if (!exists(stagingFile))
        return false;
    // Within one file system a rename swaps the name in a single step, so no reader meets a
    // half-written picture. It also resets the error, so the result below speaks of this move
    // alone.
    std::filesystem::rename(stagingFile, filePath, error);
    return !error;
}

// Works on one UTF-16 unit. The table is indexed by distance from its first character, so U+4E00
// reads entry 0 and U+4E01 entry 1; 'Q' lies 16 after 'A' and becomes 'q'. Digits, punctuation and
// halves of surrogate pairs end at '#'.
char firstLetterOfCharacter(char16_t character)
{
    if (character >= PinyinTables::firstLetterFirst && character <= PinyinTables::firstLetterLast)
        return PinyinTables::firstLetters[character - PinyinTables::firstLetterFirst];
    if (character >= u'A' && character <= u'Z')
        return static_cast<char>(character - u'A' + 'a');
    if (character >= u'a' && character <= u'z')
        return static_cast<char>(character);
    return '#';
}
