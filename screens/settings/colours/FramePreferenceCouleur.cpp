// The colours page of the preferences window and its demonstration frame.
#include "screens/settings/colours/FramePreferenceCouleur.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "application/ApplicationZV.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "display/AffichageZV.h"
#include "display/ObjetAffichage.h"
#include "display/OngletsCourants.h"
#include "framework/Traduction.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/SysUtils.h"
#include "platform/qt/StdCtrls.h"
#include "platform/qt/WinApi.h"
#include "screens/settings/GenresReglages.h"
#include "screens/settings/window/FichePreference.h"
#include "ui/controls/GraphPan.h"
#include "ui/controls/VclListe.h"
#include "ui/controls/VclStringList.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/QSControleOngletsEtAffichages.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/SkinData.h"
#include "ui/skin/QSSkinPanel.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/dialogs/QSRadioButton.h"

// The combo box lists these in table order, so an item's index is also its index here. The first
// entry is the one the defaults' button restores.
const std::array<TCouleurPeriodeActive, 6> CouleursPeriodeActive = {{
    {Q_CLE_TRADUCTION("EcrPreferenceCouleurBlanc"), 15790320},
    {Q_CLE_TRADUCTION("EcrPreferenceCouleurMarron"), 12834532},
    {Q_CLE_TRADUCTION("EcrPreferenceCouleurOrange"), 12444410},
    {Q_CLE_TRADUCTION("EcrPreferenceCouleurRose"), 16571135},
    {Q_CLE_TRADUCTION("EcrPreferenceCouleurVertEau"), 16646106},
    {Q_CLE_TRADUCTION("EcrPreferenceCouleurVioline"), 16568798},
}};

// The -1 for a colour outside the table goes straight to SetItemIndex, which leaves the combo box
// without a selection.
Integer IndiceCouleurPeriodeActive(TColor couleur) {
  for (std::size_t i = 0; i < CouleursPeriodeActive.size(); ++i)
    if (CouleursPeriodeActive[i].Couleur == couleur) return static_cast<Integer>(i);
  return -1;
}

// The position in this list is not the scheme's own index: whoever picks a name from it goes back
// through IndiceJeuCouleurs. Case is ignored in the comparison, and names that differ only by case
// keep their original order.
std::vector<std::string> NomsJeuxCouleursTries() {
  std::vector<std::string> noms;
  for (Integer i = 0; i < NombreJeuxCouleurs; ++i) noms.push_back(NomJeuCouleurs(i));
  const auto minuscules = [](std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
  };
  std::stable_sort(noms.begin(), noms.end(),
                   [&](const std::string& a, const std::string& b) { return minuscules(a) < minuscules(b); });
  return noms;
}

// One hidden or unavailable ancestor is enough to refuse the group. For a null group the loop does
// not run and the last line answers false.
bool GroupeAccessible(const TGroupeDeTravail* groupe) {
  for (const TObjetAffichage* o = groupe; o; o = o->Parent())
    if (!o->Visible() || !o->Disponible()) return false;
  return groupe != nullptr;
}

