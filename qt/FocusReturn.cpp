#include "FocusReturn.h"
#include <QWidget>
#include <QWindow>

namespace vorlentia {

// Asked of the window system directly: right after a box has closed Qt may still
// count the window as active, having not yet heard that the focus went elsewhere.
void ReturnFocus(QWidget& window) {
    if (QWindow* handle = window.windowHandle(); handle && window.isVisible())
        handle->requestActivate();
}

void FocusReturningBoxes::Warning(std::string_view text) {
    boxes_.Warning(text);
    ReturnFocus(window_);
}

bool FocusReturningBoxes::Confirm(std::string_view text) {
    const bool yes = boxes_.Confirm(text);
    ReturnFocus(window_);
    return yes;
}

SaveAnswer FocusReturningBoxes::AskToSave(std::string_view text) {
    const SaveAnswer answer = boxes_.AskToSave(text);
    ReturnFocus(window_);
    return answer;
}

void FocusReturningBoxes::ErrorReport(std::string_view message) {
    boxes_.ErrorReport(message);
    ReturnFocus(window_);
}

} // namespace vorlentia
