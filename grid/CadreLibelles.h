// The grid control's title frames: the column titles above the cells and
// the row titles on their left. A frame is a fixed panel that clips a drawn
// strip as long as the cell window along its axis; when the cells scroll the
// strip moves with them, so the titles stay over their columns or rows.
// Titles sit in their cell or, with caBarre, on the lines between cells;
// they may be separated by lines, tab outlines or flat bands, drawn by the
// grid's owner, and answer a double click. Qt-free.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "grid/GeometrieGrille.h"
#include "grid/Grille.h"
#include "platform/Classes.h"
#include "ui/controls/VclPanel.h"

// Where title `Indice` was last drawn (strip coordinates), for double clicks.
class TInfosLibelle : public TObject {
  Q_CLASS(TInfosLibelle, TObject)
 public:
  TRect Rectangle;
  Integer Indice = 0;
};

class TShapeLibelles;

class TCadreLibelles : public TOWKCustomPanel {
  Q_CLASS(TCadreLibelles, TOWKCustomPanel)
 public:
  explicit TCadreLibelles(TGrilleControle* grille);
  ~TCadreLibelles() override;

  TGrilleControle* Grille() const { return grille_; }
  TPanel* Decoupe() const { return decoupe_; }
  TShapeLibelles* Bande() const { return bande_; }
  TStringList& Titres() { return titres_; }
  // Copies the titles (their drawn records are forgotten) and repaints.
  void SetTitres(const TStrings& titres);

  TDirectionStyle Direction() const { return direction_; }
  void SetDirection(TDirectionStyle d);
  TCadreAdjust Ajustement() const { return ajustement_; }
  void SetAjustement(TCadreAdjust a);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool v);
  Integer OrientationTexte() const { return orientationTexte_; }
  void SetOrientationTexte(Integer angle);
  TypeSeparateur StyleSeparateur = sp_Aucun;

  TInfosLibelle* InfosLibelle(Integer i) const;
  // Its rectangle, or an empty one when title i has no record.
  TRect RectangleLibelle(Integer i) const;
  void EnregistrerLibelle(Integer i, const TRect& rectangle);
  // The first title whose recorded rectangle holds the point, -1 when none.
  Integer LibelleEnPoint(Integer x, Integer y) const;
  // Frees every record and clears the titles.
  void LibererInfos();

  // Places the clipping panel and the strip after the cells.
  void DisposerBande();

 protected:
  void PreResize() override;

 private:
  TGrilleControle* grille_;
  TPanel* decoupe_ = nullptr;
  TShapeLibelles* bande_ = nullptr;
  TStringList titres_;
  std::vector<std::unique_ptr<TInfosLibelle>> infos_;
  TDirectionStyle direction_ = dsHorizontal;
  TCadreAdjust ajustement_ = caLeft;
  bool transparent_ = false;
  Integer orientationTexte_ = 0;
};

// The drawn strip of a title frame.
class TShapeLibelles : public TOWKCustomPanel {
  Q_CLASS(TShapeLibelles, TOWKCustomPanel)
 public:
  TShapeLibelles(TComponent* owner, TCadreLibelles* cadre);
  TCadreLibelles* Cadre() const { return cadre_; }
  void Invalider() { Invalidate(); }
  // The rectangle a text takes inside a title cell (the DrawText flags say
  // its vertical alignment).
  TRect RectangleInfos(TCanvas* canvas, const TRect& rectangle, const std::string& texte, Cardinal flags);

 protected:
  void Paint() override;
  void MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y) override;
  void MouseMove(TShiftState shift, Integer x, Integer y) override;
  void DblClick() override;
  void Click() override;
  void CMMouseLeave(TMessage& m) override;

 private:
  void Separateur(TCanvas* c, Integer indice, Integer decalage, Integer nombre);
  TCadreLibelles* cadre_;
  Integer precedent_ = -1, dernier_ = -1, fin_ = 0;  // the last two titles drawn, the last outline's end
  TPoint souris_;
};
