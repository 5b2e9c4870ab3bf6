#include "cli/GenRun.h"
#include "layoutfile/LayoutFileIo.h"
#include "support/Layouts.h"
#include "support/TempDir.h"
#include <chrono>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>

using namespace vorlentia;

namespace {

// What a target must keep through a run, seen through its name and through any link.
struct Kept {
    mode_t namedKind;
    mode_t mode; // kind and permissions of the file the name leads to
    uid_t owner;
    gid_t group;
    nlink_t links;
    bool operator==(const Kept&) const = default;
};

Kept KeptOf(const std::string& path) {
    struct stat named {};
    struct stat file {};
    EXPECT_EQ(::lstat(path.c_str(), &named), 0) << path;
    EXPECT_EQ(::stat(path.c_str(), &file), 0) << path;
    return {named.st_mode & S_IFMT, file.st_mode, file.st_uid, file.st_gid, file.st_nlink};
}

std::ostream& operator<<(std::ostream& out, const Kept& kept) {
    return out << std::oct << "kind " << kept.namedKind << ", mode " << kept.mode << std::dec
               << ", owner " << kept.owner << ":" << kept.group << ", links " << kept.links;
}

void MakeFile(const std::string& path, mode_t mode, uid_t owner = ::geteuid(),
              gid_t group = ::getegid()) {
    WriteFile(path, "old");
    ASSERT_EQ(::chown(path.c_str(), owner, group), 0);
    ASSERT_EQ(::chmod(path.c_str(), mode), 0);
}

// A folder of the test's, everyone may write to, that holds the layout.
class OutputTargets : public testing::Test {
  protected:
    OutputTargets() {
        std::filesystem::permissions(dir.Path(), std::filesystem::perms::all);
        SaveLayoutFile(layout, {420, 218, 16, 8}, EveryClassLayout());
    }
    // The bytes of --motif, written to a new file.
    std::string Expected() {
        EXPECT_EQ(Gen(dir, "--motif " + (dir / "expected.c") + " " + layout).code, 0);
        return ReadFile(dir / "expected.c");
    }

    TempDir dir;
    const std::string layout = dir / "dialog.vlt";
};

// A folder with a tmpfs of its own in a mount namespace of the test process's own, so
// that a device node made there is seen by no other process of the machine.
class PrivateFolder {
  public:
    explicit PrivateFolder(const std::string& path) : path_(path) {
        std::filesystem::create_directory(path_);
        mounted_ = ::unshare(CLONE_NEWNS) == 0 &&
                   ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                   ::mount("tmpfs", path_.c_str(), "tmpfs", 0, "size=64k,mode=0777") == 0;
    }
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;
    ~PrivateFolder() {
        if (mounted_)
            ::umount2(path_.c_str(), MNT_DETACH);
    }
    bool Mounted() const { return mounted_; }

  private:
    std::string path_;
    bool mounted_ = false;
};

// The read end of a FIFO, open before the run so that the writer finds a reader; what
// the run wrote waits in the FIFO's buffer until read.
class FifoReader {
  public:
    explicit FifoReader(const std::string& path)
        : descriptor_(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {}
    FifoReader(const FifoReader&) = delete;
    FifoReader& operator=(const FifoReader&) = delete;
    ~FifoReader() {
        if (descriptor_ >= 0)
            ::close(descriptor_);
    }
    std::string Received() const {
        std::string bytes;
        char chunk[4096];
        ssize_t got = 0;
        while ((got = ::read(descriptor_, chunk, sizeof chunk)) > 0)
            bytes.append(chunk, static_cast<std::size_t>(got));
        return bytes;
    }

  private:
    int descriptor_;
};

} // namespace

std::vector<std::string> TemporariesIn(const std::filesystem::path& folder) {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.path().filename().string().starts_with(".vorlentia-"))
            found.push_back(entry.path().string());
    return found;
}

