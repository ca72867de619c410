/*
 * Prints calendars in two modes: a general table with a row per calendar and per period across 52
 * week columns, and a detailed page of month grids for one calendar. The form's handlers keep the
 * user's choices in options_, which is loaded from and saved to a separate property group for each
 * mode. At print time Regler sets the row layout, Remplir builds lignes_ from the chosen
 * calendars, and the column routines draw the current line. The two columns of the general table
 * compute the same week width separately, so their proportions must stay matched.
 */
#include "print/lists/calendrier/FicheImpCalendrier.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupCalendrier.h"
#include "data/resources/SupJours.h"
#include "data/resources/SupJoursFeries.h"
#include "data/resources/SupParametres.h"
#include "database/RecordStore.h"
#include "viewmodel/lists/ColonnesRessources.h"
#include "display/lists/FicheCalendrier.h"
#include "framework/Calendrier.h"
#include "framework/Traduction.h"
#include "platform/SysUtils.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/WinApi.h"
#include "print/framework/DessinCalendrier.h"
#include "print/framework/ImpressionDessin.h"
#include "print/framework/ImpressionUtil.h"
#include "print/lists/EditeurMois.h"
#include "print/modele/ReglesCalendrier.h"
#include "print/options/ProprietesImpression.h"
#include "ui/controls/ImagesRessources.h"
#include "ui/controls/QSPNGImage.h"
#include "ui/controls/VclDialogue.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSGroupBox.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/dialogs/QSRadioButton.h"
#include "ui/skin/dialogs/QSSkinEditeurDomaine.h"
#include "ui/skin/dialogs/QSSkinImprimante.h"

namespace {

constexpr Byte CadreComplet = 0x0F;
constexpr Integer HauteurFiche = 515;
// Cliquer refuses to preview or print when fewer rows than this fit on a page.
constexpr Cardinal LignesMinimales = 11;

// Each mode has its own property group. LireOptions and EcrireOptions both take the name from
// here, so what one saves the other finds.
const char* GroupeMode(bool general) { return general ? "CalendrierGeneral" : "CalendrierDetaille"; }

// The font size put back when the scope ends.
class TGardeTaille {
 public:
  // The style is kept along with the size. Colour and brush are not, so the drawing code sets them
  // itself before writing.
  explicit TGardeTaille(TCanvas* c) : c_(c), taille_(c->Font()->Size()), style_(c->Font()->Style()) {}
  ~TGardeTaille() {
    c_->Font()->SetSize(taille_);
    c_->Font()->SetStyle(style_);
  }
  // A copy would put the font back a second time, at the end of its own scope.
  TGardeTaille(const TGardeTaille&) = delete;
  TGardeTaille& operator=(const TGardeTaille&) = delete;

