/*
 * Decides who may use a protected room and keeps the entries that grant it, each tying a resource
 * to a user code or a profile name. Stored entries hold the resource's network number, while
 * records in memory hold its record number, so the conversions go through the resource table both
 * ways. Most operations work on the current record of that table and of the entry table, so
 * position guards surround the lookups that move them. Access checks end in AccesSalleAutorise,
 * which tries the cheap grants before it searches the entries.
 */
#include "data/resources/SupProtections.h"

#include <cstring>

#include "data/resources/PileTraitements.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/NetHooks.h"
#include "netlib/NetXi.h"
#include "platform/ByteOrder.h"

TUniteTable<TFicheProtectionRessource> UniteProtectionsRessource("SupProtectionRessource", NT_RRU);

THook<bool(const TypeDomaineHebdomadaire&, const std::function<bool(Cardinal)>&)> ParcourirRessourcesDuCoursHook;

namespace {

// The order matters: DeclarerTableProtectionsRessource takes rank 0 as the 12-byte layout and
// picks its reader from that.
const TDispositionStockee Dispositions[] = {
    {{3, 0, 4, 0}, 3, 12},
    {{0, 0, 0, 0}, 0, 44},
};

TFicheProtectionRessource* F() { return ProtectionsRessource(); }

std::string Couper(const std::string& texte, std::size_t maximum) {
  return texte.size() > maximum ? texte.substr(0, maximum) : texte;
}

// Fills the record of a stored entry; the resource must exist (an entry
// without its resource is refused, so that none is ever kept).
bool RemplirDepuisStocke(const Byte* s, TFicheProtectionRessource& f, Integer numero, Byte typeEntree,
                         const Byte* nom, Integer maximumNom) {
  if (!Ressources()) return false;
  TGardePosition garde(UniteRessources);
  const Integer adresse = GetLEInt32(s + 4);
  if (!AllerRessourceNumeroReseau(adresse)) return RefuserReferenceIntrouvable(".RES", adresse);
  // Clears the whole record first, so bytes after a short name hold no leftovers.
  std::memset(static_cast<void*>(&f), 0, sizeof f);
  f.Adresse = numero;
  f.Genre = s[0];
  f.Ressource = XiNumeroCourant(Ressources());
  f.TypeEntree = typeEntree;
  CopierChaineCourte(f.Nom, 32, nom, maximumNom);
  return true;
}

}  // namespace

std::span<const TDispositionStockee> DispositionsProtection() { return Dispositions; }

void CreerTableProtectionsRessource() {
  using F = TFicheProtectionRessource;
  // Kind and resource lead the Entree key, so one resource's entries lie side by side;
  // PourChaqueProtectionDeRessourceCourante relies on this to stop at the first foreign entry.
  UniteProtectionsRessource.CreerTable({
      {IndexProtections::Entree, IndexUnique,
       {Cle(&F::Genre), Cle(&F::Ressource), Cle(&F::TypeEntree), Cle(&F::Nom)}},
      {IndexProtections::Adresse, IndexAvecDoublons, {Cle(&F::Adresse)}},
  });
}

void LibererTableProtectionsRessource() { UniteProtectionsRessource.LibererTable(); }

// This layout has no type byte: the name starts at offset 8, and its length byte plus 3 characters
// fill the 12 bytes. Such entries are therefore read as user entries.
bool ConvertirProtectionLuAvant304(const Byte* s, TFicheProtectionRessource& f, Integer numero) {
  return RemplirDepuisStocke(s, f, numero, EntreeUtilisateur, s + 8, 3);
}

bool ConvertirProtectionLu(const Byte* s, TFicheProtectionRessource& f, Integer numero) {
  return RemplirDepuisStocke(s, f, numero, s[8], s + 9, 32);
}

