#include "MainWindow.h"
#include "ActionTable.h"
#include "DataFolder.h"
#include "SelectionMark.h"
#include "commands/OutputCommand.h"
#include "commands/RecentFiles.h"
#include "commands/RecoverUnsaved.h"
#include "commands/TestInFolder.h"
#include "outputs/Outputs.h"
#include "ports/Guard.h"
#include "preview/TestForm.h"
#include "qt/BitmapFile.h"
#include "qt/ClipboardKeysPassOn.h"
#include "qt/FixedRowHeight.h"
#include "qt/Latin1.h"
#include "qt/QtControlFactory.h"
#include "qt/SelectAllKeyPassOn.h"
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

// The client size leaves out the menu bar. Of its 299 pixels in height the widget panel takes 81,
// so the layout area starts with 218.
constexpr int ClientWidth = 420;
constexpr int ClientHeight = 299;
constexpr int WidgetPanelHeight = 81;
constexpr int ClassListItemHeight = 13;

// The parent given here owns the panel and deletes it.
QFrame* RaisedPanel(QWidget* parent) {
    auto* panel = new QFrame(parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    return panel;
}

// Returns the control with its own type, so that a member can be created, placed and assigned in
// one expression.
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
    // The order is the preference: with Arial and Liberation Sans installed but no MS Sans Serif,
    // Liberation Sans is taken.
    for (const QString& family : {QStringLiteral("MS Sans Serif"),
                                  QStringLiteral("Liberation Sans"), QStringLiteral("Arial")})
        if (installed.contains(family, Qt::CaseInsensitive))
            return family;
    return {}; // the style hint picks a sans face
}

QFont WindowFont() {
    QFont font(WindowFamily());
    font.setStyleHint(QFont::SansSerif);
    // The controls are placed in pixels, so the font is sized in pixels too; a size in points
    // would grow with the screen's resolution while the controls stayed as they are.
    font.setPixelSize(11);
    font.setBold(true);
    return font;
}

} // namespace

