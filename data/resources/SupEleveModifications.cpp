// Changes, counts and walks of the students table.
#include <cstring>

#include "containers/EnsembleNumeros.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/PileTraitements.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupEleve.h"
#include "data/resources/TraitementSousAttente.h"
#include "database/ComparaisonsCles.h"
#include "netlib/Droits.h"

namespace {

// 0 means that no student is current; the writing functions below test for it before they touch
// the store.
Cardinal Courant() { return UniteEleves.Courant(); }

// One field of the current student changed under its code: the record is
// rewritten and, when the store took it, signalled and the session marked.
// A write the store refused leaves the buffer as the record stands, so no
// caller reads back a value that was never written.
template <class F>
bool ModifierChamp(CodeCommandeModification code, F changer) {
  // The right is checked before the code is pushed, so a refused user leaves no trace on the
  // treatment stack.
  if (!Eleves() || !DroitModifierEleve()) return false;
  // The code stays pushed until the function returns, hence during Modifier(), which is what ties
  // the change to its command.
  TEmpilementTraitement traitement(code);
  const Cardinal numero = Courant();
  if (numero == 0) return false;
  // A changer that answers false has nothing to write. The record is read back all the same, so
  // whatever it may have touched in the buffer does not linger, and the caller gets false as for a
  // refused write.
  if (!changer(*Eleves())) {
    XiLire(Eleves(), numero);
    return false;
  }
  if (UniteEleves.Modifier()) return true;
  XiLire(Eleves(), numero);
  return false;
}

// champ gives the address of the field inside the buffer, and maximum must be the field's size
// less its length byte: 25 for Nom, declared with 26. Nothing ties the two together, so resizing a
// field in TFicheEleve means changing the number in its callers too.
bool ModifierTexte(CodeCommandeModification code, Byte* (*champ)(TFicheEleve&), Integer maximum,
                   const std::string& texte) {
  return ModifierChamp(code, [&](TFicheEleve& f) {
    EcrireChaineCourte(champ(f), maximum, texte);
    return true;
  });
}

// A reference: 0 (none) is always accepted, another record must exist.
bool ModifierReference(CodeCommandeModification code, Cardinal TFicheEleve::*champ, Cardinal valeur,
                       const std::function<bool(Cardinal)>& existe) {
  // Tested before ModifierChamp, so a bad reference neither pushes a code nor touches the buffer.
  // A nonzero value is also refused when no existence test could be built, while 0 passes without
  // one.
  if (valeur != 0 && !(existe && existe(valeur))) return false;
  return ModifierChamp(code, [&](TFicheEleve& f) {
    f.*champ = valeur;
    return true;
  });
}

// Whether a record exists in a referenced table, through its lookup of
// addresses: a record number whose address is known exists.
std::function<bool(Cardinal)> Existe(const THook<Integer(Cardinal)>& adresse) {
  // An unfilled hook gives an empty function, which ModifierReference takes as "exists nowhere".
  if (!adresse) return nullptr;
  return [adresse](Cardinal n) { return adresse(n) != 0; };
}

}  // namespace

bool AjouterEleve() {
  if (!Eleves()) return false;
  // The identifier is written as a proposal and the counter follows only on success. With the
  // counter at 41 the record carries 42; if the store refuses it, the counter stays at 41 and the
  // next student gets 42.
  Eleves()->Identifiant = CompteurIdentifiantsEleves + 1;
  if (!UniteEleves.Ajouter()) return false;
  ++CompteurIdentifiantsEleves;
  return true;
}

bool CreerEleve(const std::string& nom, const std::string& prenom, double date) {
  if (!Eleves() || !DroitCreerEleve()) return false;
  TEmpilementTraitement traitement(CM_CREER_ELEVE);
  // Must come before the fields are filled, since it clears the whole buffer, the previously read
  // student included.
  InitialiserEleve();
  EcrireChaineCourte(Eleves()->Nom, 25, NomEleveCoupe(nom));
  EcrireChaineCourte(Eleves()->Prenom, 25, NomEleveCoupe(prenom));
  Eleves()->DateNaissance = date;
  return AjouterEleve();
}

