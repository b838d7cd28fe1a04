#include "src/foundation/FieldEdit.h"

#include "platform/core/NSNotificationCenter.h"
#include "platform/ui/UITextField.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A field of a code of at most `limit`, answering as the screens' fields do, that notes every edit it hears of.
class CodeFieldDelegate final : public UITextFieldDelegate {
public:
    explicit CodeFieldDelegate(size_t limit)
        : limit(limit)
    {
    }
    std::optional<bool> textField(UITextField& field, NSRange range, const std::string& string) override
    {
        asked.push_back(string);
        return FieldEdit::isWithoutGroupSeparators(field, range, string)
            && FieldEdit::fitsWithin(field, range, string, limit);
    }

    size_t limit;
    std::vector<std::string> asked;
};

}

TEST(FieldEdit, AnEditReplacesItsRangeAndALimitCutsOnlyWhatIsInserted)
{
    struct Case {
        const char* text;
        NSRange range;
        const char* replacement;
        size_t limit;
        const char* edited;
        const char* fitting;
    };
    const Case cases[] = {
        // A paste over the whole text replaces it.
        { "北京市朝阳区建国门外大街一号", { 0, 14 }, "朝阳区建国路88号院", 20, "朝阳区建国路88号院", "朝阳区建国路88号院" },
        // Over a part, at the limit: the paste is cut, the text around it stays.
        { "abcdef", { 2, 2 }, "12345", 6, "ab12345ef", "12" },
        { "abcdef", { 6, 0 }, "xyz", 6, "abcdefxyz", "" },
        // A deletion, and a range past the end clamped to the text.
        { "abcdef", { 5, 1 }, "", 6, "abcde", "" },
        { "abc", { 9, 9 }, "d", 6, "abcd", "d" },
        // A surrogate pair is never halved.
        { "abcd", { 4, 0 }, "e😀", 6, "abcde😀", "e" },
        { "abcde", { 5, 0 }, "😀", 6, "abcde😀", "" },
    };
    for (auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " + " + c.replacement);
        EXPECT_EQ(FieldEdit::editedText(c.text, c.range, c.replacement), c.edited);
        EXPECT_EQ(FieldEdit::fittingReplacement(c.text, c.range, c.replacement, c.limit), c.fitting);
    }
    EXPECT_EQ(FieldEdit::withoutGroupSeparators("1234 5678-9012\u30003456"), "1234567890123456");
    EXPECT_EQ(FieldEdit::withoutGroupSeparators("ab cd"), "abcd");
}

TEST(FieldEdit, APastedNumberGoesInWithoutItsSeparatorsAndCutAtTheLimitAsOneEdit)
{
    auto field = std::make_shared<UITextField>();
    auto delegate = std::make_shared<CodeFieldDelegate>(16);
    field->delegate = delegate;
    int edits = 0;
    auto token = NSNotificationCenter::defaultCenter().addObserverForName(
        UITextFieldTextDidChangeNotification, field, nullptr, [&](const NSNotification&) { ++edits; });

    field->insertText("1234 5678 9012 3456");
    EXPECT_EQ(field->text(), "1234567890123456");
    EXPECT_EQ(edits, 1) << "heard as one edit, as a paste that went in as it was";
    EXPECT_EQ(delegate->asked, (std::vector<std::string> { "1234 5678 9012 3456", "1234567890123456" }));

    // Selected in part and pasted over: the selection goes, the paste is cut to the room left.
    field->setSelectedRange({ 4, 8 });
    field->insertText("0000-1111-2222");
    EXPECT_EQ(field->text(), "1234" "00001111" "3456");
    field->setSelectedRange({ 16, 0 });
    field->insertText("7");
    EXPECT_EQ(field->text(), "1234000011113456") << "nothing fits past the limit";
    NSNotificationCenter::defaultCenter().removeObserver(token.get());
}
