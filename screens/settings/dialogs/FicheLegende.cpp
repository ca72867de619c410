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
constexpr Integer ColonneDroite = 136;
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
  TControlesLegende(TPanel* legende, std::vector<std::unique_ptr<TGraphic>>& images)
      : TControlesNommes(legende), Images(images) {}
  std::vector<std::unique_ptr<TGraphic>>& Images;
  TControl* Precedent = nullptr;  // the last swatch, text or picture made
};

// A line's X for what follows the mark made before it: a colour swatch or a
// text, a picture, a picture touching it.
constexpr Integer kApresEtiquette = -1 - ML_Etiquette, kApresImage = -1 - ML_Image, kAccolee = -1 - ML_Accolee;

// Placed at the line's X, or after the mark made before it; noted as the
// mark of what follows.
void Placer(TControlesNommes& f, const TDescriptionControle& d, TControl* c) {
  auto& legende = static_cast<TControlesLegende&>(f);
  TControl* marque = legende.Precedent;
  c->SetLeft(d.X >= 0 || !marque ? d.X : GaucheApres(marque->Left(), marque->Width(), TMarqueLegende(-1 - d.X)));
  c->SetTop(d.Y);
  legende.Precedent = c;
}

// A text in Arial, black on the panel; Option bits: a heading (larger, bold
// and underlined), red, bold, written after a blank, wrapped in the line's
// bounds.
enum : Integer { kTitre = 1, kRouge = 2, kGras = 4, kApresBlanc = 8, kEnveloppe = 16 };
TControl* CreerTexte(TControlesNommes& f, const TDescriptionControle& d, TWinControl* parent) {
  auto* l = new TLabel(f.Proprietaire());
  l->SetParent(parent);
  l->Font()->SetName("Arial");
  l->Font()->SetHeight(d.Option & kTitre ? -11 : -9);
  l->Font()->SetColor(d.Option & kRouge ? clRed : clBlack);
  if (d.Option & kTitre) l->Font()->SetStyle(TFontStyles{fsBold, fsUnderline});
  if (d.Option & kGras) l->Font()->SetStyle(TFontStyles{fsBold});
  l->SetTransparent(true);
  Placer(f, d, l);
  f.Nommer(d.Nom, l);
  return l;
}
void FinirTexte(TControl* c, const TDescriptionControle& d) {
  auto* l = static_cast<TLabel*>(c);
  if (d.Option & kApresBlanc) l->SetCaption(" " + l->Caption());
  if (d.Option & kEnveloppe) {
    l->SetAutoSize(false);
    l->SetWordWrap(true);
    l->SetBounds(d.X, d.Y, d.L, d.H);
  }
}

// A colour swatch of the colour Option, at its line's bounds.
TControl* CreerPastille(TControlesNommes& f, const TDescriptionControle& d, TWinControl* parent) {
  auto* s = PlacerControle<TPanel>(f, d, parent);
  s->SetBevelOuter(bvNone);
  s->SetCaption("");
  s->SetColor(TColor(d.Option));
  static_cast<TControlesLegende&>(f).Precedent = s;
  return s;
}

// The program's picture of the line's key, square (CoteImage unless the
// line gives its side).
TControl* CreerImage(TControlesNommes& f, const TDescriptionControle& d, TWinControl* parent) {
  auto& legende = static_cast<TControlesLegende&>(f);
  auto* i = new TImage(f.Proprietaire());
  i->SetParent(parent);
  legende.Images.emplace_back(ChargerImageRessource(TQSPngObject::StaticClass(), d.Nom.Texte));
  i->Picture()->SetGraphic(legende.Images.back().get());
  const Integer cote = d.L > 0 ? d.L : CoteImage;
  i->SetWidth(cote);
  i->SetHeight(cote);
  Placer(f, d, i);
  f.Nommer(d.Nom, i);
  return i;
}

const TGenreControle Texte{&CreerTexte, &FinirTexte};
const TGenreControle Pastille{&CreerPastille};
const TGenreControle ImageLegende{&CreerImage};
constexpr TGenre kTexte = &Texte, kPastille = &Pastille, kImageLegende = &ImageLegende;

constexpr Cardinal kSiEffectifs = 1, kSiSansEffectifs = 2;

