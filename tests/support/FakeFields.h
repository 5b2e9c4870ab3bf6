#pragma once
#include "ports/Fields.h"
#include <string>

namespace vorlentia {

struct FakeClassList final : ClassListField {
    std::string Name = "Button";
    ControlKind Kind = ControlKind::PushButton;

    std::string Text() const override { return Name; }
    ControlKind SelectedControlClass() const override { return Kind; }
};

struct FakeTextField final : TextField {
    std::string Content = "Button0";

    std::string Text() const override { return Content; }
    void SetText(std::string_view text) override { Content = text; }
};

} // namespace vorlentia
