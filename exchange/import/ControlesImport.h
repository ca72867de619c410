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
#include <vector>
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

// The log's stored entry: a record of the record store (524 bytes), texts
// as a length byte and at most 255 characters. Index 1: (line, column),
// unique.
struct TFicheErreurImport {
  std::uint32_t Ligne;
  std::uint32_t Colonne;
  std::uint8_t LigneIgnoree;
  std::uint8_t EnErreur;
  std::uint8_t NonImporte;
  std::uint8_t TexteCellule[256];
  std::uint8_t Message[256];
};
static_assert(sizeof(TFicheErreurImport) == 524, "an entry of the import log is 524 bytes");

// The log's record table (nullptr outside a check pass), and the entry being
// prepared.
TFicheErreurImport* TableErreursImport();
void CreerTableErreursImport();
void LibererTableErreursImport();
void PreparerEntreeErreur(const std::string& texteCellule, std::int32_t ligne, int colonne, bool nonImporte);
void SignalerErreurChamp(const std::string& action, const std::string& motif);
void AjouterEntreeErreur();
void SignalerLigneIgnoree(std::int32_t ligne, const std::string& motif);
// Reading the log: an entry (false when none), every entry in index order,
// the last one (false when the log is empty or missing).
bool LireEntreeErreur(std::uint32_t ligne, std::uint32_t colonne, TEntreeErreurImport& entree);
TEntreeErreurImport EntreeErreur(std::uint32_t ligne, std::uint32_t colonne);  // blank when none
std::vector<TEntreeErreurImport> EntreesErreurImport();
bool DerniereEntreeErreur(TEntreeErreurImport& entree);
// The number of columns of the preview: the highest column logged.
extern int NbColonnesApercu;

// The progress window of a pass without a line limit: shown with a text
// (through the data layer's wait window hook), moved to a position out of a
// maximum (nothing when none is shown), closed.
// With `interruption`, the window offers the user to stop the pass, and
// InterruptionDemandee answers whether the user asked it (false when no
// window is shown).
void AfficherFenetreProgression(const std::string& texte, bool interruption = false);
bool InterruptionDemandee();
void AvancerFenetreProgression(std::int64_t position, std::int64_t maximum);
void FermerFenetreProgression();

// ---------------------------------------------------------------- line state

extern std::int32_t NumeroLigneImport;
extern std::uint8_t LigneImportIgnoree;
extern std::string MotifLigneIgnoree;
extern std::int32_t NbLignesIgnorees;
// The lines an import pass left out, in the order read: the line of the
// source (from 1, a header line counted) and the reason, translated.
struct TLigneIgnoreeImport {
  std::int32_t Ligne = 0;
  std::string Motif;
};
extern std::vector<TLigneIgnoreeImport> LignesIgnoreesImport;
// The next line; the progress window moves to the component's reading
// position.
void PasserLigneSuivante(const TOWKFichierImport* fichier = nullptr);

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
// The same against the calendars of the base.
int LirePeriodeCalendrierImport(const std::string& texte, bool rogner, std::string& valeur);
// A week set written as inside "[...]" ("1..3,5"), in the user's week
// numbering (calendar weeks or weeks of the year from the base's first
// date): 0, 3 no week, 5 blanks removed; the value is always the trimmed
// text.
int LireDomaineImport(const std::string& texte, bool rogner, std::string& valeur);

// ---------------------------------------------------------------- checks

