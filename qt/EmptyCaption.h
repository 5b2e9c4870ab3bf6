#pragma once

class QWindow;

namespace vorlentia {

// Makes a top-level window's caption empty on X11, where Qt shows the
// application's name in place of an empty title. Creates the window's native
// window if it has none yet; on other window systems it does nothing.
void GiveEmptyCaption(QWindow& window);

} // namespace vorlentia
