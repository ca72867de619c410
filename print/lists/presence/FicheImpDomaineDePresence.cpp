/*
 * Provides the options and drawings of the presence prints. The base screen holds the three
 * colours, their panels and the presence column; the screen with modes adds the choice between
 * week bands and a calendar. Each mode keeps its options in its own subtree of FProprietes, with
 * the mode flag beside them. Changing mode saves the old options, records the new flag, reads the
 * new options and only then refreshes the controls, and that order matters because the same fields
 * serve both modes.
 */
#include "print/lists/presence/FicheImpDomaineDePresence.h"

#include <algorithm>

#include "data/resources/SupParametres.h"
#include "data/resources/UniteTable.h"
#include "database/Proprietes.h"
#include "display/lists/SupColonControles.h"
#include "framework/Traduction.h"
#include "platform/qt/WinApi.h"
#include "print/framework/ImpressionUtil.h"
#include "print/lists/EditeurMois.h"
#include "print/lists/presence/DessinPresence.h"
#include "print/modele/ImpressionCalendrier.h"
#include "print/modele/ReglesDomaineDePresence.h"
#include "print/options/ProprietesImpression.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSGroupBox.h"
#include "ui/skin/QSSkinPanel.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/ServicesApplication.h"
#include "ui/skin/dialogs/QSRadioButton.h"
#include "ui/skin/dialogs/QSSkinEditeurDomaine.h"
#include "ui/skin/dialogs/QSSkinImprimante.h"
#include "ui/skin/dialogs/QSSkinListeParametrable.h"
#include "ui/skin/dialogs/QSbsColorCtrls.h"
#include "viewmodel/lists/DomainesPresence.h"
#include "viewmodel/lists/SupColon.h"

namespace {

constexpr Byte CadreComplet = 0x0F;
// The position in this array is the colour's index: 0 for presence, 1 and 2 for the month
// backgrounds. Reordering the keys would load saved colours into the wrong panels.
const char* const ClesCouleurs[3] = {"Couleur", "CouleurFond1", "CouleurFond2"};

// Names the subtree where a mode's options are stored; reading and writing both go through it so
// that they meet in the same place.
const char* GroupeMode(bool calendrier) { return calendrier ? "Calendrier" : "SemainePresence"; }

// A group of one line of boxes: 33 pixels over its line (a box 19 high,
// 2 pixels under the caption and above the frame), its caption and frame
// around its client area.
constexpr Integer HauteurGroupeUneLigne = 56;

// The two modes' buttons in their group (made by the code), owned by it,
// at the top of its client area (below its caption).
const TDescriptionControle kBoiteMode[] = {
    {.Genre = kRadio,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueDomaineDePresence, TFicheImpDomaineDePresenceEnModes, RBSemainePresence)),
     .Parent = "GroupBoxMode",
     .X = 10,
     .Y = 2,
     .L = 200},
    {.Genre = kRadio,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueDomaineDePresence, TFicheImpDomaineDePresenceEnModes, RBCalendrier)),
     .Parent = "GroupBoxMode",
     .X = 220,
     .Y = 2,
     .L = 260},
};

}  // namespace

TColor CouleurPresenceParDefaut() {
  // Falls back to navy when the application has not installed the selection colour service.
  return ServicesEditeursPresence.CouleurSelection ? ServicesEditeursPresence.CouleurSelection() : clNavy;
}

TFicheImpDomaineDePresence::TFicheImpDomaineDePresence(TComponent* owner, TColor (*presenceParDefaut)())
    : TFicheImpressionListe(owner, true), presenceParDefaut_(presenceParDefaut) {
  // The function is kept as well as its result, so that restoring the defaults asks for the
  // presence colour again.
  couleurs_ = {presenceParDefaut_(), clBtnHighlight, clScrollBar};
}

TFicheImpDomaineDePresence::~TFicheImpDomaineDePresence() = default;

