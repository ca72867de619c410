// The page-layout preview of the timetable, occupancy and planning print
// screens: one printed sheet in its proportions, with its margins, header
// and footer lines and one or more miniature grids (days and hours legends,
// lunch-break and recess lines, four sample courses coloured as the courses
// will be). The screens set its properties from their options; it repaints
// after every change and reads no timetable data. Qt-free.
#pragma once

#include <string>

#include "platform/Classes.h"
#include "ui/skin/QSSkinPanel.h"

enum TTypeDessin { EmploiDuTemps, Planning };
enum TypeCouleurCoursPrevi {
  PreviCouleurSans, PreviCouleurFondSite, PreviCouleurTexteSite, PreviCouleurFondMatiere, PreviCouleurTexteMatiere,
  PreviCouleurFondUni
};
enum TypeAffichageHorairesPrevi { PreviHorairesSurGrille, PreviHorairesDansCours, PreviHorairesParSequence };
enum TFormat { Portrait, Paysage };
enum TOrientation { Abscisse, Ordonnee };

// Where a page of `largeurPage` by `hauteurPage` mm is drawn in a control of
// that size: fitted by its height (portrait) or its width (landscape) within
// 6 pixels, then by the other side when it does not fit, and centred.
// False when a page side is 0.
struct TPlacementPagePrevi {
  TRect Page;
  double Echelle = 0;  // pixels per millimetre
};
bool PlacerPagePrevi(Integer largeurControle, Integer hauteurControle, Integer largeurPage, Integer hauteurPage,
                     TFormat format, TPlacementPagePrevi& placement);

class TQSSkinImpressionPrevi : public TQSSkinPanel {
  Q_CLASS(TQSSkinImpressionPrevi, TQSSkinPanel)
 public:
  explicit TQSSkinImpressionPrevi(TComponent* owner = nullptr);

#define Q_PREVI_PROPRIETE(Type, Nom, champ) \
  Type Nom() const { return champ; }        \
  void Set##Nom(Type v) {                   \
    if (champ == v) return;                 \
    champ = v;                              \
    Invalidate();                           \
  }
  Q_PREVI_PROPRIETE(Integer, HauteurPage, hauteurPage_)
  Q_PREVI_PROPRIETE(Integer, LargeurPage, largeurPage_)
  Q_PREVI_PROPRIETE(Integer, MargeGauche, margeGauche_)
  Q_PREVI_PROPRIETE(Integer, MargeDroite, margeDroite_)
  Q_PREVI_PROPRIETE(Integer, MargeBas, margeBas_)
  Q_PREVI_PROPRIETE(Integer, MargeHaut, margeHaut_)
  Q_PREVI_PROPRIETE(Integer, NombreRessources, nombreRessources_)
  Q_PREVI_PROPRIETE(bool, PiedDePage, piedDePage_)
  Q_PREVI_PROPRIETE(TColor, CouleurFond, couleurFond_)
  Q_PREVI_PROPRIETE(TColor, CouleurMarge, couleurMarge_)
  Q_PREVI_PROPRIETE(TColor, CouleurFont, couleurFont_)
  Q_PREVI_PROPRIETE(TColor, CouleurDemiPension, couleurDemiPension_)
  Q_PREVI_PROPRIETE(TFormat, Format, format_)
  Q_PREVI_PROPRIETE(TOrientation, Orientation, orientation_)
  Q_PREVI_PROPRIETE(TTypeDessin, TypeDessin, typeDessin_)
  Q_PREVI_PROPRIETE(std::string, LibellePiedDePage, libellePiedDePage_)
  Q_PREVI_PROPRIETE(bool, AfficheLaDate, afficheLaDate_)
  Q_PREVI_PROPRIETE(bool, AfficheLeNumeroPage, afficheLeNumeroPage_)
  Q_PREVI_PROPRIETE(bool, AfficheNomDeLabase, afficheNomDeLabase_)
  Q_PREVI_PROPRIETE(bool, AfficheNomEtablissement, afficheNomEtablissement_)
  Q_PREVI_PROPRIETE(bool, AfficheQuadrillage, afficheQuadrillage_)
  Q_PREVI_PROPRIETE(TypeCouleurCoursPrevi, CouleurCoursTemoin, couleurCoursTemoin_)
  Q_PREVI_PROPRIETE(bool, AfficheDemiPension, afficheDemiPension_)
  Q_PREVI_PROPRIETE(bool, AfficheContourJours, afficheContourJours_)
  Q_PREVI_PROPRIETE(bool, AfficheContourHoraires, afficheContourHoraires_)
  Q_PREVI_PROPRIETE(bool, AfficheRecreationMatin, afficheRecreationMatin_)
  Q_PREVI_PROPRIETE(bool, AfficheRecreationSoir, afficheRecreationSoir_)
  Q_PREVI_PROPRIETE(bool, AvecGrillesAccolees, avecGrillesAccolees_)
  Q_PREVI_PROPRIETE(std::string, CommentaireTitre, commentaireTitre_)
  Q_PREVI_PROPRIETE(TypeAffichageHorairesPrevi, HorairesAffiches, horairesAffiches_)
  Q_PREVI_PROPRIETE(bool, ColorierUneLigneSurDeux, colorierUneLigneSurDeux_)
  Q_PREVI_PROPRIETE(TColor, CouleurFondUni, couleurFondUni_)
  Q_PREVI_PROPRIETE(bool, LegendeHaut, legendeHaut_)
  Q_PREVI_PROPRIETE(bool, LegendeBas, legendeBas_)
  Q_PREVI_PROPRIETE(bool, LegendeGauche, legendeGauche_)
  Q_PREVI_PROPRIETE(bool, LegendeDroite, legendeDroite_)
