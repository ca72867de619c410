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

namespace {

// Places a bold label through PlacerControle. The description comes from a constant table, so a
// copy takes the default: a width of 0 counts as "not given" and becomes 220, while 300 stays 300.
TControl* CreerEnTete(TControlesNommes& f, const TDescriptionControle& d, TWinControl* parent) {
  TDescriptionControle ligne = d;
  if (!ligne.L) ligne.L = 220;
  auto* l = PlacerControle<TLabel>(f, ligne, parent, 15);
  l->Font()->SetStyle({fsBold});
  return l;
}

// The sign of Option decides how the dialog closes: 2 gives Tag 2 and mrOk, -1 gives Tag -1 and
// mrCancel. BrancherBoutonsExtraction later reads that Tag back as the action's mode.
TControl* CreerBouton(TControlesNommes& f, const TDescriptionControle& d, TWinControl* parent) {
  auto* b = PlacerControle<TQSbsSkinButton>(f, d, parent);
  b->Tag = d.Option;
  b->ModalResult = d.Option < 0 ? mrCancel : mrOk;
  return b;
}

}  // namespace

namespace genresextraction {
// The header's extern declarations give these constants external linkage, which kEnTeteExtraction
// and kBoutonExtraction need because they hold their addresses.
const TGenreControle EnTete{&CreerEnTete};
const TGenreControle BoutonExtraction{&CreerBouton};
}  // namespace genresextraction

// The drawing closures keep copies of both functions and of the list pointer, so whatever the
// functions capture must live as long as the columns. `cochee` may be empty and then nothing is
// ticked; `texte` is called without a test.
void ColonnesACocherExtraction(TQSSkinListe* l, const std::string& titre, std::function<std::string(Integer)> texte,
                               std::function<bool(Integer)> cochee) {
  l->Liste()->AjouterColonne(
      "Coche", 20, nullptr, nullptr,
      [l, cochee](TOWKCustomList* liste, Integer, Integer row, TListOWKDrawState, TRect& r) {
        if (cochee && cochee(l->Liste()->LigneDonnee(row))) liste->Canvas()->TextRect(r, r.Left + 5, r.Top + 1, "X");
      },
      nullptr);
  // The width is read once, here, so the list must already have its final size: a list 300 wide
  // gets a name column of 256, next to the 20 of the tick column.
  l->Liste()->AjouterColonne(
      "Nom", l->Width() - 44,
      [titre](TOWKCustomList* liste, Integer, Integer, TListOWKDrawState, TRect& r) {
        liste->Canvas()->TextRect(r, r.Left + 2, r.Top + 1, titre);
      },
      nullptr,
      [l, texte](TOWKCustomList* liste, Integer, Integer row, TListOWKDrawState, TRect& r) {
        liste->Canvas()->TextRect(r, r.Left + 2, r.Top + 1, texte(l->Liste()->LigneDonnee(row)));
      },
      nullptr);
}

void SurClicLigneExtraction(TQSSkinListe* liste, std::function<void(Integer)> routine) {
  liste->OnMouseDown = [liste, routine](TObject*, TMouseButton, TShiftState, Integer x, Integer y) {
    const TListCoord c = liste->CelluleEnPosition(x, y, liste->CalculerDimensions());
    // The press is compared in display rows, then translated to a data row: with one heading row,
    // row 0 is refused and row 1 passes. The button and the column are not looked at.
    if (c.Y >= liste->FixedRows()) routine(liste->Liste()->LigneDonnee(c.Y));
  };
}

std::array<TDescriptionControle, 4> LignesBoutonsExtraction(Integer y, Integer xAnnuler,
                                                            const TNomsBoutonsExtraction& noms) {
  // The three actions are 100 wide and 110 apart, so the third ends at 336; a smaller xAnnuler
  // would put Cancel over it.
  const auto bouton = [y](const TNomControle& nom, Integer x, const char* legende, Integer tag) {
    return TDescriptionControle{.Genre = kBoutonExtraction, .Nom = nom, .X = x, .Y = y, .L = 100, .H = 26,
                                .Legende = legende, .Option = tag};
  };
  return {bouton(noms.Extraire, 16, "SupConstExtraire1", 0), bouton(noms.Ajouter, 126, "SupConstAjouter", 1),
          bouton(noms.Enlever, 236, "SupConstEnlever1", 2), bouton(noms.Annuler, xAnnuler, "SupConstAnnuler", -1)};
}

