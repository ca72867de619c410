/*
 * Shows a finished report on screen, page by page, and sends it to its target when the user
 * confirms. The free functions hold the arithmetic of zooms, sizes, dragging and page ranges; the
 * two forms feed them and show the results. InitialiserApercu attaches the report before the
 * preview is shown. Zoom and page changes then end in Afficher, which computes rectanglePage_ and
 * the texts, and Peindre draws into that rectangle. The pages dialog edits its own Document, whose
 * range and copies the preview takes back for the final output.
 */
#include "print/grids/ApercuImpression.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string_view>
#include <utility>

#include "application/Registre.h"
#include "framework/MessagesSkin.h"
#include "framework/Traduction.h"
#include "platform/SysUtils.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/Metafile.h"
#include "platform/qt/StdCtrls.h"
#include "print/framework/ApercuListe.h"
#include "print/framework/ImpressionCible.h"
#include "print/framework/ImpressionMecanisme.h"
#include "print/modele/ReglesApercuImpression.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/FlatBoutonImage.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/Skinnable.h"
#include "ui/skin/dialogs/QSRadioButton.h"

namespace {

// Screen pixels of a millimetre.
constexpr Extended PixelsParMm = 96 / 25.4;

// Rounds to the nearest whole number under the default rounding mode, with halves going to the
// even side: 2.5 gives 2 and 3.5 gives 4.
Integer ArrondiAuPair(Extended x) { return Integer(std::nearbyint(x)); }

}  // namespace

// Steps of 20 that stop at the lower bound: 100 gives 80, while 39 gives 20 and not 19.
Integer ZoomMoinsApercu(Integer zoom) { return zoom < 40 ? 20 : zoom - 20; }
// The mirror of the step down, stopping at 240: 220 and 230 both give 240.
Integer ZoomPlusApercu(Integer zoom) { return zoom > 220 ? 240 : zoom + 20; }

// The room is in millimetres and the page in hundredths of a millimetre, hence the factor 100.
// Room of 210 by 148.5 mm for a 21000 by 29700 page gives ratios 1 and 0.5, so the whole page fits
// at 50 and the result is 49. With largeurSeule the height is ignored and the result is 99. A page
// without a size gives 100, which also avoids dividing by zero.
Integer ZoomAjuste(Extended placeLargeurMm, Extended placeHauteurMm, Integer pageLargeur, Integer pageHauteur,
                   bool largeurSeule) {
  if (pageLargeur <= 0 || pageHauteur <= 0) return 100;
  Extended ratio = placeLargeurMm * 100 / pageLargeur;
  if (!largeurSeule) ratio = std::min(ratio, placeHauteurMm * 100 / pageHauteur);
  // One percent is taken off so that rounding can't make the page slightly larger than its room.
  // The bounds are those DefinirZoom applies.
  return std::clamp(Integer(std::floor(ratio * 100)) - 1, 20, 240);
}

// Takes a share of the main window, capped at a fixed size that depends on the orientation. For a
// main window of 1920 by 1080, both caps apply: a landscape report gives 1098 by 739 and a
// portrait one 839 by 889.
TSize TailleApercuImpression(bool paysage, Integer largeurPrincipale, Integer hauteurPrincipale) {
  if (paysage)
    return {std::min(Integer(std::floor(largeurPrincipale * 0.85)), 1098),
            std::min(Integer(std::floor(hauteurPrincipale * 0.85)), 739)};
  return {std::min(Integer(std::floor(largeurPrincipale * 0.95)), 839),
          std::min(Integer(std::floor(hauteurPrincipale * 0.95)), 889)};
}

// Converts hundredths of a millimetre to pixels and shifts the result by the margins. At 96 pixels
// per inch, a page 21000 wide gives 793 pixels at zoom 100 and 396 at zoom 50, the fraction being
// dropped. The margins themselves are not scaled by the zoom.
TRect RectanglePageApercu(Integer pageLargeur, Integer pageHauteur, Integer zoom, Extended pixelsParMm,
                          const TPoint& marges) {
  const Integer l = Integer(pageLargeur / 100.0 * zoom / 100 * pixelsParMm);
  const Integer h = Integer(pageHauteur / 100.0 * zoom / 100 * pixelsParMm);
  return {marges.X, marges.Y, marges.X + l, marges.Y + h};
}

// The content follows the pointer, so the position moves the opposite way: from position 100, a
// drag from 300 to 280 gives 120. A negative maximum, when the content is smaller than the view,
// is raised to 0 because std::clamp needs its bounds in order.
Integer PositionGlissee(Integer position, Integer avant, Integer apres, Integer maximum) {
  return std::clamp(position + avant - apres, 0, std::max(0, maximum));
}

// Keeps the page's proportions within the cell less 20 pixels. A cell of 180 for a 21000 by 29700
// page gives 160 / 21000 * 29700, that is 226. A page without a width gives a square cell.
Integer HauteurVignette(Integer largeurCellule, Integer pageLargeur, Integer pageHauteur) {
  if (pageLargeur <= 0) return largeurCellule;
  return ArrondiAuPair(Extended(largeurCellule - 20) / pageLargeur * pageHauteur);
}

// A document without pages gets the range 0 to 0 rather than a range that starts at 1 and ends at
// 0.
void ChoisirToutesLesPages(TDocumentImprime& d) {
  d.PremierePage = d.NombrePages > 0 ? 1 : 0;
  d.DernierePage = d.NombrePages;
}

void ChoisirPageEnCours(TDocumentImprime& d) { d.PremierePage = d.DernierePage = d.PageCourante; }

// Refuses a first page beyond the last one and leaves the range untouched. With the range 1 to 3
// of a 10-page document, 5 is refused until the last page has been raised.
bool ChoisirPremierePage(TDocumentImprime& d, Integer page) {
  if (page < 1 || page > d.DernierePage) return false;
  d.PremierePage = page;
  return true;
}

// The counterpart for the upper bound, which must lie between the first page chosen and the number
// of pages.
bool ChoisirDernierePage(TDocumentImprime& d, Integer page) {
  if (page < d.PremierePage || page > d.NombrePages) return false;
  d.DernierePage = page;
  return true;
}

