// The resource table (".RES"): teachers, groups, classes, the two kinds of
// class parts and rooms, all records of one table. Follows the common shape
// of data/resources/UniteTable.h; the stored layouts and their conversions
// are in RessourceDispositions.cpp.
#pragma once

#include <functional>
#include <span>
#include <string>

#include "containers/TableIndices.h"
#include "data/resources/UniteTable.h"
#include "framework/Semaines.h"
#include "platform/Hook.h"
#include "platform/Types.h"

enum TGenreRessource : Byte {
  GenreProfesseur = 0,
  GenreGroupe = 1,
  GenreClasse = 2,
  GenrePartieTD = 3,
  GenrePartieOption = 4,
  GenreSalle = 5,
  GenreEleve = 6,  // never a record of this table
};

// Texts are short strings: a length byte and at most the number of
// characters in the field's name comment.
struct TFicheRessource {
  Integer Adresse;                 // AdresseArticle
  Byte IdentifiantExterne[81];     // 80
  Byte Code[17];                   // 16
  Byte Nom[31];                    // 30
  Integer Partition;               // parts: partition of the class; 0 otherwise
  Integer Occupation;              // computed, not stored
  Integer AutreOccupation;         // computed, not stored
  Integer MaxJour;                 // places
  Integer MaxSemaine;              // places
  Integer EffectifSaisi;
  Integer EffectifCalcule;
  Byte Publiee;
  Byte HorsEnseignement;           // TD parts only
  TypeDomaineHebdomadaire SemainesModifiees;
  Byte Proprietaire[4];            // 3
  Cardinal Identifiant;
  Byte Genre;                      // TGenreRessource
  // The variant slots, whose meaning depends on the kind: read and write
  // them through the accessors below; the raw slots are for the stored
  // layout and for copies of every slot whatever the kind.
  //   A: teacher civility / room occurrences / group, class, part calendar
  //   B: teacher status / room protection byte / group, class, part curriculum
  //   C: teacher annual quota / room site / class links-follow-students byte
  Integer SlotA;
  Integer SlotB;
  Integer SlotC;
  Integer QuotaT1;
  Integer MaxT1Semaine;
  Integer MaxT1Cycle;
  Integer QuotaT2;
  Integer QuotaT3;
  Integer NombreMois;
  Integer QuotaMensuel;
  Byte ModeHeuresSup;
  Integer MinutesPonderees;        // computed, not stored
  Integer AutresMinutesPonderees;  // computed, not stored
  Byte MotDePasse[31];             // 30
  Byte Prenom[31];                 // 30
  Byte EMail[51];                  // 50
  Byte NomJeuneFille[31];          // 30
  Byte Adresse1[61];               // 60
  Byte Adresse2[61];               // 60
  Byte CodePostal[6];              // 5
  Integer Ville;                   // places table record number
  Byte Fixe[21];                   // 20
  Byte Portable[21];               // 20
  double Date;

  // Slot A.
  Integer Civilite() const { return SlotA; }     // teachers: civilities record number
  Integer Occurrences() const { return SlotA; }  // rooms: number of occurrences (> 1: a room group)
  Integer Calendrier() const { return SlotA; }   // groups, classes, parts: calendar record number
  void DefinirCivilite(Integer v) { SlotA = v; }     // teachers
  void DefinirOccurrences(Integer v) { SlotA = v; }  // rooms
  void DefinirCalendrier(Integer v) { SlotA = v; }   // groups, classes, parts
  // Slot B.
  Integer Statut() const { return SlotB; }      // teachers: statuses record number
  Integer Protection() const { return SlotB; }  // rooms: protection byte (0: not protected)
  Integer Cursus() const { return SlotB; }      // groups, classes, parts: curriculum record number
  void DefinirStatut(Integer v) { SlotB = v; }      // teachers
  void DefinirProtection(Integer v) { SlotB = v; }  // rooms
  void DefinirCursus(Integer v) { SlotB = v; }      // groups, classes, parts
  // Slot C.
  Integer QuotiteService() const { return SlotC; }    // teachers: annual service quota, in hundredths of an hour
  Integer Site() const { return SlotC; }              // rooms: sites record number
  Integer LiensSelonEleves() const { return SlotC; }  // classes: links follow the students (byte, 0: set by hand)
  void DefinirQuotiteService(Integer v) { SlotC = v; }    // teachers
  void DefinirSite(Integer v) { SlotC = v; }              // rooms
  void DefinirLiensSelonEleves(Integer v) { SlotC = v; }  // classes
};