// Turns a field name into a function giving that field's address. The lambda captures nothing,
// which is what lets it convert to the plain function pointer ModifierTexte expects.
#define CHAMP(nom) [](TFicheEleve& f) -> Byte* { return f.nom; }

// Nom, Prenom and DateNaissance form the unique index NomPrenomDate, so changing one of them can
// collide with another student. The store's refusal then comes back as false and ModifierChamp
// rereads the old value.
bool ModifierNomEleve(const std::string& t) {
  return ModifierTexte(CM_MODIFIER_NOM_ELEVE, CHAMP(Nom), 25, NomEleveCoupe(t));
}
// Goes through the version above once the student is current, so the right is still checked there;
// a number with no student gives false.
bool ModifierNomEleve(Cardinal numero, const std::string& t) {
  return UniteEleves.SurNumero(numero, false, [&] { return ModifierNomEleve(t); });
}
bool ModifierNomJFEleve(const std::string& t) {
  return ModifierTexte(CM_MODIFIER_NOMJF_ELEVE, CHAMP(NomJeuneFille), 25, NomEleveCoupe(t));
}
bool ModifierPrenomEleve(const std::string& t) {
  return ModifierTexte(CM_MODIFIER_PRENOM_ELEVE, CHAMP(Prenom), 25, NomEleveCoupe(t));
}
bool ModifierPrenomEleve(Cardinal numero, const std::string& t) {
  return UniteEleves.SurNumero(numero, false, [&] { return ModifierPrenomEleve(t); });
}
// Passed on as given, with only the field's limit: NomEleveCoupe and its removal of trailing
// blanks are for names.
bool ModifierNumeroNationalEleve(const std::string& t) {
  return ModifierTexte(CM_MODIFIER_NUMERONATIONAL_ELEVE, CHAMP(NumeroNational), 16, t);
}
bool ModifierDateEleve(double date) {
  return ModifierChamp(CM_MODIFIER_DATE_ELEVE, [&](TFicheEleve& f) {
    f.DateNaissance = date;
    return true;
  });
}
bool ModifierLieuNaissanceEleve(Cardinal lieu) {
  return ModifierReference(CM_MODIFIER_LIEU_ELEVE, &TFicheEleve::LieuNaissance, lieu,
                           Existe(ReferencesEleve.AdresseLieu));
}
bool ModifierPaysEleve(Cardinal pays) {
  return ModifierReference(CM_MODIFIER_PAYS_ELEVE, &TFicheEleve::Pays, pays, Existe(ReferencesEleve.AdressePays));
}
// The byte is stored as received, without reducing it to 0 or 1; TexteSexeEleve reads any nonzero
// value as feminine.
bool ModifierSexeEleve(Byte sexe) {
  return ModifierChamp(CM_MODIFIER_SEXE_ELEVE, [&](TFicheEleve& f) {
    f.Sexe = sexe;
    return true;
  });
}
bool ModifierRedoublantEleve(bool redoublant) {
  return ModifierChamp(CM_MODIFIER_REDOUBLANT_ELEVE, [&](TFicheEleve& f) {
    f.Redoublant = redoublant ? 1 : 0;
    return true;
  });
}
bool ModifierEmailEleve(const std::string& t) { return ModifierTexte(CM_MODIFIER_EMAIL_ELEVE, CHAMP(EMail), 60, t); }
bool ModifierCursusEleve(const std::string& t) {
  return ModifierTexte(CM_MODIFIER_CURSUS_ELEVE, CHAMP(Cursus), 60, t);
}
bool ModifierAdresse1Eleve(const std::string& t) {
  return ModifierTexte(CM_MODIFIER_ADRESSE1_ELEVE, CHAMP(Adresse1), 60, t);
}
bool ModifierAdresse2Eleve(const std::string& t) {
  return ModifierTexte(CM_MODIFIER_ADRESSE2_ELEVE, CHAMP(Adresse2), 60, t);
}
bool ModifierCodePostalEleve(const std::string& t) {
  return ModifierTexte(CM_MODIFIER_CODEPOSTAL_ELEVE, CHAMP(CodePostal), 5, t);
}
// Shares the AdresseLieu lookup with the place of birth, both fields being numbers in the same
// places table.
bool ModifierVilleEleve(Cardinal ville) {
  return ModifierReference(CM_MODIFIER_VILLE_ELEVE, &TFicheEleve::Ville, ville, Existe(ReferencesEleve.AdresseLieu));
}
bool ModifierTelFixeEleve(const std::string& t) { return ModifierTexte(CM_MODIFIER_FIXE_ELEVE, CHAMP(Fixe), 20, t); }
bool ModifierTelPortableEleve(const std::string& t) {
  return ModifierTexte(CM_MODIFIER_PORTABLE_ELEVE, CHAMP(Portable), 20, t);
}
bool ModifierModaliteAdmissionEleve(Cardinal modalite) {
  return ModifierReference(CM_MODIFIER_MODALITEADMISSION_ELEVE, &TFicheEleve::ModaliteAdmission, modalite,
                           Existe(ReferencesEleve.AdresseModalite));
}

