// The subjects' changes: creation, the setters of one field, the operations
// over a list and the deletion with its courses.
#include <algorithm>
#include <vector>

#include "containers/EnsembleNumeros.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupMatiere.h"
#include "data/resources/CodesCommandes.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/PileTraitements.h"
#include "data/resources/SupApports.h"
#include "data/resources/SupFamilles.h"
#include "data/resources/SupRelationsMatieres.h"
#include "data/resources/TraitementSousAttente.h"
#include "framework/Traduction.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/Droits.h"
#include "netlib/NetHooks.h"

namespace {

using F = TFicheMatiere;
// Changes run on the one record buffer of the subjects table: a method makes a subject current,
// alters the buffer, then asks UniteMatieres to write it. Single-field setters go through
// ModifierCourante, which checks rights and undoes a refused write, while the list operations
// share ModifierListe, which reads its subjects one after another. Creation draws its identifier
// from a counter that moves only once the record is added. Deletion first checks the subject's
// courses, then removes courses, relations and contributions, and the subject last. Since reading
// another subject replaces the buffer, numbers are saved beforehand and read again, or a guard
// holds the position.
F* M() { return TableMatieres(); }

bool ModePermis() { return ModeTravail != ModeConsultation; }
bool PeutModifier() { return M() && ModePermis() && DroitModifierMatiere(); }

// One change of the current subject under its code; a refused write reads
// the record back so the buffer never holds what was not written.
template <class Changer>
bool ModifierCourante(CodeCommandeModification code, Changer changer) {
  // Record number 0 means that no subject is current, so there would be nothing to write or to
  // read back.
  if (!PeutModifier() || UniteMatieres.Courant() == 0) return false;
  TEmpilementTraitement traitement(code);
  // Kept before the change, because the refused path needs the number to reload the stored record
  // over the altered buffer.
  const Cardinal numero = UniteMatieres.Courant();
  changer(*M());
  if (UniteMatieres.Modifier()) return true;
  XiLire(M(), numero);
  return false;
}

// A text setter writes only a different text.
bool ModifierTexte(CodeCommandeModification code, Byte* champ, Integer maximum, const std::string& texte) {
  // The same test as in ModifierCourante, made earlier because the next line already reads the
  // field and may answer true without going there.
  if (!PeutModifier() || UniteMatieres.Courant() == 0) return false;
  // The new text is cut to the field's size before comparing. With a maximum of 16, a 20-character
  // code whose first 16 characters equal the stored ones counts as unchanged and answers true
  // without a write.
  if (LireChaineCourte(champ, maximum) == texte.substr(0, std::size_t(maximum))) return true;
  // The record passed to the changer is ignored: `champ` must already point into the current
  // buffer, as the callers' M()->Code or M()->Nom do.
  return ModifierCourante(code, [&](F&) { EcrireChaineCourte(champ, maximum, texte); });
}

// An operation over a list of subjects: `changer` on each, behind the wait
// window. `garder` puts a subject back into the list after its result.
template <class Changer>
bool ModifierListe(TypeTableIndices& matieres, CodeCommandeModification code, bool trier, Changer changer,
                   const std::function<bool(bool)>& garder = nullptr) {
  // An empty list is a success even without the right to modify; the rights are asked only when
  // there is work.
  if (matieres.NombreElements == 0) return true;
  if (!PeutModifier()) return false;
  // The loop runs on a copy, since the list itself may be emptied and refilled meanwhile.
  std::vector<Cardinal> copie = NumerosDe(matieres);
  // With `trier` the copy is sorted and stripped of duplicates, and the caller's list stays as it
  // was: 7, 3, 7 is treated as 3, 7. Without it the order given is kept and the caller's list is
  // emptied, to be refilled only through `garder`.
  if (trier) {
    std::sort(copie.begin(), copie.end());
    copie.erase(std::unique(copie.begin(), copie.end()), copie.end());
  } else {
    TableIndVider(matieres);
  }
  TEmpilementTraitement traitement(code);
  TGardeMatiere garde;
  bool reussi = false;
  TraiterSousAttente(copie, [&](Cardinal m) {
    // The three steps stop at the first that fails, so a subject that can't be read is neither
    // changed nor written. `reussi` is set anew for each subject, and the final answer is
    // therefore that of the last one treated.
    reussi = LireMatiere(m) && changer(*M()) && UniteMatieres.Modifier();
    if (garder && garder(reussi)) TableIndInsererTrie(m, matieres);
    // Goes on to the next subject whatever the result of this one.
    return true;
  });
  return reussi;
}

}  // namespace

