#include "QtPreviewForm.h"
#include "EmptyCaption.h"
#include "Latin1.h"
#include "preview/ItemSize.h"
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>
#include <stdexcept>

namespace vorlentia {

namespace {

constexpr QSize NewCheckBoxSize(CheckBoxItemSize.Width, CheckBoxItemSize.Height);
constexpr QSize NewRadioButtonSize(RadioButtonItemSize.Width, RadioButtonItemSize.Height);

// A plain rectangle: black outline, white inside.
QFrame* NewShape(QWidget& parent) {
    auto* shape = new QFrame(&parent);
    shape->setFrameStyle(QFrame::Box | QFrame::Plain);
    shape->setLineWidth(1);
    QPalette palette = shape->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    shape->setPalette(palette);
    shape->setAutoFillBackground(true);
    return shape;
}

QWidget& NewControl(ClassId kind, QWidget& parent) {
    switch (kind) {
    case ClassId::Button:
        return *new QPushButton(&parent);
    case ClassId::CheckBox: {
        auto* box = new QCheckBox(&parent);
        box->resize(NewCheckBoxSize);
        return *box;
    }
    case ClassId::DrawingArea:
        return *NewShape(parent);
    case ClassId::Edit:
        return *new QLineEdit(&parent);
    case ClassId::EditMultiLine:
        return *new QPlainTextEdit(&parent);
    case ClassId::Label: {
        // The caption as typed, never read as markup.
        auto* label = new QLabel(&parent);
        label->setTextFormat(Qt::PlainText);
        return *label;
    }
    case ClassId::ListBox:
        return *new QListWidget(&parent);
    case ClassId::RadioButton: {
        // Radio buttons are exclusive among siblings, so all of one preview form one group.
        auto* radio = new QRadioButton(&parent);
        radio->resize(NewRadioButtonSize);
        return *radio;
    }
    }
    throw std::logic_error("unknown control kind");
}

} // namespace

QtPreviewControl::QtPreviewControl(ClassId kind, QWidget& parent)
    : kind_(kind), widget_(NewControl(kind, parent)) {}

void QtPreviewControl::SetLeft(Int16 left) {
    widget_.move(left, widget_.y());
}

void QtPreviewControl::SetTop(Int16 top) {
    widget_.move(widget_.x(), top);
}

void QtPreviewControl::SetHeight(Int16 height) {
    widget_.resize(widget_.width(), std::max<int>(height, 0));
}

void QtPreviewControl::SetWidth(Int16 width) {
    widget_.resize(std::max<int>(width, 0), widget_.height());
}

void QtPreviewControl::SetText(std::string_view text) {
    text_ = text;
    const QString caption = FromLatin1(text);
    switch (kind_) {
    case ClassId::Button:
    case ClassId::CheckBox:
    case ClassId::RadioButton:
        static_cast<QAbstractButton&>(widget_).setText(caption);
        return;
    case ClassId::Label:
        static_cast<QLabel&>(widget_).setText(caption);
        return;
    case ClassId::Edit:
        static_cast<QLineEdit&>(widget_).setText(caption);
        return;
    case ClassId::EditMultiLine:
        static_cast<QPlainTextEdit&>(widget_).setPlainText(caption);
        return;
    case ClassId::DrawingArea:
    case ClassId::ListBox:
        return;
    }
}

// A mnemonic is Qt's "&" before its letter, every other "&" doubled; Return and
// Escape are shortcuts of the form, which a disabled button leaves unanswered.
void QtPreviewControl::SetKeys(bool sensitive, int mnemonic, ButtonRole role) {
    widget_.setEnabled(sensitive);
    if (kind_ != ClassId::Button)
        return;
    auto& button = static_cast<QPushButton&>(widget_);
    if (mnemonic >= 0) {
        QString caption = FromLatin1(text_).replace(u'&', QStringLiteral("&&"));
        const auto before = FromLatin1(std::string_view(text_).substr(0, std::size_t(mnemonic)));
        caption.insert(before.size() + before.count(u'&'), u'&');
        button.setText(caption);
    }
    if (role == ButtonRole::None)
        return;
    const QList<QKeySequence> keys = role == ButtonRole::Default
                                         ? QList<QKeySequence>{Qt::Key_Return, Qt::Key_Enter}
                                         : QList<QKeySequence>{Qt::Key_Escape};
    for (const QKeySequence& key : keys) {
        auto* shortcut = new QShortcut(key, &button);
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, &button, [&button] {
            if (button.isEnabled())
                button.click();
        });
    }
}

void QtPreviewControl::Anchor(Anchors anchors, ControlBox laidOut) {
    anchoring_ = Anchoring{anchors, laidOut};
}

void QtPreviewControl::Follow(ParentSize area, ParentSize size) {
    if (!anchoring_)
        return;
    const ControlBox box = FollowAnchors(anchoring_->LaidOut, anchoring_->Sides, area, size);
    widget_.setGeometry(box.Left, box.Top, std::max(box.Width, 0), std::max(box.Height, 0));
}

QtPreviewForm::QtPreviewForm(QWidget& owner, int outerWidth, int outerHeight)
    : QWidget(&owner, Qt::Window), area_{outerWidth, outerHeight},
      scrollArea_(new QScrollArea(this)), clientArea_(new QWidget) {
    setObjectName(QStringLiteral("TestForm"));
    // A closed preview is never shown again: it goes, with its controls, when closed.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* fill = new QVBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(scrollArea_);
    scrollArea_->setFrameShape(QFrame::NoFrame);
    // Tab goes round the controls alone, in list order.
    scrollArea_->setFocusPolicy(Qt::NoFocus);
    scrollArea_->setWidgetResizable(true);
    scrollArea_->setWidget(clientArea_);
    scrollArea_->viewport()->installEventFilter(this);

    // The window system adds the same frame to this window as to the shown main
    // window (none without a window manager); the client area gets the rest.
    const QSize frame = owner.frameGeometry().size() - owner.size();
    resize(QSize(outerWidth, outerHeight) - frame);
    move(0, 0);
}

QtPreviewForm::~QtPreviewForm() = default;

PreviewControl& QtPreviewForm::MakeControl(ClassId kind) {
    return *controls_.emplace_back(std::make_unique<QtPreviewControl>(kind, *clientArea_));
}

// Up to the right and bottom edges of the farthest controls.
QSize QtPreviewForm::Extent() const {
    QSize extent(0, 0);
    for (const auto& control : controls_) {
        const QRect place = control->Widget().geometry();
        extent = extent.expandedTo(QSize(place.x() + place.width(), place.y() + place.height()));
    }
    return extent;
}

// The client area shown, without the scroll bars, is the dialog's size.
bool QtPreviewForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == scrollArea_->viewport() && event->type() == QEvent::Resize)
        PlaceAnchored();
    return QWidget::eventFilter(watched, event);
}

void QtPreviewForm::PlaceAnchored() {
    const QSize shown = scrollArea_->viewport()->size();
    for (const auto& control : controls_)
        control->Follow(area_, {shown.width(), shown.height()});
    clientArea_->setMinimumSize(Extent());
}

void QtPreviewForm::Show() {
    PlaceAnchored();
    // The caption goes on the window's own QWindow: QWidget::winId() would mark the
    // preview native, and Qt then gives every child widget of its owner, the main
    // window's menu bar and client area, an X window of its own.
    create();
    GiveEmptyCaption(*windowHandle());
    show();
    raise();
    activateWindow();
}

} // namespace vorlentia
