/*
 * Displays the published pages of one kind at a time and passes the user's commands to a
 * TSupervisionPublication, which holds the rows, filters and sort. A command changes the
 * supervision first, then Afficher rebuilds the list from it and fills Vue, whose state is applied
 * to the controls. A row's position in the list is also its position in the supervision's rows,
 * and selection, drawing, regeneration and deletion rely on this. The constructor leaves the list
 * empty, so ChoisirGenre has to be called before the form is shown, as
 * OuvrirSupervisionPublication does. The last functions connect this screen's page opener and the
 * folder dialog to the web library's hooks.
 */
#include "app/publication/FicheSupervisionPublication.h"

#include "app/publication/FicheRepertoireDestination.h"
#include <memory>

#include "data/resources/EcransHooks.h"
#include "data/resources/SupParametres.h"
#include "framework/Traduction.h"
#include "netlib/NetHooks.h"
#include "platform/SysUtils.h"
#include "platform/qt/Desktop.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "platform/qt/WidgetSet.h"
#include "ui/controls/Patience.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/GenresSimples.h"
#include "web/RepertoirePublication.h"

namespace {

constexpr Integer LargeurFiche = 620;
// The kind shown by each tab, by tab index: tab 0 holds kind 0 (teachers), tab 1 kind 2 (classes),
// tab 2 kind 5 (rooms). The order must match the order of the tabs in kControles.
constexpr Byte GenresOnglets[3] = {0, 2, 5};

// The lines built with change tracking, and without.
constexpr Cardinal kAvecSuivi = 1, kSansSuivi = 2;
// A transparent label of the summary or of the pages' tab.
constexpr TDescriptionControle Libelle(TNomControle nom, const char* parent, Integer x, Integer y, Integer largeur,
                                       const char* cle, const char* texte = nullptr) {
  // The values are positional and follow the field order of TDescriptionControle: the 15 is the
  // height and the final 1 the option.
  return {kLibelle, nom, parent, x, y, largeur, 15, cle, texte, 1};
}

// The summary of the out-of-date pages (shown with change tracking only,
// the tabs below it), the tabs, their pages' list on the first one, the
// close button below them.
const TDescriptionControle kControles[] = {
    {.Genre = kPanneau, .Nom = SansNom(Q_LIE_MEMBRE(TVueSupervisionPublication, TFicheSupervisionPublication, Panel1)),
     .X = 8, .Y = 8, .L = LargeurFiche - 16, .H = 62, .Option = 3},
    Libelle(nullptr, "Panel1", 4, 0, LargeurFiche - 30, Q_CLE_TRADUCTION("EcrWebRecapitulatifOWKModifies")),
    Libelle(SansNom(Q_MEMBRE(TFicheSupervisionPublication, Label1)), "Panel1", 4, 20, 120, Q_CLE_TRADUCTION("SupConstEnseignants1"), " :"),
    Libelle(SansNom(Q_LIE_MEMBRE(TVueSupervisionPublication, TFicheSupervisionPublication, LabelEnseigantModifies)),
            "Panel1", 126, 20, 40, nullptr, "0"),
    Libelle(SansNom(Q_MEMBRE(TFicheSupervisionPublication, Label3)), "Panel1", 170, 20, 120, Q_CLE_TRADUCTION("SupConstDiplomes2"), " :"),
    Libelle(SansNom(Q_LIE_MEMBRE(TVueSupervisionPublication, TFicheSupervisionPublication, LabelClasseModifies)),
            "Panel1", 292, 20, 40, nullptr, "0"),
    Libelle(SansNom(Q_MEMBRE(TFicheSupervisionPublication, Label5)), "Panel1", 336, 20, 120, Q_CLE_TRADUCTION("SupConstSalles1"), " :"),
    Libelle(SansNom(Q_LIE_MEMBRE(TVueSupervisionPublication, TFicheSupervisionPublication, LabelSalleModifies)),
            "Panel1", 458, 20, 40, nullptr, "0"),
    {.Genre = kBouton,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueSupervisionPublication, TFicheSupervisionPublication, BtnButtonToutRegenerer)),
     .Parent = "Panel1", .X = 4, .Y = 38, .L = 300, .H = 22,
     .Legende = Q_CLE_TRADUCTION("EcrWebMettreAjourTousLesOWKModifies")},
    {.Genre = kPages, .Nom = SansNom(Q_MEMBRE(TFicheSupervisionPublication, PageControl)), .X = 8, .Y = 78,
     .L = LargeurFiche - 16, .H = 330, .Si = kAvecSuivi},
    {.Genre = kPages, .Nom = SansNom(Q_MEMBRE(TFicheSupervisionPublication, PageControl)), .X = 8, .Y = 8,
     .L = LargeurFiche - 16, .H = 330, .Si = kSansSuivi},
    {.Genre = kOnglet, .Nom = SansNom(Q_MEMBRE(TFicheSupervisionPublication, OngletEnseignants)),
     .Parent = "PageControl", .Legende = Q_CLE_TRADUCTION("SupConstEnseignants1")},
    {.Genre = kOnglet, .Nom = SansNom(Q_MEMBRE(TFicheSupervisionPublication, OngletDiplomes)), .Parent = "PageControl",
     .Legende = Q_CLE_TRADUCTION("SupConstDiplomes2")},
    {.Genre = kOnglet, .Nom = SansNom(Q_MEMBRE(TFicheSupervisionPublication, OngletSalles)), .Parent = "PageControl",
     .Legende = Q_CLE_TRADUCTION("SupConstSalles1")},
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFicheSupervisionPublication, PanelRessource)),
     .Parent = "OngletEnseignants", .L = LargeurFiche - 30, .H = 300, .Option = 3},
    Libelle(nullptr, "PanelRessource", 4, 4, 200, Q_CLE_TRADUCTION("EcrWebOWKGeneres")),
    {.Genre = kCase,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueSupervisionPublication, TFicheSupervisionPublication, CheckBoxModifies)),
     .Parent = "PanelRessource", .X = 210, .Y = 4, .L = 170, .H = 17},
    {.Genre = kCase,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueSupervisionPublication, TFicheSupervisionPublication, CheckBoxAjour)),
     .Parent = "PanelRessource", .X = 390, .Y = 4, .L = 170, .H = 17},
    {.Genre = kCombo, .Nom = SansNom(Q_MEMBRE(TFicheSupervisionPublication, ComboTri)), .Parent = "PanelRessource",
     .X = LargeurFiche - 186, .Y = 264 - 30, .L = 150, .H = 20},
    {.Genre = kListeNative, .Nom = SansNom(Q_MEMBRE(TFicheSupervisionPublication, Liste)), .Parent = "PanelRessource",
     .X = 4, .Y = 26, .L = LargeurFiche - 40, .H = 200},
    {.Genre = kBouton,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueSupervisionPublication, TFicheSupervisionPublication, BtnGenererSelection)),
     .Parent = "PanelRessource", .X = 4, .Y = 264, .L = 140, .H = 24, .Legende = Q_CLE_TRADUCTION("EcrWebRegenerer")},
    {.Genre = kBouton,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueSupervisionPublication, TFicheSupervisionPublication, BtnSupprimerSelection)),
     .Parent = "PanelRessource", .X = 150, .Y = 264, .L = 140, .H = 24, .Legende = Q_CLE_TRADUCTION("EcrWebSupprimer")},
    {.Genre = kBouton,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueSupervisionPublication, TFicheSupervisionPublication, BtnVisualiser)),
     .Parent = "PanelRessource", .X = LargeurFiche - 186, .Y = 264, .L = 150, .H = 24,
     .Legende = Q_CLE_TRADUCTION("EcrWebVisualiser")},
    {.Genre = kBouton, .Nom = SansNom(Q_MEMBRE(TFicheSupervisionPublication, Fermer)), .X = LargeurFiche - 98,
     .Y = 416, .L = 90, .H = 26, .Legende = Q_CLE_TRADUCTION("SupConstFermer1"), .Si = kAvecSuivi},
    {.Genre = kBouton, .Nom = SansNom(Q_MEMBRE(TFicheSupervisionPublication, Fermer)), .X = LargeurFiche - 98,
     .Y = 346, .L = 90, .H = 26, .Legende = Q_CLE_TRADUCTION("SupConstFermer1"), .Si = kSansSuivi},
};

