#include "TForm1.h"
#include "DataFolder.h"
#include "commands/OutputAthena.h"
#include "commands/OutputMOTIF.h"
#include "commands/OutputTclTk.h"
#include "ports/Guard.h"
#include "preview/TestForm.h"
#include "qt/BitmapFile.h"
#include "qt/FixedRowHeight.h"
#include "qt/QtControlFactory.h"
#include "qt/UndoKeysPassOn.h"
#include "qt/canvas/CanvasView.h"
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace vorlentia {

namespace {

constexpr int ClientWidth = 420;
constexpr int ClientHeight = 299;
constexpr int Panel1Height = 81;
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

TForm1::TForm1(MessageBoxes& messages) : messages_(messages, *this) {
    setWindowTitle(QStringLiteral("Vorlentia"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/form.png")));
    setFont(WindowFont());
    BuildControls();
    BuildMenu();
    WireHandlers();
    move(188, 96);
    resize(ClientWidth, ClientHeight + menuBar()->sizeHint().height());
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::BuildControls() {
    auto* client = new QWidget(this);
    setCentralWidget(client);
    auto* column = new QVBoxLayout(client);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    Panel1 = RaisedPanel(client);
    Panel1->setFixedHeight(Panel1Height);
    CreationArea = RaisedPanel(client);
    column->addWidget(Panel1);
    column->addWidget(CreationArea, 1);

    // The canvas is larger than its panel, which clips it and offers no scrolling.
    Image1 = Place(new CanvasView(canvas_, CreationArea), 1, 1, QtCanvas::RasterWidth,
                   QtCanvas::RasterHeight);

    GroupBox1 = Place(new QGroupBox(QStringLiteral("Widget"), Panel1), 8, 4, 397, 69);
    Label1 = Place(new QLabel(QStringLiteral("&Class name:"), GroupBox1), 28, 20, 69, 13);
    Label4 = Place(new QLabel(QStringLiteral("&Text/Caption:"), GroupBox1), 20, 40, 79, 13);
    ClassList = Place(new QComboBox(GroupBox1), 104, 18, 193, 20);
    TextProp = Place(new QLineEdit(GroupBox1), 104, 44, 193, 20);
    Button2 = Place(new QPushButton(QStringLiteral("&Delete"), GroupBox1), 320, 8, 65, 25);
    Button1 = Place(new QPushButton(QStringLiteral("change name"), GroupBox1), 304, 40, 89, 25);
    ClassList->setEditable(false);
    ClassList->setItemDelegate(new FixedRowHeight(ClassListItemHeight, ClassList));
    Label1->setBuddy(ClassList);
    Label4->setBuddy(TextProp);
    QWidget::setTabOrder(ClassList, TextProp);
    QWidget::setTabOrder(TextProp, Button2);
    QWidget::setTabOrder(Button2, Button1);

    classList_ = std::make_unique<QtClassList>(*ClassList);
    textField_ = std::make_unique<QtTextField>(*TextProp);
    new UndoKeysPassOn(*TextProp);
    editor_ = std::make_unique<Editor>(layout_, canvas_, *classList_, *textField_, messages_);
    documentWindow_ = std::make_unique<QtDocumentWindow>(*this, *CreationArea);
    document_ = std::make_unique<LayoutDocument>(*editor_, layout_, canvas_, messages_, OpenDialog1,
                                                 SaveAsDialog1, *documentWindow_);
}

void TForm1::BuildMenu() {
    // The menu bar takes the system's menu font, which its drop-downs have, as
    // a whole: nothing of the bold window font is left to be inherited.
    QFont menuFont = QApplication::font("QMenu");
    menuFont.setResolveMask(QFont::AllPropertiesResolved);
    menuBar()->setFont(menuFont);
    File1 = menuBar()->addMenu(QStringLiteral("&File"));
    New1 = File1->addAction(QStringLiteral("&New"));
    Open1 = File1->addAction(QStringLiteral("&Open..."));
    Open1->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
    Save1 = File1->addAction(QStringLiteral("&Save"));
    Save1->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    SaveAs1 = File1->addAction(QStringLiteral("Save &As..."));
    SaveAs1->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    OutputMOTIF1 = File1->addAction(QStringLiteral("Output MOTIF"));
    OutputAthena1 = File1->addAction(QStringLiteral("Output Athena"));
    OutPutTcltk1 = File1->addAction(QStringLiteral("OutPut Tcl-tk"));
    Exit1 = File1->addAction(QStringLiteral("&Exit"));
    Edit1 = menuBar()->addMenu(QStringLiteral("&Edit"));
    Undo1 = Edit1->addAction(QStringLiteral("&Undo"));
    Undo1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    Redo1 = Edit1->addAction(QStringLiteral("&Redo"));
    Redo1->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    ShowHistory();
    Test1 = menuBar()->addAction(QStringLiteral("Test"));
    Refresh1 = menuBar()->addAction(QStringLiteral("&Refresh"));
}

void TForm1::WireHandlers() {
    // activated is raised by the user's pick only, never by the program's selection.
    connect(ClassList, &QComboBox::activated, this, Guard([this] { ClassListChange(); }));
    connect(Exit1, &QAction::triggered, this, Guard([this] { Exit1Click(); }));
    connect(OutputMOTIF1, &QAction::triggered, this, Guard([this] { OutputMOTIF1Click(); }));
    connect(OutPutTcltk1, &QAction::triggered, this, Guard([this] { OutPutTcltk1Click(); }));
    connect(OutputAthena1, &QAction::triggered, this, Guard([this] { OutputAthena1Click(); }));
    connect(Test1, &QAction::triggered, this, Guard([this] { Test1Click(); }));
    Image1->OnMouseDown = [this](ShiftState shift, Int16 x, Int16 y) {
        Handle([&] { Image1MouseDown(shift, x, y); });
    };
    Image1->OnMouseMove = [this](ShiftState shift, Int16 x, Int16 y) {
        Handle([&] { Image1MouseMove(shift, x, y); });
    };
    Image1->OnMouseUp = [this](ShiftState, Int16 x, Int16 y) {
        Handle([&] { Image1MouseUp(x, y); });
    };
    connect(Button1, &QPushButton::clicked, this, Guard([this] { Button1Click(); }));
    connect(Button2, &QPushButton::clicked, this, Guard([this] { Button2Click(); }));
    connect(New1, &QAction::triggered, this, Guard([this] { New1Click(); }));
    connect(Refresh1, &QAction::triggered, this, Guard([this] { Refresh1Click(); }));
    connect(Undo1, &QAction::triggered, this, Guard([this] { Undo1Click(); }));
    connect(Redo1, &QAction::triggered, this, Guard([this] { Redo1Click(); }));
    connect(Open1, &QAction::triggered, this, Guard([this] { Open1Click(); }));
    connect(Save1, &QAction::triggered, this, Guard([this] { Save1Click(); }));
    connect(SaveAs1, &QAction::triggered, this, Guard([this] { SaveAs1Click(); }));
}

void TForm1::FormCreate() {
    // A failed load skips the bitmaps after it; the missing pictures paint as nothing.
    // The working directory's bitmaps come first, then the installed ones.
    Handle([this] {
        const std::filesystem::path installed = DataFolder();
        for (const auto& [picture, file] : BitmapFiles)
            canvas_.SetPicture(picture, LoadBitmapFile(FindBitmapFile(file, installed)));
    });
    // The catalogue and the proposal are set up after a failed load all the
    // same, so that every later command has its list and its class.
    for (const CatalogueEntry& entry : Catalogue)
        classList_->Add(entry.ClassName, entry.ControlClass);
    classList_->SelectAt(0);
    textField_->SetText(NameProposal(classList_->Text(), layout_.WidgetCounter));
}

void TForm1::ClassListChange() {
    textField_->SetText(NameProposal(classList_->Text(), layout_.WidgetCounter));
}

void TForm1::Exit1Click() {
    if (messages_.Confirm("Are you sure"))
        QApplication::exit(1);
}

void TForm1::OutputMOTIF1Click() {
    OutputMOTIF(SaveDialog1, messages_, layout_.Widgets, canvas_, [this] {
        return ParentSize{CreationArea->width(), CreationArea->height()};
    });
}

void TForm1::OutputAthena1Click() {
    OutputAthena(AthenaSaveDialog, messages_, layout_.Widgets, canvas_, [this] {
        return ParentSize{CreationArea->width(), CreationArea->height()};
    });
}

void TForm1::OutPutTcltk1Click() {
    OutputTclTk(TclTkSaveDialog, messages_, layout_.Widgets, canvas_, [this] {
        return ParentSize{CreationArea->width(), CreationArea->height()};
    });
}

// The preview's size is the layout area's size at this moment.
void TForm1::Test1Click() {
    QtControlFactory factory(*this);
    OpenTestForm(factory, layout_.Widgets, canvas_.TextHeight("azer"), CreationArea->width(),
                 CreationArea->height());
}

void TForm1::Image1MouseDown(ShiftState shift, Int16 x, Int16 y) {
    editor_->Press(shift, x, y);
}

void TForm1::Image1MouseMove(ShiftState shift, Int16 x, Int16 y) {
    editor_->Move(shift, x, y);
}

void TForm1::Image1MouseUp(Int16 x, Int16 y) {
    editor_->Release(x, y);
}

void TForm1::Button1Click() {
    editor_->Rename();
}

void TForm1::Button2Click() {
    editor_->Delete();
}

void TForm1::New1Click() {
    if (editor_->New())
        document_->Emptied();
}

void TForm1::Refresh1Click() {
    editor_->Refresh();
}

// Greyed entries also keep their shortcuts from acting.
void TForm1::ShowHistory() {
    Undo1->setEnabled(editor_->CanUndo());
    Redo1->setEnabled(editor_->CanRedo());
}

// Ctrl+Z and the redo keys reach these only where the focused control does not take
// them for itself: the text field undoes its own typing while it has some.
void TForm1::Undo1Click() {
    editor_->Undo();
}

void TForm1::Redo1Click() {
    editor_->Redo();
}

void TForm1::Open1Click() {
    document_->Open();
}

void TForm1::Save1Click() {
    document_->Save();
}

void TForm1::SaveAs1Click() {
    document_->SaveAs();
}

void TForm1::OpenLayoutFile(const std::string& path) {
    Handle([&] { document_->OpenFile(path); });
}

void TForm1::closeEvent(QCloseEvent* event) {
    event->accept();
    QApplication::exit(0);
}

} // namespace vorlentia
