/*
 * Exercises the class registry: creating objects by name, walking superclass chains, reading and
 * writing properties by key, and calling methods by selector. The small classes below are
 * registered at load, and the tests reach them through the shared registry or through NSObject's
 * by-name calls. The registry lasts as long as the program, so tests that add classes make a new
 * name on each run. Several tests also use threads, because answers are cached per thread and
 * descriptions are made on first use.
 */
#include "platform/core/ClassRegistry.h"
#include "platform/core/Registration.h"
#include "platform/core/ThreadCache.h"

#include <gtest/gtest.h>

#include <atomic>
#include <deque>
#include <string>
#include <thread>

namespace {

class RegistryAnimal : public NSObject {
    TULO_OBJECT(RegistryAnimal, NSObject)
public:
    std::string name;
    int legs { 4 };
};

class RegistryTag : public NSObject {
    TULO_OBJECT(RegistryTag, NSObject)
public:
    std::string label;
};

// The fields cover the property kinds the registry tells apart: integers of different widths,
// floating point, a flag, a character, an object, an array of objects and JSON. lastBark is left
// out of the registration, so it is not counted among the properties; the methods use it to show
// what they received.
class RegistryDog : public RegistryAnimal {
    TULO_OBJECT(RegistryDog, RegistryAnimal)
public:
    long long chipNumber { 0 };
    unsigned int age { 0 };
    double weight { 0 };
    float height { 0 };
    bool isTrained { false };
    char grade { 0 };
    Ref<RegistryTag> tag;
    std::vector<Ref<RegistryTag>> tags;
    Json extra;
    std::string lastBark;
};

// Cannot be instantiated, so the registry knows the class but create has to answer null for it.
class RegistryAbstract : public NSObject {
    TULO_OBJECT(RegistryAbstract, NSObject)
public:
    virtual void mustOverride() = 0;
};

// A manager as the plug-in bus sees it: some selectors are class methods, others are answered by the shared
// instance.
class RegistryManager : public NSObject {
    TULO_OBJECT(RegistryManager, NSObject)
public:
    // One instance for the whole program, so its log carries over between tests and between
    // repeated runs. A test that compares the log must clear it first.
    static Ref<RegistryManager> shared()
    {
        static auto instance = std::make_shared<RegistryManager>();
        return instance;
    }
    std::vector<std::string> log;
};

}

// The order in these lists is the order in which the properties are reported. The dog names just
// its own properties and gets name and legs through RegistryAnimal. extra is JSON, so its class
// name is given by hand.
TULO_REGISTER_CLASS(RegistryAnimal, TULO_PROPERTY(name), TULO_PROPERTY(legs))
TULO_REGISTER_CLASS(RegistryTag, TULO_PROPERTY(label))
TULO_REGISTER_CLASS(RegistryDog, TULO_PROPERTY(chipNumber), TULO_PROPERTY(age), TULO_PROPERTY(weight),
    TULO_PROPERTY(height), TULO_PROPERTY(isTrained), TULO_PROPERTY(grade), TULO_PROPERTY(tag), TULO_PROPERTY(tags),
    TULO_PROPERTY_CLASS(extra, "NSDictionary"),
    TULO_METHOD("bark:",
        [](RegistryDog& dog, const Values& arguments) -> Value {
            // Indexing without a size check relies on the registry filling up missing arguments: a
            // call to bark: with none still finds a null here.
            dog.lastBark = arguments[0].description();
            return Value(dog.lastBark);
        }),
    // A block that no property holds, set by key through its setter.
    TULO_METHOD("setOnFetch:", [](RegistryDog& dog, const Values& arguments) -> Value {
        // Runs the block at once and keeps what it returned, so a test can tell that the block
        // itself arrived and could be called.
        dog.lastBark = arguments[0].call({}).description();
        return Value();
    }))
