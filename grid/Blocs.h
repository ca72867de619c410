// Blocks of courses on a grid. A block (TBloc) is what a timetable grid shows
// for one placed course or group of courses sharing a place and a duration:
// one shape (TBlocShape) per resource day that shows it, each shape paired
// with its day. The block reads its first course, lays its shapes out in
// the grid's pixels, knows its current shape and shows or hides them; the
// derived blocks (course, best place, move) create and draw the shapes.
// Qt-free.
//
// Blocks pair a shape with a resource day (TOWKJourneeRessource, the least the
// blocks read until the timetable grid's days exist); whether a course is on
// the open course card is CoursRetenuHook (default: no card, nothing retained).
#pragma once

#include <memory>
#include <vector>

#include "containers/EnsembleNumeros.h"
#include "containers/TableIndices.h"
#include "framework/Semaines.h"
#include "grid/Grille.h"
#include "platform/Hook.h"
#include "platform/qt/ExtCtrls.h"

// One resource day of a grid: the least of it that blocks read (the
// timetable grid makes them and gives them their blocks).
class TOWKJourneeRessource : public TObject {
  Q_CLASS(TOWKJourneeRessource, TObject)
 public:
  explicit TOWKJourneeRessource(TGrilleControle* grille = nullptr) : Grille(grille) {}
  TGrilleControle* Grille;
  Byte Genre = 0;                      // resource kind
  Cardinal Ressource = 0;              // record number
  Integer Jour = 0;                    // day number
  TypeDomaineHebdomadaire Semaines{};  // the weeks it shows
  Integer PremierePlace = 0;           // the place of the week where the day begins
  Integer Indice = 0;                  // its rank among its grid's days (the column, days as columns)
};

// Whether a course (a child through its parent) is on the open course card
// and its weeks meet the treatment's own weeks when those are not empty.
// Default: no course card, so no course is retained.
extern THook<bool(Cardinal cours, const TypeDomaineHebdomadaire& semaines)> CoursRetenuHook;
// Set by every press on a block shape, before anything else.
extern bool SelectionDepuisGrille;

class TBloc;

class TBlocShape : public TShape {
  Q_CLASS(TBlocShape, TShape)
 public:
  TBlocShape(TComponent* owner, TBloc* bloc);
  TBloc* Bloc() const { return bloc_; }
  // The drawing margin of the last paint (2 to 4 pixels).
  Integer Marge() const { return marge_; }
  // Draws the block into the rectangle; Paint passes a null object.
  virtual void Dessiner(TObject* objet, const TRect& rectangle) = 0;
  // Whether some course of the block is retained for the weeks of the current pair's day.
  bool CourseRetenue() const;
  // The client area in screen coordinates.
  TRect RectangleEcran() const;

 protected:
  void Paint() override;
  void MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y) override;
  void MouseMove(TShiftState shift, Integer x, Integer y) override;
  void MouseUp(TMouseButton button, TShiftState shift, Integer x, Integer y) override;

 private:
  TBloc* bloc_;
  Integer marge_ = 2;
};

// A shape and the resource day it lies on; the block frees the shape with the pair.
struct TPaireBlocShapeOWKJourneeRessource {
  TBlocShape* Forme = nullptr;
  TOWKJourneeRessource* Journee = nullptr;
};

class TBloc;
// Makes a shape of the block on the grid's cell window, its click the
// grid's, and pairs it with the day.
template <class TForme>
TForme* AjouterFormeBloc(TBloc* bloc, TOWKJourneeRessource* journee);

class TBloc : public TObject {
  Q_CLASS(TBloc, TObject)
 public:
  explicit TBloc(TGrilleControle* grille);
  ~TBloc() override;

  Byte Aspect() const { return aspect_; }
  void SetAspect(Byte a) { aspect_ = a; }
  Integer PourcentageLargeur = 100;
  Cardinal Place() const { return place_; }
  void SetPlace(Cardinal v);
  Cardinal Duree() const { return duree_; }
  void SetDuree(Cardinal v);
  bool Autorise = false;
  Integer IndiceCourant() const { return indiceCourant_; }
  TGrilleControle* Grille() const { return grille_; }

  // Reads the first course's duration and place (the current course kept).
  virtual void LireCours();
  virtual void CreerFormes() = 0;
  virtual void CreerAutresFormes() = 0;
  // Merges the courses into the block's, then Actualiser (nothing for an empty list).
  virtual void AffecterCours(const TypeTableIndices& cours);
  // Inserts the course; Actualiser only when it was new.
  virtual void AjouterCours(Cardinal cours);
  // false when the shape is the current one already, or no pair holds it.
  virtual bool SelectionnerForme(TBlocShape* forme);
  virtual bool SelectionnerJournee(TOWKJourneeRessource* journee);
  virtual void SetFormesVisibles(bool visibles);
  virtual void PlacerFormes();
  virtual void Actualiser();

  Integer AjouterPaire(TBlocShape* forme, TOWKJourneeRessource* journee);
  Integer NombrePaires() const { return Integer(paires_.size()); }
  const TPaireBlocShapeOWKJourneeRessource& Paire(Integer i) const { return *paires_[std::size_t(i)]; }
  // Frees every pair but the current one, which becomes the first.
  void GarderFormeCourante();
  void LibererFormes();
  // Frees the pairs whose day does not retain the first course.
  void FiltrerJournees();
  void AmenerAuPremierPlan();
  TRect RectangleFormeCourante() const;
  Integer NombreCours() const { return Integer(cours_.NombreElements); }
  Cardinal Cours(Integer i) const { return cours_.Elements[i - 1]; }  // 1-based
  const TypeTableIndices& ListeCours() const { return cours_; }
  void ViderCours();
  // The course's 1-based position, -1 when absent.
  Integer PositionCours(Cardinal cours) const;
  bool FormeVisible() const;
  TBlocShape* FormeCourante() const;
  TOWKJourneeRessource* JourneeCourante() const;
  void SetJourneeCourante(TOWKJourneeRessource* journee);

 private:
  void LibererPaire(Integer i);
  TGrilleControle* grille_;
  Byte aspect_ = 1;
  Cardinal place_ = 0, duree_ = 0;
  std::vector<std::unique_ptr<TPaireBlocShapeOWKJourneeRessource>> paires_;
  Integer indiceCourant_ = 0;
  TEnsembleNumeros cours_;
};

template <class TForme>
TForme* AjouterFormeBloc(TBloc* bloc, TOWKJourneeRessource* journee) {
  TGrilleControle* g = bloc->Grille();
  TWinControl* fenetre = g ? g->FenetreCellules() : nullptr;
  auto* forme = new TForme(fenetre, bloc);
  if (fenetre) forme->SetParent(fenetre);
  if (g) forme->OnClick = [g](TObject* sender) { g->ClicGrille(sender); };
  bloc->AjouterPaire(forme, journee);
  return forme;
}
