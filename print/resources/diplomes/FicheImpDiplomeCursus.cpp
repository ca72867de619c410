/*
 * Fills the display's global contribution table for the chosen classes, copies its visible rows
 * into printed lines, then draws those lines column by column. ConstruireLignesApportsImp works
 * under a guard that keeps the display's own table out of reach, so the print can fill and free a
 * table of its own. The screen keeps the grouping order and the modules choice in ordre_ and
 * modules_. Remplir reads them again just before building the lines, and DefinirColonnes relies on
 * them to lay out the same columns the lines were built for.
 */
#include "print/resources/diplomes/FicheImpDiplomeCursus.h"

#include <algorithm>

#include "containers/EnsembleNumeros.h"
#include "data/courses/SupParco.h"
#include "data/courses/SupTypologieCours.h"
#include "data/resources/CommandesVisibilite.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "database/Proprietes.h"
#include "database/RecordStore.h"
#include "display/lists/ColonnesRessourcesDessin.h"
#include "framework/JeuxCouleurs.h"
#include "framework/Traduction.h"
#include "platform/qt/WinApi.h"
#include "print/framework/EtatListe.h"
#include "print/framework/ImpressionDessin.h"
#include "print/options/ProprietesImpression.h"
#include "print/lists/CellulesImpression.h"
#include "print/resources/LignesRessourcesImpression.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSGroupBox.h"
#include "ui/skin/dialogs/QSSkinImprimante.h"
#include "viewmodel/curricula/ApportsMatiereEcran.h"
#include "viewmodel/curricula/TableApportsMatiere.h"

namespace {

// The display's contribution table and grouping criteria set aside while
// the print fills a table of its own, then given back.
class TGardeTableApports {
 public:
  // The saved pointer is the only link to the display's table while the guard lives. Setting the
  // global to null keeps the print's filling from touching that table.
  TGardeTableApports()
      : table_(TableAffApportMatiere), c1_(CritereApport1), c2_(CritereApport2), c3_(CritereApport3) {
    TableAffApportMatiere = nullptr;
  }
  // The order matters: the release acts on the global pointer, which must still be the print's
  // table. Restored first, the display's table would be the one freed.
  ~TGardeTableApports() {
    LibererTableAffApportMatiere();
    TableAffApportMatiere = table_;
    CritereApport1 = c1_;
    CritereApport2 = c2_;
    CritereApport3 = c3_;
  }
  // A copied guard would free and restore a second time, so copying is ruled out.
  TGardeTableApports(const TGardeTableApports&) = delete;
  TGardeTableApports& operator=(const TGardeTableApports&) = delete;