 private:
  TCanvas* c_;
  Integer taille_;
  TFontStyles style_;
};

// Lowers the font, not below `minimum` points, while `trop` holds.
template <class Condition>
void Reduire(TCanvas* c, Integer minimum, Condition trop) {
  while (trop() && c->Font()->Size() > minimum) c->Font()->SetSize(c->Font()->Size() - 1);
}

Word AnneeDe(TDateTime d) {
  Word a = 0, m = 0, j = 0;
  DecodeDate(d, a, m, j);
  return a;
}

// Pads the days of the week labels to two digits: 7 gives "07", 12 stays "12".
std::string Deux(Integer n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// Without user parameters the answer is false, and the weeks are not labelled with calendar
// numbers.
bool SemainesCalendaires() {
  TParametresUtilisateur* p = ParametresUtilisateur();
  return p && p->Valeurs().NumerosSemainesCalendaires;
}

// The pictogram of a period for black and white (freed by the caller).
std::unique_ptr<TGraphic> ImagePeriode(Integer periode) {
  static const char* const noms[] = {"ImpCalendrierCarre", "ImpCalendrierCroix", "ImpCalendrierTriangle",
                                     "ImpCalendrier+", "ImpCalendrier="};
  // The bounds follow the five names above; any other period gives null, which the callers test
  // before drawing.
  if (periode < 1 || periode > 5) return nullptr;
  return std::unique_ptr<TGraphic>(ChargerImageRessource(TQSPngObject::StaticClass(), noms[periode - 1]));
}

// The month grids of a calendar whose days carry its chosen periods.
class TDessinCalendrierPeriode : public TDessinCalendrier {
 public:
  // The calendar to draw must already be the current record: it is copied here, and the drawing
  // then reads only the copy. With no calendars the copy stays empty, so no day has a period.
  TDessinCalendrierPeriode(TQRVCLBande* bande, TCanvas* canvas, Word mois, Byte periodes, bool portrait)
      : TDessinCalendrier(bande, canvas, mois, portrait), Periodes(periodes) {
    if (const TFicheCalendrier* c = Calendriers()) calendrier_ = *c;
  }
  // Bit p stands for period p, from 1 to 5: periods 1 and 3 give 2 + 8 = 10. Bit 0 is not used.
  Byte Periodes;

  bool Choisie(Integer p) const { return (Periodes >> p) & 1; }
  // A date for which SemaineDe answers 0 belongs to no period. Periods count from 1 but their
  // array from 0, hence p - 1.
  bool PeriodeDuJour(Integer p, TDateTime date) const {
    const Integer semaine = SemaineDe(date);
    return semaine > 0 && Choisie(p) && calendrier_.Periodes[p - 1].Semaines.Contient(semaine);
  }
  // A chosen period without weeks is not counted. The result decides both whether there is a
  // legend line and where the day numbers go in black and white.
  Integer NombrePeriodesNonVides() const {
    Integer n = 0;
    for (Integer p = 1; p <= 5; ++p)
      if (Choisie(p) && !calendrier_.Periodes[p - 1].Semaines.EstVide()) ++n;
    return n;
  }
  Integer NombreLignesLegende() override { return AvecLegende && NombrePeriodesNonVides() > 0 ? 1 : 0; }

  void DessinerLegende(const TRect& r) override {
    const Integer h = r.Height(), q = r.Width() / 4;
    Integer gauche = r.Left;
    Canvas->Font()->SetColor(clBlack);
    for (Integer p = 1; p <= 5; ++p) {
      const std::string nom = LireChaineCourte(calendrier_.Periodes[p - 1].Nom, 12);
      // A period without a name is written as the translated word for a period and its number.
      std::string texte = (nom.empty() ? TraduireCle("SupConstP\xE9riode2") + " " + std::to_string(p) : nom) + " : ";
      TRect zone{gauche, r.Top, r.Right, r.Bottom};
      TQRVCLBande::TronquerTexte(texte, Canvas, 0, ".", zone);
      TQRVCLBande::EcrireTexte(Canvas, zone, texte, DT_LEFT | DT_VCENTER | DT_SINGLELINE, false, "");
      const Integer largeur = Canvas->TextWidth(texte);
      const Integer x = gauche + largeur;
      // The square is inset by a sixth of the line height: with h = 30 it runs from x + 5 to x +
      // 25, 20 pixels each way.
      TRect carre{x + h / 6, r.Top + h / 6, x + h - h / 6, r.Bottom - h / 6};
      if (NoirEtBlanc) {
        const Integer d = h / 5;
        // The pictogram gets a further margin of a fifth of the line height: with h = 30 the
        // 20-pixel square shrinks by 6 on each side, to 8.
        carre = {carre.Left + d, carre.Top + d, carre.Right - d, carre.Bottom - d};
        if (auto image = ImagePeriode(p)) TDessinImp::DessinerImage(Canvas, carre, image.get(), true, clWhite);
      } else {
        Bande->FondCellule(Canvas, carre, CouleurPeriode(p), true);
      }
      // An entry advances by its text plus two line heights, but by a quarter of the width at
      // most: with a width of 400 and h = 20, a text of 50 advances 90, and one of 80 advances 100
      // instead of 120.
      gauche += std::min(q, largeur + 2 * h);
    }
  }

  void DessinerJour(const TRect& r, Integer jour, TDateTime date) override {
    const std::string texte = std::to_string(jour);
    // In black and white the pictograms take the lower part of the cell, so the number moves to
    // the top. The test is on the whole calendar, not the day, which keeps the numbers of a grid
    // on one level.
    const bool haut = NoirEtBlanc && NombrePeriodesNonVides() > 0;
    // Closed days and holidays get the heading colour and show no period, even when their week
    // belongs to one. Without base parameters each day is treated as closed.
    if (!ParametresBase() || !ParametresBase()->EstDateOuvree(date) || EstJourFerie(date)) {
      Bande->FondCellule(Canvas, r, CouleurFondEntete(), true);
    } else {
      // Both tables are indexed by the number of periods on the day: 1 to 3 periods are stacked in
      // one column, 4 make 2 x 2, and 5 use 3 rows of 2. Entry 0 must not reach
      // DessinerPeriodesDuJour, which divides by these values.
      static const Integer lignes[] = {0, 1, 2, 3, 2, 3}, colonnes[] = {0, 1, 1, 1, 2, 2};
      Integer n = 0;
      for (Integer p = 1; p <= 5; ++p)
        if (PeriodeDuJour(p, date)) ++n;
      if (n > 0) DessinerPeriodesDuJour(r, lignes[n], date, colonnes[n]);
    }
    Canvas->Font()->SetColor(clBlack);
    Canvas->Font()->SetStyle({});
    // The clear brush lets the number be written over the colours without a background of its own.
    // The frame comes last, so the fills do not cover it.
    Canvas->Brush()->SetStyle(bsClear);
    TQRVCLBande::EcrireTexte(Canvas, r, texte, (haut ? DT_TOP : DT_VCENTER) | DT_CENTER | DT_SINGLELINE, true, ".");
    TQRVCLBande::Cadre(Canvas, r, CadreComplet, clBlack);
  }

  // The day must have at least one period and both counts must be above 0: the colour part divides
  // by them and picks from a list that would otherwise be empty.
  void DessinerPeriodesDuJour(const TRect& r, Integer lignes, TDateTime date, Integer colonnes) {
    if (!NoirEtBlanc) {
      std::vector<TColor> couleurs;
      for (Integer p = 1; p <= 5; ++p)
        if (PeriodeDuJour(p, date)) couleurs.push_back(CouleurPeriode(p));
      const Integer h = r.Height() / lignes, w = r.Width() / colonnes;
      for (Integer l = 1; l <= lignes; ++l)
        for (Integer c = 1; c <= colonnes; ++c) {
          // Numbers the parts row by row from 1. The last column and row run to the cell's edge to
          // take up the rounding: a width of 25 in two columns gives 12 and 13.
          const Integer k = c + colonnes * (l - 1);
          const TRect part{r.Left + (c - 1) * w, r.Top + (l - 1) * h, c == colonnes ? r.Right : r.Left + c * w,
                           l == lignes ? r.Bottom : r.Top + l * h};
          // Parts beyond the last period repeat its colour: with 5 periods in 6 parts, the sixth
          // takes index min(6, 5) - 1 = 4, the fifth colour.
          Bande->FondCellule(Canvas, part, couleurs[std::size_t(std::min<Integer>(k, Integer(couleurs.size())) - 1)],
                             true);
        }
      return;
    }
    const Integer haut = r.Top + Canvas->TextHeight("X");
    // A fifth of the width at most, so that five pictograms fit side by side, and no higher than
    // the room left under the day number.
    const Integer s = std::min(r.Width() / 5, r.Bottom - haut);
    // The number fills the cell, so there is no room for pictograms.
    if (s <= 0) return;
    Integer x = r.Left;
    for (Integer p = 1; p <= 5; ++p) {
      if (!PeriodeDuJour(p, date)) continue;
      // A margin of a fifth on each side: with s = 10 the picture is 6 pixels wide. Since x moves
      // on only after a period of the day, the pictures stand together from the left, without
      // gaps.
      const TRect carre{x + s / 5, r.Bottom - s + s / 5, x + s - s / 5, r.Bottom - s / 5};
      if (auto image = ImagePeriode(p)) TDessinImp::DessinerImage(Canvas, carre, image.get(), true, clWhite);
      x += s;
    }
  }

 private:
  // The week (1 to 52) of a date of the base's year, else 0.
  static Integer SemaineDe(TDateTime date) {
    const TDateTime debut = PremiereDateBase();
    if (std::floor(date) < std::floor(debut) || std::floor(date) > std::floor(debut) + 364) return 0;
    // The floors drop the time of day, so an afternoon still counts as its own day. Days 0 to 6
    // from the first date give week 1, day 7 gives week 2.
    return Integer(std::floor(date) - std::floor(debut)) / 7 + 1;
  }
  TFicheCalendrier calendrier_{};
};

// The calendars selected on the calendars page, in the page's order.
std::vector<Cardinal> CalendriersSelectionnes() {
  // The result is empty when the calendars page or its list does not exist, so nothing is counted
  // or printed as selected.
  std::vector<Cardinal> calendriers;
  TFicheEcranCalendriers* page = FicheEcranCalendriers();
  if (!page || !page->ListeCalendrier) return calendriers;
  // Selected lines are numbered from 1 and CalendrierDeLigne counts from 0, hence the - 1. Lines
  // that answer calendar 0 are left out.
  for (Integer i = 1; i <= page->ListeCalendrier->NombreLignesSelectionnees(); ++i)
    if (const Cardinal c = CalendrierDeLigne(page->ListeCalendrier->LigneSelectionnee(i) - 1); c != 0)
      calendriers.push_back(c);
  return calendriers;
}

// Unlike the selection, this does not need the calendars page to exist; lines are counted from 0.
std::vector<Cardinal> TousLesCalendriers() {
  std::vector<Cardinal> calendriers;
  for (Integer i = 0; i < NombreCalendriers(); ++i)
    if (const Cardinal c = CalendrierDeLigne(i); c != 0) calendriers.push_back(c);
  return calendriers;
}

// The option groups, each the form's without parent (the print panel takes
// them), their controls their parents'; the periods from the fifth down,
// each on top of those before it.
const TDescriptionControle kControlesCalendrier[] = {
    {.Genre = kGroupeOptions, .Nom = SansNom(Q_MEMBRE(TFicheImpCalendrier, GroupBoxMode)), .Parent = kSansParent,
     .H = 48},
    {.Genre = kRadio, .Nom = SansNom(Q_LIE_MEMBRE(TVueCalendrier, TFicheImpCalendrier, RadioButtonCalendrierGeneral)),
     .Parent = "GroupBoxMode", .X = 10, .Y = 20, .L = 200, .H = 20},
    {.Genre = kRadio, .Nom = SansNom(Q_LIE_MEMBRE(TVueCalendrier, TFicheImpCalendrier, RadioButtonCalendrierDetaille)),
     .Parent = "GroupBoxMode", .X = 220, .Y = 20, .L = 200, .H = 20},
    {.Genre = kGroupeOptions, .Nom = SansNom(Q_LIE_MEMBRE(TVueCalendrier, TFicheImpCalendrier, GroupBoxDisposition)),
     .Parent = kSansParent, .H = 48},
    {.Genre = kCaseOption,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueCalendrier, TFicheImpCalendrier, CheckBoxUnCalendrierParPage)),
     .Parent = "GroupBoxDisposition"},
    {.Genre = kGroupeOptions, .Nom = SansNom(Q_LIE_MEMBRE(TVueCalendrier, TFicheImpCalendrier, GroupBoxContenu)),
     .Parent = kSansParent, .H = 48},
    {.Genre = kCaseOption, .Nom = SansNom(Q_LIE_MEMBRE(TVueCalendrier, TFicheImpCalendrier, CheckBoxAvecPeriodeVide)),
     .Parent = "GroupBoxContenu"},
    {.Genre = kGroupeOptions,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueCalendrier, TFicheImpCalendrier, GroupBoxContenuDetaille)), .Parent = kSansParent,
     .H = 68},
    {.Genre = kCaseOption, .Nom = SansNom(Q_LIE_MEMBRE(TVueCalendrier, TFicheImpCalendrier, CheckBoxLegendePeriode)),
     .Parent = "GroupBoxContenuDetaille"},
    {.Genre = kCaseOption, .Nom = SansNom(Q_LIE_MEMBRE(TVueCalendrier, TFicheImpCalendrier, CheckBoxNumeroSemaine)),
     .Parent = "GroupBoxContenuDetaille"},
    {.Genre = kGroupeOptions,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueCalendrier, TFicheImpCalendrier, GroupBoxPeriodeAImprimer)), .Parent = kSansParent,
     .H = 128},
    {.Genre = kCaseOption, .Nom = SansNom(Q_LIE(TVueCalendrier, CheckBoxPeriode5)),
     .Parent = "GroupBoxPeriodeAImprimer"},
    {.Genre = kCaseOption, .Nom = SansNom(Q_LIE(TVueCalendrier, CheckBoxPeriode4)),
     .Parent = "GroupBoxPeriodeAImprimer"},
    {.Genre = kCaseOption, .Nom = SansNom(Q_LIE(TVueCalendrier, CheckBoxPeriode3)),
     .Parent = "GroupBoxPeriodeAImprimer"},
    {.Genre = kCaseOption, .Nom = SansNom(Q_LIE(TVueCalendrier, CheckBoxPeriode2)),
     .Parent = "GroupBoxPeriodeAImprimer"},
    {.Genre = kCaseOption, .Nom = SansNom(Q_LIE(TVueCalendrier, CheckBoxPeriode1)),
     .Parent = "GroupBoxPeriodeAImprimer"},
    {.Genre = kGroupeOptions, .Nom = SansNom(Q_LIE_MEMBRE(TVueCalendrier, TFicheImpCalendrier, GroupBoxMoisAImprimer)),
     .Parent = kSansParent, .H = 70},
};

}  // namespace

