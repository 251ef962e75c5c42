// Checks the pictures compiled into the resources: the 80 icons and the 40 photographs.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QString>

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <vector>

namespace {

// ---- expected values -------------------------------------------------------------

// The standard Windows 16-colour palette, as RGB.
constexpr std::array<uint32_t, 16> kPalette = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

// The values are entries of kPalette in the same RGB form, and the fixed underlying type lets them
// pass as uint32_t without a cast.
enum Background : uint32_t { Green = 0x008000, Olive = 0x808000, Cyan = 0x00FFFF, Black = 0x000000 };

// The number also gives the file name, through birdIcon.
struct IconBackground {
    int icon;
    Background bg;
};

// Background of each bird icon: the landscape colour under it.
constexpr IconBackground kIconBackgrounds[] = {
    {1, Green},  {2, Green},  {3, Green},  {4, Green},  {5, Green},  {6, Green},  {7, Green},  {8, Green},  {9, Green},
    {10, Olive}, {11, Olive}, {12, Green}, {13, Olive}, {14, Green}, {15, Green}, {16, Green}, {17, Olive}, {18, Green},
    {19, Olive}, {20, Olive}, {21, Olive}, {22, Olive}, {23, Olive}, {24, Olive}, {25, Green}, {26, Olive}, {27, Olive},
    {28, Green}, {29, Olive}, {30, Olive}, {31, Green}, {32, Green}, {33, Green}, {34, Olive}, {35, Olive}, {36, Olive},
    {37, Cyan},  {38, Green}, {39, Green}, {40, Green}, {41, Olive}, {42, Olive}, {43, Olive}, {44, Olive}, {45, Olive},
    {46, Olive}, {47, Olive}, {48, Olive}, {49, Green}, {50, Green}, {51, Green}, {52, Olive}, {53, Olive}, {54, Green},
    {55, Green}, {56, Green}, {57, Green}, {58, Olive}, {59, Cyan},  {60, Cyan},  {61, Cyan},  {62, Cyan},  {63, Cyan},
    {64, Cyan},  {65, Cyan},  {66, Olive}, {67, Olive}, {68, Cyan},  {69, Olive}, {70, Olive}, {71, Cyan},  {72, Cyan},
    {73, Cyan},  {74, Green}, {75, Green}, {76, Olive}, {77, Olive},
};

// The expected size is checked twice, against the JPEG frame header and against the image Qt
// decodes.
struct PanelSize {
    int panel;
    int width;
    int height;
};

// Pixel size of the photograph of each panel (panel 21 holds an icon instead).
constexpr PanelSize kPhotoSizes[] = {
    {1, 300, 200},  {2, 300, 235},  {3, 184, 287},  {4, 300, 200},  {5, 300, 200},  {6, 300, 238},  {7, 300, 217},
    {8, 300, 200},  {9, 300, 212},  {10, 300, 200}, {11, 300, 200}, {12, 300, 217}, {13, 300, 226}, {14, 300, 227},
    {15, 300, 230}, {16, 300, 217}, {17, 300, 200}, {18, 300, 223}, {19, 300, 211}, {20, 300, 229}, {22, 300, 200},
    {23, 300, 200}, {24, 300, 205}, {25, 300, 226}, {26, 300, 206}, {27, 300, 213}, {28, 300, 200}, {29, 300, 200},
    {30, 300, 200}, {31, 300, 220}, {32, 300, 200}, {33, 300, 223}, {34, 300, 235}, {35, 300, 223}, {36, 300, 238},
    {37, 300, 210}, {38, 300, 199}, {39, 300, 234}, {40, 400, 289}, {41, 400, 314},
};

// Smallest and largest file size allowed for a photograph, in bytes, both ends included.
constexpr int kMinPhotoBytes = 6461;
constexpr int kMaxPhotoBytes = 30655;

// Huffman tables of ITU-T T.81 Annex K.3: 16 code-length counts followed by the values.
const std::vector<uint8_t> kDcLuminance = {0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0,  0,
                                           0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
const std::vector<uint8_t> kDcChrominance = {0, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0,  0,
                                             0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
const std::vector<uint8_t> kAcLuminance = {
    0,    2,    1,    3,    3,    2,    4,    3,    5,    5,    4,    4,    0,    0,    1,    0x7d, 0x01, 0x02,
    0x03, 0x00, 0x04, 0x11, 0x05, 0x12, 0x21, 0x31, 0x41, 0x06, 0x13, 0x51, 0x61, 0x07, 0x22, 0x71, 0x14, 0x32,
    0x81, 0x91, 0xa1, 0x08, 0x23, 0x42, 0xb1, 0xc1, 0x15, 0x52, 0xd1, 0xf0, 0x24, 0x33, 0x62, 0x72, 0x82, 0x09,
    0x0a, 0x16, 0x17, 0x18, 0x19, 0x1a, 0x25, 0x26, 0x27, 0x28, 0x29, 0x2a, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39,
    0x3a, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x4a, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5a, 0x63,
    0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x6a, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7a, 0x83, 0x84, 0x85,
    0x86, 0x87, 0x88, 0x89, 0x8a, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99, 0x9a, 0xa2, 0xa3, 0xa4, 0xa5,
    0xa6, 0xa7, 0xa8, 0xa9, 0xaa, 0xb2, 0xb3, 0xb4, 0xb5, 0xb6, 0xb7, 0xb8, 0xb9, 0xba, 0xc2, 0xc3, 0xc4, 0xc5,
    0xc6, 0xc7, 0xc8, 0xc9, 0xca, 0xd2, 0xd3, 0xd4, 0xd5, 0xd6, 0xd7, 0xd8, 0xd9, 0xda, 0xe1, 0xe2, 0xe3, 0xe4,
    0xe5, 0xe6, 0xe7, 0xe8, 0xe9, 0xea, 0xf1, 0xf2, 0xf3, 0xf4, 0xf5, 0xf6, 0xf7, 0xf8, 0xf9, 0xfa};
const std::vector<uint8_t> kAcChrominance = {
    0,    2,    1,    2,    4,    4,    3,    4,    7,    5,    4,    4,    0,    1,    2,    0x77, 0x00, 0x01,
    0x02, 0x03, 0x11, 0x04, 0x05, 0x21, 0x31, 0x06, 0x12, 0x41, 0x51, 0x07, 0x61, 0x71, 0x13, 0x22, 0x32, 0x81,
    0x08, 0x14, 0x42, 0x91, 0xa1, 0xb1, 0xc1, 0x09, 0x23, 0x33, 0x52, 0xf0, 0x15, 0x62, 0x72, 0xd1, 0x0a, 0x16,
    0x24, 0x34, 0xe1, 0x25, 0xf1, 0x17, 0x18, 0x19, 0x1a, 0x26, 0x27, 0x28, 0x29, 0x2a, 0x35, 0x36, 0x37, 0x38,
    0x39, 0x3a, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x4a, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5a,
    0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x6a, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7a, 0x82, 0x83,
    0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x8a, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99, 0x9a, 0xa2, 0xa3,
    0xa4, 0xa5, 0xa6, 0xa7, 0xa8, 0xa9, 0xaa, 0xb2, 0xb3, 0xb4, 0xb5, 0xb6, 0xb7, 0xb8, 0xb9, 0xba, 0xc2, 0xc3,
    0xc4, 0xc5, 0xc6, 0xc7, 0xc8, 0xc9, 0xca, 0xd2, 0xd3, 0xd4, 0xd5, 0xd6, 0xd7, 0xd8, 0xd9, 0xda, 0xe2, 0xe3,
    0xe4, 0xe5, 0xe6, 0xe7, 0xe8, 0xe9, 0xea, 0xf2, 0xf3, 0xf4, 0xf5, 0xf6, 0xf7, 0xf8, 0xf9, 0xfa};

// ---- helpers -----------------------------------------------------------------------

QString two(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }
// birdIcon(5) gives ":/icons/bird05.ico"; the leading colon makes Qt look in the compiled-in
// resources.
QString birdIcon(int n) { return QStringLiteral(":/icons/bird%1.ico").arg(two(n)); }
QString photo(int n) { return QStringLiteral(":/photos/photo%1.jpg").arg(two(n)); }

// A file that cannot be opened gives an empty array, the same as an empty file, so callers have to
// check the size before they read offsets.
QByteArray readResource(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// The cast keeps a byte of 0xff at 255 where char is signed; without it comparisons such as ==
// 0xff would see -1. The offset must lie inside the array.
int u8(const QByteArray& a, int at) { return static_cast<uint8_t>(a.at(at)); }
// Low byte first, as in the icon files: e8 02 reads as 0x02e8, which is 744.
int le16(const QByteArray& a, int at) { return u8(a, at) | (u8(a, at + 1) << 8); }
// The halves become unsigned before the shift, so a set top bit does not run into the sign of an
// int.
uint32_t le32(const QByteArray& a, int at) { return uint32_t(le16(a, at)) | (uint32_t(le16(a, at + 2)) << 16); }
// High byte first, as in JPEG segments: 01 2c reads as 300.
int be16(const QByteArray& a, int at) { return (u8(a, at) << 8) | u8(a, at + 1); }

// An icon file paired with the colour its edge must mostly show.
struct IconCase {
    QString path;
    uint32_t background;  // RGB of most of the outermost ring
};

// Gives 80 cases: the 77 numbered birds, then the window, panel and camera icons.
std::vector<IconCase> iconCases() {
    std::vector<IconCase> cases;
    std::map<int, uint32_t> byIcon;
    for (const auto& row : kIconBackgrounds) {
        byIcon[row.icon] = row.bg;
        cases.push_back({birdIcon(row.icon), row.bg});
    }
    // The window icon and panel 21 take their background from birds 64 and 65, whose pictures they
    // repeat. at throws if such a row is missing, where [] would quietly add black.
    cases.push_back({QStringLiteral(":/icons/window.ico"), byIcon.at(64)});
    cases.push_back({QStringLiteral(":/icons/panel21.ico"), byIcon.at(65)});
    cases.push_back({QStringLiteral(":/icons/camera.ico"), Black});
    return cases;
}

// Icons first, then photographs, 80 + 40 paths. The tests on the whole set rely on this list being
// complete.
std::vector<QString> allPicturePaths() {
    std::vector<QString> paths;
    for (const auto& c : iconCases()) paths.push_back(c.path);
    for (const auto& p : kPhotoSizes) paths.push_back(photo(p.panel));
    return paths;
}

// Colour index of pixel (x, y) of a 4-bit 32 x 32 icon, rows stored bottom-up.
int iconPixel(const QByteArray& ico, int x, int y) {
    // The colour data starts after 22 bytes of directory, 40 of header and 64 of palette, at
    // offset 126.
    const int pixels = 22 + 40 + 64;
    // A row takes 16 bytes at two pixels a byte. Pixel (5, 30) is in the second stored row, at 126
    // + 16 + 2 = 144.
    const int byte = u8(ico, pixels + (31 - y) * 16 + x / 2);
    // The left pixel of each pair is in the high half of the byte, so the odd x = 5 takes the low
    // half.
    return x % 2 == 0 ? byte >> 4 : byte & 0x0f;
}

// One header segment; the marker is kept without its leading 0xff byte.
struct Segment {
    int marker;
    QByteArray body;  // without marker and length
};

// JPEG segments from SOI up to and including SOS; `scanStart` receives the offset of the entropy data.
std::vector<Segment> jpegHeaderSegments(const QByteArray& a, int* scanStart) {
    std::vector<Segment> out;
    // Data that does not open with the start marker gives an empty list, and so does an empty
    // resource.
    if (a.size() < 4 || u8(a, 0) != 0xff || u8(a, 1) != 0xd8) return out;
    // The start marker has no length field, so it is added by hand with an empty body.
    out.push_back({0xd8, {}});
    int at = 2;
    // Marker and length take four bytes, which must be there before they are read.
    while (at + 4 <= a.size()) {
        // On malformed data the segments found so far are returned and scanStart stays as the
        // caller set it.
        if (u8(a, at) != 0xff) return out;
        const int marker = u8(a, at + 1);
        const int len = be16(a, at + 2);
        // The length counts its own two bytes but not the marker, so less than 2 is impossible;
        // the second test keeps the body inside the file.
        if (len < 2 || at + 2 + len > a.size()) return out;
        // A length of 16 gives a body of 14 bytes, and the step below moves on by 18 to the next
        // marker.
        out.push_back({marker, a.mid(at + 4, len - 2)});
        at += 2 + len;
        // Compressed data follows this segment without a length of its own, so the walk has to end
        // here.
        if (marker == 0xda) {
            *scanStart = at;
            return out;
        }
    }
    return out;
}

}  // namespace

namespace {
// A failed ASSERT leaves only this function, so the calling loop still checks the remaining icons.
void checkIcon(const IconCase& c) {
    {
        const QByteArray ico = readResource(c.path);
        // 22 + 40 + 64 bytes of headers and palette, 512 of pixels and 128 of mask. The fixed
        // offsets below depend on this size.
        ASSERT_EQ(ico.size(), 766);
        // ICONDIR and the single ICONDIRENTRY
        EXPECT_EQ(le16(ico, 0), 0);
        EXPECT_EQ(le16(ico, 2), 1);
        EXPECT_EQ(le16(ico, 4), 1);
        EXPECT_EQ(u8(ico, 6), 32);
        EXPECT_EQ(u8(ico, 7), 32);
        EXPECT_EQ(u8(ico, 8), 16);
        EXPECT_EQ(u8(ico, 9), 0);
        EXPECT_EQ(le16(ico, 10), 1);
        EXPECT_EQ(le16(ico, 12), 4);
        // The image takes all of the file but the 22 bytes before it: 766 - 22 = 744.
        EXPECT_EQ(le32(ico, 14), 744u);
        EXPECT_EQ(le32(ico, 18), 22u);
        // BITMAPINFOHEADER
        EXPECT_EQ(le32(ico, 22), 40u);
        EXPECT_EQ(le32(ico, 26), 32u);
        // Twice the visible height, because in an icon this field counts the colour rows and the
        // mask rows together.
        EXPECT_EQ(le32(ico, 30), 64u);
        EXPECT_EQ(le16(ico, 34), 1);
        EXPECT_EQ(le16(ico, 36), 4);
        EXPECT_EQ(le32(ico, 38), 0u);
        // 32 rows of 16 bytes for colour plus 32 rows of 4 bytes for the mask.
        EXPECT_EQ(le32(ico, 42), 640u);
        for (int at = 46; at < 62; at += 4) EXPECT_EQ(le32(ico, at), 0u) << "header offset " << at;
        for (int i = 0; i < 16; ++i) {
            // An entry is stored as blue, green, red and a zero byte, so the bytes are reassembled
            // into the RGB order of kPalette.
            const int at = 62 + 4 * i;
            const uint32_t rgb =
                uint32_t(u8(ico, at + 2)) << 16 | uint32_t(u8(ico, at + 1)) << 8 | uint32_t(u8(ico, at));
            EXPECT_EQ(rgb, kPalette[size_t(i)]) << "palette entry " << i;
            EXPECT_EQ(u8(ico, at + 3), 0) << "palette entry " << i;
        }
        // The last 128 bytes are the mask; a zero bit there leaves the pixel opaque.
        for (int at = 22 + 40 + 64 + 512; at < 766; ++at) ASSERT_EQ(u8(ico, at), 0) << "mask byte " << at;

        // Counts how often each colour index occurs along the outermost pixels.
        std::map<int, int> ring;
        for (int i = 0; i < 32; ++i) {
            ++ring[iconPixel(ico, i, 0)];
            ++ring[iconPixel(ico, i, 31)];
            // The corners were counted with the top and bottom rows, so the sides skip them: 64 +
            // 60 = 124 pixels in all.
            if (i > 0 && i < 31) {
                ++ring[iconPixel(ico, 0, i)];
                ++ring[iconPixel(ico, 31, i)];
            }
        }
        int best = -1;
        for (const auto& [idx, n] : ring)
            if (best < 0 || n > ring[best]) best = idx;
        // Asks for a strict majority, at least 63 of the 124 pixels, so a tie for first place
        // cannot pass.
        EXPECT_GT(ring[best] * 2, 124) << "no colour holds most of the edge";
        EXPECT_EQ(kPalette[size_t(best)], c.background);
        // a picture, not a flat tile
        std::set<int> used;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) used.insert(iconPixel(ico, x, y));
        EXPECT_GE(used.size(), 3u);
    }
}
}  // namespace

// Every icon file: the exact header, the standard palette, an all-clear mask and its background.
TEST(PictureIcons, FormPaletteMaskAndBackground) {
    const auto cases = iconCases();
    ASSERT_EQ(cases.size(), 80u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        checkIcon(c);
    }
}

namespace {
void checkPhoto(const PanelSize& p) {
    // The key is the first byte of a Huffman segment: the high half tells DC (0) from AC (1), the
    // low half is the table number.
    const std::map<int, std::vector<uint8_t>> standard = {
        {0x00, kDcLuminance}, {0x10, kAcLuminance}, {0x01, kDcChrominance}, {0x11, kAcChrominance}};
    {
        const QByteArray a = readResource(photo(p.panel));
        EXPECT_GE(a.size(), kMinPhotoBytes);
        EXPECT_LE(a.size(), kMaxPhotoBytes);
        // Stays at -1 unless the walk reaches the scan segment.
        int scan = -1;
        const auto segs = jpegHeaderSegments(a, &scan);
        std::vector<int> markers;
        for (const auto& s : segs) markers.push_back(s.marker);
        // Fixes the number and order of the segments, which lets the code below pick them by
        // index.
        ASSERT_EQ(markers, (std::vector<int>{0xd8, 0xe0, 0xdb, 0xdb, 0xc0, 0xc4, 0xc4, 0xc4, 0xc4, 0xda}));

        const QByteArray& app0 = segs[1].body;
        ASSERT_EQ(app0.size(), 14);
        // The length is given because the name ends in a zero byte, at which a plain C string
        // would stop.
        EXPECT_EQ(app0.left(5), QByteArray("JFIF\0", 5));
        EXPECT_EQ(u8(app0, 5), 1);
        EXPECT_EQ(u8(app0, 6), 1);
        EXPECT_EQ(u8(app0, 7), 1) << "density unit";
        EXPECT_EQ(be16(app0, 8), 300);
        EXPECT_EQ(be16(app0, 10), 300);
        EXPECT_EQ(u8(app0, 12), 0) << "thumbnail";
        EXPECT_EQ(u8(app0, 13), 0) << "thumbnail";

        for (int i = 0; i < 2; ++i) {
            const QByteArray& dqt = segs[size_t(2 + i)].body;
            // One byte for precision and number, then 64 values of one byte.
            ASSERT_EQ(dqt.size(), 65);
            EXPECT_EQ(u8(dqt, 0), i) << "8-bit table with id " << i;
        }

        const QByteArray& sof = segs[4].body;
        ASSERT_EQ(sof.size(), 15);
        EXPECT_EQ(u8(sof, 0), 8);
        // Height is stored before width in this segment.
        EXPECT_EQ(be16(sof, 1), p.height);
        EXPECT_EQ(be16(sof, 3), p.width);
        ASSERT_EQ(u8(sof, 5), 3);
        // Component number, sampling factors, quantisation table. 0x22 against 0x11 gives the two
        // colour components half the resolution in each direction.
        const int expected[3][3] = {{1, 0x22, 0}, {2, 0x11, 1}, {3, 0x11, 1}};
        for (int c = 0; c < 3; ++c)
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(u8(sof, 6 + 3 * c + k), expected[c][k]) << "component " << c << " field " << k;

        std::set<int> seenTables;
        // Segments 5 to 8 are the Huffman tables; their order among themselves is left open.
        for (int i = 5; i < 9; ++i) {
            const QByteArray& dht = segs[size_t(i)].body;
            ASSERT_GE(dht.size(), 17);
            const int classAndId = u8(dht, 0);
            // Stops on an unknown key, since at below would throw for it.
            ASSERT_TRUE(standard.count(classAndId)) << "table class/id " << classAndId;
            seenTables.insert(classAndId);
            // The bytes after the key, counts and values together, must equal the standard table.
            const std::vector<uint8_t> got(dht.begin() + 1, dht.end());
            EXPECT_EQ(got, standard.at(classAndId)) << "table class/id " << classAndId;
        }
        // Four segments with four different known keys, so no table is repeated or missing.
        EXPECT_EQ(seenTables.size(), 4u);

        const QByteArray& sos = segs[9].body;
        // The component count, three pairs of bytes and three closing parameters: 1 + 6 + 3.
        ASSERT_EQ(sos.size(), 10);
        EXPECT_EQ(u8(sos, 0), 3);
        // The second number holds the DC table in its high half and the AC table in its low half,
        // so the first component uses tables 0 and the others tables 1.
        const int selectors[3][2] = {{1, 0x00}, {2, 0x11}, {3, 0x11}};
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(u8(sos, 1 + 2 * c), selectors[c][0]);
            EXPECT_EQ(u8(sos, 2 + 2 * c), selectors[c][1]);
        }
        EXPECT_EQ(u8(sos, 7), 0);
        // Coefficients 0 to 63 in one go, so the scan is not split up as in a progressive file.
        EXPECT_EQ(u8(sos, 8), 63);
        EXPECT_EQ(u8(sos, 9), 0);

        // entropy-coded data: only stuffed 0xFF bytes, no restart or other markers, EOI last
        ASSERT_GT(scan, 0);
        // Leaves room for the two-byte end marker, which is read next.
        ASSERT_GE(a.size(), scan + 2);
        EXPECT_EQ(u8(a, a.size() - 2), 0xff);
        EXPECT_EQ(u8(a, a.size() - 1), 0xd9);
        // The loop leaves out the end marker, the one marker allowed after the scan starts. A data
        // byte of 0xff must be followed by 00, so a restart marker such as ff d0 fails.
        for (int at = scan; at < a.size() - 2; ++at) {
            if (u8(a, at) == 0xff) {
                ASSERT_EQ(u8(a, at + 1), 0x00) << "marker inside the scan at " << at;
            }
        }
    }
}
}  // namespace

// Every photograph: baseline JFIF 1.01 at 300 dpi, 4:2:0, standard Huffman tables, one scan.
TEST(PicturePhotos, JpegForm) {
    ASSERT_EQ(std::size(kPhotoSizes), 40u);
    for (const auto& p : kPhotoSizes) {
        SCOPED_TRACE(photo(p.panel).toStdString());
        checkPhoto(p);
    }
}

// The window icon repeats bird 64 and panel 21 repeats bird 65; every other pair differs.
TEST(PictureSet, OnlyTheTwoRepeatsAreEqual) {
    const auto paths = allPicturePaths();
    ASSERT_EQ(paths.size(), 120u);
    std::vector<QByteArray> data;
    for (const auto& p : paths) {
        data.push_back(readResource(p));
        // Two unreadable files would both be empty and compare equal, so emptiness is ruled out
        // first.
        ASSERT_FALSE(data.back().isEmpty()) << p.toStdString();
    }
    const std::set<std::pair<QString, QString>> repeats = {
        {birdIcon(64), QStringLiteral(":/icons/window.ico")},
        {birdIcon(65), QStringLiteral(":/icons/panel21.ico")},
    };
    // Compares each pair once, 120 * 119 / 2 = 7140 pairs.
    for (size_t i = 0; i < paths.size(); ++i)
        for (size_t j = i + 1; j < paths.size(); ++j) {
            // Looked up both ways round, so the result does not depend on the order of the path
            // list.
            const bool repeat = repeats.count({paths[i], paths[j]}) || repeats.count({paths[j], paths[i]});
            // Works in both directions: the two listed pairs must match byte for byte and the
            // others must differ.
            EXPECT_EQ(data[i] == data[j], repeat) << paths[i].toStdString() << " vs " << paths[j].toStdString();
        }
}

// Qt reads every picture back at its stated size; icons are opaque and use palette colours only.
TEST(PictureSet, DecodeAtStatedSize) {
    for (const auto& c : iconCases()) {
        SCOPED_TRACE(c.path.toStdString());
        const QImage img(c.path);
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(img.size(), QSize(32, 32));
        // ARGB32 keeps the transparency that the check below reads, and gives colours as plain
        // values instead of palette indices.
        const QImage argb = img.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const QRgb px = argb.pixel(x, y);
                ASSERT_EQ(qAlpha(px), 255) << x << "," << y;
                // The alpha byte is cut off because kPalette holds only RGB.
                const uint32_t rgb = px & 0xffffffu;
                ASSERT_NE(std::find(kPalette.begin(), kPalette.end(), rgb), kPalette.end()) << x << "," << y;
            }
    }
    for (const auto& p : kPhotoSizes) {
        SCOPED_TRACE(photo(p.panel).toStdString());
        const QImage img(photo(p.panel));
        // A photograph has to decode in full here, whereas the form test reads only its bytes.
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(img.size(), QSize(p.width, p.height));
    }
}

// The resources hold exactly these 120 pictures under icons/ and photos/.
TEST(PictureSet, ResourceListIsExact) {
    std::set<QString> expected;
    for (const auto& p : allPicturePaths()) expected.insert(p);
    std::set<QString> found;
    for (const QString& dir : {QStringLiteral(":/icons"), QStringLiteral(":/photos")}) {
        // Lists the files that lie directly in the folder, with their full resource path, the same
        // form as the expected names.
        QDirIterator it(dir, QDir::Files);
        while (it.hasNext()) found.insert(it.next());
    }
    // Comparing sets catches a missing picture as well as an extra one.
    EXPECT_EQ(found, expected);
}
