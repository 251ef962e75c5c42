// Compiles app/fenmo5.rc with the Windows resource compiler into a .res file
// and checks every record in it: the version record field by field, the icon
// group and the icon image against window.ico.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// POSIX leaves this declaration to the program. run() passes it on, so the child gets the same
// PATH and other variables as the test.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// In hexadecimal this language and the code page below, 1200 = 0x04B0, form the string table key
// "041104B0".
constexpr std::uint16_t kJapanese = 0x0411;
constexpr std::uint16_t kUtf16CodePage = 1200;
// Windows keeps an icon as two kinds of resource: a group that lists the sizes, and one separate
// image for each entry in it.
constexpr std::uint16_t kRtIcon = 3;
constexpr std::uint16_t kRtGroupIcon = 14;
constexpr std::uint16_t kRtVersion = 16;
constexpr std::uint16_t kIconGroup = 1;
// The icon group refers to the image by this number, so both sides are checked against the same
// constant.
constexpr std::uint16_t kIconImage = 30001;
constexpr std::uint16_t kVersionRecord = 1;

Bytes readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // Throwing keeps a file that can't be opened apart from one that is empty.
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The low byte comes first: 0x11 0x04 reads as 0x0411. The range check makes a truncated file end
// in an exception instead of a read outside the vector.
std::uint16_t le16(const Bytes& d, std::size_t at) {
    if (at + 2 > d.size()) throw std::out_of_range("16-bit read past the end");
    return static_cast<std::uint16_t>(d[at] | d[at + 1] << 8);
}

// The low half comes first, and both halves get their range check from le16.
std::uint32_t le32(const Bytes& d, std::size_t at) {
    return le16(d, at) | static_cast<std::uint32_t>(le16(d, at + 2)) << 16;
}

// Rounds up to a multiple of four: 5 becomes 8, and 8 stays 8.
std::size_t align4(std::size_t n) { return (n + 3) & ~std::size_t{3}; }

// UTF-16 text as UTF-8-ish ASCII for comparisons and messages.
std::string narrow(const std::u16string& s) {
    std::string out;
    for (char16_t c : s) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(c));
            out += buf;
        }
    }
    return out;
}

// A null-terminated UTF-16 string at `at`; `at` moves past the terminator.
std::u16string readWide(const Bytes& d, std::size_t& at, std::size_t end) {
    std::u16string s;
    for (;;) {
        // The limit is the end of the enclosing header or block, not of the file, so a missing
        // terminator can't make the string run on into the next structure.
        if (at + 2 > end) throw std::out_of_range("unterminated UTF-16 string");
        char16_t c = le16(d, at);
        at += 2;
        if (c == 0) return s;
        s += c;
    }
}

// A type or name in a resource header: 0xFFFF and a number, or a string.
struct ResId {
    // Empty when the resource is identified by a string, which is then in name.
    std::optional<std::uint16_t> number;
    std::u16string name;
};

// Moves `at` past what it read, so that two calls in a row read the type and then the name. The
// number form takes four bytes, and the string form ends after its terminator.
ResId readResId(const Bytes& d, std::size_t& at, std::size_t end) {
    if (le16(d, at) == 0xFFFF) {
        ResId id{le16(d, at + 2), {}};
        at += 4;
        return id;
    }
    return ResId{std::nullopt, readWide(d, at, end)};
}

// One .res entry with its header decoded. The data is a copy without the padding that follows it
// in the file.
struct Resource {
    ResId type;
    ResId name;
    std::uint32_t dataVersion = 0;
    std::uint16_t memoryFlags = 0;
    std::uint16_t language = 0;
    std::uint32_t version = 0;
    std::uint32_t characteristics = 0;
    Bytes data;
};

