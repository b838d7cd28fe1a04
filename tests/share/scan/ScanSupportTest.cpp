/*
 * Checks the scan helpers that need no screen, which repair code text, name picture files and
 * recognise goods page addresses, and then the layout and moving line of the scanner overlay. The
 * helper tests walk tables of input and expected output, and the trace names the row that failed.
 * The overlay tests use a fixed frame and move the clock by hand, so the line's place after a
 * given number of ticks is exact.
 */
#include "src/ShareModule/scan/ScanSupport.h"
#include "src/ShareModule/scan/TLQRScanView.h"

#include "platform/core/Clock.h"
#include "platform/core/Encoding.h"
#include "platform/core/NSBundle.h"
#include "platform/core/NSTimer.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UILabel.h"

#include <gtest/gtest.h>

TEST(ScanSupport, RepairsOnlyTextWhoseShiftJISBytesAreUtf8)
{
    struct Row {
        const char* decoded;
        const char* text;
    };
    // These must all come back unchanged. The address holds a tilde because some Shift-JIS tables
    // give that byte to an overline, and a round trip could damage it.
    const Row rows[] = {
        { "商品", "商品" }, // Correct Chinese stays: its Shift-JIS bytes are no UTF-8.
        { "ｱｲ", "ｱｲ" }, // Half-width kana: single Shift-JIS bytes that are no UTF-8.
        { "我们", "我们" }, // No Shift-JIS form at all.
        { "http://a.b/c?t=7&x=~", "http://a.b/c?t=7&x=~" },
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(ScanSupport::repairedCodeText(row.decoded), row.text);
    }
    // Chinese whose UTF-8 bytes a decoder read as Shift-JIS comes back whole.
    int misreadTexts = 0;
    // Makes the misreading by decoding UTF-8 bytes as Shift-JIS. A text whose bytes have no such
    // decoding is skipped, so the count at the end makes sure that at least one was tested.
    for (std::string chinese : { "好", "你们", "中国", "大家", "开始" }) {
        auto misread = Encoding::fromShiftJIS(chinese);
        if (!misread)
            continue;
        ++misreadTexts;
        EXPECT_EQ(ScanSupport::repairedCodeText(*misread), chinese);
    }
    EXPECT_GT(misreadTexts, 0);
    // Without symbols there is no text. With several, the first in the list wins, here the QR code
    // "a" over the barcode "b".
    EXPECT_EQ(ScanSupport::firstCodeText({}), std::nullopt);
    EXPECT_EQ(ScanSupport::firstCodeText({ { ZBarSymbolType::QRCode, "a" }, { ZBarSymbolType::EAN13, "b" } }), "a");
}

TEST(ScanSupport, APictureNameStaysOneFileInItsFolder)
{
    struct Row {
        std::string name;
        // Left empty when the name cannot be foretold; then just its shape is checked.
        std::string file;
    };
    // A slash becomes %2F and a percent sign %25, so a name that already held "%2F" cannot end up
    // equal to one with a slash: "a/b%2Fc" gives "a%2Fb%252Fc". Of the dots only a leading one is
    // encoded; later ones stay.
    const Row rows[] = {
        { "6901234100101", "6901234100101" },
        { "P1001-1001001", "P1001-1001001" },
        { "../../etc/passwd", "%2E.%2F..%2Fetc%2Fpasswd" },
        { "a/b%2Fc", "a%2Fb%252Fc" },
        { ".hidden", "%2Ehidden" },
        { "它\"说'", "它\"说'" },
        { std::string(201, 'x'), "" },
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto file = ScanSupport::pictureFileName(row.name);
        if (row.file.empty()) {
            // A name of 201 characters is not used at all. Its replacement has 36: 32 characters
            // and ".png".
            EXPECT_EQ(file.size(), 36u);
            EXPECT_TRUE(file.ends_with(".png"));
        } else {
            EXPECT_EQ(file, row.file);
        }
        // Holds for replaced names too: with no slash in it, a name cannot point into another
        // folder.
        EXPECT_EQ(file.find('/'), std::string::npos);
    }
}

TEST(ScanSupport, AProductPageAddressHasExactlyFivePartsOrIsOneOfTheAppsOwnGoodsLinks)
{
    struct Row {
        const char* text;
        bool isPage;
        // The SKU expected when the text is a page. The default fits the addresses that contain
        // one; the /product/ form names none.
        const char* skuId = "1001001";
    };
    // Split at its dashes, "product-P1001-1001001-1-2" has five parts and passes, while six or
    // four fail. Three parts pass as one of the app's own links. Host, scheme and the start of the
    // text must match too, so other.example, ftp and a leading "see " are refused. A query and a
    // fragment after .html do no harm to a /product/ link.
    const Row rows[] = {
        { "https://m.tulo.example/product-P1001-1001001-1-2.html", true },
        { "https://m.tulo.example/product-P1001-1001001-1-2-3.html", false },
        { "https://other.example/product-P1001-1001001-1-2.html", false },
        // The links the goods page shares and the browsing history keeps.
        { "https://m.tulo.example/product/P1001.html", true, "" },
        { "http://m.tulo.example/product/P1001.html?from=sms#top", true, "" },
        { "https://m.tulo.example/product-P1001-1001001.html", true },
        { "https://m.tulo.example/product-P1001-1001001-1.html", false },
        { "https://m.tulo.example/product/P1001", false },
        { "https://m.tulo.example/product/.html", false },
        { "https://m.tulo.example/product/a/P1001.html", false },
        { "https://m.tulo.example/product--1001001.html", false },
        { "https://other.example/product/P1001.html", false },
        { "ftp://m.tulo.example/product/P1001.html", false },
        { "see https://m.tulo.example/product/P1001.html", false },
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.text);
        auto page = ScanSupport::productPage(row.text);
        ASSERT_EQ(page.has_value(), row.isPage);
        if (page) {
            EXPECT_EQ(page->goodsNo, "P1001");
            EXPECT_EQ(page->skuId, row.skuId);
        }
    }
}

