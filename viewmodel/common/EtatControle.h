// One control as a screen's rules see it: shown, enabled, ticked and its
// caption. A screen's view is a struct with one such member per control its
// rules read or write, named as the control (CheckBoxTitreCode ...); the
// form binds each of those controls to its member (Q_LIE,
// ui/skin/DescriptionFormulaire.h) and copies the view back onto them after
// each rule. A rule that is told which box was clicked is given the member
// itself (`v.CheckBoxTitreCode`) and compares addresses. Qt-free.
//
// A state is copied onto its control only once a rule wrote it (a field
// assigned, or a caption given): until then the control keeps what the form
// built and what the screen's code set, as a group box keeps its children's
// enabling (it hands its own on to them whenever it is set).
//
//   struct TVueExemple {
//     TEtatControle CheckBoxDate, PanelOptions;
//   };
//   void Regle(TVueExemple& v) { v.PanelOptions.Visible = v.CheckBoxDate.Coche; }
#pragma once

#include <string>

// A value read as itself that remembers being assigned.
template <class T>
class TChampEtat {
 public:
  constexpr TChampEtat(T valeur = T()) : valeur_(valeur) {}  // NOLINT: initialised as its value
  TChampEtat& operator=(const T& valeur) {
    valeur_ = valeur;
    ecrit_ = true;
    return *this;
  }
  operator const T&() const { return valeur_; }  // NOLINT: read as its value
  bool Ecrit() const { return ecrit_; }

 private:
  T valeur_;
  bool ecrit_ = false;
};

struct TEtatControle {
  TChampEtat<bool> Visible = true;
  TChampEtat<bool> Actif = true;
  TChampEtat<bool> Coche = false;
  std::string Legende;  // empty: the rules leave the caption alone

  // Whether a rule wrote the state.
  bool Ecrit() const { return Visible.Ecrit() || Actif.Ecrit() || Coche.Ecrit() || !Legende.empty(); }
};
