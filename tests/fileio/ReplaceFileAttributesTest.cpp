/*
 * Runs ReplaceFile on real files to see that a replacement carries over extended attributes, ACL
 * and mode, and that a file whose attributes cannot be read is written in place. Both tests note
 * the file's state, call ReplaceFile and compare, with the inode number telling a replaced file
 * from one written in place. In the second test a forked child gives up root and makes the call,
 * while the parent stays root to judge the result.
 */
#include "fileio/ReplaceFile.h"
#include "support/TempDir.h"
#include <cstdlib>
#include <grp.h>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

using namespace vorlentia;

namespace {

constexpr uid_t Nobody = 65534;
constexpr gid_t NoGroup = 65534;

// A file's extended attributes, name to value, ACLs among them.
std::map<std::string, std::string> Attributes(const std::string& path) {
    std::map<std::string, std::string> attributes;
    std::string names(65536, '\0');
    const ssize_t size = ::listxattr(path.c_str(), names.data(), names.size());
    EXPECT_GE(size, 0) << path;
    names.resize(static_cast<std::size_t>(std::max<ssize_t>(size, 0)));
    // listxattr gives the names end to end, each closed by a zero byte, so the next name starts
    // one past the next zero: "user.a" and "user.b" fill 14 bytes, start at 0 and 7, and the loop
    // ends at 14.
    for (std::size_t at = 0; at < names.size(); at = names.find('\0', at) + 1) {
        const std::string name = names.c_str() + at;
        std::string value(65536, '\0');
        const ssize_t length = ::getxattr(path.c_str(), name.c_str(), value.data(), value.size());
        value.resize(static_cast<std::size_t>(std::max<ssize_t>(length, 0)));
        attributes[name] = value;
    }
    return attributes;
}

void SetAttribute(const std::string& path, const std::string& name, const std::string& value) {
    ASSERT_EQ(::setxattr(path.c_str(), name.c_str(), value.data(), value.size(), 0), 0) << path;
}

// Through Debian's acl package, which scripts/setup installs.
void SetAcl(const std::string& arguments) {
    ASSERT_EQ(std::system(("setfacl " + arguments).c_str()), 0) << "setfacl " << arguments;
}

// A folder whose file system keeps user attributes: the system's temporary folder, unless
// it refuses them (tmpfs did before Linux 6.6), then the test's working folder.
std::unique_ptr<TempDir> FolderForAttributes() {
    auto dir = std::make_unique<TempDir>();
    WriteFile(*dir / "probe", "");
    if (::setxattr((*dir / "probe").c_str(), "user.probe", "", 0, 0) == 0) {
        std::filesystem::remove(*dir / "probe");
        return dir;
    }
    std::cout << dir->Path().parent_path() << " refuses user attributes; the files are made in "
              << std::filesystem::current_path() << "\n";
    return std::make_unique<TempDir>(std::filesystem::current_path());
}

ino_t FileNumber(const std::string& path) {
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return status.st_ino;
}

mode_t Mode(const std::string& path) {
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return status.st_mode;
}

void WriteNew(OutputFile& file) {
    file.WriteBytes("new");
}

} // namespace

// The new file takes the old one's attributes, and no others: not those its folder's
// default ACL would give it.
TEST(ReplaceFileAttributes, AFileReplacedKeepsItsAttributesAndItsAcl) {
    const struct {
        std::string what;
        std::function<void(const std::string& folder, const std::string& file)> give;
    } cases[] = {
        {"a user attribute",
         [](const std::string&, const std::string& file) {
             // The length is spelled out because the value holds a zero byte: 12 characters of
             // text, the zero and 0xFF make 14, where the bare literal would end at 12.
             SetAttribute(file, "user.origin", std::string("made by hand\0\xff", 14));
         }},
        {"an ACL that lets nobody write, and a user attribute",
         [](const std::string&, const std::string& file) {
             SetAcl("-m u:nobody:rw,g:nogroup:r " + file);
             SetAttribute(file, "user.origin", "kept");
         }},
        {"no ACL in a folder whose default ACL gives new files one",
         [](const std::string& folder, const std::string&) {
             // Set when the file is already there, so the old file has no ACL, while one newly
             // made beside it would inherit one.
             SetAcl("-d -m u:nobody:rw " + folder);
         }},
    };
    const auto dir = FolderForAttributes();
    int made = 0;
    for (const auto& [what, give] : cases) {
        const std::string folder = *dir / std::to_string(++made);
        const std::string file = folder + "/dialog.c";
        std::filesystem::create_directory(folder);
        WriteFile(file, "old");
        ::chmod(file.c_str(), 0640);
        give(folder, file);
        const auto attributes = Attributes(file);
        // Read after the case is set up, since an ACL changes the mode: its mask shows as the
        // group bits, so rw for the user nobody turns 0640 into 0660.
        const mode_t mode = Mode(file);
        const ino_t old = FileNumber(file);
        ReplaceFile(file, WriteNew);
        EXPECT_NE(FileNumber(file), old) << what << ": written in place, not replaced";
        EXPECT_EQ(ReadFile(file), "new") << what;
        EXPECT_EQ(Attributes(file), attributes) << what;
        EXPECT_EQ(Mode(file), mode) << what;
    }
}

// The user may write the file but not read it, and so not its user attributes: they
// cannot be given to a new file, and the file is written in place.
TEST(ReplaceFileAttributes, AFileWhoseAttributesCannotBeReadIsWrittenInPlace) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root, to become nobody";
    const auto dir = FolderForAttributes();
    // The user nobody gets full rights to the folder, so that a folder closed to new files is not
    // what leads to writing in place.
    std::filesystem::permissions(dir->Path(), std::filesystem::perms::all);
    const std::string file = *dir / "dialog.c";
    WriteFile(file, "old");
    SetAttribute(file, "user.origin", "kept");
    ASSERT_EQ(::chown(file.c_str(), Nobody, NoGroup), 0);
    ASSERT_EQ(::chmod(file.c_str(), 0200), 0);
    const ino_t old = FileNumber(file);
    const pid_t child = ::fork();
    // The child leaves through _exit, so it neither returns into the test runner nor runs exit
    // handlers inherited from the parent.
    if (child == 0) {
        // The groups go first: once setuid has given up root, the process may no longer change
        // them.
        if (::setgroups(0, nullptr) != 0 || ::setgid(NoGroup) != 0 || ::setuid(Nobody) != 0)
            ::_exit(126);
        // access judges by the real user id, which setuid changes too when root calls it. It also
        // fails when a folder further up cannot be entered.
        if (::access(dir->Path().c_str(), W_OK | X_OK) != 0)
            ::_exit(125);
        try {
            ReplaceFile(file, WriteNew);
        } catch (const std::exception& error) {
            std::cerr << error.what() << "\n";
            ::_exit(1);
        }
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 125)
        GTEST_SKIP() << "nobody may not make files in " << dir->Path();
    // The status printed is the raw one: exit code 1, for an exception from ReplaceFile, shows as
    // 256.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    EXPECT_EQ(FileNumber(file), old);
    EXPECT_EQ(ReadFile(file), "new");
    EXPECT_EQ(Attributes(file), (std::map<std::string, std::string>{{"user.origin", "kept"}}));
}
