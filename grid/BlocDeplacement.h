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
