/*
 * Puts warnings, questions and error reports to the user in Qt message boxes; each call blocks
 * until its box closes.
 */
#pragma once
#include "ports/MessageBoxes.h"

namespace vorlentia {

class QtMessageBoxes final : public MessageBoxes {
  public:
    void Warning(std::string_view text) override;
    bool Confirm(std::string_view text) override;
    SaveAnswer AskToSave(std::string_view text) override;
    void ErrorReport(std::string_view message) override;
};

} // namespace vorlentia
