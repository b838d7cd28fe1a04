#include "src/foundation/ModelVusk.h"
#include "src/foundation/ConvertModel.h"
#include "src/foundation/ModelVuskTaking.h"
#include "src/foundation/SBModel.h"

#include "platform/core/Registration.h"
#include "platform/testing/ReplyRoundTrip.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <limits>
#include <thread>

namespace {

class MapTag : public ModelVusk {
    TULO_OBJECT(MapTag, ModelVusk)
public:
    std::string name;
    int rank { 0 };
    std::vector<Ref<MapTag>> children;
};

// A class a screen keeps on its model; no reply fills it.
class MapImage : public NSObject {
    TULO_OBJECT(MapImage, NSObject)
public:
    std::string path;
};

class MapReply : public SBModel {
    TULO_OBJECT(MapReply, SBModel)
public:
    std::string ID;
    std::string title;
    std::string secret;
    long long count { 0 };
    int stock { 0 };
    unsigned int sold { 0 };
    short level { 0 };
    double price { 0 };
    float ratio { 0 };
    bool isOnSale { false };
    Ref<MapTag> tag;
    std::vector<Ref<MapTag>> tags;
    Json extra;
    Json codes;
    Json amount;
    Json anything;
    Ref<MapImage> image;

    std::optional<std::map<std::string, std::string>> replaceKeyWithPropertyName() const override
    {
        return std::map<std::string, std::string> { { "ID", "id" } };
    }
    std::optional<std::set<std::string>> ignoreProperties() const override
    {
        return std::set<std::string> { "secret" };
    }
};

// Merges several replies, so it keeps what a reply lacks.
class MapProfile : public MapReply {
    TULO_OBJECT(MapProfile, MapReply)
public:
    std::optional<bool> ignoreKeysNotContainInDict() const override { return true; }
};

// Renames a property it inherits.
class MapRenamed : public MapReply {
    TULO_OBJECT(MapRenamed, MapReply)
public:
    std::string note;

    std::optional<std::map<std::string, std::string>> replaceKeyWithPropertyName() const override
    {
        return std::map<std::string, std::string> { { "title", "t" }, { "note", "n" } };
    }
};

// An order hands its goods models to its cells as dictionaries.
class MapOrder : public SBModel {
    TULO_OBJECT(MapOrder, SBModel)
public:
    std::string orderId;
    Ref<MapRenamed> goods;
    std::vector<Ref<MapRenamed>> goodsList;
};

// Declares a member it forgot to register: the reply's "forgotten" never reaches it.
class MapForgetful : public SBModel {
    TULO_OBJECT(MapForgetful, SBModel)
public:
    std::string kept;
    std::string forgotten;
};

// A shelf of items; the test of mapping tables makes some of its items labels.
class MapShelfItem : public ModelVusk {
    TULO_OBJECT(MapShelfItem, ModelVusk)
public:
    std::string name;
};

class MapShelfLabel : public MapShelfItem {
    TULO_OBJECT(MapShelfLabel, MapShelfItem)
public:
    std::string label;

    std::optional<std::set<std::string>> ignoreProperties() const override { return std::set<std::string> { "name" }; }
};

class MapShelf : public ModelVusk {
    TULO_OBJECT(MapShelf, ModelVusk)
public:
    std::vector<Ref<MapShelfItem>> items;
};

// Reads keys that are not ASCII, which order after every ASCII key.
class MapWideKeys : public ModelVusk {
    TULO_OBJECT(MapWideKeys, ModelVusk)
public:
    std::string name;
    std::string alias;
    std::string code;

    std::optional<std::map<std::string, std::string>> replaceKeyWithPropertyName() const override
    {
        return std::map<std::string, std::string> { { "name", "名字" }, { "alias", "别名" }, { "code", "Ab" } };
    }
};

// Starts with a text and an array of its own, which a reply that lacks their keys must still empty.
class MapDefaults : public ModelVusk {
    TULO_OBJECT(MapDefaults, ModelVusk)
public:
    std::string name { "unnamed" };
    std::string note;
    std::vector<Ref<MapTag>> tags { std::make_shared<MapTag>() };
    Json codes = Json::array({ 1 });
};

class MapDefaultsHolder : public ModelVusk {
    TULO_OBJECT(MapDefaultsHolder, ModelVusk)
public:
    Ref<MapDefaults> single;
    std::vector<Ref<MapDefaults>> many;
};

// Maps a value of its own when made, which a reply given up around it must leave whole.
class MapTakenPicture : public SBModel {
    TULO_OBJECT(MapTakenPicture, SBModel)
public:
    static const Json& seed()
    {
        static const Json value = { { "url", "https://m.tulo.example/pictures/a-seeded-picture.png" } };
        return value;
    }
    MapTakenPicture() { toSelf(seed()); }

