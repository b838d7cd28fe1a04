/*
 * Checks that face codes and emoji turn into the common emoticon form and back again, with the
 * text around them unchanged.
 */
#include "src/chat/screens/ConvertToCommonEmoticonsHelper.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(ConvertToCommonEmoticonsHelper, FaceCodesGoToTheCommonFormAndBack)
{
    // No text at all becomes an empty string, while a bracketed word that is no face code, such as
    // [abc], stays as typed.
    EXPECT_EQ(ConvertToCommonEmoticonsHelper::convertToCommonEmoticonsNew(std::nullopt), "");
    EXPECT_EQ(ConvertToCommonEmoticonsHelper::convertToCommonEmoticonsNew("没有表情 [abc]"), "没有表情 [abc]");
    std::string typed = "好的[赞][赞]，谢谢[微笑]";
    auto common = ConvertToCommonEmoticonsHelper::convertToCommonEmoticonsNew(typed);
    EXPECT_EQ(common, "好的[(D)][(D)]，谢谢[):]");
    EXPECT_EQ(ConvertToCommonEmoticonsHelper::convertToSystemEmoticonsNew(common), typed);
}

TEST(ConvertToCommonEmoticonsHelper, TheFixedEmojiTable)
{
    EXPECT_EQ(ConvertToCommonEmoticonsHelper::convertToCommonEmoticons("好👍😊"), "好[(D)][):]");
    EXPECT_EQ(ConvertToCommonEmoticonsHelper::convertToSystemEmoticons("[(D)]"), "👍");
}

}
