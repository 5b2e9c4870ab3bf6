#pragma once
#include <string_view>

namespace vorlentia {

enum class SaveAnswer { Save, Discard, Cancel };

// Modal messages to the user.
class MessageBoxes {
  public:
    virtual ~MessageBoxes() = default;
    // Warning box with the single button "&OK".
    virtual void Warning(std::string_view text) = 0;
    // Warning box with "&Yes" and "&No"; only Yes is consent, closing the box is No.
    virtual bool Confirm(std::string_view text) = 0;
    // "&Save", "&Discard" and "Cancel"; closing the box is Cancel.
    virtual SaveAnswer AskToSave(std::string_view text) = 0;
    // The standard error report: stop icon, one OK, the message followed by ".".
    virtual void ErrorReport(std::string_view message) = 0;
};

} // namespace vorlentia