TFicheImpCalendrier::TFicheImpCalendrier(TComponent* owner) : TFicheImpressionListeLignes(owner, false) {
  SetCaption("Impression des calendriers");
  QRVCLImprimante1->OnClickButton = [this](TObject*, Cardinal bouton) { Cliquer(bouton); };
  QRVCLImprimante1->SetAffichageSortieEmail(false);
  // The controls must be built before the handlers below are attached, since these go through the
  // member pointers.
  controles_.Construire(kControlesCalendrier);
  RadioButtonCalendrierGeneral->OnClick = [this](TObject*) {
    // Testing the current mode keeps a click on the mode already shown from saving and reloading
    // the settings.
    if (RadioButtonCalendrierGeneral->Checked() && !options_.General) ChoisirMode(true);
  };
  RadioButtonCalendrierDetaille->OnClick = [this](TObject*) {
    if (RadioButtonCalendrierDetaille->Checked() && options_.General) ChoisirMode(false);
  };
  CheckBoxUnCalendrierParPage->OnClick = [this](TObject*) {
    // The handlers copy their box into options_ at once. Saving and printing then read options_,
    // not the controls.
    options_.UnCalendrierParPage = CheckBoxUnCalendrierParPage->Checked();
  };
  CheckBoxAvecPeriodeVide->OnClick = [this](TObject*) { options_.AvecPeriodeVide = CheckBoxAvecPeriodeVide->Checked(); };
  CheckBoxLegendePeriode->OnClick = [this](TObject*) { options_.AvecLegendePeriode = CheckBoxLegendePeriode->Checked(); };
  CheckBoxNumeroSemaine->OnClick = [this](TObject*) { options_.AvecNumeroSemaine = CheckBoxNumeroSemaine->Checked(); };
  for (Integer n = 1; n <= 5; ++n) {
    // The reference stands for the array's own entry, so Lier must fill it before the handler is
    // attached on the next line.
    TQSSkinCheckBox*& c = CheckBoxPeriode[std::size_t(n - 1)];
    controles_.Lier(c, "CheckBoxPeriode" + std::to_string(n));
    c->OnClick = [this](TObject*) {
      // The set is rebuilt from the five boxes at each click, not changed by one bit: with boxes 2
      // and 5 checked it becomes 4 + 32 = 36.
      Byte periodes = 0;
      for (Integer p = 1; p <= 5; ++p)
        if (CheckBoxPeriode[std::size_t(p - 1)]->Checked()) periodes = Byte(periodes | (1u << p));
      options_.Periodes = periodes;
    };
  }
  DomaineMoisImp = CreerEditeurMois(GroupBoxMoisAImprimer);
  DomaineMoisImp->SurPostModificationDomaine = [this](TObject*) { options_.Mois = DomaineMoisImp->MoisSelectionnes().Bits; };
  for (TControl* c : std::initializer_list<TControl*>{GroupBoxMode, GroupBoxContenu, GroupBoxContenuDetaille,
                                                      GroupBoxPeriodeAImprimer})
    QRVCLImprimante1->AjouterControleOptions(c, alTop);
  QRVCLImprimante1->AjouterControleOptions(GroupBoxMoisAImprimer, alBottom);
  QRVCLImprimante1->AjouterControleMiseEnPage(GroupBoxDisposition, alTop);
}

