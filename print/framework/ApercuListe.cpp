/*
 * Shows a recorded report in a modal preview with zoom, page navigation and a column of
 * thumbnails, and prints it from there. TEtatListe::MontrerApercu places the window, queues the
 * recording of the pages and runs the window; PreparerPages then records page by page while the
 * window keeps answering the user. zoom_ and page_ are the shared state: DefinirZoom,
 * ZoomerLargeur and AllerPage change them, then refresh the texts, the buttons and the drawings.
 * The page view and the thumbnails are both painted from the recorded metafiles. The window's
 * position is kept in the registry, one key for each orientation, written by the destructor and
 * read back by Placer.
 */
#include "print/framework/ApercuListe.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <utility>

#include "platform/Registry.h"
#include "platform/SysUtils.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Messages.h"
#include "platform/qt/Printers.h"
#include "platform/qt/StdCtrls.h"
#include "platform/qt/WinApi.h"
#include "print/framework/EtatListe.h"
#include "print/modele/ReglesApercuListe.h"
#include "ui/controls/VclDialogue.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/GenresSimples.h"

namespace {

const char* const CleApercu = "\\Software\\Quillon Savaret\\Quick Report\\Windows\\";

std::string CleOrientation(bool portrait) { return std::string(CleApercu) + (portrait ? "Portrait" : "Paysage"); }

// The text without spaces and tabs at both ends. A text of blanks alone makes both searches fail,
// so testing the first one is enough before substr.
std::string SansBlancs(const std::string& t) {
  std::size_t d = t.find_first_not_of(" \t"), f = t.find_last_not_of(" \t");
  return d == std::string::npos ? std::string() : t.substr(d, f - d + 1);
}

// Reads a whole decimal number, blanks around it allowed. Anything left after the digits refuses
// the text, so " 12 " gives 12 but "12a" and "1 2" fail. On failure n keeps its value, which the
// callers rely on to keep their defaults.
bool Entier(const std::string& t, Integer& n) {
  const std::string s = SansBlancs(t);
  if (s.empty()) return false;
  char* fin = nullptr;
  const long v = std::strtol(s.c_str(), &fin, 10);
  if (*fin != '\0' || v > 2147483647L || v < -2147483647L) return false;
  n = Integer(v);
  return true;
}

// The bottom row's lines for printing and for the e-mail.
constexpr Cardinal kImpression = 1, kEmail = 2;

}  // namespace

