// Preloaded into the app by tools/kill-and-fail. Numbers every call that changes the file system under one folder,
// in every thread, and kills the process at the call of a given number or fails that one call as a full disk would.
//   FAILING_CALLS_UNDER  the folder (an absolute path without links)
//   FAILING_CALLS_AT     the number of the call to act on; none counts only
//   FAILING_CALLS_MODE   "kill", "fail", or "full", which fails that call and every one after it with the error
//                        of a full disk (a removal, which frees room, still works), or "readonly", which does the same
//                        with the error of a disk that cannot be written; "read" numbers the calls that open or read
//                        files instead, and fails one of them as a failing device would
//   FAILING_CALLS_LOG    a file that gets one line per numbered call: its number, the call and the path
//   FAILING_CALLS_ARM    numbering starts once this file is opened for writing (a driver's screenshot, say), so
//                        that the start-up's calls do not count
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <string>
#include <sys/syscall.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

namespace {
struct Settings {
    std::string under;
    long at = 0;
    bool kill = false;
    bool full = false;
    bool readOnly = false;
    bool reads = false;
    std::string arm;
    int log = -1;
};

long RealSyscall(long number, long a, long b, long c, long d, long e, long f);

const Settings& Current() {
    static const Settings settings = [] {
        Settings s;
        if (const char* under = std::getenv("FAILING_CALLS_UNDER"))
            s.under = under;
        if (const char* at = std::getenv("FAILING_CALLS_AT"))
            s.at = std::strtol(at, nullptr, 10);
        if (const char* mode = std::getenv("FAILING_CALLS_MODE")) {
            s.kill = std::strcmp(mode, "kill") == 0;
            s.readOnly = std::strcmp(mode, "readonly") == 0;
            s.full = s.readOnly || std::strcmp(mode, "full") == 0;
            s.reads = std::strcmp(mode, "read") == 0;
        }
        if (const char* arm = std::getenv("FAILING_CALLS_ARM"))
            s.arm = arm;
        if (const char* log = std::getenv("FAILING_CALLS_LOG"))
            s.log = int(
                RealSyscall(SYS_openat, AT_FDCWD, long(log), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644, 0, 0));
        return s;
    }();
    return settings;
}

std::atomic<long> counted{0};
std::atomic<bool> armed{false};

bool Armed() {
    return armed || Current().arm.empty();
}

void ArmAt(const std::string& path) {
    if (!Current().arm.empty() && path == Current().arm)
        armed = true;
}

template <typename F>
F Next(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

long RealSyscall(long number, long a, long b, long c, long d, long e, long f) {
    static const auto real = Next<long (*)(long, ...)>("syscall");
    return real(number, a, b, c, d, e, f);
}

std::string FdPath(int fd) {
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char target[PATH_MAX];
    const ssize_t n = ::readlink(link, target, sizeof target - 1);
    return n > 0 ? std::string(target, size_t(n)) : std::string();
}

std::string AtPath(int dirfd, const char* path) {
    if (!path)
        return {};
    if (path[0] == '/')
        return path;
    std::string base;
    if (dirfd == AT_FDCWD) {
        char cwd[PATH_MAX];
        if (::getcwd(cwd, sizeof cwd))
            base = cwd;
    } else {
        base = FdPath(dirfd);
    }
    return base + '/' + path;
}

bool Under(const std::string& path) {
    const std::string& under = Current().under;
    return !under.empty() && path.compare(0, under.size(), under) == 0 &&
           (path.size() == under.size() || path[under.size()] == '/');
}

enum class Kind : std::uint8_t { Write, Removal, Read };

// Whether a call of this kind is numbered at all, asked before its path is looked up: reads are many.
bool Counts(Kind kind) {
    return Armed() && (kind == Kind::Read) == Current().reads;
}

// True when the call is to fail; a call that is to be killed at never returns. Reads are numbered, and failed, only
// in the mode for them, and writes only in the others.
bool Strike(const char* call, const std::string& path, const std::string& second = {}, Kind kind = Kind::Write) {
    const Settings& settings = Current();
    if (!Counts(kind) || (!Under(path) && !(!second.empty() && Under(second))))
        return false;
    const long number = ++counted;
    if (settings.log >= 0) {
        std::string line = std::to_string(number) + ' ' + call + ' ' + path;
        if (!second.empty())
            line += " -> " + second;
        line += '\n';
        RealSyscall(SYS_write, settings.log, long(line.data()), long(line.size()), 0, 0, 0);
    }
    if (settings.at <= 0 || (settings.full ? number < settings.at : number != settings.at))
        return false;
    // A full disk still lets files go, which frees its room.
    if (settings.full && !settings.readOnly && kind == Kind::Removal && number > settings.at)
        return false;
    if (settings.kill) {
        ::kill(::getpid(), SIGKILL);
        for (;;)
            ::pause();
    }
    return true;
}

bool Writes(int flags) {
    return (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC | O_APPEND)) != 0 || (flags & O_TMPFILE) == O_TMPFILE;
}

int Refuse(int error) {
    const Settings& settings = Current();
    errno = settings.readOnly ? EROFS : settings.reads ? EIO : settings.full ? ENOSPC : error;
    return -1;
}

int ModeOf(int flags, va_list args) {
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(args, int) : 0;
}
} // namespace