void TFicheImpCalendrier::ParametresParDefaut() {
  TFicheImpressionListe::ParametresParDefaut();
  // The default heading depends on the mode, so options_.General must be set before the defaults
  // are applied.
  QRVCLImprimante1->SetEnteteAffichage(options_.General);
  QRVCLImprimante1->SetRessourceSelection(true);
}

void TFicheImpCalendrier::LireOptions() {
  // The caller's parameter chooses the first mode (1 general, 0 detailed);
  // without one the general calendar.
  if (FParametreImpression) options_.General = *static_cast<const Byte*>(FParametreImpression) == 1;
  // The parameter counts only once. ChoisirMode sets the mode and calls this method again, and a
  // parameter still in place would undo the user's choice.
  FParametreImpression = nullptr;
  const bool general = options_.General;
  // Back to the defaults, with only the mode kept, so that no setting of the other mode carries
  // over.
  options_ = TOptionsCalendrier{};
  options_.General = general;
  // The months of the working weeks are the default; a stored choice replaces them further down,
  // in detailed mode only.
  options_.Mois = MoisDesSemainesDeTravail();
  TProprietes* groupe = FProprietes ? &props_imp::SousArbre(*FProprietes, GroupeMode(general)) : nullptr;
  QRVCLImprimante1->LireProprietes(groupe);
  // With no property tree the defaults just set stay in force.
  if (!groupe) return;
  if (general) {
    options_.UnCalendrierParPage = groupe->LireBooleen("AvecUnCalendrierParPage", false);
    options_.AvecPeriodeVide = groupe->LireBooleen("AvecPeriodeVide", false);
  } else {
    options_.AvecNumeroSemaine = groupe->LireBooleen("AvecNumeroSemaine", true);
    options_.AvecLegendePeriode = groupe->LireBooleen("AvecLegendePeriode", true);
    // Read into a copy, so that the default set stays when the group holds no such data.
    Byte periodes = options_.Periodes;
    if (groupe->LireDonnees("PeriodeAImprimer", &periodes, 1)) options_.Periodes = periodes;
    Byte mois[2] = {0, 0};
    // The low byte comes first, whatever the machine's byte order: bytes 3 and 1 give 3 + 256 =
    // 259. EcrireOptions must split the value in the same way.
    if (groupe->LireDonnees("MoisAImprimer", mois, 2)) options_.Mois = Word(mois[0] | (mois[1] << 8));
  }
}

