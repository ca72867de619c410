// Drawing a new block on a grid with the mouse. The grid control forwards
// the mouse events of its cell window to the creation object it holds; the
// object decides when a press may start a creation, shows a refusal cursor
// and, 300 ms later, a hint explaining the refusal, waits until the drag has
// gone far enough along the time axis, and calls the operations a
// descendant fills in (the course creation is one). Qt-free.
//
// States (Etat): 0 idle, 1 pressed (accepted, not dragged far enough yet),
// 2 starting (inside Creer), 3 under way, 4 completing (inside Valider).
//
//   0 --press, Commencer = 2--> 1 --far enough, PeutDemarrer, Creer--> 3
//   3 --move on the press's day, not before the press--> 3 (Etendre)
//   3 --left release--> 0 (through 4: Valider, ApresCreation)
//   1 --release--> 0;  1, 3 --other button, escape, capture lost--> 0
//
// The grid owns its creation object (TGrilleControle::SetCreationBlocManuelle);
// the interface below is how the grid talks to it and never owns it. The
// object makes one hint window the first time it needs one and reuses it.
//
// The manual block creation is a state machine over TGrilleDeCreation, what it
// reads of its grid (the grid answers PourCreation(), tests a fake). The grid
// owns its creation object in a std::unique_ptr (SetCreationBlocManuelle frees
// the one held before); ICreationBlocManuelle is how the grid talks to it and
// never owns. The object makes one hint window on first use and reuses it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "grid/GeometrieGrille.h"
#include "platform/Interfaces.h"
#include "platform/Object.h"
#include "platform/qt/Controls.h"

class THintWindow;
class TTimer;

class ICreationBlocManuelle : public IInterface {
 public:
  static constexpr TGUID IID = TGUID::Parse("{A76DD18A-A1B2-4E4A-B5EC-9A6EF25E5246}");
  // The cell window's mouse events (pixels of the cell window, the cell under them).
  virtual void SourisEnfoncee(TShiftState shift, TMouseButton bouton, Integer x, Integer y, Integer ligne,
                              Integer colonne) = 0;
  virtual void SourisDeplacee(TShiftState shift, Integer x, Integer y, Integer ligne, Integer colonne) = 0;
  virtual void SourisRelachee(TShiftState shift, TMouseButton bouton, Integer x, Integer y, Integer ligne,
                              Integer colonne) = 0;
  // Whether the grid accepts creations now.
  virtual bool PeutCreer() = 0;
  // At a press: 0 nothing to do, 1 refused (with an optional hint text), 2 accepted.
  virtual Byte Commencer(const geometrie_grille::TInfosCreationBloc& info, std::string& indication) = 0;
  // Whether the drag may become a creation.
  virtual bool PeutDemarrer(const geometrie_grille::TInfosCreationBloc& info) = 0;
  // Shows the block being created; false when that failed.
  virtual bool Creer(const geometrie_grille::TInfosCreationBloc& info) = 0;
  // Follows the pointer.
  virtual void Etendre(const geometrie_grille::TInfosCreationBloc& info) = 0;
  // Creates the block when the button is released.
  virtual void Valider() = 0;
  virtual void ApresCreation() = 0;
  virtual void Annuler() = 0;
  // Etat is 2, 3 or 4.
  virtual bool CreationEnCours() = 0;
  // Etat is not 0.
  virtual bool EnCours() = 0;
  // Stops the hint's timer, hides the hint, puts back the saved cursor.
  virtual void TerminerIndication() = 0;
  // The kind of hint window to show (made with the cell window as owner).
  using TClasseIndication = std::function<THintWindow*(TComponent* proprietaire)>;
  virtual void SetClasseIndication(TClasseIndication classe) = 0;

 protected:
  ~ICreationBlocManuelle() = default;
};

// What the creation reads of its grid: the grid control answers it, tests
// answer it with a fake grid.
class TGrilleDeCreation {
 public:
  virtual ~TGrilleDeCreation() = default;
  // 2: time down the rows (days as columns); 1: time across the columns.
  virtual Byte OrientationGrille() const = 0;
  virtual Integer LargeurColonne() const = 0;
  virtual Integer HauteurLigne() const = 0;
  virtual Integer ParLigne() const = 0;    // CellulesParLigne
  virtual Integer ParColonne() const = 0;  // CellulesParColonne
  virtual TCursor CurseurGrille() const = 0;
  // The cell window: owner of the hint window and origin of its position
  // (nullptr: no hint is shown).
  virtual TWinControl* FenetreCellules() const = 0;
};

// The cursors the creation shows on the screen.
constexpr TCursor CurseurSensInterdit = 15;
constexpr TCursor CurseurCreationCours = 26;
// How long after a refused press its hint shows, and how wide it may be.
constexpr Cardinal DelaiIndicationCreation = 300;
constexpr Integer LargeurMaxIndicationCreation = 250;

class TCreationBlocManuelle : public TObject, public ICreationBlocManuelle {
  Q_CLASS(TCreationBlocManuelle, TObject)
 public:
  explicit TCreationBlocManuelle(TGrilleDeCreation& grille);
  ~TCreationBlocManuelle() override;

  HRESULT QueryInterface(const TGUID& iid, void** obj) override;
  Integer _AddRef() override { return 1; }
  Integer _Release() override { return 1; }
  bool GetInterface(const TGUID& iid, void** obj) override;

  void SourisEnfoncee(TShiftState shift, TMouseButton bouton, Integer x, Integer y, Integer ligne,
                      Integer colonne) override;
  void SourisDeplacee(TShiftState shift, Integer x, Integer y, Integer ligne, Integer colonne) override;
  void SourisRelachee(TShiftState shift, TMouseButton bouton, Integer x, Integer y, Integer ligne,
                      Integer colonne) override;
  void ApresCreation() override {}
  void Annuler() override;
  bool CreationEnCours() override { return etat_ >= 2 && etat_ <= 4; }
  bool EnCours() override { return etat_ != 0; }
  void TerminerIndication() override;
  void SetClasseIndication(TClasseIndication classe) override;

  // last - first, plus one in the second half of a cell or when last <= first.
  virtual Integer NombreCellules(const geometrie_grille::TInfosCreationBloc& info, Integer premier,
                                 Integer dernier);

  Byte Etat() const { return etat_; }
  // The press (pixels and cell) the creation measures from.
  const geometrie_grille::TAppui& Appui() const { return appui_; }
  TGrilleDeCreation& Grille() const { return grille_; }
  // The hint's timer and window (nullptr until first shown), for the grid
  // and the tests.
  TTimer* MinuterieIndication() const { return minuterie_; }
  THintWindow* FenetreIndication() const { return fenetre_; }
  const std::string& TexteIndication() const { return texte_; }
  TPoint PositionIndication() const { return position_; }
  // The timer fired: shows the hint.
  void ActiverIndication();

 protected:
  // Fills the info for the pointer; false when it left the press's day,
  // went back before the press, or the press lies on the centre line.
  bool Localiser(TShiftState shift, Integer x, Integer y, Integer ligne, Integer colonne,
                 geometrie_grille::TInfosCreationBloc& info);

  Byte etat_ = 0;

 private:
  TGrilleDeCreation& grille_;
  geometrie_grille::TAppui appui_;
  TCursor curseurSauve_ = crDefault;
  TTimer* minuterie_ = nullptr;
  TClasseIndication classe_;
  THintWindow* fenetre_ = nullptr;
  std::string texte_;
  TPoint position_;
};
