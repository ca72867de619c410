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
#include "viewmodel/settings/PlacementFenetres.h"

namespace {

constexpr Integer LargeurClient = 329;
constexpr Integer HauteurClient = 323;
constexpr Integer ColonneDroite = 136;
constexpr Integer CoteImage = 12;
constexpr Integer CoteVerrou = 10;
// The wish and unavailability colours of the availabilities.
constexpr TColor CouleurVoeu = TColor(0x008000);
constexpr TColor CouleurIndisponibilite = TColor(0x0000FF);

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

TLabel* TFicheLegende::Etiquette(Integer gauche, Integer haut, const std::string& texte, bool titre) {
  auto* l = new TLabel(PanelLegende);
  l->SetParent(PanelLegende);
  l->Font()->SetName("Arial");
  l->Font()->SetHeight(titre ? -11 : -9);
  l->Font()->SetColor(clBlack);
  if (titre) l->Font()->SetStyle(TFontStyles{fsBold, fsUnderline});
  l->SetTransparent(true);
  l->SetLeft(gauche);
  l->SetTop(haut);
  l->SetCaption(texte);
  return l;
}

TImage* TFicheLegende::Image(Integer gauche, Integer haut, const char* nom, Integer cote) {
  auto* i = new TImage(PanelLegende);
  i->SetParent(PanelLegende);
  images_.emplace_back(ChargerImageRessource(TQSPngObject::StaticClass(), nom));
  i->Picture()->SetGraphic(images_.back().get());
  i->SetBounds(gauche, haut, cote > 0 ? cote : CoteImage, cote > 0 ? cote : CoteImage);
  return i;
}

void TFicheLegende::Construire() {
  PanelPrincipal = new TPanel(this);
  PanelPrincipal->SetParent(this);
  PanelPrincipal->SetBevelOuter(bvNone);
  PanelPrincipal->SetCaption("");
  PanelPrincipal->SetAlign(alClient);
  PanelLegende = new TPanel(PanelPrincipal);
  PanelLegende->SetParent(PanelPrincipal);
  PanelLegende->SetBevelOuter(bvNone);
  PanelLegende->SetCaption("");
  PanelLegende->SetAlign(alClient);
  PanelLegende->SetColor(clWindow);

  const auto apres = [](TControl* c, TMarqueLegende m) { return GaucheApres(c->Left(), c->Width(), m); };
  const auto info = [&](TControl* marque, TMarqueLegende m, Integer haut, const char* cle, const std::string& avant = "") {
    return Etiquette(apres(marque, m), haut, avant + TraduireCle(cle));
  };
  const auto pastille = [&](Integer gauche, Integer haut, TColor couleur) {
    auto* s = new TPanel(PanelLegende);
    s->SetParent(PanelLegende);
    s->SetBevelOuter(bvNone);
    s->SetCaption("");
    s->SetColor(couleur);
    s->SetBounds(gauche, haut, 14, 15);
    return s;
  };
  const auto rouge = [&](Integer haut) {
    TLabel* l = Etiquette(3, haut, TraduireCle("EcrFicheCoursRessourceRouge"));
    l->Font()->SetColor(clRed);
    return l;
  };

  // The subject's marks.
  Etiquette(3, 3, TraduireCle("SupConstMatiere7"), true);
  info(pastille(3, 18, CouleurVoeu), ML_Etiquette, 18, "EcrFicheCoursVoeuCours");
  info(pastille(ColonneDroite, 18, CouleurIndisponibilite), ML_Etiquette, 18, "EcrFicheCoursIndispoCours");
  info(Image(3, 34, "JoursFeries"), ML_Image, 34, "EcrFicheCoursJoursFeries");

  // The resources' marks.
  Etiquette(3, 50, TraduireCle("SupConstRessources10"), true);
  info(rouge(65), ML_Etiquette, 65, "EcrFicheCoursRessourceRougeInfo");
  LabelRessourceVerrouilleeRouge = rouge(79);
  LabelLegendePlus1 = Etiquette(apres(LabelRessourceVerrouilleeRouge, ML_Etiquette), 79, "+");
  ImageRessourceVerrouillee = Image(apres(LabelLegendePlus1, ML_Etiquette), 80, "VerrouRougePetit", CoteVerrou);
  ImageRessourceVerrouilleeSouple =
      Image(apres(ImageRessourceVerrouillee, ML_Accolee), 80, "VerrouVertPetit", CoteVerrou);
  LabelRessourceVerrouilleeRougeInfo =
      info(ImageRessourceVerrouilleeSouple, ML_Etiquette, 79, "EcrFicheCoursRessourceVerrouilleeRougeInfo", " ");
  LabelRessourceProtegeeRouge = rouge(93);
  LabelLegendePlus2 = Etiquette(apres(LabelRessourceProtegeeRouge, ML_Etiquette), 93, "+");
  ImageRessourceProtegee = Image(apres(LabelLegendePlus2, ML_Etiquette), 94, "PointRougeEnRelief", CoteVerrou);
  LabelRessourceProtegeeRougeInfo =
      info(ImageRessourceProtegee, ML_Etiquette, 93, "EcrFicheCoursRessourceProtegeeRougeInfo", " ");
  info(pastille(3, 107, CouleurVoeu), ML_Etiquette, 107, "EcrFicheCoursVoeuRessource");
  info(pastille(ColonneDroite, 107, CouleurIndisponibilite), ML_Etiquette, 107, "EcrFicheCoursIndispoRessource");
  info(Image(3, 123, "PauseDejeuner"), ML_Image, 123, "SupConstPause_déjeuner3");
  info(Image(ColonneDroite, 123, "Intercours"), ML_Image, 123, "EcrFicheCoursIntercours");
  LabelIncompatibiliteMatiereInfo =
      info(Image(3, 139, "IncompatibiliteMatiere"), ML_Image, 139, "EcrFicheCoursIncompatibiliteMatiere");
  info(Image(ColonneDroite, 139, "IncompatibiliteSite"), ML_Image, 139, "EcrFicheCoursIncompatibiliteSite");
  for (const auto& [haut, cle, jour, semaine] :
       {std::tuple{156, "EcrFicheCoursMHRessource", "MaximumHoraireRessourceJour", "MaximumHoraireRessourceHebdo"},
        std::tuple{172, "EcrFicheCoursMHMatiere", "MaximumHoraireMatiereJour", "MaximumHoraireMatiereHebdo"}}) {
    TLabel* titre = Etiquette(3, haut, TraduireCle(cle));
    TLabel* parJour = info(Image(apres(titre, ML_Etiquette), haut, jour), ML_Image, haut, "EcrFicheCoursParJour");
    info(Image(apres(parJour, ML_Image), haut, semaine), ML_Image, haut, "EcrFicheCoursParSemaine");
  }
  // The capacity and room group rows line up with the picture rows above.
  const Integer aligne = LabelIncompatibiliteMatiereInfo->Left();
  TLabel* inferieur = Etiquette(3, 188, "<");
  inferieur->Font()->SetStyle(TFontStyles{fsBold});
  inferieur->Font()->SetColor(clRed);
  LabelLegendeCapaciteSalleInsuffisanteInfo =
      Etiquette(aligne, 188, TraduireCle("EcrFicheCoursCapaciteSalleInsuffisanteInfo"));
  Etiquette(3, 200, "G")->Font()->SetStyle(TFontStyles{fsBold});
  LabelLegendeGroupeDeSalle = Etiquette(aligne, 200, TraduireCle("EcrFicheCoursLegendeGroupeSalle"));

  // Headcounts: the text of the base's way of counting, chosen now.
  Etiquette(3, 214, TraduireCle("EcrFicheCoursEffectifLegende"), true);
  LabelEffectif = Etiquette(3, 229,
                            TraduireCle(ParametresEtablissement.GestionEffectif
                                            ? "EcrParametrePreferencesGeneralesAffichageDetailsEffectifs2"
                                            : "EcrParametrePreferencesGeneralesAffichageDetailsEffectifs"));
  LabelEffectif->SetAutoSize(false);
  LabelEffectif->SetWordWrap(true);
  LabelEffectif->SetBounds(3, 229, 278, 26);

  // The site: its colour marked by an upward triangle on the card.
  PanelLegendeSite = new TPanel(PanelLegende);
  PanelLegendeSite->SetParent(PanelLegende);
  PanelLegendeSite->SetBevelOuter(bvNone);
  PanelLegendeSite->SetCaption("");
  PanelLegendeSite->SetParentColor(true);
  PanelLegendeSite->SetBounds(0, 255, 281, 60);
  const auto dansSite = [this](TControl* c) {
    c->SetParent(PanelLegendeSite);
    c->SetTop(c->Top() - PanelLegendeSite->Top());
    return c;
  };
  dansSite(Etiquette(3, 255, TraduireCle("EcrFicheCoursSiteLegende"), true));
  TLabel* site = Etiquette(3, 269, TraduireCle("EcrFicheCoursSiteLegendeDetails"));
  site->SetAutoSize(false);
  site->SetWordWrap(true);
  site->SetBounds(3, 269, 278, 24);
  dansSite(site);
  auto triangle = std::make_unique<TBitmap>();
  triangle->SetSize(CoteVerrou, CoteVerrou);
  TCanvas* c = triangle->Canvas();
  c->Brush()->SetColor(clWindow);
  c->FillRect({0, 0, CoteVerrou, CoteVerrou});
  c->Brush()->SetColor(clBlack);
  c->Pen()->SetColor(clBlack);
  c->Polygon({{CoteVerrou - 1, CoteVerrou - 1}, {CoteVerrou / 2, 0}, {0, CoteVerrou - 1}});
  Panel1 = new TImage(PanelLegende);
  Panel1->SetParent(PanelLegende);
  Panel1->Picture()->SetGraphic(triangle.get());
  Panel1->SetBounds(3, 295, CoteVerrou, CoteVerrou);
  images_.push_back(std::move(triangle));
  dansSite(info(Panel1, ML_Image, 293, "EcrFicheCoursSiteLegendeDetails2"));
  dansSite(Panel1);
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
