/*
 * Fills a table that maps handler names to the Edit menu commands, and holds the permission tests
 * those commands share. A click passes through a guard that reads the work mode and the user's
 * rights at that moment, then reaches the operation that does the work. Commands on the current
 * list depend on the right matching the list's type, while commands on courses depend on the
 * single right to modify courses. A few entries go straight to their operation, without a guard in
 * the table. The two longer commands written out here, automatic grouping and making resources
 * present, test the right first and ask for confirmation before changing anything.
 */
#include "display/main/CommandesMenusEdition.h"

#include "containers/EnsembleNumeros.h"
#include "data/courses/CommandesCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupExtractionCours.h"
#include "data/courses/SupMatiere.h"
#include "data/resources/CommandesVisibilite.h"
#include "data/resources/EcransHooks.h"
#include "display/Composition.h"
#include "display/lists/FicheListeCours.h"
#include "display/main/CommandesMenusRegroupement.h"
#include "framework/Traduction.h"
#include "screens/courses/CommandesDialoguesCours.h"
#include "viewmodel/courses/DonneesFichesCours.h"
#include "screens/courses/EcrChoixRessourcesCours.h"
#include "screens/courses/EcrFicheCours.h"
#include "screens/courses/EcrSelec.h"
#include "screens/courses/SupSelectionCours.h"
#include "ui/controls/Patience.h"
#include "ui/controls/VclDialogue.h"
#include "viewmodel/lists/CellulesCours.h"
#include "viewmodel/lists/EditionCellulesCours.h"
#include "viewmodel/grid/DonneesDeplacement.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/lists/TriCours.h"
#include "display/lists/ColonnesRessourcesDessin.h"
#include "viewmodel/lists/EditionListes.h"
#include "netlib/Droits.h"
#include "platform/WinTypes.h"
#include "platform/qt/Menus.h"
#include "screens/curricula/curricula/FicheProprio.h"
#include "screens/settings/users/FicheProtection.h"
#include "viewmodel/lists/EtatListes.h"

// Depends on its two arguments alone, so it can be checked with hand-built rights. Consultation
// mode is tested first and overrides every right. Classes need only one of two rights: with
// Diplome false and TD true the answer is true. Groups need no right of their own outside
// consultation, modules and curricula share one, and a list type not named here is refused, so a
// new type stays read-only until it gets a case.
bool EditionListePermise(Integer typeListe, const TDroitsEdition& d) {
  if (d.Consultation) return false;
  switch (typeListe) {
    case TypeListeMatieres: return d.Matiere;
    case TypeListeProfesseurs: return d.Prof;
    case TypeListeClasses: return d.Diplome || d.TD;
    case TypeListeEleves: return d.Eleve;
    case TypeListeGroupes: return true;
    case TypeListeSalles: return d.Salle;
    case TypeListeModules:
    case TypeListeCursus: return d.Cursus;
    default: return false;
  }
}

// A snapshot of the global mode and rights, built anew at each call. Keeping one across a change
// of mode or user would leave it stale.
TDroitsEdition DroitsEditionCourants() {
  TDroitsEdition d;
  d.Consultation = ModeTravail == ModeConsultation;
  d.Matiere = DroitModifierMatiere();
  d.Prof = DroitModifierProf();
  d.Diplome = DroitModifierDiplome();
  d.TD = DroitModifierTD();
  d.Eleve = DroitModifierEleve();
  d.Salle = DroitModifierSalle();
  d.Cursus = DroitModifierCursus();
  return d;
}

// Independent of the current list, unlike the list test above: the course commands stay available
// whichever list is shown, as long as this right is held.
bool EditionCoursPermise() { return ModeTravail != ModeConsultation && DroitModifierCours(); }

