#pragma once
#include "preview/ControlFactory.h"

class QWidget;

namespace vorlentia {

// Preview forms as top-level Qt windows owned by the given main window.
class QtControlFactory final : public ControlFactory {
  public:
    explicit QtControlFactory(QWidget& owner) : owner_(owner) {}
    PreviewForm& MakeForm(int outerWidth, int outerHeight) override;

  private:
    QWidget& owner_;
};

} // namespace vorlentia