namespace {

// A combo item: a swatch of the colour, then the text.
void DessinerElement(TComboBox* combo, Integer index, TRect rect, TColor couleur) {
  TCanvas* c = combo->Canvas();
  // The background is filled with the brush as it was received, before the swatch changes it.
  c->FillRect(rect);
  // Colour and style are put back after the swatch; otherwise the text would be written on the
  // swatch's colour.
  const TColor brosse = c->Brush()->Color();
  const TBrushStyle style = c->Brush()->Style();
  c->Brush()->SetColor(couleur);
  c->Brush()->SetStyle(bsSolid);
  // In an item 18 high starting at 0, the swatch covers 3 to 18 across and 1 to 17 down; the text
  // begins at 21, three pixels further.
  c->FillRect(TRect{rect.Left + 3, rect.Top + 1, rect.Left + 18, rect.Bottom - 1});
  c->Brush()->SetColor(brosse);
  c->Brush()->SetStyle(style);
  const std::string texte = combo->Items()->Strings(index);
  c->TextOut(rect.Left + 21, rect.Top + (rect.Bottom - rect.Top - c->TextHeight(texte)) / 2, texte);
}

// The demonstration, then on its container the title band, the tab strip,
// the sample list, a button and an empty combo box.
const TDescriptionControle kDemo[] = {
    {.Genre = kFiche, .Nom = nullptr, .L = 398, .H = 391},
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFrameDemoCouleurs, PanelContainer)), .Option = 1, .Aligne = alClient},
    {.Genre = kPanneauTitreSkin, .Nom = SansNom(Q_MEMBRE(TFrameDemoCouleurs, PanelTitre)), .Parent = "PanelContainer", .L = 398, .H = 24,
     .Legende = "FrameDemoCouleurPanelTitre"},
    {.Genre = kOngletsEtAffichages, .Nom = SansNom(Q_MEMBRE(TFrameDemoCouleurs, QSControleOngletsEtAffichages)),
     .Parent = "PanelContainer", .X = 10, .Y = 32, .L = 378, .H = 58},
    {.Genre = kListe, .Nom = SansNom(Q_MEMBRE(TFrameDemoCouleurs, Liste)), .Parent = "PanelContainer", .X = 10,
     .Y = 98, .L = 378, .H = 252},
    {.Genre = kBouton, .Nom = SansNom(Q_MEMBRE(TFrameDemoCouleurs, Button)), .Parent = "PanelContainer", .X = 10,
     .Y = 356, .L = 120, .H = 25, .Legende = "FrameDemoCouleurButton"},
    {.Genre = kComboSimple, .Nom = SansNom(Q_MEMBRE(TFrameDemoCouleurs, ComboBox)), .Parent = "PanelContainer",
     .X = 140, .Y = 358, .L = 150},
};

// The page's rows are there with the main window's (kAvecGroupe) or
// without it, the others higher (kSansGroupe).
constexpr Cardinal kAvecGroupe = 1, kSansGroupe = 2;

// The page, its title band, the schemes' panel, the demonstration's panel,
// the active period's colour and the defaults' button; then the scheme rows
// in the schemes' panel, each a radio button and a combo box of swatches.
const TDescriptionControle kPage[] = {
    {.Genre = kFiche, .Nom = nullptr, .L = 744, .H = 456},
    {.Genre = kPanneauTitreSkin, .Nom = SansNom(Q_MEMBRE(TFramePreferenceCouleur, PanelTitre)), .L = 744, .H = 24,
     .Legende = "EcrPreferenceCouleurPanelTitre"},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFramePreferenceCouleur, LabelChoixCouleurs)), .X = 5, .Y = 32,
     .L = 326, .H = 17, .Legende = "EcrPreferenceCouleurChoixCouleur"},
    {.Genre = kPanneauSkin, .Nom = SansNom(Q_MEMBRE(TFramePreferenceCouleur, PanelContainer)), .X = 3, .Y = 51, .L = 326, .H = 206},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFramePreferenceCouleur, LabelNomCouleur)), .X = 343, .Y = 32,
     .L = 398, .H = 17},
    {.Genre = kPanneauSkin, .Nom = SansNom(Q_MEMBRE(TFramePreferenceCouleur, PanelDemo)), .X = 343, .Y = 51, .L = 398,
     .H = 391},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFramePreferenceCouleur, LabelChoixCouleurPeriodeActive)), .X = 5,
     .Y = 268, .L = 326, .H = 17, .Legende = "EcrPreferenceCouleurChoixCouleurPeriodeActive"},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFramePreferenceCouleur, LabelPeriodeActive)), .X = 5, .Y = 292,
     .L = 160, .H = 17, .Legende = "EcrPreferenceCouleurReglettePeriodeActive"},
    {.Genre = kComboSimple, .Nom = SansNom(Q_MEMBRE(TFramePreferenceCouleur, CBChoixCouleurPeriode)), .X = 170,
     .Y = 289, .L = 159, .Option = csOwnerDrawFixed},
    {.Genre = kBouton, .Nom = SansNom(Q_MEMBRE(TFramePreferenceCouleur, ButtonCouleursParDefaut)), .X = 5, .Y = 330,
     .L = 200, .H = 25, .Legende = "EcrPreferenceCouleurCouleurParDefaut"},
    {.Genre = kRadio, .Nom = SansNom("RadioIDSKINGT"), .Parent = "PanelContainer", .X = 5, .Y = 6, .L = 160, .H = 17,
     .Legende = "SupConstEcranPrincipal", .Si = kAvecGroupe},
    {.Genre = kComboSimple, .Nom = "IDSKINGT", .Parent = "PanelContainer", .X = 171, .Y = 4, .L = 150,
     .Option = csOwnerDrawFixed, .Si = kAvecGroupe},
    {.Genre = kRadio, .Nom = SansNom("RadioIDSKINGRIS"), .Parent = "PanelContainer", .X = 5, .Y = 37, .L = 160,
     .H = 17, .Legende = "SupConstFenetre", .Si = kAvecGroupe},
    {.Genre = kComboSimple, .Nom = "IDSKINGRIS", .Parent = "PanelContainer", .X = 171, .Y = 35, .L = 150,
     .Option = csOwnerDrawFixed, .Si = kAvecGroupe},
    {.Genre = kRadio, .Nom = SansNom("RadioIDSKINFC"), .Parent = "PanelContainer", .X = 5, .Y = 68, .L = 160, .H = 17,
     .Legende = "EcrFicheCours", .Si = kAvecGroupe},
    {.Genre = kComboSimple, .Nom = "IDSKINFC", .Parent = "PanelContainer", .X = 171, .Y = 66, .L = 150,
     .Option = csOwnerDrawFixed, .Si = kAvecGroupe},
    {.Genre = kRadio, .Nom = SansNom("RadioIDSKINGRIS"), .Parent = "PanelContainer", .X = 5, .Y = 16, .L = 160,
     .H = 17, .Legende = "SupConstFenetre", .Si = kSansGroupe},
    {.Genre = kComboSimple, .Nom = "IDSKINGRIS", .Parent = "PanelContainer", .X = 171, .Y = 14, .L = 150,
     .Option = csOwnerDrawFixed, .Si = kSansGroupe},
    {.Genre = kRadio, .Nom = SansNom("RadioIDSKINFC"), .Parent = "PanelContainer", .X = 5, .Y = 47, .L = 160, .H = 17,
     .Legende = "EcrFicheCours", .Si = kSansGroupe},
    {.Genre = kComboSimple, .Nom = "IDSKINFC", .Parent = "PanelContainer", .X = 171, .Y = 45, .L = 150,
     .Option = csOwnerDrawFixed, .Si = kSansGroupe},
};

}  // namespace

