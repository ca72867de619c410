/*
 * Copies the period selector's rows into plain records, hands them to the week treatments before
 * and after an edit, and writes the resource row and the calendar choice back into the selector.
 * Two file-level states carry over between calls: the texts last put on the resource row, and
 * whether an edit is being treated. The installed services look the main window up through
 * EcranPrincipalCourant when they are called, so they do nothing to a selector whose window is
 * gone.
 */
#include "display/main/EditionObjetDomaine.h"

#include <string>

#include "data/courses/FicheCours.h"
#include "data/courses/SupCours.h"
#include "data/resources/SupCalendrier.h"
#include "data/resources/SupJoursFeries.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"
#include "display/Composition.h"
#include "viewmodel/lists/EditionListes.h"
#include "display/main/EcrMenus.h"
#include "display/main/EcranSup.h"
#include "screens/courses/EcrFicheCours.h"
#include "screens/courses/EcrSaisieDomaine.h"
#include "ui/skin/dialogs/CalendriersDomaine.h"
#include "ui/skin/dialogs/QSSkinEditeurDomaine.h"
#include "ui/skin/dialogs/QSSkinObjetDomaine.h"
#include "viewmodel/courses/DonneesFichesCours.h"
#include "viewmodel/grid/DonneesDeplacement.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/main/SupObjetDomaine.h"

namespace {

// The order here is the order of the records handed over. Each role's value also indexes the
// vector given by NumeroterEditeursSemaines.
constexpr TRoleLigneDomaine Roles[] = {RLD_FiltreTravail, RLD_Potentiel, RLD_CoursPeriode, RLD_Ressource};

bool AvecPotentiel(TQSSkinObjetDomaine* od) { return od->NombreDomaines() == 4; }

// The per-week texts the resource row shows for the card's selection (the
// row's own options given back when there are none).
struct TTextesLigneRessource {
  // The row that had texts put on it, null when there are none; it is kept to be compared with the
  // row being filled.
  TQSSkinCustomDomaine* Ligne = nullptr;
  // The row's options as they were before Ocd_Nombres was added.
  Byte Options = 0;
};
TTextesLigneRessource TextesPoses;

bool TraitementEnCours = false;

}  // namespace

// The records are a snapshot taken at the call. A row with no control or a negative number is
// skipped, so the result can be shorter than the selector: find a row by its Cle, not by its
// index.
std::vector<TLigneDomaine> LignesObjetDomaine(TQSSkinObjetDomaine* od) {
  std::vector<TLigneDomaine> lignes;
  if (!od) return lignes;
  const std::vector<Integer> positions = NumeroterEditeursSemaines(AvecPotentiel(od));
  const Integer n = od->NombreDomaines();
  for (TRoleLigneDomaine role : Roles) {
    TQSSkinCustomDomaine* l = od->Domaine(PositionLigneDomaine(role, n));
    if (!l || positions[std::size_t(role)] < 0) continue;
    TLigneDomaine d;
    d.Cle = positions[std::size_t(role)];
    d.Editeur.Relief = l->SemainesEnRelief();
    d.Editeur.Particulieres = l->SemainesParticulieres();
    d.Editeur.Domaine = l->Domaine();
    d.Editeur.Valeur = l->Valeur();
    d.Editeur.RemplaceParPeriode = l->FAffectationEnCours;
    d.EditionDomaine = l->EditionDomaine();
    d.EditionValeur = l->EditionValeur();
    lignes.push_back(d);
  }
  return lignes;
}

void AvantEditionObjetDomaine(TQSSkinObjetDomaine* od, Integer numero) {
  if (!od) return;
  NumeroterLignesDomaine(AvecPotentiel(od));
  const TRoleLigneDomaine role = RoleLigneDomaine(numero, od->NombreDomaines());
  // Leaves before the role serves as an index into the numbering.
  if (role == RLD_Aucune) return;
  AvantModificationEditeur(LignesObjetDomaine(od), NumeroterEditeursSemaines(AvecPotentiel(od))[std::size_t(role)]);
}