    std::string url;
    Json sizes;
};

// Two properties read one key (a rename onto another's name), so a reply given up must fill both.
class MapTaken : public SBModel {
    TULO_OBJECT(MapTaken, SBModel)
public:
    std::string summary;
    std::string summaryAgain;
    Json pictures;
    Json picturesAgain;
    Json extra;
    long long count { 0 };
    Ref<MapTakenPicture> cover;
    std::vector<Ref<MapTakenPicture>> gallery;

    std::optional<std::map<std::string, std::string>> replaceKeyWithPropertyName() const override
    {
        return std::map<std::string, std::string> { { "summaryAgain", "summary" }, { "picturesAgain", "pictures" } };
    }
};

class MapConcurrent : public ModelVusk {
    TULO_OBJECT(MapConcurrent, ModelVusk)
public:
    std::string name;
    std::vector<Ref<MapTag>> tags;
};

}

TULO_REGISTER_CLASS(MapTag, TULO_PROPERTY(name), TULO_PROPERTY(rank), TULO_PROPERTY(children))
TULO_REGISTER_CLASS(MapImage, TULO_PROPERTY(path))
TULO_REGISTER_CLASS(MapReply, TULO_PROPERTY(ID), TULO_PROPERTY(title), TULO_PROPERTY(secret), TULO_PROPERTY(count),
    TULO_PROPERTY(stock), TULO_PROPERTY(sold), TULO_PROPERTY(level), TULO_PROPERTY(price), TULO_PROPERTY(ratio),
    TULO_PROPERTY(isOnSale), TULO_PROPERTY(tag), TULO_PROPERTY(tags), TULO_PROPERTY_CLASS(extra, "NSDictionary"),
    TULO_PROPERTY_CLASS(codes, "NSArray"), TULO_PROPERTY_CLASS(amount, "NSNumber"), TULO_PROPERTY(anything),
    TULO_PROPERTY(image))
TULO_REGISTER_CLASS(MapProfile)
TULO_REGISTER_CLASS(MapRenamed, TULO_PROPERTY(note))
TULO_REGISTER_CLASS(MapOrder, TULO_PROPERTY(orderId), TULO_PROPERTY(goods), TULO_PROPERTY(goodsList))
TULO_REGISTER_CLASS(MapConcurrent, TULO_PROPERTY(name), TULO_PROPERTY(tags))
TULO_REGISTER_CLASS(MapTakenPicture, TULO_PROPERTY(url), TULO_PROPERTY_CLASS(sizes, "NSArray"))
TULO_REGISTER_CLASS(MapTaken, TULO_PROPERTY(summary), TULO_PROPERTY(summaryAgain),
    TULO_PROPERTY_CLASS(pictures, "NSArray"), TULO_PROPERTY_CLASS(picturesAgain, "NSArray"),
    TULO_PROPERTY_CLASS(extra, "NSDictionary"), TULO_PROPERTY(count), TULO_PROPERTY(cover), TULO_PROPERTY(gallery))
TULO_REGISTER_CLASS(
    MapDefaults, TULO_PROPERTY(name), TULO_PROPERTY(note), TULO_PROPERTY(tags), TULO_PROPERTY_CLASS(codes, "NSArray"))
TULO_REGISTER_CLASS(MapDefaultsHolder, TULO_PROPERTY(single), TULO_PROPERTY(many))
TULO_REGISTER_CLASS(MapWideKeys, TULO_PROPERTY(name), TULO_PROPERTY(alias), TULO_PROPERTY(code))
TULO_REGISTER_CLASS(MapForgetful, TULO_PROPERTY(kept))
TULO_REGISTER_CLASS(MapShelfItem, TULO_PROPERTY(name))
TULO_REGISTER_CLASS(MapShelfLabel, TULO_PROPERTY(label))
TULO_REGISTER_CLASS(MapShelf, TULO_PROPERTY(items))