// The type is at 8, the name's length at 9 and its characters at 10 to 41; the memset leaves bytes
// 1 to 3, 42 and 43 at zero.
void ConvertirProtectionEcrit(const TFicheProtectionRessource& f, Byte* s) {
  std::memset(s, 0, 44);
  s[0] = f.Genre;
  PutLEInt32(s + 4, NumeroReseauRessource(f.Ressource));
  s[8] = f.TypeEntree;
  CopierChaineCourte(s + 9, 32, f.Nom, 32);
}

void DeclarerTableProtectionsRessource() {
  // Depends on VersionBaseOuverte, which must be set before this call.
  const std::size_t rang = ChoisirDisposition(Dispositions, VersionBaseOuverte);
  TProceduresNetXi p = UniteProtectionsRessource.Conversions(
      rang == 0 ? ConvertirProtectionLuAvant304 : ConvertirProtectionLu, ConvertirProtectionEcrit);
  p.AllerAAdresse = AllerProtectionParIdentifiant;
  UniteProtectionsRessource.Declarer(Dispositions, rang, ".RRU", p);
}

void InitialiserProtectionRessource() { UniteProtectionsRessource.ViderTampon(); }
void SauverPointeurProtectionRessource() { UniteProtectionsRessource.SauverPointeur(); }
void RestaurerPointeurProtectionRessource() { UniteProtectionsRessource.RestaurerPointeur(); }

bool AllerProtectionParIdentifiant(Integer adresse) {
  if (!F()) return false;
  // Searched without reading back: the buffer stays as searched when absent.
  F()->Adresse = adresse;
  XiChercher(F(), IndexProtections::Adresse);
  return XiStatut == 1;
}

// Adds no entry; a new base starts without any grant.
void CreerProtectionsRessourceParDefaut() {
  TEmpilementTraitement traitement(CM_CREER_PROTECTIONS_RESSOURCE_PAR_DEFAUT);
}
void ApresChargementProtections() { CreerProtectionsRessourceParDefaut(); }

bool CreerProtectionRessource(Cardinal ressource, Byte typeEntree, const std::string& nom) {
  if (!F() || !Ressources()) return false;
  TEmpilementTraitement traitement(CM_CREER_PROTECTION_RESSOURCE);
  UniteProtectionsRessource.ViderTampon();
  Byte genre = 0;
  {
    // The kind is read from the resource itself, so the key agrees with what later searches build
    // from the current resource.
    TGardePosition garde(UniteRessources);
    if (!XiLire(Ressources(), ressource)) return false;
    genre = Ressources()->Genre;
  }
  F()->Genre = genre;
  F()->Ressource = ressource;
  F()->TypeEntree = typeEntree;
  // A 40-character name keeps its first 32; ExisteProtectionCourante cuts the same way, so the
  // full name still finds the entry.
  EcrireChaineCourte(F()->Nom, 32, Couper(nom, 32));
  return UniteProtectionsRessource.Ajouter();
}

bool SupprimerProtectionCourante() {
  if (!F() || XiNumeroCourant(F()) == 0) return false;
  TEmpilementTraitement traitement(CM_SUPPRIMER_PROTECTION_RESSOURCE);
  return UniteProtectionsRessource.Supprimer();
}

bool PourChaqueProtectionDeRessourceCourante(const std::function<bool(void*)>& routine, void* donnees) {
  if (!F() || !Ressources() || XiNumeroCourant(Ressources()) == 0) return false;
  // Copies keep the end test valid even if the routine moves the resource table.
  const Byte genre = Ressources()->Genre;
  const Cardinal ressource = XiNumeroCourant(Ressources());
  return UniteProtectionsRessource.PourChaqueDepuis(
      IndexProtections::Entree,
      [&] {
        F()->Genre = genre;
        F()->Ressource = ressource;
        // Type 0 with an empty name is the lowest key of the resource, so the walk starts before
        // its first entry, profiles ahead of users.
        F()->TypeEntree = 0;
        F()->Nom[0] = 0;
      },
      [&] { return F()->Genre == genre && F()->Ressource == ressource; }, [&] { return routine(donnees); });
}

