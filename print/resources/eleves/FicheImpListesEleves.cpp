/*
 * Prints student lists for either classes or groups, the kind being fixed by genre_ at
 * construction. The user's choices live in Options: LireOptions fills them, the check boxes change
 * them, and Cocher pushes them back to the boxes. On a normal print, Remplir turns the chosen
 * resources into ready-made lines (titles, headings, students) in lignes_, and the callbacks set
 * up by DefinirColonnes draw each one according to its Genre. ClickButton has a second path for
 * one PDF per resource, which rebuilds lignes_ for each resource under temporarily forced options.
 */
#include "print/resources/eleves/FicheImpListesEleves.h"

#include <algorithm>

#include "containers/EnsembleNumeros.h"
#include "data/courses/SupParco.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/UniteTable.h"
#include "database/Proprietes.h"
#include "database/RecordStore.h"
#include "data/resources/CommandesVisibilite.h"
#include "framework/Traduction.h"
#include "platform/qt/WinApi.h"
#include "print/framework/EtatListe.h"
#include "print/framework/ImpressionDessin.h"
#include "print/framework/ImpressionUtil.h"
#include "print/lists/CadreImpression.h"
#include "print/lists/GestionnaireColonnes.h"
#include "print/lists/UnPDFParRessource.h"
#include "print/options/ImpressionCommunZV.h"
#include "print/options/ProprietesImpression.h"
#include "print/lists/CellulesImpression.h"
#include "print/resources/LignesRessourcesImpression.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSGroupBox.h"
#include "ui/skin/dialogs/QSSkinImprimante.h"
#include "viewmodel/lists/ArbreAffichage.h"
#include "viewmodel/lists/EtatListes.h"

namespace {

// Floor of the e-mail shrinking loop in DefinirColonnes. It also ends that loop when a column is
// too narrow for the text at any size.
constexpr Integer TaillePoliceMin = 3;

// The list type of the display whose selection the print reads.
Integer ListeAffichageDuGenre(Byte genre) { return genre == GenreGroupe ? TypeListeGroupes : TypeListeClasses; }

}  // namespace

// The order here is the printed order, and the units are relative: DefinirColonnes divides the
// page width by their sum. One list per class with TD and options but no e-mail gives 2 + 1 + 2 +
// 2 = 7 units. The groups' print with one list for all and every option gives 2 + 1 + 2 + 2 + 2 +
// 2 + 3 = 14.
std::vector<TColonneListeEleves> ColonnesListesEleves(const TOptionsListesEleves& o, bool groupes) {
  using L = TLigneListeEleves;
  std::vector<TColonneListeEleves> v = {{2, &L::Nom, "ColEleveNom", ""}, {1, &L::Date, "ColEleveNaissance", ""}};
  if (groupes && !o.UneListeParRessource) v.push_back({2, &L::Groupes, "ColEleveGroupes", ""});
  if (groupes || !o.UneListeParRessource) v.push_back({2, &L::Classes, "ColEleveClasse", ""});
  if (o.ColTD) v.push_back({2, &L::TD, "", "SupConstTd2"});
  if (o.ColOption) v.push_back({2, &L::Options, "", "SupConstOptions1"});
  if (o.ColEmail) v.push_back({3, &L::Email, "", "SupConstEmail", true});
  return v;
}

namespace {

// The option groups, each the form's without parent (the print panel takes
// them), with their check boxes.
const TDescriptionControle kControlesListesEleves[] = {
    {.Genre = kGroupeOptions, .Nom = SansNom(Q_MEMBRE(TFicheImpListesEleves, GroupBoxDisposition)),
     .Parent = kSansParent, .H = 68},
    {.Genre = kCaseOption, .Nom = SansNom(Q_LIE_MEMBRE(TVueListesEleves, TFicheImpListesEleves, CheckBoxUneListeParPage)),
     .Parent = "GroupBoxDisposition"},
    {.Genre = kCaseOption, .Nom = SansNom(Q_LIE_MEMBRE(TVueListesEleves, TFicheImpListesEleves, CheckBoxUneListeParRessource)),
     .Parent = "GroupBoxDisposition"},
    {.Genre = kGroupeOptions, .Nom = SansNom(Q_MEMBRE(TFicheImpListesEleves, GroupBoxColonneOptionnelle)),
     .Parent = kSansParent, .H = 88},
    {.Genre = kCaseOption, .Nom = SansNom(Q_LIE_MEMBRE(TVueListesEleves, TFicheImpListesEleves, CheckBoxColEmail)),
     .Parent = "GroupBoxColonneOptionnelle"},
    {.Genre = kCaseOption, .Nom = SansNom(Q_LIE_MEMBRE(TVueListesEleves, TFicheImpListesEleves, CheckBoxColOption)),
     .Parent = "GroupBoxColonneOptionnelle"},
    {.Genre = kCaseOption, .Nom = SansNom(Q_LIE_MEMBRE(TVueListesEleves, TFicheImpListesEleves, CheckBoxColTD)),
     .Parent = "GroupBoxColonneOptionnelle"},
};

}  // namespace