void TFicheImpDomaineDePresence::CreerBoiteCouleurs(const std::array<Integer, 3>& gauches, Integer haut,
                                                    Integer gaucheBouton, Integer largeurBouton) {
  // The group keeps its first width until the print panel places it.
  GroupColorBox = new TQSSkinGroupBox(this);
  GroupColorBox->SetHeight(80);
  // The three colours' panels and the defaults' button on one line, each
  // owned by the group.
  const TDescriptionControle boite[] = {
      {.Genre = kPanneauSkin, .Nom = SansNom("PanelCouleur0"), .Parent = "GroupColorBox", .X = gauches[0], .Y = haut,
       .L = 50, .H = 22},
      {.Genre = kPanneauSkin, .Nom = SansNom("PanelCouleur1"), .Parent = "GroupColorBox", .X = gauches[1], .Y = haut,
       .L = 50, .H = 22},
      {.Genre = kPanneauSkin, .Nom = SansNom("PanelCouleur2"), .Parent = "GroupColorBox", .X = gauches[2], .Y = haut,
       .L = 50, .H = 22},
      {.Genre = kBouton, .Nom = SansNom(Q_MEMBRE(TFicheImpDomaineDePresence, Button1)), .Parent = "GroupColorBox",
       .X = gaucheBouton, .Y = haut, .L = largeurBouton, .H = 22},
  };
  TControlesNommes controles{this, TControlesNommes::TPropriete::Parent};
  // The group is named before the controls are built because their descriptions refer to it as
  // their parent by this name.
  controles.Nommer(SansNom("GroupColorBox"), GroupColorBox);
  controles.Construire(boite);
  for (Integer i = 0; i < 3; ++i) {
    // The panel's name ends with its colour's index, so the names in the table above and this loop
    // must stay in step.
    controles.Lier(PanelsCouleur[std::size_t(i)], "PanelCouleur" + std::to_string(i));
    // The index is captured by value, so each panel keeps opening the choice for its own colour
    // after the loop ends.
    PanelsCouleur[std::size_t(i)]->OnClick = [this, i](TObject*) { ChoixCouleur(i); };
  }
  Button1->OnClick = [this](TObject*) { CouleursParDefaut(); };
}

void TFicheImpDomaineDePresence::DefinirCouleur(Integer i, TColor c) {
  if (i < 0 || i > 2) return;
  couleurs_[std::size_t(i)] = c;
  // The panels may not exist yet; the colour is stored anyway and AfficherCouleurs shows it later.
  if (PanelsCouleur[std::size_t(i)]) PanelsCouleur[std::size_t(i)]->SetColor(c);
}

// Goes through DefinirCouleur so that the panels change along with the stored colours.
void TFicheImpDomaineDePresence::CouleursParDefaut() {
  DefinirCouleur(0, presenceParDefaut_());
  DefinirCouleur(1, clBtnHighlight);
  DefinirCouleur(2, clScrollBar);
}

void TFicheImpDomaineDePresence::ChoixCouleur(Integer i) {
  TQSbsSkinColorDialog choix(this);
  choix.Color = couleurs_[std::size_t(i)];
  // The dialog starts from the present colour, and cancelling leaves it unchanged.
  if (choix.Executer(DonneesSkin(1))) DefinirCouleur(i, choix.Color);
}

// Needs the colour group already built: the group, button and panels are used here without a test.
void TFicheImpDomaineDePresence::AfficherCouleurs() {
  GroupColorBox->SetCaption(" " + TraduireCle("SupConstCouleur1") + " ");
  Button1->SetCaption(TraduireCle("ecrImpDiplomeDomaineDePresenceRetablirCouleursDefaut"));
  for (Integer i = 0; i < 3; ++i) PanelsCouleur[std::size_t(i)]->SetColor(couleurs_[std::size_t(i)]);
}

// A missing key keeps the colour in force, so a caller who wants defaults for missing keys must
// set them first, as LireOptions does.
void TFicheImpDomaineDePresence::LireCouleurs(TProprietes& proprietes) {
  for (Integer i = 0; i < 3; ++i)
    if (proprietes.Existe(ClesCouleurs[i]))
      DefinirCouleur(i, TColor(proprietes.LireEntier(ClesCouleurs[i], Integer(couleurs_[std::size_t(i)]))));
}

