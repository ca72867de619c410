// The creation dialog's week rows: built for a mobile course or not, the
// resource row following the selected entry, refreshed from the creation
// card, and a row's change written back to the card.
#include <algorithm>

#include "data/courses/FicheCours.h"
#include "data/resources/CalendriersChoix.h"
#include "data/resources/NomsRessources.h"
#include "data/resources/ParametresTraitement.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "netlib/NetHooks.h"
#include "platform/qt/Graphics.h"
#include "viewmodel/courses/DonneesFichesCours.h"
#include "screens/courses/EcrCreationCours.h"
#include "ui/skin/dialogs/PreparationDomaines.h"
#include "ui/skin/dialogs/QSSkinEditeurDomaine.h"
#include "ui/skin/dialogs/QSSkinObjetDomaine.h"

namespace {

constexpr TColor CouleurPotentiel = TColor(0xFFB793);
constexpr TColor CouleurCours = TColor(0x90FB90);
constexpr TColor CouleurRessource = TColor(0x85FAFC);

// Without base parameters no week counts as locked, so SemainesOuvertes then gives all 52 weeks.
TypeDomaineHebdomadaire SemainesVerrouillees() {
  return ParametresBase() ? ParametresBase()->DomaineVerrouillage() : TypeDomaineHebdomadaire();
}

// The weeks 1 to 52 less the base's locked weeks.
TypeDomaineHebdomadaire SemainesOuvertes() {
  return TypeDomaineHebdomadaire::Intervalle(1, 52) - SemainesVerrouillees();
}

// A reference to the shared card itself, so what the handlers below change through it is changed
// on the card at once.
DonneesFicheCours& Carte() { return *DonneesFicheCoursCreation(); }

// The calendar record of a group, class or TD part (0: another kind, or
// none).
Cardinal CalendrierDeRessourceCreation(Cardinal ressource) {
  // Zeroed first; a failed copy returns 0 before any field is read. The calendar is read for three
  // kinds of record, any other kind giving 0 as well.
  TFicheRessource r{};
  if (!Ressources() || !XiCopierFiche(Ressources(), ressource, &r)) return 0;
  return r.Genre == GenreGroupe || r.Genre == GenreClasse || r.Genre == GenrePartieTD ? Cardinal(r.Calendrier()) : 0;
}

}  // namespace

// The three row numbers follow the rows as last built (mobileAffiche_), not the card's current
// ModeSeances. Mobile rows are potential 1, course 2, resource 3; otherwise course 1, resource 2,
// and 0 for the absent potential row.
Integer TFicheCreation::LignePotentielle() const { return mobileAffiche_ ? 1 : 0; }
Integer TFicheCreation::LigneCours() const { return mobileAffiche_ ? 2 : 1; }
Integer TFicheCreation::LigneRessource() const { return mobileAffiche_ ? 3 : 2; }

// Row 0, which LignePotentielle gives for a course that is not mobile, ends as empty weeks here
// when Domaine returns nullptr for it.
TypeDomaineHebdomadaire TFicheCreation::SemainesLigne(Integer ligne) const {
  const TQSSkinCustomDomaine* d = DomaineCreation ? DomaineCreation->Domaine(ligne) : nullptr;
  return d ? d->Domaine() : TypeDomaineHebdomadaire();
}

// Makes the next ActualiserDomaines write the card's weeks and session count to the rows even if
// the card has not changed. The -1 stands for no count shown yet.
void TFicheCreation::OublierDomainesAffiches() {
  affiches_ = false;
  seancesAffichees_ = -1;
}

// Stores the pointer without copying the entry, so it must be replaced or cleared before the entry
// leaves the card.
void TFicheCreation::SelectionnerEntree(EntreeFicheCours* entree) {
  selection_ = entree;
  MettreAJourDomaineCreation(Carte().ModeSeances != 0);
}

