/*
 * Adapts a combo box and a line edit to the field interfaces, converting between Qt text and
 * Latin-1.
 */
#include "QtFields.h"
#include "Latin1.h"
#include "model/Text.h"
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

namespace vorlentia {

void QtClassList::Add(std::string_view className, ClassId controlClass) {
    const QString name = FromLatin1(className);
    int position = 0;
    // Passing equal names too puts a duplicate after the earlier one.
    while (position < combo_.count() &&
           QString::compare(combo_.itemText(position), name, Qt::CaseInsensitive) <= 0)
        ++position;
    // The first entry put into an empty combo box becomes current, which would otherwise raise a
    // change signal.
    const QSignalBlocker quiet(combo_);
    combo_.insertItem(position, name, static_cast<int>(controlClass));
}

void QtClassList::SelectAt(int index) {
    const QSignalBlocker quiet(combo_);
    combo_.setCurrentIndex(index);
}

std::string QtClassList::Text() const {
    // Cut after the conversion, so the cut works on bytes.
    return Cut255(ToLatin1(combo_.currentText()));
}

ClassId QtClassList::SelectedClass() const {
    return static_cast<ClassId>(combo_.currentData().toInt());
}

std::string QtTextField::Text() const {
    return Cut255(ToLatin1(edit_.text()));
}

void QtTextField::SetText(std::string_view text) {
    edit_.setText(FromLatin1(text));
}

} // namespace vorlentia
