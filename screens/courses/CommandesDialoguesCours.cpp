/*
 * Runs the course commands that need a dialog: each works out what may be chosen, asks for
 * confirmation, and hands the selected courses to a command that changes them. State, memo,
 * duration and grouping end in the functions of CommandesSelectionCours.cpp, while the placement
 * properties are applied here. Cancelling a dialog or declining a question returns false before
 * any course is changed. Except for grouping, a run that is not silent ends with
 * TerminerCommandeCours once the change has been tried, whether or not it succeeded.
 */
#include "screens/courses/CommandesDialoguesCours.h"

#include "containers/EnsembleNumeros.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupFractionnementCours.h"
#include "data/courses/SupProtectionCours.h"
#include "data/courses/SupRegroupementCours.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "display/Composition.h"
#include "data/courses/CommandesCours.h"
#include "netlib/Droits.h"
#include "ui/skin/SaisirMemo.h"
#include "framework/Traduction.h"
#include "screens/courses/CommandesSelectionCours.h"
#include "viewmodel/courses/DonneesFichesCours.h"
#include "screens/courses/EcrDialoguesCours.h"
#include "screens/courses/EcrSelec.h"
#include "screens/courses/SupSelectionCours.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/lists/EditionCellulesCours.h"
#include "viewmodel/lists/TriCours.h"

namespace {

TypeEnsembleEtats EtatsFixes(bool un) {
  return ParametresUtilisateur() ? ParametresUtilisateur()->VerrouillageSouple(un) : 0;
}

}  // namespace

bool ModifierEtatSelection(bool silencieux) {
  TEnsembleNumeros selection;
  LireSelectionCours(selection);
  // The union of what the courses allow: if one allows only locking and another only unlocking,
  // the dialog offers both, and ModifierEtatCours later leaves out the courses that refuse the
  // chosen action.
  TypeEnsembleModificationsEtat autorisees = 0;
  {
    TEnsembleNumeros cours;
    TableIndCopier(selection, cours);
    RemplacerCoursPeresParFils(cours, false);
    // Counted on the selection before parents are expanded, so one selected parent still counts as
    // a single course.
    const TypeEnsembleEtats fixes = EtatsFixes(selection.NombreElements == 1);
    for (Cardinal c : NumerosDe(cours)) autorisees |= ActionsEtatAutorisees(CopieCours(c).Etat, fixes);
  }
  // An empty selection also ends here, since the loop had nothing to add, but it gets no message.
  if (autorisees == 0) {
    if (selection.NombreElements > 0) InformerCours(TraduireCle("SupAffCoursModificationPorprietesPlacementImpossible"));
    return false;
  }
  TypeModificationEtatCours action = MEC_Depositionner;
  if (!DialogueEtatCours(autorisees, action) || selection.NombreElements == 0) return false;
  if (!silencieux && !DemanderCours(TraduireCle("SupAffCoursConfirmationChangerProprietesPlacement"))) return false;
  const bool fait = ModifierEtatCours(action, silencieux, selection, 0);
  if (!silencieux) TerminerCommandeCours(selection);
  return fait;
}

Cardinal AppliquerProprietesPlacement(const TypeTableIndices& selection, bool variable, Byte mobilite) {
  TGardeCours garde;
  TEnsembleNumeros cours;
  // Children are dropped along with protected courses; a selection holding nothing else returns 0
  // before the data is marked as changed.
  for (Cardinal c : NumerosDe(selection))
    if (!AccesAuCoursProtegeNumero(c) && CopieCours(c).Genre != GC_Fils) TableIndInsererTrie(c, cours);
  if (cours.NombreElements == 0) return 0;
  const Integer total = Integer(selection.NombreElements);
  // The list keeps the courses changed: none, nothing to end (the caller
  // tells the user once).
  if (!ChangerProprietesPlacementListe(cours, variable, mobilite)) return 0;
  SignalerModificationDonnees();
  if (const Byte aFaire = ClesTriSurColonnes({colonne_cours::Fractionnement, colonne_cours::Mobile}, true))
    TrierListeCoursHook(aFaire);
  // Expanded only after the change, which works on the unexpanded list; the count reported and
  // returned is therefore taken after parents have given way to their children.
  RemplacerCoursPeresParFils(cours, true);
  TEnsembleNumeros ensemble;
  // The total reported is the larger of the raw selection and its expansion: one selected parent
  // with three children gives max(1, 3) = 3.
  TableIndCopier(selection, ensemble);
  RemplacerCoursPeresParFils(ensemble, true);
  TerminerTraitementCours(selection, Integer(cours.NombreElements),
                          std::max<Integer>(total, Integer(ensemble.NombreElements)), true, false);
  return cours.NombreElements;
}

