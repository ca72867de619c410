/*
 * Carries out the edits made in the cells of a course list and the commands on its selection. A
 * cell edit runs the checks first, then reads its start value and writes through the course
 * commands; ApresEditionListeCours follows to mark the base, sort and reselect. The routines share
 * one piece of state, the current record of the course table, which C() points at and LireCours
 * moves, so loops and list operations hold a TGardeCours. Commands on a selection mostly go
 * through SurLaSelection, which turns the selected courses into the set that may be written and
 * supplies the modifiable weeks.
 */
#include "viewmodel/lists/EditionCellulesCours.h"

#include "containers/EnsembleNumeros.h"
#include "data/courses/CommandesCours.h"
#include "data/courses/ServicesCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupMatiere.h"
#include "data/courses/SupProtectionCours.h"
#include "data/courses/SupRegroupementCours.h"
#include "data/courses/SupRelationParenteCours.h"
#include "data/courses/SupTypologieCours.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/ParametresTraitement.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupReferences.h"
#include "data/resources/SupParametres.h"
#include "framework/Traduction.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/Droits.h"
#include "netlib/NetHooks.h"
#include "platform/SysUtils.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/courses/ModificationsCours.h"
#include "viewmodel/courses/SupSelection.h"
#include "viewmodel/lists/CellulesCours.h"
#include "viewmodel/lists/TriCours.h"

namespace {

namespace k = colonne_cours;

TypeCours* C() { return TableCours(); }
// Tested before C() is dereferenced: it covers both a table that is not there and a table with no
// current course.
bool SansCours() { return !C() || CoursCourant() == 0; }

// Without user settings, the whole range 1 to 52 stands in for the working weeks.
TypeDomaineHebdomadaire SemainesTravail() {
  TParametresUtilisateur* p = ParametresUtilisateur();
  return p ? p->Valeurs().DomaineTravail : TypeDomaineHebdomadaire::Intervalle(1, 52);
}

// The treatment parameters decide when they exist; otherwise the working weeks are taken as
// modifiable.
TypeDomaineHebdomadaire SemainesModifiables() {
  TParametresTraitement* traitement = ParametresTraitement();
  return traitement ? traitement->DomaineModifiable(false) : SemainesTravail();
}

void Signaler(bool signaler, const std::string& texte) {
  if (signaler) AfficherMessageHook(3, texte, "", MB_Ok);
}

// Both conditions are needed: the right to change courses does not count in consultation mode.
bool EditionPermise() { return !EnConsultation() && DroitModifierCours(); }

// The set with each parent replaced by its children, the courses protected
// against the user left out.
void FilsSansProteges(const TypeTableIndices& selection, TypeTableIndices& cours) {
  // The protection is tested on the courses that end up in the set, so one protected child drops
  // out while its siblings stay. With parent 10 having children 11 and 12, and 12 protected,
  // selecting 10 gives {11}.
  for (Cardinal i = 0; i < selection.NombreElements; ++i) {
    const TypeFamilleCours famille = FamilleDeCours(selection.Elements[i]);
    if (famille.Genre == GC_Pere) {
      for (Cardinal f : famille.Fils)
        if (!AccesAuCoursProtegeNumero(f)) TableIndInsererTrie(f, cours);
    } else if (!AccesAuCoursProtegeNumero(selection.Elements[i])) {
      TableIndInsererTrie(selection.Elements[i], cours);
    }
  }
}

}  // namespace

// --- checks ------------------------------------------------------------------------------------

bool VerifierCoursFils(bool signaler) {
  // With no current course the three checks answer true, as there is nothing to refuse;
  // VerifierEditionCours rejects that case itself before calling them.
  if (SansCours() || C()->Genre != GC_Fils) return true;
  Signaler(signaler, TraduireCle("EcrCoursPasEditerCoursFils"));
  return false;
}

bool VerifierCoursVerrouille(bool signaler) {
  if (SansCours()) return true;
  TParametresUtilisateur* p = ParametresUtilisateur();
  // The soft-locked states come as a set of bits taken from the user's settings; without settings
  // the set is empty and no state is refused.
  const Byte verrous = p ? p->VerrouillageSouple(true) : 0;
  if (!EtatDansEnsemble(C()->Etat, verrous)) return true;
  Signaler(signaler, TraduireCle("EcrCoursPasEditerCoursVerouille") + "\r\n" +
                         TraduireCle("EcrCoursIlVousFaudraDeverouiller"));
  return false;
}

bool VerifierCoursProtege(bool signaler) {
  // A true answer from AccesAuCoursProtege means that the course is protected against the user,
  // hence the negation.
  if (SansCours() || !AccesAuCoursProtege()) return true;
  Signaler(signaler, TraduireCle("EcrCoursAccesProtege") + " " + LireChaineCourte(C()->Proprietaire, 3) + " " +
                         TraduireCle("SupConstPeut_léditer_!4"));
  return false;
}

