/*
 * Prints a list of classes, one per line, with a column showing their presence as a band of 52
 * weeks under the month names. A run goes from Remplir, which stores the record numbers to print,
 * through Lire, which makes one of them the table's current record, to the drawing functions set
 * up by DefinirColonnes, and ends with Liberer. The cell functions take no record argument: they
 * read whatever record Lire left current, so a line must be read before it is drawn. The three
 * colours go from the saved options to couleurs_, to the form's panels and to the drawing.
 */
#include "print/resources/FicheImpDiplomeDomaineDePresence.h"

#include <algorithm>

#include "data/courses/SupParco.h"
#include "data/courses/SupPartition.h"
#include "data/resources/CommandesVisibilite.h"
#include "data/resources/EffectifsRessources.h"
#include "data/resources/NomsRessources.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRessource.h"
#include "data/resources/UniteTable.h"
#include "database/Proprietes.h"
#include "database/RecordStore.h"
#include "display/lists/SupColon.h"
#include "framework/Traduction.h"
#include "platform/qt/WinApi.h"
#include "print/lists/DessinPresence.h"
#include "print/lists/TableLignes.h"
#include "print/resources/CellulesImpression.h"
#include "print/resources/LignesRessourcesImpression.h"
#include "ui/skin/QSGroupBox.h"
#include "ui/skin/QSSkinPanel.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/ServicesApplication.h"
#include "ui/skin/dialogs/QSSkinImprimante.h"
#include "ui/skin/dialogs/QSSkinListeParametrable.h"
#include "ui/skin/dialogs/QSbsColorCtrls.h"
#include "viewmodel/EtatListes.h"

namespace {

// The column manager, the arrangement heading and the printed titles all take this same list
// number, so that a column key means the same column in each of them.
constexpr Byte ListeImpressionClasses = 9;
constexpr Cardinal LignesTitre = 2;
// Same index as couleurs_ and PanelsCouleur: 0 colours the weeks of presence, 1 and 2 the month
// band. Reordering one of the three mixes up the saved colours.
const char* const ClesCouleurs[3] = {"Couleur", "CouleurFond1", "CouleurFond2"};

// The numbers are those Compter passes to RessourcesDuChoix, so the count given for a choice and
// the list printed for it come from the same request. Extraction (2) is the result when neither of
// the other two choices is set.
Byte ChoixPanneau(const TQSSkinImprimante& p) {
  return p.RessourceSelection() ? 1 : p.RessourceTout() ? 3 : 2;
}

}  // namespace

TGestionnaireColonnesDomaineDiplome::TGestionnaireColonnesDomaineDiplome(TQSSkinTransfert* transfert,
                                                                         TQSSkinListeParametrable* arrangement)
    : TGestionnaireColonnes(transfert, ListeImpressionClasses, arrangement) {
  // Called from this constructor because, while the base one runs, a virtual call does not yet
  // reach this class's own column rules.
  InitialiserCatalogue();
}

bool TGestionnaireColonnesDomaineDiplome::ColonneObligatoire() {
  const std::string cle = CleColonne();
  return cle == "ColClasseNom" || cle == "ColClassePresents";
}

// The five keys accepted here are the ones DefinirColonnes can draw. A key added only here could
// be chosen by the user but would print no column.
bool TGestionnaireColonnesDomaineDiplome::ColonneDisponible() {
  const std::string cle = CleColonne();
  return ColonneObligatoire() || cle == "ColClasseCode" || cle == "ColClasseIdentifiant" ||
         cle == "ColClasseNbJoursPresent";
}

// Names the current record, or gives an empty string when no table is open or no record is
// current. A TD part is prefixed with its partition's label in angle brackets when the user's
// naming preference asks for it; an option part keeps its plain name.
std::string NomDomaineDiplomeCourant() {
  if (!::Ressources() || UniteRessources.Courant() == 0) return {};
  const TParametresUtilisateur* p = ParametresUtilisateur();
  const bool partition = p && p->Valeurs().NommageClasses[0] != 0;
  std::string nom = NomRessourceCourante();
  if (partition && ::Ressources()->Genre == GenrePartieTD)
    nom = "<" + LibellePartition(::Ressources()->Partition) + "> " + nom;
  return nom;
}

