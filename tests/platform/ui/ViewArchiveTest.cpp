// Copies of view trees through the keyed archive.

#include "platform/core/Registration.h"
#include "platform/testing/TestSupport.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/NSKeyedArchiver.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UITapGestureRecognizer.h"

#include <gtest/gtest.h>

namespace {

// Known to the class registry, so that its copies are of its own class.
class GoodsCard : public UIView {
    TULO_OBJECT(GoodsCard, UIView)
};

// Not registered: its archive cannot be made into a view again.
class UnknownCard : public UIView {
    TULO_OBJECT(UnknownCard, UIView)
};

// Null can mean two things here: no archive could be made, or the archive gave back nothing that
// is a view.
Ref<UIView> copyOf(const Ref<UIView>& view)
{
    auto archive = NSKeyedArchiver::archivedRootObject(*view);
    return archive ? dynamicCast<UIView>(NSKeyedUnarchiver::unarchiveObject(*archive)) : nullptr;
}

}

// UnknownCard has no such line, and the test of classes that cannot be made depends on that.
// Registering it would turn its expected null into a copy.
TULO_REGISTER_CLASS(GoodsCard)

TEST(ViewArchive, ACopyHasTheTreeLookAndTexts)
{
    // Most properties are given values a new view would not have, so one that the archive dropped
    // would show up in the copy.
    auto card = std::make_shared<GoodsCard>();
    card->initWithFrame(CGRectMake(10, 20, 150, 200));
    card->tag = 7;
    card->setBackgroundColor(UIColor::whiteColor());
    card->setAlpha(0.5);
    card->layer()->cornerRadius = 4;
    card->layer()->borderWidth = 1;
    card->layer()->borderColor = UIColor::redColor();
    // This changes the frame but not the bounds. About the centre (85, 120) the width becomes 300,
    // so the frame is (-65, 20, 300, 200) while the bounds stay 150 by 200. Both match in the copy
    // only if the transform came along.
    card->setTransform(CGAffineTransformMakeScale(2, 1));
    auto label = std::make_shared<UILabel>();
    label->initWithFrame(CGRectMake(5, 150, 140, 20));
    label->setText("¥99");
    label->setFont(UIFont::boldSystemFontOfSize(13));
    label->setTextColor(UIColor::redColor());
    label->setTextAlignment(NSTextAlignment::Right);
    label->numberOfLines = 2;
    card->addSubview(label);
    auto picture = std::make_shared<UIImageView>();
    picture->initWithFrame(CGRectMake(5, 5, 140, 140));
    picture->setImage(UIImage::imageWithColor(UIColor::blueColor(), CGSizeMake(10, 10)));
    card->addSubview(picture);

    // The cast asks for GoodsCard itself, so a copy that came back as a plain UIView fails here.
    auto copy = dynamicCast<GoodsCard>(copyOf(card));
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, card);
    EXPECT_EQ(copy->frame(), card->frame());
    EXPECT_EQ(copy->bounds(), card->bounds());
    EXPECT_EQ(copy->tag, 7);
    EXPECT_EQ(copy->alpha(), 0.5);
    EXPECT_TRUE(sameColor(copy->backgroundColor(), UIColor::whiteColor()));
    EXPECT_EQ(copy->layer()->cornerRadius, 4);
    EXPECT_TRUE(sameColor(copy->layer()->borderColor, UIColor::redColor()));
    ASSERT_EQ(copy->subviews().size(), 2u);
    // Subviews come back in their old order, so the label is at 0 and the picture at 1.
    auto copiedLabel = dynamicCast<UILabel>(copy->subviews()[0]);
    ASSERT_TRUE(copiedLabel);
    EXPECT_NE(copiedLabel, label);
    // The copied label must hang under the copied card. A link back to the original would tie the
    // two trees together.
    EXPECT_EQ(copiedLabel->superview(), copy);
    EXPECT_EQ(copiedLabel->text(), "¥99");
    EXPECT_EQ(copiedLabel->frame(), label->frame());
    // The fonts are compared by value, since the copy may hold a font object of its own.
    EXPECT_TRUE(copiedLabel->font()->isEqual(*label->font()));
    EXPECT_EQ(copiedLabel->textAlignment(), NSTextAlignment::Right);
    EXPECT_EQ(copiedLabel->numberOfLines, 2);
    // The test never sets this; a label ignores touches from the start, and the copy has to keep
    // that.
    EXPECT_FALSE(copiedLabel->userInteractionEnabled);
    auto copiedPicture = dynamicCast<UIImageView>(copy->subviews()[1]);
    ASSERT_TRUE(copiedPicture);
    EXPECT_EQ(copiedPicture->image(), picture->image()) << "images are shared, not copied";
}

