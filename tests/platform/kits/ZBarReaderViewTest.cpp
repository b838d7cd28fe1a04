/*
 * Feeds generated pictures of codes to the image scanner and the reader view and checks which
 * symbols come out. The scanner turns decoded pixels into typed symbols; the view passes frames to
 * it only while started and while the camera is permitted, and hands its delegate the symbols
 * together with the frame.
 */
#include "platform/kits/ZBarReaderView.h"

#include "platform/core/DeviceProfile.h"
#include "platform/testing/CodePictures.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/UIImage.h"

#include <gtest/gtest.h>

namespace {

// Both lists grow together, so equal indexes belong to the same callback.
class Listener : public ZBarReaderViewDelegate {
public:
    void readerView(ZBarReaderView&, const ZBarSymbolSet& symbols, const Ref<UIImage>& image) override
    {
        heard.push_back(symbols);
        frames.push_back(image);
    }
    std::vector<ZBarSymbolSet> heard;
    std::vector<Ref<UIImage>> frames;
};

}

TEST(ZBarImageScanner, ReadsQRAndEAN13AndLeavesI25OffWhenSwitchedOff)
{
    auto scanner = std::make_shared<ZBarImageScanner>();
    auto qr = CodePictures::qrCode("http://m.tulo.example/x?t=7&n=中文");
    ASSERT_TRUE(qr);
    EXPECT_EQ(scanner->scanImage(*qr->decodedPixels()),
        (ZBarSymbolSet { { ZBarSymbolType::QRCode, "http://m.tulo.example/x?t=7&n=中文" } }));
    // Twelve digits go in and thirteen come out, the last being the check digit. The digits at odd
    // places add up to 26, those at even places to 34, and 26 + 3 * 34 = 128 needs 2 to reach the
    // next multiple of ten.
    auto ean = CodePictures::ean13("690123456789");
    ASSERT_TRUE(ean);
    EXPECT_EQ(
        scanner->scanImage(*ean->decodedPixels()), (ZBarSymbolSet { { ZBarSymbolType::EAN13, "6901234567892" } }));
    // This symbology encodes digits in pairs, hence an even number of them.
    auto i25 = CodePictures::interleaved2of5("12345670");
    ASSERT_TRUE(i25);
    EXPECT_EQ(scanner->scanImage(*i25->decodedPixels()), (ZBarSymbolSet { { ZBarSymbolType::I25, "12345670" } }))
        << "the picture itself reads while the symbology is on";
    scanner->setSymbology(ZBarSymbolType::I25, ZBarConfig::Enable, 0);
    EXPECT_TRUE(scanner->scanImage(*i25->decodedPixels()).empty());
    EXPECT_EQ(scanner->scanImage(*ean->decodedPixels()).size(), 1u) << "the others stay on";
}

TEST(ZBarReaderView, DecodesOnlyBetweenStartAndStop)
{
    auto reader = std::make_shared<ZBarReaderView>();
    reader->initWithImageScanner(std::make_shared<ZBarImageScanner>());
    auto listener = std::make_shared<Listener>();
    reader->readerDelegate = listener;
    auto code = CodePictures::qrCode("690123");
    // The same picture is shown before the start, while running and after the stop, and only the
    // middle one may be heard.
    reader->handleFrame(code);
    reader->start();
    reader->handleFrame(CodePictures::qrCode("")); // Nothing readable is no news.
    reader->handleFrame(code);
    reader->stop();
    reader->handleFrame(code);
    ASSERT_EQ(listener->heard.size(), 1u);
    EXPECT_EQ(listener->heard[0], (ZBarSymbolSet { { ZBarSymbolType::QRCode, "690123" } }));
    // The delegate gets the frame that was handed in along with its symbols.
    EXPECT_EQ(listener->frames[0], code);
}

TEST(ZBarReaderView, ACameraThePersonHasNotAllowedShowsNothing)
{
    // Clears any camera answer left by earlier code, so that the start below really has to ask.
    DeviceProfile::resetForTesting();
    DeviceProfile::shared().askedPermissions = { PermissionKind::Camera };
    auto reader = std::make_shared<ZBarReaderView>();
    reader->initWithImageScanner(std::make_shared<ZBarImageScanner>());
    auto code = CodePictures::qrCode("690123");
    reader->start();
    ASSERT_TRUE(AlertPresenter::shared().topAlert());
    // No delegate is set here; the symbols returned by handleFrame show whether the frame was
    // read.
    EXPECT_TRUE(reader->handleFrame(code).empty()) << "the question still waits";
    ASSERT_TRUE(AlertPresenter::shared().tapButton("不允许"));
    EXPECT_TRUE(reader->handleFrame(code).empty()) << "refused";
    // The view is not started again. Permission is looked at for each frame, so granting it is
    // enough for the next one to be read.
    DeviceProfile::shared().cameraPermission = PermissionState::Authorized;
    EXPECT_FALSE(reader->handleFrame(code).empty());
    DeviceProfile::resetForTesting();
}