void TFicheImpCalendrier::EcrireOptions() {
  if (!FProprietes) return;
  // Only the current mode's group is written, chosen by options_.General, so this must run before
  // that flag changes.
  TProprietes& groupe = props_imp::SousArbreVide(*FProprietes, GroupeMode(options_.General));
  TypeValeurProp v;
  v.Genre = tvBooleen;
  auto booleen = [&](const char* cle, bool valeur) {
    v.Booleen = valeur;
    groupe.EcrireValeur(cle, v);
  };
  if (options_.General) {
    booleen("AvecUnCalendrierParPage", options_.UnCalendrierParPage);
    booleen("AvecPeriodeVide", options_.AvecPeriodeVide);
  } else {
    booleen("AvecNumeroSemaine", options_.AvecNumeroSemaine);
    booleen("AvecLegendePeriode", options_.AvecLegendePeriode);
    groupe.AjouterDonnees("PeriodeAImprimer", &options_.Periodes, 1);
    const Byte mois[2] = {Byte(options_.Mois & 0xFF), Byte(options_.Mois >> 8)};
    groupe.AjouterDonnees("MoisAImprimer", mois, 2);
  }
  // The panel's own settings go into the same group, so they too are remembered separately for
  // each mode.
  QRVCLImprimante1->EcrireProprietes(&groupe);
}

void TFicheImpCalendrier::ApresMontrer() {
  SetHeight(HauteurFiche);
  // Printing everything is not offered: Compter gives 0 for it, and Remplir knows only the
  // selection and the extraction.
  QRVCLImprimante1->AutoriserTout(false);
  DisposerOptions();
}

void TFicheImpCalendrier::ChoisirMode(bool general) {
  if (general == options_.General) return;
  // The order matters: the old mode is saved while the flag still names its group, then the flag
  // changes, then LireOptions loads the new group and the controls are redrawn from it.
  EcrireOptions();
  options_.General = general;
  LireOptions();
  DisposerOptions();
}

void TFicheImpCalendrier::DisposerOptions() {
  TVueCalendrier vue;
  // The view is worked out from options_ alone and then applied to the linked controls, so call
  // this after each reload of the options.
  ReglerVueCalendrier(options_, vue);
  controles_.Appliquer(vue);
  GroupBoxMoisAImprimer->SetCaption(" " + TraduireCle("EcrImpCalendrierImprimerMoisAImprimer") + " ");
  // The month editor is set separately from the view, from the same options_.Mois that its change
  // handler writes.
  PreparerEditeurMois(*DomaineMoisImp, options_.Mois);
  GroupBoxMode->SetCaption(" " + TraduireCle("SupImpressionChoisissezVotreImpression") + " ");
  RadioButtonCalendrierGeneral->SetCaption(TraduireCle("EcrImpCalendrierGeneral"));
  RadioButtonCalendrierDetaille->SetCaption(TraduireCle("EcrImpCalendrierDetaille"));
  GroupBoxDisposition->SetCaption(" " + TraduireCle("SupImpressionDisposition") + " ");
  CheckBoxUnCalendrierParPage->SetCaption(TraduireCle("EcrImpCalendrierUnClaendrierParPage"));
  GroupBoxContenu->SetCaption(" " + TraduireCle("SupImpressionContenu") + " ");
  GroupBoxContenuDetaille->SetCaption(" " + TraduireCle("SupImpressionContenu") + " ");
  CheckBoxAvecPeriodeVide->SetCaption(TraduireCle("EcrImpCalendrierImprimerPeriodeVide"));
  CheckBoxNumeroSemaine->SetCaption(TraduireCle("EcrImpCalendrierImprimerNumeroSemaine"));
  CheckBoxLegendePeriode->SetCaption(TraduireCle("EcrImpCalendrierImprimerLegendePeriode"));
  GroupBoxPeriodeAImprimer->SetCaption(" " + TraduireCle("EcrImpCalendrierImprimerPeriodesAImprimer") + " ");
  for (Integer n = 1; n <= 5; ++n)
    CheckBoxPeriode[std::size_t(n - 1)]->SetCaption(TraduireCle("SupConstP\xE9riode2") + " " + std::to_string(n));
}

void TFicheImpCalendrier::Compter(Cardinal& selection, Cardinal& extraction, Cardinal& tout) {
  selection = Cardinal(CalendriersSelectionnes().size());
  // A negative count is raised to 0 first, as it would become a huge number once unsigned.
  extraction = Cardinal(std::max<Integer>(0, NombreCalendriers()));
  tout = 0;
}

void TFicheImpCalendrier::Regler() {
  QRVCLReport1.Couleur = !NoirEtBlanc();
  if (options_.General) {
    // The four heading rows are the months, the slanted dates over two rows, and the week numbers.
    // DessinerNoms and DessinerSemaines test for rows 0, 1 and 3, so this count and those tests go
    // together.
    QRVCLReport1.LignesFixes = 4;
    QRVCLReport1.CoeffHauteurLigne = 1.2;
    QRVCLReport1.DefinirTitreDocument(TraduireCle("EcrImpCalendrierGeneral"));
  } else {
    // Without the page heading the title is centred over two fixed rows; with it, one row is
    // enough.
    QRVCLReport1.LignesFixes = QRVCLImprimante1->EnteteAffichage() ? 1 : 2;
    QRVCLReport1.CoeffHauteurLigne = 1.5;
    QRVCLReport1.DefinirTitreDocument(TraduireCle("EcrImpCalendrierDetaille"));
  }
}

void TFicheImpCalendrier::Cliquer(Cardinal bouton) {
  if (bouton == 1 || bouton == 2) {
    QRVCLReport1.Couleur = !QRVCLImprimante1->ImprimerNoirEtBlanc();
    // Regler must come before Mesurer: the fixed rows and the row height it sets decide how many
    // lines fit on a page.
    Regler();
    QRVCLReport1.Mesurer();
    // The refusal returns before ClickButton, so the button has no further effect. Buttons other
    // than 1 and 2 skip this check.
    if (QRVCLReport1.NombreLignesParPage < LignesMinimales) {
      AfficherMessage(true, TraduireCle("SupImpressionPasAssezDEspacePapier"),
                      TraduireCle("SupImpressionImpressionImpossible"), GMS_Information, BMS_Ok);
      return;
    }
  }
  ClickButton(bouton);
}

