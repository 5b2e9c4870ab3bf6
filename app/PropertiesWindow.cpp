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
#include <algorithm>
#include <string>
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
        if (OnText && text_->isEnabled() && (!textBlank_ || text_->isModified()))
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
    Show({}, 0);
}

QSpinBox* PropertiesWindow::AddNumber(const QString& label, const char* objectName,
                                      Editor::Property property) {
    auto* box = new QSpinBox(this);
    box->setObjectName(QString::fromLatin1(objectName));
    box->setRange(-32768, 32767);
    form_->addRow(label, box);
    connect(box, &QSpinBox::editingFinished, this, [this, box, property] {
        if (OnProperty && box->isEnabled() && std::ranges::find(blank_, box) == blank_.end())
            OnProperty(property, Wrap16(box->value()));
    });
    // Typed or stepped, a blank field has a value; Show sets values quietly.
    const auto given = [this, box] { std::erase(blank_, box); };
    connect(box, &QSpinBox::valueChanged, this, given);
    connect(box->findChild<QLineEdit*>(), &QLineEdit::textEdited, this, given);
    return box;
}

void PropertiesWindow::AddAnchors() {
    const std::pair<const char*, const char*> sides[] = {{"Left", "propertyAnchorLeft"},
                                                         {"Top", "propertyAnchorTop"},
                                                         {"Right", "propertyAnchorRight"},
                                                         {"Bottom", "propertyAnchorBottom"}};
    auto* row = new QHBoxLayout;
    for (std::size_t i = 0; i < anchors_.size(); ++i) {
        QCheckBox* box = anchors_[i] = new QCheckBox(QString::fromLatin1(sides[i].first), this);
        box->setObjectName(QString::fromLatin1(sides[i].second));
        row->addWidget(box);
        // clicked comes from the user alone, never from showing the widgets' values;
        // from a side they do not share it goes to checked.
        connect(box, &QCheckBox::clicked, this, [this, box, i] {
            if (OnAnchor)
                OnAnchor(static_cast<Editor::Side>(i), box->checkState() == Qt::Checked);
        });
    }
    form_->addRow(QStringLiteral("Anchors:"), row);
}

namespace {

// What every widget has alike, or nothing when they differ or there are none.
template <class Value, class Of>
std::optional<Value> Shared(std::span<const Build* const> widgets, Of of) {
    if (widgets.empty())
        return std::nullopt;
    const Value first = of(*widgets.front());
    for (const Build* widget : widgets.subspan(1))
        if (of(*widget) != first)
            return std::nullopt;
    return first;
}

} // namespace

void PropertiesWindow::Show(std::span<const Build* const> widgets, Int16 textHeight) {
    const bool shown = !widgets.empty();
    for (QWidget* field : std::initializer_list<QWidget*>{text_, left_, top_, width_, height_})
        field->setEnabled(shown);
    const auto className = Shared<ClassId>(widgets, [](const Build& w) { return w.WidgetClass; });
    class_->setText(className ? FromLatin1(ClassNameOf(*className)) : QString());
    const auto text = Shared<std::string>(widgets, [](const Build& w) { return w.Text; });
    const QSignalBlocker quietText(text_);
    text_->setText(text ? FromLatin1(*text) : QString());
    textBlank_ = shown && !text;
    blank_.clear();
    ShowNumber(*left_, Shared<Int16>(widgets, [](const Build& w) { return w.Left; }));
    ShowNumber(*top_, Shared<Int16>(widgets, [](const Build& w) { return w.Top; }));
    ShowNumber(*width_, Shared<Int16>(widgets, [](const Build& w) { return w.Width; }));
    ShowNumber(*height_, Shared<Int16>(widgets, [](const Build& w) { return w.Height; }));
    const bool itemLists =
        shown && std::ranges::all_of(widgets, [](const Build* w) { return IsItemList(*w); });
    const auto items =
        itemLists ? Shared<Int16>(widgets, [&](const Build& w) { return ItemCount(w, textHeight); })
                  : std::nullopt;
    ShowAnchors(widgets);
    itemsLabel_->setVisible(itemLists);
    items_->setVisible(itemLists);
    items_->setText(items ? QString::number(*items) : QString());
}

// A side some of the widgets are anchored to and some not is partly checked.
void PropertiesWindow::ShowAnchors(std::span<const Build* const> widgets) {
    constexpr bool Anchors::*Sides[] = {&Anchors::Left, &Anchors::Top, &Anchors::Right,
                                        &Anchors::Bottom};
    for (std::size_t i = 0; i < anchors_.size(); ++i) {
        const auto side =
            Shared<bool>(widgets, [&](const Build& w) { return w.Anchored.*Sides[i]; });
        QCheckBox& box = *anchors_[i];
        box.setEnabled(!widgets.empty());
        // Partly checked makes the box tristate; a shared side's box is checked or not.
        box.setTristate(false);
        box.setCheckState(!side   ? (widgets.empty() ? Qt::Unchecked : Qt::PartiallyChecked)
                          : *side ? Qt::Checked
                                  : Qt::Unchecked);
    }
}

// A value not shared shows as an empty field.
void PropertiesWindow::ShowNumber(QSpinBox& box, std::optional<Int16> value) {
    const QSignalBlocker quiet(box);
    box.setValue(value.value_or(0));
    if (value || !box.isEnabled())
        return;
    box.findChild<QLineEdit*>()->clear();
    blank_.push_back(&box);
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
