// Draws the pictures of the four skins:
// - the six square pictures, Windows bitmaps (24 bits per pixel) under their ".dat" names:
//   boardB1/B2 (Red), boardC1/C2 (Blue), boardA1/A2 (Stone and Wood), light then dark;
// - the four frame pictures, 256-colour PNGs: Sk1 (Red, leather), Sk2 (Blue, brushed steel),
//   Sk4 (Stone, granite), Sk5 (Wood, walnut).
//
// The board tiles a square picture from its own top-left corner across all squares of one colour,
// so every square texture is periodic over its picture: the noise below runs on lattices that wrap
// around the picture's edges. 256 pixels is not a multiple of the 48-pixel square, so no two
// squares of a board of that size show the same part of the texture.
//
// The frame pictures are stretched behind the whole window and behind its panels and dialogs at
// many sizes and shapes: they hold no lettering and no round details, only a texture under a soft
// vignette and a bevelled edge, dark enough for white text.
//
// Each picture is also written at twice the resolution, under its name with "@2x" before the
// extension, for screens of two device pixels per pixel: the same texture over the same area
// (the materials are functions of the place in the picture, not of its pixels), the frames'
// edges as wide in pixels, twice as many device pixels.
//
// All randomness comes from a hash of lattice coordinates and a fixed seed: the output is the
// same on every run.
//
// Usage: make_skins SQUARES_FOLDER SKINS_FOLDER
#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <numeric>
#include <vector>

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr int SquareTile = 256;

// ---- Colours ------------------------------------------------------------------------------

struct Rgb {
    double r = 0, g = 0, b = 0;
};

Rgb operator+(Rgb a, Rgb b) { return { a.r + b.r, a.g + b.g, a.b + b.b }; }
Rgb operator*(Rgb a, double f) { return { a.r * f, a.g * f, a.b * f }; }
Rgb Mix(Rgb a, Rgb b, double t) { return a * (1 - t) + b * t; }
Rgb Hex(unsigned v) { return { double(v >> 16 & 255), double(v >> 8 & 255), double(v & 255) }; }

QRgb ToPixel(Rgb c)
{
    auto channel = [](double v) { return int(std::lround(std::clamp(v, 0.0, 255.0))); };
    return qRgb(channel(c.r), channel(c.g), channel(c.b));
}

double Smooth(double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// ---- Periodic noise -----------------------------------------------------------------------

std::uint32_t Hash(int x, int y, std::uint32_t seed)
{
    std::uint32_t h
        = seed * 0x9E3779B1u ^ std::uint32_t(x) * 0x85EBCA77u ^ std::uint32_t(y) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}

double Unit(std::uint32_t h) { return (h >> 8) * (1.0 / 16777216.0); }

int Wrap(int i, int period) { return ((i % period) + period) % period; }

// Gradient noise in about -1 ... 1 at (u, v), in lattice cells, periodic over cellsX x cellsY.
double Gradient(double u, double v, int cellsX, int cellsY, std::uint32_t seed)
{
    const int x0 = int(std::floor(u)), y0 = int(std::floor(v));
    const double fx = u - x0, fy = v - y0;
    auto corner = [&](int dx, int dy) {
        const double angle
            = 2 * Pi * Unit(Hash(Wrap(x0 + dx, cellsX), Wrap(y0 + dy, cellsY), seed));
        return std::cos(angle) * (fx - dx) + std::sin(angle) * (fy - dy);
    };
    const double sx = fx * fx * fx * (fx * (fx * 6 - 15) + 10);
    const double sy = fy * fy * fy * (fy * (fy * 6 - 15) + 10);
    const double top = corner(0, 0) + (corner(1, 0) - corner(0, 0)) * sx;
    const double bottom = corner(0, 1) + (corner(1, 1) - corner(0, 1)) * sx;
    return (top + (bottom - top) * sy) * 1.41421356;
}

// Fractal noise at (x, y) in 0 ... 1 picture units, periodic over the picture: octave k has
// cellsX x cellsY lattice cells times 2^k.
double Fractal(double x, double y, int cellsX, int cellsY, int octaves, std::uint32_t seed,
    double falloff = 0.5)
{
    double sum = 0, amplitude = 1, norm = 0;
    for (int k = 0; k < octaves; ++k) {
        const int cx = cellsX << k, cy = cellsY << k;
        sum += amplitude * Gradient(x * cx, y * cy, cx, cy, seed + std::uint32_t(k) * 101u);
        norm += amplitude;
        amplitude *= falloff;
    }
    return sum / norm;
}

// Cellular noise: the distances to the nearest and second nearest of one random point per
// lattice cell, in cells, periodic over cellsX x cellsY.
std::pair<double, double> Cellular(double x, double y, int cellsX, int cellsY, std::uint32_t seed)
{
    const double u = x * cellsX, v = y * cellsY;
    const int cx = int(std::floor(u)), cy = int(std::floor(v));
    double first = 9, second = 9;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int gx = cx + dx, gy = cy + dy;
            const std::uint32_t h = Hash(Wrap(gx, cellsX), Wrap(gy, cellsY), seed);
            const double px = gx + Unit(h), py = gy + Unit(Hash(int(h), 7, seed));
            const double d = std::hypot(px - u, py - v);
            if (d < first)
                second = first, first = d;
            else if (d < second)
                second = d;
        }
    return { first, second };
}

