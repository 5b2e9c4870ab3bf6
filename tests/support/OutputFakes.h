#pragma once
#include "commands/WindowMeasures.h"
#include "ports/Canvas.h"
#include "ports/SaveDialog.h"
#include <functional>
#include <string>
#include <vector>

namespace vorlentia {

// A save dialog that answers as scripted; OnExecute runs while it is "open".
class ScriptedSaveDialog final : public SaveDialog {
  public:
    bool Confirms = true;
    std::string Chosen;
    std::function<void()> OnExecute;
    std::vector<std::string> Filters;
    int Runs = 0;
    std::vector<std::string> Offered; // folder|name

    void SetFilter(std::string_view description, std::string_view pattern) override {
        Filters.push_back(std::string(description) + "|" + std::string(pattern));
    }
    void Offer(const std::string& folder, const std::string& name) override {
        Offered.push_back(folder + "|" + name);
    }
    bool Execute() override {
        ++Runs;
        if (OnExecute)
            OnExecute();
        return Confirms;
    }
    std::string FileName() const override { return Chosen; }
};

// A canvas that only measures: every text is TextHeightValue high.
class MeasuringCanvas final : public Canvas {
  public:
    Int16 TextHeightValue = 16;
    std::vector<std::string> Measured;

    void Rectangle(Int16, Int16, Int16, Int16) override {}
    void SetPenColor(Rgb) override {}
    void StretchDraw(Int16, Int16, Int16, Int16, Picture) override {}
    void Draw(Int16, Int16, Picture) override {}
    void TextOut(Int16, Int16, std::string_view) override {}
    Int16 TextWidth(std::string_view text) override { return Wrap16(8 * int(text.size())); }
    Int16 TextHeight(std::string_view text) override {
        Measured.emplace_back(text);
        return TextHeightValue;
    }
    Int16 Width() override { return 800; }
    Int16 Height() override { return 400; }
};

// The window's measures as the main window takes them, over a canvas the test
// gives and an area it sets.
class CanvasMeasures final : public WindowMeasures {
  public:
    CanvasMeasures(Canvas& canvas, const ParentSize& area) : canvas_(canvas), area_(area) {}
    Int16 TextHeight() const override { return LineHeight(canvas_); }
    ParentSize Area() const override { return area_; }

  private:
    Canvas& canvas_;
    const ParentSize& area_;
};

} // namespace vorlentia
