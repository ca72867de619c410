// Each user's reduction of the lists: the visibility preferences by owner
// (profiles and users), one visibility value per student and one per
// resource. The three tables are plain record-store tables kept in the
// user's settings file, not in the base: they signal no change, but every
// change marks the session modified.
//
// Stream form of each table's part inside the user's settings block, from
// the block versions below on: the record count (32-bit), the record size
// (32-bit: 12 for preferences, 8 otherwise), then the records in index 1
// order, little-endian, field by field. Older blocks hold no part.
#pragma once

#include <functional>
#include <string>

#include "netlib/NetHooks.h"
#include "platform/Hook.h"
#include "platform/Types.h"

class TStream;

// --- records ---

struct TFichePreferenceVisibilite {
  Byte Genre;        // 0 profile, 1 user
  Byte Reserve1[3];
  Cardinal Numero;   // the profile's or user's number in the users base
  Byte Visible;      // records of that owner shown by default
  Byte Reserve2[3];
};
constexpr Byte PreferenceProfil = 0;
constexpr Byte PreferenceUtilisateur = 1;

struct TFicheVisibiliteEleve {
  Cardinal Identifiant;  // the student's identifier
  Byte Visible;
  Byte Reserve[3];
};

struct TFicheVisibiliteRessource {
  Cardinal Identifiant;  // the resource's identifier
  Byte Genre;            // TGenreRessource
  Byte Visible;
  Byte Reserve[2];
};

constexpr Integer TaillePreferenceVisibilite = 12;
constexpr Integer TailleVisibiliteEleve = 8;
constexpr Integer TailleVisibiliteRessource = 8;

// The table variables (nil while the tables do not exist).
extern TFichePreferenceVisibilite* PreferencesVisibilite;
extern TFicheVisibiliteEleve* VisibilitesEleves;
extern TFicheVisibiliteRessource* VisibilitesRessources;

// --- settings stream ---

// The version of the user's settings block being read (set by the session
// before reading). The parts carry their header from 3.1.14.0 on (3.1.99.0
// for the students); the default is newer than both.
extern TypeVersionBase VersionReglagesUtilisateur;
bool ReglagesAvecVisibilites(const TypeVersionBase& version);
bool ReglagesAvecVisibilitesEleves(const TypeVersionBase& version);
// The text of the last refused part (empty after a good reading).
std::string ErreurLectureVisibilites();

// The user's list-reduction preference. Unset: off.
extern THook<bool()> FiltrageVisibiliteHook;
bool FiltrageVisibiliteActif();

// --- preferences ---
void CreerTablePreferencesVisibilite();
void LibererTablePreferencesVisibilite();
void InitialiserPreferenceVisibilite();
void SauverPointeurPreferenceVisibilite();
void RestaurerPointeurPreferenceVisibilite();
// Reading: a header when the settings version has one (the count read then
// replaces `nombre`), else `nombre` records (0: nothing). Only records whose
// owner, student or resource exists are kept. A record size other than the
// expected one, a count larger than the stream holds, or a short read
// answers false (records already read stay).
bool LirePreferencesVisibilite(TStream& flux, Integer nombre);
bool EcrirePreferencesVisibilite(TStream& flux);
// Kind 1: the users table's current user; kind 0: the current profile.
bool AllerPreferenceVisibilite(Byte genre);
bool CreerPreferenceVisibilite(Byte genre, Cardinal numero, Byte valeur);
bool ModifierPreferenceVisibilite(Byte valeur);
bool SupprimerPreferenceVisibilite(Byte genre);
// After the users base and the base are open: every profile and the
// supervisor get a preference; by default a user sees his own profile's and
// the supervisor's records, and a user without a profile sees everything.
void InitialiserPreferencesVisibilite();
// The default visibility of a record owned by `proprietaire` (a user code).
Byte VisibiliteParDefautProprietaire(const std::string& proprietaire);

// --- students (for the students table's current record) ---
void CreerTableVisibiliteEleves();
void LibererTableVisibiliteEleves();
void InitialiserVisibiliteEleve();
void SauverPointeurVisibiliteEleve();
void RestaurerPointeurVisibiliteEleve();
// Keeps the students' visibility record over a scope, however it is left.
class TGardeVisibiliteEleve {
 public:
  TGardeVisibiliteEleve() { SauverPointeurVisibiliteEleve(); }
  ~TGardeVisibiliteEleve() { RestaurerPointeurVisibiliteEleve(); }
  TGardeVisibiliteEleve(const TGardeVisibiliteEleve&) = delete;
  TGardeVisibiliteEleve& operator=(const TGardeVisibiliteEleve&) = delete;
};
bool LireVisibiliteEleves(TStream& flux, Integer nombre);
bool EcrireVisibiliteEleves(TStream& flux);
bool AllerVisibiliteEleveCourant();
bool AllerVisibiliteEleve(Cardinal eleve);
bool CreerVisibiliteEleve(Cardinal eleve, Byte valeur);
bool VisibiliteParDefautEleveCourant();
bool ModifierVisibiliteEleve(Byte valeur);
void ModifierVisibiliteTousEleves(Byte valeur);
void ModifierVisibiliteElevesDuProfil(Byte valeur, const std::string& profil);
void ModifierVisibiliteElevesDuUtilisateur(Byte valeur, const std::string& code);
bool SupprimerVisibiliteEleveCourant();
Byte VisibiliteEleveCourant();
// The walker routine: the visible byte of the current student.
bool ActualiserVisibleEleve(bool reduction);
bool ExisteEleveInvisible();
void CreerVisibilitesEleves();

// --- resources (for the resource table's current record) ---
void CreerTableVisibiliteRessources();
void LibererTableVisibiliteRessources();
void InitialiserVisibiliteRessource();
void SauverPointeurVisibiliteRessource();
void RestaurerPointeurVisibiliteRessource();
bool LireVisibiliteRessources(TStream& flux, Integer nombre);
bool EcrireVisibiliteRessources(TStream& flux);
bool AllerVisibiliteRessourceCourante();
bool CreerVisibiliteRessource(Cardinal ressource, Byte valeur);
bool VisibiliteParDefautRessourceCourante();
// Refused in consultation mode (nothing is written).
bool ModifierVisibiliteRessource(Byte valeur);
void ModifierVisibiliteGenre(Byte genre, Byte valeur);
void ModifierVisibiliteRessourcesDuProfil(Byte valeur, const std::string& profil);
void ModifierVisibiliteRessourcesDuUtilisateur(Byte valeur, const std::string& code);
bool SupprimerVisibiliteRessourceCourante();
Byte VisibiliteRessourceCourante();
bool RessourceCouranteInvisible();
Byte VisibiliteRessource(Cardinal ressource);
void CreerVisibilitesRessources();
// With the reduction off every resource is shown; else the resource must be
// visible and, for a part, its class too.
bool EstRessourceCouranteAffichee();
bool EstRessourceAffichee(Cardinal ressource);
// The listed flag of the current relation line (kind 1, resource 1, kind 2,
// resource 2), rewritten without a change signal. A resource's own line and
// a line of a teacher, group or class: 1, or, with the reduction, as the
// resources are visible: a class by its group (a group's line) or itself; a
// part with its class (both when the class carries it) or by the group
// carrying it; a room by itself, a room group also when one of its rooms
// is visible; anything else by itself. A part or a room carrying another
// resource: 0. Answers false (a walk goes on).
bool ActualiserLigneListe(bool reduction);

// Fills the students' and resources' references (creation and deletion of
// a visibility record follow those tables) and the relations' reduction
// (the user's preference and the listed flag of a line).
void InstallerReferencesVisibilite();
