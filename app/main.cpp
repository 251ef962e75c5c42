// The program entry hands the start-up description to the windowing
// services and does nothing else; command-line arguments are not read.
#include "mainwindow/startup.h"

int main() { windowing::start(fenmo::startup()); }
