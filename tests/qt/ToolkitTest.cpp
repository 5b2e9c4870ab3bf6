/*
 * Checks how program names and text are turned into what the user sees: the application title, the
 * Latin-1 conversion in both directions, and the message boxes. The box tests share one path:
 * AnswerNextBox is set up first, then the call that opens the box is made, and the handler copies
 * the box's contents into a Shown and answers it. The expectations on Shown run only after that
 * call has returned.
 */
#include "ports/ApplicationTitle.h"
#include "qt/Latin1.h"
#include "qt/QtMessageBoxes.h"
#include "support/NextModal.h"
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>
#include <string>

using namespace vorlentia;

TEST(ApplicationTitle, IsFileNameWithFirstLetterUpperAndTheRestLower) {
    EXPECT_EQ(ApplicationTitle("/usr/local/bin/vorlentia"), "Vorlentia");
    EXPECT_EQ(ApplicationTitle("VORLENTIA.EXE"), "Vorlentia");
    // The name is cut at its first dot, not its last, so "my.tool.bin" gives "My" rather than
    // "My.tool".
    EXPECT_EQ(ApplicationTitle("build/my.tool.bin"), "My");
}

TEST(Latin1, OneCharacterOnScreenIsOneByte) {
    EXPECT_EQ(ToLatin1(QString::fromUtf8("Caf\u00e9")), "Caf\xe9");
    EXPECT_EQ(ToLatin1(QString::fromUtf8("\u20ac5")), "?5");
    // The emoji takes two UTF-16 units in a QString, yet must give a single "?", or the byte count
    // would no longer match the characters on screen.
    EXPECT_EQ(ToLatin1(QString::fromUtf8("a\U0001F600b")), "a?b");
    EXPECT_EQ(FromLatin1("\xe9t\xe9"), QString::fromUtf8("\u00e9t\u00e9"));
}

namespace {

// What a message box showed, read just before it is answered.
struct Shown {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
};

// Answers the next message box with the button whose caption is `press`
// (or closes it when empty), recording what it showed.
AnswerNextModal AnswerNextBox(Shown& shown, const QString& press) {
    // `shown` is captured by reference and so must outlive the handler, while `press` is copied
    // because the handler runs after this function has returned.
    return AnswerNextModal([&shown, press](QWidget& modal) {
        auto* box = qobject_cast<QMessageBox*>(&modal);
        ASSERT_NE(box, nullptr);
        shown.title = box->windowTitle();
        shown.text = box->text();
        shown.icon = box->icon();
        for (QAbstractButton* button : box->buttons())
            shown.buttons << button->text();
        if (press.isEmpty())
            box->close();
        else
            PressButton(*box, press);
    });
}

} // namespace

TEST(QtMessageBoxes, WarningHasOneOkButton) {
    QtMessageBoxes messages;
    Shown shown;
    const auto answer = AnswerNextBox(shown, "&OK");
    messages.Warning("nothing selected");
    EXPECT_EQ(shown.title, "Warning");
    EXPECT_EQ(shown.text, "nothing selected");
    EXPECT_EQ(shown.icon, QMessageBox::Warning);
    EXPECT_EQ(shown.buttons, QStringList{"&OK"});
}

TEST(QtMessageBoxes, OnlyYesIsConsentAndClosingIsNo) {
    QtMessageBoxes messages;
    struct Case {
        QString press;
        bool consent;
    };
    // The empty caption makes the handler close the box without pressing a button, which must
    // count as a refusal.
    for (const Case& c : {Case{"&Yes", true}, Case{"&No", false}, Case{"", false}}) {
        Shown shown;
        // Has to come before Confirm, which does not return until the box is answered.
        const auto answer = AnswerNextBox(shown, c.press);
        EXPECT_EQ(messages.Confirm("Are you sure"), c.consent) << c.press.toStdString();
        EXPECT_EQ(shown.title, "Warning");
        EXPECT_EQ(shown.text, "Are you sure");
        EXPECT_EQ(shown.icon, QMessageBox::Warning);
        EXPECT_EQ(shown.buttons, (QStringList{"&Yes", "&No"}));
    }
}

TEST(QtMessageBoxes, ErrorReportHasStopIconAndEndsWithFullStop) {
    QtMessageBoxes messages;
    Shown shown;
    const auto answer = AnswerNextBox(shown, "OK");
    messages.ErrorReport("Cannot open file radio.bmp");
    EXPECT_EQ(shown.title, "Qt_test");
    // The full stop is added by ErrorReport; the message passed in has none.
    EXPECT_EQ(shown.text, "Cannot open file radio.bmp.");
    EXPECT_EQ(shown.icon, QMessageBox::Critical);
    EXPECT_EQ(shown.buttons, QStringList{"OK"});
}

// A file name and what a file held come in UTF-8, whatever the canvas's texts are in.
TEST(QtMessageBoxes, ShowTheirTextInUtf8) {
    QtMessageBoxes messages;
    // UTF-8 spells each accented letter in two bytes, so reading this path as Latin-1 would show
    // two characters for each and fail the comparison.
    const std::string path = "/home/zo\xc3\xab/caf\xc3\xa9.vlt";
    const QString shownPath = QString::fromUtf8("/home/zo\u00eb/caf\u00e9.vlt");
    struct Case {
        QString press;
        std::function<void()> show;
        QString text;
    };
    // Each caption must match a button of the box its call opens.
    const Case cases[] = {
        {"&OK", [&] { messages.Warning(path); }, shownPath},
        {"&Yes", [&] { messages.Confirm(path); }, shownPath},
        {"&Save", [&] { messages.AskToSave("Save changes to " + path + "?"); },
         "Save changes to " + shownPath + "?"},
        {"OK",
         [&] { messages.ErrorReport("Cannot open " + path + ": unknown class \"\xe2\x82\xac\""); },
         "Cannot open " + shownPath + QString::fromUtf8(": unknown class \"\u20ac\".")},
    };
    for (const Case& c : cases) {
        Shown shown;
        const auto answer = AnswerNextBox(shown, c.press);
        c.show();
        EXPECT_EQ(shown.text.toStdString(), c.text.toStdString()) << c.press.toStdString();
    }
}