namespace {

Json parse(const char* text) { return Json::parse(text); }

// A model as a screen holds it before the reply comes: earlier values, one element in its array, an image.
template <class Model> Ref<Model> seededModel()
{
    auto model = std::make_shared<Model>();
    model->title = "old";
    model->secret = "kept";
    model->count = 5;
    model->stock = 6;
    model->price = 1.25;
    model->isOnSale = true;
    model->tags = { std::make_shared<MapTag>() };
    model->extra = { { "old", 1 } };
    model->codes = { 1 };
    model->amount = 9;
    model->image = std::make_shared<MapImage>();
    model->image->path = "local.png";
    return model;
}

std::vector<std::string> tagNames(const std::vector<Ref<MapTag>>& tags)
{
    std::vector<std::string> names;
    for (auto& tag : tags)
        names.push_back(tag ? tag->name : "<nothing>");
    return names;
}

}

TEST(ModelVusk, FillsEachPropertyByKindAsTheTableSays)
{
    using Names = std::vector<std::string>;
    struct Case {
        const char* what;
        const char* reply;
        std::function<void(MapReply&)> check;
    };
    std::vector<Case> cases = {
        { "missing string keys give empty strings", "{}",
            [](MapReply& model) {
                EXPECT_EQ(model.title, "");
                EXPECT_EQ(model.isSuccess, "");
                EXPECT_EQ(model.ID, "");
            } },
        { "a null string key gives the empty string", R"({"title": null, "isSuccess": null})",
            [](MapReply& model) {
                EXPECT_EQ(model.title, "");
                EXPECT_EQ(model.isSuccess, "");
            } },
        { "the reply fields of every model", R"({"isSuccess": "Y", "jsessionId": "s1", "isSessionExpired": "N",
            "serverTime": "2024-01-02 03:04:05"})",
            [](MapReply& model) {
                EXPECT_EQ(model.isSuccess, "Y");
                EXPECT_EQ(model.jsessionId, "s1");
                EXPECT_EQ(model.isSessionExpired, "N");
                EXPECT_EQ(model.serverTime, "2024-01-02 03:04:05");
            } },
        { "numbers become their text in strings", R"({"title": 7, "id": 1.5, "jsessionId": true})",
            [](MapReply& model) {
                EXPECT_EQ(model.title, "7");
                EXPECT_EQ(model.ID, "1.5");
                EXPECT_EQ(model.jsessionId, "1");
            } },
        { "number texts become numbers", R"({"count": "12", "stock": "-7", "sold": "3", "level": "4",
            "price": "2.5", "ratio": "0.5", "amount": "12"})",
            [](MapReply& model) {
                EXPECT_EQ(model.count, 12);
                EXPECT_EQ(model.stock, -7);
                EXPECT_EQ(model.sold, 3u);
                EXPECT_EQ(model.level, 4);
                EXPECT_EQ(model.price, 2.5);
                EXPECT_EQ(model.ratio, 0.5f);
                EXPECT_EQ(model.amount, Json(12));
            } },
        { "numbers of every kind reach scalars", R"({"count": 9007199254740993, "stock": 12.9, "price": 3,
            "isOnSale": 0, "amount": 3.5})",
            [](MapReply& model) {
                EXPECT_EQ(model.count, 9007199254740993LL);
                EXPECT_EQ(model.stock, 12);
                EXPECT_EQ(model.price, 3.0);
                EXPECT_FALSE(model.isOnSale);
                EXPECT_EQ(model.amount, Json(3.5));
            } },
        { "unreadable values keep the scalars' previous values", R"({"count": "abc", "stock": "", "price": "1,5",
            "level": {"a": 1}, "sold": [1]})",
            [](MapReply& model) {
                EXPECT_EQ(model.count, 5);
                EXPECT_EQ(model.stock, 6);
                EXPECT_EQ(model.price, 1.25);
                EXPECT_EQ(model.level, 0);
                EXPECT_EQ(model.sold, 0u);
            } },
        { "missing scalars keep their values", R"({"title": "t"})",
            [](MapReply& model) {
                EXPECT_EQ(model.count, 5);
                EXPECT_TRUE(model.isOnSale);
                EXPECT_EQ(model.amount, Json(9));
            } },
        { "booleans read texts as the platform does", R"({"isOnSale": "no"})",
            [](MapReply& model) { EXPECT_FALSE(model.isOnSale); } },
        { "a renamed property reads its reply key only", R"({"id": "42", "ID": "wrong"})",
            [](MapReply& model) { EXPECT_EQ(model.ID, "42"); } },
        { "an ignored key leaves its property alone", R"({"secret": "new"})",
            [](MapReply& model) { EXPECT_EQ(model.secret, "kept"); } },
        { "an array of models in order, without the elements that are no dictionary",
            R"({"tags": [{"name": "a", "rank": 1}, "stray", {"name": "c", "children": [{"name": "c1"}]}, 4, null,
                true]})",
            [](MapReply& model) {
                EXPECT_EQ(tagNames(model.tags), (Names { "a", "c" }));
                EXPECT_EQ(model.tags[0]->rank, 1);
                EXPECT_EQ(tagNames(model.tags[1]->children), Names { "c1" });
            } },
        { "a nested array cannot be a model of a typed array", R"({"tags": [[{"name": "a"}], {"name": "b"}]})",
            [](MapReply& model) { EXPECT_EQ(tagNames(model.tags), Names { "b" }); } },
        { "a missing array key empties the array", R"({"codes": null})",
            [](MapReply& model) {
                EXPECT_TRUE(model.tags.empty());
                EXPECT_TRUE(model.codes.is_null());
            } },
        { "a dictionary where a model array belongs leaves it empty", R"({"tags": {"name": "a"}})",
            [](MapReply& model) { EXPECT_TRUE(model.tags.empty()); } },
        { "a text where a model array belongs leaves it empty", R"({"tags": "x"})",
            [](MapReply& model) { EXPECT_TRUE(model.tags.empty()); } },
        { "a number where a model array belongs leaves it empty", R"({"tags": 3})",
            [](MapReply& model) { EXPECT_TRUE(model.tags.empty()); } },
        { "only non-dictionaries leave a model array empty", R"({"tags": [1, "a", null]})",
            [](MapReply& model) { EXPECT_TRUE(model.tags.empty()); } },
        { "a nested model is a new object, even from a string", R"({"tag": {"name": "t", "rank": "3"}})",
            [](MapReply& model) {
                ASSERT_TRUE(model.tag);
                EXPECT_EQ(model.tag->name, "t");
                EXPECT_EQ(model.tag->rank, 3);
            } },
        { "a property whose class is not a model is left alone", R"({"image": {"path": "remote.png"}})",
            [](MapReply& model) {
                ASSERT_TRUE(model.image);
                EXPECT_EQ(model.image->path, "local.png");
            } },
        { "JSON properties by their declared class",
            R"({"extra": {"a": [1]}, "codes": "solo", "amount": "abc", "anything": [true, "x"]})",
            [](MapReply& model) {
                EXPECT_EQ(model.extra, parse(R"({"a": [1]})"));
                EXPECT_EQ(model.codes, parse(R"(["solo"])"));
                EXPECT_TRUE(model.amount.is_null());
                EXPECT_EQ(model.anything, parse(R"([true, "x"])"));
            } },
        { "a dictionary property keeps its value for another kind", R"({"extra": "text", "codes": [1, 2]})",
            [](MapReply& model) {
                EXPECT_EQ(model.extra, parse(R"({"old": 1})"));
                EXPECT_EQ(model.codes, parse("[1, 2]"));
            } },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.what);
        auto model = seededModel<MapReply>();
        model->toSelf(parse(row.reply));
        row.check(*model);
    }
}

