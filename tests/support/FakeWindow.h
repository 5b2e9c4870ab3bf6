/*
 * Gives tests input fields with settable contents and message boxes that log to one list, each
 * text prefixed with its kind, so order across kinds can be checked.
 */
#pragma once
#include "toolkit/Fields.h"
#include "toolkit/MessageBoxes.h"
#include <deque>
#include <string>
#include <vector>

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

// Writes down every box shown; Confirm answers from Answers, No when none is left.
struct FakeMessageBoxes final : MessageBoxes {
    std::vector<std::string> Shown;
    std::deque<bool> Answers;

    void Warning(std::string_view text) override {
        Shown.push_back("Warning " + std::string(text));
    }
    bool Confirm(std::string_view text) override {
        // Logged before Answers is consulted, so a question without a scripted reply still appears
        // in Shown.
        Shown.push_back("Confirm " + std::string(text));
        if (Answers.empty())
            return false;
        // Each reply serves once, in order: with true and false queued, three calls return true,
        // false and false.
        const bool answer = Answers.front();
        Answers.pop_front();
        return answer;
    }
    void ErrorReport(std::string_view message) override {
        Shown.push_back("Error " + std::string(message));
    }
};

} // namespace vorlentia