// --- the demonstration ---------------------------------------------------------------------------

TCelluleDemoCouleurs CelluleDemoCouleurs(Integer ligne, Integer colonne) {
  // Describes one sample cell, with row and column counted from 1. Fond above 0 is a scheme colour
  // counted from 1, a negative value is white and 0 is the list's own row colour. Cells no branch
  // fills keep the structure's initial values, as do those out of range.
  TCelluleDemoCouleurs c;
  if (ligne < 1 || ligne > LignesDemoCouleurs || colonne < 1 || colonne > 4) return c;
  const auto sur = [&](Integer fond, bool blanc, std::string texte = {}) {
    // Fills a cell of a grouping row: bold, on a scheme colour, in white or black text.
    c.Fond = fond;
    c.Gras = true;
    c.Blanc = blanc;
    c.Texte = std::move(texte);
  };
  if (ligne == LignesDemoCouleurs) {
    // The total: its text over the columns 1 to 3.
    sur(7, true, colonne == 4 ? "100h00" : colonne == 1 ? TraduireCle("FrameDemoCouleurLigneTotal") : "");
  } else if (ligne == 1) {
    // The rows nest like a grouped list: the subject is coloured from column 1, the teacher from
    // column 2 and the classes from column 3, so the coloured part gets shorter with the depth.
    sur(6, true, colonne == 1 ? TraduireCle("FrameDemoCouleurNomMatiere") : colonne == 4 ? "50h00" : "");
  } else if (ligne == 2) {
    if (colonne >= 2) sur(5, false, colonne == 2 ? "M. DUPONT" : colonne == 4 ? "30h00" : "");
  } else if (ligne <= 6) {
    // The class number comes from the row: rows 3 to 6 show 31 to 34, and row 10 further down
    // shows 31 + 10 = 41.
    if (colonne >= 3) sur(5, false, colonne == 3 ? std::to_string(28 + ligne) : "5h00");
  } else if (ligne <= 9) {
    // The detail rows have only a duration, on white; they do not go through sur, which would make
    // them bold.
    if (colonne == 4) {
      c.Fond = -1;
      c.Texte = ligne == 7 ? "1h00" : "2h00";
    }
  } else if (colonne >= 3) {
    sur(5, false, colonne == 3 ? std::to_string(31 + ligne) : "4h00");
  }
  return c;
}