 private:
  LigneApportMatiere* table_;
  Byte c1_, c2_, c3_;
};

// A text shorter than n comes back whole, an empty one included.
std::string Coupe(const std::string& texte, std::size_t n) { return texte.substr(0, n); }

// A name other than these two, the empty one included, gives 0, no mark.
Byte CocheDeTexte(const std::string& texte) {
  return texte == "COCHE_VERTE" ? 1 : texte == "COCHE_GRISE" ? 2 : 0;
}

// The line of the table's current row.
TLigneApportImp LigneCourante(bool modules) {
  // Works on the row the global table stands on, so the caller must have moved to it and checked
  // that the table exists.
  const LigneApportMatiere& r = *TableAffApportMatiere;
  TLigneApportImp l;
  // A level outside 0 to 3 is brought to the nearest bound, so a row from the table can never pass
  // for a blank line, which is 4.
  l.Genre = Byte(std::clamp<Integer>(r.Niveau, 0, 3));
  l.Diplome = Coupe(TexteDiplomeLigneApport(), 49);
  if (modules) l.Module = Coupe(TexteModuleLigneApport(), 53);
  l.Matiere = Coupe(TexteMatiereLigneApport(), 49);
  l.Duree = Coupe(TexteDureeLigneApport(), 10);
  std::string type = TexteTypeLigneApport();
  const Byte criteres[3] = {CritereApport1, CritereApport2, CritereApport3};
  // A group heading made on the type needs a text even when its group has no type. A level 1 row
  // looks at the second criterion, a level 2 row at the third; with CritereApport2 equal to
  // CritereType, a level 1 row without type gets the translated text.
  if (type.empty() && (l.Genre == 1 || l.Genre == 2) && criteres[l.Genre] == CritereType)
    type = TraduireCle("SupConstAucun1");
  l.Type = Coupe(type, 13);
  if (l.Genre == 3) {
    // A contribution of the course category is the class's: a part's row
    // shows its class's period for it, a class's row is always placed.
    // Otherwise, as the display shows them: a marked row of a class takes
    // its parts' common period, a marked row of a part none, and a class's
    // mark combines its parts'.
    const bool classe = GenreDeRessource(r.Diplome) == GenreClasse;
    const bool cours = CategorieTypologie(r.Type) == 1;
    std::string periode;
    if (!classe && cours) periode = TextePeriodeApport(RessourceDeRattachement(r.Diplome), r.Apport);
    else if (!r.Incompatible) periode = TextePeriodeLigneApport();
    else if (classe) periode = TextePeriodePartiesLigneApport();
    l.Periode = Coupe(periode, 12);
    if (classe) l.Coche = cours ? 1 : CocheDeTexte(TexteCochePartiesLigneApport());
    else l.Coche = CocheDeTexte(TexteCocheLigneApport());
  }
  // Shows only on level 3 lines when drawn: those of levels 0 to 2 are in bold anyway.
  l.Emphase = r.Incompatible ? 2 : 0;
  return l;
}

// The tick column has no key: its heading is drawn as an image or as " V " by DefinirColonnes.
const char* CleEntete(Byte colonne) {
  switch (colonne) {
    case ColApportDiplome: return "SupConstDiplome2";
    case ColApportModule: return "SupConstModule";
    case ColApportMatiere: return "SupConstMatière2";
    case ColApportType: return "SupConstType1";
    case ColApportDuree: return "SupConstDurée";
    case ColApportPeriode: return "SupConstPériode2";
    default: return "";
  }
}

// The sample of "x" each column's width is measured on.
Integer EchantillonColonne(Byte colonne) {
  switch (colonne) {
    case ColApportType: return 13;
    case ColApportDuree: return 18;
    case ColApportCoche: return 6;
    case ColApportPeriode: return 17;
    default: return 30;
  }
}

// Returns a reference, valid as long as the line is. The static empty string gives the tick column
// something lasting to refer to.
const std::string& TexteColonne(const TLigneApportImp& l, Byte colonne) {
  static const std::string vide;
  switch (colonne) {
    case ColApportDiplome: return l.Diplome;
    case ColApportModule: return l.Module;
    case ColApportMatiere: return l.Matiere;
    case ColApportType: return l.Type;
    case ColApportDuree: return l.Duree;
    case ColApportPeriode: return l.Periode;
    default: return vide;
  }
}

}  // namespace

// For example, order 1 without modules gives class, subject, type, tick, duration, period.
std::vector<Byte> ColonnesApportImp(Integer ordre, bool modules) {
  std::vector<Byte> v;
  switch (OrdreApportValide(ordre)) {
    case 0: v = {ColApportModule, ColApportMatiere, ColApportType, ColApportDiplome}; break;
    case 1: v = {ColApportDiplome, ColApportModule, ColApportMatiere, ColApportType}; break;
    default: v = {ColApportDiplome, ColApportModule, ColApportType, ColApportMatiere}; break;
  }
  // Each of the three orders above holds the module column, so find always succeeds; an order
  // added without it would make erase act on end(), which is undefined.
  if (!modules) v.erase(std::find(v.begin(), v.end(), Byte(ColApportModule)));
  for (Byte c : {ColApportCoche, ColApportDuree, ColApportPeriode}) v.push_back(c);
  return v;
}

