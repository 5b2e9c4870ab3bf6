#pragma once
#include <string_view>

namespace vorlentia {

// The main window as the layout file commands see it: the area the dialog is
// composed in, whose size the file keeps, and the caption.
class DocumentWindow {
  public:
    virtual ~DocumentWindow() = default;
    virtual int AreaWidth() const = 0;
    virtual int AreaHeight() const = 0;
    // Resizes the window so that the area gets this size.
    virtual void ResizeArea(int width, int height) = 0;
    // Local 8-bit text, as file names are.
    virtual void SetCaption(std::string_view caption) = 0;
};

} // namespace vorlentia