// All entries of a .res file, the leading empty entry included.
std::vector<Resource> parseRes(const Bytes& d) {
    std::vector<Resource> out;
    std::size_t at = 0;
    while (at < d.size()) {
        const std::uint32_t dataSize = le32(d, at);
        const std::uint32_t headerSize = le32(d, at + 4);
        // The header size counts from the start of the entry and includes the two size fields
        // themselves.
        const std::size_t headerEnd = at + headerSize;
        // 32 is the smallest possible header: 8 bytes of sizes, two numeric identifiers of 4 bytes
        // each and 16 bytes of fixed fields. The check also guarantees that the loop moves forward
        // and that the copy of the data stays inside the file.
        if (headerSize < 32 || headerEnd > d.size() || headerEnd + dataSize > d.size())
            throw std::runtime_error("resource entry overruns the file");
        Resource r;
        std::size_t p = at + 8;
        r.type = readResId(d, p, headerEnd);
        r.name = readResId(d, p, headerEnd);
        // The identifiers may be strings of any length, so the fixed fields start at the next
        // multiple of four. Aligning the file offset is enough, because entries themselves start
        // on such multiples.
        p = align4(p);
        // The fixed fields must end exactly where the header does. With two numeric identifiers
        // that is 8 + 4 + 4 + 16 = 32.
        if (p + 16 != headerEnd) throw std::runtime_error("resource header has the wrong size");
        r.dataVersion = le32(d, p);
        r.memoryFlags = le16(d, p + 4);
        r.language = le16(d, p + 6);
        r.version = le32(d, p + 8);
        r.characteristics = le32(d, p + 12);
        r.data.assign(d.begin() + static_cast<std::ptrdiff_t>(headerEnd),
                      d.begin() + static_cast<std::ptrdiff_t>(headerEnd + dataSize));
        out.push_back(std::move(r));
        // The data size leaves out the padding. An entry at 0 with a 32-byte header and 5 bytes of
        // data ends at 37, and the next one starts at 40. After the last entry this may step past
        // the end, which simply ends the loop.
        at = align4(headerEnd + dataSize);
    }
    return out;
}

// One node of a version record: length, value length, type, key, value, children.
struct VersionBlock {
    std::uint16_t length = 0;
    std::uint16_t valueLength = 0;
    std::uint16_t type = 0;
    std::string key;
    Bytes value;
    std::vector<VersionBlock> children;
};

// Reads a block and, by recursion, its children. `limit` is the end of the parent, and offsets
// count from the start of the record, which is also what the alignment is measured from.
VersionBlock parseBlock(const Bytes& d, std::size_t at, std::size_t limit) {
    VersionBlock b;
    b.length = le16(d, at);
    b.valueLength = le16(d, at + 2);
    b.type = le16(d, at + 4);
    const std::size_t end = at + b.length;
    // The length covers the block's own 6-byte header, key, value and children. Requiring at least
    // 6 makes each child advance the loop below, so a zero length can't keep it running for ever.
    if (b.length < 6 || end > limit) throw std::runtime_error("version block overruns its parent");
    std::size_t p = at + 6;
    b.key = narrow(readWide(d, p, end));
    p = align4(p);
    // Text values count UTF-16 units, binary values count bytes.
    const std::size_t valueBytes = b.type == 1 ? b.valueLength * 2u : b.valueLength;
    if (p + valueBytes > end) throw std::runtime_error("version value overruns its block");
    b.value.assign(d.begin() + static_cast<std::ptrdiff_t>(p), d.begin() + static_cast<std::ptrdiff_t>(p + valueBytes));
    p = align4(p + valueBytes);
    // The space left after the value belongs to the children. A child's length excludes the
    // padding after it, so the position is rounded up before the next one is read.
    while (p < end) {
        b.children.push_back(parseBlock(d, p, end));
        p = align4(p + b.children.back().length);
    }
    return b;
}

// Keeps the order of the children, so one comparison checks names, number and order together.
std::vector<std::string> keysOf(const VersionBlock& b) {
    std::vector<std::string> keys;
    for (const auto& c : b.children) keys.push_back(c.key);
    return keys;
}

// The text of a String block's value, which must end at its terminator.
std::string textValue(const VersionBlock& b) {
    std::size_t at = 0;
    std::string text = narrow(readWide(b.value, at, b.value.size()));
    // Reading stops at the first terminator, so a position short of the end means that the stored
    // length is too large. "1.00" takes five units, or 10 bytes.
    if (at != b.value.size()) throw std::runtime_error("text value of " + b.key + " has bytes after its end");
    return text;
}

