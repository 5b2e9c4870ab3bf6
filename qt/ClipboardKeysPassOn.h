#pragma once
#include <QObject>
#include <functional>

class QLineEdit;

namespace vorlentia {

// A line edit takes Ctrl+C, Ctrl+X and Ctrl+V for itself. Installed on one, this
// lets them go to the window's shortcuts where the field has no use for them: copy
// and cut while it has no selected text, paste while the clipboard holds a widget.
class ClipboardKeysPassOn final : public QObject {
  public:
    ClipboardKeysPassOn(QLineEdit& edit, std::function<bool()> clipboardHoldsWidget);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QLineEdit& edit_;
    std::function<bool()> clipboardHoldsWidget_;
};

} // namespace vorlentia
