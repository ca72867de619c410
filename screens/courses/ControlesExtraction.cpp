// The extraction dialogs' shared controls (see the header).
#include "screens/courses/ControlesExtraction.h"

#include <algorithm>
#include <memory>

#include "data/courses/FicheCours.h"
#include "data/resources/CalendriersChoix.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupCalendrier.h"
#include "data/resources/SupFamilles.h"
#include "data/resources/SupJours.h"
#include "data/resources/SupParametres.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "platform/qt/Bitmaps.h"
#include "viewmodel/courses/DonneesFichesCours.h"
#include "ui/controls/ImagesRessources.h"
#include "ui/controls/QSPNGImage.h"
#include "ui/controls/Saisies.h"
#include "ui/controls/VclListe.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/ServicesApplication.h"
#include "ui/skin/FlatBoutonImage.h"
#include "ui/skin/dialogs/CalendriersDomaine.h"
#include "ui/skin/dialogs/PreparationDomaines.h"
#include "ui/skin/dialogs/QSSkinEditeurDomaine.h"
#include "ui/skin/dialogs/QSSkinObjetDomaine.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/common/HotesParametres.h"
#include "viewmodel/common/LibellesHeures.h"

TLabel* EnTeteExtraction(TWinControl* parent, Integer x, Integer y, const std::string& cle, Integer largeur) {
  TLabel* l = LibelleExtraction(parent, x, y, largeur, TraduireCle(cle));
  l->Font()->SetStyle({fsBold});
  return l;
}

TImage* ImageExtraction(TWinControl* parent, Integer x, Integer y, const std::string& nom) {
  auto* i = new TImage(parent);
  i->SetParent(parent);
  i->SetBounds(x, y, 16, 16);
  i->SetCenter(true);
  std::unique_ptr<TGraphic> g(ChargerImageRessource(TQSPngObject::StaticClass(), nom));
  if (g && !g->Empty()) i->Picture()->SetGraphic(g.get());
  return i;
}

TLabel* LibelleExtraction(TWinControl* parent, Integer x, Integer y, Integer largeur, const std::string& texte) {
  auto* l = new TLabel(parent);
  l->SetParent(parent);
  l->SetBounds(x, y, largeur, 15);
  l->SetCaption(texte);
  return l;
}

TQSSkinCheckBox* CaseExtraction(TWinControl* parent, Integer x, Integer y, Integer largeur, const std::string& cle) {
  auto* c = new TQSSkinCheckBox(parent);
  c->SetParent(parent);
  c->SetBounds(x, y, largeur, 17);
  c->SetCaption(TraduireCle(cle));
  return c;
}

TQSSkinListe* ListeExtraction(TWinControl* parent, Integer x, Integer y, Integer largeur, Integer hauteur,
                              Integer hauteurLigne) {
  auto* l = new TQSSkinListe(parent);
  l->SetParent(parent);
  l->SetBounds(x, y, largeur, hauteur);
  l->SetDefaultRowHeight(hauteurLigne);
  l->SetFixedRows(1);
  l->SetFixedCols(0);
  l->SetOWKOptions(TOWKOptions{});
  return l;
}

TQSSkinListe* ListeACocherExtraction(TWinControl* parent, Integer x, Integer y, Integer largeur, Integer hauteur,
                                     Integer hauteurLigne, const std::string& titre,
                                     std::function<std::string(Integer)> texte, std::function<bool(Integer)> cochee) {
  TQSSkinListe* l = ListeExtraction(parent, x, y, largeur, hauteur, hauteurLigne);
  l->Liste()->AjouterColonne(
      "Coche", 20, nullptr, nullptr,
      [l, cochee](TOWKCustomList* liste, Integer, Integer row, TListOWKDrawState, TRect& r) {
        if (cochee && cochee(l->Liste()->LigneDonnee(row))) liste->Canvas()->TextRect(r, r.Left + 5, r.Top + 1, "X");
      },
      nullptr);
  l->Liste()->AjouterColonne(
      "Nom", largeur - 44,
      [titre](TOWKCustomList* liste, Integer, Integer, TListOWKDrawState, TRect& r) {
        liste->Canvas()->TextRect(r, r.Left + 2, r.Top + 1, titre);
      },
      nullptr,
      [l, texte](TOWKCustomList* liste, Integer, Integer row, TListOWKDrawState, TRect& r) {
        liste->Canvas()->TextRect(r, r.Left + 2, r.Top + 1, texte(l->Liste()->LigneDonnee(row)));
      },
      nullptr);
  return l;
}

void SurClicLigneExtraction(TQSSkinListe* liste, std::function<void(Integer)> routine) {
  liste->OnMouseDown = [liste, routine](TObject*, TMouseButton, TShiftState, Integer x, Integer y) {
    const TListCoord c = liste->CelluleEnPosition(x, y, liste->CalculerDimensions());
    if (c.Y >= liste->FixedRows()) routine(liste->Liste()->LigneDonnee(c.Y));
  };
}

