/*
 * Carries out changes on sets of courses: state, deletion, weighting, typology, site, memo,
 * headcount, grouping, duration and duplication. A typical command copies the set, drops the
 * courses that cannot be changed, runs a list operation on the rest, then marks the data as
 * modified, sorts the list again if a displayed sort column is affected, and ends the treatment
 * with a "changed out of total" count. When nothing could be changed, it generally tells the user
 * and returns false before the data is marked. Many calls act on the current course read through
 * TableCours(), so LireCours must come first and its order matters.
 * InstallerCommandesSelectionCours connects these commands to the course list and the display
 * hosts.
 */
#include "screens/courses/CommandesSelectionCours.h"

#include <algorithm>
#include <vector>

#include "containers/EnsembleNumeros.h"
#include "data/courses/CommandesCours.h"
#include "data/courses/FicheCours.h"
#include "data/courses/ServicesCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupProtectionCours.h"
#include "data/courses/SupRelationParenteCours.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/ParametresTraitement.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupParametres.h"
#include "display/Composition.h"
#include "display/lists/FicheListeCours.h"
#include "grid/Blocs.h"
#include "netlib/Droits.h"
#include "framework/Traduction.h"
#include "viewmodel/courses/DonneesFichesCours.h"
#include "screens/courses/CommandesDialoguesCours.h"
#include "screens/courses/SupSelectionCours.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/common/HotesParametres.h"
#include "viewmodel/lists/TriCours.h"

// The default action sorts the list on the keys in aFaire. Callers go through the hook rather than
// calling TrierListeCours, so a replacement applies to all the sorts requested here and in the
// dialog commands.
THook<void(Byte aFaire)> TrierListeCoursHook{[](Byte aFaire) { TrierListeCours(aFaire, 0, true, true, false); }};