void TFicheImpDomaineDePresence::EcrireCouleurs(TProprietes& proprietes) const {
  TypeValeurProp e;
  e.Genre = tvEntier;
  for (Integer i = 0; i < 3; ++i) {
    e.Entier = Integer(couleurs_[std::size_t(i)]);
    proprietes.EcrireValeur(ClesCouleurs[i], e);
  }
}

void TFicheImpDomaineDePresence::Regler() {
  QRVCLReport1.Couleur = !NoirEtBlanc();
  QRVCLReport1.LignesFixes = LignesTitre;
  QRVCLReport1.CoeffHauteurLigne = 1.2;
}

// Closes the frame around a page's rows instead of framing each row: the sides on each row, the
// top on the first row after the titles, the bottom at the end of a page or on the last record.
void TFicheImpDomaineDePresence::TracerBords(TCanvas* c, const TRect& r, Integer ligne) const {
  // At least 1, because it is the divisor of the remainder below.
  const Cardinal R = std::max<Cardinal>(1, LignesParPage());
  const bool derniere = courant_ == NombreDomaines();
  Byte cotes = CoteBandeGauche | CoteBandeDroite;
  if (Cardinal(ligne) == LignesTitre) cotes |= CoteBandeHaut;
  // With 40 lines a page, rows 41 and 81 get a bottom edge. The last record gets one too, so a
  // part-filled page is also closed.
  if ((Cardinal(ligne) - 1) % R == 0 || derniere) cotes |= CoteBandeBas;
  TQRVCLBande::Cadre(c, r, cotes, clBlack);
}

void TFicheImpDomaineDePresence::DessinerSemainesLigne(TQRVCLBande& b, TCanvas* c, bool noirEtBlanc,
                                                       const TRect& semaines) {
  // The empty domain makes DessinerSemaines look up the presence of the current resource.
  TDessinDomaineDePresence::DessinerSemaines(b, c, {}, couleurs_[0], noirEtBlanc, 52, semaines);
}

TFicheImpDomaineDePresence::TTitrePresence TFicheImpDomaineDePresence::TitreArrangement(Byte liste,
                                                                                       const std::string& cle) {
  // Returns a function because the title depends on the canvas font and the cell, known only when
  // drawing. It holds copies of the list and key, so it can outlive this call.
  return [liste, cle](TCanvas* c, const TRect& r) {
    TRect zone = r;
    zone.Right -= 2 * c->TextWidth("i");
    std::string t;
    TitreColonne(c, zone, liste, cle, t);
    return t;
  };
}

void TFicheImpDomaineDePresence::AjouterColonnePresence(TQRVCLBande& bande, Extended largeur, TTitrePresence titre) {
  bande.AjouterColonne(largeur, [this, titre](TQRVCLBande& b, Integer ligne, TEtatLigne& e, TCanvas* c, TRect& r) {
    const Integer w = r.Width() / 52;
    // The band is cut to 52 whole cells so that months and bars share the same scale: a cell 530
    // units wide gives weeks of 10 and a band of 520.
    const TRect bandeSemaines{r.Left, r.Top, r.Left + 52 * w, r.Bottom};
    const bool nb = NoirEtBlanc();
    if (e.EstLigneFixe) {
      // The first fixed row carries the title; further fixed rows carry the month names over the
      // same band as the records.
      if (ligne == 0) {
        b.EcrireCellule(c, r, titre(c, r), DT_CENTER | DT_VCENTER | DT_SINGLELINE, CadreComplet, clSilver, {fsBold},
                        clBlack, true);
      } else {
        b.FondCellule(c, r, clSilver, true);
        // DessinerMois takes the second background before the first, hence index 2 before index 1.
        TDessinDomaineDePresence::DessinerMois(b, c, couleurs_[2], couleurs_[1], nb, true, 52, PremiereDateBase(),
                                               bandeSemaines);
        TQRVCLBande::Cadre(c, r, CadreComplet, clBlack);
      }
      return;
    }
    // Nothing is drawn without a record, not even the borders.
    if (!e.LigneLue || courant_ == 0) return;
    // Drawn from back to front: month backgrounds without names, then the week bars, then the
    // borders, which would otherwise be covered.
    TDessinDomaineDePresence::DessinerMois(b, c, couleurs_[2], couleurs_[1], nb, false, 52, PremiereDateBase(),
                                           bandeSemaines);
    DessinerSemainesLigne(b, c, nb, bandeSemaines);
    TracerBords(c, r, ligne);
  });
}

