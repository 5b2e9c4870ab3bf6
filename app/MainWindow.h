#pragma once
#include "ActionTable.h"
#include "EditingParts.h"
#include "PropertiesWindow.h"
#include "QtClipboard.h"
#include "TestInRun.h"
#include "ViewSettings.h"
#include "WidgetListWindow.h"
#include "qt/FocusReturn.h"
#include "qt/QtChoiceDialog.h"
#include "qt/QtDocumentWindow.h"
#include "qt/QtFields.h"
#include "qt/QtLayoutDialogs.h"
#include "qt/QtMessageBoxes.h"
#include "qt/QtPreferences.h"
#include "qt/QtSaveDialog.h"
#include "qt/canvas/CanvasView.h"
#include <QMainWindow>
#include <list>
#include <memory>
#include <vector>

class QAction;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace vorlentia {

// The main window: every control, the menu and the wiring of its handlers. Each
// control carries its component name as its object name (Button2, Image1, TextProp),
// by which tests find it.
class MainWindow : public QMainWindow {
  public:
    explicit MainWindow(MessageBoxes& messages);
    ~MainWindow() override;

    const Layout& Model() const { return parts_->Model(); }
    Layout& Model() { return parts_->Model(); }
    QtCanvas& Canvas() { return parts_->Canvas(); }
    // Opens a layout file as File > Open does once a file is chosen; a failure is reported.
    void OpenLayoutFile(const std::string& path);
    // The end asked for by a signal (a logout, a terminal's Ctrl+C).
    void EndBySignal();

  protected:
    // Closing the main window ends the program, previews or not, once the unsaved
    // changes to a file are saved or given up.
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildControls();
    std::vector<ActionRow> ActionRows();
    std::vector<ActionRow> ArrangeRows();
    static MenuPlace ArrangeMenu();
    void BuildMenu();
    void NameControls();
    void WireHandlers();

    // Each handler runs inside the error guard. Any handler may create the
    // canvas raster (measuring a text does) or paint on it, so the canvas shows
    // what it did when it ends: before the report of an error that ended it, too.
    // The Edit menu then shows what can be undone and redone, and the recovery copy
    // is scheduled for what is unsaved.
    template <class Handler> void Handle(Handler&& handler) {
        Guarded(messages_, [&] {
            const CanvasView::FlushOnExit flush(*canvasView_);
            handler();
        });
        ShowHistory();
        ShowSelection();
        ShowArrangeState();
        parts_->Recovery().Update();
    }
    template <class Handler> auto Guard(Handler handler) {
        return [this, handler] { Handle(handler); };
    }
    void ShowHistory();
    // Whether the editor may end now; the recovery copy stays when something is unsaved.
    bool MayEnd();
    void KeepUnsaved();
    // Both follow what other editors did since: their recent files and the copies they left.
    void ShowFileMenu();
    void ShowRecentFiles();
    // The Properties window and the canvas's marks follow the selection and the options.
    void ShowSelection();
    void ShowArrangeState();
    void ApplyViewSettings();
    void GridSizeClick();

    void FormCreate();
    void ClassListChange();
    void ExitClick();
    void OutputClick(std::size_t output);
    void TestClick();
    void TestInClick(Toolkit toolkit);

    FocusReturningBoxes messages_;

    QFrame* layoutArea_;
    QFrame* widgetPanel_;
    QGroupBox* widgetGroup_;
    QLabel* classLabel_;
    QLabel* textLabel_;
    QComboBox* classList_;
    QLineEdit* textField_;
    QPushButton* deleteButton_;
    QPushButton* renameButton_;
    CanvasView* canvasView_;

    std::unique_ptr<ActionTable> actions_;
    QMenu* fileMenu_;
    QMenu* recentMenu_;

    QtOpenDialog openDialog_{this};
    QtSaveAsDialog saveAsDialog_{this};
    QtChoiceDialog recoverDialog_{*this};
    QtPreferences preferences_;

    std::unique_ptr<QtClassList> editorClassList_;
    std::unique_ptr<QtTextField> editorTextField_;
    std::unique_ptr<QtDocumentWindow> documentWindow_;
    std::unique_ptr<EditingParts> parts_;
    QtClipboard clipboard_;
    ViewSettings view_ = LoadViewSettings();
    PropertiesWindow* propertiesWindow_;
    WidgetListWindow* widgetListWindow_;
    // One per output, in the order of Outputs: each offers the name it was given last.
    std::vector<std::unique_ptr<QtSaveDialog>> outputDialogs_;
    // The Test in runs whose program still runs; they end before anything else goes.
    std::list<std::unique_ptr<TestInRun>> testInRuns_;
};

} // namespace vorlentia
