/*
 * Turns each chosen resource into a flat table of typed rows (title, heading, link, blank), then
 * draws that table in three columns. AjouterRessource collects the links of one resource and hands
 * them to TConstructeurLiens, which adds the rows and decides where pages end. The form runs this
 * through Remplir for an ordinary print, or once per resource from ClickButton for separate PDF
 * files. Both ways share the table lignes_ and the Options that the check boxes write. The rows
 * must exist before DefinirColonnes runs, since the width of the name column is measured on them.
 */
#include "print/resources/diplomes/FicheImpDiplomeLiens.h"

#include <algorithm>

#include "containers/EnsembleNumeros.h"
#include "data/courses/SupParco.h"
#include "data/courses/SupPartition.h"
#include "data/resources/CommandesVisibilite.h"
#include "data/resources/NomsRessources.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/UniteTable.h"
#include "database/Proprietes.h"
#include "database/RecordStore.h"
#include "display/lists/ColonnesRessourcesDessin.h"
#include "viewmodel/lists/LiensParties.h"
#include "framework/Traduction.h"
#include "platform/qt/WinApi.h"
#include "print/framework/EtatListe.h"
#include "print/framework/ImpressionDessin.h"
#include "print/lists/CadreImpression.h"
#include "print/lists/UnPDFParRessource.h"
#include "print/options/ImpressionCommunZV.h"
#include "print/options/ProprietesImpression.h"
#include "print/lists/CellulesImpression.h"
#include "print/resources/LignesRessourcesImpression.h"
#include "ui/controls/Patience.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSGroupBox.h"
#include "ui/skin/dialogs/QSSkinImprimante.h"
#include "viewmodel/curricula/LiensPartiesEcran.h"

namespace {

// Reduces the picture chosen for a link to the number kept in TypeLien. The two pictures of
// students without a link, plain and white, give the same 3; an aspect not named here gives 0,
// which prints an empty link cell.
Byte TypeDeAspect(const TAspectLien& a) {
  switch (a.Image) {
    case TImageLien::LienEntrePartie: return 1;
    case TImageLien::LienAvecEtudiants: return 2;
    case TImageLien::EtudiantsSansLien:
    case TImageLien::EtudiantsSansLienBlanc: return 3;
    default: return 0;
  }
}

// The lines of one resource and the page rule.
class TConstructeurLiens {
 public:
  // The table stays the caller's and must outlive this object; r is the number of rows per page, 0
  // meaning no page breaks.
  TConstructeurLiens(TTableLignes<TLigneLiens>& lignes, Cardinal r) : lignes_(lignes), r_(r) {}

  bool DebutDePage() const { return lignes_.DebutDePage(r_); }
  // The line count reaches a multiple of R within the next three lines.
  bool PeuDePlace() const {
    // Without this test the modulo below would divide by zero.
    if (r_ == 0) return false;
    const Cardinal n = lignes_.Nombre();
    // A title or blank, a heading and one link need three rows. With 40 rows per page, 37 used
    // rows leave just enough (37, 38 and 39 are no multiples of 40), while 38 leave two and give
    // true. A count already on a page boundary gives true as well.
    return n % r_ == 0 || (n + 1) % r_ == 0 || (n + 2) % r_ == 0;
  }
  void FinirPage() { lignes_.FinirPage(r_); }
  // The 47 characters cover the name and the continuation suffix together, so a name of 45 leaves
  // room for the blank and one character of the suffix.
  void Titre(const std::string& nom, bool suite) {
    TLigneLiens& l = lignes_.Ajouter();
    l.Genre = LigneLiensTitre;
    l.Titre = (suite ? nom + " " + TraduireCle("SupConstSuiteEntreParentheses") : nom).substr(0, 47);
  }
  void Entete(const std::string& texte, Byte section) {
    TLigneLiens& l = lignes_.Ajouter();
    l.Genre = LigneLiensEntetes;
    l.Nom = texte.substr(0, 50);
    l.Section = section;
  }
  // A link row; on the first line of a page, the title and the section's
  // heading again before it.
  void Lien(const std::string& titre, const std::string& entete, Byte section, const std::string& nom, TColor couleur,
            Byte type) {
    // The count test keeps the very first row of the table from being taken for a continuation.
    // With 40 rows per page and 40 filled, the repeated title becomes row 41, the heading row 42
    // and the link row 43.
    if (r_ != 0 && DebutDePage() && lignes_.Nombre() > 0) {
      Titre(titre, true);
      Entete(entete, section);
    }
    TLigneLiens& l = lignes_.Ajouter();
    l.Genre = LigneLiensLien;
    // Drawing reads the title on title rows only; a link row merely carries it along.
    l.Titre = titre.substr(0, 47);
    l.Nom = nom.substr(0, 50);
    l.Couleur = couleur;
    l.TypeLien = type;
    l.Section = section;
  }
  Cardinal Nombre() const { return lignes_.Nombre(); }
  // The added row keeps its default kind, LigneLiensVide, for which the drawing code paints
  // nothing.
  void Blanc() { lignes_.Ajouter(); }