bool ModifierIdentifiantEleve(const std::string& identifiant) {
  // Cut before the search so that the text tested is the text stored: an 81-character identifier
  // whose first 80 are already held by a student is refused.
  const std::string texte = identifiant.substr(0, 80);
  if (!texte.empty() && Eleves()) {
    // The search moves the current record and overwrites the buffer. SansBouger puts the position
    // back; without it ModifierTexte below would change whichever student the search had found. An
    // empty text skips the test, as any number of students may have none.
    if (UniteEleves.SansBouger(false, [&] { return AllerEleveParIdentifiantExterne(texte); })) return false;
  }
  return ModifierTexte(CM_MODIFIER_IDENTIFIANT_ELEVE, CHAMP(IdentifiantExterne), 80, texte);
}

bool ModifierPublicationEleve(bool publie) {
  return ModifierChamp(CM_MODIFIER_PUBLICATION_ELEVE, [&](TFicheEleve& f) {
    // Answering false here makes ModifierChamp stop before Modifier(), so an unchanged value
    // causes no write.
    if (f.Publie == Byte(publie ? 1 : 0)) return false;
    f.Publie = publie ? 1 : 0;
    return true;
  });
}

// These four pass 0, which needs no existence test, so they work even once the referenced record
// is gone. The right and the current student are still required.
bool RetirerLieuNaissanceEleve() { return ModifierLieuNaissanceEleve(0); }
bool RetirerPaysEleve() { return ModifierPaysEleve(0); }
bool RetirerModaliteAdmissionEleve() { return ModifierModaliteAdmissionEleve(0); }
bool RetirerVilleEleve() { return ModifierVilleEleve(0); }

void MarquerEleve(bool marque) {
  if (!Eleves() || Courant() == 0) return;
  Eleves()->Marque = marque ? 1 : 0;
  // Writes through XiModifier directly, not UniteEleves.Modifier(). The rewrite is needed even
  // though Marque lives in memory only, because it is a key part of VisibleMarqueNom, the index
  // NombreEleves counts with.
  XiModifier(Eleves());
}

// --- operations over a set ------------------------------------------------------------------------

namespace {

// The common frame: right, code, position kept, the caller's set copied and
// emptied, the wait window, one call per student read; answers the last call's answer.
template <class F>
bool SurTableau(TypeTableIndices& eleves, bool droit, CodeCommandeModification code, F traiter) {
  // Comes before the right is looked at, so an empty set succeeds even for a user who may change
  // nothing.
  if (eleves.NombreElements == 0) return true;
  if (!Eleves() || !droit) return false;
  TEmpilementTraitement traitement(code);
  TGardePosition garde(UniteEleves);
  // The copy must be taken before the set is emptied. From then on the caller's set is free to
  // serve as output, which is how SupprimerElevesDuTableau returns the deleted numbers.
  const std::vector<Cardinal> copie = NumerosDe(eleves);
  TableIndVider(eleves);
  bool resultat = false;
  TraiterSousAttente(copie, [&](Cardinal eleve) {
    // Overwritten for each student, so only the last one counts: results of true, false, true
    // answer true. The constant true returned to TraiterSousAttente keeps a student's failure from
    // being reported to it.
    resultat = traiter(eleve, eleves);
    return true;
  });
  return resultat;
}

// The changer has no answer to give, unlike the one of ModifierChamp: once the student is read,
// the record is written in every case. A number that cannot be read counts as a failure for that
// student and writes nothing.
template <class F>
bool ModifierTableau(TypeTableIndices& eleves, CodeCommandeModification code, F changer) {
  return SurTableau(eleves, DroitModifierEleve(), code, [&](Cardinal numero, TypeTableIndices&) {
    if (!XiLire(Eleves(), numero)) return false;
    changer(*Eleves());
    return UniteEleves.Modifier();
  });
}

}  // namespace

