/*
 * Ties each click handler to the feature table: a feature handler passes its own menu name to
 * choose_entry, which looks the feature up and applies it.
 */
#include "featuresearch/handlers.h"

#include "featuresearch/features.h"

namespace {
// The entry must be one that find_feature knows, since its result is dereferenced at once.
void choose_entry(std::string_view entry) { featuresearch::choose(*featuresearch::find_feature(entry)); }
}  // namespace

void ll_Click() { choose_entry("ll"); }
void l_Click() { choose_entry("l"); }
void m_Click() { choose_entry("m"); }
void S_Click() { choose_entry("S"); }
void ss_Click() { choose_entry("ss"); }
void red_Click() { choose_entry("red"); }
void blue_Click() { choose_entry("blue"); }
void green_Click() { choose_entry("green"); }
void yellow_Click() { choose_entry("yellow"); }
void onaga_Click() { choose_entry("onaga"); }
void huku_Click() { choose_entry("huku"); }
void water_Click() { choose_entry("water"); }
void wat_Click() { choose_entry("wat"); }
void kiji_Click() { choose_entry("kiji"); }
void turu_Click() { choose_entry("turu"); }
void ki_Click() { choose_entry("ki"); }

void reset_Click() { featuresearch::reset(); }
