#include "windowing/services.h"

#include <cstdlib>

namespace windowing {
namespace {
Services* g_services = nullptr;
}

Services& services() {
    // A handler only runs once start or a test has installed services.
    if (g_services == nullptr) std::abort();
    return *g_services;
}

void install(Services* s) { g_services = s; }

void uninstall(Services* s) {
    if (g_services == s) g_services = nullptr;
}

}  // namespace windowing
