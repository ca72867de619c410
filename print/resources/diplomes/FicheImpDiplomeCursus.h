// The print screen of the subject contributions of the classes (print key
// "ImpDiplomeCursus", display CLASSES.APPMATIERE): the contribution tree of
// the display (viewmodel/curricula/TableApportsMatiere.h) for the classes of the
// panel's choice and their parts, its shown rows printed in the display's
// grouping order and layout (the user's ApportsParDiplome and
// ApportsAvecModules), each contribution with its period and its placed
// mark (a green or grey tick, " V " in black and white). When the classes
// come first, an option starts each class on a new page.
#pragma once

#include <string>
#include <vector>

#include "containers/TableIndices.h"
#include "print/lists/FicheImpressionListe.h"
#include "print/modele/TableLignes.h"

class TQSSkinCheckBox;
class TQSSkinGroupBox;

// A printed line: Genre the row's level 0 to 3, 4 a blank line.
constexpr Byte LigneApportVide = 4;
struct TLigneApportImp {
  Byte Genre = LigneApportVide;
  std::string Diplome;  // 49 characters at most
  std::string Module;   // 53, only with the modules shown
  std::string Matiere;  // 49
  std::string Type;     // 13
  std::string Duree;    // 10
  std::string Periode;  // 12, level 3 only
  Byte Coche = 0;       // 0 no mark, 1 placed (green), 2 not placed (grey); level 3 only
  Byte Emphase = 0;     // 2 when the display marks the row: its texts in bold
};

// The printed columns, left to right, for a grouping order (0 to 2; any
// other reads as 1) with or without modules; the first three hold the
// texts of levels 0, 1 and 2. The filler column after them is not listed.
enum ColonneApportImp : Byte {
  ColApportDiplome,
  ColApportModule,
  ColApportMatiere,
  ColApportType,
  ColApportCoche,
  ColApportDuree,
  ColApportPeriode
};
std::vector<Byte> ColonnesApportImp(Integer ordre, bool modules);

// The lines of the contribution tree of the diplomas (classes and parts)
// for pages of R rows, in the user's grouping order and modules choice;
// with `unParPage` (and an order other than 0) each class after the first
// starts a page. The display's table and grouping criteria are put aside
// for the time of the build and given back as they were.
void ConstruireLignesApportsImp(TTableLignes<TLigneApportImp>& lignes, Cardinal lignesParPage,
                                const TypeTableIndices& diplomes, bool unParPage);

class TFicheImpDiplomeCursus : public TFicheImpressionListeLignes<TLigneApportImp> {
  Q_CLASS(TFicheImpDiplomeCursus, TFicheImpressionListe)
 public:
  explicit TFicheImpDiplomeCursus(TComponent* owner = nullptr);

  bool UnDiplomeParPage = false;
  TQSSkinGroupBox* GroupBoxOption = nullptr;
  TQSSkinCheckBox* CheckBoxUnDipliomeParPage = nullptr;

 protected:
  std::string CleTitreFenetre() const override { return "EcrImpDiplomeApportMatiereTitreFenetre"; }
  std::string CleTitrePage() const override { return "EcrAffApportMatiereListeApportMatiereParDiplome"; }
  void LireOptions() override;
  void EcrireOptions() override;
  void ApresMontrer() override;
  void Compter(Cardinal& selection, Cardinal& extraction, Cardinal& tout) override;
  void Regler() override;
  // With no row on a page, the page ends between classes could not be
  // made: the rows per page are checked as the twin screens do.
  bool VerifierLignes() const override { return true; }
  Cardinal Remplir() override;
  void DefinirColonnes(TQRVCLBande& bande) override;

 private:
  Byte Choix() const;
  void ActiverCase();
  Integer ordre_ = 1;
  bool modules_ = true;
  // The option group's controls and the print panel by their names.
  TControlesNommes controles_{this};
};
