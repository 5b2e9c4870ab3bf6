#pragma once
#include <QObject>

class QLineEdit;

namespace vorlentia {

// A line edit takes the undo and redo keys for itself even when it has nothing of
// its own to undo or redo (a text the program set has no history). Installed on
// one, this lets those keys go to the window's shortcuts in that case.
class UndoKeysPassOn final : public QObject {
  public:
    explicit UndoKeysPassOn(QLineEdit& edit);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QLineEdit& edit_;
};

} // namespace vorlentia
