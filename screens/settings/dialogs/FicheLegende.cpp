/*
 * Builds the legend window from tables of control lines and keeps the single live instance in the
 * file-level pointer legende. Construire makes the panels first, then runs the kLegende table
 * through TControlesLegende, whose creators remember the last mark made so that the next line can
 * be placed after it. Table order is therefore layout order: moving a line changes what its
 * neighbours are placed against. Pictures are owned by the form's images_ list, not by the
 * builder, which lives only during Construire. MontrerLegende, CacherLegende, DoClose and the
 * destructor share the pointer and each keep it from outliving the window.
 */
#include "screens/settings/dialogs/FicheLegende.h"

#include <string>

#include "data/resources/SupParametres.h"
#include "framework/Traduction.h"
#include "platform/qt/Bitmaps.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "screens/courses/EcrFicheCours.h"
#include "ui/controls/ImagesRessources.h"
#include "ui/controls/QSPNGImage.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "viewmodel/settings/PlacementFenetres.h"

namespace {

constexpr Integer LargeurClient = 329;
constexpr Integer HauteurClient = 323;
// Left edge of the second column, for rows that hold two marks side by side.
constexpr Integer ColonneDroite = 136;
// Default side of a picture, used when its line gives no width.
constexpr Integer CoteImage = 12;
constexpr Integer CoteVerrou = 10;
constexpr Integer LargeurPastille = 14, HauteurPastille = 15;
// The wish and unavailability colours of the availabilities.
constexpr Integer CouleurVoeu = 0x008000;
constexpr Integer CouleurIndisponibilite = 0x0000FF;

// The legend's own lines build in the legend's panel, which owns them, and
// are placed after the mark made before them when their X says so.
class TControlesLegende : public TControlesNommes {
 public:
  // The panel is passed to the base as owner of the controls; the picture list is the form's own,
  // taken by reference.
  TControlesLegende(TPanel* legende, std::vector<std::unique_ptr<TGraphic>>& images)
      : TControlesNommes(legende), Images(images) {}
  // A reference, so the pictures loaded while building stay alive with the form once this builder
  // is destroyed.
  std::vector<std::unique_ptr<TGraphic>>& Images;
  TControl* Precedent = nullptr;  // the last swatch, text or picture made
};

// A line's X for what follows the mark made before it: a colour swatch or a
// text, a picture, a picture touching it.
constexpr Integer kApresEtiquette = -1 - ML_Etiquette, kApresImage = -1 - ML_Image, kAccolee = -1 - ML_Accolee;

// Placed at the line's X, or after the mark made before it; noted as the
// mark of what follows.
void Placer(TControlesNommes& f, const TDescriptionControle& d, TControl* c) {
  // The cast holds because the creators calling this are used only by kLegende, which is built
  // through a TControlesLegende.
  auto& legende = static_cast<TControlesLegende&>(f);
  TControl* marque = legende.Precedent;
  // A negative X carries a spacing kind coded as -1 - kind, and the same formula decodes it: a
  // kind of 2 is written -3, and -1 - (-3) gives 2 again. Zero and above is a plain left edge,
  // which is why the code starts at -1. The mark's width is read here, so its caption or size must
  // already be set.
  c->SetLeft(d.X >= 0 || !marque ? d.X : GaucheApres(marque->Left(), marque->Width(), TMarqueLegende(-1 - d.X)));
  c->SetTop(d.Y);
  // Set last, since the line above still needs the former mark.
  legende.Precedent = c;
}

// A text in Arial, black on the panel; Option bits: a heading (larger, bold
// and underlined), red, bold, written after a blank, wrapped in the line's
// bounds.
enum : Integer { kTitre = 1, kRouge = 2, kGras = 4, kApresBlanc = 8, kEnveloppe = 16 };
// Makes the label and its font, then places and names it. The text itself is not set here;
// FinirTexte completes what depends on it.
TControl* CreerTexte(TControlesNommes& f, const TDescriptionControle& d, TWinControl* parent) {
  auto* l = new TLabel(f.Proprietaire());
  l->SetParent(parent);
  l->Font()->SetName("Arial");
  l->Font()->SetHeight(d.Option & kTitre ? -11 : -9);
  l->Font()->SetColor(d.Option & kRouge ? clRed : clBlack);
  // The two style tests each replace the whole style set, so kGras would drop a heading's
  // underline; the table never combines them.
  if (d.Option & kTitre) l->Font()->SetStyle(TFontStyles{fsBold, fsUnderline});
  if (d.Option & kGras) l->Font()->SetStyle(TFontStyles{fsBold});
  l->SetTransparent(true);
  Placer(f, d, l);
  // Ties the label to the form member its line names, so that Construire can reach it by that
  // member later.
  f.Nommer(d.Nom, l);
  return l;
}
// Runs once the label has its caption, which it reads and extends.
void FinirTexte(TControl* c, const TDescriptionControle& d) {
  auto* l = static_cast<TLabel*>(c);
  // The blank is part of the text, so it leaves a gap between the picture before it and the first
  // word.
  if (d.Option & kApresBlanc) l->SetCaption(" " + l->Caption());
  if (d.Option & kEnveloppe) {
    // Automatic sizing goes off before the bounds are set, otherwise the label would fit itself to
    // its text and lose the width it must wrap in.
    l->SetAutoSize(false);
    l->SetWordWrap(true);
    l->SetBounds(d.X, d.Y, d.L, d.H);
  }
}

// A colour swatch of the colour Option, at its line's bounds.
TControl* CreerPastille(TControlesNommes& f, const TDescriptionControle& d, TWinControl* parent) {
  // Goes through the general placing helper rather than Placer, so a swatch needs a real left edge
  // in its line, not one of the kApres codes.
  auto* s = PlacerControle<TPanel>(f, d, parent);
  s->SetBevelOuter(bvNone);
  s->SetCaption("");
  s->SetColor(TColor(d.Option));
  // Placer is not called for a swatch, so the mark is noted here; without it the explanation would
  // be placed after an older control.
  static_cast<TControlesLegende&>(f).Precedent = s;
  return s;
}

// The program's picture of the line's key, square (CoteImage unless the
// line gives its side).
TControl* CreerImage(TControlesNommes& f, const TDescriptionControle& d, TWinControl* parent) {
  // The line's name serves twice: as the key of the picture to load and as the name the control is
  // registered under.
  auto& legende = static_cast<TControlesLegende&>(f);
  auto* i = new TImage(f.Proprietaire());
  i->SetParent(parent);
  // The form's list owns the picture and the image control is handed a bare pointer, so the list
  // must keep it as long as the control may draw it.
  legende.Images.emplace_back(ChargerImageRessource(TQSPngObject::StaticClass(), d.Nom.Texte));
  i->Picture()->SetGraphic(legende.Images.back().get());
  // Lock and dot lines give 10 and the others nothing, which falls back to 12.
  const Integer cote = d.L > 0 ? d.L : CoteImage;
  // The size is set before Placer and stays fixed, so the next line can be measured from this
  // picture's right edge.
  i->SetWidth(cote);
  i->SetHeight(cote);
  Placer(f, d, i);
  f.Nommer(d.Nom, i);
  return i;
}

// The only one of the three kinds with a finishing step, since a blank or a wrap depends on the
// caption.
const TGenreControle Texte{&CreerTexte, &FinirTexte};
const TGenreControle Pastille{&CreerPastille};
const TGenreControle ImageLegende{&CreerImage};
constexpr TGenre kTexte = &Texte, kPastille = &Pastille, kImageLegende = &ImageLegende;

// Conditions matched against a line's Si field. Exactly one is passed to the builder, so one of
// the two LabelEffectif lines is made and the member is bound once.
constexpr Cardinal kSiEffectifs = 1, kSiSansEffectifs = 2;

// The window's panel and the legend's white one in it.
const TDescriptionControle kPanneaux[] = {
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFicheLegende, PanelPrincipal)), .Option = 1, .Aligne = alClient},
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFicheLegende, PanelLegende)), .Parent = "PanelPrincipal", .Option = 1,
     .Aligne = alClient},
};

