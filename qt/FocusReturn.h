#pragma once
#include "ports/MessageBoxes.h"

class QWidget;

namespace vorlentia {

// Gives a window the keyboard focus back after a box or dialog that it opened
// has closed. A window manager does that by itself; on a bare X server the
// focus falls back to the root window, and the keys the user types next reach
// no window at all.
void ReturnFocus(QWidget& window);

// The message boxes of one window: each hands the window the focus back when
// it closes.
class FocusReturningBoxes final : public MessageBoxes {
  public:
    FocusReturningBoxes(MessageBoxes& boxes, QWidget& window) : boxes_(boxes), window_(window) {}

    void Warning(std::string_view text) override;
    bool Confirm(std::string_view text) override;
    SaveAnswer AskToSave(std::string_view text) override;
    void ErrorReport(std::string_view message) override;

  private:
    MessageBoxes& boxes_;
    QWidget& window_;
};

} // namespace vorlentia
