#pragma once
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>

namespace vorlentia {

// Answers the next modal window with `answer` as soon as it is up. When none
// comes, or one is still open once the watchdog runs out, the test fails and
// the open modal windows are closed, so that a broken test ends at once
// instead of hanging until its timeout.
class AnswerNextModal {
  public:
    explicit AnswerNextModal(std::function<void(QWidget&)> answer,
                             std::chrono::milliseconds watchdog = std::chrono::seconds(10))
        : answer_(std::move(answer)) {
        // An interval of 0 polls once per pass of whichever event loop runs, the
        // modal window's own included.
        QObject::connect(&poll_, &QTimer::timeout, [this] { Poll(); });
        poll_.start(0);
        watchdog_.setSingleShot(true);
        QObject::connect(&watchdog_, &QTimer::timeout, [this] { Expire(); });
        watchdog_.start(watchdog);
    }
    AnswerNextModal(const AnswerNextModal&) = delete;
    AnswerNextModal& operator=(const AnswerNextModal&) = delete;
    ~AnswerNextModal() {
        if (!answered_)
            ADD_FAILURE() << "no modal window came";
    }

  private:
    void Poll() {
        QWidget* open = QApplication::activeModalWidget();
        if (!open)
            return;
        poll_.stop();
        answered_ = true;
        window_ = open;
        answer_(*open);
    }
    // Closes the window that was answered, or else whichever modal window is up.
    void Expire() {
        poll_.stop();
        QWidget* open = answered_ ? window_.data() : QApplication::activeModalWidget();
        if (!answered_)
            ADD_FAILURE() << "no modal window came before the watchdog ran out";
        answered_ = true;
        if (!open || !open->isVisible())
            return;
        ADD_FAILURE() << "a modal window stayed open: " << open->metaObject()->className() << " \""
                      << open->windowTitle().toStdString() << "\"";
        if (auto* dialog = qobject_cast<QDialog*>(open))
            dialog->reject();
        else
            open->close();
    }

    std::function<void(QWidget&)> answer_;
    QTimer poll_;
    QTimer watchdog_;
    QPointer<QWidget> window_;
    bool answered_ = false;
};

// Clicks the message box's button with this caption; fails when the modal
// window is no message box or has no such button.
inline void PressButton(QWidget& modal, const QString& caption) {
    auto* box = qobject_cast<QMessageBox*>(&modal);
    ASSERT_NE(box, nullptr) << "the modal window is a " << modal.metaObject()->className();
    for (QAbstractButton* button : box->buttons())
        if (button->text() == caption)
            return button->click();
    ADD_FAILURE() << "the box has no button " << caption.toStdString();
}

} // namespace vorlentia