void TFicheCreation::MettreAJourDomaineCreation(bool mobile) {
  TQSSkinObjetDomaine* od = DomaineCreation;
  const Integer lignes = mobile ? 3 : 2;
  // The rows are rebuilt when their number or the mode differs. A new selected entry alone skips
  // this block and refreshes the marks, captions and resource weeks below.
  if (od->NombreDomaines() != lignes || mobileAffiche_ != mobile) {
    // Set before the rows are configured, because LigneCours and LigneRessource depend on it.
    mobileAffiche_ = mobile;
    // Three rows give a height of 60 + 20 * 2 = 100, two rows 80.
    od->SetHeight(60 + 20 * (lignes - 1));
    PreparerObjetDomaineEtEditeurs(lignes, od, 20);
    if (mobile) {
      AjusterLigneDomaine(od, 1, true, "BtnPeriodePotentiel", CouleurPotentiel);
      AjusterLigneDomaine(od, 2, true, "BtnPeriodeCours", CouleurCours);
    } else {
      AjusterLigneDomaine(od, 1, true, "BtnPeriodeCours", CouleurCours);
    }
    AjusterLigneDomaine(od, lignes, true, "BtnPeriodeRessource", CouleurRessource);
    // The separation line only above the resource row.
    for (Integer i = 1; i <= lignes; ++i)
      if (TControl* s = od->Separateur(i)) s->SetVisible(i == lignes);
    // A mobile course's row takes a number, its session count, and its weeks cannot be edited
    // there; otherwise the weeks are edited and the number is off.
    if (TQSSkinCustomDomaine* cours = od->Domaine(LigneCours())) {
      cours->SetSaisieValeurActive(mobile);
      cours->SetEditionValeur(mobile);
      cours->SetEditionDomaine(!mobile);
    }
    od->DisposerLignes();
    // The rebuilt rows have no current row chosen by the dialog yet; this makes ActualiserDomaines
    // choose one again.
    etatsLus_ = false;
  }
  const TypeDomaineHebdomadaire verrou = SemainesVerrouillees();
  for (Integer i = 1; i <= lignes; ++i)
    if (TQSSkinCustomDomaine* d = od->Domaine(i)) d->SetSemainesMarquees(verrou);
  if (TQSSkinCustomDomaine* d = od->Domaine(1)) d->SetOptions(Byte(d->Options() | Ocd_Nombres));
  if (mobile) {
    od->Domaine(1)->SetLibelle(TraduireCle("SupConstPotentiel1"));
    od->Domaine(2)->SetLibelle(TraduireCle("SupConstNombre_de_séances4"));
  } else {
    od->Domaine(1)->SetLibelle(TraduireCle("SupConstCours_:3") + " ");
  }
  TQSSkinCustomDomaine* ressource = od->Domaine(LigneRessource());
  const DonneesFicheCours& k = Carte();
  if (selection_) {
    ressource->SetLibelle(NomRessourceNumero(selection_->Ressource) + " : ");
    // The entry's weeks are cut to the potential ones: weeks 1 to 10 on a card with potential
    // weeks 5 to 20 show as 5 to 10. The value is kept because a later change of this row is
    // measured against it.
    ressourceAffichees_ = selection_->Semaines * k.SemainesPotentielles;
    // A group's, class's or TD part's calendar becomes the selector's.
    const Integer calendrier = PositionCalendrier(CalendrierDeRessourceCreation(selection_->Ressource));
    // A position that is negative, past the last calendar or already current leaves the selector
    // alone.
    if (calendrier >= 0 && calendrier != od->ItemIndexCalendriers() && calendrier < od->NombreCalendriers())
      od->SetItemIndexCalendriers(calendrier);
  } else {
    ressource->SetLibelle(TraduireCle("SupConstRessource1"));
    ressourceAffichees_ = TypeDomaineHebdomadaire();
  }
  // Written here because ActualiserDomaines does not refill this row: it can empty it during a
  // change, but its weeks come from here or from the change handler.
  ressource->SetDomaine(ressourceAffichees_);
  OublierDomainesAffiches();
  ActualiserDomaines();
}

