#include "app/MainWindow.h"
#include "qt/canvas/CanvasView.h"
#include "support/Child.h"
#include "support/FakeMessageBoxes.h"
#include "support/MotifFiles.h"
#include "support/NextModal.h"
#include "support/TempDir.h"
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace vorlentia;

namespace {

// Types into the field key by key, as the keyboard does; QTest's key clicks
// take ASCII only.
void Type(QLineEdit& field, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&field, &press);
    }
}

class OutputMOTIFForm : public testing::Test {
  protected:
    // Chooses the name in the main window's save dialog, then the command runs.
    void OutputTo(const std::string& path) {
        const AnswerNextModal save([path](QWidget& modal) {
            auto* dialog = qobject_cast<QFileDialog*>(&modal);
            ASSERT_NE(dialog, nullptr);
            auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            // The name goes into a field that has the focus, as it has on the screen: only
            // then does the dialog drop the name it offered from its selection.
            ASSERT_TRUE(QTest::qWaitFor([field] { return field->hasFocus(); }));
            field->setText(QString::fromStdString(path));
            QTest::keyClick(field, Qt::Key_Return);
        });
        outputMotifAction->trigger();
    }

    FakeMessageBoxes messages;
    MainWindow form{messages};
    QLineEdit* textField = Child<QLineEdit>(form, "TextProp");
    CanvasView* canvasView = Child<CanvasView>(form, "Image1");
    QAction* outputMotifAction = Child<QAction>(form, "OutputMOTIF1");
    TempDir dir;
};

} // namespace

TEST_F(OutputMOTIFForm, WritesTheLayoutWithTheCreationAreaSize) {
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    OutputTo(dir / "empty.c");
    EXPECT_EQ(ReadFile(dir / "empty.c"), EmptyLayoutFile);

    form.resize(form.width() + 100, form.height() + 50);
    QApplication::processEvents();
    OutputTo(dir / "larger.c");
    const std::string larger = ReadFile(dir / "larger.c");
    EXPECT_NE(larger.find("XtSetArg(args[ac],XmWidth,520);ac++;\r\n"
                          "XtSetArg(args[ac],XmHeight,268);ac++;\r\n"),
              std::string::npos)
        << larger;
}

TEST_F(OutputMOTIFForm, FailuresReachTheUser) {
    OutputTo(dir / "missing/dialog.c");
    EXPECT_EQ(messages.warnings, std::vector<std::string>{"error file"});
    OutputTo("/dev/full");
    EXPECT_EQ(messages.errors, std::vector<std::string>{"Disk full"});
}

// One character is one byte from the text field on: the width counts characters
// and the C names hold the Latin-1 byte.
TEST_F(OutputMOTIFForm, TypedTextsReachTheFileAsOneByteACharacter) {
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    textField->clear();
    Type(*textField, QString::fromUtf8("Caf\u00e9"));
    QTest::mouseClick(canvasView, Qt::LeftButton, {}, QPoint(40, 30));
    textField->clear();
    Type(*textField, QString(255, QChar(0xe9)));
    QTest::mouseClick(canvasView, Qt::LeftButton, {}, QPoint(40, 200));
    ASSERT_EQ(form.Model().Widgets.Count(), 2u);
    EXPECT_EQ(form.Model().Widgets[0].Text, "Caf\xe9");
    EXPECT_EQ(form.Model().Widgets[0].Width, 52);
    EXPECT_EQ(form.Model().Widgets[1].Text, std::string(255, '\xe9'));
    EXPECT_EQ(form.Model().Widgets[1].Width, 2060);

    OutputTo(dir / "cafe.c");
    const std::string file = ReadFile(dir / "cafe.c");
    EXPECT_NE(file.find("w_Caf\xe9=XmCreatePushButton(father,\"Caf\xe9\",args,ac);\r\n"),
              std::string::npos)
        << file;
    EXPECT_NE(file.find("\r\nw_" + std::string(253, '\xe9') + ";\r\n"), std::string::npos);
}