// The legend: each mark and its explanation after it; the pictures named
// by their keys.
const TDescriptionControle kLegende[] = {
    // The subject's marks.
    {.Genre = kTexte, .X = 3, .Y = 3, .Legende = "SupConstMatiere7", .Option = kTitre},
    {.Genre = kPastille, .X = 3, .Y = 18, .L = LargeurPastille, .H = HauteurPastille, .Option = CouleurVoeu},
    {.Genre = kTexte, .X = kApresEtiquette, .Y = 18, .Legende = "EcrFicheCoursVoeuCours"},
    {.Genre = kPastille, .X = ColonneDroite, .Y = 18, .L = LargeurPastille, .H = HauteurPastille,
     .Option = CouleurIndisponibilite},
    {.Genre = kTexte, .X = kApresEtiquette, .Y = 18, .Legende = "EcrFicheCoursIndispoCours"},
    {.Genre = kImageLegende, .Nom = SansNom("JoursFeries"), .X = 3, .Y = 34},
    {.Genre = kTexte, .X = kApresImage, .Y = 34, .Legende = "EcrFicheCoursJoursFeries"},

    // The resources' marks.
    {.Genre = kTexte, .X = 3, .Y = 50, .Legende = "SupConstRessources10", .Option = kTitre},
    {.Genre = kTexte, .X = 3, .Y = 65, .Legende = "EcrFicheCoursRessourceRouge", .Option = kRouge},
    {.Genre = kTexte, .X = kApresEtiquette, .Y = 65, .Legende = "EcrFicheCoursRessourceRougeInfo"},
    {.Genre = kTexte, .Nom = SansNom(Q_MEMBRE(TFicheLegende, LabelRessourceVerrouilleeRouge)), .X = 3, .Y = 79,
     .Legende = "EcrFicheCoursRessourceRouge", .Option = kRouge},
    {.Genre = kTexte, .Nom = SansNom(Q_MEMBRE(TFicheLegende, LabelLegendePlus1)), .X = kApresEtiquette, .Y = 79,
     .Texte = "+"},
    {.Genre = kImageLegende,
     .Nom = SansNom(Q_MEMBRE_NOMME(TFicheLegende, ImageRessourceVerrouillee, "VerrouRougePetit")),
     .X = kApresEtiquette, .Y = 80, .L = CoteVerrou},
    {.Genre = kImageLegende,
     .Nom = SansNom(Q_MEMBRE_NOMME(TFicheLegende, ImageRessourceVerrouilleeSouple, "VerrouVertPetit")), .X = kAccolee,
     .Y = 80, .L = CoteVerrou},
    {.Genre = kTexte, .Nom = SansNom(Q_MEMBRE(TFicheLegende, LabelRessourceVerrouilleeRougeInfo)),
     .X = kApresEtiquette, .Y = 79, .Legende = "EcrFicheCoursRessourceVerrouilleeRougeInfo", .Option = kApresBlanc},
    {.Genre = kTexte, .Nom = SansNom(Q_MEMBRE(TFicheLegende, LabelRessourceProtegeeRouge)), .X = 3, .Y = 93,
     .Legende = "EcrFicheCoursRessourceRouge", .Option = kRouge},
    {.Genre = kTexte, .Nom = SansNom(Q_MEMBRE(TFicheLegende, LabelLegendePlus2)), .X = kApresEtiquette, .Y = 93,
     .Texte = "+"},
    {.Genre = kImageLegende,
     .Nom = SansNom(Q_MEMBRE_NOMME(TFicheLegende, ImageRessourceProtegee, "PointRougeEnRelief")), .X = kApresEtiquette,
     .Y = 94, .L = CoteVerrou},
    {.Genre = kTexte, .Nom = SansNom(Q_MEMBRE(TFicheLegende, LabelRessourceProtegeeRougeInfo)), .X = kApresEtiquette,
     .Y = 93, .Legende = "EcrFicheCoursRessourceProtegeeRougeInfo", .Option = kApresBlanc},
    {.Genre = kPastille, .X = 3, .Y = 107, .L = LargeurPastille, .H = HauteurPastille, .Option = CouleurVoeu},
    {.Genre = kTexte, .X = kApresEtiquette, .Y = 107, .Legende = "EcrFicheCoursVoeuRessource"},
    {.Genre = kPastille, .X = ColonneDroite, .Y = 107, .L = LargeurPastille, .H = HauteurPastille,
     .Option = CouleurIndisponibilite},
    {.Genre = kTexte, .X = kApresEtiquette, .Y = 107, .Legende = "EcrFicheCoursIndispoRessource"},
    {.Genre = kImageLegende, .Nom = SansNom("PauseDejeuner"), .X = 3, .Y = 123},
    {.Genre = kTexte, .X = kApresImage, .Y = 123, .Legende = "SupConstPause_déjeuner3"},
    {.Genre = kImageLegende, .Nom = SansNom("Intercours"), .X = ColonneDroite, .Y = 123},
    {.Genre = kTexte, .X = kApresImage, .Y = 123, .Legende = "EcrFicheCoursIntercours"},
    {.Genre = kImageLegende, .Nom = SansNom("IncompatibiliteMatiere"), .X = 3, .Y = 139},
    {.Genre = kTexte, .Nom = SansNom(Q_MEMBRE(TFicheLegende, LabelIncompatibiliteMatiereInfo)), .X = kApresImage,
     .Y = 139, .Legende = "EcrFicheCoursIncompatibiliteMatiere"},
    {.Genre = kImageLegende, .Nom = SansNom("IncompatibiliteSite"), .X = ColonneDroite, .Y = 139},
    {.Genre = kTexte, .X = kApresImage, .Y = 139, .Legende = "EcrFicheCoursIncompatibiliteSite"},
    {.Genre = kTexte, .X = 3, .Y = 156, .Legende = "EcrFicheCoursMHRessource"},
    {.Genre = kImageLegende, .Nom = SansNom("MaximumHoraireRessourceJour"), .X = kApresEtiquette, .Y = 156},
    {.Genre = kTexte, .X = kApresImage, .Y = 156, .Legende = "EcrFicheCoursParJour"},
    {.Genre = kImageLegende, .Nom = SansNom("MaximumHoraireRessourceHebdo"), .X = kApresImage, .Y = 156},
    {.Genre = kTexte, .X = kApresImage, .Y = 156, .Legende = "EcrFicheCoursParSemaine"},
    {.Genre = kTexte, .X = 3, .Y = 172, .Legende = "EcrFicheCoursMHMatiere"},
    {.Genre = kImageLegende, .Nom = SansNom("MaximumHoraireMatiereJour"), .X = kApresEtiquette, .Y = 172},
    {.Genre = kTexte, .X = kApresImage, .Y = 172, .Legende = "EcrFicheCoursParJour"},
    {.Genre = kImageLegende, .Nom = SansNom("MaximumHoraireMatiereHebdo"), .X = kApresImage, .Y = 172},
    {.Genre = kTexte, .X = kApresImage, .Y = 172, .Legende = "EcrFicheCoursParSemaine"},
    // The capacity and room group rows line up with the picture rows above
    // (Construire).
    {.Genre = kTexte, .X = 3, .Y = 188, .Texte = "<", .Option = kRouge | kGras},
    {.Genre = kTexte, .Nom = SansNom(Q_MEMBRE(TFicheLegende, LabelLegendeCapaciteSalleInsuffisanteInfo)), .Y = 188,
     .Legende = "EcrFicheCoursCapaciteSalleInsuffisanteInfo"},
    {.Genre = kTexte, .X = 3, .Y = 200, .Texte = "G", .Option = kGras},
    {.Genre = kTexte, .Nom = SansNom(Q_MEMBRE(TFicheLegende, LabelLegendeGroupeDeSalle)), .Y = 200,
     .Legende = "EcrFicheCoursLegendeGroupeSalle"},

    // Headcounts: the text of the base's way of counting.
    {.Genre = kTexte, .X = 3, .Y = 214, .Legende = "EcrFicheCoursEffectifLegende", .Option = kTitre},
    {.Genre = kTexte, .Nom = SansNom(Q_MEMBRE(TFicheLegende, LabelEffectif)), .X = 3, .Y = 229, .L = 278, .H = 26,
     .Legende = "EcrParametrePreferencesGeneralesAffichageDetailsEffectifs2", .Option = kEnveloppe, .Si = kSiEffectifs},
    {.Genre = kTexte, .Nom = SansNom(Q_MEMBRE(TFicheLegende, LabelEffectif)), .X = 3, .Y = 229, .L = 278, .H = 26,
     .Legende = "EcrParametrePreferencesGeneralesAffichageDetailsEffectifs", .Option = kEnveloppe,
     .Si = kSiSansEffectifs},

    // The site: its colour marked by an upward triangle on the card (drawn
    // by Construire), its explanation placed after it.
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFicheLegende, PanelLegendeSite)), .Y = 255, .L = 281, .H = 60,
     .Option = 3},
    {.Genre = kTexte, .Parent = "PanelLegendeSite", .X = 3, .Legende = "EcrFicheCoursSiteLegende", .Option = kTitre},
    {.Genre = kTexte, .Parent = "PanelLegendeSite", .X = 3, .Y = 14, .L = 278, .H = 24,
     .Legende = "EcrFicheCoursSiteLegendeDetails", .Option = kEnveloppe},
    {.Genre = kTexte, .Nom = SansNom("LabelSite"), .Parent = "PanelLegendeSite", .Y = 38,
     .Legende = "EcrFicheCoursSiteLegendeDetails2"},
    {.Genre = kImage, .Nom = SansNom(Q_MEMBRE(TFicheLegende, Panel1)), .Parent = "PanelLegendeSite", .X = 3, .Y = 40,
     .L = CoteVerrou, .H = CoteVerrou},
};