void TFicheCreation::ActualiserDomaines() {
  TQSSkinObjetDomaine* od = DomaineCreation;
  // Calls can come before the rows are built; the code below needs at least a course row and a
  // resource row.
  if (!od || od->NombreDomaines() < 2) return;
  const DonneesFicheCours& k = Carte();
  const bool mobile = mobileAffiche_;
  TQSSkinCustomDomaine* potentiel = mobile ? od->Domaine(LignePotentielle()) : nullptr;
  TQSSkinCustomDomaine* cours = od->Domaine(LigneCours());
  TQSSkinCustomDomaine* ressource = od->Domaine(LigneRessource());
  if (potentiel) potentiel->SetEnabled(true);
  cours->SetEnabled(true);
  const bool ressourceActive = selection_ != nullptr;
  ressource->SetEnabled(ressourceActive);
  // The current row is set after a rebuild or when an entry becomes selected or unselected.
  // Setting it on each idle call would take the user back from a row he has just picked.
  if (!etatsLus_ || ressourceActive != ressourceActive_) {
    etatsLus_ = true;
    ressourceActive_ = ressourceActive;
    od->SetItemIndexDomaines(ressourceActive ? LigneRessource() : LigneCours());
  }
  const TypeDomaineHebdomadaire ouvertes = SemainesOuvertes(), vide;
  // While a row is under change its allowed weeks stand in relief and the other rows lose theirs.
  // Under a change of potential weeks, or of a fixed course's weeks, the resource row is also
  // emptied; an accepted change fills it again.
  switch (ligneModifiee_) {
    case 2:
      if (potentiel) potentiel->SetSemainesEnRelief(ouvertes);
      cours->SetSemainesEnRelief(vide);
      ressource->SetSemainesEnRelief(vide);
      ressource->SetDomaine(vide);
      break;
    case 3:
      if (mobile) {
        if (potentiel) potentiel->SetSemainesEnRelief(vide);
        cours->SetSemainesEnRelief(potentiellesAffichees_);
        // Mode 2 allows up to 999 sessions. Otherwise the limit is the number of potential weeks,
        // read from the row when it exists: 12 potential weeks allow 12 sessions.
        cours->SetValeurMaximale(k.ModeSeances == 2 ? 999
                                                    : TMethodesDomaine::NombreSemaines(
                                                          potentiel ? potentiel->Domaine() : k.SemainesPotentielles));
      } else {
        cours->SetSemainesEnRelief(ouvertes);
        cours->SetValeurMaximale(0);
        ressource->SetDomaine(vide);
      }
      ressource->SetSemainesEnRelief(vide);
      break;
    case 4:
      if (potentiel) potentiel->SetSemainesEnRelief(vide);
      cours->SetSemainesEnRelief(vide);
      // The same weeks to which the change handler cuts the resource row's new value.
      ressource->SetSemainesEnRelief(k.SemainesPotentielles);
      break;
    default:
      if (mobile) {
        if (potentiel) potentiel->SetSemainesEnRelief(ouvertes);
        cours->SetSemainesEnRelief(k.SemainesPotentielles);
        ressource->SetSemainesEnRelief(k.SemainesPotentielles);
      } else {
        cours->SetSemainesEnRelief(ouvertes);
        ressource->SetSemainesEnRelief(k.SemainesCours);
      }
      break;
  }
  // The card's weeks written to the rows only when they changed.
  if (potentiel && (!affiches_ || potentiellesAffichees_ != k.SemainesPotentielles))
    potentiel->SetDomaine(k.SemainesPotentielles);
  // The comparison is with the card's last shown weeks, not with the row's content. A row being
  // edited already differs from the card, and an idle call would otherwise overwrite the
  // unfinished edit.
  if (!affiches_ || coursAffichees_ != k.SemainesCours) cours->SetDomaine(k.SemainesCours);
  if (mobile && seancesAffichees_ != k.NombreSeances) cours->SetValeur(k.NombreSeances);
  potentiellesAffichees_ = k.SemainesPotentielles;
  coursAffichees_ = k.SemainesCours;
  seancesAffichees_ = k.NombreSeances;
  affiches_ = true;
}