TFicheImpDiplomeDomaineDePresence::TFicheImpDiplomeDomaineDePresence(TComponent* owner)
    : TFicheImpressionListe(owner, true) {
  SetCaption("Impression");
  if (CompterRessourcesDeGenre(GenreClasse, 1) == 0)
    FMessageImpossible = TraduireCle("SupImpressionAucuneDonneeAImprimer");
  // Only the array is filled, as the panels do not exist yet; ApresMontrer passes the colours on
  // to them.
  couleurs_ = {clAqua, clBtnHighlight, clScrollBar};
  if (QSSkinListeParametrable) QSSkinListeParametrable->Liste()->SetNombreTris(0);
  GroupColorBox = new TQSSkinGroupBox(this);
  GroupColorBox->SetHeight(80);
  for (Integer i = 0; i < 3; ++i) {
    auto* p = new TQSSkinPanel(GroupColorBox);
    p->SetParent(GroupColorBox);
    // Lefts of 10, 70 and 130: the last panel ends at 180, short of the button that starts at 200.
    p->SetBounds(10 + 60 * i, 22, 50, 22);
    p->OnClick = [this, i](TObject*) { ChoixCouleur(i); };
    PanelsCouleur[std::size_t(i)] = p;
  }
  Button1 = new TQSbsSkinButton(GroupColorBox);
  Button1->SetParent(GroupColorBox);
  Button1->SetBounds(200, 22, 240, 22);
  Button1->OnClick = [this](TObject*) { CouleursParDefaut(); };
  QRVCLImprimante1->AjouterControleOptions(GroupColorBox, alTop);
}

TFicheImpDiplomeDomaineDePresence::~TFicheImpDiplomeDomaineDePresence() = default;

// Changes the stored colour and its panel together, so what the form shows is what gets printed
// and saved. An index outside 0 to 2 is ignored.
void TFicheImpDiplomeDomaineDePresence::DefinirCouleur(Integer i, TColor c) {
  if (i < 0 || i > 2) return;
  couleurs_[std::size_t(i)] = c;
  if (PanelsCouleur[std::size_t(i)]) PanelsCouleur[std::size_t(i)]->SetColor(c);
}

void TFicheImpDiplomeDomaineDePresence::CouleursParDefaut() {
  DefinirCouleur(0, clAqua);
  DefinirCouleur(1, clBtnHighlight);
  DefinirCouleur(2, clScrollBar);
}

void TFicheImpDiplomeDomaineDePresence::ChoixCouleur(Integer i) {
  TQSbsSkinColorDialog choix(this);
  choix.Color = couleurs_[std::size_t(i)];
  if (choix.Executer(DonneesSkin(1))) DefinirCouleur(i, choix.Color);
}

void TFicheImpDiplomeDomaineDePresence::LireOptions() {
  TFicheImpressionListe::LireOptions();
  // The defaults come first, so a colour absent from the saved options returns to its default
  // instead of keeping the one set before.
  CouleursParDefaut();
  if (!FProprietes) return;
  for (Integer i = 0; i < 3; ++i)
    if (FProprietes->Existe(ClesCouleurs[i]))
      DefinirCouleur(i, TColor(FProprietes->LireEntier(ClesCouleurs[i], Integer(couleurs_[std::size_t(i)]))));
}

void TFicheImpDiplomeDomaineDePresence::EcrireOptions() {
  if (!FProprietes) return;
  // The whole set written again: the panel's options and the colours.
  FProprietes->Vider();
  // Must follow Vider, which would otherwise wipe the options the base class has just written.
  TFicheImpressionListe::EcrireOptions();
  TypeValeurProp e;
  e.Genre = tvEntier;
  for (Integer i = 0; i < 3; ++i) {
    e.Entier = Integer(couleurs_[std::size_t(i)]);
    FProprietes->EcrireValeur(ClesCouleurs[i], e);
  }
}

void TFicheImpDiplomeDomaineDePresence::ApresMontrer() {
  GroupColorBox->SetCaption(" " + TraduireCle("SupConstCouleur1") + " ");
  Button1->SetCaption(TraduireCle("ecrImpDiplomeDomaineDePresenceRetablirCouleursDefaut"));
  for (Integer i = 0; i < 3; ++i) PanelsCouleur[std::size_t(i)]->SetColor(couleurs_[std::size_t(i)]);
}