// Lines are added after those already in the list, and the page arithmetic counts these too. If
// the fill leaves no table, nothing is added. The guard is a local object, so each way out gives
// the display its table and criteria back.
void ConstruireLignesApportsImp(TTableLignes<TLigneApportImp>& lignes, Cardinal lignesParPage,
                                const TypeTableIndices& diplomes, bool unParPage) {
  const Integer ordre = OrdreApportMatiere();
  const bool modules = ModulesApportMatiere();
  TGardeTableApports garde;
  // Comes after the guard, so that the criteria it sets are undone at the end, and before the
  // fill, which needs them.
  DefinirNiveauxApportMatiere(ordre);
  RemplirTableAffApportMatiere(diplomes);
  if (!TableAffApportMatiere) return;
  // In order 0 the rows of level 0 are not classes, so there is nothing to separate. The test on
  // lignesParPage also keeps the modulo below from dividing by zero.
  const bool saut = unParPage && ordre != 0 && lignesParPage > 0;
  // The walk ends at the first row that is not visible, so it counts on this index placing the
  // visible rows ahead of the others.
  for (bool lu = XiPremier(TableAffApportMatiere, IndexApportsAffiches); lu && TableAffApportMatiere->Visible;
       lu = XiSuivant(TableAffApportMatiere, IndexApportsAffiches)) {
    const TLigneApportImp l = LigneCourante(modules);
    // Blank lines fill the page up before a new class. With 10 rows per page and 23 lines so far,
    // 7 are added and the class takes the 31st line. At 0 lines, or on a full page, none is added,
    // so no page is left empty.
    if (saut && l.Genre == 0)
      while (lignes.Nombre() % lignesParPage != 0) lignes.Ajouter();
    lignes.Ajouter() = l;
  }
}

// --- the screen ------------------------------------------------------------------------------

namespace {

// The option group, the form's without parent (the print panel takes it),
// with its check box.
const TDescriptionControle kControlesDiplomeCursus[] = {
    {.Genre = kGroupeOptions, .Nom = SansNom(Q_MEMBRE(TFicheImpDiplomeCursus, GroupBoxOption)), .Parent = kSansParent,
     .H = 48},
    {.Genre = kCaseOption, .Nom = SansNom(Q_MEMBRE(TFicheImpDiplomeCursus, CheckBoxUnDipliomeParPage)),
     .Parent = "GroupBoxOption"},
};

}  // namespace

TFicheImpDiplomeCursus::TFicheImpDiplomeCursus(TComponent* owner) : TFicheImpressionListeLignes(owner, false) {
  SetCaption("Impression");
  if (CompterRessourcesDeGenre(GenreClasse, 0) == 0)
    FMessageImpossible = TraduireCle("SupImpressionAucuneDonneeAImprimer");
  // Must come before the lines below: the check box pointer is null until the table of controls is
  // built.
  controles_.Construire(kControlesDiplomeCursus);
  // The field, not the check box, is what EcrireOptions saves and Remplir prints from.
  CheckBoxUnDipliomeParPage->OnClick = [this](TObject*) { UnDiplomeParPage = CheckBoxUnDipliomeParPage->Checked(); };
  QRVCLImprimante1->OnChkSelectionClick = [this](TObject*) { ActiverCase(); };
  QRVCLImprimante1->OnChkExtractionClick = [this](TObject*) { ActiverCase(); };
  QRVCLImprimante1->OnChkToutClick = [this](TObject*) { ActiverCase(); };
}

void TFicheImpDiplomeCursus::LireOptions() {
  TFicheImpressionListe::LireOptions();
  UnDiplomeParPage = FProprietes ? FProprietes->LireBooleen("AvecUnDiplomeParPage", false) : false;
}

void TFicheImpDiplomeCursus::EcrireOptions() {
  TFicheImpressionListe::EcrireOptions();
  if (FProprietes) props_imp::Ecrire(*FProprietes, "AvecUnDiplomeParPage", UnDiplomeParPage);
}

// The numbers are those RessourcesDuChoix expects: 1 the selection, 2 the extraction, 3
// everything. The extraction is the fallback when neither of the other two is chosen.
Byte TFicheImpDiplomeCursus::Choix() const {
  return QRVCLImprimante1->RessourceSelection() ? 1 : QRVCLImprimante1->RessourceTout() ? 3 : 2;
}

void TFicheImpDiplomeCursus::ActiverCase() {
  // More than one class in the chosen data, their parts not counted.
  Cardinal classes = 0;
  for (Cardinal r : RessourcesDuChoix(GenreClasse, TypeListeClasses, Choix()))
    if (GenreDeRessource(r) == GenreClasse) ++classes;
  // With a single class there is no page break to make. Only the control is disabled;
  // UnDiplomeParPage keeps its value.
  CheckBoxUnDipliomeParPage->SetEnabled(classes > 1);
}

