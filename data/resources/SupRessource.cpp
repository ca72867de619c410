/*
 * Runs the resource table: it declares and creates the table with its indexes, seeks records by
 * key, and answers questions about a resource's kind, address, site or occurrences. One record
 * buffer, reached through Ressources(), serves both as the current record and as the search key,
 * so a lookup overwrites the fields it held. Lookups fill that buffer and then search an index;
 * the questions by record number wrap such moves so that the caller's position is kept. Changes to
 * a record pass through the two callbacks below, which reach other units through the hooks in
 * ReferencesRessource.
 */
#include "data/resources/SupRessource.h"

#include <cstring>

#include "data/resources/IdentitesEnregistrement.h"
#include "data/resources/PileTraitements.h"
#include "database/RecordStoreLectures.h"

TUniteTable<TFicheRessource> UniteRessources("SupRessource", NT_RES);
Cardinal CompteurIdentifiantsRessources = 0;
TReferencesRessource ReferencesRessource;

namespace {

// Before a change of the current resource is applied or signalled: a
// deleted resource loses its visibility record.
void AvantChangement(TypeGenreModif genre) {
  const TReferencesRessource& refs = ReferencesRessource;
  // The identifier is read from the buffer, so this has to run while the record to be deleted is
  // still current. An unset hook is skipped.
  if (genre == GM_Suppression && refs.SupprimerVisibiliteRessource && Ressources()) {
    refs.SupprimerVisibiliteRessource(Ressources()->Identifiant);
  }
}

// After: the resource joins the pending-update list; a created one gets its
// default visibility record.
void ApresChangement(TypeGenreModif genre) {
  const TReferencesRessource& refs = ReferencesRessource;
  if (!Ressources()) return;
  // This hook takes the record number, whereas the visibility hooks take the stored Identifiant;
  // the two are not interchangeable. Every kind of change is passed on here, deletions included.
  if (refs.AjouterRessourceMAJ) refs.AjouterRessourceMAJ(UniteRessources.Courant());
  if (genre == GM_Creation && refs.VisibiliteParDefautRessource) {
    refs.VisibiliteParDefautRessource(Ressources()->Identifiant);
  }
}

}  // namespace

void InitialiserRessource(TGenreRessource genre, Integer effectif) {
  TFicheRessource* f = Ressources();
  if (!f) return;
  // Clearing comes first, as it would wipe any value set before it. Fields not assigned below
  // therefore start at zero.
  UniteRessources.ViderTampon();
  f->Genre = genre;
  f->EffectifSaisi = effectif;
  f->Publiee = 1;
  f->NombreMois = 12;
  f->SemainesModifiees = TypeDomaineHebdomadaire::Intervalle(kPremiereSemaine, kDerniereSemaine);
}

void LibererTableRessources() { UniteRessources.LibererTable(); }

void CreerTableRessources() {
  using F = TFicheRessource;
  using I = IndexRessources;
  // The partition is compared as a signed number, except in PartitionNom.
  const TCleIndex genre = Cle(&F::Genre), partition = Cle(&F::Partition), nom = Cle(&F::Nom),
                  prenom = Cle(&F::Prenom), code = Cle(&F::Code);
  // The first index lets two resources share a kind and name as long as partition, first name or
  // code differs: two parts "G1" of partitions 4 and 7 can both exist. Indexes with duplicates may
  // hold several records for one key.
  UniteRessources.CreerTable({
      {I::GenrePartitionNom, IndexUnique, {genre, partition, nom, prenom, code}},
      {I::GenrePartitionCode, IndexAvecDoublons, {genre, partition, code, nom}},
      {I::Adresse, IndexAvecDoublons, {Cle(&F::Adresse)}},
      {I::GenrePrenom, IndexAvecDoublons, {genre, prenom, nom}},
      {I::GenreEMail, IndexAvecDoublons, {genre, Cle(&F::EMail)}},
      {I::Identifiant, IndexUnique, {Cle(&F::Identifiant)}},
      {I::Nom, IndexAvecDoublons, {nom}},
      {I::PartitionNom, IndexAvecDoublons, {Cle(&F::Partition, ComparerCardinal), nom}},
      {I::GenreNom, IndexAvecDoublons, {genre, nom}},
      {I::GenreAdresse, IndexAvecDoublons, {genre, Cle(&F::Adresse)}},
      {I::Genre, IndexAvecDoublons, {genre}},
      {I::GenreCode, IndexAvecDoublons, {genre, code}},
      {I::IdentifiantExterne, IndexAvecDoublons, {Cle(&F::IdentifiantExterne)}},
      {I::GenreIdentifiantExterne, IndexAvecDoublons, {genre, Cle(&F::IdentifiantExterne)}},
      {I::Proprietaire, IndexAvecDoublons, {Cle(&F::Proprietaire)}},
  });
}