// The window's lines, which name its private controls.
template <>
struct TLignesFiche<TQRStandardPreview> {
  // The zoom and the pages above, the printing below, the thumbnails with
  // the status bar (the zoom in 50 pixels, the page in 120) on the left, the
  // page in the rest; each button with its hint (in the code).
  static inline const TDescriptionControle kControles[] = {
      {.Genre = kPanneau, .Nom = SansNom("Barre"), .H = 30, .Aligne = alTop},
      {.Genre = kPanneau, .Nom = SansNom("Bas"), .H = 34, .Aligne = alBottom},
      {.Genre = kBoutonSimple, .Nom = SansNom("ZoomAjuste"), .Parent = "Barre", .X = 2, .Y = 3, .L = 40,
       .Texte = "[ ]"},
      {.Genre = kBoutonSimple, .Nom = SansNom("Zoom100"), .Parent = "Barre", .X = 44, .Y = 3, .L = 40, .Texte = "100"},
      {.Genre = kBoutonSimple, .Nom = SansNom("ZoomLargeur"), .Parent = "Barre", .X = 86, .Y = 3, .L = 40,
       .Texte = "< >"},
      {.Genre = kBoutonSimple, .Nom = SansNom(Q_LIE_MEMBRE(TVueApercuListe, TQRStandardPreview, ZoomMoinsBouton)), .Parent = "Barre",
       .X = 128, .Y = 3, .L = 24, .Texte = "-"},
      {.Genre = kSaisie, .Nom = SansNom(Q_MEMBRE(TQRStandardPreview, EditZoom)), .Parent = "Barre", .X = 154, .Y = 4,
       .L = 60, .H = 22},
      {.Genre = kBoutonSimple, .Nom = SansNom(Q_LIE_MEMBRE(TVueApercuListe, TQRStandardPreview, ZoomPlusBouton)), .Parent = "Barre",
       .X = 216, .Y = 3, .L = 24, .Texte = "+"},
      {.Genre = kBoutonSimple, .Nom = SansNom(Q_LIE_MEMBRE(TVueApercuListe, TQRStandardPreview, FirstPage)), .Parent = "Barre", .X = 242,
       .Y = 3, .L = 30, .Texte = "|<"},
      {.Genre = kBoutonSimple, .Nom = SansNom(Q_LIE_MEMBRE(TVueApercuListe, TQRStandardPreview, PreviousPage)), .Parent = "Barre", .X = 274,
       .Y = 3, .L = 30, .Texte = "<"},
      {.Genre = kSaisie, .Nom = SansNom(Q_MEMBRE(TQRStandardPreview, EditPage)), .Parent = "Barre", .X = 306, .Y = 4,
       .L = 80, .H = 22},
      {.Genre = kBoutonSimple, .Nom = SansNom(Q_LIE_MEMBRE(TVueApercuListe, TQRStandardPreview, NextPage)), .Parent = "Barre", .X = 388,
       .Y = 3, .L = 30, .Texte = ">"},
      {.Genre = kBoutonSimple, .Nom = SansNom(Q_LIE_MEMBRE(TVueApercuListe, TQRStandardPreview, LastPage)), .Parent = "Barre", .X = 420,
       .Y = 3, .L = 30, .Texte = ">|"},
      {.Genre = kBoutonSimple, .Nom = SansNom(Q_LIE_MEMBRE(TVueApercuListe, TQRStandardPreview, Print)), .Parent = "Bas", .X = 2, .Y = 3,
       .L = 80, .Texte = "Imprimer", .Si = kImpression},
      {.Genre = kBoutonSimple, .Nom = SansNom(Q_LIE_MEMBRE(TVueApercuListe, TQRStandardPreview, Print)), .Parent = "Bas", .X = 2, .Y = 3,
       .L = 105, .Texte = "Imprimer/Mailer", .Si = kEmail},
      {.Genre = kBoutonSimple, .Nom = SansNom(Q_MEMBRE(TQRStandardPreview, ExitButton)), .Parent = "Bas", .X = 84,
       .Y = 3, .L = 80, .Texte = "Fermer", .Si = kImpression},
      {.Genre = kBoutonSimple, .Nom = SansNom(Q_MEMBRE(TQRStandardPreview, ExitButton)), .Parent = "Bas", .X = 109,
       .Y = 3, .L = 80, .Texte = "Fermer", .Si = kEmail},
      {.Genre = kBoutonSimple, .Nom = SansNom("Configuration"), .Parent = "Bas", .X = 166, .Y = 3, .L = 30,
       .Texte = "...", .Si = kImpression},
      {.Genre = kPanneau, .Nom = SansNom("Gauche"), .L = 185, .Aligne = alLeft},
      {.Genre = kPanneau, .Nom = SansNom("Statut"), .Parent = "Gauche", .H = 20, .Aligne = alBottom},
      {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TQRStandardPreview, StatutZoom)), .Parent = "Statut", .X = 4, .Y = 3,
       .L = 46, .H = 16},
      {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TQRStandardPreview, StatutPage)), .Parent = "Statut", .X = 54,
       .Y = 3, .L = 120, .H = 16},
      {.Genre = kDefilementSimple, .Nom = SansNom(Q_MEMBRE(TQRStandardPreview, DefilementVignettes)),
       .Parent = "Gauche", .Option = 1, .Aligne = alClient},
      {.Genre = kDessin, .Nom = SansNom(Q_MEMBRE_NOMME(TQRStandardPreview, vignettes_, "Vignettes")),
       .Parent = "DefilementVignettes"},
      {.Genre = kDefilementSimple, .Nom = SansNom(Q_MEMBRE(TQRStandardPreview, DefilementVue)), .Option = 1,
       .Aligne = alClient},
      {.Genre = kDessin, .Nom = SansNom(Q_MEMBRE_NOMME(TQRStandardPreview, vue_, "Vue")), .Parent = "DefilementVue"},
  };
};