// Runs a program without a shell; its output goes to `log`.
int run(const std::vector<std::string>& args, const fs::path& log) {
    std::vector<char*> argv;
    // posix_spawnp wants pointers to non-const char. They borrow the storage of args, which
    // outlives the call.
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    // The argument list has no count and is ended by this null pointer.
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The order of these two actions matters: standard output is sent to the log first, and
    // standard error then becomes a copy of it. The other way round, errors would go to the test's
    // own output.
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // -1 covers a program that couldn't be started, a failed wait and, below, an end by signal.
    // Otherwise the result is the exit status.
    if (rc != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Gives an empty string when the file can't be opened. It only supplies text for an error message,
// so a missing log must not hide the failure being reported.
std::string slurp(const fs::path& p) {
    std::ifstream in(p);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Compiles the script once for the whole suite and keeps the parsed entries in static members,
// which the tests only read. A failure is stored as text and reported by SetUp in each test, so no
// test works on missing entries.
class CompiledResources : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        windresFound_ = std::string(FENMO_WINDRES).size() > 0;
        if (!windresFound_) return;
        // The process number keeps test processes that run at the same time out of each other's
        // directory.
        const fs::path work = fs::path(FENMO_TEST_WORK_DIR) / ("rc-" + std::to_string(getpid()));
        fs::create_directories(work);
        const fs::path res = work / "fenmo5.res";
        const fs::path log = work / "windres.log";
        // Each list element reaches windres as one argument, and adjacent literals join, so
        // "--preprocessor=" and the program form a single one. "-O res" asks for the .res format
        // that parseRes reads, not an object file.
        const int rc = run({FENMO_WINDRES, "--preprocessor=" FENMO_RC_PREPROCESSOR, "--preprocessor-arg=-E",
                            "--preprocessor-arg=-xc", "--preprocessor-arg=-DRC_INVOKED", "-I", FENMO_RC_DATA_DIR, "-O",
                            "res", "-i", FENMO_RC_SOURCE, "-o", res.string()},
                           log);
        if (rc != 0) {
            error_ = "windres failed (" + std::to_string(rc) + "):\n" + slurp(log);
        } else {
            try {
                entries_ = parseRes(readFile(res));
            } catch (const std::exception& e) {
                error_ = std::string("unreadable .res file: ") + e.what();
            }
        }
        // By now the entries or the log text are in memory, so the directory can go after success
        // and failure alike.
        fs::remove_all(work);
    }

    void SetUp() override {
        if (!windresFound_) GTEST_SKIP() << "x86_64-w64-mingw32-windres is not installed";
        // A fatal failure in SetUp keeps the test body from running.
        ASSERT_EQ(error_, "");
    }

    // A resource identified by a string has no number and so never matches. The reference points
    // into entries_, which stays unchanged while the tests run.
    static const Resource& find(std::uint16_t type, std::uint16_t name) {
        for (const auto& r : entries_)
            if (r.type.number == type && r.name.number == name) return r;
        throw std::runtime_error("no resource of type " + std::to_string(type) + " and number " + std::to_string(name));
    }

    static VersionBlock versionRecord() {
        const Bytes& d = find(kRtVersion, kVersionRecord).data;
        VersionBlock root = parseBlock(d, 0, d.size());
        // Both sizes are rounded up, so up to three bytes of padding at the end make no
        // difference, while larger leftovers do.
        if (align4(root.length) != align4(d.size()))
            throw std::runtime_error("version record does not fill its resource");
        return root;
    }

    static inline bool windresFound_ = false;
    static inline std::string error_;
    static inline std::vector<Resource> entries_;
};

TEST_F(CompiledResources, StartWithTheEmptyEntry) {
    // front() needs at least one entry, so this check has to be fatal.
    ASSERT_FALSE(entries_.empty());
    const Resource& first = entries_.front();
    EXPECT_EQ(first.type.number, std::optional<std::uint16_t>(0));
    EXPECT_EQ(first.name.number, std::optional<std::uint16_t>(0));
    EXPECT_TRUE(first.data.empty());
}

TEST_F(CompiledResources, AreExactlyVersionRecordIconGroupAndIconImage) {
    std::vector<std::pair<int, int>> found;
    // Starts at 1 to pass over the empty entry, which has a test of its own.
    for (std::size_t i = 1; i < entries_.size(); ++i) {
        const Resource& r = entries_[i];
        ASSERT_TRUE(r.type.number && r.name.number)
            << "named resource " << narrow(r.type.name) << "/" << narrow(r.name.name);
        found.emplace_back(*r.type.number, *r.name.number);
    }
    // The order in the file doesn't matter here. After sorting, the types come as 3, 14 and 16,
    // the order of the expected list.
    std::sort(found.begin(), found.end());
    const std::vector<std::pair<int, int>> expected{
        {kRtIcon, kIconImage}, {kRtGroupIcon, kIconGroup}, {kRtVersion, kVersionRecord}};
    EXPECT_EQ(found, expected);
}

TEST_F(CompiledResources, AreAllJapanese) {
    for (std::size_t i = 1; i < entries_.size(); ++i)
        EXPECT_EQ(entries_[i].language, kJapanese)
            << "type " << entries_[i].type.number.value_or(0) << " number " << entries_[i].name.number.value_or(0);
}

TEST_F(CompiledResources, VersionRecordHoldsTheFixedPartAndTwoBlocks) {
    const VersionBlock root = versionRecord();
    EXPECT_EQ(root.key, "VS_VERSION_INFO");
    EXPECT_EQ(root.type, 0);
    // 52 bytes are the 13 fields of 32 bits each that the next test checks.
    EXPECT_EQ(root.valueLength, 52);
    EXPECT_EQ(keysOf(root), (std::vector<std::string>{"StringFileInfo", "VarFileInfo"}));
}

TEST_F(CompiledResources, VersionRecordFixedPartFields) {
    const Bytes fixed = versionRecord().value;
    ASSERT_EQ(fixed.size(), 52u);
    struct Field {
        const char* name;
        std::size_t offset;
        std::uint32_t expected;
    };
    // A version field packs two 16-bit numbers with the major one in the high half, so 1.0 is
    // 0x00010000.
    const Field fields[] = {
        {"signature", 0, 0xFEEF04BD},
        {"structure version", 4, 0x00010000},
        {"file version high (1.0)", 8, 0x00010000},
        {"file version low (0.0)", 12, 0},
        {"product version high (1.0)", 16, 0x00010000},
        {"product version low (0.0)", 20, 0},
        {"file flags mask", 24, 0},
        {"file flags", 28, 0},
        {"file OS (32-bit Windows)", 32, 4},
        {"file type (application)", 36, 1},
        {"file subtype", 40, 0},
        {"file date high", 44, 0},
        {"file date low", 48, 0},
    };
    for (const Field& f : fields) EXPECT_EQ(le32(fixed, f.offset), f.expected) << f.name;
}

TEST_F(CompiledResources, StringTableIsJapaneseUtf16WithTheFiveEntriesInOrder) {
    const VersionBlock root = versionRecord();
    ASSERT_EQ(root.children.size(), 2u);
    const VersionBlock& info = root.children[0];
    ASSERT_EQ(info.key, "StringFileInfo");
    EXPECT_EQ(info.valueLength, 0);
    // The key is the language 0411 followed by the code page 04B0, both in hexadecimal. The check
    // is fatal because children[0] is taken next.
    ASSERT_EQ(keysOf(info), std::vector<std::string>{"041104B0"});
    const VersionBlock& table = info.children[0];
    EXPECT_EQ(table.valueLength, 0);

    const std::vector<std::pair<std::string, std::string>> expected{
        {"ProductName", "FENMO5"},          {"FileVersion", "1.00"},
        {"ProductVersion", "1.00"},         {"InternalName", "FENMO5"},
        {"OriginalFilename", "FENMO5.Exe"},
    };
    // A list of pairs, not a map, so that a wrong order or a repeated key also fails.
    std::vector<std::pair<std::string, std::string>> found;
    for (const VersionBlock& s : table.children) {
        EXPECT_EQ(s.type, 1) << s.key << " is not text";
        EXPECT_TRUE(s.children.empty()) << s.key;
        const std::string text = textValue(s);
        // "FENMO5" must have the length 7, six letters and the terminator. Counting the narrowed
        // text works because an ASCII unit gives one character.
        EXPECT_EQ(s.valueLength, text.size() + 1) << s.key << ": length in UTF-16 units with terminator";
        found.emplace_back(s.key, text);
    }
    EXPECT_EQ(found, expected);
}

TEST_F(CompiledResources, TranslationIsJapaneseWithCodePage1200) {
    const VersionBlock root = versionRecord();
    ASSERT_EQ(root.children.size(), 2u);
    const VersionBlock& var = root.children[1];
    ASSERT_EQ(var.key, "VarFileInfo");
    EXPECT_EQ(var.valueLength, 0);
    ASSERT_EQ(keysOf(var), std::vector<std::string>{"Translation"});
    const VersionBlock& translation = var.children[0];
    EXPECT_EQ(translation.type, 0);
    EXPECT_TRUE(translation.children.empty());
    // Two 16-bit numbers, the language and then the code page. The block is binary, so its length
    // counts bytes.
    ASSERT_EQ(translation.value.size(), 4u);
    EXPECT_EQ(le16(translation.value, 0), kJapanese);
    EXPECT_EQ(le16(translation.value, 2), kUtf16CodePage);
}

TEST_F(CompiledResources, IconGroupNamesOneImage30001) {
    const Bytes& g = find(kRtGroupIcon, kIconGroup).data;
    ASSERT_EQ(g.size(), 6u + 14u) << "directory header and one entry";
    struct Field {
        const char* name;
        std::size_t offset;
        std::size_t size;
        std::uint32_t expected;
    };
    // The 744 image bytes add up as a 40-byte header, 16 colours of 4 bytes, 32 x 32 pixels at 4
    // bits (512) and a mask at 1 bit (128). The last field ends at 18 + 2 = 20, the size checked
    // above.
    const Field fields[] = {
        {"reserved", 0, 2, 0},
        {"type (icon)", 2, 2, 1},
        {"image count", 4, 2, 1},
        {"width", 6, 1, 32},
        {"height", 7, 1, 32},
        {"colour count", 8, 1, 16},
        {"entry reserved", 9, 1, 0},
        {"planes", 10, 2, 1},
        {"bits per pixel", 12, 2, 4},
        {"image bytes", 14, 4, 744},
        {"image number", 18, 2, kIconImage},
    };
    for (const Field& f : fields) {
        const std::uint32_t v = f.size == 1 ? g[f.offset] : f.size == 2 ? le16(g, f.offset) : le32(g, f.offset);
        EXPECT_EQ(v, f.expected) << f.name;
    }
}

TEST_F(CompiledResources, IconImageIsTheImageOfWindowIco) {
    const Bytes ico = readFile(FENMO_WINDOW_ICON);
    // An .ico file starts with a 6-byte header and 16 bytes for each image, so one image needs at
    // least 22. The size and offset read below are the last 8 bytes of that entry. The group
    // resource has a 2-byte image number in place of the 4-byte offset, hence its 14-byte entries.
    ASSERT_GE(ico.size(), 22u);
    ASSERT_EQ(le16(ico, 4), 1) << "window.ico holds one image";
    const std::uint32_t size = le32(ico, 14);
    const std::uint32_t offset = le32(ico, 18);
    // Widened first, so that the sum can't wrap around at 32 bits and pass the check.
    ASSERT_LE(std::size_t{offset} + size, ico.size());
    const Bytes image(ico.begin() + offset, ico.begin() + offset + size);

    const Resource& icon = find(kRtIcon, kIconImage);
    EXPECT_EQ(icon.data.size(), le32(find(kRtGroupIcon, kIconGroup).data, 14)) << "size the group gives";
    // Compared as a truth value, so a failure prints the two sizes instead of the image bytes.
    EXPECT_TRUE(icon.data == image) << "resource has " << icon.data.size() << " bytes, window.ico's image "
                                    << image.size();
}

}  // namespace