// Finds the first or the last week of the set by scanning up from the first week or down from the
// last. For a set holding weeks 5 to 8 it gives 5 with premiere true and 8 with false; an empty
// set gives 0.
Integer Semaine(const TypeDomaineHebdomadaire& s, bool premiere) {
  for (Integer i = 0; i < kDerniereSemaine; ++i) {
    const Integer w = premiere ? kPremiereSemaine + i : kDerniereSemaine - i;
    if (s.Contient(w)) return w;
  }
  return 0;
}

}  // namespace

// The result must be one of the values in GenresOnglets, because ChoisirGenre looks it up there to
// find the tab. A list of another sort falls back to the teachers.
Byte GenreSupervisionDeListe(Integer genreListe) {
  if (genreListe == 4) return 2;  // classes and their parts
  if (genreListe == 7) return 5;  // rooms
  return 0;
}

std::string TexteLigneSupervision(const TPublication& p) {
  const TypeDomaineHebdomadaire semaines = SemainesDePublication(p);
  const TDateTime premiere = ServicesPublication.PremiereDate();
  // Dates count in days, and week 1 begins on PremiereDate. A period covering weeks 3 to 4
  // therefore starts 14 days after it and ends 7 * 3 + 6 = 27 days after it, the last day of week
  // 4.
  const TDateTime debut = premiere + 7.0 * (Semaine(semaines, true) - 1);
  const TDateTime fin = premiere + 7.0 * (Semaine(semaines, false) - 1) + 6;
  return FormatDateTime("dd/mm/yyyy hh:nn", p.DateFichier) + "   " +
         p.LibelleTexte + "   " + FormatDateTime("dd mm yyyy", debut) + " - " + FormatDateTime("dd mm yyyy", fin);
}