// The unit's table: `Ressources()` is the table variable (nil while the
// table does not exist).
extern TUniteTable<TFicheRessource> UniteRessources;
inline TFicheRessource* Ressources() { return UniteRessources.Fiche(); }
constexpr Integer TailleStockeeRessource = 560;
struct IndexRessources {
  enum : Integer {
    GenrePartitionNom = 1,  // (kind, partition, name, first name, code), unique
    GenrePartitionCode = 2,  // (kind, partition, code, name)
    Adresse = 3,
    GenrePrenom = 4,  // (kind, first name, name)
    GenreEMail = 5,
    Identifiant = 6,  // unique
    Nom = 7,
    PartitionNom = 8,
    GenreNom = 9,
    GenreAdresse = 10,
    Genre = 11,
    GenreCode = 12,
    IdentifiantExterne = 13,
    GenreIdentifiantExterne = 14,
    Proprietaire = 15,
  };
};
// The identifier counter (one of the base's identifier counters).
extern Cardinal CompteurIdentifiantsRessources;

// What the resource conversions need of the tables that resources refer to,
// each answering a record number from a stored address (0 when none has it)
// and back (0 when the record does not exist). The tables' units fill these
// as they are created; until then nothing is found and the defaults apply.
struct TReferencesRessource {
  THook<Cardinal(Integer adresse)> Civilite, Statut, Calendrier, Cursus, Ville;
  THook<Integer(Cardinal numero)> AdresseCivilite, AdresseStatut, AdresseCalendrier, AdresseCursus,
      AdresseVille;
  // The status whose T2/T1 ratio (ten-thousandths) is nearest; 0 when none.
  THook<Cardinal(Integer rapport)> StatutDeRapport;
  // The default status (layouts that store none).
  THook<Cardinal()> StatutParDefaut;
  // From a status and a T1 quota: T2 (T2ProportionnelStatut) and the T1
  // maxima per week and per cycle (layouts that store none).
  THook<void(Cardinal statut, Integer t1, Integer& t2, Integer& maxSemaine, Integer& maxCycle)>
      ValeursStatut;
  // The sites: a site from its stored identifier (mode 2: the default site
  // for an unknown one), and a site's identifier.
  THook<Integer(Integer identifiant)> SiteDIdentifiant;
  THook<Integer(Integer site)> IdentifiantSite;
  THook<Integer()> SiteParDefaut;
  // Whether the base manages its classes by students (older layouts);
  // unset: the establishment setting.
  THook<bool()> GestionParEleves;

  // Relations between resources (filled by the relations unit):
  // the room group of a room (0 when none), and the record numbers of the
  // resources a class carries (its parts), sorted.
  THook<Cardinal(Cardinal salle)> GroupeDeSalle;
  THook<void(Cardinal classe, TypeTableIndices& portees)> RessourcesPortees;
  // The pending-update list of resources (after every applied or signalled
  // change of a resource).
  THook<void(Cardinal ressource)> AjouterRessourceMAJ;
  // The resources' visibility records (per-user settings): the record of a
  // resource about to be deleted is removed, a created one gets its default.
  THook<void(Cardinal identifiant)> SupprimerVisibiliteRessource;
  THook<void(Cardinal identifiant)> VisibiliteParDefautRessource;
  // Whether the verification of the base is running (the framework's).
  THook<bool()> VerificationEnCours;
};
extern TReferencesRessource ReferencesRessource;

// --- the table routines -----------------------------------------------------------------