// A centred window taking 95 % (portrait) or 85 % of the main window, capped in pixels; the
// desktop stands in when the main window has no width. For a portrait page over a main window of
// 1920 x 1040 at 0,0, the caps give 839 x 889, placed at x = (1920 - 839) / 2 = 540 and y = (1040
// - 889) / 2 = 75. The two max calls keep the title bar from starting left of or above the
// desktop.
TRect PlacementApercuParDefaut(bool portrait, const TRect& principale, const TRect& bureau) {
  const TRect& base = principale.Width() > 0 ? principale : bureau;
  const Extended f = portrait ? 0.95 : 0.85;
  const Integer h = std::min(Integer(std::floor(f * base.Height())), portrait ? 889 : 739);
  const Integer w = std::min(Integer(std::floor(f * base.Width())), portrait ? 839 : 1098);
  const Integer x = std::max(bureau.Left, base.Left + (base.Width() - w) / 2);
  const Integer y = std::max(bureau.Top, base.Top + (base.Height() - h) / 2);
  return {x, y, x + w, y + h};
}

// Text from the first "%" on is ignored, and without one find returns npos, so the whole text is
// read. A number out of range is brought into it rather than refused: "300%" gives 240, "5" gives
// 20. zoom is written only on success.
bool LireZoomSaisi(const std::string& texte, Integer& zoom) {
  Integer n = 0;
  if (!Entier(texte.substr(0, texte.find('%')), n)) return false;
  zoom = std::clamp(n, 20, 240);
  return true;
}

// Accepts the form AllerPage puts in the field, "Page 7", as well as a bare "7". The number is
// brought into the recorded pages: "Page 12" of 5 pages gives 5. The outer max comes last so that
// the result is still 1 when no page is recorded yet.
bool LirePageSaisie(const std::string& texte, Integer pages, Integer& page) {
  const std::string t = texte.rfind("Page", 0) == 0 ? texte.substr(4) : texte;
  Integer n = 0;
  if (!Entier(t, n)) return false;
  page = std::max(1, std::min(n, pages));
  return true;
}

// Steps of 20 that are not taken when they would leave the range 20 to 240: 40 goes to 20 but 39
// stays, 220 goes to 240 but 221 stays.
Integer ZoomMoins(Integer zoom) { return zoom > 39 ? zoom - 20 : zoom; }
Integer ZoomPlus(Integer zoom) { return zoom <= 220 ? zoom + 20 : zoom; }

// True as soon as the orientation's key opens, even if values are missing. A missing or unreadable
// coordinate leaves the caller's value in place, so the caller must initialise the rectangle and
// check its size afterwards. maximise is always set in that case, to false when no number is
// found.
bool LirePlacementApercu(bool portrait, TRect& normal, bool& maximise) {
  TRegistry r;
  r.SetRootKey(HKEY_CURRENT_USER);
  if (!r.OpenKeyReadOnly(CleOrientation(portrait))) return false;
  auto lire = [&](const char* nom, Integer& v) {
    Integer n = 0;
    if (r.ValueExists(nom) && Entier(r.ReadString(nom), n)) v = n;
  };
  lire("Top", normal.Top);
  lire("Left", normal.Left);
  lire("Bottom", normal.Bottom);
  lire("Right", normal.Right);
  Integer plein = 0;
  lire("FullSize", plein);
  maximise = plein != 0;
  return true;
}

// The numbers are written as strings because the reading side parses them with Entier. If the key
// can't be opened or created, nothing is saved and nobody is told.
void EcrirePlacementApercu(bool portrait, bool maximise, const TRect& normal) {
  TRegistry r;
  r.SetRootKey(HKEY_CURRENT_USER);
  if (!r.OpenKey(CleOrientation(portrait), true)) return;
  r.WriteString("Fullsize", maximise ? "1" : "0");
  r.WriteString("Top", std::to_string(normal.Top));
  r.WriteString("Left", std::to_string(normal.Left));
  r.WriteString("Bottom", std::to_string(normal.Bottom));
  r.WriteString("Right", std::to_string(normal.Right));
}

// True when the display has to change, with the text to show. dernier holds the last value shown,
// and a new one must be at least 5 points further: after 7, 11 is skipped and 12 gives "12%".
// Values at or beyond 0 and 100 always pass, with an empty text. A run must start with 0, since a
// dernier left at 100 would hold back every percentage of the next one.
bool TexteProgression(Integer p, Integer& dernier, std::string& texte) {
  if (p <= 0 || p >= 100) {
    dernier = p <= 0 ? 0 : 100;
    texte.clear();
    return true;
  }
  if (p < dernier + 5) return false;
  dernier = p;
  texte = std::to_string(p) + "%";
  return true;
}