bool VerifierEditionCours(Byte colonne) {
  if (SansCours()) return false;
  const Byte genre = C()->Genre;
  // The place's detail only shows: it opens in consultation too.
  if (colonne == k::JourHeure) return genre == GC_Pere || C()->Place < PlaceIndefinie();
  // Placed after the answer for the place column, which must still open in consultation, and
  // before all the columns that write.
  if (EnConsultation()) return false;
  switch (colonne) {
    // The kind is tested first, so a child is refused silently and the protection message appears
    // only when protection is the sole obstacle.
    case k::Regroupement: return genre != GC_Fils && VerifierCoursProtege(true);
    case k::Duree: return VerifierCoursVerrouille(true);
    case k::Mobile:
    case k::Fractionnement:
      // The child check is silent here and the protection check, which tells its refusal, comes
      // last: a child or an EC_NonPlacable course is turned down without a message.
      return VerifierCoursFils(false) && C()->Etat != EC_NonPlacable && VerifierCoursProtege(true);
    case k::Etat: return genre != GC_Pere && VerifierCoursProtege(true);
    case k::Matiere: return genre == GC_Pere;
    case k::Typologie:
    case k::Site:
    case k::Pond:
    case k::PondT2:
    case k::Eff:
    case k::Memo: return VerifierCoursProtege(true);
    case k::Proprietaire: return VerifierCoursFils(false);
    default: return false;
  }
}

// --- the selection -----------------------------------------------------------------------------

void CoursDeLaSelection(TypeTableIndices& cours, bool filsAuLieuDesPeres, bool sinonCourant) {
  TableIndLiberer(cours);
  TableIndInitialiser(cours);
  TEnsembleNumeros selection;
  ServicesHotesAffichage.LireSelectionCours(selection);
  // The current course is put into the selection, not straight into the result, so that a current
  // parent is also replaced by its children when that is asked.
  if (selection.NombreElements == 0 && sinonCourant && !SansCours()) TableIndInsererTrie(CoursCourant(), selection);
  for (Cardinal i = 0; i < selection.NombreElements; ++i) {
    const TypeFamilleCours famille = FamilleDeCours(selection.Elements[i]);
    if (filsAuLieuDesPeres && famille.Genre == GC_Pere)
      for (Cardinal f : famille.Fils) TableIndInsererTrie(f, cours);
    else
      TableIndInsererTrie(selection.Elements[i], cours);
  }
}

void ReselectionnerCoursListe() {
  TEnsembleNumeros selection;
  ServicesHotesAffichage.LireSelectionCours(selection);
  ServicesHotesAffichage.SelectionnerCours(selection, false, SemainesTravail());
}

// The order matters: the sort comes before the reselection, so the selection is given back to a
// list already in its new order.
void ApresEditionListeCours(Byte colonne, bool reselectionner) {
  SignalerModificationDonnees();
  // The criteria are added to those already pending. If one column serves as both criteria, both
  // bits are set.
  if (colonne == CritereEcranCours(0)) TriCours.AFaire |= TriCoursCle1;
  if (colonne == CritereEcranCours(1)) TriCours.AFaire |= TriCoursCle2;
  // A sort left pending by an earlier change also runs here, even when this column is not a
  // criterion.
  if (TriCours.AFaire != 0) TrierListeCours(TriCours.AFaire, 0, false, false, true);
  if (reselectionner) ReselectionnerCoursListe();
}

// --- cells -------------------------------------------------------------------------------------

std::string NomRegroupementCoursListe() { return SansCours() ? "" : NomRegroupement(C()->Regroupement); }

bool ConfirmerRegroupementCours(const std::string& nom) {
  // The question is skipped only when settings exist and turn confirmations off; without settings
  // it is asked.
  const TParametresUtilisateur* parametres = ParametresUtilisateur();
  if (parametres && !parametres->Valeurs().AfficherMessagesConfirmation) return true;
  const std::string question = nom.empty() ? TraduireCle("EcrCoursConfirmerEnleverRegroupement")
                                           : TraduireCleFormat("EcrCoursConfirmerChangerRegroupement", {nom});
  return AfficherMessageHook(3, question, "", MB_Oui | MB_Non) == ID_Oui;
}

bool TrouverOuCreerRegroupement(const std::string& nom, Cardinal& regroupement) {
  // Zero is both the result for an empty name and the value left on failure, so callers must look
  // at the returned bool to tell them apart.
  regroupement = 0;
  if (nom.empty()) return true;
  if (!ChercherRegroupementParNom(nom) && !CreerRegroupement(nom)) return false;
  // The number is read from the table's current record, so nothing that moves the grouping table
  // may come between the search or creation and this line.
  regroupement = XiNumeroCourant(TableRegroupements());
  return true;
}