namespace {

namespace k = colonne_cours;

// The weeks a change may touch; without treatment parameters, the whole range from 1 to 52.
TypeDomaineHebdomadaire Modifiables() {
  return ParametresTraitement() ? ParametresTraitement()->DomaineModifiable(true)
                                : TypeDomaineHebdomadaire::Intervalle(1, 52);
}

// Both kinds of lock count as locked wherever deletion or the depositioning question tests a
// state.
bool Verrouille(Byte etat) { return etat == EC_Verrouille || etat == EC_VerrouilleSouple; }

// `un` tells whether a single course is concerned; without user preferences the set is empty.
TypeEnsembleEtats EtatsFixes(bool un) {
  return ParametresUtilisateur() ? ParametresUtilisateur()->VerrouillageSouple(un) : 0;
}

// Does nothing when neither sort key of the list shows one of the columns, since the new values
// cannot then alter the order.
void Retrier(std::initializer_list<Byte> colonnes, bool chaqueCle) {
  if (const Byte aFaire = ClesTriSurColonnes(colonnes, chaqueCle)) TrierListeCoursHook(aFaire);
}

// What differs between the state changes.
struct TCommandeEtat {
  const char* Question;
  // Message shown when no course accepted the action.
  const char* Aucun;
  bool Tetes;   // the family heads noted to repair the selection
  bool Etat;    // the columns from splitting to state, else splitting and mobility
};
// Indexed directly by the TypeModificationEtatCours value, so the rows must keep the order of that
// enumeration, and a new action needs its row at the matching place.
const TCommandeEtat CommandesEtat[] = {
    {"SupAffCoursConfirmationDeposition", "SupAffCoursAucunCoursPouvoirEtreDepositionne", true, true},
    {"SupAffCoursConfirmerVerouiller", "SupAffCoursAucunCoursNePeutEtreVerouille", false, true},
    {"SupAffCoursConfirmerDeverouiller", "SupAffCoursAucunCoursPeutEtreDeverouille", false, true},
    {"SupAffCoursConfirmationNonPlacable", "SupAffCoursAucunCoursPouvoirEtreRenduNonPlacable", true, false},
    {"SupAffCoursConfirmationPlacable", "SupAffCoursAucunCoursPouvoirEtreRenduPlacable", true, false},
    {"SupAffCoursConfirmerVerouiller", "SupAffCoursAucunCoursNePeutEtreVerouille", false, true},
};

// Gives the verdict for one course without changing it. Depositioning is judged against the fixed
// states, locking and unlocking against the states given by the caller, and the two placeable
// actions against neither.
TRefusCommandeCours Verifier(TypeModificationEtatCours m, Cardinal c, TypeEnsembleEtats etats, TypeEnsembleEtats fixes) {
  switch (m) {
    case MEC_Depositionner: return VerifierDepositionnement(c, fixes);
    case MEC_Verrouiller: return VerifierVerrouillage(c, etats);
    case MEC_Deverrouiller: return VerifierDeverrouillage(c, etats);
    case MEC_RendreNonPlacable: return VerifierRendreNonPlacable(c);
    case MEC_RendrePlacable: return VerifierRendrePlacable(c);
    case MEC_VerrouillerSouple: return VerifierVerrouillageSouple(c, etats);
  }
  // A value outside the switch counts as a refusal, so the course never reaches Appliquer.
  return RC_Inexistant;
}

// Runs the list operation that matches the check in Verifier; the two switches must cover the same
// actions. The list is passed by modifiable reference, and ModifierEtatCours counts it afterwards.
bool Appliquer(TypeModificationEtatCours m, TypeTableIndices& cours, TypeEnsembleEtats fixes) {
  switch (m) {
    case MEC_Depositionner: return DepositionnerListeCours(cours, fixes, Modifiables());
    case MEC_Verrouiller: return VerrouillerListeCours(cours);
    case MEC_Deverrouiller: return DeverrouillerListeCours(cours);
    case MEC_RendreNonPlacable: return RendreNonPlacableListeCours(cours);
    case MEC_RendrePlacable: return RendrePlacableListeCours(cours);
    case MEC_VerrouillerSouple: return VerrouillerSoupleListeCours(cours);
  }
  return false;
}

// Must be called before RetirerProteges, which removes the very courses counted here.
Integer NombreProteges(const TypeTableIndices& cours) {
  Integer n = 0;
  for (Cardinal c : NumerosDe(cours))
    if (AccesAuCoursProtegeNumero(c)) ++n;
  return n;
}

void RetirerProteges(TypeTableIndices& cours) {
  for (Cardinal c : NumerosDe(cours))
    if (AccesAuCoursProtegeNumero(c)) TableIndSupprimer(c, cours);
}

// The selection or the extracted courses, with the text that names them.
std::string LireCible(bool selection, TypeTableIndices& cours, bool depositionnement) {
  if (selection) {
    LireSelectionCours(cours);
    return TraduireCle(cours.NombreElements == 1 ? "SupAffCoursLeCoursSelectionne" : "SupAffCoursLesCoursSelectionnes");
  }
  LireCoursExtraits(cours);
  // An empty extraction takes the singular text, which does not matter because both callers stop
  // on an empty set.
  bool pluriel = cours.NombreElements > 1;
  // When depositioning, a single extracted course is still named in the plural if the current
  // sheet holds exactly one course and it is a parent, since its children are what will be
  // handled.
  if (depositionnement && !pluriel) {
    const DonneesFicheCours* fiche = DonneesFicheCoursCourante();
    pluriel = fiche && fiche->Cours.size() == 1 && CopieCours(fiche->Cours.front()).Genre == GC_Pere;
  }
  return TraduireCle(pluriel ? "SupConstLes_cours_extraits2" : "SupAffCoursLeCoursExtrait");
}

}  // namespace

// Tells which of the list's two sort keys show one of the given columns, as a bit mask that is 0
// when neither does.
Byte ClesTriSurColonnes(std::initializer_list<Byte> colonnes, bool chaqueCle) {
  auto dans = [&](Byte c) {
    for (Byte x : colonnes)
      if (x == c) return true;
    return false;
  };
  const bool premiere = dans(CritereEcranCours(0)), seconde = dans(CritereEcranCours(1));
  // Without chaqueCle only the first matching key is returned. With the list sorted on Mobile then
  // Fractionnement and both columns given, this yields TriCoursCle1, whereas chaqueCle yields
  // TriCoursCle1 | TriCoursCle2.
  if (!chaqueCle) return premiere ? TriCoursCle1 : seconde ? TriCoursCle2 : 0;
  return Byte((premiere ? TriCoursCle1 : 0) | (seconde ? TriCoursCle2 : 0));
}