TEST(ViewArchive, ButtonsKeepTheirStatesButNoTargetsOrRecognizers)
{
    auto button = UIButton::buttonWithType(UIButtonType::Custom);
    button->setFrame(CGRectMake(0, 0, 80, 30));
    button->setTitle("抢购", UIControlState::Normal);
    button->setTitle("已抢光", UIControlState::Disabled);
    button->setTitleColor(UIColor::redColor(), UIControlState::Normal);
    button->setBackgroundImage(UIImage::imageWithColor(UIColor::grayColor()), UIControlState::Highlighted);
    button->titleLabel()->setFont(UIFont::systemFontOfSize(11));
    // Disabling the button makes its current title the one for Disabled, so the test can tell the
    // state in use from the titles merely stored.
    button->setEnabled(false);
    int taps = 0;
    button->addTarget(
        WeakRef<NSObject>(), [&](UIControl&) { ++taps; }, UIControlEvents::TouchUpInside);
    button->addGestureRecognizer(std::make_shared<UITapGestureRecognizer>());

    auto copy = dynamicCast<UIButton>(copyOf(button));
    ASSERT_TRUE(copy);
    // A new button brings these two subviews along. Were the archived ones added as further
    // children, the count would exceed 2.
    EXPECT_EQ(copy->subviews().size(), 2u) << "its own title label and image view, once";
    EXPECT_FALSE(copy->isEnabled());
    EXPECT_EQ(copy->currentTitle(), "已抢光");
    EXPECT_EQ(copy->titleForState(UIControlState::Normal), "抢购");
    EXPECT_TRUE(sameColor(copy->titleColorForState(UIControlState::Normal), UIColor::redColor()));
    EXPECT_TRUE(copy->backgroundImageForState(UIControlState::Highlighted));
    EXPECT_EQ(copy->titleLabel()->font()->pointSize(), 11);
    EXPECT_EQ(copy->titleLabel()->text(), "已抢光");
    // Actions and recognizers belong to the original only; a copy starts without them, and whoever
    // makes it has to add its own.
    EXPECT_FALSE(copy->hasActionsForControlEvents(UIControlEvents::TouchUpInside));
    EXPECT_TRUE(copy->gestureRecognizers().empty());

    auto strip = std::make_shared<UIScrollView>();
    strip->initWithFrame(CGRectMake(0, 0, 100, 50));
    strip->setContentSize(CGSizeMake(400, 50));
    strip->pagingEnabled = true;
    // The test adds no recognizer to the strip, so the single one in the copy is what a scroll
    // view makes for itself. An archived one on top would give 2.
    auto copiedStrip = dynamicCast<UIScrollView>(copyOf(strip));
    ASSERT_TRUE(copiedStrip);
    EXPECT_EQ(copiedStrip->contentSize(), CGSizeMake(400, 50));
    EXPECT_TRUE(copiedStrip->pagingEnabled);
    EXPECT_EQ(copiedStrip->gestureRecognizers().size(), 1u) << "a pan of its own";
}

