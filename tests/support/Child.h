#pragma once
#include <QObject>
#include <stdexcept>
#include <string>

namespace vorlentia {

// The control of a window with this object name (the main window's component
// names: "Button2", "Image1", "TextProp"). A name that is missing, or that names
// a control of another kind, throws, which fails the test that asked.
template <class Control> Control* Child(const QObject& window, const char* name) {
    QObject* found = window.findChild<QObject*>(QLatin1StringView(name));
    if (!found)
        throw std::logic_error(std::string("no control named ") + name);
    auto* control = dynamic_cast<Control*>(found);
    if (!control)
        throw std::logic_error(std::string(name) + " is a " + found->metaObject()->className() +
                               ", not the kind asked for");
    return control;
}

} // namespace vorlentia