// The values of the line being read, one per check, set back to these
// line-start values at each line start (the values of the checks still to
// come join them).
struct TypeValeursLigneImport {
  std::string CodeMatiere;
  std::string MotDePasse;
  std::string MemoCours;  // a "§" of the file is a line break
  std::string IdentMatiere;
  std::string LibelleMatiere;
  std::string FamilleMatiere;
  std::string LibelleLongMatiere;
  std::string IdentRessource;
  std::string CodeRessource;
  std::string NomRessource;
  std::string NomJeuneFille;
  std::string FamilleRessource;
  std::string Civilite;
  std::string Prenom;
  std::string Adresse1;
  std::string Adresse2;
  std::string CodePostal;
  std::string Ville;
  std::string TelFixe;
  std::string TelPortable;
  std::string MatieresProfesseur;
  std::string CodesMatieresProfesseur;
  std::string IdentsMatieresProfesseur;
  std::string LibelleLongDiplome;
  std::string IdentEtudiant;
  std::string IdentDiplomeEtudiant;
  std::string NomEtudiant;
  std::string NomJeuneFilleEtudiant;
  std::string PrenomEtudiant;
  std::string SexeEtudiant;
  std::string NumeroNationalEtudiant;
  std::string EMailEtudiant;
  std::string RedoublantEtudiant;
  std::string NationaliteEtudiant;
  std::string LieuNaissanceEtudiant;
  std::string DiplomeEtudiant;
  std::string CodeDiplomeEtudiant;
  std::string Adresse1Etudiant;
  std::string Adresse2Etudiant;
  std::string CodePostalEtudiant;
  std::string VilleEtudiant;
  std::string TelFixeEtudiant;
  std::string TelPortableEtudiant;
  std::string CursusEtudiant;
  std::string ModaliteAdmissionEtudiant;
  std::string FamilleEtudiant;
  std::string LibelleLongSalle;
  std::string SiteSalle;
  std::string TypologieCours;
  std::string CodesEnseignantsCours;
  std::string NomsEnseignantsCours;
  std::string PrenomsEnseignantsCours;
  std::string CodesSallesCours;
  std::string CodesDiplomesCours;
  std::string LibellesDiplomesCours;
  std::string SallesCours;
  std::string IdentMatiereCours;
  std::string IdentsProfesseursCours;
  std::string IdentsDiplomesCours;
  std::string IdentsSallesCours;
  std::string SiteCours;
  std::string NomPartition1;
  std::string CodePartie1;
  std::string NomPartie1;
  std::string NomPartition2;
  std::string CodePartie2;
  std::string NomPartie2;
  std::string IdentDiplomeLien;
  std::string IdentPartie1;
  std::string IdentPartie2;
  std::string CodeCursus;
  std::string NomCursus;
  std::string CodeModule;
  std::string NomModule;
  std::string TypeModule;
  std::string CursusDiplome, CalendrierDiplome;      // names
  std::string DomaineCours, PeriodeCalendrierCours;  // "1..3,5"; "<calendar>period"
  std::int64_t Apport = 0;             // hundredths of an hour
  std::int64_t MaxJournalierMatiere = 0, MaxHebdomadaireMatiere = 0;      // places
  std::int64_t MaxJournalierRessource = 0, MaxHebdomadaireRessource = 0;  // places
  std::int64_t Effectif = 0, NombreOccurrences = 0, NombreSeances = 0, EffectifCours = 0;
  std::int64_t DureeCours = 0;   // places
  std::int64_t DureeModule = 0;  // hundredths of an hour
  std::string EMail;
  std::string ProprietaireSalle, ProprietaireCours;  // user codes
  TDateTime DateNaissance = 0, DateNaissanceEtudiant = 0;
  std::int64_t Ponderation = 36000;    // units of 1/36000
  std::int64_t PonderationT2 = 36000;
};
extern TypeValeursLigneImport ValeursLigneImport;
// The line start: every value back to its line-start value (the owners to
// the connected user's code, the sex to "M", the course duration to the
// duration of the course typology "Cours", 0 without one), and the line no
// longer ignored.
void InitialiserValeursLigneImport();

// The password is read in the import pass only for a user who administers
// the current base.
// The cell text of a password as the log keeps it and the preview shows it:
// the teachers list's mask, never the clear text.
std::string MasqueMotDePasseImport(const std::string& texte);

void NoterColonneNonDefinie(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
                            bool& aContinuer, std::string& aTexte, bool& aEcrire);