// The box and group pointers are null until controles_.Construire has run, so the click handlers
// and the page-setup calls, which dereference them, must come after it.
TFicheImpListesEleves::TFicheImpListesEleves(TComponent* owner, Byte genre)
    : TFicheImpressionListeLignes(owner, false), genre_(genre) {
  SetCaption("Impression");
  if (CompterRessourcesDeGenre(genre_, 1) == 0) FMessageImpossible = TraduireCle("SupImpressionAucuneDonneeAImprimer");
  QRVCLImprimante1->SetAffichagePDFUnDocumentParRessource(true);
  controles_.Construire(kControlesListesEleves);
  // This choice goes through Cocher because the state of the boxes is worked out from the options
  // as a whole. Options must be updated first, since Cocher reads it. The other handlers just
  // store their value.
  CheckBoxUneListeParRessource->OnClick = [this](TObject*) {
    Options.UneListeParRessource = CheckBoxUneListeParRessource->Checked();
    Cocher();
  };
  CheckBoxUneListeParPage->OnClick = [this](TObject*) { Options.UneListeParPage = CheckBoxUneListeParPage->Checked(); };
  CheckBoxColTD->OnClick = [this](TObject*) { Options.ColTD = CheckBoxColTD->Checked(); };
  CheckBoxColOption->OnClick = [this](TObject*) { Options.ColOption = CheckBoxColOption->Checked(); };
  CheckBoxColEmail->OnClick = [this](TObject*) { Options.ColEmail = CheckBoxColEmail->Checked(); };
  QRVCLImprimante1->AjouterControleMiseEnPage(GroupBoxColonneOptionnelle, alTop);
  QRVCLImprimante1->AjouterControleMiseEnPage(GroupBoxDisposition, alTop);
}

// Options is reset before the test, so without a property store the form runs on the structure's
// own defaults and not on values left from an earlier read. The per-resource choice has a separate
// name for groups and for classes; the other names are common to both. Where a property has no
// value, only the e-mail column defaults to off.
void TFicheImpListesEleves::LireOptions() {
  TFicheImpressionListe::LireOptions();
  Options = {};
  if (!FProprietes) return;
  Options.UneListeParRessource = FProprietes->LireBooleen(genre_ == GenreGroupe ? "AvecUneListeParGroupe"
                                                                                 : "AvecUneListeParDiplome",
                                                          true);
  Options.UneListeParPage = FProprietes->LireBooleen("AvecUneListeParPage", true);
  Options.ColTD = FProprietes->LireBooleen("AvecColTD", true);
  Options.ColOption = FProprietes->LireBooleen("AvecColOption", true);
  Options.ColEmail = FProprietes->LireBooleen("AvecColEmail", false);
}

// The property names must stay the same as in LireOptions, including the choice by genre_, or a
// saved option would not be found again.
void TFicheImpListesEleves::EcrireOptions() {
  TFicheImpressionListe::EcrireOptions();
  if (!FProprietes) return;
  props_imp::Ecrire(*FProprietes, genre_ == GenreGroupe ? "AvecUneListeParGroupe" : "AvecUneListeParDiplome",
                    Options.UneListeParRessource);
  props_imp::Ecrire(*FProprietes, "AvecUneListeParPage", Options.UneListeParPage);
  props_imp::Ecrire(*FProprietes, "AvecColTD", Options.ColTD);
  props_imp::Ecrire(*FProprietes, "AvecColOption", Options.ColOption);
  props_imp::Ecrire(*FProprietes, "AvecColEmail", Options.ColEmail);
}

// Goes one way, from Options to the boxes, through a view filled by the rules. The click handlers
// go the other way.
void TFicheImpListesEleves::Cocher() {
  TVueListesEleves vue;
  ReglerVueListesEleves(Options, vue);
  controles_.Appliquer(vue);
}