// Applies one state action to the courses that accept it, and returns true if at least one was
// changed. Confirmation is the caller's business; the message that nothing could be changed is
// given here, even for silent callers.
bool ModifierEtatCours(TypeModificationEtatCours m, bool silencieux, const TypeTableIndices& ensemble,
                       TypeEnsembleEtats etats) {
  if (ensemble.NombreElements == 0 || !TableCours()) return false;
  const TCommandeEtat& cmd = CommandesEtat[m];
  TGardeCours garde;
  TEnsembleNumeros selection, tetes, cours, traitables;
  LireSelectionCours(selection);
  // Noted before the change, because RetablirSelectionCours needs the family heads as they stood
  // beforehand to repair the selection.
  if (cmd.Tetes) TetesDeFamilleCours(selection, tetes);
  TableIndCopier(ensemble, cours);
  RemplacerCoursPeresParFils(cours, true);
  // Only depositioning reports and removes protected courses at this point; the other actions send
  // the whole set to Verifier. The count has to come before the removal.
  if (m == MEC_Depositionner) {
    SignalerCoursProteges(NombreProteges(cours));
    RetirerProteges(cours);
  }
  // Counted after expansion and removal, so a parent with several children left is treated as
  // several courses.
  const TypeEnsembleEtats fixes = EtatsFixes(cours.NombreElements == 1);
  // Full acceptance is required: a partial verdict excludes the course, unlike in
  // ModifierDureeCours.
  for (Cardinal c : NumerosDe(cours))
    if (Verifier(m, c, etats, fixes) == RC_Accepte) TableIndInsererTrie(c, traitables);
  if (traitables.NombreElements > 0) Appliquer(m, traitables, fixes);
  // Read after Appliquer, so a course the operation takes out of the list is not counted as
  // changed.
  const Integer changes = Integer(traitables.NombreElements);
  if (changes == 0) {
    InformerCours(TraduireCle(cmd.Aucun));
    return false;
  }
  SignalerModificationDonnees();
  if (cmd.Etat)
    Retrier({k::Fractionnement, k::Mobile, k::Etat}, true);
  else
    Retrier({k::Fractionnement, k::Mobile}, true);
  // Done after the sort and before the treatment is ended, which receives the repaired selection.
  if (cmd.Tetes) RetablirSelectionCours(selection, tetes);
  // The total is the expanded set, refused courses included: five courses of which three accepted
  // are reported as 3 out of 5.
  TerminerTraitementCours(selection, changes, Integer(cours.NombreElements), true, false);
  return true;
}

// Builds the depositioning question. The words naming the target appear only when nothing is
// locked; otherwise a warning replaces them, preceded by the number of locked courses when the set
// holds several. With two locked out of five, the text starts with "2".
std::string QuestionDepositionnement(const TypeTableIndices& cours, const std::string& cible) {
  Integer verrouilles = 0;
  for (Cardinal c : NumerosDe(cours))
    if (Verrouille(CopieCours(c).Etat)) ++verrouilles;
  if (verrouilles == 0) return TraduireCle("SupAffCoursConfirmationDeposition") + " " + cible + " ?";
  if (cours.NombreElements == 1)
    return TraduireCle("SupConstAttention,_ce_cours_est_verrouillé_!9") + "\n" +
           TraduireCle("SupAffCoursConfirmationDepositionCoursVerrouille");
  return std::to_string(verrouilles) + " " + TraduireCle("SupConstAttention,_plusieurs_cours_verrouillé") + "\n" +
         TraduireCle("SupAffCoursConfirmationDepositionCoursVerrouille");
}

// Asks, then changes, either the selection (`selection` true) or the extracted courses. An empty
// target returns false without a message; `etats` only serves the locking and unlocking checks.
bool ModifierEtatSelectionOuExtraits(TypeModificationEtatCours m, bool selection, bool silencieux,
                                     TypeEnsembleEtats etats) {
  TEnsembleNumeros cours;
  const std::string cible = LireCible(selection, cours, m == MEC_Depositionner);
  if (cours.NombreElements == 0) return false;
  if (!silencieux) {
    const std::string question = m == MEC_Depositionner
                                     ? QuestionDepositionnement(cours, cible)
                                     : TraduireCle(CommandesEtat[m].Question) + " " + cible + " ?";
    if (!DemanderCours(question)) return false;
  }
  const bool fait = ModifierEtatCours(m, silencieux, cours, etats);
  if (!silencieux) TerminerCommandeCours(cours);
  return fait;
}

// --- deletion -----------------------------------------------------------------------------

