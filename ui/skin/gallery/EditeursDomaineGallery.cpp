// Pages of ui_gallery for the week-set editors and the list panels, in the
// scheme "Souris": a week-set editor with periods, holidays and a
// selection, one with week labels and decorations, a domain-object panel of
// three rows, the ordered tree, the transfer panel and a multi-list panel.
#include <memory>
#include <string>

#include "framework/JeuxCouleurs.h"
#include "platform/SysUtils.h"
#include "platform/qt/gallery/Gallery.h"
#include "ui/skin/FormArrondie.h"
#include "ui/skin/QSMultiListe.h"
#include "ui/skin/QSSkinTransfert.h"
#include "ui/skin/SkinData.h"
#include "ui/skin/dialogs/QSSkinEditeurDomaine.h"
#include "ui/skin/dialogs/QSSkinObjetDomaine.h"
#include "ui/skin/dialogs/QSSkinTreeControl.h"
#include "ui/skin/gallery/PagesSkinees.h"

namespace {

using galerie::Donnees;
using galerie::Fiche;

// Lays out week editors and list panels on skinned forms and saves one picture per page. Each page
// takes skin data first, then a form, then controls that have the form as owner, so that freeing
// the form releases them while the skin data still exists. The week-based pages share this first
// day, a Monday, so their calendars line up. Weeks, rows and lists are numbered from 1, whereas
// the tree's order table and the transfer elements count from 0.
const TDateTime kRentree = EncodeDate(2026, 8, 31);

// Stacks three editors with 8-pixel gaps: they start at 8, 72 and 128 and end at 64, 120 and 168,
// inside the client height of 200.
void PageEditeurs() {
  auto donnees = Donnees();
  auto* f = Fiche(donnees.get(), "Semaines", 640, 200);
  // Periods, holidays and a selection.
  auto* periodes = new TQSSkinCustomDomaine(f);
  periodes->SetParent(f);
  periodes->SetBounds(8, 8, 620, 56);
  periodes->SetPremierJour(kRentree);
  periodes->SetModeEdition(mePeriode);
  periodes->SetInfosMois(true);
  // The set holds the first week of a period, not its whole range; the starts at 14, 27 and 40 are
  // 13 weeks apart.
  D7 debuts;
  debuts.Inclure(14).Inclure(27).Inclure(40);
  periodes->SetDebutsPeriodes(debuts);
  // Both callbacks build their text from the week number they receive, so week 14 gives "P14" as
  // its abbreviation. They capture nothing and therefore depend on no local of this page.
  periodes->SurAccederNomPeriode = [](TObject*, Integer w) { return "Période commençant semaine " + std::to_string(w); };
  periodes->SurAccederAbreviationPeriode = [](TObject*, Integer w) { return "P" + std::to_string(w); };
  periodes->SetSemainesFeriees(D7::Intervalle(8, 9) + D7::Intervalle(17, 18) + D7::Intervalle(25, 26));
  // A free set with labels, crosses, a lock, hatching and a selection.
  auto* libre = new TQSSkinCustomDomaine(f);
  libre->SetParent(f);
  libre->SetBounds(8, 72, 620, 48);
  libre->SetPremierJour(kRentree);
  libre->SetLibelle("Cours de physique");
  libre->SetAfficherTotal(true);
  libre->SetOptions(Ocd_Nombres | Ocd_Rect3d);
  libre->SetCouleurSelection(0x60C060);
  libre->SetCouleurNonSelection(0xF0F0F0);
  // The two ranges make 10 + 7 = 17 selected weeks. Weeks 8 and 9 are also holidays below, so the
  // picture shows a selection and a holiday on the same weeks.
  libre->SetDomaine(D7::Intervalle(3, 12) + D7::Intervalle(30, 36));
  libre->SetSemainesFeriees(D7::Intervalle(8, 9));
  // From here to the signalled week, the decorated weeks are kept apart from one another and from
  // the selection: 20, 21, 44, 46 to 48, 14 to 16, and 50. Keep new ones disjoint too, or two
  // drawings will share a cell.
  libre->SetSemainesCroixDures(D7::Intervalle(20, 20));
  libre->SetSemainesCroixSouples(D7::Intervalle(21, 21));
  libre->SetSemainesMarquees(D7::Intervalle(44, 44));
  libre->SetSemainesParticulieres(D7::Intervalle(46, 48));
  libre->SetSemainesSurlignees(D7::Intervalle(14, 16));
  libre->SetSemainesSignalees(D7::Intervalle(50, 50));
  // Starts from the full year and takes out 26 and 27, which leaves 50 weeks in relief with a gap
  // in the middle.
  D7 relief = D7::Intervalle(1, 52);
  relief.Exclure(26).Exclure(27);
  libre->SetSemainesEnRelief(relief);
  // The months band as an editor.
  auto* mois = new TQSSkinCustomDomaine(f);
  mois->SetParent(f);
  mois->SetBounds(8, 128, 620, 40);
  mois->SetPremierJour(kRentree);
  mois->SetModeEdition(meMois);
  mois->CouleurMoisSelection = 0x60C060;
  TypeEnsembleMois m;
  m.Inclure(2).Inclure(3).Inclure(4);
  mois->SetMoisSelectionnes(m);
  f->Show();
  SaveGalleryForm(f, "skin_editeurs_semaines");
  f->Free();
}

void PageObjetDomaine() {
  auto donnees = Donnees();
  auto* f = Fiche(donnees.get(), "Semaines du cours", 660, 150);
  auto* p = new TQSSkinObjetDomaine(f);
  p->SetParent(f);
  p->SetBounds(6, 6, 648, 136);
  p->SetPremierJour(kRentree);
  // The number of rows is set before the labels and the Domaine(i) calls, which address rows 1 to
  // 3.
  p->SetNombreDomaines(3);
  p->SetOptionDomaine(OdEdition);
  p->SetLibelleDomaines({"Cours", "Professeur", "Salle"});
  p->SetNombreCalendriers(2);
  for (Integer i = 1; i <= 3; ++i) p->Domaine(i)->SetCouleurSelection(0x60C060);
  // The first two rows have no week in common, while the third covers all 52.
  p->Domaine(1)->SetDomaine(D7::Intervalle(1, 13));
  p->Domaine(2)->SetDomaine(D7::Intervalle(40, 52));
  p->Domaine(3)->SetDomaine(D7::Intervalle(1, 52));
  f->Show();
  SaveGalleryForm(f, "skin_objet_domaine");
  f->Free();
}

void PageArbre() {
  auto donnees = Donnees();
  auto* f = Fiche(donnees.get(), "Parties de la page", 240, 200);
  // The three entries hold 2, 1 and 3, an order that differs from the one in which the nodes are
  // added. The root nodes receive the address of this local, which stays valid until after the
  // form is freed.
  TOrdresNodeTreeControl ordres(3);
  ordres.SetOrdre(0, 2);
  ordres.SetOrdre(1, 1);
  ordres.SetOrdre(2, 3);
  auto* a = new TQSSkinTreeControl(f);
  a->SetParent(f);
  a->SetBounds(8, 8, 224, 184);
  a->SetAvecGlisserDeplacer(true);
  // A null parent makes a root. The returned node is kept because the next two calls need it as
  // their parent; child identifiers extend the root's, 1 giving 11 and 12.
  auto* titre = a->AjouterNoeud(nullptr, kGenreCaseLibre, true, 1, &ordres, 1, "Titre", true);
  a->AjouterNoeud(titre, kGenreRadio, true, 0, nullptr, 11, "Centré", true);
  a->AjouterNoeud(titre, kGenreRadio, true, 0, nullptr, 12, "À gauche", false);
  auto* legende = a->AjouterNoeud(nullptr, kGenreCaseLibre, true, 2, &ordres, 2, "Légende", false);
  a->AjouterNoeud(legende, kGenreCaseAuMoinsUne, true, 0, nullptr, 21, "Couleurs", true);
  a->AjouterNoeud(legende, kGenreCaseAuMoinsUne, true, 0, nullptr, 22, "Motifs", false);
  a->AjouterNoeud(nullptr, kGenreCaseLibre, true, 3, &ordres, 3, "Pied de page", true);
  a->Selectionner(titre);
  f->Show();
  SaveGalleryForm(f, "skin_arbre_ordonne");
  f->Free();
}

void PageTransfert() {
  auto donnees = Donnees();
  auto* f = Fiche(donnees.get(), "Colonnes imprimées", 340, 190);
  auto* t = new TQSSkinTransfert(f);
  t->SetParent(f);
  t->SetBounds(8, 8, 324, 174);
  // Static storage lets the cell painters below read the table without capturing it.
  static const char* const kNoms[] = {"Code", "Nom", "Prénom", "Classe", "Option", "Salle", "Matière"};
  // Returns a cell painter for one side. The painter copies the pointer t and the flag, so it
  // stays usable after this lambda is gone, but t itself must live as long as the columns that use
  // it.
  auto dessin = [t](bool destination) {
    return [t, destination](TOWKCustomList* l, Integer, Integer row, TListOWKDrawState, TRect& r) {
      const auto& e = destination ? t->ElementsDestination() : t->ElementsOrigine();
      // Rows count from 1 and elements from 0, and an element is an index into kNoms: row 2 of the
      // destination reads entry 1, element 4, "Option". The range test comes first, so a row
      // outside the list is never used as an index and just gets an empty, filled cell.
      std::string texte = row >= 1 && row <= Integer(e.size()) ? kNoms[e[std::size_t(row - 1)]] : "";
      TCanvas* c = l->Canvas();
      c->FillRect(r);
      c->TextOut(r.Left + 2, r.Top + 1, texte);
    };
  };
  t->ListeOrigine()->Liste()->AjouterColonne("Élément", 100, nullptr, nullptr, dessin(false), nullptr);
  t->ListeDestination()->Liste()->AjouterColonne("Élément", 100, nullptr, nullptr, dessin(true), nullptr);
  // The two loops together place the indexes 0 to 6 once each, five at the origin and two at the
  // destination. An index beyond 6 would read past kNoms.
  for (Cardinal e : {0u, 2u, 3u, 5u, 6u}) t->AjouterElement(e, false);
  for (Cardinal e : {1u, 4u}) t->AjouterElement(e, true);
  t->SetBtnTousCaption("Tout");
  t->SetBtnAucunCaption("Aucun");
  t->ListeDestination()->Liste()->SelectionnerLigne(1);
  t->MettreAJour();
  t->Disposer();
  f->Show();
  SaveGalleryForm(f, "skin_transfert");
  f->Free();
}

void PageMultiListes() {
  auto donnees = Donnees();
  auto* f = Fiche(donnees.get(), "Ressources du cours", 300, 120);
  auto* m = new TQSMultiListes(f);
  m->SetParent(f);
  m->SetBounds(6, 6, 288, 108);
  m->SetDefaultRowHeight(15);
  // The count comes before the row numbers, which address lists 1 to 3. Eight rows of 15 pixels
  // need 120, more than the panel's 108, so the second list cannot show them all.
  m->SetListCount(3);
  m->SetNombreLignes(1, 1);
  m->SetNombreLignes(2, 8);
  m->SetNombreLignes(3, 2);
  f->Show();
  SaveGalleryForm(f, "skin_multi_listes");
  f->Free();
}

// In this file the page name and the name of the saved picture are the same text.
const TGalleryPage kEditeurs("skin_editeurs_semaines", &PageEditeurs);
const TGalleryPage kObjetDomaine("skin_objet_domaine", &PageObjetDomaine);
const TGalleryPage kArbre("skin_arbre_ordonne", &PageArbre);
const TGalleryPage kTransfert("skin_transfert", &PageTransfert);
const TGalleryPage kMultiListes("skin_multi_listes", &PageMultiListes);

}  // namespace
