// The export getters: one column function per exported field of the
// catalogue (exchange/catalogue/CatalogueDonnees.h), called by the export
// file component once per column of each line. A getter reads the current
// record of the kind being exported (made current by the export run, which
// also keeps the export cursor below) and writes its column's text; it
// never refuses a line nor stops the run, and a getter that reads another
// record puts the table's current record back.
//
// Numbers and durations are written with "," as the decimal mark (the dBase
// writer turns it into "." in a numeric field); durations are hours ":"
// minutes, or hours "," hundredths of an hour with `DureesEnDecimal`. In
// fixed-width text (`Type` FormatExportLargeurFixe) numbers and durations are right-aligned in a
// width of their own; the writer pads or cuts every column to its length.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "exchange/files/FichiersTexte.h"
#include "framework/Semaines.h"
#include "platform/Types.h"

// --- the export cursor --------------------------------------------------------------------------

struct TCurseurExport {
  // The catalogue kind being exported (DonneeMatieres ...), -1 when none.
  Integer Donnee = -1;
  // Rank of the record in the export (of the course for courses).
  Integer CompteurLignes = 0;
  // Index of the line under its record: the family (from 1), the member of
  // a group (0 on the group's line), the partition of a diploma, the
  // deployed resource of a course line (from 1).
  Integer IndiceSousLigne = 0;
  Integer IndiceFamilleDiplome = 0;  // a diploma line's family, from 1
  Integer IndicePartie = 0;          // a part within its partition, from 1
  Integer IndiceSeance = 0;          // a course line's session, from 1
  // The weeks of the course line: its weeks within the user period, or the
  // one week of its session.
  TypeDomaineHebdomadaire SemainesLigne{};
};
extern TCurseurExport CurseurExport;

// --- the preview table -------------------------------------------------------------------------

// The export screen's preview: a record table of 2504-byte records without
// index, one line each (a 32-bit length, then at most 2500 characters),
// walked by record number. The export run fills it in a preview; the screen
// creates it, shows it and frees it.
struct TFicheApercuExport {
  std::int32_t Longueur;
  char Texte[2500];
};
static_assert(sizeof(TFicheApercuExport) == 2504, "a preview line is 2504 bytes");

// The table (nullptr when none).
TFicheApercuExport* TableApercuExport();
// Frees the table and creates it empty.
void CreerTableApercuExport();
void LibererTableApercuExport();
// Appends the header line, or a written line, cut to 2500 characters
// (nothing without a table).
void AjouterEnteteApercu(const std::string& entete);
void AjouterLigneApercu(const std::string& ligne);
// The number of lines, the line of a record (from 1; empty when none) and
// every line in record order.
Cardinal NombreLignesApercuExport();
std::string LigneApercuExport(Cardinal numero);
std::vector<std::string> LignesApercuExport();

// --- shared routines ---------------------------------------------------------------------------

// The user period: the connected user's working weeks.
TypeDomaineHebdomadaire DomaineTravailExport();

// The integer padded on the left with `remplissage` up to `largeur`
// (a longer number whole), except in separated text when not `force`.
std::string FormaterNombreExport(Integer valeur, Integer largeur, char remplissage, bool force);
// The number column: the line counter on 6 blanks, then ".session" (2,
// zeros, forced), ".sub-line", ".part" and ".family" (3, zeros) for the
// switches that are on.
struct TAiguillagesNumero {
  bool Seance = false, SousLigne = false, Partie = false, Famille = false;
};
std::string NumeroLigneExport(const TAiguillagesNumero& aiguillages);
// In fixed-width text the text right-aligned in `largeur` (never cut);
// otherwise the text as it is.
std::string AlignerExport(const std::string& texte, Integer largeur);
// "<family>value" of the current element in the family of that kind (0
// subjects, 1 teachers, 2 diplomas, 3 students, 4 rooms) and rank (the
// family shown for the kind unless every family is exported); empty for a
// kind without families.
std::string TexteFamilleExport(Byte genre, Integer rang);
// The code, the name, and "code name" of the current resource; a TD or
// option part in the form "<class><partition>part" ("<class code name>
// <partition>part code name" for the third) with its partition current.
std::string TexteCodeRessourceExport();
std::string TexteNomRessourceExport();
std::string TexteCodeEtNomDiplome();
// The text of the current group, class or part in a diploma list (one
// blank for an empty one), and the lists built element by element.
std::string TexteDiplomeExport(bool code, bool nom, bool complets);
struct TListeDiplomesExport {
  TListeDiplomesExport(bool code, bool nom, bool complets) : Code(code), Nom(nom), Complets(complets) {}
  bool Code, Nom, Complets;
  bool Trouve = false;
  std::string Texte;
  void AjouterDiplome();      // the current resource's text
  void AjouterIdentifiant();  // the current resource's identifier
};

