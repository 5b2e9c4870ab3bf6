#include "MainWindow.h"
#include "Reference.h"
#include "Session.h"
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdexcept>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

using namespace e2e;
using vorlentia::ReadFile;

namespace {

const std::vector<std::string> AllButButton = {"check.bmp", "radio.bmp", "drawing.bmp"};

void MakeFifo(const std::filesystem::path& path) {
    if (::mkfifo(path.c_str(), 0600) != 0)
        throw std::runtime_error("cannot make the FIFO " + path.string());
}

// A written file is whole: it ends with the closing brace of Creation_Widget.
bool IsWholeMotifFile(const std::string& text) {
    return text.starts_with("typedef struct dialog {\r\n") && text.ends_with("}\r\n");
}

// Makes `count` buttons by clicks on free canvas space, in rows of four.
void MakeButtons(Session& session, const MainWindow& main, int count) {
    for (int made = 0; made < count; ++made)
        session.input.Click(main.OnCanvas(5 + made % 4 * 100, 5 + made / 4 * 40));
    EXPECT_EQ(main.TextProp(), "Button" + std::to_string(count));
}

// The read end of a FIFO, opened without waiting for a writer, with the smallest
// buffer the system allows, so that a small file fills it.
class FifoReader {
  public:
    explicit FifoReader(const std::filesystem::path& path)
        : fd_(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {
        if (fd_ < 0 || ::fcntl(fd_, F_SETPIPE_SZ, 4096) < 0)
            throw std::runtime_error("cannot open the FIFO " + path.string());
        capacity_ = ::fcntl(fd_, F_GETPIPE_SZ);
    }
    FifoReader(const FifoReader&) = delete;
    FifoReader& operator=(const FifoReader&) = delete;
    ~FifoReader() { Close(); }

    int Capacity() const { return capacity_; }
    int Waiting() const {
        int bytes = 0;
        return ::ioctl(fd_, FIONREAD, &bytes) == 0 ? bytes : -1;
    }
    void Close() {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }

  private:
    int fd_;
    int capacity_ = 0;
};

// Dates a file, or a link itself, `age` seconds back.
void SetAge(const std::filesystem::path& path, int age) {
    const timespec times[2] = {{std::time(nullptr) - age, 0}, {std::time(nullptr) - age, 0}};
    if (::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW) != 0)
        throw std::runtime_error("cannot date " + path.string());
}

// A layout file of one button, written `age` seconds ago.
void WriteLayout(const std::filesystem::path& path, const std::string& text, int age) {
    vorlentia::WriteFile(path, "{\"format\": \"Vorlentia layout\", \"version\": 1, "
                               "\"dialog\": {\"width\": 420, \"height\": 218}, "
                               "\"textHeight\": 16, \"widgetCounter\": 1, \"widgets\": "
                               "[{\"class\": \"Button\", \"text\": \"" +
                                   text +
                                   "\", \"left\": 20, \"top\": 20, \"width\": 60, "
                                   "\"height\": 30}]}\n");
    SetAge(path, age);
}

} // namespace

TEST(HostileFiles, BitmapThatIsAFifoOrADeviceIsReportedAndTheMainWindowOpens) {
    const std::pair<const char*, std::function<void(const std::filesystem::path&)>> cases[] = {
        {"a FIFO", [](const std::filesystem::path& dir) { MakeFifo(dir / "button.bmp"); }},
        {"a link to /dev/zero",
         [](const std::filesystem::path& dir) {
             std::filesystem::create_symlink("/dev/zero", dir / "button.bmp");
         }},
    };
    for (const auto& [what, prepare] : cases) {
        SCOPED_TRACE(what);
        Session session(AllButButton, {.prepare = prepare});
        const TopLevel error = session.screen.WaitForWindow("Vorlentia");
        EXPECT_TRUE(LooksLikeReference(session, error,
                                       {"error", "Vorlentia", "Cannot open file button.bmp."}));
        session.input.Focus(error.id);
        session.input.Keys({"Return"});
        session.screen.WaitUntilGone(error.id);

        MainWindow main(session, {error.id});
        EXPECT_EQ(main.TextProp(), "Button0");
        EXPECT_TRUE(session.program->Running());
    }
}

TEST(HostileFiles, OutputToAFifoWithoutAReaderIsErrorFileAndTheWindowAnswers) {
    Session session;
    MainWindow main(session);
    const std::filesystem::path fifo = session.directory.Path() / "o.fifo";
    MakeFifo(fifo);
    main.ChooseOutputMotifFile(fifo.string());
    EXPECT_TRUE(main.BoxLooksLike("Warning", {"warning", "error file"}));
    main.Answer("Warning", "Return");
    EXPECT_EQ(main.TextProp(), "Button0");

    const std::filesystem::path good = session.directory.Path() / "good.c";
    main.OutputMotif(good.string());
    EXPECT_TRUE(IsWholeMotifFile(ReadFile(good)));
}

