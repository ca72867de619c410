// Resource-subject relations (".RRM").
#include <algorithm>

#include "containers/EnsembleNumeros.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/SupReferences_p.h"
#include "data/resources/SupRelationsMatieres.h"
#include "data/resources/SupRelationsMatieres_p.h"
#include "data/resources/SupRessource.h"
#include "data/resources/TraitementSousAttente.h"
#include "netlib/NetHooks.h"
#include "framework/Traduction.h"
#include "netlib/NetXi.h"
#include "platform/ByteOrder.h"

using references::Creer;
using references::ModificationPermise;
using namespace relationsmatieres;

// The searches and walks below write their key into this table's one buffer, so a caller that
// still needs the current relation must hold a guard or read it again.
TUniteTable<TFicheRelationRessourceMatiere> UniteRelationsRessourceMatiere("SupRelationRessourceMatiere", NT_RRM);

namespace {

TFicheRelationRessourceMatiere* RRM() { return RelationsRessourceMatiere(); }

// Accepts kinds 0, 2, 3 and 4. The read conversion and the creation share this test, so a kind
// accepted on creation is also accepted at the next load.
bool EstGenreRelation(Byte genre) {
  return genre == GenreProfesseur || genre == GenreClasse || genre == GenrePartieTD || genre == GenrePartieOption;
}

// Never refused: kept as the hook where a relation would be protected.
bool RelationRessourceMatiereNonSupprimable() { return false; }

// Deletes (kind, resource, subject) when it is held, every position kept.
void SupprimerRelationGenre(Byte genre, Cardinal ressource, Cardinal matiere) {
  if (!RRM()) return;
  // The guards are taken before the search, which moves the current relation. A triple that is not
  // held leaves the table as it was.
  TGardeMatiere gardeMatiere;
  TGardePosition gardeRessources(UniteRessources);
  TGardePosition garde(UniteRelationsRessourceMatiere);
  if (AllerRelationRessourceMatiere(genre, ressource, matiere)) SupprimerRelationRessourceMatiereCourante();
}

}  // namespace

// --- stored layout ------------------------------------------------------------------------

bool ConvertirRelationRessourceMatiereLu(const Byte* s, TFicheRelationRessourceMatiere& cible, Integer numero) {
  TFicheRelationRessourceMatiere f{};
  f.Adresse = numero;
  f.Genre = s[0];
  if (!EstGenreRelation(f.Genre))
    return RefuserLectureArticle(Format(TraduireCle("SupLectureGenreImpossible"), {Integer(f.Genre)}));
  // A relation whose resource is gone would be a record of nobody: refused.
  f.Ressource = RessourceDeNumeroReseau(GetLE<Integer>(s + 4), TGenreRessource(f.Genre));
  if (f.Ressource == 0) return RefuserReferenceIntrouvable(".RES", GetLE<Integer>(s + 4));
  {
    TGardeMatiere garde;
    // A subject that cannot be found does not refuse the record: the relation is kept with subject
    // 0, whereas ConvertirRelationMatieresLu refuses its pair.
    f.Matiere = MatiereDAdresse(GetLE<Integer>(s + 8));
  }
  cible = f;
  return true;
}

bool ConvertirRelationRessourceMatiereEcrit(const TFicheRelationRessourceMatiere& f, Byte* s) {
  // Clears the three bytes after the kind, which no later line writes. The 12 bytes are 1 for the
  // kind, 3 of zero, 4 for the resource's address and 4 for the subject's.
  std::memset(s, 0, TailleStockeeRelationRessourceMatiere);
  s[0] = f.Genre;
  PutLE<Integer>(s + 4, NumeroReseauRessource(f.Ressource));
  TGardeMatiere garde;
  PutLE<Integer>(s + 8, AdresseMatiere(f.Matiere));
  return true;
}

// --- table routines -----------------------------------------------------------------------

