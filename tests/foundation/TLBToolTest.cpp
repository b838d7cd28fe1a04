/*
 * Checks the app's general helpers: stored settings, version comparison, URL texts, folders and
 * their removal, cache size, device names and permissions. The settings tests write, drop the
 * values in memory and read again, so only what reached the disk counts. The folder tests work
 * below the sandbox root and compare returned paths with what really exists there. The device
 * tests change fields of the shared device profile and ask the same helper again.
 */
#include "src/foundation/TLBTool.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/NSUserDefaults.h"
#include "platform/core/Sandbox.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

// What a new process would read: the values held in memory are dropped, so only the file answers.
void restartDefaults() { NSUserDefaults::resetForTesting(); }

}

TEST(TLBTool, EverySettingWriteIsOnDiskAtOnce)
{
    TLBTool::setNSUserDefaultsValue("上海", "areaInfo");
    TLBTool::setNSUserDefaultsBool(true, "MODE_No_Image");
    // Without this step the reads below could be answered from memory and would say nothing about
    // the file.
    restartDefaults();
    EXPECT_EQ(TLBTool::getNSUserDefaultsValueForKey("areaInfo"), "上海");
    EXPECT_TRUE(TLBTool::getNSUserDefaultsBoolForKey("MODE_No_Image"));
    EXPECT_TRUE(TLBTool::checkNSUserDefaultsKeyIsExist("areaInfo"));

    TLBTool::removeNSUserDefaultsDataForKey("areaInfo");
    // The removal has to reach the file as well; if it changed memory alone, the old value would
    // return here.
    restartDefaults();
    EXPECT_FALSE(TLBTool::checkNSUserDefaultsKeyIsExist("areaInfo"));
    EXPECT_TRUE(TLBTool::getNSUserDefaultsValueForKey("areaInfo").is_null());
    EXPECT_FALSE(TLBTool::getNSUserDefaultsBoolForKey("missing"));
}

TEST(TLBTool, AnEmptyKeyIsRefusedEverywhere)
{
    TLBTool::setNSUserDefaultsValue("value", "");
    TLBTool::setNSUserDefaultsBool(true, "");
    // The full listing is searched too, since the getters refuse an empty key themselves and would
    // hide a value stored under it.
    EXPECT_FALSE(TLBTool::readNSUserDefaultsAllKeysAndValues().contains(""));
    EXPECT_TRUE(TLBTool::getNSUserDefaultsValueForKey("").is_null());
    EXPECT_FALSE(TLBTool::getNSUserDefaultsBoolForKey(""));
    EXPECT_FALSE(TLBTool::checkNSUserDefaultsKeyIsExist(""));
}

TEST(TLBTool, FirstStartOfAVersionComparesDottedNumbers)
{
    // A stored value of nullopt means that no version is recorded, which is a different case from
    // a recorded empty text or a number.
    struct Case {
        const char* what;
        std::optional<Json> stored;
        bool expected;
    };
    const std::vector<Case> cases = {
        { "nothing stored", std::nullopt, true },
        { "this version", Json("69.0.1"), false },
        { "an older patch", Json("69.0.0"), true },
        { "an older major version that sorts after it as text", Json("7.0"), true },
        { "a shorter older version", Json("69"), true },
        { "a later patch with two digits", Json("69.0.10"), false },
        { "a later major version", Json("100.0"), false },
        { "equal with a trailing zero", Json("69.0.1.0"), false },
        { "the empty text", Json(""), true },
        { "not a text", Json(70), true },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        TLBTool::removeNSUserDefaultsDataForKey("CurAppVersion");
        if (row.stored)
            TLBTool::setNSUserDefaultsValue(*row.stored, "CurAppVersion");
        EXPECT_EQ(TLBTool::isFirstInstallOrUpdate(), row.expected);
        // A true answer also writes the running version. A false one leaves the record untouched,
        // so a later "69.0.10" is not lowered to "69.0.1".
        auto expectedStored = row.expected ? Json("69.0.1") : *row.stored;
        EXPECT_EQ(TLBTool::getNSUserDefaultsValueForKey("CurAppVersion"), expectedStored);
    }
    EXPECT_FALSE(TLBTool::isFirstInstallOrUpdate()) << "the second call of a run finds the recorded version";
}