// Rewrites the text only when it is blank or "0", which become "1". Other unusable input, such as
// "abc" or "-3", counts as 1 copy but stays as typed, so the user can go on correcting it.
Integer LireCopiesSaisies(std::string& texte) {
  if (Trim(texte).empty() || Trim(texte) == "0") texte = "1";
  Integer n = 1;
  return TryStrToInt(Trim(texte), n) && n > 0 ? n : 1;
}

// ---- The pages dialog ----

namespace {

// The three ranges, the chosen pages' bounds, the copies and the button;
// the captions come when it shows.
const TDescriptionControle kControlesPages[] = {
    {.Genre = kFiche, .Nom = nullptr, .L = 300, .H = 200},
    {.Genre = kRadio, .Nom = SansNom(Q_MEMBRE(TFicheApercuImpressionUtil, RadioBoutonToutesLesPages)), .X = 12,
     .Y = 12, .L = 270, .H = 20, .Option = 1},
    {.Genre = kRadio, .Nom = SansNom(Q_MEMBRE(TFicheApercuImpressionUtil, RadioBoutonPageEnCours)), .X = 12, .Y = 34,
     .L = 270, .H = 20, .Option = 1},
    {.Genre = kRadio, .Nom = SansNom(Q_MEMBRE(TFicheApercuImpressionUtil, RadioBoutonPagesChoisies)), .X = 12, .Y = 56,
     .L = 270, .H = 20, .Option = 1},
    {.Genre = kSaisie, .Nom = SansNom(Q_MEMBRE(TFicheApercuImpressionUtil, EditPremierePageImp)), .X = 40, .Y = 80,
     .L = 50, .H = 20, .Option = 4},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheApercuImpressionUtil, LabelA)), .X = 96, .Y = 82, .L = 20,
     .H = 16},
    {.Genre = kSaisie, .Nom = SansNom(Q_MEMBRE(TFicheApercuImpressionUtil, EditDernierePageImp)), .X = 120, .Y = 80,
     .L = 50, .H = 20, .Option = 4},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheApercuImpressionUtil, LabelNombreCopies)), .X = 12, .Y = 114,
     .L = 140, .H = 16},
    {.Genre = kSaisie, .Nom = SansNom(Q_MEMBRE(TFicheApercuImpressionUtil, EditNombreCopies)), .X = 160, .Y = 112,
     .L = 50, .H = 20, .Option = 4},
    {.Genre = kBouton, .Nom = SansNom(Q_MEMBRE(TFicheApercuImpressionUtil, BoutonFermer)), .X = 200, .Y = 150, .L = 80, .H = 26},
};

}  // namespace

// The controls have to be built first, since Construire fills the member pointers that the
// handlers below are attached to.
TFicheApercuImpressionUtil::TFicheApercuImpressionUtil(TComponent* owner) : TForm(owner) {
  TControlesNommes controles{this};
  controles.Construire(kControlesPages);
  SetPosition(poScreenCenter);
  BoutonFermer->OnClick = [this](TObject*) { SetModalResult(mrOk); };
  // Ignores a click that leaves the button unchecked. When it is checked, the bounds are written
  // back to the two fields, so they show the full range.
  RadioBoutonToutesLesPages->OnClick = [this](TObject*) {
    if (!RadioBoutonToutesLesPages->Checked()) return;
    ChoisirToutesLesPages(Document);
    EditPremierePageImp->SetText(IntToStr(Document.PremierePage));
    EditDernierePageImp->SetText(IntToStr(Document.DernierePage));
  };
  RadioBoutonPageEnCours->OnClick = [this](TObject*) {
    if (RadioBoutonPageEnCours->Checked()) ChoisirPageEnCours(Document);
  };
  RadioBoutonPagesChoisies->OnClick = [this](TObject*) {
    if (!RadioBoutonPagesChoisies->Checked()) return;
    // The two fields become the range again when this choice is made. A field that holds no number
    // keeps the bound already in Document.
    Document.PremierePage = StrToIntDef(EditPremierePageImp->Text(), Document.PremierePage);
    Document.DernierePage = StrToIntDef(EditDernierePageImp->Text(), Document.DernierePage);
  };
  // Page bounds are checked on leaving the field, not while typing: on the way to 12, the field
  // holds 1 for a moment, which is not yet the user's answer.
  EditPremierePageImp->OnExit = [this](TObject*) { ValiderPremierePage(); };
  EditDernierePageImp->OnExit = [this](TObject*) { ValiderDernierePage(); };
  // The copies are read at each change, so Document is current even if the focus never leaves the
  // field.
  EditNombreCopies->OnChange = [this](TObject*) { ValiderCopies(); };
  OnShow = [this](TObject*) { FormShow(); };
}

// Brings the controls in line with Document, which the caller must have filled with the page
// count, the current page and the copies. Each showing starts again from the full range.
void TFicheApercuImpressionUtil::FormShow() {
  SetCaption(TraduireCle("FicheImpressionApercuUtilLibPagesAImprimer"));
  // Unchecking first makes the next line a real change even if the button was already checked, so
  // that its click handler can reset the range to all pages.
  RadioBoutonToutesLesPages->SetChecked(false);
  RadioBoutonToutesLesPages->SetChecked(true);
  // With a single page there is nothing to choose, so the other ranges and their fields are
  // disabled.
  const bool plusieurs = Document.NombrePages > 1;
  for (TControl* c : std::initializer_list<TControl*>{RadioBoutonPageEnCours, RadioBoutonPagesChoisies,
                                                      EditPremierePageImp, LabelA, EditDernierePageImp})
    c->SetEnabled(plusieurs);
  RadioBoutonToutesLesPages->SetCaption(TraduireCle("FicheImpressionApercuUtilLibToutes"));
  RadioBoutonPageEnCours->SetCaption(TraduireCle("FicheImpressionApercuUtilLibPageEnCours") + " (" +
                                     TraduireCle("FicheImpressionApercuUtilLibPageEnCoursNo") +
                                     IntToStr(Document.PageCourante) + ")");
  RadioBoutonPagesChoisies->SetCaption(TraduireCle("FicheImpressionApercuUtilLibPages") + " " +
                                       TraduireCle("FicheImpressionApercuUtilLibDe"));
  LabelA->SetCaption(TraduireCle("FicheImpressionApercuUtilLibA"));
  LabelNombreCopies->SetCaption(TraduireCle("FicheImpressionApercuUtilLibNbDeCopies"));
  BoutonFermer->SetCaption(TraduireCle("FicheImpressionApercuLibFermer"));
  EditPremierePageImp->SetText(IntToStr(Document.PremierePage));
  EditDernierePageImp->SetText(IntToStr(Document.DernierePage));
  EditNombreCopies->SetText(IntToStr(Document.NombreCopies));
}

