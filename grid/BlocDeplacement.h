// The move block of a timetable grid (TBlocDeplacement): when a course is
// selected, the grid puts it on the course's place, one move shape per
// resource day the move concerns. The planner drags a shape to another
// place or resource day, stretches it to change the duration, or drags it
// onto another resource's row to replace that resource (planning grid); a
// double click places the course where the shape stands.
//
// The shape (TBlocShapeDeplacement) is a frame with a white line inside
// and, when the move concerns one week, the rank of that week. While a drag
// is under way the frame is drawn at the target cell by an overlay on the
// cell window (TCadreGlissement) that ignores the mouse and paints from the
// shape's state: drawing and erasing it (Basculer) are state changes and
// repaints. Qt-free.
//
// Placing a course with the mouse: every TGrilleZoom owns a move block
// (TBlocDeplacement, grid/BlocDeplacement.h) and a best-place block
// (TBlocMeilleurePlace, grid/BlocMeilleurePlace.h), enabled by the grid's frame
// (Autorise). The selection road, the drop with its checks and confirmation,
// the duration change and place-and-arrange are in grid/PlacementGrille.cpp;
// what they read and change of the data is viewmodel/grid/DonneesDeplacement.h
// (Qt-free), whose ServicesDeplacement hooks reach the placement test of the
// manual creation, the rating's diagnostics and searches, and the screens not
// built. The move block tells where it stands whenever it is shown, moved or
// hidden (ServicesDeplacement.BlocDeplacementFiche, a TBlocDeplaceFiche kept as
// BlocDeplaceCourant()); the course card and the period selector read the
// causes at that place from viewmodel/grid/DiagnosticsDeplacement.h (Qt-free: the
// weeks a move concerns, the causes of the course and of each resource, the
// replacement check, the selector's week sets). A block that fills the card
// calls ServicesDeplacement.SuivreFicheDansListes with the grid's own-courses
// flags; the course card's installer fills it with
// DeselectionnerRessourcesHorsFiche
// (viewmodel/courses/FicheCoursAutresAffichages.h): the teachers', classes',
// groups' and rooms' list selections (not the list shown) stay when tied to the
// card, else take the card's first fitting entry, else are cleared. The
// arithmetic (drag within a day, resize bounds, hover cursors, week ranks, the
// open frame) is grid/GeometrieDeplacement.h, tested as tables.
//
// During a drag the move frame is an overlay on the cell window
// (TCadreGlissement, mouse-transparent) that paints from the shape's state:
// drawing and erasing it are state changes and repaints, in the same order on
// the zoomed frame's grids. A resize values the course at the trial place and
// duration: the record is written unsignalled and put back by a scope guard on
// every path, an exception included; a placement the data layer refuses reports
// no success and changes nothing.
#pragma once

#include <memory>
#include <string>

#include "grid/Blocs.h"
#include "grid/GeometrieDeplacement.h"

class TGrilleZoom;
class TBlocCours;
class TBlocDeplacement;
class TRemplacementRessource;
class TBlocShapeDeplacement;

// The frame of a move shape drawn at the drag's target on the cell window.
class TCadreGlissement : public TGraphicControl {
  Q_CLASS(TCadreGlissement, TGraphicControl)
 public:
  TCadreGlissement(TComponent* owner, TBlocShapeDeplacement* forme);

 protected:
  void Paint() override;

 private:
  TBlocShapeDeplacement* forme_;
};

class TBlocShapeDeplacement : public TBlocShape {
  Q_CLASS(TBlocShapeDeplacement, TBlocShape)
 public:
  TBlocShapeDeplacement(TComponent* owner, TBloc* bloc);
  ~TBlocShapeDeplacement() override;

  std::string Texte;
  bool SemainesModifiables = true;
  TColor CouleurCadre = TColor(0x00BF00);
  bool ADessiner = true;          // the next Basculer draws (else erases)
  TRect Rectangle;                // the frame on the cell window
  TCoordonneeGrille Cellule{};    // the cell of the shape's start
  // Where the drawn frame lies in percent of its cell (left, top, right,
  // bottom), for the copies on the other zoomed grids.
  std::array<Integer, 4> Decalages{};
  // The hover cursor's number (geometrie_deplacement), which a press reads.
  Integer Curseur() const { return curseur_; }

