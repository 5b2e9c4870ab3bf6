#pragma once
#include "ports/ChoiceDialog.h"

class QWidget;

namespace vorlentia {

// A list of entries with OK and Cancel; a double click or Return picks the entry.
class QtChoiceDialog final : public ChoiceDialog {
  public:
    explicit QtChoiceDialog(QWidget& owner) : owner_(owner) {}

    std::optional<std::size_t> Choose(std::string_view title,
                                      const std::vector<std::string>& entries) override;

  private:
    QWidget& owner_;
};

} // namespace vorlentia