TFicheSupervisionPublication::TFicheSupervisionPublication(TComponent* owner, const std::string& fichierRacine,
                                                           bool suiviModifications)
    : TQSSkinFormArrondie(owner),
      supervision_(std::make_unique<TSupervisionPublication>(fichierRacine, suiviModifications)),
      suivi_(suiviModifications) {
  SetPosition(poMainFormCenter);
  SetClientWidth(LargeurFiche);
  SetCaption(TraduireCle("EcrWebTitre"));
  Font()->SetName("Arial");
  // Two lines of the table describe PageControl and two describe Fermer; the tracking option picks
  // one of each. Without tracking both sit 70 higher, in the place the summary panel would take.
  controles_.Construire(kControles, suivi_ ? kAvecSuivi : kSansSuivi);
  // The view receives its first state and passes it to the controls before the events are hooked
  // below, so setting the boxes does not run the click handlers while no kind has been chosen.
  FiltresSupervisionPublication(*supervision_, Vue);
  controles_.Appliquer(Vue);
  // These captions must stay in the order of the tris array in ComboTriChange, which is indexed by
  // the chosen item.
  for (const char* cle : {Q_CLE_TRADUCTION("EcrWebInfos"), Q_CLE_TRADUCTION("SupConstNom1"),
                          Q_CLE_TRADUCTION("EcrWebDateD"), Q_CLE_TRADUCTION("EcrWebDateF")})
    ComboTri->Items()->Add(TraduireCle(cle));
  ComboTri->SetItemIndex(0);
  Liste->MultiSelect = true;
  // Owner drawing is what makes the list call ListeDrawItem, where the out-of-date rows get their
  // red text.
  Liste->Style = lbOwnerDrawFixed;
  Liste->SetItemHeight(16);
  Liste->OnDrawItem = [this](TWinControl* c, Integer i, TRect r, TOwnerDrawState st) { ListeDrawItem(c, i, r, st); };
  Fermer->Cancel = true;
  Fermer->ModalResult = mrCancel;
  // The height follows the close button of the variant built: 416 + 34 = 450 with tracking, 346 +
  // 34 = 380 without.
  SetClientHeight(Fermer->Top() + 34);

  PageControl->OnChange = [this](TObject* s) { PageControlChange(s); };
  CheckBoxModifies->OnClick = [this](TObject* s) { CheckBoxModifiesClick(s); };
  CheckBoxAjour->OnClick = [this](TObject* s) { CheckBoxAjourClick(s); };
  Liste->OnClick = [this](TObject* s) { ListeSurSelection(s); };
  BtnButtonToutRegenerer->OnClick = [this](TObject* s) { BtnButtonToutRegenererClick(s); };
  BtnGenererSelection->OnClick = [this](TObject* s) { BtnGenererSelectionClick(s); };
  BtnSupprimerSelection->OnClick = [this](TObject* s) { BtnSupprimerSelectionClick(s); };
  BtnVisualiser->OnClick = [this](TObject* s) { BtnVisualiserClick(s); };
  ComboTri->OnChange = [this](TObject* s) { ComboTriChange(s); };
  // The form must see the keys before the focused control does, or FormKeyPress would miss Ctrl+A
  // typed in the list.
  SetKeyPreview(true);
  OnKeyPress = [this](TObject* s, char& key) { FormKeyPress(s, key); };
}

TFicheSupervisionPublication::~TFicheSupervisionPublication() = default;

