// Watches the X display for the game's splash and tells whether its picture was ever on the
// screen. The splash is the first viewable window of the picture's size; from the moment it is
// found, the screen under it is read every 2 ms (from the root window: what a person sees, under
// any window manager) and compared with the picture, where the picture is opaque (its pixels
// other than the colour of pixel (0, 0)). Prints "ready" once it watches, then one line:
//   seen W ms after the window showed (P % of its pixels)     exit status 0
//   not seen: the window showed for W ms, at most P % of its pixels   exit status 1
//   no splash window within T ms                              exit status 1
//   splash_watch PICTURE.ppm TIMEOUT_MS   (PICTURE: a binary PPM, P6 with 255 levels)
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

// Share of the opaque pixels that must be the picture's for the splash to count as seen.
constexpr double SeenShare = 0.95;
// A pixel within this many levels per channel of the picture's is the picture's.
constexpr int Tolerance = 8;

struct TPicture {
    int Width = 0;
    int Height = 0;
    std::vector<unsigned char> Rgb;
    unsigned char At(int x, int y, int channel) const
    {
        return Rgb[(std::size_t(y) * Width + x) * 3 + channel];
    }
};

std::optional<TPicture> ReadPpm(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int levels = 0;
    TPicture picture;
    in >> magic >> picture.Width >> picture.Height >> levels;
    if (!in || magic != "P6" || levels != 255 || picture.Width <= 0 || picture.Height <= 0)
        return std::nullopt;
    in.get();
    picture.Rgb.resize(std::size_t(picture.Width) * picture.Height * 3);
    in.read(reinterpret_cast<char*>(picture.Rgb.data()), std::streamsize(picture.Rgb.size()));
    if (!in) return std::nullopt;
    return picture;
}

// The first viewable window of the given size below `parent`, depth first, with its place on the
// screen.
std::optional<Window> FindWindow(Display* display, Window parent, int width, int height)
{
    Window root = 0, up = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, parent, &root, &up, &children, &count)) return std::nullopt;
    std::optional<Window> found;
    for (unsigned i = 0; i < count && !found; ++i) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display, children[i], &attributes)) continue;
        if (attributes.map_state != IsViewable) continue;
        if (attributes.width == width && attributes.height == height)
            found = children[i];
        else
            found = FindWindow(display, children[i], width, height);
    }
    if (children) XFree(children);
    return found;
}

int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

// After the verdict line: lets the display go; returns the exit status.
int Finish(Display* display, int status)
{
    std::fflush(stdout);
    XCloseDisplay(display);
    return status;
}

// The share of the picture's opaque pixels that the screen shows at (x, y).
double ShareOnScreen(Display* display, const TPicture& picture, int x, int y)
{
    XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, unsigned(picture.Width),
        unsigned(picture.Height), AllPlanes, ZPixmap);
    if (!image) return 0;
    long opaque = 0, same = 0;
    for (int py = 0; py < picture.Height; ++py) {
        for (int px = 0; px < picture.Width; ++px) {
            bool cut = true;
            for (int c = 0; c < 3; ++c)
                cut = cut && picture.At(px, py, c) == picture.At(0, 0, c);
            if (cut) continue;
            ++opaque;
            const unsigned long pixel = XGetPixel(image, px, py);
            const int screen[3]
                = { int((pixel >> 16) & 0xff), int((pixel >> 8) & 0xff), int(pixel & 0xff) };
            bool near = true;
            for (int c = 0; c < 3; ++c)
                near = near && std::abs(screen[c] - picture.At(px, py, c)) <= Tolerance;
            if (near) ++same;
        }
    }
    XDestroyImage(image);
    return opaque ? double(same) / double(opaque) : 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: splash_watch PICTURE.ppm TIMEOUT_MS\n");
        return 2;
    }
    const std::optional<TPicture> picture = ReadPpm(argv[1]);
    if (!picture) {
        std::fprintf(stderr, "splash_watch: %s is no binary PPM picture\n", argv[1]);
        return 2;
    }
    const auto timeout = std::chrono::milliseconds(std::atol(argv[2]));
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "splash_watch: cannot open the display\n");
        return 2;
    }
    // Windows come and go while the tree is walked.
    XSetErrorHandler(IgnoreErrors);
    std::printf("ready\n");
    std::fflush(stdout);

    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    std::optional<Window> splash;
    Clock::time_point shown;
    double best = 0;
    const auto ms = [](Clock::duration d) {
        return long(std::chrono::duration_cast<std::chrono::milliseconds>(d).count());
    };
    while (Clock::now() - start < timeout) {
        if (!splash) {
            splash
                = FindWindow(display, DefaultRootWindow(display), picture->Width, picture->Height);
            if (splash) shown = Clock::now();
        }
        if (splash) {
            XWindowAttributes attributes;
            int x = 0, y = 0;
            Window child = 0;
            const bool viewable = XGetWindowAttributes(display, *splash, &attributes)
                && attributes.map_state == IsViewable
                && XTranslateCoordinates(
                    display, *splash, DefaultRootWindow(display), 0, 0, &x, &y, &child);
            if (!viewable) {
                std::printf("not seen: the window showed for %ld ms, at most %.0f %% of its "
                            "pixels\n",
                    ms(Clock::now() - shown), best * 100);
                return Finish(display, 1);
            }
            const double share = ShareOnScreen(display, *picture, x, y);
            if (share > best) best = share;
            if (share >= SeenShare) {
                std::printf("seen %ld ms after the window showed (%.0f %% of its pixels)\n",
                    ms(Clock::now() - shown), share * 100);
                return Finish(display, 0);
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (splash)
        std::printf("not seen: the window still showed after %ld ms, at most %.0f %% of its "
                    "pixels\n",
            ms(Clock::now() - shown), best * 100);
    else
        std::printf("no splash window within %ld ms\n", ms(timeout));
    return Finish(display, 1);
}