// The French text stands in when the translation is empty. CreerMatiere compares a new subject's
// label with this result, so both must keep using this method.
std::string LibelleMatiereAPreciser() {
  const std::string t = TraduireCle("SupMatiereMatiereAPreciser");
  return t.empty() ? "Matière à preciser" : t;
}

std::string LibelleReservationDeSalles() {
  const std::string t = TraduireCle("SupMatiereRéservationSalles");
  return t.empty() ? "Réservation de salles" : t;
}

// Fills the buffer only; nothing reaches the table until Ajouter. The buffer is emptied first, so
// fields not set here start from that emptied state, and whatever the current subject had there is
// lost.
void InitialiserMatiere() {
  if (!M()) return;
  UniteMatieres.ViderTampon();
  M()->Extraite = 1;
  M()->Listee = 1;
  M()->Publiable = 1;
  EcrireChaineCourte(M()->Proprietaire, 3, CodeUtilisateurConnecte);
  M()->Couleur = CouleurMatiereParDefaut;
}

// `forcer` waives the creation right but not the consultation mode. On success the new subject is
// current; on a refusal the former one is read back.
bool CreerMatiere(const std::string& code, const std::string& nom, bool forcer) {
  if (!M() || !ModePermis()) return false;
  if (!forcer && !DroitCreerMatiere()) return false;
  TEmpilementTraitement traitement(CM_CREER_MATIERE);
  // Taken before InitialiserMatiere overwrites the buffer of the subject that was current.
  const Cardinal avant = UniteMatieres.Courant();
  InitialiserMatiere();
  EcrireChaineCourte(M()->Code, 16, code);
  EcrireChaineCourte(M()->Nom, 30, nom);
  Cardinal& compteur = CompteurIdentifiantsMatieres();
  // The counter is not advanced yet: with 41 in it the record gets 42, and the counter becomes 42
  // only after Ajouter succeeds. A refused creation leaves 41, and the next attempt uses 42 again.
  M()->Identifiant = compteur + 1;
  if (!UniteMatieres.Ajouter()) {
    XiLire(M(), avant);
    return false;
  }
  ++compteur;
  const std::string cree = LibelleMatiereCourante();
  // An ordinary subject gets a relation with itself; the two built-in labels are left without one.
  if (cree != LibelleReservationDeSalles() && cree != LibelleMatiereAPreciser()) {
    const Cardinal matiere = UniteMatieres.Courant();
    TEmpilementTraitement relation(CM_CREER_RELATION_MATIERES);
    CreerRelationMatieres(matiere, matiere);
    // Creating the relation may move the current subject, so the new one is read again for the
    // caller.
    LireMatiere(matiere);
  }
  return true;
}

// Answers false when a nameless subject already exists, so false does not necessarily mean a
// failed write.
bool CreerMatiereSansNom() {
  if (!M()) return false;
  TEmpilementTraitement traitement(CM_CREER_MATIERES_PAR_DEFAUT);
  if (NumeroMatiereSansNom() != 0) return false;
  // A built-in record, made whoever opens or creates the base.
  return CreerMatiere("", "", true);
}