 private:
  TTableLignes<TLigneLiens>& lignes_;
  Cardinal r_;
};

// The search changes the current partition, so the guard holds the position for callers that are
// reading partitions themselves. The colour is copied into the result before the guard ends. White
// stands for a partition that isn't found.
TColor CouleurPartition(Integer partition) {
  TGardePosition garde(UnitePartitions);
  return UnitePartitions.Existe() && TrouverPartition(partition) ? TablePartitions()->Couleur : clWhite;
}

// Adds the rows of one resource, or none when its record can't be read or when it is a class
// without other links. The record is read first because its kind and its name come from the
// current record.
void AjouterRessource(TConstructeurLiens& c, Cardinal ressource, const TOptionsLiens& options) {
  TGardePosition garde(UniteRessources);
  if (!Ressources() || !XiLire(Ressources(), ressource)) return;
  const bool classe = Ressources()->Genre == GenreClasse;
  const TNommageLiens nommage = NommageLiensHook();
  const std::string titre = NomAvecParente(nommage.Code, nommage.Parente, nommage.Parente);
  const bool eleves = ParametresEtablissement.GestionParEleves;
  TAffichageLiens liens;
  // The Construire and Nom functions below take no list as argument: they work on the display made
  // current here. It must therefore be set before the first of them and stay alive until the last
  // name is read.
  TAffichageLiensCourant actif(liens);
  TEnsembleNumeros reference(std::vector<Cardinal>{ressource});
  // A class has no first section, so the links inside the class are built for parts only.
  if (!classe) ConstruireLiensDeLaPartie(reference);
  if (options.AutresLiens) ConstruirePartiesAElevesCommuns(reference);
  // An option that is ticked but finds nothing leaves no heading behind.
  const bool autres = options.AutresLiens && !liens.PartiesAElevesCommuns.empty();
  const std::string enteteAutres = " " + TraduireCle("EcrAffLiensListeDePartieOuDiplome") + " ";
  const Cardinal avant = c.Nombre();
  // Shared by the two branches below, which differ only in what comes before this section. The
  // white passed as colour is never seen, since section 1 draws no square.
  auto autresLiens = [&] {
    c.Entete(enteteAutres, 1);
    for (std::size_t i = 0; i < liens.PartiesAElevesCommuns.size(); ++i) {
      const TPartieAElevesCommuns& p = liens.PartiesAElevesCommuns[i];
      // The name is looked up by index in the current display, so i must keep pointing at the same
      // entry as p.
      c.Lien(titre, enteteAutres, 1, NomPartieEleves(i), clWhite,
             TypeDeAspect(AspectLien(ressource, p.Ressource, true, eleves, false)));
    }
  };
  if (classe) {
    // Leaving before the title keeps a class with no other links off the paper entirely.
    if (!autres) return;
    if (c.PeuDePlace()) c.FinirPage();
    c.Titre(titre, false);
    autresLiens();
  } else {
    // Done before the title, so that the title and heading aren't left at the foot of a page with
    // their first link on the next.
    if (c.PeuDePlace()) c.FinirPage();
    c.Titre(titre, false);
    const std::string enteteParties = " " + TraduireCle("EcrAffLiensTitreClasses") + " " +
                                      NomAvecParenteNumero(RessourceDeRattachement(ressource), false, true, true) + " ";
    // Section 0 makes the drawing code put the partition's square before each name.
    c.Entete(enteteParties, 0);
    for (std::size_t i = 0; i < liens.LiensDeLaPartie.size(); ++i) {
      const TLienDeLaPartie& l = liens.LiensDeLaPartie[i];
      c.Lien(titre, enteteParties, 0, NomPartieLien(i), CouleurPartition(l.ValeurPartition),
             TypeDeAspect(AspectLien(ressource, l.Partie, false, eleves, false)));
    }
    if (autres) {
      // The second section follows the same three-row rule: either a new page with the title
      // marked as continued, or a blank row as separator. With 37 of 40 rows used, the blank, the
      // heading and one link end exactly on row 40.
      if (c.PeuDePlace()) {
        c.FinirPage();
        c.Titre(titre, true);
      } else {
        c.Blanc();
      }
      autresLiens();
    }
  }
  if (c.Nombre() == avant) return;
  // No blank is added on a page boundary, where it would open the next page with an empty row.
  if (!c.DebutDePage()) c.Blanc();
  if (options.UneRessourceParPage) c.FinirPage();
}

}  // namespace

