/*
 * Prints the subjects list as a table with one row per subject. Remplir works out which subjects
 * to print, sorts them and copies each into lignes_ as ready-made texts and flags through
 * LigneMatiereCourante, which reads whatever record is current in the subjects table.
 * DefinirColonnes then turns the columns chosen in QSSkinListeParametrable into drawing functions
 * that read the current row of lignes_, so drawing does not go back to the subjects table. Remplir
 * changes shared state (current record, extraction marks, sort), and its guards put that state
 * back when it returns.
 */
#include "print/lists/listes/FicheImpMatiereListe.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "containers/EnsembleNumeros.h"
#include "data/courses/SupMatiere.h"
#include "data/resources/CommandesVisibilite.h"
#include "data/resources/SupFamilles.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupVisibiliteMatieres.h"
#include "data/resources/UniteTable.h"
#include "database/RecordStore.h"
#include "display/lists/ActionsListes.h"
#include "display/lists/ColonnesRessourcesDessin.h"
#include "display/lists/SupColonControles.h"
#include "display/lists/SupTriListesAttente.h"
#include "framework/Traduction.h"
#include "platform/qt/WinApi.h"
#include "print/framework/ImpressionDessin.h"
#include "print/lists/CellulesImpression.h"
#include "print/lists/GardesImpression.h"
#include "ui/controls/GraphPan.h"
#include "ui/controls/ImagesRessources.h"
#include "ui/skin/dialogs/QSSkinImprimante.h"
#include "ui/skin/dialogs/QSSkinListeParametrable.h"
#include "viewmodel/common/LibellesSemaines.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/lists/SelectionListes.h"
#include "viewmodel/lists/SupColon.h"

namespace {

constexpr Byte CadreComplet = 0x0F;
// The family whose values the family column shows: the one the subjects
// list shows (its tab kind 0, the subjects' family kind 0).
constexpr Byte GenreFamilleMatieres = 0;
// Read again at each call, so headings and cells follow the family the list shows at that moment.
Integer RangFamilleMatieres() { return Integer(FamilleAfficheeParGenre[0]); }

// Turns hundredths into a decimal text with a comma and no useless zeros: 150 gives "1,50" then
// "1,5", and 200 gives "2,00" then "2". Zero gives a dash.
std::string Coefficient(Integer centiemes) {
  if (centiemes == 0) return "-";
  char texte[32];
  std::snprintf(texte, sizeof texte, "%d,%02d", centiemes / 100, centiemes % 100);
  std::string t = texte;
  while (t.back() == '0') t.pop_back();
  // The comma stops the removal of zeros, so 1000 goes from "10,00" to "10," and ends as "10", not
  // "1".
  if (t.back() == ',') t.pop_back();
  return t;
}

bool CFAActive() { return ParametresBase() && ParametresBase()->CFA(); }

// Leaves the set as it was when no subjects list is registered, so callers pass a new set and then
// count or print no selected subject.
void LireSelection(TypeTableIndices& selection) {
  if (IAffichageListe* l = InfosListes[TypeListeMatieres].Liste) l->LireSelection(selection);
}

}  // namespace

// Works on the current record, so the caller must first have read the subject it wants. With no
// record it returns the default row: white, empty texts, flags false.
TLigneMatiereListe LigneMatiereCourante() {
  TLigneMatiereListe l;
  const TFicheMatiere* m = TableMatieres();
  if (!m) return l;
  const std::string imprimable = TraduireCle("EcrImpMatiereListeEstImprimable");
  l.Couleur = m->Couleur;
  l.Code = CelluleTexte(CodeMatiereCourante(), 16);
  l.Nom = CelluleTexte(LibelleMatiereCourante(), 30);
  l.NomLong = CelluleTexte(LibelleLongMatiereCourante(), 65);
  l.Famille = CelluleTexte(NomSousFamilleElement(RangFamilleMatieres(), GenreFamilleMatieres), 50);
  l.NonImprimable = m->NonImprimable != 0;
  // The mark is empty for a subject that is not printable, so the flag and its text agree
  // whichever one a column draws.
  l.MarqueImprimable = l.NonImprimable ? "" : CelluleTexte(imprimable, 50);
  l.MHJ = CelluleTexte(TexteMHJMatiere(false, false, ""), 10);
  l.MHH = CelluleTexte(TexteMHHMatiere(false, false, ""), 10);
  l.Coefficient = Coefficient(m->Coefficient);
  l.Visible = ExisteVisibiliteMatiere(XiNumeroCourant(TableMatieres()));
  l.MarqueVisible = l.Visible ? CelluleTexte(imprimable, 50) : "";
  l.Proprietaire = LireChaineCourte(m->Proprietaire, 3);
  l.Identifiant = CelluleTexte(IdentifiantTexteMatiereCourante(), 80);
  l.Publiable = m->Publiable != 0;
  return l;
}

