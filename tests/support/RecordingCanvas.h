/*
 * Turns painting calls into lines of text, so that a test can compare what was painted, and in
 * which order, as plain strings. Each painting method appends to the one shared list, using the
 * formatting helpers at the end. Nothing here clears the list, so a test interested only in later
 * calls has to empty it first.
 */
#pragma once
#include "NullCanvas.h"
#include <cstdio>
#include <string>
#include <vector>

namespace vorlentia {

// A null canvas that writes down every painting call, one line each:
// "Rectangle 40 30 116 60", "Pen FFFFFF", "StretchDraw 40 30 116 60 Button",
// "Draw 10 20 Check", "TextOut 54 41 Button0". Measuring is not written down.
class RecordingCanvas final : public NullCanvas {
  public:
    std::vector<std::string> Calls;

    void Rectangle(Int16 x1, Int16 y1, Int16 x2, Int16 y2) override {
        Calls.push_back("Rectangle " + Corners(x1, y1, x2, y2));
    }
    void SetPenColor(Rgb color) override {
        NullCanvas::SetPenColor(color);
        char hex[16];
        // Padded to six digits, so colour 0xFF is written as 0000FF.
        std::snprintf(hex, sizeof hex, "%06X", static_cast<unsigned>(color));
        Calls.push_back(std::string("Pen ") + hex);
    }
    void StretchDraw(Int16 x1, Int16 y1, Int16 x2, Int16 y2, Picture picture) override {
        Calls.push_back("StretchDraw " + Corners(x1, y1, x2, y2) + " " + Name(picture));
    }
    void Draw(Int16 x, Int16 y, Picture picture) override {
        Calls.push_back("Draw " + Point(x, y) + " " + Name(picture));
    }
    void TextOut(Int16 x, Int16 y, std::string_view text) override {
        Calls.push_back("TextOut " + Point(x, y) + " " + std::string(text));
    }

  private:
    static std::string Point(Int16 x, Int16 y) {
        return std::to_string(x) + " " + std::to_string(y);
    }
    // Corners stay in the order given: 116, 60, 40, 30 is written just so, not sorted.
    static std::string Corners(Int16 x1, Int16 y1, Int16 x2, Int16 y2) {
        return Point(x1, y1) + " " + Point(x2, y2);
    }
    static const char* Name(Picture picture) {
        switch (picture) {
        case Picture::Button:
            return "Button";
        case Picture::Check:
            return "Check";
        case Picture::Radio:
            return "Radio";
        case Picture::Drawing:
            return "Drawing";
        }
        // Reached only by a value outside the four cases; with no default label, the compiler can
        // warn when an enumerator is missing above.
        return "?";
    }
};

} // namespace vorlentia