bool SupprimerCoursSelectionnesOuExtraits(bool selection, bool silencieux) {
  TEnsembleNumeros cours;
  const std::string cible = LireCible(selection, cours, false);
  if (cours.NombreElements == 0) return false;
  // Only a lone locked course is refused at once, before any question. In a larger set the locked
  // ones are left to SupprimerEnsembleCours, which refuses them one by one.
  if (cours.NombreElements == 1 && Verrouille(CopieCours(cours.Elements[0]).Etat)) {
    InformerCours(TraduireCle("SupAffCoursSuppressionCoursVerrouilleImpossible"));
    return false;
  }
  if (!silencieux && !DemanderCours(TraduireCle("SupConstVoulez-vous_supprimer3") + " " + cible + " ?")) return false;
  // All the weeks from 1 to 52, less those locked in the base's parameters when these are
  // available.
  TypeDomaineHebdomadaire semaines = TypeDomaineHebdomadaire::Intervalle(1, 52);
  if (ParametresBase()) semaines = semaines - ParametresBase()->DomaineVerrouillage();
  const bool fait = SupprimerEnsembleCours(silencieux, cours, semaines);
  if (!silencieux) TerminerCommandeCours(cours);
  return fait;
}

bool SupprimerEnsembleCours(bool silencieux, const TypeTableIndices& ensemble, const TypeDomaineHebdomadaire& semaines) {
  if (ensemble.NombreElements == 0 || !TableCours()) return false;
  TGardeCours garde;
  // A parent counts for its children, deleted with them; a locked course
  // (at the same place, or as always placed) is never deleted.
  const TypeEnsembleEtats verrous = EnsembleEtats({EC_Verrouille, EC_VerrouilleSouple});
  // Both counters are weighted by family: a deletable parent with three children and one locked
  // course give vises = 4 and refuses = 1, hence 3 out of 4 at the end.
  Integer vises = 0, refuses = 0;
  TEnsembleNumeros permis, gardes;
  for (Cardinal c : NumerosDe(ensemble)) {
    Integer poids = 1;
    // A course that cannot be read is refused with a weight of 1, and its state is not examined.
    bool refuse = !LireCours(c);
    if (!refuse) {
      // The minimum of 1 keeps a parent without children in the count.
      if (TableCours()->Genre == GC_Pere) poids = std::max<Integer>(1, NombreCoursFils());
      refuse = Verrouille(TableCours()->Etat) || !CoursSupprimableParUtilisateur(verrous);
    }
    vises += poids;
    if (refuse) {
      refuses += poids;
      TableIndInsererTrie(c, gardes);
    } else {
      TableIndInsererTrie(c, permis);
    }
  }
  // A child of a family whose children differ goes with its whole family
  // (its parent, deleted with every child) when no course of it is refused.
  const auto supprimable = [&verrous](Cardinal c) {
    // Loads the course it tests, so the current course is a different one after each call.
    return LireCours(c) && !Verrouille(TableCours()->Etat) && CoursSupprimableParUtilisateur(verrous);
  };
  for (Cardinal c : NumerosDe(permis)) {
    // Only permitted children are considered; parents and plain courses are already in their final
    // form.
    if (!LireCours(c) || TableCours()->Genre != GC_Fils) continue;
    const Cardinal pere = CoursPere();
    // The order of these tests matters: LireCours(pere) makes the parent current, so
    // DifferencesFamille is read from the parent and not from the child. A parent already in the
    // list means its family has been dealt with.
    if (pere == 0 || TableIndContient(permis, pere) || !LireCours(pere) ||
        (TableCours()->DifferencesFamille & DF_DureesOuMatieres) == 0)
      continue;
    // Fetched while the parent is still the current course; the `supprimable` calls that follow
    // load others.
    const std::vector<Cardinal> fils = CoursFils();
    // One refused member is enough to keep the family whole: the child then stays in the list on
    // its own.
    if (!supprimable(pere) || !std::all_of(fils.begin(), fils.end(), supprimable)) continue;
    // The parent takes the place of its children, so the family is not listed twice. Children that
    // were not in the requested set go with it too.
    for (Cardinal f : fils) TableIndSupprimer(f, permis);
    TableIndInsererTrie(pere, permis);
  }
  Integer supprimes = 0;
  if (permis.NombreElements > 0) SupprimerListeCours(permis, supprimes, semaines, true, verrous);
  // Relies on the number the operation reports, so a deletion that removed nothing is told to the
  // user even if some courses had been permitted.
  if (supprimes == 0) {
    InformerCours(TraduireCle("SupConstAucun_cours_na_pu_être_supprimé_!10"));
    return false;
  }
  SignalerModificationDonnees();
  // The courses refused stay selected.
  TerminerTraitementCours(gardes, vises - refuses, vises, true, true);
  return true;
}

