#pragma once

#include <string>
#include <vector>

// The ways a file the app wrote may be found at a later start: replaced by a folder (an archive's entry named as a
// folder, a disk check's repair), unreadable (the test runs as any user, so a link to itself stands for a read that
// fails), emptied, cut in half, or overwritten with noise.
enum class FileDamage { Folder, Unreadable, Empty, CutInHalf, RandomBytes };

namespace FileDamages {

const std::vector<FileDamage>& all();
const char* nameOf(FileDamage);
// Puts the damage in place of the file at `path`, made from its bytes (those of `sound` when the file is missing);
// false when it could not. The folder holds a file, so that nothing can remove it as it would an empty one.
bool apply(const std::string& path, FileDamage, const std::string& sound = {});

}