// The result is empty both when there is no course table and when no course qualifies, so callers
// need only one test.
std::vector<Cardinal> CoursExtraitsAGrouper() {
  std::vector<Cardinal> cours;
  if (!TableCours()) return cours;
  PourChaqueCours(
      [&cours] {
        // The table pointer is read again for each course visited, since the test and the number
        // pushed below both concern the course current at that step. A course must be visible, in
        // the period and extracted to count; a child course that passes all three is still left
        // out.
        const TypeCours* c = TableCours();
        if (!c->Visible || !c->DansPeriode || !c->Extrait) return true;
        if (!EstCoursFils()) cours.push_back(CoursCourant());
        return false;
      },
      IndexCours::Extraction);
  return cours;
}

// Returns true once the groupings have been generated, which doesn't tell whether any of them
// changed. False covers a missing right, a refused question and an empty extraction.
bool GrouperCoursExtraitsAuto() {
  if (!EditionCoursPermise()) return false;
  if (AfficherMessage(true, TraduireCle("EcrCoursConfirmerChangerRegroupementAuto"), "", GMS_Confirmation,
                      BMS_Oui | BMS_Non) != RM_Oui)
    return false;
  TEnsembleNumeros cours;
  for (Cardinal c : CoursExtraitsAGrouper()) TableIndInsererTrie(c, cours);
  // The courses are gathered only after the confirmation, so an empty extraction is found here,
  // and it ends the command before anything is generated or refreshed.
  if (cours.NombreElements == 0) return false;
  GenererRegroupementsCours(cours);
  // Either of the first two sort criteria is enough: with another column as criterion 0 and the
  // groupings as criterion 1, this is true and the final step on the card is skipped.
  const bool trie = CritereEcranCours(0) == colonne_cours::Regroupement ||
                    CritereEcranCours(1) == colonne_cours::Regroupement;
  ApresEditionListeCours(colonne_cours::Regroupement);
  RafraichirAffichageCourant(true, true, false, 0);
  // A list sorted on the groupings shows them in order; otherwise the
  // command ends as the card's commands do: the refresh after a command,
  // the card showing its courses' groupings again.
  if (!trie) TerminerCommandeCours(cours);
  return true;
}

// Needs both the card window and its data: the selected resources come from the first, the change
// applies to the second. If either is absent the command ends before the question is asked.
bool RendrePresentesRessourcesSelectionneesFiche() {
  if (!EditionCoursPermise()) return false;
  const TFicheCours* carte = FicheCoursFenetre();
  DonneesFicheCours* fiche = DonneesFicheCoursCourante();
  if (!carte || !fiche) return false;
  if (AfficherMessage(true, TraduireCle("EcrMenusEtesVousSurRendrePresenteRessource"),
                      TraduireCle("EcrMenusModificationCours"), GMS_Confirmation, BMS_Oui | BMS_Non) != RM_Oui)
    return false;
  // Read before the wait window: the card refilled afterwards keeps them.
  const std::vector<Cardinal> ressources = carte->RessourcesSelectionnees();
  // The work borrows the local list and the card's data by reference, so it has to run before this
  // function returns; it can't be deferred as it stands.
  FairePatienter(TraduireCle("SupConstTraitement_en_cours_...7"),
                 [&] { RendrePresentesRessourcesFicheCours(ressources, *fiche); });
  return true;
}

bool EditionListeCourantePermise() { return EditionListePermise(TypeListeCourante, DroitsEditionCourants()); }

namespace {

// A command called without a menu item reads as tag 0.
Integer Tag(const TMenuItem* item) { return item ? Integer(item->Tag) : 0; }

// A command that edits the current list's selection, checked first.
std::function<void(TMenuItem*)> Edition(std::function<void(TMenuItem*)> action) {
  // The right is tested at each click, not when the table is filled, because the current list and
  // the mode can change in between. A refused click does nothing and shows no message.
  return [action = std::move(action)](TMenuItem* item) {
    if (EditionListeCourantePermise()) action(item);
  };
}

}  // namespace

