// The week set of the weeks listed, for the week-editor tests.
#pragma once

#include <initializer_list>

#include "framework/Semaines.h"

inline TypeDomaineHebdomadaire Semaines(std::initializer_list<Integer> semaines) {
  TypeDomaineHebdomadaire d;
  for (Integer s : semaines) d.Inclure(s);
  return d;
}
