// The establishment's hours page.
#include "screens/settings/establishment/FicheParametreEtablissementHoraires.h"

#include <algorithm>
#include <array>

#include "data/resources/EcransHooks.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupSite.h"
#include "display/Composition.h"
#include "framework/Temps.h"
#include "framework/Traduction.h"
#include "grid/GrilleZoom.h"
#include "netlib/NetHooks.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/SysUtils.h"
#include "platform/qt/StdCtrls.h"
#include "screens/settings/GenresReglages.h"
#include "ui/controls/DispositionMessage.h"
#include "ui/controls/Saisies.h"
#include "ui/controls/VclDialogue.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "viewmodel/grid/DonneesGrilleZoom.h"
#include "viewmodel/common/LibellesHeures.h"

namespace {

// HauteurRangee must agree with the kRangee table: the end label starts at 32 and is 16 high, so a
// row ends exactly at 48, where the next row's limit line begins. Changing one without the other
// makes rows overlap or leaves gaps.
constexpr Integer HauteurRangee = 48, LargeurPage = 420, HauteurPage = 460, HautZone = 130;
// The preview: a title column, two day columns, rows of 14 pixels.
constexpr Integer LargeurTitresExemple = 44, LargeurJourExemple = 56, HauteurLigneExemple = 14;
constexpr TColor GrisClair = 13882323;

// The rows: the places of the day, at most as many as a label line holds.
Integer NombreRangees() {
  // A negative count becomes 0, which gives a page without rows; the code below copes with that
  // case. The upper bound keeps a row's index within one label line.
  return std::clamp<Integer>(NombrePlacesParJour(), 0, MaxPlacesParJour);
}

// The band, the establishment's name, the entry's options, the titles of
// the box columns, the rows' scrolled area and the preview.
const TDescriptionControle kControles[] = {
    {.Genre = kFiche, .Nom = nullptr, .L = LargeurPage, .H = HauteurPage},
    {.Genre = kPanneauTitre, .Nom = SansNom(Q_MEMBRE(TFicheParametreEtablissementHoraires, PanelTitre1)),
     .L = LargeurPage, .H = 22, .Legende = "SupConstHoraires"},
    {.Genre = kPanneauTitre, .Nom = SansNom(Q_MEMBRE(TFicheParametreEtablissementHoraires, PanelTitre2)), .Y = 26,
     .L = LargeurPage, .H = 22},
    {.Genre = kSaisieSkin, .Nom = SansNom(Q_LIE_MEMBRE(TVueHoraires, TFicheParametreEtablissementHoraires, EditNomEtablissement)),
     .X = 10, .Y = 52, .L = LargeurPage - 20, .H = 20, .Option = 255},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheParametreEtablissementHoraires, LabelSaisieHoraires)), .X = 10,
     .Y = 80, .L = 200, .H = 16, .Legende = "EcrParametreEtablissementHorairesSaisie"},
    {.Genre = kCase, .Nom = SansNom(Q_LIE_MEMBRE(TVueHoraires, TFicheParametreEtablissementHoraires, CheckRepartir)), .X = 10, .Y = 100,
     .L = 190, .H = 17, .Legende = "EcrParametreEtablissementHorairesRepartir"},
    {.Genre = kBouton, .Nom = SansNom(Q_LIE_MEMBRE(TVueHoraires, TFicheParametreEtablissementHoraires, BtnReinitaliserLibellesHoraires)),
     .X = 210, .Y = 96, .L = 200, .H = 24, .Legende = "EcrParametreEtablissementHorairesReinitialiser"},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheParametreEtablissementHoraires, LabelVisualisation)), .X = 230,
     .Y = 80, .L = 180, .H = 16, .Legende = "EcrParametreEtablissementHorairesVisualisation"},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheParametreEtablissementHoraires, LabelEcran)), .X = 104,
     .Y = HautZone - 4, .L = 56, .H = 14, .Legende = "EcrParametreEtablissementHorairesEcran"},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheParametreEtablissementHoraires, LabelImpression)), .X = 164,
     .Y = HautZone - 4, .L = 70, .H = 14, .Legende = "SupConstImpression1"},
    {.Genre = kDefilementSimple, .Nom = SansNom(Q_MEMBRE(TFicheParametreEtablissementHoraires, ScrollBox)), .X = 10,
     .Y = HautZone + 12, .L = 220, .H = HauteurPage - HautZone - 22},
    // As high as the rows shown (Construire).
    {.Genre = kDessin, .Nom = SansNom(Q_MEMBRE(TFicheParametreEtablissementHoraires, GrilleExemple)), .X = 240,
     .Y = HautZone + 12, .L = LargeurTitresExemple + 2 * LargeurJourExemple + 1},
};

