// The import/export data model: the data kinds, their fields with their
// column positions per direction, the general settings of a format, and the
// saved formats (".FIM" for the import, ".FEX" for the export), INI files:
//
//   [General]            AvecEntete=0, Type=2, Separateur=9, ModeImport=0, ...
//   [Groupe<kind id>]    Col<field id>_<position index>=<column, 0 unplaced>
//
// A field keeps up to three positions per direction; the catalogue uses the
// first. Positions are made consistent on loading: of two fields claiming
// one column the first declared keeps it, and export columns are renumbered
// 1, 2, 3 ... without gaps.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "exchange/files/FichiersTexte.h"

class TIniFile;

constexpr std::uint8_t GIE_Import = 0;
constexpr std::uint8_t GIE_Export = 1;
constexpr int C_MaxPositions = 3;

// Data type codes of the fields.
constexpr int TypeChampTexte = 256;
constexpr int TypeChampEntier = 3;
constexpr int TypeChampDecimal = 4;  // the durations in decimal hours
constexpr int TypeChampReel = 5;
constexpr int TypeChampDate = 7;
constexpr int TypeChampBooleen = 11;
// The decimals an exported number of those two types holds: its getter
// writes hundredths (of an hour, of a coefficient).
constexpr int DecimalesChampDecimal = 2;

class TChampImportExport;
class TDonneeImportExport;

class TConteneurChamps {
 public:
  virtual ~TConteneurChamps() = default;
  std::vector<std::unique_ptr<TChampImportExport>> FChamps;
};

using TPositions = std::array<int, C_MaxPositions>;

struct TDeclarationChamp {
  int Id = 0;
  bool Import = false, Export = false, Pere = false;
  std::string Nom, NomCourt, Libelle;
  bool ObligatoireImport = false, ObligatoireExport = false;
  TFonctionColonne FonctionImport, FonctionExport;
  int Longueur = 0;
  int Type = TypeChampTexte;
  std::vector<int> PosDefautImport, PosDefautExport;
};

class TChampImportExport : public TConteneurChamps {
 public:
  // Appends the field to its owner's list and answers it.
  static TChampImportExport* Create(TConteneurChamps& proprietaire, const TDeclarationChamp& d);

  int Identifiant = 0;
  std::string Nom;       // key name, unique in the kind
  std::string NomCourt;  // column name in a file, header cell
  std::string Libelle;   // label on the screens
  std::array<bool, 2> FGenreChamp{};
  bool FEstChampPere = false;
  std::array<bool, 2> FObligatoire{};
  TFonctionColonne FonctionImport, FonctionExport;
  int LongueurMax = 0;
  int TypeDonnee = TypeChampTexte;
  std::array<bool, 2> FActif{true, true};
  std::array<TPositions, 2> FPositions{};
  std::array<TPositions, 2> FPositionsDefaut{};
  TConteneurChamps* Proprietaire = nullptr;

  TChampImportExport* AjouterSousChamp(int aId, const std::string& aNom, const std::string& aNomCourt,
                                       const std::string& aLibelle, bool aObligatoire, TFonctionColonne aFonction,
                                       int aLongueur, int aType, const std::vector<int>& aPosDefExport);
  void ViderSousChamps() { FChamps.clear(); }
  int Niveau() const;
  bool Obligatoire(std::uint8_t aSens) const { return FObligatoire[aSens]; }
  int Position(std::uint8_t aSens, int aIndex) const { return FPositions[aSens][aIndex]; }
  void SetPosition(std::uint8_t aSens, int aIndex, int valeur) { FPositions[aSens][aIndex] = valeur; }
  bool EstPlace(std::uint8_t aSens, int aIndex) const { return Position(aSens, aIndex) > 0; }
  bool EstNonPlace(std::uint8_t aSens, int aIndex) const { return Position(aSens, aIndex) == 0; }
  void ReinitialiserPosition(int aIndex, bool aDefaut);
  bool Actif(std::uint8_t aSens) const { return FActif[aSens]; }
  void SetActif(std::uint8_t aSens, bool valeur);
};

// The field's text: aGenre 0 key name, 1 short caption, 2 long caption (a
// caption of a mandatory field starts with "* "); no field: the text of
// "VclImportExportChampIgnore".
std::string LibelleChamp(const TChampImportExport* aChamp, int aGenre, std::uint8_t aSens);

class TDonneeImportExport : public TConteneurChamps {
 public:
  TDonneeImportExport(int aId, std::string aNom, std::string aLibelle, bool aImport, bool aExport);

  int Identifiant = 0;
  std::string Nom;
  std::string Libelle;
  std::array<bool, 2> FGenreDonnee{};
  TOWKFichierImport* FichierImport = nullptr;  // not owned
  TOWKFichierExport* FichierExport = nullptr;  // not owned
  std::array<int, 2> FNbPositions{};

  TChampImportExport* AjouterChampImport(int aId, const std::string& aNom, const std::string& aNomCourt,
                                         const std::string& aLibelle, int aType, bool aObligatoire,
                                         TFonctionColonne aFonction, const std::vector<int>& aPosDefaut);
  TChampImportExport* AjouterChampExport(int aId, const std::string& aNom, const std::string& aNomCourt,
                                         const std::string& aLibelle, int aType, bool aObligatoire,
                                         TFonctionColonne aFonction, int aLongueur, const std::vector<int>& aPosDefaut);
  TChampImportExport* AjouterChampImportExport(int aId, const std::string& aNom, const std::string& aNomCourt,
                                               const std::string& aLibelle, int aType, bool aObligatoireImp,
                                               bool aObligatoireExp, TFonctionColonne aFonctionImp,
                                               TFonctionColonne aFonctionExp, int aLongueur,
                                               const std::vector<int>& aPosDefautImp,
                                               const std::vector<int>& aPosDefautExp);