void TFicheCreation::DomaineCreationSurPreModificationDomaine(Integer ligne) {
  const Integer lignes = DomaineCreation->NombreDomaines();
  // Counted from the last row so that a kind keeps its number in both layouts: rows 1, 2, 3 give
  // 2, 3, 4, and with two rows 1, 2 give 3, 4. Any other row gives 0.
  ligneModifiee_ = ligne == lignes ? 4 : ligne == lignes - 1 ? 3 : lignes == 3 && ligne == 1 ? 2 : 0;
}

void TFicheCreation::Informer(const char* cle) {
  AfficherMessageHook(8, TraduireCle(cle), TraduireCle("EcrCreatCreationDeCoursImpossible"), MB_Ok);
}

void TFicheCreation::DomaineCreationSurModificationDomaine(Integer ligne) {
  // The kind is worked out here when no pre-change event has recorded it.
  if (ligneModifiee_ == 0) DomaineCreationSurPreModificationDomaine(ligne);
  TQSSkinCustomDomaine* d = DomaineCreation->Domaine(ligne);
  DonneesFicheCours& k = Carte();
  const bool mobile = k.ModeSeances != 0;
  // Applies just the difference: from weeks 1 to 10 to weeks 3 to 12, it removes 1 and 2, then
  // adds 11 and 12. `avant` refers to the card's own field, which the first call may already
  // alter; the second difference stays right, since the weeks removed are not in `apres`.
  auto semaines = [&](const TypeDomaineHebdomadaire& avant) {
    const TypeDomaineHebdomadaire apres = d->Domaine();
    ModifierSemainesCoursCreation(k, avant - apres, false);
    ModifierSemainesCoursCreation(k, apres - avant, true);
    AfficherEffectifCalcule();
    if (TQSSkinCustomDomaine* r = DomaineCreation->Domaine(LigneRessource())) {
      ressourceAffichees_ = selection_ ? selection_->Semaines * k.SemainesPotentielles : TypeDomaineHebdomadaire();
      r->SetDomaine(ressourceAffichees_);
    }
  };
  if (d) switch (ligneModifiee_) {
      case 2:
        // An emptied potential row is refused: the card is untouched, the row takes the card's
        // weeks back, and then the message is shown.
        if (mobile && d->Domaine().EstVide()) {
          d->SetDomaine(k.SemainesPotentielles);
          Informer("EcrCreatActivezAuMoinsUneSemaineDomainePotentielCours");
        } else {
          semaines(k.SemainesPotentielles);
        }
        break;
      case 3:
        if (mobile) {
          // For a mobile course this row changes the session count alone; its weeks are left as
          // they are.
          k.NombreSeances = d->Valeur();
        } else if (d->Domaine().EstVide()) {
          d->SetDomaine(k.SemainesCours);
          Informer("EcrCreatActivezAuMoinsUneSemaineDomaineCours");
        } else {
          semaines(k.SemainesCours);
        }
        break;
      case 4:
        if (selection_) {
          // Both the old and the new weeks are limited to the potential weeks, so entry weeks
          // outside them appear in neither. The result is then read back from the entry to serve
          // as the starting point of the next change.
          ModifierSemainesRessourceCreation(*selection_, ressourceAffichees_, d->Domaine() * k.SemainesPotentielles);
          ressourceAffichees_ = selection_->Semaines * k.SemainesPotentielles;
          AfficherEffectifCalcule();
        }
        break;
      default: break;
    }
  VerifierCreationPossible();
  // Cleared last, as the switch above depends on it. A leftover kind would keep the relief of a
  // finished change and make a later change without its pre-change event be handled as this row's.
  ligneModifiee_ = 0;
}
