// Walks over the resource table and the list routines the screens hand to
// them.
#include <cstring>

#include "containers/EnsembleNumeros.h"
#include "containers/TableauIndices.h"
#include "data/resources/SupRessource.h"
#include "database/ComparaisonsCles.h"

namespace {

// The walk of index `index` from the first record whose key is not below
// the key `preparer` puts in the (zeroed) buffer, while `garder` holds.
bool Depuis(Integer index, const std::function<void(TFicheRessource&)>& preparer,
            const std::function<bool(const TFicheRessource&)>& garder, const TRoutineRessource& routine) {
  // Without a record buffer the answer is false, the same as a walk that ran to its end without
  // being stopped.
  if (!Ressources()) return false;
  return UniteRessources.PourChaqueDepuis(
      index, [&] { preparer(*Ressources()); }, [&] { return garder(*Ressources()); }, routine);
}

// Every record in record-number order that passes `filtre`.
bool Filtre(const std::function<bool(const TFicheRessource&)>& filtre, const TRoutineRessource& routine) {
  if (!Ressources()) return false;
  // A record that fails the filter makes the lambda answer false, which means "go on", so only the
  // routine itself can stop the walk by answering true.
  return UniteRessources.PourChaque([&] { return filtre(*Ressources()) && routine(); });
}

// The teachers in GenrePartitionNom order that pass `filtre`.
bool Professeurs(const std::function<bool(const TFicheRessource&)>& filtre, const TRoutineRessource& routine) {
  // Only the kind is set in the key, the rest stays zero, so the walk starts at the first teacher
  // and ends at the first record of another kind. The filter sits in the routine and not in the
  // stop condition: a teacher who fails it has to be passed over, not to end the walk.
  return Depuis(
      IndexRessources::GenrePartitionNom, [](TFicheRessource& f) { f.Genre = GenreProfesseur; },
      [](const TFicheRessource& f) { return f.Genre == GenreProfesseur; },
      [&] { return filtre(*Ressources()) && routine(); });
}

// Short strings equal under the index's comparison (locale, case ignored).
bool Egal(const Byte* champ, Integer taille, const std::string& texte) {
  // A short string has a length byte in front, so a field of `taille` bytes holds taille - 1
  // characters (17 bytes for a 16-character code). The text is put in the same form before the two
  // are compared.
  Byte autre[256];
  EcrireChaineCourte(autre, taille - 1, texte);
  return ComparerChaineCourte(champ, autre, taille) == 0;
}

// Visits a collected list of record numbers, each read current; the
// position is kept.
bool Visiter(const TypeTableIndices& numeros, const TRoutineRessource& routine) {
  if (!Ressources()) return false;
  TGardePosition garde(UniteRessources);
  for (Cardinal i = 0; i < numeros.NombreElements; ++i) {
    // A number whose record can't be read is passed over without calling the routine. The first
    // true answer ends the visit, and the guard puts the former record back on that path too.
    if (XiLire(Ressources(), numeros.Elements[i]) && routine()) return true;
  }
  return false;
}

Cardinal Courant() { return UniteRessources.Courant(); }

}  // namespace

bool PourChaqueRessource(const TRoutineRessource& routine) { return UniteRessources.PourChaque(routine); }

// The key holds the kind alone, so every resource of the kind is visited in GenreNom order. The
// lambdas take `genre` by value and stay valid for the whole walk.
bool PourChaqueRessourceDeGenre(TGenreRessource genre, const TRoutineRessource& routine) {
  return Depuis(
      IndexRessources::GenreNom, [genre](TFicheRessource& f) { f.Genre = genre; },
      [genre](const TFicheRessource& f) { return f.Genre == genre; }, routine);
}

// The form for callers that have a plain function and a data pointer instead of a closure. A null
// function answers false without any walk.
bool PourChaqueRessourceSelonExtraction(TGenreRessource genre, bool (*routine)(void* donnees), void* donnees) {
  if (!routine) return false;
  return PourChaqueRessourceDeGenre(genre, [routine, donnees] { return routine(donnees); });
}

// Counts by walking: the routine answers false each time so that the walk reaches the last
// resource of the kind. The cost grows with the number of resources, so keep it out of inner
// loops.
Integer NombreRessourcesGenre(TGenreRessource genre) {
  Integer n = 0;
  PourChaqueRessourceDeGenre(genre, [&n] {
    ++n;
    return false;
  });
  return n;
}

// The list is emptied before the checks, so a number that is no existing class gives an empty list
// and not what the caller had in it.
void EnsemblePartiesDeClasse(Cardinal classe, TypeTableIndices& parties) {
  TableIndVider(parties);
  if (GenreDeRessource(classe) != GenreClasse || !EstRessourceExistante(classe)) return;
  ReferencesRessource.RessourcesPortees(classe, parties);
}