#undef Q_PREVI_PROPRIETE

  // Grids per sheet across and down; 0 is refused.
  Integer NombreX() const { return nombreX_; }
  void SetNombreX(Integer v);
  Integer NombreY() const { return nombreY_; }
  void SetNombreY(Integer v);
  // The day labels and the hour labels (copied in; owned by the control).
  TStringList* Items1() { return &items1_; }
  TStringList* Items2() { return &items2_; }
  void SetItems1(TStrings* v);
  void SetItems2(TStrings* v);
  // Right-to-left reading: a change reverses the labels along the
  // horizontal axis.
  bool SensLectureInverse() const { return sensLectureInverse_; }
  void SetSensLectureInverse(bool v);

  TNotifyEvent OnPaint;

  // Where the last painting put the page, and how many grids it drew
  // (for the tests and the screens).
  const TPlacementPagePrevi& DernierePlacement() const { return placement_; }
  Integer GrillesDessinees() const { return grillesDessinees_; }

 protected:
  void Paint() override;

 private:
  void DessinerFeuille();
  // One sample grid: its title, then its outlines, rows, columns and
  // sample courses placed by its geometry.
  struct TGeometrieGrille;
  void DessinerGrille(TCanvas* c, Integer x, Integer y, Integer w, Integer h);
  bool MesurerGrille(TCanvas* c, Integer x, Integer y, Integer w, Integer h, TGeometrieGrille& g);
  void DessinerContoursGrille(TCanvas* c, const TGeometrieGrille& g) const;
  void DessinerLignesGrille(TCanvas* c, const TGeometrieGrille& g, TRect (&cours)[4]) const;
  void DessinerColonnesGrille(TCanvas* c, const TGeometrieGrille& g, TRect (&cours)[4]) const;
  void DessinerCoursTemoins(TCanvas* c, const TRect (&cours)[4]) const;
  std::string LibelleGrille(TStringList* l, Integer i, bool horaire) const;
  void Trait(TCanvas* c, Integer x1, Integer y1, Integer x2, Integer y2, TColor couleur) const;
  TStringList* ItemsHorizontaux() { return orientation_ == Abscisse ? &items1_ : &items2_; }

  Integer hauteurPage_ = 297, largeurPage_ = 210;
  Integer margeGauche_ = 0, margeDroite_ = 0, margeBas_ = 0, margeHaut_ = 0;
  Integer nombreX_ = 1, nombreY_ = 1, nombreRessources_ = 0;
  bool piedDePage_ = false;
  TColor couleurFond_, couleurMarge_, couleurFont_, couleurDemiPension_;
  TColor couleurRecreation_;
  TFormat format_ = Portrait;
  TOrientation orientation_ = Abscisse;
  TTypeDessin typeDessin_ = EmploiDuTemps;
  TStringList items1_, items2_;
  std::string libellePiedDePage_;
  bool afficheLaDate_ = false, afficheLeNumeroPage_ = false, afficheNomDeLabase_ = false,
       afficheNomEtablissement_ = false, afficheQuadrillage_ = false;
  TypeCouleurCoursPrevi couleurCoursTemoin_ = PreviCouleurSans;
  bool afficheDemiPension_ = false, afficheContourJours_ = false, afficheContourHoraires_ = false,
       afficheRecreationMatin_ = false, afficheRecreationSoir_ = false, avecGrillesAccolees_ = false;
  std::string commentaireTitre_;
  TypeAffichageHorairesPrevi horairesAffiches_ = PreviHorairesSurGrille;
  bool colorierUneLigneSurDeux_ = false;
  TColor couleurFondUni_;
  bool legendeHaut_ = true, legendeBas_ = false, legendeGauche_ = true, legendeDroite_ = false;
  bool sensLectureInverse_ = false;
  TPlacementPagePrevi placement_;
  Integer grillesDessinees_ = 0;
};