  void SetGenreDonnee(std::uint8_t aSens, bool aValeur) { FGenreDonnee[aSens] = aValeur; }
  int NbPositions(std::uint8_t aSens) const { return FNbPositions[aSens]; }

  TChampImportExport* ChercherChampParIdentifiant(int aId) const;
  TChampImportExport* ChercherChampParNom(const std::string& aNom) const;
  TChampImportExport* NiemeChamp(std::uint8_t aSens, int n) const;
  TChampImportExport* NiemeChampNonPlace(std::uint8_t aSens, int aIndex, int n) const;
  TChampImportExport* ChampEnPosition(std::uint8_t aSens, int aIndex, int aColonne) const;
  int NombreChamps(std::uint8_t aSens) const;
  int NombreChampsPlaces(std::uint8_t aSens, int aIndex) const;
  int NombreChampsNonPlaces(std::uint8_t aSens, int aIndex) const;
  int PositionMax(std::uint8_t aSens, int aIndex) const;

  void NormaliserPositions(std::uint8_t aSens, int aIndex);
  void ReinitialiserPositions(bool aDefaut);
  void LirePositions(std::uint8_t aSens, TIniFile& aIni);
  void EcrirePositions(std::uint8_t aSens, TIniFile& aIni) const;
  // Gives the file component of the direction one column per column number
  // (an exported decimal number with its decimals, DecimalesChampDecimal).
  void PreparerColonnes(std::uint8_t aSens, int aNbColonnes, const TFonctionColonne& aFonctionVide, int aLargeurVide);
  // The field at each column number from 1 to aNbColonnes (PositionMax when
  // negative), none for a free one; stops when the callback answers true.
  bool ParcourirPositions(std::uint8_t aSens, int aIndex, int aNbColonnes,
                          const std::function<bool(TChampImportExport* champ, int colonne)>& aRappel) const;

  // Walk order: declaration order, a parent's sub-fields right after it.
  std::vector<TChampImportExport*> TousLesChamps() const;
  std::vector<TChampImportExport*> ChampsActifs(std::uint8_t aSens) const;
};

class TListeDonneesImportExport {
 public:
  TListeDonneesImportExport() = default;
  virtual ~TListeDonneesImportExport() = default;

  std::vector<std::unique_ptr<TDonneeImportExport>> Donnees;
  bool AvecEntete = false;
  std::uint8_t Type = 0;        // FormatExport... (exchange/files/EcrivainsExport.h)
  std::uint8_t Separateur = 0;  // the character's code, 0 for none
  std::uint8_t ModeImport = 0;

  TDonneeImportExport* AjouterDonnee(int aId, const std::string& aNom, const std::string& aLibelle, bool aImport,
                                     bool aExport);
  TDonneeImportExport* ChercherDonnee(int aId) const;
  int NombreDonnees(std::uint8_t aSens) const;
  TDonneeImportExport* NiemeDonnee(std::uint8_t aSens, int n) const;
  int RangDonnee(std::uint8_t aSens, int aId) const;
  // The kinds offered in the direction, in catalogue order (the items of
  // the screens' kind choice: caption and kind).
  std::vector<TDonneeImportExport*> DonneesOffertes(std::uint8_t aSens) const;
  void OublierFichiers();
  void ReinitialiserPositionsDonnees(bool aDefaut);

  // A format is made whole in memory, then replaces the file at once: one
  // that cannot be written answers false and leaves the earlier file as it
  // was. One that cannot be read leaves the defaults.
  virtual bool EnregistrerFichier(std::uint8_t aSens, const std::string& aNomFichier);
  virtual void EnregistrerIni(std::uint8_t aSens, TIniFile& aIni);
  virtual void EcrireGeneral(std::uint8_t aSens, TIniFile& aIni);
  virtual void ChargerFichier(std::uint8_t aSens, const std::string& aNomFichier);
  virtual void ChargerIni(std::uint8_t aSens, TIniFile& aIni);
  virtual void LireGeneral(std::uint8_t aSens, TIniFile& aIni);
  virtual void Reinitialiser();
  virtual void ValeursParDefaut();
};

class TListeDonneesImportExportZV : public TListeDonneesImportExport {
 public:
  bool DureesEnDecimal = false;
  bool NomsComplets = false;
  bool DiplomeSeulement = false;
  bool CoursDeployes = false;
  bool CoursParSeance = false;
  std::uint8_t FormatNomsProfs = 0;
  bool ExportToutesFamilles = false;
  bool ExportCapValley = false;

  // Declares the kinds and fields of the catalogue tables
  // (exchange/catalogue/CatalogueDonnees.h), captions translated now.
  void DefinirCatalogue();

  void EcrireGeneral(std::uint8_t aSens, TIniFile& aIni) override;
  void LireGeneral(std::uint8_t aSens, TIniFile& aIni) override;
  void ValeursParDefaut() override;
};

// The program's one catalogue, its kinds and fields declared on first use.
TListeDonneesImportExportZV& ListeDonneesImportExport();
