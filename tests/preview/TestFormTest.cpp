/*
 * Checks the calls that OpenTestForm makes while it turns a list of widgets into a form. A
 * recording factory stands in for the window system and writes each call as one line of text, so a
 * test compares whole traces and thereby fixes the order of calls as well as their values. Most
 * tests go through Trace, which builds the list, opens the form and returns the lines. The failure
 * test drives the factory itself, and the last test skips the form and checks the boxes computed
 * for a resized parent.
 */
#include "preview/TestForm.h"
#include "model/Build.h"
#include "model/Layout.h"
#include "preview/TestFormControls.h"
#include "support/TestWidgets.h"
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace vorlentia;

namespace {

// Turns a class into the word used in "make" lines. The words are the trace's own and differ from
// some enumerators: DrawingArea gives "Shape" and EditMultiLine gives "Memo". A value outside the
// listed cases falls through to "?".
const char* KindName(ClassId kind) {
    switch (kind) {
    case ClassId::Button:
        return "PushButton";
    case ClassId::CheckBox:
        return "CheckBox";
    case ClassId::DrawingArea:
        return "Shape";
    case ClassId::Edit:
        return "Edit";
    case ClassId::EditMultiLine:
        return "Memo";
    case ClassId::Label:
        return "Label";
    case ClassId::ListBox:
        return "ListBox";
    case ClassId::RadioButton:
        return "RadioButton";
    }
    return "?";
}

// Writes every call on forms and controls into one trace, controls numbered
// in the order they were made.
class RecordingFactory final : public ControlFactory, public PreviewForm {
  public:
    // Some tests index into this directly, so an extra line logged anywhere shifts their
    // positions; entry 0 is the "form" line.
    std::vector<std::string> trace;
    // Making the control of this number fails, as the window system may.
    std::size_t failingControl = SIZE_MAX;

    // The factory doubles as the form and returns itself, which puts "show" in the same trace as
    // the control calls. The reference holds only while the factory lives.
    PreviewForm& MakeForm(int outerWidth, int outerHeight) override {
        Log("form " + std::to_string(outerWidth) + " x " + std::to_string(outerHeight));
        return *this;
    }
    PreviewControl& MakeControl(ClassId kind) override {
        // Tested before anything is stored or logged, so a failed control leaves no "make" line
        // and takes no number. The default, SIZE_MAX, is a count the vector never reaches.
        if (controls_.size() == failingControl)
            throw std::runtime_error("Out of system resources");
        // The size before the push is the new control's number, counted from 0; the log line below
        // runs after the push and so subtracts 1.
        controls_.push_back(std::make_unique<Control>(*this, controls_.size()));
        Log("make #" + std::to_string(controls_.size() - 1) + " " + KindName(kind));
        return *controls_.back();
    }
    void Show() override { Log("show"); }

  private:
    // A control keeps no property values; each setter only formats its arguments and logs them
    // through the owner, so a repeated call shows up as a repeated line.
    struct Control final : PreviewControl {
        Control(RecordingFactory& owner, std::size_t number)
            : owner(owner), prefix("#" + std::to_string(number) + " ") {}
        void SetLeft(Int16 left) override { Set("Left", std::to_string(left)); }
        void SetTop(Int16 top) override { Set("Top", std::to_string(top)); }
        void SetHeight(Int16 height) override { Set("Height", std::to_string(height)); }
        void SetWidth(Int16 width) override { Set("Width", std::to_string(width)); }
        void SetText(std::string_view text) override { Set("Text", std::string(text)); }
        // The role is logged as its enumerator's number, so reordering ButtonRole changes the
        // expected lines. A mnemonic is a position counted from 0, and -1 means none.
        void SetKeys(bool sensitive, int mnemonic, ButtonRole role) override {
            Set("Keys", std::string(sensitive ? "sensitive" : "insensitive") + " mnemonic " +
                            std::to_string(mnemonic) + " role " + std::to_string(int(role)));
        }
        // Writes one letter for each anchored side, in the order L, T, R, B, then left, top, width
        // and height. With no side anchored the letters are empty and two spaces follow the word
        // "Anchor".
        void Anchor(Anchors anchors, ControlBox box) override {
            Set("Anchor", std::string(anchors.Left ? "L" : "") + (anchors.Top ? "T" : "") +
                              (anchors.Right ? "R" : "") + (anchors.Bottom ? "B" : "") + " " +
                              std::to_string(box.Left) + " " + std::to_string(box.Top) + " " +
                              std::to_string(box.Width) + " " + std::to_string(box.Height));
        }
        void Set(const std::string& property, const std::string& value) {
            owner.Log(prefix + property + " " + value);
        }
        RecordingFactory& owner;
        std::string prefix;
    };
    void Log(std::string line) { trace.push_back(std::move(line)); }

