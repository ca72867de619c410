/*
 * Gives presence print screens a box of three colours, their saving in properties, and a report
 * column showing 52 weeks under their months. One index links a colour, its panel and its property
 * key: 0 paints the presence weeks, 1 and 2 the months. The colours are kept in couleurs_ and the
 * panels merely show them. CreerBoiteCouleurs must run before AfficherCouleurs, which uses the
 * box, button and panels without testing them. The column reads the colours while drawing, so a
 * change shows at the next drawing.
 */
#include "print/lists/FicheImpDomaineDePresence.h"

#include <algorithm>

#include "data/resources/SupParametres.h"
#include "data/resources/UniteTable.h"
#include "database/Proprietes.h"
#include "framework/Traduction.h"
#include "platform/qt/WinApi.h"
#include "print/lists/DessinPresence.h"
#include "ui/skin/QSGroupBox.h"
#include "ui/skin/QSSkinPanel.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/ServicesApplication.h"
#include "ui/skin/dialogs/QSbsColorCtrls.h"
#include "viewmodel/DomainesPresence.h"

namespace {

constexpr Byte CadreComplet = 0x0F;
// In the order of couleurs_: swapping two keys would load saved colours into the wrong roles.
const char* const ClesCouleurs[3] = {"Couleur", "CouleurFond1", "CouleurFond2"};

}  // namespace

TColor CouleurPresenceParDefaut() {
  // The service may not be installed, in which case navy is used.
  return ServicesEditeursPresence.CouleurSelection ? ServicesEditeursPresence.CouleurSelection() : clNavy;
}

TFicheImpDomaineDePresence::TFicheImpDomaineDePresence(TComponent* owner, TColor (*presenceParDefaut)())
    : TFicheImpressionListe(owner, true), presenceParDefaut_(presenceParDefaut) {
  // Set at construction, so the colours are valid even before the box exists. The function passed
  // in is called without a test and must not be null.
  couleurs_ = {presenceParDefaut_(), clBtnHighlight, clScrollBar};
}

TFicheImpDomaineDePresence::~TFicheImpDomaineDePresence() = default;

void TFicheImpDomaineDePresence::CreerBoiteCouleurs(const std::array<Integer, 3>& gauches, Integer haut,
                                                    Integer gaucheBouton, Integer largeurBouton) {
  // Only the height is set here; the box still needs a parent and a position from the screen that
  // uses it.
  GroupColorBox = new TQSSkinGroupBox(this);
  GroupColorBox->SetHeight(80);
  for (Integer i = 0; i < 3; ++i) {
    auto* p = new TQSSkinPanel(GroupColorBox);
    p->SetParent(GroupColorBox);
    p->SetBounds(gauches[std::size_t(i)], haut, 50, 22);
    p->OnClick = [this, i](TObject*) { ChoixCouleur(i); };
    PanelsCouleur[std::size_t(i)] = p;
  }
  Button1 = new TQSbsSkinButton(GroupColorBox);
  Button1->SetParent(GroupColorBox);
  Button1->SetBounds(gaucheBouton, haut, largeurBouton, 22);
  Button1->OnClick = [this](TObject*) { CouleursParDefaut(); };
}

void TFicheImpDomaineDePresence::DefinirCouleur(Integer i, TColor c) {
  if (i < 0 || i > 2) return;
  couleurs_[std::size_t(i)] = c;
  // The panel may not exist yet; the colour is kept and AfficherCouleurs shows it later.
  if (PanelsCouleur[std::size_t(i)]) PanelsCouleur[std::size_t(i)]->SetColor(c);
}

void TFicheImpDomaineDePresence::CouleursParDefaut() {
  // The presence colour is asked for again at every reset, not remembered from construction.
  DefinirCouleur(0, presenceParDefaut_());
  DefinirCouleur(1, clBtnHighlight);
  DefinirCouleur(2, clScrollBar);
}

void TFicheImpDomaineDePresence::ChoixCouleur(Integer i) {
  TQSbsSkinColorDialog choix(this);
  choix.Color = couleurs_[std::size_t(i)];
  if (choix.Executer(DonneesSkin(1))) DefinirCouleur(i, choix.Color);
}

void TFicheImpDomaineDePresence::AfficherCouleurs() {
  GroupColorBox->SetCaption(" " + TraduireCle("SupConstCouleur1") + " ");
  Button1->SetCaption(TraduireCle("ecrImpDiplomeDomaineDePresenceRetablirCouleursDefaut"));
  for (Integer i = 0; i < 3; ++i) PanelsCouleur[std::size_t(i)]->SetColor(couleurs_[std::size_t(i)]);
}

void TFicheImpDomaineDePresence::LireCouleurs(TProprietes& proprietes) {
  // A missing key leaves the current colour in place, so older or partial properties don't blank
  // it.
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

void TFicheImpDomaineDePresence::TracerBords(TCanvas* c, const TRect& r, Integer ligne) const {
  // The floor of 1 keeps the modulo below from dividing by zero when no row fits a page.
  const Cardinal R = std::max<Cardinal>(1, LignesParPage());
  // The last row closes the table even when it ends in the middle of a page.
  const bool derniere = courant_ == NombreDomaines();
  Byte cotes = CoteBandeGauche | CoteBandeDroite;
  if (Cardinal(ligne) == LignesTitre) cotes |= CoteBandeHaut;
  if ((Cardinal(ligne) - 1) % R == 0 || derniere) cotes |= CoteBandeBas;
  TQRVCLBande::Cadre(c, r, cotes, clBlack);
}

void TFicheImpDomaineDePresence::DessinerSemainesLigne(TQRVCLBande& b, TCanvas* c, bool noirEtBlanc,
                                                       const TRect& semaines) {
  TDessinDomaineDePresence::DessinerSemaines(b, c, {}, couleurs_[0], noirEtBlanc, 52, semaines);
}

void TFicheImpDomaineDePresence::AjouterColonnePresence(TQRVCLBande& bande, Extended largeur, TTitrePresence titre) {
  bande.AjouterColonne(largeur, [this, titre](TQRVCLBande& b, Integer ligne, TEtatLigne& e, TCanvas* c, TRect& r) {
    // Weeks have a whole number of pixels: a cell 530 wide gives 10 per week and a band of 520.
    // The 10 left over stay blank at the right, inside the frame, which follows the full cell.
    const Integer w = r.Width() / 52;
    const TRect bandeSemaines{r.Left, r.Top, r.Left + 52 * w, r.Bottom};
    const bool nb = NoirEtBlanc();
    if (e.EstLigneFixe) {
      if (ligne == 0) {
        b.EcrireCellule(c, r, titre(c, r), DT_CENTER | DT_VCENTER | DT_SINGLELINE, CadreComplet, clSilver, {fsBold},
                        clBlack, true);
      } else {
        b.FondCellule(c, r, clSilver, true);
        TDessinDomaineDePresence::DessinerMois(b, c, couleurs_[2], couleurs_[1], nb, true, 52, PremiereDateBase(),
                                               bandeSemaines);
        TQRVCLBande::Cadre(c, r, CadreComplet, clBlack);
      }
      return;
    }
    // Without a row read, nothing is drawn, not even the sides.
    if (!e.LigneLue || courant_ == 0) return;
    TDessinDomaineDePresence::DessinerMois(b, c, couleurs_[2], couleurs_[1], nb, false, 52, PremiereDateBase(),
                                           bandeSemaines);
    // The weeks go over the month background, and the sides come last so that neither covers them.
    DessinerSemainesLigne(b, c, nb, bandeSemaines);
    TracerBords(c, r, ligne);
  });
}
