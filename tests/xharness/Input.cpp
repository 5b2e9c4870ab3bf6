/*
 * Turns each input action into the arguments of one xdotool process, started with the environment
 * given at construction. A gesture such as a click or drag goes into a single chain of commands,
 * so one process carries out its steps in order. Press and Release split a gesture over two runs:
 * the button stays down in between, and the caller has to pair them.
 */
#include "Input.h"

namespace e2e {

void Input::Xdotool(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), "xdotool");
    ProcessOptions options;
    options.environment = environment_;
    Output(arguments, options);
}

void Input::Focus(WindowId window) const {
    // With --sync xdotool waits until the window has the focus, so keys sent afterwards do not go
    // to the previous one.
    Xdotool({"windowfocus", "--sync", std::to_string(window)});
}

void Input::Keys(const std::vector<std::string>& keys) const {
    std::vector<std::string> arguments{"key", "--delay", "20"};
    arguments.insert(arguments.end(), keys.begin(), keys.end());
    Xdotool(arguments);
}

void Input::Type(const std::string& text) const {
    Xdotool({"type", "--delay", "10", text});
}

void Input::Click(Point at, int button) const {
    Xdotool(
        {"mousemove", std::to_string(at.x), std::to_string(at.y), "click", std::to_string(button)});
}

void Input::ClickAndReturn(Point at, int button) const {
    // "restore" relies on the position xdotool noted at the earlier mousemove of the same chain,
    // so it cannot move to a run of its own.
    Xdotool({"mousemove", std::to_string(at.x), std::to_string(at.y), "click",
             std::to_string(button), "mousemove", "restore"});
}

void Input::MoveTo(Point at) const {
    Xdotool({"mousemove", "--sync", std::to_string(at.x), std::to_string(at.y)});
}

void Input::Drag(Point from, Point to, int button) const {
    const std::string b = std::to_string(button);
    // A step between the ends, so the program sees motion with the button held.
    const Point middle{(from.x + to.x) / 2, (from.y + to.y) / 2};
    Xdotool({"mousemove", std::to_string(from.x), std::to_string(from.y), "mousedown", b,
             "mousemove", std::to_string(middle.x), std::to_string(middle.y), "mousemove",
             std::to_string(to.x), std::to_string(to.y), "mouseup", b});
}

void Input::ClickWith(const std::string& modifier, Point at) const {
    Xdotool({"keydown", modifier, "mousemove", std::to_string(at.x), std::to_string(at.y), "click",
             "1", "keyup", modifier});
}

void Input::DragWith(const std::string& modifier, Point from, Point to) const {
    // Integer halves are close enough for a point on the way: from (10, 10) to (31, 20) it is (20,
    // 15).
    const Point middle{(from.x + to.x) / 2, (from.y + to.y) / 2};
    // The modifier goes down before the button and up after it, so press, motion and release all
    // happen with it held.
    Xdotool({"keydown", modifier, "mousemove", std::to_string(from.x), std::to_string(from.y),
             "mousedown", "1", "mousemove", std::to_string(middle.x), std::to_string(middle.y),
             "mousemove", std::to_string(to.x), std::to_string(to.y), "mouseup", "1", "keyup",
             modifier});
}

void Input::DragThrough(const std::vector<Point>& points, int button) const {
    const std::string b = std::to_string(button);
    std::vector<std::string> arguments;
    for (const Point& point : points) {
        arguments.insert(arguments.end(),
                         {"mousemove", std::to_string(point.x), std::to_string(point.y)});
        // Three arguments means that only the first point's move is in the list, so the button
        // goes down once, there; later points find at least eight.
        if (arguments.size() == 3)
            arguments.insert(arguments.end(), {"mousedown", b});
    }
    arguments.insert(arguments.end(), {"mouseup", b});
    Xdotool(arguments);
}

void Input::Press(Point at, int button) const {
    Xdotool({"mousemove", std::to_string(at.x), std::to_string(at.y), "mousedown",
             std::to_string(button)});
}

void Input::Release(Point at, int button) const {
    Xdotool({"mousemove", std::to_string(at.x), std::to_string(at.y), "mouseup",
             std::to_string(button)});
}

} // namespace e2e
