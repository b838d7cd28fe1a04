/*
 * Checks where pictures may be written: shotPlaceProblem judges paths without writing, and
 * takeShot must obey the same rule. An empty string means accepted, so the tests look only at
 * whether a problem came back.
 */
#include "app/ShotVerb.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

TEST(ShotVerb, KeepsPicturesOutOfTheWorkTreeButItsBuildFolders)
{
    const fs::path tree = TULO_WORK_TREE;
    struct Row {
        fs::path path;
        ShotPlace place;
        bool isWritten;
    };
    // The paths sit near the rule's edges: "src/../me.png" lands in the tree's root, "build" is
    // refused as a file but accepted as a folder, and the "-shots" sibling begins with the tree's
    // own name yet lies outside it.
    for (const auto& row :
        { Row { tree / "cart.png", ShotPlace::File, false }, Row { tree / "src" / "home.png", ShotPlace::File, false },
            Row { tree / "src" / ".." / "me.png", ShotPlace::File, false }, Row { tree, ShotPlace::Folder, false },
            Row { tree / "shots", ShotPlace::Folder, false }, Row { tree / "build", ShotPlace::File, false },
            Row { tree / "build" / "t3.png", ShotPlace::File, true },
            Row { tree / "build-sanitize" / "shots" / "001.png", ShotPlace::File, true },
            Row { tree / "build" / "gallery", ShotPlace::Folder, true },
            Row { tree / "build", ShotPlace::Folder, true },
            Row { tree.parent_path() / (tree.filename().string() + "-shots") / "cat.png", ShotPlace::File, true },
            Row { fs::temp_directory_path() / "home.png", ShotPlace::File, true } }) {
        SCOPED_TRACE(row.path.string());
        EXPECT_EQ(shotPlaceProblem(row.path, row.place).empty(), row.isWritten);
    }

    // The shot command refuses before it writes: nothing appears at the tree's root.
    auto refused = tree / "refused-shot.png";
    std::ostringstream out;
    // A refusal must leave neither a file nor any output.
    EXPECT_FALSE(takeShot(refused.string(), out).empty());
    EXPECT_FALSE(fs::exists(refused));
    EXPECT_EQ(out.str(), "");
}

}
