#pragma once
#include "model/Int16.h"
#include "model/Layout.h"
#include <string>
#include <string_view>
#include <vector>

namespace vorlentia {

// The names the UIL module gives its own objects and values; no widget takes them.
inline constexpr std::string_view UilModuleName = "vorlentia_dialog";
inline constexpr std::string_view UilDialogName = "dialog";
inline constexpr std::string_view UilCallbackTableName = "vorlentia_callbacks";

// Longest name uil takes; a longer one is an error.
inline constexpr std::size_t MostUilNameLength = 31;

// One resource name per widget, in list order, shared by the UIL module and the
// app-defaults file: the widget's text with every byte outside [A-Za-z0-9_]
// made "_" ("_" for an empty text), with "_" before a leading digit, cut so that
// it and "f_<name>" fit uil's 31 characters. A name already taken, reserved by
// uil, or whose "f_<name>" or item names are taken, gets "_2", "_3", ... (the
// first that is free, cut again to fit). Item n of a check box or radio button
// is named "<name>_<n>"; the names, the items' names and the "f_<name>" of all
// widgets are unique in the module, apart from the module's own names.
std::vector<std::string> ResourceNames(const WidgetList& widgets, Int16 textHeight);

} // namespace vorlentia