bool ApresEditionObjetDomaine(TQSSkinObjetDomaine* od) {
  if (!od) return false;
  // The week dialog, when the change needs one, starts from the row edited.
  TEditeurSourceSaisieDomaine source(od->DomaineEdite());
  // Puts the previous value back instead of false, so a treatment started inside another leaves
  // the flag up for the outer one. The destructor does it on an exception too.
  struct TTraitement {
    bool Avant = TraitementEnCours;
    TTraitement() { TraitementEnCours = true; }
    ~TTraitement() { TraitementEnCours = Avant; }
  } traitement;
  const bool fait = ApresModificationEditeur(LignesObjetDomaine(od));
  // Requested even when the treatment reports no change, so the selector is also redrawn after an
  // edit that was not applied.
  ObjetDomaineARafraichir = true;
  return fait;
}

bool TraitementObjetDomaineEnCours() { return TraitementEnCours; }

void ValeurHorsBornesObjetDomaine(TQSSkinObjetDomaine* od, Integer numero) {
  const DonneesFicheCours* fiche = FicheCoursCourante();
  TQSSkinCustomDomaine* l = od ? od->Domaine(numero) : nullptr;
  if (!fiche || !l) return;
  // One course in any of the three states is enough: a card of 3 courses with 1 placed sums to 1,
  // so place is true and the message receives false.
  const bool place = fiche->Etats[CE_Verrouille] + fiche->Etats[CE_VerrouilleSouple] + fiche->Etats[CE_Place] > 0;
  SignalerNombreSeancesHorsLimites(Integer(fiche->Cours.size()), !place, l->ValeurMinimale());
}

void RemplirLigneRessourceObjetDomaine(TQSSkinObjetDomaine* od, const TLigneRessourceFiche& ligne) {
  TQSSkinCustomDomaine* l = od ? od->Domaine(PositionLigneDomaine(RLD_Ressource, od->NombreDomaines())) : nullptr;
  if (!l) return;
  l->SetSemainesEnRelief(ligne.Relief);
  l->SetDomaine(ligne.Domaine);
  l->SetSemainesParticulieres(ligne.Particulieres);
  l->SetLibelle(ligne.Libelle);
  // The earlier texts come off before new ones are considered. Otherwise the options saved below
  // would already contain Ocd_Nombres and the row's own options would be lost at the second
  // filling.
  if (TextesPoses.Ligne == l) {
    l->SetOptions(TextesPoses.Options);
    l->SurAccederValeurCellule = nullptr;
    TextesPoses = {};
  }
  if (!ligne.TextesSemaines.empty()) {
    TextesPoses = {l, l->Options()};
    // The texts are captured by copy because the handler outlives ligne. Weeks count from 1: k = 1
    // reads textes[0], while 0 or a week past the last text gives an empty string.
    l->SurAccederValeurCellule = [textes = ligne.TextesSemaines](TObject*, Integer k) {
      return k >= 1 && k <= Integer(textes.size()) ? textes[std::size_t(k - 1)] : std::string();
    };
    l->SetOptions(Byte(l->Options() | Ocd_Nombres));
  }
  l->Invalidate();
}

TSemainesFicheDomaine LireSemainesFicheDomaine(const DonneesFicheCours* fiche) {
  if (!fiche) return {};
  Integer mobiles = 0;
  for (Cardinal c : fiche->Cours)
    if (CopieCours(c).SeancesMobiles) ++mobiles;
  return SemainesFicheDomaine(Integer(fiche->Cours.size()), mobiles, fiche->Compteurs[CF_Peres], fiche->Resume);
}

TypeDomaineHebdomadaire FeriesCoursUnique(const DonneesFicheCours* fiche) {
  if (!fiche || fiche->Cours.size() != 1 || !ParametresBase()) return {};
  const TypeCours c = CopieCours(fiche->Cours.front());
  // The place is turned into a day only for a course in a placed state whose place is below
  // PlaceIndefinie(); any other value has no day to look up.
  if (!EtatPlace(c.Etat) || c.Place >= PlaceIndefinie()) return {};
  return DomaineJoursFeries(ParametresBase()->JourDePlace(Integer(c.Place)), fiche->SemainesCours, PremiereDateBase());
}