void TFicheImpListesEleves::ApresMontrer() {
  const bool composition = OptionsComposition[genre_];
  GroupBoxDisposition->SetCaption(" " + TraduireCle("SupImpressionDisposition") + " ");
  GroupBoxColonneOptionnelle->SetCaption(" " + TraduireCle("SupImpressionColonnesOptionnelles") + " ");
  // CleUneListeParRessource is pure virtual here, so this caption cannot be set in this class's
  // constructor; by now the derived form is complete.
  CheckBoxUneListeParRessource->SetCaption(TraduireCle(CleUneListeParRessource(composition)));
  CheckBoxUneListeParPage->SetCaption(TraduireCle("SupImpressionUneListeParPage"));
  CheckBoxColTD->SetCaption(TraduireCle("SupConstTd2"));
  CheckBoxColOption->SetCaption(TraduireCle("SupConstOptions1"));
  CheckBoxColEmail->SetCaption(TraduireCle("SupConstEmail"));
  Cocher();
  // While the list shows its parts or members, the panel's detail line of
  // what each choice covers, the screen 25 pixels higher for it.
  QRVCLImprimante1->SetB_DetailRessources(composition);
  if (composition) SetHeight(Height() + 25);
  CalculerDetailRessources(*QRVCLImprimante1, genre_ == GenreGroupe);
}

// The leading :: reaches the free function. Without it the name would find this one-argument
// member and the call would not compile.
std::vector<Cardinal> TFicheImpListesEleves::RessourcesDuChoix(Byte choix) const {
  return ::RessourcesDuChoix(genre_, ListeAffichageDuGenre(genre_), choix);
}

std::vector<Cardinal> TFicheImpListesEleves::RessourcesChoisies() const {
  // Selection is tested first, then everything; when neither is ticked the choice falls to 2, the
  // extracted rows. Compter uses the same codes.
  const Byte choix = QRVCLImprimante1->RessourceSelection() ? 1 : QRVCLImprimante1->RessourceTout() ? 3 : 2;
  return RessourcesDuChoix(choix);
}

// Counts by building the very lists that Remplir prints from, so the panel's figures and the print
// agree. They are numbers of resources: three chosen resources count as 3, however many students
// they have.
void TFicheImpListesEleves::Compter(Cardinal& selection, Cardinal& extraction, Cardinal& tout) {
  selection = Cardinal(RessourcesDuChoix(1).size());
  extraction = Cardinal(RessourcesDuChoix(2).size());
  tout = Cardinal(RessourcesDuChoix(3).size());
}

void TFicheImpListesEleves::Regler() {
  // No fixed rows, because titles and column headings are ordinary lines of lignes_, placed where
  // each list starts. The drawing callbacks therefore ignore fixed rows.
  QRVCLReport1.LignesFixes = 0;
  QRVCLReport1.Couleur = !NoirEtBlanc();
  QRVCLReport1.DefinirTitreDocument(TraduireCle("EcrImpDiplomeEleveListeEtudiants"));
}

Cardinal TFicheImpListesEleves::Remplir() {
  // The page length is needed while building, since page starts are decided in the lines
  // themselves and not during drawing.
  ConstruireListesEleves(lignes_, LignesParPage(), RessourcesChoisies(), Options.UneListeParRessource,
                         Options.UneListeParPage);
  return lignes_.Nombre();
}