// Replaces the whole record except Adresse, Extraite and Listee, which keep the current subject's
// values. The other fields, Identifiant included, come from `fiche`, so the caller must supply
// them all.
bool ModifierMatiereCourante(const F& fiche) {
  return ModifierCourante(CM_MODIFIER_MATIERE, [&](F& f) {
    // A full copy, because the next assignment overwrites the three fields to be put back.
    const F garde = f;
    f = fiche;
    f.Adresse = garde.Adresse;
    f.Extraite = garde.Extraite;
    f.Listee = garde.Listee;
  });
}

bool ModifierCodeMatiereCourante(const std::string& code) {
  return M() && ModifierTexte(CM_MODIFIER_IDENT_MATIERE, M()->Code, 16, code);
}
bool ModifierLibelleMatiereCourante(const std::string& nom) {
  return M() && ModifierTexte(CM_MODIFIER_LIBELLE_MATIERE, M()->Nom, 30, nom);
}
bool ModifierLibelleLongMatiereCourante(const std::string& nom) {
  return M() && ModifierTexte(CM_MODIFIER_NOM_COMPLET_MATIERE, M()->NomComplet, 65, nom);
}

bool ModifierIdentifiantMatiereCourante(const std::string& texte) {
  if (!PeutModifier() || UniteMatieres.Courant() == 0) return false;
  // An empty identifier skips the duplicate search: several subjects may have none.
  if (!texte.empty()) {
    // The search moves the current record, so it runs inside SansBouger; otherwise the change
    // below would land on the subject found.
    const bool pris = UniteMatieres.SansBouger(false, [&] { return TrouverMatiereParIdentifiantTexte(texte); });
    if (pris) return false;
  }
  return ModifierCourante(CM_MODIFIER_IDENTIFIANT_MATIERE,
                          [&](F& f) { EcrireChaineCourte(f.IdentifiantTexte, 80, texte); });
}

bool ModifierCoefficientMatiereCourante(Integer coefficient) {
  return ModifierCourante(CM_MODIFIER_COEFF_KMWA_MATIERE, [=](F& f) { f.Coefficient = coefficient; });
}
bool ModifierMHJMatiereCourante(Integer places) {
  return ModifierCourante(CM_MODIFIER_MAXHEURESJOUR_MATIERE, [=](F& f) { f.MaxHeuresJour = places; });
}
bool ModifierMHHMatiereCourante(Integer places) {
  return ModifierCourante(CM_MODIFIER_MAXHEURESHEBDO_MATIERE, [=](F& f) { f.MaxHeuresSemaine = places; });
}
bool ModifierCouleurMatiereCourante(TColor couleur) {
  return ModifierCourante(CM_MODIFIER_COULEUR_MATIERE, [=](F& f) { f.Couleur = couleur; });
}
bool ModifierPubliableMatiereCourante(bool publiable) {
  return ModifierCourante(CM_MODIFIER_PUBLICATION_MATIERE, [=](F& f) { f.Publiable = publiable ? 1 : 0; });
}
bool ModifierNonImprimableMatiereCourante(bool nonImprimable) {
  return ModifierCourante(CM_MODIFIER_NON_IMPRIMABLE_MATIERE, [=](F& f) { f.NonImprimable = nonImprimable ? 1 : 0; });
}

// The setter knows only the current subject, so SurNumero runs it on the given one, with false as
// the fallback answer.
bool ModifierLibelleMatiere(Cardinal matiere, const std::string& nom) {
  return UniteMatieres.SurNumero(matiere, false, [&] { return ModifierLibelleMatiereCourante(nom); });
}
bool ModifierCouleurMatiere(Cardinal matiere, TColor couleur) {
  return UniteMatieres.SurNumero(matiere, false, [&] { return ModifierCouleurMatiereCourante(couleur); });
}

// --- lists ------------------------------------------------------------------------------------

