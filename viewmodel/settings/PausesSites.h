// The sites page's rules without widgets: what its controls show, enable
// and tick from the management mode and the pauses, where the pauses go
// when one is moved in its combo box, and whether a click may turn a pause
// on or off. Pauses are places of the day (a change of site is allowed
// between place p - 1 and place p), ordered pause 1 < pause 2 < pause 3.
// Qt-free.
//
//   TVueSites vue;
//   EtatSites({.Mode = 2, .Modifiable = true, .Actives = {true, false, false}, .Places = {2, 5, 9},
//              .PlacesParJour = 10}, vue);
//   // vue.ComboBoxPause0.Visible, vue.PanelPause1.Actif ...
#pragma once

#include <array>

#include "platform/Types.h"
#include "viewmodel/common/EtatControle.h"

using TPlacesPauses = std::array<Integer, 3>;

// The page's controls whose state follows the data, each named as its
// control (the pauses' boxes and combo boxes 0 to 2).
struct TVueSites {
  TEtatControle ActiveSite, GBGestionSite, ListeTrajetSite, GBTitreOptions, RBToutMoment, RBSurPauses, PanelPause0,
      ComboBoxPause0, PanelPause1, ComboBoxPause1, PanelPause2, ComboBoxPause2, ComboMaxProfs, ComboMaxEleves;
};

// What the rules read of the sites object and the session.
struct TDonneesSites {
  Byte Mode = 0;              // 0 management off, 1 changes at any time, 2 only at the pauses
  bool Modifiable = false;    // the base's administrator outside consultation mode
  bool Consultation = false;  // consultation mode
  std::array<bool, 3> Actives{};
  TPlacesPauses Places{};  // the pauses' places of the day
  Integer PlacesParJour = 0;
};

// The page's state: the switch ticked while management is on (enabled
// outside consultation mode), the management heading's caption, the options
// (heading, radio buttons, pauses, maxima) enabled only while management
// is on for who may change them, the radio button of the mode ticked; in
// mode 2 pause 1 shown and each pause in use shown (its box ticked, its
// combo box visible), a pause's box enabled while the pause before it is
// before the day's last place.
void EtatSites(const TDonneesSites& d, TVueSites& v);

// Pause `tag` (0 to 2) moved to the combo's item `index`: pause 1 to place
// index + 1, pause 2 to index + pause 1 + 1, pause 3 to index + pause 2 + 1;
// a later pause that the move reaches is pushed one place after it. A
// pushed place never leaves the day: it stays at most placesParJour - 1.
TPlacesPauses DeplacerPause(TPlacesPauses pauses, Integer tag, Integer index, Integer placesParJour);

// Whether a click on the box of pause `tag` changes it: pause 1 never goes
// off by hand (while changes are allowed only at pauses); pause 2 not while
// pause 3 is in use; pause 3 only while pause 2 or itself is in use.
bool PauseBasculable(Integer tag, const std::array<bool, 3>& actives, bool surPauses);