// Builds each of the three lists just to take its size.
void TFicheImpDiplomeDomaineDePresence::Compter(Cardinal& selection, Cardinal& extraction, Cardinal& tout) {
  selection = Cardinal(RessourcesDuChoix(GenreClasse, TypeListeClasses, 1).size());
  extraction = Cardinal(RessourcesDuChoix(GenreClasse, TypeListeClasses, 2).size());
  tout = Cardinal(RessourcesDuChoix(GenreClasse, TypeListeClasses, 3).size());
}

std::unique_ptr<TGestionnaireColonnes> TFicheImpDiplomeDomaineDePresence::CreerGestionnaire() {
  return std::make_unique<TGestionnaireColonnesDomaineDiplome>(ChoixColonnes, QSSkinListeParametrable);
}

TDessinColonne TFicheImpDiplomeDomaineDePresence::EnteteArrangement(const std::string& cle) {
  return EnteteArrangementColonne(ListeImpressionClasses, cle, nullptr);
}

void TFicheImpDiplomeDomaineDePresence::Regler() {
  QRVCLReport1.Couleur = !NoirEtBlanc();
  QRVCLReport1.LignesFixes = LignesTitre;
  QRVCLReport1.CoeffHauteurLigne = 1.2;
}

// Keeps record numbers, not records. The position guard is held until Liberer because Lire moves
// the table's current record for the whole run.
Cardinal TFicheImpDiplomeDomaineDePresence::Remplir() {
  ressources_ = RessourcesDuChoix(GenreClasse, TypeListeClasses, ChoixPanneau(*QRVCLImprimante1));
  courant_ = 0;
  position_ = std::make_unique<TGardePosition>(UniteRessources);
  return Cardinal(ressources_.size());
}

void TFicheImpDiplomeDomaineDePresence::Liberer() {
  ressources_.clear();
  courant_ = 0;
  position_.reset();
}

void TFicheImpDiplomeDomaineDePresence::Lire(Cardinal ligne) {
  if (ligne < 1 || ligne > ressources_.size()) return;
  courant_ = ligne;
  XiLire(::Ressources(), ressources_[ligne - 1]);
}

void TFicheImpDiplomeDomaineDePresence::TracerBords(TCanvas* c, const TRect& r, Integer ligne) const {
  const Cardinal R = std::max<Cardinal>(1, LignesParPage());
  const bool derniere = courant_ == ressources_.size();
  Byte cotes = CoteBandeGauche | CoteBandeDroite;
  if (Cardinal(ligne) == LignesTitre) cotes |= CoteBandeHaut;
  if ((Cardinal(ligne) - 1) % R == 0 || derniere) cotes |= CoteBandeBas;
  TQRVCLBande::Cadre(c, r, cotes, clBlack);
}