// --- properties ---------------------------------------------------------------------------

bool ModifierProprieteCours(TypeProprieteCours p, const TypeTableIndices& ensemble, Cardinal valeur,
                            const std::string& texte) {
  if (ensemble.NombreElements == 0 || !TableCours()) return false;
  TGardeCours garde;
  TEnsembleNumeros selection, tetes, cours;
  LireSelectionCours(selection);
  TetesDeFamilleCours(selection, tetes);
  // Protected courses are left out without a separate report, but still count in the total given
  // at the end, which is that of `ensemble`.
  for (Cardinal c : NumerosDe(ensemble))
    if (!AccesAuCoursProtegeNumero(c)) TableIndInsererTrie(c, cours);
  const TypeDomaineHebdomadaire semaines = Modifiables();
  Byte colonne = 0;
  // Each case pairs the list operation with the column showing its result, which decides whether
  // the list is sorted again. A new property needs both.
  if (cours.NombreElements > 0) switch (p) {
      case PC_Ponderation:
        ModifierPonderationListeCours(cours, valeur, semaines);
        colonne = k::Pond;
        break;
      case PC_PonderationT2:
        ModifierSecondePonderationListeCours(cours, valeur, semaines);
        colonne = k::PondT2;
        break;
      case PC_Typologie:
        ModifierTypologieListeCours(cours, valeur, semaines);
        colonne = k::Typologie;
        break;
      case PC_Site:
        ModifierSiteListeCours(cours, valeur, semaines);
        colonne = k::Site;
        break;
      case PC_Memo:
        ModifierMemoListeCours(cours, texte, semaines);
        colonne = k::Memo;
        break;
    }
  const Integer changes = Integer(cours.NombreElements);
  // Also reached when protection emptied the set, in which case no operation ran and `colonne` is
  // still 0.
  if (changes == 0) {
    InformerCours(TraduireCle("SupAffCoursAucunCoursEtreModifie"));
    return false;
  }
  SignalerModificationDonnees();
  Retrier({colonne}, false);
  RetablirSelectionCours(selection, tetes);
  TerminerTraitementCours(selection, changes, Integer(ensemble.NombreElements), true, false);
  return true;
}

// Sets the headcount of the readable, unprotected courses; a negative value is rejected without a
// message.
bool ModifierEffectifCours(const TypeTableIndices& ensemble, Integer effectif) {
  if (ensemble.NombreElements == 0 || !TableCours() || effectif < 0) return false;
  TGardeCours garde;
  TEnsembleNumeros selection, changes;
  LireSelectionCours(selection);
  for (Cardinal c : NumerosDe(ensemble)) {
    if (AccesAuCoursProtegeNumero(c) || !LireCours(c)) continue;
    // The one-argument call acts on the course just loaded. A course already at the value is not a
    // change: setting 30 on courses of 24, 24 and 30 reports at most 2 out of 3.
    if (TableCours()->Effectif != effectif && ModifierEffectifCours(effectif)) TableIndInsererTrie(c, changes);
  }
  if (changes.NombreElements == 0) {
    InformerCours(TraduireCle("SupAffCoursAucunCoursEtreModifie"));
    return false;
  }
  SignalerModificationDonnees();
  Retrier({k::Eff}, false);
  TerminerTraitementCours(selection, Integer(changes.NombreElements), Integer(ensemble.NombreElements), true, false);
  return true;
}

// Gives the grouping to the unprotected courses of the set. An empty set returns false without a
// message, whereas a set where nothing could change is explained to the user.
bool ModifierGroupementCours(const TypeTableIndices& ensemble, Cardinal regroupement) {
  if (!TableCours()) return false;
  TGardeCours garde;
  TEnsembleNumeros selection, cours, changes;
  LireSelectionCours(selection);
  TableIndCopier(ensemble, cours);
  SignalerCoursProteges(NombreProteges(cours));
  RetirerProteges(cours);
  // The change applies to the course loaded by LireCours, so the read must succeed first.
  for (Cardinal c : NumerosDe(cours))
    if (LireCours(c) && ModifierRegroupementCours(regroupement)) TableIndInsererTrie(c, changes);
  RemplacerCoursPeresParFils(selection, true);
  // Expanded after the change, as `changes` is further down, so both counts use the same unit: a
  // parent with two children and a plain course, all changed, give 3 out of 3 rather than 2 out of
  // 3.
  RemplacerCoursPeresParFils(cours, true);
  if (changes.NombreElements == 0) {
    if (ensemble.NombreElements > 0) InformerCours(TraduireCle("SupAffCoursAucunCoursEtreModifie"));
    return false;
  }
  RemplacerCoursPeresParFils(changes, true);
  SignalerModificationDonnees();
  Retrier({k::Regroupement}, false);
  TerminerTraitementCours(selection, Integer(changes.NombreElements), Integer(cours.NombreElements), true, false);
  return true;
}