Cardinal TFicheImpCalendrier::Remplir() {
  if (!Calendriers()) return 0;
  // The selection comes before the extraction. With neither chosen the list is empty, and no
  // calendar is passed on to be printed.
  const std::vector<Cardinal> calendriers =
      QRVCLImprimante1->RessourceSelection()    ? CalendriersSelectionnes()
      : QRVCLImprimante1->RessourceExtraction() ? TousLesCalendriers()
                                                : std::vector<Cardinal>{};
  // The lines are laid out for the page size, so LignesParPage must be known by now. They stay in
  // lignes_, where the drawing routines read the current one.
  RemplirLignesCalendrier(calendriers, options_, LignesParPage(), NoirEtBlanc(), lignes_);
  return lignes_.Nombre();
}

void TFicheImpCalendrier::DefinirColonnes(TQRVCLBande& bande) {
  const Extended largeur = QRVCLReport1.LargeurDisponible;
  if (options_.General) {
    // The shares 0.11 and 0.89 are repeated in DessinerNoms, which derives the week width from
    // them; change them together.
    bande.AjouterColonne(largeur * 0.11, [this](TQRVCLBande& b, Integer l, TEtatLigne& e, TCanvas* c, TRect& r) {
      DessinerNoms(b, l, e, c, r);
    });
    bande.AjouterColonne(largeur * 0.89, [this](TQRVCLBande& b, Integer l, TEtatLigne& e, TCanvas* c, TRect& r) {
      DessinerSemaines(b, l, e, c, r);
    });
  } else {
    // A single column over the full width, because the month grids are drawn as one picture and
    // not line by line.
    bande.AjouterColonne(largeur, [this](TQRVCLBande& b, Integer l, TEtatLigne& e, TCanvas* c, TRect& r) {
      DessinerPageDetaillee(b, l, e, c, r);
    });
  }
}

// --- the general calendar ------------------------------------------------------------------

namespace {

// The number of weeks of a row, in a white square at the left of the last
// week-wide strip of the names column.
void DessinerNombreSemaines(TCanvas* c, const TRect& zone, const TypeDomaineHebdomadaire& semaines) {
  // The left side is left open, so the strip stays joined to the name's cell.
  TQRVCLBande::Cadre(c, zone, CoteBandeHaut | CoteBandeDroite | CoteBandeBas, clBlack);
  // The square takes 70% of the smaller side: a zone 30 wide and 20 high gives min(14, 21) = 14,
  // placed 3 pixels from the top.
  const Integer s = std::min<Integer>(std::lround(0.7 * zone.Height()), std::lround(0.7 * zone.Width()));
  const Integer haut = zone.Top + (zone.Height() - s) / 2;
  const TRect carre{zone.Left, haut, zone.Left + s, haut + s};
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(clWhite);
  c->FillRect(carre);
  TGardeTaille garde(c);
  // Measured on "52", the highest number of weeks, and not on the row's own number, so the size
  // does not vary with it. An "i" is kept free on each side.
  Reduire(c, 1, [&] { return c->TextWidth("52") > s - 2 * c->TextWidth("i"); });
  c->Font()->SetColor(clBlack);
  c->Brush()->SetStyle(bsClear);
  TQRVCLBande::EcrireTexte(c, carre, std::to_string(TMethodesDomaine::NombreSemaines(semaines)),
                           DT_CENTER | DT_VCENTER | DT_SINGLELINE, false, "");
  TQRVCLBande::Cadre(c, carre, CadreComplet, clBlack);
}

// The week cells of a row: a calendar row filled whole, a period row on its
// weeks only; the week labels; the frame.
void DessinerSemainesCalendrier(TQRVCLBande& b, TCanvas* c, const TRect& r, Integer w,
                                const TypeDomaineHebdomadaire& semaines, TColor couleur, bool ligneCalendrier) {
  TGardeTaille garde(c);
  const TFontStyles style = c->Font()->Style();
  // The size is found in bold, the wider case, and the caller's style is then put back. Bold
  // calendar rows and plain period rows can so share one size.
  c->Font()->SetStyle({fsBold});
  Reduire(c, 1, [&] { return c->TextWidth("52") > w; });
  c->Font()->SetStyle(style);
  // Filled in one piece before the labels, up to the end of week 52 and not to the right edge,
  // since the column is wider than its 52 cells.
  if (ligneCalendrier) b.FondCellule(c, {r.Left, r.Top, r.Left + 52 * w, r.Bottom}, couleur, true);
  const bool calendaires = SemainesCalendaires();
  const TDateTime debut = PremiereDateBase();
  for (Integer i = 1; i <= 52; ++i) {
    const TRect cellule{r.Left + (i - 1) * w, r.Top, r.Left + i * w, r.Bottom};
    // A period row colours only its own weeks; the other cells keep the paper's background but
    // still get their label and frame.
    if (!ligneCalendrier && semaines.Contient(i)) b.FondCellule(c, cellule, couleur, true);
    c->Font()->SetColor(clBlack);
    c->Brush()->SetStyle(bsClear);
    TQRVCLBande::EcrireTexte(c, cellule, TMethodesCalendrier::LibelleSemaine(i, calendaires, debut),
                             DT_CENTER | DT_VCENTER | DT_SINGLELINE, false, "");
    // Every cell framed: its sides, and its top and bottom whether the row
    // has weeks or not.
    TQRVCLBande::Cadre(c, cellule, CadreComplet, clBlack);
  }
}

}  // namespace