// The last row's end boxes stand lower: they close the day.
constexpr Cardinal kRangeeSuivie = 1, kDerniereRangee = 2;
// A row of the entry area, from its top: the limit line above it, the start
// and end labels, the screen and print boxes of its start and end.
const TDescriptionControle kRangee[] = {
    {.Genre = kPanneau, .Nom = SansNom("Separateur"), .L = 80, .H = 1, .Option = 1},
    {.Genre = kPanneau, .Nom = SansNom("LibelleDebut"), .Y = 1, .L = 45, .H = 16, .Option = 1},
    {.Genre = kPanneau, .Nom = SansNom("LibelleFin"), .X = 35, .Y = 32, .L = 45, .H = 16, .Option = 1},
    {.Genre = kCase, .Nom = SansNom(Q_LIE(TVueRangeeHoraires, EcranDebut)), .X = 111, .Y = 2, .L = 14, .H = 14},
    {.Genre = kCase, .Nom = SansNom(Q_LIE(TVueRangeeHoraires, EcranFin)), .X = 111, .Y = 25, .L = 14, .H = 14, .Si = kRangeeSuivie},
    {.Genre = kCase, .Nom = SansNom(Q_LIE(TVueRangeeHoraires, EcranFin)), .X = 111, .Y = 31, .L = 14, .H = 14, .Si = kDerniereRangee},
    {.Genre = kCase, .Nom = SansNom(Q_LIE(TVueRangeeHoraires, ImpressionDebut)), .X = 171, .Y = 2, .L = 14, .H = 14},
    {.Genre = kCase, .Nom = SansNom(Q_LIE(TVueRangeeHoraires, ImpressionFin)), .X = 171, .Y = 25, .L = 14, .H = 14, .Si = kRangeeSuivie},
    {.Genre = kCase, .Nom = SansNom(Q_LIE(TVueRangeeHoraires, ImpressionFin)), .X = 171, .Y = 31, .L = 14, .H = 14, .Si = kDerniereRangee},
};
// The line under the last row.
const TDescriptionControle kDerniereLimite[] = {
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFicheParametreEtablissementHoraires, DerniereLimite)), .L = 80,
     .H = 1, .Option = 1}};

// The lines of `table` lowered by `haut`.
template <std::size_t N>
std::array<TDescriptionControle, N> Abaissees(const TDescriptionControle (&table)[N], Integer haut) {
  // Works on a copy because the constant table serves every row; only the vertical position
  // changes. Row 3 is lowered by 2 + 48 * 3 = 146, so its end label, at 32 in the table, lands at
  // 178.
  std::array<TDescriptionControle, N> lignes;
  for (std::size_t i = 0; i < N; ++i) {
    lignes[i] = table[i];
    lignes[i].Y += haut;
  }
  return lignes;
}

// A label as stored, without growing its line (viewing changes nothing).
TLibelleHeure LibelleLu(const std::vector<TLibelleHeure>& ligne, Integer place) {
  // The stored line may be shorter than the day, in which case the missing place reads as a
  // default label. The cast also turns a negative place into a huge index, which takes the same
  // default branch.
  return size_t(place) < ligne.size() ? ligne[size_t(place)] : TLibelleHeure{};
}

// The placeholder exists only on the panels; libelles_ keeps the empty text, so the comparison
// made when the page is freed still sees an untouched label as unchanged.
std::string TexteAffiche(const std::string& libelle) { return libelle.empty() ? "00h00" : libelle; }

}  // namespace