    // Held by pointer so that a control stays at its address when the vector grows; the references
    // handed out by MakeControl depend on that.
    std::vector<std::unique_ptr<Control>> controls_;
};

// Opens a form on copies of the widgets, since the list takes ownership of what is appended, and
// returns a copy of the lines because the factory ends with this call. An exception from
// OpenTestForm would lose the trace.
std::vector<std::string> Trace(const std::vector<Build>& widgets, Int16 textHeight, int width = 420,
                               int height = 218) {
    WidgetList list;
    for (const Build& widget : widgets)
        list.Append(std::make_unique<Build>(widget));
    RecordingFactory factory;
    OpenTestForm(factory, list, textHeight, width, height);
    return factory.trace;
}

using Lines = std::vector<std::string>;

} // namespace

TEST(TestForm, EmptyLayoutShowsAnEmptyFormOfTheGivenSize) {
    EXPECT_EQ(Trace({}, 13, 300, 150), (Lines{"form 300 x 150", "show"}));
}

TEST(TestForm, SingleControlGetsPlaceThenHeightThenWidthThenText) {
    EXPECT_EQ(Trace({TestWidget("Button", 40, 30, 76, 30, "Button1")}, 13),
              (Lines{"form 420 x 218", "make #0 PushButton", "#0 Left 40", "#0 Top 30",
                     "#0 Height 30", "#0 Width 76", "#0 Text Button1", "show"}));
}

TEST(TestForm, EveryClassGetsTheControlOfItsCatalogueEntry) {
    const Lines trace = Trace(
        {TestWidget("Drawing Area", 1, 2, 3, 4, "D"), TestWidget("Edit", 1, 2, 3, 4, "E"),
         TestWidget("EditMultiLine", 1, 2, 3, 4, "M"), TestWidget("Label", 1, 2, 3, 4, "L"),
         TestWidget("ListBox", 1, 2, 3, 4, "B"), TestWidget("Button", 1, 2, 3, 4, "P"),
         TestWidget("CheckBox", 1, 2, 3, 13, "C"), TestWidget("RadioButton", 1, 2, 3, 13, "R")},
        13);
    // Only the "make" lines matter here. The check box and radio button are 13 high at text height
    // 13, which gives one item each, so control numbers match widget positions.
    Lines made;
    for (const std::string& line : trace)
        if (line.starts_with("make"))
            made.push_back(line);
    EXPECT_EQ(made, (Lines{"make #0 Shape", "make #1 Edit", "make #2 Memo", "make #3 Label",
                           "make #4 ListBox", "make #5 PushButton", "make #6 CheckBox",
                           "make #7 RadioButton"}));
}

