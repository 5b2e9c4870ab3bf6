#include "PropertiesWindow.h"
#include "ToolWindowPlace.h"
#include "model/Text.h"
#include "qt/Latin1.h"
#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSignalBlocker>
#include <QSpinBox>
#include <utility>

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
    AddAnchors();
    itemsLabel_ = new QLabel(QStringLiteral("Items:"), this);
    items_ = new QLabel(this);
    items_->setObjectName(QStringLiteral("propertyItems"));
    form_->addRow(itemsLabel_, items_);
    setTabOrder(text_, left_);
    setTabOrder(left_, top_);
    setTabOrder(top_, width_);
    setTabOrder(width_, height_);
    QWidget* previous = height_;
    for (QCheckBox* box : anchors_)
        setTabOrder(std::exchange(previous, box), box);
    Show(nullptr, 0);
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

void PropertiesWindow::AddAnchors() {
    const std::pair<const char*, const char*> sides[] = {{"Left", "propertyAnchorLeft"},
                                                         {"Top", "propertyAnchorTop"},
                                                         {"Right", "propertyAnchorRight"},
                                                         {"Bottom", "propertyAnchorBottom"}};
    auto* row = new QHBoxLayout;
    for (std::size_t i = 0; i < anchors_.size(); ++i) {
        anchors_[i] = new QCheckBox(QString::fromLatin1(sides[i].first), this);
        anchors_[i]->setObjectName(QString::fromLatin1(sides[i].second));
        row->addWidget(anchors_[i]);
        // clicked comes from the user alone, never from showing a widget's values.
        connect(anchors_[i], &QCheckBox::clicked, this, [this] {
            if (OnAnchors)
                OnAnchors(CheckedAnchors());
        });
    }
    form_->addRow(QStringLiteral("Anchors:"), row);
}

Anchors PropertiesWindow::CheckedAnchors() const {
    return {anchors_[0]->isChecked(), anchors_[1]->isChecked(), anchors_[2]->isChecked(),
            anchors_[3]->isChecked()};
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
    const Anchors anchors = shown ? widget->Anchored : Anchors{false, false, false, false};
    const bool sides[] = {anchors.Left, anchors.Top, anchors.Right, anchors.Bottom};
    for (std::size_t i = 0; i < anchors_.size(); ++i) {
        anchors_[i]->setEnabled(shown);
        anchors_[i]->setChecked(sides[i]);
    }
    const bool itemList = shown && IsItemList(*widget);
    itemsLabel_->setVisible(itemList);
    items_->setVisible(itemList);
    items_->setText(itemList ? QString::number(ItemCount(*widget, textHeight)) : QString());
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
