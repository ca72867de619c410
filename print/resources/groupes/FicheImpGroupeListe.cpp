/*
 * Prints the list of groups, with the parts and members under them when the list shows its
 * composition. Remplir walks the records to print and stores a copy of each through
 * LigneGroupeCourante. DefinirColonnes then adds one drawing callback for each column of the
 * user's arrangement, and these callbacks read only the stored rows, not the current record. The
 * arrangement itself is prepared by the column manager made in CreerGestionnaire.
 */
#include "print/resources/groupes/FicheImpGroupeListe.h"

#include "containers/EnsembleNumeros.h"
#include "data/courses/SupParco.h"
#include "data/courses/SupPartition.h"
#include "data/resources/CommandesVisibilite.h"
#include "data/resources/EffectifsRessources.h"
#include "data/resources/NomsRessources.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SupVisibilite.h"
#include "data/resources/UniteTable.h"
#include "database/RecordStore.h"
#include "viewmodel/lists/EditionListes.h"
#include "display/lists/SupTriListesAttente.h"
#include "framework/Traduction.h"
#include "platform/qt/WinApi.h"
#include "print/lists/CellulesImpression.h"
#include "print/resources/LignesRessourcesImpression.h"
#include "ui/skin/dialogs/QSSkinImprimante.h"
#include "ui/skin/dialogs/QSSkinListeParametrable.h"
#include "viewmodel/lists/ArbreAffichage.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/lists/SupColon.h"

namespace {

// The entries under a group start this far in, where a part's square is.
constexpr Extended RetraitArbreMm = 5.0;
// Must stay well below the indent, as the square is drawn inside it. In a row 5 mm high the margin
// is 1.75 mm, so the square ends at 3.25 mm and the text starts at 5 mm.
constexpr Extended CotePaveMm = 1.5;

// Leaves the set as it was when no groups list is registered; Compter passes a new set and so
// counts 0.
void LireSelectionGroupes(TypeTableIndices& selection) {
  if (IAffichageListe* l = InfosListes[TypeListeGroupes].Liste) l->LireSelection(selection);
}

}  // namespace

// Depends on the current record of the resources table, and gives a default row when there is no
// table or no current record.
TLigneGroupeListe LigneGroupeCourante() {
  TLigneGroupeListe l;
  if (!Ressources() || UniteRessources.Courant() == 0) return l;
  const TFicheRessource& r = *Ressources();
  l.Genre = r.Genre;
  l.Partition = r.Partition;
  const TParametresUtilisateur* p = ParametresUtilisateur();
  // Both naming choices are off when there are no user settings.
  const bool partition = p && p->Valeurs().NommageClasses[0] != 0;
  const bool classe = p && p->Valeurs().NommageClasses[1] != 0;
  l.Code = CelluleTexte(CodeRessourceCourante(), 30);
  l.Nom = CelluleTexte(NomAvecParente(false, partition, classe), 30);
  // Only a group has an entered headcount and can be marked empty. For a part or member,
  // EffectifSaisi stays blank, the hours replace the occupation and the headcount is the
  // resource's own.
  if (r.Genre == GenreGroupe) {
    l.Occupation = CelluleTexte(TexteOccupation(false, false), 30);
    l.EffectifCalcule = CelluleTexte(TexteEffectifCalcule(), 10);
    l.EffectifSaisi = CelluleTexte(TexteEffectifSaisi(), 10);
    l.GroupeVide = NombreRessourcesFilles() == 0;
  } else {
    l.Occupation = CelluleTexte(TexteHeuresRessource(false, true, ""), 30);
    l.EffectifCalcule = CelluleTexte(TexteEffectifRessource(), 10);
  }
  l.Proprietaire = CelluleTexte(LireChaineCourte(r.Proprietaire, 3), 3);
  l.Identifiant = CelluleTexte(LireChaineCourte(r.IdentifiantExterne, 80), 80);
  l.Visible = VisibiliteRessourceCourante() != 0;
  // The text is what the visibility column falls back on when the eye picture is not drawn.
  l.MarqueVisible = l.Visible ? CelluleTexte(TraduireCle("EcrImpMatiereListeEstImprimable"), 10) : "";
  // Only TD and option parts that have a partition take its colour; other rows keep the
  // structure's default. The table is tested before its colour is read.
  if ((r.Genre == GenrePartieTD || r.Genre == GenrePartieOption) && RessourceAPartition(UniteRessources.Courant()) &&
      TablePartitions())
    l.CouleurPartition = TablePartitions()->Couleur;
  return l;
}

