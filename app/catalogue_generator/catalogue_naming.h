#pragma once
#include <string>

namespace catalogue_generator {

// How catalogue member names follow from the names of scenes, layers, tags, axes, folders and
// assets. Spaces become "_", every other character that C++ cannot carry in a name is dropped, and
// a name that would still not compile (empty, a leading digit, a keyword) gets a leading "_".
std::string MemberName(const std::string& itemName);

// A folder's class name: the same rules as a member.
std::string FolderClassName(const std::string& folderName);

// An asset's entry name: its file stem, with a leading "_" when a sub-folder of the same folder
// has that name (the folder's class already holds it).
std::string EntryName(const std::string& stem, bool clashesWithSubFolder);

bool IsCppKeyword(const std::string& word);

}  // namespace catalogue_generator