TFrameDemoCouleurs::TFrameDemoCouleurs(TComponent* owner, const TJeuxCouleurs& jeu, const std::string& fichierSkin)
    : TQSSkinFrame(owner), jeu_(jeu) {
  // The private skin, as the application makes its looks: the controls
  // draw themselves, their pictures in "Olive", recoloured into the scheme
  // shown (the file itself only names the looks' first schemes).
  if (!fichierSkin.empty() && FileExists(fichierSkin)) {
    skin_ = new TQSbsSkinData(this);
    skin_->EnableSkinEffects = false;
    skin_->SetSkinJeuxCouleurs(JeuCouleurs(JeuCouleursOlive));
    skin_->SetSkinJeuxCouleurs(jeu_);
  }
  TControlesNommes controles{this, TControlesNommes::TPropriete::Parent};
  controles.Construire(kDemo);
  // The container takes its colour directly from the scheme, whether or not a skin was loaded.
  PanelContainer->SetColor(jeu_.Couleurs[3]);

  // The private work group: "CLASSE" with eleven displays, "COURS" (active)
  // with five, the timetable active.
  groupe_ = std::make_unique<TGroupeDeTravailZV>("GR");
  // The group gets its scheme before its tabs are made and before the strip is attached to it in
  // SetParent.
  groupe_->SetJeuxCouleurs(jeu_);
  auto* classe = new TOnglet(groupe_->Onglets(), "CLASSE");
  classe->SetLibelle(TraduireCle("SupConstDiplomes2"));
  for (Integer i = 0; i <= 10; ++i) new TAffichage(classe->Affichages(), std::to_string(i));
  auto* cours = new TOnglet(groupe_->Onglets(), "COURS");
  cours->SetLibelle(TraduireCle("SupConstCours1"));
  struct TAffichageDemo {
    const char *Cle, *Libelle, *Image;
  };
  // The table is static and so holds keys, not texts; they are translated each time a
  // demonstration is built.
  static const TAffichageDemo affichages[] = {
      {"LISTE", Q_CLE_TRADUCTION("SupConstListe"), "AffichageListe"},
      {"INDISPO", Q_CLE_TRADUCTION("SupConstIndisponibilités2"), "AffichageContrainteRessource"},
      {"OWK", Q_CLE_TRADUCTION("SupConstLemploi_du_temps3"), "AffichageEmploiDuTemps"},
      {"PLANNING", Q_CLE_TRADUCTION("SupConstPlanning1"), "AffichagePlanning"},
      {"SALLE", Q_CLE_TRADUCTION("EcrAffDonneeCoursHintRechercheSalle"), "AffichageRechercheSalle"},
  };
  for (const TAffichageDemo& a : affichages) {
    auto* affichage = new TAffichage(cours->Affichages(), a.Cle);
    affichage->SetLibelle(TraduireCle(a.Libelle));
    affichage->AffecterImage(groupe_->Image(a.Image));
    // The key is compared as a std::string, because == on two const char pointers would compare
    // addresses.
    if (std::string(a.Cle) == "OWK") affichage->Activer(false, 0);
  }
  // The tab is activated once its displays exist and one of them is active.
  cours->Activer(false, 0);

  // The sample courses list.
  Liste->SetFixedCols(0);
  // The fixed row carries the titles. DessinerCellule therefore goes through LigneDonnee to get
  // from a list row to a sample row.
  Liste->SetFixedRows(1);
  Liste->SetDefaultRowHeight(17);
  Liste->SetScrollBars(ssNone);
  auto titre = [](TOWKCustomList* l, Integer col, Integer, TListOWKDrawState, TRect& r) {
    static const char* const titres[] = {Q_CLE_TRADUCTION("SupConstMatière2"), Q_CLE_TRADUCTION("SupConstProfesseur1"),
                                         Q_CLE_TRADUCTION("SupConstDiplome2"), Q_CLE_TRADUCTION("SupConstDurée2")};
    TCanvas* c = l->Canvas();
    c->Font()->SetStyle(TFontStyles{fsBold});
    c->FillRect(r);
    // The column is checked before it indexes the four titles. The title is translated at each
    // drawing.
    if (col >= 0 && col < 4) DessinerTexteCellule(c, r, 10, DT_LEFT | DT_VCENTER | DT_SINGLELINE, TraduireCle(titres[col]), 0);
  };
  auto cellule = [this](TOWKCustomList* l, Integer col, Integer row, TListOWKDrawState, TRect& r) {
    DessinerCellule(l, col, row, r);
  };
  // The last column takes what the others leave: with the list 378 wide, 378 - 17 - 3 - 270 = 88.
  // The 270 is the sum of the three widths of 90 below and must change with them.
  const Integer duree = Liste->Width() - 17 - 3 * 1 - 270;
  const std::pair<const char*, Integer> colonnes[] = {{"Classes", 90}, {"Professeurs", 90}, {"Classe", 90}, {"Duree", duree}};
  for (const auto& [nom, largeur] : colonnes) Liste->AjouterColonne(nom, largeur, titre, nullptr, cellule, nullptr);
  Liste->ActualiserNombreLignes(LignesDemoCouleurs, 0, 0);
  // The skin is given once all the controls are made, and again in SetParent when the frame enters
  // its panel.
  if (skin_) SetQSSkinData(skin_);
}