// The window's panel and the legend's white one in it.
const TDescriptionControle kPanneaux[] = {
    {kPanneau, SansNom(Q_MEMBRE(TFicheLegende, PanelPrincipal)), nullptr, 0, 0, 0, 0, nullptr, nullptr, 1, alClient},
    {kPanneau, SansNom(Q_MEMBRE(TFicheLegende, PanelLegende)), "PanelPrincipal", 0, 0, 0, 0, nullptr, nullptr, 1, alClient},
};

// The legend: each mark and its explanation after it; the pictures named
// by their keys.
const TDescriptionControle kLegende[] = {
    // The subject's marks.
    {kTexte, {}, nullptr, 3, 3, 0, 0, "SupConstMatiere7", nullptr, kTitre},
    {kPastille, {}, nullptr, 3, 18, LargeurPastille, HauteurPastille, nullptr, nullptr, CouleurVoeu},
    {kTexte, {}, nullptr, kApresEtiquette, 18, 0, 0, "EcrFicheCoursVoeuCours"},
    {kPastille, {}, nullptr, ColonneDroite, 18, LargeurPastille, HauteurPastille, nullptr, nullptr,
     CouleurIndisponibilite},
    {kTexte, {}, nullptr, kApresEtiquette, 18, 0, 0, "EcrFicheCoursIndispoCours"},
    {kImageLegende, SansNom("JoursFeries"), nullptr, 3, 34},
    {kTexte, {}, nullptr, kApresImage, 34, 0, 0, "EcrFicheCoursJoursFeries"},

    // The resources' marks.
    {kTexte, {}, nullptr, 3, 50, 0, 0, "SupConstRessources10", nullptr, kTitre},
    {kTexte, {}, nullptr, 3, 65, 0, 0, "EcrFicheCoursRessourceRouge", nullptr, kRouge},
    {kTexte, {}, nullptr, kApresEtiquette, 65, 0, 0, "EcrFicheCoursRessourceRougeInfo"},
    {kTexte, SansNom(Q_MEMBRE(TFicheLegende, LabelRessourceVerrouilleeRouge)), nullptr, 3, 79, 0, 0, "EcrFicheCoursRessourceRouge", nullptr,
     kRouge},
    {kTexte, SansNom(Q_MEMBRE(TFicheLegende, LabelLegendePlus1)), nullptr, kApresEtiquette, 79, 0, 0, nullptr, "+"},
    {kImageLegende, SansNom(Q_MEMBRE_NOMME(TFicheLegende, ImageRessourceVerrouillee, "VerrouRougePetit")), nullptr, kApresEtiquette, 80, CoteVerrou},
    {kImageLegende, SansNom(Q_MEMBRE_NOMME(TFicheLegende, ImageRessourceVerrouilleeSouple, "VerrouVertPetit")), nullptr, kAccolee, 80, CoteVerrou},
    {kTexte, SansNom(Q_MEMBRE(TFicheLegende, LabelRessourceVerrouilleeRougeInfo)), nullptr, kApresEtiquette, 79, 0, 0,
     "EcrFicheCoursRessourceVerrouilleeRougeInfo", nullptr, kApresBlanc},
    {kTexte, SansNom(Q_MEMBRE(TFicheLegende, LabelRessourceProtegeeRouge)), nullptr, 3, 93, 0, 0, "EcrFicheCoursRessourceRouge", nullptr,
     kRouge},
    {kTexte, SansNom(Q_MEMBRE(TFicheLegende, LabelLegendePlus2)), nullptr, kApresEtiquette, 93, 0, 0, nullptr, "+"},
    {kImageLegende, SansNom(Q_MEMBRE_NOMME(TFicheLegende, ImageRessourceProtegee, "PointRougeEnRelief")), nullptr, kApresEtiquette, 94, CoteVerrou},
    {kTexte, SansNom(Q_MEMBRE(TFicheLegende, LabelRessourceProtegeeRougeInfo)), nullptr, kApresEtiquette, 93, 0, 0,
     "EcrFicheCoursRessourceProtegeeRougeInfo", nullptr, kApresBlanc},
    {kPastille, {}, nullptr, 3, 107, LargeurPastille, HauteurPastille, nullptr, nullptr, CouleurVoeu},
    {kTexte, {}, nullptr, kApresEtiquette, 107, 0, 0, "EcrFicheCoursVoeuRessource"},
    {kPastille, {}, nullptr, ColonneDroite, 107, LargeurPastille, HauteurPastille, nullptr, nullptr,
     CouleurIndisponibilite},
    {kTexte, {}, nullptr, kApresEtiquette, 107, 0, 0, "EcrFicheCoursIndispoRessource"},
    {kImageLegende, SansNom("PauseDejeuner"), nullptr, 3, 123},
    {kTexte, {}, nullptr, kApresImage, 123, 0, 0, "SupConstPause_déjeuner3"},
    {kImageLegende, SansNom("Intercours"), nullptr, ColonneDroite, 123},
    {kTexte, {}, nullptr, kApresImage, 123, 0, 0, "EcrFicheCoursIntercours"},
    {kImageLegende, SansNom("IncompatibiliteMatiere"), nullptr, 3, 139},
    {kTexte, SansNom(Q_MEMBRE(TFicheLegende, LabelIncompatibiliteMatiereInfo)), nullptr, kApresImage, 139, 0, 0,
     "EcrFicheCoursIncompatibiliteMatiere"},
    {kImageLegende, SansNom("IncompatibiliteSite"), nullptr, ColonneDroite, 139},
    {kTexte, {}, nullptr, kApresImage, 139, 0, 0, "EcrFicheCoursIncompatibiliteSite"},
    {kTexte, {}, nullptr, 3, 156, 0, 0, "EcrFicheCoursMHRessource"},
    {kImageLegende, SansNom("MaximumHoraireRessourceJour"), nullptr, kApresEtiquette, 156},
    {kTexte, {}, nullptr, kApresImage, 156, 0, 0, "EcrFicheCoursParJour"},
    {kImageLegende, SansNom("MaximumHoraireRessourceHebdo"), nullptr, kApresImage, 156},
    {kTexte, {}, nullptr, kApresImage, 156, 0, 0, "EcrFicheCoursParSemaine"},
    {kTexte, {}, nullptr, 3, 172, 0, 0, "EcrFicheCoursMHMatiere"},
    {kImageLegende, SansNom("MaximumHoraireMatiereJour"), nullptr, kApresEtiquette, 172},
    {kTexte, {}, nullptr, kApresImage, 172, 0, 0, "EcrFicheCoursParJour"},
    {kImageLegende, SansNom("MaximumHoraireMatiereHebdo"), nullptr, kApresImage, 172},
    {kTexte, {}, nullptr, kApresImage, 172, 0, 0, "EcrFicheCoursParSemaine"},
    // The capacity and room group rows line up with the picture rows above
    // (Construire).
    {kTexte, {}, nullptr, 3, 188, 0, 0, nullptr, "<", kRouge | kGras},
    {kTexte, SansNom(Q_MEMBRE(TFicheLegende, LabelLegendeCapaciteSalleInsuffisanteInfo)), nullptr, 0, 188, 0, 0,
     "EcrFicheCoursCapaciteSalleInsuffisanteInfo"},
    {kTexte, {}, nullptr, 3, 200, 0, 0, nullptr, "G", kGras},
    {kTexte, SansNom(Q_MEMBRE(TFicheLegende, LabelLegendeGroupeDeSalle)), nullptr, 0, 200, 0, 0, "EcrFicheCoursLegendeGroupeSalle"},

    // Headcounts: the text of the base's way of counting.
    {kTexte, {}, nullptr, 3, 214, 0, 0, "EcrFicheCoursEffectifLegende", nullptr, kTitre},
    {kTexte, SansNom(Q_MEMBRE(TFicheLegende, LabelEffectif)), nullptr, 3, 229, 278, 26,
     "EcrParametrePreferencesGeneralesAffichageDetailsEffectifs2", nullptr, kEnveloppe, alNone, kSiEffectifs},
    {kTexte, SansNom(Q_MEMBRE(TFicheLegende, LabelEffectif)), nullptr, 3, 229, 278, 26,
     "EcrParametrePreferencesGeneralesAffichageDetailsEffectifs", nullptr, kEnveloppe, alNone, kSiSansEffectifs},

    // The site: its colour marked by an upward triangle on the card (drawn
    // by Construire), its explanation placed after it.
    {kPanneau, SansNom(Q_MEMBRE(TFicheLegende, PanelLegendeSite)), nullptr, 0, 255, 281, 60, nullptr, nullptr, 3},
    {kTexte, {}, "PanelLegendeSite", 3, 0, 0, 0, "EcrFicheCoursSiteLegende", nullptr, kTitre},
    {kTexte, {}, "PanelLegendeSite", 3, 14, 278, 24, "EcrFicheCoursSiteLegendeDetails", nullptr, kEnveloppe},
    {kTexte, SansNom("LabelSite"), "PanelLegendeSite", 0, 38, 0, 0, "EcrFicheCoursSiteLegendeDetails2"},
    {kImage, SansNom(Q_MEMBRE(TFicheLegende, Panel1)), "PanelLegendeSite", 3, 40, CoteVerrou, CoteVerrou},
};