// Whatever the named target is, it stays what it was: the bytes reach the file the user
// meant, or the run is refused and the file is left alone.
TEST_F(OutputTargets, EachKindOfTargetKeepsWhatItIs) {
    const bool root = ::geteuid() == 0;
    const std::string expected = Expected();
    std::unique_ptr<FifoReader> reader;
    std::unique_ptr<PrivateFolder> privateFolder;
    const auto fileNamed = [&](const std::string& name) {
        return [&, name] { return ReadFile(dir / name); };
    };
    struct Case {
        std::string what;
        std::string target; // a name in the folder, or "-"
        std::function<void()> prepare;
        // Where the bytes went, read back; none for a refused FIFO and a null device.
        std::function<std::string()> received;
        std::string refusal = {};  // what standard error says after the name
        std::string stdoutTo = {}; // a name in the folder
        bool asNobody = false;
        bool needsRoot = false;
    };
    const Case cases[] = {
        {"a symbolic link: its target is written", "out",
         [&] {
             MakeFile(dir / "real.c", 0640);
             std::filesystem::create_symlink("real.c", dir / "out");
         },
         fileNamed("real.c")},
        {"a link to standard output, as /dev/stdout is",
         "out",
         [&] {
             MakeFile(dir / "stdout-file", 0600);
             std::filesystem::create_symlink("/proc/self/fd/1", dir / "out");
         },
         fileNamed("stdout-file"),
         {},
         "stdout-file"},
        {"a file of nobody's, written by root",
         "out",
         [&] { MakeFile(dir / "out", 0604, Nobody, NoGroup); },
         fileNamed("out"),
         {},
         {},
         false,
         true},
        {"a file of a group nobody is not in, written by nobody",
         "out",
         [&] { MakeFile(dir / "out", 0664, Nobody, 0); },
         fileNamed("out"),
         {},
         {},
         true,
         true},
        {"a file nobody may write in a folder nobody may not",
         "locked/out",
         [&] {
             std::filesystem::create_directory(dir / "locked");
             MakeFile(dir / "locked/out", 0644, Nobody, NoGroup);
             ::chmod((dir / "locked").c_str(), 0755);
         },
         fileNamed("locked/out"),
         {},
         {},
         true,
         true},
        {"mode 0444, written by nobody",
         "out",
         [&] { MakeFile(dir / "out", 0444); },
         fileNamed("out"),
         "File access denied",
         {},
         root},
        {"a file with a second hard link: both names see the bytes", "out",
         [&] {
             MakeFile(dir / "out", 0644);
             std::filesystem::create_hard_link(dir / "out", dir / "twin");
         },
         fileNamed("twin")},
        {"a FIFO that a process reads", "out",
         [&] {
             ASSERT_EQ(::mkfifo((dir / "out").c_str(), 0622), 0);
             reader = std::make_unique<FifoReader>(dir / "out");
         },
         [&] { return reader->Received(); }},
        {"a null device, in a folder of a mount namespace of its own",
         "private/null",
         [&] {
             privateFolder = std::make_unique<PrivateFolder>(dir / "private");
             ASSERT_TRUE(privateFolder->Mounted());
             ASSERT_EQ(::mknod((dir / "private/null").c_str(), S_IFCHR | 0666, ::makedev(1, 3)), 0);
         },
         {},
         {},
         {},
         false,
         true},
        {"- for standard output, sent to a regular file",
         "-",
         [&] { MakeFile(dir / "out", 0640); },
         fileNamed("out"),
         {},
         "out"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.needsRoot && !root) {
            std::cout << "skipped without root: " << c.what << "\n";
            continue;
        }
        for (const char* name : {"out", "real.c", "twin", "stdout-file", "locked"})
            std::filesystem::remove_all(dir / name);
        c.prepare();
        const std::string target = c.target == "-" ? "-" : dir / c.target;
        const std::string named = c.target == "-" ? dir / c.stdoutTo : target;
        const Kept before = KeptOf(named);

        const GenRun run =
            Gen(dir, "--motif " + target + " " + layout,
                {.stdoutTo = c.stdoutTo.empty() ? "" : dir / c.stdoutTo, .asNobody = c.asNobody});
        if (c.refusal.empty()) {
            EXPECT_EQ(run.code, 0);
            EXPECT_EQ(run.err, "");
        } else {
            EXPECT_EQ(run.code, 1);
            EXPECT_EQ(run.err, "vorlentia-gen: " + target + ": " + c.refusal + "\n");
        }
        if (c.received) {
            const std::string received = c.received();
            EXPECT_TRUE(received == (c.refusal.empty() ? expected : "old"))
                << received.size() << " bytes: " << received.substr(0, 40);
        }
        EXPECT_EQ(KeptOf(named), before);
        EXPECT_EQ(TemporariesIn(dir.Path()), std::vector<std::string>{});
        reader.reset();
        privateFolder.reset();
    }
}