bool ModifierSexeElevesDuTableau(TypeTableIndices& eleves, Byte sexe) {
  return ModifierTableau(eleves, CM_MODIFIER_SEXE_DU_TABLEAU_ELEVE, [&](TFicheEleve& f) { f.Sexe = sexe; });
}

bool ModifierProprietaireElevesDuTableau(TypeTableIndices& eleves, const std::string& proprietaire) {
  return ModifierTableau(eleves, CM_MODIFIER_PROPRIO_DU_TABLEAU_ELEVE,
                         [&](TFicheEleve& f) { EcrireChaineCourte(f.Proprietaire, 3, proprietaire); });
}

// Several students can be left with the same empty identifier, because its index admits
// duplicates.
bool EffacerIdentifiantElevesDuTableau(TypeTableIndices& eleves) {
  return ModifierTableau(eleves, CM_EFFACER_IDENTIFIANT_TABLEAU_ELEVE,
                         [](TFicheEleve& f) { EcrireChaineCourte(f.IdentifiantExterne, 80, ""); });
}

// Rewrites students that already have the wanted value too, whereas ModifierPublicationEleve
// leaves those alone.
bool ModifierPublicationElevesDuTableau(TypeTableIndices& eleves, bool publie) {
  return ModifierTableau(eleves, CM_MODIFIER_PUBLICATION_DU_TABLEAU_ELEVE,
                         [&](TFicheEleve& f) { f.Publie = publie ? 1 : 0; });
}

bool SupprimerElevesDuTableau(TypeTableIndices& eleves) {
  if (eleves.NombreElements == 0) return true;
  // SurTableau tests the same things, but its answer is not used below. Without this test a
  // refusal there would leave tous at true and report a deletion that never took place.
  if (!Eleves() || !DroitSupprimerEleve()) return false;
  bool tous = true;
  SurTableau(eleves, DroitSupprimerEleve(), CM_SUPPRIMER_ELEVES_DU_TABLEAU,
             [&](Cardinal numero, TypeTableIndices& supprimes) {
               const bool ok = SupprimerEleveNumero(numero, false);
               // The set was emptied by SurTableau before the first call, so it ends up holding
               // just the students deleted, in sorted order.
               if (ok) TableIndInsererTrie(numero, supprimes);
               // Gathers all results where SurTableau keeps only the last. If the second of three
               // students fails, the answer is false and the set holds the other two.
               tous = tous && ok;
               return ok;
             });
  return tous;
}

// --- deletion ---------------------------------------------------------------------------------

bool SupprimerEleveCourant(bool gestionParEleves) {
  if (!Eleves() || !DroitSupprimerEleve()) return false;
  TEmpilementTraitement traitement(CM_SUPPRIMER_ELEVE);
  // Kept in a variable because the deletions that follow may move the current record or overwrite
  // the buffer. They are given this number, and it serves to come back to the student afterwards.
  const Cardinal numero = Courant();
  if (numero == 0) return false;
  SupprimerRelationsRessourceDeEleve(numero, gestionParEleves);
  ReferencesEleve.SupprimerRelationsFamille(numero);
  // Makes the student current again before Supprimer(), which takes no number and acts on the
  // current record; skipping this could delete another one.
  if (!XiLire(Eleves(), numero)) return false;
  return UniteEleves.Supprimer();
}

bool SupprimerEleveNumero(Cardinal numero, bool gestionParEleves) {
  return UniteEleves.SurNumero(numero, false, [&] { return SupprimerEleveCourant(gestionParEleves); });
}

