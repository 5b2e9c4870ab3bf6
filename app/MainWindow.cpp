#include "MainWindow.h"
#include "DataFolder.h"
#include "SelectionMark.h"
#include "commands/OutputCommand.h"
#include "commands/RecentFiles.h"
#include "commands/TestInFolder.h"
#include "outputs/Outputs.h"
#include "ports/Guard.h"
#include "preview/TestForm.h"
#include "qt/BitmapFile.h"
#include "qt/ClipboardKeysPassOn.h"
#include "qt/FixedRowHeight.h"
#include "qt/Latin1.h"
#include "qt/QtControlFactory.h"
#include "qt/UndoKeysPassOn.h"
#include "qt/canvas/CanvasView.h"
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFontDatabase>
#include <QFrame>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>
#include <ranges>
#include <utility>

namespace vorlentia {

namespace {

constexpr int ClientWidth = 420;
constexpr int ClientHeight = 299;
constexpr int WidgetPanelHeight = 81;
constexpr int ClassListItemHeight = 13;

QFrame* RaisedPanel(QWidget* parent) {
    auto* panel = new QFrame(parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    return panel;
}

template <class Control>
Control* Place(Control* control, int left, int top, int width, int height) {
    control->setGeometry(left, top, width, height);
    return control;
}

// "MS Sans Serif" where present, else the closest sans face: Liberation Sans
// keeps its metrics near enough for the captions to fit their designed sizes.
// Only a face that is installed is named: an absent one costs the font system a
// fallback search at start-up.
QString WindowFamily() {
    const QStringList installed = QFontDatabase::families();
    for (const QString& family : {QStringLiteral("MS Sans Serif"),
                                  QStringLiteral("Liberation Sans"), QStringLiteral("Arial")})
        if (installed.contains(family, Qt::CaseInsensitive))
            return family;
    return {}; // the style hint picks a sans face
}

QFont WindowFont() {
    QFont font(WindowFamily());
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    font.setBold(true);
    return font;
}

} // namespace

MainWindow::MainWindow(MessageBoxes& messages) : messages_(messages, *this) {
    setWindowTitle(QStringLiteral("Vorlentia"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/form.png")));
    setFont(WindowFont());
    BuildControls();
    BuildMenu();
    NameControls();
    WireHandlers();
    move(188, 96);
    resize(ClientWidth, ClientHeight + menuBar()->sizeHint().height());
    FormCreate();
}

MainWindow::~MainWindow() = default;

void MainWindow::BuildControls() {
    auto* client = new QWidget(this);
    setCentralWidget(client);
    auto* column = new QVBoxLayout(client);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    widgetPanel_ = RaisedPanel(client);
    widgetPanel_->setFixedHeight(WidgetPanelHeight);
    layoutArea_ = RaisedPanel(client);
    column->addWidget(widgetPanel_);
    column->addWidget(layoutArea_, 1);

    // The canvas is larger than its panel, which clips it and offers no scrolling.
    canvasView_ = Place(new CanvasView(canvas_, layoutArea_), 1, 1, QtCanvas::RasterWidth,
                        QtCanvas::RasterHeight);

    widgetGroup_ = Place(new QGroupBox(QStringLiteral("Widget"), widgetPanel_), 8, 4, 397, 69);
    classLabel_ = Place(new QLabel(QStringLiteral("&Class name:"), widgetGroup_), 28, 20, 69, 13);
    textLabel_ = Place(new QLabel(QStringLiteral("&Text/Caption:"), widgetGroup_), 20, 40, 79, 13);
    classList_ = Place(new QComboBox(widgetGroup_), 104, 18, 193, 20);
    textField_ = Place(new QLineEdit(widgetGroup_), 104, 44, 193, 20);
    deleteButton_ = Place(new QPushButton(QStringLiteral("&Delete"), widgetGroup_), 320, 8, 65, 25);
    renameButton_ =
        Place(new QPushButton(QStringLiteral("change name"), widgetGroup_), 304, 40, 89, 25);
    classList_->setEditable(false);
    classList_->setItemDelegate(new FixedRowHeight(ClassListItemHeight, classList_));
    classLabel_->setBuddy(classList_);
    textLabel_->setBuddy(textField_);
    QWidget::setTabOrder(classList_, textField_);
    QWidget::setTabOrder(textField_, deleteButton_);
    QWidget::setTabOrder(deleteButton_, renameButton_);

    editorClassList_ = std::make_unique<QtClassList>(*classList_);
    editorTextField_ = std::make_unique<QtTextField>(*textField_);
    new UndoKeysPassOn(*textField_);
    new ClipboardKeysPassOn(*textField_, [] { return QtClipboard::HoldsWidget(); });
    editor_ =
        std::make_unique<Editor>(layout_, canvas_, *editorClassList_, *editorTextField_, messages_);
    documentWindow_ = std::make_unique<QtDocumentWindow>(*this, *layoutArea_);
    measures_ = std::make_unique<AreaMeasures>(canvas_, *layoutArea_);
    document_ =
        std::make_unique<LayoutDocument>(*editor_, layout_, *measures_, messages_, openDialog_,
                                         saveAsDialog_, *documentWindow_, preferences_);
    recovery_ = std::make_unique<RecoveryKeeper>(
        *document_, *editor_, layout_, [this](const std::exception& error) {
            messages_.ErrorReport("Cannot write the recovery copy " +
                                  recovery_->Folder().OwnCopy().string() + ": " + error.what());
        });
}

void MainWindow::BuildMenu() {
    // The menu bar takes the system's menu font, which its drop-downs have, as
    // a whole: nothing of the bold window font is left to be inherited.
    QFont menuFont = QApplication::font("QMenu");
    menuFont.setResolveMask(QFont::AllPropertiesResolved);
    menuBar()->setFont(menuFont);
    fileMenu_ = menuBar()->addMenu(QStringLiteral("&File"));
    newAction_ = fileMenu_->addAction(QStringLiteral("&New"));
    openAction_ = fileMenu_->addAction(QStringLiteral("&Open..."));
    openAction_->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
    recentMenu_ = fileMenu_->addMenu(QStringLiteral("Open &Recent"));
    saveAction_ = fileMenu_->addAction(QStringLiteral("&Save"));
    saveAction_->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    saveAsAction_ = fileMenu_->addAction(QStringLiteral("Save &As..."));
    saveAsAction_->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    recoverAction_ = fileMenu_->addAction(QStringLiteral("Re&cover Unsaved Layout..."));
    for (std::size_t output = 0; output < Outputs.size(); ++output) {
        QAction* action = fileMenu_->addAction(FromLatin1(Outputs[output].Caption));
        action->setObjectName(FromLatin1(Outputs[output].EntryName));
        connect(action, &QAction::triggered, this, Guard([this, output] { OutputClick(output); }));
        outputDialogs_.push_back(std::make_unique<QtSaveDialog>(this, Outputs[output].Caption));
    }
    exitAction_ = fileMenu_->addAction(QStringLiteral("&Exit"));
    editMenu_ = menuBar()->addMenu(QStringLiteral("&Edit"));
    undoAction_ = editMenu_->addAction(QStringLiteral("&Undo"));
    undoAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    redoAction_ = editMenu_->addAction(QStringLiteral("&Redo"));
    redoAction_->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    BuildEditingMenus();
    ShowHistory();
    testAction_ = menuBar()->addAction(QStringLiteral("Test"));
    testInMenu_ = menuBar()->addMenu(QStringLiteral("Test &in"));
    testInMotifAction_ = testInMenu_->addAction(QStringLiteral("&Motif"));
    testInAthenaAction_ = testInMenu_->addAction(QStringLiteral("&Athena"));
    testInTkAction_ = testInMenu_->addAction(QStringLiteral("&Tk"));
    testInUilAction_ = testInMenu_->addAction(QStringLiteral("Motif (&UIL)"));
    refreshAction_ = menuBar()->addAction(QStringLiteral("&Refresh"));
}

// The component names of the window's first design, which tests find the controls by.
void MainWindow::NameControls() {
    const std::pair<QObject*, const char*> names[] = {
        {widgetPanel_, "Panel1"},
        {layoutArea_, "CreationArea"},
        {canvasView_, "Image1"},
        {widgetGroup_, "GroupBox1"},
        {classLabel_, "Label1"},
        {textLabel_, "Label4"},
        {classList_, "ClassList"},
        {textField_, "TextProp"},
        {deleteButton_, "Button2"},
        {renameButton_, "Button1"},
        {fileMenu_, "File1"},
        {newAction_, "New1"},
        {openAction_, "Open1"},
        {saveAction_, "Save1"},
        {saveAsAction_, "SaveAs1"},
        {recentMenu_, "OpenRecent1"},
        {recoverAction_, "RecoverUnsaved1"},
        {exitAction_, "Exit1"},
        {editMenu_, "Edit1"},
        {undoAction_, "Undo1"},
        {redoAction_, "Redo1"},
        {testAction_, "Test1"},
        {testInMenu_, "TestIn1"},
        {testInMotifAction_, "TestInMotif1"},
        {testInAthenaAction_, "TestInAthena1"},
        {testInTkAction_, "TestInTk1"},
        {testInUilAction_, "TestInMotifUIL1"},
        {refreshAction_, "Refresh1"},
    };
    for (const auto& [control, name] : names)
        control->setObjectName(QLatin1StringView(name));
}

void MainWindow::WireHandlers() {
    // activated is raised by the user's pick only, never by the program's selection.
    connect(classList_, &QComboBox::activated, this, Guard([this] { ClassListChange(); }));
    connect(exitAction_, &QAction::triggered, this, Guard([this] { ExitClick(); }));
    connect(testAction_, &QAction::triggered, this, Guard([this] { TestClick(); }));
    for (const auto& [action, toolkit] :
         {std::pair{testInMotifAction_, Toolkit::Motif},
          std::pair{testInAthenaAction_, Toolkit::Athena}, std::pair{testInTkAction_, Toolkit::Tk},
          std::pair{testInUilAction_, Toolkit::MotifUil}})
        connect(action, &QAction::triggered, this,
                Guard([this, toolkit] { TestInClick(toolkit); }));
    canvasView_->OnMouseDown = [this](ShiftState shift, Int16 x, Int16 y) {
        Handle([&] { CanvasMouseDown(shift, x, y); });
    };
    canvasView_->OnMouseMove = [this](ShiftState shift, Int16 x, Int16 y) {
        Handle([&] { CanvasMouseMove(shift, x, y); });
    };
    canvasView_->OnMouseUp = [this](ShiftState, Int16 x, Int16 y) {
        Handle([&] { CanvasMouseUp(x, y); });
    };
    connect(renameButton_, &QPushButton::clicked, this, Guard([this] { RenameClick(); }));
    connect(deleteButton_, &QPushButton::clicked, this, Guard([this] { DeleteClick(); }));
    connect(newAction_, &QAction::triggered, this, Guard([this] { NewClick(); }));
    connect(refreshAction_, &QAction::triggered, this, Guard([this] { RefreshClick(); }));
    connect(undoAction_, &QAction::triggered, this, Guard([this] { UndoClick(); }));
    connect(redoAction_, &QAction::triggered, this, Guard([this] { RedoClick(); }));
    connect(openAction_, &QAction::triggered, this, Guard([this] { OpenClick(); }));
    connect(saveAction_, &QAction::triggered, this, Guard([this] { SaveClick(); }));
    connect(saveAsAction_, &QAction::triggered, this, Guard([this] { SaveAsClick(); }));
    connect(recoverAction_, &QAction::triggered, this, Guard([this] { RecoverClick(); }));
    connect(fileMenu_, &QMenu::aboutToShow, this, Guard([this] { ShowFileMenu(); }));
    WireEditing();
}

// Added after Undo and Redo, and a View menu after Edit; the options start as remembered.
void MainWindow::BuildEditingMenus() {
    const auto add = [this](const char* text, QKeySequence keys, const char* name) {
        QAction* action = editMenu_->addAction(QString::fromLatin1(text));
        action->setShortcut(keys);
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    editMenu_->addSeparator();
    cutAction_ = add("Cu&t", QKeySequence(Qt::CTRL | Qt::Key_X), "cutAction");
    copyAction_ = add("&Copy", QKeySequence(Qt::CTRL | Qt::Key_C), "copyAction");
    pasteAction_ = add("&Paste", QKeySequence(Qt::CTRL | Qt::Key_V), "pasteAction");
    duplicateAction_ = add("&Duplicate", QKeySequence(Qt::CTRL | Qt::Key_D), "duplicateAction");
    editMenu_->addSeparator();
    propertiesAction_ = add("&Properties...", QKeySequence(Qt::Key_F4), "propertiesAction");
    viewMenu_ = menuBar()->addMenu(QStringLiteral("&View"));
    viewMenu_->setObjectName(QStringLiteral("viewMenu"));
    showSelectionAction_ = viewMenu_->addAction(QStringLiteral("Show &Selection"));
    showSelectionAction_->setObjectName(QStringLiteral("showSelectionAction"));
    showSelectionAction_->setCheckable(true);
    snapToGridAction_ = viewMenu_->addAction(QStringLiteral("Snap to &Grid"));
    snapToGridAction_->setObjectName(QStringLiteral("snapToGridAction"));
    snapToGridAction_->setCheckable(true);
    gridSizeAction_ = viewMenu_->addAction(QStringLiteral("Grid &Size..."));
    gridSizeAction_->setObjectName(QStringLiteral("gridSizeAction"));
    propertiesWindow_ = new PropertiesWindow(*this);
    ApplyViewSettings();
}

void MainWindow::WireEditing() {
    connect(cutAction_, &QAction::triggered, this, Guard([this] { editor_->Cut(clipboard_); }));
    connect(copyAction_, &QAction::triggered, this, Guard([this] { editor_->Copy(clipboard_); }));
    connect(pasteAction_, &QAction::triggered, this, Guard([this] { editor_->Paste(clipboard_); }));
    connect(duplicateAction_, &QAction::triggered, this, Guard([this] { editor_->Duplicate(); }));
    connect(propertiesAction_, &QAction::triggered, this,
            Guard([this] { propertiesWindow_->Open(); }));
    connect(showSelectionAction_, &QAction::toggled, this, Guard([this] {
                view_.ShowSelection = showSelectionAction_->isChecked();
                SaveViewSettings(view_);
                ApplyViewSettings();
            }));
    connect(snapToGridAction_, &QAction::toggled, this, Guard([this] {
                view_.Grid.Snap = snapToGridAction_->isChecked();
                SaveViewSettings(view_);
                ApplyViewSettings();
            }));
    connect(gridSizeAction_, &QAction::triggered, this, Guard([this] { GridSizeClick(); }));
    propertiesWindow_->OnProperty = [this](Editor::Property property, Int16 value) {
        Handle([&] { editor_->SetProperty(property, value); });
    };
    propertiesWindow_->OnText = [this](const std::string& text) {
        Handle([&] { editor_->SetText(text); });
    };
}

void MainWindow::ApplyViewSettings() {
    const QSignalBlocker quietSelection(showSelectionAction_);
    const QSignalBlocker quietSnap(snapToGridAction_);
    showSelectionAction_->setChecked(view_.ShowSelection);
    snapToGridAction_->setChecked(view_.Grid.Snap);
    editor_->SetShowSelection(view_.ShowSelection);
    editor_->SetGrid(view_.Grid);
}

void MainWindow::GridSizeClick() {
    bool ok = false;
    const int size = QInputDialog::getInt(this, QStringLiteral("Grid Size"),
                                          QStringLiteral("Grid size in pixels:"), view_.Grid.Size,
                                          GridOptions::MinSize, GridOptions::MaxSize, 1, &ok);
    if (!ok)
        return;
    view_.Grid.Size = Wrap16(size);
    SaveViewSettings(view_);
    ApplyViewSettings();
}

void MainWindow::ShowSelection() {
    const Build* selected = layout_.SelectedWidget;
    // Measuring makes the raster: only an item list's count needs it, and it has been painted.
    const bool itemList = selected && IsItemList(*selected);
    propertiesWindow_->Show(selected, itemList ? measures_->TextHeight() : Int16{0});
    std::optional<CanvasView::SelectionMark> mark;
    if (selected && view_.ShowSelection)
        mark = SelectionMarkOf(*selected);
    canvasView_->SetMarks(mark, view_.Grid.Snap ? view_.Grid.Size : 0);
}

void MainWindow::FormCreate() {
    // A failed load skips the bitmaps after it; the missing pictures paint as nothing.
    // The working directory's bitmaps come first, then the installed ones.
    Handle([this] {
        const std::filesystem::path installed = DataFolder();
        for (const auto& [picture, file] : BitmapFiles)
            canvas_.SetPicture(picture, LoadBitmapFile(FindBitmapFile(file, installed)));
    });
    Handle([this] { ShowFileMenu(); });
    // What Test in left in the temporary folder when an editor was killed goes now.
    Handle([] { TestInFolder::RemoveLeft(DefaultTemporaryFolder()); });
    // The catalogue and the proposal are set up after a failed load all the
    // same, so that every later command has its list and its class.
    for (const CatalogueEntry& entry : Catalogue)
        editorClassList_->Add(entry.ClassName, entry.Class);
    editorClassList_->SelectAt(0);
    editorTextField_->SetText(NameProposal(editorClassList_->Text(), layout_.WidgetCounter));
}

void MainWindow::ClassListChange() {
    editorTextField_->SetText(NameProposal(editorClassList_->Text(), layout_.WidgetCounter));
}

void MainWindow::ExitClick() {
    if (messages_.Confirm("Are you sure") && MayEnd())
        QApplication::exit(1);
}

// Without a file nothing is asked, as always; the recovery copy keeps the changes.
bool MainWindow::MayEnd() {
    if (!document_->MayClose())
        return false;
    KeepUnsaved();
    return true;
}

void MainWindow::KeepUnsaved() {
    if (document_->Modified())
        recovery_->Flush();
    else
        recovery_->Remove();
}

// Nobody may be there to answer: nothing is asked, and the recovery copy keeps the changes.
// The Test in runs end with the window, as after a close.
void MainWindow::EndBySignal() {
    Handle([this] { KeepUnsaved(); });
    QApplication::exit(0);
}

void MainWindow::OutputClick(std::size_t output) {
    RunOutputCommand(Outputs[output], *outputDialogs_[output], messages_, layout_.Widgets,
                     *measures_);
}

// The preview's size is the layout area's size at this moment.
void MainWindow::TestClick() {
    QtControlFactory factory(*this);
    const ParentSize area = measures_->Area();
    OpenTestForm(factory, layout_.Widgets, measures_->TextHeight(), area.Width, area.Height);
}

// The dialog as the Output command writes it, at the layout area's size now.
void MainWindow::TestInClick(Toolkit toolkit) {
    auto run = testInRuns_.emplace(testInRuns_.end());
    try {
        // A run that ends is let go once its own handler has returned.
        *run = std::make_unique<TestInRun>(
            this, messages_, toolkit, layout_.Widgets, measures_->TextHeight(), measures_->Area(),
            [this, run] { QTimer::singleShot(0, this, [this, run] { testInRuns_.erase(run); }); });
    } catch (...) {
        testInRuns_.erase(run);
        throw;
    }
}

void MainWindow::CanvasMouseDown(ShiftState shift, Int16 x, Int16 y) {
    editor_->Press(shift, x, y);
}

void MainWindow::CanvasMouseMove(ShiftState shift, Int16 x, Int16 y) {
    editor_->Move(shift, x, y);
}

void MainWindow::CanvasMouseUp(Int16 x, Int16 y) {
    editor_->Release(x, y);
}

void MainWindow::RenameClick() {
    editor_->Rename();
}

void MainWindow::DeleteClick() {
    editor_->Delete();
}

void MainWindow::NewClick() {
    if (editor_->New())
        document_->Emptied();
}

void MainWindow::RefreshClick() {
    editor_->Refresh();
}

void MainWindow::ShowFileMenu() {
    recoverAction_->setEnabled(!recovery_->Left().empty());
    ShowRecentFiles();
}

void MainWindow::ShowRecentFiles() {
    recentMenu_->clear();
    // A list edited by hand may hold any number of entries; the menu keeps to its own.
    const std::vector<std::string> files = preferences_.RecentFiles();
    for (const std::string& file : files | std::views::take(RecentFilesKept)) {
        QAction* entry = recentMenu_->addAction(QFile::decodeName(QByteArray::fromStdString(file)));
        connect(entry, &QAction::triggered, this,
                Guard([this, file] { document_->OpenRecent(file); }));
    }
    recentMenu_->addSeparator();
    QAction* clear = recentMenu_->addAction(QStringLiteral("&Clear Menu"));
    clear->setObjectName(QStringLiteral("ClearRecent1"));
    connect(clear, &QAction::triggered, this, Guard([this] { document_->ClearRecent(); }));
}

// Greyed entries also keep their shortcuts from acting.
void MainWindow::ShowHistory() {
    undoAction_->setEnabled(editor_->CanUndo());
    redoAction_->setEnabled(editor_->CanRedo());
    undoAction_->setText(QStringLiteral("&") + QString::fromStdString(editor_->UndoText()));
    redoAction_->setText(QStringLiteral("&") + QString::fromStdString(editor_->RedoText()));
}

// Ctrl+Z and the redo keys reach these only where the focused control does not take
// them for itself: the text field undoes its own typing while it has some.
void MainWindow::UndoClick() {
    editor_->Undo();
}

void MainWindow::RedoClick() {
    editor_->Redo();
}

void MainWindow::OpenClick() {
    document_->Open();
}

void MainWindow::SaveClick() {
    document_->Save();
}

void MainWindow::SaveAsClick() {
    document_->SaveAs();
}

// The chosen copy becomes this editor's: its own copy is written at once, and the old one
// goes once that is on disk.
void MainWindow::RecoverClick() {
    const std::vector<RecoveryCopy> copies = recovery_->Left();
    if (copies.empty() || (document_->Modified() && !messages_.Confirm("Are you sure")))
        return;
    std::vector<std::string> entries;
    for (const RecoveryCopy& copy : copies)
        entries.push_back(RecoveryEntry(copy));
    const std::optional<std::size_t> chosen =
        recoverDialog_.Choose("Recover Unsaved Layout", entries);
    if (!chosen)
        return;
    document_->OpenUnsaved(copies[*chosen].Copy.string());
    recovery_->Update();
    if (recovery_->Flush())
        RecoveryFolder::Forget(copies[*chosen]);
}

void MainWindow::OpenLayoutFile(const std::string& path) {
    Handle([&] { document_->OpenFile(path); });
}

void MainWindow::closeEvent(QCloseEvent* event) {
    bool end = false;
    Handle([&] { end = MayEnd(); });
    if (!end) {
        event->ignore();
        return;
    }
    event->accept();
    QApplication::exit(0);
}

} // namespace vorlentia
