// A settings screen pinned with the controls that own what they hold.
// ArbreControles leaves a control owned by another component to that owner;
// these screens give many of their controls to the panel they sit in, so
// the trees of those panels (each under its label) follow the form's.
//
//   testsupport::EpinglerFiche(__FILE__, "controles_x.txt", *f,
//                              [f] { return testsupport::TSousArbres{{"PanelTitre", f->PanelTitre}}; },
//                              [f] { f->Show(); });
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "support/DescriptionControles.h"

namespace testsupport {

using TSousArbres = std::vector<std::pair<std::string, const TWinControl*>>;

// The form's tree, then each owner's own (its controls as "<fiche>").
inline std::string ArbresControles(const TWinControl& fiche, const TSousArbres& proprietaires) {
  std::string s = ArbreControles(fiche);
  for (const auto& [nom, p] : proprietaires) s += "-- " + nom + "\n" + (p ? ArbreControles(*p) : "absent\n");
  return s;
}

// Built ("== construit"), then once `montrer` ran ("== montre"), against
// data/<fichier> beside `sourceFile`; the owners are asked each time.
inline void EpinglerFiche(const char* sourceFile, const std::string& fichier, const TWinControl& fiche,
                          const std::function<TSousArbres()>& proprietaires,
                          const std::function<void()>& montrer = nullptr) {
  std::string obtenu = "== construit\n" + ArbresControles(fiche, proprietaires());
  if (montrer) {
    montrer();
    obtenu += "== montre\n" + ArbresControles(fiche, proprietaires());
  }
  ComparerAuxAttendus(sourceFile, fichier, obtenu);
}

}  // namespace testsupport