TEST(HostileFiles, ReaderThatGoesAwayFailsTheOutputWithAReportAndTheEditorLives) {
    Session session;
    MainWindow main(session);
    const std::filesystem::path fifo = session.directory.Path() / "o.fifo";
    MakeFifo(fifo);
    FifoReader reader(fifo);
    // Sixteen buttons make a file larger than the FIFO holds, so the editor waits in
    // its write until the reader goes.
    MakeButtons(session, main, 16);
    main.ChooseOutputMotifFile(fifo.string());
    WaitUntil([&] { return reader.Waiting() == reader.Capacity(); }, "a full FIFO");
    reader.Close();
    EXPECT_TRUE(main.BoxLooksLike("Vorlentia", {"error", "Vorlentia", "I/O error 32."}));
    main.Answer("Vorlentia", "Return");
    EXPECT_TRUE(session.program->Running());

    const std::filesystem::path good = session.directory.Path() / "good.c";
    main.OutputMotif(good.string());
    const std::string written = ReadFile(good);
    EXPECT_TRUE(IsWholeMotifFile(written));
    EXPECT_GT(written.size(), std::size_t(reader.Capacity()));
}

TEST(HostileFiles, FileSizeLimitFailsTheOutputAsDiskFullAndTheEditorLives) {
    // A limit of one block (1,024 bytes) for every file the editor writes.
    Session session(AllBitmaps, {.launcher = {"bash", "-c", "ulimit -f 1 && exec \"$0\""}});
    MainWindow main(session);
    MakeButtons(session, main, 3);
    const std::filesystem::path dialog = session.directory.Path() / "dialog.c";
    main.ChooseOutputMotifFile(dialog.string());
    EXPECT_TRUE(main.BoxLooksLike("Vorlentia", {"error", "Vorlentia", "Disk full."}));
    main.Answer("Vorlentia", "Return");
    EXPECT_TRUE(session.program->Running());
    // The file keeps what reached it before the limit.
    EXPECT_EQ(std::filesystem::file_size(dialog), 1024u);

    // The empty layout's file is within the limit.
    main.ChooseNew();
    main.Answer("Warning", "alt+y");
    const std::filesystem::path empty = session.directory.Path() / "empty.c";
    main.OutputMotif(empty.string());
    EXPECT_TRUE(IsWholeMotifFile(ReadFile(empty)));
}

// Copies of ended editors, the latest first: one whose file name is a line break apart,
// one whose file name is a link to /dev/zero, one whose file name and lock are FIFOs;
// between the last two in time, a link out of the folder, which is no copy.
TEST(HostileFiles, RecoveryFolderOfFifosAndLinksStillOpensTheWindowAndListsTheCopies) {
    const vorlentia::TempDir user;
    const std::filesystem::path copies = user.Path() / "state" / "vorlentia";
    std::filesystem::create_directories(copies);
    WriteLayout(copies / "1-1.vlt", "Latest", 0);
    vorlentia::WriteFile(copies / "1-1.file", "/home/ann/two\nlines.vlt");
    WriteLayout(copies / "1-2.vlt", "Middle", 60);
    std::filesystem::create_symlink("/dev/zero", copies / "1-2.file");
    WriteLayout(user.Path() / "outside.vlt", "Outside", 600);
    std::filesystem::create_symlink(user.Path() / "outside.vlt", copies / "1-3.vlt");
    SetAge(copies / "1-3.vlt", 600);
    WriteLayout(copies / "1-4.vlt", "Oldest", 3600);
    MakeFifo(copies / "1-4.file");
    MakeFifo(copies / "1-4.lock");

    Session session(AllBitmaps, {.userFolders = user.Path()});
    session.screen.WaitForWindow("Vorlentia", {}, Seconds(10));
    MainWindow main(session);
    main.ChooseFromFileMenu("Re&cover Unsaved Layout...");
    const TopLevel dialog =
        session.screen.WaitForWindow("Recover Unsaved Layout", {main.Window().id});
    session.input.Focus(dialog.id);
    session.input.Keys({"Down", "Down", "Return"});
    session.screen.WaitUntilGone(dialog.id);
    main.WaitForFocus();
    const std::filesystem::path output = session.directory.Path() / "recovered.c";
    main.OutputMotif(output.string());
    const std::string recovered = ReadFile(output);
    EXPECT_NE(recovered.find("\"Oldest\""), std::string::npos) << recovered;
}