// The inner block ends the deletion code before CreerElevesParDefaut pushes its own, so the two
// follow each other instead of nesting. The walk's routine answers false each time, so a student
// whose deletion is refused does not stop the others from being tried.
void SupprimerTousLesEleves(bool gestionParEleves) {
  if (!Eleves() || !DroitSupprimerEleve()) return;
  {
    TEmpilementTraitement traitement(CM_SUPPRIMER_TOUS_LES_ELEVES);
    UniteEleves.PourChaque([&] {
      SupprimerEleveCourant(gestionParEleves);
      return false;
    });
  }
  CreerElevesParDefaut();
}

// --- counting and walking ---------------------------------------------------------------------

Integer NombreEleves(Integer filtre) {
  if (!Eleves()) return 0;
  // The unfiltered count is read straight from the table, with no search and no change of
  // position.
  const Integer total = Integer(XiNombreFiches(Eleves()));
  if (filtre == 0) return total;
  if (filtre != 1 && filtre != 2) return 0;
  auto passe = [filtre](const TFicheEleve& f) { return f.Visible != 0 && (filtre == 1 || f.Marque != 0); };
  // The count below searches with the shared buffer, so the caller's position has to be held and
  // given back.
  TGardePosition garde(UniteEleves);
  Integer n = 0;
  // In this index the students that pass the filter stand first. If the very first one fails, none
  // passes and n stays 0.
  if (XiPremier(Eleves(), IndexEleves::VisibleMarqueNom) && passe(*Eleves())) {
    // The first key that no longer passes: (0, 1) for the visible ones, (1, 0)
    // for the visible and marked ones; names empty.
    UniteEleves.ViderTampon();
    // Example with five students, two (1, 1), one (1, 0) and two not visible. Filter 2 searches
    // from (1, 0), lands on position 3 and counts 2; filter 1 searches from (0, 1), lands on
    // position 4 and counts 3.
    Eleves()->Visible = filtre == 1 ? 0 : 1;
    Eleves()->Marque = filtre == 1 ? 1 : 0;
    const Cardinal position = XiChercher(Eleves(), IndexEleves::VisibleMarqueNom);
    // When the search finds no student beyond the passing ones, or still stands on one that
    // passes, there is no boundary to subtract from and the whole table counts.
    if (XiStatut <= 0 || passe(*Eleves())) n = total;
    else n = Integer(position) - 1;
  }
  return n;
}

bool PourChaqueEleve(Integer index, const TRoutineEleve& routine) {
  if (!Eleves()) return false;
  return XiPourChaqueMethode(Eleves(), index, nullptr, [&](void*) { return routine(); }, nullptr, nullptr, true);
}

namespace {

// None of these reference fields has an index, so the walk goes through the students under index 0
// and the condition keeps those with the wanted number. The cost grows with the table, not with
// the number of matches. A valeur of 0 selects the students with no such reference.
bool PourChaqueReference(Cardinal TFicheEleve::*champ, Cardinal valeur, const TRoutineEleve& routine) {
  if (!Eleves()) return false;
  return XiPourChaqueMethode(
      Eleves(), 0, nullptr, [&](void*) { return routine(); },
      [champ, valeur](void*) { return Eleves()->*champ == valeur; }, nullptr, true);
}

// The given text is cut to the field's limit before comparing, since the stored text can never be
// longer. The comparison is exact, case included.
bool MemeTexte(const Byte* champ, const std::string& texte, Integer maximum) {
  return LireChaineCourte(champ, maximum) == texte.substr(0, std::size_t(maximum));
}

}  // namespace

bool PourChaqueEleveDuLieuNaissance(Cardinal lieu, const TRoutineEleve& routine) {
  return PourChaqueReference(&TFicheEleve::LieuNaissance, lieu, routine);
}
bool PourChaqueEleveDeLaVille(Cardinal ville, const TRoutineEleve& routine) {
  return PourChaqueReference(&TFicheEleve::Ville, ville, routine);
}
bool PourChaqueEleveDuPays(Cardinal pays, const TRoutineEleve& routine) {
  return PourChaqueReference(&TFicheEleve::Pays, pays, routine);
}
bool PourChaqueEleveDeLaModalite(Cardinal modalite, const TRoutineEleve& routine) {
  return PourChaqueReference(&TFicheEleve::ModaliteAdmission, modalite, routine);
}