// --- the window ----------------------------------------------------------------------

TQRStandardPreview::TQRStandardPreview(TComponent* owner, TEtatListe* etat) : TForm(owner), etat_(etat) {
  // Without a report the window counts as portrait, which selects both the registry key and the
  // default size.
  portrait_ = !etat_ || etat_->Page.Orientation != 1;
  SetCaption("Aper\xE7u avant impression");
  const bool email = etat_ && etat_->ApercuEmail;
  // The mask picks one of the two variants of the bottom row. The print and close buttons each
  // have two lines bound to the same member, so exactly one of the two bits must be passed.
  controles_.Construire(TLignesFiche<TQRStandardPreview>::kControles, email ? kEmail : kImpression);
  // A button's hint and action; nullptr (a line left out) stays so.
  auto bouton = [](TButton* b, const char* bulle, std::function<void()> action) {
    if (!b) return;
    b->SetHint(bulle);
    b->SetShowHint(true);
    b->OnClick = [action = std::move(action)](TObject*) { action(); };
  };
  // For buttons that have no member of their own. The cast is unchecked, so the name given must be
  // that of a button line in the table.
  auto nomme = [this](const char* nom) { return static_cast<TButton*>(controles_.Controle(nom)); };
  bouton(nomme("ZoomAjuste"), "Zoom ajust\xE9", [this] { DefinirZoom(std::max(20, Zoom())); });
  bouton(nomme("Zoom100"), "Zoom 100%", [this] { DefinirZoom(100); });
  bouton(nomme("ZoomLargeur"), "Zoom sur la largeur", [this] { ZoomerLargeur(); });
  // zoom_ is read when the button is clicked, through the captured this, not when the handler is
  // set.
  bouton(ZoomMoinsBouton, "Zoom -", [this] { DefinirZoom(ZoomMoins(zoom_)); });
  EditZoom->OnExit = [this](TObject*) { ValiderZoom(); };
  bouton(ZoomPlusBouton, "Zoom +", [this] { DefinirZoom(ZoomPlus(zoom_)); });
  bouton(FirstPage, "Premi\xE8re page", [this] { AllerPage(1); });
  bouton(PreviousPage, "Page pr\xE9" "c\xE9" "dente", [this] { AllerPage(page_ - 1); });
  EditPage->OnExit = [this](TObject*) { ValiderPage(); };
  EditPage->OnEnter = [this](TObject*) { ValiderPage(); };
  bouton(NextPage, "Page suivante", [this] { AllerPage(page_ + 1); });
  bouton(LastPage, "Derni\xE8re page", [this] { AllerPage(NombrePages()); });
  bouton(Print, email ? "Imprimer/Mailer" : "Imprimer", [this] { Imprimer(); });
  bouton(ExitButton, "Fermer", [this] { Fermer(); });
  bouton(nomme("Configuration"), "Configuration", [] {
    TPrinterSetupDialog d;
    d.Execute();
  });
  // The thumbnails in one column with a vertical scroll bar.
  DefilementVignettes->SetColor(clBtnFace);
  DefilementVignettes->HorzScrollBar()->SetVisible(false);
  DefilementVignettes->VertScrollBar()->Tracking = true;
  vignettes_->OnPaint = [this](TObject* s) { PeindreVignettes(s); };
  // A click selects the row where it ends only when it started there.
  vignettes_->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, Integer, Integer y) {
    vignetteAppuyee_ = PageVignette(y);
  };
  // The pressed row is cleared whatever the outcome, so that a later release can't match an old
  // press. Row 0 means the mouse was outside the pages.
  vignettes_->OnMouseUp = [this](TObject*, TMouseButton, TShiftState, Integer, Integer y) {
    const Integer n = PageVignette(y);
    if (n != 0 && n == vignetteAppuyee_) AllerPage(n);
    vignetteAppuyee_ = 0;
  };
  DefilementVignettes->OnResize = [this](TObject*) { AjusterVignettes(); };
  // The page view, scrolled when the page is larger than the window.
  DefilementVue->SetColor(clBtnFace);
  DefilementVue->HorzScrollBar()->Tracking = true;
  DefilementVue->VertScrollBar()->Tracking = true;
  vue_->OnPaint = [this](TObject* s) { Peindre(s); };
  // The bounds are noted only in the normal state, so that normal_ still holds the restored size
  // when the window is closed maximised. Each resize also fits the zoom to the new width,
  // replacing one chosen by hand.
  OnResize = [this](TObject*) {
    if (WindowState() == wsNormal) normal_ = BoundsRect();
    ZoomerLargeur();
  };
  // The form gets the keys before the focused control, which Touche needs to turn pages whatever
  // button has the focus.
  SetKeyPreview(true);
  OnKeyDown = [this](TObject*, Word& key, TShiftState) { Touche(key); };
  // A starting size, so that the width zoom has a view to measure; Placer then sets the real
  // bounds.
  SetBounds(0, 0, 839, 729);
  ZoomerLargeur();
  AllerPage(1);
}