TEST(ModelVusk, ANestedModelFromAStringIsNewWithItsArraysCleared)
{
    auto model = seededModel<MapReply>();
    auto earlier = std::make_shared<MapTag>();
    earlier->name = "earlier";
    model->tag = earlier;
    model->toSelf(parse(R"({"tag": "not a dictionary"})"));
    ASSERT_TRUE(model->tag);
    EXPECT_NE(model->tag, earlier);
    EXPECT_EQ(model->tag->name, "");
    EXPECT_TRUE(model->tag->children.empty());
}

TEST(ModelVusk, AModelThatKeepsMissingKeysKeepsEverythingTheReplyLacks)
{
    auto model = seededModel<MapProfile>();
    model->toSelf(parse(R"({"stock": 8, "title": null})"));
    EXPECT_EQ(model->stock, 8);
    EXPECT_EQ(model->title, "old");
    EXPECT_EQ(model->tags.size(), 1u) << "the seeded element stays";
    EXPECT_EQ(model->codes, parse("[1]"));
}

TEST(ModelVusk, AValueThatIsNotADictionaryOnlyEmptiesTheArrays)
{
    for (auto* reply : { "null", "[{\"title\": \"x\"}]", "\"text\"", "7" }) {
        SCOPED_TRACE(reply);
        auto model = seededModel<MapReply>();
        model->toSelf(parse(reply));
        EXPECT_EQ(model->title, "old");
        EXPECT_EQ(model->count, 5);
        EXPECT_EQ(model->extra, parse(R"({"old": 1})"));
        EXPECT_TRUE(model->tags.empty());
        EXPECT_TRUE(model->codes.is_null());
    }
}

