/*
 * Prints the classes, with their parts when these are included, as a table whose columns the user
 * picks and orders. Remplir walks the resources to print and has LigneDiplomeCourante turn each
 * current record into a row of ready-made texts and flags. DefinirColonnes then adds one drawing
 * function per chosen column, and these read only the stored row, not the database. The column
 * manager decides which columns are offered, according to the establishment's settings. A column
 * is known by its key in the arrangement and by the number NumeroColonneClasse gives for that key
 * when drawing.
 */
#include "print/resources/diplomes/FicheImpDiplomeListe.h"

#include <set>

#include "containers/EnsembleNumeros.h"
#include "data/courses/SupParco.h"
#include "data/courses/SupPartition.h"
#include "data/resources/CommandesVisibilite.h"
#include "data/resources/EffectifsRessources.h"
#include "data/resources/NomsRessources.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupCursus.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SupVisibilite.h"
#include "data/resources/UniteTable.h"
#include "database/RecordStore.h"
#include "viewmodel/lists/ColonnesRessources.h"
#include "viewmodel/lists/EditionListes.h"
#include "display/lists/SupTriListesAttente.h"
#include "framework/Traduction.h"
#include "platform/qt/WinApi.h"
#include "print/lists/CellulesImpression.h"
#include "print/resources/LignesRessourcesImpression.h"
#include "ui/skin/dialogs/QSSkinImprimante.h"
#include "ui/skin/dialogs/QSSkinListeParametrable.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/lists/SupColon.h"

namespace {

// The column manager, the arrangement headings and the printed headings must all be given this
// same list number.
constexpr Byte ListeImpressionClasses = 9;
// Parts start this far in, where a TD or option part's square is.
constexpr Extended RetraitPartieMm = 5.0;
// Must stay well below the indent above, as the square is drawn inside it.
constexpr Extended CotePaveMm = 1.5;

// Without a displayed list the set is left as it came; Compter passes a fresh one and so counts 0.
void LireSelectionClasses(TypeTableIndices& selection) {
  if (IAffichageListe* l = InfosListes[TypeListeClasses].Liste) l->LireSelection(selection);
}

// Counts as false while the base parameters aren't available.
bool GestionCFA() { return ParametresBase() && ParametresBase()->CFA(); }

}  // namespace

// Works on the current resource, so the caller must have positioned it; with none, the row comes
// back with its default values. In the presence display the fields inside the block below stay
// empty, and only the name, code, days, marks and colour are filled.
TLigneDiplomeListe LigneDiplomeCourante(bool presence) {
  TLigneDiplomeListe l;
  if (!Ressources() || UniteRessources.Courant() == 0) return l;
  const TFicheRessource& r = *Ressources();
  const std::string oui = TraduireCle("EcrImpMatiereListeEstImprimable");
  l.Genre = r.Genre;
  l.Partition = r.Partition;
  l.HE = r.HorsEnseignement != 0;
  // The mark is the text used in black and white or when the picture can't be drawn; the flag
  // beside it decides on the picture.
  l.MarqueHE = l.HE ? CelluleTexte(oui, 15) : "";
  const TParametresUtilisateur* p = ParametresUtilisateur();
  // Without user parameters both additions to the name, the partition and the class, are left out.
  const bool partition = p && p->Valeurs().NommageClasses[0] != 0;
  const bool classe = p && p->Valeurs().NommageClasses[1] != 0;
  l.Nom = CelluleTexte(NomAvecParente(false, partition, classe), 30);
  l.Code = LireChaineCourte(r.Code, 16);
  l.NbJours = CelluleTexte(TexteNombreJoursDePresence(), 15);
  if (!presence) {
    // Left empty in CFA management, where ColonneDisponible withholds the column too.
    if (!GestionCFA()) l.OccAnnuel = CelluleTexte(TexteOccupation(false, false), 15);
    l.OccPeriode = CelluleTexte(TexteHeuresRessource(false, true, ""), 15);
    // A cursus number of 0 or less means none, and no label is looked up for it.
    l.Cursus = CelluleTexte(r.Cursus() > 0 ? LibelleCursus(Cardinal(r.Cursus())) : std::string(), 30);
    l.Famille = CelluleTexte(TexteFamilleAffichee(), 30);
    l.EffectifSaisi = CelluleTexte(TexteEffectifSaisi(), 15);
    l.EffectifCalcule = CelluleTexte(TexteEffectifCalcule(), 15);
    l.MHJ = CelluleTexte(TexteMH(false, false), 15);
    l.MHH = CelluleTexte(TexteMHH(false, false), 15);
    l.Calendrier = CelluleTexte(NomCalendrierRessource(), 15);
    l.Proprietaire = CelluleTexte(LireChaineCourte(r.Proprietaire, 3), 3);
    l.Identifiant = CelluleTexte(LireChaineCourte(r.IdentifiantExterne, 80), 80);
    l.LibelleLong = CelluleTexte(LibelleLongCourant(), 73);
    // True for classes only; a part keeps false and its cell is drawn empty in any case.
    l.LiensEleve = r.Genre == GenreClasse && ParametresEtablissement.GestionParEleves && r.LiensSelonEleves() != 0;
  }
  l.Visible = VisibiliteRessourceCourante() != 0;
  l.MarqueVisible = l.Visible ? CelluleTexte(oui, 10) : "";
  l.Publiable = r.Publiee != 0;
  // Classes keep the row's default colour. The table pointer is tested last, just before its
  // record is read.
  if ((r.Genre == GenrePartieTD || r.Genre == GenrePartieOption) && RessourceAPartition(UniteRessources.Courant()) &&
      TablePartitions())
    l.CouleurPartition = TablePartitions()->Couleur;
  return l;
}

