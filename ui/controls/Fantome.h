// The ghost: a small borderless window that floats above everything near the
// mouse pointer: the label that follows rows dragged out of a list, the
// bubble that shows a column title, the plain label of the period editors.
// There is at most one, made by one of the three creation routines, placed
// with PlacerFantome or PlacerFantomeSelonZone and freed by DetruireFantome.
// Placement and the bubble's outline are pure (PlacementFantome,
// RegionBulle). Qt-free.
#pragma once

#include "platform/qt/Forms.h"
#include "platform/qt/RegionData.h"

class TOWKCustomList;

class TFantome : public TForm {
  Q_CLASS(TFantome, TForm)
 public:
  // Borderless, always on top, 132 x 23, in the "System" font.
  explicit TFantome(TComponent* owner = nullptr);
  ~TFantome() override;

  // A measured label: its frame has a white top-left edge.
  bool Relief = false;
  // The text is measured and wrapped; a bubble then has a pointed tail.
  bool Queue = false;
  // Placed at the point, rather than centred three quarters above it.
  bool PresDuPoint = false;
  // A rounded window with a tail (the skinned lists' look).
  bool StyleBulle = false;
  bool QueueADroite = false;
  bool RegionARecalculer = false;

  // The size a measured label takes (relief or tail) for the text now; the
  // current size otherwise.
  TSize TailleVoulue();
  // The window's outline in bubble style.
  TRegionData Region() const;

  void FormCreate();
  void FormPaint();
  void FormResize();

 protected:
  void Paint() override;
  void Resize() override;
  void CMTextChanged(TMessage& m) override;

 private:
  TRect MesurerTexte();
  void AppliquerRegion();
};

// The ghost now shown (nullptr when none).
TFantome* Fantome();

// The dragged-rows label: "Sélection", red while the list deletes, green
// otherwise, as large as one of the list's cells (16 wider as a bubble).
TFantome* CreerFantomeSelection(TOWKCustomList* liste);
// The title bubble: white with a tail in the skinned look, light yellow otherwise.
TFantome* CreerFantomeBulle(TOWKCustomList* liste);
// A label "Sélection" of the given height less the reduction, in the font given (black).
TFantome* CreerFantomeTexte(Integer hauteurPleine, Integer reduction, const TFont& police, bool bulle);
// Places the ghost at a screen point (see PlacementFantome); nothing without one.
void PlacerFantome(const TPoint& point, bool garderDedans);
// PlacerFantome (point, false), then yellow with black text when `aTester`
// lies in (0, 0, largeur, hauteur), red with white text otherwise.
void PlacerFantomeSelonZone(const TPoint& point, const TPoint& aTester, Integer largeur, Integer hauteur);
// Hides and frees the ghost; nothing when there is none.
void DetruireFantome();

// Where a ghost goes. `zone` is the monitor nearest the point for a bubble,
// the desktop otherwise; the width becomes the text's + 26 (bubble) or + 10.
struct TPlacementFantome {
  TRect Fenetre;
  bool QueueADroite = false;
};
TPlacementFantome PlacementFantome(bool bulle, bool queue, bool presDuPoint, TPoint point, TSize taille,
                                   Integer largeurTexte, const TRect& zone, bool garderDedans);
// The outline of a bubble w x h: a rounded rectangle with a tail at the
// bottom left, at the bottom right, or none.
TRegionData RegionBulle(Integer w, Integer h, bool queue, bool queueADroite);
