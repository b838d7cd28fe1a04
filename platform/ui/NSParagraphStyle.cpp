/*
 * Copies and compares paragraph styles field by field.
 */
#include "platform/ui/NSParagraphStyle.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(NSParagraphStyle)
TULO_REGISTER_CLASS(NSMutableParagraphStyle)

Ref<NSParagraphStyle> NSParagraphStyle::defaultParagraphStyle() { return std::make_shared<NSParagraphStyle>(); }

Ref<NSMutableParagraphStyle> NSParagraphStyle::mutableCopy() const
{
    // The copy is of the mutable subclass, so the fields are assigned one by one. A field added to
    // the class has to be added here and in isEqual.
    auto copy = std::make_shared<NSMutableParagraphStyle>();
    copy->lineSpacing = lineSpacing;
    copy->paragraphSpacing = paragraphSpacing;
    copy->alignment = alignment;
    copy->lineBreakMode = lineBreakMode;
    copy->firstLineHeadIndent = firstLineHeadIndent;
    copy->headIndent = headIndent;
    copy->minimumLineHeight = minimumLineHeight;
    copy->maximumLineHeight = maximumLineHeight;
    return copy;
}

bool NSParagraphStyle::isEqual(const NSParagraphStyle& other) const
{
    // Numbers are compared exactly, without tolerance. The class is not compared, so an unchanged
    // mutableCopy equals its source unless a field is NaN.
    return lineSpacing == other.lineSpacing && paragraphSpacing == other.paragraphSpacing
        && alignment == other.alignment && lineBreakMode == other.lineBreakMode
        && firstLineHeadIndent == other.firstLineHeadIndent && headIndent == other.headIndent
        && minimumLineHeight == other.minimumLineHeight && maximumLineHeight == other.maximumLineHeight;
}