TGestionnaireColonnesDiplomeListe::TGestionnaireColonnesDiplomeListe(TQSSkinTransfert* transfert,
                                                                     TQSSkinListeParametrable* arrangement)
    : TGestionnaireColonnes(transfert, ListeImpressionClasses, arrangement) {
  // Called here and not left to the base constructor, because during that constructor virtual
  // calls don't yet reach this class's ColonneDisponible and ColonneObligatoire.
  InitialiserCatalogue();
}

// Says whether the current column may be offered. The fixed set holds the columns that depend on
// no setting; the others are tested one by one, and an unknown key is refused. A new column must
// therefore be added here as well as to the drawing code.
bool TGestionnaireColonnesDiplomeListe::ColonneDisponible() {
  static const std::set<std::string> toujours = {
      "ColClasseCode",        "ColClasseNom",        "ColClasseCursus",  "ColClasseFamille",     "ColClasseMHJ",
      "ColClasseMHH",         "ColClasseOccPeriode", "ColClasseCalendrier", "ColClasseHE",       "ColClasseNbJoursPresent",
      "ColClasseLibelleLong", "ColClasseProprietaire", "ColClasseVisible", "ColClassePubliable", "ColClasseIdentifiant"};
  const std::string cle = CleColonne();
  if (ColonneObligatoire() || toujours.count(cle)) return true;
  const bool eleves = ParametresEtablissement.GestionParEleves;
  // One headcount column or the detailed ones, never both: without management by students only
  // ColClasseEffectif is offered, with it the entered and calculated headcounts and the students'
  // links.
  if (cle == "ColClasseEffectif") return !eleves;
  if (cle == "ColClasseEffSaisi" || cle == "ColClasseEffCalcule" || cle == "ColClasseLiensEleve") return eleves;
  if (cle == "ColClasseOccAnnuel") return !GestionCFA();
  return false;
}

// The name is the one column that can't be removed, so a row can be recognised whatever else is
// chosen.
bool TGestionnaireColonnesDiplomeListe::ColonneObligatoire() { return CleColonne() == "ColClasseNom"; }

TFicheImpDiplomeListe::TFicheImpDiplomeListe(TComponent* owner) : TFicheImpressionListeLignes(owner, true) {
  SetCaption("Impression");
  // Only classes are counted: without a class there is nothing to print, parts included.
  if (CompterRessourcesDeGenre(GenreClasse, 1) == 0)
    FMessageImpossible = TraduireCle("SupImpressionAucuneDonneeAImprimer");
}

// The extraction adds up classes, TD parts and options whatever the display, whereas the total
// includes parts only while the list shows them. With 10 classes and 25 parts in all, the total is
// 35 with the composition and 10 without.
void TFicheImpDiplomeListe::Compter(Cardinal& selection, Cardinal& extraction, Cardinal& tout) {
  TEnsembleNumeros s;
  LireSelectionClasses(s);
  selection = s.NombreElements;
  extraction = Cardinal(CompterRessourcesDeGenre(GenreClasse, 2) + CompterRessourcesDeGenre(GenrePartieTD, 2) +
                        CompterRessourcesDeGenre(GenrePartieOption, 2));
  tout = Cardinal(CompterRessourcesDeGenre(GenreClasse, 1));
  if (OptionsComposition[GenreClasse])
    tout += Cardinal(CompterRessourcesDeGenre(GenrePartieTD, 1) + CompterRessourcesDeGenre(GenrePartieOption, 1));
}

std::unique_ptr<TGestionnaireColonnes> TFicheImpDiplomeListe::CreerGestionnaire() {
  return std::make_unique<TGestionnaireColonnesDiplomeListe>(ChoixColonnes, QSSkinListeParametrable);
}

