// The print screen of the teaching team of classes (print key
// "ImpEquipePedagogique", display CLASSES.INTERVENANT) or of rooms
// ("ImpSalleIntervenant", SALLES.INTERVENANT): the teachers of the chosen
// resources with their subjects and hours as the teaching-team frame
// computes them, over the whole year or the user's working weeks (the
// frame's choice, shown in the page header), one list per resource or one
// for all. Column widths are measured from the texts. One PDF file per
// resource with the PDF target and that option.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "viewmodel/lists/EquipePedagogiqueDonnees.h"
#include "print/lists/FicheImpressionListe.h"
#include "print/modele/ReglesListesParRessource.h"
#include "print/modele/TableLignes.h"
#include "ui/skin/DescriptionFormulaire.h"

class TQSSkinCheckBox;
class TQSSkinGroupBox;

enum GenreLigneEquipe : Byte {
  LigneEquipeNoms = 0,
  LigneEquipeEntetes = 1,
  LigneEquipeIntervenant = 2,
  LigneEquipeVide = 3
};

struct TLigneEquipeImp {
  Byte Genre = LigneEquipeVide;
  Byte GenreRessource = 0;  // the kind of a list's single resource, else 0
  std::string Noms;         // 255 characters at most
  std::string Nom;          // 65
  std::string Matiere;      // 30
  std::string Duree;        // 10
  bool Detail = false;      // a subject row under its teacher
  bool AvecDuree = true;    // false: an empty row of a list shared by several resources
};

struct TOptionsEquipe {
  bool UneListeParRessource = true, UneListeParPage = true;
};

// One list: the names of its resources joined by ", ", the kind of its
// resource when it has one only (0 otherwise), how many resources it has,
// and the rows of their team.
struct TListeEquipe {
  std::string Noms;
  Byte GenreRessource = 0;
  Cardinal NombreRessources = 0;
  std::vector<TLigneEquipe> Rangs;
};

// Breaks the names text into lines (bold, over the printable width).
using TDecoupageNoms = std::function<std::vector<std::string>(const std::string&)>;

// The lines of the lists for pages of R rows (0: one page). Lists without
// team rows give nothing.
void ConstruireLignesEquipe(TTableLignes<TLigneEquipeImp>& lignes, Cardinal lignesParPage,
                            const std::vector<TListeEquipe>& listes, const TOptionsEquipe& options,
                            const TDecoupageNoms& decouper);

// The three column widths (millimetres) for the lines: each column the
// widest of its texts in the normal style plus two "i", times 1.2, at least
// its initial width; no hours column when they are hidden; reduced in
// proportion when wider than `largeur`.
struct TLargeursEquipeImp {
  Extended Nom = 0, Matiere = 0, Duree = 0;
};
TLargeursEquipeImp LargeursEquipeImp(const TTableLignes<TLigneEquipeImp>& lignes, Extended largeur, bool avecDuree,
                                     const std::function<Extended(const std::string&)>& mesurer, Extended largeurI);

class TFicheImpEquipePedagogique : public TFicheImpressionListeLignes<TLigneEquipeImp> {
  Q_CLASS(TFicheImpEquipePedagogique, TFicheImpressionListe)
 public:
  // The rooms' print while the rooms list is the current list, else the
  // classes'.
  explicit TFicheImpEquipePedagogique(TComponent* owner = nullptr);

  TOptionsEquipe Options;
  TQSSkinGroupBox* GroupBoxOption = nullptr;
  TQSSkinCheckBox* UneListeParRessource = nullptr;
  TQSSkinCheckBox* UneListeParPage = nullptr;

  bool Salles() const { return salles_; }
  void ClickButton(Cardinal bouton) override;

 protected:
  std::string CleTitreFenetre() const override;
  std::string CleTitrePage() const override { return "EcrAffEquipePedagogiqueListeIntervenants"; }
  void LireOptions() override;
  void EcrireOptions() override;
  void ApresMontrer() override;
  void Compter(Cardinal& selection, Cardinal& extraction, Cardinal& tout) override;
  bool VerifierLignes() const override { return true; }
  void Regler() override;
  Cardinal Remplir() override;
  void DefinirColonnes(TQRVCLBande& bande) override;

 private:
  Byte Genre() const;
  Integer TypeListe() const;
  bool AvecParties() const;
  std::vector<Cardinal> RelationsChoisies(Byte choix) const;
  Cardinal Construire(const std::vector<Cardinal>& relations);
  void EcrireEntete(TQRVCLBande& b, Integer ligne, TCanvas* c, const TRect& r);
  // The boxes from the options (print/modele/ReglesListesParRessource.h).
  void Cocher();

  TControlesNommes controles_{this};
  bool salles_ = false;
  bool anneeComplete_ = true;
};
