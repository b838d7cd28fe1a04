/*
 * Checks that file sizes convert to text and back, and that a download model reports progress to
 * its block. The size tables run first in the default locale and then in one with a decimal comma,
 * because the texts must not follow the locale of the process. The model tests set sizes and count
 * the calls, also after the block is replaced and when the model is released.
 */
#include "src/network/TLFFIleModel.h"
#include "src/network/TLFFileGetHelp.h"

#include "platform/core/NSFileManager.h"
#include "platform/core/Sandbox.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>

namespace {

struct SizeTextCase {
    const char* bytes;
    const char* text;
};

// The unit changes exactly at 1024 and at 1048576 bytes: 1048575 / 1024 still prints as
// 1023.999023K, while 3000000 / 1048576 gives 2.861023M. Empty text counts as zero bytes.
const SizeTextCase sizeTexts[] = {
    { "1023", "1023.000000B" },
    { "1024", "1.000000K" },
    { "1536", "1.500000K" },
    { "1048575", "1023.999023K" },
    { "1048576", "1.000000M" },
    { "3000000", "2.861023M" },
    { "", "0.000000B" },
};

struct SizeNumberCase {
    const char* text;
    float bytes;
};

// The last letter scales the number, so 12.5K is 12.5 * 1024 = 12800. Without a unit the number is
// in bytes, and text without a number reads as 0.
const SizeNumberCase sizeNumbers[] = {
    { "12.5K", 12800 },
    { "2M", 2097152 },
    { "300B", 300 },
    { "4096", 4096 },
    { "", 0 },
    { "x", 0 },
};

void expectSizeTexts()
{
    for (const auto& row : sizeTexts) {
        SCOPED_TRACE(row.bytes);
        EXPECT_EQ(TLFFileGetHelp::getFileSizeString(row.bytes), row.text);
    }
    for (const auto& row : sizeNumbers) {
        SCOPED_TRACE(row.text);
        EXPECT_FLOAT_EQ(TLFFileGetHelp::getFileSizeNumber(row.text), row.bytes);
    }
}

// A locale whose decimal separator is a comma, made from the system's locale sources when none is installed.
bool useCommaDecimalLocale()
{
    // setlocale returns null, and changes nothing, when the locale is not installed.
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        return true;
    auto folder = Sandbox::tmpPath() + "/locales";
    std::filesystem::create_directories(folder);
    auto command = "localedef -i de_DE -f UTF-8 " + folder + "/de_DE.UTF-8 >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0)
        return false;
    // LOCPATH tells glibc where to look for locales, so it must be set before setlocale is tried
    // again.
    setenv("LOCPATH", folder.c_str(), 1);
    return std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
}

TEST(TLFFileGetHelp, SizeTextsReadAndWriteInTheCLocale)
{
    expectSizeTexts();
    if (!useCommaDecimalLocale()) {
        GTEST_SKIP() << "no comma-decimal locale can be made on this machine";
    }
    // Proves that printf really writes a comma now; otherwise the second pass could succeed
    // without having tested anything new.
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    EXPECT_STREQ(probe, "1,5") << "the locale is in force";
    expectSizeTexts();
    // The locale and LOCPATH belong to the whole process and would otherwise leak into later
    // tests.
    std::setlocale(LC_NUMERIC, "C");
    unsetenv("LOCPATH");
}

TEST(TLFFIleModel, ReceivedSizeReportsOnePercentPerChange)
{
    auto model = std::make_shared<TLFFIleModel>();
    std::vector<double> heard;
    auto note = [&heard](const Ref<TLFFIleModel>&, double percent) { heard.push_back(percent); };
    model->setFileReceivedSize("10"); // Not observed yet.
    model->setProgressBl(note);
    model->setProgressBl(note); // Setting it again does not observe twice.
    model->setProgressBl(nullptr); // Ignored.
    // The total goes through text, "2.861023M", and reads back only to within about a byte of
    // 3000000, hence the tolerance in the percent checks.
    model->fileSize = TLFFileGetHelp::getFileSizeString("3000000");
    model->setFileReceivedSize("1500000");
    // One entry covers three rules at once: the size set before observing went unheard, the
    // repeated block did not double the call, and the null block did not end the observation.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_NEAR(heard[0], 50.0, 0.01);

    std::vector<double> replaced;
    model->setProgressBl([&replaced](const Ref<TLFFIleModel>&, double percent) { replaced.push_back(percent); });
    model->setFileReceivedSize("3000000");
    EXPECT_EQ(heard.size(), 1u) << "the new block replaces the old observation";
    ASSERT_EQ(replaced.size(), 1u);
    EXPECT_NEAR(replaced[0], 100.0, 0.01);

    model->fileSize = "0.000000B"; // No Content-Length: no percent at all.
    model->setFileReceivedSize("3000100");
    EXPECT_EQ(replaced.size(), 1u);
    // The new size is stored even though no percent could be reported for it.
    EXPECT_EQ(model->fileReceivedSize(), "3000100");
}

TEST(TLFFIleModel, ReleasedModelStopsObserving)
{
    std::weak_ptr<TLFFIleModel> weakModel;
    int calls = 0;
    {
        auto model = std::make_shared<TLFFIleModel>();
        // The block receives the model as an argument, so it need not capture it; a strong capture
        // would form a cycle and keep the model alive.
        model->setProgressBl([&calls](const Ref<TLFFIleModel>&, double) { ++calls; });
        weakModel = model;
        EXPECT_TRUE(model->isObservingReceivedSize());
    }
    EXPECT_TRUE(weakModel.expired()) << "the block does not keep its model alive";
    EXPECT_EQ(calls, 0);
}

}