namespace {

TQSbsSkinButton* Bouton(TWinControl* parent, Integer x, Integer y, const std::string& cle, Integer tag) {
  auto* b = new TQSbsSkinButton(parent);
  b->SetParent(parent);
  b->SetBounds(x, y, 100, 26);
  b->SetCaption(TraduireCle(cle));
  b->Tag = tag;
  b->ModalResult = tag < 0 ? mrCancel : mrOk;
  return b;
}

}  // namespace

TBoutonsExtraction BoutonsExtraction(TWinControl* parent, Integer y, Integer xAnnuler,
                                     std::function<void(Byte)> action) {
  TBoutonsExtraction b;
  b.Extraire = Bouton(parent, 16, y, "SupConstExtraire1", 0);
  b.Ajouter = Bouton(parent, 126, y, "SupConstAjouter", 1);
  b.Enlever = Bouton(parent, 236, y, "SupConstEnlever1", 2);
  b.Annuler = Bouton(parent, xAnnuler, y, "SupConstAnnuler", -1);
  b.Annuler->Cancel = true;
  for (TQSbsSkinButton* a : {b.Extraire, b.Ajouter, b.Enlever})
    a->OnClick = [action, mode = Byte(a->Tag)](TObject*) { action(mode); };
  return b;
}

TQSbsSkinComboBox* ChoixCodesExtraction(TWinControl* parent, Integer x, Integer y, Integer largeur,
                                        const std::vector<std::string>& codes) {
  auto* c = new TQSbsSkinComboBox(parent);
  c->SetParent(parent);
  c->SetBounds(x, y, largeur, 21);
  for (const std::string& code : codes) c->Items()->Add(code);
  c->SetItemIndex(0);
  return c;
}

TQSbsSkinComboBox* ChoixFamillesExtraction(TWinControl* parent, Integer x, Integer y, Integer largeur,
                                           Byte genreFamille) {
  auto* c = new TQSbsSkinComboBox(parent);
  c->SetParent(parent);
  c->SetBounds(x, y, largeur, 21);
  c->Items()->Add("");
  PourChaqueFamilleDeGenre(genreFamille, [c] {
    c->Items()->Add(LireChaineCourte(Familles()->Nom, LongueurNomFamille));
    return false;
  });
  c->SetItemIndex(0);
  c->SetEnabled(c->Items()->Count() > 1);
  return c;
}

std::vector<Cardinal> RubriquesFamilleExtraction(Integer rang, Byte genreFamille, Cardinal& famille) {
  std::vector<Cardinal> rubriques;
  famille = 0;
  if (rang <= 0) return rubriques;
  TGardePosition garde(UniteFamilles);
  if (!AllerFamilleDeRang(rang, genreFamille)) return rubriques;
  famille = UniteFamilles.Courant();
  PourChaqueSousFamille([&rubriques] {
    rubriques.push_back(UniteSousFamilles.Courant());
    return false;
  });
  return rubriques;
}

bool BasculerRubriqueExtraction(Integer ligne, const std::vector<Cardinal>& rubriques, std::set<Cardinal>& choisies,
                                bool& sansRubrique) {
  if (ligne < 1 || ligne > Integer(rubriques.size()) + 1) return false;
  if (ligne == 1) {
    sansRubrique = !sansRubrique;
  } else {
    const Cardinal r = rubriques[std::size_t(ligne - 2)];
    if (!choisies.erase(r)) choisies.insert(r);
  }
  return true;
}

std::string NomRubriqueExtraction(Integer ligne, const std::vector<Cardinal>& rubriques) {
  if (ligne == 1) return TraduireCle("SupConstAucune1");
  if (ligne < 2 || ligne > Integer(rubriques.size()) + 1) return {};
  TGardePosition garde(UniteSousFamilles);
  return XiLire(SousFamilles(), rubriques[std::size_t(ligne - 2)])
             ? LireChaineCourte(SousFamilles()->Nom, LongueurNomFamille)
             : std::string();
}

TQSSkinObjetDomaine* SemainesExtraction(TWinControl* parent, Integer x, Integer y, Integer largeur, Integer hauteur,
                                        bool toutesSansUtilisateur) {
  auto* d = new TQSSkinObjetDomaine(parent);
  d->SetParent(parent);
  d->SetBounds(x, y, largeur, hauteur);
  PreparerObjetDomaineEtEditeurs(1, d, 20);
  if (ParametresBase()) d->SetPremierJour(ParametresBase()->PremiereDate());
  if (TQSSkinCustomDomaine* l = d->Domaine(1)) {
    l->SetLibelle(TraduireCle("SupConstPériode2"));
    if (ParametresUtilisateur())
      l->SetDomaine(ParametresUtilisateur()->Valeurs().DomaineTravail);
    else if (toutesSansUtilisateur)
      l->SetDomaine(TypeDomaineHebdomadaire::Intervalle(1, 52));
    l->SetSemainesEnRelief(TypeDomaineHebdomadaire::Intervalle(1, 52));
  }
  if (!ParametresBase()) return d;
  const auto lister = [d](Integer position) {
    d->SetNombreCalendriers(NombreCalendriers());
    NommerCalendriersDomaine(d);
    // Choosing runs the change event, which gives the buttons its periods.
    if (d->NombreCalendriers() > 0)
      d->SetItemIndexCalendriers(position >= 0 && position < d->NombreCalendriers() ? position : 0);
  };
  d->SurChangeCalendrier = [d](TObject*, Integer position) { AppliquerCalendrierAuDomaine(d, position); };
  d->SurClickBoutonCalendrier2 = [d, lister](TObject*) {
    if (InterrompreSaisieEnPlace(false)) return;
    const Cardinal choisi = CalendrierALaPosition(d->ItemIndexCalendriers());
    if (ServicesDialoguesParametres.AfficherParametres)
      ServicesDialoguesParametres.AfficherParametres("AUT", "CALENDRIER", 0);
    lister(PositionCalendrier(choisi));
  };
  d->BoutonCalendrier2()->SetEnabled(true);
  lister(PositionCalendrierUtilisateur());
  return d;
}

