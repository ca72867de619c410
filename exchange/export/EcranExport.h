// What the export screen reads and changes of the export settings, without
// widgets: the kind chosen (a services kind only from its own services
// display), the two field lists (available, and to export in column order)
// with their moves, the file format with the current file's extension, the
// options shown per kind and the Cap Valley presets, the saved formats and
// the "modified" flag that drives their Save button. The screen
// (exchange/ecrans/FicheExport.h) shows it and runs the export.
//
//   TEtatEcranExport etat(ListeDonneesImportExport());
//   etat.Initialiser();
//   std::string information;
//   if (etat.ChoisirDonnee(DonneeCours, information)) etat.Tous();
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "exchange/catalogue/DonneesImportExport.h"

// The option boxes shown for a kind and a file type (0 dBase, 1 fixed
// width, 2 separated).
struct TOptionsExportVisibles {
  bool PremiereLigne = false, DureeDecimales = true, CoursDeployes = false, NomsComplets = false,
       DetaillerSeances = false, NomsProfs = false, CapValley = false, ExtraireDiplomes = false, Familles = false;
  bool operator==(const TOptionsExportVisibles&) const = default;
};
TOptionsExportVisibles OptionsExportVisibles(int donnee, std::uint8_t type);

// The file name without a ".TXT" extension (any case) when the format
// becomes dBase, without ".DBF" when it becomes text.
std::string NomFichierSelonType(const std::string& nom, std::uint8_t type);

class TEtatEcranExport {
 public:
  explicit TEtatEcranExport(TListeDonneesImportExportZV& liste) : liste_(liste) {}

  // The current file and format: the session's "Fichier Export" and
  // "Format Export", else the open base's folder and its "Defaut.FEX"
  // (read when it exists); the format not modified.
  void Initialiser();

  int Donnee() const { return donnee_; }
  TDonneeImportExport* DonneeChoisie() const;
  // Accepts a kind offered for export; a services kind only while its own
  // services display is current (else `information` is the key of the
  // message to show). The current file becomes the kind's.
  bool ChoisirDonnee(int id, std::string& information);

  // The lists' rows, from 1.
  int NombreDisponibles() const;
  int NombreAExporter() const;
  std::string LibelleDisponible(int ligne) const;
  std::string LibelleAExporter(int ligne) const;
  // Every enabled field in declaration order, or none.
  void Tous();
  void Aucun();
  // The n-th available field after the last column; answers its row in the
  // list to export (0 when there is none).
  int Ajouter(int ligneDisponible);
  // The field of that column unplaced, the following ones moved up.
  void Retirer(int colonne);
  // The field exchanged with its neighbour; answers its new column.
  int Monter(int colonne);
  int Descendre(int colonne);
  // Whether the kind's family field is in the list to export (the "every
  // family" option only then; it is cleared otherwise).
  bool FamilleExportee() const;

  // The file type (0 dBase, 1 fixed, 2 separated) and the separator's code.
  void ChoisirType(std::uint8_t type);
  void ChoisirSeparateur(std::uint8_t code);
  // Places the Cap Valley columns of the courses (columns 1 to 8).
  void PreparerExportCapValley();
  // The Cap Valley presets made the settings (courses kind, Cap Valley on).
  void AppliquerPresetsCapValley();
  bool PresetsCapValley() const;

  // The saved formats (".FEX"): the current one's name without folder and
  // extension, written or read; the session remembers it. A format that
  // cannot be written answers false and changes nothing.
  std::string NomFormat() const;
  bool EnregistrerFormat(const std::string& fichier);
  void ChargerFormat(const std::string& fichier);

  bool FormatModifie() const { return modifie_; }
  void SignalerParametresModifies(bool modifie);
  // Told of each change of the flag (the Save button).
  std::function<void(bool)> SurFormatModifie;

  std::string FichierExportCourant;
  std::string FichierFormatExport;
  TListeDonneesImportExportZV& Liste() { return liste_; }

 private:
  TListeDonneesImportExportZV& liste_;
  int donnee_ = -1;
  bool modifie_ = false;
  std::map<int, std::string> fichiers_;
};