void CreerTableRelationsRessourceMatiere() {
  using F = TFicheRelationRessourceMatiere;
  using I = IndexRelationsRessourceMatiere;
  // The kind compares as one byte's difference.
  const TCleIndex genre = Cle(&F::Genre, ComparerOctet), ressource = Cle(&F::Ressource), matiere = Cle(&F::Matiere);
  // The unique index refuses a triple that is already held, and CreerRelationRessourceMatiere
  // relies on this instead of searching first. Field order decides which walk an index serves:
  // kind then resource groups the subjects of one resource, while subject first groups the
  // resources of one subject.
  UniteRelationsRessourceMatiere.CreerTable({
      {I::Adresse, IndexAvecDoublons, {Cle(&F::Adresse)}},
      {I::GenreRessourceMatiere, IndexUnique, {genre, ressource, matiere}},
      {I::MatiereGenreRessource, IndexAvecDoublons, {matiere, genre, ressource}},
      {I::GenreMatiere, IndexAvecDoublons, {genre, matiere}},
  });
}

void LibererTableRelationsRessourceMatiere() { UniteRelationsRessourceMatiere.LibererTable(); }

void DeclarerTableRelationsRessourceMatiere() {
  TProceduresNetXi p = UniteRelationsRessourceMatiere.Conversions(ConvertirRelationRessourceMatiereLu,
                                                                  ConvertirRelationRessourceMatiereEcrit);
  p.AllerAAdresse = AllerRelationRessourceMatiereParIdentifiant;
  p.ApresChargement = ApresChargementRelationsRessourceMatiere;
  UniteRelationsRessourceMatiere.Declarer(TailleStockeeRelationRessourceMatiere, ".RRM", p);
}

void InitialiserRelationRessourceMatiere() { UniteRelationsRessourceMatiere.ViderTampon(); }

void SauverPointeurRelationRessourceMatiere() {
  // Positions go on a stack, so each save needs its own restore, and nested pairs must close in
  // reverse order.
  if (RRM()) XiEmpilerPosition(RRM());
}
void RestaurerPointeurRelationRessourceMatiere() {
  if (RRM()) XiDepilerPosition(RRM());
}

bool AllerRelationRessourceMatiereParIdentifiant(Integer adresse) {
  return UniteRelationsRessourceMatiere.AllerAAdresse(adresse, IndexRelationsRessourceMatiere::Adresse);
}

bool ApresChargementRelationsRessourceMatiere() {
  CreerRelationsRessourceMatiereParDefaut();
  return false;
}

void CreerRelationsRessourceMatiereParDefaut() {
  TEmpilementTraitement t(CM_CREER_RELATIONSRESSOURCEMATIERE_PAR_DEFAUT);
}

// --- lookups ------------------------------------------------------------------------------

bool AllerRelationRessourceMatiere(Byte genre, Cardinal ressource, Cardinal matiere) {
  return UniteRelationsRessourceMatiere.Chercher(IndexRelationsRessourceMatiere::GenreRessourceMatiere, [=] {
    RRM()->Genre = genre;
    RRM()->Ressource = ressource;
    RRM()->Matiere = matiere;
  });
}

bool AllerRelationMatiereRessource(Cardinal matiere, Byte genre, Cardinal ressource) {
  return UniteRelationsRessourceMatiere.Chercher(IndexRelationsRessourceMatiere::MatiereGenreRessource, [=] {
    RRM()->Matiere = matiere;
    RRM()->Genre = genre;
    RRM()->Ressource = ressource;
  });
}

// The kind is fixed to teacher, so a class or part related to the subject is not found. The
// current relation stays where it was.
bool ExisteRelationProfesseurMatiere(Cardinal matiere, Cardinal ressource) {
  return UniteRelationsRessourceMatiere.SansBouger(
      false, [=] { return AllerRelationMatiereRessource(matiere, GenreProfesseur, ressource); });
}

// --- changes ------------------------------------------------------------------------------

