// A print option frame pinned whole: its controls belong to their parents,
// not to the frame, so the walk goes down every child whoever owns it (each
// line as testsupport::ArbreControles writes it, the owner by its name).
#pragma once

#include <functional>
#include <string>

#include "support/DescriptionControles.h"

namespace epinglagecadres {

inline std::string ArbreCadre(const TWinControl& cadre) {
  std::string s;
  std::function<void(const TControl*, Integer)> decrire = [&](const TControl* c, Integer profondeur) {
    testsupport::DecrireArbre(c, nullptr, profondeur, s);  // one line: no owner is nullptr
    if (const auto* w = dynamic_cast<const TWinControl*>(c))
      for (Integer i = 0; i < w->ControlCount(); ++i) decrire(w->Controls(i), profondeur + 1);
  };
  decrire(&cadre, 0);
  return s;
}

// The frame's tree as built, then once `initialiser` ran, against
// data/<fichier> beside `sourceFile`.
inline void EpinglerCadre(const char* sourceFile, const std::string& fichier, TWinControl& cadre,
                          const std::function<void()>& initialiser) {
  std::string obtenu = "== construit\n" + ArbreCadre(cadre);
  initialiser();
  obtenu += "== initialise\n" + ArbreCadre(cadre);
  testsupport::ComparerAuxAttendus(sourceFile, fichier, obtenu);
}

}  // namespace epinglagecadres