void TFicheImpDomaineDePresenceEnModes::CreerBoiteMode() {
  // The group keeps its first width until the print panel places it.
  GroupBoxMode = new TQSSkinGroupBox(this);
  GroupBoxMode->SetHeight(HauteurGroupeUneLigne);
  // As with the colours, the group must be named before the buttons that name it as their parent
  // are built.
  modes_.Nommer(SansNom("GroupBoxMode"), GroupBoxMode);
  modes_.Construire(kBoiteMode);
  RBSemainePresence->OnClick = [this](TObject*) {
    // Acts only when the button is checked and the mode really differs, so an event for the mode
    // already in force does not save and reload the options.
    if (RBSemainePresence->Checked() && calendrier_) ChoisirMode(false);
  };
  RBCalendrier->OnClick = [this](TObject*) {
    if (RBCalendrier->Checked() && !calendrier_) ChoisirMode(true);
  };
}

void TFicheImpDomaineDePresenceEnModes::CreerBoiteContenu() {
  GroupBoxContenuDetaille = new TQSSkinGroupBox(this);
  GroupBoxContenuDetaille->SetHeight(HauteurGroupeUneLigne);
  CheckBoxNumeroSemaine = new TQSSkinCheckBox(GroupBoxContenuDetaille);
  CheckBoxNumeroSemaine->SetParent(GroupBoxContenuDetaille);
  CheckBoxNumeroSemaine->SetAlign(alTop);
  // Keeps the field in step with the box, since EcrireOptions saves the field.
  CheckBoxNumeroSemaine->OnClick = [this](TObject*) { avecNumeroSemaine_ = CheckBoxNumeroSemaine->Checked(); };
  modes_.Nommer(SansNom(Q_LIE(TVueDomaineDePresence, GroupBoxContenuDetaille)), GroupBoxContenuDetaille);
  modes_.Nommer(SansNom(Q_LIE(TVueDomaineDePresence, CheckBoxNumeroSemaine)), CheckBoxNumeroSemaine);
}

void TFicheImpDomaineDePresenceEnModes::CreerBoiteMois() {
  GroupBoxMoisAImprimer = new TQSSkinGroupBox(this);
  GroupBoxMoisAImprimer->SetHeight(70);
  DomaineMoisImp = CreerEditeurMois(GroupBoxMoisAImprimer);
  // Copies the editor's choice into mois_ after each change; saving uses this field and not the
  // editor.
  DomaineMoisImp->SurPostModificationDomaine = [this](TObject*) { mois_ = DomaineMoisImp->MoisSelectionnes().Bits; };
  QRVCLImprimante1->AjouterControleOptions(GroupBoxMoisAImprimer, alBottom);
  modes_.Nommer(SansNom(Q_LIE(TVueDomaineDePresence, GroupBoxMoisAImprimer)), GroupBoxMoisAImprimer);
}

void TFicheImpDomaineDePresenceEnModes::ParametresParDefaut() {
  TFicheImpressionListe::ParametresParDefaut();
  // The colours belong to the week mode only, so the calendar leaves them alone.
  if (!calendrier_) CouleursParDefaut();
}

void TFicheImpDomaineDePresenceEnModes::LireOptions() {
  // The mode is read first because it decides which subtree holds the other options.
  if (FProprietes) calendrier_ = FProprietes->LireBooleen("EstCalendrier", calendrier_);
  TProprietes* groupe = FProprietes ? &props_imp::SousArbre(*FProprietes, GroupeMode(calendrier_)) : nullptr;
  // Defaults are set before the stored values are read, so a missing key does not keep a value
  // left from earlier. They also stand when there are no properties at all.
  if (calendrier_) {
    mois_ = MoisDesSemainesDeTravail();
    avecNumeroSemaine_ = true;
  } else {
    CouleursParDefaut();
  }
  QRVCLImprimante1->LireProprietes(groupe);
  if (!groupe) return;
  if (calendrier_) {
    Byte mois[2] = {0, 0};
    // The months are stored as two bytes, low byte first: 0x03 then 0x0F gives 0x0F03.
    // EcrireOptions must keep the same order.
    if (groupe->LireDonnees("MoisAImprimer", mois, 2)) mois_ = Word(mois[0] | (mois[1] << 8));
    avecNumeroSemaine_ = groupe->LireBooleen("AvecNumeroSemaine", true);
  } else {
    LireCouleurs(*groupe);
  }
}