bool CreerRelationRessourceMatiere(Cardinal ressource, Cardinal matiere, Byte genre) {
  if (!RRM() || !EstRessourceExistante(ressource)) return false;
  // The stored relation is read back through its resource's kind: a record
  // whose kind is not its resource's would be refused at the next load.
  if (!EstGenreRelation(genre) || GenreDeRessource(ressource) != genre) return false;
  // Creer refuses in consultation mode and, when the add fails, for instance on a triple already
  // held, reads the former current relation back into the buffer.
  return Creer(UniteRelationsRessourceMatiere, CM_CREER_RELATIONRESSOURCEMATIERE, [&] {
    RRM()->Genre = genre;
    RRM()->Ressource = ressource;
    RRM()->Matiere = matiere;
  });
}

bool CreerRelationProfesseurMatiereSiAbsente(Cardinal matiere, Cardinal ressource, Byte genre) {
  if (!RRM() || ExisteRelationProfesseurMatiere(matiere, ressource)) return false;
  if (CreerRelationRessourceMatiere(ressource, matiere, genre)) return true;
  AfficherMessage(0, MessageEchecRelationRessourceMatiere, "", MB_Ok);
  return false;
}

bool ModifierRessourcesMatiere(TypeTableIndices& ressources, Cardinal matiere) {
  if (ressources.NombreElements == 0) return true;
  // Refused as a whole in consultation, rather than one message per teacher.
  if (!RRM() || !ModificationPermise()) return false;
  // The numbers are copied before the caller's list is emptied, and the loop runs on the copy.
  // This comes after the mode test, so a refused call leaves the list intact.
  const std::vector<Cardinal> liste = NumerosDe(ressources);
  TableIndVider(ressources);
  TEmpilementTraitement traitement(CM_MODIFIER_RESSOURCE_MATIERE_TABLEAU);
  TGardeMatiere gardeMatiere;
  TGardePosition gardeRessources(UniteRessources);
  TraiterSousAttente(liste, [&](Cardinal r) {
    // The result is not used: a teacher already related is passed over, and a failed creation has
    // shown its own message.
    CreerRelationProfesseurMatiereSiAbsente(matiere, r, GenreProfesseur);
    return true;
  });
  return true;
}

bool SupprimerRelationRessourceMatiereCourante() {
  // The deletions of these relations all end here, so this one test of the mode covers the single,
  // the listed and the whole-resource deletions.
  if (!RRM() || !ModificationPermise() || UniteRelationsRessourceMatiere.Courant() == 0) return false;
  TEmpilementTraitement traitement(CM_SUPPRIMER_RELATIONRESSOURCEMATIERE);
  if (RelationRessourceMatiereNonSupprimable()) return false;
  return UniteRelationsRessourceMatiere.Supprimer();
}

void SupprimerRelationProfesseurMatiere(Byte genre, Cardinal ressource, Cardinal matiere) {
  if (genre != GenreProfesseur) return;
  SupprimerRelationGenre(GenreProfesseur, ressource, matiere);
}

void SupprimerRelationsTableauMatieres(const TypeTableIndices& matieres, Cardinal ressource) {
  TEmpilementTraitement traitement(CM_SUPPRIMER_RELATIONRESSOURCEMATIERE_TABLEAU_MATIERE);
  TraiterSousAttente(matieres, [&](Cardinal m) {
    SupprimerRelationProfesseurMatiere(GenreProfesseur, ressource, m);
    return true;
  });
}

bool SupprimerRelationsTableaux(const TypeTableIndices& matieres, TypeTableIndices& ressources) {
  if (matieres.NombreElements == 0 || ressources.NombreElements == 0) return true;
  // With 3 subjects and 2 resources, up to 6 triples are searched under the teacher kind and those
  // held are deleted, so a class in the list loses nothing. The copy is needed because the
  // caller's list is emptied before the loop.
  const std::vector<Cardinal> liste = NumerosDe(ressources);
  TableIndVider(ressources);
  TEmpilementTraitement traitement(CM_SUPPRIMER_RELATIONS_TABMATIERES_TABRESSOURCES);
  TGardePosition gardeRessources(UniteRessources);
  TraiterSousAttente(liste, [&](Cardinal r) {
    if (Ressources() && XiLire(Ressources(), r)) SupprimerRelationsTableauMatieres(matieres, r);
    return true;
  });
  return true;
}

