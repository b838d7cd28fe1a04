/*
 * Checks a favourites list against its file on disk: a model adds or removes pairs of skuID and
 * goodsNo, and then a freshly read model or the raw property list shows what was stored. All tests
 * use the same file path, so those that start by expecting an empty list need no file to be there.
 * Each model holds its own copy in favoritesList, which can differ from the file once another
 * model has written.
 */
#include "src/account/favourites/TLFavoritesListModel.h"

#include "platform/core/NSFileManager.h"
#include "platform/core/PropertyList.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>

namespace {

Ref<TLFavoritesListModel> readFavourites()
{
    auto model = std::make_shared<TLFavoritesListModel>();
    model->readFile();
    return model;
}

bool favouritesFileExists()
{
    return NSFileManager::defaultManager()->fileExistsAtPath(TLFavoritesListModel::filePath());
}

// A file that is missing or can't be parsed comes back as a null Json, which is not equal to the
// arrays the tests compare with, so a lost file fails the comparison.
Json storedFavourites() { return PropertyList::readFile(TLFavoritesListModel::filePath()).value_or(Json()); }

}

TEST(TLFavoritesListModel, AddsAreStoredInOrderAndSeenByALaterReader)
{
    // Reading without a file gives an empty array, not null, and must not create the file.
    EXPECT_EQ(readFavourites()->favoritesList, Json::array());
    EXPECT_FALSE(favouritesFileExists());

    auto writer = readFavourites();
    writer->addFavoriteWithSkuID("S1", "G1");
    writer->addFavoriteWithSkuID("S2", "G2");

    // The file is an XML property list of dictionaries, oldest first.
    auto text = FileIO::readFile(TLFavoritesListModel::filePath()).value_or("");
    EXPECT_TRUE(text.starts_with("<?xml")) << text;
    EXPECT_EQ(storedFavourites(), Json::parse(R"([{"skuID":"S1","goodsNo":"G1"},{"skuID":"S2","goodsNo":"G2"}])"));

    auto reader = readFavourites();
    EXPECT_TRUE(reader->isFavoriteWithSkuID("S2", "G2"));
    // Both values must match.
    EXPECT_FALSE(reader->isFavoriteWithSkuID("S1", "G2"));
    EXPECT_FALSE(reader->isFavoriteWithSkuID("G1", "S1"));
}

TEST(TLFavoritesListModel, AnAddWithAnEmptyValueChangesAndWritesNothing)
{
    auto model = readFavourites();
    model->addFavoriteWithSkuID("", "G1");
    model->addFavoriteWithSkuID("S1", "");
    EXPECT_EQ(model->favoritesList, Json::array());
    EXPECT_FALSE(favouritesFileExists());
}

TEST(TLFavoritesListModel, AFullListDropsItsOldestEntry)
{
    auto model = readFavourites();
    // Fills the list to its limit with S0 to S99. The next add would make 101 entries, so S0 goes
    // and the stored list runs from S1 to S100.
    for (int index = 0; index < 100; ++index)
        model->addFavoriteWithSkuID("S" + std::to_string(index), "G" + std::to_string(index));
    model->addFavoriteWithSkuID("S100", "G100");

    auto stored = storedFavourites();
    ASSERT_EQ(stored.size(), 100u);
    EXPECT_EQ(stored.front(), Json::parse(R"({"skuID":"S1","goodsNo":"G1"})"));
    EXPECT_EQ(stored.back(), Json::parse(R"({"skuID":"S100","goodsNo":"G100"})"));
    EXPECT_FALSE(readFavourites()->isFavoriteWithSkuID("S0", "G0"));
}

TEST(TLFavoritesListModel, ARemovalTakesEveryCopyAndTheLastOneTakesTheFile)
{
    auto model = readFavourites();
    model->addFavoriteWithSkuID("S1", "G1");
    model->addFavoriteWithSkuID("S2", "G2");
    // An add doesn't look for an equal pair: the second S1/G1 becomes a third entry, and the
    // removal below must take both copies.
    model->addFavoriteWithSkuID("S1", "G1");
    EXPECT_EQ(storedFavourites().size(), 3u);

    model->delFavoriteWithSkuID("S1", "G1");
    EXPECT_EQ(storedFavourites(), Json::parse(R"([{"skuID":"S2","goodsNo":"G2"}])"));

    model->delFavoriteWithSkuID("S2", "G2");
    EXPECT_FALSE(favouritesFileExists());
    EXPECT_EQ(readFavourites()->favoritesList, Json::array());
}

TEST(TLFavoritesListModel, ARemovalWithoutAMatchWritesNothing)
{
    auto model = readFavourites();
    model->addFavoriteWithSkuID("S1", "G1");
    // Another writer empties the file meanwhile; a removal that finds nothing must not write this list back.
    readFavourites()->deleteAllFavorite();
    model->delFavoriteWithSkuID("S1", "G2");
    // The model still holds one entry in memory, so a write would have brought the file back.
    EXPECT_FALSE(favouritesFileExists());
    EXPECT_EQ(model->favoritesList.size(), 1u);
}

TEST(TLFavoritesListModel, AnUnreadableFileIsAnEmptyListThatTheNextAddReplaces)
{
    // The first text is no property list at all; the second is a valid one whose root is a
    // dictionary where an array is needed.
    const std::string broken[]
        = { "not a property list", R"(<?xml version="1.0"?><plist version="1.0"><dict/></plist>)" };
    for (const auto& contents : broken) {
        SCOPED_TRACE(contents);
        ASSERT_TRUE(NSFileManager::defaultManager()->createFileAtPath(TLFavoritesListModel::filePath(), contents));
        auto model = readFavourites();
        EXPECT_EQ(model->favoritesList, Json::array());
        model->addFavoriteWithSkuID("S1", "G1");
        EXPECT_EQ(storedFavourites(), Json::parse(R"([{"skuID":"S1","goodsNo":"G1"}])"));
    }
}
