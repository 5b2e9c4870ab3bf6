#include "app/MainWindow.h"
#include "layoutfile/LayoutFileIo.h"
#include "model/Catalogue.h"
#include "qt/canvas/CanvasView.h"
#include "support/Child.h"
#include "support/FakeMessageBoxes.h"
#include "support/TempDir.h"
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <random>

using namespace vorlentia;

namespace {

// Types the name into the file dialog that `command` opens, and presses Return.
void ChooseFile(const std::string& path, const std::function<void()>& command) {
    // The timer must be queued before the command runs: the dialog blocks inside `command()`, and
    // its own event loop is what fires the timer. A command that opens no dialog would leave the
    // timer pending for a later event loop.
    QTimer::singleShot(0, [path] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // fileNameEdit is the name Qt gives the line edit in its own, non-native file dialog.
        auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        field->setText(QString::fromStdString(path));
        QTest::keyClick(field, Qt::Key_Return);
    });
    command();
}

// Returns the generated C text, so two layouts can be compared by the output they produce.
std::string OutputMotif(MainWindow& form, const std::string& path) {
    ChooseFile(path, [&] { Child<QAction>(form, "OutputMOTIF1")->trigger(); });
    return ReadFile(path);
}

std::string Title(const MainWindow& form) {
    return form.windowTitle().toStdString();
}

// Whether Open asks before it replaces the layout, as it does when something is
// unsaved; the file dialog it shows otherwise is cancelled.
bool OpenAsks(QAction& open, const FakeMessageBoxes& messages) {
    // The list of confirmations is only compared by length, so questions asked earlier in the test
    // don't count.
    const std::size_t asked = messages.confirmations.size();
    QTimer::singleShot(0, [] {
        if (QWidget* dialog = QApplication::activeModalWidget())
            dialog->close();
    });
    open.trigger();
    // When Open stopped at the question, no dialog ran the timer. It is flushed here, or it would
    // close the next dialog a test opens.
    QApplication::processEvents();
    return messages.confirmations.size() > asked;
}

// All byte values but zero. The counter is an int because an unsigned char could never exceed 255
// and the loop would not end.
std::string EveryByte() {
    std::string bytes;
    for (int b = 1; b <= 255; ++b)
        bytes += static_cast<char>(b);
    return bytes;
}

// Members are built in the order declared: the form takes a reference to `messages`, and the child
// pointers are looked up in the finished form. Destruction runs backwards, so the form goes before
// the messages it refers to.
class LayoutFileForm : public testing::Test {
  protected:
    LayoutFileForm() {
        form.show();
        // An EXPECT, since the ASSERT macros return from the function and can't be used in a
        // constructor.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    // Every class with every hostile text, straight into the model.
    void Compose(MainWindow& target) {
        const std::string texts[] = {"", std::string(255, 'x'), EveryByte(), "\"q\" \\b\\"};
        // Runs on across both loops, so positions and heights differ from widget to widget. The
        // first widget gets 13, 5, an empty text and height 10 + 3 = 13; the bad-file test
        // searches the saved text for those first values.
        int i = 0;
        for (const std::string& text : texts)
            for (const CatalogueEntry& entry : Catalogue) {
                ++i;
                Build& widget = target.Model().Widgets.Append(
                    NewBuild(Wrap16(i * 13), Wrap16(i * 5), text, entry.Class));
                widget.Height = Wrap16(10 + i * 3);
            }
        // Shows up after a load as the proposed name Button42.
        target.Model().WidgetCounter = 42;
    }

    // On a free spot this places a widget; on an existing one it selects and moves it. The
    // coordinates are relative to the canvas, not to the window.
    void Click(int x, int y) { QTest::mouseClick(canvasView, Qt::LeftButton, {}, QPoint(x, y)); }

    FakeMessageBoxes messages;
    MainWindow form{messages};
    QFrame* layoutArea = Child<QFrame>(form, "CreationArea");
    QLineEdit* textField = Child<QLineEdit>(form, "TextProp");
    QPushButton* renameButton = Child<QPushButton>(form, "Button1");
    CanvasView* canvasView = Child<CanvasView>(form, "Image1");
    QAction* newAction = Child<QAction>(form, "New1");
    QAction* openAction = Child<QAction>(form, "Open1");
    QAction* saveAction = Child<QAction>(form, "Save1");
    QAction* saveAsAction = Child<QAction>(form, "SaveAs1");
    QAction* undoAction = Child<QAction>(form, "Undo1");
    QAction* redoAction = Child<QAction>(form, "Redo1");
    QAction* refreshAction = Child<QAction>(form, "Refresh1");
    TempDir dir;
};

} // namespace

