#pragma once
#include "commands/TestIn.h"
#include "commands/TestInFolder.h"
#include "ports/MessageBoxes.h"
#include <QProcess>
#include <QProgressDialog>
#include <functional>

class QWidget;

namespace vorlentia {

// One Test in: the dialog written into a private temporary folder as its Output
// command writes it, built and started as processes of their own, so that the
// editor answers all the while. What the compiler or the program says on failure
// is shown in a box. Destroying the run ends its processes, with all they started,
// and removes the folder.
class TestInRun {
  public:
    // `ended` is called once nothing of the run is left to wait for: the build
    // failed, or the program ended.
    TestInRun(QWidget* window, MessageBoxes& messages, Toolkit toolkit, const WidgetList& widgets,
              Int16 textHeight, ParentSize area, std::function<void()> ended);
    TestInRun(const TestInRun&) = delete;
    TestInRun& operator=(const TestInRun&) = delete;
    ~TestInRun();

  private:
    void WriteFiles(const WidgetList& widgets, Int16 textHeight, ParentSize area);
    void Start(QProcess& process, const std::vector<std::string>& command);
    void BuildFinished(int exitCode, QProcess::ExitStatus status);
    void ProgramFinished(int exitCode, QProcess::ExitStatus status);
    void NotStarted(QProcess& process, QProcess::ProcessError error);
    void Report(QProcess& process, int exitCode);
    void End();

    TestInFolder folder_;
    MessageBoxes& messages_;
    Toolkit toolkit_;
    std::string title_;
    ToolkitSteps steps_;
    // The build commands that have ended well; the next one runs in build_.
    std::size_t builtSteps_ = 0;
    std::function<void()> ended_;
    QProcess build_;
    QProcess program_;
    QProgressDialog progress_;
};

} // namespace vorlentia
