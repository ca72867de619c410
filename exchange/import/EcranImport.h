// What the import screen reads and changes of the import settings, without
// widgets: the kinds and fields offered for the import by the base's state
// and the connected user (the teachers' password column only to the base's
// administrator), the kind preselected from the current tab, the choice of
// a field for a preview column (a field placed elsewhere moves), the items
// of the column menu, and the name kept from the file dialog. The screen
// (exchange/ecrans/FicheImport.h) shows it and runs TExecutionImport.
#pragma once

#include <string>
#include <vector>

#include "exchange/catalogue/DonneesImportExport.h"

// The file chosen in the import's file dialog: an existing file is opened
// as chosen, whatever its extension; a name without extension gets ".TXT".
std::string NomFichierImportChoisi(const std::string& nom);

// The kinds and fields offered for the import: the students only in a base
// that manages them one by one, the courses' T2 weighting with the
// apprentice-centre management, the sites of rooms and courses with sites,
// the teachers' password only to the base's administrator.
void PreparerDonneesImport(TListeDonneesImportExport& liste);

// What the main window shows when the import screen opens.
struct TContextePreselectionImport {
  bool AffichageServices = false;  // a services display exists
  std::string Onglet;              // the current tab's key
  bool AffichagePlanning = false;  // a day or weekly planning display exists
  int GenreListe = 0;              // the list shown (GenreListeAffichee)
  bool AffichageLiens = false;     // the links display exists
};
// The kind preselected: with a services display, the kind of its tab
// ("PROFESSEURS" teachers, "CLASSES" diplomas, "SALLES" rooms, subjects
// otherwise); else with a planning display, subjects; else the kind of the
// list shown (modules or curricula 2, 9 modules; 3 teachers; 4 the part
// links while the links display exists, diplomas otherwise; 5 students; 6
// groups; 7 rooms; 8 courses; subjects otherwise).
int DonneeImportPreselectionnee(const TContextePreselectionImport& contexte);

// One item of the column menu: tag = kind × 256 + field (0: not imported).
struct TChoixColonneImport {
  int Tag = 0;
  std::string Libelle;
};
// The menu's field items of a kind: the long caption, "* " in front of a
// mandatory field.
std::vector<TChoixColonneImport> ChoixColonnesImport(const TListeDonneesImportExport& liste, int genre);

// The field of `tag` placed at `colonne` (from 1) for the import of
// `genre`: the field there before is unplaced (unless it is the one
// chosen), the chosen field leaves its former column; tag 0 only unplaces.
void ChoisirChampColonneImport(TListeDonneesImportExport& liste, int genre, int colonne, int tag);
