#pragma once
#include "model/Catalogue.h"
#include <string>
#include <string_view>

namespace vorlentia {

// The class drop-down: the chosen class name and its control kind.
class ClassListField {
  public:
    virtual ~ClassListField() = default;
    virtual std::string Text() const = 0;
    virtual ClassId SelectedClass() const = 0;
};

// The text field, as Latin-1 bytes of at most 255 characters.
class TextField {
  public:
    virtual ~TextField() = default;
    virtual std::string Text() const = 0;
    virtual void SetText(std::string_view text) = 0;
};

} // namespace vorlentia
