/*
 * Carries one test from files on disk to a running dialog, driven by process signals in the event
 * loop. The constructor writes the files and starts the first build step, or the program when
 * there is nothing to build. BuildFinished starts each later step and then the program. A failed
 * build, a program that ended or a command that could not start leads to End, which tells the
 * owner. Every process leads its own group, which EndGroup uses on Cancel and on destruction.
 */
#include "TestInRun.h"
#include "fileio/PosixOutputFile.h"
#include "ports/Guard.h"
#include <QFile>
#include <csignal>
#include <stdexcept>
#include <sys/prctl.h>
#include <unistd.h>

namespace vorlentia {

namespace {

const char* Name(Toolkit toolkit) {
    switch (toolkit) {
    case Toolkit::Motif:
        return "Motif";
    case Toolkit::Athena:
        return "Athena";
    case Toolkit::Tk:
        return "Tk";
    case Toolkit::MotifUil:
        return "Motif (UIL)";
    }
    // Reached only by a value outside the enumeration; the switch has no default, so a compiler
    // can warn of a toolkit without a name.
    return "";
}

// A build that ends at once shows no progress; a longer one shows it after this.
constexpr int ProgressAfterMs = 500;
// How long a program has to end when asked before it is killed.
constexpr int PoliteEndMs = 1000;

// Each process of a run leads a process group of its own, so that ending it reaches
// all it started (cc1, as and ld under gcc). One that outlives a killed editor is told
// to end; one whose editor died before it could ask for that does not start.
void LeadOwnGroup(QProcess& process) {
    process.setChildProcessModifier([editor = ::getpid()] {
        ::setpgid(0, 0);
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        // Checked after the request above: an editor that died before it sends no signal, but the
        // child then has another parent than the process id taken before the fork.
        if (::getppid() != editor)
            ::_exit(127);
    });
}

// Asks the group to end, and kills what is left of it after the grace.
void EndGroup(QProcess& process) {
    // Kept for the second kill, because processId() is 0 once the process has ended. The check
    // below also matters for 0 itself: kill(-0) would signal the editor's own group.
    const pid_t group = process.processId();
    if (process.state() == QProcess::NotRunning || group <= 0)
        return;
    ::kill(-group, SIGTERM);
    process.waitForFinished(PoliteEndMs);
    ::kill(-group, SIGKILL);
    process.waitForFinished(PoliteEndMs);
}

} // namespace

// The steps need the folder's path, so folder_ must stay declared before steps_. A file that
// cannot be written throws from here before any process has started.
TestInRun::TestInRun(QWidget* window, MessageBoxes& messages, Toolkit toolkit,
                     const WidgetList& widgets, Int16 textHeight, ParentSize area,
                     std::function<void()> ended)
    : folder_(DefaultTemporaryFolder()), messages_(messages), toolkit_(toolkit),
      title_(std::string("Test in ") + Name(toolkit)),
      steps_(StepsFor(toolkit, folder_.Path().string(), textHeight)), ended_(std::move(ended)),
      progress_(
          QString::fromStdString("Building the dialog for " + std::string(Name(toolkit)) + "..."),
          QStringLiteral("&Cancel"), 0, 0, window) {
    progress_.setWindowTitle(QString::fromStdString(title_));
    progress_.setWindowModality(Qt::NonModal);
    progress_.setMinimumDuration(ProgressAfterMs);
    progress_.cancel(); // not shown until a build starts
    WriteFiles(widgets, textHeight, area);
    for (QProcess* process : {&build_, &program_}) {
        process->setProcessChannelMode(QProcess::MergedChannels);
        LeadOwnGroup(*process);
        // Connected before the first start, so that a command that fails to start is not missed.
        QObject::connect(process, &QProcess::errorOccurred, [this, process](auto error) {
            Guarded(messages_, [&] { NotStarted(*process, error); });
        });
    }
    QObject::connect(&build_, &QProcess::finished, [this](int code, QProcess::ExitStatus status) {
        Guarded(messages_, [&] { BuildFinished(code, status); });
    });
    QObject::connect(&program_, &QProcess::finished, [this](int code, QProcess::ExitStatus status) {
        Guarded(messages_, [&] { ProgramFinished(code, status); });
    });
    QObject::connect(&progress_, &QProgressDialog::canceled, [this] { EndGroup(build_); });
    if (steps_.Build.empty()) {
        Start(program_, steps_.Run);
        return;
    }
    // reset() clears the cancelled state set above, and setValue(0) starts the wait of
    // ProgressAfterMs.
    progress_.reset();
    progress_.setValue(0);
    Start(build_, steps_.Build[builtSteps_]);
}

TestInRun::~TestInRun() {
    for (QProcess* process : {&build_, &program_}) {
        // EndGroup waits for the process, which would emit finished; without the disconnect that
        // would call back into a run being destroyed.
        process->disconnect();
        EndGroup(*process);
    }
}

// Throws at the first file that cannot be created or copied, naming its path. An empty Callbacks
// path means there is no such file to write.
void TestInRun::WriteFiles(const WidgetList& widgets, Int16 textHeight, ParentSize area) {
    const auto write = [](const std::string& path, const auto& writer) {
        auto file = PosixOutputFile::Create(path);
        if (!file)
            throw std::runtime_error("Cannot write " + path);
        writer(*file);
        file->Close();
    };
    write(steps_.Source,
          [&](OutputFile& file) { WriteDialog(toolkit_, file, widgets, textHeight, area); });
    if (!steps_.Callbacks.empty())
        write(steps_.Callbacks,
              [&](OutputFile& file) { WriteCallbacks(file, widgets, textHeight); });
    for (const std::string& companion : steps_.Companions) {
        const std::filesystem::path target = folder_.Path() / companion;
        if (!QFile::copy(QStringLiteral(":/motif/") + QString::fromStdString(companion),
                         QFile::decodeName(target.c_str())))
            throw std::runtime_error("Cannot write " + target.string());
    }
}

// command[0] is the program, so the command must not be empty. The arguments go to it as they are,
// with no shell and so no quoting.
void TestInRun::Start(QProcess& process, const std::vector<std::string>& command) {
    QStringList arguments;
    for (std::size_t i = 1; i < command.size(); ++i)
        arguments << QString::fromStdString(command[i]);
    process.setWorkingDirectory(QFile::decodeName(folder_.Path().c_str()));
    process.start(QString::fromStdString(command[0]), arguments);
    // Also made here, so the group is there to be ended before the child has made it.
    if (const pid_t child = process.processId(); child > 0)
        ::setpgid(child, child);
}

// The step is counted only when it ended well. With two steps, the first end makes builtSteps_ 1
// and starts Build[1]; the second makes it 2, and the program starts. A step killed by a signal,
// as Cancel may do, is no NormalExit and ends the run without a box.
void TestInRun::BuildFinished(int exitCode, QProcess::ExitStatus status) {
    if (status == QProcess::NormalExit && exitCode == 0 && ++builtSteps_ < steps_.Build.size()) {
        Start(build_, steps_.Build[builtSteps_]);
        return;
    }
    progress_.reset();
    if (status == QProcess::NormalExit && exitCode == 0) {
        Start(program_, steps_.Run);
        return;
    }
    if (status == QProcess::NormalExit)
        Report(build_, exitCode);
    End();
}

void TestInRun::ProgramFinished(int exitCode, QProcess::ExitStatus status) {
    if (status == QProcess::NormalExit && exitCode != 0)
        Report(program_, exitCode);
    End();
}

void TestInRun::NotStarted(QProcess& process, QProcess::ProcessError error) {
    // A process that crashes raises this signal too, but finished follows and handles it. After
    // FailedToStart no finished comes, so End must be called here.
    if (error != QProcess::FailedToStart)
        return;
    progress_.reset();
    const std::string program = process.program().toStdString();
    const std::string package = PackageOfProgram(program);
    messages_.Warning(title_ + " needs " + program + ": install " + package +
                      " (Debian: apt-get install " + package + ").");
    End();
}

// The channels are merged, so the output holds the error stream as well. A package recognised in
// it gives an install hint in place of the exit code.
void TestInRun::Report(QProcess& process, int exitCode) {
    const std::string output = process.readAll().toStdString();
    const std::string package = MissingPackage(output);
    const std::string program = process.program().toStdString();
    std::string text =
        package.empty()
            ? title_ + ": " + program + " ended with exit code " + std::to_string(exitCode) + "."
            : title_ + " needs " + package + ": install it (Debian: apt-get install " + package +
                  ").";
    messages_.Warning(text + "\n\n" + FirstLines(output));
}

void TestInRun::End() {
    // Emptied before the call, so `ended` runs at most once, even if End is reached again during
    // it.
    if (ended_)
        std::exchange(ended_, nullptr)();
}

} // namespace vorlentia