// Each assignment replaces what the table already held under that name and leaves other entries
// alone. The names are plain strings, so a misspelt one simply adds another entry without any
// error.
void RemplirCommandesMenusEdition(std::map<std::string, std::function<void(TMenuItem*)>>& commandes) {
  commandes["CmdAffecterCiviliteClick"] = Edition([](TMenuItem*) { AffecterCiviliteSelectionMenu(); });
  commandes["CmdAffecterCalendrierClick"] = Edition([](TMenuItem*) { AffecterCalendrierSelectionMenu(); });
  commandes["CmdAffecterCursusClick"] = Edition([](TMenuItem*) { AffecterCursusSelectionMenu(); });
  commandes["CmdAffecterFamilleClick"] = Edition([](TMenuItem*) { AffecterFamilleSelectionMenu(); });
  commandes["CmdAffecterMotDePasseClick"] = Edition([](TMenuItem*) { AffecterMotDePasseSelection(); });
  commandes["CmdAffecterNbSallesClick"] = Edition([](TMenuItem*) { AffecterNbSallesSelectionMenu(); });
  commandes["CmdModifierUnSiteSalleClick"] = Edition([](TMenuItem*) { AffecterSiteSelectionMenu(); });
  commandes["CmdAffecterEffectifClick"] = Edition([](TMenuItem*) { AffecterEffectifSelectionMenu(); });
  commandes["CmdModifierMatiereClick"] = Edition([](TMenuItem*) { ModifierMatieresSelection(); });
  // The owner and the access rights check the mode, the rights and the
  // selection in their dialogs (an owner may give his elements away without
  // the right to edit their list).
  commandes["CmdModifierProprioClick"] = [](TMenuItem*) { ModifierProprietaireSelection(); };
  commandes["CmdModifierProtectionRessourceClick"] = [](TMenuItem*) { ModifierProtectionSelection(0); };
  commandes["CmdModifierProtectionCoursClick"] = [](TMenuItem*) { ModifierProtectionSelection(1); };
  // The selected courses: each asks its value, then its question.
  const auto cours = [](void (*action)()) {
    // The function pointer is copied into the returned command, which therefore outlives this
    // local helper.
    return [action](TMenuItem*) {
      if (EditionCoursPermise()) action();
    };
  };
  commandes["CmdModifierPonderationClick"] = cours(ChangerPonderationSelection);
  commandes["CmdModifierPonderationT2Click"] = cours(ChangerPonderationT2Selection);
  commandes["CmdModifierUneTypologieClick"] = cours(ChangerTypologieSelection);
  commandes["CmdModifierUnSiteCoursClick"] = cours(ChangerSiteSelection);
  commandes["CmdModifierEffectifCoursClick"] = cours(ChangerEffectifSelection);
  // Written out because the operation takes an argument, which the helper above can't pass; the
  // guard is the same.
  commandes["CmdModifierDureeClick"] = [](TMenuItem*) {
    if (EditionCoursPermise()) ModifierDureeSelection(false);
  };
  commandes["CmdModifierMatiereCoursPereClick"] = cours(ChangerMatiereSelection);
  // No guard here: the function tests the right itself, and its result is dropped.
  commandes["CmdGrouperCoursExtraitsAutoClick"] = [](TMenuItem*) { GrouperCoursExtraitsAuto(); };
  commandes["CmdRendrePresentesLesRessourcesSurTouteLaPeriodeActivesClick"] = [](TMenuItem*) {
    RendrePresentesRessourcesSelectionneesFiche();
  };
  commandes["CmdNommerRegroupementClick"] = [](TMenuItem*) { NommerRegroupementMenu(); };
  commandes["CmdModifierNomGroupeClick"] = [](TMenuItem*) { ModifierNomRegroupementMenu(); };
  // The daily (tag 1) or weekly (tag 2) maximum of the selected subjects,
  // else of the selected resources.
  commandes["CmdAffecterMaxHeuresClick"] = Edition([](TMenuItem* item) {
    if (TypeListeCourante == TypeListeMatieres)
      ChoisirMaxHeuresMatieresSelection(Tag(item) == 1, TRect{});
    else
      AffecterMaxHeuresSelectionMenu(Tag(item) == 1);
  });
}