TEST(ModelVusk, ARefilledModelTakesTheSecondReply)
{
    auto model = std::make_shared<MapReply>();
    model->toSelf(parse(R"({"title": "first", "count": 1, "tags": [{"name": "a"}, {"name": "b"}]})"));
    model->toSelf(parse(R"({"count": 2, "tags": [{"name": "c"}]})"));
    EXPECT_EQ(model->title, "");
    EXPECT_EQ(model->count, 2);
    EXPECT_EQ(tagNames(model->tags), std::vector<std::string> { "c" });

    model->toSelf(parse(R"({"title": "third"})"));
    model->toSelf(parse(R"({"tags": [{"name": "d"}]})"));
    EXPECT_EQ(tagNames(model->tags), std::vector<std::string> { "d" }) << "an emptied array still maps models";
}

TEST(ModelVusk, NewNestedModelsLoseTheirOwnDefaultsForMissingKeys)
{
    auto holder = std::make_shared<MapDefaultsHolder>();
    holder->toSelf(parse(R"({"single": {"note": "n"}, "many": [{}, {"name": "x"}]})"));
    std::vector<Ref<MapDefaults>> made { holder->single };
    made.insert(made.end(), holder->many.begin(), holder->many.end());
    ASSERT_EQ(made.size(), 3u);
    for (auto& model : made) {
        ASSERT_TRUE(model);
        EXPECT_TRUE(model->tags.empty());
        EXPECT_TRUE(model->codes.is_null());
    }
    EXPECT_EQ(made[0]->name, "");
    EXPECT_EQ(made[0]->note, "n");
    EXPECT_EQ(made[1]->name, "");
    EXPECT_EQ(made[2]->name, "x");

    auto top = std::make_shared<MapDefaults>();
    top->toSelf(parse("{}"));
    EXPECT_EQ(top->name, "");
    EXPECT_TRUE(top->tags.empty());
}

TEST(ModelVusk, ListsPropertiesMostDerivedFirstUnderTheDerivedClassKeys)
{
    auto& list = ModelVusk::properties("MapRenamed");
    std::vector<std::string> described;
    for (auto& property : list)
        described.push_back(std::string(property.srcClass) + "." + std::string(property.name) + "=" + property.key);
    ASSERT_EQ(described.size(), 1u + 17u + 4u);
    EXPECT_EQ(described[0], "MapRenamed.note=n");
    EXPECT_EQ(described[1], "MapReply.ID=ID") << "the subclass's renaming replaces its superclass's";
    EXPECT_EQ(described[2], "MapReply.title=t");
    EXPECT_EQ(described.back(), "SBModel.serverTime=serverTime");
    EXPECT_TRUE(ModelVusk::properties("ModelVusk").empty());
    EXPECT_TRUE(ModelVusk::properties("NoSuchModel").empty());

    auto renamed = std::make_shared<MapRenamed>();
    renamed->toSelf(parse(R"({"t": "from t", "title": "ignored", "n": "note"})"));
    EXPECT_EQ(renamed->title, "from t");
    EXPECT_EQ(renamed->note, "note");
    EXPECT_EQ(renamed->propertyKey("title"), "t");
    EXPECT_EQ(renamed->propertyKey("count"), "count");
}

TEST(ModelVusk, EveryModelIsMappedByTheTableOfItsOwnClass)
{
    // An element factory that makes a label every other time: the mapping kept for the array's elements must
    // not be applied to a model of another class. MapShelf is mapped nowhere else, so its array takes this
    // factory when its table is made.
    auto& registry = ClassRegistry::shared();
    ClassInfo original = *registry.find("MapShelfItem");
    ClassInfo alternating = original;
    auto made = std::make_shared<int>(0);
    alternating.factory = [made]() -> Ref<NSObject> {
        if ((*made)++ % 2)
            return std::make_shared<MapShelfLabel>();
        return std::make_shared<MapShelfItem>();
    };
    registry.replaceForTesting(alternating);
    auto shelf = std::make_shared<MapShelf>();
    shelf->toSelf(parse(R"({"items": [{"name": "a", "label": "x"}, {"name": "b", "label": "y"},
        {"name": "c", "label": "z"}, {"name": "d", "label": "w"}]})"));
    registry.replaceForTesting(original);

    ASSERT_EQ(shelf->items.size(), 4u);
    for (size_t index : { 0, 2 }) {
        EXPECT_FALSE(dynamicCast<MapShelfLabel>(shelf->items[index]));
        EXPECT_EQ(shelf->items[index]->name, index == 0 ? "a" : "c");
    }
    for (size_t index : { 1, 3 }) {
        auto label = dynamicCast<MapShelfLabel>(shelf->items[index]);
        ASSERT_TRUE(label);
        EXPECT_EQ(label->label, index == 1 ? "y" : "w");
        EXPECT_EQ(label->name, "") << "a label ignores the name its superclass reads";
    }

    // The hooks are the class's own, at the top too: the superclass keeps reading the key its subclass ignores.
    auto item = std::make_shared<MapShelfItem>();
    item->toSelf(parse(R"({"name": "top"})"));
    EXPECT_EQ(item->name, "top");
}