TULO_REGISTER_CLASS(RegistryAbstract)
TULO_REGISTER_CLASS(RegistryManager, TULO_SHARED(&RegistryManager::shared),
    TULO_CLASS_METHOD("open:",
        [](const Values& arguments) -> Value {
            RegistryManager::shared()->log.push_back("class open " + arguments[0].description());
            return Value("class");
        }),
    TULO_METHOD("open:",
        [](RegistryManager& manager, const Values&) -> Value {
            // Shares its selector with the class method above. The entry it logs would reveal that
            // the wrong one of the two was chosen.
            manager.log.push_back("instance open");
            return Value("instance");
        }),
    TULO_METHOD("show:with:", [](RegistryManager& manager, const Values& arguments) -> Value {
        manager.log.push_back("show " + arguments[0].description() + " " + arguments[1].description());
        // Returns how many arguments arrived, which makes the filling up visible: a caller that
        // passes one still gets 2.
        return Value(static_cast<int>(arguments.size()));
    }))

TEST(ClassRegistry, CreatesByNameAndFollowsTheSuperclassChain)
{
    // The object is known only by the name it was made from, so these checks cover both the
    // factory and the chain RegistryDog, RegistryAnimal, NSObject. isKindOfClass accepts each
    // class on that chain, while isMemberOfClass accepts just the object's own.
    auto& registry = ClassRegistry::shared();
    auto dog = registry.create("RegistryDog");
    ASSERT_TRUE(dog);
    EXPECT_STREQ(dog->className(), "RegistryDog");
    EXPECT_TRUE(dog->isKindOfClass("RegistryDog"));
    EXPECT_TRUE(dog->isKindOfClass("RegistryAnimal"));
    EXPECT_TRUE(dog->isKindOfClass("NSObject"));
    EXPECT_FALSE(dog->isKindOfClass("RegistryTag"));
    EXPECT_TRUE(dog->isMemberOfClass("RegistryDog"));
    EXPECT_FALSE(dog->isMemberOfClass("RegistryAnimal"));
    EXPECT_TRUE(dynamicCast<RegistryDog>(dog));

    auto* info = registry.find("RegistryDog");
    ASSERT_TRUE(info);
    auto* super = registry.superclassOf(*info);
    ASSERT_TRUE(super);
    EXPECT_EQ(super->name, "RegistryAnimal");
    EXPECT_EQ(registry.superclassOf(*super)->name, "NSObject");

    // An unknown name and a class that cannot be built both give null, not an error.
    EXPECT_FALSE(registry.create("NoSuchClass"));
    EXPECT_FALSE(registry.find("NoSuchClass"));
    EXPECT_FALSE(registry.create("RegistryAbstract"));
}

// What a thread's objects ending after its caches see: on the main thread, statics (a screen a shared manager holds)
// end after the thread's own objects and still ask whose kind a view is.
struct LateAsker {
    // Points at a vector owned by the test, which joins the thread and so outlives this object.
    std::vector<bool>* answers { nullptr };
    bool cacheEnded { false };
    ~LateAsker()
    {
        // An asker that was not given a place for its answers has nothing to report.
        if (!answers)
            return;
        // These questions are asked after the thread's caches are gone, so the registry must
        // answer without them. The last one shows that a name counts as its own subclass even when
        // it was not registered.
        auto& registry = ClassRegistry::shared();
        *answers = { registry.isSubclass("RegistryDog", "RegistryAnimal"), registry.isSubclass("RegistryDog", "NSObject"),
            registry.isSubclass("RegistryDog", "RegistryTag"), registry.isSubclass("NoSuchClass", "NoSuchClass") };
        // Asking for a cache this late must give null and not an object that has already been
        // destroyed. The result is folded into the first answer, so the vector carries it out of
        // the thread.
        cacheEnded = threadCache<LateAsker>() == nullptr;
        *answers->begin() = *answers->begin() && cacheEnded;
    }
};