void TFicheImpDomaineDePresenceEnModes::EcrireOptions() {
  if (!FProprietes) return;
  TypeValeurProp v;
  v.Genre = tvBooleen;
  v.Booleen = calendrier_;
  // The flag is stored beside the two subtrees, not inside one, so that it can be read before the
  // mode is known.
  FProprietes->EcrireValeur("EstCalendrier", v);
  TProprietes& groupe = props_imp::SousArbreVide(*FProprietes, GroupeMode(calendrier_));
  QRVCLImprimante1->EcrireProprietes(&groupe);
  if (calendrier_) {
    const Byte mois[2] = {Byte(mois_ & 0xFF), Byte(mois_ >> 8)};
    groupe.AjouterDonnees("MoisAImprimer", mois, 2);
    v.Booleen = avecNumeroSemaine_;
    groupe.EcrireValeur("AvecNumeroSemaine", v);
  } else {
    EcrireCouleurs(groupe);
  }
}

void TFicheImpDomaineDePresenceEnModes::ChoisirMode(bool calendrier) {
  if (calendrier == calendrier_) return;
  // Must run while calendrier_ still holds the old mode, otherwise the old options would be
  // written into the new mode's subtree.
  EcrireOptions();
  calendrier_ = calendrier;
  // EcrireOptions has just stored the old flag. Without this second write LireOptions would read
  // it back and undo the change.
  if (FProprietes) {
    TypeValeurProp v;
    v.Genre = tvBooleen;
    v.Booleen = calendrier_;
    FProprietes->EcrireValeur("EstCalendrier", v);
  }
  LireOptions();
  // Comes after the reading because the controls are filled from the fields that LireOptions has
  // just set.
  DisposerOptions();
}

void TFicheImpDomaineDePresenceEnModes::DisposerOptions() {
  GroupBoxMode->SetCaption(" " + TraduireCle("SupImpressionChoisissezVotreImpression") + " ");
  RBSemainePresence->SetCaption(TraduireCle("ecrImpDiplomeDomaineDePresenceSemaine"));
  RBCalendrier->SetCaption(TraduireCle("EcrImpEnseignantDomaineDePresenceCalendrierJoursPresence"));
  AfficherCouleurs();
  GroupBoxContenuDetaille->SetCaption(" " + TraduireCle("SupImpressionContenu") + " ");
  CheckBoxNumeroSemaine->SetCaption(TraduireCle("EcrImpCalendrierImprimerNumeroSemaine"));
  TVueDomaineDePresence vue;
  // The mode's rules fill one view state, which is then applied to the controls, so what each mode
  // shows is decided in one place.
  ReglerVueDomaineDePresence(calendrier_, avecNumeroSemaine_, vue);
  modes_.Appliquer(vue);
  // The colours' group (the base screen's) and the print panel's column
  // list are not this screen's lines.
  TControlesNommes::AppliquerEtat(GroupColorBox, vue.GroupColorBox);
  // The months' group exists only on a screen that called CreerBoiteMois.
  if (GroupBoxMoisAImprimer) {
    GroupBoxMoisAImprimer->SetCaption(" " + TraduireCle("EcrImpCalendrierImprimerMoisAImprimer") + " ");
    // Passes the stored months to the editor, the reverse of its change event.
    PreparerEditeurMois(*DomaineMoisImp, mois_);
  }
  if (QSSkinListeParametrable) TControlesNommes::AppliquerEtat(QSSkinListeParametrable, vue.QSSkinListeParametrable);
  // The columns are chosen for the weeks only.
  QRVCLImprimante1->SetContenu_Affichage(!calendrier_);
  // The calendar gets no column manager, in line with the display option switched off just above.
  QRVCLImprimante1->DefinirGestionnaireColonnes(calendrier_ ? nullptr : Gestionnaire());
}