TEST(TLBTool, AForcedVersionNeedsANonZeroNumber)
{
    TLBTool::handleSetAPPVersion("70.1");
    EXPECT_TRUE(TLBTool::getNSUserDefaultsBoolForKey("TLK_HandleSetAppVersion_Switch"));
    EXPECT_EQ(TLBTool::getHandleSetAPPVersion(), "70.1");

    // The text "abc" has no numeric value, so the switch goes off, but the version stored by the
    // earlier call is not overwritten.
    TLBTool::handleSetAPPVersion("abc");
    EXPECT_FALSE(TLBTool::getNSUserDefaultsBoolForKey("TLK_HandleSetAppVersion_Switch"));
    EXPECT_EQ(TLBTool::getHandleSetAPPVersion(), "70.1") << "the stored text stays";
}

TEST(TLBTool, UrlTexts)
{
    EXPECT_EQ(TLBTool::combinationURL("http://h/p", Json { { "a", 1 } }), "http://h/p?a=1");
    // Parameters come out in key order, not in the order written here. The value true is written
    // as 1, the blank is not escaped, and an empty dictionary adds no question mark.
    EXPECT_EQ(TLBTool::combinationURL("http://h/p", Json { { "b", "x y" }, { "a", true } }), "http://h/p?a=1&b=x y");
    EXPECT_EQ(TLBTool::combinationURL("http://h/p", Json::object()), "http://h/p");

    struct Case {
        const char* url;
        Json expected;
    };
    // A repeated key keeps its last value, and "z=a=b" gives an empty text because of its second
    // equals sign. A fragment is normally cut off, but "a b?x=1#f g" holds blanks and is no valid
    // URL, so it is split as plain text and the fragment stays in the value. A question mark
    // inside a fragment still starts the parameters.
    const std::vector<Case> cases = {
        { "page?x=1&y=&z=a=b", { { "x", "1" }, { "y", "" }, { "z", "" } } },
        { "http://h/p?k=%E4%B8%AD&k=2", { { "k", "2" } } },
        { "http://h/p?x=1#frag", { { "x", "1" } } },
        { "http://h/p", Json::object() },
        { "a b?x=1#f g", { { "x", "1#f g" } } },
        { "http://h/p#a?x=1", { { "x", "1" } } },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.url);
        EXPECT_EQ(TLBTool::getParameterWithURL(row.url), row.expected);
    }

    EXPECT_EQ(
        TLBTool::UrlValueEncode("a b&c=d/e?f#%中-._~!*'()"), "a%20b%26c%3Dd%2Fe%3Ff%23%25%E4%B8%AD-._~%21%2A%27%28%29");
}

TEST(TLBTool, FoldersAreMadeWhenAskedFor)
{
    auto fileManager = NSFileManager::defaultManager();
    // Asking for a path is what creates the folder; nothing in this test makes one itself.
    for (const auto& path : { TLBTool::getFilePathWithTuloDocuments(), TLBTool::getFilePathWithTuloLibrarys(),
             TLBTool::getFilePathWithTuloCaches(), TLBTool::getFilePathWithTuloTemps() }) {
        SCOPED_TRACE(path);
        bool isDirectory = false;
        EXPECT_TRUE(fileManager->fileExistsAtPath(path, &isDirectory) && isDirectory);
    }
    EXPECT_EQ(TLBTool::getFilePathWithTuloCaches(), Sandbox::cachesPath() + "/TuloCaches");
    EXPECT_EQ(TLBTool::getFilePathWithNoDelCaches("chat"), Sandbox::cachesPath() + "/chat");
    // Images get a folder of their own inside the Tulo caches, so clearing those caches removes
    // the images too, while "chat" lies beside them and is kept.
    EXPECT_EQ(TLBTool::getImageCachePath("scan1.png"), Sandbox::cachesPath() + "/TuloCaches/ImageCache/scan1.png");
}

