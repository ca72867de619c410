// The titles of a skinned list as the user handles them: the columns it
// shows, left to right, and a title dragged along the heading and dropped
// on another column's title, through the inner list's own mouse messages
// (the list on a form with a size, shown or not); and the places the
// column catalogue keeps for the list's columns.
//
//   testsupport::GlisserTitre(liste, "ColProfCode", "ColProfPrenom");
//   EXPECT_EQ(testsupport::ColonnesAffichees(liste)[2], "ColProfCode");
//   const auto attendu = testsupport::GlisserPremierSurTroisieme(liste);
//   testsupport::PlacesDuCatalogue(liste, 4);
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/qt/WinApi.h"
#include "ui/controls/VclStringList.h"
#include "ui/skin/QSSkinListe.h"
#include "viewmodel/lists/SupColon.h"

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

// The first shown column's title dragged onto the third's; answers the
// order the list shows then if its columns move: the first column third.
inline std::vector<std::string> GlisserPremierSurTroisieme(TQSSkinListe* liste) {
  std::vector<std::string> attendu = ColonnesAffichees(liste);
  EXPECT_GE(attendu.size(), 3u);
  if (attendu.size() < 3) return attendu;
  const std::string premier = attendu[0], troisieme = attendu[2];
  std::rotate(attendu.begin(), attendu.begin() + 1, attendu.begin() + 3);
  GlisserTitre(liste, premier, troisieme);
  return attendu;
}

// Each shown column's entry of catalogue list `code` holds the column's
// place in the list's full order.
inline void PlacesDuCatalogue(TQSSkinListe* liste, Byte code) {
  for (const std::string& cle : ColonnesAffichees(liste)) {
    ASSERT_TRUE(TrouverColonne(code, cle)) << cle;
    EXPECT_EQ(Integer(TableColonnes->Position), liste->Liste()->PositionColonne(cle)) << cle;
  }
}

}  // namespace testsupport