TEST(ViewArchive, AClassTheRegistryCannotMakeIsLeftOut)
{
    auto unknown = std::make_shared<UnknownCard>();
    unknown->initWithFrame(CGRectMake(0, 0, 10, 10));
    // With the unregistered class at the root there is nothing to return, so the whole copy is
    // null.
    EXPECT_EQ(copyOf(unknown), nullptr);

    auto holder = std::make_shared<UIView>();
    holder->initWithFrame(CGRectMake(0, 0, 10, 10));
    holder->addSubview(unknown);
    auto copy = copyOf(holder);
    // Further down the tree the same class costs only its own branch: the holder is still copied,
    // just without that child.
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->subviews().empty());
    EXPECT_EQ(NSKeyedArchiver::archivedRootObject(*UIColor::redColor()), nullptr) << "a colour is no archivable object";
}

namespace {

// A small record that archives its fields and one nested record.
class ArchivedStop : public NSObject, public NSCoding {
    TULO_OBJECT(ArchivedStop, NSObject)
public:
    // The keys here and in initWithCoder have to match one for one, and a new field needs a line
    // in both. A stop without a next one ends the chain.
    void encodeWithCoder(NSCoder& coder) const override
    {
        coder.encodeString(name, "name");
        coder.encodeInteger(order, "order");
        coder.encodeObject(next, "next");
    }
    void initWithCoder(const NSCoder& coder) override
    {
        name = coder.decodeString("name");
        order = coder.decodeInteger("order");
        // Naming the class keeps any other kind of object out of this field. The nested record is
        // read by this same method, one level further down.
        next = coder.decodeObjectOfClass<ArchivedStop>("next");
    }
    std::string name;
    long long order { 0 };
    Ref<ArchivedStop> next;
};

}

TULO_REGISTER_CLASS(ArchivedStop)

TEST(ViewArchive, FilesHoldPlainValuesAndObjectsOfTheAllowedClassesOnly)
{
    auto folder = TestSupport::sandboxRoot().string();
    // The reply nests an array and a null, so that equality after reading covers more than flat
    // strings.
    Json reply { { "version", "2" }, { "cities", Json::array({ { { "cn", "北京" }, { "ic", nullptr } } }) } };
    ASSERT_TRUE(NSKeyedArchiver::archiveRootObjectToFile(reply, "cache", folder + "/cache.plist"));
    EXPECT_EQ(NSKeyedUnarchiver::unarchiveObjectWithFile(folder + "/cache.plist", "cache"), reply);
    // A wrong key and a missing file both give an empty result, not an error to catch.
    EXPECT_FALSE(NSKeyedUnarchiver::unarchiveObjectWithFile(folder + "/cache.plist", "other"));
    EXPECT_FALSE(NSKeyedUnarchiver::unarchiveObjectWithFile(folder + "/missing.plist", "cache"));

    auto first = std::make_shared<ArchivedStop>();
    first->name = "北京";
    first->order = 1;
    first->next = std::make_shared<ArchivedStop>();
    first->next->name = "上海";
    ASSERT_TRUE(NSKeyedArchiver::archiveRootObjectsToFile({ first }, "stops", folder + "/stops.txt"));
    // The list names the classes the reader may make. One name is enough, because the nested stop
    // is of the same class as the outer one.
    auto read = NSKeyedUnarchiver::unarchiveObjectsWithFile(folder + "/stops.txt", "stops", { "ArchivedStop" });
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), 1u);
    auto stop = dynamicCast<ArchivedStop>(read->front());
    ASSERT_TRUE(stop && stop->next);
    EXPECT_EQ(stop->name, "北京");
    EXPECT_EQ(stop->order, 1);
    EXPECT_EQ(stop->next->name, "上海");
    // A class outside the allowed ones is not made; a view kept by reference cannot be written.
    EXPECT_FALSE(NSKeyedUnarchiver::unarchiveObjectsWithFile(folder + "/stops.txt", "stops", { "GoodsCard" }));
    auto coloured = std::make_shared<UIView>();
    coloured->setBackgroundColor(UIColor::redColor());
    // Views with colours can be copied in memory, as the first test shows, yet the write to a file
    // refuses this one and reports false.
    EXPECT_FALSE(NSKeyedArchiver::archiveRootObjectsToFile({ coloured }, "views", folder + "/v.txt"));
}