void SuivreCalendrierFicheCours(TQSSkinObjetDomaine* od) {
  const DonneesFicheCours* fiche = FicheCoursCourante();
  if (!od || !fiche || fiche->Cours.empty() || od->NombreCalendriers() == 0 || !Calendriers() || !Ressources())
    return;
  // The search below moves the current record of both tables, which other code may be relying on.
  // No return may be added between these saves and the two restores.
  SauverPointeurRessource();
  SauverPointeurCalendrier();
  const Integer index = od->ItemIndexCalendriers();
  // The chooser counts from 0 and the table from 1, so index 2 reads position 3. With nothing
  // chosen the result is 0, which the loop never takes for a match.
  const Cardinal choisi =
      index >= 0 ? XiFicheALaPosition(Calendriers(), Cardinal(index + 1), IndexCalendriers::Nom) : 0;
  Cardinal premier = 0;
  bool utilise = false;
  for (const auto& e : fiche->Entrees) {
    if (e->Ressource == 0 || (e->Rubrique != RF_Classes && e->Rubrique != RF_PartiesTD && e->Rubrique != RF_PartiesOption))
      continue;
    // Reading makes the resource the current record, which is the one Calendrier() answers for on
    // the next line.
    if (!XiLire(Ressources(), e->Ressource)) continue;
    const Cardinal calendrier = Cardinal(Ressources()->Calendrier());
    if (calendrier != 0 && calendrier == choisi) {
      utilise = true;
      break;
    }
    // The loop goes on after the first calendar found, as a later entry may use the chosen one.
    // With calendar 5 chosen and entries using 2 then 5, premier becomes 2 but the chooser stays
    // on 5.
    if (premier == 0) premier = calendrier;
  }
  Integer position = -1;
  // Back to the chooser's count from 0; a position of 0 becomes -1 and changes nothing.
  if (!utilise && premier != 0) position = Integer(XiPositionDeFiche(Calendriers(), premier, IndexCalendriers::Nom)) - 1;
  RestaurerPointeurCalendrier();
  RestaurerPointeurRessource();
  if (position < 0 || position == index) return;
  od->SetItemIndexCalendriers(position);
  AppliquerCalendrierAuDomaine(od, position);
}

void InstallerEditionObjetDomaine() {
  ServicesEditeursSemaines.RemplirLigneRessource = [](const TLigneRessourceFiche& ligne) {
    // The apprentice-centre legend keeps the row for its overrun weeks.
    if (!EcranPrincipalCourant || (Menus && Menus->LegendeCFAActive())) return;
    RemplirLigneRessourceObjetDomaine(EcranPrincipalCourant->ObjetDomaine, ligne);
  };
  ServicesEditeursSemaines.RafraichirAffichageCourant = [] {
    RafraichirAffichageCourant(true, true, false, 0);
    ActualiserFicheCours(DonneesFicheCoursCourante());
    ObjetDomaineARafraichir = true;
  };
  const auto suivre = [] {
    if (EcranPrincipalCourant) SuivreCalendrierFicheCours(EcranPrincipalCourant->ObjetDomaine);
  };
  ServicesDeplacement.SelectionnerCalendrierFicheCours = suivre;
  ServicesEditionListesDonnees.SelectionnerCalendrierFicheCours = suivre;
  // Unlike RafraichirAffichageCourant above, this one does not refresh the course card.
  ServicesEditeursSemaines.RafraichirApresPeriode = [] {
    RafraichirAffichageCourant(true, true, false, 0);
    ObjetDomaineARafraichir = true;
  };
}

// Forgetting TextesPoses keeps a row built later at the same address from being taken for the old
// one. The row itself keeps its options and text handler.
void DesinstallerEditionObjetDomaine() {
  ServicesEditeursSemaines.RemplirLigneRessource = nullptr;
  ServicesEditeursSemaines.RafraichirAffichageCourant = nullptr;
  ServicesEditeursSemaines.RafraichirApresPeriode = nullptr;
  ServicesDeplacement.SelectionnerCalendrierFicheCours = nullptr;
  ServicesEditionListesDonnees.SelectionnerCalendrierFicheCours = nullptr;
  TextesPoses = {};
}