void TFicheSupervisionPublication::ChoisirGenre(Byte genre) {
  for (Integer i = 0; i < 3; ++i)
    if (GenresOnglets[i] == genre) {
      PageControl->SetActivePageIndex(i);
      // The three tabs share a single panel with the list and its buttons, so it is moved onto the
      // page being shown.
      PanelRessource->SetParent(PageControl->Pages(i));
    }
  supervision_->ChoisirGenre(genre);
  Afficher();
}

void TFicheSupervisionPublication::Afficher() {
  const TSupervisionPublication& s = *supervision_;
  Liste->Items()->Clear();
  // Rows are added in the order of Lignes(), which keeps list positions and supervision positions
  // equal. Sorting or filtering the list box itself would make the commands act on other
  // publications.
  for (const TPublication& p : s.Lignes()) Liste->Items()->Add(TexteLigneSupervision(p));
  // The selection is counted after the list has been refilled, so the buttons' states match the
  // rows now shown and not the earlier choice.
  AfficherSupervisionPublication(s, Liste->SelCount(), Vue);
  controles_.Appliquer(Vue);
}

// Gives the positions in ascending order, and an empty vector when nothing is chosen.
std::vector<Integer> TFicheSupervisionPublication::LignesChoisies() const {
  std::vector<Integer> lignes;
  for (Integer i = 0; i < Liste->Count(); ++i)
    if (Liste->Selected(i)) lignes.push_back(i);
  return lignes;
}

void TFicheSupervisionPublication::PageControlChange(TObject*) {
  const Integer i = PageControl->ActivePageIndex();
  // The index is negative when no page is active; the test also protects the lookup in
  // GenresOnglets.
  if (i < 0 || i > 2) return;
  PanelRessource->SetParent(PageControl->Pages(i));
  // The rows are read again only when the tab's kind differs from the one the supervision already
  // holds.
  if (GenresOnglets[i] != supervision_->Genre()) ChoisirGenre(GenresOnglets[i]);
}

void TFicheSupervisionPublication::CheckBoxModifiesClick(TObject*) {
  // One filter always stays on: the view ticks them as the supervision has them.
  supervision_->ChoisirFiltres(CheckBoxModifies->Checked(), CheckBoxAjour->Checked());
  Afficher();
}

void TFicheSupervisionPublication::CheckBoxAjourClick(TObject*) {
  // Both boxes are passed whichever was clicked, and Afficher then shows the pair the supervision
  // kept, which may differ from the clicks.
  supervision_->ChoisirFiltres(CheckBoxModifies->Checked(), CheckBoxAjour->Checked());
  Afficher();
}

void TFicheSupervisionPublication::ListeSurSelection(TObject*) {
  // Only the view is refreshed here. Calling Afficher instead would rebuild the list and lose the
  // selection that has just been made.
  SelectionSupervisionPublication(Liste->SelCount(), Vue);
  controles_.Appliquer(Vue);
}

void TFicheSupervisionPublication::ComboTriChange(TObject*) {
  static const TSupervisionPublication::TTri tris[4] = {
      TSupervisionPublication::TriInfos, TSupervisionPublication::TriNom, TSupervisionPublication::TriDateDebut,
      TSupervisionPublication::TriDateFin};
  const Integer i = ComboTri->ItemIndex();
  if (i < 0 || i > 3) return;
  // The name is the second criterion, so two rows that start on the same day under the third
  // choice are ordered by name.
  supervision_->ChoisirTris(tris[i], TSupervisionPublication::TriNom);
  Afficher();
}

void TFicheSupervisionPublication::FormKeyPress(TObject*, char& key) {
  if (key != 1) return;
  for (Integer i = 0; i < Liste->Count(); ++i) Liste->SetSelected(i, true);
  // Called directly so that the buttons follow the new selection without counting on a click event
  // from the list.
  ListeSurSelection(Liste);
  // Clearing the character marks the key as handled, so the focused control does not act on it as
  // well.
  key = 0;
}

// The interruption callback and the wait window's button share the local flag interrompu by
// reference. The callback must therefore be removed from the supervision before this method ends,
// on the normal path and on the failure path alike, or it would refer to a variable that no longer
// exists.
void TFicheSupervisionPublication::RegenererAvecPatience(const std::function<void()>& regeneration) {
  bool interrompu = false;
  supervision_->Interrompu = [&interrompu] {
    // Messages are processed each time the supervision asks, which lets the click on the interrupt
    // button arrive and set the flag while the regeneration is busy.
    if (Application) Application->ProcessMessages();
    return interrompu;
  };
  try {
    FairePatienterImpression(TraduireCle("SupImpressionGenerationEnCours"), regeneration, false, true,
                             [&interrompu](TObject*) { interrompu = true; });
  } catch (...) {
    supervision_->Interrompu = nullptr;
    // Some publications may have been renewed before the failure, so the rows are shown again
    // before the exception goes on to the caller.
    Afficher();
    throw;
  }
  supervision_->Interrompu = nullptr;
  Afficher();
}