TEST_F(LayoutFileForm, FileMenuEntriesHaveTheirShortcuts) {
    EXPECT_EQ(openAction->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
    EXPECT_EQ(saveAction->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    EXPECT_EQ(saveAsAction->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    EXPECT_EQ(Title(form), "Vorlentia");
}

// Saved from one editor, opened in a fresh one of another size: the same C file.
TEST_F(LayoutFileForm, AnOpenedLayoutWritesTheSameMotifFileAsBeforeTheSave) {
    Compose(form);
    // Makes the drawing area differ from that of a new window, so the size checks below pass only
    // if the size travels with the file.
    form.resize(form.width() + 60, form.height() + 40);
    // Lets the resize reach the child widgets before the output is taken.
    QApplication::processEvents();
    const std::string before = OutputMotif(form, dir / "before.c");
    // The name is typed without an extension; the caption shows that .vlt was added.
    ChooseFile(dir / "hostile", [&] { saveAsAction->trigger(); });
    EXPECT_EQ(Title(form), "hostile.vlt - Vorlentia");

    FakeMessageBoxes freshMessages;
    MainWindow fresh{freshMessages};
    fresh.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fresh));
    // Goes straight to the loader, without file dialog or question.
    fresh.OpenLayoutFile(dir / "hostile.vlt");
    QApplication::processEvents();
    EXPECT_TRUE(freshMessages.errors.empty());
    EXPECT_EQ(Child<QFrame>(fresh, "CreationArea")->width(), layoutArea->width());
    EXPECT_EQ(Child<QFrame>(fresh, "CreationArea")->height(), layoutArea->height());
    EXPECT_EQ(OutputMotif(fresh, dir / "after.c"), before);
    EXPECT_FALSE(fresh.Model().HasSelection());
    EXPECT_EQ(fresh.Model().WidgetCounter, 42);
    EXPECT_EQ(Child<QLineEdit>(fresh, "TextProp")->text(), "Button42");
    EXPECT_EQ(Title(fresh), "hostile.vlt - Vorlentia");
}

TEST_F(LayoutFileForm, TheCaptionMarksUnsavedChangesOnceAFileIsUsed) {
    Click(40, 30);
    // The click changed the layout, but with no file yet the caption carries no mark.
    EXPECT_EQ(Title(form), "Vorlentia");
    ChooseFile(dir / "caption.vlt", [&] { saveAsAction->trigger(); });
    EXPECT_EQ(Title(form), "caption.vlt - Vorlentia");
    Click(45, 35); // selects and moves the widget
    EXPECT_EQ(Title(form), "*caption.vlt - Vorlentia");
    // Triggered without ChooseFile: if a dialog did open, nothing would answer it and the test
    // would hang.
    saveAction->trigger(); // to the same file, no dialog
    EXPECT_EQ(Title(form), "caption.vlt - Vorlentia");
    EXPECT_NE(ReadFile(dir / "caption.vlt").find("\"left\": 45, \"top\": 35"), std::string::npos);

    // Repainting changes nothing; a rename does.
    refreshAction->trigger();
    EXPECT_EQ(Title(form), "caption.vlt - Vorlentia");
    renameButton->click();
    EXPECT_EQ(Title(form), "*caption.vlt - Vorlentia");
    saveAction->trigger();

    // New answered No keeps the file; Yes empties the layout, which belongs to no file.
    messages.answer = false;
    // New asks even though the layout has just been saved, unlike Open.
    newAction->trigger();
    EXPECT_EQ(Title(form), "caption.vlt - Vorlentia");
    messages.answer = true;
    newAction->trigger();
    EXPECT_EQ(Title(form), "Vorlentia");
    // The emptied layout counts as unchanged, so Open goes straight to its dialog.
    EXPECT_FALSE(OpenAsks(*openAction, messages));
}

TEST_F(LayoutFileForm, OpenAsksFirstWhenThereAreUnsavedChangesAndNoKeepsTheLayout) {
    Compose(form);
    const std::string layout = dir / "other.vlt";
    ChooseFile(layout, [&] { saveAsAction->trigger(); });
    // Unchanged: no question.
    ChooseFile(layout, [&] { openAction->trigger(); });
    EXPECT_TRUE(messages.confirmations.empty());

    // Hits a free spot and adds one widget, which is not in the saved file.
    Click(790, 390);
    const std::size_t count = form.Model().Widgets.Count();
    messages.answer = false;
    bool dialogOpened = false;
    // Only watches for a dialog and closes it, so that a wrong one fails the test instead of
    // blocking it.
    QTimer::singleShot(0, [&] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            dialogOpened = true;
            dialog->close();
        }
    });
    openAction->trigger();
    // Runs the timer if no dialog did. Left pending, it would close the dialog that ChooseFile
    // opens below.
    QApplication::processEvents();
    EXPECT_EQ(messages.confirmations, std::vector<std::string>{"Are you sure"});
    EXPECT_FALSE(dialogOpened);
    EXPECT_EQ(form.Model().Widgets.Count(), count);
    EXPECT_EQ(Title(form), "*other.vlt - Vorlentia");

    messages.answer = true;
    ChooseFile(layout, [&] { openAction->trigger(); });
    // The file was saved before the click, so loading it again drops exactly the clicked widget.
    EXPECT_EQ(form.Model().Widgets.Count(), count - 1);
    EXPECT_EQ(Title(form), "other.vlt - Vorlentia");
}