std::string TexteTypeLien(Byte type) {
  switch (type) {
    case 0: return "";
    case 1: return "<--->";
    case 2: return "<-X->";
    case 3: return "  X  ";
    default: return "??";
  }
}

// Rows are appended to what the table already holds, in the order of the list; a resource listed
// twice prints twice. A caller that reuses the table must empty it first, as ClickButton does.
void ConstruireLignesLiens(TTableLignes<TLigneLiens>& lignes, Cardinal lignesParPage,
                           const std::vector<Cardinal>& ressources, const TOptionsLiens& options) {
  TConstructeurLiens c(lignes, lignesParPage);
  for (Cardinal r : ressources) AjouterRessource(c, r, options);
}

namespace {

// The option groups, each the form's without parent (the print panel takes
// them), with their check boxes.
const TDescriptionControle kControlesDiplomeLiens[] = {
    {.Genre = kGroupeOptions, .Nom = SansNom(Q_MEMBRE(TFicheImpDiplomeLiens, GroupBoxOption)), .Parent = kSansParent,
     .H = 48},
    {.Genre = kCaseOption, .Nom = SansNom(Q_MEMBRE(TFicheImpDiplomeLiens, CheckBoxUneRessourceParPage)),
     .Parent = "GroupBoxOption"},
    {.Genre = kGroupeOptions, .Nom = SansNom(Q_MEMBRE(TFicheImpDiplomeLiens, GroupBoxContenu)), .Parent = kSansParent,
     .H = 48},
    {.Genre = kCaseOption, .Nom = SansNom(Q_MEMBRE(TFicheImpDiplomeLiens, CheckBoxListeLienEtudiant)),
     .Parent = "GroupBoxContenu"},
};

}  // namespace

// --- the screen ------------------------------------------------------------------------------

TFicheImpDiplomeLiens::TFicheImpDiplomeLiens(TComponent* owner) : TFicheImpressionListeLignes(owner, false) {
  SetCaption("Impression");
  if (CompterRessourcesDeGenre(GenreClasse, 0) == 0)
    FMessageImpossible = TraduireCle("SupImpressionAucuneDonneeAImprimer");
  QRVCLImprimante1->SetAffichagePDFUnDocumentParRessource(true);
  TControlesNommes controles{this};
  // Must come before the lines below: the box and group pointers start null and are used at once.
  controles.Construire(kControlesDiplomeLiens);
  // The boxes write straight into Options, and printing reads Options alone.
  CheckBoxUneRessourceParPage->OnClick = [this](TObject*) {
    Options.UneRessourceParPage = CheckBoxUneRessourceParPage->Checked();
  };
  CheckBoxListeLienEtudiant->OnClick = [this](TObject*) { Options.AutresLiens = CheckBoxListeLienEtudiant->Checked(); };
  QRVCLImprimante1->AjouterControleMiseEnPage(GroupBoxContenu, alTop);
  QRVCLImprimante1->AjouterControleMiseEnPage(GroupBoxOption, alTop);
}

void TFicheImpDiplomeLiens::LireOptions() {
  TFicheImpressionListe::LireOptions();
  // Reset before the settings are tested, so that both options are off when there are none, not
  // left from an earlier reading.
  Options = {};
  if (!FProprietes) return;
  Options.UneRessourceParPage = FProprietes->LireBooleen("AvecUneRessourceParPage", false);
  Options.AutresLiens = FProprietes->LireBooleen("AvecListeAutresLiens", false);
}

// The two keys must stay the same as in LireOptions, or a choice would be saved and never found
// again.
void TFicheImpDiplomeLiens::EcrireOptions() {
  TFicheImpressionListe::EcrireOptions();
  if (!FProprietes) return;
  props_imp::Ecrire(*FProprietes, "AvecUneRessourceParPage", Options.UneRessourceParPage);
  props_imp::Ecrire(*FProprietes, "AvecListeAutresLiens", Options.AutresLiens);
}