// The getters' signature (a column function).
#define Q_LECTEUR_EXPORT(Nom)                                                                                    \
  void Nom(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur, int aDecimales, bool& aContinuer, \
           std::string& aTexte, bool& aEcrire)

// --- subjects, teachers, diplomas, students, groups, rooms ------------------------------------

Q_LECTEUR_EXPORT(ExporterNumeroMatiere);
Q_LECTEUR_EXPORT(ExporterCodeMatiere);
Q_LECTEUR_EXPORT(ExporterLibelleMatiere);
Q_LECTEUR_EXPORT(ExporterFamilleMatiere);
Q_LECTEUR_EXPORT(ExporterMHJMatiere);
Q_LECTEUR_EXPORT(ExporterLibelleLongMatiere);
Q_LECTEUR_EXPORT(ExporterMHHMatiere);
Q_LECTEUR_EXPORT(ExporterIdentifiantMatiere);
Q_LECTEUR_EXPORT(ExporterNumeroProfesseur);
Q_LECTEUR_EXPORT(ExporterCiviliteProfesseur);
Q_LECTEUR_EXPORT(ExporterCodeRessource);
Q_LECTEUR_EXPORT(ExporterNomProfesseur);
Q_LECTEUR_EXPORT(ExporterNomJeuneFilleProfesseur);
Q_LECTEUR_EXPORT(ExporterPrenomProfesseur);
Q_LECTEUR_EXPORT(ExporterFamilleProfesseur);
Q_LECTEUR_EXPORT(ExporterApportAnnuelProfesseur);
Q_LECTEUR_EXPORT(ExporterMHJRessource);
Q_LECTEUR_EXPORT(ExporterMHHRessource);
Q_LECTEUR_EXPORT(ExporterEmailProfesseur);
Q_LECTEUR_EXPORT(ExporterNaissanceProfesseur);
Q_LECTEUR_EXPORT(ExporterAdresse1Professeur);
Q_LECTEUR_EXPORT(ExporterAdresse2Professeur);
Q_LECTEUR_EXPORT(ExporterCodePostalProfesseur);
Q_LECTEUR_EXPORT(ExporterVilleProfesseur);
Q_LECTEUR_EXPORT(ExporterTelFixeProfesseur);
Q_LECTEUR_EXPORT(ExporterTelPortableProfesseur);
Q_LECTEUR_EXPORT(ExporterIdentifiantRessource);
Q_LECTEUR_EXPORT(ExporterMatieresProfesseur);
Q_LECTEUR_EXPORT(ExporterCodesMatieresProfesseur);
Q_LECTEUR_EXPORT(ExporterIdentifiantsMatieresProfesseur);
Q_LECTEUR_EXPORT(ExporterOccupation);
Q_LECTEUR_EXPORT(ExporterOccupationPondereeProfesseur);
Q_LECTEUR_EXPORT(ExporterPonderationProfesseur);
Q_LECTEUR_EXPORT(ExporterEcartAnnuelProfesseur);
Q_LECTEUR_EXPORT(ExporterOccupationPeriode);
Q_LECTEUR_EXPORT(ExporterNumeroDiplome);
Q_LECTEUR_EXPORT(ExporterNomDiplome);
Q_LECTEUR_EXPORT(ExporterFamilleDiplome);
Q_LECTEUR_EXPORT(ExporterEffectifSaisi);
Q_LECTEUR_EXPORT(ExporterCalendrierDiplome);
Q_LECTEUR_EXPORT(ExporterLibelleLongDiplome);
Q_LECTEUR_EXPORT(ExporterCursusDiplome);
Q_LECTEUR_EXPORT(ExporterEffectifCalcule);
Q_LECTEUR_EXPORT(ExporterIdentifiantsEtudiantsDiplome);
Q_LECTEUR_EXPORT(ExporterNumeroEtudiant);
Q_LECTEUR_EXPORT(ExporterNomEtudiant);
Q_LECTEUR_EXPORT(ExporterNomJeuneFilleEtudiant);
Q_LECTEUR_EXPORT(ExporterPrenomEtudiant);
Q_LECTEUR_EXPORT(ExporterNaissanceEtudiant);
Q_LECTEUR_EXPORT(ExporterLieuNaissanceEtudiant);
Q_LECTEUR_EXPORT(ExporterNationaliteEtudiant);
Q_LECTEUR_EXPORT(ExporterSexeEtudiant);
Q_LECTEUR_EXPORT(ExporterEmailEtudiant);
Q_LECTEUR_EXPORT(ExporterAdresse1Etudiant);
Q_LECTEUR_EXPORT(ExporterAdresse2Etudiant);
Q_LECTEUR_EXPORT(ExporterCodePostalEtudiant);
Q_LECTEUR_EXPORT(ExporterVilleEtudiant);
Q_LECTEUR_EXPORT(ExporterTelFixeEtudiant);
Q_LECTEUR_EXPORT(ExporterTelPortableEtudiant);
Q_LECTEUR_EXPORT(ExporterNumeroNationalEtudiant);
Q_LECTEUR_EXPORT(ExporterCodesDiplomesEtudiant);
Q_LECTEUR_EXPORT(ExporterDiplomesEtudiant);
Q_LECTEUR_EXPORT(ExporterIdentifiantsDiplomesEtudiant);
Q_LECTEUR_EXPORT(ExporterRedoublantEtudiant);
Q_LECTEUR_EXPORT(ExporterCursusEtudiant);
Q_LECTEUR_EXPORT(ExporterModaliteAdmissionEtudiant);
Q_LECTEUR_EXPORT(ExporterFamilleEtudiant);
Q_LECTEUR_EXPORT(ExporterIdentifiantEtudiant);
Q_LECTEUR_EXPORT(ExporterNumeroGroupe);
Q_LECTEUR_EXPORT(ExporterNomGroupe);
Q_LECTEUR_EXPORT(ExporterIdentifiantsEtudiantsGroupe);
Q_LECTEUR_EXPORT(ExporterNumeroSalle);
Q_LECTEUR_EXPORT(ExporterNomSalle);
Q_LECTEUR_EXPORT(ExporterLibelleLongSalle);
Q_LECTEUR_EXPORT(ExporterFamilleSalle);
Q_LECTEUR_EXPORT(ExporterNombreSalle);
Q_LECTEUR_EXPORT(ExporterProprietaireSalle);
Q_LECTEUR_EXPORT(ExporterSiteSalle);