TDessinColonne TFicheImpDiplomeListe::EnteteArrangement(const std::string& cle) {
  // In the arrangement, the visibility column is headed by the eye picture; the others pass no
  // picture.
  return EnteteArrangementColonne(ListeImpressionClasses, cle, cle == "ColClasseVisible" ? "Oeil" : nullptr);
}

void TFicheImpDiplomeListe::Regler() { QRVCLReport1.Couleur = !NoirEtBlanc(); }

// The choice is coded 1 for the selection, 3 for everything and 2 for the extraction. The display
// key is read once before the walk, so that all rows are built alike; without that service the
// full rows are built.
Cardinal TFicheImpDiplomeListe::Remplir() {
  const Byte choix = QRVCLImprimante1->RessourceSelection() ? 1 : QRVCLImprimante1->RessourceTout() ? 3 : 2;
  const bool presence =
      ServicesHotesAffichage.CleAffichageCourant && ServicesHotesAffichage.CleAffichageCourant() == "PRESENCE";
  // The walk makes each resource current before calling the function, which is what
  // LigneDiplomeCourante relies on. Rows are appended in the order of the walk.
  ParcourirLignesAImprimer(GenreClasse, TypeListeClasses, TrierListeClasses, choix,
                           [this, presence] { lignes_.Ajouter() = LigneDiplomeCourante(presence); });
  return lignes_.Nombre();
}

