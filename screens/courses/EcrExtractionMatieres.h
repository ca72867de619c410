// The subject extraction dialog: the subjects extracted, added or taken out
// by a family of the subjects and the headings chosen in it (the first row
// standing for the subjects without a heading there), by the colours
// chosen among the subjects' colours, optionally limited to the subjects
// already extracted. The criteria go to the data layer's
// ExtraireMatieresSelonCriteres.
//
//   OuvrirExtractionMatieres();   // the Define-extraction command on the subjects
#pragma once

#include <set>
#include <vector>

#include "data/courses/SupExtractionRessources.h"
#include "platform/Types.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/FormArrondie.h"

class TQSSkinCheckBox;
class TQSSkinListe;
class TQSbsSkinButton;
class TQSbsSkinComboBox;
class TOWKCustomList;
struct TRect;

// A colour of the subjects and how many have it; the list's order is the
// hue times 256 plus the saturation (0 to 240 each; a grey has hue 160).
struct TCouleurMatieres {
  Integer Couleur = 0;
  Integer Nombre = 0;
  Cardinal Cle = 0;
};
Cardinal CleTriCouleurMatieres(Integer couleur);
// Every subject's colour counted, in the list's order (equal keys by colour).
std::vector<TCouleurMatieres> CouleursDesMatieres();

class TFicheExtractionMatiere : public TQSSkinFormArrondie {
  Q_CLASS(TFicheExtractionMatiere, TQSSkinFormArrondie)
 public:
  explicit TFicheExtractionMatiere(TComponent* owner);
  TQSbsSkinComboBox* ComboBoxFamille = nullptr;
  TQSSkinListe *ListeSousFamille = nullptr, *ListeCouleurs = nullptr;
  TQSSkinCheckBox* BtnDepuisListeMatieres = nullptr;
  TQSbsSkinButton *BtnExtraire = nullptr, *BtnAjouter = nullptr, *BtnEnlever = nullptr, *BtnAnnuler = nullptr;

  // The family chosen (its rank among the subjects' families, 0: none).
  void ChoisirFamille(Integer rang);
  // A click on a heading row (1: the subjects without a heading) or a
  // colour row (from 1) ticks or unticks it.
  void BasculerRubrique(Integer ligne);
  void BasculerCouleur(Integer ligne);
  const std::vector<TCouleurMatieres>& Couleurs() const { return couleurs_; }
  // The criteria as they stand for an action (0 replace, 1 add, 2 remove).
  TCriteresMatieres Criteres(Byte mode) const;
  // An action button's work: the subjects' flags set, the display refreshed.
  void Extraire(Byte mode);

 private:
  void DessinerRubrique(TOWKCustomList* liste, const std::string& colonne, Integer row, TRect& rect);
  void DessinerCouleur(TOWKCustomList* liste, const std::string& colonne, Integer row, TRect& rect);
  std::vector<TCouleurMatieres> couleurs_;
  std::vector<Cardinal> rubriques_;
  std::set<Cardinal> rubriquesChoisies_;
  std::set<Integer> couleursChoisies_;
  bool sansRubrique_ = false;
  Integer rangFamille_ = 0;
  // The dialog's controls, built from its tables.
  TControlesNommes controles_{this};
};

// The dialog shown modally while the extraction dialogs' card is in use.
void OuvrirExtractionMatieres();