bool ModifierMHJMatieres(TypeTableIndices& matieres, Integer places) {
  return ModifierListe(matieres, CM_MODIFIER_MHJ_DU_TABLEAU_MATIERE, true, [=](F& f) {
    f.MaxHeuresJour = places;
    return true;
  });
}
bool ModifierMHHMatieres(TypeTableIndices& matieres, Integer places) {
  return ModifierListe(matieres, CM_MODIFIER_MHH_DU_TABLEAU_MATIERE, true, [=](F& f) {
    f.MaxHeuresSemaine = places;
    return true;
  });
}
// Only the subjects recoloured with success return to the list, which thus ends up holding those
// that really changed.
bool ModifierCouleurMatieres(TypeTableIndices& matieres, TColor couleur) {
  return ModifierListe(
      matieres, CM_MODIFIER_COULEUR_MATIERES_DU_TABLEAU, false,
      [=](F& f) {
        f.Couleur = couleur;
        return true;
      },
      [](bool reussi) { return reussi; });
}
// No `garder` is passed and `trier` is false, so the list is empty after the operation.
bool ModifierPubliableMatieres(TypeTableIndices& matieres, bool publiable) {
  return ModifierListe(matieres, CM_MODIFIER_PUBLICATION_DU_TABLEAU_MATIERES, false, [=](F& f) {
    f.Publiable = publiable ? 1 : 0;
    return true;
  });
}
bool ModifierProprietaireMatieres(TypeTableIndices& matieres, const std::string& proprietaire) {
  return ModifierListe(matieres, CM_MODIFIER_PROPRIO_DU_TABLEAU_MATIERE, false, [&](F& f) {
    EcrireChaineCourte(f.Proprietaire, 3, proprietaire);
    return true;
  });
}
// Clears the text identifier without the duplicate search of ModifierIdentifiantMatiereCourante,
// as empty identifiers may repeat.
bool EffacerIdentifiantMatieres(TypeTableIndices& matieres) {
  return ModifierListe(matieres, CM_EFFACER_IDENTIFIANT_TABLEAU_MATIERE, false, [](F& f) {
    EcrireChaineCourte(f.IdentifiantTexte, 80, "");
    return true;
  });
}

// --- deletion ------------------------------------------------------------------------------

namespace {

// The locks a subject's deletion respects: locked and soft-locked courses.
constexpr TypeEnsembleEtats VerrousSuppressionMatiere = EnsembleEtats({EC_Verrouille, EC_VerrouilleSouple});

// Every course whose subject field is the subject, whatever its family:
// none of them may keep the record once the subject is gone.
std::vector<Cardinal> CoursPortantMatiere(Cardinal matiere) {
  std::vector<Cardinal> cours;
  if (!TableCours()) return cours;
  // The first function sets the key to search from, the second tells when the walk has left the
  // subject's range, and the third collects. Numbers are gathered before anything is deleted, so
  // that deletions don't disturb the walk.
  UniteCours.PourChaqueDepuis(
      IndexCours::Matiere, [matiere] { TableCours()->Matiere = matiere; },
      [matiere] { return TableCours()->Matiere == matiere; },
      [&cours] {
        cours.push_back(CoursCourant());
        return false;
      });
  return cours;
}

}  // namespace

// Changes nothing and gives the first reason met: no subject, the nameless one, the mode or right,
// then the courses. A single course that can't be read or deleted is enough to refuse.
TRefusSuppressionMatiere VerifierSuppressionMatiereCourante() {
  if (!M() || UniteMatieres.Courant() == 0) return RSM_Inexistante;
  if (EstMatiereSansNom()) return RSM_SansNom;
  if (!ModePermis() || !DroitSupprimerMatiere()) return RSM_Droit;
  const Cardinal matiere = UniteMatieres.Courant();
  TGardeCours garde;
  for (Cardinal c : CoursPortantMatiere(matiere))
    if (!LireCours(c) || !CoursSupprimableParUtilisateur(VerrousSuppressionMatiere)) return RSM_CoursRestants;
  return RSM_Acceptee;
}