void TFicheImpDiplomeLiens::ApresMontrer() {
  GroupBoxOption->SetCaption(" " + TraduireCle("SupConstOption1") + " ");
  GroupBoxContenu->SetCaption(" " + TraduireCle("SupConstContenu1") + " ");
  CheckBoxUneRessourceParPage->SetCaption(TraduireCle("EcrImpDiplomeLiensCBUnePartieParPage"));
  CheckBoxListeLienEtudiant->SetCaption(TraduireCle("EcrAffLiensListeDePartieOuDiplome"));
  // Options is the source here and the box only shows it, hence the setting without notification,
  // which keeps OnClick out of it.
  CheckBoxUneRessourceParPage->SetCheckedSansNotification(Options.UneRessourceParPage);
  CheckBoxListeLienEtudiant->SetCheckedSansNotification(Options.AutresLiens);
}

std::vector<Cardinal> TFicheImpDiplomeLiens::RessourcesChoisies() const {
  // 1 is the selection, 3 everything, and 2 the extraction, taken when neither of the others is
  // ticked. Compter uses the same numbers.
  const Byte choix = QRVCLImprimante1->RessourceSelection() ? 1 : QRVCLImprimante1->RessourceTout() ? 3 : 2;
  return RessourcesDuChoix(GenreClasse, TypeListeClasses, choix);
}

// Each count is the size of the list that RessourcesChoisies would return for that choice, so the
// panel and the print agree. These are resources, not printed rows.
void TFicheImpDiplomeLiens::Compter(Cardinal& selection, Cardinal& extraction, Cardinal& tout) {
  selection = Cardinal(RessourcesDuChoix(GenreClasse, TypeListeClasses, 1).size());
  extraction = Cardinal(RessourcesDuChoix(GenreClasse, TypeListeClasses, 2).size());
  tout = Cardinal(RessourcesDuChoix(GenreClasse, TypeListeClasses, 3).size());
}

Cardinal TFicheImpDiplomeLiens::Remplir() {
  ConstruireLignesLiens(lignes_, LignesParPage(), RessourcesChoisies(), Options);
  return lignes_.Nombre();
}

