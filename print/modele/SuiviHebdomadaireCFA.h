// What the weekly follow-up print of apprentice-centre teachers reads of the
// weekly follow-up display: whether that display is shown and the weeks of
// its list's selected lines (hooks the follow-up display fills). The texts,
// sums and red marks of the follow-up are those of viewmodel/curricula/SuiviHebdomadaire.h.
#pragma once

#include <vector>

#include "platform/Hook.h"
#include "platform/Types.h"

struct TServicesSuiviHebdomadaire {
  // The weekly follow-up display is the shown detail display. Default:
  // false (no follow-up display).
  THook<bool()> Affiche{[] { return false; }};
  // The line numbers (week numbers) of the selected lines of the follow-up
  // list, in selection order. Default: none.
  THook<std::vector<Integer>()> LignesSelectionnees{[] { return std::vector<Integer>{}; }};
};
extern TServicesSuiviHebdomadaire ServicesSuiviHebdomadaire;