void DeclarerTableRessources() {
  // The rank depends on the version of the open base, so that version must be known before this
  // call.
  const std::size_t rang = ChoisirDisposition(DispositionsRessource(), VersionBaseOuverte);
  // The rank is captured by value because the conversion is called after this function has
  // returned.
  TProceduresNetXi p = UniteRessources.Conversions(
      [rang](const Byte* s, TFicheRessource& f, Integer n) { return LireRessourceStockee(rang, s, f, n); },
      EcrireRessourceStockee);
  p.ApresChargement = [] { return CreerParDefautSaufFusion(CreerRessourcesParDefaut); };
  p.AllerAAdresse = AllerRessourceNumeroReseau;
  // Applied and signalled changes share the same two functions, so the visibility records and the
  // update list are handled alike on both paths.
  p.AvantApplication = [](const Byte*, void*, TypeGenreModif g) { AvantChangement(g); };
  p.AvantSignalement = [](TypeGenreModif g, Integer) { AvantChangement(g); };
  p.ApresApplication = [](const Byte*, void*, TypeGenreModif g) { ApresChangement(g); };
  p.ApresSignalement = [](TypeGenreModif g, Integer) { ApresChangement(g); };
  UniteRessources.Declarer(DispositionsRessource(), rang, ".RES", p);
}

void SauverPointeurRessource() { UniteRessources.SauverPointeur(); }
void RestaurerPointeurRessource() { UniteRessources.RestaurerPointeur(); }

void CreerRessourcesParDefaut() {
  if (!Ressources()) return;
  TEmpilementTraitement traitement(CM_CREER_RESSOURCES_PAR_DEFAUT);
  for (Integer g = GenreProfesseur; g <= GenreSalle; ++g) {
    InitialiserRessource(TGenreRessource(g), 0);
    // This must follow InitialiserRessource, which clears the slot. With 0 occurrences the room
    // would be neither simple nor multiple for EstSalleDe.
    if (g == GenreSalle) Ressources()->DefinirOccurrences(1);  // one occurrence
    // The counter holds the last identifier given and advances only when the record is added. From
    // 40, if the teacher model is refused and the group model accepted, the group gets 41 and no
    // number is lost.
    Ressources()->Identifiant = CompteurIdentifiantsRessources + 1;
    if (UniteRessources.Ajouter()) ++CompteurIdentifiantsRessources;
  }
}

namespace {

// Expects the table to exist, so callers test Ressources() first. Other key fields, such as the
// partition or first name, must be set after this call, since it clears them.
void PreparerCle(TGenreRessource genre, const std::string& code, const std::string& nom) {
  TFicheRessource* f = Ressources();
  // Without the clearing, the former record's partition or first name would stay in the key and
  // the search would miss.
  std::memset(static_cast<void*>(f), 0, sizeof *f);
  f->Genre = genre;
  EcrireChaineCourte(f->Code, 16, code);
  EcrireChaineCourte(f->Nom, 30, nom);
}

}  // namespace

bool AllerRessource(TGenreRessource genre, const std::string& code, const std::string& nom,
                    const std::string& prenom) {
  if (!Ressources()) return false;
  PreparerCle(genre, code, nom);
  // For other kinds the first name stays empty in the key: a class "6A" without code is sought as
  // (2, 0, "6A", "", "") whatever first name is passed.
  if (genre == GenreProfesseur) EcrireChaineCourte(Ressources()->Prenom, 30, prenom);
  return UniteRessources.Chercher(IndexRessources::GenrePartitionNom);
}

bool AllerPartie(TGenreRessource genre, const std::string& code, const std::string& nom, Integer partition) {
  if (!Ressources()) return false;
  PreparerCle(genre, code, nom);
  Ressources()->Partition = partition;
  return UniteRessources.Chercher(IndexRessources::GenrePartitionNom);
}

bool AllerRessourceParIdentifiant(Cardinal identifiant) {
  return UniteRessources.Chercher(IndexRessources::Identifiant, [=] { Ressources()->Identifiant = identifiant; });
}