// ---- Materials ----------------------------------------------------------------------------
// Each gives the colour at (x, y) in 0 ... 1 picture units; `aspect` is the picture's width
// over its height, so that features come out round on the picture.

using Material = std::function<Rgb(double x, double y)>;

struct Marble {
    Rgb base, cloud, vein;
    int veinsAcross, veinsDown; // whole numbers keep the veins periodic
    double warp, veinAmount, cloudAmount;
    std::uint32_t seed;
    Rgb operator()(double x, double y) const
    {
        const double turbulence = Fractal(x, y, 2, 2, 4, seed, 0.45);
        const double phase = 2 * Pi * (veinsAcross * x + veinsDown * y) + warp * turbulence;
        const double near = 1 - std::abs(std::sin(phase));
        // A thin core in a soft halo, stronger in some places than in others.
        const double line = 0.6 * std::pow(near, 28) + 0.4 * std::pow(near, 5);
        const double strength = Smooth(0.45 + 1.2 * Fractal(x, y, 3, 3, 3, seed + 5));
        // A second, fainter family of veins across the first.
        const double phase2 = 2 * Pi * (veinsDown * x - veinsAcross * y)
            + 0.8 * warp * Fractal(x, y, 3, 3, 4, seed + 41, 0.45);
        const double line2 = std::pow(1 - std::abs(std::sin(phase2)), 18);
        const double veins = veinAmount * (line * strength + 0.35 * line2);
        const double clouds = Smooth(0.5 + 0.9 * Fractal(x, y, 3, 3, 5, seed + 29));
        const double fine = Fractal(x, y, 8, 8, 3, seed + 17);
        Rgb c = Mix(base, cloud, cloudAmount * clouds);
        c = Mix(c, vein, std::clamp(veins, 0.0, 1.0));
        return c * (1 + 0.03 * fine);
    }
};

struct Brushed {
    Rgb base;
    double streaks, sheen;
    double glint; // a broad band of light across the plate; 0 keeps the picture periodic
    std::uint32_t seed;
    Rgb operator()(double x, double y) const
    {
        // Long streaks along x: few lattice cells across, many down.
        const double lines = Fractal(x, y, 2, 96, 3, seed, 0.6);
        const double fibres = Fractal(x, y, 4, 256, 1, seed + 3);
        const double cloud = Fractal(x, y, 2, 2, 3, seed + 9);
        const double band = (x - 0.55 * y - 0.25) / 0.3;
        return base
            * (1 + streaks * (0.7 * lines + 0.3 * fibres) + sheen * cloud
                + glint * std::exp(-band * band));
    }
};

// A surface with relief: its colour, and a height whose slopes catch a light from the top left.
struct Relief {
    std::function<Rgb(double, double)> color;
    std::function<double(double, double)> height;
    double depth; // how strongly the slopes shade
    int width, height_; // pixels of the picture, for the slopes
    Rgb operator()(double x, double y) const
    {
        const double dx = 1.0 / width, dy = 1.0 / height_;
        const double sx = (height(x + dx, y) - height(x - dx, y)) / 2;
        const double sy = (height(x, y + dy) - height(x, y - dy)) / 2;
        // Light from the upper left: a slope rising to the right or downwards faces away.
        const double light = std::clamp(1 + depth * (-sx - sy), 0.4, 1.6);
        return color(x, y) * light;
    }
};