TFicheParametreEtablissementHoraires::TFicheParametreEtablissementHoraires(TComponent* owner) : TQSSkinFrame(owner) {
  // The count is taken once. From here on the sizes of libelles_ and rangees_ stand for it, so
  // both label lines must hold n entries and keep that length for the page's whole life.
  const Integer n = NombreRangees();
  for (Integer ligne : {LigneLibellesDebut, LigneLibellesFin})
    for (Integer i = 0; i < n; ++i) libelles_[ligne].push_back(TexteLibelleHeure(ligne, i));
  // This reference copy has to be taken before any entry is possible: EcrireLibelles writes
  // exactly the labels that differ from it.
  libellesInitiaux_ = libelles_;
  CreerControles();
}

TFicheParametreEtablissementHoraires::~TFicheParametreEtablissementHoraires() {
  // Writing back reads the check boxes as well as the labels, so it belongs in the destructor's
  // body, before the members and the base class are torn down. It also comes before the refresh
  // below, which would otherwise show the old labels.
  EcrireLibelles();
  // The grids and the course card show the labels as they are now.
  InterrompreSaisieEnPlace(false);
  RafraichirAffichageCourant(false, false, false, 0);
}

void TFicheParametreEtablissementHoraires::CreerControles() {
  // The right is read once to set up the controls and handlers. The entry methods ask for it
  // again, so they don't rely on how the page looked when it was built.
  const bool permis = SaisieLibellesHorairesPermise();
  TControlesNommes controles{this};
  controles.Construire(kControles);
  PanelTitre2->SetCaption(TraduireCle("EcrParametreNomEtab") + " " +
                          TraduireCle("EcrParametreEtablissementHorrairesPerso"));
  EditNomEtablissement->SetText(ParametresEtablissement.NomEtablissement);
  TVueHoraires vue;
  ReglerVueHoraires(permis, vue);
  controles.Appliquer(vue);
  // The edit itself takes no typing: a click opens the in-place entry, and EntrerNomEtablissement
  // then puts the stored name back into the edit.
  EditNomEtablissement->SetReadOnly(true);
  if (permis) EditNomEtablissement->OnClick = [this](TObject*) { EditNomEtablissementClick(); };
  BtnReinitaliserLibellesHoraires->OnClick = [this](TObject*) { BtnReinitaliserLibellesHorairesClick(); };
  ScrollBox->SetColor(GrisClair);
  const Integer n = Integer(libelles_[0].size());
  // Rows are created in place order, since rangees_ and the initial box states are filled by
  // appending and later read by place number. The last row is flagged because its end boxes use
  // other positions.
  for (Integer i = 0; i < n; ++i) CreerRangee(i, i == n - 1, permis);
  TControlesNommes limite{ScrollBox};
  // The closing line stands where one more row would begin: with 10 places, at 2 + 480 = 482. With
  // no places it is simply at the top, at 2.
  limite.Construire(Abaissees(kDerniereLimite, 2 + HauteurRangee * n));
  DerniereLimite->SetColor(clBlack);
  // One title row, at most 20 places, then half a row so that the title on the last limit isn't
  // cut. With 20 places or more this gives 14 * 21 + 7 + 1 = 302 pixels, which fits under the
  // page's height of 460.
  GrilleExemple->SetHeight(HauteurLigneExemple * (std::min<Integer>(n, 20) + 1) + HauteurLigneExemple / 2 + 1);
  GrilleExemple->OnPaint = [this](TObject*) { DessinerExemple(); };
  // A click on a label or a box refreshes the search grids and the preview.
  for (TRangee& r : rangees_) {
    // The click handlers are attached after all rows exist, and capture only the page, not the
    // loop's reference into rangees_.
    for (TPanel* l : {r.LibelleDebut, r.LibelleFin}) l->OnClick = [this](TObject*) { Actualiser(); };
    for (TQSSkinCheckBox* b : {r.EcranDebut, r.EcranFin, r.ImpressionDebut, r.ImpressionFin})
      b->OnClick = [this](TObject*) { Actualiser(); };
  }
  AfficherLibelles();
  // Until this point Actualiser returns at once, so a box changed while the rows are being set up
  // can't start a refresh on a half-built page.
  construction_ = false;
}

