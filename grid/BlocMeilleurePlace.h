// The best-place block of a timetable grid (TBlocMeilleurePlace): when a
// course is selected and valued, an open frame (TBlocShapeMeilleurePlace)
// marks the best place the placement engine found on every resource day
// the course would occupy there, in aqua or yellow by the place's mark. It
// is shown only while the move block may move the course. Qt-free.
#pragma once

#include "grid/Blocs.h"

class TGrilleZoom;

class TBlocShapeMeilleurePlace : public TBlocShape {
  Q_CLASS(TBlocShapeMeilleurePlace, TBlocShape)
 public:
  TBlocShapeMeilleurePlace(TComponent* owner, TBloc* bloc) : TBlocShape(owner, bloc) {}
  void Dessiner(TObject* objet, const TRect& rectangle) override;
  void DessinerSur(TCanvas* canvas, const TRect& rectangle);
};

class TBlocMeilleurePlace : public TBloc {
  Q_CLASS(TBlocMeilleurePlace, TBloc)
 public:
  TBlocMeilleurePlace(TGrilleControle* grille, TOWKJourneeRessource* journee);

  TGrilleZoom* GrilleZoom() const;
  void LireCours() override;
  void CreerFormes() override;
  void CreerAutresFormes() override {}
  void AffecterCours(const TypeTableIndices&) override {}
  // Puts the frame on the course's best place; false (nothing shown) when
  // the course has none, or is a parent with a child already there.
  bool AfficherMeilleurePlace(Cardinal cours);
  void CalculerPlaceAffichage();
};

// Where a block shows a course on the block's current day: the course's
// best place when it lies within that day (any best place while the weekly
// planning frame is open), else the day's first place.
Cardinal PlaceAffichageSurJournee(const TBloc& bloc, Cardinal meilleurePlace);

// Whether a child of the parent sits, placed, at the parent's best place in
// some of the best place's weeks.
bool EnfantSurMeilleurePlace(Cardinal pere);