// Pebbled leather: rounded grains between fine creases.
Material Leather(Rgb base, Rgb crease, int width, int height, int grainsDown, std::uint32_t seed)
{
    const int across = int(std::lround(grainsDown * double(width) / height));
    auto pebble = [=](double x, double y) {
        const auto [first, second] = Cellular(x, y, across, grainsDown, seed);
        return Smooth((second - first) * 2.5);
    };
    const int cloudsAcross = std::max(1, int(std::lround(3.0 * width / height)));
    return Relief { [=](double x, double y) {
                       const double cloud = Fractal(x, y, cloudsAcross, 3, 4, seed + 11);
                       return Mix(crease, base, 0.45 + 0.55 * pebble(x, y)) * (1 + 0.18 * cloud);
                   },
        [=](double x, double y) {
            return 0.8 * pebble(x, y)
                + 0.25 * Fractal(x, y, 4 * across, 4 * grainsDown, 1, seed + 3);
        },
        1.1, width, height };
}

// Grey stone: a rough, uneven face with dark and light flecks.
Material Stone(Rgb base, Rgb warm, int width, int height, std::uint32_t seed)
{
    const int a = std::max(1, int(std::lround(double(width) / height)));
    return Relief {
        [=](double x, double y) {
            const double patches = Smooth(0.5 + Fractal(x, y, 3 * a, 3, 4, seed + 1));
            const double flecks = Fractal(x, y, 70 * a, 70, 1, seed + 2);
            const double light = Fractal(x, y, 50 * a, 50, 1, seed + 4);
            Rgb c = Mix(base, warm, 0.6 * patches);
            c = c * (1 - 0.35 * Smooth((flecks - 0.3) * 4) + 0.22 * Smooth((light - 0.4) * 5));
            return c * (1 + 0.12 * Fractal(x, y, 8 * a, 8, 4, seed + 6));
        },
        [=](double x, double y) {
            const double rough = Fractal(x, y, 10 * a, 10, 5, seed + 7, 0.55);
            const double ridges = 1 - std::abs(Fractal(x, y, 4 * a, 4, 4, seed + 8));
            return 6.0 * (0.5 * rough + 0.5 * ridges * ridges);
        },
        0.22 * width / 100.0, width, height
    };
}

// Planed wood: long, gently waving grain lines along x, fine pores between them.
Material Wood(Rgb early, Rgb late, int width, int height, double lines, std::uint32_t seed)
{
    const int a = std::max(1, int(std::lround(double(width) / height)));
    return [=](double x, double y) {
        // The grain bends slowly along the board and its lines lie at uneven distances.
        const double wave = 0.02 * Fractal(x, y, a, 2, 3, seed);
        const double ring = lines * (y + wave) + 0.9 * Fractal(x, y, a, 6, 3, seed + 5);
        const double t = ring - std::floor(ring);
        const double latewood = std::pow(Smooth(1 - std::abs(2 * t - 1) * 1.6), 1.4)
            * (0.6 + 0.4 * Smooth(0.5 + Fractal(x, y, 2 * a, 3, 2, seed + 21)));
        const double pores = Fractal(x, y, 3 * a, 200, 2, seed + 9);
        const double fibres = Fractal(x, y, 12 * a, 400, 1, seed + 11);
        const double figure = Fractal(x, y, 4 * a, 8, 3, seed + 13);
        Rgb c = Mix(early, late, 0.6 * latewood);
        return c * (1 + 0.08 * pores + 0.05 * fibres + 0.12 * figure);
    };
}

QImage Render(int width, int height, const Material& material)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = ToPixel(material((x + 0.5) / width, (y + 0.5) / height));
    }
    return image;
}

// ---- Frames -------------------------------------------------------------------------------

struct FrameStyle {
    double vignette; // how much the corners darken
    int bevel; // width of the raised edge, pixels
    double highlight, shadow; // light on the top and left of the bevel, shade on the others
    int groove; // inset of a thin engraved line inside the bevel, pixels; 0 for none
};

// Darkens the picture towards its edges and corners, then raises a bevelled edge around it.
// ratio: device pixels per pixel of the picture; the edge's widths are in pixels.
void DecorateFrame(QImage& image, const FrameStyle& style, int ratio = 1)
{
    const int w = image.width(), h = image.height();
    for (int y = 0; y < h; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            Rgb c { double(qRed(line[x])), double(qGreen(line[x])), double(qBlue(line[x])) };
            const double u = 2.0 * (x + 0.5) / w - 1, v = 2.0 * (y + 0.5) / h - 1;
            const double r = std::pow(std::pow(std::abs(u), 4) + std::pow(std::abs(v), 4), 0.25);
            // A little darker towards the top too, where the title sits.
            double f
                = 1 - style.vignette * Smooth((r - 0.45) / 0.6) - 0.10 * Smooth(-v * 1.4 - 0.4);

            const int fromLeft = x, fromTop = y, fromRight = w - 1 - x, fromBottom = h - 1 - y;
            const int edge = std::min({ fromLeft, fromTop, fromRight, fromBottom }) / ratio;
            if (edge == 0) {
                f *= 0.45; // a dark outer line
            } else if (edge <= style.bevel) {
                const bool lit = std::min(fromLeft, fromTop) <= std::min(fromRight, fromBottom);
                const double depth = 1 - double(edge - 1) / style.bevel;
                f *= lit ? 1 + style.highlight * (0.4 + 0.6 * depth)
                         : 1 - style.shadow * (0.4 + 0.6 * depth);
            } else if (style.groove > 0 && edge == style.groove) {
                f *= 0.62; // the groove's shaded side
            } else if (style.groove > 0 && edge == style.groove + 1) {
                f *= 1.18; // its lit side
            }
            line[x] = ToPixel(c * f);
        }
    }
}

