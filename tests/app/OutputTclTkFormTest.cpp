#include "app/TForm1.h"
#include "support/FakeMessageBoxes.h"
#include "support/MenuEntry.h"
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
    TForm1 form{messages};
    TempDir dir;
};

} // namespace

TEST_F(OutputTclTkForm, WritesTheScriptWithTheCreationAreaSize) {
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    Choose(MenuEntry(*form.File1, "OutPut Tcl-tk"), dir / "dialog.tcl");
    const std::string script = ReadFile(dir / "dialog.tcl");
    EXPECT_TRUE(script.starts_with("package require Tk 8.6\n")) << script;
    EXPECT_NE(script.find("    $father configure -width 420 -height 218\n"), std::string::npos);
    EXPECT_TRUE(messages.warnings.empty());
}

TEST_F(OutputTclTkForm, EachOutputOffersTheNameItWasGivenLast) {
    Choose(MenuEntry(*form.File1, "OutPut Tcl-tk"), dir / "dialog.tcl");
    Choose(MenuEntry(*form.File1, "Output MOTIF"), dir / "dialog.c");
    EXPECT_EQ(Choose(MenuEntry(*form.File1, "OutPut Tcl-tk"), ""), "dialog.tcl");
    EXPECT_EQ(Choose(MenuEntry(*form.File1, "Output MOTIF"), ""), "dialog.c");
    EXPECT_TRUE(ReadFile(dir / "dialog.tcl").starts_with("package require Tk 8.6\n"));
    EXPECT_TRUE(ReadFile(dir / "dialog.c").starts_with("typedef struct dialog {"));
}

TEST_F(OutputTclTkForm, FailuresReachTheUser) {
    Choose(MenuEntry(*form.File1, "OutPut Tcl-tk"), dir / "missing/dialog.tcl");
    EXPECT_EQ(messages.warnings, std::vector<std::string>{"error file"});
    Choose(MenuEntry(*form.File1, "OutPut Tcl-tk"), "/dev/full");
    EXPECT_EQ(messages.errors, std::vector<std::string>{"Disk full"});
}