// Zero-fills the buffer and sets the defaults of a new record of a kind.
void InitialiserRessource(TGenreRessource genre, Integer effectif);
void LibererTableRessources();
void CreerTableRessources();
// Declares ".RES" with the layout of the open base's version.
void DeclarerTableRessources();
void SauverPointeurRessource();
void RestaurerPointeurRessource();
// The nameless model resource of each kind 0 to 5 (a kind that has one is
// refused by the unique index).
void CreerRessourcesParDefaut();

// Lookups (found: XiStatut 1; when not found the former current record is
// read back).
// GenrePartitionNom, partition 0; the first name counts for teachers only.
bool AllerRessource(TGenreRessource genre, const std::string& code, const std::string& nom,
                    const std::string& prenom);
// GenrePartitionNom with a partition, first name empty.
bool AllerPartie(TGenreRessource genre, const std::string& code, const std::string& nom, Integer partition);
bool AllerRessourceCodeNom(TGenreRessource genre, const std::string& code, const std::string& nom);
bool AllerRessourcePrenomNom(TGenreRessource genre, const std::string& prenom, const std::string& nom);
bool AllerRessourceParIdentifiant(Cardinal identifiant);
bool AllerRessourceNumeroReseau(Integer adresse);  // the library's go-to-address
bool AllerRessourceGenreNumeroReseau(TGenreRessource genre, Integer adresse);
bool AllerRessourceIdentifiantExterne(TGenreRessource genre, const std::string& identifiant);
// Leaves current the first resource of the kind in name order, or the next
// kind's first when the kind has none (never reads back; callers test the
// kind). Answers whether a resource of that kind is current.
bool AllerPremiereRessourceDeGenre(TGenreRessource genre);
bool AllerRessourceSansNom(TGenreRessource genre);  // does not read back

// Answers that keep the current record (a missing record gives 0 / false).
Byte GenreDeRessource(Cardinal numero);
Byte LireGenreRessource(Cardinal numero);
Integer PartitionDeRessource(Cardinal numero);
Integer NumeroReseauRessource(Cardinal numero);
// The resource of kind 0, 2, 3 or 4 with that address; 0 for another kind
// or when none has it.
Cardinal RessourceDeNumeroReseau(Integer adresse, TGenreRessource genre);
// The kind's model resource (empty name); 0 when none.
Cardinal RessourceSansNomDeGenre(TGenreRessource genre);
bool EstRessourceExistante(Cardinal numero);
bool EstSalleMultiple();  // current: a room with more than one occurrence
bool EstSalleMultipleNumero(Cardinal numero);
bool EstSalleSimple();    // current: a room with exactly one occurrence
bool EstSalleSimpleDansGroupe();  // a simple room that belongs to a room group
bool RessourcePubliee();
// No class, TD part or option part holds that external identifier.
bool EstIdentifiantExterneLibre(const std::string& identifiant);
// The current resource is a model: kind 0 to 5, empty code and name; while
// the base is verified, also the first such record of its kind.
bool EstRessourceSansNom();
// A room's site (a simple room in a room group takes the group's); 0 for
// other kinds or a missing record.
Integer SiteDeSalle();
Integer SiteDeSalleNumero(Cardinal numero);

