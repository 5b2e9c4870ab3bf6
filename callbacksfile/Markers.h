#pragma once
#include <string>
#include <string_view>

namespace vorlentia {

// The marker lines of a callbacks file, without their line end. A block is a
// begin line, the user's code and an end line; blocks whose widget is gone
// stand between the two lines of the section no longer used, which keep them
// out of the build with #if 0.
//   /* vorlentia: begin f_Ok (PushButton) */
//   /* vorlentia: end f_Ok */
// A name is the callback's name as the creation file writes it, with bytes
// below 32, 127 and "\" written as \ooo so that a marker stays one line.
std::string MarkerName(std::string_view callback);
std::string BeginMarker(std::string_view markerName, std::string_view classWord);
std::string EndMarker(std::string_view markerName);
inline constexpr std::string_view UnusedBegin =
    "#if 0 /* vorlentia: no longer used: the widgets of these blocks are gone, their code is "
    "kept here */";
inline constexpr std::string_view UnusedEnd = "#endif /* vorlentia: end of no longer used */";

// What any marker line holds; a line that holds it is one of the forms above.
inline constexpr std::string_view MarkerTag = "/* vorlentia:";

// A begin line read back: its name and class word, or false when the line is
// no begin line.
bool ReadBeginMarker(std::string_view line, std::string& markerName, std::string& classWord);
// An end line read back: its name, or false.
bool ReadEndMarker(std::string_view line, std::string& markerName);

} // namespace vorlentia
