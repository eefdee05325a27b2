#pragma once
// What every designed-layout report hands the report writer's designer: the dictionary text of
// five-item entries (caption, kind, level, name, picture, each followed by "|"), the caption a
// field gets from its name, the layout file a search folder and a file name give, and the
// previewer's display flag for a stored zoom.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace qal::core {

// Appends one entry of five items to a dictionary text.
void AddDictionaryEntry(std::string& text, std::string_view caption, std::string_view kind,
                        std::string_view level, std::string_view name, std::string_view picture);

// The designer's caption of a field name without its prefix: a blank between a small letter and
// a capital, between a letter and a digit, between a digit and a letter, and before a small
// letter that follows two or more capitals ("Q1LocalGross" "Q 1 Local Gross", "YTDLocalGross"
// "YTDL ocal Gross").
std::string LayoutDisplayName(std::string_view field);

// The layout file: folder and file name joined by one separator when both are given (none added
// when the folder ends in one), else the file name alone, whole (the report keeps it or refuses it).
std::string LayoutFilePath(std::string_view folder, std::string_view file);

// The previewer's display flag for a stored zoom: 0 none, 1 gives 16, any other value 8.
int PreviewDisplayFlag(std::int32_t zoom);

}  // namespace qal::core
