// Course blocks of the timetable grid. A TBlocCours is the block of one or
// more courses that a resource day builds for each run of places its courses
// share; it never holds a temporary course (the exchange search's working
// copies), spans from its first course's start to its last course's end,
// and draws itself through one TBlocShapeCours on the grid's cell window.
// The shape paints the courses (background in the course's colour, the text
// lines chosen per grid kind in the display-line table, lock and protection
// pictures, the occurrence number, the selection frames) and, for several
// courses, the strip of numbered buttons that picks which are drawn.
//
// What the blocks ask of the screens (the course card shown, the week bar)
// goes through viewmodel/common/HotesAffichage.h, which courses the card holds
// through ServicesBlocsCours; what they read of the data, through
// viewmodel/grid/DonneesGrilleZoom.h.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "grid/BlocBoutons.h"
#include "grid/Blocs.h"
#include "platform/Hook.h"
#include "viewmodel/grid/BlocCoursAffiche.h"
#include "viewmodel/grid/DonneesGrilleZoom.h"

class TGrilleZoom;
class TBlocCours;

// What the course blocks ask of the program. Defaults in the comments.
struct TServicesBlocsCours {
  // The courses of the open course card. Default: the program's card's.
  THook<std::vector<Cardinal>()> CoursDeLaFiche{[] { return CoursFicheCourante(); }};
};
extern TServicesBlocsCours ServicesBlocsCours;


class TBlocShapeCours : public TBlocShape {
  Q_CLASS(TBlocShapeCours, TBlocShape)
 public:
  TBlocShapeCours(TComponent* owner, TBloc* bloc);

  TBlocBoutons& Boutons() { return boutons_; }
  const TRect& ZoneTexte() const { return zoneTexte_; }
  TBlocCours* BlocCours() const;

  void Dessiner(TObject* objet, const TRect& rectangle) override;
  void DessinerSur(TCanvas* canvas, const TRect& rectangle);

  void SetNombreCours(Integer n) { boutons_.SetNombreCours(n); }
  // A course selected on some block of the grid: alone, or toggled with Ctrl.
  void SelectionnerCours(Integer index, TShiftState shift);
  // Marks the block's courses that are on the course card; repaints when
  // the marks changed.
  void SynchroniserSelection();
  // Marks the listed courses (a parent: its children in the block); repaints.
  void SelectionnerCoursDeListe(const std::vector<Cardinal>& cours);
  void ViderSelection() { boutons_.Selection.Vider(); }
  // The course under a point: the first course in the text zone, else the
  // button's; false for an arrow or outside the cells.
  bool CoursSousPoint(Integer x, Integer y, Cardinal& cours) const;
  // The hint of the course under a point: its first text line as the
  // title, CR LF, then its other lines one each (as the block draws them
  // for its day); "" without a course there.
  std::string TexteBulle(Integer x, Integer y) const;

 protected:
  void MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y) override;

 private:
  void DessinerCours(TCanvas* canvas, Cardinal cours, TRect r, Byte genreGrille);
  Byte GenreGrilleAffichage() const;
  void SelectionnerDepuisBloc(Cardinal cours, TShiftState shift);
  TBlocBoutons boutons_;
  TRect zoneTexte_;
};

class TBlocCours : public TBloc {
  Q_CLASS(TBlocCours, TBloc)
 public:
  // Makes its shape on the grid's cell window, paired with the day.
  TBlocCours(TGrilleControle* grille, TOWKJourneeRessource* journee);

  void CreerFormes() override {}
  void CreerAutresFormes() override {}
  // Only the courses that exist and are not temporary.
  void AffecterCours(const TypeTableIndices& cours) override;
  void AjouterCours(Cardinal cours) override;
  // From the first start to the last end of its courses.
  void LireCours() override;
  void SetFormesVisibles(bool visibles) override;
  void PlacerFormes() override;

  TBlocShapeCours* FormeCours() const;
  TGrilleZoom* GrilleZoom() const;
  // The run of places around a place of the day that holds the same courses.
  void ChargerDepuisJournee(TOWKJourneeRessource* journee, Integer placeDuJour);
};
