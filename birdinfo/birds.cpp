/*
 * Answers clicks on bird icons and photo panels from a constant table with one row per icon. A
 * click's number leads through bird() to its row, whose message is shown first and whose panels
 * are then made visible by name. hide_panel() undoes that for one panel at a time. The code keeps
 * no record of what is showing; that state belongs to the windowing services. The table is checked
 * while compiling and lasts as long as the program, so spans and references to it stay valid.
 */
#include "birdinfo/birds.h"

#include <cstdlib>

#include "windowing/services.h"

namespace birdinfo {
namespace {

// Messages are shown exactly as held: half-width and full-width forms are
// different characters, and five messages break the usual pattern.
constexpr Bird kBirds[] = {
    {.icon = 1, .message = "ｱｵﾊﾞｽﾞｸ(緑葉木菟)：２９ｃｍ", .photos = {"Picture2"}},
    {.icon = 2, .message = "ﾌｸﾛｳ(梟)：５０ｃｍ", .photos = {"Picture1"}},
    {.icon = 3, .message = "ｺﾉﾊｽﾞｸ(木葉木菟)：２０ｃｍ", .photos = {"Picture3"}},
    {.icon = 4, .message = "ﾊｼﾌﾞﾄｶﾗｽ(嘴太鴉)：５７ｃｍ"},
    {.icon = 5, .message = "ｼｼﾞｭｳｶﾗ(四十雀)：１５ｃｍ", .photos = {"Picture4"}},
    {.icon = 6, .message = "ｺｹﾞﾗ(小啄木鳥)：１５ｃｍ", .photos = {"Picture5"}},
    {.icon = 7, .message = "ｵﾅｶﾞ(尾長)：３７ｃｍ", .photos = {"Picture18"}},
    {.icon = 8, .message = "ｶｹｽ(懸巣)：３３ｃｍ", .photos = {"Picture37"}},
    {.icon = 9, .message = "ｴｶﾞﾗ(柄長)：１４ｃｍ", .photos = {"Picture17"}},
    {.icon = 10, .message = "ｶﾜｾﾐ(翡翠)：１７ｃｍ", .photos = {"Picture28", "Picture29", "Picture30"}},
    {.icon = 11, .message = "ﾔﾏｾﾐ(山翡翠)：３８ｃｍ", .photos = {"Picture31", "Picture32", "Picture33"}},
    {.icon = 12, .message = "ｱｶｼｮｳﾋﾞﾝ(赤翡翠)：２７ｃｍ"},
    {.icon = 13, .message = "ﾉﾋﾞﾀｷ(野鶲)：１３ｃｍ"},
    {.icon = 14, .message = "ｱｶｹﾞﾗ(赤啄木鳥)：２３ｃｍ"},
    {.icon = 15, .message = "ｱｵｹﾞﾗ(緑啄木鳥)：２９ｃｍ"},
    {.icon = 16, .message = "ｺﾙﾘ(小瑠璃)：１４ｃｍ"},
    {.icon = 17, .message = "ｷﾋﾞﾀｷ(黄鶲)：１３ｃｍ", .photos = {"Picture9"}},
    {.icon = 18, .message = "ﾐｿｻｻﾞｲ(鷦鷯)：１１ｃｍ"},
    {.icon = 19, .message = "ﾑｸﾄﾞﾘ(椋鳥)：２４ｃｍ"},
    {.icon = 20, .message = "ｺﾑｸﾄﾞﾘ(小椋鳥)：１９ｃｍ"},
    {.icon = 21, .message = "ﾓｽﾞ(百舌)：２０ｃｍ", .photos = {"Picture10"}},
    {.icon = 22, .message = "ﾋﾖﾄﾞﾘ(鵯)：２８ｃｍ", .photos = {"Picture11"}},
    {.icon = 23, .message = "ﾂｸﾞﾐ(鶫)：２４ｃｍ", .photos = {"Picture8"}},
    {.icon = 24, .message = "ｽｽﾞﾒ(雀)：１４ｃｍ", .photos = {"Picture40"}},
    {.icon = 25, .message = "ｳｿ(鷽)：１５ｃｍ"},
    {.icon = 26, .message = "ｶﾜﾗﾋﾜ(河原鶸)：１４ｃｍ", .photos = {"Picture26"}},
    {.icon = 27, .message = "ﾒｼﾞﾛ(目白)：１２ｃｍ", .photos = {"Picture34", "Picture35", "Picture36"}},
    {.icon = 28, .message = "ｳｸﾞｲｽ(鶯)：１６ｃｍ", .photos = {"Picture7"}},
    {.icon = 29, .message = "ｱｶﾓｽﾞ(赤百舌)：２０ｃｍ"},
    {.icon = 30, .message = "ﾂﾊﾞﾒ(燕)：１７ｃｍ"},
    {.icon = 31, .message = "ﾋｶﾞﾗ(日雀)：１１ｃｍ", .photos = {"Picture16"}},
    {.icon = 32, .message = "ﾔﾏｶﾞﾗ(山雀)：１４ｃｍ"},
    {.icon = 33, .message = "ｺﾞｼﾞｭｳｶﾗ(五十雀)：１５ｃｍ"},
    {.icon = 34, .message = "ﾋﾚﾝｼﾞｬｸ(緋連雀)：１９ｃｍ"},
    {.icon = 35, .message = "ｷﾚﾝｼﾞｬｸ(黄連雀)：２０ｃｍ"},
    {.icon = 36, .message = "ｷｼﾞ(雉)：８０ｃｍ", .photos = {"Picture19"}},
    {.icon = 37, .message = "ｶｲﾂﾌﾞﾘ(鳰)：２６ｃｍ", .photos = {"Picture23"}},
    {.icon = 38, .message = "ﾖﾀｶ(夜鷹)：２９ｃｍ"},
    {.icon = 39, .message = "ｶｯｺｳ(郭公)：３５ｃｍ"},
    {.icon = 40, .message = "ﾔﾂｶﾞｼﾗ()：２８ｃｍ"},
    {.icon = 41, .message = "ﾔﾏﾄﾞﾘ(?)：５５ｃｍ"},
    {.icon = 42, .message = "ｳｽﾞﾗ(鶉)：２０ｃｍ"},
    {.icon = 43, .message = "ｼﾒ(?)：１８ｃｍ"},
    {.icon = 44, .message = "ｾｸﾞﾛｾｷﾚｲ(背黒鶺鴒)：２１ｃｍ", .photos = {"Picture14"}},
    {.icon = 45, .message = "ｷｾｷﾚｲ(黄鶺鴒)：２０ｃｍ", .photos = {"Picture6"}},
    {.icon = 46, .message = "ｺｼﾞｭｹｲ(小綬鶏)：２７ｃｍ"},
    {.icon = 47, .message = "ﾋﾞﾝｽﾞｲ(便追)：１５ｃｍ"},
    {.icon = 48, .message = "ｱﾄﾘ(花鶏)：１６ｃｍ"},
    {.icon = 49, .message = "ｷﾊﾞｼﾘ(木走)：１４ｃｍ"},
    {.icon = 50, .message = "ｻﾝｺｳﾁｮｳ(三光鳥)：４５ｃｍ"},
    {.icon = 51, .message = "ｵｵﾙﾘ(大瑠璃)：１７ｃｍ"},
    {.icon = 52, .message = "ｼﾞｮｳﾋﾞﾀｷ(常鶲)：１４ｃｍ", .photos = {"Picture12"}},
    {.icon = 53, .message = "ｵｵﾖｼｷﾘ(大葦切)：１９ｃｍ", .photos = {"Picture20"}},
    {.icon = 54, .message = "ﾍﾞﾆﾏｼｺ(紅猿子)：１５ｃｍ"},
    {.icon = 55, .message = "ｶﾜｶﾞﾗｽ(川烏)：２２ｃｍ"},
    {.icon = 56, .message = "ﾎｵｼﾞﾛ(頬白)：１７ｃｍ"},
    {.icon = 57, .message = "ｶｼﾗﾀﾞｶ(頭高)：１５ｃｍ"},
    {.icon = 58, .message = "ｺﾐﾐｽﾞｸ(小耳木菟)：３８ｃｍ"},
    {.icon = 59, .message = "ｶﾓﾒ(鴎)：４４ｃｍ", .photos = {"Picture41"}},
    {.icon = 60, .message = "ｳ(鵜)：８１ｃｍ"},
    {.icon = 61, .message = "ｺｻｷﾞ(小鷺)：６１ｃｍ", .photos = {"Picture22"}},
    {.icon = 62, .message = "ｵﾅｶﾞｶﾞﾓ(尾長鴨)：５３ｃｍ"},
    {.icon = 63, .message = "ﾏｶﾞﾓ(真鴨)：５９ｃｍ", .photos = {"Picture25"}},
    {.icon = 64, .message = "ｵｼﾄﾞﾘ(鴛鴦)：４５ｃｍ"},
    {.icon = 65, .message = "ﾊｸﾁｮｳ(白鳥)：１２０ｃｍ"},
    {.icon = 66, .message = "ﾀｹﾞﾘ(田鳧)：３１ｃｍ", .photos = {"Picture15"}},
    {.icon = 67, .message = "ﾀﾝﾁｮｳ(丹頂)：１４０ｃｍ"},
    {.icon = 68, .message = "ｶﾙｶﾞﾓ(軽鴨)：６０ｃｍ", .photos = {"Picture24"}},
    {.icon = 69, .message = "ｷｼﾞﾊﾞﾄ(雉鳩)：３３ｃｍ", .photos = {"Picture27"}},
    {.icon = 70, .message = "ｸﾛﾂｸﾞﾐ(黒鶫)：２２ｃｍ", .photos = {"Picture13"}},
    {.icon = 71, .message = "ﾊﾞﾝ(？)：３２ｃｍ", .photos = {"Picture38"}},
    {.icon = 72, .message = "ｻｻｺﾞｲ(笹五位)：５２ｃｍ", .photos = {"Picture39"}},
    {.icon = 73, .message = "ｺﾞｲｻｷﾞ(五位鷺)：５７ｃｍ"},
    {.icon = 74, .message = "ﾜｼﾀｶ(？)："},
    {.icon = 75, .message = "ﾊﾔﾌﾞｻ(隼)：４１ｃｍ"},
    {.icon = 76, .message = "ﾅﾍﾞﾂﾞﾙ(鍋鶴)：９６ｃｍ"},
    {.icon = 77, .message = "ﾏﾅﾂﾞﾙ(真鶴)：１２５ｃｍ"},
};

// The array takes its size from its rows, while bird() checks its argument against kBirdCount. If
// a row were missing, the last icon number would pass that check and read past the end.
static_assert(std::size(kBirds) == kBirdCount);

// bird() does not search: it takes the row at icon - 1. So the row at index 9 must be icon 10, and
// a row out of place would show another bird's message and photographs.
consteval bool icons_in_order() {
    for (std::size_t i = 0; i < std::size(kBirds); ++i)
        if (kBirds[i].icon != static_cast<int>(i) + 1) return false;
    return true;
}
// A misplaced, repeated or skipped number stops the build here.
static_assert(icons_in_order());

}  // namespace

// Counts the names before the first empty place, so a row must fill its places from the front; a
// name after a gap would not be seen. Icon 1 gives one name, icon 10 all three and icon 4 an empty
// span. The size is tested first, which keeps a full row from being read at photos[3].
std::span<const std::string_view> Bird::photo_list() const {
    std::size_t n = 0;
    while (n < photos.size() && !photos[n].empty()) ++n;
    // The span points into this Bird's own array, so it must not outlive the object. For rows of
    // the table that is no limit, but a span taken from a temporary copy would dangle.
    return std::span(photos).first(n);
}

std::span<const Bird> birds() { return kBirds; }

// Numbers run from 1 to 77 and map to indexes 0 to 76. Any other number ends the program, since
// there is no row to return.
const Bird& bird(int icon) {
    if (icon < 1 || icon > kBirdCount) std::abort();
    return kBirds[icon - 1];
}

void show_bird(int icon) {
    const Bird& b = bird(icon);
    // The box is modal: the photographs come up only once it is closed.
    windowing::message_box(b.message);
    // Panels come up in the order of the row. Those of birds clicked earlier are left as they are,
    // and a bird without photographs shows only its message.
    for (std::string_view panel : b.photo_list()) windowing::set_visible(panel, true);
}

// Takes down just the panel that is named, so the three of icon 10 need one call each.
void hide_panel(std::string_view panel) { windowing::set_visible(panel, false); }

}  // namespace birdinfo
