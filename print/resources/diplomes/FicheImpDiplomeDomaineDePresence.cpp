/*
 * Prints a list of classes and their parts with their presence, one line per resource, in columns
 * the user arranges. Remplir takes the numbers of the chosen resources and guards the position of
 * the shared resource table, Lire moves that table to the line's resource, and the column
 * functions read whatever record is then current. Liberer ends the cycle by dropping the list and
 * the guard. Cell texts thus depend on Lire having run for the line being drawn.
 */
#include "print/resources/diplomes/FicheImpDiplomeDomaineDePresence.h"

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
#include "display/lists/SupColonControles.h"
#include "framework/Traduction.h"
#include "platform/qt/WinApi.h"
#include "print/lists/CellulesImpression.h"
#include "print/lists/presence/DessinPresence.h"
#include "print/modele/TableLignes.h"
#include "print/resources/LignesRessourcesImpression.h"
#include "ui/skin/QSGroupBox.h"
#include "ui/skin/ServicesApplication.h"
#include "ui/skin/dialogs/QSSkinImprimante.h"
#include "ui/skin/dialogs/QSSkinListeParametrable.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/lists/SupColon.h"

namespace {

// The same list number serves the column catalogue, the arrangement's headings and the printed
// titles, so that one key means the same column in all three.
constexpr Byte ListeImpressionClasses = 9;
TColor CouleurPresenceDiplome() { return clAqua; }

// Numbers as RessourcesDuChoix takes them: 1 the selection, 3 everything, 2 when neither is
// chosen.
Byte ChoixPanneau(const TQSSkinImprimante& p) {
  return p.RessourceSelection() ? 1 : p.RessourceTout() ? 3 : 2;
}

}  // namespace

TGestionnaireColonnesDomaineDiplome::TGestionnaireColonnesDomaineDiplome(TQSSkinTransfert* transfert,
                                                                         TQSSkinListeParametrable* arrangement)
    : TGestionnaireColonnes(transfert, ListeImpressionClasses, arrangement) {
  // Called from this constructor, once the base is complete, so that virtual calls made from it
  // reach this class's own column rules.
  InitialiserCatalogue();
}

bool TGestionnaireColonnesDomaineDiplome::ColonneObligatoire() {
  const std::string cle = CleColonne();
  return cle == "ColClasseNom" || cle == "ColClassePresents";
}

// A mandatory column is available by definition. The keys accepted here are those DefinirColonnes
// knows how to draw; a key added here alone would be skipped at printing.
bool TGestionnaireColonnesDomaineDiplome::ColonneDisponible() {
  const std::string cle = CleColonne();
  return ColonneObligatoire() || cle == "ColClasseCode" || cle == "ColClasseIdentifiant" ||
         cle == "ColClasseNbJoursPresent";
}

// Names the current resource, with its partition in front for a TD part when the user's naming
// preference asks for it: part "G1" of partition "Groupes" gives "<Groupes> G1". Without a table
// or a current record the name is empty; without user preferences there is no prefix.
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
    : TFicheImpDomaineDePresence(owner, CouleurPresenceDiplome) {
  SetCaption("Impression");
  if (CompterRessourcesDeGenre(GenreClasse, 1) == 0)
    FMessageImpossible = TraduireCle("SupImpressionAucuneDonneeAImprimer");
  if (QSSkinListeParametrable) QSSkinListeParametrable->Liste()->SetNombreTris(0);
  CreerBoiteCouleurs({10, 70, 130}, 22, 200, 240);
  // The group goes to the panel only after the colour box has been built.
  QRVCLImprimante1->AjouterControleOptions(GroupColorBox, alTop);
}

TFicheImpDiplomeDomaineDePresence::~TFicheImpDiplomeDomaineDePresence() = default;

void TFicheImpDiplomeDomaineDePresence::LireOptions() {
  TFicheImpressionListe::LireOptions();
  // The defaults go first, so that they stand when there is no group of settings to read.
  CouleursParDefaut();
  if (FProprietes) LireCouleurs(*FProprietes);
}

// Emptying the settings has to precede both writes, as it would otherwise erase what they had just
// stored. Without settings nothing is written, the base's options included.
void TFicheImpDiplomeDomaineDePresence::EcrireOptions() {
  if (!FProprietes) return;
  // The whole set written again: the panel's options and the colours.
  FProprietes->Vider();
  TFicheImpressionListe::EcrireOptions();
  EcrireCouleurs(*FProprietes);
}

void TFicheImpDiplomeDomaineDePresence::ApresMontrer() { AfficherCouleurs(); }

// Takes the sizes of the very lists Remplir would print for each choice, so parts are counted with
// the classes.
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

Cardinal TFicheImpDiplomeDomaineDePresence::Remplir() {
  ressources_ = RessourcesDuChoix(GenreClasse, TypeListeClasses, ChoixPanneau(*QRVCLImprimante1));
  // 0 means that no line has been read yet; the column functions then draw no cell.
  courant_ = 0;
  // Held until Liberer, because each Lire moves the current record that the rest of the
  // application shares.
  position_ = std::make_unique<TGardePosition>(UniteRessources);
  return Cardinal(ressources_.size());
}