// The columns a pass reads at most. The cells of a line beyond them are not
// read: the check pass logs them once, at the column after the last, as
// one cell not imported that says how many there are.
constexpr int ColonnesImportMax = 256;
void NoterCellulesEnTrop(std::int32_t nombre);
void VerifierImportCodeMatiere(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
                               bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportMotDePasseProfesseur(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur,
                                        int aDecimales, bool& aContinuer, std::string& aTexte, bool& aEcrire);
// The text checks: the cell read into its value, trimmed and cut to the
// field's length (and the memo's "§" turned into line breaks).
void VerifierImportMemoCours(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
                             bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportIdentMatiere(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
    bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportLibelleMatiere(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
    bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportFamilleMatiere(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
    bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportLibelleLongMatiere(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
    bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportIdentRessource(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
    bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportCodeRessource(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
    bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportCodeDiplome(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
    bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportNomRessource(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
    bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportNomDiplome(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
    bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportNomJeuneFilleProfesseur(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
    bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportFamilleRessource(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
    bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportCiviliteProfesseur(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
    bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportPrenomProfesseur(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
    bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportAdresse1Professeur(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
    bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportAdresse2Professeur(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
    bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportCodePostalProfesseur(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
    bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportVilleProfesseur(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
    bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportTelFixeProfesseur(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
    bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportTelPortableProfesseur(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
    bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportMatieresProfesseur(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
    bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportCodesMatieresProfesseur(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
    bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportIdentsMatieresProfesseur(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
    bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportLibelleLongDiplome(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
    bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportIdentEtudiant(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
    bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportIdentDiplomeEtudiant(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
    bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportNomEtudiant(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
    bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportNomJeuneFilleEtudiant(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
    bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportPrenomEtudiant(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
    bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportSexeEtudiant(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
    bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportNumeroNationalEtudiant(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
    bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportEMailEtudiant(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
    bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportRedoublantEtudiant(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
    bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportNationaliteEtudiant(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
    bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportLieuNaissanceEtudiant(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
    bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportDiplomeEtudiant(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
    bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportCodeDiplomeEtudiant(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
    bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportAdresse1Etudiant(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
    bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportAdresse2Etudiant(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
    bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportCodePostalEtudiant(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
    bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportVilleEtudiant(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
    bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportTelFixeEtudiant(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
    bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportTelPortableEtudiant(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
    bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportCursusEtudiant(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
    bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportModaliteAdmissionEtudiant(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
    bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportFamilleEtudiant(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
    bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportLibelleLongSalle(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
    bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportSiteSalle(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
    bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportTypologieCours(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
    bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportCodeEnseignantCours(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
    bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportNomEnseignantCours(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
    bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportPrenomEnseignantCours(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
    bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportCodeSalleCours(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
    bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportCodeDiplomeCours(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
    bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportLibelleDiplomeCours(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
    bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportSalleCours(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
    bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportIdentMatiereCours(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
    bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportIdentProfesseurCours(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
    bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportIdentDiplomeCours(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
    bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportIdentSalleCours(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
    bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportSiteCours(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
    bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportNomPartition1(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
    bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportCodePartie1(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
    bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportNomPartie1(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
    bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportNomPartition2(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
    bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportCodePartie2(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
    bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportNomPartie2(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
    bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportIdentDiplomeLien(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
    bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportIdentPartie1(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
    bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportIdentPartie2(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
    bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportCodeCursus(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
    bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportNomCursus(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
    bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportCodeModule(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
    bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportNomModule(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
    bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportTypeModule(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
    bool& aContinuer, std::string& aTexte, bool& aEcrire);

// The checks of numbers, durations (in the base's places), addresses and
// dates.
void VerifierImportMaxJournalierMatiere(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
    bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportMaxHebdomadaireMatiere(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
    bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportMaxJournalierRessource(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
    bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportMaxHebdomadaireRessource(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
    bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportEffectif(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
    bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportEMailProfesseur(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
    bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportDateNaissanceProfesseur(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
    bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportDateNaissanceEtudiant(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
    bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportNombreOccurrencesSalle(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
    bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportDureeCours(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
    bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportDureeCumuleeCours(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
    bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportNombreSeancesCours(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
    bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportEffectifCours(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
    bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportDureeModule(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
    bool& aContinuer, std::string& aTexte, bool& aEcrire);

// Owners: a user code of at most 3 characters. Only a user who administers
// the base imports another user's code; the others import their own.
void VerifierImportProprietaireSalle(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur,
                                     int aDecimales, bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportProprietaireCours(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur,
                                     int aDecimales, bool& aContinuer, std::string& aTexte, bool& aEcrire);

// A diploma's curriculum and calendar, by name (at most 30 characters): the
// check pass reports a name the base does not know (a calendar named as the
// default calendar is known).
void VerifierImportCursusDiplome(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
                                 bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportCalendrierDiplome(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur,
                                     int aDecimales, bool& aContinuer, std::string& aTexte, bool& aEcrire);
// A course's weeks and calendar period: a text that gives no week, or names
// no period of a known calendar, is reported ignored.
void VerifierImportDomaineCours(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales,
                                bool& aContinuer, std::string& aTexte, bool& aEcrire);
void VerifierImportPeriodeCalendrierCours(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur,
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
