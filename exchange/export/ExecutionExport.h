// The export run: for the chosen catalogue kind, its export columns given to
// a file component, its records walked in the lists' order (once per family
// when every family is exported, classes with their parts, groups with
// their members, courses per session and per resource, the services rows),
// each line written by the getters of exchange/export/ValeursExport.h, to a
// file (text or dBase), to the preview table (recreated by each preview,
// header first; ValeursExport.h) or to the clipboard. No
// widget: the export screen drives it, and the menus' export of the current
// list to the clipboard runs it alone.
//
//   TExecutionExport run(DonneeCours);
//   run.Format = {.DBase = false, .Separateur = "\t", .AvecEntete = true};
//   run.NomFichier = "/tmp/EXP_CRS.TXT";
//   run.Exporter(SortieFichier, 0);
//
// The export run (TExecutionExport) is a class without widgets that the export
// screen drives and that ExporterListeCouranteVersPressePapiers runs alone: it
// gathers the kind's records in the lists' order at the first step, keeps the
// export cursor, and tells a failed file with the writer's own reason. A chosen
// file name keeps its extension; ".TXT"/".DBF" go only to a name without one.
// In a dBase file, durations are numbers only in decimal hours, the family
// columns of the services by teacher are all typed alike, and the other date
// and time fields are character fields (the getters write the screens' texts,
// never "yyyymmdd"). What it needs of the lists on screen comes through
// ServicesExport (the shown columns, filled by the program's installer from the
// column catalogue; whether the services display is current, from the services
// frame's ServicesActifs). A preview recreates the preview table and appends
// the header, then each line written.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <memory>

#include "exchange/catalogue/DonneesImportExport.h"
#include "exchange/files/FichiersTexte.h"
#include "platform/Hook.h"
#include "platform/Types.h"

class TFenetreAttenteDonnees;

enum : std::uint8_t { SortieFichier = 0, SortieApercu = 1, SortiePressePapiers = 2 };

// What the run asks of the lists on screen; the program fills these with
// the lists' column catalogue.
struct TServicesExport {
  // The keys of the columns of the list shown now (the services list when
  // the services display is current), in display order. Default: none.
  THook<std::vector<std::string>()> ColonnesListeAffichee;
  // Whether the current display is the services display. Default: no.
  THook<bool()> AffichageServicesCourant;
};
extern TServicesExport ServicesExport;

// The catalogue list of the columns of a list screen (TypeListeCourante: 1
// subjects, 3 teachers, 4 classes, 5 students, 6 groups, 7 rooms, 8
// courses; the services list of ListeServices 0 to 3 when `services`); 255
// for another list.
Byte ListeColonnesExport(Byte typeListe, bool services, Byte listeServices);

// The kind exported from the current display: the services display's, else
// by the current tab ("COURS", "SALLES", "GROUPES", "ETUDIANTS",
// "CLASSES", "PROFESSEURS"; subjects for any other).
int DonneeDeAffichageCourant();

// The default file name of a kind in a folder ("EXP_MAT" ...), without
// extension.
std::string NomFichierExportParDefaut(const std::string& dossier, int donnee);
// The name chosen in the save dialog: a name without extension gets
// ".TXT" (".DBF" for dBase); a name with an extension keeps it.
std::string NomFichierExportChoisi(const std::string& nom, bool dbase);

// The services' duration fields by the user's preference of counting the
// public holidays apart (CompterJoursFeries): the taught duration of the
// subjects', teachers' and classes' services is then the duration on
// working days, captioned so, and their durations on public holidays are
// offered; otherwise the duration placed, and the holiday fields neither
// offered nor placed. The rooms' services, which have no holiday field,
// count their holidays in.
bool DureesServicesSurJoursOuvres();
void PreparerChampsDureesServices(TListeDonneesImportExport& liste);

// The family columns of the services by teacher (fields 101 to 120): each
// parent whose family of that rank exists among the families of
// `genreFamilles` (0 subjects, 2 diplomas; another value: none) gets the
// family's name and one sub-field per value, in the family's order; the
// others are disabled.
void DefinirChampsFamillesServicesProfs(TDonneeImportExport& donnee, int genreFamilles);

// The data types of the placed duration fields for the chosen format:
// decimal hours are numbers (4), hours and minutes are text. Every family
// sub-field of the services by teacher is typed alike. In a dBase file the
// other date and time fields are character fields (their texts are the
// screens' dates and hours).
void TypesChampsSelonFormat(TDonneeImportExport& donnee, bool decimal, bool dbase);

struct TFormatExport {
  bool DBase = false;       // a dBase file (only when writing to a file)
  std::string Separateur;   // text: empty for fixed-width columns
  bool AvecEntete = false;  // the short captions on the first line
};

class TExecutionExport {
 public:
  explicit TExecutionExport(int donnee);
  ~TExecutionExport();
  TExecutionExport(const TExecutionExport&) = delete;
  TExecutionExport& operator=(const TExecutionExport&) = delete;

  int Donnee;
  TFormatExport Format;
  std::string NomFichier;
  // After a run that failed: the system's or the dBase writer's text.
  std::string MessageErreur;

  // One run to `sortie` with at most `limite` lines (0: all, in a wait
  // window advanced record by record); the catalogue's `Type` becomes the
  // format's (0 dBase, 1 fixed width, 2 separated). A file that exists is replaced only
  // when the user agrees. Answers whether the output was written; a
  // failure is told to the user with its reason.
  bool Exporter(std::uint8_t sortie, std::int32_t limite);

  TOWKFichierExport& Fichier() { return fichier_; }
  TDonneeImportExport* DonneeExport() const;

 private:
  bool Premier();
  bool Suivant();
  bool Courant();
  bool PreparerCours();
  bool CoursSuivant(bool premier);
  Integer LignesDeployees() const;

  void Avancer();

  TOWKFichierExport fichier_;
  std::uint8_t sortie_ = SortieFichier;
  std::unique_ptr<TFenetreAttenteDonnees> attente_;
  Integer progression_ = 0;
  std::vector<Cardinal> elements_;  // records, relations or rows walked
  std::size_t rang_ = 0;
  Integer nombreFamilles_ = 1;
  Integer nombreSeances_ = 0, nombreDeployees_ = 1;
  Cardinal partitionPrecedente_ = 0;
  bool membresPermis_ = true;
  std::vector<Integer> semainesRestantes_;
};

// The current list exported to the clipboard: its kind from the current
// display, its columns the list's in display order (those with a field of
// the kind), a header line, tab-separated. Answers whether it was written.
bool ExporterListeCouranteVersPressePapiers();