// The item count is the height divided by the text height, remainder dropped: 30 / 13 and 45 / 16
// both give 2. Item j, from 0, stands at top + (j + 1) * text height, so 100 gives 113 and 126,
// and 20 gives 36 and 52.
TEST(TestForm, ItemsStandOneLineApartBelowTheTopAndTheLastTakesTheTextAlone) {
    // Height 30 at text height 13: two items, the first one line below the top.
    EXPECT_EQ(Trace({TestWidget("CheckBox", 8, 100, 50, 30, "Opt")}, 13),
              (Lines{"form 420 x 218", "make #0 CheckBox", "#0 Left 8", "#0 Top 113",
                     "#0 Text Opt0", "make #1 CheckBox", "#1 Left 8", "#1 Top 126", "#1 Text Opt1",
                     "#1 Text Opt", "show"}));
    // Height 45 at text height 16: two items; no size is ever given to an item.
    EXPECT_EQ(Trace({TestWidget("RadioButton", 0, 20, 50, 45, "R")}, 16),
              (Lines{"form 420 x 218", "make #0 RadioButton", "#0 Left 0", "#0 Top 36",
                     "#0 Text R0", "make #1 RadioButton", "#1 Left 0", "#1 Top 52", "#1 Text R1",
                     "#1 Text R", "show"}));
}

TEST(TestForm, ItemListWithoutItemsMakesNothingAndSetsNoText) {
    struct Case {
        const char* what;
        Int16 height;
        Int16 textHeight;
    };
    // Each case must come to zero items: 12 / 13 is 0, -20 / 16 is -1 and must not become a count,
    // and a text height of 0 leaves nothing to divide by.
    const Case cases[] = {
        {"shorter than a line", 12, 13},
        {"zero height", 0, 13},
        {"negative height", -20, 16},
        {"no usable font", 30, 0},
    };
    // The neighbours show that the list takes no control number: "After" is #1, directly after
    // "Before". The text heights differ between cases, but buttons and labels do not depend on
    // them.
    for (const Case& c : cases)
        EXPECT_EQ(
            Trace({TestWidget("Button", 0, 0, 10, 10, "Before"),
                   TestWidget("RadioButton", 5, 5, 50, c.height, "Gone"),
                   TestWidget("Label", 0, 50, 10, 10, "After")},
                  c.textHeight),
            (Lines{"form 420 x 218", "make #0 PushButton", "#0 Left 0", "#0 Top 0", "#0 Height 10",
                   "#0 Width 10", "#0 Text Before", "make #1 Label", "#1 Left 0", "#1 Top 50",
                   "#1 Height 10", "#1 Width 10", "#1 Text After", "show"}))
            << c.what;
}

// The only item is both first and last, so it gets "One0" and then "One". Its top is 4 + 13 = 17.
TEST(TestForm, SingleItemGetsTheTextAloneRightAfterItsNumberedText) {
    EXPECT_EQ(Trace({TestWidget("CheckBox", 3, 4, 50, 13, "One")}, 13),
              (Lines{"form 420 x 218", "make #0 CheckBox", "#0 Left 3", "#0 Top 17", "#0 Text One0",
                     "#0 Text One", "show"}));
}

// An item with a caption of its own shows it alone; one past the captions is
// numbered as before, and the last shows the text alone.
TEST(TestForm, ItemsShowTheirOwnCaptionsAndTheRestTheirNumberedTexts) {
    Build captioned = TestWidget("RadioButton", 3, 4, 50, 39, "Dir");
    // A height of 39 makes three items for two captions. The empty caption still counts as the
    // second item's own, so that item shows nothing rather than "Dir1"; the third falls back to
    // "Dir2" and then "Dir".
    captioned.Items = {"Up", ""};
    Build all = TestWidget("CheckBox", 0, 60, 50, 13, "One");
    // One item fits, so the second caption is never reached. The item is also the last, yet its
    // own caption is not followed by the plain text "One".
    all.Items = {"Caf\xe9", "unused"};
    EXPECT_EQ(Trace({captioned, all}, 13),
              (Lines{"form 420 x 218", "make #0 RadioButton", "#0 Left 3", "#0 Top 17",
                     "#0 Text Up", "make #1 RadioButton", "#1 Left 3", "#1 Top 30", "#1 Text ",
                     "make #2 RadioButton", "#2 Left 3", "#2 Top 43", "#2 Text Dir2", "#2 Text Dir",
                     "make #3 CheckBox", "#3 Left 0", "#3 Top 73", "#3 Text Caf\xe9", "show"}));
}

