// What the grid print screens (timetables, plannings, occupation) share
// around their runs: the report's targets they make, the guard that keeps a
// screen disabled while a run goes on, the preview window and the run's
// failures; and the period frame.
//
//   return ExecuterImpressionGrille([&] {
//     TExecutionImpression execution(*this, Rapport, enCours_, TraduireCle(cle));
//     ...
//   });
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/Types.h"
#include "print/framework/RapportZV.h"
#include "ui/skin/dialogs/QSFichePatience.h"

class TComponent;
class TControl;
class TCustomForm;
class TFrameImpDomaine;
class TImprimableGrilleZV;
class TObject;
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

// A screen's run: `executer` called; a run stopped from the wait window
// ends quietly and an announced failure shows its message; false then,
// else what `executer` returned.
bool ExecuterImpressionGrille(const std::function<bool()>& executer);

// The prepared report's preview window, owned by `proprietaire`, shown
// modal in the screen's target `mode`, with the dialog it shows before
// printing (none: none): its modal result.
Integer MontrerFenetreApercu(TComponent* proprietaire, TRapport& rapport, Integer mode,
                             TCustomForm* dialogueAvantImpression = nullptr);

// The period frame shows the weeks of the printable's options, with or
// without calendar week numbers, and writes each change back to them.
void InitialiserCadreSemaines(TFrameImpDomaine& cadre, TImprimableGrilleZV& imprimable, bool semainesCalendaires,
                              TObject* proprietaire);