void TFicheImpDiplomeDomaineDePresence::Liberer() {
  ressources_.clear();
  courant_ = 0;
  // Destroying the guard puts the resource table back where Remplir found it.
  position_.reset();
}

void TFicheImpDiplomeDomaineDePresence::Lire(Cardinal ligne) {
  if (ligne < 1 || ligne > ressources_.size()) return;
  courant_ = ligne;
  XiLire(::Ressources(), ressources_[ligne - 1]);
}

void TFicheImpDiplomeDomaineDePresence::DefinirColonnes(TQRVCLBande& bande) {
  if (!QSSkinListeParametrable) return;
  for (Integer p = 1; p <= QSSkinListeParametrable->NombreColonnesImprimees(); ++p) {
    const std::string cle = QSSkinListeParametrable->NomColonneImprimee(p);
    // Widths are stored in tenths; dividing by 10.0 keeps the fraction, so 255 gives 25.5.
    const Extended largeur = QSSkinListeParametrable->LargeurColonneImprimee(p) / 10.0;
    // The key is captured by value, since it changes at each turn of the loop. The zone is
    // narrowed by the width of two "i" before the title is chosen, which leaves a margin in the
    // heading.
    auto titre = [cle](TCanvas* c, const TRect& r) {
      TRect zone = r;
      zone.Right -= 2 * c->TextWidth("i");
      std::string t;
      TitreColonne(c, zone, ListeImpressionClasses, cle, t);
      return t;
    };
    // The presence column is drawn by the base class, which needs only its width and title.
    if (cle == "ColClassePresents") {
      AjouterColonnePresence(bande, largeur, titre);
      continue;
    }
    const bool nom = cle == "ColClasseNom", code = cle == "ColClasseCode";
    // These lambdas capture nothing, so they fit a plain function pointer; each reads the current
    // record when called, not when the columns are defined.
    std::string (*texte)() = nullptr;
    Cardinal format = DT_LEFT;
    if (code) texte = [] { return CelluleTexte(CodeRessourceCourante(), 20); };
    else if (nom) texte = NomDomaineDiplomeCourant;
    else if (cle == "ColClasseIdentifiant")
      texte = [] { return CelluleTexte(LireChaineCourte(::Ressources()->IdentifiantExterne, 80), 80); };
    else if (cle == "ColClasseNbJoursPresent") texte = [] { return TexteNombreJoursDePresence(); }, format = DT_RIGHT;
    // A key without a text function gets no column.
    if (!texte) continue;
    const bool arbre = nom || code;
    bande.AjouterColonne(largeur, [this, titre, texte, format, arbre](TQRVCLBande& b, Integer ligne, TEtatLigne& e,
                                                                      TCanvas* c, TRect& r) {
      if (e.EstLigneFixe) {
        // The heading spans both title lines.
        if (ligne != 1) return;
        // Drawn once, from the second title line, over a rectangle stretched up by one row: a cell
        // from 20 to 40 gives a heading from 0 to 40.
        const TRect zone{r.Left, r.Top - r.Height(), r.Right, r.Bottom};
        b.EcrireCellule(c, zone, titre(c, zone), DT_CENTER | DT_VCENTER | DT_SINGLELINE, CotesCellule, clSilver,
                        {fsBold}, clBlack, true);
        return;
      }
      if (!e.LigneLue || courant_ == 0) return;
      TRect zone = r;
      TFontStyles style{};
      // Applies to the name and code columns only, and when the user has the parts shown with
      // their classes; other cells keep the plain style.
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
            // The inner block ends the guard as soon as the colour is read, so the partition table
            // is back in place before drawing goes on. A part without partition keeps the white
            // square.
            TGardePosition garde(UnitePartitions);
            if (RessourceAPartition(UniteRessources.Courant()) && TablePartitions()) couleur = TablePartitions()->Couleur;
          }
          // The square is half the row's height, set in by a quarter: a row of 16 gives a side of
          // 8 at 4 from the edges, and the text starts 16 further right.
          const TRect pave{r.Left + h / 4, r.Top + h / 4, r.Left + h / 4 + h / 2, r.Top + h / 4 + h / 2};
          b.FondCellule(c, pave, couleur, true);
          TQRVCLBande::Cadre(c, pave, CotesCellule, clBlack);
          // The minimum stops the text zone from starting beyond the right edge when the column is
          // narrower than the row is high.
          zone.Left = std::min(r.Right, r.Left + h);
        }
      }
      // The cell is written without sides of its own: zone may start after the square, so the
      // borders are traced afterwards on the whole rectangle r.
      b.EcrireCellule(c, zone, texte(), format | DT_VCENTER | DT_SINGLELINE, 0, clWhite, style, clBlack, true);
      TracerBords(c, r, ligne);
    });
  }
}