// Text that isn't a number and a number out of range are treated alike: the field goes back to the
// bound still held in Document.
void TFicheApercuImpressionUtil::ValiderPremierePage() {
  Integer v = 0;
  if (!TryStrToInt(Trim(EditPremierePageImp->Text()), v) || !ChoisirPremierePage(Document, v))
    EditPremierePageImp->SetText(IntToStr(Document.PremierePage));
}

void TFicheApercuImpressionUtil::ValiderDernierePage() {
  Integer v = 0;
  if (!TryStrToInt(Trim(EditDernierePageImp->Text()), v) || !ChoisirDernierePage(Document, v))
    EditDernierePageImp->SetText(IntToStr(Document.DernierePage));
}

// Writing the text back triggers the change handler once more. The comparison stops that second
// pass, because "1" is left as it is.
void TFicheApercuImpressionUtil::ValiderCopies() {
  std::string texte = EditNombreCopies->Text();
  const std::string avant = texte;
  Document.NombreCopies = LireCopiesSaisies(texte);
  if (texte != avant) EditNombreCopies->SetText(texte);
}

// ---- The preview ----

namespace {

// The pictures of the preview's picture buttons, by their lines' names.
const std::pair<const char*, const char*> kImagesOutils[] = {
    {"BoutonZoomAjuste", "ImpAjuster"},
    {"BoutonZoom100", "Imp100%"},
    {"BoutonZoomLargeur", "ImpZoomLargeur"},
    {"BoutonZoomMoins", "ImpZoom-"},
    {"BoutonZoomPlus", "ImpZoom+"},
    {"BoutonPremierePage", "ImpPagePremiere"},
    {"BoutonPagePrec", "ImpPagePrecedente"},
    {"BoutonPageSuiv", "ImpPageSuivante"},
    {"BoutonDernierePage", "ImpPageDerniere"},
    {"BoutonOutilImpression", "ImpParametres"}};

// The line moved X past the right edge of what its bar holds already (the
// bars' controls run left to right, each after the one before it, however
// wide its picture made it); at X itself in an empty bar.
TDescriptionControle ALaSuite(const TDescriptionControle& d, const TWinControl* barre) {
  // Works on a copy, as the description tables are constant. If the last control starts at 8 and
  // is 24 wide, a gap of 6 puts the next one at 38. Creation order therefore sets the order on the
  // bar.
  TDescriptionControle ligne = d;
  for (Integer i = 0; i < barre->ControlCount(); ++i) {
    const TControl* c = barre->Controls(i);
    ligne.X = std::max(ligne.X, c->Left() + c->Width() + d.X);
  }
  return ligne;
}

// A picture button showing the program's picture of its line's name, at
// the picture's size, centred in its bar's height.
TControl* CreerOutilImage(TControlesNommes& f, const TDescriptionControle& d, TWinControl* barre) {
  // The position is computed before the button joins the bar; otherwise the button would be
  // counted among the controls it has to follow.
  const TDescriptionControle ligne = ALaSuite(d, barre);
  auto* b = new TQSFlatBoutonImage(f.ProprietaireDe(barre));
  b->SetParent(barre);
  for (const auto& [nom, image] : kImagesOutils)
    if (std::string_view(nom) == d.Nom.Texte) b->ChargerImage(image);
  // The picture is loaded by now, so the button's own width and height can be used to centre it in
  // the bar.
  b->SetBounds(ligne.X, (barre->Height() - b->Height()) / 2, b->Width(), b->Height());
  // Ties the button to the name in its line, which is how the form's member comes to point to it.
  f.Nommer(d.Nom, b);
  return b;
}

// A line of a common kind placed after its bar's controls (no caption).
template <const TGenreControle& Genre>
TControl* CreerALaSuite(TControlesNommes& f, const TDescriptionControle& d, TWinControl* barre) {
  // Hands the shifted copy to the ordinary kind, so that only the horizontal position differs from
  // a control of that kind.
  return Genre.Creer(f, ALaSuite(d, barre), barre);
}

// These objects need static storage, because the constant pointers below hold their addresses and
// the description table refers to those pointers.
const TGenreControle OutilImage{&CreerOutilImage};
const TGenreControle SaisieALaSuite{&CreerALaSuite<genrescontroles::Saisie>};
const TGenreControle BoutonALaSuite{&CreerALaSuite<genrescontroles::Bouton>};
const TGenreControle LibelleALaSuite{&CreerALaSuite<genrescontroles::Libelle>};
// The kinds of the preview's bars: X is the gap after the control before.
constexpr TGenre kOutilImage = &OutilImage, kSaisieALaSuite = &SaisieALaSuite, kBoutonALaSuite = &BoutonALaSuite,
                 kLibelleALaSuite = &LibelleALaSuite;

// The tool bar (the fitted zooms, the zoom and its steps, the pages), the
// bottom bar (close, print, the printer's set-up, the zoom's and the page's
// status), the thumbnails' strip; the page's box is built after them.
const TDescriptionControle kControlesApercu[] = {
    {.Genre = kPanneau, .Nom = SansNom("BarreOutils"), .H = 32, .Aligne = alTop},
    {.Genre = kOutilImage, .Nom = Q_MEMBRE(TFicheApercuImpression, BoutonZoomAjuste), .Parent = "BarreOutils", .X = 8},
    {.Genre = kOutilImage, .Nom = Q_MEMBRE(TFicheApercuImpression, BoutonZoom100), .Parent = "BarreOutils", .X = 6},
    {.Genre = kOutilImage, .Nom = Q_MEMBRE(TFicheApercuImpression, BoutonZoomLargeur), .Parent = "BarreOutils", .X = 6},
    {.Genre = kOutilImage, .Nom = Q_LIE_MEMBRE(TVueApercuImpression, TFicheApercuImpression, BoutonZoomMoins), .Parent = "BarreOutils", .X = 14},
    {.Genre = kSaisieALaSuite, .Nom = Q_MEMBRE(TFicheApercuImpression, EditZoom), .Parent = "BarreOutils", .X = 6,
     .Y = 6, .L = 50, .H = 20},
    {.Genre = kOutilImage, .Nom = Q_LIE_MEMBRE(TVueApercuImpression, TFicheApercuImpression, BoutonZoomPlus), .Parent = "BarreOutils", .X = 6},
    {.Genre = kOutilImage, .Nom = Q_LIE_MEMBRE(TVueApercuImpression, TFicheApercuImpression, BoutonPremierePage), .Parent = "BarreOutils",
     .X = 14},
    {.Genre = kOutilImage, .Nom = Q_LIE_MEMBRE(TVueApercuImpression, TFicheApercuImpression, BoutonPagePrec), .Parent = "BarreOutils", .X = 6},
    {.Genre = kSaisieALaSuite, .Nom = Q_MEMBRE(TFicheApercuImpression, EditPage), .Parent = "BarreOutils", .X = 6,
     .Y = 6, .L = 80, .H = 20},
    {.Genre = kOutilImage, .Nom = Q_LIE_MEMBRE(TVueApercuImpression, TFicheApercuImpression, BoutonPageSuiv), .Parent = "BarreOutils", .X = 6},
    {.Genre = kOutilImage, .Nom = Q_LIE_MEMBRE(TVueApercuImpression, TFicheApercuImpression, BoutonDernierePage), .Parent = "BarreOutils",
     .X = 6},
    {.Genre = kPanneau, .Nom = SansNom("BarreBas"), .H = 34, .Aligne = alBottom},
    {.Genre = kBoutonALaSuite, .Nom = SansNom(Q_MEMBRE(TFicheApercuImpression, BoutonFermer)), .Parent = "BarreBas", .X = 4,
     .Y = 4, .L = 90, .H = 24},
    {.Genre = kBoutonALaSuite, .Nom = SansNom(Q_MEMBRE(TFicheApercuImpression, BoutonImprimer)), .Parent = "BarreBas",
     .X = 12, .Y = 4, .L = 120, .H = 24},
    {.Genre = kOutilImage, .Nom = SansNom(Q_LIE_MEMBRE(TVueApercuImpression, TFicheApercuImpression, BoutonOutilImpression)),
     .Parent = "BarreBas", .X = 12},
    {.Genre = kLibelleALaSuite, .Nom = SansNom(Q_MEMBRE(TFicheApercuImpression, StatutZoom)), .Parent = "BarreBas",
     .X = 26, .Y = 10, .L = 50, .H = 16},
    {.Genre = kLibelleALaSuite, .Nom = SansNom(Q_MEMBRE(TFicheApercuImpression, StatutPage)), .Parent = "BarreBas",
     .X = 4, .Y = 10, .L = 160, .H = 16},
    {.Genre = kDessin, .Nom = SansNom(Q_MEMBRE(TFicheApercuImpression, ImagesMiniatures)), .L = 180, .Aligne = alLeft},
};

}  // namespace