TFicheImpMatiereListe::TFicheImpMatiereListe(TComponent* owner) : TFicheImpressionListeLignes(owner, true) {
  SetCaption("Impression de la liste des mati\xE8res");
  // With no subject to count, the message is set here, before any choice is made in the panel.
  if (CompterMatieres(1) == 0) FMessageImpossible = TraduireCle("SupImpressionAucuneDonneeAImprimer");
}

void TFicheImpMatiereListe::Compter(Cardinal& selection, Cardinal& extraction, Cardinal& tout) {
  TEnsembleNumeros s;
  LireSelection(s);
  // The selection is counted from the list's own rows, while the other two figures come from
  // CompterMatieres.
  selection = s.NombreElements;
  extraction = Cardinal(CompterMatieres(2));
  tout = Cardinal(CompterMatieres(1));
}

std::string TitreArrangementMatiere(TCanvas* canvas, const TRect& cellule, const std::string& cle) {
  const Integer rang = RangFamilleMatieres();
  // The family's name replaces the catalogue title only if that family exists; otherwise the
  // column falls through to the ordinary title below.
  if (cle == "ColMatiereFamille" && ExisteFamilleDeRang(rang, GenreFamilleMatieres))
    return NomFamilleDeRang(rang, GenreFamilleMatieres);
  TRect zone = cellule;
  zone.Right -= 8;
  std::string titre;
  TitreColonne(canvas, zone, ListeImpressionMatieres, cle, titre);
  return titre;
}

TDessinColonne TFicheImpMatiereListe::EnteteArrangement(const std::string& cle) {
  // Only the colour and visibility columns have a picture; a null image leaves the heading to the
  // text function.
  const char* image = cle == "ColMatiereCouleur" ? "PaletteDesCouleurs" : cle == "ColMatiereVisible" ? "Oeil" : nullptr;
  // The key is captured by value because the function is kept and called after this method has
  // returned.
  return EnteteArrangementColonne(image, [cle](TCanvas* c, const TRect& r) { return TitreArrangementMatiere(c, r, cle); });
}

std::unique_ptr<TGestionnaireColonnes> TFicheImpMatiereListe::CreerGestionnaire() {
  return std::make_unique<TGestionnaireColonnesMatiereListe>(ChoixColonnes, QSSkinListeParametrable);
}

void TFicheImpMatiereListe::Regler() { QRVCLReport1.Couleur = !NoirEtBlanc(); }