TGestionnaireColonnesGroupeListe::TGestionnaireColonnesGroupeListe(TQSSkinTransfert* transfert,
                                                                   TQSSkinListeParametrable* arrangement)
    : TGestionnaireColonnes(transfert, ListeImpressionGroupes, arrangement) {
  // Called in this constructor, where virtual calls reach the two overrides below; from the base
  // constructor they would not.
  InitialiserCatalogue();
}

bool TGestionnaireColonnesGroupeListe::ColonneDisponible() { return CleColonne() != "ColGroupeBidon"; }
// The name can be moved in the arrangement but is always printed.
bool TGestionnaireColonnesGroupeListe::ColonneObligatoire() { return CleColonne() == "ColGroupeNom"; }

TFicheImpGroupeListe::TFicheImpGroupeListe(TComponent* owner) : TFicheImpressionListeLignes(owner, true) {
  SetCaption("Impression");
  if (CompterRessourcesDeGenre(GenreGroupe, 1) == 0)
    FMessageImpossible = TraduireCle("SupImpressionAucuneDonneeAImprimer");
}

// The last two figures count groups alone, so the print may have more rows than they say when
// parts and members are listed under the groups.
void TFicheImpGroupeListe::Compter(Cardinal& selection, Cardinal& extraction, Cardinal& tout) {
  TEnsembleNumeros s;
  LireSelectionGroupes(s);
  selection = s.NombreElements;
  extraction = Cardinal(CompterRessourcesDeGenre(GenreGroupe, 2));
  tout = Cardinal(CompterRessourcesDeGenre(GenreGroupe, 1));
}

std::unique_ptr<TGestionnaireColonnes> TFicheImpGroupeListe::CreerGestionnaire() {
  return std::make_unique<TGestionnaireColonnesGroupeListe>(ChoixColonnes, QSSkinListeParametrable);
}

TDessinColonne TFicheImpGroupeListe::EnteteArrangement(const std::string& cle) {
  // Shows the visibility column by its picture in the arrangement too, as its printed heading does
  // in colour.
  return EnteteArrangementColonne(ListeImpressionGroupes, cle, cle == "ColGroupeVisible" ? "Oeil" : nullptr);
}

void TFicheImpGroupeListe::Regler() { QRVCLReport1.Couleur = !NoirEtBlanc(); }

Cardinal TFicheImpGroupeListe::Remplir() {
  const Byte choix = QRVCLImprimante1->RessourceSelection() ? 1 : QRVCLImprimante1->RessourceTout() ? 3 : 2;
  // The walk makes each record current before calling back, which is why the callback takes no
  // argument and LigneGroupeCourante can read the current resource.
  ParcourirLignesAImprimer(GenreGroupe, TypeListeGroupes, TrierListeGroupes, choix,
                           [this] { lignes_.Ajouter() = LigneGroupeCourante(); });
  return lignes_.Nombre();
}