void TFicheImpDiplomeDomaineDePresence::DefinirColonnes(TQRVCLBande& bande) {
  if (!QSSkinListeParametrable) return;
  for (Integer p = 1; p <= QSSkinListeParametrable->NombreColonnesImprimees(); ++p) {
    const std::string cle = QSSkinListeParametrable->NomColonneImprimee(p);
    // The arrangement stores widths in tenths: 255 gives 25.5. Dividing by 10.0 keeps the
    // fraction.
    const Extended largeur = QSSkinListeParametrable->LargeurColonneImprimee(p) / 10.0;
    auto titre = [cle](TCanvas* c, const TRect& r) {
      TRect zone = r;
      // The title is worked out for a width two "i" narrower than the cell, which leaves it a
      // margin once drawn in the full cell.
      zone.Right -= 2 * c->TextWidth("i");
      std::string t;
      TitreColonne(c, zone, ListeImpressionClasses, cle, t);
      return t;
    };
    if (cle == "ColClassePresents") {
      bande.AjouterColonne(largeur, [this, titre](TQRVCLBande& b, Integer ligne, TEtatLigne& e, TCanvas* c, TRect& r) {
        // Whole division, so that the 52 weeks are equally wide: a column of 530 gives weeks of 10
        // and a band of 520, the last 10 staying outside the band. The frame still follows the
        // full column.
        const Integer w = r.Width() / 52;
        const TRect bandeSemaines{r.Left, r.Top, r.Left + 52 * w, r.Bottom};
        const bool nb = NoirEtBlanc();
        if (e.EstLigneFixe) {
          if (ligne == 0) {
            b.EcrireCellule(c, r, titre(c, r), DT_CENTER | DT_VCENTER | DT_SINGLELINE, CotesCellule, clSilver,
                            {fsBold}, clBlack, true);
          } else {
            b.FondCellule(c, r, clSilver, true);
            TDessinDomaineDePresence::DessinerMois(b, c, couleurs_[2], couleurs_[1], nb, true, 52, PremiereDateBase(),
                                                   bandeSemaines);
            TQRVCLBande::Cadre(c, r, CotesCellule, clBlack);
          }
          return;
        }
        if (!e.LigneLue || courant_ == 0) return;
        // The month background goes first, the weeks over it and the borders last, since a later
        // fill would cover what was drawn before.
        TDessinDomaineDePresence::DessinerMois(b, c, couleurs_[2], couleurs_[1], nb, false, 52, PremiereDateBase(),
                                               bandeSemaines);
        TDessinDomaineDePresence::DessinerSemaines(b, c, {}, couleurs_[0], nb, 52, bandeSemaines);
        TracerBords(c, r, ligne);
      });
      continue;
    }
    const bool nom = cle == "ColClasseNom", code = cle == "ColClasseCode";
    // A plain function pointer is enough because these functions capture nothing: they read the
    // current record at drawing time.
    std::string (*texte)() = nullptr;
    Cardinal format = DT_LEFT;
    if (code) texte = [] { return CelluleTexte(CodeRessourceCourante(), 20); };
    else if (nom) texte = NomDomaineDiplomeCourant;
    else if (cle == "ColClasseIdentifiant")
      texte = [] { return CelluleTexte(LireChaineCourte(::Ressources()->IdentifiantExterne, 80), 80); };
    else if (cle == "ColClasseNbJoursPresent") texte = [] { return TexteNombreJoursDePresence(); }, format = DT_RIGHT;
    // A key with no text function adds no column.
    if (!texte) continue;
    const bool arbre = nom || code;
    bande.AjouterColonne(largeur, [this, titre, texte, format, arbre](TQRVCLBande& b, Integer ligne, TEtatLigne& e,
                                                                      TCanvas* c, TRect& r) {
      if (e.EstLigneFixe) {
        // The heading spans both title lines.
        if (ligne != 1) return;
        // The zone reaches up by one line height: a second title line from 20 to 40 gives a cell
        // from 0 to 40.
        const TRect zone{r.Left, r.Top - r.Height(), r.Right, r.Bottom};
        b.EcrireCellule(c, zone, titre(c, zone), DT_CENTER | DT_VCENTER | DT_SINGLELINE, CotesCellule, clSilver,
                        {fsBold}, clBlack, true);
        return;
      }
      if (!e.LigneLue || courant_ == 0) return;
      TRect zone = r;
      TFontStyles style{};
      if (arbre && OptionsComposition[GenreClasse]) {
        // The classes in bold; the parts in italic after their partition's
        // square.
        const Byte genre = ::Ressources()->Genre;
        if (genre == GenreClasse) {
          style = {fsBold};
        } else if (genre == GenrePartieTD || genre == GenrePartieOption) {
          style = {fsItalic};
          const Integer h = r.Bottom - r.Top;
          TColor couleur = clWhite;
          {
            // The guard covers the partition lookup only and ends with this block. The colour is
            // declared outside it so that it outlives the guard, and stays white when no partition
            // is found.
            TGardePosition garde(UnitePartitions);
            if (RessourceAPartition(UniteRessources.Courant()) && TablePartitions()) couleur = TablePartitions()->Couleur;
          }
          // For a line height of 20 the square starts 5 in from the left and top and measures 10,
          // and the text begins at 20. The limit to r.Right keeps the text zone from turning
          // inside out in a very narrow column.
          const TRect pave{r.Left + h / 4, r.Top + h / 4, r.Left + h / 4 + h / 2, r.Top + h / 4 + h / 2};
          b.FondCellule(c, pave, couleur, true);
          TQRVCLBande::Cadre(c, pave, CotesCellule, clBlack);
          zone.Left = std::min(r.Right, r.Left + h);
        }
      }
      b.EcrireCellule(c, zone, texte(), format | DT_VCENTER | DT_SINGLELINE, 0, clWhite, style, clBlack, true);
      TracerBords(c, r, ligne);
    });
  }
}