// The check covers all the courses before the first deletion: with three courses of which one is
// locked, none is deleted. The courses are looked up again afterwards, since a deletion can still
// fail.
bool SupprimerMatiereCourante() {
  const TRefusSuppressionMatiere refus = VerifierSuppressionMatiereCourante();
  if (refus == RSM_CoursRestants)
    AfficherMessage(0, TraduireCle("SupMatiereCoursNonSupprimables"), "", MB_Ok);
  if (refus != RSM_Acceptee) return false;
  // The steps below work by number, because deleting courses and relations may change the current
  // subject.
  const Cardinal matiere = UniteMatieres.Courant();
  TEmpilementTraitement traitement(CM_SUPPRIMER_MATIERE);
  {
    TGardeCours garde;
    // A parent deleted earlier takes its children with it.
    for (Cardinal c : CoursPortantMatiere(matiere))
      if (LireCours(c) && TableCours()->Matiere == matiere) SupprimerCoursCourantEntier(VerrousSuppressionMatiere);
  }
  // A course left (a deletion that failed) keeps the subject.
  if (!CoursPortantMatiere(matiere).empty() || !LireMatiere(matiere)) {
    AfficherMessage(0, TraduireCle("SupMatiereCoursNonSupprimables"), "", MB_Ok);
    // Courses already deleted are not brought back on this path; the subject and its relations are
    // still in place.
    return false;
  }
  {
    TEmpilementTraitement relations(CM_SUPPRIMER_RELATIONS_MATIERES_DE_MATIERE);
    SupprimerRelationsDeMatiere(matiere);
  }
  {
    TEmpilementTraitement apports(CM_SUPPRIMER_APPORTS_MATIERE_DE_MATIERE);
    SupprimerApportsMatiereDeMatiere(matiere);
  }
  SupprimerRelationsFamilleElement(matiere, GF_Matiere);
  // The resources' relations with the subject go too: the next subject
  // created takes the freed record, and would otherwise inherit them.
  if (RelationsRessourceMatiere()) {
    // Collected first and deleted in a second pass, so the walk never runs over a table that is
    // losing records.
    std::vector<Cardinal> relations;
    UniteRelationsRessourceMatiere.PourChaque([&relations, matiere] {
      if (RelationsRessourceMatiere()->Matiere == matiere) relations.push_back(UniteRelationsRessourceMatiere.Courant());
      return false;
    });
    TGardePosition garde(UniteRelationsRessourceMatiere);
    for (Cardinal r : relations)
      if (XiLire(RelationsRessourceMatiere(), r)) SupprimerRelationRessourceMatiereCourante();
  }
  // The subject goes last, once its dependents have been dealt with, and is read again because
  // Supprimer acts on the current record.
  return LireMatiere(matiere) && UniteMatieres.Supprimer();
}

bool SupprimerMatiere(Cardinal matiere) {
  if (!M()) return false;
  // Taken before the read, so the caller's current subject is the one it restores.
  TGardeMatiere garde;
  return LireMatiere(matiere) && SupprimerMatiereCourante();
}

bool SupprimerMatieres(TypeTableIndices& matieres) {
  if (matieres.NombreElements == 0 || !M()) return true;
  const std::vector<Cardinal> copie = NumerosDe(matieres);
  TableIndVider(matieres);
  TEmpilementTraitement traitement(CM_SUPPRIMER_TABLEAU_MATIERES);
  TGardeMatiere garde;
  bool reussi = false;
  TraiterSousAttente(copie, [&](Cardinal m) {
    reussi = SupprimerMatiere(m);
    // The list ends up holding the subjects that could not be deleted, the reverse of
    // ModifierCouleurMatieres.
    if (!reussi) TableIndInsererTrie(m, matieres);
    return true;
  });
  return reussi;
}