#define FC_OPEN(name)                                                                                                  \
    extern "C" int name(const char* path, int flags, ...) {                                                            \
        va_list args;                                                                                                  \
        va_start(args, flags);                                                                                         \
        const int mode = ModeOf(flags, args);                                                                          \
        va_end(args);                                                                                                  \
        const std::string full = AtPath(AT_FDCWD, path);                                                               \
        if (Writes(flags))                                                                                             \
            ArmAt(full);                                                                                               \
        if (Strike(#name, full, {}, Writes(flags) ? Kind::Write : Kind::Read))                                         \
            return Refuse(ENOSPC);                                                                                     \
        static const auto real = Next<int (*)(const char*, int, ...)>(#name);                                          \
        return real(path, flags, mode);                                                                                \
    }
FC_OPEN(open)
FC_OPEN(open64)

#define FC_OPENAT(name)                                                                                                \
    extern "C" int name(int dirfd, const char* path, int flags, ...) {                                                 \
        va_list args;                                                                                                  \
        va_start(args, flags);                                                                                         \
        const int mode = ModeOf(flags, args);                                                                          \
        va_end(args);                                                                                                  \
        const std::string full = AtPath(dirfd, path);                                                                  \
        if (Writes(flags))                                                                                             \
            ArmAt(full);                                                                                               \
        if (Strike(#name, full, {}, Writes(flags) ? Kind::Write : Kind::Read))                                         \
            return Refuse(ENOSPC);                                                                                     \
        static const auto real = Next<int (*)(int, const char*, int, ...)>(#name);                                     \
        return real(dirfd, path, flags, mode);                                                                         \
    }
FC_OPENAT(openat)
FC_OPENAT(openat64)

extern "C" int creat(const char* path, mode_t mode) {
    return open(path, O_CREAT | O_WRONLY | O_TRUNC, mode);
}

extern "C" int creat64(const char* path, mode_t mode) {
    return open64(path, O_CREAT | O_WRONLY | O_TRUNC, mode);
}

extern "C" FILE* fopen(const char* path, const char* mode) {
    const bool writes = std::strpbrk(mode, "wa+") != nullptr;
    const std::string full = AtPath(AT_FDCWD, path);
    if (writes)
        ArmAt(full);
    if (Strike("fopen", full, {}, writes ? Kind::Write : Kind::Read)) {
        Refuse(ENOSPC);
        return nullptr;
    }
    static const auto real = Next<FILE* (*)(const char*, const char*)>("fopen");
    return real(path, mode);
}

extern "C" FILE* fopen64(const char* path, const char* mode) {
    const bool writes = std::strpbrk(mode, "wa+") != nullptr;
    const std::string full = AtPath(AT_FDCWD, path);
    if (writes)
        ArmAt(full);
    if (Strike("fopen64", full, {}, writes ? Kind::Write : Kind::Read)) {
        Refuse(ENOSPC);
        return nullptr;
    }
    static const auto real = Next<FILE* (*)(const char*, const char*)>("fopen64");
    return real(path, mode);
}

// Calls that write to, size, sync or read an open file.
#define FC_FD_OF(kind, result, name, params, fd, args, error)                                                          \
    extern "C" result name params {                                                                                    \
        if (Counts(kind) && Strike(#name, FdPath(fd), {}, kind))                                                       \
            return Refuse(error);                                                                                      \
        static const auto real = Next<result(*) params>(#name);                                                        \
        return real args;                                                                                              \
    }
#define FC_FD(...) FC_FD_OF(Kind::Write, __VA_ARGS__)
FC_FD(ssize_t, write, (int fd, const void* buffer, size_t size), fd, (fd, buffer, size), ENOSPC)
FC_FD(ssize_t, pwrite, (int fd, const void* buffer, size_t size, off_t at), fd, (fd, buffer, size, at), ENOSPC)
FC_FD(ssize_t, pwrite64, (int fd, const void* buffer, size_t size, off64_t at), fd, (fd, buffer, size, at), ENOSPC)
FC_FD(ssize_t, writev, (int fd, const struct iovec* parts, int count), fd, (fd, parts, count), ENOSPC)
FC_FD(ssize_t, pwritev, (int fd, const struct iovec* parts, int count, off_t at), fd, (fd, parts, count, at), ENOSPC)
FC_FD(int, ftruncate, (int fd, off_t size), fd, (fd, size), ENOSPC)
FC_FD(int, ftruncate64, (int fd, off64_t size), fd, (fd, size), ENOSPC)
FC_FD(int, fallocate, (int fd, int mode, off_t at, off_t size), fd, (fd, mode, at, size), ENOSPC)
FC_FD(int, fallocate64, (int fd, int mode, off64_t at, off64_t size), fd, (fd, mode, at, size), ENOSPC)
FC_FD(int, fsync, (int fd), fd, (fd), EIO)
FC_FD(int, fdatasync, (int fd), fd, (fd), EIO)
FC_FD(int, fchmod, (int fd, mode_t mode), fd, (fd, mode), EIO)
FC_FD(ssize_t, sendfile, (int out, int in, off_t* at, size_t size), out, (out, in, at, size), ENOSPC)
FC_FD(ssize_t, sendfile64, (int out, int in, off64_t* at, size_t size), out, (out, in, at, size), ENOSPC)
FC_FD(ssize_t, copy_file_range, (int in, off64_t* inAt, int out, off64_t* outAt, size_t size, unsigned flags), out,
      (in, inAt, out, outAt, size, flags), ENOSPC)

FC_FD_OF(Kind::Read, ssize_t, read, (int fd, void* buffer, size_t size), fd, (fd, buffer, size), EIO)
FC_FD_OF(Kind::Read, ssize_t, pread, (int fd, void* buffer, size_t size, off_t at), fd, (fd, buffer, size, at), EIO)
FC_FD_OF(Kind::Read, ssize_t, pread64, (int fd, void* buffer, size_t size, off64_t at), fd, (fd, buffer, size, at), EIO)
FC_FD_OF(Kind::Read, ssize_t, readv, (int fd, const struct iovec* parts, int count), fd, (fd, parts, count), EIO)

// The archive library writes and reads through the C library's streams, and makes its temporary file with mkstemp,
// whose own calls are not seen here.
extern "C" size_t fwrite(const void* data, size_t size, size_t count, FILE* stream) {
    if (Counts(Kind::Write) && Strike("fwrite", FdPath(::fileno(stream)))) {
        Refuse(ENOSPC);
        return 0;
    }
    static const auto real = Next<size_t (*)(const void*, size_t, size_t, FILE*)>("fwrite");
    return real(data, size, count, stream);
}

// A read that fails marks its stream as a device's failing read does, so that ferror tells it from the end of the
// file: the archive library takes a short read without the mark for the end, and packs a cut-off entry.
extern "C" size_t fread(void* data, size_t size, size_t count, FILE* stream) {
    if (Counts(Kind::Read) && Strike("fread", FdPath(::fileno(stream)), {}, Kind::Read)) {
        Refuse(EIO);
        stream->_flags |= _IO_ERR_SEEN;
        return 0;
    }
    static const auto real = Next<size_t (*)(void*, size_t, size_t, FILE*)>("fread");
    return real(data, size, count, stream);
}

// The last flush of what a stream still holds.
extern "C" int fclose(FILE* stream) {
    const bool strike = Counts(Kind::Write) && Strike("fclose", FdPath(::fileno(stream)));
    static const auto real = Next<int (*)(FILE*)>("fclose");
    const int closed = real(stream);
    return strike ? Refuse(ENOSPC) : closed;
}

extern "C" int mkstemp(char* pattern) {
    if (Strike("mkstemp", AtPath(AT_FDCWD, pattern)))
        return Refuse(ENOSPC);
    static const auto real = Next<int (*)(char*)>("mkstemp");
    return real(pattern);
}

extern "C" int posix_fallocate(int fd, off_t at, off_t size) {
    if (Strike("posix_fallocate", FdPath(fd)))
        return Current().readOnly ? EROFS : ENOSPC;
    static const auto real = Next<int (*)(int, off_t, off_t)>("posix_fallocate");
    return real(fd, at, size);
}

// Calls that change names in a folder.
#define FC_PATH_OF(kind, name, params, first, args, error)                                                             \
    extern "C" int name params {                                                                                       \
        if (Strike(#name, AtPath(AT_FDCWD, first), {}, kind))                                                          \
            return Refuse(error);                                                                                      \
        static const auto real = Next<int(*) params>(#name);                                                           \
        return real args;                                                                                              \
    }
#define FC_PATH(...) FC_PATH_OF(Kind::Write, __VA_ARGS__)
FC_PATH(mkdir, (const char* path, mode_t mode), path, (path, mode), ENOSPC)
FC_PATH_OF(Kind::Removal, rmdir, (const char* path), path, (path), EIO)
FC_PATH_OF(Kind::Removal, unlink, (const char* path), path, (path), EIO)
FC_PATH_OF(Kind::Removal, remove, (const char* path), path, (path), EIO)
FC_PATH(truncate, (const char* path, off_t size), path, (path, size), ENOSPC)
FC_PATH(chmod, (const char* path, mode_t mode), path, (path, mode), EIO)

extern "C" int mkdirat(int dirfd, const char* path, mode_t mode) {
    if (Strike("mkdirat", AtPath(dirfd, path)))
        return Refuse(ENOSPC);
    static const auto real = Next<int (*)(int, const char*, mode_t)>("mkdirat");
    return real(dirfd, path, mode);
}

extern "C" int unlinkat(int dirfd, const char* path, int flags) {
    if (Strike("unlinkat", AtPath(dirfd, path), {}, Kind::Removal))
        return Refuse(EIO);
    static const auto real = Next<int (*)(int, const char*, int)>("unlinkat");
    return real(dirfd, path, flags);
}

#define FC_TWO_PATHS(name, params, fromDir, from, toDir, to, args)                                                     \
    extern "C" int name params {                                                                                       \
        if (Strike(#name, AtPath(fromDir, from), AtPath(toDir, to)))                                                   \
            return Refuse(ENOSPC);                                                                                     \
        static const auto real = Next<int(*) params>(#name);                                                           \
        return real args;                                                                                              \
    }
FC_TWO_PATHS(rename, (const char* from, const char* to), AT_FDCWD, from, AT_FDCWD, to, (from, to))
FC_TWO_PATHS(renameat, (int fromDir, const char* from, int toDir, const char* to), fromDir, from, toDir, to,
             (fromDir, from, toDir, to))
FC_TWO_PATHS(renameat2, (int fromDir, const char* from, int toDir, const char* to, unsigned flags), fromDir, from,
             toDir, to, (fromDir, from, toDir, to, flags))
FC_TWO_PATHS(link, (const char* from, const char* to), AT_FDCWD, from, AT_FDCWD, to, (from, to))
FC_TWO_PATHS(linkat, (int fromDir, const char* from, int toDir, const char* to, int flags), fromDir, from, toDir, to,
             (fromDir, from, toDir, to, flags))
FC_TWO_PATHS(symlink, (const char* from, const char* to), AT_FDCWD, to, AT_FDCWD, to, (from, to))

// The app exchanges folders through the raw system call; everything else passes straight through.
extern "C" long syscall(long number, ...) {
    va_list args;
    va_start(args, number);
    long a[6];
    for (long& value : a)
        value = va_arg(args, long);
    va_end(args);
    if (number == SYS_renameat2 && Strike("renameat2", AtPath(int(a[0]), reinterpret_cast<const char*>(a[1])),
                                          AtPath(int(a[2]), reinterpret_cast<const char*>(a[3]))))
        return Refuse(ENOSPC);
    return RealSyscall(number, a[0], a[1], a[2], a[3], a[4], a[5]);
}
