// One control as a screen's rules see it: shown, enabled, ticked and its
// caption. A screen's view is a struct with one such member per control its
// rules read or write, named as the control (CheckBoxTitreCode ...); the
// form binds each of those controls to its member (Q_LIE,
// ui/skin/DescriptionFormulaire.h) and copies the view back onto them after
// each rule. A rule that is told which box was clicked is given the member
// itself (`v.CheckBoxTitreCode`) and compares addresses. Qt-free.
//
//   struct TVueExemple {
//     TEtatControle CheckBoxDate, PanelOptions;
//   };
//   void Regle(TVueExemple& v) { v.PanelOptions.Visible = v.CheckBoxDate.Coche; }
#pragma once

#include <string>

struct TEtatControle {
  bool Visible = true;
  bool Actif = true;
  bool Coche = false;
  std::string Legende;  // empty: the rules leave the caption alone
};
