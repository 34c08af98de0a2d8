// Times one launch of a program by the X server's own events. It subscribes to the structure
// events of the root window, starts the program, and notes when the program's top-level window is
// mapped; from then on it reads the window's pixels every 4 ms until the first frame whose chosen
// region is drawn ("first paint"). 4 s after the launch it reads the process's resident memory and
// its peak, then ends the program. Prints one line:
//   map_ms=M paint_ms=P rss_kib=R hwm_kib=H checksum=C launched_at=T launched_mono=U
// M and P in milliseconds since the launch, C the checksum of the region in the painted frame,
// T the wall-clock time of the launch in seconds since 1970 (to line the events up with a trace
// of the program started through strace -ttt, say), U the same on the monotonic clock (for
// perf record -k monotonic).
//   startup_watch [OPTIONS] -- PROGRAM [ARGUMENTS...]
//     --size WxH          the top-level window to time: the first one of this size the program
//                         maps (default: its first top-level window); the program's own or
//                         that of a program it starts
//     --region X,Y,W,H    the part of the window whose drawing is the first paint (default: all)
//     --reference C       the region is drawn in the first frame whose checksum is C; without it,
//                         in the first frame of the first content that stays unchanged for
//                         --settle ms (the way to learn C in a launch of its own)
//     --settle MS         default 1000
//     --memory-at MS      when the memory is read, default 4000
//     --timeout MS        give up this long after the launch, default 20000
// Exit status 0 when both events were seen, 1 when not (the line then says which is missing),
// 2 on a usage error. Needs DISPLAY; a window manager that reparents is not expected (the
// benchmark runs on a bare private Xvfb).
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using TClock = std::chrono::steady_clock;

constexpr auto FramePeriod = std::chrono::milliseconds(4);

struct TOptions {
    int Width = 0;
    int Height = 0;
    bool HasRegion = false;
    int RegionX = 0, RegionY = 0, RegionWidth = 0, RegionHeight = 0;
    std::optional<std::uint64_t> Reference;
    int SettleMs = 1000;
    int MemoryAtMs = 4000;
    int TimeoutMs = 20000;
    std::vector<char*> Program;
};

bool ParseOptions(int argc, char** argv, TOptions& options)
{
    int i = 1;
    for (; i < argc; ++i) {
        const std::string name = argv[i];
        if (name == "--") {
            ++i;
            break;
        }
        if (i + 1 >= argc) return false;
        const char* value = argv[++i];
        if (name == "--size") {
            if (std::sscanf(value, "%dx%d", &options.Width, &options.Height) != 2) return false;
        } else if (name == "--region") {
            if (std::sscanf(value, "%d,%d,%d,%d", &options.RegionX, &options.RegionY,
                    &options.RegionWidth, &options.RegionHeight)
                != 4)
                return false;
            options.HasRegion = options.RegionWidth > 0 && options.RegionHeight > 0;
            if (!options.HasRegion) return false;
        } else if (name == "--reference") {
            options.Reference = std::strtoull(value, nullptr, 16);
        } else if (name == "--settle") {
            options.SettleMs = std::atoi(value);
        } else if (name == "--memory-at") {
            options.MemoryAtMs = std::atoi(value);
        } else if (name == "--timeout") {
            options.TimeoutMs = std::atoi(value);
        } else {
            return false;
        }
    }
    for (; i < argc; ++i)
        options.Program.push_back(argv[i]);
    if (options.Program.empty()) return false;
    options.Program.push_back(nullptr);
    return true;
}

int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

double MsSince(TClock::time_point start, TClock::time_point when)
{
    return std::chrono::duration<double, std::milli>(when - start).count();
}

pid_t Launch(const std::vector<char*>& program)
{
    const pid_t child = fork();
    if (child == 0) {
        const int quiet = open("/dev/null", O_RDWR);
        if (quiet >= 0) {
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
        }
        execvp(program[0], program.data());
        _exit(127);
    }
    return child;
}

// The process id the window's owner put on it, if any.
std::optional<long> WindowPid(Display* display, Window window)
{
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::optional<long> pid;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
            &count, &after, &data)
            == Success
        && data && format == 32 && count == 1)
        pid = *reinterpret_cast<long*>(data);
    if (data) XFree(data);
    return pid;
}

// Whether process `pid` is `ancestor` or one of its descendants (the program may be started
// through a wrapper: a profiler, a tracer).
bool IsOrDescends(long pid, pid_t ancestor)
{
    for (int depth = 0; pid > 1 && depth < 16; ++depth) {
        if (pid == ancestor) return true;
        std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
        std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
        const auto close = text.rfind(')');
        if (close == std::string::npos) return false;
        char state = 0;
        long parent = 0;
        if (std::sscanf(text.c_str() + close + 1, " %c %ld", &state, &parent) != 2) return false;
        pid = parent;
    }
    return false;
}

// Whether a window just mapped on the root is the one to time.
bool IsTimedWindow(Display* display, Window window, pid_t child, const TOptions& options)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes)) return false;
    if (options.Width > 0
        && (attributes.width != options.Width || attributes.height != options.Height))
        return false;
    const auto pid = WindowPid(display, window);
    return !pid || IsOrDescends(*pid, child);
}