// The body of a destructor runs before the members are destroyed, and the base class comes last.
// The strip is thus detached while groupe_ still exists, and cannot reach freed tabs if it
// outlives the group.
TFrameDemoCouleurs::~TFrameDemoCouleurs() {
  // The strip forgets the work group, freed with the frame.
  if (QSControleOngletsEtAffichages) QSControleOngletsEtAffichages->AffecterOnglets(nullptr);
}

TGroupeDeTravail* TFrameDemoCouleurs::Groupe() const { return groupe_.get(); }

// The strip receives its tabs only here, when there is a parent. A null parent, as on removal,
// stops after the base class has done its part.
void TFrameDemoCouleurs::SetParent(TWinControl* parent) {
  TQSSkinFrame::SetParent(parent);
  if (!parent) return;
  QSControleOngletsEtAffichages->AffecterOnglets(groupe_->Onglets());
  if (skin_) SetQSSkinData(skin_);
}

void TFrameDemoCouleurs::DessinerCellule(TOWKCustomList* liste, Integer col, Integer row, TRect& r) {
  const Integer ligne = liste->LigneDonnee(row);
  // List columns count from 0 and sample columns from 1, hence the + 1.
  const TCelluleDemoCouleurs cellule = CelluleDemoCouleurs(ligne, col + 1);
  TCanvas* c = liste->Canvas();
  // Fond counts the scheme's colours from 1: the total row's 7 reads Couleurs[6], the colour the
  // schemes' combo boxes use as swatch.
  const TColor fond = cellule.Fond == 0    ? CouleurLignesListe(liste)
                      : cellule.Fond < 0   ? clWhite
                                           : jeu_.Couleurs[std::size_t(cellule.Fond - 1)];
  c->Brush()->SetColor(fond);
  c->Font()->SetStyle(cellule.Gras ? TFontStyles{fsBold} : TFontStyles{});
  c->Font()->SetColor(cellule.Blanc ? clWhite : clBlack);
  TRect zone = r;
  // Each of the first three cells of the total row paints the whole joined area with the same
  // text, so the result does not depend on which is drawn last.
  if (ligne == LignesDemoCouleurs && col < 3) {
    // The total's text over the columns 1 to 3.
    const TRect debut = Liste->RectangleCellule(0, row), fin = Liste->RectangleCellule(2, row);
    // If the first or third cell has no rectangle, the area falls back to the cell being drawn.
    if (!IsRectEmpty(debut) && !IsRectEmpty(fin)) zone = TRect{debut.Left, debut.Top, fin.Right, fin.Bottom};
    c->FillRect(zone);
    DessinerTexteCellule(c, zone, 10, DT_LEFT | DT_VCENTER | DT_SINGLELINE,
                         CelluleDemoCouleurs(ligne, 1).Texte, 0);
    return;
  }
  c->FillRect(zone);
  // Durations are aligned right, the other columns left.
  DessinerTexteCellule(c, zone, 10, (col == 3 ? DT_RIGHT : DT_LEFT) | DT_VCENTER | DT_SINGLELINE, cellule.Texte, 0);
}

// --- the colours page ----------------------------------------------------------------------------