namespace {

// The students whose key in `index` equals the key of `cherche` under the
// index's comparison (names by the collation with case ignored, dates
// within its margin): the index's range for that key, walked from its
// start while `memeCle` holds, each student also passed to `garder`.
bool PourChaqueElevePlage(Integer index, const TFicheEleve& cherche,
                          bool (*memeCle)(const TFicheEleve&, const TFicheEleve&),
                          const std::function<bool(const TFicheEleve&)>& garder, const TRoutineEleve& routine) {
  if (!Eleves()) return false;
  // Two tests with different roles: memeCle ends the walk at the first student outside the key's
  // range, while garder only passes over a student inside it. A rejected student yields false,
  // which carries the walk on. Searching "Dupont" thus goes through "DUPONT" as well, because the
  // index ignores case, but calls the routine only for "Dupont".
  return UniteEleves.PourChaqueDepuis(
      index, [&] { *Eleves() = cherche; }, [&] { return memeCle(*Eleves(), cherche); },
      [&] { return garder(*Eleves()) && routine(); });
}

// The 26 is the whole field with its length byte, unlike the 25 characters given when reading or
// writing the text.
bool MemeNom(const TFicheEleve& a, const TFicheEleve& b) { return ComparerChaineCourte(a.Nom, b.Nom, 26) == 0; }

}  // namespace

bool PourChaqueEleveNomDate(const std::string& nom, double date, const TRoutineEleve& routine) {
  // A date of 0 means not set, so two students without a date are not matched on it.
  if (date == 0) return false;
  TFicheEleve cherche{};
  EcrireChaineCourte(cherche.Nom, 25, nom);
  cherche.DateNaissance = date;
  return PourChaqueElevePlage(
      IndexEleves::NomDate, cherche,
      [](const TFicheEleve& a, const TFicheEleve& b) {
        // Must use the index's own comparison. An exact test here would end the walk at a student
        // whose date differs within the margin and miss exact matches standing after it; the exact
        // test on the date belongs to the filter that follows.
        return MemeNom(a, b) && ComparerReels(&a.DateNaissance, &b.DateNaissance, 8) == 0;
      },
      [&](const TFicheEleve& f) { return MemeTexte(f.Nom, nom, 25) && f.DateNaissance == date; }, routine);
}

bool PourChaqueEleveNomPrenom(const std::string& nom, const std::string& prenom, const TRoutineEleve& routine) {
  TFicheEleve cherche{};
  EcrireChaineCourte(cherche.Nom, 25, nom);
  EcrireChaineCourte(cherche.Prenom, 25, prenom);
  return PourChaqueElevePlage(
      IndexEleves::NomPrenom, cherche,
      [](const TFicheEleve& a, const TFicheEleve& b) {
        // Both parts are compared as the index sorts them, so the range covers every spelling that
        // differs only in case; the filter then keeps the exact one.
        return MemeNom(a, b) && ComparerChaineCourte(a.Prenom, b.Prenom, 26) == 0;
      },
      [&](const TFicheEleve& f) { return MemeTexte(f.Nom, nom, 25) && MemeTexte(f.Prenom, prenom, 25); }, routine);
}

Integer NombreElevesNomDate(const std::string& nom, double date) {
  Integer n = 0;
  PourChaqueEleveNomDate(nom, date, [&n] {
    // The routine must answer false to go on: true would stop the walk at the first student and
    // the count would never exceed 1. A zero date walks nothing and counts 0.
    ++n;
    return false;
  });
  return n;
}

Integer NombreElevesNomPrenom(const std::string& nom, const std::string& prenom) {
  Integer n = 0;
  // Counts through the same exact filter as the walk, so students whose names differ only in case
  // are not included.
  PourChaqueEleveNomPrenom(nom, prenom, [&n] {
    ++n;
    return false;
  });
  return n;
}