// Builds the controls, then wires them. Here controles_ is a member, since FormShow and Afficher
// apply view states through it later. No report is attached yet, so the handlers that may run
// early have to cope with a null Rapport.
TFicheApercuImpression::TFicheApercuImpression(TComponent* owner) : TForm(owner) {
  controles_.Construire(kControlesApercu);
  // Adapts an action without arguments to the click event's signature. The action is moved into
  // the handler, so it lives as long as the handler does.
  const auto clic = [](TControl* c, std::function<void()> action) {
    c->OnClick = [action = std::move(action)](TObject*) { action(); };
  };
  clic(BoutonZoomAjuste, [this] { ZoomAjusteClick(); });
  clic(BoutonZoom100, [this] {
    // choixZoom_ records which fitted zoom is in force: 0 for the whole page, 1 for 100 percent, 2
    // for the page width. Resizing recalculates 0 and 2 and leaves 1 alone.
    choixZoom_ = 1;
    DefinirZoom(100);
  });
  clic(BoutonZoomLargeur, [this] { ZoomLargeurClick(); });
  // One of the three fitted zooms stays down.
  for (TQSFlatBoutonImage* b : {BoutonZoomAjuste, BoutonZoom100, BoutonZoomLargeur}) b->SetGroupIndex(1);
  clic(BoutonZoomMoins, [this] { ZoomMoins(); });
  EditZoom->OnExit = [this](TObject*) { EditZoomExit(); };
  clic(BoutonZoomPlus, [this] { ZoomPlus(); });
  clic(BoutonPremierePage, [this] { AllerPage(1); });
  clic(BoutonPagePrec, [this] {
    // Stops at the first page before calling, which spares a useless redraw there.
    if (PageCourante > 1) AllerPage(PageCourante - 1);
  });
  EditPage->OnExit = [this](TObject*) { EditPageExit(); };
  clic(BoutonPageSuiv, [this] {
    if (PageCourante < NombrePages()) AllerPage(PageCourante + 1);
  });
  clic(BoutonDernierePage, [this] { AllerPage(NombrePages()); });
  for (TQSFlatBoutonImage* b : {BoutonZoomAjuste, BoutonZoom100, BoutonZoomLargeur, BoutonZoomMoins, BoutonZoomPlus,
                                BoutonPremierePage, BoutonPagePrec, BoutonPageSuiv, BoutonDernierePage})
    b->SetShowHint(true);
  // The result is set before closing, so a caller can tell leaving the preview from sending the
  // report.
  clic(BoutonFermer, [this] {
    SetModalResult(mrCancel);
    Close();
  });
  clic(BoutonImprimer, [this] { BoutonApercuOuImprimerClick(); });
  clic(BoutonOutilImpression, [this] { BoutonOutilImpressionClick(); });
  BoutonOutilImpression->SetShowHint(true);

  ImagesMiniatures->OnPaint = [this](TObject*) { PeindreVignettes(); };
  ImagesMiniatures->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, Integer, Integer y) {
    // The row height comes from page 1. Without a report it falls back to 180, and the floor of 1
    // avoids a division by zero.
    const TMetafile* m = Rapport ? Rapport->Page(1) : nullptr;
    const Integer h = std::max(1, m ? HauteurVignette(180, m->MMWidth(), m->MMHeight()) : 180);
    // Rows are counted from 1: with a height of 226, a click at 500 gives 500 / 226 + 1, that is
    // page 3. The test below drops a click under the last thumbnail.
    const Integer n = y / h + 1;
    if (n >= 1 && n <= NombrePages()) AllerPage(n);
  };
  // Created after the bars and the thumbnail strip, and aligned to take the room they leave.
  ScrollBox1 = new TScrollBox(this);
  ScrollBox1->SetParent(this);
  ScrollBox1->SetAlign(alClient);
  ScrollBox1->BorderStyle = bsNone;
  ScrollBox1->SetColor(clBtnFace);
  Image1 = new TPaintBox(this);
  Image1->SetParent(ScrollBox1);
  Image1->SetCursor(crSizeAll);
  Image1->OnPaint = [this](TObject*) { Peindre(); };
  Image1->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, Integer x, Integer y) {
    // Screen coordinates are needed because dragging scrolls the picture under the pointer.
    // Coordinates relative to the picture would shift with it and make the drag jump.
    CommencerGlisser(Image1->ClientToScreen({x, y}));
  };
  Image1->OnMouseMove = [this](TObject*, TShiftState, Integer x, Integer y) {
    Glisser(Image1->ClientToScreen({x, y}));
  };
  Image1->OnMouseUp = [this](TObject*, TMouseButton, TShiftState, Integer, Integer) { TerminerGlisser(); };
  // Recalculates a fitted zoom for the new window size, then lays the page out again in any case,
  // since its centring depends on the room too.
  OnResize = [this](TObject*) {
    if (choixZoom_ == 0) Zoom = ZoomAjusteSelon(false);
    if (choixZoom_ == 2) Zoom = ZoomAjusteSelon(true);
    Afficher();
  };
  // Lets the form see the keys before the focused control does, which Touche relies on for the
  // arrows and page keys.
  SetKeyPreview(true);
  OnKeyDown = [this](TObject*, Word& key, TShiftState) { Touche(key); };
  OnShow = [this](TObject*) { FormShow(); };
  OnClose = [this](TObject*, TCloseAction&) { FormClose(); };
}