TFramePreferenceCouleur::TFramePreferenceCouleur(TComponent* owner)
    : TQSSkinFrame(owner), noms_(NomsJeuxCouleursTries()) {
  TGroupeDeTravail* groupe = GroupeDeTravailPrincipal();
  // Decides both the layout and the rows: the IDSKINGT controls exist only in the kAvecGroupe
  // layout, so PreparerLigne may be called for them only in that case.
  const bool avecGroupe = GroupeAccessible(groupe);
  TControlesNommes controles{this, TControlesNommes::TPropriete::Parent};
  controles.Construire(kPage, avecGroupe ? kAvecGroupe : kSansGroupe);
  for (const TCouleurPeriodeActive& c : CouleursPeriodeActive) CBChoixCouleurPeriode->Items()->Add(TraduireCle(c.Cle));
  CBChoixCouleurPeriode->SetItemIndex(IndiceCouleurPeriodeActive(ParametresUtilisateur()->Valeurs().CouleurPeriodes));
  CBChoixCouleurPeriode->OnDrawItem = [this](TWinControl*, Integer index, TRect rect, TOwnerDrawState) {
    // The index is checked before it reads the table, so a drawing call without an item paints
    // nothing.
    if (index >= 0 && index < static_cast<Integer>(CouleursPeriodeActive.size()))
      DessinerElement(CBChoixCouleurPeriode, index, rect, CouleursPeriodeActive[index].Couleur);
  };
  CBChoixCouleurPeriode->OnChange = [this](TObject*) { CBChoixCouleurPeriodeChange(); };
  ButtonCouleursParDefaut->OnClick = [this](TObject*) { ButtonCouleursParDefautClick(); };

  // There are at most three rows. Their handlers keep a rank, not an address, and so do not depend
  // on where the vector stores them.
  lignes_.reserve(3);
  if (avecGroupe) {
    TJeuxCouleurs jeu;
    groupe->JeuxCouleurs(jeu);
    // The scheme's name at opening is kept for the destructor, which compares it with the one in
    // use at closing.
    nomGroupeInitial_ = jeu.Nom;
    groupeRetenu_ = true;
    PreparerLigne(controles, "IDSKINGT", jeu.Nom);
  }
  // Owned by the preferences window, the page starts from the schemes that window holds, which may
  // not be saved yet. With any other owner, or none, it reads the user's saved preferences.
  auto* fenetre = dynamic_cast<TFichePreference*>(owner);
  PreparerLigne(controles, "IDSKINGRIS",
                fenetre ? fenetre->JeuCouleursFenetres.Nom : ParametresUtilisateur()->NomJeuCouleurs(1));
  PreparerLigne(controles, "IDSKINFC",
                fenetre ? fenetre->JeuCouleursFicheCours.Nom : ParametresUtilisateur()->NomJeuCouleurs(3));
  // The two last rows are always prepared, so front() exists. The radio button is checked silently
  // because the demonstration waits for SetParent.
  lignes_.front().Radio->SetCheckedSansNotification(true);
}

TFramePreferenceCouleur::~TFramePreferenceCouleur() {
  // The demonstration is freed first, while the page's controls, its panel included, still exist.
  delete demo_;
  demo_ = nullptr;
  if (!groupeRetenu_) return;
  TGroupeDeTravail* groupe = GroupeDeTravailPrincipal();
  if (!groupe) return;
  TJeuxCouleurs jeu;
  groupe->JeuxCouleurs(jeu);
  // Only the final state counts: going from scheme A to B and back to A leaves SchemaGroupeModifie
  // untouched.
  if (jeu.Nom != nomGroupeInitial_)
    if (auto* fenetre = dynamic_cast<TFichePreference*>(Owner())) fenetre->SchemaGroupeModifie = true;
}