void TFicheImpCalendrier::DessinerNoms(TQRVCLBande& b, Integer ligne, TEtatLigne& e, TCanvas* c, TRect& r) {
  TGardeTaille garde(c);
  // Finds the week width of the other column from this one's: 110 pixels here mean 890 there, and
  // 890 / 53 gives 16. DessinerSemaines must reach the same value for the strips to match its
  // cells.
  const Integer w = Integer(std::lround(r.Width() * (0.89 / 0.11))) / 53;
  const Integer h = r.Height();
  c->Font()->SetColor(clBlack);
  c->Brush()->SetStyle(bsClear);
  const TDateTime P = PremiereDateBase();
  if (e.EstLigneFixe) {
    if (ligne == 0) {
      c->Font()->SetStyle({fsBold});
      const TRect zone{r.Left, r.Top, r.Right, r.Bottom + h};
      // Day 363 is the last of the 52 weeks, counting the first as 0. A base starting on 2
      // September 2024 ends on 31 August 2025 and gives "2024 - 2025".
      TQRVCLBande::EcrireTexte(c, zone, std::to_string(AnneeDe(P)) + " - " + std::to_string(AnneeDe(P + 363)),
                               DT_LEFT | DT_TOP | DT_WORDBREAK, false, "");
    } else if (ligne == 1) {
      const std::string texte = TraduireCle("SupConstdu-au");
      // The thickness of a slanted strip w wide and two rows high: with w = 16 and h = 20,
      // cos(atan(16 / 40)) x 16 is about 15, so the font is lowered until its height is 15 or
      // less, or its size reaches 3.
      const Integer limite = Integer(std::lround(std::cos(std::atan(w / (2.0 * h))) * w));
      Reduire(c, 3, [&] { return c->TextHeight(texte) > limite; });
      const TRect zone{r.Left, r.Top, r.Right, r.Bottom + h};
      // The label leans at the angle of the dates beside it, about 68 degrees for w = 16 and h =
      // 20. The max keeps the division valid when the column is too narrow for a week width.
      TQRVCLBande::TexteIncline(c, zone, 2, std::atan(2.0 * h / std::max(1, w)) * 180 / M_PI, texte);
    } else if (ligne == 3) {
      const std::string texte =
          TraduireCle(SemainesCalendaires() ? "EcrImpCalendrierNoCalendaire" : "EcrImpCalendrierNoSemaine");
      // The two added letters keep a margin beside the right-aligned text.
      Reduire(c, 3, [&] { return c->TextWidth("XX" + texte) > r.Width(); });
      TQRVCLBande::EcrireTexte(c, r, texte, DT_RIGHT | DT_VCENTER | DT_SINGLELINE, false, "");
    }
    return;
  }
  // A row that was not read has no current line to draw.
  if (!e.LigneLue) return;
  const TLigneCalendrier& l = lignes_.Courante();
  if (l.Genre == LigneCalendrierVide) return;
  TRect cellule = r;
  if (l.Genre == LigneCalendrierCalendrier) {
    c->Font()->SetStyle({fsBold});
    Integer periodes = 0;
    // Counts the period rows that directly follow this calendar, so that its name cell can reach
    // down over them. The first row of another kind or another calendar ends the count.
    for (Cardinal n = lignes_.NumeroCourant() + 1; n <= lignes_.Nombre(); ++n) {
      if (lignes_[n].Genre != LigneCalendrierPeriode || lignes_[n].Calendrier != l.Calendrier) break;
      ++periodes;
    }
    // Not beyond the page's last line.
    const Cardinal surPage = LignesParPage() ? (lignes_.NumeroCourant() - 1) % LignesParPage() : 0;
    periodes = std::min<Integer>(periodes, Integer(LignesParPage()) - Integer(surPage) - 1);
    // The max covers a page size of 0, where the limit above falls to -1. With h = 20 and 3
    // periods the cell is 80 pixels high.
    cellule.Bottom = r.Top + h * (1 + std::max(0, periodes));
    b.FondCellule(c, cellule, l.Couleur, true);
    std::string nom = l.Nom;
    // The name may not use the last week-wide strip, where the number of weeks is written.
    TQRVCLBande::TronquerTexte(nom, c, cellule.Width() - w, ".", cellule);
    c->Font()->SetColor(clBlack);
    c->Brush()->SetStyle(bsClear);
    TQRVCLBande::EcrireTexte(c, cellule, nom, DT_LEFT | DT_TOP | DT_SINGLELINE, false, "");
  } else {
    // A period's cell starts one week width further in, which leaves a strip of the calendar's
    // tall cell visible on its left.
    cellule.Left += w;
    b.FondCellule(c, cellule, l.Couleur, true);
    std::string nom = l.Nom;
    TQRVCLBande::TronquerTexte(nom, c, cellule.Width() - w, ".", cellule);
    c->Font()->SetColor(clBlack);
    c->Brush()->SetStyle(bsClear);
    TQRVCLBande::EcrireTexte(c, cellule, nom, DT_LEFT | DT_VCENTER | DT_SINGLELINE, false, "");
  }
  TQRVCLBande::Cadre(c, cellule, CadreComplet, clBlack);
  // Drawn after the fill and the frame, which would otherwise cover it. The strip is one row high
  // even when the calendar's cell covers several.
  DessinerNombreSemaines(c, {r.Right - w, r.Top, r.Right, r.Bottom}, l.Semaines);
}