Integer CelluleGrilleExtraction(const TGrilleExtraction& g, Integer x, Integer y) {
  const Integer jours = std::max<Integer>(1, NombreJoursOuvresGlobal), pas = std::max<Integer>(1, PlacesParJour());
  const Integer largeur = std::max<Integer>(1, (g.Largeur - g.Heures) / jours);
  const Integer hauteur = std::max<Integer>(1, (g.Hauteur - g.Entete) / pas);
  const Integer colonne = std::clamp<Integer>((x - g.Heures) / largeur, 0, jours - 1);
  const Integer ligne = std::clamp<Integer>((y - g.Entete) / hauteur, 0, pas - 1);
  return ligne + colonne * pas;
}

TPaintBox* CreerGrilleExtraction(TWinControl* parent, Integer x, Integer y, const TGrilleExtraction& g,
                                 std::function<void()> peindre, std::function<void(Integer)> commencer,
                                 std::function<void(Integer)> poursuivre, std::function<void()> terminer) {
  auto* p = new TPaintBox(parent);
  p->SetParent(parent);
  p->SetBounds(x, y, g.Largeur, g.Hauteur);
  p->OnPaint = [peindre](TObject*) { peindre(); };
  p->OnMouseDown = [g, commencer](TObject*, TMouseButton b, TShiftState, Integer x, Integer y) {
    if (b == mbLeft) commencer(CelluleGrilleExtraction(g, x, y));
  };
  p->OnMouseMove = [g, poursuivre](TObject*, TShiftState, Integer x, Integer y) {
    poursuivre(CelluleGrilleExtraction(g, x, y));
  };
  p->OnMouseUp = [terminer](TObject*, TMouseButton, TShiftState, Integer, Integer) { terminer(); };
  return p;
}

void DessinerGrilleExtraction(TCanvas* c, const TGrilleExtraction& g, const std::function<TColor(Cardinal)>& couleur) {
  const Integer jours = std::max<Integer>(1, NombreJoursOuvresGlobal), pas = std::max<Integer>(1, PlacesParJour());
  const Integer largeur = std::max<Integer>(1, (g.Largeur - g.Heures) / jours);
  const Integer hauteur = std::max<Integer>(1, (g.Hauteur - g.Entete) / pas);
  c->Brush()->SetColor(TColor(0xF0F0F0));
  c->FillRect(TRect{0, 0, g.Largeur, g.Hauteur});
  for (Integer j = 0; j < jours; ++j) {
    const Integer x = g.Heures + j * largeur;
    const Integer jour = ParametresBase() ? ParametresBase()->JourOuvreDeRang(j) : j;
    c->TextRect(TRect{x, 0, x + largeur, g.Entete}, x + 2, g.HautJour, NomDuJour(jour, false, true, false));
  }
  for (Integer s = 0; s < pas; ++s) {
    const Integer y = g.Entete + s * hauteur;
    c->Brush()->SetColor(TColor(0xF0F0F0));
    c->TextRect(TRect{0, y, g.Heures, y + hauteur}, 2, y, TexteLibelleHeure(LigneLibellesDebut, s));
    for (Integer j = 0; j < jours; ++j) {
      c->Brush()->SetColor(couleur(Cardinal(s + j * pas)));
      c->Pen()->SetColor(TColor(0xC0C0C0));
      c->Rectangle(g.Heures + j * largeur, y, g.Heures + (j + 1) * largeur + 1, y + hauteur + 1);
    }
  }
}

void MontrerDialogueExtraction(bool reinitialiserFiche, const std::function<TCustomForm*()>& creer) {
  const Integer usage = UsageListesFiche();
  UsageListesFiche() = 3;
  ServicesHotesAffichage.MasquerFicheCours();
  if (reinitialiserFiche)
    if (DonneesFicheCours* k = DonneesFicheExtraction())
      InitialiserFicheCours(TypeDomaineHebdomadaire::Intervalle(1, 52), *k);
  TCustomForm* f = creer();
  // An in-place entry under way is ended and the close refused.
  f->OnCloseQuery = [](TObject*, bool& peutFermer) {
    if (InterrompreSaisieEnPlace(false)) peutFermer = false;
  };
  AppliquerDonneesSkin(f, 1);
  f->ShowModal();
  f->Free();
  UsageListesFiche() = usage == 3 ? 0 : usage;
}