void TFicheImpListesEleves::DefinirColonnes(TQRVCLBande& bande) {
  const std::vector<TColonneListeEleves> colonnes = ColonnesListesEleves(Options, genre_ == GenreGroupe);
  Integer unites = 0;
  for (const TColonneListeEleves& c : colonnes) unites += c.Unites;
  // Guards the division below. Name and date are always present, so the sum is at least 3.
  if (unites == 0) return;
  // With 7 units and an available width of 210, u is 30: the name gets 60 and the date 30.
  const Extended u = QRVCLReport1.LargeurDisponible / unites;
  const Cardinal nombre = Cardinal(colonnes.size());
  for (std::size_t k = 0; k < colonnes.size(); ++k) {
    // Copied, and captured by value below, because the colonnes vector is local and a callback may
    // run after this method has returned.
    const TColonneListeEleves col = colonnes[k];
    const bool premiere = k == 0;
    bande.AjouterColonne(col.Unites * u, [this, col, premiere, nombre](TQRVCLBande& b, Integer ligne, TEtatLigne& e,
                                                                        TCanvas* c, TRect& r) {
      if (e.EstLigneFixe || !e.LigneLue) return;
      const TLigneListeEleves& l = lignes_.Courante();
      switch (l.Genre) {
        case LigneListeElevesTitre: {
          // The first column draws the title for the whole width; the others must draw nothing or
          // they would paint over it.
          if (!premiere) return;
          // Over every column and two rows, a point larger.
          TRect z = r;
          // Columns count from 1 here, so 1 to nombre is the full width. A title on row 5 takes
          // rows 5 and 6.
          b.EtendueColonnes(z, 1, nombre);
          b.EtendueLignes(z, Cardinal(ligne), Cardinal(ligne) + 1);
          TGardePolice police(c);
          c->Font()->SetSize(c->Font()->Size() + 1);
          // Italic is the starting style and stays for parts. Groups become bold; classes become
          // bold on the classes' print, but bold italic on the groups' print, where they appear
          // beneath a group.
          TFontStyles style{fsItalic};
          if (l.GenreRessource == GenreGroupe) style = {fsBold};
          else if (l.GenreRessource == GenreClasse) style = genre_ == GenreGroupe ? TFontStyles{fsBold, fsItalic} : TFontStyles{fsBold};
          b.CouleurTexte(c, clBlack, style);
          TQRVCLBande::EcrireTexte(c, z, l.Nom, DT_LEFT | DT_VCENTER | DT_SINGLELINE, true, ".");
          return;
        }
        case LigneListeElevesEntetes:
          EcrireEnteteColonne(b, c, r, ListeImpressionEtudiants, col.CleCatalogue,
                              col.CleCatalogue.empty() ? TraduireCle(col.CleTitre) : std::string());
          return;
        case LigneListeElevesEleve: {
          const std::string& texte = l.*(col.Texte);
          if (!col.Email) return EcrireCelluleTexte(b, c, r, texte, DT_LEFT);
          // A long address in a smaller font rather than cut.
          TGardePolice police(c);
          // Leaves the width of two "i" as margin, measured once at the starting size. With a cell
          // of 100 and an "i" of 3, 94 remain: a text 120 wide at size 10 is about 96 at size 8
          // and 84 at size 7, where the loop stops.
          const Integer largeur = r.Right - r.Left - 2 * c->TextWidth("i");
          while (c->Font()->Size() > TaillePoliceMin && c->TextWidth(texte) > largeur)
            c->Font()->SetSize(c->Font()->Size() - 1);
          EcrireCelluleTexte(b, c, r, texte, DT_LEFT);
          return;
        }
        // Lines of other kinds are left blank.
        default: return;
      }
    });
  }
}

// Other buttons and targets go to the base form. For one PDF per resource, both returns below put
// the user's options back.
void TFicheImpListesEleves::ClickButton(Cardinal bouton) {
  if (!UnPDFParRessourceDemande(*QRVCLImprimante1, bouton)) return TFicheImpressionListe::ClickButton(bouton);
  // One list a page for each resource, for the run only.
  const TOptionsListesEleves avant = Options;
  // Forced before the report is set up and its space checked, so the check is made under the
  // options of this run.
  Options.UneListeParRessource = Options.UneListeParPage = true;
  Regler();
  if (!VerifierEspaceImpression(QRVCLReport1)) {
    Options = avant;
    return;
  }
  // Read once after the check, so that every resource is built for the same page length.
  const Cardinal lignesParPage = QRVCLReport1.NombreLignesParPage;
  const bool fait = ImprimerPDFDesRessources(QRVCLReport1, RessourcesChoisies(), [&](Cardinal r) {
    // Emptied first so each document holds only its own resource's lines; the returned count tells
    // the printing loop how many there are.
    lignes_.Vider();
    ConstruireListesEleves(lignes_, lignesParPage, {r}, true, true);
    return lignes_.Nombre();
  });
  lignes_.Vider();
  // Put back before Close, so anything that saves options on closing sees the user's choices. If
  // the run was not completed, the form stays open with them.
  Options = avant;
  if (fait) Close();
}

// The two concrete forms share all the code above; the kind passed here selects resources, columns
// and the property name.
TFicheImpDiplomeEleve::TFicheImpDiplomeEleve(TComponent* owner) : TFicheImpListesEleves(owner, GenreClasse) {}

TFicheImpGroupeEleve::TFicheImpGroupeEleve(TComponent* owner) : TFicheImpListesEleves(owner, GenreGroupe) {}