void TFicheImpCalendrier::DessinerSemaines(TQRVCLBande& b, Integer ligne, TEtatLigne& e, TCanvas* c, TRect& r) {
  TGardeTaille garde(c);
  // Dividing by 53 and not 52 leaves at least one week width free on the right: 890 pixels give
  // cells of 16, which end at 832.
  const Integer w = r.Width() / 53;
  const Integer h = r.Height();
  const TDateTime P = PremiereDateBase();
  c->Font()->SetColor(clBlack);
  if (e.EstLigneFixe) {
    if (ligne == 0) {
      for (const TMoisBande& m : DecouperBandeMois(P, r.Left, w, r.Left, r.Left + 52 * w)) {
        const TRect cellule{m.Gauche, r.Top, m.Droite, r.Bottom};
        // A month cut to nothing by the limits of the band has no cell.
        if (cellule.Width() <= 0) continue;
        std::string texte = TMethodesCalendrier::NomDuMois(m.Mois, true, true);
        // One form of the month's name is tried first; only if it had to be cut is the other form
        // used, itself shortened with a point when still too long.
        if (TQRVCLBande::TronquerTexte(texte, c, 0, "", cellule)) {
          texte = TMethodesCalendrier::NomDuMois(m.Mois, false, true);
          TQRVCLBande::TronquerTexte(texte, c, 0, ".", cellule);
        }
        b.EcrireCellule(c, cellule, texte, DT_CENTER | DT_VCENTER | DT_SINGLELINE, CadreComplet, clSilver, {}, clBlack,
                        false);
      }
    } else if (ligne == 1) {
      // The dates are drawn from row 1 over rows 1 and 2, which is why row 2 has no case of its
      // own.
      const Integer H = 2 * h;
      Reduire(c, 3, [&] { return c->TextHeight("00-00") > H; });
      const Integer limite = Integer(std::lround(std::cos(std::atan(double(w) / H)) * w));
      Reduire(c, 3, [&] { return c->TextWidth("00-00") > limite; });
      // Without base parameters, days 1 and 5 serve as the first and last working days.
      const Integer premier = ParametresBase() ? ParametresBase()->PremierJourOuvre() : 1;
      const Integer dernier = ParametresBase() ? ParametresBase()->DernierJourOuvre() : 5;
      const Extended angle = std::atan(double(H) / std::max(1, w)) * 180 / M_PI;
      for (Integer i = 1; i <= 52; ++i) {
        const TRect cellule{r.Left + (i - 1) * w, r.Top, r.Left + i * w, r.Top + H};
        const TDateTime debut = DateDuJourDeSemaineNumero(premier, i, P);
        const TDateTime fin = DateDuJourDansSemaine(dernier, debut);
        Word a = 0, m = 0, j1 = 0, j2 = 0;
        // Only the days of the month are kept; year and month are overwritten. A week from the
        // 30th to the 4th is written "30-04".
        DecodeDate(debut, a, m, j1);
        DecodeDate(fin, a, m, j2);
        TQRVCLBande::Parallelogramme(c, cellule, 1, std::atan(double(w) / H) * 180 / M_PI, clWhite);
        c->Brush()->SetStyle(bsClear);
        TQRVCLBande::TexteIncline(c, cellule, 1, angle, Deux(j1) + "-" + Deux(j2));
      }
    } else if (ligne == 3) {
      // The week number row is drawn like a calendar row holding weeks 1 to 52, in white, so its
      // cells line up with the rows below.
      DessinerSemainesCalendrier(b, c, r, w, TypeDomaineHebdomadaire::Intervalle(1, 52), clWhite, true);
    }
    return;
  }
  if (!e.LigneLue) return;
  const TLigneCalendrier& l = lignes_.Courante();
  if (l.Genre == LigneCalendrierVide) return;
  // Bold is set before the call because DessinerSemainesCalendrier puts back the style it finds on
  // entry.
  if (l.Genre == LigneCalendrierCalendrier) c->Font()->SetStyle({fsBold});
  DessinerSemainesCalendrier(b, c, r, w, l.Semaines, l.Couleur, l.Genre == LigneCalendrierCalendrier);
}

// --- the detailed calendar ------------------------------------------------------------------

void TFicheImpCalendrier::DessinerPageDetaillee(TQRVCLBande& b, Integer ligne, TEtatLigne& e, TCanvas* c, TRect& r) {
  const TLigneCalendrier& l = lignes_.Courante();
  // XiLire makes the line's calendar the current record, which the title and the
  // TDessinCalendrierPeriode constructor then read. This happens for the fixed rows too, so they
  // also need a current line.
  if (l.Calendrier == 0 || !Calendriers() || !XiLire(Calendriers(), l.Calendrier)) return;
  TGardeTaille garde(c);
  const bool entete = QRVCLImprimante1->EnteteAffichage();
  if (e.EstLigneFixe) {
    // When there are two fixed rows, the title drawn from row 0 already covers the second.
    if (ligne != 0) return;
    c->Font()->SetSize(c->Font()->Size() + 1);
    c->Font()->SetStyle({fsBold});
    c->Font()->SetColor(clBlack);
    c->Brush()->SetStyle(bsClear);
    const TDateTime P = PremiereDateBase();
    std::string nom = LireChaineCourte(Calendriers()->Nom, 30);
    // A calendar without a name is printed under a translated default label.
    if (nom.empty()) nom = TraduireCle("SupConstD\xE9" "faut2");
    std::string texte = nom + "  " + std::to_string(AnneeDe(P));
    // The second year is added only when the 52 weeks end in another year than they began.
    if (AnneeDe(P + 363) != AnneeDe(P)) texte += " - " + std::to_string(AnneeDe(P + 363));
    const TRect zone{r.Left, r.Top, r.Right, entete ? r.Bottom : r.Bottom + r.Height()};
    TQRVCLBande::EcrireTexte(c, zone, texte, (entete ? DT_LEFT : DT_CENTER) | DT_TOP | DT_SINGLELINE, true, ".");
    return;
  }
  // The whole page is drawn once, from the first data line; the other lines draw nothing, so they
  // cannot paint over the grids.
  if (!e.LigneLue || l.Genre != LigneCalendrierCalendrier || !e.PremiereLigneDonnees) return;
  TRect zone;
  b.RectCorps(zone);
  // The drawing takes the body of the page, but starts at this row so that the title above stays
  // visible.
  zone.Top = r.Top;
  // Made after XiLire, since the constructor copies the current calendar. The months and periods
  // come from options_, the orientation from the panel.
  TDessinCalendrierPeriode dessin(&b, c, options_.Mois, options_.Periodes, QRVCLImprimante1->SelectionPortrait());
  dessin.Dessiner(zone, options_.AvecNumeroSemaine, options_.AvecLegendePeriode);
}