// ---- 256 colours ---------------------------------------------------------------------------

// A palette of at most 256 colours by median cut: the box with the widest channel range is split
// at its median until there are enough boxes; each colour is its box's mean.
QVector<QRgb> MedianCutPalette(const QImage& image)
{
    std::vector<QRgb> pixels;
    pixels.reserve(size_t(image.width()) * image.height());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            pixels.push_back(image.pixel(x, y) | 0xFF000000u);
    struct Box {
        size_t begin, end;
    };
    auto channel = [](QRgb c, int k) { return k == 0 ? qRed(c) : k == 1 ? qGreen(c) : qBlue(c); };
    auto widest = [&](const Box& b, int& which) {
        int best = -1;
        for (int k = 0; k < 3; ++k) {
            int lo = 255, hi = 0;
            for (size_t i = b.begin; i < b.end; ++i)
                lo = std::min(lo, channel(pixels[i], k)), hi = std::max(hi, channel(pixels[i], k));
            if (hi - lo > best) best = hi - lo, which = k;
        }
        return best;
    };
    std::vector<Box> boxes { { 0, pixels.size() } };
    while (boxes.size() < 256) {
        size_t pick = boxes.size();
        int pickRange = 0, pickChannel = 0;
        for (size_t i = 0; i < boxes.size(); ++i) {
            int which = 0;
            const int range = widest(boxes[i], which);
            if (boxes[i].end - boxes[i].begin > 1 && range > pickRange)
                pick = i, pickRange = range, pickChannel = which;
        }
        if (pick == boxes.size()) break;
        const Box split = boxes[pick];
        std::sort(pixels.begin() + long(split.begin), pixels.begin() + long(split.end),
            [&](QRgb p, QRgb q) {
                // A total order, so that any sort gives the same boxes.
                const int a = channel(p, pickChannel), b = channel(q, pickChannel);
                return a != b ? a < b : p < q;
            });
        const size_t middle = (split.begin + split.end) / 2;
        boxes[pick].end = middle;
        boxes.push_back({ middle, split.end });
    }
    QVector<QRgb> palette;
    for (const Box& b : boxes) {
        double r = 0, g = 0, bl = 0;
        for (size_t i = b.begin; i < b.end; ++i)
            r += qRed(pixels[i]), g += qGreen(pixels[i]), bl += qBlue(pixels[i]);
        const double n = double(b.end - b.begin);
        palette.push_back(ToPixel({ r / n, g / n, bl / n }));
    }
    return palette;
}

// The picture in its own 256 colours, with the rounding error carried to the neighbours
// (Floyd-Steinberg) so that gradients keep no bands.
QImage ToIndexed(const QImage& image)
{
    const QVector<QRgb> palette = MedianCutPalette(image);
    const int w = image.width(), h = image.height();
    QImage indexed(w, h, QImage::Format_Indexed8);
    indexed.setColorTable(palette);
    std::vector<Rgb> work(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QRgb p = image.pixel(x, y);
            work[size_t(y) * w + x] = { double(qRed(p)), double(qGreen(p)), double(qBlue(p)) };
        }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Rgb want = work[size_t(y) * w + x];
            int best = 0;
            double bestDistance = 1e18;
            for (int i = 0; i < palette.size(); ++i) {
                const double dr = qRed(palette[i]) - want.r, dg = qGreen(palette[i]) - want.g,
                             db = qBlue(palette[i]) - want.b;
                const double d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
                if (d < bestDistance) bestDistance = d, best = i;
            }
            indexed.setPixel(x, y, uint(best));
            const Rgb error = want
                + Rgb { -double(qRed(palette[best])), -double(qGreen(palette[best])),
                      -double(qBlue(palette[best])) };
            auto spread = [&](int dx, int dy, double share) {
                const int nx = x + dx, ny = y + dy;
                if (nx < 0 || nx >= w || ny >= h) return;
                Rgb& n = work[size_t(ny) * w + nx];
                n = n + error * share;
            };
            spread(1, 0, 7 / 16.0), spread(-1, 1, 3 / 16.0), spread(0, 1, 5 / 16.0),
                spread(1, 1, 1 / 16.0);
        }
    return indexed;
}

