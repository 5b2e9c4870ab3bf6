/*
 * Drives the main window's Tcl/Tk and Motif output commands through the save dialog and checks the
 * files and messages that result. Choose arranges the answer to the dialog, triggers the action
 * and hands back the name the dialog offered. The results are then read from a temporary folder,
 * or from the fake message boxes that record what the user would be told.
 */
#include "app/MainWindow.h"
#include "support/Child.h"
#include "support/FakeMessageBoxes.h"
#include "support/NextModal.h"
#include "support/TempDir.h"
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace vorlentia;

namespace {

class OutputTclTkForm : public testing::Test {
  protected:
    // Chooses the name in the save dialog the action opens (an empty name keeps
    // what the dialog offers), then the command runs; returns what was offered.
    std::string Choose(QAction* action, const std::string& path) {
        std::string offered;
        // Set up before the trigger, since the modal dialog would otherwise wait with nobody to
        // answer it.
        const AnswerNextModal save([&](QWidget& modal) {
            auto* dialog = qobject_cast<QFileDialog*>(&modal);
            ASSERT_NE(dialog, nullptr);
            auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_TRUE(QTest::qWaitFor([field] { return field->hasFocus(); }));
            offered = field->text().toStdString();
            if (!path.empty())
                field->setText(QString::fromStdString(path));
            QTest::keyClick(field, Qt::Key_Return);
        });
        action->trigger();
        return offered;
    }

    FakeMessageBoxes messages;
    MainWindow form{messages};
    QAction* outputMotifAction = Child<QAction>(form, "OutputMOTIF1");
    QAction* outputTclTkAction = Child<QAction>(form, "OutPutTcltk1");
    TempDir dir;
};

} // namespace

TEST_F(OutputTclTkForm, WritesTheScriptWithTheCreationAreaSize) {
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    Choose(outputTclTkAction, dir / "dialog.tcl");
    const std::string script = ReadFile(dir / "dialog.tcl");
    EXPECT_TRUE(script.starts_with("package require Tk 8.6\n")) << script;
    EXPECT_NE(script.find("    $father configure -width 420 -height 218\n"), std::string::npos);
    EXPECT_TRUE(messages.warnings.empty());
}

TEST_F(OutputTclTkForm, EachOutputOffersTheNameItWasGivenLast) {
    Choose(outputTclTkAction, dir / "dialog.tcl");
    Choose(outputMotifAction, dir / "dialog.c");
    // The empty name accepts the offer. Alternating the two actions shows that neither output's
    // name replaces the other's, and the offer is the bare name without its folder.
    EXPECT_EQ(Choose(outputTclTkAction, ""), "dialog.tcl");
    EXPECT_EQ(Choose(outputMotifAction, ""), "dialog.c");
    EXPECT_TRUE(ReadFile(dir / "dialog.tcl").starts_with("package require Tk 8.6\n"));
    EXPECT_TRUE(ReadFile(dir / "dialog.c").starts_with("typedef struct dialog {"));
}

TEST_F(OutputTclTkForm, FailuresReachTheUser) {
    Choose(outputTclTkAction, dir / "missing/dialog.tcl");
    EXPECT_EQ(messages.warnings, std::vector<std::string>{"error file"});
    // On Linux /dev/full can be opened but refuses written bytes for lack of space, so this
    // failure comes later than that of the missing folder.
    Choose(outputTclTkAction, "/dev/full");
    EXPECT_EQ(messages.errors, std::vector<std::string>{"Disk full"});
}