bool ModifierRegroupementListeCours(const std::string& nom) {
  if (SansCours() || !EditionPermise()) return false;
  Cardinal regroupement = 0;
  if (!TrouverOuCreerRegroupement(nom, regroupement)) return false;
  TGardeCours garde;
  // A course already in that grouping is not written, and the answer is false as nothing changed.
  return C()->Regroupement != regroupement && ModifierRegroupementCours(regroupement);
}

Integer EffectifCoursListe() { return SansCours() ? 0 : C()->Effectif; }

bool ModifierEffectifListeCours(Integer effectif) { return !SansCours() && ModifierEffectifCours(effectif); }

TRect PlaceChoixMatiereListeCours(const TRect& liste) {
  // For a list with left 100, right 900 and top 40, the centre is 500 and the rectangle runs from
  // 400 to 600 across and from 90 to 590 down. It is not cut to the list's own size.
  const Integer centre = (liste.Left + liste.Right) / 2;
  return TRect{centre - 100, liste.Top + 50, centre + 100, liste.Top + 550};
}

Cardinal ChoisirMatiereCoursListe(const TRect& place) {
  std::vector<Cardinal> positions;
  if (ServicesSelection.ChoisirMatieres(false, positions, place) != 1 || positions.empty() || !TableMatieres())
    return 0;
  // The dialog gives positions in the name and code order, so the same index must be used to turn
  // the first one into a record number.
  return XiFicheALaPosition(TableMatieres(), positions.front(), IndexMatieres::NomCode);
}

Integer ModifierMatiereCoursPeresListe(const TypeTableIndices& cours, Cardinal matiere) {
  if (!EditionPermise() || !C() || !ExisteMatiere(matiere)) return 0;
  // The loop below makes each course current in turn; the guard puts the table back for the
  // caller.
  TGardeCours garde;
  const TypeDomaineHebdomadaire semaines = SemainesModifiables();
  // The children take the subject over the weeks, then the parents that
  // remain their own record (the children's command leaves it).
  TEnsembleNumeros peres, changes;
  for (Cardinal i = 0; i < cours.NombreElements; ++i) {
    const Cardinal c = cours.Elements[i];
    // LireCours makes c the current course, which the tests and the command that follow rely on.
    // Simple and child courses are passed over.
    if (!LireCours(c) || C()->Genre != GC_Pere) continue;
    // Noted before the command runs, while C() still shows the subject held beforehand; a parent
    // that already has the subject needs no second pass.
    if (C()->Matiere != matiere) TableIndInsererTrie(c, peres);
    if (ModifierMatiereCours(matiere, semaines)) TableIndInsererTrie(c, changes);
  }
  for (Cardinal i = 0; i < peres.NombreElements; ++i)
    if (!ExisteCours(peres.Elements[i])) TableIndSupprimer(peres.Elements[i], peres);
  if (peres.NombreElements > 0 && ModifierMatiereListePeres(peres, matiere)) TableIndFusionner(peres, changes);
  return Integer(changes.NombreElements);
}

bool ProtectionModifiableCoursListe() {
  if (ConnecteEstSuperviseur() || ConnecteEstAdministrateur()) return true;
  // Ownership is decided by comparing the owner's code, at most 3 characters, with the connected
  // user's code.
  return !SansCours() && LireChaineCourte(C()->Proprietaire, 3) == CodeUtilisateurConnecte;
}

void PreparerMemoListeCours(const TypeTableIndices& selection, std::string& texte, std::string& libelle) {
  libelle = TraduireCle("EcrCoursModificationMemoLabel");
  texte = LibelleMemoCours(0);
  if (SansCours()) return;
  // A child is taken back to its parent, so the whole family is examined whichever member is
  // current.
  const Cardinal numero = C()->Genre == GC_Fils ? CoursPere() : CoursCourant();
  const TypeCours pere = CopieCours(numero);
  if (!(pere.DifferencesFamille & DF_Descriptions)) return;
  const TypeFamilleCours famille = FamilleDeCours(numero);
  // One child outside the selection is enough to keep the start text. With children 11 and 12,
  // selecting {11} keeps it, while {11, 12} goes on to empty it.
  for (Cardinal f : famille.Fils)
    if (!TableIndContient(selection, f)) return;
  texte.clear();
  TGardeCours garde;
  // MemeMemoDansFamille takes no course, so the parent is made current first, under the guard.
  LireCours(numero);
  if (!MemeMemoDansFamille())
    libelle += " " + TraduireCle("SupAffCoursModificationMemoLabelAffichageImpossible");
}

// --- pick lists and the values given to the selection ------------------------------------------

