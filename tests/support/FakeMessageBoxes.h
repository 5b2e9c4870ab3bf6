/*
 * Keeps the texts of each kind of box in a list of its own, so the order between kinds is not
 * recorded. Replies come from two members that stay as set until a test changes them; by default
 * they are false and Cancel.
 */
#pragma once
#include "ports/MessageBoxes.h"
#include <string>
#include <vector>

namespace vorlentia {

// Records every message and answers confirmations with a scripted reply.
class FakeMessageBoxes final : public MessageBoxes {
  public:
    bool answer = false;
    std::vector<std::string> warnings;
    std::vector<std::string> confirmations;
    std::vector<std::string> errors;
    SaveAnswer saveAnswer = SaveAnswer::Cancel;
    std::vector<std::string> saveQuestions;

    void Warning(std::string_view text) override { warnings.emplace_back(text); }
    bool Confirm(std::string_view text) override {
        confirmations.emplace_back(text);
        return answer;
    }
    SaveAnswer AskToSave(std::string_view text) override {
        saveQuestions.emplace_back(text);
        return saveAnswer;
    }
    void ErrorReport(std::string_view message) override { errors.emplace_back(message); }
};

} // namespace vorlentia