TEST(ClassRegistry, AnObjectEndingAfterItsThreadsCachesStillGetsTheRightAnswers)
{
    std::vector<bool> answers;
    std::thread([&] {
        // Made before the thread's caches, so it ends after them.
        thread_local LateAsker asker;
        asker.answers = &answers;
        // Fills the thread's caches while the asker already exists. Thread-local objects are
        // destroyed in the reverse order of their making, so the caches go first and the asker's
        // destructor runs without them.
        EXPECT_TRUE(ClassRegistry::shared().isSubclass("RegistryDog", "RegistryAnimal"));
        // Shows that the cache was there while the thread ran. Without this check, the null seen
        // in the destructor could mean that there had never been one.
        ASSERT_NE(threadCache<LateAsker>(), nullptr);
    }).join();
    EXPECT_EQ(answers, (std::vector<bool> { true, true, false, true }))
        << "the first answer also says the thread's own cache had ended and was not handed out";
}

TEST(ClassRegistry, ListsOwnPropertiesInDeclarationOrderWithTypeCodes)
{
    auto* info = ClassRegistry::shared().find("RegistryDog");
    ASSERT_TRUE(info);
    std::vector<std::pair<std::string, std::string>> listed;
    for (auto& property : info->properties)
        listed.emplace_back(property.name, property.typeCode);
    std::vector<std::pair<std::string, std::string>> expected {
        { "chipNumber", "q" },
        { "age", "I" },
        { "weight", "d" },
        { "height", "f" },
        { "isTrained", "B" },
        { "grade", "c" },
        { "tag", "@\"RegistryTag\"" },
        { "tags", "@\"NSArray\"" },
        { "extra", "@\"NSDictionary\"" },
    };
    EXPECT_EQ(listed, expected);
    // The type code says just NSArray, so the class of the elements is kept separately. Filtering
    // the elements on assignment depends on it.
    EXPECT_EQ(info->ownProperty("tags")->className, "RegistryTag");
    EXPECT_FALSE(info->ownProperty("name"));

    std::vector<std::string> all;
    // Inherited properties come first: two from RegistryAnimal, then the dog's nine, eleven
    // together.
    for (auto* property : ClassRegistry::shared().allProperties("RegistryDog"))
        all.push_back(property->name);
    ASSERT_GE(all.size(), 2u);
    EXPECT_EQ(all[0], "name");
    EXPECT_EQ(all[1], "legs");
    EXPECT_EQ(all.size(), 11u);
}