// Walks (the routine answers true to stop; the position is kept; the next
// record is fetched before the call, so the routine may delete its record).
using TRoutineRessource = std::function<bool()>;
bool PourChaqueRessource(const TRoutineRessource& routine);
// The kind's resources in name order.
bool PourChaqueRessourceDeGenre(TGenreRessource genre, const TRoutineRessource& routine);
bool PourChaqueRessourceSelonExtraction(TGenreRessource genre, bool (*routine)(void* donnees), void* donnees);
Integer NombreRessourcesGenre(TGenreRessource genre);
// The parts of kind 3 or 4 carried by a class, collected first; nothing for
// another kind or when the record is not a class.
bool PourChaquePartieDeClasse(TGenreRessource genrePartie, Cardinal classe, const TRoutineRessource& routine);
bool PourChaquePartieTD(Cardinal classe, const TRoutineRessource& routine);
bool PourChaquePartieOption(Cardinal classe, const TRoutineRessource& routine);
// Teachers (in GenrePartitionNom order) of a civility, of a status, of a town
// (record numbers of those tables; callers pass their current record).
bool PourChaqueProfesseurDeCivilite(Cardinal civilite, const TRoutineRessource& routine);
bool PourChaqueProfesseurDeStatut(Cardinal statut, const TRoutineRessource& routine);
bool PourChaqueProfesseurDeVille(Cardinal ville, const TRoutineRessource& routine);
// Classes and parts (kinds 2 to 4) of a calendar; classes of a curriculum;
// rooms of a site.
bool PourChaqueRessourceDeCalendrier(Cardinal calendrier, const TRoutineRessource& routine);
bool PourChaqueClasseDeCursus(Cardinal cursus, const TRoutineRessource& routine);
bool PourChaqueSalleDeSite(Integer site, const TRoutineRessource& routine);
// Resources of a kind with a non-empty code equal to both texts; with a
// non-empty first name equal to both texts (case ignored). Each walks only
// the resources of that code, or first name and name, through their index;
// the two lookups answer the first one met (0 when none).
bool PourChaqueRessourceCodeNom(TGenreRessource genre, const std::string& code, const std::string& nom,
                                const TRoutineRessource& routine);
bool PourChaqueProfesseurNomPrenom(TGenreRessource genre, const std::string& nom, const std::string& prenom,
                                   const TRoutineRessource& routine);
Cardinal RessourceCodeNom(TGenreRessource genre, const std::string& code, const std::string& nom);
Cardinal ProfesseurNomPrenom(TGenreRessource genre, const std::string& nom, const std::string& prenom);
// The resources carried by a class (sorted; empty for another kind).
void EnsemblePartiesDeClasse(Cardinal classe, TypeTableIndices& parties);

// List routines for the screens: routines to hand to the walks, each
// acting on the current record.
TRoutineRessource AjouterRessourceATable(TypeTableIndices& liste);       // unsorted
TRoutineRessource AjouterRessourceATableTrie(TypeTableIndices& liste);   // sorted
TRoutineRessource AjouterClasseOuPartieATable(TypeTableIndices& liste);  // kinds 2 to 4, sorted
TRoutineRessource AjouterGroupeATable(TypeTableIndices& liste);          // kind 1, sorted
TRoutineRessource AjouterRessourceATableauIndices(class TTableauIndices& liste);  // sorted
// Adds or removes the current record's position in GenrePartitionNom.
TRoutineRessource AjouterPositionRessource(TypeTableIndices& positions);
TRoutineRessource RetirerPositionRessource(TypeTableIndices& positions);
// Removes from a list the resources of any other kind (and the missing ones).
void RetirerRessourcesAutresGenres(TGenreRessource genre, TypeTableIndices& liste);
bool EstRessourceDansTableau(const TypeTableIndices& liste);
// For a part, its 1-based rank among the parts of its partition in GenrePartitionNom
// order; 0 for other kinds.
Integer RangPartieDansPartition();

// Text fields of the current record.
std::string NomRessourceCourante();
std::string PrenomRessourceCourante();
std::string CodeRessourceCourante();

// --- stored layouts (RessourceDispositions.cpp) ------------------------------------------

// The layouts by base version, oldest first, the current one last.
std::span<const TDispositionStockee> DispositionsRessource();
// Read conversion of layout `rang` of DispositionsRessource(); write
// conversion of the current layout. Both follow TProcConvertion. A stored
// value that no conversion can take (an old layout's ratio too large to
// scale) raises EReadError, which refuses the file.
bool LireRessourceStockee(std::size_t rang, const Byte* stocke, TFicheRessource& fiche, Integer numero);
bool EcrireRessourceStockee(const TFicheRessource& fiche, Byte* stocke);
// Splits an old-layout teacher name ("DUPONT-MARTIN Jean Paul") into the
// surname and first name (the password is left empty, never the name).
void SeparerNomProfesseur(const std::string& texte, std::string& nom, std::string& prenom);
