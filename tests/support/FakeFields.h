/*
 * Gives tests a class list and a text field backed by public members; Name and Kind are separate,
 * so choosing another class means setting both.
 */
#pragma once
#include "ports/Fields.h"
#include <string>

namespace vorlentia {

struct FakeClassList final : ClassListField {
    std::string Name = "Button";
    ClassId Kind = ClassId::Button;

    std::string Text() const override { return Name; }
    ClassId SelectedClass() const override { return Kind; }
};

struct FakeTextField final : TextField {
    std::string Content = "Button0";

    std::string Text() const override { return Content; }
    void SetText(std::string_view text) override { Content = text; }
};

} // namespace vorlentia