void TFicheSupervisionPublication::BtnButtonToutRegenererClick(TObject*) {
  RegenererAvecPatience([this] { supervision_->ToutRegenerer(); });
}

void TFicheSupervisionPublication::BtnGenererSelectionClick(TObject*) {
  const std::vector<Integer> lignes = LignesChoisies();
  // The positions are read before the work starts and captured by value, so a change of the list's
  // selection while messages are processed does not alter what is regenerated.
  RegenererAvecPatience([this, lignes] { supervision_->RegenererSelection(lignes); });
}

TColor CouleurLigneSupervision(const TPublication& p, bool choisie) {
  // Tested before the selection, so an out-of-date row stays red even on the highlight background.
  if (p.AMettreAJour) return clRed;
  return choisie ? clHighlightText : clWindowText;
}

void TFicheSupervisionPublication::ListeDrawItem(TWinControl*, Integer index, TRect rect, TOwnerDrawState state) {
  TCanvas* c = Liste->Canvas();
  const bool choisie = state.Contains(odSelected);
  c->Brush()->SetColor(choisie ? clHighlight : clWindow);
  c->FillRect(rect);
  const std::vector<TPublication>& lignes = supervision_->Lignes();
  // The supervision's rows change before Afficher refills the list, so for a moment the two counts
  // can differ. The position is checked against both: with 3 rows and 10 items, item 5 gets its
  // background and no text.
  if (index < 0 || index >= Integer(lignes.size()) || index >= Liste->Count()) return;
  c->Font()->SetColor(CouleurLigneSupervision(lignes[std::size_t(index)], choisie));
  c->TextOut(rect.Left + 2, rect.Top + 1, Liste->Items()->Strings(index));
}

void TFicheSupervisionPublication::BtnSupprimerSelectionClick(TObject*) {
  const std::vector<Integer> lignes = LignesChoisies();
  if (lignes.empty()) return;
  const std::string question =
      TraduireCle("EcrWebVoulezVousVraimentSupprimer") + " " +
      TraduireCle(lignes.size() == 1 ? Q_CLE_TRADUCTION("EcrWebFichierSélectionné")
                                      : Q_CLE_TRADUCTION("EcrWebFichiersSélectionnés"));
  // Any answer other than yes leaves the publications in place.
  if (AfficherMessage(0, question, TraduireCle("EcrWebTitre"), MB_Oui | MB_Non) != ID_Oui) return;
  supervision_->SupprimerSelection(lignes);
  Afficher();
}

void TFicheSupervisionPublication::BtnVisualiserClick(TObject*) { supervision_->Visualiser(); }

void OuvrirSupervisionPublication() {
  std::string fichier = FichierRacinePublication();
  // Without a root file name, or when the folder check fails, the screen does not open.
  if (fichier.empty() || !VerifierRepertoirePublication(true, fichier)) return;
  // Done before the form is created, so the rows are read once the obsolete pages have been dealt
  // with.
  TraiterPagesObsoletes(false, fichier);
  const TParametresBase* base = ParametresBase();
  // A base without parameters counts as having no tracking. The option is read once, at opening,
  // and fixes the layout for as long as the form lives.
  auto* brut = NewForm<TFicheSupervisionPublication>(Application, fichier, base && base->SurlignerModificationsWeb());
  const std::unique_ptr<TFicheSupervisionPublication, void (*)(TFicheSupervisionPublication*)> fiche(
      brut, [](TFicheSupervisionPublication* f) { f->Free(); });
  // Fills the list for the first time, which the constructor does not do.
  fiche->ChoisirGenre(GenreSupervisionDeListe(GenreListeAffichee()));
  fiche->ShowModal();
}

void InstallerEcransPublication() {
  // The display is asked when a page opens: the start-up installs this
  // before the widget application exists.
  ServicesEcransPublication.OuvrirPage = [](const std::string& fichier) {
    // Without a display the opener is not called and the hook answers false.
    return WidgetSet().HasDisplay() && OpenLocalFile(fichier);
  };
  ServicesEcransPublication.OuvrirRepertoireDestination = [] {
    if (WidgetSet().HasDisplay()) OuvrirRepertoireDestination();
  };
}

void DesinstallerEcransPublication() {
  ServicesEcransPublication.OuvrirPage = nullptr;
  ServicesEcransPublication.OuvrirRepertoireDestination = nullptr;
}