bool PourChaquePartieDeClasse(TGenreRessource genrePartie, Cardinal classe, const TRoutineRessource& routine) {
  // Only the two kinds of class parts are accepted; any other kind answers false before a list is
  // built.
  if (genrePartie != GenrePartieTD && genrePartie != GenrePartieOption) return false;
  TEnsembleNumeros portees;
  EnsemblePartiesDeClasse(classe, portees);
  TEnsembleNumeros parties;
  // The parts of the class come mixed, so those of the wanted kind are copied to a second list.
  // The routine runs only once that list is complete, which leaves it free to move the current
  // record or change the parts.
  for (Cardinal i = 0; i < portees.NombreElements; ++i) {
    if (GenreDeRessource(portees.Elements[i]) == genrePartie) TableIndAjouter(portees.Elements[i], parties);
  }
  const bool arret = Visiter(parties, routine);
  return arret;
}

// Class 0 stands for the current resource. It is replaced by its number here, before any reading
// can move the current record.
bool PourChaquePartieTD(Cardinal classe, const TRoutineRessource& routine) {
  return PourChaquePartieDeClasse(GenrePartieTD, classe ? classe : Courant(), routine);
}

bool PourChaquePartieOption(Cardinal classe, const TRoutineRessource& routine) {
  return PourChaquePartieDeClasse(GenrePartieOption, classe ? classe : Courant(), routine);
}

bool PourChaqueProfesseurDeCivilite(Cardinal civilite, const TRoutineRessource& routine) {
  return Professeurs([civilite](const TFicheRessource& f) { return Cardinal(f.Civilite()) == civilite; }, routine);
}

bool PourChaqueProfesseurDeStatut(Cardinal statut, const TRoutineRessource& routine) {
  return Professeurs([statut](const TFicheRessource& f) { return Cardinal(f.Statut()) == statut; }, routine);
}

bool PourChaqueProfesseurDeVille(Cardinal ville, const TRoutineRessource& routine) {
  // This goes through the whole table, so the teachers come in record-number order, not in the
  // GenrePartitionNom order of the two walks above.
  return Filtre(
      [ville](const TFicheRessource& f) { return f.Genre == GenreProfesseur && Cardinal(f.Ville) == ville; },
      routine);
}

bool PourChaqueRessourceDeCalendrier(Cardinal calendrier, const TRoutineRessource& routine) {
  return Filtre(
      [calendrier](const TFicheRessource& f) {
        // The test relies on the numeric order of the kinds: every value from GenreClasse to
        // GenrePartieOption counts, so a kind inserted between them would be taken in as well. The
        // kind is tested first, so Calendrier() is read on those records only.
        return f.Genre >= GenreClasse && f.Genre <= GenrePartieOption && Cardinal(f.Calendrier()) == calendrier;
      },
      routine);
}

bool PourChaqueClasseDeCursus(Cardinal cursus, const TRoutineRessource& routine) {
  return Filtre(
      [cursus](const TFicheRessource& f) { return f.Genre == GenreClasse && Cardinal(f.Cursus()) == cursus; },
      routine);
}

// `site` is a record number of the sites table, not the stored identifier. With 0 the walk gives
// the rooms that have no site.
bool PourChaqueSalleDeSite(Integer site, const TRoutineRessource& routine) {
  return Filtre([site](const TFicheRessource& f) { return f.Genre == GenreSalle && f.Site() == site; }, routine);
}

// Each walks the range of an index that holds the key (kind and code, kind
// and first name), not the kind's resources.
bool PourChaqueRessourceCodeNom(TGenreRessource genre, const std::string& code, const std::string& nom,
                                const TRoutineRessource& routine) {
  // With an empty code the key would match all the resources of the kind that have none, so
  // nothing is searched.
  if (code.empty()) return false;
  // The name is tested in the routine, not in the stop condition, as the range is bounded by kind
  // and code alone. If "A1" is the code of both Dupont and Martin, a search for Martin passes over
  // Dupont and goes on, where a stop condition would have ended there.
  return Depuis(
      IndexRessources::GenreCode,
      [&](TFicheRessource& f) {
        f.Genre = genre;
        EcrireChaineCourte(f.Code, 16, code);
      },
      [&](const TFicheRessource& f) { return f.Genre == genre && Egal(f.Code, 17, code); },
      [&] { return Egal(Ressources()->Nom, 31, nom) && routine(); });
}

bool PourChaqueProfesseurNomPrenom(TGenreRessource genre, const std::string& nom, const std::string& prenom,
                                   const TRoutineRessource& routine) {
  // An empty first name finds nothing. The kind is the one the caller gives: the walk itself does
  // not limit it to teachers.
  if (prenom.empty()) return false;
  return Depuis(
      IndexRessources::GenrePrenom,
      [&](TFicheRessource& f) {
        f.Genre = genre;
        EcrireChaineCourte(f.Prenom, 30, prenom);
        EcrireChaineCourte(f.Nom, 30, nom);
      },
      [&](const TFicheRessource& f) {
        return f.Genre == genre && Egal(f.Prenom, 31, prenom) && Egal(f.Nom, 31, nom);
      },
      routine);
}

