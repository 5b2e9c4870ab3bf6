// The entries that act on several widgets at once: Edit > Select All and
// View > Arrange, rows of the window's table of actions.
#include "MainWindow.h"
#include "ports/Guard.h"
#include <QAction>

namespace vorlentia {

namespace {

// Starts with a space because it is appended to a status text, as in "Lines up the left edges to
// the widget selected first".
const QString ToFirst = QStringLiteral(" to the widget selected first");
const QString NudgeStep =
    QStringLiteral(" by 1 pixel, or by the grid size while Snap to Grid is on");

// Align and same size want two selected, distribute three, a nudge one.
const std::vector<QString> TwoOrMore = {"alignLeftAction",
                                        "alignRightAction",
                                        "alignTopAction",
                                        "alignBottomAction",
                                        "alignHorizontalCentresAction",
                                        "alignVerticalCentresAction",
                                        "sameWidthAction",
                                        "sameHeightAction",
                                        "sameSizeAction"};
// The names in these three lists must equal the object names given in ArrangeRows: the menu and
// the greying look them up in the action table, which throws std::logic_error for a name it lacks.
const std::vector<QString> ThreeOrMore = {"distributeHorizontallyAction",
                                          "distributeVerticallyAction"};
const std::vector<QString> Nudges = {"nudgeLeftAction", "nudgeRightAction", "nudgeUpAction",
                                     "nudgeDownAction", "narrowerAction",   "widerAction",
                                     "shorterAction",   "tallerAction"};

} // namespace

// The order of the rows does not set the order in the menus; the name lists in ArrangeMenu do
// that, and BuildMenu places selectAllAction in the Edit menu.
std::vector<ActionRow> MainWindow::ArrangeRows() {
    const auto key = [](const char* keys) {
        return QList<QKeySequence>{QKeySequence(QLatin1StringView(keys))};
    };
    // Takes a pointer to an Editor method without arguments. The editor is fetched from parts_
    // when the action is triggered, not when the row is made.
    const auto edit = [this](void (Editor::*command)()) {
        return Guard([this, command] { (parts_->Edit().*command)(); });
    };
    // A nudge by whole steps of 1 pixel or the grid size.
    const auto nudge = [this](void (Editor::*command)(Int16, Int16), int x, int y) {
        // The grid is read at each trigger, so a change to Snap to Grid or to the grid size counts
        // from the next key press without new rows. With snapping on and a size of 8, Nudge Left
        // has x = -1 and y = 0 and passes -8 and 0; with snapping off it passes -1 and 0.
        return Guard([this, command, x, y] {
            const int step = view_.Grid.Snap ? view_.Grid.Size : 1;
            (parts_->Edit().*command)(Wrap16(x * step), Wrap16(y * step));
        });
    };
    // The fields are given by position. A row with a status text has to spell out the false for
    // Checkable that comes before it, while Select All stops after its handler and takes both
    // defaults.
    return {
        {"Select &All", key("Ctrl+A"), "selectAllAction", edit(&Editor::SelectAll)},
        {"Align &Left",
         {},
         "alignLeftAction",
         edit(&Editor::AlignLeft),
         false,
         "Lines up the left edges" + ToFirst},
        {"Align &Right",
         {},
         "alignRightAction",
         edit(&Editor::AlignRight),
         false,
         "Lines up the right edges" + ToFirst},
        {"Align &Top",
         {},
         "alignTopAction",
         edit(&Editor::AlignTop),
         false,
         "Lines up the top edges" + ToFirst},
        {"Align &Bottom",
         {},
         "alignBottomAction",
         edit(&Editor::AlignBottom),
         false,
         "Lines up the bottom edges" + ToFirst},
        {"Align Horizontal &Centres",
         {},
         "alignHorizontalCentresAction",
         edit(&Editor::AlignHorizontalCentres),
         false,
         "Lines up the centres one above another" + ToFirst},
        {"Align &Vertical Centres",
         {},
         "alignVerticalCentresAction",
         edit(&Editor::AlignVerticalCentres),
         false,
         "Lines up the centres side by side" + ToFirst},
        {"Distribute &Horizontally",
         {},
         "distributeHorizontallyAction",
         edit(&Editor::DistributeHorizontally),
         false,
         "Equal gaps from left to right; the outermost widgets stay"},
        {"Distribute Verticall&y",
         {},
         "distributeVerticallyAction",
         edit(&Editor::DistributeVertically),
         false,
         "Equal gaps from top to bottom; the outermost widgets stay"},
        {"Same &Width",
         {},
         "sameWidthAction",
         edit(&Editor::SameWidth),
         false,
         "The width of the widget selected first"},
        {"Same H&eight",
         {},
         "sameHeightAction",
         edit(&Editor::SameHeight),
         false,
         "The height of the widget selected first"},
        {"Same &Size",
         {},
         "sameSizeAction",
         edit(&Editor::SameSize),
         false,
         "The width and height of the widget selected first"},
        {"Nudge Left", key("Alt+Left"), "nudgeLeftAction", nudge(&Editor::Nudge, -1, 0), false,
         "Moves the selection left" + NudgeStep},
        {"Nudge Right", key("Alt+Right"), "nudgeRightAction", nudge(&Editor::Nudge, 1, 0), false,
         "Moves the selection right" + NudgeStep},
        {"Nudge Up", key("Alt+Up"), "nudgeUpAction", nudge(&Editor::Nudge, 0, -1), false,
         "Moves the selection up" + NudgeStep},
        {"Nudge Down", key("Alt+Down"), "nudgeDownAction", nudge(&Editor::Nudge, 0, 1), false,
         "Moves the selection down" + NudgeStep},
        {"Narrower", key("Alt+Shift+Left"), "narrowerAction", nudge(&Editor::NudgeSize, -1, 0),
         false, "Takes from the selection's width" + NudgeStep},
        {"Wider", key("Alt+Shift+Right"), "widerAction", nudge(&Editor::NudgeSize, 1, 0), false,
         "Adds to the selection's width" + NudgeStep},
        {"Shorter", key("Alt+Shift+Up"), "shorterAction", nudge(&Editor::NudgeSize, 0, -1), false,
         "Takes from the selection's height" + NudgeStep},
        {"Taller", key("Alt+Shift+Down"), "tallerAction", nudge(&Editor::NudgeSize, 0, 1), false,
         "Adds to the selection's height" + NudgeStep},
    };
}

MenuPlace MainWindow::ArrangeMenu() {
    // The first six names of TwoOrMore are the alignments and the last three the same-size
    // commands. This 6 and the one further down mark that split, so an alignment added to the list
    // needs both raised to 7; otherwise the last alignment would show up among the same-size
    // entries.
    std::vector<QString> entries(TwoOrMore.begin(), TwoOrMore.begin() + 6);
    entries.push_back(Separator);
    entries.insert(entries.end(), ThreeOrMore.begin(), ThreeOrMore.end());
    entries.push_back(Separator);
    entries.insert(entries.end(), TwoOrMore.begin() + 6, TwoOrMore.end());
    entries.push_back(Separator);
    entries.insert(entries.end(), Nudges.begin(), Nudges.end());
    // BuildMenu gives the object name to the submenu, and the View menu's entries refer to it by
    // the same "arrangeMenu". If the two differ, the entry is looked up as an action and throws.
    return {"&Arrange", "arrangeMenu", entries};
}

// Greyed where they would do nothing.
void MainWindow::ShowArrangeState() {
    // Reads both parts_ and actions_, so it can run only once the controls and the action table
    // have been made, as in BuildMenu.
    const Editor& editor = parts_->Edit();
    const Layout& layout = parts_->Model();
    (*actions_)["selectAllAction"].setEnabled(layout.Widgets.Count() > 0);
    // Each pair refers to its name list instead of copying it, and its condition is worked out
    // once for the whole group. Select All stays out of the groups because it depends on the
    // layout having widgets, not on what is selected.
    const std::pair<const std::vector<QString>&, bool> groups[] = {
        {TwoOrMore, editor.CanAlign()},
        {ThreeOrMore, editor.CanDistribute()},
        {Nudges, layout.HasSelection()}};
    for (const auto& [entries, enabled] : groups)
        for (const QString& entry : entries)
            (*actions_)[entry].setEnabled(enabled);
}

} // namespace vorlentia
