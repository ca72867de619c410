/*
 * Builds, fills, draws and places the course card, a borderless window kept above the others that
 * shows the current course data in seven headed lists under a title and an information panel. The
 * functions at the end hold the single instance and plug it into the service hooks that the
 * displays, the week editors and the card editing call. A refresh goes through Remplir, which
 * counts the rows, sets the header, then has the card measured, laid out and cut to shape; names
 * and indicators are drawn later, straight from the data. Lists count from 1 and headings from 0,
 * and a heading's first entry is its own, so row r of a list is entry r + 1.
 */
#include "screens/courses/EcrFicheCours.h"

#include "screens/courses/EcrEnvoiMessAlerte.h"
#include "viewmodel/courses/FicheCoursAutresAffichages.h"

#include <algorithm>
#include <span>

#include "application/ApplicationZV.h"
#include "data/courses/FicheCours.h"
#include "data/courses/SupAffDomaine.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupParco.h"
#include "data/courses/SupEditeFiche.h"
#include "data/resources/Sites.h"
#include "data/resources/SupSite.h"
#include "data/resources/SupProtections.h"
#include "data/resources/SupVisibilite.h"
#include "data/resources/SupVisibiliteMatieres.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupRessource.h"
#include "display/Composition.h"
#include "display/OngletsCourants.h"
#include "framework/Traduction.h"
#include "grid/FicheAffichageGrilleZoom.h"
#include "grid/GrilleZoom.h"
#include "netlib/Droits.h"
#include "platform/qt/Bitmaps.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/WidgetSet.h"
#include "platform/qt/StdCtrls.h"
#include "platform/qt/WinApi.h"
#include "screens/courses/CommandesDialoguesCours.h"
#include "viewmodel/courses/DonneesFichesCours.h"
#include "screens/courses/FenetreCours.h"
#include "screens/courses/GenresControlesCours.h"
#include "viewmodel/courses/SupFicheCours.h"
#include "screens/courses/SupSelectionCours.h"
#include "netlib/NetHooks.h"
#include "ui/controls/GraphPan.h"
#include "ui/controls/VclListe.h"
#include "ui/controls/ImagesRessources.h"
#include "ui/skin/Arrondi.h"
#include "ui/skin/FlatBoutonImage.h"
#include "ui/skin/QSMultiListe.h"
#include "ui/skin/ServicesApplication.h"
#include "ui/skin/SkinData.h"
#include "ui/skin/dialogs/QSSkinEditeurDomaine.h"
#include "viewmodel/grid/DiagnosticsDeplacement.h"
#include "viewmodel/grid/DonneesDeplacement.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/common/HotesAffichage.h"

namespace {

// The one card, owned by Application. It is null until the first opening and again after
// LibererFicheCours or the destructor, so the module's functions test it before use.
TFicheCours* carte = nullptr;
// The program lost the focus to another one: the card, a window above all
// others, is hidden meanwhile (`cacheeInactive` when it was shown) and
// shown again when the program comes back.
bool applicationInactive = false, cacheeInactive = false;

// The screen rectangle of a frame of the main window's display, empty when
// it shows none.
TRect RectangleEcran(TWinControl* cadre) {
  // A frame that is missing or hidden gives an empty rectangle instead of stale coordinates.
  // Otherwise the client origin is taken to the screen: a frame 300 wide whose corner is at 100
  // ends at 400.
  if (!cadre || !cadre->Showing()) return TRect();
  const TPoint coin = cadre->ClientToScreen(TPoint(0, 0));
  return TRect(coin.X, coin.Y, coin.X + cadre->Width(), coin.Y + cadre->Height());
}

// The detail frame (the grids beside the list) and the list frame.
TRect RectangleEcranCadreDetail() {
  TCompositionAffichage* composition = CompositionPrincipale();
  return RectangleEcran(composition ? composition->FicheAffichage() : nullptr);
}
TRect RectangleEcranListe() {
  TCompositionAffichage* composition = CompositionPrincipale();
  return RectangleEcran(composition ? composition->FicheListe() : nullptr);
}

// Header key of each list (list 8 has none).
const char* const ClesListes[7] = {"SupConstMatières2",      "SupConstEnseignants1", "SupConstRegroupements1",
                                   "SupConstDiplomes2",      "SupConstTd2",          "SupConstOptions1",
                                   "SupConstSalles1"};
// LargeurSemaines is the width of column "3" and also what the layout takes off a widened card for
// the grip, the buttons and the information panel, so both uses must share this constant.
constexpr Integer LargeurSemaines = 423, LargeurDerniere = 4;

// A transparent label in Arial 8 at its place, bold for Option 1.
TControl* CreerLibelleCarte(TControlesNommes& f, const TDescriptionControle& d, TWinControl* parent) {
  // The line's L and H are not read. Nommer ties the new label to the card's member, which the
  // constructor uses as soon as the table is built.
  auto* l = new TLabel(f.ProprietaireDe(parent));
  l->SetParent(parent);
  l->SetLeft(d.X);
  l->SetTop(d.Y);
  l->SetTransparent(true);
  l->Font()->SetName("Arial");
  l->Font()->SetSize(8);
  if (d.Option & 1) l->Font()->SetStyle(TFontStyles{fsBold});
  f.Nommer(d.Nom, l);
  return l;
}

// A transparent picture with its hint, hidden until the card shows one.
TControl* CreerImageCarte(TControlesNommes& f, const TDescriptionControle& d, TWinControl* parent) {
  // No position is read from the line: AfficherImagesEntete loads the picture and places it at
  // each refresh.
  auto* i = new TImage(f.ProprietaireDe(parent));
  i->SetParent(parent);
  i->SetTransparent(true);
  i->SetShowHint(true);
  i->SetVisible(false);
  f.Nommer(d.Nom, i);
  return i;
}

const TGenreControle GenreLibelleCarte{&CreerLibelleCarte};
const TGenreControle GenreImageCarte{&CreerImageCarte};
const TGenreControle GenreMultiListes{&CreerControleCours<TQSMultiListes>};

// The card's controls in the order they are made: the title, the
// information panel (the period, the placement properties and their
// pictures), the state and protection pictures, the header's buttons (the
// message window made before the legend's) and the lists. The code places
// the buttons and the lists as the card is sized.
const TDescriptionControle kControles[] = {
    {.Genre = &GenreLibelleCarte, .Nom = SansNom(Q_MEMBRE(TFicheCours, LabelTitre)), .X = RayonFicheCours + 5, .Y = 4,
     .Option = 1},
    {.Genre = kPanneauArrondi, .Nom = SansNom(Q_MEMBRE(TFicheCours, Panelnformations)), .X = RayonFicheCours + 5,
     .Y = 22, .L = 200, .H = 34},
    {.Genre = &GenreLibelleCarte, .Nom = SansNom(Q_MEMBRE(TFicheCours, PanelPeriode)), .Parent = "Panelnformations",
     .X = 4, .Y = 1},
    // Under the period, as high as its font makes it.
    {.Genre = &GenreLibelleCarte, .Nom = SansNom(Q_MEMBRE(TFicheCours, PanelProprietesPlacement)),
     .Parent = "Panelnformations", .X = 4},
    {.Genre = &GenreImageCarte, .Nom = SansNom(Q_LIE_MEMBRE(TVueFicheCours, TFicheCours, IconeStatut)),
     .Parent = "Panelnformations"},
    {.Genre = &GenreImageCarte, .Nom = SansNom(Q_LIE_MEMBRE(TVueFicheCours, TFicheCours, IconeMobilite)),
     .Parent = "Panelnformations"},
    {.Genre = &GenreImageCarte, .Nom = SansNom(Q_LIE_MEMBRE(TVueFicheCours, TFicheCours, IconeSite)),
     .Parent = "Panelnformations"},
    {.Genre = &GenreImageCarte, .Nom = SansNom(Q_LIE_MEMBRE(TVueFicheCours, TFicheCours, ImageEtatCours))},
    {.Genre = &GenreImageCarte, .Nom = SansNom(Q_LIE_MEMBRE(TVueFicheCours, TFicheCours, ImageProtection))},
    {.Genre = kBoutonImage, .Nom = Q_MEMBRE(TFicheCours, BoutonFermer)},
    {.Genre = kBoutonImage, .Nom = Q_MEMBRE(TFicheCours, BtnEtendre)},
    {.Genre = kBoutonImage, .Nom = Q_LIE_MEMBRE(TVueFicheCours, TFicheCours, BtnMemo)},
    {.Genre = kBoutonImage, .Nom = Q_LIE_MEMBRE(TVueFicheCours, TFicheCours, BtnEnvoyerMail)},
    {.Genre = kBoutonImage, .Nom = Q_MEMBRE(TFicheCours, BtnLegende)},
    {.Genre = &GenreMultiListes, .Nom = SansNom(Q_MEMBRE(TFicheCours, MultiListes))},
};
// The lines before the legend's button.
constexpr std::size_t kAvantLegende = 13;
// The card's first bounds, given once its controls are made (the layout
// then places them).
const TDescriptionControle kBornesFiche[] = {{.Genre = kFiche, .Nom = nullptr, .L = 220, .H = 200}};

// An empty or unknown name leaves the picture and size as they were, so hiding a picture is the
// view's business, not this function's. On success the control takes the picture's size and keeps
// its corner, which is why callers that want a fixed size set the bounds afterwards.
void ChargerImage(TImage* i, const std::string& nom) {
  if (TGraphic* g = nom.empty() ? nullptr : ImageNommee(nom)) {
    i->Picture()->SetGraphic(g);
    i->SetBounds(i->Left(), i->Top(), g->Width(), g->Height());
  }
}

// The grip picture's height when the skin has none.
constexpr Integer HauteurPoigneeDefaut = 10;

}  // namespace

