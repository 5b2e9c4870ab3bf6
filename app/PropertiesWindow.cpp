/*
 * Builds a form for the selected widgets and carries values both ways. Show reads the widgets
 * through Shared and fills the fields in such a way that filling one is not taken for an edit. A
 * finished edit leaves through a callback such as OnProperty or OnText; the widgets themselves are
 * not changed here. The blank flags and the blank_ list mark fields that are empty because the
 * widgets differ, and each Show renews them. The handlers consult them, so that merely passing
 * through such a field sends nothing.
 */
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
#include <algorithm>
#include <string>
#include <utility>

namespace vorlentia {

// Callbacks are looked up when a field fires, so they may be assigned after construction; while
// one is unset, its field simply hands nothing on.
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
    // editingFinished comes on Enter and on leaving the field, changed or not. setText in Show
    // clears the modified mark, so a blank field passes only after typing. Typing a letter and
    // deleting it counts as well, and hands on an empty text.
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
    fitHeight_ = new QPushButton(QStringLiteral("Height for &Captions"), this);
    fitHeight_->setObjectName(QStringLiteral("propertyFitHeight"));
    // The height was worked out by the last Show and goes out like an ordinary edit of the Height
    // field.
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
    // Tab moves to the next field instead of going into a caption.
    captions_->setTabChangesFocus(true);
    captions_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // A plain text editor has no editingFinished signal, so eventFilter watches for its loss of
    // focus instead.
    captions_->installEventFilter(this);
    captionsLabel_ = new QLabel(QStringLiteral("Item ca&ptions:"), this);
    captionsLabel_->setBuddy(captions_);
    form_->addRow(captionsLabel_, captions_);
    sensitive_ = new QCheckBox(QStringLiteral("&Sensitive"), this);
    sensitive_->setObjectName(QStringLiteral("propertySensitive"));
    form_->addRow(QString(), sensitive_);
    // From a value the widgets do not share it goes to checked.
    connect(sensitive_, &QCheckBox::clicked, this, [this] {
        if (OnSensitive)
            OnSensitive(sensitive_->checkState() == Qt::Checked);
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
        // The validator lets the field be empty, which hands on 0 for no mnemonic.
        if (OnMnemonic && mnemonic_->isEnabled() && (!mnemonicBlank_ || mnemonic_->isModified()))
            OnMnemonic(typed.empty() ? '\0' : typed[0]);
    });
    role_ = new QComboBox(this);
    role_->setObjectName(QStringLiteral("propertyRole"));
    // The position in this list stands for the ButtonRole's number both ways: the handler below
    // casts the index to a role, and ShowKeys casts the role to an index. The list and the enum
    // must keep the same order.
    role_->addItems({QStringLiteral("None"), QStringLiteral("Default button"),
                     QStringLiteral("Cancel button")});
    roleLabel_ = new QLabel(QStringLiteral("&Role:"), this);
    roleLabel_->setBuddy(role_);
    form_->addRow(roleLabel_, role_);
    // activated comes from the user's choice alone, so setCurrentIndex in ShowKeys does not call
    // OnRole.
    connect(role_, &QComboBox::activated, this, [this](int index) {
        if (OnRole)
            OnRole(static_cast<ButtonRole>(index));
    });
    setTabOrder(text_, left_);
    setTabOrder(left_, top_);
    setTabOrder(top_, width_);
    setTabOrder(width_, height_);
    // Holds the last widget in the chain so far: it starts at Height, moves through the four
    // anchor boxes and ends at Bottom, which then leads to the button.
    QWidget* previous = height_;
    for (QCheckBox* box : anchors_)
        setTabOrder(std::exchange(previous, box), box);
    setTabOrder(previous, fitHeight_);
    setTabOrder(fitHeight_, captions_);
    setTabOrder(captions_, sensitive_);
    setTabOrder(sensitive_, mnemonic_);
    setTabOrder(mnemonic_, role_);
    // Starts in the state for no selection: fields greyed, and the rows for item lists and buttons
    // hidden.
    Show({}, 0);
}

// The field that has the focus is left as the window goes, while it is still
// whole, and hands nothing on.
PropertiesWindow::~PropertiesWindow() {
    OnProperty = nullptr;
    OnText = nullptr;
    OnAnchor = nullptr;
    OnItems = nullptr;
    OnSensitive = nullptr;
    OnMnemonic = nullptr;
    OnRole = nullptr;
    // Losing the focus runs the field's handlers now. QWidget's destructor deletes the children
    // only after blank_ and the callbacks are gone, too late for a handler that reads them.
    if (QWidget* field = focusWidget())
        field->clearFocus();
}