void TFicheImpDiplomeCursus::ApresMontrer() {
  ordre_ = OrdreApportMatiere();
  modules_ = ModulesApportMatiere();
  SetWidth(555);
  SetHeight(ordre_ != 0 ? 478 : 436);
  // The print panel, not aligned, across the form: taller with the option
  // group (the classes first).
  QRVCLImprimante1->SetAlign(alNone);
  // The width comes from the client area, so the form's size has to be set first.
  QRVCLImprimante1->SetBounds(0, 0, ClientWidth(), ordre_ != 0 ? 443 : 403);
  // Set without notification, so that showing the saved value does not run the OnClick handler.
  CheckBoxUnDipliomeParPage->SetCheckedSansNotification(UnDiplomeParPage);
  // In order 0 the page break has no effect, so the group is hidden and never handed to the panel.
  if (ordre_ == 0) {
    GroupBoxOption->SetVisible(false);
    return;
  }
  GroupBoxOption->SetCaption(" " + TraduireCle("SupConstOption1") + " ");
  CheckBoxUnDipliomeParPage->SetCaption(TraduireCle("EcrImpDiplomeApportMatiereUnDiplomeParPage"));
  QRVCLImprimante1->AjouterControleMiseEnPage(GroupBoxOption, alTop);
  // The panel's handlers run on a click only, so the first state is worked out here.
  ActiverCase();
}

// These totals count parts as well as classes, since they are the sizes of the lists Remplir
// prints from.
void TFicheImpDiplomeCursus::Compter(Cardinal& selection, Cardinal& extraction, Cardinal& tout) {
  selection = Cardinal(RessourcesDuChoix(GenreClasse, TypeListeClasses, 1).size());
  extraction = Cardinal(RessourcesDuChoix(GenreClasse, TypeListeClasses, 2).size());
  tout = Cardinal(RessourcesDuChoix(GenreClasse, TypeListeClasses, 3).size());
}

void TFicheImpDiplomeCursus::Regler() {
  QRVCLReport1.LignesFixes = 1;
  QRVCLReport1.Couleur = !NoirEtBlanc();
}

Cardinal TFicheImpDiplomeCursus::Remplir() {
  ordre_ = OrdreApportMatiere();
  modules_ = ModulesApportMatiere();
  const TEnsembleNumeros diplomes(RessourcesDuChoix(GenreClasse, TypeListeClasses, Choix()));
  ConstruireLignesApportsImp(lignes_, LignesParPage(), diplomes, UnDiplomeParPage);
  // The count includes the blank lines added to fill pages.
  return lignes_.Nombre();
}