// In the normal state the present bounds are saved. Otherwise the last normal ones are, unless
// none were noted, in which case the present bounds are better than an empty rectangle, which
// Placer would reject.
TQRStandardPreview::~TQRStandardPreview() {
  if (WindowState() == wsNormal || normal_.Width() <= 0) normal_ = BoundsRect();
  EcrirePlacementApercu(portrait_, WindowState() == wsMaximized, normal_);
}

// The pages recorded so far, not the final total: the count grows while PreparerPages runs. It is
// 0 without a report.
Integer TQRStandardPreview::NombrePages() const { return etat_ ? etat_->NombrePagesEnregistrees() : 0; }

// The common end of each zoom change, called once zoom_ is set. The page's size on screen depends
// on the zoom, so the view is resized before it is repainted.
void TQRStandardPreview::AfficherZoom() {
  const std::string texte = std::to_string(zoom_) + "%";
  EditZoom->SetText(texte);
  StatutZoom->SetCaption(texte);
  ActualiserBoutons();
  AjusterVue();
  vue_->Invalidate();
}

// Any integer may be passed; it is brought into 20 to 240 here.
void TQRStandardPreview::DefinirZoom(Integer zoom) {
  zoom_ = std::clamp(zoom, 20, 240);
  AfficherZoom();
}

void TQRStandardPreview::ZoomerLargeur() {
  if (!etat_ || etat_->LargeurPagePixels() <= 0) return;
  // The page's width in screen pixels at 100 %, in the view less its
  // vertical scroll bar.
  const Extended largeur = etat_->Page.Width() * 96 / 25.4;
  // The 20 pixels are the margins of 10 on each side that Peindre leaves. With a page 210 mm wide,
  // 793.7 pixels at 100 %, a view of 834 and a scroll bar of 17 leave 797, hence a zoom of 100.
  const Integer place = std::max(1, DefilementVue->Width() - GetSystemMetrics(SM_CXVSCROLL) - 20);
  zoom_ = std::clamp(Integer(place * 100 / largeur), 20, 240);
  AfficherZoom();
}

// Sizes the drawing to the zoomed page plus its margins, or to the visible area if that is larger,
// so that the background fills the window. A page 210 mm wide at 50 % takes 396 + 20 = 416 pixels.
// The drawing is placed at minus the scroll position, otherwise resizing it would shift what is in
// view.
void TQRStandardPreview::AjusterVue() {
  const Integer l = etat_ ? Integer(etat_->Page.Width() * 96 / 25.4 * zoom_ / 100) : 0;
  const Integer h = etat_ ? Integer(etat_->Page.Length() * 96 / 25.4 * zoom_ / 100) : 0;
  const Integer x = DefilementVue->HorzScrollBar()->ScrollPos(), y = DefilementVue->VertScrollBar()->ScrollPos();
  vue_->SetBounds(-x, -y, std::max(DefilementVue->ClientWidth(), l + 20),
                  std::max(DefilementVue->ClientHeight(), h + 20));
  DefilementVue->UpdateScrollBars();
}

