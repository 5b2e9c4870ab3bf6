#pragma once
#include "commands/LayoutDocument.h"
#include "editor/Editor.h"
#include "model/Layout.h"
#include "qt/FocusReturn.h"
#include "qt/QtDocumentWindow.h"
#include "qt/QtFields.h"
#include "qt/QtLayoutDialogs.h"
#include "qt/QtMessageBoxes.h"
#include "qt/QtSaveDialog.h"
#include "qt/canvas/CanvasView.h"
#include "qt/canvas/QtCanvas.h"
#include <QMainWindow>
#include <memory>

class QAction;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace vorlentia {

// The main window: every control, the menu and the wiring of its handlers.
class TForm1 : public QMainWindow {
  public:
    explicit TForm1(MessageBoxes& messages);
    ~TForm1() override;

    QFrame* CreationArea;
    QFrame* Panel1;
    QGroupBox* GroupBox1;
    QLabel* Label1;
    QLabel* Label4;
    QComboBox* ClassList;
    QLineEdit* TextProp;
    QPushButton* Button2;
    CanvasView* Image1;
    QMenu* File1;
    QAction* Test1;
    QAction* Refresh1;
    QAction* OutputMOTIF1;
    QAction* OutputAthena1;
    QAction* OutPutTcltk1;
    QPushButton* Button1;
    QAction* New1;
    QAction* Exit1;
    QMenu* Edit1;
    QAction* Undo1;
    QAction* Redo1;
    QtSaveDialog SaveDialog1{this};
    QAction* Open1;
    QAction* Save1;
    QAction* SaveAs1;
    QtOpenDialog OpenDialog1{this};
    QtSaveAsDialog SaveAsDialog1{this};
    // File > OutPut Tcl-tk offers the name it was given last, apart from Output MOTIF's.
    QtSaveDialog TclTkSaveDialog{this};
    // Output Athena offers the name it was given last, apart from Output MOTIF's.
    QtSaveDialog AthenaSaveDialog{this};

    const Layout& Model() const { return layout_; }
    Layout& Model() { return layout_; }
    QtCanvas& Canvas() { return canvas_; }
    const LayoutDocument& Document() const { return *document_; }
    // Opens a layout file as File > Open does once a file is chosen; a failure is reported.
    void OpenLayoutFile(const std::string& path);

  protected:
    // Closing the main window ends the program, previews or not.
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildControls();
    void BuildMenu();
    void WireHandlers();

    // Each handler runs inside the error guard. Any handler may create the
    // canvas raster (measuring a text does) or paint on it, so the canvas shows
    // what it did when it ends: before the report of an error that ended it, too.
    // The Edit menu then shows what can be undone and redone.
    template <class Handler> void Handle(Handler&& handler) {
        Guarded(messages_, [&] {
            const CanvasView::FlushOnExit flush(*Image1);
            handler();
        });
        ShowHistory();
    }
    template <class Handler> auto Guard(Handler handler) {
        return [this, handler] { Handle(handler); };
    }
    void ShowHistory();

    void FormCreate();
    void ClassListChange();
    void Exit1Click();
    void OutputMOTIF1Click();
    void OutPutTcltk1Click();
    void OutputAthena1Click();
    void Test1Click();
    void Image1MouseDown(ShiftState shift, Int16 x, Int16 y);
    void Image1MouseMove(ShiftState shift, Int16 x, Int16 y);
    void Image1MouseUp(Int16 x, Int16 y);
    void Button1Click();
    void Button2Click();
    void New1Click();
    void Refresh1Click();
    void Undo1Click();
    void Redo1Click();
    void Open1Click();
    void Save1Click();
    void SaveAs1Click();

    FocusReturningBoxes messages_;
    Layout layout_;
    QtCanvas canvas_;
    std::unique_ptr<QtClassList> classList_;
    std::unique_ptr<QtTextField> textField_;
    std::unique_ptr<Editor> editor_;
    std::unique_ptr<QtDocumentWindow> documentWindow_;
    std::unique_ptr<LayoutDocument> document_;
};

} // namespace vorlentia