void SupprimerRelationsMatieresDeRessource(Cardinal ressource) {
  // The kind is read from the resource itself, so this must run before the resource is deleted.
  if (!RRM() || !EstRessourceExistante(ressource)) return;
  const Byte genre = GenreDeRessource(ressource);
  // The subjects are gathered first, so that no relation is deleted while the walk is under way.
  TEnsembleNumeros matieres;
  PourChaqueMatiereDeRessource(genre, ressource, [&](Cardinal m) {
    TableIndAjouter(m, matieres);
    return false;
  });
  if (genre == GenreProfesseur) {
    // A list of its own is needed because SupprimerRelationsTableaux empties the one it is given.
    TEnsembleNumeros seule(std::vector<Cardinal>{ressource});
    SupprimerRelationsTableaux(matieres, seule);
  } else {
    // The teachers' deletion leaves other kinds alone; a class or part that
    // goes must not leave relations naming it.
    TEmpilementTraitement traitement(CM_SUPPRIMER_RELATIONS_TABMATIERES_TABRESSOURCES);
    for (Cardinal i = 0; i < matieres.NombreElements; ++i) SupprimerRelationGenre(genre, ressource, matieres.Elements[i]);
  }
}

// --- walks --------------------------------------------------------------------------------

bool PourChaqueMatiereDeRessource(Byte genre, Cardinal ressource, const TRoutineMatiere& routine) {
  if (!RRM()) return false;
  TGardeMatiere garde;
  // The start sets two key fields and the condition tests the same two, so the walk covers one run
  // of the index. With (0, 5, 2), (0, 5, 8) and (0, 6, 1) held as kind, resource and subject,
  // resource 5 of kind 0 gives subjects 2 and 8, and the walk stops at resource 6.
  return UniteRelationsRessourceMatiere.PourChaqueDepuis(
      IndexRelationsRessourceMatiere::GenreRessourceMatiere,
      [&] {
        RRM()->Genre = genre;
        RRM()->Ressource = ressource;
      },
      [&] { return RRM()->Genre == genre && RRM()->Ressource == ressource; },
      [&] {
        // Copied first, as the routine may change the current relation. The result of the read
        // below is not tested: a subject number that cannot be read is still given to the routine.
        const Cardinal m = RRM()->Matiere;
        LireMatiere(m);
        return routine(m);
      });
}

bool PourChaqueMatiereDeRessourceCourante(const TRoutineMatiere& routine) {
  const Cardinal r = UniteRessources.Courant();
  if (r == 0) return false;
  return PourChaqueMatiereDeRessource(Ressources()->Genre, r, routine);
}

bool PourChaqueRessourceDeMatiere(Cardinal matiere, const TRoutineRessourceMatiere& routine) {
  if (!RRM()) return false;
  TGardePosition gardeRessources(UniteRessources);
  // No kind is asked for, so teachers, classes and parts all come, grouped by kind and then by
  // resource. A caller that wants teachers alone must test the kind itself.
  return UniteRelationsRessourceMatiere.PourChaqueDepuis(
      IndexRelationsRessourceMatiere::MatiereGenreRessource, [&] { RRM()->Matiere = matiere; },
      [&] { return RRM()->Matiere == matiere; },
      [&] {
        const Cardinal r = RRM()->Ressource;
        if (Ressources()) XiLire(Ressources(), r);
        return routine(r);
      });
}

bool PourChaqueRessourceDeMatiereCourante(const TRoutineRessourceMatiere& routine) {
  const Cardinal m = MatiereCourante();
  // Walking with 0 would find the relations whose subject could not be found at load, so no
  // current subject means no walk.
  if (m == 0) return false;
  return PourChaqueRessourceDeMatiere(m, routine);
}