  TBlocDeplacement* BlocDeplacement() const;
  void Dessiner(TObject* objet, const TRect& rectangle) override;
  void DessinerSur(TCanvas* canvas, const TRect& rectangle);
  // Draws the frame at Rectangle on the cell window, or erases it.
  void Basculer();
  // The frame's overlay while it is drawn (nullptr otherwise).
  TCadreGlissement* CadreGlissement() const { return cadre_; }
  void LibererCadre();

 protected:
  void MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y) override;
  void MouseMove(TShiftState shift, Integer x, Integer y) override;
  void MouseUp(TMouseButton button, TShiftState shift, Integer x, Integer y) override;
  void CMMouseLeave(TMessage& m) override;

 private:
  void SetCurseur(Integer n);
  void Glisser(Integer x, Integer y);
  void Redimensionner(Integer x, Integer y);
  void PlacerParDoubleClic();
  // The drag over on this grid and the zoomed frame's others: no block
  // under way, the frames drawn for it freed.
  void FinirGlissement();
  void NoterDecalages();
  TCadreGlissement* cadre_ = nullptr;
  Integer curseur_ = 0;
};

// The zoomed frame's grid where the drag started (its rank), 0 while none.
extern Integer GrilleActiveCadreZoom;

class TBlocDeplacement : public TBloc {
  Q_CLASS(TBlocDeplacement, TBloc)
 public:
  // One move shape on the grid's cell window, paired with the day.
  TBlocDeplacement(TGrilleControle* grille, TOWKJourneeRessource* journee);
  ~TBlocDeplacement() override;

  bool AvecNumeros = true;
  Integer LimiteMin = 0, LimiteMax = 0;
  Integer Decalage = 0;
  Byte Bord = 0;
  bool EnCours = false;
  Byte Redimensionnement = 0;
  Cardinal Cible = 0, DureeCible = 0;
  Cardinal Origine = 0, DureeOrigine = 0;

  TGrilleZoom* GrilleZoom() const;
  TBlocShapeDeplacement* FormeDeplacement() const;
  TRemplacementRessource* Remplacement() const { return remplacement_.get(); }

  void LireCours() override;
  void CreerFormes() override;
  void CreerAutresFormes() override;
  void AffecterCours(const TypeTableIndices&) override {}
  bool SelectionnerForme(TBlocShape* forme) override;
  bool SelectionnerJournee(TOWKJourneeRessource* journee) override;
  void SetFormesVisibles(bool visibles) override;

  // Puts the block on the course (the block's day, else the grid's day for
  // the course) and shows it when the course concerns that day's resource.
  bool AfficherPourCours(TBlocCours* bloc, Cardinal cours);
  void CalculerPlaceAffichage();
  void PreparerRemplacement(Cardinal ressource, Cardinal cours);
  bool RemplacementEnCours() const;
  bool RemplacementSurOrigine() const;
  bool PeutRedimensionner(Integer i) const { return peut_[std::size_t(i)]; }
  void SetPeutRedimensionner(Integer i, bool v) { peut_[std::size_t(i)] = v; }
  const geometrie_deplacement::TPeutRedimensionner& FlagsRedimensionnement() const { return peut_; }
  void CalculerRedimensionnement(bool verrouille);
  void CalculerNumeros();
  void EffacerNumeros();
  void CalculerSemainesModifiables();
  // The target's mark, and while a resize is under way the course valued
  // at the target place and duration.
  void ActualiserDeplacement();
  // Tells the course card and the period selector where the block stands
  // (the target place, the weeks it concerns), or that it is hidden.
  void SignalerFiche();

 private:
  geometrie_deplacement::TPeutRedimensionner peut_{};
  std::unique_ptr<TRemplacementRessource> remplacement_;
  bool signale_ = false;  // the block told the card it is shown
};
