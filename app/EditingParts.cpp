/*
 * Sets up the objects that edit one layout; the members' order in the class matters, as each one
 * initialised here is given others declared before it.
 */
#include "EditingParts.h"

namespace vorlentia {

EditingParts::EditingParts(const Controls& controls)
    : editor_(layout_, canvas_, controls.ClassList, controls.Text, controls.Messages),
      measures_(canvas_, controls.Area),
      document_(editor_, layout_, measures_, controls.Messages, controls.Open, controls.SaveAs,
                controls.Window, controls.Settings),
      recovery_(document_, editor_, layout_,
                [this, &messages = controls.Messages](const std::exception& error) {
                    // Reads recovery_, the member being constructed here, so the handler must not
                    // run before that is finished.
                    messages.ErrorReport("Cannot write the recovery copy " +
                                         recovery_.Folder().OwnCopy().string() + ": " +
                                         error.what());
                }) {}

} // namespace vorlentia
