// The skinned colour dialog: 48 base colours, 12 custom colours remembered
// between executions, a hue ring with a saturation / lightness square, and
// red, green, blue and hue, saturation, value fields kept in step. Executer
// answers whether the planner validated and leaves the colour in Color;
// Cancel keeps everything as it was. The arithmetic (HSV fields, picker
// geometry, custom slots) is plain functions the tests check. Qt-free.
//
//   TQSbsSkinColorDialog choix(fiche);
//   choix.Color = TColor(0x0000FF);
//   if (choix.Executer(DonneesSkin(1))) couleur = choix.Color;
#pragma once

#include <array>
#include <functional>
#include <string>

#include "platform/qt/ExtCtrls.h"
#include "platform/qt/StdCtrls.h"
#include "ui/skin/FormArrondie.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/QSbsSkinCtrls.h"

namespace couleurs_dialogue {

// The base colours, 6 a row in 8 rows.
extern const std::array<TColor, 48> CouleursDeBase;

// The hue (0..359), saturation and value (0..100) fields of a colour; a grey
// has hue and saturation 0.
struct TChampsTSV {
  Integer H = 0, S = 0, V = 0;
  bool operator==(const TChampsTSV&) const = default;
};
TChampsTSV ChampsDeCouleur(TColor c);
TColor CouleurDeChamps(Integer h, Integer s, Integer v);

// The picker (195 x 195): the hue ring between the ellipse (0, 0)-(195, 195)
// and the one 20 pixels inside, the square (44, 44)-(150, 150).
constexpr Integer TailleSelecteur = 195, LargeurAnneau = 20, HautCarre = 44, BasCarre = 150;
// The angle of a point around the ring's centre, clockwise from the top,
// rounded (0..359).
Integer AngleDuPoint(Integer x, Integer y);
// 2 in the square, 1 in the ring, 0 elsewhere.
Byte ZoneDuPoint(Integer x, Integer y);
// The picker's hue byte for a ring angle.
Byte TeinteDeAngle(Integer angle);
// The saturation and lightness bytes of a point, clamped to the square.
void TSDuCarre(Integer x, Integer y, Byte& saturation, Byte& luminosite);
// The HSL colour of the picker's bytes (0..255 each).
TColor CouleurSelecteur(Byte teinte, Byte saturation, Byte luminosite);
// The slot the next custom colour goes to (0-based) and the count after it.
Integer CaseSuivante(Integer nombre);

}  // namespace couleurs_dialogue

// A grid of colour cells; a click selects one (OnChange).
class TGrilleCouleurs : public TCustomControl {
  Q_CLASS(TGrilleCouleurs, TCustomControl)
 public:
  explicit TGrilleCouleurs(TComponent* owner = nullptr);
  Integer Colonnes = 6, Lignes = 8;
  std::vector<TColor> Couleurs;
  // The selected cell (-1: none).
  Integer Selection = -1;
  // Selects the colour's cell when it is there; false otherwise.
  bool Marquer(TColor c);
  TColor CouleurChoisie() const;
  TRect Case(Integer i) const;
  TNotifyEvent OnChange;

 protected:
  void Paint() override;
  void MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y) override;
};

class TFicheCouleur : public TQSSkinFormArrondie {
  Q_CLASS(TFicheCouleur, TQSSkinFormArrondie)
 public:
  TFicheCouleur(TComponent* owner, TQSbsSkinData* donnees, TColor couleur, const std::array<TColor, 12>& perso,
                Integer caseSuivante);
  TGrilleCouleurs* GrilleBase = nullptr;
  TGrilleCouleurs* GrillePerso = nullptr;
  TPanel* Apercu = nullptr;
  TQSbsSkinSpinEdit *Rouge = nullptr, *Vert = nullptr, *Bleu = nullptr;
  TQSbsSkinSpinEdit *Teinte = nullptr, *Saturation = nullptr, *Valeur = nullptr;
  TImage* Selecteur = nullptr;
  TQSbsSkinButton *Valider = nullptr, *Annuler = nullptr, *Ajouter = nullptr;
  Integer NombrePerso = 0;

  TColor Couleur() const { return Apercu->Color(); }
  Byte TeinteSel = 0, SaturationSel = 0, LuminositeSel = 0;
  Byte Zone = 0;

  void DepuisRVB();
  void DepuisTSV();
  void DepuisGrille(TGrilleCouleurs* grille);
  void AjouterPerso();
  // The picker's rule for a point (the ring or the square), as the mouse applies it.
  void AppliquerZone(Integer x, Integer y);
  void DessinerSelecteur();

 private:
  void ChampsRVB(TColor c);
  void ChampsTSV(TColor c);
  void SelecteurDeCouleur(TColor c);
  void MajDepuisSelecteur();
  bool majRVB_ = false, majTSV_ = false, depuisSelecteur_ = false;
};

class TQSbsSkinColorDialog : public TComponent {
  Q_CLASS(TQSbsSkinColorDialog, TComponent)
 public:
  explicit TQSbsSkinColorDialog(TComponent* owner = nullptr);
  TColor Color = TColor(0);
  TQSbsSkinData* SkinData() const;
  std::array<TColor, 12> CouleursPerso;
  Integer NombrePerso = 0;
  // Shows the dialog modally; true when validated (Color and the custom
  // colours then taken back).
  bool Executer(TQSbsSkinData* donnees);
  // The dialog while it is shown (tests drive it), nullptr otherwise.
  TFicheCouleur* Fiche() const { return static_cast<TFicheCouleur*>(fiche_.Get()); }

 private:
  TComponentRef donnees_, fiche_;
};
