// Pages of ui_gallery for the print screens' parts and the text windows, in
// the schemes "Souris" and "Azur": the page-layout preview (a timetable
// sheet of four grids), the memo with both skinned scroll bars, and a help
// window showing rich text, the print-settings panel on each of its tabs
// and targets, and the configurable-column list.
#include <memory>
#include <string>

#include "platform/qt/Forms.h"
#include "platform/qt/gallery/Gallery.h"
#include "ui/skin/FormArrondie.h"
#include "ui/skin/dialogs/QSCadreTraductionEditeur.h"
#include "ui/skin/dialogs/QSSkinImpressionPrevi.h"
#include "ui/skin/dialogs/QSSkinImprimante.h"
#include "ui/skin/dialogs/QSSkinListeParametrable.h"
#include "ui/skin/dialogs/QSSkinMemoScrollBars.h"
#include "ui/skin/gallery/PagesSkinees.h"

namespace {

using galerie::Donnees;
using galerie::Fiche;
using galerie::kJeux;

// Repeats every page for each scheme in kJeux, with new skin data and a new window per turn, and
// ends the picture name with the scheme's suffix so that the turns do not overwrite one another.
// Locals handed over by address live in the loop body and outlast the window, which is released
// before the turn ends. Some steps deliberately follow Show, because the picture must reflect the
// controls as displayed.
void PagePrevi() {
  for (const auto& j : kJeux) {
    auto donnees = Donnees(j.jeu);
    auto* f = Fiche(donnees.get(), "Aperçu de la mise en page", 300, 330);
    auto* p = new TQSSkinImpressionPrevi(f);
    p->SetParent(f);
    p->SetBounds(10, 10, 280, 310);
    TStringList jours, heures;
    for (const char* s : {"Lun", "Mar", "Mer", "Jeu", "Ven"}) jours.Add(s);
    // The upper bound is excluded, so this gives ten labels, "8h" to "17h".
    for (Integer h = 8; h < 18; ++h) heures.Add(std::to_string(h) + "h");
    // Both lists are passed by address and remain alive until after the form is freed.
    p->SetItems1(&jours);
    p->SetItems2(&heures);
    // Two across and two down give the four grids of the sheet.
    p->SetNombreX(2);
    p->SetNombreY(2);
    p->SetMargeGauche(10);
    p->SetMargeDroite(10);
    p->SetMargeHaut(10);
    p->SetMargeBas(10);
    p->SetAfficheLaDate(true);
    p->SetAfficheLeNumeroPage(true);
    p->SetAfficheNomEtablissement(true);
    p->SetPiedDePage(true);
    p->SetAfficheQuadrillage(true);
    p->SetAfficheDemiPension(true);
    p->SetAfficheRecreationMatin(true);
    p->SetCouleurCoursTemoin(PreviCouleurFondMatiere);
    p->SetCommentaireTitre("6e A");
    f->Show();
    SaveGalleryForm(f, std::string("skin_impression_apercu_") + j.suffixe);
    f->Free();
  }
}

void PageMemo() {
  for (const auto& j : kJeux) {
    auto donnees = Donnees(j.jeu);
    auto* f = Fiche(donnees.get(), "Commentaire", 260, 140);
    auto* m = new TQSSkinMemoScrollBars(f);
    m->SetParent(f);
    m->SetBounds(10, 10, 240, 120);
    // Without wrapping, the long lines run past the frame and give the horizontal bar something to
    // scroll; wrapped lines would fit the width.
    m->Memo()->SetWordWrap(false);
    m->SetScrollBars(ssBoth);
    std::string t;
    for (int i = 1; i <= 14; ++i)
      t += "Ligne " + std::to_string(i) + " du commentaire, assez longue pour dépasser la largeur du cadre\r\n";
    m->SetTexte(t);
    f->Show();
    // Refreshes the bars once the memo is on screen and before the picture is taken.
    m->Memo()->MettreAJourBarres();
    SaveGalleryForm(f, std::string("skin_memo_barres_") + j.suffixe);
    f->Free();
  }
}

// A form description in Delphi's text format, which nests two notations. Outside the quotes, #39
// and #233 insert an apostrophe and an é by character code, and + joins the pieces of one string.
// Inside them is RTF, where \fs counts half-points (\fs20 is 10 points) and \cf1 and \cf2 pick the
// dark blue and the blue of the colour table. Backslashes are doubled for C++.
const char* const kAide =
    "object Aide: TQSTraductionEditeur\r\n"
    "  Titre = 'Aide de l'#39'impression'\r\n"
    "  Header.Largeur = 5400\r\n"
    "  Header.Hauteur = 2400\r\n"
    "  TexteRiche = \r\n"
    "    '{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red0\\green0\\blue128;\\red0\\green0\\blue255;}' +\r\n"
    "    '\\f0\\fs20 {\\b\\fs24\\cf1 R'#233'glages de la page}\\par ' +\r\n"
    "    'Choisissez les {\\i marges} et l'#39'{\\ul orientation} avant d'#39'imprimer.\\par ' +\r\n"
    "    'Voir {\\field{\\*\\fldinst{HYPERLINK \"https://exemple.org/aide\"}}{\\fldrslt{\\cf2\\ul le site}}}.}'\r\n"
    "  TypeCourant = QSAide\r\n"
    "end\r\n";

void PageAide() {
  for (const auto& j : kJeux) {
    auto donnees = Donnees(j.jeu);
    // Owned by the smart pointer and declared after the skin data, so it is destroyed first, also
    // when the turn is cut short below.
    std::unique_ptr<TQSTraductionEditeur> e(TQSTraductionEditeur::CreerAvecSkin(nullptr, true, donnees.get()));
    e->ChargerDepuisTexte(kAide);
    // With no window after loading there is nothing to show: the scheme is skipped without a
    // picture and the loop goes on.
    if (!e->Boite()) continue;
    e->Boite()->SetPosition(poDesigned);
    e->Boite()->SetBounds(30, 30, e->Boite()->Width(), e->Boite()->Height());
    e->Boite()->Show();
    SaveGalleryForm(e->Boite(), std::string("skin_aide_texte_riche_") + j.suffixe);
    e->Boite()->Hide();
  }
}

void PageImprimante() {
  // Each row pairs a tab index, counted from 0, with a target and the part of the picture name
  // that tells the views apart. {2, 3, "options_pdf"} opens the third tab with target 3. The loops
  // below produce five pictures per scheme.
  const struct {
    Integer onglet, cible;
    const char* nom;
  } vues[] = {{0, 1, "mise_en_page"}, {1, 1, "contenu"}, {2, 3, "options_pdf"}, {3, 1, "autres_options"},
              {4, 2, "email"}};
  for (const auto& j : kJeux)
    for (const auto& v : vues) {
      auto donnees = Donnees(j.jeu);
      auto* f = Fiche(donnees.get(), "Imprimer la liste des professeurs", 620, 500);
      // The panel keeps this address in Etat, so the form has to be freed inside the loop body,
      // before the local goes.
      TQRVCLReport etat;
      auto* p = new TQSSkinImprimante(f);
      p->Etat = &etat;
      p->SetParent(f);
      p->SetAlign(alClient);
      p->SetRessourcesAffichage(true);
      p->SetB_DetailRessources(true);
      p->SetAffichageSortieEmail(true);
      p->SetContenu_Affichage(true);
      p->SetOptions_Affichage(true);
      p->SetOptions2_Affichage(true);
      p->SetAffichagePDFUnDocumentParRessource(true);
      p->Charger();
      p->SetA_TitrePage("Liste des professeurs");
      p->DefinirNombreSelection(3, true);
      p->DefinirNombreExtraction(12, true);
      p->DefinirNombreTout(48, true);
      // Only the view with target 3 chooses a rendering format, and it does so before the target
      // itself is set.
      if (v.cible == 3) p->ChoisirFormatRendu(3, RenduPersonnalise);
      p->DefinirCible(v.cible);
      // The tab is selected last, after the target, so the picture shows the requested page.
      p->Onglets->SetActivePage(p->Pages[v.onglet]);
      f->Show();
      SaveGalleryForm(f, std::string("skin_impression_reglages_") + v.nom + "_" + j.suffixe);
      f->Free();
    }
}

void PageListeParametrable() {
  for (const auto& j : kJeux) {
    auto donnees = Donnees(j.jeu);
    auto* f = Fiche(donnees.get(), "Colonnes imprimées", 520, 170);
    auto* l = new TQSSkinListeParametrable(f);
    l->SetParent(f);
    l->SetAlign(alClient);
    // Five columns of 90 make 450 pixels, which fits the form's width of 520.
    for (const char* n : {"Nom", "Prénom", "Classe", "Options", "Régime"})
      l->Liste()->Liste()->Colonnes().Ajouter(TypeColonne::Nommee(n, 90));
    l->Charger();
    f->Show();
    // The layout and the printed zone are set after Show, on the list at its displayed size, and
    // both precede the picture.
    l->Disposer();
    l->DefinirZoneImprimee(190);
    SaveGalleryForm(f, std::string("skin_impression_colonnes_") + j.suffixe);
    f->Free();
  }
}

// Here the page name is the common beginning of its picture names, which go on with the view, if
// there is one, and the scheme.
const TGalleryPage kImprimante("skin_impression_reglages", &PageImprimante);
const TGalleryPage kListeParametrable("skin_impression_colonnes", &PageListeParametrable);
const TGalleryPage kPrevi("skin_impression_apercu", &PagePrevi);
const TGalleryPage kMemo("skin_memo_barres", &PageMemo);
const TGalleryPage kAidePage("skin_aide_texte_riche", &PageAide);

}  // namespace