// --- teachers: the apprentice-centre counters ---------------------------------------------------

Q_LECTEUR_EXPORT(ExporterNombreMoisProfesseur);
Q_LECTEUR_EXPORT(ExporterQuotiteMensuelleProfesseur);
Q_LECTEUR_EXPORT(ExporterModeCalculProfesseur);
Q_LECTEUR_EXPORT(ExporterQuotaT1Professeur);
Q_LECTEUR_EXPORT(ExporterStatutProfesseur);
Q_LECTEUR_EXPORT(ExporterCoefficientProfesseur);
Q_LECTEUR_EXPORT(ExporterQuotaT2Professeur);
Q_LECTEUR_EXPORT(ExporterQuotaT3Professeur);
Q_LECTEUR_EXPORT(ExporterT1MaxHebdoProfesseur);
Q_LECTEUR_EXPORT(ExporterT1MaxCycleProfesseur);
Q_LECTEUR_EXPORT(ExporterT1AnnuelProfesseur);
Q_LECTEUR_EXPORT(ExporterT2ThAnnuelProfesseur);
Q_LECTEUR_EXPORT(ExporterT3AnnuelPourHSProfesseur);
Q_LECTEUR_EXPORT(ExporterA1AnnuelProfesseur);
Q_LECTEUR_EXPORT(ExporterT1DisponibleAnnuelProfesseur);
Q_LECTEUR_EXPORT(ExporterT3DisponibleAnnuelProfesseur);
Q_LECTEUR_EXPORT(ExporterHSSProfesseur);
Q_LECTEUR_EXPORT(ExporterHSAProfesseur);
Q_LECTEUR_EXPORT(ExporterA2Professeur);
Q_LECTEUR_EXPORT(ExporterHCProfesseur);
Q_LECTEUR_EXPORT(ExporterT1RealiseProfesseur);
Q_LECTEUR_EXPORT(ExporterT2ThRealiseProfesseur);
Q_LECTEUR_EXPORT(ExporterT3RealiseProfesseur);
Q_LECTEUR_EXPORT(ExporterA1RealiseProfesseur);
Q_LECTEUR_EXPORT(ExporterTotal1RealiseProfesseur);
Q_LECTEUR_EXPORT(ExporterA2RealiseProfesseur);
Q_LECTEUR_EXPORT(ExporterTempsDisponibleProfesseur);
Q_LECTEUR_EXPORT(ExporterT1RestantProfesseur);
Q_LECTEUR_EXPORT(ExporterT2ThRestantProfesseur);
Q_LECTEUR_EXPORT(ExporterT3RestantProfesseur);
Q_LECTEUR_EXPORT(ExporterA1RestantProfesseur);
Q_LECTEUR_EXPORT(ExporterA2RestantProfesseur);
Q_LECTEUR_EXPORT(ExporterT1PeriodeProfesseur);
Q_LECTEUR_EXPORT(ExporterT2ThPeriodeProfesseur);
Q_LECTEUR_EXPORT(ExporterT2ThRealisePeriodeProfesseur);
Q_LECTEUR_EXPORT(ExporterT3RealisePeriodeProfesseur);

