#include "platform/core/CachedCast.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A small tree with what makes casts differ: interfaces at different places in each class, a shared virtual base, a
// class that is none of them, one that is an interface twice over, and many classes whose answers share a thread's
// table.
struct Root {
    virtual ~Root() = default;
};
struct Speaking {
    virtual ~Speaking() = default;
    virtual std::string word() const = 0;
};
struct Counting {
    virtual ~Counting() = default;
    virtual int count() const = 0;
};
struct Plain : Root { };
struct Speaker : Root, Speaking {
    std::string word() const override { return "speaker"; }
};
struct Both : Root, Counting, Speaking {
    std::string word() const override { return "both"; }
    int count() const override { return 2; }
};
struct Shared : virtual Root { };
struct Left : Shared, Speaking {
    std::string word() const override { return "left"; }
};
struct Right : Shared, Speaking {
    std::string word() const override { return "right"; }
};
// Two of each interface but one root: a cast to either interface is ambiguous and answers nothing.
struct Twice : Left, Right { };
struct Diamond : Left, Counting {
    int count() const override { return 4; }
};
template <int N> struct Numbered : Root, Counting {
    int count() const override { return N; }
};

// While a base is being made, the object is of the base's class: a cast from it answers as of that class, and the
// same object, made, answers as of its own.
struct Early : Root {
    Early();
    Speaking* seenWhileMade { nullptr };
    bool wasSeen { false };
};
struct Late : Early, Speaking {
    std::string word() const override { return "late"; }
};
Early::Early()
{
    Root* root = this;
    seenWhileMade = cachedDynamicCast<Speaking>(root);
    wasSeen = true;
}

}

TEST(CachedCast, AnswersAsDynamicCastForEveryClassAndPlace)
{
    std::vector<std::shared_ptr<Root>> objects { std::make_shared<Plain>(), std::make_shared<Speaker>(),
        std::make_shared<Both>(), std::make_shared<Diamond>(), std::make_shared<Numbered<1>>(),
        std::make_shared<Numbered<2>>(), std::make_shared<Numbered<3>>(), std::make_shared<Numbered<5>>(),
        std::make_shared<Numbered<6>>(), std::make_shared<Numbered<7>>(), std::make_shared<Numbered<8>>(),
        std::make_shared<Numbered<9>>(), std::make_shared<Left>(), std::make_shared<Twice>() };
    // Each kind of object several times over, with the answers for the others kept meanwhile.
    for (int round = 0; round < 3; ++round) {
        for (auto& object : objects) {
            const Root& shown = *object;
            SCOPED_TRACE(typeid(shown).name());
            EXPECT_EQ(cachedDynamicCast<Speaking>(object.get()), dynamic_cast<Speaking*>(object.get()));
            EXPECT_EQ(cachedDynamicCast<Counting>(object.get()), dynamic_cast<Counting*>(object.get()));
            EXPECT_EQ(cachedDynamicCast<Shared>(object.get()), dynamic_cast<Shared*>(object.get()));
            auto speaking = cachedDynamicPointerCast<Speaking>(object);
            EXPECT_EQ(speaking.get(), dynamic_cast<Speaking*>(object.get()));
            if (speaking) {
                EXPECT_EQ(speaking.use_count(), object.use_count());
                // From one interface to another, across the object.
                EXPECT_EQ(cachedDynamicCast<Counting>(speaking.get()), dynamic_cast<Counting*>(speaking.get()));
            }
        }
    }
    EXPECT_EQ(cachedDynamicCast<Speaking>(static_cast<Root*>(nullptr)), nullptr);
    EXPECT_EQ(cachedDynamicPointerCast<Speaking>(std::shared_ptr<Root>()), nullptr);
    EXPECT_EQ(cachedDynamicCast<Speaking>(objects[2].get())->word(), "both");
    EXPECT_EQ(cachedDynamicCast<Counting>(objects[3].get())->count(), 4);
    EXPECT_EQ(cachedDynamicCast<Speaking>(objects.back().get()), nullptr);
}

TEST(CachedCast, AnObjectBeingMadeAnswersAsItsBase)
{
    for (int round = 0; round < 2; ++round) {
        auto late = std::make_shared<Late>();
        ASSERT_TRUE(late->wasSeen);
        EXPECT_EQ(late->seenWhileMade, nullptr);
        Root* root = late.get();
        auto* speaking = cachedDynamicCast<Speaking>(root);
        ASSERT_EQ(speaking, static_cast<Speaking*>(late.get()));
        EXPECT_EQ(speaking->word(), "late");
    }
}
