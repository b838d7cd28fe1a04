#include "src/ShareModule/TLFAlbumPhotoTool.h"

#include "platform/core/NSFileManager.h"

#include <gtest/gtest.h>

// The clock stands still in a test, as when two photos are taken within one hundredth of a second: both keep
// their own file until the camera folder is emptied.
TEST(PhotoPickerTest, TwoCameraPhotosOfOneMomentKeepTheirOwnFiles)
{
    auto first = TLFAlbumPhotoTool::saveCaptureImage(std::string("first"));
    auto second = TLFAlbumPhotoTool::saveCaptureImage(std::string("second"));
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
    EXPECT_EQ(FileIO::readFile(*first), "first");
    EXPECT_EQ(FileIO::readFile(*second), "second");
    EXPECT_EQ(first->rfind(TLFAlbumPhotoTool::captureFolderPath() + "/", 0), 0u);

    TLFAlbumPhotoTool::deleteCaptureImage();
    auto& files = *NSFileManager::defaultManager();
    EXPECT_FALSE(files.fileExistsAtPath(*first));
    EXPECT_FALSE(files.fileExistsAtPath(*second));
    EXPECT_TRUE(files.fileExistsAtPath(TLFAlbumPhotoTool::captureFolderPath()));
}
