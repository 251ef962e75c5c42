// The handler of the END command.
#pragma once

void end_Click();