// --- services rows ---------------------------------------------------------------------------------

Q_LECTEUR_EXPORT(ExporterNumeroService);
Q_LECTEUR_EXPORT(ExporterRubriqueService);
Q_LECTEUR_EXPORT(ExporterMatiereService);
Q_LECTEUR_EXPORT(ExporterEntiteNiveau2Service);
Q_LECTEUR_EXPORT(ExporterEntiteNiveau3Service);
Q_LECTEUR_EXPORT(ExporterDureeService);
Q_LECTEUR_EXPORT(ExporterDureeSurFerieService);
Q_LECTEUR_EXPORT(ExporterDureeNonPlaceeService);
Q_LECTEUR_EXPORT(ExporterDureeTotaleService);
Q_LECTEUR_EXPORT(ExporterEntiteNiveau1Service);
Q_LECTEUR_EXPORT(ExporterApportService);
Q_LECTEUR_EXPORT(ExporterEcartApportService);
Q_LECTEUR_EXPORT(ExporterDureePondereeService);
Q_LECTEUR_EXPORT(ExporterEcartPeriodeService);
Q_LECTEUR_EXPORT(ExporterComposanteService);
Q_LECTEUR_EXPORT(ExporterEntiteNiveau4Service);
Q_LECTEUR_EXPORT(ExporterDureeFamilleService);

// --- course lines (ValeursCours.cpp) ----------------------------------------------------------------

Q_LECTEUR_EXPORT(ExporterNumeroCours);
Q_LECTEUR_EXPORT(ExporterDureeCours);
Q_LECTEUR_EXPORT(ExporterDureeCumuleeCours);
Q_LECTEUR_EXPORT(ExporterDateDebutCours);
Q_LECTEUR_EXPORT(ExporterDateFinCours);
Q_LECTEUR_EXPORT(ExporterNombreSeancesCours);
Q_LECTEUR_EXPORT(ExporterJourCours);
Q_LECTEUR_EXPORT(ExporterHeureDebutCours);
Q_LECTEUR_EXPORT(ExporterHeureFinCours);
Q_LECTEUR_EXPORT(ExporterTypologieCours);
Q_LECTEUR_EXPORT(ExporterCodeMatiereCours);
Q_LECTEUR_EXPORT(ExporterMatiereCours);
Q_LECTEUR_EXPORT(ExporterIdentifiantMatiereCours);
Q_LECTEUR_EXPORT(ExporterCodeEnseignantCours);
Q_LECTEUR_EXPORT(ExporterNomEnseignantCours);
Q_LECTEUR_EXPORT(ExporterPrenomEnseignantCours);
Q_LECTEUR_EXPORT(ExporterIdentifiantsEtudiantsCours);
Q_LECTEUR_EXPORT(ExporterIdentifiantEnseignantCours);
Q_LECTEUR_EXPORT(ExporterEnseignantsCours);
Q_LECTEUR_EXPORT(ExporterCodeDiplomeCours);
Q_LECTEUR_EXPORT(ExporterLibelleDiplomeCours);
Q_LECTEUR_EXPORT(ExporterIdentifiantDiplomeCours);
Q_LECTEUR_EXPORT(ExporterCodeEtLibelleDiplomeCours);
Q_LECTEUR_EXPORT(ExporterCodeSalleCours);
Q_LECTEUR_EXPORT(ExporterSalleCours);
Q_LECTEUR_EXPORT(ExporterIdentifiantSalleCours);
Q_LECTEUR_EXPORT(ExporterPonderationCours);
Q_LECTEUR_EXPORT(ExporterPonderationT2Cours);
Q_LECTEUR_EXPORT(ExporterProprietaireCours);
Q_LECTEUR_EXPORT(ExporterMemoCours);
Q_LECTEUR_EXPORT(ExporterEffectifSaisiCours);
Q_LECTEUR_EXPORT(ExporterEffectifCalculeCours);
Q_LECTEUR_EXPORT(ExporterCodeDiplomeCapValleyCours);
Q_LECTEUR_EXPORT(ExporterCodeOptionCapValleyCours);
Q_LECTEUR_EXPORT(ExporterSiteCours);
Q_LECTEUR_EXPORT(ExporterEtudiantsCours);