void TFicheParametreEtablissementHoraires::CreerRangee(Integer i, bool derniere, bool permis) {
  TControlesNommes controles{ScrollBox};
  // Each row has its own name binder, so the same names can be used again in every row. The
  // condition picks one of the two table lines that share the name EcranFin, and likewise for
  // ImpressionFin.
  controles.Construire(Abaissees(kRangee, 2 + HauteurRangee * i), derniere ? kDerniereRangee : kRangeeSuivie);
  TRangee r;
  controles.Lier(r.Separateur, "Separateur");
  controles.Lier(r.LibelleDebut, "LibelleDebut");
  controles.Lier(r.LibelleFin, "LibelleFin");
  controles.Lier(r.EcranDebut, "EcranDebut");
  controles.Lier(r.EcranFin, "EcranFin");
  controles.Lier(r.ImpressionDebut, "ImpressionDebut");
  controles.Lier(r.ImpressionFin, "ImpressionFin");
  r.Separateur->SetColor(clBlack);
  r.LibelleDebut->SetColor(clWhite);
  r.LibelleDebut->Tag = i;
  r.LibelleFin->SetColor(clSilver);
  // A label's tag packs place and line together: the start label of place 7 has 7, its end label
  // 10007. LibelleDblClick splits it again by 10000, so both sides must use the same factor.
  r.LibelleFin->Tag = i + 10000;
  r.LibelleFin->Font()->SetSize(8);
  r.EcranDebut->Tag = i;
  r.EcranFin->Tag = i + 10000;
  r.ImpressionDebut->Tag = i + 10000;
  r.ImpressionFin->Tag = i + 10000;
  for (TQSSkinCheckBox* b : {r.EcranDebut, r.EcranFin, r.ImpressionDebut, r.ImpressionFin}) b->SetColor(GrisClair);
  // The flags come from the stored preferences, through copies that don't lengthen the stored
  // lines, while the texts shown come from the page's own libelles_.
  const TLibelleHeure debut = LibelleLu(BlocPreferencesBase.LibellesDebut, i);
  const TLibelleHeure fin = LibelleLu(BlocPreferencesBase.LibellesFin, i);
  TVueRangeeHoraires vue;
  ReglerVueRangeeHoraires({.Permis = permis,
                           .Premiere = i == 0,
                           .Derniere = derniere,
                           .EcranDebut = debut.Ecran,
                           .ImpressionDebut = debut.Impression,
                           .EcranFin = fin.Ecran,
                           .ImpressionFin = fin.Impression},
                          vue);
  controles.Appliquer(vue);
  if (permis)
    for (TPanel* l : {r.LibelleDebut, r.LibelleFin}) l->OnDblClick = [this, l](TObject*) { LibelleDblClick(l); };
  // The starting states are read from the boxes after the view has been applied, not from the
  // stored flags. Whatever the view itself decides is therefore not mistaken for a user's change
  // when the page is freed.
  ecranInitial_.push_back(r.EcranDebut->Checked());
  impressionInitiale_.push_back(r.ImpressionDebut->Checked());
  rangees_.push_back(r);
}

std::vector<std::string> TFicheParametreEtablissementHoraires::TitresExemple() const {
  const std::size_t n = rangees_.size();
  // There is one limit more than there are places: 3 places give 4 titles. Unticked boxes leave
  // their title empty, so a title's index remains the number of its limit, as DessinerExemple
  // expects.
  std::vector<std::string> titres(n + 1);
  for (std::size_t i = 0; i < n; ++i)
    if (rangees_[i].EcranDebut->Checked()) titres[i] = libelles_[LigneLibellesDebut][i];
  // The test on n protects the page without rows, where n - 1 would wrap round to a huge index.
  if (n > 0 && rangees_[n - 1].EcranFin->Checked()) titres[n] = libelles_[LigneLibellesFin][n - 1];
  return titres;
}