TFicheLegende* legende = nullptr;

}  // namespace

TFicheLegende::TFicheLegende(TComponent* owner) : TQSSkinFormArrondie(owner) {
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  SetFormStyle(fsStayOnTop);
  SetPosition(poDesigned);
  SetCaption(TraduireCle("EcrFicheCoursLegendeTitre"));
  SetClientWidth(LargeurClient);
  SetClientHeight(HauteurClient);
  Construire();
}

TFicheLegende::~TFicheLegende() {
  if (legende == this) legende = nullptr;
}

void TFicheLegende::Construire() {
  TControlesNommes panneaux(this, TControlesNommes::TPropriete::Parent);
  panneaux.Construire(kPanneaux);
  PanelLegende->SetColor(clWindow);

  TControlesLegende controles(PanelLegende, images_);
  controles.Construire(kLegende, ParametresEtablissement.GestionEffectif ? kSiEffectifs : kSiSansEffectifs);
  const Integer aligne = LabelIncompatibiliteMatiereInfo->Left();
  for (TLabel* l : {LabelLegendeCapaciteSalleInsuffisanteInfo, LabelLegendeGroupeDeSalle}) l->SetLeft(aligne);

  auto triangle = std::make_unique<TBitmap>();
  triangle->SetSize(CoteVerrou, CoteVerrou);
  TCanvas* c = triangle->Canvas();
  c->Brush()->SetColor(clWindow);
  c->FillRect({0, 0, CoteVerrou, CoteVerrou});
  c->Brush()->SetColor(clBlack);
  c->Pen()->SetColor(clBlack);
  c->Polygon({{CoteVerrou - 1, CoteVerrou - 1}, {CoteVerrou / 2, 0}, {0, CoteVerrou - 1}});
  Panel1->Picture()->SetGraphic(triangle.get());
  images_.push_back(std::move(triangle));
  controles.Controle("LabelSite")->SetLeft(GaucheApres(Panel1->Left(), Panel1->Width(), ML_Image));
}

void TFicheLegende::DoClose(TCloseAction& action) {
  TQSSkinFormArrondie::DoClose(action);
  // Closed by its own box: the card's button comes up; the window goes.
  action = caHide;
  if (legende == this) {
    legende = nullptr;
    Application->ReleaseLater(this);
  }
  LegendeFicheCoursFermee();
}

TFicheLegende* LegendeCourante() { return legende; }

void MontrerLegende(const TRect& fiche) {
  const bool nouvelle = legende == nullptr;
  if (nouvelle) legende = NewForm<TFicheLegende>(Application);
  const TRect fenetre{legende->Left(), legende->Top(), legende->Left() + legende->Width(),
                      legende->Top() + legende->Height()};
  const TRect moniteur = Screen->MonitorFromPoint(TPoint{fiche.Left, fiche.Top}).BoundsRect;
  TPoint position{};
  if (PlacerFenetrePres(fenetre, fiche, moniteur, nouvelle, position)) {
    legende->SetLeft(position.X);
    legende->SetTop(position.Y);
  }
  legende->Show();
}

void CacherLegende() {
  TFicheLegende* l = legende;
  if (!l) return;
  legende = nullptr;
  l->Hide();
  Application->ReleaseLater(l);
}
