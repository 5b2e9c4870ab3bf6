#include "QtControlFactory.h"
#include "QtPreviewForm.h"

namespace vorlentia {

PreviewForm& QtControlFactory::MakeForm(int outerWidth, int outerHeight) {
    // The owner frees the form; nothing else keeps it.
    return *new QtPreviewForm(owner_, outerWidth, outerHeight);
}

} // namespace vorlentia