namespace {

struct TListeChoix {
  void* Table = nullptr;
  Integer Index = 1;
};

// Gives the table behind a column's pick list and the index that orders its rows; a column without
// a list gets a null table.
TListeChoix ListeChoix(Byte colonne) {
  switch (colonne) {
    case k::Typologie: return {TableTypologies(), IndexTypologies::Nom};
    case k::Pond:
    case k::PondT2: return {Ponderations(), IndexPonderations::Valeur};
    default: return {};
  }
}

}  // namespace

Integer NombreChoixColonneCours(Byte colonne) { return Integer(XiNombreFiches(ListeChoix(colonne).Table)); }

Cardinal ValeurChoixColonneCours(Byte colonne, Integer ligne) {
  const TListeChoix l = ListeChoix(colonne);
  // Rows start at 1. The sign is tested before the conversion to Cardinal, where a negative row
  // would become a huge position.
  return l.Table && ligne > 0 ? XiFicheALaPosition(l.Table, Cardinal(ligne), l.Index) : 0;
}

std::string TexteChoixColonneCours(Byte colonne, Integer ligne, Integer* couleur) {
  // Set first so that each early return leaves -1, meaning no colour; only a typology that was
  // read replaces it.
  if (couleur) *couleur = -1;
  const Cardinal valeur = ValeurChoixColonneCours(colonne, ligne);
  if (valeur == 0) return "";
  if (colonne == k::Typologie) {
    TFicheTypologie t{};
    if (!XiCopierFiche(TableTypologies(), valeur, &t)) return "";
    if (couleur) *couleur = Integer(t.Couleur);
    return LireChaineCourte(t.Nom, 13);
  }
  return TexteCoefficientPonderation(valeur);
}

namespace {

// A list operation of the data over the selection's courses (parents
// replaced by their children, protected courses left out) and the weeks
// that may be modified, the current course kept.
template <class Operation>
bool SurLaSelection(const TypeTableIndices& selection, Operation operation) {
  // The operation receives a set built here, so it can alter it without touching the caller's
  // selection. A selection whose courses are all protected answers false before any command runs.
  if (!C()) return false;
  TEnsembleNumeros cours;
  FilsSansProteges(selection, cours);
  if (cours.NombreElements == 0) return false;
  const TypeDomaineHebdomadaire semaines = SemainesModifiables();
  TGardeCours garde;
  return operation(cours, semaines);
}

}  // namespace

bool AppliquerValeurSelectionCours(Byte colonne, const TypeTableIndices& selection, Cardinal valeur) {
  // The column picks the command and the value is passed on as it is; a column not named here
  // changes nothing and answers false.
  return SurLaSelection(selection, [colonne, valeur](TypeTableIndices& cours, const TypeDomaineHebdomadaire& semaines) {
    switch (colonne) {
      case k::Typologie: return ModifierTypologieListeCours(cours, valeur, semaines);
      case k::Pond: return ModifierPonderationListeCours(cours, valeur, semaines);
      case k::PondT2: return ModifierSecondePonderationListeCours(cours, valeur, semaines);
      case k::Site: return ModifierSiteListeCours(cours, valeur, semaines);
      default: return false;
    }
  });
}

bool AppliquerEffectifSelectionCours(const TypeTableIndices& selection, Integer effectif) {
  if (!C()) return false;
  TGardeCours garde;
  bool change = false;
  // Unlike the list operations, this loop takes the courses as selected, without replacing parents
  // by children, and involves no weeks. LireCours must succeed before C() is compared. Giving 30
  // to courses holding 24, 30 and 24 runs the command twice, and one success is enough for a true
  // result.
  for (Cardinal i = 0; i < selection.NombreElements; ++i)
    if (!AccesAuCoursProtegeNumero(selection.Elements[i]) && LireCours(selection.Elements[i]) &&
        C()->Effectif != effectif)
      change |= ModifierEffectifCours(effectif);
  return change;
}

bool ModifierMemoSelectionCours(const TypeTableIndices& selection, const std::string& texte) {
  // Text made only of blanks becomes an empty memo. The lambda holds this string by reference,
  // which is valid because SurLaSelection runs it before returning.
  const std::string memo = Trim(texte);
  return SurLaSelection(selection, [&memo](TypeTableIndices& cours, const TypeDomaineHebdomadaire& semaines) {
    return ModifierMemoListeCours(cours, memo, semaines);
  });
}

bool ConfirmerCommandeSelectionCours(const std::string& cle, bool semaines) {
  std::string texte = TraduireCle(cle);
  // The remark is added to the text in place, so it has to come before the question is shown.
  if (semaines) CompleterQuestionSemainesActives(texte);
  return AfficherMessageHook(1, texte, "", MB_Oui | MB_Non) == ID_Oui;
}