// Returns true when there was nothing to do: no valid window, a window that is not a form, a form
// already stay-on-top, or a disabled window. False means that the window has just been raised.
bool RendreFenetreAuPremierPlan(HWND fenetre) {
  if (!fenetre || !IsValidHandle(fenetre)) return true;
  TWSHandle* h = HandleFromWnd(fenetre);
  auto* forme = h ? dynamic_cast<TCustomForm*>(h->Control()) : nullptr;
  if (!forme || forme->FormStyle() == fsStayOnTop || !IsWindowEnabled(fenetre)) return true;
  // The flags leave the place, size and activation alone, so only the stacking order changes and
  // the focus stays where it was.
  SetWindowPos(fenetre, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  return false;
}

TFicheCours::TFicheCours(TComponent* owner) : TQSSkinFormRubrique(owner) {
  SetBorderStyle(bsNone);
  SetFormStyle(fsStayOnTop);
  // The form sees the keys before its lists do, which lets KeyDown catch Escape wherever the focus
  // is in the card.
  SetKeyPreview(true);
  rayonEncoche_ = RayonFicheCours;
  hauteurEntete_ = H_;
  SetCaption(TraduireCle("EcrFicheCours"));
  const std::span<const TDescriptionControle> lignes(kControles);
  // The table is built in two parts so that the message window is made between them. The first 13
  // lines end with BtnEnvoyerMail; the rest are BtnLegende and MultiListes. A line added before
  // the legend's must raise kAvantLegende by one.
  controles_.Construire(lignes.first(kAvantLegende));
  Alerte = new TFicheEnvoiMessAlerte(this);
  controles_.Construire(lignes.subspan(kAvantLegende));
  LabelTitre->SetCaption(TraduireCle("SupConstAucun1") + " " + TraduireCle("SupConstCours"));
  Panelnformations->SetCaption("");
  Panelnformations->SetBevelOuter(bvNone);
  // The placement line starts where the period line ends, so it can be set only once that label
  // has its font and height.
  PanelProprietesPlacement->SetTop(1 + PanelPeriode->Height());
  ChargerImage(ImageProtection, "PointRougeEnRelief");
  // Set here, before OuvrirFicheCoursPres applies the skin to the new card, so that the
  // information panel takes its colour from the first skin on.
  SurSkinApplique = [this](TQSbsSkinData* donnees) {
    if (donnees && Panelnformations) Panelnformations->SetColor(TColor(donnees->SkinJeuxCouleurs().Couleurs[5]));
  };
  imagePoignee_ = ImageSkin("AgrandissementFicheCours", 3);
  BoutonFermer->ChargerImage("CroixPourFermetureFenetre");
  // Closing only hides the card: its controls, place and remembered selection serve again at the
  // next opening.
  BoutonFermer->OnClick = [this](TObject*) { Hide(); };
  BtnEtendre->ChargerImage("FicheCoursAgrandissement");
  BtnEtendre->SetHint(TraduireCle("SupConstEtendre_la_fiche3"));
  BtnEtendre->OnClick = [this](TObject*) { BasculerAgrandissement(); };
  BtnMemo->ChargerImage("PostIt");
  BtnMemo->SetHint(TraduireCle("EcrFicheCoursMemoPostit"));
  BtnMemo->OnClick = [](TObject*) { AffecterMemoSelection(false); };
  BtnEnvoyerMail->ChargerImage("BtnEnvoiEmail");
  BtnEnvoyerMail->SetHint(TraduireCle("EcrFicheCoursEnvoyerMessageAlerte"));
  // Remplir decides at each refresh whether this button shows, from the right to send mails.
  BtnEnvoyerMail->SetVisible(false);
  BtnEnvoyerMail->OnClick = [this](TObject*) { OuvrirMessageAlerte(*Alerte); };
  BtnLegende->ChargerImage("MonsieurFiche");
  BtnLegende->SetGroupIndex(1);  // stays down while the legend shows
  BtnLegende->SetHint(TraduireCle("EcrFicheCoursHintMontrerLegende"));
  BtnLegende->SetShowHint(true);
  BtnLegende->OnClick = [this](TObject*) { BasculerLegende(); };
  MultiListes->SetDefaultRowHeight(16);
  MultiListes->SetListCount(NombreListesFicheCours);
  MultiListes->SetColCount(0);
  auto nom = [this](TOWKCustomList* l, Integer, Integer row, TListOWKDrawState, TRect& r) { DessinerNom(l, row, r); };
  auto indicateurs = [this](TOWKCustomList* l, Integer, Integer row, TListOWKDrawState, TRect& r) {
    DessinerIndicateurs(l, row, r);
  };
  auto entete = [this](TOWKCustomList* l, Integer, Integer, TListOWKDrawState, TRect& r) { DessinerEntete(l, r); };
  // The list is told not to go on with an edit of its own, since EditerLigne checks the rights and
  // opens the card's editing instead.
  auto edition = [this](TOWKCustomList* l, Integer, Integer row, bool& continuer, TypeToucheDeValidation&) {
    continuer = false;
    EditerLigne(l, row);
  };
  // The column names are keys used elsewhere: BulleLigne answers for "2" and
  // BasculerAgrandissement shows or hides "3". Columns "1" and "2" share the same edit, while the
  // last two have neither heading nor edit.
  MultiListes->AjouterColonne("1", 85, entete, nullptr, nom, edition);
  auto enteteIndicateurs = [this](TOWKCustomList* l, Integer, Integer, TListOWKDrawState, TRect& r) {
    DessinerEnteteIndicateurs(l, r);
  };
  MultiListes->AjouterColonne("2", 30, enteteIndicateurs, nullptr, indicateurs, edition);
  auto semaines = [this](TOWKCustomList* l, Integer, Integer row, TListOWKDrawState, TRect& r) {
    DessinerSemaines(l, row, r);
  };
  auto derniere = [this](TOWKCustomList* l, Integer, Integer row, TListOWKDrawState, TRect& r) {
    DessinerDerniere(l, row, r);
  };
  MultiListes->AjouterColonne("3", LargeurSemaines, nullptr, nullptr, semaines, nullptr);
  MultiListes->AjouterColonne("4", LargeurDerniere, nullptr, nullptr, derniere, nullptr);
  // The week column stays hidden until BasculerAgrandissement widens the card.
  MultiListes->SetColonneAffichee("3", false);
  // Rows are added from the header's picture, never from a creation row;
  // editing needs the right to modify courses.
  TOWKOptions options;
  // Removal is offered without regard to rights, as RetirerLigne checks them and tells the user of
  // a refusal. The right to modify is read here once, when the card is made; EditerLigne asks for
  // it again at each edit.
  options.Include(AvecSuppression);
  if (DroitModifierCours()) options.Include(AvecModification);
  MultiListes->SetOWKOptions(options);
  // The last list has no heading and is never shown, but its Top still serves CalculerRegion as a
  // bound of the card's outline.
  MultiListes->Liste(NombreListesFicheCours)->SetVisible(false);
  MultiListes->SurTopLeftChange = [this](TObject*, Integer) { Invalidate(); };
  MultiListes->SurSuppression = [this](TObject* s) { SupprimerLigne(s); };
  // RequeteSuppression comes first and notes the list and row; SupprimerLigne then works from that
  // note and ignores a removal for another list.
  MultiListes->SurRequeteSuppression = [this](TObject* s, TListCoord c) { return RequeteSuppression(s, c); };
  MultiListes->SurSelection = [this](TObject* s) { SelectionChangee(s); };
  MultiListes->SurListeAccederHint = [this](TObject*, Integer liste, Cardinal colonne, Cardinal ligne,
                                            std::string& nom, Integer&) {
    return BulleLigne(liste, colonne, ligne, nom);
  };
  // The subject's list is left out, as BulleLigne has no hint for it.
  for (Integer i = 2; i <= 7; ++i) MultiListes->Liste(i)->Liste()->SetShowHint(true);
  MultiListes->SurAccederInfoFantome = [this](TObject* s, Integer, Integer row) { return TexteFantome(s, row); };
  MultiListes->SetSurAccederCouleursFantome(
      [this](TObject* s, TColor& fond, TColor& forme) { CouleursFantome(s, fond, forme); });
  // The card is moved from any free spot of it.
  const TMouseEvent deplacer = [this](TObject* s, TMouseButton b, TShiftState e, Integer x, Integer y) {
    PartagerDeplacementFenetre(s, b, e, x, y);
  };
  for (TControl* c : std::initializer_list<TControl*>{LabelTitre, PanelPeriode, PanelProprietesPlacement,
                                                      Panelnformations, MultiListes, IconeStatut, IconeMobilite,
                                                      IconeSite, ImageEtatCours, ImageProtection})
    c->OnMouseDown = deplacer;
  // A block already shown when the card is first made.
  if (const TBlocDeplaceFiche* b = BlocDeplaceCourant()) bloc_ = *b;
  controles_.Construire(kBornesFiche);
  // Measured once bloc_ is known, because a block being moved changes the width of the indicator
  // column.
  InitialiserTaille();
}

TFicheCours::~TFicheCours() {
  // Freed with the application too: the module forgets it.
  if (carte == this) carte = nullptr;
}

void TFicheCours::CreateParams(TCreateParams& params) {
  TQSSkinFormRubrique::CreateParams(params);
  // A tool window of the main window, without a button of its own.
  params.ExStyle |= WS_EX_TOOLWINDOW;
}

void TFicheCours::KeyDown(Word& key, TShiftState shift) {
  // Escape hides the card. The key is cleared and the base class is not called, so nothing further
  // acts on it.
  if (key == 27) {
    Hide();
    key = 0;
    return;
  }
  TQSSkinFormRubrique::KeyDown(key, shift);
}

void TFicheCours::DoHide() {
  TQSSkinFormRubrique::DoHide();
  if (MultiListes) MultiListes->ViderSelection();
  // The legend goes with the card (its flag stays, for the next show).
  InterfaceApplication.CacherLegende();
}

void TFicheCours::DoShow() {
  TQSSkinFormRubrique::DoShow();
  if (MultiListes) InitialiserTaille();
  if (BtnLegende) BtnLegende->SetVisible(true);
  // The legend is placed from the card's bounds, so it is shown after InitialiserTaille has
  // settled them.
  if (legende_) InterfaceApplication.MontrerLegende(TRect{Left(), Top(), Left() + Width(), Top() + Height()});
}

void TFicheCours::Activate() {
  TQSSkinFormRubrique::Activate();
  RendreFenetreAuPremierPlan(Handle());
}

// Moves the window as if it were held by a title bar, which it lacks. The capture taken by the
// mouse press must be released first, or the system's move loop would not receive the mouse. The
// coordinates are not needed, since the move starts from the pointer.
void TFicheCours::PartagerDeplacementFenetre(TObject*, TMouseButton bouton, TShiftState, Integer, Integer) {
  if (bouton != mbLeft) return;
  ReleaseCapture();
  Perform(WM_SYSCOMMAND, SC_DRAGMOVE, 0);
}

void TFicheCours::MouseDown(TMouseButton bouton, TShiftState shift, Integer x, Integer y) {
  TQSSkinFormRubrique::MouseDown(bouton, shift, x, y);
  PartagerDeplacementFenetre(this, bouton, shift, x, y);
}

void TFicheCours::WMNCHitTest(TMessage& m) {
  TQSSkinFormRubrique::WMNCHitTest(m);
  // The message carries screen coordinates, hence the conversion. A zone of 0 keeps the base
  // class's answer; another value replaces it, using the grip rectangle left by the last Disposer.
  const Integer zone = ZoneFicheCours(ScreenToClient(PointFromLParam(m.LParam)), poignee_, Height());
  if (zone != 0) m.Result = zone;
}

void TFicheCours::Paint() {
  TQSSkinFormRubrique::Paint();
  // Without a skin picture Disposer gives the grip a width of 0, and nothing is drawn.
  if (imagePoignee_ && poignee_.Width() > 0) Canvas()->Draw(poignee_.Left, poignee_.Top, imagePoignee_);
}

void TFicheCours::BasculerLegende() {
  legende_ = !legende_;
  if (legende_)
    InterfaceApplication.MontrerLegende(TRect{Left(), Top(), Left() + Width(), Top() + Height()});
  else
    InterfaceApplication.CacherLegende();
  BtnLegende->SetEnfonce(legende_);
  BtnLegende->SetHint(TraduireCle(legende_ ? "EcrFicheCoursHintMasquerLegende" : "EcrFicheCoursHintMontrerLegende"));
}

// Called when the legend has closed by itself. Only the flag and the button are brought into line;
// CacherLegende is not called, unlike in BasculerLegende, as there is nothing left to hide.
void TFicheCours::LegendeFermee() {
  legende_ = false;
  BtnLegende->SetEnfonce(false);
  BtnLegende->SetHint(TraduireCle("EcrFicheCoursHintMontrerLegende"));
}

// Asked for again at each use rather than stored, since the current course data can change or be
// null between two calls.
DonneesFicheCours* TFicheCours::Fiche() const { return DonneesFicheCoursCourante(); }

// Finds the entry behind a drawn row. Row 1 of list 4, for instance, is entry 2 of heading 3,
// because entry 1 is the heading's own. The result is null without data, for a list outside 1 to 7
// or for an unknown one, so callers test it.
EntreeFicheCours* TFicheCours::EntreeDeLigne(TOWKCustomList* liste, Integer row) const {
  DonneesFicheCours* fiche = Fiche();
  if (!fiche || !liste) return nullptr;
  const Integer n = MultiListes->IndiceListe(liste);
  if (n < 1 || n > 7) return nullptr;
  return NiemeEntreeDeRubrique(liste->LigneDonnee(row) + 1, Byte(n - 1), *fiche);
}

void TFicheCours::DessinerEntete(TOWKCustomList* liste, const TRect& rect) {
  const Integer n = MultiListes->IndiceListe(liste);
  if (n < 1 || n > 7) return;
  TCanvas* c = liste->Canvas();
  c->Font()->SetName("Arial");
  c->Font()->SetSize(8);
  c->Font()->SetStyle(TFontStyles{});
  // Rows are added from the picture at the left of every heading but the subject's.
  TBitmap* ajout = ImageSkin("+AjoutItem", 3);
  if (ajout && n != 1) c->Draw(rect.Left + 1, rect.Top + 1, ajout);
  TRect zone = rect;
  // The picture's width, or 14 without one, is left free even in the subject's heading that has no
  // picture, so the seven titles line up.
  zone.Left += (ajout ? ajout->Width() : 14) + 2;
  EcrireTexteCellule(c, zone, 3, DT_LEFT | DT_VCENTER | DT_SINGLELINE, TraduireCle(ClesListes[n - 1]), 0);
}

// Gathers what is known of the entry into `n`, lets ApparenceNomFicheCours choose the look, then
// paints from left to right: site marker, arrow, name, capacity mark, crossed eye. The rules of
// the look belong there, not here.
void TFicheCours::DessinerNom(TOWKCustomList* liste, Integer row, const TRect& rect) {
  EntreeFicheCours* e = EntreeDeLigne(liste, row);
  DonneesFicheCours* fiche = Fiche();
  if (!e || !fiche) return;
  // The course and resource read here are given back afterwards.
  TGardeCours gardeCours;
  TGardeRessourceCours gardeRessource;
  TNomLigneFicheCours n;
  n.Liste = e->Rubrique + 1;
  // A subject follows the subjects' visibility filter and counts as shown when that filter is off.
  // Other entries follow the displayed resources, and an entry without a resource counts as shown.
  if (e->Rubrique == RF_Matiere)
    n.Affichee = !FiltrageVisibiliteActif() || VisibiliteMatiere(e->Ressource) != 0;
  else
    n.Affichee = e->Ressource == 0 || EstRessourceAffichee(e->Ressource);
  if (e->Rubrique == RF_Salles && e->Ressource != 0) {
    // The excess is looked at for a card of a single course only. LireCours must succeed first,
    // because SemainesCapaciteDepassee takes no course and works on the one just read. The mark
    // needs a common week: an excess in week 12 leaves a room used in weeks 1 to 10 unmarked.
    if (fiche->Cours.size() == 1 && LireCours(fiche->Cours.front()))
      n.CapaciteDepassee = !(SemainesCapaciteDepassee() * e->Semaines).EstVide();
    n.SiteSansCours = SitesInstance() && SitesInstance()->SitesUtilises() && CoursSansSiteDansFiche(*fiche);
  }
  n.HorsSemaines = e->HorsSemaines;
  n.Inaccessible = e->Ressource != 0 && RessourceInaccessibleNumero(e->Ressource);
  if (bloc_) {
    // The block's place: a valued place greys the entries outside its
    // chosen weeks; at a place of value zero a resource busy, locked or
    // protected in the weeks concerned is red.
    n.BlocDeplace = true;
    n.ValeurPlace = bloc_->ValeurPlace;
    n.Entrante = bloc_->Cible != 0 && e->Ressource == bloc_->Cible;
    const TypeDomaineHebdomadaire travail = ParametresUtilisateur()->Valeurs().DomaineTravail;
    // The entry's weeks, the working weeks and the place's weeks must share at least one. An entry
    // of weeks 1 to 10 at a place of weeks 20 to 22 shares none, so it is outside.
    n.HorsSemainesPlace = (e->Semaines * travail * bloc_->SemainesPlace).EstVide();
    // The mask 30 keeps the bits 2, 4, 8 and 16 of the causes: a cause of 1 alone gives 0 and does
    // not block, a cause of 5 gives 4 and does. The subject's row is never blocked this way.
    n.Bloquee = e->Rubrique != RF_Matiere && (CausesEntree(*e) & 30u) != 0;
  }
  const TApparenceNomFicheCours a = ApparenceNomFicheCours(n);
  TCanvas* c = liste->Canvas();
  c->Font()->SetName("Arial");
  c->Font()->SetSize(8);
  c->Font()->SetStyle(TFontStyles{a.Italique ? fsItalic : fsBold});
  // The canvas serves the cells drawn next, so its colour is kept here and put back at the end.
  const TColor avant = c->Font()->Color();
  if (a.Couleur != clNone) c->Font()->SetColor(a.Couleur);
  TRect texte = rect;
  if (a.MarqueSite) {
    // The marker 5 pixels in, before the name.
    SitesInstance()->DessinerCelluleSite(c, rect.Left + 1, rect.Top, rect.Left + 15, rect.Bottom, "", true,
                                         Cardinal(SiteDeSalleNumero(e->Ressource)), true);
    // InitialiserTaille reserves the same 15 pixels for rooms; the two must change together or
    // long room names would be cut.
    texte.Left += 15;
  }
  if (a.Fleche)
    if (TGraphic* g = ImageNommee("FlecheProfEntrant")) {
      c->Draw(texte.Left, rect.Top + 1, g);
      texte.Left += g->Width();
    }
  const std::string nom = LibelleEntreeFicheCours(*e);
  EcrireTexteCellule(c, texte, 5, DT_LEFT | DT_VCENTER | DT_SINGLELINE, nom, 0);
  // The marks follow the end of the name: 5 pixels of margin, the text, then 2. A 40-pixel name
  // starting at 15 puts the first mark at 62.
  Integer x = texte.Left + 5 + c->TextWidth(nom) + 2;
  if (a.MarqueCapacite) {
    const TColor couleur = c->Font()->Color();
    c->Font()->SetColor(clRed);
    c->TextOut(x, rect.Top + (rect.Height() - c->TextHeight("<")) / 2, "<");
    x += c->TextWidth("<") + 2;
    c->Font()->SetColor(couleur);
  }
  if (a.Italique)
    if (TGraphic* g = ImageNommee("OeilBarre")) c->Draw(x, rect.Top + (rect.Height() - g->Height()) / 2, g);
  // The red point hangs on the right edge of the cell, so it does not move with the length of the
  // name.
  if (a.PointRouge)
    if (TGraphic* g = ImageNommee("PointRougeEnRelief"))
      c->Draw(rect.Right - g->Width() - 1, rect.Top + (rect.Height() - g->Height()) / 2, g);
  c->Font()->SetColor(avant);
}

void TFicheCours::DessinerEnteteIndicateurs(TOWKCustomList* liste, const TRect& rect) {
  const Integer n = MultiListes->IndiceListe(liste);
  if (n < 1 || n > 7) return;
  TCanvas* c = liste->Canvas();
  c->Font()->SetName("Arial");
  c->Font()->SetSize(8);
  c->Font()->SetStyle(TFontStyles{});
  // The heading's number of rows, right-aligned in 25 pixels.
  const std::string texte = std::to_string(lignes_[size_t(n - 1)]);
  // The number is the count Remplir put in lignes_, without the heading's own entry. A text 12
  // pixels wide starts at 13 and ends at 25.
  c->TextOut(rect.Left + 25 - c->TextWidth(texte), rect.Top + 2, texte);
}

// Lists the indicators of an entry for both the drawing and the measuring of column "2", so the
// width reserved always comes from the same rules as the pictures drawn.
std::vector<TIndicateurFicheCours> TFicheCours::IndicateursEntree(const EntreeFicheCours& e,
                                                                  const DonneesFicheCours& fiche) const {
  TLigneIndicateurs l;
  l.Liste = e.Rubrique + 1;
  l.PlusieursCours = fiche.Cours.size() > 1;
  l.NombreCours = e.Nombre;
  l.SalleMultiple = e.Rubrique == RF_Salles && e.GroupeSalles != 0;
  l.NomRessource = LibelleEntreeFicheCours(e);
  l.GenreRessource = e.Rubrique == RF_Matiere ? Byte(0) : GenreDeRessource(e.Ressource);
  l.BlocDeplace = bloc_.has_value();
  if (bloc_) {
    l.ValeurPlace = bloc_->ValeurPlace;
    l.Causes = CausesEntree(e);
    // Public holidays concern the place of the course as a whole, so they are looked up for the
    // subject's row alone.
    if (e.Rubrique == RF_Matiere) l.JoursFeries = JoursFeriesBlocDeplace(*bloc_, fiche.Compteurs[0] != 0);
  }
  return IndicateursRessource(l);
}

void TFicheCours::DessinerIndicateurs(TOWKCustomList* liste, Integer row, const TRect& rect) {
  EntreeFicheCours* e = EntreeDeLigne(liste, row);
  DonneesFicheCours* fiche = Fiche();
  if (!e || !fiche) return;
  const auto indicateurs = IndicateursEntree(*e, *fiche);
  indicateursMax_ = std::max<Integer>(indicateursMax_, Integer(indicateurs.size()));
  TCanvas* c = liste->Canvas();
  Integer x = rect.Left + 2;
  for (const TIndicateurFicheCours& i : indicateurs) {
    // An indicator without a picture is written as text in 7 points and takes a fixed 17 pixels.
    // One whose picture cannot be found draws nothing and takes no room, so the next one moves
    // into its place.
    if (i.Image.empty()) {
      c->Font()->SetSize(7);
      c->Font()->SetStyle(TFontStyles{});
      c->TextOut(x, rect.Top + 1, i.Texte);
      x += 17;
    } else if (TGraphic* g = ImageGrille(i.Image)) {
      c->Draw(x, rect.Top + 1, g);
      x += g->Width() + 1;
    }
  }
}

// Collects the display, the rights and the protections into `e`, asks
// EditionLigneFicheCoursPermise, and opens the editing only on its agreement. Nothing is said to
// the user when it declines.
void TFicheCours::EditerLigne(TOWKCustomList* liste, Integer row) {
  DonneesFicheCours* fiche = Fiche();
  const Integer n = MultiListes->IndiceListe(liste);
  if (!fiche || fiche->Cours.empty() || n < 1 || n > 7) return;
  TEditionLigneFicheCours e;
  e.Liste = n;
  e.AffichageCours = TypeListeCourante == TypeListeCours || AffichageGrilleActif || AffichageCoursDeRessourceActif ||
                     AffichageServicesActif || AffichagePlanningActif;
  e.PlanningHebdomadaire = AffichagePlanningHebdomadaireActif;
  // The list calls the edit only from its own start (a click or a key).
  e.EditionDemandee = true;
  e.DroitModifierCours = DroitModifierCours();
  // Rooms are told apart because a separate right allows managing them on protected courses.
  e.Salle = n - 1 == RF_Salles;
  e.CoursProtege = fiche->CoursProteges > 0;
  e.DroitSallesCoursProteges = DroitGestionSallesCoursProteges();
  e.Consultation = EnConsultation();
  e.SemainesModifiables = SemainesModifiables(fiche->SemainesCours);
  if (!EditionLigneFicheCoursPermise(e)) return;
  // The editing receives the entry counts of all the headings, but a selected row only for the
  // heading being edited. The row is the data row, not the drawn one.
  std::vector<TListeRubriquesFiche> listes(NombreRubriquesFiche);
  for (Integer i = 0; i < NombreRubriquesFiche; ++i) listes[std::size_t(i)].Lignes = fiche->NombreRubriques[i];
  listes[std::size_t(n - 1)].Selection = liste->LigneDonnee(row);
  NoterListeRessourcesFicheCours(n - 1);
  EditerRubriqueFicheCours(n - 1, listes);
}

void TFicheCours::SupprimerLigne(TObject* sender) {
  const Integer n = MultiListes->IndiceListe(sender);
  // The row asked for (the list may have emptied its selection since).
  if (n < 1 || n > 7 || n != listeSupprimee_) return;
  // A removal from the keyboard goes straight to RetirerLigne. Otherwise the row was dragged out
  // with the mouse, and the place of the pointer decides; if that place cannot be read, nothing is
  // removed.
  if (!MultiListes->Liste(n)->Liste()->SuppressionAuClavier) {
    TPoint ecran;
    if (GetCursorPos(ecran)) LigneLachee(sender, ecran);
    return;
  }
  RetirerLigne(n);
}

// Ends a drag of a row in one of three ways: a display takes it and the course keeps the resource,
// the row falls back on the card and nothing happens, or it is dropped elsewhere and the resource
// is removed. In consultation mode the drop does nothing.
void TFicheCours::LigneLachee(TObject* sender, TPoint ecran) {
  const Integer n = MultiListes->IndiceListe(sender);
  if (n < 1 || n > 7 || n != listeSupprimee_ || EnConsultation()) return;
  // The drop is offered to the display before the removal is considered, so a row the display has
  // taken is never removed. DeposerLigneFicheCours is called only when the current display accepts
  // rows.
  if (DepotLigneVersAffichage(TypeListeCourante, ServicesSelectionCours.AffichageServicesAffiche()) &&
      DeposerLigneFicheCours(Byte(n - 1), nonAffichable_, sender, ecran))
    return;
  // The card is a top-level window, so its bounds are screen coordinates like the pointer's.
  if (PtInRect(BoundsRect(), ecran)) return;
  RetirerLigne(n);
}

// Gives the kind and the number of the dragged resource. Both are written on success only; after
// false the caller's values are unchanged. The subject's list is refused.
bool TFicheCours::RessourceDeLigneLachee(TObject* liste, Byte& genre, Cardinal& ressource) {
  DonneesFicheCours* fiche = Fiche();
  const Integer n = MultiListes->IndiceListe(liste);
  if (!fiche || n < 2 || n > 7) return false;
  // The row asked for removal, else the first selected one.
  TQSMListe* l = MultiListes->Liste(n);
  Integer ligne = n == listeSupprimee_ ? ligneSupprimee_ : 0;
  if (ligne < 1 && l->NombreLignesSelectionnees() > 0) ligne = l->LigneSelectionnee(1);
  const EntreeFicheCours* e = ligne >= 1 ? NiemeEntreeDeRubrique(ligne + 1, Byte(n - 1), *fiche) : nullptr;
  // An entry without a resource is no answer, and the heading is compared as well, so that a rank
  // running past the end of its heading cannot yield a resource of the next one.
  if (!e || e->Ressource == 0 || e->Rubrique != n - 1) return false;
  genre = GenreDeRubriqueFicheCours(e->Rubrique);
  ressource = e->Ressource;
  return true;
}

// Removes the row noted by RequeteSuppression, not the selected one, since the selection may have
// changed meanwhile. The subject, list 1, cannot be removed here.
void TFicheCours::RetirerLigne(Integer n) {
  DonneesFicheCours* fiche = Fiche();
  if (!fiche || n < 2 || n > 7) return;
  const Integer ligne = ligneSupprimee_;
  const TSuppressionLigneFicheCours d =
      SuppressionLigneFicheCours(n, ligne, EnConsultation(), DroitModifierCours(), n - 1 == RF_Salles,
                                 fiche->CoursProteges > 0, DroitGestionSallesCoursProteges());
  // A refusal for lack of rights is told to the user; the other outcomes that are not a removal
  // end silently below.
  if (d == TSuppressionLigneFicheCours::Refuser) {
    ServicesEdite.Information(TraduireCle("SupRessourceSuppressionImpossibleDroitUtilisateur"),
                              TraduireCle("EcrFicheCoursModificationImpossible"));
    return;
  }
  if (d != TSuppressionLigneFicheCours::Retirer) return;
  Integer rubriques[7] = {};
  for (Integer i = 0; i < 7; ++i) rubriques[i] = fiche->NombreRubriques[i];
  // The removal works on a position among all the entries, which is derived from the list, the row
  // and the counts of the seven headings.
  RetirerRessourceDesCoursSelectionnes(PositionLigneFicheCours(n, ligne, rubriques));
}

// Notes the selected rows of the list so that RestaurerSelection can select them again after a
// refresh, and counts their weeks.
void TFicheCours::SelectionChangee(TObject* sender) {
  // The old notes are dropped before the tests below, so an event from the subject's list or a
  // card without data leaves an empty selection, not the previous one.
  nonAffichable_ = false;
  ressourcesSelection_.clear();
  positionsSelection_.clear();
  compteurSemaines_ = {};
  DonneesFicheCours* fiche = Fiche();
  const Integer n = MultiListes->IndiceListe(sender);
  if (!fiche || n < 2 || n > 7) return;
  TQSMListe* l = MultiListes->Liste(n);
  std::vector<const EntreeFicheCours*> entrees;
  for (Integer i = 1; i <= l->NombreLignesSelectionnees(); ++i) {
    const EntreeFicheCours* e = NiemeEntreeDeRubrique(l->LigneSelectionnee(i) + 1, Byte(n - 1), *fiche);
    if (!e || e->Ressource == 0) continue;
    entrees.push_back(e);
    ressourcesSelection_.push_back(e->Ressource);
    positionsSelection_.push_back(PositionEntree(*fiche, e));
  }
  // The two lists are sorted separately: the resource and the position at the same index need not
  // belong to the same entry. PositionsSelectionnees().front() is therefore the smallest position.
  std::sort(ressourcesSelection_.begin(), ressourcesSelection_.end());
  std::sort(positionsSelection_.begin(), positionsSelection_.end());
  compteurSemaines_ = CompteurSemainesSelection(entrees, fiche->Cours.size() == 1);
  RemplirLigneRessource(n);
}

// Selects again, in rows that may have moved or vanished, what SelectionChangee noted. It must run
// after Remplir, which gives the lists their rows.
void TFicheCours::RestaurerSelection() {
  MultiListes->ViderSelection();
  DonneesFicheCours* fiche = Fiche();
  if (!fiche) return;
  // The entries to select again: by resource, else by position.
  std::vector<const EntreeFicheCours*> entrees;
  if (!ressourcesSelection_.empty()) {
    // One entry is taken for each resource, the first found outside the subject's heading. A
    // resource no longer on the card is passed over.
    for (Cardinal r : ressourcesSelection_)
      for (const auto& e : fiche->Entrees)
        if (e->Ressource == r && e->Rubrique != RF_Matiere) {
          entrees.push_back(e.get());
          break;
        }
  } else {
    for (Integer p : positionsSelection_)
      if (const EntreeFicheCours* e = NiemeElementListe(p, *fiche); e && e->Ressource != 0 && e->Rubrique != RF_Matiere)
        entrees.push_back(e);
  }
  // On a card of several courses a single row is selected again.
  if (fiche->Cours.size() > 1 && entrees.size() > 1) entrees.resize(1);
  Integer derniere = 0;
  for (const EntreeFicheCours* e : entrees) {
    const Integer n = e->Rubrique + 1;
    // The entry's row in its list: its rank in the heading, the heading's own first.
    const Integer rang = PositionEntree(*fiche, e) - fiche->DebutsRubriques[e->Rubrique];
    // The rank is counted from the heading's own entry: position 12 in a heading that starts at 9
    // is row 3. The heading's own entry has rank 0 and is skipped.
    if (n < 2 || n > 7 || rang < 1) continue;
    MultiListes->Liste(n)->Liste()->SelectionnerLigne(rang);
    derniere = n;
  }
  MultiListes->Invalider();
  // The notes and the week counter are rebuilt from what is really selected now, for the list of
  // the last entry selected. When nothing was found list 2 stands in, and its empty selection
  // clears the notes.
  SelectionChangee(MultiListes->Liste(derniere != 0 ? derniere : 2));
}

std::string TFicheCours::BulleLigne(Integer liste, Cardinal colonne, Cardinal ligne, std::string& nomColonne) {
  // The list number comes counted from 0 here, unlike the lists' own numbers.
  const Integer n = liste + 1;
  DonneesFicheCours* fiche = Fiche();
  if (!fiche || n < 2 || n > 7) return "";
  // The displayed column is compared by its name, as its index depends on which columns are shown.
  // Hints exist for the indicator column alone.
  if (MultiListes->Liste(n)->NomColonneAffichee(Integer(colonne)) != "2") return "";
  nomColonne = "2";
  const EntreeFicheCours* e = NiemeEntreeDeRubrique(Integer(ligne) + 1, Byte(n - 1), *fiche);
  if (!e || e->Ressource == 0) return "";
  // Why the resource is blocked at the place of a block of value zero.
  std::string texte;
  if (bloc_ && bloc_->ValeurPlace == 0) {
    const std::string cle = CleIndicationRessource(CausesEntree(*e), GenreDeRessource(e->Ressource));
    if (!cle.empty()) texte = TraduireCleFormat(cle, {LibelleEntreeFicheCours(*e)});
  }
  // The test that sets SiteSansCours in DessinerNom, so the hint can name the site of a room where
  // the row may show a marker. It goes on a second line when a blocking reason is already there.
  if (e->Rubrique == RF_Salles && SitesInstance() && SitesInstance()->SitesUtilises() && CoursSansSiteDansFiche(*fiche)) {
    if (!texte.empty()) texte += "\r\n";
    texte += TraduireCle("EcrCreatSite") + " " + NomDeSite(Cardinal(SiteDeSalleNumero(e->Ressource)));
  }
  return texte;
}

// Heading 0 is list 1 and heading 6 is list 7; a larger number gives null.
TOWKCustomList* TFicheCours::ListeDeRubrique(Byte rubrique) const {
  return rubrique < 7 ? MultiListes->Liste(rubrique + 1)->Liste() : nullptr;
}

// Notes the row asked for and lets the removal go on: the answer is true in every case, because
// rights and protections are checked later, in RetirerLigne, and the drop may end on a display
// instead.
bool TFicheCours::RequeteSuppression(TObject* sender, TListCoord cellule) {
  const Integer n = MultiListes->IndiceListe(sender);
  nonAffichable_ = false;
  listeSupprimee_ = n;
  // The row is noted as a data row, so scrolling has no effect on it; 0 stands for no row.
  ligneSupprimee_ = n >= 1 && n <= 7 ? MultiListes->Liste(n)->Liste()->LigneDonnee(cellule.Y) : 0;
  if (n < 1 || n > 7) return true;
  // The subject is marked as impossible to display, and so is a resource that the current display
  // hides. DeposerLigneFicheCours receives this mark when the row is dropped.
  if (n == 1) {
    nonAffichable_ = true;
  } else if (EntreeFicheCours* e = EntreeDeLigne(MultiListes->Liste(n)->Liste(), cellule.Y)) {
    nonAffichable_ = e->Ressource != 0 && !EstRessourceAffichee(e->Ressource);
  }
  return true;
}

std::string TFicheCours::TexteFantome(TObject* sender, Integer row) const {
  const Integer n = MultiListes->IndiceListe(sender);
  if (n < 1 || n > 7) return "";
  const EntreeFicheCours* e = EntreeDeLigne(MultiListes->Liste(n)->Liste(), row);
  return e ? LibelleEntreeFicheCours(*e) : "";
}

// `fond` is read before it is written: its incoming colour tells whether the pointer is over the
// list. The result depends on the display and on the grid under the pointer.
void TFicheCours::CouleursFantome(TObject*, TColor& fond, TColor& forme) const {
  TFantomeFicheCours f;
  // The list paints the ghost navy while the pointer is over it.
  f.SurListe = fond == clNavy;
  f.GrilleZoomAffichee = AffichageGrilleActif;
  f.PlanningHebdomadaireAffiche = AffichagePlanningHebdomadaireActif;
  f.Consultation = EnConsultation();
  TPoint ecran;
  // The open grids are searched only when the pointer is off the list. Each one's screen rectangle
  // is tested, and the loop does not stop at the first hit, so overlapping grids can set both
  // marks.
  if (!f.SurListe && GetCursorPos(ecran))
    for (TGrilleZoom* g : GrillesOuvertes()) {
      const TPoint coin = g->ClientToScreen(TPoint{0, 0});
      if (!PtInRect(TRect(coin.X, coin.Y, coin.X + g->Width(), coin.Y + g->Height()), ecran)) continue;
      if (g->Cadre() == TCadreGrille::Zoom) f.SurGrilleZoom = true;
      if (g->Cadre() == TCadreGrille::PlanningHebdomadaire) f.SurPlanningHebdomadaire = true;
    }
  fond = CouleurFantomeFicheCours(f);
  forme = clWhite;
}

// Brings the whole card in line with the current data. The order matters: the rows and captions
// first, then the visibility, then the pictures placed from it, and the measuring last. Without
// data it shows empty lists and the title for no course.
void TFicheCours::Remplir() {
  DonneesFicheCours* fiche = Fiche();
  // The week editors come back with the rows drawn next.
  for (TQSSkinCustomDomaine* d : editeurs_)
    if (d && d->Visible()) d->SetVisible(false);
  for (Integer i = 0; i < 7; ++i) {
    // The heading's own entry is not a row: 4 entries make 3 rows. A heading with no entries would
    // give -1, which is brought up to 0.
    lignes_[size_t(i)] = fiche ? std::max<Integer>(0, fiche->NombreRubriques[i] - 1) : 0;
    MultiListes->SetNombreLignes(i + 1, lignes_[size_t(i)]);
  }
  const TEnteteFicheCours e = fiche ? EnteteFicheCours(*fiche) : TEnteteFicheCours{};
  LabelTitre->SetCaption(fiche ? e.Titre : TraduireCle("SupConstAucun1") + " " + TraduireCle("SupConstCours"));
  PanelPeriode->SetCaption(e.Periode);
  PanelPeriode->SetHint(e.IndicationPeriode);
  PanelProprietesPlacement->SetCaption(e.Placement);
  // Who the alert would reach, at each redraw; none without the right.
  const bool mail = fiche && DroitEnvoiMails();
  // The recipients are filled in before the view below asks EstActivable, so that the button
  // reflects this card and not the previous one.
  if (mail) Alerte->RemplirDestinataires(*fiche);
  // The pictures shown before the header is laid out (it places the state
  // picture only when shown).
  TVueFicheCours vue;
  ReglerVueFicheCours(e,
                      {.AvecCours = fiche && !fiche->Cours.empty(),
                       .Remplacement = bloc_ && bloc_->Remplacee != 0,
                       .Mails = mail,
                       .AlerteActivable = mail && Alerte->EstActivable(),
                       .Sites = SitesInstance() != nullptr},
                      vue);
  // Visibility is applied before the pictures are placed, since PositionnerHaut looks at the state
  // picture's Visible.
  controles_.Appliquer(vue);
  AfficherImagesEntete(e, vue);
  if (!e.ImageMemo.empty()) BtnMemo->ChargerImage(e.ImageMemo);
  // The captions and row counts set above decide the widths and the minimal height, so the card is
  // measured after them.
  InitialiserTaille();
  MultiListes->Invalider();
  Invalidate();
}

void TFicheCours::AfficherImagesEntete(const TEnteteFicheCours& e, const TVueFicheCours& vue) {
  // No resource removal while a replacement is under way.
  TOWKOptions options = MultiListes->OWKOptions();
  if (bloc_ && bloc_->Remplacee != 0)
    options.Exclude(AvecSuppression);
  else
    options.Include(AvecSuppression);
  MultiListes->SetOWKOptions(options);
  // The pictures share the line of the placement label, one pixel lower.
  const Integer haut = PanelProprietesPlacement->Top() + 1, hauteur = PanelProprietesPlacement->Height();
  ChargerImage(IconeStatut, e.ImageStatut);
  IconeStatut->SetHint(e.IndicationStatut);
  // ChargerImage has just given the control its picture's size; this puts it back in a slot 13
  // wide, from which the mobility picture is placed.
  IconeStatut->SetBounds(PanelProprietesPlacement->Left(), haut, 13, hauteur);
  ChargerImage(IconeMobilite, e.ImageMobilite);
  IconeMobilite->SetHint(e.IndicationMobilite);
  IconeMobilite->SetBounds(IconeStatut->Left() + IconeStatut->Width(), haut, 13, hauteur);
  if (vue.IconeSite.Visible) {
    // The site's colour marker, after the placement label's text.
    TCanvas* c = Canvas();
    // The form's canvas measures the text, so it must first carry the label's font for the marker
    // to fall right after the words.
    c->Font()->Assign(*PanelProprietesPlacement->Font());
    const Integer gauche = PanelProprietesPlacement->Left() + c->TextWidth(e.Placement);
    TBitmap marque;
    marque.SetSize(14, hauteur);
    // The bitmap is filled with the panel's colour first, so that what the marker leaves uncovered
    // blends with the panel.
    marque.Canvas()->Brush()->SetColor(Panelnformations->Color());
    marque.Canvas()->FillRect(TRect(0, 0, 14, hauteur));
    SitesInstance()->DessinerCelluleSite(marque.Canvas(), 0, 1, 14, 11, "", true, e.Site, true);
    IconeSite->Picture()->SetGraphic(&marque);
    IconeSite->SetBounds(gauche, haut, 14, hauteur);
    IconeSite->SetHint(e.IndicationSite);
  }
  // Loaded before the centring, which needs its height. With a title at 4 and 14 high, a picture
  // 11 high gets (4 + 14 + 3) / 2 - 11 / 2 = 10 - 5 = 5, in whole numbers.
  ChargerImage(ImageEtatCours, e.ImageEtat);
  // The state picture centred on the title band, the protection mark at its top.
  ImageEtatCours->SetTop((LabelTitre->Top() + LabelTitre->Height() + 3) / 2 - ImageEtatCours->Height() / 2);
  DonneesFicheCours* fiche = Fiche();
  if (fiche && !fiche->Cours.empty()) {
    // The mark follows the end of the title, whose caption Remplir has already changed.
    ImageProtection->SetLeft(LabelTitre->Left() + LabelTitre->Width() + 2);
    ImageProtection->SetTop(ImageEtatCours->Top());
    PositionnerHaut();
  }
}

void TFicheCours::PositionnerHaut() {
  if (ImageEtatCours->Visible()) ImageEtatCours->SetLeft(1);
  // The header holds the title, two lines as high as the period's and 6 pixels of margin: a title
  // at 4 and 14 high with lines of 14 gives 52. The base class's hauteurEntete_ must follow H_,
  // which Disposer and CalculerRegion also use.
  H_ = LabelTitre->Top() + LabelTitre->Height() + 2 * PanelPeriode->Height() + 6;
  hauteurEntete_ = H_;
}

void TFicheCours::RafraichirListes() {
  MultiListes->Invalider();
  Remplir();
}

// Measures the columns and the card from the data, sets the size, then lays it out. Everything is
// computed afresh, so the card can become narrower when long names leave. It reads lignes_ and the
// captions, hence its place at the end of Remplir.
void TFicheCours::InitialiserTaille() {
  // The name column: the widest name in bold 8 points, a room with room for its site.
  largeurNom_ = LargeurNomMinimaleFicheCours;
  // The indicator column: room for the most pictures of a row.
  indicateursMax_ = 0;
  // All the entries are counted, not just the rows in view, so the column keeps its width while a
  // list scrolls.
  if (DonneesFicheCours* fiche = Fiche())
    for (const auto& e : fiche->Entrees)
      if (e->Ressource != 0 && e->Rubrique < 7)
        indicateursMax_ = std::max<Integer>(indicateursMax_, Integer(IndicateursEntree(*e, *fiche).size()));
  if (DonneesFicheCours* fiche = Fiche()) {
    TCanvas* c = Canvas();
    c->Font()->SetName("Arial");
    c->Font()->SetSize(8);
    c->Font()->SetStyle(TFontStyles{fsBold});
    // The names are measured in bold, the wider style most rows are drawn in, with 8 pixels of
    // margin and 15 more for a room's marker: a room name of 100 pixels asks for 123.
    for (const auto& e : fiche->Entrees)
      if (e->Ressource != 0)
        largeurNom_ = std::max(largeurNom_, c->TextWidth(LibelleEntreeFicheCours(*e)) + 8 +
                                                (e->Rubrique == RF_Salles ? 15 : 0));
  }
  TMesuresFicheCours m;
  m.LargeurNom = largeurNom_;
  m.LargeurIndicateurs = LargeurIndicateursFicheCours(bloc_.has_value(), indicateursMax_);
  m.LargeurSemaines = LargeurSemaines;
  m.LargeurDerniere = LargeurDerniere;
  m.Agrandie = agrandie_;
  {
    TCanvas* c = Canvas();
    // The bold left by the names is taken off before the two information lines are measured.
    c->Font()->SetStyle(TFontStyles{});
    m.LargeurLibelleInfo =
        std::max(c->TextWidth(PanelPeriode->Caption()), c->TextWidth(PanelProprietesPlacement->Caption())) + 10;
  }
  largeur_ = LargeurClientFicheCours(m);
  MultiListes->SetLargeurColonne(2, m.LargeurIndicateurs);
  // The name column is sized from the card's width before the scroll bar is added below, so the
  // added pixels stay free for the bar.
  MultiListes->SetLargeurColonne(1, LargeurNomDansFicheCours(m, largeur_));
  // A list of three resources or more scrolls: the card widens by its
  // scroll bar, which would else cover the counts of its column 2 (a card
  // of all the courses showed "2" for 27 rooms).
  if (std::any_of(lignes_.begin(), lignes_.end(), [](Integer n) { return n >= 3; }))
    largeur_ += MultiListes->LargeurAscenseur();
  // The header's height is settled before the minimal height, which includes it.
  PositionnerHaut();
  const Integer hauteurFermer = BoutonFermer->Height();
  // The lists' rows counted with their title row: a list with one resource
  // shows two rows.
  std::array<Integer, 7> rangees{};
  for (std::size_t i = 0; i < rangees.size(); ++i) rangees[i] = lignes_[i] + MultiListes->Liste(Integer(i) + 1)->Liste()->FixedRows();
  hauteurMinimale_ = HauteurMinimaleFicheCours(
      rangees, [this](Integer liste, Integer n) { return TQSMultiListes::HauteurLignes(MultiListes->Liste(liste), n); },
      H_, imagePoignee_ ? imagePoignee_->Height() : HauteurPoigneeDefaut, hauteurFermer);
  // Setting the size can call Resize, which compares it with largeur_ and hauteurMinimale_; both
  // must therefore hold their new values by now.
  SetClientWidth(largeur_);
  // The height only grows here, so a card the user has pulled taller keeps its height.
  if (ClientHeight() < hauteurMinimale_) SetClientHeight(hauteurMinimale_);
  // Called outright, because an unchanged size would bring no Resize while the header or the
  // columns may have changed.
  Disposer();
}

// Holds the width to the computed one and the height to at least the minimum, whatever the user
// drags.
void TFicheCours::Resize() {
  TQSSkinFormRubrique::Resize();
  // Sizes can be set before the constructor has made the lists, and there is nothing to lay out
  // then.
  if (!MultiListes) return;
  if (largeur_ > 0 && (ClientWidth() != largeur_ || ClientHeight() < hauteurMinimale_)) {
    const TSize s = RedimensionnementFicheCours({ClientWidth(), ClientHeight()}, largeur_, hauteurMinimale_);
    SetClientWidth(s.cx);
    SetClientHeight(s.cy);
    // The corrected size comes back through Resize, and that pass does the layout.
    return;
  }
  Disposer();
}

// Places everything from the card's present size and H_, without measuring: InitialiserTaille or
// Resize has settled the size before.
void TFicheCours::Disposer() {
  const Integer R = RayonFicheCours, B = 0;
  const Integer semaines = agrandie_ ? LargeurSemaines : 0;
  // The grip centred under the lists (the week column left out), 2 pixels above the bottom.
  const Integer lp = imagePoignee_ ? imagePoignee_->Width() : 0;
  const Integer hp = imagePoignee_ ? imagePoignee_->Height() : HauteurPoigneeDefaut;
  // A widened card of 643 pixels with a grip of 40 puts it at (643 - 423 - 40) / 2 = 90, the same
  // place as on the narrow card of 220.
  const Integer gauchePoignee = (ClientWidth() - semaines - lp) / 2;
  poignee_ = TRect(gauchePoignee, ClientHeight() - 2 - hp, gauchePoignee + lp, ClientHeight() - 2);
  // The lists stop above the grip. The floor of 0 keeps a very small card from giving a negative
  // size.
  MultiListes->SetBounds(R + B + 5, H_, std::max<Integer>(0, Width() - 2 * (R + B) - 10),
                         std::max<Integer>(0, Height() - H_ - hp - 2));
  const Integer basTitre = LabelTitre->Top() + LabelTitre->Height();
  Panelnformations->SetBounds(LabelTitre->Left(), basTitre + 3, std::max<Integer>(0, MultiListes->Width() - semaines),
                              std::max<Integer>(0, H_ - basTitre - 5));
  // The close button at the top right of the card's outer size, left of the
  // week column when the card is widened; the buttons left of it and the one
  // under it follow it.
  const Integer droiteFermer = Width() - 2 - (agrandie_ ? LargeurSemaines + 1 : 0);
  // The buttons are placed from right to left, each from the Left of the one before, so this order
  // must be kept. A hidden mail button still takes its place, and the legend's button does not
  // jump when it appears.
  BoutonFermer->SetBounds(droiteFermer - BoutonFermer->Width(), 1, BoutonFermer->Width(), BoutonFermer->Height());
  BtnMemo->SetBounds(BoutonFermer->Left() - BtnMemo->Width() - 3, 1, BtnMemo->Width(), BtnMemo->Height());
  BtnEnvoyerMail->SetBounds(BtnMemo->Left() - BtnEnvoyerMail->Width() - 3, 1, BtnEnvoyerMail->Width(),
                            BtnEnvoyerMail->Height());
  BtnLegende->SetBounds(BtnEnvoyerMail->Left() - BtnLegende->Width() - 3, 1, BtnLegende->Width(), BtnLegende->Height());
  BtnEtendre->SetBounds(BoutonFermer->Left(), BoutonFermer->Top() + BoutonFermer->Height() + 3, BtnEtendre->Width(),
                        BtnEtendre->Height());
  // Last, as the outline depends on where the lists now stand.
  CalculerRegion();
}

// Cuts the window to the outline given by RegionFicheCours: a polygon, less two notches, plus a
// rounded rectangle. It needs the window's handle and does nothing before there is one.
void TFicheCours::CalculerRegion() {
  if (!HandleAllocated() || !MultiListes) return;
  const TRegionFicheCours r =
      RegionFicheCours(Width(), Height(), H_, RayonFicheCours, 0, LargeurSemaines, agrandie_,
                       MultiListes->Liste(1)->Top(), MultiListes->Liste(NombreListesFicheCours)->Top());
  auto cercle = [&r](TPoint c) { return TRegionData::FromEllipse(TRect(c.X - r.Rayon, c.Y - r.Rayon, c.X + r.Rayon, c.Y + r.Rayon)); };
  TRegionData region = TRegionData::FromPolygon(r.Polygone.data(), Integer(r.Polygone.size()), WINDING);
  region = region.Subtracted(cercle(r.Centre1));
  region = region.Subtracted(cercle(r.Centre2).Subtracted(TRegionData::FromRect(r.HorsCercle2)));
  // Joined after the notches are cut, so the circles take nothing from the rounded rectangle. The
  // corners are given by their diameter, hence twice the radius.
  region = region.United(TRegionData::FromRoundRect(r.Arrondi, 2 * r.Rayon, 2 * r.Rayon));
  // The system owns the region once it is set, so it is not deleted here.
  SetWindowRgn(Handle(), CreateRegionFrom(region), true);
}

void TFicheCours::BasculerAgrandissement() {
  // Changed first: the measuring and the layout below both read it.
  agrandie_ = !agrandie_;
  BtnEtendre->ChargerImage(agrandie_ ? "FicheCoursReduction" : "FicheCoursAgrandissement");
  BtnEtendre->SetHint(TraduireCle(agrandie_ ? "EcrFicheCoursReduireFiche" : "SupConstEtendre_la_fiche3"));
  MultiListes->SetColonneAffichee("3", agrandie_);
  // The week editors sit in the column that has just been hidden, so they must not stay on the
  // narrow card.
  if (!agrandie_)
    for (TQSSkinCustomDomaine* d : editeurs_)
      if (d) d->SetVisible(false);
  InitialiserTaille();
  if (!agrandie_ && Screen) {
    // The left edge is checked with the reduced bounds, which InitialiserTaille has just set.
    const TRect bornes(Left(), Top(), Left() + Width(), Top() + Height());
    SetLeft(GarderGaucheSurMoniteur(Left(), Screen->MonitorFromRect(bornes).BoundsRect));
  }
  RafraichirListes();
}

// Takes its own copy of the block, or forgets it on null when the move ends. The colours, hints,
// indicators and column width depend on it, so the whole card is refreshed.
void TFicheCours::SetBlocDeplacement(const TBlocDeplaceFiche* bloc) {
  if (bloc)
    bloc_ = *bloc;
  else
    bloc_.reset();
  indicateursMax_ = 0;
  RafraichirListes();
}

// Without a block there are no causes. The subject's row stands for the course itself and gets the
// course's causes; the other rows get those of their resource.
Cardinal TFicheCours::CausesEntree(const EntreeFicheCours& e) const {
  if (!bloc_) return 0;
  if (e.Rubrique == RF_Matiere) return CausesCoursBlocDeplace(*bloc_);
  return CausesRessourceBlocDeplace(*bloc_, e.Ressource);
}

// --- the module's card --------------------------------------------------------------------

TFicheCours* FicheCoursFenetre() { return carte; }

void LegendeFicheCoursFermee() {
  if (carte) carte->LegendeFermee();
}

bool FicheCoursVisible() { return carte && carte->Visible(); }

// Opens the card near `ancre` without covering it. `fiche` only tells whether there is a course to
// show: Remplir reads the current course data itself. An empty card is hidden or shown empty
// according to `masquerSiVide`.
void OuvrirFicheCoursPres(DonneesFicheCours* fiche, bool masquerSiVide, const TRect& ancre) {
  const bool vide = !fiche || fiche->Cours.empty();
  if (vide && masquerSiVide) {
    MasquerFicheCours();
    return;
  }
  // Noted before the card is made, because the first placing further down needs to know it.
  const bool premiere = !carte;
  if (!carte) {
    carte = NewForm<TFicheCours>(Application);
    AppliquerDonneesSkin(carte, 3);
  }
  // The caller's current course and resource are given back.
  TGardeCours gardeCours;
  TGardeRessourceCours gardeRessource;
  carte->Remplir();
  // The rows must exist before they can be selected again, so this follows Remplir.
  carte->RestaurerSelection();
  // The card shows beside the screen the user works in and leaves it the
  // focus: it takes the focus only when clicked. While the program is
  // inactive the card keeps its visibility: it shows when the program comes
  // back if it was shown when it left.
  if (!applicationInactive && !carte->Visible()) ShowWindow(carte->Handle(), SW_SHOWNOACTIVATE);
  // The initial place is computed once, from the main window and its frames. Later openings start
  // from where the user left the card.
  if (premiere && Application->MainForm()) {
    const TRect principale = Application->MainForm()->BoundsRect();
    const TRect travail = Screen ? Screen->MonitorFromRect(principale).WorkareaRect : TRect();
    const TPoint p = PositionInitialeFicheCours(principale, {carte->Width(), carte->Height()},
                                                RectangleEcranCadreDetail(), RectangleEcranListe(), travail);
    carte->SetBounds(p.X, p.Y, carte->Width(), carte->Height());
  }
  TRect bornes = carte->BoundsRect();
  // First moved sideways off the anchor, then brought back onto the monitor. The second step has
  // the last word, so the card stays on the screen even where the two disagree.
  carte->SetLeft(EviterRectangleFicheCours(bornes, ancre, carte->Agrandie()));
  // Whole on its monitor, whatever moved it there.
  if (Screen) {
    // Read again, as the left edge may just have changed.
    bornes = carte->BoundsRect();
    const TPoint p = GarderFicheSurEcran(bornes, Screen->MonitorFromRect(bornes).WorkareaRect);
    if (p.X != bornes.Left || p.Y != bornes.Top) carte->SetBounds(p.X, p.Y, carte->Width(), carte->Height());
  }
  carte->Invalidate();
}

void MasquerFicheCours() {
  // A card hidden on request must not come back when the program is activated again.
  cacheeInactive = false;
  if (carte) carte->Hide();
}

void FicheCoursApplicationDesactivee() {
  applicationInactive = true;
  if (!carte || !carte->Visible()) return;
  cacheeInactive = true;
  // Hidden directly and not through MasquerFicheCours, which would clear the flag just set and
  // leave the card hidden for good.
  carte->Hide();
}

void FicheCoursApplicationActivee() {
  applicationInactive = false;
  if (!cacheeInactive) return;
  // The flag is used up even when the card is not shown again below, so a card whose courses have
  // gone meanwhile stays hidden at later activations too.
  cacheeInactive = false;
  DonneesFicheCours* fiche = DonneesFicheCoursCourante();
  if (!carte || !fiche || fiche->Cours.empty()) return;
  // The window the user came back to keeps the focus.
  ShowWindow(carte->Handle(), SW_SHOWNOACTIVATE);
}

// The course list always shows courses. With another list the display decides: "SERVICE" gives
// true, a key outside the five gives false.
bool AffichageMontreCours(Integer typeListe, const std::string& cleAffichage) {
  if (typeListe == TypeListeCours) return true;
  for (const char* cle : {"GRILLEOWK", "COURSRESSOURCE", "SERVICE", "PLANNINGJOUR", "PLANNINGHEBDO"})
    if (cleAffichage == cle) return true;
  return false;
}

// Shows a card that already exists and never creates one: with no card, a disabled one, a display
// without courses or no course, nothing happens.
void ReafficherFicheCours() {
  if (!carte || !carte->Enabled()) return;
  if (!AffichageMontreCours(TypeListeCourante, CleAffichageCourant())) return;
  DonneesFicheCours* fiche = DonneesFicheCoursCourante();
  if (!fiche || fiche->Cours.empty()) return;
  OuvrirFicheCours(fiche, true);
}

// Refreshes the card without showing or moving it. The rows are deselected even when there is no
// course left, but the old contents stay in that case.
void ActualiserFicheCours(DonneesFicheCours* fiche) {
  if (!carte) return;
  carte->MultiListes->ViderSelection();
  if (!fiche || fiche->Cours.empty()) return;
  carte->Remplir();
  carte->RestaurerSelection();
}

void LibererFicheCours() {
  applicationInactive = cacheeInactive = false;
  if (!carte) return;
  TFicheCours* f = carte;
  // Forgotten before it is freed, so that hooks called during its destruction find no card.
  carte = nullptr;
  f->Free();
}

// Fills the service hooks and the application's activation events. The hooks can be called before
// a card exists, so those that touch it test `carte` or go through functions that do.
void InstallerFicheCours() {
  ServicesHotesAffichage.OuvrirFicheCours = [](Cardinal, Integer) {
    OuvrirFicheCours(DonneesFicheCoursCourante(), true);
  };
  ServicesHotesAffichage.MasquerFicheCours = MasquerFicheCours;
  ServicesHotesAffichage.AfficherFicheCoursPres = [](const TRect& ecran) {
    OuvrirFicheCoursPres(DonneesFicheCoursCourante(), true, ecran);
  };
  ServicesCadreZoom.AfficherFicheCours = [] { OuvrirFicheCours(DonneesFicheCoursCourante(), true); };
  ServicesCadreZoom.MasquerFicheCours = MasquerFicheCours;
  ServicesDeplacement.RemplirListesFicheCours = [] {
    if (carte) carte->RafraichirListes();
  };
  // The block shown on a grid, and the check of a replacement's drop.
  ServicesDeplacement.BlocDeplacementFiche = [](const TBlocDeplaceFiche* b) {
    if (carte) carte->SetBlocDeplacement(b);
  };
  ServicesDeplacement.VerifierRemplacement = VerifierRemplacementCours;
  ServicesDeplacement.SuivreFicheDansListes = [](bool parties, bool classes, bool groupes) {
    if (DonneesFicheCours* k = DonneesFicheCoursCourante())
      DeselectionnerRessourcesHorsFiche(*k, TLiensFicheCoursCoupes{parties, classes, groupes});
  };
  ServicesEditeursSemaines.FicheCoursVisible = FicheCoursVisible;
  // The entry of the card's selected resource row.
  ServicesEditeursSemaines.PositionRessourceCourante = []() -> Integer {
    // The positions are sorted, so this is the first of the selected rows on the card; 0 means
    // that no row is selected.
    return carte && !carte->PositionsSelectionnees().empty() ? carte->PositionsSelectionnees().front() : 0;
  };
  ServicesEdite.RouvrirFicheCours = [] { OuvrirFicheCours(DonneesFicheCoursCourante(), true); };
  // The creation and extraction screens refresh their own lists.
  ServicesEdite.RafraichirEcran = [] {
    if (UsageListesFiche() == MEC_Fiche) ActualiserFicheCours(DonneesFicheCoursCourante());
  };
  // The card editing's questions and refusals in the message box.
  ServicesEdite.Question = [](const std::string& texte) { return DemanderCours(texte); };
  ServicesEdite.Information = [](const std::string& texte, const std::string& titre) {
    AfficherMessageHook(8, texte, titre, MB_Ok);
  };
  // The card leaves the screen with the program and comes back with it.
  Application->OnDeactivate = [](TObject*) { FicheCoursApplicationDesactivee(); };
  Application->OnActivate = [](TObject*) { FicheCoursApplicationActivee(); };
}

// Undoes InstallerFicheCours hook by hook; one added there must be cleared here too, or it would
// still be called after the card's module has been put away.
void DesinstallerFicheCours() {
  LibererFicheCours();
  ServicesHotesAffichage.OuvrirFicheCours = nullptr;
  ServicesHotesAffichage.MasquerFicheCours = nullptr;
  ServicesHotesAffichage.AfficherFicheCoursPres = nullptr;
  ServicesCadreZoom.AfficherFicheCours = nullptr;
  ServicesCadreZoom.MasquerFicheCours = nullptr;
  ServicesDeplacement.RemplirListesFicheCours = nullptr;
  ServicesDeplacement.BlocDeplacementFiche = nullptr;
  ServicesDeplacement.VerifierRemplacement = nullptr;
  ServicesDeplacement.SuivreFicheDansListes = nullptr;
  ServicesEditeursSemaines.FicheCoursVisible = nullptr;
  ServicesEditeursSemaines.PositionRessourceCourante = nullptr;
  ServicesEdite.RouvrirFicheCours = nullptr;
  ServicesEdite.RafraichirEcran = nullptr;
  ServicesEdite.Question = nullptr;
  ServicesEdite.Information = nullptr;
  Application->OnDeactivate = nullptr;
  Application->OnActivate = nullptr;
}