// Does not own the window: it is made with the application as owner. Null means no legend is live,
// and the next MontrerLegende makes one.
TFicheLegende* legende = nullptr;

}  // namespace

TFicheLegende::TFicheLegende(TComponent* owner) : TQSSkinFormArrondie(owner) {
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  SetFormStyle(fsStayOnTop);
  // Keeps the position that MontrerLegende sets, instead of one chosen when the window is shown.
  SetPosition(poDesigned);
  SetCaption(TraduireCle("EcrFicheCoursLegendeTitre"));
  SetClientWidth(LargeurClient);
  SetClientHeight(HauteurClient);
  // Comes after the client size, which the panels aligned to the whole client area take up.
  Construire();
}

TFicheLegende::~TFicheLegende() {
  // Covers a destruction that went through neither DoClose nor CacherLegende, such as the owner
  // freeing its forms. The test keeps an old window, released late, from clearing the pointer to a
  // newer one.
  if (legende == this) legende = nullptr;
}

void TFicheLegende::Construire() {
  // The panels have a builder of their own because the legend's builder takes PanelLegende as its
  // owner, and that panel must exist first.
  TControlesNommes panneaux(this, TControlesNommes::TPropriete::Parent);
  panneaux.Construire(kPanneaux);
  PanelLegende->SetColor(clWindow);

  TControlesLegende controles(PanelLegende, images_);
  controles.Construire(kLegende, ParametresEtablissement.GestionEffectif ? kSiEffectifs : kSiSansEffectifs);
  // Readable only after the table is built, since this edge depends on the picture placed before
  // the label.
  const Integer aligne = LabelIncompatibiliteMatiereInfo->Left();
  // The "<" and "G" marks are narrower than a picture; taking the picture row's edge lines their
  // explanations up with those above.
  for (TLabel* l : {LabelLegendeCapaciteSalleInsuffisanteInfo, LabelLegendeGroupeDeSalle}) l->SetLeft(aligne);

  // A 10 by 10 bitmap: the window colour fills it, then a black triangle is drawn through (9, 9),
  // (5, 0) and (0, 9), its point upward.
  auto triangle = std::make_unique<TBitmap>();
  triangle->SetSize(CoteVerrou, CoteVerrou);
  TCanvas* c = triangle->Canvas();
  c->Brush()->SetColor(clWindow);
  // The fill comes first, as it would otherwise cover the triangle; the right and bottom bounds
  // are exclusive, so 10 reaches the last pixel.
  c->FillRect({0, 0, CoteVerrou, CoteVerrou});
  c->Brush()->SetColor(clBlack);
  c->Pen()->SetColor(clBlack);
  c->Polygon({{CoteVerrou - 1, CoteVerrou - 1}, {CoteVerrou / 2, 0}, {0, CoteVerrou - 1}});
  // The pointer is taken before the move on the next line, which empties triangle. The bitmap
  // itself does not move in memory, so the pointer stays good.
  Panel1->Picture()->SetGraphic(triangle.get());
  images_.push_back(std::move(triangle));
  // LabelSite stands before its picture in the table, and Panel1 is of a general kind that leaves
  // no mark, so the text cannot be placed by a kApres code and is moved here.
  controles.Controle("LabelSite")->SetLeft(GaucheApres(Panel1->Left(), Panel1->Width(), ML_Image));
}

