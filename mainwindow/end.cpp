/*
 * Passes the click straight to the windowing services, keeping no state.
 */
#include "mainwindow/end.h"

#include "windowing/services.h"

void end_Click() { windowing::end(); }
