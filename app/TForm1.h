#pragma once
#include "canvas/Editor.h"
#include "model/Layout.h"
#include "qt/QtFields.h"
#include "qt/QtMessageBoxes.h"
#include "qt/QtSaveDialog.h"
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

class CanvasView;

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
    QtSaveDialog SaveDialog1{this};
    // Output Athena offers the name it was given last, apart from Output MOTIF's.
    QtSaveDialog AthenaSaveDialog{this};

    const Layout& Model() const { return layout_; }
    Layout& Model() { return layout_; }
    QtCanvas& Canvas() { return canvas_; }

  protected:
    // Closing the main window ends the program, previews or not.
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildControls();
    void BuildMenu();
    void WireHandlers();

    // Each handler runs inside the error guard.
    template <class Handler> auto Guard(Handler handler) {
        return [this, handler] { Guarded(messages_, [&] { handler(); }); };
    }

    void FormCreate();
    void ClassListChange();
    void Exit1Click();
    void OutputMOTIF1Click();
    void OutputAthena1Click();
    void Test1Click();
    void Image1MouseDown(ShiftState shift, Int16 x, Int16 y);
    void Image1MouseMove(ShiftState shift, Int16 x, Int16 y);
    void Image1MouseUp(Int16 x, Int16 y);
    void Button1Click();
    void Button2Click();
    void New1Click();
    void Refresh1Click();

    MessageBoxes& messages_;
    Layout layout_;
    QtCanvas canvas_;
    std::unique_ptr<QtClassList> classList_;
    std::unique_ptr<QtTextField> textField_;
    std::unique_ptr<Editor> editor_;
};

} // namespace vorlentia