// FNV-1a over the region's pixels, 24 bits of colour each; none when the window cannot be read.
std::optional<std::uint64_t> RegionChecksum(
    Display* display, Window window, const TOptions& options)
{
    int x = 0, y = 0, width = options.Width, height = options.Height;
    if (options.HasRegion) {
        x = options.RegionX;
        y = options.RegionY;
        width = options.RegionWidth;
        height = options.RegionHeight;
    } else if (width <= 0) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display, window, &attributes)) return std::nullopt;
        width = attributes.width;
        height = attributes.height;
    }
    XImage* image
        = XGetImage(display, window, x, y, unsigned(width), unsigned(height), AllPlanes, ZPixmap);
    if (!image) return std::nullopt;
    std::uint64_t hash = 14695981039346656037ull;
    const auto mix = [&hash](unsigned long pixel) {
        for (int b = 0; b < 3; ++b) {
            hash ^= (pixel >> (8 * b)) & 0xff;
            hash *= 1099511628211ull;
        }
    };
    if (image->bits_per_pixel == 32 && image->byte_order == LSBFirst) {
        for (int row = 0; row < image->height; ++row) {
            const auto* line = reinterpret_cast<const unsigned char*>(image->data)
                + std::size_t(row) * unsigned(image->bytes_per_line);
            for (int column = 0; column < image->width; ++column) {
                std::uint32_t pixel;
                std::memcpy(&pixel, line + std::size_t(column) * 4, 4);
                mix(pixel);
            }
        }
    } else {
        for (int row = 0; row < image->height; ++row)
            for (int column = 0; column < image->width; ++column)
                mix(XGetPixel(image, column, row));
    }
    XDestroyImage(image);
    return hash;
}

// VmRSS and VmHWM of a process, in KiB; zero when it is gone.
std::pair<long, long> Memory(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    long rss = 0, hwm = 0;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) rss = std::atol(line.c_str() + 6);
        if (line.rfind("VmHWM:", 0) == 0) hwm = std::atol(line.c_str() + 6);
    }
    return { rss, hwm };
}

void Stop(pid_t child)
{
    kill(child, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (waitpid(child, nullptr, WNOHANG) == child) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

bool Ended(pid_t child) { return waitpid(child, nullptr, WNOHANG) == child; }

} // namespace

int main(int argc, char** argv)
{
    TOptions options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr,
            "usage: startup_watch [--size WxH] [--region X,Y,W,H] [--reference C] "
            "[--settle MS] [--memory-at MS] [--timeout MS] -- PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "startup_watch: no display\n");
        return 2;
    }
    XSetErrorHandler(IgnoreErrors);
    const int connection = ConnectionNumber(display);
    fcntl(connection, F_SETFD, FD_CLOEXEC);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const auto start = TClock::now();
    const double launchedAt
        = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch())
              .count();
    const pid_t child = Launch(options.Program);
    if (child < 0) {
        std::fprintf(stderr, "startup_watch: cannot start %s\n", options.Program[0]);
        return 2;
    }
    const auto deadline = start + std::chrono::milliseconds(options.TimeoutMs);
    bool ended = false;

    // The map of the top-level window.
    Window window = 0;
    std::optional<double> mapMs;
    while (!mapMs && !ended && TClock::now() < deadline) {
        while (!mapMs && XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != MapNotify) continue;
            const auto when = TClock::now();
            if (!IsTimedWindow(display, event.xmap.window, child, options)) continue;
            window = event.xmap.window;
            mapMs = MsSince(start, when);
        }
        if (mapMs) break;
        pollfd wait { connection, POLLIN, 0 };
        poll(&wait, 1, 10);
        ended = Ended(child);
    }

    // Its frames, until the region is drawn.
    std::optional<double> paintMs;
    std::uint64_t painted = 0;
    if (mapMs) {
        std::optional<std::uint64_t> last;
        double lastSince = 0;
        auto next = TClock::now();
        while (!paintMs && TClock::now() < deadline) {
            const auto sum = RegionChecksum(display, window, options);
            const double now = MsSince(start, TClock::now());
            if (sum) {
                if (options.Reference) {
                    if (*sum == *options.Reference) {
                        paintMs = now;
                        painted = *sum;
                    }
                } else {
                    if (!last || *sum != *last) {
                        last = sum;
                        lastSince = now;
                    } else if (now - lastSince >= options.SettleMs) {
                        paintMs = lastSince;
                        painted = *sum;
                    }
                }
            }
            if (Ended(child)) {
                ended = true;
                break;
            }
            next = std::max(next + FramePeriod, TClock::now());
            std::this_thread::sleep_until(next);
            // Events queue up while the frames are read; only the frames matter now.
            while (XPending(display)) {
                XEvent event;
                XNextEvent(display, &event);
            }
        }
    }

    // The memory, at its time after the launch.
    std::pair<long, long> memory { 0, 0 };
    if (!ended) {
        std::this_thread::sleep_until(start + std::chrono::milliseconds(options.MemoryAtMs));
        memory = Memory(child);
        Stop(child);
    }
    XCloseDisplay(display);

    std::printf("map_ms=%s paint_ms=%s rss_kib=%ld hwm_kib=%ld checksum=%016llx launched_at=%.6f "
                "launched_mono=%.6f\n",
        mapMs ? std::to_string(*mapMs).c_str() : "none",
        paintMs ? std::to_string(*paintMs).c_str() : "none", memory.first, memory.second,
        static_cast<unsigned long long>(painted), launchedAt,
        std::chrono::duration<double>(start.time_since_epoch()).count());
    return mapMs && paintMs ? 0 : 1;
}