// Does nothing for a null argument or a report without pages, which leaves the preview without a
// document. The preview keeps reading the report through this pointer, so the report must outlive
// it. The last page to print starts at the end of the report.
void InitialiserApercu(TFicheApercuImpression* apercu, TRapport* rapport) {
  if (!apercu || !rapport || rapport->NombrePages() < 1) return;
  apercu->Rapport = rapport;
  apercu->DernierePageImp = rapport->NombrePages();
}

// Gives 0 without a report, which lets callers loop or compare without testing the pointer
// themselves.
Integer TFicheApercuImpression::NombrePages() const { return Rapport ? Rapport->NombrePages() : 0; }

namespace {

// A report without options counts as portrait. The answer chooses both the default window size and
// the name under which the placement is stored.
bool Paysage(const TRapport* r) { return r && r->Options() && r->Options()->Orientation != 0; }

}  // namespace

// The order matters here. The window gets its size and placement first, then the captions, then
// the bottom bar whose widths depend on those captions, and last the zoom, which depends on the
// room left for the page.
void TFicheApercuImpression::FormShow() {
  SetCaption(TraduireCle(Mode == 1 || Mode == 2 ? Q_CLE_TRADUCTION("FicheImpressionApercuLibImpressionTitreFiche")
                                                : Q_CLE_TRADUCTION("FicheImpressionApercuLibPublicationTitreFiche")));
  const bool paysage = Paysage(Rapport);
  const TCustomForm* principale = Application->MainForm();
  // Without a main form, the size is worked out as if for one of 1280 by 1024.
  const TSize taille = TailleApercuImpression(paysage, principale ? principale->Width() : 1280,
                                              principale ? principale->Height() : 1024);
  SetBounds(0, 0, taille.cx, taille.cy);
  TPlacementFiche placement;
  // Landscape and portrait reports remember separate placements. When none is restored, the window
  // is centred on the main form; without a main form either, it keeps the default size set above.
  if (RestaurerPlacementFiche(ClassName(), {"Print"}, paysage ? "poLandscape" : "poPortrait", 0, 0, 4096, 4096,
                              placement)) {
    SetBounds(placement.Gauche, placement.Haut, placement.Droite - placement.Gauche, placement.Bas - placement.Haut);
    if (placement.Agrandie) SetWindowState(wsMaximized);
  } else if (principale) {
    SetBounds(principale->Left() + (principale->Width() - taille.cx) / 2,
              principale->Top() + (principale->Height() - taille.cy) / 2, taille.cx, taille.cy);
  }
  BoutonFermer->SetCaption(TraduireCle("FicheImpressionApercuLibFermer"));
  TVueApercuImpression vue;
  // Applied before the bar is laid out, because whether the set-up button is visible decides where
  // the status texts go.
  ReglerOutilImpressionApercu(Mode, vue);
  controles_.Appliquer(vue);
  BoutonOutilImpression->SetHint(TraduireCle("FicheImpressionApercuLibConfigurer"));
  // Mode 1 prints, mode 2 prints and mails, and other modes carry the publishing caption.
  BoutonImprimer->SetCaption(TraduireCle(Mode == 1   ? Q_CLE_TRADUCTION("FicheImpressionApercuLibImprimer")
                                         : Mode == 2 ? Q_CLE_TRADUCTION("FicheImpressionApercuLibImprimerMailer")
                                                     : Q_CLE_TRADUCTION("FicheImpressionApercuLibPublier")));
  // The bottom bar: each button as wide as its caption plus 30, the print
  // button 24 pixels after the close button, the printer's set-up 12 after
  // it, then the status texts.
  Integer x = 12;
  for (TQSbsSkinButton* b : {BoutonFermer, BoutonImprimer}) {
    // Measures the caption in the button's own font, so a longer translation widens the button and
    // pushes the following controls right. A caption of 40 pixels gives a button from 12 to 82,
    // and the next one starts at 106.
    b->SetBounds(x, b->Top(), TQSRetaillageObjet::LargeurTexte(*b->Font(), b->Caption()) + 30, b->Height());
    x = b->Left() + b->Width() + 24;
  }
  // The loop left a gap of 24 after the last button, and the control that follows needs 12.
  x -= 12;
  if (BoutonOutilImpression->Visible()) {
    BoutonOutilImpression->SetLeft(x);
    x += BoutonOutilImpression->Width() + 12;
  }
  StatutZoom->SetLeft(x + 12);
  StatutPage->SetLeft(StatutZoom->Left() + StatutZoom->Width() + 4);
  for (auto [b, cle] : std::initializer_list<std::pair<TQSFlatBoutonImage*, const char*>>{
           {BoutonZoomPlus, Q_CLE_TRADUCTION("FicheImpressionApercuLibBoutonZoomPlus")},
           {BoutonZoomMoins, Q_CLE_TRADUCTION("FicheImpressionApercuLibBoutonZoomMoins")},
           {BoutonZoomAjuste, Q_CLE_TRADUCTION("FicheImpressionApercuLibBoutonZoomAjuste")},
           {BoutonZoomLargeur, Q_CLE_TRADUCTION("FicheImpressionApercuLibBoutonZoomLargeur")},
           {BoutonZoom100, Q_CLE_TRADUCTION("FicheImpressionApercuLibBoutonZoom100")},
           {BoutonPremierePage, Q_CLE_TRADUCTION("FicheImpressionApercuLibBoutonPremierePage")},
           {BoutonPagePrec, Q_CLE_TRADUCTION("FicheImpressionApercuLibBoutonPagePrec")},
           {BoutonPageSuiv, Q_CLE_TRADUCTION("FicheImpressionApercuLibBoutonPageSuiv")},
           {BoutonDernierePage, Q_CLE_TRADUCTION("FicheImpressionApercuLibBoutonDernierePage")}})
    b->SetHint(TraduireCle(cle));
  // Comes last because the fitted zoom reads the client size of the scroll box. It also triggers
  // the first full display.
  ZoomAjusteClick();
}

