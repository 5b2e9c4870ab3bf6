#pragma once
#include <string_view>

namespace vorlentia {

// The main window as the layout file commands see it: the area the dialog is
// composed in, which Open sizes as the file says, and the caption. What Save
// measures it reads through the window's measures, as the outputs do.
class DocumentWindow {
  public:
    virtual ~DocumentWindow() = default;
    // Resizes the window so that the area gets this size.
    virtual void ResizeArea(int width, int height) = 0;
    // Local 8-bit text, as file names are.
    virtual void SetCaption(std::string_view caption) = 0;
};

} // namespace vorlentia
