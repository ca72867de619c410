#include "print/grids/ControlesFichesImpressionGrille.h"

#include "platform/qt/ExtCtrls.h"
#include "platform/qt/StdCtrls.h"
#include "print/framework/ImpressionUtil.h"
#include "print/modele/ReglesEmploi.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSGroupBox.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/QSbsSkinTabs.h"
#include "ui/skin/dialogs/QSRadioButton.h"

void TControlesNommes::Nommer(const std::string& nom, TControl* c) {
  controles_[nom] = c;
  c->SetName(nom);
}

TControl* TControlesNommes::Controle(const std::string& nom) const {
  const auto it = controles_.find(nom);
  return it == controles_.end() ? nullptr : it->second;
}

TQSSkinGroupBox* TControlesNommes::Groupe(TWinControl* parent, const char* nom, Integer x, Integer y, Integer l,
                                          Integer h) {
  auto* g = new TQSSkinGroupBox(proprietaire_);
  g->SetParent(parent);
  g->SetBounds(x, y, l, h);
  Nommer(nom, g);
  return g;
}

TPanel* TControlesNommes::Panneau(TWinControl* parent, const char* nom, Integer x, Integer y, Integer l, Integer h) {
  auto* p = new TPanel(proprietaire_);
  p->SetParent(parent);
  p->SetBounds(x, y, l, h);
  p->SetCaption("");
  Nommer(nom, p);
  return p;
}

TLabel* TControlesNommes::Libelle(TWinControl* parent, const char* nom, Integer x, Integer y, Integer l) {
  auto* t = new TLabel(proprietaire_);
  t->SetParent(parent);
  t->SetBounds(x, y, l, 16);
  Nommer(nom, t);
  return t;
}

TQSSkinCheckBox* TControlesNommes::CaseACocher(TWinControl* parent, const std::string& nom, Integer x, Integer y,
                                               Integer l) {
  auto* c = new TQSSkinCheckBox(proprietaire_);
  c->SetParent(parent);
  c->SetBounds(x, y, l, 20);
  Nommer(nom, c);
  return c;
}

TQSSkinRadioButton* TControlesNommes::Radio(TWinControl* parent, const char* nom, Integer groupeIndex, Integer x,
                                            Integer y, Integer l) {
  auto* r = new TQSSkinRadioButton(proprietaire_);
  r->SetParent(parent);
  r->SetBounds(x, y, l, 20);
  r->GroupeIndex = groupeIndex;
  Nommer(nom, r);
  return r;
}

TQSbsSkinTabSheet* TControlesNommes::Onglet(TQSbsSkinPageControl* pages, const char* nom) {
  auto* t = new TQSbsSkinTabSheet(proprietaire_);
  t->SetPageControl(pages);
  Nommer(nom, t);
  return t;
}

void TControlesNommes::Appliquer(const TVueEmploi& vue) const {
  for (const auto& [nom, etat] : vue.Controles()) {
    TControl* c = Controle(nom);
    if (!c) continue;
    c->SetVisible(etat.Visible);
    c->SetEnabled(etat.Actif);
    if (auto* k = dynamic_cast<TQSCustomCheckBox*>(c)) {
      if (k->Checked() != etat.Coche) CocherSansEvenement(k, etat.Coche);
    } else if (auto* r = dynamic_cast<TQSCustomRadioButton*>(c)) {
      if (r->Checked() != etat.Coche) CocherBoutonRadioSansEvenement(r, etat.Coche);
    }
    if (!etat.Legende.empty()) c->SetText(etat.Legende);
  }
}

void AppliquerElementsCombo(TQSbsSkinComboBox* combo, const std::vector<std::string>& elements, Integer index) {
  TStrings* items = combo->Items();
  bool memes = items->Count() == Integer(elements.size());
  for (Integer i = 0; memes && i < items->Count(); ++i) memes = items->Strings(i) == elements[std::size_t(i)];
  if (!memes) {
    items->Clear();
    for (const std::string& s : elements) items->Add(s);
  }
  combo->SetItemIndex(index);
}