TEST(ModelVusk, FindsItsKeysAmongAnyNumberOfOthers)
{
    // A reply about the model's size is read beside the properties, a larger one by search: both find the same.
    for (int others : { 0, 1, 20 }) {
        SCOPED_TRACE(others);
        Json reply = { { "name", "n" }, { "rank", "2" } };
        for (int index = 0; index < others; ++index) {
            reply["a" + std::to_string(index)] = index;
            reply["o" + std::to_string(index)] = index;
            reply["z" + std::to_string(index)] = index;
        }
        auto tag = std::make_shared<MapTag>();
        tag->children = { std::make_shared<MapTag>() };
        tag->toSelf(reply);
        EXPECT_EQ(tag->name, "n");
        EXPECT_EQ(tag->rank, 2);
        EXPECT_TRUE(tag->children.empty()) << "a missing array is still emptied";
    }

    auto wide = std::make_shared<MapWideKeys>();
    wide->toSelf({ { "Ab", "c" }, { "b", "x" }, { "名字", "n" }, { "别名", "a" } });
    EXPECT_EQ(wide->name + "," + wide->alias + "," + wide->code, "n,a,c");
}

TEST(ModelVusk, TypeAnalysisOfCodes)
{
    auto& integer = ModelVuskType::cachedTypeWithCode("q");
    EXPECT_TRUE(integer.isNumberType());
    EXPECT_TRUE(ModelVuskType::cachedTypeWithCode("C").isNumberType());
    EXPECT_FALSE(ModelVuskType::cachedTypeWithCode("B").isNumberType());
    EXPECT_EQ(&ModelVuskType::cachedTypeWithCode("q"), &integer);

    auto& number = ModelVuskType::cachedTypeWithCode("@\"NSNumber\"");
    EXPECT_EQ(number.code(), "NSNumber");
    EXPECT_EQ(number.typeClass(), "NSNumber");
    EXPECT_TRUE(number.isNumberType());
    EXPECT_TRUE(number.isFromFoundation());

    auto& model = ModelVuskType::cachedTypeWithCode("@\"MapTag\"");
    EXPECT_EQ(model.typeClass(), "MapTag");
    EXPECT_FALSE(model.isFromFoundation());
    EXPECT_TRUE(ModelVuskType::cachedTypeWithCode("@\"NoSuchClass\"").typeClass().empty());
    EXPECT_TRUE(ModelVuskType::cachedTypeWithCode("@").isIdType());
    EXPECT_TRUE(ModelVuskType::cachedTypeWithCode(":").isKVCDisabled());
    EXPECT_TRUE(ModelVuskType::cachedTypeWithCode("").isKVCDisabled());
}

TEST(ModelVusk, MapsArraysOfReplyDictionariesWithNestedArrays)
{
    auto mapped = ModelVusk::instanceArrayWithKeyValuesArray(
        "MapTag", parse(R"([{"name": "a"}, [{"name": "b"}, 7, [{"name": "c"}]], "stray", null])"));
    ASSERT_TRUE(mapped);
    ASSERT_EQ(mapped->size(), 2u) << "an element that is no dictionary names no model";
    EXPECT_EQ(dynamicCast<MapTag>((*mapped)[0].model)->name, "a");
    ASSERT_EQ((*mapped)[1].nested.size(), 2u);
    EXPECT_EQ(dynamicCast<MapTag>((*mapped)[1].nested[0].model)->name, "b");
    EXPECT_EQ(dynamicCast<MapTag>((*mapped)[1].nested[1].nested[0].model)->name, "c");

    EXPECT_FALSE(ModelVusk::instanceArrayWithKeyValuesArray("MapTag", parse(R"({"name": "a"})")));
    EXPECT_FALSE(ModelVusk::instanceArrayWithKeyValuesArray("MapImage", parse("[]"))) << "not a model class";

    auto typed = ModelVusk::instanceArrayWithKeyValuesArray<MapTag>(parse(R"([{"name": "x"}, [], {"name": "y"}])"));
    ASSERT_TRUE(typed);
    EXPECT_EQ(tagNames(*typed), (std::vector<std::string> { "x", "y" }));
}

