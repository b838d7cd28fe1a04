// The base text field and text view.

#include "src/ui/controls/TLBTextField.h"
#include "src/ui/controls/TLBTextView.h"
#include "tests/ui/controls/ControlsTestSupport.h"

#include "src/ui/controls/TLBLabel.h"

#include "platform/testing/UIDriver.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIWindow.h"

#include <string>

namespace {

class TextInputTest : public ControlsTest { };

Ref<UIColor> placeholderColorOf(const TLBTextField& field)
{
    return field.attributedPlaceholder()->attributeAtIndex(NSForegroundColorAttributeName, 0).objectAs<UIColor>();
}

Ref<UIFont> placeholderFontOf(const TLBTextField& field)
{
    return field.attributedPlaceholder()->attributeAtIndex(NSFontAttributeName, 0).objectAs<UIFont>();
}

}

TEST_F(TextInputTest, SettingThePlaceholderRestoresItsDefaultLook)
{
    auto field = TLBTextField::getWithFrame(CGRectMake(0, 0, 200, 40), {});
    field->setPlaceholderColor(UIColor::redColor());
    EXPECT_EQ(field->colorPlaceholder(), nullptr) << "no effect without a placeholder text";

    field->setPlaceholder("请输入手机号");
    EXPECT_TRUE(sameColor(placeholderColorOf(*field), UIColor::colorWithRed(0.6, 0.6, 0.6, 1)));
    field->setPlaceholderColor(UIColor::redColor());
    field->setPlaceholderFont(UIFont::systemFontOfSize(12));
    field->setPlaceholderFont(nullptr);
    EXPECT_TRUE(sameColor(placeholderColorOf(*field), UIColor::redColor()));
    EXPECT_TRUE(sameFont(placeholderFontOf(*field), UIFont::systemFontOfSize(12)));

    field->setPlaceholder("请输入验证码");
    EXPECT_TRUE(sameColor(placeholderColorOf(*field), UIColor::colorWithRed(0.6, 0.6, 0.6, 1)));
    EXPECT_TRUE(sameFont(placeholderFontOf(*field), UIFont::systemFontOfSize(15)));
    EXPECT_TRUE(sameFont(field->font(), UIFont::systemFontOfSize(15)));
    EXPECT_EQ(field->clearButtonMode(), UITextFieldViewMode::WhileEditing);
}

TEST_F(TextInputTest, TheEditMenuWithAndWithoutPaste)
{
    auto field = TLBTextField::getWithFrame(CGRectMake(10, 10, 200, 40), {}, "密码");
    window()->addSubview(field);
    ASSERT_TRUE(UIDriver::typeText(field, "secret").ok());
    field->setSelectedRange({ 6, 0 });

    // Paste off: the platform's answer, which follows the selection.
    EXPECT_TRUE(field->canPerformAction("paste:", nullptr));
    EXPECT_TRUE(field->canPerformAction("selectAll:", nullptr));
    EXPECT_FALSE(field->canPerformAction("copy:", nullptr)) << "nothing is selected";
    EXPECT_FALSE(field->canPerformAction("bold:", nullptr));

    field->setIsNoPaste(true);
    for (const char* action : { "cut:", "copy:", "paste:", "select:", "selectAll:" }) {
        SCOPED_TRACE(action);
        EXPECT_FALSE(field->canPerformAction(action, nullptr));
    }
    EXPECT_FALSE(UIDriver::paste(field, "123").ok());
    field->delete_(nullptr);
    EXPECT_EQ(field->text(), "secret");
}

TEST_F(TextInputTest, TheTF10LookStartsTheTextEightPointsIn)
{
    auto field = TLBTextField::getTypeTF10WithFrame(CGRectMake(0, 0, 200, 40), {}, "收货人",
        UIFont::systemFontOfSize(14), UIColor::blackColor(), UIFont::systemFontOfSize(13), UIColor::redColor());
    EXPECT_EQ(field->layer()->cornerRadius, 2);
    EXPECT_EQ(field->layer()->borderWidth, 0.5);
    EXPECT_TRUE(
        sameColor(field->layer()->borderColor, UIColor::colorWithRed(230 / 255.0, 230 / 255.0, 230 / 255.0, 1)));
    EXPECT_TRUE(sameColor(field->backgroundColor(), UIColor::whiteColor()));
    EXPECT_EQ(field->leftViewMode(), UITextFieldViewMode::Always);
    EXPECT_EQ(field->textRectForBounds(field->bounds()).origin.x, 8);
    EXPECT_TRUE(sameColor(placeholderColorOf(*field), UIColor::redColor()));
    EXPECT_TRUE(sameFont(placeholderFontOf(*field), UIFont::systemFontOfSize(13)));
    EXPECT_TRUE(sameFont(field->font(), UIFont::systemFontOfSize(14)));
}

TEST_F(TextInputTest, ATextViewsPlaceholderShowsWhileItIsEmpty)
{
    auto textView = TLBTextView::getTypeTV21WithFrame(CGRectMake(10, 10, 300, 100), {}, "请填写评价");
    window()->addSubview(textView);
    auto placeholder = textView->labPlaceholder;
    EXPECT_FALSE(placeholder->isHidden());
    EXPECT_EQ(placeholder->frame(), CGRectMake(5, 5, 290, 18));
    EXPECT_EQ(textView->layer()->borderWidth, 0.5);
    EXPECT_TRUE(sameColor(textView->backgroundColor(), UIColor::whiteColor()));

    ASSERT_TRUE(UIDriver::typeText(textView, "好").ok());
    EXPECT_TRUE(placeholder->isHidden());
    ASSERT_TRUE(UIDriver::deleteBackward(textView).ok());
    EXPECT_FALSE(placeholder->isHidden());

    textView->setText("不错");
    EXPECT_TRUE(placeholder->isHidden());
    textView->setText("");
    EXPECT_FALSE(placeholder->isHidden());
}

TEST_F(TextInputTest, ALongPlaceholderGrowsItsLabel)
{
    auto textView = TLBTextView::getWithFrame(CGRectMake(0, 0, 100, 100), {}, "请写下你对商品的看法和使用感受");
    EXPECT_EQ(textView->labPlaceholder->frame().size.height, 18 * 3);
    textView->setFont(UIFont::systemFontOfSize(10));
    EXPECT_EQ(textView->labPlaceholder->frame().size.height, 12 * 2);

    // Colouring an empty placeholder changes nothing and fails in no way.
    auto empty = TLBTextView::getWithFrame(CGRectMake(0, 0, 100, 100), {});
    empty->setPlaceholderColor(UIColor::redColor());
    EXPECT_EQ(empty->labPlaceholder->attributedText(), nullptr);
    textView->setPlaceholderColor(UIColor::redColor());
    EXPECT_TRUE(sameColor(textView->labPlaceholder->attributedText()
                              ->attributeAtIndex(NSForegroundColorAttributeName, 3)
                              .objectAs<UIColor>(),
        UIColor::redColor()));
}
