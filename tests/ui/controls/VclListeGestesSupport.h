// A list of 20 data rows on a shown form, driven through the widget
// layer's messages the way the window system would, with a clock the test
// advances and a record of what the list told its owner.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/qt/Forms.h"
#include "platform/qt/WinApi.h"
#include "ui/controls/VclStringList.h"

namespace gestes {

struct Banc {
  TForm* Fiche = NewForm<TForm>();
  TOWKStringList* Liste = new TOWKStringList(Fiche);
  Cardinal Horloge = 100'000;
  std::vector<std::string> Journal;

  Banc() {
    SetTickCountSource([this] { return Horloge; });
    Fiche->SetBorderStyle(bsNone);
    Fiche->SetBounds(0, 0, 320, 300);
    Liste->SetParent(Fiche);
    Liste->SetBounds(0, 0, 320, 300);
    Liste->SetColCount(3);
    Liste->SetRowCount(1 + 20);
    Liste->SurSelection = [this](TObject*) { Journal.push_back("selection"); };
    Liste->SurSuppression = [this](TObject*) { Journal.push_back("suppression"); };
    Liste->SurDeplacement = [this](TObject*, TMouseButton, TShiftState, Integer, Integer) {
      Journal.push_back("deplacement");
    };
    Fiche->Show();
    Fiche->SetActiveControl(Liste);
    Application->ProcessMessages();
  }
  ~Banc() {
    Fiche->Free();
    SetTickCountSource(nullptr);
  }

  // The middle of a cell, in client coordinates.
  TPoint Centre(Integer col, Integer row) const {
    TRect r = Liste->RectangleCellule(col, row);
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
  }
  static WPARAM Drapeaux(TShiftState s, WPARAM bouton) {
    WPARAM f = bouton;
    if (s.Contains(ssShift)) f |= MK_SHIFT;
    if (s.Contains(ssCtrl)) f |= MK_CONTROL;
    if (s.Contains(ssAlt)) f |= MK_ALT_FLAG;
    return f;
  }
  void Presser(TPoint p, TShiftState s = {}) { Liste->Perform(WM_LBUTTONDOWN, Drapeaux(s, MK_LBUTTON), MakeLParam(p.X, p.Y)); }
  void DoubleCliquer(TPoint p) { Liste->Perform(WM_LBUTTONDBLCLK, MK_LBUTTON, MakeLParam(p.X, p.Y)); }
  void Bouger(TPoint p, TShiftState s = {}) { Liste->Perform(WM_MOUSEMOVE, Drapeaux(s, MK_LBUTTON), MakeLParam(p.X, p.Y)); }
  void Relacher(TPoint p, TShiftState s = {}) { Liste->Perform(WM_LBUTTONUP, Drapeaux(s, 0), MakeLParam(p.X, p.Y)); }
  void Cliquer(TPoint p, TShiftState s = {}) {
    Presser(p, s);
    Relacher(p, s);
  }
  void Touche(Word vk, TShiftState s = {}) { Liste->Perform(WM_KEYDOWN, KeyWParam(vk, s)); }
  void Caractere(char c) { Liste->Perform(WM_CHAR, static_cast<unsigned char>(c)); }
  // The selected data rows, in order.
  std::vector<Integer> Selection() const {
    std::vector<Integer> v;
    for (Integer i = 1; i <= Liste->NombreLignesSelectionnees(); ++i) v.push_back(Liste->LigneSelectionnee(i));
    return v;
  }
  // Takes the owner's record and empties it.
  std::vector<std::string> Lire() {
    std::vector<std::string> j;
    j.swap(Journal);
    return j;
  }
};

}  // namespace gestes
