/*
 * Returns the panel's size at the moment of the call, so a resized window counts at once.
 */
#include "AreaMeasures.h"
#include <QWidget>

namespace vorlentia {

ParentSize AreaMeasures::Area() const {
    return {area_.width(), area_.height()};
}

} // namespace vorlentia