// --- duration -----------------------------------------------------------------------------

bool ModifierDureeCours(bool silencieux, bool modeGrille, const TypeTableIndices& ensemble, bool limite, Cardinal duree) {
  if (ensemble.NombreElements == 0 || !TableCours()) return false;
  TGardeCours garde;
  const TypeDomaineHebdomadaire modifiables = Modifiables();
  TEnsembleNumeros selection, tetes, cours, traitables;
  LireSelectionCours(selection);
  TetesDeFamilleCours(selection, tetes);
  TableIndCopier(ensemble, cours);
  // A duration of 0 leaves parents in the set as they are; any other is applied to their children.
  if (duree > 0) RemplacerCoursPeresParFils(cours, true);
  for (Cardinal c : NumerosDe(cours)) {
    const TypeCours t = CopieCours(c);
    // A parent or a placed course is judged on its actual weeks, an unplaced one on its potential
    // weeks. An unplaced course possible in weeks 10 to 20 stays in when weeks 15 to 52 may be
    // modified, because 15 to 20 are common to both.
    const TypeDomaineHebdomadaire concernees =
        t.Genre == GC_Pere || EtatPlace(t.Etat) ? t.Semaines : t.SemainesPotentielles;
    if ((concernees * modifiables).EstVide()) continue;
    const TRefusCommandeCours r = VerifierModificationDuree(c, duree, limite, modifiables);
    // Partial acceptance is enough here, as the operation receives the modifiable weeks and the
    // limit.
    if (r == RC_Accepte || r == RC_Partiel) TableIndInsererTrie(c, traitables);
  }
  // Filled in by the list operation, so it may differ from the number of courses sent to it.
  Integer changes = 0;
  if (traitables.NombreElements > 0)
    ModifierDureeListeCours(traitables, changes, duree, modifiables, limite, modeGrille);
  // In grid mode an empty result gives no message: the selection is still restored, and the last
  // line returns false.
  if (changes == 0 && !modeGrille) {
    InformerCours(TraduireCle("SupAffCoursAucunCoursEtreModifie"));
    return false;
  }
  SignalerModificationDonnees();
  if (const Byte aFaire = ClesTriSurColonnes({k::Duree, k::DureePlaceeSurPeriode, k::DureeAnnuelle, k::JourHeure}, true))
    TrierListeCoursHook(aFaire);
  RetablirSelectionCours(selection, tetes);
  // Grid mode does not end the treatment here, so its caller has to handle what follows the
  // change.
  if (!modeGrille) TerminerTraitementCours(selection, changes, Integer(cours.NombreElements), true, false);
  return changes > 0;
}

// --- duplication --------------------------------------------------------------------------