void TFicheImpDiplomeCursus::DefinirColonnes(TQRVCLBande& bande) {
  const std::vector<Byte> colonnes = ColonnesApportImp(ordre_, modules_);
  const TMesureTextes mesure(QRVCLReport1.FontName, QRVCLReport1.FontSize, {});
  std::vector<Extended> largeurs;
  Extended somme = 0;
  for (Byte c : colonnes) {
    // Each width is that of a row of "x" in the report's own font, with a fifth more as margin.
    largeurs.push_back(1.2 * mesure(std::string(std::size_t(EchantillonColonne(c)), 'x')));
    somme += largeurs.back();
  }
  const Extended disponible = QRVCLReport1.LargeurDisponible;
  // The filler takes what is left, or 1 when nothing is, and the factor then shrinks everything to
  // fit. With 200 available and 150 needed, the filler is 50 and the factor 1; with 250 needed,
  // the filler is 1 and the factor 200/251. An available width of 0 leaves the factor at 1.
  const Extended remplissage = disponible - somme > 0 ? disponible - somme : 1;
  const Extended facteur = somme + remplissage > disponible && disponible > 0 ? disponible / (somme + remplissage) : 1;
  const TJeuxCouleurs jeu = JeuCouleurs(0);
  // Level 0 to 2 rows on the scheme's colours of depths 3, 2 and 1.
  const TColor fonds[3] = {jeu.Couleurs[5], jeu.Couleurs[4], jeu.Couleurs[2]};
  for (std::size_t k = 0; k < colonnes.size(); ++k) {
    const Byte colonne = colonnes[k];
    const Integer position = Integer(k);  // 0, 1, 2: the columns of levels 0, 1, 2
    // The column, its position and the colours are captured by value, because the drawing function
    // can outlive this call and its loop variables.
    bande.AjouterColonne(largeurs[k] * facteur, [this, colonne, position, fonds](TQRVCLBande& b, Integer,
                                                                                 TEtatLigne& e, TCanvas* c, TRect& r) {
      const Cardinal ligneSimple = DT_VCENTER | DT_SINGLELINE;
      if (e.EstLigneFixe) {
        if (colonne != ColApportCoche || NoirEtBlanc()) {
          b.EcrireCellule(c, r, colonne == ColApportCoche ? std::string(" V ") : TraduireCle(CleEntete(colonne)),
                          DT_CENTER | ligneSimple, CotesCellule, clSilver, {fsBold}, clBlack, true);
          return;
        }
        b.FondCellule(c, r, clSilver, true);
        if (TGraphic* image = ImageColonne("CocheVerte"))
          TDessinImp::DessinerImage(c, CarreCentreCellule(r), image, false, clSilver);
        TQRVCLBande::Cadre(c, r, CotesCellule, clBlack);
        return;
      }
      if (!e.LigneLue) return;
      const TLigneApportImp& l = lignes_.Courante();
      // Blank lines that fill a page draw nothing, not even a frame.
      if (l.Genre > 3) return;
      const bool texte = colonne != ColApportCoche && colonne != ColApportDuree && colonne != ColApportPeriode;
      TColor fond = clWhite, encre = clBlack;
      TFontStyles style;
      std::string contenu;
      if (l.Genre < 3) {
        style = {fsBold};
        // On a group line, the columns left of its level repeat the parent groups in grey on
        // white, its own column holds its text, and those to its right are coloured but empty. For
        // level 1 in order 1 with modules: class in grey, module in bold on colour, subject and
        // type empty. Duration and period are written at each level.
        if (!texte || position >= l.Genre) {
          fond = fonds[l.Genre];
          encre = l.Genre == 0 ? clWhite : clBlack;
          if (!texte || position == l.Genre) contenu = TexteColonne(l, colonne);
        } else {
          encre = clGray;
          contenu = TexteColonne(l, colonne);
        }
      } else {
        if (l.Emphase == 2) style = {fsBold};
        contenu = TexteColonne(l, colonne);
        // The columns that repeat the groups are greyed: three with modules, two without. In order
        // 1 the type therefore stays black in both layouts.
        if (texte && (position < 2 || (position == 2 && modules_))) encre = clGray;
      }
      if (colonne != ColApportCoche) {
        b.EcrireCellule(c, r, contenu, (colonne == ColApportDuree ? DT_RIGHT : DT_LEFT) | ligneSimple, CotesCellule,
                        fond, style, encre, true);
        return;
      }
      b.FondCellule(c, r, fond, true);
      if (l.Genre == 3 && l.Coche != 0) {
        // The image is null in black and white, or when none is found; both cases fall back to the
        // text " V ".
        TGraphic* image = NoirEtBlanc() ? nullptr : ImageColonne(l.Coche == 1 ? "CocheVerte" : "CocheGrise");
        if (image) {
          const TRect carre{r.Left + 2, r.Top + 2, r.Right - 2, r.Bottom - 2};
          const Integer cote = std::min(carre.Right - carre.Left, carre.Bottom - carre.Top);
          // Centres the largest square that fits, 2 inside the cell. A cell of 30 by 16 at the
          // origin gives a side of 12, with x = 9 and y = 2.
          const Integer x = (carre.Left + carre.Right - cote) / 2, y = (carre.Top + carre.Bottom - cote) / 2;
          TDessinImp::DessinerImage(c, {x, y, x + cote, y + cote}, image, false, fond);
        } else {
          b.CouleurTexte(c, l.Coche == 2 ? clGray : clBlack, {fsBold});
          TQRVCLBande::EcrireTexte(c, r, " V ", DT_CENTER | ligneSimple, false, "");
        }
      }
      TQRVCLBande::Cadre(c, r, CotesCellule, clBlack);
    });
  }
  // Scaled by the same factor, so that the widths add up to the available one; without a drawing
  // function the column stays empty.
  bande.AjouterColonne(remplissage * facteur, nullptr);
}