// Binds one row of the table to its handlers. The table must contain a radio button named "Radio"
// + nom and a combo box named nom; nom is also what ComboChange uses to know which scheme is being
// changed.
void TFramePreferenceCouleur::PreparerLigne(const TControlesNommes& controles, const std::string& nom,
                                            const std::string& nomJeu) {
  TLigneSchema ligne;
  controles.Lier(ligne.Radio, "Radio" + nom);
  controles.Lier(ligne.Combo, nom);
  ligne.Radio->SetTabStop(false);
  ligne.Combo->SetDropDownCount(20);
  for (const std::string& n : noms_) ligne.Combo->Items()->Add(n);
  const auto it = std::find(noms_.begin(), noms_.end(), nomJeu);
  // A scheme name that is not in the list leaves the combo box without a selection, and ComboEnter
  // then shows nothing.
  ligne.Combo->SetItemIndex(it == noms_.end() ? -1 : static_cast<Integer>(it - noms_.begin()));
  // The handler outlives this function, so it captures the control's pointer and not the local
  // ligne.
  TComboBox* combo = ligne.Combo;
  combo->OnDrawItem = [this, combo](TWinControl*, Integer index, TRect rect, TOwnerDrawState) {
    if (index < 0 || index >= static_cast<Integer>(noms_.size())) return;
    DessinerElement(combo, index, rect, JeuCouleurs(IndiceJeuCouleurs(noms_[index])).Couleurs[6]);
  };
  // Taken before push_back, the size is the index this row is about to get.
  const std::size_t rang = lignes_.size();
  ligne.Radio->OnClick = [this, rang](TObject*) { RadioClick(lignes_[rang]); };
  combo->OnEnter = [this, rang](TObject*) { ComboEnter(lignes_[rang]); };
  combo->OnChange = [this, rang](TObject*) { ComboChange(lignes_[rang]); };
  lignes_.push_back(ligne);
}

// Finds a row by its combo box's name. The result points into lignes_ and is null for a row the
// layout left out, such as IDSKINGT without an accessible main group.
const TFramePreferenceCouleur::TLigneSchema* TFramePreferenceCouleur::Ligne(const std::string& nom) const {
  for (const TLigneSchema& l : lignes_)
    if (l.Combo->Name() == nom) return &l;
  return nullptr;
}

void TFramePreferenceCouleur::SetParent(TWinControl* parent) {
  TQSSkinFrame::SetParent(parent);
  // The first demonstration appears here, once the page has a parent, for the row checked in the
  // constructor.
  if (parent && !lignes_.empty()) ComboEnter(lignes_.front());
}

// Without a selection the result is a default scheme, whose empty name is what ComboChange and
// Defaut test. The sorted position is turned into a scheme index through the name.
TJeuxCouleurs TFramePreferenceCouleur::JeuChoisi(const TLigneSchema& ligne) const {
  const Integer i = ligne.Combo->ItemIndex();
  if (i < 0 || i >= static_cast<Integer>(noms_.size())) return {};
  return JeuCouleurs(IndiceJeuCouleurs(noms_[i]));
}

// Giving the combo box the focus runs ComboEnter through OnEnter. The direct call covers the case
// where the focus was not obtained, for example when the combo box cannot take it.
void TFramePreferenceCouleur::RadioClick(const TLigneSchema& ligne) {
  if (ligne.Combo->CanFocus()) ligne.Combo->SetFocus();
  if (!ligne.Combo->Focused()) ComboEnter(ligne);
}

// Makes the row current and shows its scheme, whether the user came by the radio button or by the
// combo box.
void TFramePreferenceCouleur::ComboEnter(const TLigneSchema& ligne) {
  if (!ligne.Radio->Checked()) {
    // A notifying check would call RadioClick, which leads back here. As the check is silent, the
    // group's other buttons are then cleared explicitly.
    ligne.Radio->SetCheckedSansNotification(true);
    ligne.Radio->DecocherGroupe();
  }
  if (ligne.Combo->ItemIndex() >= 0) Montrer(JeuChoisi(ligne));
}

// The main window's scheme is applied and stored at once. The other two are only placed in the
// preferences window with a flag saying they were chosen; without that window as owner the choice
// is merely shown.
void TFramePreferenceCouleur::ComboChange(const TLigneSchema& ligne) {
  const TJeuxCouleurs jeu = JeuChoisi(ligne);
  if (jeu.Nom.empty()) return;
  auto* fenetre = dynamic_cast<TFichePreference*>(Owner());
  const std::string& nom = ligne.Combo->Name();
  if (nom == "IDSKINGT") {
    if (TGroupeDeTravail* groupe = GroupeDeTravailPrincipal()) groupe->SetJeuxCouleurs(jeu);
    ParametresUtilisateur()->ModifierJeuCouleurs(0, jeu.Nom);
  } else if (fenetre && nom == "IDSKINGRIS") {
    // Choosing the scheme already held does not raise the flag, so the window sees only real
    // changes; the course card's branch does the same.
    if (jeu.Nom != fenetre->JeuCouleursFenetres.Nom) {
      fenetre->JeuCouleursFenetres = jeu;
      fenetre->SchemaFenetresChoisi = true;
    }
  } else if (fenetre && nom == "IDSKINFC") {
    if (jeu.Nom != fenetre->JeuCouleursFicheCours.Nom) {
      fenetre->JeuCouleursFicheCours = jeu;
      fenetre->SchemaFicheCoursChoisi = true;
    }
  }
  Montrer(jeu);
}

