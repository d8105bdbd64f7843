// SPDX-License-Identifier: GPL-3.0-or-later
// The pack tool's install on a small pack folder made from the input, in a private temporary
// folder: each of the pack's eight files is missing, the input's own bytes, a good file, a
// named pipe, a link to /dev/zero or /dev/null, a link to itself or to nowhere, a folder, or
// a link to another of the pack's files, with modes of the input's choosing (special bits
// included). Whatever the pack holds, install ends (status 0 or 1), prints nothing that steers
// a terminal, and an installed pack is exactly the files it read: new plain files of mode 0644
// (within the umask) in a folder of 0755, with nothing of the install left behind.
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "pack_check.h"
#include "pack_fuzz_font.h"
#include "pack_install.h"
#include "platform/files.h"
#include "platform/pictures.h"

namespace fs = std::filesystem;

namespace {

const char* const Files[8] = {"QBA.ini", "q.dat", "subject.png", "revis01.png",
                              "revis02.png", "revis03.png", "revis04.png", "revis05.png"};

std::vector<unsigned char> Bytes(const std::string& text) { return std::vector<unsigned char>(text.begin(), text.end()); }

std::vector<unsigned char> Picture(int side) {
    Image picture;
    picture.width = picture.height = side;
    picture.rgba.assign(static_cast<std::size_t>(side) * side * 4, 200);
    char pattern[] = "/tmp/qb-install-fuzz-png-XXXXXX";
    const int fd = mkstemp(pattern);
    if (fd >= 0) close(fd);
    std::vector<unsigned char> png;
    if (EncodePngFile(pattern, picture)) ReadFileLimited(pattern, PictureFileLimit, png);
    unlink(pattern);
    return png;
}

// A pack that passes the check with the small font, file by file.
const std::vector<unsigned char>& GoodFile(int n) {
    static const std::vector<std::vector<unsigned char>> files = [] {
        std::vector<std::vector<unsigned char>> f;
        f.push_back(Bytes("Subject=Fuzz\r\nVersion=1\r\nLives=3\r\nTip1=Jump!\r\nTip2=Fire!\r\nTip3=Fly!\r\n"
                          "Tip4=Sail!\r\nTip5=Open!\r\n"));
        std::string questions;
        for (int i = 1; i <= 20; ++i)
            questions += "Q" + std::to_string(i) + "\r\nWhat is " + std::to_string(i) + " + 1?\r\n2\r\n" +
                         std::to_string(i) + "\r\n" + std::to_string(i + 1) + "\r\n" + std::to_string(i + 2) + "\r\n" +
                         std::to_string(i + 3) + "\r\n\r\n";
        f.push_back(Bytes(questions));
        f.push_back(Picture(380));
        const std::vector<unsigned char> page = Picture(360);
        for (int k = 0; k < 5; ++k) f.push_back(page);
        return f;
    }();
    return files[static_cast<std::size_t>(n)];
}

void WriteFile(const std::string& path, const std::vector<unsigned char>& bytes) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return;
    if (!bytes.empty()) (void)!write(fd, bytes.data(), bytes.size());
    close(fd);
}

bool Printable(const std::string& text) {
    for (unsigned char c : text)
        if ((c < 0x20 && c != '\n') || c == 0x7F) return false;
    return true;
}

// The private folder of this run: in $TMPDIR when it is set (a memory file system there spares
// the disk the install's fsyncs), otherwise /tmp.
std::string Root() {
    static const std::string root = [] {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/qb-install-fuzz-XXXXXX";
        const char* made = mkdtemp(pattern.data());
        return std::string(made ? made : "");
    }();
    return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string root = Root();
    if (root.empty()) return 0;
    std::error_code ignored;
    fs::remove_all(root + "/pack", ignored);
    fs::remove_all(root + "/data", ignored);
    fs::create_directories(root + "/pack");
    fs::create_directories(root + "/data");

    // The font the checks measure with: the small one, as a file beside the pack.
    static const std::vector<unsigned char> font = pack_fuzz::SmallFontFile();
    WriteFile(root + "/Helv20.tf", font);

    FuzzedDataProvider input(data, size);
    const std::string pack = root + "/pack";
    for (int n = 0; n < 8; ++n) {
        const std::string path = pack + "/" + Files[n];
        switch (input.ConsumeIntegralInRange<int>(0, 10)) {
            case 0: break;   // missing
            case 1: WriteFile(path, input.ConsumeBytes<unsigned char>(input.ConsumeIntegralInRange<std::size_t>(0, 4096))); break;
            case 2:
            case 3: WriteFile(path, GoodFile(n)); break;
            case 4: mkfifo(path.c_str(), 0644); break;
            case 5: symlink("/dev/zero", path.c_str()); break;
            case 6: symlink("/dev/null", path.c_str()); break;
            case 7: symlink(Files[n], path.c_str()); break;                 // a loop
            case 8: symlink("nowhere", path.c_str()); break;                // dangling
            case 9: mkdir(path.c_str(), 0755); break;
            case 10: symlink(Files[input.ConsumeIntegralInRange<int>(0, 7)], path.c_str()); break;
        }
        const mode_t mode = input.ConsumeIntegralInRange<mode_t>(0, 07777);
        struct stat info;
        if (lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) chmod(path.c_str(), mode | 0400);
    }
    if (input.ConsumeBool()) chmod(pack.c_str(), 0777 | S_ISVTX);

    PackPlaces places;
    places.UserPacks = root + "/data/quillbrook/subjects/";
    places.UserLaunchers = root + "/data/applications/";
    places.Font = root + "/Helv20.tf";
    places.Game = "/usr/games/quillbrook";
    const PackToolResult r = InstallPack(places, pack, "fuzz");
    if (r.Status != 0 && r.Status != 1) __builtin_trap();
    if (!Printable(r.Out) || !Printable(r.Err)) __builtin_trap();

    const mode_t mask = [] {
        const mode_t m = umask(0);
        umask(m);
        return m;
    }();
    const std::string installed = places.UserPacks + "fuzz";
    if (r.Status == 1) {
        if (fs::exists(fs::symlink_status(installed, ignored))) __builtin_trap();
    } else {
        struct stat info;
        if (lstat(installed.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || (info.st_mode & 07777) != (0755 & ~mask))
            __builtin_trap();
        for (const char* file : Files) {
            const std::string copy = installed + "/" + file;
            std::vector<unsigned char> source, copied;
            const bool there = ReadFileLimited(pack + "/" + file, PackFileLimit(file), source);
            if (lstat(copy.c_str(), &info) != 0) {
                if (there) __builtin_trap();   // read and checked, so it must be installed
                continue;
            }
            if (!S_ISREG(info.st_mode) || (info.st_mode & 07777) != (0644 & ~mask)) __builtin_trap();
            if (!ReadFileLimited(copy, PackFileLimit(file), copied) || copied != source) __builtin_trap();
        }
        for (const auto& entry : fs::directory_iterator(places.UserPacks, ignored))
            if (entry.path().filename() != "fuzz") __builtin_trap();   // nothing of the install is left
        if (lstat((places.UserLaunchers + "quillbrook-fuzz.desktop").c_str(), &info) != 0 || !S_ISREG(info.st_mode))
            __builtin_trap();
    }
    return 0;
}