// The resource must still be readable, so call this before deleting it. True means it was found,
// even with no entry to remove.
bool SupprimerProtectionsDeRessource(Cardinal ressource) {
  if (!F() || !Ressources()) return false;
  TEmpilementTraitement traitement(CM_SUPPRIMER_PROTECTIONS_DE_RESSOURCE);
  TGardePosition garde(UniteRessources);
  if (!XiLire(Ressources(), ressource)) return false;
  PourChaqueProtectionDeRessourceCourante(
      [](void*) {
        UniteProtectionsRessource.Supprimer();
        return false;
      },
      nullptr);
  return true;
}

bool ExisteProtectionCourante(Byte typeEntree, const std::string& nom) {
  if (!F() || !Ressources() || XiNumeroCourant(Ressources()) == 0) return false;
  return UniteProtectionsRessource.Chercher(IndexProtections::Entree, [&] {
    F()->Genre = Ressources()->Genre;
    F()->Ressource = XiNumeroCourant(Ressources());
    F()->TypeEntree = typeEntree;
    EcrireChaineCourte(F()->Nom, 32, Couper(nom, 32));
  });
}

// Acts on the current resource; without one, or for anything but a protected room, access is
// granted. Example: for user "ABC" with profile "P", neither administrator nor owner, the entry
// (user, "ABC") is sought first, then (profile, "P").
bool AccesSalleAutorise(Byte typeEntree, const std::string& nomDonne) {
  const TFicheRessource* r = Ressources();
  if (!r || XiNumeroCourant(Ressources()) == 0) return true;
  if (r->Genre != GenreSalle || r->Protection() == 0) return true;
  const std::string nom = Couper(nomDonne, 32);
  // Only user codes get these two grants; a profile whose name happened to equal the owner's code
  // must not pass as the owner.
  if (typeEntree == EntreeUtilisateur) {
    if (UtilisateurEstAdministrateurBaseCourante(nom)) return true;
    if (nom == LireChaineCourte(r->Proprietaire, 3)) return true;
  }
  if (!F()) return false;
  TGardePosition garde(UniteProtectionsRessource);
  if (ExisteProtectionCourante(typeEntree, nom)) return true;
  if (typeEntree != EntreeUtilisateur || !Utilisateurs) return false;
  // Declared outside the block so the name outlives the guards on the user and group tables.
  std::string profil;
  {
    TGardePosition gu(Utilisateurs);
    TGardePosition gg(GroupesUtilisateurs);
    if (ChercherUtilisateurParCode(nom) && ChercherProfilUtilisateurBase(Utilisateurs->Numero, NumeroBaseCourante))
      profil = GroupesUtilisateurs->Nom.Texte();
    else
      return false;
  }
  return ExisteProtectionCourante(EntreeProfil, profil);
}

bool RessourceInaccessible() { return !AccesSalleAutorise(EntreeUtilisateur, CodeUtilisateurConnecte); }

bool RessourceInaccessibleNumero(Cardinal ressource) {
  if (!Ressources()) return false;
  TGardePosition garde(UniteRessources);
  // A number that cannot be read is reported as not inaccessible, so it adds nothing to the count
  // below.
  if (!XiLire(Ressources(), ressource)) return false;
  return RessourceInaccessible();
}

// Repeated numbers count each time: {5, 5, 9} with only 5 closed gives 2.
Integer NombreRessourcesInaccessibles(const TypeTableIndices& ressources) {
  Integer n = 0;
  for (Cardinal i = 0; i < ressources.NombreElements; ++i)
    if (RessourceInaccessibleNumero(ressources.Elements[i])) ++n;
  return n;
}

bool CoursAvecRessourceInaccessible(const TypeDomaineHebdomadaire& semaines) {
  // Administrators pass without walking the course's resources; for others the walk stops at the
  // first closed room.
  if (ConnecteEstAdministrateur()) return false;
  return ParcourirRessourcesDuCoursHook(semaines, [](Cardinal r) { return RessourceInaccessibleNumero(r); });
}
