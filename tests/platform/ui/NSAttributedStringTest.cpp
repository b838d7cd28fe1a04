/*
 * Checks that attribute runs stay on the right characters of a mutable attributed string, counted
 * in UTF-16 units, while attributes are set and text is edited. A helper flattens the runs of one
 * attribute into a short line of text, so one comparison covers the whole string, gaps included.
 * Within a test each step works on the string its predecessors left, so the expected ranges hold
 * only in this order.
 */
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

// Visits the full length, so stretches without the attribute show up too, as a dash. JSON values
// are dumped and other values read "object".
std::string describeRuns(const NSAttributedString& text, const std::string& name)
{
    std::string result;
    text.enumerateAttribute(name, { 0, text.length() }, [&](const Value& value, NSRange range, bool*) {
        std::string what = value.isNothing() ? "-" : value.isJson() ? value.json()->dump() : "object";
        // Replaces the word chosen above. Only the red component is compared, so white would read
        // as "red" too.
        if (auto color = value.objectAs<UIColor>())
            what = color->red() == 1 ? "red" : "colour";
        result += "{" + std::to_string(range.location) + "," + std::to_string(range.length) + "}" + what + " ";
    });
    return result;
}

}

TEST(NSAttributedString, RangesCountUtf16UnitsAroundEmoji)
{
    auto text = NSMutableAttributedString::create("a😀中");
    // One unit for the letter, two for the emoji's surrogate pair and one for 中: 1 + 2 + 1 = 4.
    ASSERT_EQ(text->length(), 4u);
    text->addAttribute(NSForegroundColorAttributeName, Value(UIColor::redColor()), { 1, 2 });
    EXPECT_EQ(describeRuns(*text, NSForegroundColorAttributeName), "{0,1}- {1,2}red {3,1}- ");

    NSRange effective;
    EXPECT_TRUE(text->attributeAtIndex(NSForegroundColorAttributeName, 0, &effective).isNothing());
    EXPECT_EQ(effective, NSMakeRange(0, 1));
    // Index 2 is the second half of the surrogate pair, yet the whole run {1,2} is reported.
    auto attributes = text->attributesAtIndex(2, &effective);
    EXPECT_EQ(attributes.size(), 1u);
    EXPECT_EQ(effective, NSMakeRange(1, 2));

    // An equal colour made anew joins the run.
    text->addAttribute(NSForegroundColorAttributeName, Value(UIColor::colorWithRed(1, 0, 0, 1)), { 3, 1 });
    text->attributeAtIndex(NSForegroundColorAttributeName, 1, &effective);
    EXPECT_EQ(effective, NSMakeRange(1, 3));

    text->addAttribute(NSUnderlineStyleAttributeName, Value(Json(NSUnderlineStyleSingle)), { 0, 2 });
    EXPECT_EQ(describeRuns(*text, NSUnderlineStyleAttributeName), "{0,2}1 {2,2}- ");
    // Unit 1 leaves the run {0,2}, and its gap joins the bare {2,2} to make {1,3}.
    text->removeAttribute(NSUnderlineStyleAttributeName, { 1, 1 });
    EXPECT_EQ(describeRuns(*text, NSUnderlineStyleAttributeName), "{0,1}1 {1,3}- ");
}

TEST(NSAttributedString, EditingKeepsAttributesWithTheirCharacters)
{
    auto text = NSMutableAttributedString::create("a😀中");
    text->addAttribute(NSForegroundColorAttributeName, Value(UIColor::redColor()), { 1, 2 });

    // New characters take the attributes of the first one they replace.
    text->replaceCharactersInRange({ 1, 2 }, "xyz");
    EXPECT_EQ(text->string(), "axyz中");
    // Three units replaced two, so the red run grows to length 3 and 中 moves from 3 to 4.
    EXPECT_EQ(describeRuns(*text, NSForegroundColorAttributeName), "{0,1}- {1,3}red {4,1}- ");

    auto tail = NSAttributedString::create("尾", { { NSFontAttributeName, Value(UIFont::systemFontOfSize(9)) } });
    text->appendAttributedString(*tail);
    text->insertAttributedString(*tail, 0);
    EXPECT_EQ(text->string(), "尾axyz中尾");
    // With the tail at both ends of seven units, its font sits at 0 and 6; 中 at 5 has none.
    EXPECT_TRUE(text->attributeAtIndex(NSFontAttributeName, 6).isObject());
    EXPECT_TRUE(text->attributeAtIndex(NSFontAttributeName, 5).isNothing());

    text->deleteCharactersInRange({ 0, 2 });
    EXPECT_EQ(text->string(), "xyz中尾");
    auto part = text->attributedSubstringFromRange({ 2, 2 });
    EXPECT_EQ(part->string(), "z中");
    EXPECT_EQ(describeRuns(*part, NSForegroundColorAttributeName), "{0,1}red {1,1}- ");

    // Source and receiver are one object: the five units must be copied once, giving ten, although
    // the string grows during the append.
    text->appendAttributedString(*text);
    EXPECT_EQ(text->string(), "xyz中尾xyz中尾");

    auto same = NSMutableAttributedString::create("xyz中尾");
    same->setAttributedString(*text->attributedSubstringFromRange({ 0, 5 }));
    EXPECT_TRUE(same->isEqualToAttributedString(*text->attributedSubstringFromRange({ 5, 5 })));
}

TEST(NSAttributedString, RangesPastTheEndAreClamped)
{
    auto text = NSMutableAttributedString::create("abcde");
    // The range would end at 13; cut to the five units it becomes {3,2}.
    text->addAttribute(NSForegroundColorAttributeName, Value(UIColor::redColor()), { 3, 10 });
    EXPECT_EQ(describeRuns(*text, NSForegroundColorAttributeName), "{0,3}- {3,2}red ");
    text->addAttribute(NSForegroundColorAttributeName, Value(UIColor::blueColor()), { NSNotFound, 1 });
    // A start past the end turns the replacement into an insertion at the end, and nothing is
    // removed.
    text->replaceCharactersInRange({ 9, 9 }, "!");
    EXPECT_EQ(text->string(), "abcde!");
    EXPECT_TRUE(text->attributesAtIndex(99).empty());
}