TEST(ClassRegistry, SetsAndGetsTypedValuesByName)
{
    auto dog = std::make_shared<RegistryDog>();
    EXPECT_TRUE(dog->setValueForKey("name", Value("Wangcai")));
    EXPECT_TRUE(dog->setValueForKey("legs", Value(3)));
    // This is 2 to the power 53 plus 1, the first whole number a double cannot hold. It survives
    // only if the value travels as an integer the whole way.
    EXPECT_TRUE(dog->setValueForKey("chipNumber", Value(9007199254740993LL)));
    EXPECT_TRUE(dog->setValueForKey("weight", Value(12.5)));
    EXPECT_TRUE(dog->setValueForKey("isTrained", Value(true)));
    EXPECT_TRUE(dog->setValueForKey("extra", Value(Json { { "a", 1 } })));
    auto tag = std::make_shared<RegistryTag>();
    EXPECT_TRUE(dog->setValueForKey("tag", Value(tag)));
    // An object of the wrong class is refused and the tag set before it stays, as the comparison
    // further down confirms.
    EXPECT_FALSE(dog->setValueForKey("tag", Value(std::make_shared<RegistryDog>())));
    EXPECT_FALSE(dog->setValueForKey("noSuchKey", Value("ignored")));
    // No property is called onFetch, so the key is turned into the selector setOnFetch: and the
    // value handed to that method.
    EXPECT_TRUE(dog->setValueForKey("onFetch", Value(Value::Callback([](const Values&) { return Value("stick"); }))));
    EXPECT_EQ(dog->lastBark, "stick") << "the setter stands for the missing property";

    EXPECT_EQ(dog->name, "Wangcai");
    EXPECT_EQ(dog->legs, 3);
    EXPECT_EQ(dog->chipNumber, 9007199254740993LL);
    EXPECT_EQ(dog->weight, 12.5);
    EXPECT_TRUE(dog->isTrained);
    EXPECT_EQ(dog->extra, (Json { { "a", 1 } }));
    EXPECT_EQ(dog->tag, tag);

    EXPECT_EQ(dog->valueForKey("name").description(), "Wangcai");
    EXPECT_EQ(dog->valueForKey("legs").description(), "3");
    EXPECT_EQ(dog->valueForKey("weight").description(), "12.5");
    // A flag is described as 1, not as true.
    EXPECT_EQ(dog->valueForKey("isTrained").description(), "1");
    EXPECT_EQ(dog->valueForKey("tag").object(), tag);
    // An unknown key reads as nothing instead of failing.
    EXPECT_TRUE(dog->valueForKey("noSuchKey").isNothing());

    auto* tags = ClassRegistry::shared().findProperty("RegistryDog", "tags");
    ASSERT_TRUE(tags);
    // Three objects go in and the dog among them is left out, so two tags remain. The call still
    // reports success, unlike setting a single object of the wrong class.
    EXPECT_TRUE(tags->accessor->setObjects(*dog, { tag, std::make_shared<RegistryDog>(), tag }));
    EXPECT_EQ(dog->tags.size(), 2u) << "elements of another class are dropped";
    EXPECT_FALSE(tags->accessor->setString(*dog, "wrong kind"));
}

TEST(ClassRegistry, CallByNamePrefersTheClassMethodThenTheSharedInstance)
{
    auto& registry = ClassRegistry::shared();
    auto manager = RegistryManager::shared();
    manager->log.clear();

    // Both kinds of method exist for open:, and the class method answers. show:with: exists just
    // on instances, so that call goes to the shared one.
    EXPECT_EQ(registry.perform("RegistryManager", "open:", { Value("home") }).description(), "class");
    // One argument is passed for a selector with two colons. The missing one is filled in as null,
    // so the method counts 2 and logs show cart <null>.
    EXPECT_EQ(registry.perform("RegistryManager", "show:with:", { Value("cart") }).description(), "2");
    EXPECT_EQ(registry.perform("RegistryManager", "show:with:", { Value(NullMarker {}), Value(7) }).description(),
        "2");
    // An unknown selector and an unknown class both answer nothing, so a caller need not check
    // first.
    EXPECT_TRUE(registry.perform("RegistryManager", "missing:", {}).isNothing());
    EXPECT_TRUE(registry.perform("NoSuchClass", "open:", {}).isNothing());
    EXPECT_TRUE(registry.respondsToClassCall("RegistryManager", "show:with:"));
    EXPECT_FALSE(registry.respondsToClassCall("RegistryManager", "missing:"));
    EXPECT_FALSE(registry.respondsToClassCall("RegistryDog", "bark:")) << "no shared instance to answer it";

    // The log proves which methods ran: instance open is absent because the class method took that
    // call.
    std::vector<std::string> expected { "class open home", "show cart <null>", "show <null> 7" };
    EXPECT_EQ(manager->log, expected);
}

TEST(ClassRegistry, InstanceCallsReachInheritedAndOwnMethods)
{
    auto dog = std::make_shared<RegistryDog>();
    EXPECT_TRUE(dog->respondsToSelector("bark:"));
    EXPECT_FALSE(dog->respondsToSelector("meow:"));
    // A JSON argument is described as compact text, without spaces.
    EXPECT_EQ(dog->performSelector("bark:", { Value(Json::array({ 1, 2 })) }).description(), "[1,2]");
    // The argument left out reaches the method as null and is described as such, while the unknown
    // selector on the next line gives nothing at all.
    EXPECT_EQ(dog->performSelector("bark:", {}).description(), "<null>");
    EXPECT_TRUE(dog->performSelector("meow:", {}).isNothing());
}