bool DupliquerEnsembleCours(const TypeTableIndices& ensemble) {
  if (ensemble.NombreElements == 0 || !TableCours()) return false;
  TGardeCours garde;
  const TypeDomaineHebdomadaire modifiables = Modifiables();
  TEnsembleNumeros copiables;
  // Without the right to create courses the list stays empty, and the user gets the same message
  // as when no course can be copied.
  if (DroitCreerCours())
    for (Cardinal c : NumerosDe(ensemble)) {
      const TypeCours t = CopieCours(c);
      if (!ExisteCours(c)) continue;
      // As for the duration, placed courses count by their actual weeks and others by their
      // potential ones; a course with none in the modifiable weeks is not copied.
      const TypeDomaineHebdomadaire effectives = EtatPlace(t.Etat) ? t.Semaines : t.SemainesPotentielles;
      if (!(effectives * modifiables).EstVide()) TableIndInsererTrie(c, copiables);
    }
  if (copiables.NombreElements == 0) {
    InformerCours(TraduireCle("SupAffCoursAucunCoursNaPuEtreDuplique"));
    return false;
  }
  std::string question = TraduireCle("EcrCoursConfirmerDupliquerSelection");
  CompleterQuestionSemainesActives(question);
  if (!DemanderCours(question, TraduireCle("EcrCoursDuplicationCoursTitre"))) return false;
  SelectionDepuisGrille = false;
  // Kept before the operation, which replaces the originals in `copiables` with the copies: five
  // sent and four made are reported as 4 out of 5.
  const Integer nombre = Integer(copiables.NombreElements);
  // The list keeps the copies made: none (the operation refused them all),
  // nothing changed.
  if (!DupliquerListeCours(copiables, modifiables)) {
    InformerCours(TraduireCle("SupAffCoursAucunCoursNaPuEtreDuplique"));
    return false;
  }
  // From here `copiables` holds the copies. Each is loaded first because the extraction change
  // names no course, and it brings the copy into the extracted courses.
  for (Cardinal c : NumerosDe(copiables))
    if (LireCours(c)) ServicesCours.ChangerExtractionCours(true, true);
  SignalerModificationDonnees();
  TerminerTraitementCours(copiables, Integer(copiables.NombreElements), nombre, true, false);
  // The list shown again with the copies kept selected.
  RafraichirAffichageCourant(true, true, false, 0);
  return copiables.NombreElements > 0;
}

// Duplicates the current selection; an empty one returns false without a question or a message.
bool DupliquerSelectionCours() {
  TEnsembleNumeros selection;
  LireSelectionCours(selection);
  return DupliquerEnsembleCours(selection);
}

// Fills the service slots through which the list and display code reach these commands. The
// lambdas capture nothing, so they depend on no object's lifetime;
// DesinstallerCommandesSelectionCours must clear each slot set here.
void InstallerCommandesSelectionCours() {
  // The integers act as flags: a non-zero mode means the selection rather than the extracted
  // courses, a non-zero option means silent. The result is dropped.
  ServicesHotesAffichage.SupprimerCoursSelectionnesOuExtraits = [](Integer mode, Integer option) {
    SupprimerCoursSelectionnesOuExtraits(mode != 0, option != 0);
  };
  // The course list's selection commands run the commands over a set.
  ServicesCommandesListeCours.ModifierValeur = [](Byte colonne, const TypeTableIndices& cours, Cardinal valeur) {
    // Translates the edited column into its property; a column without an entry changes nothing
    // and returns false.
    switch (colonne) {
      case k::Typologie: return ModifierProprieteCours(PC_Typologie, cours, valeur);
      case k::Pond: return ModifierProprieteCours(PC_Ponderation, cours, valeur);
      case k::PondT2: return ModifierProprieteCours(PC_PonderationT2, cours, valeur);
      case k::Site: return ModifierProprieteCours(PC_Site, cours, valeur);
      default: return false;
    }
  };
  ServicesCommandesListeCours.ModifierEffectif = [](const TypeTableIndices& cours, Integer effectif) {
    return ModifierEffectifCours(cours, effectif);
  };
  // The memo travels in the text argument, with 0 for the numeric value it does not use.
  ServicesCommandesListeCours.ModifierMemo = [](const TypeTableIndices& cours, const std::string& memo) {
    return ModifierProprieteCours(PC_Memo, cours, 0, memo);
  };
  // The cells' dialogs and commands, silent: the list refreshes itself.
  ServicesCommandesListeCours.ModifierDuree = [](const TRect& place) { return ModifierDureeSelection(true, &place); };
  ServicesCommandesListeCours.ModifierProprietesPlacement = [] { return ModifierProprietesPlacementSelection(true); };
  ServicesCommandesListeCours.ModifierEtat = [] { return ModifierEtatSelection(true); };
}

// Empties the slots filled at installation; a slot added there must be added here as well, or it
// would keep pointing at its command.
void DesinstallerCommandesSelectionCours() {
  ServicesHotesAffichage.SupprimerCoursSelectionnesOuExtraits = nullptr;
  ServicesCommandesListeCours.ModifierValeur = nullptr;
  ServicesCommandesListeCours.ModifierEffectif = nullptr;
  ServicesCommandesListeCours.ModifierMemo = nullptr;
  ServicesCommandesListeCours.ModifierDuree = nullptr;
  ServicesCommandesListeCours.ModifierProprietesPlacement = nullptr;
  ServicesCommandesListeCours.ModifierEtat = nullptr;
}
