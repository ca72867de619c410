// The import error log, the line state and the readers shared by the import
// checks. The import reads its source twice with the same checks: the check
// pass records in the log what each cell would give (corrected, ignored, and
// why), the import pass reads each cell into its line value.
//
// Dates and decimal numbers are read with the fixed French settings
// (dd/mm/yyyy, ","), whatever the process locale.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "exchange/files/FichiersTexte.h"
#include "platform/SysUtils.h"

// ---------------------------------------------------------------- log

struct TEntreeErreurImport {
  std::uint32_t Ligne = 0;
  std::uint32_t Colonne = 0;
  bool LigneIgnoree = false;
  bool EnErreur = false;
  bool NonImporte = false;
  std::string TexteCellule;  // at most 255 characters
  std::string Message;       // action, CR LF, reason; at most 255 characters
};

// One entry per previewed cell, by line then column.
using TTableErreursImport = std::map<std::pair<std::uint32_t, std::uint32_t>, TEntreeErreurImport>;

// The log (none outside a check pass) and the entry being prepared.
TTableErreursImport* TableErreursImport();
void CreerTableErreursImport();
void LibererTableErreursImport();
void PreparerEntreeErreur(const std::string& texteCellule, std::int32_t ligne, int colonne, bool nonImporte);
void SignalerErreurChamp(const std::string& action, const std::string& motif);
void AjouterEntreeErreur();
void SignalerLigneIgnoree(std::int32_t ligne, const std::string& motif);
// The number of columns of the preview: the highest column logged.
extern int NbColonnesApercu;

// ---------------------------------------------------------------- line state

extern std::int32_t NumeroLigneImport;
extern std::uint8_t LigneImportIgnoree;
extern std::string MotifLigneIgnoree;
extern std::int32_t NbLignesIgnorees;
void PasserLigneSuivante();

// ---------------------------------------------------------------- readers

// 0 read as is, 1 shorter than the minimum (value unchanged), 2 cut to the
// maximum, 5 blanks removed at an end.
int LireTexteImport(const std::string& texte, bool rogner, int minimum, std::string& valeur, int maximum);
// As LireTexteImport, and 3 for an address without "@" or "." (unchanged).
int LireEMailImport(const std::string& texte, int minimum, std::string& valeur, int maximum);
// 0, 1 raised to the minimum, 2 lowered to the maximum, 3 not a number (unchanged).
int LireEntierBorne(const std::string& texte, std::int64_t minimum, std::int64_t maximum, std::int64_t& valeur);
int LireReelBorne(const std::string& texte, double& valeur, double minimum, double maximum);
// 3: not a date, the date becomes the default.
int LireDateImport(const std::string& texte, TDateTime& date, TDateTime minimum, TDateTime maximum, TDateTime defaut);

// The unit a duration is stored in.
enum TModeDureeImport { DureeEnMinutes = 0, DureeEnCentiemes = 1, DureeEnPlaces = 2 };
// "8", "1h30", "1:30", "1,5" ...: 0, 1 raised to the minimum, 2 lowered to
// the maximum, 3 malformed (the value keeps what was read before the
// fault), 4 not a whole number of places.
int LireDureeImport(const std::string& texte, int mode, std::int64_t minimum, std::int64_t& valeur,
                    std::int64_t maximum, int placesParHeure = 1);

// "<calendar>period": the calendar name (the first character skipped) and
// the period name, both trimmed; false without ">" or with an empty name.
bool SeparerCalendrierPeriode(const std::string& texte, std::string& calendrier, std::string& periode);
// Names of calendars and periods compare trimmed, letters a to z in capitals.
bool MemesNomsCalendrier(const std::string& a, const std::string& b);
// 0, 3 not a period of a known calendar, 5 blanks removed; the value is
// always the trimmed text. `periodeExiste` answers whether the calendar has
// that period.
int LirePeriodeCalendrierImport(
    const std::string& texte, bool rogner, std::string& valeur,
    const std::function<bool(const std::string& calendrier, const std::string& periode)>& periodeExiste);

// ---------------------------------------------------------------- checks

// The values of the line being read, one per check, set back to these
// line-start values at each line start (the values of the checks still to
// come join them).
struct TypeValeursLigneImport {
  std::string CodeMatiere;
  std::string MotDePasse;
  std::int64_t Apport = 0;             // hundredths of an hour
  std::int64_t Ponderation = 36000;    // units of 1/36000
  std::int64_t PonderationT2 = 36000;
};
extern TypeValeursLigneImport ValeursLigneImport;

// The cell text of a password as the log keeps it and the preview shows it:
// the teachers list's mask, never the clear text.
std::string MasqueMotDePasseImport(const std::string& texte);

void NoterColonneNonDefinie(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
                            bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportCodeMatiere(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
                               bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportMotDePasseProfesseur(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur,
                                        int aDecimales, bool& aContinuer, std::string& aTexte, bool& aEcrire);
// A teacher's contribution: a duration of at most the places of a week (of
// 52 weeks when the base counts services per year), read in minutes in both
// passes and kept in hundredths of an hour.
void VerifierImportApportProfesseur(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur,
                                    int aDecimales, bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportPonderationCours(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur,
                                    int aDecimales, bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportPonderationT2Cours(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur,
                                      int aDecimales, bool& aContinuer, std::string& aTexte, bool& aEcrire);