// The routine answers true at once, so the first match in index order is kept when several
// resources share code and name. 0 means none was found.
Cardinal RessourceCodeNom(TGenreRessource genre, const std::string& code, const std::string& nom) {
  Cardinal r = 0;
  PourChaqueRessourceCodeNom(genre, code, nom, [&r] {
    r = Courant();
    return true;
  });
  return r;
}

Cardinal ProfesseurNomPrenom(TGenreRessource genre, const std::string& nom, const std::string& prenom) {
  Cardinal r = 0;
  PourChaqueProfesseurNomPrenom(genre, nom, prenom, [&r] {
    r = Courant();
    return true;
  });
  return r;
}

// --- list routines ------------------------------------------------------------------------

TRoutineRessource AjouterRessourceATable(TypeTableIndices& liste) {
  // The closure holds a reference, so the list must outlive every walk the routine is given to. It
  // answers false so that the walk collects all its records; the other list routines follow the
  // same two rules.
  return [&liste] {
    TableIndAjouter(Courant(), liste);
    return false;
  };
}

// Same collection, but each number is inserted at its sorted place, so the list must already be
// sorted when the walk begins.
TRoutineRessource AjouterRessourceATableTrie(TypeTableIndices& liste) {
  return [&liste] {
    TableIndInsererTrie(Courant(), liste);
    return false;
  };
}

TRoutineRessource AjouterClasseOuPartieATable(TypeTableIndices& liste) {
  return [&liste] {
    const Byte g = Ressources()->Genre;
    // Records of other kinds are ignored without stopping the walk, so the routine can be given to
    // a walk over mixed kinds. The range again depends on the numeric order of the kinds.
    if (g >= GenreClasse && g <= GenrePartieOption) TableIndInsererTrie(Courant(), liste);
    return false;
  };
}

TRoutineRessource AjouterGroupeATable(TypeTableIndices& liste) {
  return [&liste] {
    if (Ressources()->Genre == GenreGroupe) TableIndInsererTrie(Courant(), liste);
    return false;
  };
}

TRoutineRessource AjouterRessourceATableauIndices(TTableauIndices& liste) {
  return [&liste] {
    liste.AjouterTrie(Courant());
    return false;
  };
}

TRoutineRessource AjouterPositionRessource(TypeTableIndices& positions) {
  return [&positions] {
    // What is stored is the record's position in the GenrePartitionNom index, not its number.
    // Positions shift when resources are added, deleted or renamed, so such a list is good only
    // while the index stays unchanged.
    TableIndInsererTrie(XiPositionDeFiche(Ressources(), Courant(), IndexRessources::GenrePartitionNom), positions);
    return false;
  };
}

TRoutineRessource RetirerPositionRessource(TypeTableIndices& positions) {
  return [&positions] {
    // The position has to be computed on the same index as in AjouterPositionRessource, or another
    // entry would be taken out.
    TableIndSupprimer(XiPositionDeFiche(Ressources(), Courant(), IndexRessources::GenrePartitionNom), positions);
    return false;
  };
}

void RetirerRessourcesAutresGenres(TGenreRessource genre, TypeTableIndices& liste) {
  // Positions count from 1 while Elements counts from 0, hence i - 1. The loop goes backwards
  // because a removal shifts the entries after it: going forwards, removing position 2 would bring
  // the third entry there and the next step would miss it. An empty list never enters the loop.
  for (Cardinal i = liste.NombreElements; i >= 1; --i) {
    const Cardinal n = liste.Elements[i - 1];
    // Existence is tested first, so numbers of deleted resources leave the list as well.
    if (!EstRessourceExistante(n) || GenreDeRessource(n) != genre) TableIndSupprimerALaPosition(i, liste);
  }
}

bool EstRessourceDansTableau(const TypeTableIndices& liste) {
  Cardinal position = 0;
  // The list may be in any order, so the search is the unsorted one. Without a current resource
  // the answer is false, even if the list contains 0.
  return Courant() != 0 && TableIndChercherNonTrie(Courant(), liste, position);
}

// The rank counts from 1 among the parts of the same kind and partition, in index order; 0 means
// that the current record is no part. If the partition holds records 12, 7 and 9 in that order and
// 7 is current, the answer is 2.
Integer RangPartieDansPartition() {
  const TFicheRessource* f = Ressources();
  if (!f || Courant() == 0 || (f->Genre != GenrePartieTD && f->Genre != GenrePartieOption)) return 0;
  // Number, kind and partition are copied before the walk, because `f` points to the record buffer
  // that the walk overwrites at each step.
  const Cardinal moi = Courant();
  const Byte genre = f->Genre;
  const Integer partition = f->Partition;
  Integer rang = 0;
  Integer trouve = 0;
  Depuis(
      IndexRessources::GenrePartitionNom,
      [genre, partition](TFicheRessource& c) {
        c.Genre = genre;
        c.Partition = partition;
      },
      [genre, partition](const TFicheRessource& c) { return c.Genre == genre && c.Partition == partition; },
      [&] {
        ++rang;
        if (Courant() == moi) trouve = rang;
        return trouve != 0;
      });
  return trouve;
}
