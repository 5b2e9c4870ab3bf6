#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorlentia {

// A dialog that lists entries for the user to pick one.
class ChoiceDialog {
  public:
    virtual ~ChoiceDialog() = default;
    // The index of the entry chosen, or nothing when cancelled.
    virtual std::optional<std::size_t> Choose(std::string_view title,
                                              const std::vector<std::string>& entries) = 0;
};

} // namespace vorlentia
