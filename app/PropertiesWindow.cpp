#include "PropertiesWindow.h"
#include "ToolWindowPlace.h"
#include "model/Text.h"
#include "qt/Latin1.h"
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QSignalBlocker>
#include <QSpinBox>

namespace vorlentia {

PropertiesWindow::PropertiesWindow(QWidget& owner) : QWidget(&owner, Qt::Tool) {
    setObjectName(QStringLiteral("propertiesWindow"));
    setWindowTitle(QStringLiteral("Properties"));
    form_ = new QFormLayout(this);
    class_ = new QLabel(this);
    class_->setObjectName(QStringLiteral("propertyClass"));
    form_->addRow(QStringLiteral("Class:"), class_);
    text_ = new QLineEdit(this);
    text_->setObjectName(QStringLiteral("propertyText"));
    text_->setMaxLength(MaxTextLength);
    form_->addRow(QStringLiteral("&Text:"), text_);
    connect(text_, &QLineEdit::editingFinished, this, [this] {
        if (OnText && text_->isEnabled())
            OnText(ToLatin1(text_->text()));
    });
    left_ = AddNumber(QStringLiteral("&Left:"), "propertyLeft", Editor::Property::Left);
    top_ = AddNumber(QStringLiteral("T&op:"), "propertyTop", Editor::Property::Top);
    width_ = AddNumber(QStringLiteral("&Width:"), "propertyWidth", Editor::Property::Width);
    height_ = AddNumber(QStringLiteral("&Height:"), "propertyHeight", Editor::Property::Height);
    itemsLabel_ = new QLabel(QStringLiteral("Items:"), this);
    items_ = new QLabel(this);
    items_->setObjectName(QStringLiteral("propertyItems"));
    fitHeight_ = new QPushButton(QStringLiteral("Height for &Captions"), this);
    fitHeight_->setObjectName(QStringLiteral("propertyFitHeight"));
    connect(fitHeight_, &QPushButton::clicked, this, [this] {
        if (OnProperty)
            OnProperty(Editor::Property::Height, heightForCaptions_);
    });
    auto* count = new QHBoxLayout;
    count->addWidget(items_, 1);
    count->addWidget(fitHeight_);
    form_->addRow(itemsLabel_, count);
    captions_ = new QPlainTextEdit(this);
    captions_->setObjectName(QStringLiteral("propertyItemCaptions"));
    captions_->setTabChangesFocus(true);
    captions_->setLineWrapMode(QPlainTextEdit::NoWrap);
    captions_->installEventFilter(this);
    captionsLabel_ = new QLabel(QStringLiteral("Item ca&ptions:"), this);
    captionsLabel_->setBuddy(captions_);
    form_->addRow(captionsLabel_, captions_);
    sensitive_ = new QCheckBox(QStringLiteral("&Sensitive"), this);
    sensitive_->setObjectName(QStringLiteral("propertySensitive"));
    form_->addRow(QString(), sensitive_);
    connect(sensitive_, &QCheckBox::clicked, this, [this](bool on) {
        if (OnSensitive)
            OnSensitive(on);
    });
    mnemonic_ = new QLineEdit(this);
    mnemonic_->setObjectName(QStringLiteral("propertyMnemonic"));
    mnemonic_->setMaxLength(1);
    // A letter or digit: a key on every keyboard.
    mnemonic_->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[A-Za-z0-9]?")), mnemonic_));
    mnemonicLabel_ = new QLabel(QStringLiteral("&Mnemonic:"), this);
    mnemonicLabel_->setBuddy(mnemonic_);
    form_->addRow(mnemonicLabel_, mnemonic_);
    connect(mnemonic_, &QLineEdit::editingFinished, this, [this] {
        const std::string typed = ToLatin1(mnemonic_->text());
        if (OnMnemonic && mnemonic_->isEnabled())
            OnMnemonic(typed.empty() ? '\0' : typed[0]);
    });
    role_ = new QComboBox(this);
    role_->setObjectName(QStringLiteral("propertyRole"));
    role_->addItems({QStringLiteral("None"), QStringLiteral("Default button"),
                     QStringLiteral("Cancel button")});
    roleLabel_ = new QLabel(QStringLiteral("&Role:"), this);
    roleLabel_->setBuddy(role_);
    form_->addRow(roleLabel_, role_);
    connect(role_, &QComboBox::activated, this, [this](int index) {
        if (OnRole)
            OnRole(static_cast<ButtonRole>(index));
    });
    setTabOrder(text_, left_);
    setTabOrder(left_, top_);
    setTabOrder(top_, width_);
    setTabOrder(width_, height_);
    setTabOrder(height_, fitHeight_);
    setTabOrder(fitHeight_, captions_);
    setTabOrder(captions_, sensitive_);
    setTabOrder(sensitive_, mnemonic_);
    setTabOrder(mnemonic_, role_);
    Show(nullptr, 0);
}

// The field that has the focus is left as the window goes, while it is still
// whole, and hands nothing on.
PropertiesWindow::~PropertiesWindow() {
    OnProperty = nullptr;
    OnText = nullptr;
    OnItems = nullptr;
    OnSensitive = nullptr;
    OnMnemonic = nullptr;
    OnRole = nullptr;
    if (QWidget* field = focusWidget())
        field->clearFocus();
}

QSpinBox* PropertiesWindow::AddNumber(const QString& label, const char* objectName,
                                      Editor::Property property) {
    auto* box = new QSpinBox(this);
    box->setObjectName(QString::fromLatin1(objectName));
    box->setRange(-32768, 32767);
    form_->addRow(label, box);
    connect(box, &QSpinBox::editingFinished, this, [this, box, property] {
        if (OnProperty && box->isEnabled())
            OnProperty(property, Wrap16(box->value()));
    });
    return box;
}

void PropertiesWindow::Show(const Build* widget, Int16 textHeight) {
    const bool shown = widget != nullptr;
    for (QWidget* field : std::initializer_list<QWidget*>{text_, left_, top_, width_, height_})
        field->setEnabled(shown);
    const QSignalBlocker quietText(text_);
    class_->setText(shown ? FromLatin1(ClassNameOf(widget->WidgetClass)) : QString());
    text_->setText(shown ? FromLatin1(widget->Text) : QString());
    const std::pair<QSpinBox*, Int16> numbers[] = {
        {left_, shown ? widget->Left : Int16{0}},
        {top_, shown ? widget->Top : Int16{0}},
        {width_, shown ? widget->Width : Int16{0}},
        {height_, shown ? widget->Height : Int16{0}},
    };
    for (const auto& [box, value] : numbers) {
        const QSignalBlocker quiet(box);
        box->setValue(value);
    }
    const bool itemList = shown && IsItemList(*widget);
    itemsLabel_->setVisible(itemList);
    items_->setVisible(itemList);
    const Int16 count = itemList ? ItemCount(*widget, textHeight) : Int16{0};
    items_->setText(itemList ? QString::number(count) : QString());
    heightForCaptions_ = itemList ? HeightForItems(*widget, textHeight) : Int16{0};
    fitHeight_->setVisible(itemList);
    fitHeight_->setEnabled(itemList && !widget->Items.empty() &&
                           static_cast<std::size_t>(count) != widget->Items.size());
    captionsLabel_->setVisible(itemList);
    captions_->setVisible(itemList);
    captions_->setEnabled(itemList);
    QStringList lines;
    if (itemList)
        for (const std::string& caption : widget->Items)
            lines << FromLatin1(caption);
    if (captions_->toPlainText() != lines.join(u'\n'))
        captions_->setPlainText(lines.join(u'\n'));

    sensitive_->setEnabled(shown);
    sensitive_->setChecked(!shown || widget->Sensitive);
    const bool button = shown && widget->WidgetClass == ClassId::Button;
    for (QWidget* field :
         std::initializer_list<QWidget*>{mnemonicLabel_, mnemonic_, roleLabel_, role_})
        field->setVisible(button);
    mnemonic_->setEnabled(button);
    const QSignalBlocker quietMnemonic(mnemonic_);
    mnemonic_->setText(button && widget->Mnemonic != 0 ? QString(QChar(widget->Mnemonic))
                                                       : QString());
    role_->setCurrentIndex(button ? static_cast<int>(widget->Role) : 0);
}

bool PropertiesWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == captions_ && event->type() == QEvent::FocusOut && OnItems &&
        captions_->isEnabled())
        OnItems(ToLatin1(captions_->toPlainText()));
    return QWidget::eventFilter(watched, event);
}

void PropertiesWindow::Open() {
    if (!placed_)
        PlaceBesideOwner();
    show();
    raise();
    activateWindow();
    text_->setFocus(Qt::OtherFocusReason);
    text_->selectAll();
}

// Once only: shown again, the window opens where it was last, moved or not. Before its
// first showing its frame is not known; the owner's is the best guess.
void PropertiesWindow::PlaceBesideOwner() {
    const QWidget& owner = *parentWidget();
    adjustSize();
    const QSize frame = owner.frameGeometry().size() - owner.geometry().size();
    move(PlaceBeside(owner.frameGeometry(), size() + frame, owner.screen()->availableGeometry()));
    placed_ = true;
}

} // namespace vorlentia