TEST_F(LayoutFileForm, SaveAsAsksBeforeReplacingAFile) {
    WriteFile(dir / "taken.vlt", "kept");
    bool asked = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        field->setText(QString::fromStdString(dir / "taken.vlt"));
        // Queued before the key press, because Return opens the question inside `keyClick`, which
        // doesn't return until the question is answered.
        QTimer::singleShot(0, [&, dialog] {
            auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(question, nullptr);
            asked = true;
            question->button(QMessageBox::No)->click();
            // After No the file dialog is still open and has to be cancelled, or `trigger()` would
            // never return. With the dialog as context, the call is dropped if the dialog is
            // already gone.
            QTimer::singleShot(0, dialog, &QFileDialog::reject);
        });
        QTest::keyClick(field, Qt::Key_Return);
    });
    saveAsAction->trigger();
    EXPECT_TRUE(asked);
    EXPECT_EQ(ReadFile(dir / "taken.vlt"), "kept");
    EXPECT_EQ(Title(form), "Vorlentia");
}

TEST_F(LayoutFileForm, ABadFileIsReportedAndTheLayoutStaysAsItWas) {
    Compose(form);
    ChooseFile(dir / "good.vlt", [&] { saveAsAction->trigger(); });
    // Leaves an unsaved change, so the caption and output checks below can tell whether a failed
    // load touched it.
    Click(790, 390);
    const std::string before = OutputMotif(form, dir / "before.c");
    const std::string proposal = textField->text().toStdString();

    std::string noise(1 << 20, '\0');
    // The fixed seed gives the same noise on each run.
    std::mt19937 random(3);
    for (char& c : noise)
        c = static_cast<char>(random());
    const std::string good = ReadFile(dir / "good.vlt");
    // Changes the first match in a copy of the good file, which lies in widget 1 for the widget
    // cases. `from` must occur in the file: otherwise `find` gives npos and `replace` throws.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        return text.replace(text.find(from), from.size(), to);
    };
    // One broken file and the start of the message it must produce. Where the exact position
    // depends on the content, as with the halved file, the expected text stops early.
    struct Case {
        std::string text;
        std::string message; // after the file name
    };
    const Case cases[] = {
        {"", ": line 1, column 1: syntax error while parsing value"},
        {"not json", ": line 1, column 2: syntax error while parsing value"},
        {good.substr(0, good.size() / 2), ": line "},
        {replaced("\"left\": 13", "\"left\": 40000"),
         ": widget 1: \"left\": 40000 is outside -32768..32767"},
        {replaced("\"Drawing Area\"", "\"Slider\""), ": widget 1: \"class\": unknown class"},
        {replaced("\"text\": \"\"", "\"text\": \"\xe2\x82\xac\""),
         ": widget 1: \"text\": character U+20AC is not in Latin-1"},
        {replaced("\"version\": 1", "\"version\": 3"), ": made by a newer Vorlentia"},
        {noise, ": line 1, column "},
    };
    for (const Case& c : cases) {
        WriteFile(dir / "bad.vlt", c.text);
        messages.errors.clear();
        form.OpenLayoutFile(dir / "bad.vlt");
        ASSERT_EQ(messages.errors.size(), 1u);
        // `rfind` with position 0 tests for a prefix: it returns 0 only if the message starts with
        // the text. The `/` binds tighter than `+`, so the path is joined first.
        EXPECT_EQ(messages.errors[0].rfind("Cannot open " + dir / "bad.vlt" + c.message, 0), 0u)
            << messages.errors[0];
        EXPECT_EQ(Title(form), "*good.vlt - Vorlentia");
        EXPECT_EQ(textField->text().toStdString(), proposal);
    }
    EXPECT_EQ(OutputMotif(form, dir / "after.c"), before);
}