TEST(ClassRegistry, CallbacksTravelAsArguments)
{
    std::string heard;
    // The callback writes to a local by reference, which works because it is called before the
    // test returns.
    Value callback(Value::Callback([&heard](const Values& arguments) -> Value {
        heard = arguments.at(0).description();
        return Value(true);
    }));
    EXPECT_TRUE(callback.isCallback());
    EXPECT_EQ(callback.call({ Value(0.1) }).description(), "1");
    EXPECT_EQ(heard, "0.1");
    // Calling a value that holds no callback does nothing and answers nothing.
    EXPECT_TRUE(Value().call({}).isNothing());
}

TEST(ClassRegistryDeathTest, ASecondClassUnderATakenNameStopsTheProgram)
{
    // In this style the child process starts the program afresh and runs just this test, instead
    // of forking a process in which other threads may have been running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto registerAgain = [] {
        ClassInfo info;
        info.name = "RegistryAnimal";
        info.superclassName = "NSObject";
        // Adding a finished description under a taken name ends the program at once.
        ClassRegistry::shared().add(std::move(info));
    };
    EXPECT_DEATH(registerAgain(), "RegistryAnimal is registered twice");
    auto registerDescribedAgain = [] {
        // Covers the other way in, a registration whose description is made later. The lookup
        // after it makes the registry go through what was registered. The object is static because
        // registrations stay linked into the registry.
        static ClassRegistry::Registration again("RegistryDog", [] { return ClassInfo {}; });
        ClassRegistry::shared().find("RegistryDog");
    };
    EXPECT_DEATH(registerDescribedAgain(), "RegistryDog is registered twice");
    // The deaths happened in child processes, so the registry here still has the first
    // RegistryAnimal with its two properties.
    EXPECT_EQ(ClassRegistry::shared().find("RegistryAnimal")->properties.size(), 2u);
}

TEST(ClassRegistry, TheSuperclassChainFollowsClassesAddedAndReplacedAfterItWasAsked)
{
    auto& registry = ClassRegistry::shared();
    static int runs = 0;
    // A number in the names keeps a repeated run in the same process from registering them twice.
    const std::string suffix = std::to_string(++runs);
    const std::string child = "RegistryLateChild" + suffix;
    const std::string parent = "RegistryLateParent" + suffix;
    auto isKind = [&](std::string name, const std::string& ancestor) {
        // The name is a text of the caller's that is gone after the question.
        return registry.isSubclass(std::move(name), ancestor);
    };
    ClassInfo childInfo;
    // The child is added before its parent on purpose, so the chain is asked about while it still
    // ends at an unregistered name.
    childInfo.name = child;
    childInfo.superclassName = parent;
    registry.add(std::move(childInfo));
    EXPECT_TRUE(isKind(child, parent));
    // This negative answer must not be remembered for good: once the parent is added, the same
    // question has to give true.
    EXPECT_FALSE(isKind(child, "NSObject")) << "the parent is not registered yet";

    ClassInfo parentInfo;
    parentInfo.name = parent;
    parentInfo.superclassName = "NSObject";
    registry.add(std::move(parentInfo));
    EXPECT_TRUE(isKind(child, "NSObject"));

    ClassInfo standIn;
    standIn.name = child;
    standIn.superclassName = "RegistryAnimal";
    // The child moves from one parent to another, so answers cached for the old chain are now
    // wrong in both directions: one must turn true and the other false.
    registry.replaceForTesting(std::move(standIn));
    EXPECT_TRUE(isKind(child, "RegistryAnimal"));
    EXPECT_FALSE(isKind(child, parent));
    bool isAnimalElsewhere = false;
    // A second thread has caches of its own and must reach the same result. The join comes before
    // the flag is read, so a plain bool is enough.
    std::thread([&] { isAnimalElsewhere = isKind(child, "RegistryAnimal") && !isKind(child, parent); }).join();
    EXPECT_TRUE(isAnimalElsewhere);
}

