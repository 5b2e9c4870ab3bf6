#pragma once
#include <QObject>
#include <functional>

class QLineEdit;

namespace vorlentia {

// A line edit takes Ctrl+A for itself, to select its text. Installed on one, this
// lets the key go to the window's shortcut while `passOn` says so and the field has
// nothing more to select: it is empty, or all its text is selected already.
class SelectAllKeyPassOn final : public QObject {
  public:
    SelectAllKeyPassOn(QLineEdit& edit, std::function<bool()> passOn);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QLineEdit& edit_;
    std::function<bool()> passOn_;
};

} // namespace vorlentia