// Only a control with keys gets them: an item takes its list's sensitivity, and
// a mnemonic is the place of its character in the text.
TEST(TestForm, ControlsWithKeysGetThemAfterTheirText) {
    // The text holds 'k' twice, at 1 and 4; the first place is the one expected.
    Build ok = TestWidget("Button", 0, 0, 50, 20, "Ok Ok");
    ok.Mnemonic = 'k';
    ok.Role = ButtonRole::Cancel;
    // With no mnemonic found and sensitivity and role left at their defaults, this button gets no
    // "Keys" line at all.
    Build gone = TestWidget("Button", 0, 0, 50, 20, "Gone");
    gone.Mnemonic = 'x'; // not in the text: none
    Build box = TestWidget("CheckBox", 0, 40, 50, 13, "Box");
    // Being insensitive is enough to call for a "Keys" line, even with mnemonic -1 and role 0.
    box.Sensitive = false;
    EXPECT_EQ(Trace({ok, gone, box}, 13), (Lines{"form 420 x 218",
                                                 "make #0 PushButton",
                                                 "#0 Left 0",
                                                 "#0 Top 0",
                                                 "#0 Height 20",
                                                 "#0 Width 50",
                                                 "#0 Text Ok Ok",
                                                 "#0 Keys sensitive mnemonic 1 role 2",
                                                 "make #1 PushButton",
                                                 "#1 Left 0",
                                                 "#1 Top 0",
                                                 "#1 Height 20",
                                                 "#1 Width 50",
                                                 "#1 Text Gone",
                                                 "make #2 CheckBox",
                                                 "#2 Left 0",
                                                 "#2 Top 53",
                                                 "#2 Text Box0",
                                                 "#2 Text Box",
                                                 "#2 Keys insensitive mnemonic -1 role 0",
                                                 "show"}));
}

TEST(TestForm, GeometryPassesThroughUnclampedAndItemPlacesWrapAt16Bits) {
    EXPECT_EQ(Trace({TestWidget("Edit", -5, 900, -7, 0, "")}, 13),
              (Lines{"form 420 x 218", "make #0 Edit", "#0 Left -5", "#0 Top 900", "#0 Height 0",
                     "#0 Width -7", "#0 Text ", "show"}));
    // The item's top is 32760 + 13 = 32773, which as a 16-bit value is 32773 - 65536 = -32763.
    EXPECT_EQ(Trace({TestWidget("CheckBox", 0, 32760, 50, 13, "W")}, 13),
              (Lines{"form 420 x 218", "make #0 CheckBox", "#0 Left 0", "#0 Top -32763",
                     "#0 Text W0", "#0 Text W", "show"}));
}

TEST(TestForm, NumberedItemTextsAreCutTo255Characters) {
    // With one digit added this is exactly 255 characters, the longest text that stays whole.
    const std::string text(254, 'x');
    const Lines trace = Trace({TestWidget("RadioButton", 0, 0, 50, 39, text)}, 13);
    // After the "form" line each item logs four lines (make, Left, Top, Text), so item j's
    // numbered text is at 4 + 4 * j. Entry 13 is the last item's plain text.
    EXPECT_EQ(trace[4], "#0 Text " + text + "0");
    EXPECT_EQ(trace[8], "#1 Text " + text + "1");
    EXPECT_EQ(trace[12], "#2 Text " + text + "2");
    EXPECT_EQ(trace[13], "#2 Text " + text);

    // The digit would be character 256 and is cut, so the first item shows the text without its
    // number.
    const std::string full(255, 'y');
    const Lines cut = Trace({TestWidget("CheckBox", 0, 0, 50, 26, full)}, 13);
    EXPECT_EQ(cut[4], "#0 Text " + full);
}