bool ModifierProprietesPlacementSelection(bool silencieux) {
  TEnsembleNumeros selection;
  LireSelectionCours(selection);
  if (selection.NombreElements == 0 || !TableCours()) return false;
  bool variable = false, typeModifiable = true;
  Byte mobilite = 0, autorisees = 0b111;
  if (selection.NombreElements == 1) {
    // The guard lives only in this block, so it is released before the dialog opens.
    TGardeCours garde;
    if (!LireCours(selection.Elements[0])) return false;
    // These calls take no course number: they answer for the course LireCours has just loaded, so
    // they must follow it.
    variable = CoursAPlaceVariable();
    mobilite = ModeSeancesCours();
    autorisees = ModesSeancesPermis();
    // Tests the switch to the other kind: a variable course must be able to become fixed, a fixed
    // one to become variable with its present mobility.
    typeModifiable = variable ? PlaceFixePossible() : ProprietesPlacementPossibles(true, mobilite);
    if (!typeModifiable && autorisees == 0) {
      InformerCours(TraduireCle("SupAffCoursModificationPorprietesPlacementImpossible"));
      return false;
    }
  }
  if (!ProprietesPlacement(typeModifiable, autorisees, variable, mobilite)) return false;
  if (!silencieux && !DemanderCours(TraduireCle("SupAffCoursConfirmationChangerProprietesPlacement"))) return false;
  const bool fait = AppliquerProprietesPlacement(selection, variable, mobilite) > 0;
  // Told even in silent mode, because AppliquerProprietesPlacement returns 0 without a message of
  // its own.
  if (!fait) {
    std::string texte = TraduireCle("SupAffCoursAucunCoursEtreModifie");
    if (mobilite == 0) texte += "\n" + TraduireCle("SupAffCoursVerifierRegleRendreCoursDetermine");
    InformerCours(texte);
  }
  if (!silencieux) TerminerCommandeCours(selection);
  return fait;
}

bool AppliquerGroupementSelection(const std::string& nom) {
  // No grouping made for a user who may not change courses.
  if (EnConsultation() || !DroitModifierCours()) return false;
  // Asked before the lookup, so that declining does not leave a newly created grouping behind.
  if (!ConfirmerRegroupementCours(nom)) return false;
  Cardinal regroupement = 0;
  if (!TrouverOuCreerRegroupement(nom, regroupement)) return false;
  TEnsembleNumeros selection;
  LireSelectionCours(selection);
  return ModifierGroupementCours(selection, regroupement);
}

bool GrouperSelectionCours() {
  std::string nom;
  if (!SaisirGroupementCours(nom)) return false;
  return AppliquerGroupementSelection(nom);
}

bool AffecterMemoSelection(bool silencieux) {
  TEnsembleNumeros selection, cours;
  LireSelectionCours(selection);
  Integer proteges = 0;
  for (Cardinal c : NumerosDe(selection)) {
    if (AccesAuCoursProtegeNumero(c))
      ++proteges;
    else
      TableIndInsererTrie(c, cours);
  }
  // Reported before the emptiness test, so a selection made only of protected courses still gets
  // its explanation.
  SignalerCoursProteges(proteges);
  if (cours.NombreElements == 0 || !TableCours()) return false;
  std::string texte, libelle = TraduireCle("SupAffCoursModificationMemoLabel");
  {
    TGardeCours garde;
    bool premier = true;
    for (Cardinal c : NumerosDe(cours)) {
      if (!LireCours(c)) continue;
      const std::string memo = LibelleMemoCours(0);
      // The first readable course sets the text and the first different memo ends the search: with
      // "A", "A", "B" the third course empties the text and lengthens the label.
      if (premier) {
        texte = memo;
        premier = false;
      } else if (memo != texte) {
        texte.clear();
        libelle += " " + TraduireCle("SupAffCoursModificationMemoLabelAffichageImpossible");
        break;
      }
    }
  }
  if (!SaisirTexteMemo(TraduireCle("SupConstAffecter"), libelle, 0, 0, 255, texte,
                       DroitModifierCours() && !EnConsultation()))
    return false;
  if (!silencieux) {
    std::string question = TraduireCle("SupAffCoursConfirmationChangerMemo");
    CompleterQuestionSemainesActives(question);
    if (!DemanderCours(question)) return false;
  }
  // The 0 is a placeholder: for PC_Memo only the text is used.
  const bool fait = ModifierProprieteCours(PC_Memo, cours, 0, texte);
  if (!silencieux) TerminerCommandeCours(cours);
  return fait;
}

bool ModifierDureeSelection(bool silencieux, const TRect* place) {
  // Row r of the pick list stands for r + 1 places.
  const Integer rang = ChoisirDureeSelection(place);
  if (rang < 0) return false;
  if (!silencieux) {
    std::string question = TraduireCle("SupAffCoursConfirmationChangerDuree");
    CompleterQuestionSemainesActives(question);
    if (!DemanderCours(question)) return false;
  }
  // Read only after the pick list and the question are closed, so the change applies to the
  // selection as it stands then.
  TEnsembleNumeros selection;
  LireSelectionCours(selection);
  RemplacerCoursPeresParFils(selection, true);
  const bool fait = ModifierDureeCours(silencieux, false, selection, false, Cardinal(rang + 1));
  if (!silencieux) TerminerCommandeCours(selection);
  return fait;
}
