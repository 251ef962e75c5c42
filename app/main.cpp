// The program entry hands the start-up description to the windowing
// services and does nothing else; command-line arguments are not read.
#include "app/end.h"
#include "mainwindow/wiring.h"
#include "windowing/services.h"

int main() { windowing::start({.wiring = fenmo::wiring(), .title = fenmo::kApplicationTitle}); }