void TFicheParametreEtablissementHoraires::Actualiser() {
  if (construction_) return;
  ++actualisations_;
  ActualiserGrillesRecherche();
  // The end of a place is printed as the start of the next one.
  for (std::size_t i = 0; i + 1 < rangees_.size(); ++i)
    rangees_[i].ImpressionFin->SetCheckedSansNotification(rangees_[i + 1].ImpressionDebut->Checked());
  GrilleExemple->Invalidate();
}

void TFicheParametreEtablissementHoraires::DessinerExemple() {
  TCanvas* c = GrilleExemple->Canvas();
  const std::vector<std::string> titres = TitresExemple();
  const Integer n = Integer(rangees_.size());
  const Integer h = HauteurLigneExemple, haut = h;
  c->Font()->SetName("Arial");
  c->Font()->SetSize(7);
  // Column titles: Monday and Tuesday.
  for (Integer j = 0; j < 2; ++j) {
    const TRect r{LargeurTitresExemple + j * LargeurJourExemple, 0, LargeurTitresExemple + (j + 1) * LargeurJourExemple,
                  h};
    c->Brush()->SetColor(clBtnFace);
    c->FillRect(r);
    c->TextRect(r, r.Left + 2, r.Top + 1, FormatSettings.LongDayNames[j + 1]);
  }
  // The cells, a line every place of the hour darker.
  const Integer parHeure = std::max<Integer>(NombrePlacesParHeure(), 1);
  for (Integer i = 0; i < std::min<Integer>(n, 20); ++i)
    for (Integer j = 0; j < 2; ++j) {
      const TRect r{LargeurTitresExemple + j * LargeurJourExemple, haut + i * h,
                    LargeurTitresExemple + (j + 1) * LargeurJourExemple, haut + (i + 1) * h};
      c->Brush()->SetColor(clWhite);
      c->FillRect(r);
      c->Pen()->SetColor((i + 1) % parHeure == 0 ? clGray : clSilver);
      // A canvas rectangle excludes its right and bottom edges, so the added pixel makes
      // neighbouring cells share a border. The preview's width has one extra pixel for the last
      // column's border.
      c->Rectangle(r.Left, r.Top, r.Right + 1, r.Bottom + 1);
    }
  // Row titles on the limits of the places, drawn transparent.
  c->Brush()->SetStyle(bsClear);
  // The bound is inclusive because limits are drawn, not places. titres has one entry more than
  // the rows, so the index stays valid even when all places fit. Title 3 is drawn at 14 + 42 - 6 =
  // 50, about centred on its limit at 56.
  for (Integer i = 0; i <= std::min<Integer>(n, 20); ++i) {
    const std::string& t = titres[std::size_t(i)];
    if (!t.empty()) c->TextOut(2, haut + i * h - 6, t);
  }
  c->Brush()->SetStyle(bsSolid);
}

void TFicheParametreEtablissementHoraires::AfficherLibelles() {
  for (size_t i = 0; i < rangees_.size(); ++i) {
    rangees_[i].LibelleDebut->SetCaption(TexteAffiche(libelles_[LigneLibellesDebut][i]));
    rangees_[i].LibelleFin->SetCaption(TexteAffiche(libelles_[LigneLibellesFin][i]));
  }
}

bool TFicheParametreEtablissementHoraires::SaisirLibelle(Integer place, Integer ligne, const std::string& texte) {
  if (!SaisieLibellesHorairesPermise() || place < 0 || place >= Integer(rangees_.size())) return false;
  if (ligne != LigneLibellesDebut && ligne != LigneLibellesFin) return false;
  std::string saisie = texte;
  // Both separators are accepted: "8:30" becomes "8h30" before the check, which knows only the h.
  // All the work is done on a copy, and a refusal returns before the page's labels are touched.
  std::replace(saisie.begin(), saisie.end(), ':', 'h');
  if (!TCustomTime::ValiderSaisieHeure(saisie, 'h') && !TCustomTime::EffacerSaisieHeureVide(saisie)) return false;
  // The last argument asks for carrying over to later places, hence the negated box. Several
  // labels may change at once, which is why every panel is captioned again afterwards.
  AppliquerLibellePage(libelles_, place, ligne, saisie, !CheckRepartir->Checked());
  AfficherLibelles();
  Actualiser();
  SignalerModificationHook();
  return true;
}

