// The base preferences block: the whole content of a base's control file.
// It carries the base's version, the grid's dimensions and hour labels, the
// working days, the base parameters (TParametresBase), the establishment
// settings, the half-board settings, the last verification, the record
// counters of the tables and the sites' parameters.
//
//   EcrirePreferencesBase(flux);              // the current layout (6.0.7)
//   if (!LirePreferencesBase(flux)) ...       // every layout since 2.0
//
// Layout (little-endian): a 64-byte header of 16-bit words (version,
// grid, working days, establishment switches), then the teachers' service
// values, the first date and locked weeks, the last verification, 18 bytes
// of hour labels per place of the day, 42 counters, and the settings that
// follow in SupParametresPreferences.cpp's writer, in the order it writes
// them. Texts are a 32-bit length and their bytes; the establishment name a
// length byte and 255 bytes.
//
// What the block holds that no data unit keeps is in BlocPreferencesBase;
// the application's grid and half-board settings read it from there.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "netlib/NetHooks.h"
#include "platform/Hook.h"
#include "platform/Streams.h"
#include "platform/Types.h"

// The layout the writer produces.
extern const TypeVersionBase VersionPreferencesCourante;  // 6.0.7, build 2

constexpr Integer TailleEntetePreferences = 64;
constexpr Integer NombreCompteursBase = 42;
constexpr Integer MaxPlacesParJour = 145;  // room of the hour-label arrays
// Counters of the tables that number their records.
constexpr Integer CompteurEleves = 7;
constexpr Integer CompteurMatieres = 11;
constexpr Integer CompteurSites = 15;
constexpr Integer CompteurTrajets = 16;
constexpr Integer CompteurRessources = 17;
constexpr Integer CompteurPartitions = 18;
constexpr Integer CompteurMemosCours = 24;
constexpr Integer CompteurPublications = 38;

// One hour label of the grid: at most 6 characters ("08h00"), shown on the
// screen grids, shown on printouts.
struct TLibelleHeure {
  std::string Texte;
  bool Ecran = false;
  bool Impression = false;
  bool operator==(const TLibelleHeure&) const = default;
};

struct TEtatVerificationBase {
  TDateTime DerniereVerification = 0;  // 0 when none
  TDateTime DerniereReparation = 0;
  Word ErreursCours = 0;
  Word ErreursRessources = 0;
  // The anomalies held against no course or resource at that repair: kept
  // for the run only, the stored block having no room for them (its two
  // counters are followed at once by the hour labels).
  Word ErreursAutres = 0;
  bool operator==(const TEtatVerificationBase&) const = default;
};

struct TDemiPensionBase {
  bool Active = false;
  Word PremierePlace = 0;
  Word DernierePlace = 0;
  Word DureeService = 0;  // in places
  Byte GenresRessources = 29;
  bool operator==(const TDemiPensionBase&) const = default;
};

struct TBlocPreferencesBase {
  TypeVersionBase Version;  // as read; the writer writes VersionPreferencesCourante
  Integer PlacesParJour = 20;
  Integer HeuresParJour = 10;
  TDemiPensionBase DemiPension;
  bool RecalculEffectifs = true;
  Word ValeurAffichageAncienne = 0;  // copied into old per-user settings
  TEtatVerificationBase Verification;
  // Start and end label of each place of the day (PlacesParJour entries).
  std::vector<TLibelleHeure> LibellesDebut, LibellesFin;
  // The last number given by each numbered table; the students', sites',
  // travels' and resources' counters live in their units and are copied
  // in and out by the reader and the writer.
  std::array<Cardinal, NombreCompteursBase> Compteurs{};

  // Read from a block older than the current layout (the base is then
  // converted when it is saved).
  bool AncienFormat() const;
  Integer PlacesParHeure() const { return HeuresParJour > 0 ? PlacesParJour / HeuresParJour : 0; }
  // The grid's days are the base's working days (NombreJoursOuvresGlobal):
  // a week has PlacesParJour places per working day, and that number of
  // places is also the no-place value. The block stores the count in its
  // header; older blocks hold 7 there whatever their working days, which the
  // reader accepts and leaves aside.
  static Integer JoursParSemaine();
  Integer PlacesSemaine() const { return PlacesParJour * JoursParSemaine(); }
  Integer DernierePlaceSemaine() const { return PlacesSemaine() - 1; }
  Integer MotsEnsemblePlaces() const { return PlacesSemaine() / 32 + 1; }
};
extern TBlocPreferencesBase BlocPreferencesBase;

// What the block asks of the layers above. Defaults: the version goes to
// VersionBaseOuverte; every base's files are present; the base file's name
// is unknown (the web root file's default is then "index.html").
struct TServicesPreferencesBase {
  // The base's version changes (the library declares its tables again).
  // Default: the open base's version record takes it.
  THook<void(const TypeVersionBase& version)> ChangerVersion{
      [](const TypeVersionBase& version) { VersionBaseOuverte = version; }};
  // Whether the base may be opened with the files it has for `version`
  // (the library asks the user when some are missing); false refuses it.
  // Default: true.
  THook<bool(const TypeVersionBase& version)> FichiersPresents{[](const TypeVersionBase&) { return true; }};
};
extern TServicesPreferencesBase ServicesPreferencesBase;

// Writes the block at the stream's position in the current layout; the
// base's version becomes the current one first.
void EcrirePreferencesBase(TStream& flux);

// Reads the block at the stream's position and applies it to the base
// parameters, the establishment settings, the sites' parameters, the
// counters and BlocPreferencesBase. Answers false when the base must not be
// opened: LectureInterrompue is then set with RaisonLectureInterrompue (3: a
// newer program's base, 4: a version 1 base, 6: the user was told, for an
// empty or damaged block). A truncated or inconsistent block is refused
// with a message naming what was missing, never applied in part silently.
bool LirePreferencesBase(TStream& flux);

// Working days stored before 4.0.99: bit n meant day n + 1.
Byte ConvertirJoursOuvresAnciens(Byte stocke);
