#include "MainWindow.h"
#include "Reference.h"
#include "Session.h"
#include <csignal>
#include <gtest/gtest.h>

using namespace e2e;

namespace {

constexpr Seconds ExitTimeout{20};

} // namespace

TEST(StartUp, OpensTheMainWindowWithButtonProposedAndClassesSorted) {
    Session session;
    MainWindow main(session);
    EXPECT_EQ(main.Window().geometry.x, 188);
    EXPECT_EQ(main.Window().geometry.y, 96);
    EXPECT_EQ(main.Window().geometry.width, 420);
    EXPECT_GT(main.MenuBarHeight(), 0);
    EXPECT_EQ(main.TextProp(), "Button0");

    // Walking down the class list proposes each class in sorted order; the end stops it.
    std::vector<std::string> proposals;
    // Button is proposed at the start, so seven steps down reach RadioButton; the eighth yields
    // RadioButton0 again, which shows that the list does not wrap round.
    for (int step = 0; step < 8; ++step) {
        main.Focus();
        session.input.Keys({"alt+c", "Down"});
        proposals.push_back(main.TextProp());
    }
    EXPECT_EQ(proposals,
              (std::vector<std::string>{"CheckBox0", "Drawing Area0", "Edit0", "EditMultiLine0",
                                        "Label0", "ListBox0", "RadioButton0", "RadioButton0"}));
}

TEST(StartUp, PickingAClassOverwritesTheTypedText) {
    Session session;
    MainWindow main(session);
    main.SetTextProp("typed by hand");
    // Makes sure the typing arrived, or ListBox0 below would not prove that anything was
    // overwritten.
    EXPECT_EQ(main.TextProp(), "typed by hand");
    main.PickClass("ListBox");
    EXPECT_EQ(main.TextProp(), "ListBox0");
}

TEST(StartUp, WithoutRadioBitmapShowsTheErrorThenTheMainWindow) {
    Session session({"button.bmp", "check.bmp", "drawing.bmp"});
    const TopLevel error = session.screen.WaitForWindow("Vorlentia");
    // The error comes while the main window is built, so it is the only window shown.
    EXPECT_EQ(session.screen.VisibleWindows().size(), 1u);
    // Its text is checked by its picture: the toolkit's standard error box with the
    // expected caption and text looks exactly like it.
    EXPECT_TRUE(
        LooksLikeReference(session, error, {"error", "Vorlentia", "Cannot open file radio.bmp."}))
        << "the error box differs from the standard box with the expected text";
    session.input.Focus(error.id);
    session.input.Keys({"Return"});
    session.screen.WaitUntilGone(error.id);

    // The error box bore the title Vorlentia as well, so its id is passed along to keep it from
    // being taken for the main window.
    MainWindow main(session, {error.id});
    EXPECT_EQ(main.Window().geometry.width, 420);
    EXPECT_EQ(main.TextProp(), "Button0");
    EXPECT_TRUE(session.program->Running());
}

TEST(End, ExitAnsweredNoKeepsRunningAndYesEndsWithCode1) {
    Session session;
    MainWindow main(session);
    main.ChooseExit();
    // Compared before the answer, which closes the box.
    EXPECT_TRUE(main.BoxLooksLike("Warning", {"confirm", "Are you sure"}));
    main.Answer("Warning", "alt+n");
    EXPECT_TRUE(session.program->Running());
    EXPECT_EQ(session.screen.VisibleWindows("Vorlentia").size(), 1u);
    EXPECT_EQ(main.TextProp(), "Button0");

    main.ChooseExit();
    main.Answer("Warning", "alt+y");
    EXPECT_EQ(session.program->Wait(ExitTimeout), 1);
}

TEST(End, ExitBoxClosedCountsAsNo) {
    Session session;
    MainWindow main(session);
    main.ChooseExit();
    main.Answer("Warning", "Escape");
    EXPECT_TRUE(session.program->Running());
    main.ChooseExit();
    // The bare letter answers here, where the test above uses Alt; the box must have come up
    // afresh after Escape.
    main.Answer("Warning", "y");
    EXPECT_EQ(session.program->Wait(ExitTimeout), 1);
}

TEST(End, ClosingTheWindowAsksNothingAndEndsWithCode0) {
    Session session;
    MainWindow main(session);
    // A box asking for confirmation would get no answer here, and the program would still be
    // running when ExitTimeout is over.
    session.screen.RequestClose(main.Window().id);
    EXPECT_EQ(session.program->Wait(ExitTimeout), 0);
}

// nohup's SIGHUP stays ignored; SIGTERM still ends the editor.
TEST(End, ASignalIgnoredAtStartStaysIgnored) {
    Session session(AllBitmaps, {.launcher = {"bash", "-c", "trap '' HUP && exec \"$0\""}});
    MainWindow main(session);
    ::kill(session.program->Id(), SIGHUP);
    ::kill(session.program->Id(), SIGTERM);
    EXPECT_EQ(session.program->Wait(ExitTimeout), 128 + SIGTERM);
}

// The end waits on the report of a recovery copy that cannot be written; a second
// signal, here the terminal's, ends the editor at once.
TEST(End, ASecondSignalEndsAtOnceWhenTheFirstWaitsOnABox) {
    Session session(AllBitmaps, {.prepare = [](const std::filesystem::path& directory) {
                        std::filesystem::create_directory(directory / "state");
                        vorlentia::WriteFile(directory / "state" / "vorlentia", "");
                    }});
    MainWindow main(session);
    main.Create("Button", "Ok", 20, 20);
    EXPECT_EQ(main.TextProp(), "Button1");
    ::kill(session.program->Id(), SIGTERM);
    session.screen.WaitForWindow("Vorlentia", {main.Window().id});
    EXPECT_TRUE(session.program->Running());
    ::kill(session.program->Id(), SIGHUP);
    EXPECT_EQ(session.program->Wait(ExitTimeout), 128 + SIGHUP);
}
