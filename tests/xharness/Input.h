#pragma once
#include "Screen.h"
#include <string>
#include <vector>

namespace e2e {

struct Point {
    int x = 0;
    int y = 0;
};

// Real keyboard and mouse input, sent with xdotool through the XTEST extension.
class Input {
  public:
    explicit Input(std::vector<std::string> environment) : environment_(std::move(environment)) {}

    // Gives the window the keyboard focus; there is no window manager to do it.
    void Focus(WindowId window) const;
    // Key chords in xdotool's names, one after another: "alt+f", "Down", "Return".
    void Keys(const std::vector<std::string>& keys) const;
    void Type(const std::string& text) const;
    void Click(Point at, int button = 1) const;
    // Clicks there, then puts the pointer back where it was before.
    void ClickAndReturn(Point at, int button = 1) const;
    // Moves the pointer there, no button held.
    void MoveTo(Point at) const;
    // Press at `from`, move to `to` with the button held, release there.
    void Drag(Point from, Point to, int button = 1) const;
    // A left click or drag with a modifier key held throughout ("ctrl").
    void ClickWith(const std::string& modifier, Point at) const;
    void DragWith(const std::string& modifier, Point from, Point to) const;
    // Press at the first point, move to each later one in turn, one motion each, with the
    // button held, release at the last.
    void DragThrough(const std::vector<Point>& points, int button = 1) const;
    // Moves the pointer there and presses the button, or releases it there.
    void Press(Point at, int button = 1) const;
    void Release(Point at, int button = 1) const;

  private:
    void Xdotool(std::vector<std::string> arguments) const;

    std::vector<std::string> environment_;
};

} // namespace e2e
