#include "screens/courses/FichesCalcul.h"

#include <chrono>

#include "containers/EnsembleNumeros.h"
#include "data/courses/SupCours.h"
#include "display/Composition.h"
#include "framework/Traduction.h"
#include "netlib/NetHooks.h"
#include "placement/SupCalcu.h"
#include "placement/SupOptim.h"
#include "platform/qt/Forms.h"
#include "screens/courses/EcrCalcu.h"
#include "screens/courses/EcrPlace.h"
#include "screens/courses/EcrSolut.h"
#include "screens/courses/SupSelectionCours.h"
#include "viewmodel/settings/GroupesDeSalles.h"

namespace {

// Pending messages are let run at most this often: the engine asks at
// every step of its searches.
constexpr auto IntervalleMessages = std::chrono::milliseconds(40);
std::chrono::steady_clock::time_point derniersMessages{};
// The counters are counted again over the whole course table: at most this
// often while the run goes on (the window counts once more at its end).
constexpr auto IntervalleCompteurs = std::chrono::milliseconds(250);
std::chrono::steady_clock::time_point derniersCompteurs{};

bool CalculFenetreEnCours() { return FicheCalcul && FicheCalcul->CalculEnCours(); }
bool SolutioneurEnCours() { return FicheSolutioneur && FicheSolutioneur->EnCours(); }

void TraiterMessages() {
  if (!Application || !CalculEnCours()) return;
  const auto maintenant = std::chrono::steady_clock::now();
  if (derniersMessages != std::chrono::steady_clock::time_point{} &&
      maintenant - derniersMessages < IntervalleMessages)
    return;
  derniersMessages = maintenant;
  Application->ProcessMessages();
  derniersMessages = std::chrono::steady_clock::now();
}

bool ConfirmerInterruption() {
  if (CalculFenetreEnCours() && FicheCalcul->ArretConfirme()) return true;
  return AfficherMessageHook(3, TraduireCle(CleQuestionInterruption), "", MB_Oui | MB_Non) == ID_Oui;
}

// The solver pass display of the calculation window follows the engine's
// state of resolution.
void SuivrePasseResoluteur() {
  if (CalculFenetreEnCours() && !SolutioneurEnCours())
    FicheCalcul->SetPasseResoluteur(EtatResolution.ResolutionEnCours && EtatResolution.ModeRecherche == 1);
}

void Progression(TEtapeCalcul etape, Integer fait, Integer total) {
  if (FichePlacerEtAmenager && EtatResolution.ModeRecherche == 3) {
    FichePlacerEtAmenager->Progression(fait, total);
    return;
  }
  if (SolutioneurEnCours() && etape == TEtapeCalcul::Resolution) {
    FicheSolutioneur->ProgressionResolution(fait, total);
    // Between two failures the interrupt button is heard too; the course
    // the solver looks at stays current.
    TGardeCours garde;
    TraiterMessages();
    return;
  }
  if (!CalculFenetreEnCours()) return;
  SuivrePasseResoluteur();
  switch (etape) {
    case TEtapeCalcul::Reclassement:
      FicheCalcul->AfficherReclassement(total - fait, fait >= total);
      break;
    case TEtapeCalcul::Placement:
    case TEtapeCalcul::Optimisation: {
      const auto maintenant = std::chrono::steady_clock::now();
      if (derniersCompteurs == std::chrono::steady_clock::time_point{} ||
          maintenant - derniersCompteurs >= IntervalleCompteurs) {
        FicheCalcul->AfficherCompteurs();
        derniersCompteurs = std::chrono::steady_clock::now();
      }
      break;
    }
    case TEtapeCalcul::Resolution: {
      FicheCalcul->AfficherProgressionPasses(fait, total);
      // The stop button is heard between two failures of the pass.
      TGardeCours garde;
      TraiterMessages();
      break;
    }
    case TEtapeCalcul::Preparation:
      break;
  }
}

bool TempsResolutionEcoule() {
  if (!CalculFenetreEnCours() || SolutioneurEnCours()) return false;
  SuivrePasseResoluteur();
  return FicheCalcul->Etat() == TFicheCalcul::EtatPasseResoluteur && FicheCalcul->AvancerJaugeResolution(false);
}

}  // namespace

void NouveauCalcul() {
  derniersMessages = {};
  derniersCompteurs = {};
}

bool CalculEnCours() { return CalculFenetreEnCours() || SolutioneurEnCours() || FichePlacerEtAmenager != nullptr; }

void InstallerFichesCalcul() {
  ServicesCalcul.TraiterMessages = TraiterMessages;
  ServicesCalcul.ConfirmerInterruption = ConfirmerInterruption;
  ServicesCalcul.Progression = Progression;
  ServicesCalcul.NoterChangementEtat = [](Byte, const TypeDomaineHebdomadaire&, const TypeDomaineHebdomadaire&) {
    if (CalculFenetreEnCours()) FicheCalcul->SignalerCoursModifie();
  };
  ServicesCalcul.NoterPremierEchec = [](Cardinal cours) {
    if (FicheCalcul) FicheCalcul->SetCoursASelectionner(cours);
  };
  ServicesCalcul.TempsResolutionEcoule = TempsResolutionEcoule;
  ServicesCalcul.ViderSelectionListeCours = [] {
    TEnsembleNumeros vide;
    SelectionnerCours(vide, false);
  };
  ServicesCalcul.RafraichirAffichages = [] { RafraichirAffichageCourant(true, true, false, 0); };
  ServicesCalcul.RecherchePlacerEtAmenager = [](bool enCours) {
    if (enCours) {
      DebuterPlacerEtAmenager();
      NouveauCalcul();
    }
    else TerminerPlacerEtAmenager();
  };
  ServicesCalcul.NiveauRecherche = [](Integer niveau) {
    if (FichePlacerEtAmenager) FichePlacerEtAmenager->SetNiveau(niveau);
  };
  // After a room group's distribution, the courses the engine still has
  // to value again (its pending re-ranking) are valued.
  ServicesRepartitionSalles.MettreAJourCoursCousins = [] { ReclasserCours(EtatCalcul.CoursAReclasser, false); };
}

void DesinstallerFichesCalcul() {
  TerminerPlacerEtAmenager();
  ServicesCalcul = TServicesCalcul{};
  ServicesRepartitionSalles.MettreAJourCoursCousins = nullptr;
}