void TFicheImpDiplomeListe::DefinirColonnes(TQRVCLBande& bande) {
  // A cell is drawn, and framed, on a row with a record only.
  bande.CellulesDesFichesSeulement = true;
  // Without an arrangement no column is added at all.
  if (!QSSkinListeParametrable) return;
  using L = TLigneDiplomeListe;
  // Printed columns are numbered from 1, in the user's order.
  for (Integer p = 1; p <= QSSkinListeParametrable->NombreColonnesImprimees(); ++p) {
    const std::string cle = QSSkinListeParametrable->NomColonneImprimee(p);
    // Widths are stored in tenths: 250 gives a column of 25.0.
    const Extended largeur = QSSkinListeParametrable->LargeurColonneImprimee(p) / 10.0;
    const Byte numero = NumeroColonneClasse(cle);
    // The key is copied into the function, which is called long after this turn of the loop has
    // ended.
    auto entete = [cle](TQRVCLBande& b, TCanvas* c, const TRect& r) {
      // The entered headcount alone is headed as the entered headcount.
      EcrireEnteteColonne(b, c, r, ListeImpressionClasses, cle == "ColClasseEffectif" ? "ColClasseEffSaisi" : cle);
    };
    // The code and name columns share one drawing function, since both indent the parts and show
    // their square; only the text differs.
    if (numero == 1 || numero == 2) {
      const bool nom = numero == 2;
      bande.AjouterColonne(largeur, [this, entete, nom](TQRVCLBande& b, Integer, TEtatLigne& e, TCanvas* c, TRect& r) {
        if (e.EstLigneFixe) return entete(b, c, r);
        if (!e.LigneLue) return EcrireCelluleTexte(b, c, r, "", DT_LEFT);
        const L& l = lignes_.Courante();
        // Read at drawing time: with the composition, classes turn bold so that they stand out
        // from the italic parts below them.
        const bool composition = OptionsComposition[GenreClasse];
        const bool partie = l.Genre == GenrePartieTD || l.Genre == GenrePartieOption;
        const std::string& texte = nom ? l.Nom : l.Code;
        if (l.Genre == GenreClasse)
          return EcrireCelluleTexte(b, c, r, texte, DT_LEFT, composition ? TFontStyles{fsBold} : TFontStyles{});
        // A part: 5 mm in, even without the composition.
        b.FondCellule(c, r, clWhite, true);
        // Without a report state there is no scale to convert with, so the indent is 0.
        const Integer retrait = b.Etat() ? b.Etat()->MmVersPixelsX(RetraitPartieMm) : 0;
        TFontStyles style{};
        if (composition && partie) {
          style = {fsItalic};
          const Integer cote = b.Etat() ? b.Etat()->MmVersPixelsX(CotePaveMm) : 0;
          // Centres the square in the row's height and uses the same margin on the left. At 4
          // pixels per mm the side is 6 and the indent 20; a row 20 high gives a margin of 7, so
          // the square runs from 7 to 13 and the text starts at 20.
          const Integer marge = (r.Bottom - r.Top - cote) / 2;
          const TRect pave{r.Left + marge, r.Top + marge, r.Left + marge + cote, r.Top + marge + cote};
          b.FondCellule(c, pave, l.CouleurPartition, true);
          TQRVCLBande::Cadre(c, pave, CotesCellule, clBlack);
        }
        // The minimum keeps the zone from starting beyond the right edge when the column is
        // narrower than the indent.
        const TRect zone{std::min(r.Right, r.Left + retrait), r.Top, r.Right, r.Bottom};
        b.EcrireCellule(c, zone, texte, DT_LEFT | DT_VCENTER | DT_SINGLELINE, 0, clWhite, style, clBlack, true);
        // Drawn last and around the full cell, so that the indent and square lie inside the frame
        // and the fill doesn't cover it.
        TQRVCLBande::Cadre(c, r, CotesCellule, clBlack);
      });
      continue;
    }
    if (numero == 13 || numero == 18 || numero == 19 || numero == 20) {
      // Pictures in colour (the students' links in black and white too),
      // text marks otherwise.
      bande.AjouterColonne(largeur, [this, entete, numero](TQRVCLBande& b, Integer, TEtatLigne& e, TCanvas* c,
                                                          TRect& r) {
        if (e.EstLigneFixe) {
          // The text heading takes over when the eye isn't wanted or couldn't be drawn, so the
          // column isn't left without a heading.
          if (numero != 19 || NoirEtBlanc() || !ImageCelluleImpression(b, c, r, "Oeil", clSilver)) entete(b, c, r);
          return;
        }
        if (!e.LigneLue) return EcrireCelluleTexte(b, c, r, "", DT_CENTER);
        const L& l = lignes_.Courante();
        switch (numero) {
          case 13:
            // The picture function answers false when it draws nothing, and the text mark then
            // takes its place. The mark is empty for a class without the flag, which leaves a
            // framed, empty cell.
            if (l.HE && !NoirEtBlanc() && ImageCelluleImpression(b, c, r, "CocheCroixRouge", clWhite)) return;
            return EcrireCelluleTexte(b, c, r, l.MarqueHE, DT_CENTER);
          case 18:
            // A class gets one of two pictures, depending on whether its links follow the
            // students. Parts, and classes whose picture can't be drawn, get an empty cell.
            if (l.Genre == GenreClasse &&
                ImageCelluleImpression(b, c, r, l.LiensEleve ? "Etudiant" : "PetiteMain", clWhite))
              return;
            return EcrireCelluleTexte(b, c, r, "", DT_CENTER);
          case 19:
            if (l.Visible && !NoirEtBlanc() && ImageCelluleImpression(b, c, r, "Oeil", clWhite)) return;
            return EcrireCelluleTexte(b, c, r, l.MarqueVisible, DT_CENTER);
          // Only number 20 can arrive here, since the outer test lets four numbers through. Its
          // "X" is chosen on the spot because the row stores no text for it.
          default:
            if (l.Publiable && !NoirEtBlanc() && ImageCelluleImpression(b, c, r, "Publiable", clWhite)) return;
            return EcrireCelluleTexte(b, c, r, l.Publiable ? "X" : "", DT_CENTER);
        }
      });
      continue;
    }
    // The remaining columns differ only in the field they print and its alignment, so a pointer to
    // the member lets one function serve them all. Figures are aligned right, and the cases
    // holding names or labels switch to the left.
    std::string L::*texte = nullptr;
    Cardinal format = DT_RIGHT;
    switch (numero) {
      case 3: texte = &L::Cursus, format = DT_LEFT; break;
      case 4: texte = &L::Famille, format = DT_LEFT; break;
      // Both numbers print the same field. ColonneDisponible never offers ColClasseEffectif
      // together with ColClasseEffSaisi, so the figure doesn't appear twice.
      case 5:
      case 6: texte = &L::EffectifSaisi; break;
      case 7: texte = &L::EffectifCalcule; break;
      case 8: texte = &L::MHJ; break;
      case 9: texte = &L::MHH; break;
      case 10: texte = &L::OccAnnuel; break;
      case 11: texte = &L::OccPeriode; break;
      case 12: texte = &L::Calendrier, format = DT_LEFT; break;
      case 14: texte = &L::NbJours; break;
      case 16: texte = &L::LibelleLong, format = DT_LEFT; break;
      case 17: texte = &L::Proprietaire, format = DT_LEFT; break;
      case 21: texte = &L::Identifiant, format = DT_LEFT; break;
      // Goes on to the next column of the loop, so a number without a case here adds no column and
      // takes no width.
      default: continue;
    }
    bande.AjouterColonne(largeur, [this, entete, texte, format](TQRVCLBande& b, Integer, TEtatLigne& e, TCanvas* c,
                                                               TRect& r) {
      if (e.EstLigneFixe) return entete(b, c, r);
      // The current row is looked at only when one was read; otherwise the cell is written empty.
      EcrireCelluleTexte(b, c, r, e.LigneLue ? lignes_.Courante().*texte : "", format);
    });
  }
}
