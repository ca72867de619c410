// The catalogue of the data kinds of the import and the export: one table
// per kind, one row per field in declaration order (the walk order of the
// data model), each with its captions' translation keys, its type, its
// length, its default column per direction, its import check and its
// export getter. `TListeDonneesImportExportZV::DefinirCatalogue` builds the
// program's catalogue from these tables when it is first used.
//
// The kinds' identifiers are the catalogue's own numbering, not the
// resource kinds' nor the lists'.
#pragma once

#include <span>
#include <string>

#include "exchange/catalogue/DonneesImportExport.h"

enum : int {
  DonneeMatieres = 0,
  DonneeProfesseurs = 1,
  DonneeGroupes = 2,
  DonneeDiplomes = 3,
  DonneeSalles = 4,
  DonneeCours = 5,
  DonneeLiensParties = 6,
  DonneeModules = 7,
  DonneeServicesProfs = 8,
  DonneeServicesClasses = 9,
  DonneeServicesSalles = 10,
  DonneeServicesMatieres = 11,
  DonneeEtudiants = 12,
};

// The family columns of the services by teacher: parent fields 101 to 120,
// export only, empty until the export screen gives them sub-fields.
constexpr int C_PremierChampFamille = 101;
constexpr int C_NbChampsFamille = 20;

// An import check or an export getter of the catalogue.
using TFonctionCatalogue = void (*)(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur,
                                    int aDecimales, bool& aContinuer, std::string& aTexte, bool& aEcrire);

// A default column of a field that lacks the direction.
constexpr int SansSens = -1;

struct TLigneCatalogue {
  int Id;
  const char* Nom;        // key name (the list column's name for most "Col..." names)
  const char* CleCourte;  // short caption: a file's column name, an export's header cell
  const char* CleLongue;  // long caption: the label on the screens
  int Type;
  int Longueur;   // 0 for an import-only field
  int ColImport;  // 0 not placed by default, SansSens without import
  int ColExport;
  TFonctionCatalogue Controle;  // the import check
  TFonctionCatalogue Lecteur;   // the export getter
};

struct TGenreCatalogue {
  int Id;
  const char* Nom;
  const char* CleLibelle;
  bool Import, Export;
  std::span<const TLigneCatalogue> Champs;
};

// The kinds in declaration order (the order of the screens' kind lists).
std::span<const TGenreCatalogue> GenresCatalogue();
const TGenreCatalogue* GenreCatalogue(int aId);