// The tags are read now, not at the click, so the buttons must already have been built with them.
// Cancel stays out of the loop: its -1 would turn into mode 255 as a Byte.
void BrancherBoutonsExtraction(const TBoutonsExtraction& b, std::function<void(Byte)> action) {
  b.Annuler->Cancel = true;
  for (TQSbsSkinButton* a : {b.Extraire, b.Ajouter, b.Enlever})
    a->OnClick = [action, mode = Byte(a->Tag)](TObject*) { action(mode); };
}

// Appends without clearing, so filling the same combo twice would double its entries.
void RemplirChoixCodesExtraction(TQSbsSkinComboBox* c, const std::vector<std::string>& codes) {
  for (const std::string& code : codes) c->Items()->Add(code);
  c->SetItemIndex(0);
}

// The blank at index 0 makes the combo's index equal to the rank RubriquesFamilleExtraction
// expects: the first family is 1. It also counts as an item, hence the test against 1 rather than
// 0.
void RemplirChoixFamillesExtraction(TQSbsSkinComboBox* c, Byte genreFamille) {
  c->Items()->Add("");
  PourChaqueFamilleDeGenre(genreFamille, [c] {
    c->Items()->Add(LireChaineCourte(Familles()->Nom, LongueurNomFamille));
    return false;
  });
  c->SetItemIndex(0);
  c->SetEnabled(c->Items()->Count() > 1);
}

std::vector<Cardinal> RubriquesFamilleExtraction(Integer rang, Byte genreFamille, Cardinal& famille) {
  std::vector<Cardinal> rubriques;
  // Zeroed before the early returns, so a caller never keeps the family of an earlier choice.
  famille = 0;
  if (rang <= 0) return rubriques;
  TGardePosition garde(UniteFamilles);
  // PourChaqueSousFamille is given no family: it works on the current one, so this move has to
  // succeed first.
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
  // Row 1 is the "without a heading" row and the headings start at row 2. With three headings rows
  // 1 to 4 are valid, and row 3 is index 1.
  if (ligne < 1 || ligne > Integer(rubriques.size()) + 1) return false;
  if (ligne == 1) {
    sansRubrique = !sansRubrique;
  } else {
    const Cardinal r = rubriques[std::size_t(ligne - 2)];
    // erase answers how many elements it removed, so 0 means the heading was not chosen and has to
    // be added.
    if (!choisies.erase(r)) choisies.insert(r);
  }
  return true;
}

// Uses the row numbering of BasculerRubriqueExtraction. A row out of range or a record that cannot
// be read gives an empty text.
std::string NomRubriqueExtraction(Integer ligne, const std::vector<Cardinal>& rubriques) {
  if (ligne == 1) return TraduireCle("SupConstAucune1");
  if (ligne < 2 || ligne > Integer(rubriques.size()) + 1) return {};
  TGardePosition garde(UniteSousFamilles);
  return XiLire(SousFamilles(), rubriques[std::size_t(ligne - 2)])
             ? LireChaineCourte(SousFamilles()->Nom, LongueurNomFamille)
             : std::string();
}

void PreparerSemainesExtraction(TQSSkinObjetDomaine* d, bool toutesSansUtilisateur) {
  PreparerObjetDomaineEtEditeurs(1, d, 20);
  if (ParametresBase()) d->SetPremierJour(ParametresBase()->PremiereDate());
  if (TQSSkinCustomDomaine* l = d->Domaine(1)) {
    l->SetLibelle(TraduireCle("SupConstPériode2"));
    // The user's weeks come first. With neither a user nor `toutesSansUtilisateur`, the domain
    // stays as the preparation left it.
    if (ParametresUtilisateur())
      l->SetDomaine(ParametresUtilisateur()->Valeurs().DomaineTravail);
    else if (toutesSansUtilisateur)
      l->SetDomaine(TypeDomaineHebdomadaire::Intervalle(1, 52));
    l->SetSemainesEnRelief(TypeDomaineHebdomadaire::Intervalle(1, 52));
  }
  if (!ParametresBase()) return;
  const auto lister = [d](Integer position) {
    d->SetNombreCalendriers(NombreCalendriers());
    // The count and the names are set before the index, which is checked against that count: with
    // 4 calendars, position 6 or -1 falls back to 0.
    NommerCalendriersDomaine(d);
    // Choosing runs the change event, which gives the buttons its periods.
    if (d->NombreCalendriers() > 0)
      d->SetItemIndexCalendriers(position >= 0 && position < d->NombreCalendriers() ? position : 0);
  };
  // Set before the first call of `lister`, because choosing an index there already relies on this
  // handler.
  d->SurChangeCalendrier = [d](TObject*, Integer position) { AppliquerCalendrierAuDomaine(d, position); };
  d->SurClickBoutonCalendrier2 = [d, lister](TObject*) {
    if (InterrompreSaisieEnPlace(false)) return;
    // The calendar is remembered by its number, not its position, since the list may have changed
    // once the settings close.
    const Cardinal choisi = CalendrierALaPosition(d->ItemIndexCalendriers());
    if (ServicesDialoguesParametres.AfficherParametres)
      ServicesDialoguesParametres.AfficherParametres("AUT", "CALENDRIER", 0);
    lister(PositionCalendrier(choisi));
  };
  d->BoutonCalendrier2()->SetEnabled(true);
  lister(PositionCalendrierUtilisateur());
}