// The handler captures the property, so all the number boxes share one callback and the receiver
// is told which value was edited.
QSpinBox* PropertiesWindow::AddNumber(const QString& label, const char* objectName,
                                      Editor::Property property) {
    auto* box = new QSpinBox(this);
    box->setObjectName(QString::fromLatin1(objectName));
    // The range of a signed 16-bit number, as the Int16 values shown here have.
    box->setRange(-32768, 32767);
    form_->addRow(label, box);
    connect(box, &QSpinBox::editingFinished, this, [this, box, property] {
        // A box still in blank_ has 0 underneath its empty field; without this test, leaving it
        // would send that 0 as if it had been typed.
        if (OnProperty && box->isEnabled() && std::ranges::find(blank_, box) == blank_.end())
            OnProperty(property, Wrap16(box->value()));
    });
    // Typed or stepped, a blank field has a value; Show sets values quietly.
    const auto given = [this, box] { std::erase(blank_, box); };
    // Both signals are needed. Stepping a blank box from its hidden 0 to 1 changes the value, but
    // typing 0 into it does not, and only textEdited tells of that.
    connect(box, &QSpinBox::valueChanged, this, given);
    connect(box->findChild<QLineEdit*>(), &QLineEdit::textEdited, this, given);
    return box;
}

void PropertiesWindow::AddAnchors() {
    // Only the index links a box to its side, so this order must match Sides in ShowAnchors and
    // the numbers of Editor::Side.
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
    // Comparing with the first is enough: lefts of 8, 8 and 12 give nothing because 12 differs
    // from 8, while 8, 8 and 8 give 8.
    const Value first = of(*widgets.front());
    for (const Build* widget : widgets.subspan(1))
        if (of(*widget) != first)
            return std::nullopt;
    return first;
}

} // namespace

void PropertiesWindow::Show(std::span<const Build* const> widgets, Int16 textHeight) {
    const bool shown = !widgets.empty();
    // Done before any value is set, since ShowNumber takes a disabled box to mean that nothing is
    // selected.
    for (QWidget* field : std::initializer_list<QWidget*>{text_, left_, top_, width_, height_})
        field->setEnabled(shown);
    const auto className = Shared<ClassId>(widgets, [](const Build& w) { return w.WidgetClass; });
    class_->setText(className ? FromLatin1(ClassNameOf(*className)) : QString());
    const auto text = Shared<std::string>(widgets, [](const Build& w) { return w.Text; });
    const QSignalBlocker quietText(text_);
    text_->setText(text ? FromLatin1(*text) : QString());
    // Texts that are all empty are shared, so that field is empty but not blank, and leaving it
    // hands on the empty text.
    textBlank_ = shown && !text;
    // The ShowNumber calls below fill the list anew; a box left from the last selection would keep
    // its edits from being sent.
    blank_.clear();
    ShowNumber(*left_, Shared<Int16>(widgets, [](const Build& w) { return w.Left; }));
    ShowNumber(*top_, Shared<Int16>(widgets, [](const Build& w) { return w.Top; }));
    ShowNumber(*width_, Shared<Int16>(widgets, [](const Build& w) { return w.Width; }));
    ShowNumber(*height_, Shared<Int16>(widgets, [](const Build& w) { return w.Height; }));
    // all_of holds for an empty selection too, hence the test of shown.
    const bool itemLists =
        shown && std::ranges::all_of(widgets, [](const Build* w) { return IsItemList(*w); });
    const auto items =
        itemLists ? Shared<Int16>(widgets, [&](const Build& w) { return ItemCount(w, textHeight); })
                  : std::nullopt;
    ShowAnchors(widgets);
    itemsLabel_->setVisible(itemLists);
    items_->setVisible(itemLists);
    items_->setText(items ? QString::number(*items) : QString());
    // A selection with anything but item lists is passed on as none, which hides the captions and
    // their button.
    ShowCaptions(itemLists ? widgets : std::span<const Build* const>(), textHeight);
    ShowKeys(widgets);
}