void TFicheImpDiplomeLiens::DefinirColonnes(TQRVCLBande& bande) {
  // 5 mm; the link heading with two blanks each side; the longest name
  // with a blank each side, and a blank again each side: in bold.
  const TMesureTextes mesure(QRVCLReport1.FontName, QRVCLReport1.FontSize, {fsBold});
  // Rows are numbered from 1. Headings count too, and the longest is judged by its number of
  // characters before being measured in bold.
  std::string plusLong;
  for (Cardinal n = 1; n <= lignes_.Nombre(); ++n)
    if (lignes_[n].Nom.size() > plusLong.size()) plusLong = lignes_[n].Nom;
  Extended l1 = 5.0, l2 = mesure("  " + TraduireCle("SupConstLien1") + "  "), l3 = mesure("  " + plusLong + "  ");
  const Extended somme = l1 + l2 + l3, largeur = QRVCLReport1.LargeurDisponible;
  // Columns that are too wide shrink in proportion: 5, 25 and 170 on a width of 190 are multiplied
  // by 0.95 and become 4.75, 23.75 and 161.5. Narrower ones keep their size and aren't stretched.
  if (somme > 0 && largeur < somme) {
    l1 *= largeur / somme;
    l2 *= largeur / somme;
    l3 *= largeur / somme;
  }
  const Extended largeurs[3] = {l1, l2, l3};
  for (Integer colonne = 1; colonne <= 3; ++colonne) {
    // The column number is captured by value, because the drawing runs after the loop variable is
    // gone.
    bande.AjouterColonne(largeurs[colonne - 1], [this, colonne](TQRVCLBande& b, Integer, TEtatLigne& e, TCanvas* c,
                                                                 TRect& r) {
      // Fixed rows stay empty: the headings are ordinary rows of the table, repeated by
      // TConstructeurLiens.
      if (e.EstLigneFixe || !e.LigneLue) return;
      const TLigneLiens& l = lignes_.Courante();
      switch (l.Genre) {
        case LigneLiensTitre: {
          // The title is written once, from column 1, over the width of all three; the other two
          // columns must leave it alone.
          if (colonne != 1) return;
          TRect z = r;
          b.EtendueColonnes(z, 1, 3);
          b.EcrireCellule(c, z, l.Titre, DT_LEFT | DT_VCENTER | DT_SINGLELINE, 0, clWhite, TFontStyles{fsBold},
                          clBlack, false);
          return;
        }
        case LigneLiensEntetes:
          if (colonne == 1) return;
          b.EcrireCellule(c, r, colonne == 2 ? TraduireCle("SupConstLien1") : l.Nom,
                          DT_CENTER | DT_VCENTER | DT_SINGLELINE, CotesCellule, clSilver, TFontStyles{fsBold}, clBlack,
                          true);
          return;
        case LigneLiensLien: {
          if (colonne == 1) return;
          if (colonne == 2) {
            b.FondCellule(c, r, clWhite, true);
            // Type 0 has no picture. It falls through to the text like a missing picture or a
            // black and white print, and its text is empty.
            const char* nom = l.TypeLien == 1 || l.TypeLien == 2 ? "LienEntrePartie"
                              : l.TypeLien == 3                  ? "LienEtudiantsSansLien"
                                                                 : nullptr;
            TGraphic* image = nom && !NoirEtBlanc() ? ImageColonne(nom) : nullptr;
            if (image) {
              // A margin of one sixth on each side: a cell of 60 by 24 gives 10 and 4, hence a
              // picture of 40 by 16.
              const Integer dx = (r.Right - r.Left) / 6, dy = (r.Bottom - r.Top) / 6;
              TDessinImp::DessinerImage(c, {r.Left + dx, r.Top + dy, r.Right - dx, r.Bottom - dy}, image, false,
                                        clWhite);
            } else {
              b.CouleurTexte(c, clBlack, {});
              TQRVCLBande::EcrireTexte(c, r, TexteTypeLien(l.TypeLien), DT_CENTER | DT_VCENTER | DT_SINGLELINE,
                                       false, "");
            }
            TQRVCLBande::Cadre(c, r, CotesCellule, clBlack);
            return;
          }
          b.FondCellule(c, r, clWhite, true);
          TRect z = r;
          if (l.Section == 0) {
            // The partition's colour in a square, the name after it.
            const Integer h = r.Bottom - r.Top;
            // The square is half the row height, set in by a quarter. With a height of 20 it runs
            // from 5 to 15 and the name starts at 20; the minimum keeps the text zone from turning
            // inside out in a very narrow cell.
            const TRect pave{r.Left + h / 4, r.Top + h / 4, r.Left + h / 4 + h / 2, r.Top + h / 4 + h / 2};
            b.FondCellule(c, pave, l.Couleur, true);
            TQRVCLBande::Cadre(c, pave, CotesCellule, clBlack);
            z.Left = std::min(r.Right, r.Left + h);
          }
          b.EcrireCellule(c, z, l.Nom, DT_LEFT | DT_VCENTER | DT_SINGLELINE, 0, clWhite, TFontStyles{}, clBlack, false);
          // The frame follows the whole cell, not the text zone, so that it encloses the square as
          // well.
          TQRVCLBande::Cadre(c, r, CotesCellule, clBlack);
          return;
        }
        default: return;
      }
    });
  }
}

// Handles only the request for one PDF per resource and leaves every other click to the base
// class. Options is changed for the duration of the job, so each way out after that must put it
// back.
void TFicheImpDiplomeLiens::ClickButton(Cardinal bouton) {
  if (!UnPDFParRessourceDemande(*QRVCLImprimante1, bouton)) return TFicheImpressionListe::ClickButton(bouton);
  const TOptionsLiens avant = Options;
  Options.UneRessourceParPage = true;
  // Regler and the space check come before the number of rows per page is read, since the rows are
  // cut to that number.
  Regler();
  if (!VerifierEspaceImpression(QRVCLReport1)) {
    Options = avant;
    return;
  }
  const Cardinal lignesParPage = QRVCLReport1.NombreLignesParPage;
  const bool fait = ImprimerPDFDesRessources(QRVCLReport1, RessourcesChoisies(), [&](Cardinal r) {
    // The table is shared by all the documents; without emptying it, each file would also contain
    // the resources before it.
    lignes_.Vider();
    ConstruireLignesLiens(lignes_, lignesParPage, {r}, Options);
    return lignes_.Nombre();
  });
  lignes_.Vider();
  // Restored whether or not the printing succeeded, and before closing, so that the forced option
  // isn't taken for the user's choice and saved.
  Options = avant;
  if (fait) Close();
}
