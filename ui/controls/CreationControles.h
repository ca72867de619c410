// Controls made by code: a child control placed in its parent, with or
// without a caption taken from the translation catalogue.
#pragma once

#include <string>

#include "framework/Traduction.h"
#include "platform/Types.h"
#include "platform/qt/Controls.h"
#include "platform/qt/ExtCtrls.h"

// A control of type T owned by `parent` and shown in it at the given place.
template <class T>
T* CreerControle(TWinControl* parent, Integer x, Integer y, Integer largeur, Integer hauteur) {
  auto* c = new T(parent);
  c->SetParent(parent);
  c->SetBounds(x, y, largeur, hauteur);
  return c;
}

// The same with the translation of `cle` as its caption.
template <class T>
T* CreerControleLibelle(TWinControl* parent, Integer x, Integer y, Integer largeur, Integer hauteur,
                        const std::string& cle) {
  T* c = CreerControle<T>(parent, x, y, largeur, hauteur);
  c->SetCaption(TraduireCle(cle));
  return c;
}

// One line of the dialogs' font high (boxes, radio buttons, labels).
template <class T>
T* CreerControleLibelle(TWinControl* parent, Integer x, Integer y, Integer largeur, const std::string& cle) {
  return CreerControleLibelle<T>(parent, x, y, largeur, 17, cle);
}

// A panel without bevel or caption, in its parent's colour.
inline TPanel* CreerPanneauNu(TWinControl* parent) {
  auto* p = new TPanel(parent);
  p->SetParent(parent);
  p->SetBevelOuter(bvNone);
  p->SetBevelInner(bvNone);
  p->SetCaption("");
  p->SetParentColor(true);
  return p;
}

// The same aligned in its parent, `hauteur` high (a panel filling its parent
// keeps its own height for 0).
inline TPanel* CreerPanneauAligne(TWinControl* parent, TAlign align, Integer hauteur) {
  TPanel* p = CreerPanneauNu(parent);
  p->SetAlign(align);
  if (hauteur > 0 || align != alClient) p->SetHeight(hauteur);
  return p;
}