TEST(TestForm, AFailureWhileBuildingEndsTestAndTheFormIsNeverShown) {
    WidgetList list;
    list.Append(NewBuild(0, 0, "A", ClassId::Button));
    list.Append(NewBuild(0, 40, "B", ClassId::Button));
    // Used directly instead of through Trace, because the lines must still be readable after the
    // exception.
    RecordingFactory factory;
    // The second control fails, so the trace stops after the first one's text, with neither "make
    // #1" nor "show".
    factory.failingControl = 1;
    EXPECT_THROW(OpenTestForm(factory, list, 13, 420, 218), std::runtime_error);
    EXPECT_EQ(factory.trace, (Lines{"form 420 x 218", "make #0 PushButton", "#0 Left 0", "#0 Top 0",
                                    "#0 Height 30", "#0 Width 28", "#0 Text A"}));
}

// Only a control anchored other than left and top is told its anchors, after
// its text, with the place and size it was laid out at: an item's is its own.
TEST(TestForm, AnchoredControlsAreToldTheirAnchorsAndLaidOutPlace) {
    Build stretched = TestWidget("Edit", 5, 6, 70, 20, "e");
    stretched.Anchored = {true, true, true, false};
    Build centred = TestWidget("RadioButton", 8, 100, 50, 13, "R");
    // The item's box has its own top, 100 + 13 = 113, and its own size, 113 x 17, not the widget's
    // 50 x 13.
    centred.Anchored = {false, false, false, false};
    EXPECT_EQ(Trace({stretched, TestWidget("Label", 1, 2, 3, 4, "kept"), centred}, 13),
              (Lines{"form 420 x 218",
                     "make #0 Edit",
                     "#0 Left 5",
                     "#0 Top 6",
                     "#0 Height 20",
                     "#0 Width 70",
                     "#0 Text e",
                     "#0 Anchor LTR 5 6 70 20",
                     "make #1 Label",
                     "#1 Left 1",
                     "#1 Top 2",
                     "#1 Height 4",
                     "#1 Width 3",
                     "#1 Text kept",
                     "make #2 RadioButton",
                     "#2 Left 8",
                     "#2 Top 113",
                     "#2 Text R0",
                     "#2 Text R",
                     "#2 Anchor  8 113 113 17",
                     "show"}));
}

// Each item follows its widget's anchors on its own, at its new-control size.
TEST(TestForm, PlacesAtSizeMoveEveryControlByItsWidgetsAnchors) {
    WidgetList list;
    // Anchors are set on the widget already in the list, through what AddWidget returns, so this
    // must come before the controls are planned below.
    AddWidget(list, "Button", "Stretched", 10, 20, 76, 30).Anchored = {true, true, true, true};
    AddWidget(list, "CheckBox", "Opt", 300, 100, 50, 26).Anchored = {false, true, true, false};
    AddWidget(list, "Label", "Kept", 5, 5, 40, 13);
    // Holds one entry per control, not per widget: the check box gives 26 / 13 = 2 items, so three
    // widgets make four boxes.
    const auto controls = TestFormControls(list, 13);
    // The parent grows by 420 and 218. Anchored on all sides, the button keeps its place and grows
    // to 76 + 420 = 496 by 30 + 218 = 248. Anchored top and right, the items keep their size and
    // move to 300 + 420 = 720. The label stays put.
    EXPECT_EQ(PlacesAtSize(controls, {420, 218}, {840, 436}),
              (std::vector<ControlBox>{
                  {10, 20, 496, 248}, {720, 113, 97, 17}, {720, 126, 97, 17}, {5, 5, 40, 13}}));
    // With no change in size, every control keeps its laid-out box, whatever its anchors.
    EXPECT_EQ(PlacesAtSize(controls, {420, 218}, {420, 218}),
              (std::vector<ControlBox>{
                  {10, 20, 76, 30}, {300, 113, 97, 17}, {300, 126, 97, 17}, {5, 5, 40, 13}}));
}