// Stores the edges rather than the size, the form FormShow turns back into a width and height. The
// same section and orientation names must be used in both places.
void TFicheApercuImpression::FormClose() {
  TPlacementFiche placement;
  placement.Agrandie = WindowState() == wsMaximized;
  placement.Gauche = Left();
  placement.Haut = Top();
  placement.Droite = Left() + Width();
  placement.Bas = Top() + Height();
  SauverPlacementFiche(ClassName(), {"Print"}, Paysage(Rapport) ? "poLandscape" : "poPortrait", placement);
}

// The target's minimal margins, in screen pixels at zoom 100. They are zero when the report has no
// target or the target has no options.
TPoint TFicheApercuImpression::MargesEcran() const {
  const TCibleRapport* cible = Rapport ? Rapport->Cible() : nullptr;
  if (!cible || !cible->Options()) return {0, 0};
  const TMarges& m = cible->Options()->MargesMinimales;
  return {Integer(m.MargeMm(0) * PixelsParMm), Integer(m.MargeMm(1) * PixelsParMm)};
}

// Works out the room left for the page itself, by taking off what Afficher adds around it: the
// margin on both sides and one pixel. A client width of 814 with margins of 10 leaves 793 pixels.
// Without a page, the current zoom is returned unchanged.
Integer TFicheApercuImpression::ZoomAjusteSelon(bool largeurSeule) const {
  const TMetafile* m = Rapport ? Rapport->Page(PageCourante) : nullptr;
  if (!m) return Zoom;
  const TPoint marges = MargesEcran();
  const Extended l = (ScrollBox1->ClientWidth() - 2 * marges.X - 1) / PixelsParMm;
  const Extended h = (ScrollBox1->ClientHeight() - 2 * marges.Y - 1) / PixelsParMm;
  return ZoomAjuste(l, h, m->MMWidth(), m->MMHeight(), largeurSeule);
}

void TFicheApercuImpression::ZoomAjusteClick() {
  // Set before the zoom changes, so that a resize from now on fits the page again.
  choixZoom_ = 0;
  BoutonZoomAjuste->SetEnfonce(true);
  DefinirZoom(ZoomAjusteSelon(false));
}

void TFicheApercuImpression::ZoomLargeurClick() {
  choixZoom_ = 2;
  BoutonZoomLargeur->SetEnfonce(true);
  DefinirZoom(ZoomAjusteSelon(true));
}

// The starting point is kept in screen coordinates, like the points Glisser receives.
void TFicheApercuImpression::CommencerGlisser(const TPoint& ecran) {
  glisse_ = true;
  dernierPoint_ = ecran;
}

