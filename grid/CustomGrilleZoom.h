// The zoomable grid base of the timetable grids: a skinned grid that knows
// its kind and draws two time marks on its cells, the lunch window (lime
// lines where it starts and ends) and noon (fuchsia). The places of the
// window and of noon come from the base's parameters through
// ParametresMarquesGrille, so that the tests and the settings screens can
// set them. Qt-free.
#pragma once

#include <memory>

#include "grid/QSGrille.h"
#include "platform/Hook.h"
#include "viewmodel/grid/DonneesGrilleZoom.h"

// The first place of the day whose start label begins with "12", else the
// middle of the day.
Integer CalculerPlaceMidi();

// The places of the day the marks read. Defaults: the lunch window of the
// base's preferences block, noon from the hour labels (CalculerPlaceMidi).
struct TParametresMarquesGrille {
  THook<Integer()> DebutDemiPension{[] { return DebutDemiPensionBase(); }};
  THook<Integer()> FinDemiPension{[] { return FinDemiPensionBase(); }};  // the place just after the window
  THook<Integer()> PlaceMidi{[] { return CalculerPlaceMidi(); }};
};
extern TParametresMarquesGrille ParametresMarquesGrille;


class TCustomGrilleZoom : public TQSCustomGrille {
  Q_CLASS(TCustomGrilleZoom, TQSCustomGrille)
 public:
  explicit TCustomGrilleZoom(TComponent* owner = nullptr);

  // The kind of timetable grid, set by the grid's owner (2: the weekly planning grid).
  Byte GenreGrille = 0;
  // The place or heading for which a hint was last decided.
  TPositionGrille* PositionSurvolee() const { return positionSurvolee_.get(); }

  // The marks of the cell showing week place `place`, drawn on `canvas`,
  // with the places read at the start of the paint.
  void DessinerDemiPension(TCanvas* canvas, Integer place, const TRect& rectangle);
  void DessinerMidi(TCanvas* canvas, Integer place, const TRect& rectangle);
  // Reads the day's places, the lunch window and noon once per paint.
  void AvantPeinture() override;

 private:
  Integer placesParJour_ = 0, debut_ = 0, fin_ = 0, midi_ = 0;
  std::unique_ptr<TPositionGrille, void (*)(TPositionGrille*)> positionSurvolee_;
};