void TFicheLegende::DoClose(TCloseAction& action) {
  // The base runs first, so that the action chosen below is the one that stands.
  TQSSkinFormArrondie::DoClose(action);
  // Closed by its own box: the card's button comes up; the window goes.
  action = caHide;
  // False when CacherLegende has already forgotten this window and asked for its release; it must
  // not be released twice.
  if (legende == this) {
    legende = nullptr;
    // Released later rather than deleted, because this method and its callers are still running on
    // the object.
    Application->ReleaseLater(this);
  }
  // Lets the course card know; the pointer is already cleared, so a handler asking for
  // LegendeCourante gets null.
  LegendeFicheCoursFermee();
}

TFicheLegende* LegendeCourante() { return legende; }

void MontrerLegende(const TRect& fiche) {
  // Remembered before the window is made, since it tells the placing rule to position the window
  // whatever its overlap with the card.
  const bool nouvelle = legende == nullptr;
  if (nouvelle) legende = NewForm<TFicheLegende>(Application);
  const TRect fenetre{legende->Left(), legende->Top(), legende->Left() + legende->Width(),
                      legende->Top() + legende->Height()};
  // The screen is chosen by the card's top left corner, so a card spread over two screens keeps
  // its legend on the one where it starts.
  const TRect moniteur = Screen->MonitorFromPoint(TPoint{fiche.Left, fiche.Top}).BoundsRect;
  TPoint position{};
  // When false, position is not used and the window stays where it is, perhaps where the user
  // dragged it.
  if (PlacerFenetrePres(fenetre, fiche, moniteur, nouvelle, position)) {
    legende->SetLeft(position.X);
    legende->SetTop(position.Y);
  }
  legende->Show();
}

void CacherLegende() {
  TFicheLegende* l = legende;
  if (!l) return;
  // Cleared before hiding, so code run by Hide already sees no legend and a new request makes a
  // fresh window.
  legende = nullptr;
  l->Hide();
  Application->ReleaseLater(l);
}