namespace {

// Gives the overlay's buttons a target. The handlers are empty because nothing is tapped here;
// what counts is whether a handler is passed, as that decides whether its button exists.
class OverlayOwner : public NSObject {
    TULO_OBJECT(OverlayOwner, NSObject)
public:
    void input(UIControl&) { }
    void cancel(UIControl&) { }
};

std::vector<Ref<UIView>> buttons(const Ref<UIView>& overlay) { return UIDriver::findAllByClass(overlay, "TLBButton"); }

}

TEST(TLQRScanView, LaysOutTheWindowAndTheButtonsGiven)
{
    auto owner = std::make_shared<OverlayOwner>();
    auto both = std::make_shared<TLQRScanView>();
    // The scan window is 240 wide in a frame of 320, which leaves (320 - 240) / 2 = 40 on each
    // side. The two buttons span 53 to 148 and 172 to 267. A single button, tested below, takes
    // the whole span: 53 + 214 = 267.
    both->initWithFrame(CGRectMake(0, 64, 320, 504), { owner, &OverlayOwner::input }, { owner, &OverlayOwner::cancel });
    EXPECT_EQ(both->_floatScanStartX_, 40);
    EXPECT_EQ(both->_scanW, 240);
    EXPECT_EQ(both->intScanH_, 240);
    auto pair = buttons(both);
    ASSERT_EQ(pair.size(), 2u);
    EXPECT_EQ(UIDriver::textOf(pair[0]), "手工输入");
    EXPECT_EQ(pair[0]->frame(), CGRectMake(53, 406, 95, 34));
    EXPECT_EQ(pair[1]->frame(), CGRectMake(172, 406, 95, 34));
    ASSERT_TRUE(both->timer);
    EXPECT_TRUE(both->timer->isValid());

    auto cancelOnly = std::make_shared<TLQRScanView>();
    cancelOnly->initWithFrame(CGRectMake(0, 64, 320, 504), {}, { owner, &OverlayOwner::cancel });
    auto single = buttons(cancelOnly);
    ASSERT_EQ(single.size(), 1u);
    EXPECT_EQ(UIDriver::textOf(single[0]), "取消扫描");
    EXPECT_EQ(single[0]->frame(), CGRectMake(53, 406, 214, 34));

    auto bare = std::make_shared<TLQRScanView>();
    bare->initWithFrame(CGRectMake(0, 64, 320, 504), {}, {});
    EXPECT_TRUE(buttons(bare).empty());
    EXPECT_FALSE(bare->timer) << "no button, no timer until asked";
}

TEST(TLQRScanView, TheRedLineSweepsDownAndBackOnOneTimer)
{
    auto bare = std::make_shared<TLQRScanView>();
    bare->initWithFrame(CGRectMake(0, 64, 320, 504), {}, {});
    bare->startTimer();
    auto first = bare->timer;
    // The first timer must be stopped here. Two running at once would move the line at double
    // speed, and stopTimer() could leave one behind.
    bare->startTimer();
    EXPECT_FALSE(first->isValid()) << "a second start leaves one running timer";
    auto top = bare->_floatScanStartY_;
    // The extra 0.001 puts the clock just past the third tick, so rounding cannot leave that tick
    // out. Three ticks of two points make 6.
    Clock::advance(TLQRScanView::animationInterval * 3 + 0.001);
    EXPECT_EQ(bare->labRedLine_->frame().origin.y, top + 6);
    // This makes 120 ticks, which at two points each would be 240, but the line stands at 238,
    // just inside the window's edge.
    Clock::advance(TLQRScanView::animationInterval * 117);
    EXPECT_EQ(bare->labRedLine_->frame().origin.y, top + 238) << "two points a tick to the bottom edge";
    // The direction is checked first and the position one tick later, because turning need not
    // move the line by itself.
    Clock::advance(TLQRScanView::animationInterval * 2);
    EXPECT_TRUE(bare->isUpOrDown_) << "the line turns at the bottom";
    Clock::advance(TLQRScanView::animationInterval);
    EXPECT_LT(bare->labRedLine_->frame().origin.y, top + 238);
    bare->stopTimer();
    auto stopped = bare->labRedLine_->frame();
    // A full second spans many ticks, so an unchanged frame shows that the line has really
    // stopped.
    Clock::advance(1);
    EXPECT_EQ(bare->labRedLine_->frame(), stopped);
}
