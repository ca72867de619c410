// The resource table (".RES"): teachers, groups, classes, the two kinds of
// class parts and rooms, all records of one table. Follows the common shape
// of data/resources/UniteTable.h; the stored layouts and their conversions
// are in RessourceDispositions.cpp.
#pragma once

#include <functional>
#include <span>
#include <string>

#include "data/resources/UniteTable.h"
#include "framework/Semaines.h"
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
  // The variant slots, by kind:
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
};

// The unit's table: `Ressources()` is the table variable (nil while the
// table does not exist).
extern TUniteTable<TFicheRessource> UniteRessources;
inline TFicheRessource* Ressources() { return UniteRessources.Fiche(); }
constexpr Integer TailleStockeeRessource = 560;
constexpr Integer NombreIndexRessources = 15;
// The identifier counter (one of the base's identifier counters).
extern Cardinal CompteurIdentifiantsRessources;

// What the resource conversions need of the tables that resources refer to,
// each answering a record number from a stored address (0 when none has it)
// and back (0 when the record does not exist). The tables' units fill these
// as they are created; until then nothing is found and the defaults apply.
struct TReferencesRessource {
  std::function<Cardinal(Integer adresse)> Civilite, Statut, Calendrier, Cursus, Ville;
  std::function<Integer(Cardinal numero)> AdresseCivilite, AdresseStatut, AdresseCalendrier, AdresseCursus,
      AdresseVille;
  // The status whose T2/T1 ratio (ten-thousandths) is nearest; 0 when none.
  std::function<Cardinal(Integer rapport)> StatutDeRapport;
  // The default status (layouts that store none).
  std::function<Cardinal()> StatutParDefaut;
  // From a status and a T1 quota: T2 (T2ProportionnelStatut) and the T1
  // maxima per week and per cycle (layouts that store none).
  std::function<void(Cardinal statut, Integer t1, Integer& t2, Integer& maxSemaine, Integer& maxCycle)>
      ValeursStatut;
  // The sites: a site from its stored identifier (mode 2: the default site
  // for an unknown one), and a site's identifier.
  std::function<Integer(Integer identifiant)> SiteDIdentifiant;
  std::function<Integer(Integer site)> IdentifiantSite;
  std::function<Integer()> SiteParDefaut;
  // Whether the base manages its classes by students (older layouts).
  std::function<bool()> GestionParEleves;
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
bool AllerRessource(TGenreRessource genre, const std::string& code, const std::string& nom,
                    const std::string& prenom);
bool AllerPartie(TGenreRessource genre, const std::string& code, const std::string& nom, Integer partition);
bool AllerRessourceParIdentifiant(Cardinal identifiant);
bool AllerRessourceNumeroReseau(Integer adresse);
bool AllerRessourceSansNom(TGenreRessource genre);  // does not read back

// Answers that keep the current record.
Byte GenreDeRessource(Cardinal numero);
Integer NumeroReseauRessource(Cardinal numero);
bool EstRessourceExistante(Cardinal numero);

// Walks (the routine answers true to stop).
bool PourChaqueRessource(const std::function<bool()>& routine);
bool PourChaqueRessourceDeGenre(TGenreRessource genre, const std::function<bool()>& routine);
Integer NombreRessourcesGenre(TGenreRessource genre);

// Text fields of the current record.
std::string NomRessourceCourante();
std::string PrenomRessourceCourante();
std::string CodeRessourceCourante();

// --- stored layouts (RessourceDispositions.cpp) ------------------------------------------

// The layouts by base version, oldest first, the current one last.
std::span<const TDispositionStockee> DispositionsRessource();
// Read conversion of layout `rang` of DispositionsRessource(); write
// conversion of the current layout. Both follow TProcConvertion.
bool LireRessourceStockee(std::size_t rang, const Byte* stocke, TFicheRessource& fiche, Integer numero);
bool EcrireRessourceStockee(const TFicheRessource& fiche, Byte* stocke, Integer numero);
// Splits an old-layout teacher name ("DUPONT-MARTIN Jean Paul") into the
// surname and first name (the password is left empty, never the name).
void SeparerNomProfesseur(const std::string& texte, std::string& nom, std::string& prenom);