// Example: 540 x 420 with bands of 40 and 20, 5 days and 10 steps gives cells of 100 x 40. Point
// (250, 100) falls in column 2, row 2, so cell 2 + 2 x 10 = 22. The minimum of 1 prevents a
// division by zero, and the clamp gives the pixels left by the division to the last cell.
Integer CelluleGrilleExtraction(const TGrilleExtraction& g, Integer x, Integer y) {
  const Integer jours = std::max<Integer>(1, NombreJoursOuvresGlobal), pas = std::max<Integer>(1, PlacesParJour());
  const Integer largeur = std::max<Integer>(1, (g.Largeur - g.Heures) / jours);
  const Integer hauteur = std::max<Integer>(1, (g.Hauteur - g.Entete) / pas);
  const Integer colonne = std::clamp<Integer>((x - g.Heures) / largeur, 0, jours - 1);
  const Integer ligne = std::clamp<Integer>((y - g.Entete) / hauteur, 0, pas - 1);
  return ligne + colonne * pas;
}

// The geometry is copied into the handlers, so a grid resized later has to be wired again. Moves
// and releases are passed on whatever the button.
void BrancherGrilleExtraction(TPaintBox* p, const TGrilleExtraction& g, std::function<void()> peindre,
                              std::function<void(Integer)> commencer, std::function<void(Integer)> poursuivre,
                              std::function<void()> terminer) {
  p->OnPaint = [peindre](TObject*) { peindre(); };
  p->OnMouseDown = [g, commencer](TObject*, TMouseButton b, TShiftState, Integer x, Integer y) {
    if (b == mbLeft) commencer(CelluleGrilleExtraction(g, x, y));
  };
  p->OnMouseMove = [g, poursuivre](TObject*, TShiftState, Integer x, Integer y) {
    poursuivre(CelluleGrilleExtraction(g, x, y));
  };
  p->OnMouseUp = [terminer](TObject*, TMouseButton, TShiftState, Integer, Integer) { terminer(); };
}

void DessinerGrilleExtraction(TCanvas* c, const TGrilleExtraction& g, const std::function<TColor(Cardinal)>& couleur) {
  const Integer jours = std::max<Integer>(1, NombreJoursOuvresGlobal), pas = std::max<Integer>(1, PlacesParJour());
  // These must stay the same divisions as in CelluleGrilleExtraction, or a click would land on
  // another cell than the one drawn.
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
    // The cells of the previous row left their own colour in the brush, so the band's colour is
    // set again for each hour.
    c->Brush()->SetColor(TColor(0xF0F0F0));
    c->TextRect(TRect{0, y, g.Heures, y + hauteur}, 2, y, TexteLibelleHeure(LigneLibellesDebut, s));
    for (Integer j = 0; j < jours; ++j) {
      c->Brush()->SetColor(couleur(Cardinal(s + j * pas)));
      c->Pen()->SetColor(TColor(0xC0C0C0));
      // The extra pixel makes neighbouring cells share one border line instead of drawing two side
      // by side.
      c->Rectangle(g.Heures + j * largeur, y, g.Heures + (j + 1) * largeur + 1, y + hauteur + 1);
    }
  }
}

// `creer` must return a form: it is used without a test, and it is freed here after the modal
// loop, so the caller must not keep or free it.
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
  // The earlier usage is put back, except that 3 becomes 0, so the extraction usage does not
  // outlive the dialog.
  UsageListesFiche() = usage == 3 ? 0 : usage;
}