bool AllerRessourceCodeNom(TGenreRessource genre, const std::string& code, const std::string& nom) {
  if (!Ressources()) return false;
  PreparerCle(genre, code, nom);
  // The partition is part of this index and stays 0 here, so a part with a non-zero partition is
  // not found.
  return UniteRessources.Chercher(IndexRessources::GenrePartitionCode);
}

bool AllerRessourcePrenomNom(TGenreRessource genre, const std::string& prenom, const std::string& nom) {
  if (!Ressources()) return false;
  PreparerCle(genre, "", nom);
  EcrireChaineCourte(Ressources()->Prenom, 30, prenom);
  return UniteRessources.Chercher(IndexRessources::GenrePrenom);
}

bool AllerRessourceNumeroReseau(Integer adresse) {
  return UniteRessources.AllerAAdresse(adresse, IndexRessources::Adresse);
}

bool AllerRessourceGenreNumeroReseau(TGenreRessource genre, Integer adresse) {
  if (!Ressources()) return false;
  PreparerCle(genre, "", "");
  Ressources()->Adresse = adresse;
  return UniteRessources.Chercher(IndexRessources::GenreAdresse);
}

bool AllerRessourceIdentifiantExterne(TGenreRessource genre, const std::string& identifiant) {
  if (!Ressources()) return false;
  PreparerCle(genre, "", "");
  EcrireChaineCourte(Ressources()->IdentifiantExterne, 80, identifiant);
  return UniteRessources.Chercher(IndexRessources::GenreIdentifiantExterne);
}

bool AllerPremiereRessourceDeGenre(TGenreRessource genre) {
  if (!Ressources()) return false;
  PreparerCle(genre, "", "");
  XiChercher(Ressources(), IndexRessources::GenreNom);
  // An empty name is the lowest key of the kind, so the search lands on its first record or on a
  // later kind's. A positive status accepts both, hence the test of the kind.
  return XiStatut > 0 && Ressources()->Genre == genre;
}

bool AllerRessourceSansNom(TGenreRessource genre) {
  if (!Ressources()) return false;
  PreparerCle(genre, "", "");
  XiChercher(Ressources(), IndexRessources::GenreNom);
  // Unlike the previous lookup, this one requires an exact match on kind and empty name. The code
  // is not tested, whereas EstRessourceSansNom requires it to be empty too.
  return XiStatut == XiStatutLu && Ressources()->Genre == genre && Ressources()->Nom[0] == 0;
}

Byte GenreDeRessource(Cardinal numero) {
  // The 0 given for a missing record is also the value of GenreProfesseur; use
  // EstRessourceExistante where the difference matters.
  return UniteRessources.SurNumero<Byte>(numero, 0, [] { return Ressources()->Genre; });
}

Byte LireGenreRessource(Cardinal numero) { return GenreDeRessource(numero); }

Integer PartitionDeRessource(Cardinal numero) {
  return UniteRessources.SurNumero<Integer>(numero, 0, [] { return Ressources()->Partition; });
}

// Read without moving the table: the save asks it for every link.
Integer NumeroReseauRessource(Cardinal numero) {
  if (TIdentitesEnregistrement::Actives() && Ressources())
    return TIdentitesEnregistrement::Ressources().Lire(Ressources(), &Ressources()->Adresse, numero);
  Integer adresse = 0;
  // The value is copied into the local variable, not the buffer, so the current record stays
  // intact. Record number 0 or an absent table leaves the answer at 0.
  if (numero != 0 && Ressources()) XiCopierChamp(Ressources(), numero, &Ressources()->Adresse, sizeof adresse, &adresse);
  return adresse;
}

bool EstRessourceExistante(Cardinal numero) { return UniteRessources.SurNumero(numero, false, [] { return true; }); }

Cardinal RessourceDeNumeroReseau(Integer adresse, TGenreRessource genre) {
  if (genre != GenreProfesseur && genre != GenreClasse && genre != GenrePartieTD && genre != GenrePartieOption) {
    return 0;
  }
  // Courant() has to be read inside the routine, before the former position is restored.
  return UniteRessources.SansBouger<Cardinal>(
      0, [=] { return AllerRessourceGenreNumeroReseau(genre, adresse) ? UniteRessources.Courant() : 0; });
}

Cardinal RessourceSansNomDeGenre(TGenreRessource genre) {
  return UniteRessources.SansBouger<Cardinal>(
      0, [genre] { return AllerRessourceSansNom(genre) ? UniteRessources.Courant() : 0; });
}