Cardinal TFicheImpMatiereListe::Remplir() {
  if (!TableMatieres()) return 0;
  // Declared before the other guards, so it is destroyed last: the current subject is put back
  // once the write-backs and the re-sort have finished moving the table.
  TGardePosition position(UniteMatieres);
  const bool selection = QRVCLImprimante1->RessourceSelection();
  // When neither choice is set, the print takes the extracted subjects as they stand. "Tout" uses
  // that same walk below, after marking the missing ones.
  const bool tout = !selection && QRVCLImprimante1->RessourceTout();
  // The list's own sort back on every path, after the subjects are written
  // back.
  TGardeTriListe tri(TrierListeMatieres);
  // Declared after the sort guard and therefore destroyed before it, which gives the order
  // described above. It stays null unless extraction marks are about to change.
  std::unique_ptr<TGardeCopieMatieres> copie;
  if (tout) {
    copie = std::make_unique<TGardeCopieMatieres>();
    // Numbers first: a record written back moves in the walked order.
    std::vector<Cardinal> aExtraire;
    ParcourirMatieres([&aExtraire] {
      const TFicheMatiere* m = TableMatieres();
      // Subjects already extracted need no write, and unlisted ones must stay out of the print.
      if (m->Listee && !m->Extraite) aExtraire.push_back(XiNumeroCourant(TableMatieres()));
      return false;
    });
    for (Cardinal n : aExtraire)
      if (XiLire(TableMatieres(), n)) {
        // The mark is set in the current record and then written, so the read just before must
        // have succeeded; a number that can't be read is skipped.
        TableMatieres()->Extraite = 1;
        UniteMatieres.Modifier();
      }
  }
  // The selected subjects are read from the list's rows before the print
  // sort reorders what those rows stand for.
  TEnsembleNumeros s;
  if (selection) LireSelection(s);
  // Must come before the index walk below, which takes its order from this sort.
  tri.TrierPourImpression();
  if (selection) {
    // Positions count from 1 but the array from 0: three selected subjects are read from
    // Elements[0] to Elements[2]. A subject that can't be read adds no row.
    for (Cardinal i = 1; i <= s.NombreElements; ++i)
      if (XiLire(TableMatieres(), s.Elements[i - 1])) lignes_.Ajouter() = LigneMatiereCourante();
  } else {
    // The listed and extracted subjects lead the extraction index, in the
    // print sort: every one of them but the nameless subject, wherever the
    // walk meets it (it leads them only while it is extracted). The numbers
    // first: reading a row's texts moves the tables.
    std::vector<Cardinal> ordre;
    UniteMatieres.PourChaque(
        [&ordre] {
          const TFicheMatiere* m = TableMatieres();
          // Returning true ends the walk at the first subject that is not both listed and
          // extracted, since the index puts those that are in front.
          if (!m->Listee || !m->Extraite) return true;
          // The nameless subject is passed over without ending the walk, so the subjects after it
          // are still printed.
          if (!EstMatiereSansNom()) ordre.push_back(XiNumeroCourant(TableMatieres()));
          return false;
        },
        IndexMatieres::ListeeExtraite);
    for (Cardinal n : ordre)
      if (XiLire(TableMatieres(), n)) lignes_.Ajouter() = LigneMatiereCourante();
  }
  // Counts the rows really added, which can be fewer than the numbers gathered when some records
  // can't be read.
  return lignes_.Nombre();
}

