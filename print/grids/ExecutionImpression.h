// What the grid print screens (timetables, plannings, occupation) share
// around their runs: the report's targets they make, and the guard that
// keeps a screen disabled while a run goes on.
//
//   TExecutionImpression execution(*this, Rapport, enCours_, TraduireCle(cle));
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/Types.h"
#include "print/framework/RapportZV.h"
#include "ui/skin/dialogs/QSFichePatience.h"

class TControl;
class TRapport;

// A target of the report made for the slot `numero` of the list, which
// owns it; kept by `horsListe` outside the slots instead when one is given.
template <class T>
T& CreerCibleImpression(TListeCibleRapportZV& cibles, TRapport* rapport, Integer numero,
                        std::unique_ptr<T>* horsListe = nullptr) {
  auto cible = std::make_unique<T>(rapport);
  T& r = *cible;
  if (horsListe)
    *horsListe = std::move(cible);
  else
    cibles.DefinirCible(std::move(cible), numero);
  return r;
}

// The screen is disabled while a run goes on (the wait window, showing the
// text, keeps its stop button and follows the report's progress), and put
// back, with the wait window released, however the run ends.
class TExecutionImpression {
 public:
  TExecutionImpression(TControl& fiche, TRapport& rapport, bool& enCours, const std::string& texte);
  ~TExecutionImpression();
  TExecutionImpression(const TExecutionImpression&) = delete;
  TExecutionImpression& operator=(const TExecutionImpression&) = delete;
  // The wait window hidden (before a preview shows its pages).
  void MasquerPatience();

 private:
  TControl& fiche_;
  TRapport& rapport_;
  bool& enCours_;
  TProgressionRef patience_;
};
