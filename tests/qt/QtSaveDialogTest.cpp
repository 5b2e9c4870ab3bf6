#include "qt/QtSaveDialog.h"
#include "support/NextModal.h"
#include "support/TempDir.h"
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

using namespace vorlentia;

namespace {

// Drives the open file dialog from the keyboard once it is shown; the
// watchdog fails a dialog still open afterwards (a question, a dialog that
// did not take the answer) instead of letting the test hang.
class DialogScript {
  public:
    explicit DialogScript(std::function<void(QFileDialog&)> steps)
        : answer_([steps](QWidget& modal) {
              auto* dialog = qobject_cast<QFileDialog*>(&modal);
              ASSERT_NE(dialog, nullptr);
              steps(*dialog);
          }) {}

  private:
    AnswerNextModal answer_;
};

QLineEdit& NameField(QFileDialog& dialog) {
    return *dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

void Type(QFileDialog& dialog, const std::string& name) {
    // Set rather than typed, so that no completion list takes the Return.
    QLineEdit& field = NameField(dialog);
    field.setText(QFile::decodeName(QByteArray::fromStdString(name)));
    QTest::keyClick(&field, Qt::Key_Return);
}

class SaveDialogTest : public testing::Test {
  protected:
    QWidget owner;
    QtSaveDialog dialog{&owner, "Output MOTIF"};
    TempDir dir;
};

} // namespace

TEST_F(SaveDialogTest, OffersTheFilterAndRemembersTheLastName) {
    dialog.SetFilter("C Motif *.c", "*.c");
    const std::string chosen = dir / "first";
    DialogScript first([&](QFileDialog& open) {
        auto* types = open.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        ASSERT_NE(types, nullptr);
        EXPECT_EQ(types->count(), 1);
        EXPECT_EQ(types->currentText().toStdString(), "C Motif *.c");
        EXPECT_EQ(open.nameFilters(), QStringList{QStringLiteral("C Motif *.c (*.c)")});
        EXPECT_TRUE(open.defaultSuffix().isEmpty());
        EXPECT_TRUE(NameField(open).text().isEmpty());
        Type(open, chosen);
    });
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.FileName(), chosen);

    DialogScript second([&](QFileDialog& open) {
        EXPECT_EQ(NameField(open).text().toStdString(), "first");
        EXPECT_EQ(QDir(open.directory()).absolutePath().toStdString(), dir.Path().string());
        QTest::keyClick(&NameField(open), Qt::Key_Escape);
    });
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(dialog.FileName(), chosen);
}

TEST_F(SaveDialogTest, TakesAnExistingFileWithoutAQuestion) {
    const std::string existing = dir / "existing.c";
    WriteFile(existing, "old");
    DialogScript script([&](QFileDialog& open) { Type(open, existing); });
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.FileName(), existing);
}

TEST_F(SaveDialogTest, PassesEightBitNamesThrough) {
    const std::string chosen = dir / "caf\xc3\xa9.c";
    DialogScript script([&](QFileDialog& open) { Type(open, chosen); });
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.FileName(), chosen);
}

// The dialog lives on after it closes. A name typed in a folder not read yet finds
// nothing to complete; once the folder has been read, no completion list may pop up over
// the owner, where it would take the next key.
TEST_F(SaveDialogTest, AFolderReadLateShowsNoCompletionsOnceTheDialogHasGone) {
    WriteFile(dir / "report.c", "");
    owner.show();
    QPointer<QFileSystemModel> folder;
    DialogScript script([&](QFileDialog& open) {
        folder = open.findChild<QFileSystemModel*>();
        QTest::keyClicks(&NameField(open), QString::fromStdString(dir / "r"));
        QTest::keyClick(&NameField(open), Qt::Key_Escape);
    });
    ASSERT_FALSE(dialog.Execute());
    ASSERT_FALSE(folder.isNull());
    QSignalSpy read(folder.data(), &QFileSystemModel::directoryLoaded);
    const QString path = QString::fromStdString(dir.Path().string());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return std::ranges::any_of(read, [&](const auto& args) { return args[0] == path; });
        },
        5000));
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    // Open again, the dialog completes names as before.
    DialogScript again([&](QFileDialog& open) {
        QTest::keyClicks(&NameField(open), QString::fromStdString(dir / "r"));
        EXPECT_NE(QApplication::activePopupWidget(), nullptr);
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QTest::keyClick(&NameField(open), Qt::Key_Escape);
    });
    EXPECT_FALSE(dialog.Execute());
}