// ---- The skins ----------------------------------------------------------------------------

struct SquarePicture {
    const char* file;
    Material material;
};

std::vector<SquarePicture> SquarePictures()
{
    return {
        // Stone and Wood: ivory marble with faint grey veins, and a deep green serpentine.
        { "boardA1.dat",
            Marble { Hex(0xEEE4CE), Hex(0xDDD0B4), Hex(0x9C968A), 1, 2, 3.5, 0.5, 0.6, 101 } },
        { "boardA2.dat",
            Marble { Hex(0x4E6D5A), Hex(0x35523F), Hex(0xA4BBA8), 2, 1, 3.5, 0.45, 0.8, 202 } },
        // Red: cream marble, and a red marble with pale veins.
        { "boardB1.dat",
            Marble { Hex(0xF1E0C9), Hex(0xE4CDAF), Hex(0xBE9684), 1, 2, 3.5, 0.45, 0.6, 303 } },
        { "boardB2.dat",
            Marble { Hex(0x9A2F2A), Hex(0x74201E), Hex(0xD8A08C), 2, 1, 3.5, 0.4, 0.8, 404 } },
        // Blue: brushed silver and brushed blue steel.
        { "boardC1.dat", Brushed { Hex(0xC9D2DC), 0.05, 0.04, 0, 505 } },
        { "boardC2.dat", Brushed { Hex(0x4A6E96), 0.10, 0.08, 0, 606 } },
    };
}

struct FramePicture {
    const char* file;
    int width, height;
    Material material;
    FrameStyle style;
};

std::vector<FramePicture> FramePictures()
{
    return {
        { "Sk1.png", 314, 190, Leather(Hex(0x7E171B), Hex(0x3E080B), 314, 190, 48, 11),
            { 0.55, 5, 0.35, 0.45, 8 } },
        { "Sk2.png", 372, 214, Brushed { Hex(0x34506E), 0.14, 0.14, 0.22, 22 },
            { 0.55, 5, 0.45, 0.45, 8 } },
        { "Sk4.png", 364, 206, Stone(Hex(0x6A6A69), Hex(0x72685E), 364, 206, 33),
            { 0.55, 5, 0.35, 0.45, 8 } },
        { "Sk5.png", 458, 256, Wood(Hex(0x84502C), Hex(0x4E2914), 458, 256, 34.0, 44),
            { 0.55, 6, 0.30, 0.45, 9 } },
    };
}

// A file's name for a ratio of device pixels per pixel: "boardA1.dat", "boardA1@2x.dat".
QString AtRatio(const char* file, int ratio)
{
    QString name = QString::fromLatin1(file);
    if (ratio > 1) name.insert(name.lastIndexOf(u'.'), QStringLiteral("@%1x").arg(ratio));
    return name;
}

bool Save(const QImage& image, const QString& path, const char* format)
{
    if (image.save(path, format)) return true;
    std::fprintf(stderr, "make_skins: cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: make_skins SQUARES_FOLDER SKINS_FOLDER\n");
        return 2;
    }
    const QDir squares(QString::fromLocal8Bit(argv[1])), skins(QString::fromLocal8Bit(argv[2]));
    // Drawing takes a while: a missing folder is told before it.
    for (const QDir& folder : { squares, skins }) {
        if (!folder.exists()) {
            std::fprintf(stderr, "make_skins: cannot write into %s\n", qPrintable(folder.path()));
            return 1;
        }
    }
    bool ok = true;
    for (int ratio : { 1, 2 }) {
        for (const SquarePicture& square : SquarePictures()) {
            const QImage picture = Render(SquareTile * ratio, SquareTile * ratio, square.material)
                                       .convertToFormat(QImage::Format_RGB888);
            ok = Save(picture, squares.filePath(AtRatio(square.file, ratio)), "BMP") && ok;
        }
        for (const FramePicture& frame : FramePictures()) {
            QImage picture = Render(frame.width * ratio, frame.height * ratio, frame.material);
            DecorateFrame(picture, frame.style, ratio);
            ok = Save(ToIndexed(picture), skins.filePath(AtRatio(frame.file, ratio)), "PNG") && ok;
        }
    }
    return ok ? 0 : 1;
}