TEST(TLBTool, AFolderAskedForAgainIsMadeAgainWhenGoneAndFollowsTheSandbox)
{
    auto fileManager = NSFileManager::defaultManager();
    auto isFolder = [&](const std::string& path) {
        bool isDirectory = false;
        return fileManager->fileExistsAtPath(path, &isDirectory) && isDirectory;
    };
    auto caches = TLBTool::getFilePathWithTuloCaches();
    auto chat = TLBTool::getFilePathWithNoDelCaches("chat");
    ASSERT_TRUE(chat);
    EXPECT_EQ(TLBTool::getFilePathWithNoDelCaches("chat"), chat);
    EXPECT_EQ(TLBTool::getFilePathWithNoDelCaches("TuloChat"), Sandbox::cachesPath() + "/TuloChat");

    // Cleared by the cache's removal, and by a reinstall that takes the parents too.
    ASSERT_TRUE(fileManager->removeItemAtPath(caches));
    EXPECT_EQ(TLBTool::getFilePathWithTuloCaches(), caches);
    EXPECT_TRUE(isFolder(caches));
    ASSERT_TRUE(Sandbox::removeAppFolders());
    EXPECT_EQ(TLBTool::getFilePathWithTuloCaches(), caches);
    EXPECT_TRUE(isFolder(caches));
    EXPECT_EQ(TLBTool::getFilePathWithNoDelCaches("chat"), chat);
    EXPECT_TRUE(isFolder(*chat));

    auto earlierRoot = Sandbox::root();
    auto otherRoot = earlierRoot + "-other";
    // The root is switched for a single call and put back before anything is compared, so the
    // later checks see the usual sandbox again.
    Sandbox::setRoot(otherRoot);
    auto moved = TLBTool::getFilePathWithTuloCaches();
    Sandbox::setRoot(earlierRoot);
    EXPECT_EQ(moved, otherRoot + "/Library/Caches/TuloCaches");
    EXPECT_TRUE(isFolder(moved));
    std::filesystem::remove_all(otherRoot);
    // Back under the earlier root the first path is returned again, not the one last made under
    // the other root.
    EXPECT_EQ(TLBTool::getFilePathWithTuloCaches(), caches);
}

TEST(TLBTool, CachePathsRefuseNamesThatLeaveTheirFolder)
{
    // A name is refused when it is empty, holds a slash or contains two dots in a row. The last
    // rule also refuses "a..b", which would not leave the folder.
    for (const char* name : { "", "a/b", "/etc", "..", "../keychain", "a..b", "x/../../y" }) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(TLBTool::getFilePathWithNoDelCaches(name));
        EXPECT_FALSE(TLBTool::getImageCachePath(name));
    }
    EXPECT_FALSE(NSFileManager::defaultManager()->fileExistsAtPath(Sandbox::root() + "/y"));
}

TEST(TLBTool, RemovalStaysInsideTheAppFolders)
{
    auto fileManager = NSFileManager::defaultManager();
    auto outside = Sandbox::root() + "/keychain-like";
    ASSERT_TRUE(fileManager->createFileAtPath(outside, "x"));
    EXPECT_FALSE(TLBTool::deleteTuloManagerWithFilePath(outside));
    // This path begins with the documents folder but resolves to the file outside it, so comparing
    // the beginning of the text would not be enough.
    EXPECT_FALSE(TLBTool::deleteTuloManagerWithFilePath(Sandbox::documentsPath() + "/../keychain-like"));
    // The app folder itself may not be removed, only what lies inside it.
    EXPECT_FALSE(TLBTool::deleteTuloManagerWithFilePath(Sandbox::documentsPath()));
    EXPECT_TRUE(fileManager->fileExistsAtPath(outside));

    auto inside = TLBTool::getFilePathWithTuloDocuments() + "/note.txt";
    ASSERT_TRUE(fileManager->createFileAtPath(inside, "x"));
    EXPECT_TRUE(TLBTool::deleteTuloManagerWithFilePath(inside));
    EXPECT_FALSE(fileManager->fileExistsAtPath(inside));
    EXPECT_FALSE(TLBTool::deleteTuloManagerWithFilePath(inside)) << "nothing left to remove";
}

