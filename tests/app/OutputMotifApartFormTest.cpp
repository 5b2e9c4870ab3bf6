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

class OutputMotifApartForm : public testing::Test {
  protected:
    // Names the creation file in the save dialog the entry opens.
    void Choose(const std::string& path) {
        const AnswerNextModal save([&](QWidget& modal) {
            auto* dialog = qobject_cast<QFileDialog*>(&modal);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->windowTitle(), "Output MOTIF, Callbacks Apart");
            auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_TRUE(QTest::qWaitFor([field] { return field->hasFocus(); }));
            field->setText(QString::fromStdString(path));
            QTest::keyClick(field, Qt::Key_Return);
        });
        Child<QAction>(form, "OutputMOTIFApart1")->trigger();
    }

    FakeMessageBoxes messages;
    MainWindow form{messages};
    TempDir dir;
};

} // namespace

// The File entry writes the creation file named and the callbacks file beside
// it, and on the next run keeps what the user wrote there.
TEST_F(OutputMotifApartForm, WritesBothFilesAndKeepsTheUsersCode) {
    Choose(dir / "dialog.c");
    EXPECT_NE(ReadFile(dir / "dialog.c").find("Creation_Widget"), std::string::npos);
    const std::string mine = "/* mine */\r\n" + ReadFile(dir / "dialog_callbacks.c");
    WriteFile(dir / "dialog_callbacks.c", mine);
    Choose(dir / "dialog.c");
    EXPECT_EQ(ReadFile(dir / "dialog_callbacks.c"), mine);
    EXPECT_TRUE(messages.warnings.empty());
    EXPECT_TRUE(messages.errors.empty());
}

// A refused callbacks file reaches the user with its name and line, and
// neither file is written.
TEST_F(OutputMotifApartForm, ARefusedCallbacksFileIsReportedAndNothingWritten) {
    WriteFile(dir / "dialog.c", "kept");
    const std::string broken = "/* vorlentia: end f_Ok */\n";
    WriteFile(dir / "dialog_callbacks.c", broken);
    Choose(dir / "dialog.c");
    EXPECT_EQ(messages.errors, std::vector<std::string>{(dir / "dialog_callbacks.c") +
                                                        ":1: the end of f_Ok without its begin"});
    EXPECT_EQ(ReadFile(dir / "dialog.c"), "kept");
    EXPECT_EQ(ReadFile(dir / "dialog_callbacks.c"), broken);
}