TEST(ModelVusk, MapsFromManyThreadsAtOnce)
{
    std::vector<std::thread> threads;
    std::atomic<int> wrong { 0 };
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t, &wrong] {
            for (int i = 0; i < 50; ++i) {
                auto model = std::make_shared<MapConcurrent>();
                auto name = std::to_string(t * 100 + i);
                model->toSelf(Json { { "name", name }, { "tags", Json::array({ Json { { "name", name } } }) } });
                if (model->name != name || model->tags.size() != 1 || model->tags[0]->name != name)
                    ++wrong;
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(wrong, 0);
}

TEST(ModelVusk, AReplyGivenUpMapsAsItsCopyDoes)
{
    const char* replies[] = {
        R"({"summary": "a review long enough to live on the heap, twice read", "count": 3,
            "pictures": ["https://m.tulo.example/pictures/one.png", "https://m.tulo.example/pictures/two.png"],
            "extra": {"note": "a note long enough to live on the heap"},
            "cover": {"url": "https://m.tulo.example/pictures/cover-picture.png", "sizes": [1, 2]},
            "gallery": [{"url": "https://m.tulo.example/pictures/gallery-one.png", "sizes": [3]}, {}, "x"]})",
        R"({"summary": 12, "pictures": "https://m.tulo.example/pictures/a-lone-picture.png", "extra": [1],
            "cover": "not a dictionary", "gallery": {"url": "not an array"}})",
        R"({"summary": null, "pictures": null})",
    };
    for (auto* text : replies) {
        auto copied = std::make_shared<MapTaken>();
        copied->toSelf(parse(text));
        auto taken = std::make_shared<MapTaken>();
        auto reply = parse(text);
        toSelfTakingReply(*taken, reply);
        EXPECT_EQ(ConvertModel::convertModelToDicionary(*taken), ConvertModel::convertModelToDicionary(*copied))
            << text;
        EXPECT_EQ(taken->summaryAgain, copied->summary) << text;
        EXPECT_EQ(taken->picturesAgain, copied->pictures) << text;
    }
    EXPECT_EQ(MapTakenPicture::seed()["url"], "https://m.tulo.example/pictures/a-seeded-picture.png");

    // A mapping of a reply kept by its caller copies as ever, even from within a given-up one's.
    auto kept = parse(replies[0]);
    auto model = std::make_shared<MapTaken>();
    model->toSelf(kept);
    EXPECT_EQ(kept, parse(replies[0]));
}

TEST(ConvertModel, TurnsAModelIntoADictionaryOfItsOwnProperties)
{
    auto model = std::make_shared<MapRenamed>();
    model->note = "n1";
    model->title = "inherited";
    auto dictionary = ConvertModel::convertModelToDicionary(*model);
    EXPECT_EQ(dictionary, parse(R"({"note": "n1"})")) << "inherited properties are absent";

    auto reply = seededModel<MapReply>();
    reply->tag = std::make_shared<MapTag>();
    auto converted = ConvertModel::convertModelToDicionary(*reply);
    EXPECT_EQ(converted["title"], "old");
    EXPECT_EQ(converted["count"], 5);
    EXPECT_EQ(converted["isOnSale"], true);
    EXPECT_EQ(converted["extra"], parse(R"({"old": 1})"));
    EXPECT_FALSE(converted.contains("anything")) << "null values are skipped";
    EXPECT_FALSE(converted.contains("tag")) << "a model that is not a reply model has no dictionary";
    EXPECT_FALSE(converted.contains("image"));
    EXPECT_FALSE(converted.contains("isSuccess"));

    auto order = std::make_shared<MapOrder>();
    order->orderId = "o1";
    order->goods = model;
    order->goodsList = { model, model };
    EXPECT_EQ(ConvertModel::convertModelToDicionary(*order),
        parse(R"({"orderId": "o1", "goods": {"note": "n1"}, "goodsList": [{"note": "n1"}, {"note": "n1"}]})"));
}