// A reader started beside vorlentia-gen may open the FIFO after it, as the shell's own
// redirections allow: the run waits for it rather than refuse.
TEST_F(OutputTargets, AFifoThatNoProcessReadsYetIsWaitedOn) {
    const std::string expected = Expected();
    const std::string fifo = dir / "out";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const pid_t run = StartGen(dir, "--motif " + fifo + " " + layout);
    // A refusal comes within milliseconds; the run is still there, waiting.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(::waitpid(run, nullptr, WNOHANG), 0);
    // The file fits in the FIFO's buffer, so the run ends before anything is read.
    const FifoReader reader(fifo);
    const GenRun finished = FinishGen(run, dir);
    EXPECT_EQ(finished.code, 0) << finished.err;
    const std::string received = reader.Received();
    EXPECT_TRUE(received == expected) << received.size() << " bytes";
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
}

// An output that is the layout or another output would lose one of them: a usage error,
// before anything is written.
TEST_F(OutputTargets, AnOutputThatIsTheLayoutOrAnotherOutputIsAUsageError) {
    const std::string layoutBytes = ReadFile(layout);
    std::filesystem::create_hard_link(layout, dir / "twin.vlt");
    std::filesystem::create_symlink("dialog.vlt", dir / "link.vlt");
    WriteFile(dir / "kept.c", "kept");
    std::filesystem::create_hard_link(dir / "kept.c", dir / "kept-twin.c");
    // Links to a.c, which is yet to be made: the first output would make it, the
    // second replace it.
    std::filesystem::create_symlink("a.c", dir / "b.c");
    std::filesystem::create_symlink("b.c", dir / "chain.c");
    std::filesystem::create_directory(dir / "sub");
    std::filesystem::create_symlink("../a.c", dir / "sub/up.c");
    const std::string a = dir / "a.c";
    const std::string kept = dir / "kept.c";
    struct Case {
        std::string arguments;
        std::string err; // its first line
        GenStart start = {};
    };
    const Case cases[] = {
        {"--motif " + layout, "--motif: " + layout + " is the layout file"},
        {"--tcltk " + (dir / "twin.vlt"), "--tcltk: " + (dir / "twin.vlt") + " is the layout file"},
        {"--athena " + (dir / "link.vlt"),
         "--athena: " + (dir / "link.vlt") + " is the layout file"},
        {"--motif - ",
         "--motif: - is the layout file",
         {.stdoutTo = layout, .opened = Opened::Appending}},
        {"--motif " + a + " --athena " + a, "--athena: " + a + " is the same file as --motif"},
        {"--athena " + a + " --tcltk " + dir.Path().string() + "/./a.c",
         "--tcltk: " + dir.Path().string() + "/./a.c is the same file as --athena"},
        {"--motif " + kept + " --tcltk " + (dir / "kept-twin.c"),
         "--tcltk: " + (dir / "kept-twin.c") + " is the same file as --motif"},
        {"--motif a.c --athena b.c", "--athena: b.c is the same file as --motif"},
        {"--motif " + (dir / "chain.c") + " --tcltk " + a,
         "--tcltk: " + a + " is the same file as --motif"},
        {"--motif a.c --athena sub/up.c", "--athena: sub/up.c is the same file as --motif"},
        {"--motif - --athena -", "--athena: - is the same file as --motif"},
        {"--motif - --athena " + kept,
         "--athena: " + kept + " is the same file as --motif",
         {.stdoutTo = kept, .opened = Opened::Appending}},
    };
    for (const Case& c : cases) {
        const GenRun run = Gen(dir, c.arguments + " " + layout, c.start);
        EXPECT_EQ(run.code, 2) << c.arguments;
        EXPECT_EQ(run.err.substr(0, run.err.find('\n')), c.err) << c.arguments;
        EXPECT_EQ(run.out, "") << c.arguments;
        EXPECT_TRUE(ReadFile(layout) == layoutBytes) << c.arguments;
        EXPECT_EQ(ReadFile(kept), "kept") << c.arguments;
        EXPECT_FALSE(std::filesystem::exists(a)) << c.arguments;
        EXPECT_EQ(TemporariesIn(dir.Path()), std::vector<std::string>{}) << c.arguments;
    }
}
