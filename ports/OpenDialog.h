#pragma once
#include <string>
#include <string_view>

namespace vorlentia {

// An open-file dialog: the user picks an existing file.
class OpenDialog {
  public:
    virtual ~OpenDialog() = default;
    virtual void SetFilter(std::string_view description, std::string_view pattern) = 0;
    // The next run starts in `folder` with `name` in the name field, in place of the
    // name chosen last.
    virtual void Offer(const std::string& folder, const std::string& name) = 0;
    // True when the user chose a file, false when cancelled.
    virtual bool Execute() = 0;
    virtual std::string FileName() const = 0;
};

} // namespace vorlentia