// Resizes the column for the present number of pages, then makes sure the current row shows. It
// must run after a change of page_, of the page count or of the column's size.
void TQRStandardPreview::AjusterVignettes() {
  const Integer y = DefilementVignettes->VertScrollBar()->ScrollPos();
  const Integer hauteur = NombrePages() * CelluleVignette(1).Height();
  vignettes_->SetBounds(0, -y, DefilementVignettes->ClientWidth(),
                        std::max(DefilementVignettes->ClientHeight(), hauteur));
  DefilementVignettes->UpdateScrollBars();
  // The current row in view.
  if (page_ >= 1 && page_ <= NombrePages()) {
    const TRect c = CelluleVignette(page_);
    TControlScrollBar* barre = DefilementVignettes->VertScrollBar();
    const Integer visible = DefilementVignettes->ClientHeight();
    // Scrolls no further than needed. With rows of 200 pixels and 500 visible from position 0,
    // page 4 spans 600 to 800 and the bar moves to 300; a row already in view leaves the bar
    // alone.
    if (c.Top < barre->Position())
      barre->SetPosition(c.Top);
    else if (c.Bottom > barre->Position() + visible)
      barre->SetPosition(c.Bottom - visible);
  }
  vignettes_->Invalidate();
}

// The neighbouring page buttons and keys pass page_ - 1 or page_ + 1 unchecked, and the number is
// clamped here. With no page recorded yet it is taken as given, so the constructor can already ask
// for page 1, which then shows once it is recorded.
void TQRStandardPreview::AllerPage(Integer n) {
  const Integer pages = NombrePages();
  if (pages > 0) n = std::clamp(n, 1, pages);
  page_ = n;
  StatutPage->SetCaption("Page " + std::to_string(n) + " sur " + std::to_string(pages));
  EditPage->SetText("Page " + std::to_string(n));
  ActualiserBoutons();
  // Another page shows from its top.
  DefilementVue->VertScrollBar()->SetPosition(0);
  vue_->Invalidate();
  AjusterVignettes();
}

void TQRStandardPreview::Progression(Integer p) {
  std::string texte;
  if (!TexteProgression(p, derniereProgression_, texte)) return;
  StatutZoom->SetCaption(texte);
  // The zoom edit shows the progress, then the zoom again.
  EditZoom->SetText(texte.empty() ? std::to_string(zoom_) + "%" : texte);
}

// Called after each recorded page. The current page and its scroll position in the view don't
// change, but the view is repainted because the new page may be the one awaited there.
void TQRStandardPreview::PageAjoutee() {
  const Integer pages = NombrePages();
  StatutPage->SetCaption("Page " + std::to_string(page_) + " sur " + std::to_string(pages));
  ActualiserBoutons();
  AjusterVignettes();
  vue_->Invalidate();
}

// Records the pages with the window already open. Messages are processed during the recording, so
// preparation_ blocks a second run started from within the first, and makes Imprimer do nothing
// meanwhile.
void TQRStandardPreview::PreparerPages() {
  if (!etat_ || preparation_) return;
  preparation_ = true;
  AppliquerImpression();
  // The destructor ends the preparation on each way out, an exception included; otherwise Imprimer
  // would stay blocked for the rest of the window's life.
  struct TFin {
    TQRStandardPreview* apercu;
    ~TFin() {
      apercu->preparation_ = false;
      apercu->AppliquerImpression();
    }
  } fin{this};
  Progression(0);
  // Page 3 of 40 gives 300 / 40 = 7 %. The max avoids a division by zero when the total is 0.
  etat_->EnregistrerPages([this](Integer page, Integer pages) {
    Progression(page * 100 / std::max(1, pages));
    PageAjoutee();
    // The window repaints and takes the user's clicks between pages.
    if (Application) Application->ProcessMessages();
    // False once the window has been given a modal result, as Fermer does, so the recording learns
    // that the user has closed the preview.
    return ModalResult() == mrNone;
  });
  Progression(100);
  // Brings page_ into the final range, since it could be set freely while no page was recorded,
  // and refreshes the texts with the full count.
  AllerPage(page_);
}

// To be called after a change of zoom, of current page or of page count, the three values the
// rules work from.
void TQRStandardPreview::ActualiserBoutons() {
  TVueApercuListe vue;
  ReglerVueApercuListe(zoom_, page_, NombrePages(), vue);
  controles_.Appliquer(vue);
}

// Depends on preparation_ alone, so PreparerPages calls it right after each change of that flag.
void TQRStandardPreview::AppliquerImpression() {
  TVueApercuListe vue;
  ReglerImpressionApercu(preparation_, vue);
  controles_.Appliquer(vue);
}