void TFicheApercuImpression::Glisser(const TPoint& ecran) {
  // Mouse moves also arrive with no button held, and must not scroll.
  if (!glisse_) return;
  for (TControlScrollBar* barre : {ScrollBox1->HorzScrollBar(), ScrollBox1->VertScrollBar()}) {
    const bool horizontale = barre == ScrollBox1->HorzScrollBar();
    // The furthest position is the content's size less the visible part. It is negative when the
    // page is smaller than the box, and PositionGlissee then holds the bar at 0.
    const Integer maximum = barre->Range() - barre->ControlSize();
    barre->SetPosition(PositionGlissee(barre->Position(), horizontale ? dernierPoint_.X : dernierPoint_.Y,
                                       horizontale ? ecran.X : ecran.Y, maximum));
  }
  // Each move is measured from the previous one. Without this update, the distance already
  // scrolled would be added again at the next move.
  dernierPoint_ = ecran;
}

void TFicheApercuImpression::TerminerGlisser() { glisse_ = false; }

void TFicheApercuImpression::ZoomMoins() { DefinirZoom(ZoomMoinsApercu(Zoom)); }
void TFicheApercuImpression::ZoomPlus() { DefinirZoom(ZoomPlusApercu(Zoom)); }

// The place where a requested zoom is brought into 20 to 240, so callers may pass a typed or
// computed value as it is.
void TFicheApercuImpression::DefinirZoom(Integer zoom) {
  Zoom = std::clamp(zoom, 20, 240);
  Afficher();
}

// Clamps the page to the report, and gives 1 when there are no pages. The thumbnails are repainted
// as well, because the current page's number is highlighted there.
void TFicheApercuImpression::AllerPage(Integer page) {
  const Integer n = NombrePages();
  PageCourante = n > 0 ? std::clamp(page, 1, n) : 1;
  Afficher();
  ImagesMiniatures->Invalidate();
}

// Brings all that depends on zoom and page up to date: texts, buttons, the page rectangle and the
// scroll area. It only requests painting, so it can be called again after any change of zoom, page
// or window size.
void TFicheApercuImpression::Afficher() {
  const Integer n = NombrePages();
  const std::string page = TraduireCle("FicheImpressionApercuLibPage") + " " + IntToStr(PageCourante);
  EditZoom->SetText(IntToStr(Zoom) + "%");
  EditPage->SetText(page);
  StatutZoom->SetCaption(IntToStr(Zoom) + "%");
  StatutPage->SetCaption(page + " " + TraduireCle("FicheImpressionApercuLibSur") + " " + IntToStr(n));
  // These two are steps rather than lasting choices, so they come back up after the click.
  BoutonZoomPlus->SetEnfonce(false);
  BoutonZoomMoins->SetEnfonce(false);
  TVueApercuImpression vue;
  ReglerVueApercuImpression(Zoom, PageCourante, n, vue);
  controles_.Appliquer(vue);
  // The bitmap: the page grown by the target's minimal margins, centred in
  // the scroll box on an axis where it is smaller, else scrolled from 0.
  const TMetafile* m = Rapport ? Rapport->Page(PageCourante) : nullptr;
  const TPoint marges = MargesEcran();
  rectanglePage_ = m ? RectanglePageApercu(m->MMWidth(), m->MMHeight(), Zoom, PixelsParMm, marges) : TRect{};
  // The right edge already includes one margin, and the second is added here. A page 793 wide with
  // margins of 10 ends at 803 and gives a picture 814 wide.
  const Integer largeur = rectanglePage_.Right + marges.X + 1, hauteur = rectanglePage_.Bottom + marges.Y + 1;
  // The bars go back to 0 before the picture is placed. In a scroll box a child's position counts
  // from the scrolled origin, so placing it while scrolled would shift the page.
  ScrollBox1->HorzScrollBar()->SetPosition(0);
  ScrollBox1->VertScrollBar()->SetPosition(0);
  Image1->SetBounds(std::max(0, (ScrollBox1->ClientWidth() - largeur) / 2),
                    std::max(0, (ScrollBox1->ClientHeight() - hauteur) / 2), largeur, hauteur);
  // The scrolling range follows the picture's new size, and Glisser later reads its limit from it.
  ScrollBox1->UpdateScrollBars();
  Image1->Invalidate();
}

// Paints the whole picture, margins included, in the window colour, then stretches the page into
// the rectangle prepared by Afficher. Without a page only the background is drawn.
void TFicheApercuImpression::Peindre() {
  TCanvas* c = Image1->Canvas();
  c->Brush()->SetColor(clWindow);
  c->FillRect({0, 0, Image1->Width(), Image1->Height()});
  TMetafile* m = Rapport ? Rapport->Page(PageCourante) : nullptr;
  if (m) m->StretchDraw(c, rectanglePage_);
}

// Draws the strip from the top down, one row per page. The loop is also the guard for the report
// pointer, since NombrePages gives 0 without one.
void TFicheApercuImpression::PeindreVignettes() {
  TCanvas* c = ImagesMiniatures->Canvas();
  c->Brush()->SetColor(clBtnFace);
  c->FillRect({0, 0, ImagesMiniatures->Width(), ImagesMiniatures->Height()});
  const Integer largeur = 180;
  for (Integer n = 1; n <= NombrePages(); ++n) {
    TMetafile* m = Rapport->Page(n);
    const Integer hauteur = HauteurVignette(largeur, m->MMWidth(), m->MMHeight());
    const Integer haut = (n - 1) * hauteur;
    // Rows below the visible strip are not drawn, which matters for a long report.
    if (haut > ImagesMiniatures->Height()) break;
    // A tall page gets an inset of 10 and a wide one 15. With the row height of 226, the white
    // sheet runs from 10 to 150; for a 29700 by 21000 page, the row is 113 high and the sheet runs
    // from 15 to 145.
    const Integer retrait = largeur - 20 < hauteur ? 10 : 15;
    TRect r{retrait, haut + retrait, largeur - retrait - 20, 0};
    // The height follows the sheet's reduced width, to keep the proportions: 140 / 160 * 226 gives
    // 198.
    r.Bottom = r.Top + ArrondiAuPair(Extended(r.Right - r.Left) / (largeur - 20) * hauteur);
    c->Brush()->SetColor(clWhite);
    c->FillRect(r);
    m->StretchDraw(c, r);
    // The brush colour is the background of the number drawn next, which is how the current page
    // stands out.
    c->Brush()->SetColor(n == PageCourante ? clActiveCaption : clBtnFace);
    c->TextOut(0, haut, IntToStr(n));
  }
}

