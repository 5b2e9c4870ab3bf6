#pragma once
#include <QMessageBox>

namespace vorlentia {

// A message box that stands centred on the screen it appears on. Qt's own
// placement of a parentless box guesses a window frame of 10 x 40 pixels when
// there is none and works from the size the box has before its text is laid
// out, so it lands above and left of the centre.
class CentredMessageBox : public QMessageBox {
  public:
    using QMessageBox::QMessageBox;

  protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace vorlentia
