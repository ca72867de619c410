// The titles of a skinned list as the user handles them: the columns it
// shows, left to right, and a title dragged along the heading and dropped
// on another column's title, through the inner list's own mouse messages
// (the list on a form with a size, shown or not).
//
//   testsupport::GlisserTitre(liste, "ColProfCode", "ColProfPrenom");
//   EXPECT_EQ(testsupport::ColonnesAffichees(liste)[2], "ColProfCode");
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/qt/WinApi.h"
#include "ui/controls/VclStringList.h"
#include "ui/skin/QSSkinListe.h"

namespace testsupport {

inline std::vector<std::string> ColonnesAffichees(TQSSkinListe* liste) {
  std::vector<std::string> cles;
  for (Integer p = 1; p <= liste->Liste()->ColCount(); ++p) cles.push_back(liste->Liste()->NomColonneAffichee(p));
  return cles;
}

// The middle of the title cell of a shown column, in the inner list's
// client coordinates.
inline TPoint CentreTitre(TQSSkinListe* liste, const std::string& cle) {
  TOWKStringList* l = liste->Liste();
  const Integer position = l->PositionColonneParNumero(l->NumeroColonne(cle));
  EXPECT_GT(position, 0) << cle << " is not shown";
  const TRect r = l->RectangleCellule(l->FixedCols() + position - 1, 0);
  return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}

// Pressed on the title of `cle`, moved over the title of `sur` and released
// there: the column then takes the place of `sur` (after it when it moved
// right, before it when it moved left) if the list lets its columns move.
inline void GlisserTitre(TQSSkinListe* liste, const std::string& cle, const std::string& sur) {
  TOWKStringList* l = liste->Liste();
  const TPoint depart = CentreTitre(liste, cle), arrivee = CentreTitre(liste, sur);
  l->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(depart.X, depart.Y));
  l->Perform(WM_MOUSEMOVE, MK_LBUTTON, MakeLParam((depart.X + arrivee.X) / 2, arrivee.Y));
  l->Perform(WM_MOUSEMOVE, MK_LBUTTON, MakeLParam(arrivee.X, arrivee.Y));
  l->Perform(WM_LBUTTONUP, 0, MakeLParam(arrivee.X, arrivee.Y));
}

}  // namespace testsupport