MainWindow::MainWindow(MessageBoxes& messages) : messages_(messages, *this) {
    setWindowTitle(QStringLiteral("Vorlentia"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/form.png")));
    setFont(WindowFont());
    // The order of these calls matters. BuildMenu asks the editor for its undo state and gives it
    // the view options, NameControls and WireHandlers use the finished controls and actions, and
    // FormCreate goes through Handle, which needs the Properties window and the recovery keeper.
    BuildControls();
    BuildMenu();
    NameControls();
    WireHandlers();
    move(188, 96);
    // The menu bar takes its height out of the window, so it is added on top to keep the client at
    // its full 299 pixels. Its size hint is asked for once the menus are in it.
    resize(ClientWidth, ClientHeight + menuBar()->sizeHint().height());
    FormCreate();
}

// The Properties window hands on the field being left as it goes, so it goes
// while the editor is still there.
MainWindow::~MainWindow() {
    delete propertiesWindow_;
}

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
    // Only the builder mode gives the key to the layout; without it the field keeps it.
    new SelectAllKeyPassOn(*textField_, [this] { return view_.ShowSelection; });
    documentWindow_ = std::make_unique<QtDocumentWindow>(*this, *layoutArea_);
    parts_ = std::make_unique<EditingParts>(
        EditingParts::Controls{*editorClassList_, *editorTextField_, messages_, *layoutArea_,
                               openDialog_, saveAsDialog_, *documentWindow_, preferences_});
    // The canvas is larger than its panel, which clips it and offers no scrolling.
    canvasView_ = Place(new CanvasView(parts_->Canvas(), layoutArea_), 1, 1, QtCanvas::RasterWidth,
                        QtCanvas::RasterHeight);
}

// Each row says what its entry does and is placed in a menu in BuildMenu.
std::vector<ActionRow> MainWindow::ActionRows() {
    using Keys = QList<QKeySequence>;
    const auto key = [](const char* keys) { return Keys{QKeySequence(QLatin1StringView(keys))}; };
    const auto reorder = [this](Editor::Order order) {
        return Guard([this, order] { parts_->Edit().Reorder(order); });
    };
    std::vector<ActionRow> rows = {
        {"&New", {}, "New1", Guard([this] {
             if (parts_->Edit().New())
                 parts_->Document().Emptied();
         })},
        {"&Open...", key("Ctrl+O"), "Open1", Guard([this] { parts_->Document().Open(); })},
        {"&Save", key("Ctrl+S"), "Save1", Guard([this] { parts_->Document().Save(); })},
        {"Save &As...", key("Ctrl+Shift+S"), "SaveAs1",
         Guard([this] { parts_->Document().SaveAs(); })},
        {"Re&cover Unsaved Layout...", {}, "RecoverUnsaved1", Guard([this] {
             RecoverUnsaved(parts_->Recovery(), parts_->Document(), messages_, recoverDialog_);
         })},
        {"&Exit", {}, "Exit1", Guard([this] { ExitClick(); })},
        {"&Undo", key("Ctrl+Z"), "Undo1", Guard([this] { parts_->Edit().Undo(); })},
        {"&Redo",
         {QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QKeySequence(QStringLiteral("Ctrl+Y"))},
         "Redo1",
         Guard([this] { parts_->Edit().Redo(); })},
        {"Cu&t", key("Ctrl+X"), "cutAction", Guard([this] { parts_->Edit().Cut(clipboard_); })},
        {"&Copy", key("Ctrl+C"), "copyAction", Guard([this] { parts_->Edit().Copy(clipboard_); })},
        {"&Paste", key("Ctrl+V"), "pasteAction",
         Guard([this] { parts_->Edit().Paste(clipboard_); })},
        {"&Duplicate", key("Ctrl+D"), "duplicateAction",
         Guard([this] { parts_->Edit().Duplicate(); })},
        {"&Properties...", key("F4"), "propertiesAction",
         Guard([this] { propertiesWindow_->Open(); })},
        {"Bring to &Front", key("Ctrl+Shift+F"), "bringToFrontAction",
         reorder(Editor::Order::ToFront)},
        {"Send to &Back", key("Ctrl+Shift+B"), "sendToBackAction", reorder(Editor::Order::ToBack)},
        {"Mo&ve Up", key("F3"), "moveUpAction", reorder(Editor::Order::Up)},
        {"Move Do&wn", key("F2"), "moveDownAction", reorder(Editor::Order::Down)},
        {"Show &Selection",
         {},
         "showSelectionAction",
         Guard([this] {
             view_.ShowSelection = (*actions_)["showSelectionAction"].isChecked();
             SaveViewSettings(view_);
             ApplyViewSettings();
         }),
         true},
        {"Snap to &Grid",
         {},
         "snapToGridAction",
         Guard([this] {
             view_.Grid.Snap = (*actions_)["snapToGridAction"].isChecked();
             SaveViewSettings(view_);
             ApplyViewSettings();
         }),
         true},
        {"Grid &Size...", {}, "gridSizeAction", Guard([this] { GridSizeClick(); })},
        {"&Widgets", {}, "widgetsAction", Guard([this] { widgetListWindow_->Open(); })},
        {"Test", {}, "Test1", Guard([this] { TestClick(); })},
        {"&Motif", {}, "TestInMotif1", Guard([this] { TestInClick(Toolkit::Motif); })},
        {"&Athena", {}, "TestInAthena1", Guard([this] { TestInClick(Toolkit::Athena); })},
        {"&Tk", {}, "TestInTk1", Guard([this] { TestInClick(Toolkit::Tk); })},
        {"Motif (&UIL)", {}, "TestInMotifUIL1", Guard([this] { TestInClick(Toolkit::MotifUil); })},
        {"&Refresh", {}, "Refresh1", Guard([this] { parts_->Edit().Refresh(); })},
    };
    for (ActionRow& row : ArrangeRows())
        rows.push_back(std::move(row));
    for (std::size_t output = 0; output < Outputs.size(); ++output)
        rows.push_back({FromLatin1(Outputs[output].Caption),
                        {},
                        FromLatin1(Outputs[output].EntryName),
                        Guard([this, output] { OutputClick(output); })});
    return rows;
}

void MainWindow::BuildMenu() {
    // The menu bar takes the system's menu font, which its drop-downs have, as
    // a whole: nothing of the bold window font is left to be inherited.
    QFont menuFont = QApplication::font("QMenu");
    menuFont.setResolveMask(QFont::AllPropertiesResolved);
    menuBar()->setFont(menuFont);
    actions_ = std::make_unique<ActionTable>(*this, ActionRows());
    recentMenu_ = new QMenu(QStringLiteral("Open &Recent"), this);
    recentMenu_->setObjectName(QStringLiteral("OpenRecent1"));
    std::vector<QString> file = {"New1",  "Open1",   "OpenRecent1",
                                 "Save1", "SaveAs1", "RecoverUnsaved1"};
    for (const Output& output : Outputs)
        file.push_back(FromLatin1(output.EntryName));
    file.push_back("Exit1");
    const MenuPlace menus[] = {
        {"&File", "File1", file},
        {"&Edit",
         "Edit1",
         {"Undo1", "Redo1", Separator, "cutAction", "copyAction", "pasteAction", "duplicateAction",
          "selectAllAction", Separator, "propertiesAction", Separator, "bringToFrontAction",
          "sendToBackAction", "moveUpAction", "moveDownAction"}},
        {"&View",
         "viewMenu",
         {"showSelectionAction", "snapToGridAction", "gridSizeAction", Separator, "widgetsAction",
          Separator, "arrangeMenu"}},
        {{}, {}, {"Test1"}},
        {"Test &in", "TestIn1", {"TestInMotif1", "TestInAthena1", "TestInTk1", "TestInMotifUIL1"}},
        {{}, {}, {"Refresh1"}},
    };
    // Its entries' tool tips say what the captions cannot: to which widget they align.
    const MenuPlace arrangePlace = ArrangeMenu();
    auto* arrange = new QMenu(arrangePlace.Caption, this);
    arrange->setObjectName(arrangePlace.Name);
    arrange->setToolTipsVisible(true);
    actions_->Place(*arrange, arrangePlace.Entries, {});
    for (const MenuPlace& place : menus) {
        if (place.Caption.isEmpty()) {
            menuBar()->addAction(&(*actions_)[place.Entries.front()]);
            continue;
        }
        auto* menu = new QMenu(place.Caption, this);
        menu->setObjectName(place.Name);
        actions_->Place(*menu, place.Entries, {recentMenu_, arrange});
        menuBar()->addMenu(menu);
        if (place.Name == QLatin1StringView("File1"))
            fileMenu_ = menu;
    }
    for (const Output& output : Outputs)
        outputDialogs_.push_back(std::make_unique<QtSaveDialog>(this, output.Caption));
    propertiesWindow_ = new PropertiesWindow(*this);
    widgetListWindow_ = new WidgetListWindow(*this, parts_->Model());
    ShowHistory();
    ShowArrangeState();
    ApplyViewSettings();
}

// The component names of the window's first design, which tests find the controls by.
void MainWindow::NameControls() {
    const std::pair<QObject*, const char*> names[] = {
        {widgetPanel_, "Panel1"},    {layoutArea_, "CreationArea"}, {canvasView_, "Image1"},
        {widgetGroup_, "GroupBox1"}, {classLabel_, "Label1"},       {textLabel_, "Label4"},
        {classList_, "ClassList"},   {textField_, "TextProp"},      {deleteButton_, "Button2"},
        {renameButton_, "Button1"},
    };
    for (const auto& [control, name] : names)
        control->setObjectName(QLatin1StringView(name));
}

void MainWindow::WireHandlers() {
    // activated is raised by the user's pick only, never by the program's selection.
    connect(classList_, &QComboBox::activated, this, Guard([this] { ClassListChange(); }));
    canvasView_->OnMouseDown = [this](ShiftState shift, Int16 x, Int16 y) {
        Handle([&] { parts_->Edit().Press(shift, x, y); });
    };
    canvasView_->OnMouseMove = [this](ShiftState shift, Int16 x, Int16 y) {
        Handle([&] { parts_->Edit().Move(shift, x, y); });
    };
    canvasView_->OnMouseUp = [this](ShiftState, Int16 x, Int16 y) {
        Handle([&] { parts_->Edit().Release(x, y); });
    };
    connect(renameButton_, &QPushButton::clicked, this, Guard([this] { parts_->Edit().Rename(); }));
    connect(deleteButton_, &QPushButton::clicked, this, Guard([this] { parts_->Edit().Delete(); }));
    connect(fileMenu_, &QMenu::aboutToShow, this, Guard([this] { ShowFileMenu(); }));
    propertiesWindow_->OnProperty = [this](Editor::Property property, Int16 value) {
        Handle([&] { parts_->Edit().SetProperty(property, value); });
    };
    propertiesWindow_->OnText = [this](const std::string& text) {
        Handle([&] { parts_->Edit().SetText(text); });
    };
    propertiesWindow_->OnAnchor = [this](Editor::Side side, bool anchored) {
        Handle([&] { parts_->Edit().SetAnchor(side, anchored); });
    };
    propertiesWindow_->OnItems = [this](const std::string& lines) {
        Handle([&] { parts_->Edit().SetItems(lines); });
    };
    propertiesWindow_->OnSensitive = [this](bool on) {
        Handle([&] { parts_->Edit().SetSensitive(on); });
    };
    propertiesWindow_->OnMnemonic = [this](char mnemonic) {
        Handle([&] { parts_->Edit().SetMnemonic(mnemonic); });
    };
    propertiesWindow_->OnRole = [this](ButtonRole role) {
        Handle([&] { parts_->Edit().SetRole(role); });
    };
    widgetListWindow_->OnChoose = [this](std::size_t index) {
        Handle([&] { parts_->Edit().Select(index); });
    };
}

void MainWindow::ApplyViewSettings() {
    (*actions_)["showSelectionAction"].setChecked(view_.ShowSelection);
    (*actions_)["snapToGridAction"].setChecked(view_.Grid.Snap);
    parts_->Edit().SetShowSelection(view_.ShowSelection);
    parts_->Edit().SetGrid(view_.Grid);
}

void MainWindow::GridSizeClick() {
    bool ok = false;
    const int size = QInputDialog::getInt(this, QStringLiteral("Grid Size"),
                                          QStringLiteral("Grid size in pixels:"), view_.Grid.Size,
                                          GridOptions::MinSize, GridOptions::MaxSize, 1, &ok);
    // After Cancel the returned number must not be used, so neither the setting nor the stored
    // options change.
    if (!ok)
        return;
    view_.Grid.Size = Wrap16(size);
    SaveViewSettings(view_);
    ApplyViewSettings();
}

void MainWindow::ShowSelection() {
    const Layout& layout = parts_->Model();
    const std::vector<Build*> selection = layout.Selection();
    // Measuring makes the raster: only an item list's count needs it, and it has been painted.
    const bool itemList =
        std::ranges::any_of(selection, [](const Build* w) { return IsItemList(*w); });
    propertiesWindow_->Show(selection, itemList ? parts_->Measures().TextHeight() : Int16{0});
    std::vector<CanvasView::SelectionMark> marks;
    std::optional<QRect> band;
    if (view_.ShowSelection) {
        marks = SelectionMarksOf(layout);
        if (const std::optional<Editor::Band> drawn = parts_->Edit().RubberBand())
            band = BandArea(*drawn);
    }
    canvasView_->SetMarks(std::move(marks), band, view_.Grid.Snap ? view_.Grid.Size : 0);
    widgetListWindow_->Show(parts_->Edit().Revision());
}

void MainWindow::FormCreate() {
    // A failed load skips the bitmaps after it; the missing pictures paint as nothing.
    // The working directory's bitmaps come first, then the installed ones.
    Handle([this] {
        const std::filesystem::path installed = DataFolder();
        for (const auto& [picture, file] : BitmapFiles)
            parts_->Canvas().SetPicture(picture, LoadBitmapFile(FindBitmapFile(file, installed)));
    });
    Handle([this] { ShowFileMenu(); });
    // What Test in left in the temporary folder when an editor was killed goes now.
    Handle([] { TestInFolder::RemoveLeft(DefaultTemporaryFolder()); });
    // The catalogue and the proposal are set up after a failed load all the
    // same, so that every later command has its list and its class.
    for (const CatalogueEntry& entry : Catalogue)
        editorClassList_->Add(entry.ClassName, entry.Class);
    editorClassList_->SelectAt(0);
    editorTextField_->SetText(
        NameProposal(editorClassList_->Text(), parts_->Model().WidgetCounter));
}

void MainWindow::ClassListChange() {
    editorTextField_->SetText(
        NameProposal(editorClassList_->Text(), parts_->Model().WidgetCounter));
}

void MainWindow::ExitClick() {
    // If the first question is declined, MayEnd is not called and the recovery copy stays as it
    // is. exit leaves the event loop without closing the window, so closeEvent does not ask a
    // second time; this way out ends with code 1, closing the window with 0.
    if (messages_.Confirm("Are you sure") && MayEnd())
        QApplication::exit(1);
}

// Without a file nothing is asked, as always; the recovery copy keeps the changes.
bool MainWindow::MayEnd() {
    if (!parts_->Document().MayClose())
        return false;
    KeepUnsaved();
    return true;
}

void MainWindow::KeepUnsaved() {
    if (parts_->Document().Modified())
        parts_->Recovery().Flush();
    else
        parts_->Recovery().Remove();
}

// Nobody may be there to answer: nothing is asked, and the recovery copy keeps the changes.
// The Test in runs end with the window, as after a close.
void MainWindow::EndBySignal() {
    Handle([this] { KeepUnsaved(); });
    QApplication::exit(0);
}

void MainWindow::OutputClick(std::size_t output) {
    RunOutputCommand(Outputs[output], *outputDialogs_[output], messages_, parts_->Model().Widgets,
                     parts_->Measures());
}

// The preview's size is the layout area's size at this moment.
void MainWindow::TestClick() {
    QtControlFactory factory(*this);
    const ParentSize area = parts_->Measures().Area();
    OpenTestForm(factory, parts_->Model().Widgets, parts_->Measures().TextHeight(), area.Width,
                 area.Height);
}

// The dialog as the Output command writes it, at the layout area's size now.
void MainWindow::TestInClick(Toolkit toolkit) {
    auto run = testInRuns_.emplace(testInRuns_.end());
    try {
        // A run that ends is let go once its own handler has returned.
        *run = std::make_unique<TestInRun>(
            this, messages_, toolkit, parts_->Model().Widgets, parts_->Measures().TextHeight(),
            parts_->Measures().Area(),
            [this, run] { QTimer::singleShot(0, this, [this, run] { testInRuns_.erase(run); }); });
    } catch (...) {
        testInRuns_.erase(run);
        throw;
    }
}

void MainWindow::ShowFileMenu() {
    (*actions_)["RecoverUnsaved1"].setEnabled(!parts_->Recovery().Left().empty());
    ShowRecentFiles();
}

void MainWindow::ShowRecentFiles() {
    recentMenu_->clear();
    // A list edited by hand may hold any number of entries; the menu keeps to its own.
    const std::vector<std::string> files = preferences_.RecentFiles();
    for (const std::string& file : files | std::views::take(RecentFilesKept)) {
        QAction* entry = recentMenu_->addAction(QFile::decodeName(QByteArray::fromStdString(file)));
        connect(entry, &QAction::triggered, this,
                Guard([this, file] { parts_->Document().OpenRecent(file); }));
    }
    recentMenu_->addSeparator();
    QAction* clear = recentMenu_->addAction(QStringLiteral("&Clear Menu"));
    clear->setObjectName(QStringLiteral("ClearRecent1"));
    connect(clear, &QAction::triggered, this, Guard([this] { parts_->Document().ClearRecent(); }));
}

// Greyed entries also keep their shortcuts from acting.
// Ctrl+Z and the redo keys reach Undo and Redo only where the focused control does not
// take them for itself: the text field undoes its own typing while it has some.
void MainWindow::ShowHistory() {
    QAction& undo = (*actions_)["Undo1"];
    QAction& redo = (*actions_)["Redo1"];
    undo.setEnabled(parts_->Edit().CanUndo());
    redo.setEnabled(parts_->Edit().CanRedo());
    undo.setText(QStringLiteral("&") + QString::fromStdString(parts_->Edit().UndoText()));
    redo.setText(QStringLiteral("&") + QString::fromStdString(parts_->Edit().RedoText()));
}

void MainWindow::OpenLayoutFile(const std::string& path) {
    Handle([&] { parts_->Document().OpenFile(path); });
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Starts as false, so an error inside MayEnd, which Handle catches, keeps the window open
    // instead of losing the layout.
    bool end = false;
    Handle([&] { end = MayEnd(); });
    if (!end) {
        event->ignore();
        return;
    }
    event->accept();
    // Accepting only closes this window; Qt would keep running while a preview is still open.
    QApplication::exit(0);
}

} // namespace vorlentia