// Each file command names what it did not do and the file.
TEST_F(LayoutFileForm, AFailedCommandIsReportedWithItsActionAndFile) {
    // The click below leaves an unsaved change, so Open asks first and needs a Yes to reach its
    // dialog.
    messages.answer = true;
    Click(40, 30);
    WriteFile(dir / "bad.vlt", "not json");
    const std::string missing = dir / "missing/dialog.vlt";
    ChooseFile(missing, [&] { saveAsAction->trigger(); });
    // The failed Save As did not give the layout a file, so plain Save asks for a name again.
    ChooseFile(missing, [&] { saveAction->trigger(); });
    ChooseFile(dir / "bad.vlt", [&] { openAction->trigger(); });
    form.OpenLayoutFile("missing.vlt");
    const std::string expected[] = {
        "Cannot save " + missing + ": File not found",
        "Cannot save " + missing + ": File not found",
        "Cannot open " + dir / "bad.vlt" + ": line 1, column 2: ",
        "Cannot open missing.vlt: File not found",
    };
    ASSERT_EQ(messages.errors.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(messages.errors[i].rfind(expected[i], 0), 0u) << messages.errors[i];
}

TEST_F(LayoutFileForm, AFailedSaveKeepsTheFileAndTheMark) {
    Click(40, 30);
    ChooseFile(dir / "a.vlt", [&] { saveAsAction->trigger(); });
    Click(45, 35);
    std::filesystem::remove(dir / "a.vlt");
    // A directory under the file's name makes the write fail. The reason after the colon is left
    // unchecked.
    std::filesystem::create_directory(dir / "a.vlt");
    saveAction->trigger();
    ASSERT_EQ(messages.errors.size(), 1u);
    EXPECT_EQ(messages.errors[0].rfind("Cannot save " + dir / "a.vlt: ", 0), 0u)
        << messages.errors[0];
    EXPECT_EQ(Title(form), "*a.vlt - Vorlentia");
}

// The unsaved mark follows the history: undone back to the state last saved, the
// caption is clean again. Opening a file starts a fresh history, so nothing brings an
// older layout back under its name.
TEST_F(LayoutFileForm, UndoBackToTheSavedStateClearsTheMarkAndNeverUndoesAnOpen) {
    Click(40, 30);
    ChooseFile(dir / "a.vlt", [&] { saveAsAction->trigger(); });
    Click(45, 35);
    EXPECT_EQ(Title(form), "*a.vlt - Vorlentia");
    undoAction->trigger();
    EXPECT_EQ(Title(form), "a.vlt - Vorlentia");
    redoAction->trigger();
    EXPECT_EQ(Title(form), "*a.vlt - Vorlentia");
    // Saved so that Open below has nothing to ask about.
    saveAction->trigger();

    WidgetList other;
    other.Append(NewBuild(200, 100, "Other", ClassId::Label));
    other.Append(NewBuild(300, 100, "More", ClassId::Button));
    // Written directly from a separate list, so the form's own layout and history are not
    // involved.
    SaveLayoutFile(dir / "b.vlt", {420, 218, 16, 9}, other);
    ChooseFile(dir / "b.vlt", [&] { openAction->trigger(); });
    ASSERT_EQ(form.Model().Widgets.Count(), 2u);
    EXPECT_EQ(Title(form), "b.vlt - Vorlentia");
    EXPECT_FALSE(undoAction->isEnabled());
    EXPECT_FALSE(redoAction->isEnabled());

    // Triggered although disabled, to show that the layout and name from before the open can't
    // come back.
    undoAction->trigger();
    EXPECT_EQ(form.Model().Widgets.Count(), 2u);
    EXPECT_EQ(Title(form), "b.vlt - Vorlentia");

    form.OpenLayoutFile(dir / "a.vlt");
    EXPECT_EQ(Title(form), "a.vlt - Vorlentia");
    EXPECT_FALSE(undoAction->isEnabled());
}

// File > New answered Yes starts a layout of no file; undone, the file and its saved
// state come back with the widgets, and Save writes to that file again.
TEST_F(LayoutFileForm, UndoingNewBringsBackTheFileAndItsSavedState) {
    Click(40, 30);
    ChooseFile(dir / "a.vlt", [&] { saveAsAction->trigger(); });
    const std::string saved = ReadFile(dir / "a.vlt");
    messages.answer = true;
    newAction->trigger();
    EXPECT_EQ(Title(form), "Vorlentia");
    // The dialog this opens is cancelled, which leaves the history as it was for the undo that
    // follows.
    EXPECT_FALSE(OpenAsks(*openAction, messages));

    undoAction->trigger();
    EXPECT_EQ(Title(form), "a.vlt - Vorlentia");
    redoAction->trigger();
    EXPECT_EQ(Title(form), "Vorlentia");
    Click(100, 100);
    // The layout made by New has no file, so Save opens a dialog here.
    ChooseFile(dir / "b.vlt", [&] { saveAction->trigger(); });
    EXPECT_EQ(Title(form), "b.vlt - Vorlentia");

    undoAction->trigger(); // the click
    // Undoing an edit keeps the current file. The mark appears because b.vlt was saved with the
    // clicked widget.
    EXPECT_EQ(Title(form), "*b.vlt - Vorlentia");
    undoAction->trigger(); // File > New
    // Stepping back over New switches the file from b.vlt to a.vlt, and the state is clean because
    // it is the one saved there.
    EXPECT_EQ(Title(form), "a.vlt - Vorlentia");
    Click(200, 100);
    EXPECT_EQ(Title(form), "*a.vlt - Vorlentia");
    saveAction->trigger();
    EXPECT_EQ(Title(form), "a.vlt - Vorlentia");
    EXPECT_NE(ReadFile(dir / "a.vlt"), saved);
    // The widget from the first click, brought back by the undo, and the one just added.
    ASSERT_EQ(form.Model().Widgets.Count(), 2u);
    EXPECT_TRUE(messages.errors.empty());
}
