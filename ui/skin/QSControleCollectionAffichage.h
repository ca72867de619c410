// The tab strip over a display collection: one tab per visible object, the
// collection's active item and the strip kept in step. A click on a tab
// activates its object through the display tree (which may refuse); a
// hover of 1.5 s, or a right click, drops a menu listing the object's
// children as a cascade. The tabs overlap their right-hand neighbour, the
// active one lies over all; full captions give way to short ones when they
// do not fit. Geometry and hover timing are in ui/skin/OngletsGeometrie.h.
//
//   auto* s = new TQSControleCollectionAffichage(fiche);
//   s->SetParent(fiche);
//   s->AffecterCollection(&categories);
//   s->OnPageActivate = [](TObject*, IObjetAffichage* o) { ... };
//
// Tab strips (QSControleOngletsEtAffichages.h) share one hover timer; the
// pointer position (PositionPointeurOnglets) and the buttons' sliding pause
// (PauseBoutonsAffichage) are replaceable for tests; a hover menu is closed
// with the layer's CloseActivePopupMenus, never with simulated keys. Their
// geometry and timing are pure functions in ui/skin/OngletsGeometrie.h.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/ExtCtrls.h"
#include "ui/skin/OngletsGeometrie.h"
#include "viewmodel/lists/ArbreAffichage.h"

class TQSPopupMenu;
class TMenuItem;
class TQSControleCollectionAffichage;

using TNotifyActionObjetAffichage = std::function<void(TObject* sender, IObjetAffichage* objet)>;
using TNotifyQueryActionObjetAffichage = std::function<void(TObject* sender, IObjetAffichage* objet, bool& activer)>;

// Set while the work-group strip slides its display buttons in: no tab or
// menu activation is accepted meanwhile.
extern bool AnimationBoutonsEnCours;
// Where the pointer is (screen); tests replace it. Default: GetCursorPos.
extern std::function<TPoint()> PositionPointeurOnglets;

// The control of one tab.
class TGraphicTab : public TGraphicControl {
  Q_CLASS(TGraphicTab, TGraphicControl)
 public:
  TGraphicTab(TQSControleCollectionAffichage* controle, IObjetAffichage* objet);
  IObjetAffichage* Objet() const { return objet_; }
  TQSControleCollectionAffichage* Controle() const { return controle_; }
  const std::string& Texte() const { return texte_; }
  bool Enfonce = false;
  bool Survole = false;

  // Empty: the caption of the strip's caption mode.
  void SetTexte(const std::string& texte = {});
  void SetTexteSelonMode();
  Integer LargeurTexte(const std::string& texte) const;
  std::string LibelleSelonMode(Byte mode) const;
  bool EstActif() const { return objet_ && objet_->EstActif(); }
  // sansActivation: only brought to the front.
  bool Selectionner(bool sansActivation);
  void RemplirMenu(TMenuItem* cible, TQSPopupMenu* menu, ICollectionAffichage* collection);
  // Drops the menu when the client point lies in the tab.
  void AfficherMenu(TPoint point, bool& traite);
  void MettreAJourPolice();
  void Entrer();
  void Sortir();

  virtual TQSPopupMenu* CreerMenu();
  virtual bool DansZoneMenu(TPoint pointEcran) const { return false; }
  virtual void Cliquer();
  // The tab's shape: it depends on the tab's size and the strip's
  // RayonCourbure only (the painting keeps its spans for them).
  virtual bool PointDansForme(Integer x, Integer y) const;
  virtual TColor CouleurSurvol() const { return objet_->CouleurActive(); }
  virtual TPoint PositionTexte() const;
  virtual TPoint PositionMenu() const;
  virtual bool AvecMenu() const { return true; }
  virtual Integer LargeurOnglet(Byte mode) const;
  bool ContientPoint(TPoint point, bool enCoordonneesClient) const;

 protected:
  virtual bool ContientPointClient(TPoint p) const { return PointDansForme(p.X, p.Y); }
  void Paint() override;
  void Dispatch(TMessage& m) override;
  void CMMouseEnter(TMessage& m) override;
  void CMMouseLeave(TMessage& m) override;
  void Click() override;
  void MenuFerme();
  void MenuClick(IObjetAffichage* objet);
  IObjetAffichage* objet_;
  TQSControleCollectionAffichage* controle_;
  std::string texte_;

 private:
  // The shape's horizontal spans, row by row, for the size and radius kept.
  struct TEtendue {
    Integer Y, X0, X1;
  };
  std::vector<TEtendue> forme_;
  Integer formeLargeur_ = -1, formeHauteur_ = -1, formeRayon_ = -1;
};

// The process's hover timer (100 ms ticks), made on the first entry into a tab.
class TUTabTimer : public TTimer {
  Q_CLASS(TUTabTimer, TTimer)
 public:
  explicit TUTabTimer(TComponent* owner = nullptr);
  TGraphicTab* Onglet = nullptr;
  TSurvolOnglet Survol;
  // Each tick: while a menu is on screen (any menu window, PopupMenuShown)
  // it stays only with the pointer on the tab or its menu zone.
  void Tic();
};
TUTabTimer* MinuterieOnglets();
// Frees the shared timer (the program's end; tests).
void LibererMinuterieOnglets();

class TQSControleCollectionAffichage : public TCustomPanel {
  Q_CLASS(TQSControleCollectionAffichage, TCustomPanel)
 public:
  explicit TQSControleCollectionAffichage(TComponent* owner = nullptr);
  ~TQSControleCollectionAffichage() override;

  void AffecterCollection(ICollectionAffichage* collection);
  ICollectionAffichage* Collection() const { return collection_; }
  virtual void Actualiser(bool seulActif);
  void Disposer();
  TGraphicTab* TrouverOnglet(IObjetAffichage* objet) const;
  // In list order: index 0 holds the tab of the last visible object.
  const std::vector<TGraphicTab*>& Onglets() const { return onglets_; }
  void NotifierEntree(TGraphicTab* onglet);
  void NotifierSortie(TGraphicTab* onglet);
  void QuitterAutresOnglets(TGraphicTab* onglet);
  virtual bool PeutActiverOnglet(TGraphicTab* onglet);
  virtual void NotifierActivation(TGraphicTab* onglet, bool immediat);

  TColor CouleurNonSelectionne = clSilver;
  Byte ModeLibelle = 0;
  TAlignment Alignement = taLeftJustify;
  Integer Chevauchement = 5;
  Integer HauteurOnglet() const { return hauteurOnglet_; }
  virtual void SetHauteurOnglet(Integer v);
  Integer MargeTexte = 10;
  Integer RayonCourbure = 13;
  bool CocheSurMenuObjetCourant = false;
  TFont PoliceActive, PoliceInactive, PoliceSurvol;

  TNotifyQueryActionObjetAffichage OnQueryPageActivate;
  TNotifyActionObjetAffichage OnPageActivate, OnPageEnter, OnPageLeave;

  void SetEnabled(bool v) override;

 protected:
  virtual TGraphicTab* CreerOnglet(IObjetAffichage* objet);
  virtual void ViderOnglets();
  virtual void OrdonnerOnglets();
  virtual void ModeLibelleChange() {}
  virtual void InitialiserCouleurs();
  void Resize() override;
  void Paint() override;
  std::vector<TGraphicTab*> onglets_;
  ICollectionAffichage* collection_ = nullptr;
  Integer hauteurOnglet_ = 20;
};