// The message quotes the text as typed, so it must be shown before the field is rewritten.
void TQRStandardPreview::MessageInvalide(TEdit* edit) {
  AfficherMessage(true, edit->Text() + " : Nombre entier attendu !", "Saisie invalide", GMS_Information, BMS_Ok);
}

// A refused text leaves the zoom as it was. DefinirZoom runs in both cases, which puts the field
// back in its "100%" form.
void TQRStandardPreview::ValiderZoom() {
  Integer z = zoom_;
  if (!LireZoomSaisi(EditZoom->Text(), z)) {
    MessageInvalide(EditZoom);
    z = zoom_;
  }
  DefinirZoom(z);
}

// Unlike the zoom, a refused text doesn't keep the current value: the preview goes to page 1.
void TQRStandardPreview::ValiderPage() {
  Integer p = 1;
  if (!LirePageSaisie(EditPage->Text(), NombrePages(), p)) {
    MessageInvalide(EditPage);
    p = 1;
  }
  AllerPage(p);
}

// The background is painted first, so a page not recorded yet leaves a plain grey area. The width
// and height use the same formula as AjusterVue and the two must stay alike, or the page would be
// cut off or scroll too far. The page is centred, at least 10 pixels from the left: 793 pixels in
// a view of 834 start at 20.
void TQRStandardPreview::Peindre(TObject*) {
  TMetafile* page = etat_ ? etat_->PageEnregistree(page_) : nullptr;
  TCanvas* c = vue_->Canvas();
  c->Brush()->SetColor(clBtnFace);
  c->FillRect({0, 0, vue_->Width(), vue_->Height()});
  if (!page) return;
  const Integer l = Integer(etat_->Page.Width() * 96 / 25.4 * zoom_ / 100);
  const Integer h = Integer(etat_->Page.Length() * 96 / 25.4 * zoom_ / 100);
  const Integer x = std::max(10, (vue_->Width() - l) / 2);
  c->Brush()->SetColor(clWhite);
  // The white sheet goes under the recorded page, which would otherwise show the grey wherever it
  // draws nothing.
  c->FillRect({x, 10, x + l, 10 + h});
  page->StretchDraw(c, {x, 10, x + l, 10 + h});
}

// The two input fields keep their keys, as the arrows move the caret there. A handled key is set
// to 0 so that the focused control doesn't act on it too, and the focus goes to the close button.
// Return has no other effect than that; an unlisted key goes on untouched.
void TQRStandardPreview::Touche(Word& key) {
  TWinControl* actif = ActiveControl();
  if (actif == EditZoom || actif == EditPage) return;
  switch (key) {
    case VK_PRIOR:
    case VK_LEFT: AllerPage(page_ - 1); break;
    case VK_NEXT:
    case VK_RIGHT: AllerPage(page_ + 1); break;
    case VK_UP: DefinirZoom(ZoomPlus(zoom_)); break;
    case VK_DOWN: DefinirZoom(ZoomMoins(zoom_)); break;
    case VK_RETURN: break;
    default: return;
  }
  key = 0;
  SetActiveControl(ExitButton);
}

// The row of page n, counted from 1, in the coordinates of the whole column and not of its visible
// part. For a width of 185 the column is 181 and the thumbnail 161; at a ratio of 1.414 the row is
// 227 - 14 = 213 high, so page 2 spans 213 to 426. The max calls keep the height at 1 or more in a
// very narrow column. Every row has the same height, which AjusterVignettes and PageVignette rely
// on.
TRect TQRStandardPreview::CelluleVignette(Integer n) const {
  const Integer colonne = std::max(1, DefilementVignettes->Width() - 4);
  const Integer largeur = std::max(1, colonne - 20);
  const Extended rapport = etat_ && etat_->Page.Width() > 0 ? etat_->Page.Length() / etat_->Page.Width() : 1.414;
  const Integer hauteurP = 14;  // the letter "P" of the grid's font
  const Integer hauteur = std::max(1, Integer(largeur * rapport) - hauteurP);
  return {0, (n - 1) * hauteur, colonne, n * hauteur};
}