void TFicheImpMatiereListe::DefinirColonnes(TQRVCLBande& bande) {
  // A cell is drawn, and framed, on a row with a record only.
  bande.CellulesDesFichesSeulement = true;
  if (!QSSkinListeParametrable) return;
  // Printed positions start at 1 and follow the user's arrangement, so columns are added in the
  // order they appear on paper.
  for (Integer p = 1; p <= QSSkinListeParametrable->NombreColonnesImprimees(); ++p) {
    const std::string cle = QSSkinListeParametrable->NomColonneImprimee(p);
    // Widths are stored in tenths: 125 becomes 12.5.
    const Extended largeur = QSSkinListeParametrable->LargeurColonneImprimee(p) / 10.0;
    if (cle == "ColMatiereCoeff" && !CFAActive()) continue;
    // The heading on a title row: the catalogue's title, bold on silver.
    // The family column is headed by the family's name when it exists.
    const Integer rang = RangFamilleMatieres();
    const std::string famille = cle == "ColMatiereFamille" && ExisteFamilleDeRang(rang, GenreFamilleMatieres)
                                    ? NomFamilleDeRang(rang, GenreFamilleMatieres)
                                    : std::string();
    // The key and family name are captured by value, because the heading is drawn after this loop
    // has moved on.
    auto entete = [cle, famille](TQRVCLBande& b, TCanvas* c, const TRect& r) {
      std::string titre = famille;
      TRect zone = r;
      // Only the width used to choose the title is reduced, by two "i" in the current font; the
      // cell itself is drawn over the full rectangle.
      zone.Right -= 2 * c->TextWidth("i");
      if (titre.empty()) TitreColonne(c, zone, ListeImpressionMatieres, cle, titre);
      b.EcrireCellule(c, r, titre, DT_CENTER | DT_VCENTER | DT_SINGLELINE, CadreComplet, clSilver, TFontStyles{fsBold},
                      clBlack, true);
    };
    Cardinal format = DT_LEFT;
    // A pointer to the row's field lets one drawing function serve all the text columns. It stays
    // null for picture and colour columns, and a key matched nowhere below adds no column.
    std::string TLigneMatiereListe::*texte = nullptr;
    if (cle == "ColMatiereCode") texte = &TLigneMatiereListe::Code;
    else if (cle == "ColMatiereLibelle") texte = &TLigneMatiereListe::Nom;
    else if (cle == "ColMatiereFamille") texte = &TLigneMatiereListe::Famille;
    else if (cle == "ColMatiereLibelleLong") texte = &TLigneMatiereListe::NomLong;
    else if (cle == "ColMatiereProprietaire") texte = &TLigneMatiereListe::Proprietaire;
    else if (cle == "ColMatiereIdentifiant") texte = &TLigneMatiereListe::Identifiant;
    else if (cle == "ColMatiereCoeff") texte = &TLigneMatiereListe::Coefficient, format = DT_RIGHT;
    else if (cle == "ColMatiereMHJ") texte = &TLigneMatiereListe::MHJ, format = DT_RIGHT;
    else if (cle == "ColMatiereMHH") texte = &TLigneMatiereListe::MHH, format = DT_RIGHT;
    if (texte) {
      bande.AjouterColonne(largeur, [this, entete, texte, format](TQRVCLBande& b, Integer, TEtatLigne& e, TCanvas* c,
                                                                  TRect& r) {
        if (e.EstLigneFixe) return entete(b, c, r);
        b.EcrireCellule(c, r, e.LigneLue ? lignes_.Courante().*texte : "", format | DT_VCENTER | DT_SINGLELINE,
                        CadreComplet, clWhite, TFontStyles{}, clBlack, true);
      });
    } else if (cle == "ColMatiereImprimable" || cle == "ColMatiereVisible" || cle == "ColMatierePubliable") {
      // In colour a picture, in black and white a text mark.
      const bool visible = cle == "ColMatiereVisible", publiable = cle == "ColMatierePubliable";
      const char* image = visible ? "Oeil" : publiable ? "Publiable" : "COCHEVERTE";
      bande.AjouterColonne(largeur, [this, entete, visible, publiable, image](TQRVCLBande& b, Integer, TEtatLigne& e,
                                                                          TCanvas* c, TRect& r) {
        if (e.EstLigneFixe) {
          // Only the visibility column has a picture heading, and only in colour. If the picture
          // can't be drawn, the text heading is used.
          if (!visible || NoirEtBlanc() || !ImageCelluleImpression(b, c, r, "Oeil", clSilver)) entete(b, c, r);
          return;
        }
        const TLigneMatiereListe& l = lignes_.Courante();
        // The printable column tests the opposite flag: it marks the rows where NonImprimable is
        // false.
        const bool marque = e.LigneLue && (visible ? l.Visible : publiable ? l.Publiable : !l.NonImprimable);
        // When the picture can't be drawn, control goes on to the text mark, so a marked row never
        // looks unmarked.
        if (marque && !NoirEtBlanc() && ImageCelluleImpression(b, c, r, image, clWhite)) return;
        const std::string texte = !marque ? "" : visible ? l.MarqueVisible : publiable ? "X" : l.MarqueImprimable;
        b.EcrireCellule(c, r, texte, DT_CENTER | DT_VCENTER | DT_SINGLELINE, CadreComplet, clWhite, TFontStyles{},
                        clBlack, true);
      });
    } else if (cle == "ColMatiereCouleur") {
      bande.AjouterColonne(largeur, [this, entete](TQRVCLBande& b, Integer, TEtatLigne& e, TCanvas* c, TRect& r) {
        if (e.EstLigneFixe) {
          if (!ImageCelluleImpression(b, c, r, "PaletteDesCouleurs", clSilver)) entete(b, c, r);
          return;
        }
        // The cell is filled first and framed second, so that the fill does not cover the border.
        b.FondCellule(c, r, e.LigneLue ? lignes_.Courante().Couleur : clWhite, true);
        TQRVCLBande::Cadre(c, r, CadreComplet, clBlack);
      });
    }
  }
}