TEST(ConvertModel, FillsAModelFromADictionaryByPlainNames)
{
    auto model = std::make_shared<MapReply>();
    ConvertModel::convertDataFromDictionary(*model,
        parse(R"({"title": "t", "count": 3, "id": "renaming is not applied", "tag": {"name": "nested", "rank": 2},
            "extra": {"a": 1}, "price": null, "level": {"not": "a number"}})"));
    EXPECT_EQ(model->title, "t");
    EXPECT_EQ(model->count, 3);
    EXPECT_EQ(model->ID, "");
    ASSERT_TRUE(model->tag);
    EXPECT_EQ(model->tag->name, "nested");
    EXPECT_EQ(model->tag->rank, 2);
    EXPECT_EQ(model->extra, parse(R"({"a": 1})"));
    EXPECT_EQ(model->level, 0);

    // A number no integer property can hold leaves the property as it was.
    model->count = 7;
    model->stock = 8;
    model->sold = 9;
    ConvertModel::convertDataFromDictionary(*model, parse(R"({"count": 1e30, "stock": -1e300, "sold": 3.9e19})"));
    EXPECT_EQ(model->count, 7);
    EXPECT_EQ(model->stock, 8);
    EXPECT_EQ(model->sold, 9u);
    ConvertModel::convertDataFromDictionary(*model, parse(R"({"count": -2.9, "sold": 1.5e19})"));
    EXPECT_EQ(model->count, -2);
    // One a 64-bit integer holds but the narrower property does not reaches the property's nearest limit.
    EXPECT_EQ(model->sold, std::numeric_limits<unsigned int>::max());
    ConvertModel::convertDataFromDictionary(
        *model, parse(R"({"stock": 3000000000, "sold": -5, "count": 9223372036854775808})"));
    EXPECT_EQ(model->stock, std::numeric_limits<int>::max());
    EXPECT_EQ(model->sold, 0u);
    EXPECT_EQ(model->count, std::numeric_limits<long long>::max());
    ConvertModel::convertDataFromDictionary(*model, parse(R"({"stock": -3000000000, "count": -9223372036854775809})"));
    EXPECT_EQ(model->stock, std::numeric_limits<int>::min());
    EXPECT_EQ(model->count, std::numeric_limits<long long>::min());

    EXPECT_EQ(ConvertModel::getClassName("T@\"MapTag\",&,N,V_tag"), "MapTag");
    EXPECT_EQ(ConvertModel::getClassName("Tq,N,V_count"), "");
    EXPECT_TRUE(dynamicCast<MapTag>(ConvertModel::createInstanceByClassName("MapTag")));
    EXPECT_FALSE(ConvertModel::createInstanceByClassName("NoSuchClass"));
}

TEST(ReplyRoundTrip, CompleteRepliesComeBackWhole)
{
    EXPECT_TRUE(ReplyRoundTrip::mapsEveryKey("SBModel",
        parse(
            R"({"isSuccess": "Y", "jsessionId": "j1", "isSessionExpired": "N", "serverTime": "2024-01-02 03:04:05"})")));
    EXPECT_TRUE(ReplyRoundTrip::mapsEveryKey("MapReply", parse(R"({"isSuccess": "Y", "id": "g1", "title": "t",
        "count": 3, "stock": "4", "sold": 5, "level": 6, "price": 9.5, "ratio": 0.5, "isOnSale": true,
        "tag": {"name": "a", "rank": 1, "children": [{"name": "b", "rank": 2, "children": []}]},
        "tags": [{"name": "c", "rank": 3, "children": []}], "extra": {"k": [1, 2]}, "codes": [7, 8],
        "amount": 12, "anything": "x"})")));
    EXPECT_TRUE(ReplyRoundTrip::mapsEveryKey("MapOrder", parse(R"({"orderId": "o1", "goods": {"n": "first", "t": "T"},
        "goodsList": [{"n": "a"}, {"n": "b", "count": 2}]})")));
}

TEST(ReplyRoundTrip, AMemberMissingFromTheRegistrationFails)
{
    auto result = ReplyRoundTrip::mapsEveryKey("MapForgetful", parse(R"({"kept": "k", "forgotten": "f"})"));
    EXPECT_FALSE(result);
    EXPECT_NE(std::string(result.message()).find("forgotten (missing)"), std::string::npos) << result.message();
    EXPECT_EQ(std::string(result.message()).find("kept"), std::string::npos) << result.message();
}