TEST(ClassRegistry, StandInsReplaceAnEntryWithoutFreeingIt)
{
    auto& registry = ClassRegistry::shared();
    // A name of its own on each run, since the registry keeps its classes for the life of the program and a
    // repeated run would register the same name twice.
    static int runs = 0;
    const std::string name = "RegistryStandInTarget" + std::to_string(++runs);
    ClassInfo original;
    original.name = name;
    original.superclassName = "NSObject";
    registry.add(std::move(original));
    // Stands for code that keeps the pointer it got from find. After the replacement it must still
    // point at the old description, with NSObject as its superclass, while new questions get
    // RegistryAnimal.
    const ClassInfo* held = registry.find(name);

    ClassInfo standIn;
    standIn.name = name;
    standIn.superclassName = "RegistryAnimal";
    registry.replaceForTesting(std::move(standIn));
    EXPECT_EQ(held->superclassName, "NSObject");
    EXPECT_TRUE(registry.isSubclass(name, "RegistryAnimal"));
}

namespace {

// Atomic because several threads may enter the description function at once if the registry fails
// to hold them back.
std::atomic<int> lazyCatDescriptions { 0 };
// Each run of the test describes a class of its own name: the registry keeps a class for the life of the program,
// so a repeated run under the same name would find it described already.
std::string lazyCatName;

// Runs on the first lookup, not at registration, and reads the global name at that moment. The
// name must therefore be set before the class is registered and left alone until it has been
// described.
ClassInfo describeLazyCat()
{
    ++lazyCatDescriptions;
    // The pause keeps the description unfinished long enough for the other threads to arrive, so a
    // second call or a half-made entry would show up.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ClassInfo info;
    info.name = lazyCatName;
    info.superclassName = "RegistryAnimal";
    return info;
}

}

// Classes register their names at load and are described on first use: the description is made once, even when
// the first lookups come from several threads at once, and every lookup sees the whole of it.
TEST(ClassRegistry, ADescribedClassIsMadeOnceByItsFirstLookups)
{
    auto& registry = ClassRegistry::shared();
    static int runs = 0;
    // Registrations stay linked into the registry for the life of the program, and so do their names.
    static std::deque<std::string> names;
    // A deque does not move its elements when it grows at the end, so the addresses held by the
    // registry stay valid. A vector could move them.
    static std::deque<ClassRegistry::Registration> registrations;
    lazyCatName = "RegistryLazyCat" + std::to_string(++runs);
    lazyCatDescriptions = 0;
    // The name is stored first because the registration is given a pointer to its characters.
    names.push_back(lazyCatName);
    registrations.emplace_back(names.back().c_str(), &describeLazyCat);
    const std::string& name = names.back();
    // Registering alone must not run the description.
    EXPECT_EQ(lazyCatDescriptions, 0);
    std::atomic<int> sawTheWhole { 0 };
    std::vector<std::thread> lookers;
    for (int i = 0; i < 8; ++i)
        lookers.emplace_back([&] {
            // legs belongs to RegistryAnimal, so finding it takes a finished description with its
            // superclass in place. A thread that saw a partial entry would not be counted.
            if (registry.isSubclass(name, "RegistryAnimal") && registry.findProperty(name, "legs"))
                ++sawTheWhole;
        });
    // Joining each thread first makes the two totals below final.
    for (auto& looker : lookers)
        looker.join();
    EXPECT_EQ(lazyCatDescriptions, 1);
    EXPECT_EQ(sawTheWhole, 8);
    // Later lookups return the same entry, and the count after them shows that the description was
    // not made again.
    EXPECT_EQ(registry.find(name), registry.find(name));
    EXPECT_EQ(lazyCatDescriptions, 1);
}
