#include "print/grids/ControlesFichesImpressionGrille.h"

#include <tuple>

#include "framework/Traduction.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/StdCtrls.h"
#include "print/email/CadreEnTeteEmail.h"
#include "print/framework/CadreImpDomaine.h"
#include "print/framework/ImpressionUtil.h"
#include "print/grids/CadreImpGrilleChoixDonnees.h"
#include "print/grids/CadreImpGrilleCible.h"
#include "print/grids/CadreImpGrilleDisposition.h"
#include "print/grids/CadreImpGrillePage.h"
#include "print/grids/CadreImpGrillePresentation.h"
#include "print/modele/ReglesEmploi.h"
#include "ui/skin/Arrondi.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSGroupBox.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/QSbsSkinTabs.h"
#include "ui/skin/dialogs/QSRadioButton.h"
#include "ui/skin/dialogs/QSSkinEditeurDomaine.h"
#include "ui/skin/dialogs/QSSkinImpressionPrevi.h"
#include "ui/skin/dialogs/QSSkinTreeControl.h"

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

void TControlesNommes::Construire(std::span<const TDescriptionControle> table, Cardinal conditions) {
  for (const TDescriptionControle& d : table) {
    if (d.Si && !(d.Si & conditions)) continue;
    auto* parent = dynamic_cast<TWinControl*>(d.Parent ? Controle(d.Parent) : proprietaire_);
    TControl* c = Creer(d, parent);
    if (d.Aligne != alNone) c->SetAlign(d.Aligne);
    if (d.Legende) {
      const std::string texte = TraduireCle(d.Legende);
      c->SetText((d.Genre == kGroupe ? " " + texte + " " : texte) + (d.Suite ? d.Suite : ""));
    }
  }
}

TControl* TControlesNommes::Creer(const TDescriptionControle& d, TWinControl* parent) {
  // The controls whose construction is the kind's own, named as they are made.
  switch (d.Genre) {
    case kGroupe: return Groupe(parent, d.Nom, d.X, d.Y, d.L, d.H);
    case kPanneau: {
      TPanel* p = Panneau(parent, d.Nom, d.X, d.Y, d.L, d.H);
      if (d.Option) p->SetBevelOuter(bvNone);
      return p;
    }
    case kLibelle: return Libelle(parent, d.Nom, d.X, d.Y, d.L);
    case kCase: {
      TQSSkinCheckBox* c = CaseACocher(parent, d.Nom, d.X, d.Y, d.L);
      if (SurCase) SurCase(c, d.Nom);
      return c;
    }
    case kRadio: return Radio(parent, d.Nom, d.Option, d.X, d.Y, d.L);
    case kOnglet: return Onglet(static_cast<TQSbsSkinPageControl*>(parent), d.Nom);
    case kCadre: return CreerCadre(d, parent);
    case kPartie: {
      TControl* partie = parties_.at(d.Nom);
      partie->SetParent(parent);
      return partie;
    }
    case kBoutonsImpression: {
      TPanel* rangee = Panneau(parent, d.Nom, d.X, d.Y, d.L, d.H);
      const Integer haut = (d.H - 28) / 2;
      const std::tuple<const char*, Integer, Integer, const char*> boutons[] = {
          {"ButtonApercu", 0, 60, Q_CLE_TRADUCTION("SupConstAperçu2")},
          {"ButtonFermer", 64, 60, Q_CLE_TRADUCTION("SupConstFermer")},
          {"ButtonImprimer", 128, d.L - 128, nullptr}};
      for (const auto& [nom, x, largeur, cle] : boutons) {
        auto* b = new TQSbsSkinButton(proprietaire_);
        b->SetParent(rangee);
        b->SetCharteGraphique(false);
        b->SetBounds(x, haut, largeur, 26);
        Nommer(nom, b);
        if (cle) b->SetCaption(TraduireCle(cle));
      }
      return rangee;
    }
    default: break;
  }
  // The others: made, put in their parent, placed when the line says
  // where, then named.
  TControl* c = nullptr;
  Integer hauteur = d.H;
  switch (d.Genre) {
    case kPanneauArrondi: c = new TQSPanelArrondi(proprietaire_); break;
    case kListe:
      c = new TQSbsSkinComboBox(proprietaire_);
      hauteur = 20;
      break;
    case kSaisie: {
      auto* e = new TEdit(proprietaire_);
      e->SetMaxLength(d.Option);
      c = e;
      hauteur = 20;
      break;
    }
    case kPages: c = new TQSbsSkinPageControl(proprietaire_); break;
    case kDefilement: {
      auto* defilement = new TQSbsSkinScrollBox(proprietaire_);
      defilement->BorderStyle = bsNone;
      c = defilement;
      break;
    }
    case kArbre: {
      auto* arbre = new TQSSkinTreeControl(parent);
      if (d.Option) arbre->SetAvecGlisserDeplacer(true);
      c = arbre;
      break;
    }
    case kImage: c = new TImage(proprietaire_); break;
    case kPrevisualisation: c = new TQSSkinImpressionPrevi(parent); break;
    case kDomaineMois: c = new TQSSkinCustomDomaine(parent); break;
    default: break;
  }
  c->SetParent(parent);
  if (d.Genre == kDefilement) c->SetAlign(alClient);
  if (d.L > 0) c->SetBounds(d.X, d.Y, d.L, hauteur);
  Nommer(d.Nom, c);
  return c;
}

TControl* TControlesNommes::CreerCadre(const TDescriptionControle& d, TWinControl* parent) {
  TControl* cadre = nullptr;
  switch (TCadreImpression(d.Option)) {
    case kCadreChoixDonnees: cadre = new TFrameImpGrilleChoixDonnees(parent); break;
    case kCadreDomaine: cadre = new TFrameImpDomaine(parent); break;
    case kCadreCible: cadre = new TFrameImpGrilleCible(parent); break;
    case kCadreEnTeteEmail: cadre = new TFrameImpEnTeteEmail(parent); break;
    case kCadrePage: cadre = new TFrameImpGrillePage(proprietaire_); break;
    case kCadreDisposition: {
      auto* f = new TFrameImpGrilleDisposition(proprietaire_);
      parties_["PanelDefinitionAxes"] = f->PanelDefinitionAxes;
      parties_["PanelOrientation"] = f->PanelOrientation;
      parties_["PanelDefinitionPlage"] = f->PanelDefinitionPlage;
      cadre = f;
      break;
    }
    case kCadrePresentation: {
      auto* f = new TFrameImpGrillePresentation(proprietaire_);
      parties_["PanelPolice"] = f->PanelPolice;
      parties_["PanelHoraire"] = f->PanelHoraire;
      parties_["PanelCouleurs"] = f->PanelCouleurs;
      parties_["PanelLigneGrille"] = f->PanelLigneGrille;
      cadre = f;
      break;
    }
  }
  cadre->SetParent(parent);
  if (d.L > 0) cadre->SetBounds(d.X, d.Y, d.L, d.H);
  if (d.Option == kCadreDisposition || d.Option == kCadrePresentation) cadre->SetVisible(false);
  Nommer(d.Nom, cadre);
  return cadre;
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