TEST(TLBTool, CacheSizeCountsEverythingBelowTheCachesFolder)
{
    EXPECT_EQ(TLBTool::getCacheSize(), "0.0M") << "an empty folder";
    auto caches = TLBTool::getFilePathWithTuloCaches();
    auto fileManager = NSFileManager::defaultManager();
    ASSERT_TRUE(fileManager->createDirectoryAtPath(caches + "/ImageCache"));
    ASSERT_TRUE(fileManager->createFileAtPath(caches + "/ImageCache/a", std::string(2000000, 'a')));
    ASSERT_TRUE(fileManager->createFileAtPath(caches + "/b", std::string(340000, 'b')));
    // The files hold 2,000,000 and 340,000 bytes, one of them in a subfolder. The sum of 2.34
    // million is shown as 2.3M, with a megabyte taken as 1,000,000 bytes; dividing by 1,048,576
    // would give 2.2M.
    EXPECT_EQ(TLBTool::getCacheSize(), "2.3M");

    EXPECT_TRUE(TLBTool::deleteTuloCachesManager());
    EXPECT_FALSE(fileManager->fileExistsAtPath(caches));
    EXPECT_EQ(TLBTool::getCacheSize(), "0.0M") << "no folder at all";
    // The size query before this must not create the folder, or there would be something to remove
    // and the answer would be true.
    EXPECT_FALSE(TLBTool::deleteTuloCachesManager());
}

TEST(TLBTool, DeviceModelNamesAndPixelWidths)
{
    auto& device = DeviceProfile::shared();
    // A machine name without an entry in the table, such as "iPhone8,1", is returned unchanged.
    for (const auto& [machine, name] : std::vector<std::pair<std::string, std::string>> {
             { "iPhone3,2", "iPhone 4 (A1332)" }, { "iPad2,4", "iPad 2 (A1395+New Chip)" },
             { "x86_64", "iPhone Simulator" }, { "iPhone8,1", "iPhone8,1" } }) {
        SCOPED_TRACE(machine);
        device.machine = machine;
        EXPECT_EQ(TLBTool::getCurrentDeviceModel(), name);
    }
    // The loop ended on "iPhone8,1", so the profile still names a real device at this point.
    EXPECT_FALSE(TLBTool::isSimulator());
    device.machine = "x86_64";
    EXPECT_TRUE(TLBTool::isSimulator());

    EXPECT_EQ(TLBTool::scaleAdaptWidth(0), 0);
    // The width is raised to the next whole number and divided by the screen scale, 2 at this
    // point: 0.4 becomes 1 and gives 0.5, and 3 gives 1.5.
    EXPECT_EQ(TLBTool::scaleAdaptWidth(0.4), 0.5);
    EXPECT_EQ(TLBTool::scaleAdaptWidth(3), 1.5);
    device.screenScale = 3;
    EXPECT_EQ(TLBTool::scaleAdaptWidth(1), 1.0 / 3);
}

TEST(TLBTool, PermissionChecks)
{
    // It must be a reference: the helpers read the shared profile, and changes to a copy would not
    // reach them.
    auto& device = DeviceProfile::shared();
    EXPECT_TRUE(TLBTool::checkEnableVideo()) << "never asked counts as allowed";
    device.cameraPermission = PermissionState::Denied;
    EXPECT_FALSE(TLBTool::checkEnableVideo());
    device.photosPermission = PermissionState::Restricted;
    EXPECT_FALSE(TLBTool::checkEnableAlbum());
    // The camera is still denied here, so the true answer comes from the system version alone.
    device.systemVersion = "6.1";
    EXPECT_TRUE(TLBTool::checkEnableVideo()) << "before 7 there is nothing to ask";
    // The version is put back before the address book is checked, so that the permission decides
    // again.
    device.systemVersion = "8.1";

    // Contacts differ from the camera: a permission not yet given leads to a prompt, and without
    // an answer the check fails.
    EXPECT_FALSE(TLBTool::checkEnableAddressBook()) << "no one answers the prompt";
    device.contactsPermission = PermissionState::Authorized;
    EXPECT_TRUE(TLBTool::checkEnableAddressBook());

    EXPECT_TRUE(TLBTool::checkEnableLocation());
    // Location is checked through the device-wide switch as well, and turning that off is enough
    // for a refusal.
    device.locationServicesEnabled = false;
    EXPECT_FALSE(TLBTool::checkEnableLocation());
}