bool TFicheParametreEtablissementHoraires::EntrerNomEtablissement(const std::string& texte) {
  if (!SaisieLibellesHorairesPermise()) return false;
  std::string nom = Trim(texte);
  // Compared after trimming, so the default name is recognised with spaces around it. Unlike the
  // labels, which wait until the page is freed, the name is passed on at once.
  if (nom == NomEtablissementParDefaut) nom.clear();
  ModifierNomEtablissement(nom);
  EditNomEtablissement->SetText(ParametresEtablissement.NomEtablissement);
  return true;
}

void TFicheParametreEtablissementHoraires::LibelleDblClick(TPanel* panneau) {
  if (!SaisieLibellesHorairesPermise() || SaisieEnPlaceEnCours()) return;
  const Integer place = panneau->Tag % 10000, ligne = panneau->Tag / 10000;
  // The entry starts from the panel's caption, so an empty label opens as "00h00". Leaving the
  // entry without validating returns silently; only a validated text that SaisirLibelle refuses
  // brings up the message.
  std::string texte = panneau->Caption();
  TypeToucheDeValidation touche = tvAucune;
  if (!SaisieImageEnPlace(panneau, edtText, panneau->ClientRect(), "##h##", true, false, nullptr, touche, texte))
    return;
  if (!SaisirLibelle(place, ligne, texte))
    AfficherMessage(true, TraduireCle("EcrEtatHoraireNonValide"), "", GMS_Information, BMS_Ok);
}

void TFicheParametreEtablissementHoraires::EditNomEtablissementClick() {
  if (!SaisieLibellesHorairesPermise() || SaisieEnPlaceEnCours()) return;
  std::string texte = EditNomEtablissement->Text();
  TypeToucheDeValidation touche = tvAucune;
  if (SaisieTexteEnPlace(EditNomEtablissement, edtText, EditNomEtablissement->ClientRect(), 255, true, false, false,
                         nullptr, touche, texte))
    EntrerNomEtablissement(texte);
}

void TFicheParametreEtablissementHoraires::BtnReinitaliserLibellesHorairesClick() {
  if (!SaisieLibellesHorairesPermise()) return;
  // The rebuilt lines are asked for with the current length, so they still match rangees_ and
  // libellesInitiaux_ place by place. The boxes are left as they are, and the stored labels are
  // not written until the page is freed.
  const TLibellesPage regulier =
      ReinitialiserLibellesPage(NombrePlacesParHeure(), Integer(libelles_[LigneLibellesDebut].size()));
  libelles_ = regulier;
  AfficherLibelles();
  GrilleExemple->Invalidate();
}

// Only what changed since the page was built: a label the user left alone
// is not rewritten from its panel ("00h00" for an empty one), and boxes
// not clicked leave the end flags as they are.
void TFicheParametreEtablissementHoraires::EcrireLibelles() {
  if (!SaisieLibellesHorairesPermise()) return;
  for (size_t i = 0; i < rangees_.size(); ++i) {
    const Integer place = Integer(i);
    for (Integer ligne : {LigneLibellesDebut, LigneLibellesFin})
      if (libelles_[ligne][i] != libellesInitiaux_[ligne][i])
        ModifierLibelleHeure(ligne, place, libelles_[ligne][i]);
    const bool ecran = rangees_[i].EcranDebut->Checked();
    if (ecran != ecranInitial_[i]) {
      ModifierVisibleEcranLibelleHeure(LigneLibellesDebut, place, ecran);
      // The start of a place and the end of the one before lie on the same limit, so they are
      // shown or hidden together: a change on place 3 also sets the end flag of place 2. Place 0
      // has no predecessor.
      if (place > 0) ModifierVisibleEcranLibelleHeure(LigneLibellesFin, place - 1, ecran);
    }
    const bool impression = rangees_[i].ImpressionDebut->Checked();
    if (impression != impressionInitiale_[i]) {
      ModifierVisibleImpressionLibelleHeure(LigneLibellesDebut, place, impression);
      if (place > 0) ModifierVisibleImpressionLibelleHeure(LigneLibellesFin, place - 1, impression);
    }
  }
}

