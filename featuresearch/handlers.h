// The click handlers of the sixteen feature entries and of reset.
#pragma once

void ll_Click();
void l_Click();
void m_Click();
void S_Click();
void ss_Click();
void red_Click();
void blue_Click();
void green_Click();
void yellow_Click();
void onaga_Click();
void huku_Click();
void water_Click();
void wat_Click();
void kiji_Click();
void turu_Click();
void ki_Click();
void reset_Click();