void TFicheImpGroupeListe::DefinirColonnes(TQRVCLBande& bande) {
  // A cell is drawn, and framed, on a row with a record only.
  bande.CellulesDesFichesSeulement = true;
  // Without an arrangement there is nothing to say which columns to print, and none is added.
  if (!QSSkinListeParametrable) return;
  using L = TLigneGroupeListe;
  // Printed columns are numbered from 1, hence the inclusive bound.
  for (Integer p = 1; p <= QSSkinListeParametrable->NombreColonnesImprimees(); ++p) {
    const std::string cle = QSSkinListeParametrable->NomColonneImprimee(p);
    // Widths are kept in tenths: 255 becomes 25.5, the 10.0 keeping the fraction.
    const Extended largeur = QSSkinListeParametrable->LargeurColonneImprimee(p) / 10.0;
    const Byte numero = NumeroColonneGroupe(cle);
    if (numero == 1 || numero == 2) {
      // The tree marks of the list.
      const bool nom = numero == 2;
      bande.AjouterColonne(largeur, [this, cle, nom](TQRVCLBande& b, Integer, TEtatLigne& e, TCanvas* c, TRect& r) {
        if (e.EstLigneFixe) return EcrireEnteteColonne(b, c, r, ListeImpressionGroupes, cle);
        if (!e.LigneLue) return EcrireCelluleTexte(b, c, r, "", DT_LEFT);
        const L& l = lignes_.Courante();
        const bool arbre = OptionsComposition[GenreGroupe];
        const bool partie = l.Genre == GenrePartieTD || l.Genre == GenrePartieOption;
        // Bold groups and italic parts set the levels apart only while the composition is shown;
        // members keep the plain style.
        TFontStyles style{};
        if (arbre && l.Genre == GenreGroupe) style = {fsBold};
        if (arbre && partie) style = {fsItalic};
        // An empty group is red in the name column only; its code stays black.
        const TColor couleur = nom && l.Genre == GenreGroupe && l.GroupeVide ? clRed : clBlack;
        const std::string& texte = nom ? l.Nom : l.Code;
        // Groups take the ordinary cell. Rows under them are painted in steps: white background,
        // colour square for a part, indented text, then the frame.
        if (l.Genre == GenreGroupe) return EcrireCelluleTexte(b, c, r, texte, DT_LEFT, style, couleur);
        b.FondCellule(c, r, clWhite, true);
        // Millimetres cannot be converted without a report state, so the indent is then 0.
        const Integer retrait = b.Etat() ? b.Etat()->MmVersPixelsX(RetraitArbreMm) : 0;
        if (arbre && partie) {
          const Integer cote = b.Etat() ? b.Etat()->MmVersPixelsX(CotePaveMm) : 0;
          // Centres the square in the row's height and uses the same margin on the left. At 4
          // pixels a millimetre, a row of 20 pixels has a side of 6 and a margin of 7: the square
          // runs from 7 to 13 and the text starts at 20.
          const Integer marge = (r.Bottom - r.Top - cote) / 2;
          const TRect pave{r.Left + marge, r.Top + marge, r.Left + marge + cote, r.Top + marge + cote};
          b.FondCellule(c, pave, l.CouleurPartition, true);
          TQRVCLBande::Cadre(c, pave, CotesCellule, clBlack);
        }
        // The minimum keeps the left edge from passing the right one in a column narrower than the
        // indent.
        const TRect zone{std::min(r.Right, r.Left + retrait), r.Top, r.Right, r.Bottom};
        b.EcrireCellule(c, zone, texte, DT_LEFT | DT_VCENTER | DT_SINGLELINE, 0, clWhite, style, couleur, true);
        // Drawn last and around the whole cell, not the indented zone, so the frame lines up with
        // the rows of the groups.
        TQRVCLBande::Cadre(c, r, CotesCellule, clBlack);
      });
    } else if (numero == 7) {
      bande.AjouterColonne(largeur, [this, cle](TQRVCLBande& b, Integer, TEtatLigne& e, TCanvas* c, TRect& r) {
        if (e.EstLigneFixe) {
          // In black and white the picture is not even tried; there, or when it cannot be drawn,
          // the heading is written as text.
          if (NoirEtBlanc() || !ImageCelluleImpression(b, c, r, "Oeil", clSilver))
            EcrireEnteteColonne(b, c, r, ListeImpressionGroupes, cle);
          return;
        }
        const L& l = lignes_.Courante();
        // The picture is for visible rows printed in colour. In the other cases the stored mark is
        // written, which is empty for a row that is not visible.
        if (e.LigneLue && l.Visible && !NoirEtBlanc() && ImageCelluleImpression(b, c, r, "Oeil", clWhite)) return;
        EcrireCelluleTexte(b, c, r, e.LigneLue ? l.MarqueVisible : "", DT_CENTER);
      });
    } else {
      // The field is chosen once for the column and captured, so one callback serves all the
      // remaining columns. Figures are aligned right, while owner and identifier go left.
      std::string L::*texte = nullptr;
      Cardinal format = DT_RIGHT;
      switch (numero) {
        case 3: texte = &L::Occupation; break;
        case 4: texte = &L::EffectifSaisi; break;
        case 5: texte = &L::EffectifCalcule; break;
        case 6: texte = &L::Proprietaire, format = DT_LEFT; break;
        case 8: texte = &L::Identifiant, format = DT_LEFT; break;
        // Moves on to the next column of the arrangement; a break would go on to add a column with
        // a null field pointer.
        default: continue;
      }
      bande.AjouterColonne(largeur, [this, cle, texte, format](TQRVCLBande& b, Integer, TEtatLigne& e, TCanvas* c,
                                                              TRect& r) {
        if (e.EstLigneFixe) return EcrireEnteteColonne(b, c, r, ListeImpressionGroupes, cle);
        EcrireCelluleTexte(b, c, r, e.LigneLue ? lignes_.Courante().*texte : "", format);
      });
    }
  }
}