// The inverse of CelluleVignette, with 0 for no page. With rows of 213, y = 212 is page 1 and y =
// 213 page 2. Below the last row the result is 0, as the drawing may be taller than its rows.
Integer TQRStandardPreview::PageVignette(Integer y) const {
  const Integer h = CelluleVignette(1).Height();
  const Integer n = y / std::max(1, h) + 1;
  return y >= 0 && n <= NombrePages() ? n : 0;
}

void TQRStandardPreview::PeindreVignettes(TObject*) {
  TCanvas* c = vignettes_->Canvas();
  c->Brush()->SetColor(clBtnFace);
  c->FillRect({0, 0, vignettes_->Width(), vignettes_->Height()});
  // The rows in view only.
  const Integer haut = DefilementVignettes->VertScrollBar()->ScrollPos();
  const Integer bas = haut + DefilementVignettes->ClientHeight();
  // The rows run from top to bottom, so those above the visible part are skipped and the first one
  // below it ends the loop.
  for (Integer n = 1; n <= NombrePages(); ++n) {
    const TRect cellule = CelluleVignette(n);
    if (cellule.Bottom < haut) continue;
    if (cellule.Top > bas) break;
    const TRect page{cellule.Left + 10, cellule.Top + 10, cellule.Right - 30, cellule.Bottom - 10};
    c->Brush()->SetColor(clWhite);
    c->FillRect(page);
    // etat_ needs no test here: without it NombrePages() is 0 and the loop isn't entered.
    if (TMetafile* m = etat_->PageEnregistree(n)) m->StretchDraw(c, page);
    // A clear brush lets the number be written without a filled box behind it.
    c->Brush()->SetStyle(bsClear);
    c->Font()->SetColor(n == page_ ? clHighlight : clWindowText);
    c->TextOut(cellule.Left, cellule.Top, std::to_string(n));
  }
}

// The question is asked only when the alert is on and the pages exceed a positive limit: with a
// limit of 10, 10 pages go through and 11 ask. A true answer from ConfirmerNombrePages means
// refusal. For an e-mail nothing is printed here; ImprimeDepuisApercu alone records the user's
// choice. The window closes in each case, refusal included.
void TQRStandardPreview::Imprimer() {
  if (preparation_) return;  // the pages are not all there yet
  if (etat_) {
    const Integer pages = NombrePages();
    const bool refus = etat_->DeclencherAlerte && etat_->LimiteAlerte > 0 && etat_->LimiteAlerte < pages &&
                       etat_->ConfirmerNombrePages(pages);
    if (!refus) {
      if (!etat_->ApercuEmail) etat_->ImprimerPages();
      etat_->ImprimeDepuisApercu = true;
    }
  }
  Fermer();
}

// The result is mrCancel even after printing, so ImprimeDepuisApercu, not the modal result, tells
// whether the user printed. Setting it also makes the recording callback in PreparerPages return
// false.
void TQRStandardPreview::Fermer() {
  SetModalResult(mrCancel);
  Close();
}

// Called between construction and showing. The size is checked because LirePlacementApercu can
// succeed with coordinates left at 0.
void TQRStandardPreview::Placer() {
  TRect normal{};
  bool maximise = false;
  TCustomForm* principale = Application ? Application->MainForm() : nullptr;
  const TRect bureau = Screen ? Screen->DesktopRect() : TRect{0, 0, 1024, 768};
  const TRect base = principale ? principale->BoundsRect() : bureau;
  if (LirePlacementApercu(portrait_, normal, maximise) && normal.Width() > 0 && normal.Height() > 0) {
    // The normal bounds are set before maximising, so that restoring the window brings it back to
    // them.
    SetBoundsRect(normal);
    if (maximise) SetWindowState(wsMaximized);
  } else {
    SetBoundsRect(PlacementApercuParDefaut(portrait_, base, bureau));
  }
}

// The window lives on the stack and the queued call refers to it, which holds because ShowModal
// returns only once the preview is closed. The call is queued beforehand since ShowModal blocks,
// and its message loop is what runs it. Leaving the function destroys the window, which saves its
// placement.
void TEtatListe::MontrerApercu() {
  TQRStandardPreview apercu(nullptr, this);
  apercu.Placer();
  // The pages are recorded once the window shows.
  if (Application) Application->QueueCall([&apercu] { apercu.PreparerPages(); }, &apercu);
  apercu.ShowModal();
}