// The captions of item lists alone; Height for Captions when they share the
// captions and not every one has an item per caption.
void PropertiesWindow::ShowCaptions(std::span<const Build* const> itemLists, Int16 textHeight) {
    const bool shown = !itemLists.empty();
    const auto captions =
        Shared<std::vector<std::string>>(itemLists, [](const Build& w) { return w.Items; });
    const auto height =
        Shared<Int16>(itemLists, [&](const Build& w) { return HeightForItems(w, textHeight); });
    heightForCaptions_ = height.value_or(0);
    fitHeight_->setVisible(shown);
    // With three captions in common, lists showing 3 and 2 items enable the button, while lists
    // all showing 3 do not. It also stays disabled when there are no captions, or when the
    // captions or the heights needed for them differ.
    fitHeight_->setEnabled(captions && !captions->empty() && height &&
                           std::ranges::any_of(itemLists, [&](const Build* w) {
                               return static_cast<std::size_t>(ItemCount(*w, textHeight)) !=
                                      captions->size();
                           }));
    captionsLabel_->setVisible(shown);
    captions_->setVisible(shown);
    captions_->setEnabled(shown);
    captionsBlank_ = shown && !captions;
    QStringList lines;
    for (const std::string& caption : captions.value_or(std::vector<std::string>()))
        lines << FromLatin1(caption);
    // setPlainText puts the cursor at the start and drops the undo history, so a text that is
    // already there is left alone.
    if (captions_->toPlainText() != lines.join(u'\n'))
        captions_->setPlainText(lines.join(u'\n'));
    // From here on modified means edited by the user, which is how eventFilter tells a blank field
    // that was given captions.
    captions_->document()->setModified(false);
}

// Sensitive for every widget, Mnemonic for buttons alone, and Role for one button.
void PropertiesWindow::ShowKeys(std::span<const Build* const> widgets) {
    const bool shown = !widgets.empty();
    const auto sensitive = Shared<bool>(widgets, [](const Build& w) { return w.Sensitive; });
    sensitive_->setEnabled(shown);
    sensitive_->setTristate(false);
    // Partly checked when they differ; with none, checked as a new widget is.
    sensitive_->setCheckState(!sensitive   ? (shown ? Qt::PartiallyChecked : Qt::Checked)
                              : *sensitive ? Qt::Checked
                                           : Qt::Unchecked);
    const bool buttons = shown && std::ranges::all_of(widgets, [](const Build* w) {
                             return w->WidgetClass == ClassId::Button;
                         });
    for (QWidget* field :
         std::initializer_list<QWidget*>{mnemonicLabel_, mnemonic_, roleLabel_, role_})
        field->setVisible(buttons);
    mnemonic_->setEnabled(buttons);
    const auto mnemonic =
        buttons ? Shared<char>(widgets, [](const Build& w) { return w.Mnemonic; }) : std::nullopt;
    // Buttons with A and B show an empty field, and so do buttons that all have none. Only the
    // first case is blank; leaving the field in the second hands on 0 again.
    mnemonicBlank_ = buttons && !mnemonic;
    const QSignalBlocker quietMnemonic(mnemonic_);
    mnemonic_->setText(mnemonic.value_or(0) != 0 ? QString(QChar(*mnemonic)) : QString());
    // A dialog has one default and one cancel button: the role is one button's.
    role_->setEnabled(buttons && widgets.size() == 1);
    // Several buttons show None, whatever their roles are.
    role_->setCurrentIndex(buttons && widgets.size() == 1 ? static_cast<int>(widgets[0]->Role) : 0);
}

// Applies the rule of the Text field to the captions as they lose the focus. The event itself
// still goes on to the editor, which has its own work to do on it.
bool PropertiesWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == captions_ && event->type() == QEvent::FocusOut && OnItems &&
        captions_->isEnabled() && (!captionsBlank_ || captions_->document()->isModified()))
        OnItems(ToLatin1(captions_->toPlainText()));
    return QWidget::eventFilter(watched, event);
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
        // With no widgets the side is unshared too, but then the box is plainly unchecked.
        box.setCheckState(!side   ? (widgets.empty() ? Qt::Unchecked : Qt::PartiallyChecked)
                          : *side ? Qt::Checked
                                  : Qt::Unchecked);
    }
}

// A value not shared shows as an empty field.
void PropertiesWindow::ShowNumber(QSpinBox& box, std::optional<Int16> value) {
    const QSignalBlocker quiet(box);
    box.setValue(value.value_or(0));
    // With nothing selected the box keeps the 0 and stays out of blank_.
    if (value || !box.isEnabled())
        return;
    // Cleared after setValue, which writes its number into the field.
    box.findChild<QLineEdit*>()->clear();
    blank_.push_back(&box);
}

void PropertiesWindow::Open() {
    if (!placed_)
        PlaceBesideOwner();
    show();
    // A window that is already open may lie behind others, and show does not bring it forward.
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
    // What the borders and title bar add: an owner of 800 by 600 in a frame of 808 by 630 gives 8
    // by 30, so a window of 240 by 400 is placed as 248 by 430.
    const QSize frame = owner.frameGeometry().size() - owner.geometry().size();
    move(PlaceBeside(owner.frameGeometry(), size() + frame, owner.screen()->availableGeometry()));
    placed_ = true;
}

} // namespace vorlentia