// The colour is passed to the user's preferences at once, without going through the window. An
// empty selection changes nothing.
void TFramePreferenceCouleur::CBChoixCouleurPeriodeChange() {
  const Integer i = CBChoixCouleurPeriode->ItemIndex();
  if (i >= 0 && i < static_cast<Integer>(CouleursPeriodeActive.size()))
    ParametresUtilisateur()->ModifierCouleurPeriodes(CouleursPeriodeActive[i].Couleur);
}

// Puts one row back on its look's default scheme. Setting the index from code does not run
// ComboChange, so the window's scheme and flag are updated here. A row absent from the layout is
// skipped.
void TFramePreferenceCouleur::Defaut(const char* nom, Integer look) {
  const TLigneSchema* ligne = Ligne(nom);
  if (!ligne) return;
  const std::string defaut = JeuCouleurs(JeuCouleursParDefautHook(look)).Nom;
  const auto it = std::find(noms_.begin(), noms_.end(), defaut);
  ligne->Combo->SetItemIndex(it == noms_.end() ? -1 : static_cast<Integer>(it - noms_.begin()));
  const TJeuxCouleurs jeu = JeuChoisi(*ligne);
  if (auto* fenetre = dynamic_cast<TFichePreference*>(Owner()); fenetre && !jeu.Nom.empty()) {
    // Looks 1 and 3 are held by the preferences window. Look 0 is the main window's, which
    // ButtonCouleursParDefautClick has already handled before calling.
    if (look == 1) {
      fenetre->JeuCouleursFenetres = jeu;
      fenetre->SchemaFenetresChoisi = true;
    } else if (look == 3) {
      fenetre->JeuCouleursFicheCours = jeu;
      fenetre->SchemaFicheCoursChoisi = true;
    }
  }
  // Only the checked row refreshes the demonstration, so resetting the three rows in turn rebuilds
  // it at most once.
  if (ligne->Radio->Checked() && !jeu.Nom.empty()) Montrer(jeu);
}

void TFramePreferenceCouleur::ButtonCouleursParDefautClick() {
  // The main window's scheme is reset whenever the group exists, even if the page was built
  // without its row; Defaut then finds no row and returns.
  if (TGroupeDeTravail* groupe = GroupeDeTravailPrincipal()) {
    const TJeuxCouleurs jeu = JeuCouleurs(JeuCouleursParDefautHook(0));
    groupe->SetJeuxCouleurs(jeu);
    ParametresUtilisateur()->ModifierJeuCouleurs(0, jeu.Nom);
    Defaut("IDSKINGT", 0);
  }
  Defaut("IDSKINGRIS", 1);
  Defaut("IDSKINFC", 3);
  // The stored colour and the combo box are set separately and must name the same entry, the first
  // one.
  ParametresUtilisateur()->ModifierCouleurPeriodes(CouleursPeriodeActive[0].Couleur);
  CBChoixCouleurPeriode->SetItemIndex(0);
}

// Replaces the whole demonstration, since a frame receives its scheme only at construction. The
// old one is freed before jeu is read, so jeu must not belong to it; the callers pass a copy of
// their own.
void TFramePreferenceCouleur::Montrer(const TJeuxCouleurs& jeu) {
  delete demo_;
  demo_ = new TFrameDemoCouleurs(this, jeu, CheminFichierSkin(NomFichierSkin));
  // Entering the panel is what connects the strip to its tabs. The bounds that follow repeat the
  // size given for PanelDemo and for the demonstration's own table.
  demo_->SetParent(PanelDemo);
  demo_->SetBounds(0, 0, 398, 391);
  char texte[512];
  // The caption is limited to the buffer: a longer text is cut at 511 bytes, still properly
  // terminated.
  std::snprintf(texte, sizeof texte, "%s %s", TraduireCle("EcrPreferenceCouleurApercuCouleur").c_str(), jeu.Nom.c_str());
  LabelNomCouleur->SetCaption(texte);
}
