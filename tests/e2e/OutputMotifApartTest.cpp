#include "MainWindow.h"
#include "Session.h"
#include "support/TempDir.h"
#include <gtest/gtest.h>

using namespace e2e;
using vorlentia::ReadFile;
using vorlentia::WriteFile;

namespace {

class OutputMotifApart : public testing::Test {
  protected:
    Session session;
    MainWindow main{session};
    const std::filesystem::path creation = session.directory.Path() / "dialog.c";
    const std::filesystem::path callbacks = session.directory.Path() / "dialog_callbacks.c";
};

} // namespace

// Through the real save dialog: the creation file named and the callbacks
// file beside it; written again after a widget is added, the user's code in
// the callbacks file stays and the new widget's block comes in after it,
// a blank line after it as after every block.
TEST_F(OutputMotifApart, WritesBothFilesAndKeepsTheUsersCodeWhenWrittenAgain) {
    main.Create("Button", "Ok", 20, 20);
    main.OutputMotifApart(creation.string());
    EXPECT_NE(ReadFile(creation).find("void f_Ok(Widget w,XtPointer client,XtPointer appel);\r\n"),
              std::string::npos);
    std::string text = ReadFile(callbacks);
    const std::string body = "void f_Ok(Widget w,XtPointer client,XtPointer appel)\r\n{\r\n";
    ASSERT_NE(text.find(body), std::string::npos) << text;
    text.insert(text.find(body) + body.size(), "    puts(\"mine\");\r\n");
    WriteFile(callbacks, text);

    main.Create("Button", "Go", 100, 20);
    main.OutputMotifApart();
    const std::string merged = ReadFile(callbacks);
    const std::string go = "/* vorlentia: begin f_Go (PushButton) */\r\n"
                           "void f_Go(Widget w,XtPointer client,XtPointer appel)\r\n{\r\n}\r\n"
                           "/* vorlentia: end f_Go */\r\n"
                           "\r\n";
    EXPECT_EQ(merged.find(text), 0u) << merged;
    EXPECT_EQ(merged.substr(text.size()), go) << merged;
}