namespace {

bool EstSalleDe(const TFicheRessource& f, bool multiple) {
  // The kind is tested first because slot A means something else for other kinds: a teacher whose
  // civility is record 1 would otherwise pass for a simple room.
  return f.Genre == GenreSalle && (multiple ? f.Occurrences() > 1 : f.Occurrences() == 1);
}

Cardinal GroupeDe(Cardinal salle) {
  return salle != 0 ? ReferencesRessource.GroupeDeSalle(salle) : 0;
}

}  // namespace

// The test of the record number comes first, so the buffer is not dereferenced when there is no
// current record.
bool EstSalleMultiple() { return UniteRessources.Courant() != 0 && EstSalleDe(*Ressources(), true); }

bool EstSalleMultipleNumero(Cardinal numero) {
  return UniteRessources.SurNumero(numero, false, [] { return EstSalleDe(*Ressources(), true); });
}

bool EstSalleSimple() { return UniteRessources.Courant() != 0 && EstSalleDe(*Ressources(), false); }

bool EstSalleSimpleDansGroupe() { return EstSalleSimple() && GroupeDe(UniteRessources.Courant()) != 0; }

bool RessourcePubliee() { return Ressources() && Ressources()->Publiee != 0; }

bool EstIdentifiantExterneLibre(const std::string& identifiant) {
  // Any holder among these three kinds makes the identifier taken, even the record that was
  // current at the call. Teachers, groups and rooms are not looked at.
  return UniteRessources.SansBouger(true, [&] {
    bool libre = true;
    for (TGenreRessource g : {GenreClasse, GenrePartieTD, GenrePartieOption}) {
      if (AllerRessourceIdentifiantExterne(g, identifiant)) libre = false;
    }
    return libre;
  });
}

bool EstRessourceSansNom() {
  const TFicheRessource* f = Ressources();
  if (UniteRessources.Courant() == 0) return false;
  if (f->Genre > GenreSalle || f->Code[0] != 0 || f->Nom[0] != 0) return false;
  if (!ReferencesRessource.VerificationEnCours()) return true;
  // While the base is verified only the kind's first nameless record is the
  // model; a second one is an ordinary (faulty) record.
  const Cardinal moi = UniteRessources.Courant();
  // Number and kind are saved before the search, which overwrites the buffer that f points to.
  const TGenreRessource genre = TGenreRessource(f->Genre);
  TGardePosition garde(UniteRessources);
  // The answer is false only when the search stops on another record that is nameless and without
  // code. If records 12 and 30 both qualify and it stops on 12, then 12 is the model and 30 is
  // not.
  return !(AllerPremiereRessourceDeGenre(genre) && Ressources()->Code[0] == 0 && Ressources()->Nom[0] == 0 &&
           UniteRessources.Courant() != moi);
}

namespace {

Integer SiteDeFiche(const TFicheRessource& f, Cardinal numero) {
  if (f.Genre != GenreSalle) return 0;
  if (f.Occurrences() == 1) {
    if (const Cardinal groupe = GroupeDe(numero)) {
      // A room of site 2 in a group of site 5 answers 5; its own site is the fallback when the
      // group's record is missing.
      return UniteRessources.SurNumero(groupe, f.Site(), [] { return Ressources()->Site(); });
    }
  }
  return f.Site();
}

}  // namespace

Integer SiteDeSalle() {
  const Cardinal numero = UniteRessources.Courant();
  if (numero == 0) return 0;
  // The record is copied because looking up the group may move the table and change the buffer
  // while the room's fields are still needed.
  const TFicheRessource f = *Ressources();
  return SiteDeFiche(f, numero);
}

// SiteDeSalle works on the current record, which is the requested one during the call.
Integer SiteDeSalleNumero(Cardinal numero) { return UniteRessources.SurNumero(numero, 0, SiteDeSalle); }


// These three readers give an empty text when the table does not exist. The number is the field's
// capacity without its length byte, 30 for an array of 31.
std::string NomRessourceCourante() { return Ressources() ? LireChaineCourte(Ressources()->Nom, 30) : ""; }
std::string PrenomRessourceCourante() { return Ressources() ? LireChaineCourte(Ressources()->Prenom, 30) : ""; }
std::string CodeRessourceCourante() { return Ressources() ? LireChaineCourte(Ressources()->Code, 16) : ""; }
