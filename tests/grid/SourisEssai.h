// What the timetable-grid tests share to click on a grid's course blocks
// with QTest: the Qt widget of a control, the block showing a course, a
// click in the middle of that block, the point of a cell in a control's
// coordinates.
#pragma once

#include <gtest/gtest.h>

#include <QtTest/QTest>

#include "grid/GrilleZoom.h"
#include "platform/qt/QtWidgets_p.h"

namespace grilleessai {

inline QWidget* WidgetDeControle(TControl* c) {
  auto* h = dynamic_cast<QtHandleBase*>(c->WSHandle());
  return h ? h->Widget() : nullptr;
}

// The first block of the grid holding the course, nullptr when none.
inline TBlocCours* BlocDuCours(TGrilleZoom* grille, Cardinal cours) {
  for (Integer d = 0; d < grille->NombreJournees(); ++d) {
    TJourneeRessourceZoom* j = grille->Journee(d);
    for (Integer b = 1; b <= j->NombreBlocs(); ++b)
      if (j->Bloc(b)->PositionCours(cours) > 0) return j->Bloc(b);
  }
  return nullptr;
}

// The form painted first (a block takes its text zone from its last paint),
// then a click in the middle of the course's block.
inline void CliquerCours(TControl* fiche, TGrilleZoom* grille, Cardinal cours) {
  WidgetDeControle(fiche)->grab();
  TBlocCours* bloc = BlocDuCours(grille, cours);
  ASSERT_NE(bloc, nullptr);
  TBlocShape* forme = bloc->FormeCourante();
  ASSERT_NE(WidgetDeControle(forme), nullptr);
  QTest::mouseClick(WidgetDeControle(forme), Qt::LeftButton, Qt::NoModifier,
                    QPoint(forme->Width() / 2, forme->Height() / 2));
}

// The middle of a grid cell (cell-window pixels) in a control's coordinates.
inline QPoint PointDeCellule(TControl* c, const TRect& cellule) {
  return QPoint(cellule.Left + cellule.Width() / 2 - c->Left(), cellule.Top + cellule.Height() / 2 - c->Top());
}

}  // namespace grilleessai
