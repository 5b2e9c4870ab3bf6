#pragma once
#include "AreaMeasures.h"
#include "RecoveryKeeper.h"
#include "commands/LayoutDocument.h"
#include "editor/Editor.h"
#include "model/Layout.h"
#include "ports/DocumentWindow.h"
#include "ports/Fields.h"
#include "ports/MessageBoxes.h"
#include "ports/OpenDialog.h"
#include "ports/Preferences.h"
#include "ports/SaveDialog.h"
#include "qt/canvas/QtCanvas.h"

class QWidget;

namespace vorlentia {

// The layout one main window edits and what works on it: the canvas it is painted on,
// the editor, the document it is saved as, the recovery copy kept of it and the
// measures the outputs read. Made from the window's controls and boxes, which outlive it.
class EditingParts {
  public:
    struct Controls {
        const ClassListField& ClassList;
        TextField& Text;
        MessageBoxes& Messages;
        // The panel that holds the canvas, whose size is the dialog area's.
        const QWidget& Area;
        OpenDialog& Open;
        SaveDialog& SaveAs;
        DocumentWindow& Window;
        Preferences& Settings;
    };
    explicit EditingParts(const Controls& controls);
    EditingParts(const EditingParts&) = delete;
    EditingParts& operator=(const EditingParts&) = delete;

    Layout& Model() { return layout_; }
    const Layout& Model() const { return layout_; }
    QtCanvas& Canvas() { return canvas_; }
    Editor& Edit() { return editor_; }
    const AreaMeasures& Measures() const { return measures_; }
    LayoutDocument& Document() { return document_; }
    const LayoutDocument& Document() const { return document_; }
    RecoveryKeeper& Recovery() { return recovery_; }
    const RecoveryKeeper& Recovery() const { return recovery_; }

  private:
    Layout layout_;
    QtCanvas canvas_;
    Editor editor_;
    AreaMeasures measures_;
    LayoutDocument document_;
    RecoveryKeeper recovery_;
};

} // namespace vorlentia