// Quotes the rejected text, then puts the focus back in the field so the entry can be corrected.
void TFicheApercuImpression::MessageInvalide(TEdit* edit) {
  AfficherMessageSkin(true, edit->Text() + " : " + TraduireCle("FicImpressionApercuLibNombreEntierAttendu"),
                      "Saisie invalide", 0, 0x00, nullptr);
  SetActiveControl(edit);
}

void TFicheApercuImpression::EditZoomExit() {
  // Starts from the current zoom. If the text is refused, the function ends before DefinirZoom, so
  // neither the zoom nor the display changes.
  Integer z = Zoom;
  if (!LireZoomSaisi(EditZoom->Text(), z)) {
    MessageInvalide(EditZoom);
    return;
  }
  DefinirZoom(z);
}

void TFicheApercuImpression::EditPageExit() {
  std::string texte = Trim(EditPage->Text());
  const std::string libelle = TraduireCle("FicheImpressionApercuLibPage");
  // Afficher writes the translated word in front of the number, so it has to come off before
  // reading: "Page 3" becomes "3". A bare number is accepted too, and an empty translation is
  // skipped because it would match every text.
  if (!libelle.empty() && texte.rfind(libelle, 0) == 0) texte = Trim(texte.substr(libelle.size()));
  Integer p = PageCourante;
  // The upper limit is at least 1, so that the range offered stays valid for a report without
  // pages.
  if (!LirePageSaisie(texte, std::max(1, NombrePages()), p)) {
    MessageInvalide(EditPage);
    return;
  }
  AllerPage(p);
}

// Handles the navigation keys for the whole form. Up enlarges and Down reduces; they do not scroll
// the page.
void TFicheApercuImpression::Touche(Word& key) {
  switch (key) {
    // Return does no work of its own, but it still reaches the end of the function. Moving the
    // focus there leaves the zoom or page field, whose exit handler then takes the typed value.
    case VK_RETURN: break;
    case VK_PRIOR:
    case VK_LEFT:
      if (PageCourante > 1) AllerPage(PageCourante - 1);
      break;
    case VK_NEXT:
    case VK_RIGHT:
      if (PageCourante < NombrePages()) AllerPage(PageCourante + 1);
      break;
    case VK_UP: ZoomPlus(); break;
    case VK_DOWN: ZoomMoins(); break;
    // Leaves at once with the key intact, so digits and other keys still reach the focused field.
    default: return;
  }
  // Setting the key to 0 marks it as handled, so the focused control does not act on it as well.
  key = 0;
  SetActiveControl(BoutonFermer);
}

void TFicheApercuImpression::BoutonOutilImpressionClick() {
  // The cast gives null for a target that isn't a printer. The dialog still opens for the page
  // range, with 1 copy, and the copies are then not stored.
  auto* cible = Rapport ? dynamic_cast<TCibleRapportImprimante*>(Rapport->Cible()) : nullptr;
  TFicheApercuImpressionUtil dialogue(this);
  dialogue.Document.NombrePages = NombrePages();
  dialogue.Document.PageCourante = PageCourante;
  dialogue.Document.NombreCopies = cible ? std::max<Integer>(1, cible->OptionsImprimante()->Copies) : 1;
  // A replacement for the modal loop can be plugged in. It gets the dialog already prepared,
  // because FormShow would otherwise run only when the window is shown.
  if (MontrerDialogue) {
    dialogue.FormShow();
    MontrerDialogue(dialogue);
  } else {
    dialogue.ShowModal();
  }
  // The range is taken back however the dialog was closed.
  PremierePageImp = dialogue.Document.PremierePage;
  DernierePageImp = dialogue.Document.DernierePage;
  // The device settings are applied again only when the number of copies has really changed.
  if (cible && cible->OptionsImprimante()->Copies != dialogue.Document.NombreCopies) {
    cible->OptionsImprimante()->Copies = dialogue.Document.NombreCopies;
    cible->AppliquerParametresPeripherique();
  }
}

// Sends the report to its target and closes the preview when the matter is settled. The progress
// display is shown before the work and taken down on each way out, including the one by exception.
void TFicheApercuImpression::BoutonApercuOuImprimerClick() {
  // When a dialog is attached, its result must be 1, the usual OK result; otherwise the preview
  // stays open and nothing is sent.
  if (DialogueAvantImpression && DialogueAvantImpression->ShowModal() != 1) return;
  if (Mode < 1 || Mode > 4 || !Rapport) return;
  bool envoye = false;
  Rapport->AfficherProgression();
  try {
    // Modes 1 and 3 pass on the page range the user chose. Modes 2 and 4 call TerminerCible
    // instead, and the range is not used.
    if (Mode == 1 || Mode == 3)
      Rapport->DefinirPlagePages(PremierePageImp, DernierePageImp);
    else
      Rapport->TerminerCible();
    // A false answer leaves the preview open, so the user can try again.
    envoye = Rapport->ExecuterCible();
  } catch (const EExceptionImpressionInterruption&) {
    // An interruption counts as settled: the preview closes without a message.
    envoye = true;
  } catch (const EExceptionImpressionAnnoncee& e) {
    // An announced failure is shown if it carries a text, then closes the preview as a finished
    // output would.
    if (!e.Message.empty())
      AfficherMessageSkin(true, e.Message, TraduireCle("VclQrReportImpressionImpossible"), 0, 0x08, nullptr);
    envoye = true;
  } catch (...) {
    // An unexpected exception takes the progress display down before travelling on to the caller,
    // since the line after the handlers is then skipped.
    Rapport->MasquerProgression();
    throw;
  }
  // Reached after a normal end and after the two handled exceptions alike.
  Rapport->MasquerProgression();
  // The modal loop ends on this result (a Close would answer "cancel").
  if (envoye) SetModalResult(1);
}
