/*
 * Drives the export screen: the user picks a kind of data, the fields to write and a file format,
 * sees a preview, then writes the file. The settings live in `Etat` and its list, while `Vue`
 * holds the state of the bound controls as computed by the rules of VueEcranExport.h. A handler
 * typically changes `Etat`, recomputes `Vue`, applies it through `controles_`, then refreshes the
 * field lists and the preview. Previews and real exports both go through TExecutionExport, set up
 * from the same settings. The form must be constructed, then initialised, then shown, and its
 * closing question is asked by hand afterwards.
 */
#include "exchange/ecrans/FicheExport.h"

#include <memory>
#include <tuple>

#include "application/Registre.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupParametres.h"
#include "exchange/catalogue/CatalogueDonnees.h"
#include "exchange/export/ExecutionExport.h"
#include "exchange/export/ValeursExport.h"
#include "exchange/export/VueEcranExport.h"
#include "exchange/files/EcrivainsExport.h"
#include "framework/Traduction.h"
#include "platform/CodePages.h"
#include "platform/SysUtils.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/Forms.h"
#include "platform/qt/Graphics.h"
#include "platform/qt/StdCtrls.h"
#include "ui/controls/GraphPan.h"
#include "ui/controls/ImagesRessources.h"
#include "ui/controls/VclDialogue.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/FlatBoutonImage.h"
#include "ui/skin/QSSkinListe.h"

namespace {

// The direction given to the catalogue calls that take one, so that kinds are offered, ranked and
// enabled for export.
constexpr std::uint8_t Sens = GIE_Export;
constexpr Integer LargeurFicheExport = 827, HauteurFicheExport = 662;
constexpr Integer LignesApercu = 30;

// The kind above the two field lists and their buttons (the last one's
// caption, the buttons' places and the up and down buttons in code); the
// saved formats above the file type and separator; the preview, the
// options, the buttons.
const TDescriptionControle kControles[] = {
    {.Genre = kLibelle, .Nom = SansNom("LabelTypeDonnees"), .X = 12, .Y = 10, .L = 200, .H = 15,
     .Legende = Q_CLE_TRADUCTION("EcrExportTypeDonnees")},
    {.Genre = kCombo, .Nom = SansNom(Q_MEMBRE(TFicheExport, CBTypeDonnees)), .X = 12, .Y = 28, .L = 300, .H = 21},
    {.Genre = kLibelle, .Nom = SansNom("LabelChamps"), .X = 12, .Y = 60, .L = 300, .H = 15,
     .Legende = Q_CLE_TRADUCTION("EcrExporChampsExporter")},
    {.Genre = kLibelle, .Nom = SansNom("LabelDisponibles"), .X = 12, .Y = 78, .L = 160, .H = 15,
     .Legende = Q_CLE_TRADUCTION("SupConstDisponibles1")},
    {.Genre = kLibelle, .Nom = SansNom("LabelAExporter"), .X = 268, .Y = 78, .L = 160, .H = 15,
     .Legende = Q_CLE_TRADUCTION("EcrExporAExporter")},
    {.Genre = kListe, .Nom = SansNom(Q_MEMBRE(TFicheExport, ListChampsDisponibles)), .X = 12, .Y = 96, .L = 180,
     .H = 182},
    {.Genre = kListe, .Nom = SansNom(Q_MEMBRE(TFicheExport, ListChampsAExporter)), .X = 268, .Y = 96, .L = 180,
     .H = 182},
    {.Genre = kBouton, .Nom = SansNom(Q_LIE_MEMBRE(TVueEcranExport, TFicheExport, BtnAjouterChamps)), .X = 180,
     .Y = 110, .L = 80, .H = 24, .Texte = ">>"},
    {.Genre = kBouton, .Nom = SansNom(Q_LIE_MEMBRE(TVueEcranExport, TFicheExport, BtnSupprimerChamps)), .X = 180,
     .Y = 140, .L = 80, .H = 24, .Texte = "<<"},
    {.Genre = kBouton, .Nom = SansNom(Q_LIE_MEMBRE(TVueEcranExport, TFicheExport, BtnTous)), .X = 180, .Y = 190,
     .L = 80, .H = 24, .Legende = Q_CLE_TRADUCTION("SupConstTous1"), .Texte = " >"},
    {.Genre = kBouton, .Nom = SansNom(Q_LIE_MEMBRE(TVueEcranExport, TFicheExport, BtnAucun)), .X = 180, .Y = 220,
     .L = 80, .H = 24},
    {.Genre = kLibelle, .Nom = SansNom("LabelFormats"), .X = 520, .Y = 10, .L = 290, .H = 15,
     .Legende = Q_CLE_TRADUCTION("SupConstGestion_des_formats3")},
    {.Genre = kLibelle, .Nom = SansNom("LabelNomFormat"), .X = 520, .Y = 30, .L = 100, .H = 15,
     .Legende = Q_CLE_TRADUCTION("SupConstNom_du_format3"), .Texte = " :"},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheExport, LabelNomFichierFormat)), .X = 624, .Y = 30, .L = 190,
     .H = 15, .Texte = "Defaut"},
    {.Genre = kBouton, .Nom = SansNom(Q_MEMBRE(TFicheExport, BtnLoadFormat)), .X = 520, .Y = 52, .L = 90, .H = 24,
     .Legende = Q_CLE_TRADUCTION("SupConstCharger1")},
    {.Genre = kBouton, .Nom = SansNom(Q_LIE_MEMBRE(TVueEcranExport, TFicheExport, BtnSaveFormat)), .X = 620, .Y = 52, .L = 90, .H = 24,
     .Legende = Q_CLE_TRADUCTION("SupConstEnregistrer1")},
    {.Genre = kLibelle, .Nom = SansNom("LabelTypeExport"), .X = 520, .Y = 90, .L = 290, .H = 15,
     .Legende = Q_CLE_TRADUCTION("EcrExporSelectionTypeExport")},
    {.Genre = kRadio, .Nom = SansNom(Q_LIE_MEMBRE(TVueEcranExport, TFicheExport, RBExportDBase)), .X = 520, .Y = 110,
     .L = 290, .H = 17,
     .Legende = Q_CLE_TRADUCTION("SupConstFormat_dbase_(*.dbf)15"), .Option = 1},
    {.Genre = kRadio, .Nom = SansNom(Q_LIE_MEMBRE(TVueEcranExport, TFicheExport, RBExportTexteFixe)), .X = 520,
     .Y = 130, .L = 290, .H = 17,
     .Legende = Q_CLE_TRADUCTION("SupConstFormat_texte_(*.txt)_avec_champs_de_long15"), .Option = 1},
    {.Genre = kRadio, .Nom = SansNom(Q_LIE_MEMBRE(TVueEcranExport, TFicheExport, RBExportTexteAvecSeparateur)),
     .X = 520, .Y = 150, .L = 290,
     .H = 17, .Legende = Q_CLE_TRADUCTION("SupConstFormat_texte_(*.txt)_avec_le_séparateur_16"), .Option = 1},
    {.Genre = kRadio, .Nom = SansNom(Q_LIE_MEMBRE(TVueEcranExport, TFicheExport, RBSeparateurTabulation)), .X = 540,
     .Y = 172, .L = 150,
     .H = 17, .Legende = Q_CLE_TRADUCTION("SupConstTabulation1"), .Option = 2},
    {.Genre = kRadio, .Nom = SansNom(Q_LIE_MEMBRE(TVueEcranExport, TFicheExport, RBSeparateurEspace)), .X = 540,
     .Y = 192, .L = 150, .H = 17,
     .Legende = Q_CLE_TRADUCTION("SupConstEspace1"), .Option = 2},
    {.Genre = kRadio, .Nom = SansNom(Q_LIE_MEMBRE(TVueEcranExport, TFicheExport, RBSeparateurVirgule)), .X = 540,
     .Y = 212, .L = 150,
     .H = 17, .Legende = Q_CLE_TRADUCTION("SupConstVirgule1"), .Option = 2},
    {.Genre = kRadio, .Nom = SansNom(Q_LIE_MEMBRE(TVueEcranExport, TFicheExport, RBSeparateurPointVirgule)), .X = 540,
     .Y = 232, .L = 150,
     .H = 17, .Legende = Q_CLE_TRADUCTION("EcrExporPointVirgule"), .Option = 2},
    {.Genre = kRadio, .Nom = SansNom(Q_LIE_MEMBRE(TVueEcranExport, TFicheExport, RBSeparateurAutre)), .X = 540,
     .Y = 252, .L = 150, .H = 17,
     .Legende = Q_CLE_TRADUCTION("SupConstAutre1"), .Texte = " :", .Option = 2},
    {.Genre = kSaisieSkin, .Nom = SansNom(Q_LIE_MEMBRE(TVueEcranExport, TFicheExport, EditAutre)), .X = 694, .Y = 250,
     .L = 30, .H = 21, .Option = 1},
    {.Genre = kLibelle, .Nom = SansNom("LabelVisualisation"), .X = 12, .Y = 290, .L = 300, .H = 15,
     .Legende = Q_CLE_TRADUCTION("EcrExporVisualisation")},
    {.Genre = kCase, .Nom = SansNom(Q_MEMBRE(TFicheExport, CBToutVisualiser)), .X = 520, .Y = 290, .L = 290, .H = 17,
     .Legende = Q_CLE_TRADUCTION("EcrExportToutVisualiser")},
    {.Genre = kListe, .Nom = SansNom(Q_MEMBRE(TFicheExport, AffListe)), .X = 12, .Y = 310,
     .L = LargeurFicheExport - 24, .H = 170},
    {.Genre = kCase, .Nom = SansNom(Q_LIE_MEMBRE(TVueEcranExport, TFicheExport, CBChampsPremiereLigne)), .X = 12,
     .Y = 490, .L = 380,
     .H = 17, .Legende = Q_CLE_TRADUCTION("EcrExportNomChampsLigneUn")},
    {.Genre = kCase, .Nom = SansNom(Q_LIE_MEMBRE(TVueEcranExport, TFicheExport, CBDureeEnDecimales)), .X = 12, .Y = 490,
     .L = 380, .H = 17,
     .Legende = Q_CLE_TRADUCTION("EcrExportDureeEnDecimales")},
    {.Genre = kCase, .Nom = SansNom(Q_LIE_MEMBRE(TVueEcranExport, TFicheExport, CBCoursDeployes)), .X = 12, .Y = 490,
     .L = 380, .H = 17,
     .Legende = Q_CLE_TRADUCTION("SupConstDéployer_les_cours_complexes_(1_ressourc9")},
    {.Genre = kCase, .Nom = SansNom(Q_LIE_MEMBRE(TVueEcranExport, TFicheExport, CBNomsCompletsParties)), .X = 12,
     .Y = 490, .L = 380,
     .H = 17, .Legende = Q_CLE_TRADUCTION("EcrExportNomCompletTDsEtOptions")},
    {.Genre = kCase, .Nom = SansNom(Q_LIE_MEMBRE(TVueEcranExport, TFicheExport, CBDetaillerParSeances)), .X = 12,
     .Y = 490, .L = 380,
     .H = 17, .Legende = Q_CLE_TRADUCTION("SupConstDétailler_les_cours_par_séance_denseign8")},
    {.Genre = kCase, .Nom = SansNom(Q_LIE_MEMBRE(TVueEcranExport, TFicheExport, CBExtraireLesDiplomes)), .X = 12,
     .Y = 490, .L = 380,
     .H = 17, .Legende = Q_CLE_TRADUCTION("EcrExportExtraireUniquementDiplome")},
    {.Genre = kCase, .Nom = SansNom(Q_LIE_MEMBRE(TVueEcranExport, TFicheExport, CBExporterToutesFamilles)), .X = 12,
     .Y = 490, .L = 380,
     .H = 17, .Legende = Q_CLE_TRADUCTION("EcrExportExporterToutesLesFamilles")},
    {.Genre = kCase, .Nom = SansNom(Q_LIE_MEMBRE(TVueEcranExport, TFicheExport, CheckBoxExportCapValley)), .X = 12,
     .Y = 490, .L = 380, .H = 17, .Legende = Q_CLE_TRADUCTION("EcrExportExportCapValley")},
    {.Genre = kCase, .Nom = SansNom(Q_LIE_MEMBRE(TVueEcranExport, TFicheExport, CBNomsProfsAvecCivilite)), .X = 420,
     .Y = 490, .L = 120, .H = 17, .Legende = Q_CLE_TRADUCTION("EcrExportCivilite")},
    {.Genre = kCase, .Nom = SansNom(Q_LIE_MEMBRE(TVueEcranExport, TFicheExport, CBNomsProfsAvecNom)), .X = 540,
     .Y = 490, .L = 120, .H = 17, .Legende = Q_CLE_TRADUCTION("EcrExportNom")},
    {.Genre = kCase, .Nom = SansNom(Q_LIE_MEMBRE(TVueEcranExport, TFicheExport, CBNomsProfsAvecPrenom)), .X = 660,
     .Y = 490, .L = 120, .H = 17, .Legende = Q_CLE_TRADUCTION("EcrExportPrenom")},
    {.Genre = kCase, .Nom = SansNom(Q_MEMBRE(TFicheExport, CheckBoxFermerExport)), .X = 12,
     .Y = HauteurFicheExport - 34, .L = 400, .H = 17, .Legende = Q_CLE_TRADUCTION("EcrExportFermerExport")},
    {.Genre = kBouton, .Nom = SansNom(Q_LIE_MEMBRE(TVueEcranExport, TFicheExport, BtnExporter)),
     .X = LargeurFicheExport - 212, .Y = HauteurFicheExport - 38, .L = 96, .H = 26,
     .Legende = Q_CLE_TRADUCTION("EcrExporExport...")},
    {.Genre = kBouton, .Nom = SansNom(Q_MEMBRE(TFicheExport, ButtonFermer)), .X = LargeurFicheExport - 108,
     .Y = HauteurFicheExport - 38, .L = 96, .H = 26, .Legende = Q_CLE_TRADUCTION("SupConstFermer")},
};

// The settings the option boxes and the format show, to tell a change.
auto Reglages(const TListeDonneesImportExportZV& l) {
  // make_tuple copies the values, so a tuple taken earlier still holds the old settings after the
  // list is changed in place. MettreAJourFormatExport relies on this to compare before and after.
  return std::make_tuple(l.AvecEntete, l.DureesEnDecimal, l.CoursDeployes, l.CoursParSeance, l.NomsComplets,
                         l.DiplomeSeulement, l.FormatNomsProfs, l.Type, l.Separateur);
}

TParametresUtilisateur* Preferences() { return ParametresUtilisateur(); }

// A skinned list of one column, its title row fixed, the vertical bar only.
void PreparerListe(TQSSkinListe* l, bool multiple) {
  // One row with one fixed row means a title and no data; the data rows come later through
  // ActualiserNombreLignes. The preview, which has no title, sets its fixed rows back to 0 after
  // this call.
  l->Liste()->SetDefaultRowHeight(16);
  l->Liste()->SetFixedCols(0);
  l->Liste()->SetFixedRows(1);
  l->Liste()->SetRowCount(1);
  l->SetScrollBars(ssVertical);
  if (l->LibelleExtraction()) l->LibelleExtraction()->SetVisible(false);
  if (l->LibelleSelection()) l->LibelleSelection()->SetVisible(false);
  l->Liste()->SupprimerColonnes();
  l->Liste()->SetOWKOptions(multiple ? TOWKOptions{AvecMultiSelec} : TOWKOptions{SansSelection});
}

void DessinerTitre(TOWKCustomList* liste, TRect& rect, const std::string& texte) {
  DessinerTexteCellule(liste->Canvas(), rect, 2, DT_LEFT | DT_VCENTER | DT_SINGLELINE, texte, 1);
}

}  // namespace

std::string TFicheExport::TexteLigne(const TQSSkinListe* liste, Integer ligne) const {
  if (liste == AffListe) return ligne >= 1 && ligne <= Integer(apercu_.size()) ? apercu_[std::size_t(ligne - 1)] : "";
  std::string texte;
  if (liste == ListChampsDisponibles && ligne >= 1 && ligne <= Etat.NombreDisponibles())
    texte = Etat.LibelleDisponible(ligne);
  else if (liste == ListChampsAExporter && ligne >= 1 && ligne <= Etat.NombreAExporter())
    texte = Etat.LibelleAExporter(ligne);
  return texte.empty() ? "???" : texte;
}

Integer TFicheExport::NombreLignes(const TQSSkinListe* liste) {
  // Rows without the title: a list just prepared has 1 row, 1 of them fixed, and so counts 0.
  return std::max<Integer>(0, liste->Liste()->RowCount() - liste->Liste()->FixedRows());
}

std::vector<Integer> TFicheExport::LignesChoisies(const TQSSkinListe* liste) {
  std::vector<Integer> lignes;
  // Both the selection's index and the rows it yields count from 1, unlike the vector they are
  // copied to.
  for (Integer i = 1; i <= liste->NombreLignesSelectionnees(); ++i) lignes.push_back(liste->LigneSelectionnee(i));
  return lignes;
}

void TFicheExport::SelectionChangee(TQSSkinListe* liste) {
  // Clearing the other list can raise its own selection event. Without this flag that event would
  // come back here and clear the list the user has just clicked.
  if (selectionEnCours_) return;
  selectionEnCours_ = true;
  TQSSkinListe* autre = liste == ListChampsDisponibles ? ListChampsAExporter : ListChampsDisponibles;
  // At most one of the two lists keeps a selection, so it is clear which way a field is to move.
  if (autre->NombreLignesSelectionnees() > 0) {
    autre->ViderSelection();
    autre->Invalidate();
  }
  selectionEnCours_ = false;
  // Done once the flag is down and both selections are settled, as the buttons depend on the
  // counts of both lists.
  MettreAJourBoutons();
}

// The table of controls must be built before the Preparer methods run, since they use the members
// it fills. Events are connected last, so that setting up the lists does not run the handlers. The
// kind and the preview are left to InitialiserExport.
TFicheExport::TFicheExport(TComponent* owner) : TQSSkinFormArrondie(owner), Etat(ListeDonneesImportExport()) {
  SetPosition(poMainFormCenter);
  SetClientWidth(LargeurFicheExport);
  SetClientHeight(HauteurFicheExport);
  SetCaption(TraduireCle("EcrExpor"));
  Font()->SetName("Arial");
  TListeDonneesImportExportZV& l = Etat.Liste();
  // The students are offered only in a base that manages them one by one.
  if (TDonneeImportExport* eleves = l.ChercherDonnee(DonneeEtudiants))
    eleves->SetGenreDonnee(Sens, ParametresEtablissement.GestionParEleves);

  // A bound box clicked: its setting and the view written by the rules.
  controles_.SurCase = [this](TQSSkinCheckBox* c, const TLienVue& lien) {
    // The pointer refers to a state inside the member `Vue`, so the click handler can keep it as
    // long as the form lives. A box without such a state gets no handler here.
    TEtatControle* k = lien.Dans(Vue);
    if (!k) return;
    c->OnClick = [this, c, k](TObject*) { CaseCliquee(*k, c->Checked()); };
  };
  // SurCase has to be assigned before this call, which creates the boxes it is meant for.
  controles_.Construire(kControles);
  TControlesNommes::AppliquerEtat(CBNomsProfsAvecNom, Vue.CBNomsProfsAvecNom);
  PreparerListesChamps();
  PreparerFormats();
  PreparerApercuEtOptions();
  PreparerBoutons();
  RelierEvenements();
}

// Left: the kind above the two field lists.
void TFicheExport::PreparerListesChamps() {
  CBTypeDonnees->DropDownCount = 16;
  // Items are added in the order of DonneesOffertes, and CBTypeDonneesOnChange uses the item's
  // index directly in that same sequence. Sorting or filtering the combo would select the wrong
  // kind.
  for (TDonneeImportExport* d : Etat.Liste().DonneesOffertes(Sens)) CBTypeDonnees->Items()->Add(d->Libelle);
  PreparerListe(ListChampsDisponibles, true);
  PreparerListe(ListChampsAExporter, true);
  // The callbacks read the labels from `Etat` when they paint. After a change in `Etat`,
  // ActualiserListes is therefore enough to bring both lists up to date: it sets the row counts
  // and repaints.
  ListChampsDisponibles->Liste()->AjouterColonne(
      "Dispo", 160, [](TOWKCustomList* l, Integer, Integer, TListOWKDrawState, TRect& r) {
        DessinerTitre(l, r, TraduireCle("SupConstDisponibles1"));
      },
      nullptr,
      [this](TOWKCustomList* l, Integer, Integer row, TListOWKDrawState, TRect& r) {
        DessinerTexteCellule(l->Canvas(), r, 2, DT_LEFT | DT_VCENTER | DT_SINGLELINE,
                             TexteLigne(ListChampsDisponibles, l->LigneDonnee(row)), 1);
      },
      nullptr);
  ListChampsAExporter->Liste()->AjouterColonne(
      "AExporter", 160, [](TOWKCustomList* l, Integer, Integer, TListOWKDrawState, TRect& r) {
        DessinerTitre(l, r, TraduireCle("EcrExporAExporter"));
      },
      nullptr,
      [this](TOWKCustomList* l, Integer, Integer row, TListOWKDrawState, TRect& r) {
        DessinerTexteCellule(l->Canvas(), r, 2, DT_LEFT | DT_VCENTER | DT_SINGLELINE,
                             TexteLigne(ListChampsAExporter, l->LigneDonnee(row)), 1);
      },
      nullptr);
  // The "< " goes before the caption, so it is composed here and not in the table. It must be set
  // before the centring below, which depends on the button's width.
  BtnAucun->SetCaption("< " + TraduireCle("SupConstAucun1"));
  // The buttons, sized by their captions, centred between the two lists.
  const Integer finDisponibles = ListChampsDisponibles->Left() + ListChampsDisponibles->Width();
  // With the left list ending at 192 and the right one starting at 268, a button 60 wide goes to
  // 192 + (76 - 60) / 2 = 200. A button wider than the gap overlaps both lists equally.
  for (TQSbsSkinButton* b : {BtnAjouterChamps, BtnSupprimerChamps, BtnTous, BtnAucun})
    b->SetLeft(finDisponibles + (ListChampsAExporter->Left() - finDisponibles - b->Width()) / 2);
  // The buttons receive raw pointers, so the images are owned by members of the form and not by
  // this method.
  flecheHaut_.reset(static_cast<TBitmap*>(ChargerImageRessource(TBitmap::StaticClass(), "FlecheVersLeHautPourListe")));
  flecheBas_.reset(static_cast<TBitmap*>(ChargerImageRessource(TBitmap::StaticClass(), "FlecheVersLeBasPourListe")));
  BtnUp = ListChampsAExporter->AjouterBouton(true, -1);
  BtnDown = ListChampsAExporter->AjouterBouton(true, -1);
  BtnUp->AffecterImage(flecheHaut_.get());
  BtnDown->AffecterImage(flecheBas_.get());
}

// Right: the saved formats above the file type and separator.
void TFicheExport::PreparerFormats() {
  LabelNomFichierFormat->Font()->SetColor(TColor(0xFF0000));
  AppliquerFormatModifie(false);
  // Sized by their captions: side by side from the column's left edge.
  BtnLoadFormat->SetLeft(520);
  // For a load button 90 wide this gives 520 + 90 + 6 = 616; the load button must already be in
  // place.
  BtnSaveFormat->SetLeft(BtnLoadFormat->Left() + BtnLoadFormat->Width() + 6);
  struct Radio {
    TQSSkinRadioButton* bouton;
    Integer code;
    void (TFicheExport::*clic)(TObject*);
  };
  // Each button carries its value in its Tag, which the click handlers read back: an export type
  // for the first three, a character code for the separators (9 tab, 32 space, 44 comma, 59
  // semicolon). The 0 of the last one means that the character is to be taken from EditAutre.
  for (const Radio& r : {Radio{RBExportDBase, FormatExportDBase, &TFicheExport::ChoixExportClick},
                         Radio{RBExportTexteFixe, FormatExportLargeurFixe,
                               &TFicheExport::ChoixExportClick},
                         Radio{RBExportTexteAvecSeparateur, FormatExportSepare,
                               &TFicheExport::ChoixExportClick},
                         Radio{RBSeparateurTabulation, 9,
                               &TFicheExport::ChoixSeparateurClick},
                         Radio{RBSeparateurEspace, 32, &TFicheExport::ChoixSeparateurClick},
                         Radio{RBSeparateurVirgule, 44, &TFicheExport::ChoixSeparateurClick},
                         Radio{RBSeparateurPointVirgule, 59,
                               &TFicheExport::ChoixSeparateurClick},
                         Radio{RBSeparateurAutre, 0, &TFicheExport::ChoixSeparateurClick}}) {
    r.bouton->Tag = r.code;
    // `r` refers to an element of a temporary list that is gone after the loop, so the handler
    // captures a copy of the method pointer.
    auto clic = r.clic;
    r.bouton->OnClick = [this, clic](TObject* o) { (this->*clic)(o); };
  }
  // Typing counts only while "other" is the chosen separator; it is then treated as a new click on
  // that button, which reads the text again.
  EditAutre->OnChange = [this](TObject*) {
    if (RBSeparateurAutre->Checked()) ChoixSeparateurClick(RBSeparateurAutre);
  };
}

// Below: the preview, then the options.
void TFicheExport::PreparerApercuEtOptions() {
  CBToutVisualiser->OnClick = [this](TObject*) { Previsualiser(); };
  PreparerListe(AffListe, false);
  // Must follow PreparerListe, which has just set one title row: the preview shows nothing but
  // lines of the file.
  AffListe->Liste()->SetFixedRows(0);
  // A fixed-pitch font keeps the columns of a fixed-width export aligned in the preview.
  AffListe->Font()->SetName("Courier New");
  AffListe->Font()->SetHeight(-13);
  // A whole line of the file is one cell, so the column is made far wider than the list.
  AffListe->Liste()->AjouterColonne("1", 20000, nullptr, nullptr,
                                    [this](TOWKCustomList* l, Integer, Integer row, TListOWKDrawState, TRect& r) {
                                      DessinerTexteCellule(l->Canvas(), r, 5, DT_LEFT | DT_VCENTER | DT_SINGLELINE,
                                                           TexteLigne(AffListe, l->LigneDonnee(row)), 1);
                                    },
                                    nullptr);
}

// The buttons.
void TFicheExport::PreparerBoutons() {
  // Loading the stored choice is not a click, so it is set without notification. Without
  // preferences the box still works for this screen, but its state is not stored.
  if (Preferences()) CheckBoxFermerExport->SetCheckedSansNotification(Preferences()->Valeurs().FermerFenetreImportExport);
  CheckBoxFermerExport->OnClick = [this](TObject*) {
    if (Preferences()) Preferences()->ModifierFermerFenetreImportExport(CheckBoxFermerExport->Checked());
  };
  ButtonFermer->Cancel = true;
  // FormHide recognises this result and then leaves out the question about saving the format.
  ButtonFermer->ModalResult = mrCancel;
}

void TFicheExport::RelierEvenements() {
  CBTypeDonnees->OnChange = [this](TObject* s) { CBTypeDonneesOnChange(s); };
  ListChampsDisponibles->SurSelection = [this](TObject*) { SelectionChangee(ListChampsDisponibles); };
  ListChampsAExporter->SurSelection = [this](TObject*) { SelectionChangee(ListChampsAExporter); };
  BtnAjouterChamps->OnClick = [this](TObject* s) { BtnAjouterChampsClick(s); };
  BtnSupprimerChamps->OnClick = [this](TObject* s) { BtnSupprimerChampsClick(s); };
  BtnTous->OnClick = [this](TObject* s) { BtnTousClick(s); };
  BtnAucun->OnClick = [this](TObject* s) { BtnAucunClick(s); };
  BtnUp->OnClick = [this](TObject* s) { BtnUpClick(s); };
  BtnDown->OnClick = [this](TObject* s) { BtnDownClick(s); };
  BtnSaveFormat->OnClick = [this](TObject* s) { BtnSaveFormatClick(s); };
  BtnLoadFormat->OnClick = [this](TObject* s) { BtnLoadFormatClick(s); };
  BtnExporter->OnClick = [this](TObject* s) { BtnExporterClick(s); };
  // `Etat` reports here each time the format becomes modified or unmodified, which keeps the save
  // button right whichever handler caused it.
  Etat.SurFormatModifie = [this](bool m) { AppliquerFormatModifie(m); };
}

TFicheExport::~TFicheExport() {
  // The list of kinds is reached through `Etat` but is not created by this form, so the files it
  // remembers are dropped explicitly, as is the table left by the last preview.
  Etat.Liste().OublierFichiers();
  LibererTableApercuExport();
}

// To be called once after construction and before the form is shown. It loads the state, selects
// the kind matching the current display and makes the first preview.
void TFicheExport::InitialiserExport() {
  Etat.Initialiser();
  LabelNomFichierFormat->SetCaption(FileNameToAnsi(Etat.NomFormat()));
  const int rang = Etat.Liste().RangDonnee(Sens, DonneeDeAffichageCourant());
  // A negative rank means that the displayed kind cannot be exported; the first kind offered is
  // taken instead.
  CBTypeDonnees->SetItemIndex(rang >= 0 ? rang : 0);
  CBTypeDonneesOnChange(CBTypeDonnees);
  // Applying the kind may have brought in presets and flagged the format as modified. The user has
  // changed nothing yet, so the flag is lowered after that step.
  Etat.SignalerParametresModifies(false);
  // Previsualiser does nothing while this flag is up. Lowering it here makes opening the screen
  // cost one preview run and not one per step.
  chargement_ = false;
  Previsualiser();
}

// A kind is adopted only if `Etat` accepts it. When it refuses, the combo goes back to the last
// accepted rank, after a message if a reason was given. The lists and the preview are refreshed in
// both cases.
void TFicheExport::CBTypeDonneesOnChange(TObject*) {
  const std::vector<TDonneeImportExport*> offertes = Etat.Liste().DonneesOffertes(Sens);
  const Integer rang = CBTypeDonnees->ItemIndex();
  std::string information;
  if (rang >= 0 && rang < Integer(offertes.size()) && Etat.ChoisirDonnee(offertes[rang]->Identifiant, information)) {
    // Remembered only after acceptance, so this rank can always serve to undo a later refusal.
    rangDonnee_ = rang;
    MettreAJourFormatExport();
  } else {
    if (!information.empty()) AfficherMessage(true, TraduireCle(information), "", GMS_Information, BMS_Ok);
    CBTypeDonnees->SetItemIndex(rangDonnee_);
  }
  ActualiserListes();
  Previsualiser();
}

// Brings the whole format area in line with the settings: presets first, then the view computed
// from the result, then the controls, and last the layout, which depends on the boxes now visible.
void TFicheExport::MettreAJourFormatExport() {
  TListeDonneesImportExportZV& l = Etat.Liste();
  const auto avant = Reglages(l);
  Etat.AppliquerPresetsCapValley();
  // Only a real difference marks the format as modified: presets that turn the header on do so if
  // it was off, and change nothing if it was already on.
  if (Reglages(l) != avant) Etat.SignalerParametresModifies(true);
  AfficherReglagesExport(l, Etat.Donnee(), Etat.PresetsCapValley(), Vue);
  // Before the separators' buttons change: the entry's change reads them.
  if (!Vue.TexteAutre.empty()) EditAutre->SetText(Vue.TexteAutre);
  controles_.Appliquer(Vue);
  DisposerOptions();
  MettreAJourBoutons();
}

void TFicheExport::MettreAJourOptions() {
  OptionsExport(Etat.Liste(), Etat.Donnee(), Vue);
  controles_.Appliquer(Vue);
  DisposerOptions();
}

void TFicheExport::DisposerOptions() {
  // Two columns of the visible boxes, each 2 pixels under the previous one.
  Integer gauche = 490, droite = 490;
  // Hidden boxes take no room. With boxes 17 high, the first visible one is at 490 and the second
  // at 509, whichever ones they are.
  for (TQSSkinCheckBox* b : {CBChampsPremiereLigne, CBDureeEnDecimales, CBNomsCompletsParties, CheckBoxExportCapValley,
                             CBExporterToutesFamilles})
    if (b->Visible()) {
      b->SetTop(gauche);
      gauche += b->Height() + 2;
    }
  for (TQSSkinCheckBox* b : {CBCoursDeployes, CBDetaillerParSeances, CBExtraireLesDiplomes})
    if (b->Visible()) {
      // The table gives these boxes the left column's position, so their left edge and width are
      // set along with the top.
      b->SetBounds(420, droite, 390, b->Height());
      droite += b->Height() + 2;
    }
  // These three stay side by side on one row under the right column: at 494 when that column is
  // empty, at 532 under two boxes 17 high.
  for (TQSSkinCheckBox* b : {CBNomsProfsAvecCivilite, CBNomsProfsAvecNom, CBNomsProfsAvecPrenom}) b->SetTop(droite + 4);
}

void TFicheExport::AppliquerFormatModifie(bool modifie) {
  // A view of the button alone: the screen's view may lag behind settings
  // just loaded.
  TVueEcranExport vue;
  FormatModifieExport(modifie, vue);
  controles_.Appliquer(vue);
}

// The counts come from the list controls and not from `Etat`, so this has to run after the row
// counts and selections have been updated. A first chosen row of 0 means that nothing is selected
// on the export side.
void TFicheExport::MettreAJourBoutons() {
  const Integer choisis = ListChampsAExporter->NombreLignesSelectionnees();
  const TListesExport listes{.Disponibles = NombreLignes(ListChampsDisponibles),
                             .ChoisisDisponibles = ListChampsDisponibles->NombreLignesSelectionnees(),
                             .AExporter = NombreLignes(ListChampsAExporter),
                             .ChoisisAExporter = choisis,
                             .PremiereChoisie = choisis > 0 ? ListChampsAExporter->LigneSelectionnee(1) : 0};
  BoutonsExport(listes, Etat.FamilleExportee(), Etat.Liste(), Vue);
  controles_.Appliquer(Vue);
  // Made by the list, not by a line.
  BtnUp->SetEnabled(Vue.BtnUp.Actif);
  BtnDown->SetEnabled(Vue.BtnDown.Actif);
}

void TFicheExport::CaseCliquee(TEtatControle& k, bool coche) {
  // The rules return true when they have handled the box themselves. The one left over is
  // recognised by the address of its state in `Vue`, because it can change the whole format and
  // needs its own handler.
  if (CliquerCaseExport(Etat.Liste(), Vue, k, coche)) {
    controles_.Appliquer(Vue);
    OptionChangee();
  } else if (&k == &Vue.CheckBoxExportCapValley) {
    CheckBoxExportCapValleyClick(CheckBoxExportCapValley);
  }
}

// Aligns both lists with `Etat` after fields have moved. Selections are lost, so a caller that
// wants a row to stay selected must choose it again afterwards.
void TFicheExport::ActualiserListes() {
  // Clearing the selections must not run SelectionChangee halfway, while the row counts are still
  // the old ones; the buttons are updated once at the end.
  selectionEnCours_ = true;
  for (TQSSkinListe* l : {ListChampsDisponibles, ListChampsAExporter}) l->ViderSelection();
  ListChampsDisponibles->ActualiserNombreLignes(Etat.NombreDisponibles(), 0, 0);
  ListChampsAExporter->ActualiserNombreLignes(Etat.NombreAExporter(), 0, 0);
  for (TQSSkinListe* l : {ListChampsDisponibles, ListChampsAExporter}) l->Invalidate();
  selectionEnCours_ = false;
  MettreAJourBoutons();
}

// Rebuilds the preview by running the real export towards a memory output, so that what is shown
// follows the same settings as the file.
void TFicheExport::Previsualiser() {
  if (chargement_) return;
  apercu_.clear();
  // The old lines are removed before the test below, so that a kind with no field to export leaves
  // an empty preview and not the previous one.
  AffListe->ActualiserNombreLignes(0, 0, 0);
  AffListe->Invalidate();
  if (Etat.Donnee() < 0 || Etat.NombreAExporter() == 0) return;
  const TListeDonneesImportExportZV& l = Etat.Liste();
  TExecutionExport run(Etat.Donnee());
  run.Format.DBase = l.Type == FormatExportDBase;
  // A separator is given for the separated type alone: code 59 becomes ";". An empty string
  // selects fixed-width columns, and is ignored as a separator by the other types.
  run.Format.Separateur = l.Type == FormatExportSepare && l.Separateur ? std::string(1, char(l.Separateur)) : "";
  run.Format.AvecEntete = l.AvecEntete;
  // The type is saved and put back around the run, so whatever the run leaves in the shared list,
  // the settings keep agreeing with the radio buttons.
  const std::uint8_t type = l.Type;
  // A limit of 0 means all lines, as for the real file; otherwise the run stops at LignesApercu,
  // which keeps the refresh after each click short.
  run.Exporter(SortieApercu, CBToutVisualiser->Checked() ? 0 : LignesApercu);
  Etat.Liste().Type = type;
  apercu_ = LignesApercuExport();
  AffListe->ActualiserNombreLignes(Integer(apercu_.size()), 0, 0);
  AffListe->Invalidate();
}

void TFicheExport::OptionChangee() {
  // For a change that comes from the user; changes made by loading go through Previsualiser alone
  // and do not mark the format.
  Etat.SignalerParametresModifies(true);
  Previsualiser();
}

namespace {

// The first selected row (from 1), 0 when none.
Integer PremiereLigneChoisie(TQSSkinListe* l) {
  const std::vector<Integer> lignes = TFicheExport::LignesChoisies(l);
  return lignes.empty() ? 0 : lignes.front();
}

// The row made the only selected one, shown.
void Choisir(TQSSkinListe* l, Integer ligne) {
  // The export list allows several selected rows, so the previous ones are cleared before the new
  // one is added.
  l->ViderSelection();
  l->SelectionnerLigne(ligne);
  l->MontrerSelection();
  l->Invalidate();
}

}  // namespace

void TFicheExport::BtnAjouterChampsClick(TObject*) {
  const Integer ligne = PremiereLigneChoisie(ListChampsDisponibles);
  if (ligne == 0) return;
  // The result is the position the field took in the export list, from 1; it is selected there
  // only if it is above 0.
  const int colonne = Etat.Ajouter(ligne);
  ActualiserListes();
  if (colonne > 0) Choisir(ListChampsAExporter, colonne);
  // ActualiserListes computed the buttons with no row selected; they are computed again now that
  // the added field is chosen.
  MettreAJourBoutons();
  Previsualiser();
}

void TFicheExport::BtnSupprimerChampsClick(TObject*) {
  const Integer colonne = PremiereLigneChoisie(ListChampsAExporter);
  if (colonne == 0) return;
  // No row is chosen again after a removal, so a second click on the button has no effect until
  // the user selects another field.
  Etat.Retirer(colonne);
  ActualiserListes();
  Previsualiser();
}

void TFicheExport::BtnTousClick(TObject*) {
  Etat.Tous();
  ActualiserListes();
  Previsualiser();
}

void TFicheExport::BtnAucunClick(TObject*) {
  Etat.Aucun();
  ActualiserListes();
  Previsualiser();
}

void TFicheExport::BtnUpClick(TObject*) {
  const Integer colonne = PremiereLigneChoisie(ListChampsAExporter);
  if (colonne == 0) return;
  // Monter returns the field's position after the move. ActualiserListes drops the selection, so
  // the field is chosen again at that position and repeated clicks keep moving the same one.
  const int nouvelle = Etat.Monter(colonne);
  ActualiserListes();
  Choisir(ListChampsAExporter, nouvelle);
  MettreAJourBoutons();
  Previsualiser();
}

void TFicheExport::BtnDownClick(TObject*) {
  const Integer colonne = PremiereLigneChoisie(ListChampsAExporter);
  if (colonne == 0) return;
  // Same sequence as BtnUpClick: the returned position, not the old one, is selected after the
  // refresh.
  const int nouvelle = Etat.Descendre(colonne);
  ActualiserListes();
  Choisir(ListChampsAExporter, nouvelle);
  MettreAJourBoutons();
  Previsualiser();
}

void TFicheExport::ChoixExportClick(TObject* sender) {
  auto* bouton = dynamic_cast<TComponent*>(sender);
  // Clicking the type already in force must not reset anything or mark the format as modified; the
  // Tag holds the type, as set in PreparerFormats.
  if (!bouton || bouton->Tag == Etat.Liste().Type) return;
  Etat.ChoisirType(std::uint8_t(bouton->Tag));
  ChoisirTypeExport(Etat.Liste(), Etat.Donnee(), Vue);
  controles_.Appliquer(Vue);
  // The type can show or hide option boxes, so they are laid out again once the view has been
  // applied.
  DisposerOptions();
  Previsualiser();
}

void TFicheExport::ChoixSeparateurClick(TObject* sender) {
  auto* bouton = dynamic_cast<TComponent*>(sender);
  if (!bouton) return;
  std::uint8_t code = std::uint8_t(bouton->Tag);
  // A Tag of 0 asks for the typed character: "|" gives 124, and only the first character counts.
  // With an empty entry the code stays 0, which BtnExporterClick refuses for a separated file.
  if (code == 0 && !EditAutre->Text().empty()) code = std::uint8_t(EditAutre->Text()[0]);
  Etat.ChoisirSeparateur(code);
  // Looks for the state bound to the clicked button, so the view marks the same separator. A
  // change in EditAutre passes RBSeparateurAutre as sender for this to work.
  for (const TEtatControle* k : {&Vue.RBSeparateurTabulation, &Vue.RBSeparateurEspace, &Vue.RBSeparateurVirgule,
                                 &Vue.RBSeparateurPointVirgule, &Vue.RBSeparateurAutre})
    if (controles_.ControleLie(Vue, *k) == sender) ChoisirSeparateurExport(Vue, *k);
  Previsualiser();
}

void TFicheExport::CheckBoxExportCapValleyClick(TObject*) {
  TListeDonneesImportExportZV& l = Etat.Liste();
  // The setting is compared with the box first, so that the format is marked and recomputed on a
  // real change alone.
  if (CheckBoxExportCapValley->Checked() != l.ExportCapValley) {
    Etat.SignalerParametresModifies(true);
    // Stored before the format is updated, so that MettreAJourFormatExport works from the new
    // value.
    l.ExportCapValley = CheckBoxExportCapValley->Checked();
    MettreAJourFormatExport();
  }
  if (l.ExportCapValley) {
    Etat.PreparerExportCapValley();
    // Preparing this export may change which fields are placed, so the two lists are read again
    // before the preview.
    ActualiserListes();
  }
  Previsualiser();
}

namespace {

// The dialog's answer with its folder (a bare name is in the starting one).
std::string NomChoisi(const TOpenDialog& d) {
  // Plain concatenation is enough because the callers take the starting folder from
  // ExtractFilePath, which keeps the final separator.
  return ExtractFilePath(d.FileName).empty() ? d.InitialDir + d.FileName : d.FileName;
}

std::string FiltreFormats() {
  // Caption and pattern are separated by "|", as file dialogs expect: the label followed by
  // "(*.FEX)", then "*.FEX".
  return Format("%s (*.%s)|*.%s", {TraduireCle("EcrExportLabelFormatExport"), std::string("FEX"), std::string("FEX")});
}

}  // namespace

void TFicheExport::BtnSaveFormatClick(TObject*) {
  TSaveDialog dialogue(this);
  dialogue.FileName = Etat.NomFormat();
  dialogue.InitialDir = ExtractFilePath(Etat.FichierFormatExport);
  dialogue.Filter = FiltreFormats();
  dialogue.DefaultExt = "FEX";
  if (!dialogue.Execute() || dialogue.FileName.empty()) return;
  const std::string fichier = WithDefaultExt(NomChoisi(dialogue), "FEX");
  // Saving under the current format's name is taken as an update and asks nothing. Names are
  // compared without extension or case, so "notes.fex" matches the format "Notes"; another name
  // asks only if the file exists.
  if (UpperCase(ChangeFileExt(ExtractFileName(fichier), "")) != UpperCase(Etat.NomFormat()) && FileExists(fichier) &&
      AfficherMessage(true, TraduireCle("SupConstVoulez-vous_vraiment_remplacer_ce_fichie6"), "", GMS_Confirmation,
                      BMS_Oui | BMS_Non) != RM_Oui)
    return;
  // On failure the message names the file and the label keeps showing the previous format.
  if (!Etat.EnregistrerFormat(fichier)) {
    AfficherMessage(true, TraduireCleFormat("EcrExportFormatNonEnregistre_S", {FileNameToAnsi(fichier)}), "", GMS_Alerte, BMS_Ok);
    return;
  }
  LabelNomFichierFormat->SetCaption(FileNameToAnsi(Etat.NomFormat()));
}

void TFicheExport::BtnLoadFormatClick(TObject*) {
  TOpenDialog dialogue(this);
  dialogue.FileName = Etat.NomFormat();
  dialogue.InitialDir = ExtractFilePath(Etat.FichierFormatExport);
  dialogue.Filter = FiltreFormats();
  dialogue.DefaultExt = "FEX";
  if (!dialogue.Execute() || dialogue.FileName.empty()) return;
  // The loaded settings are shown in dependency order: format area, field lists, then preview.
  Etat.ChargerFormat(NomChoisi(dialogue));
  LabelNomFichierFormat->SetCaption(FileNameToAnsi(Etat.NomFormat()));
  MettreAJourFormatExport();
  ActualiserListes();
  // Has to come after MettreAJourFormatExport, whose presets may raise the flag: a format just
  // loaded counts as unmodified.
  Etat.SignalerParametresModifies(false);
  Previsualiser();
}

// Returns true only if the file was written; an incomplete setting, a cancelled dialog or a failed
// run gives false and leaves the form open.
bool TFicheExport::BtnExporterClick(TObject*) {
  const TListeDonneesImportExportZV& l = Etat.Liste();
  const bool dbase = l.Type == FormatExportDBase;
  if (l.Type == FormatExportSepare && l.Separateur == 0) {
    // "Autre :" with nothing typed would write fixed-width columns.
    AfficherMessage(true, TraduireCle("EcrExporSeparateurAutreVide"), "", GMS_Information, BMS_Ok);
    if (EditAutre->CanFocus()) EditAutre->SetFocus();
    return false;
  }
  if (Etat.NombreAExporter() == 0) {
    // Nothing would be written: said before a file is chosen.
    AfficherMessage(true, TraduireCle("EcrExportAucunChampPlace"), "", GMS_Information, BMS_Ok);
    return false;
  }
  TSaveDialog dialogue(this);
  dialogue.FileName = ExtractFileName(Etat.FichierExportCourant);
  dialogue.InitialDir = ExtractFilePath(Etat.FichierExportCourant);
  dialogue.Filter = dbase ? TraduireCle("EcrExporFiltreDBase") + "|*.DBF|" + TraduireCle("EcrExporFiltreTousFichiers") + "|*.*"
                          : TraduireCle("EcrExporFiltreTexte") + "|*.TXT|" + TraduireCle("EcrExporFiltreTousFichiers") + "|*.*";
  dialogue.DefaultExt = dbase ? "DBF" : "TXT";
  if (!dialogue.Execute() || dialogue.FileName.empty()) return false;
  // The final name is settled first, then kept both in the state and in the session store, so the
  // next export starts from the same folder and name.
  Etat.FichierExportCourant = NomFichierExportChoisi(NomChoisi(dialogue), dbase);
  EcrireFichierSession("Fichier Export", Etat.FichierExportCourant);
  TExecutionExport run(Etat.Donnee());
  run.Format.DBase = dbase;
  run.Format.Separateur = l.Type == FormatExportSepare && l.Separateur ? std::string(1, char(l.Separateur)) : "";
  run.Format.AvecEntete = l.AvecEntete;
  run.NomFichier = Etat.FichierExportCourant;
  // As in Previsualiser, the type is restored after the run, here before the form may close, since
  // the list is not this form's own.
  const std::uint8_t type = l.Type;
  const bool ecrit = run.Exporter(SortieFichier, 0);
  Etat.Liste().Type = type;
  // Closing depends on success, so after a failure the user can correct the settings and try
  // again. A result of mrOk also lets FormHide offer to save a modified format.
  if (ecrit && CheckBoxFermerExport->Checked()) SetModalResult(mrOk);
  return ecrit;
}

void TFicheExport::FormHide() {
  // The question is the last condition, so it appears only if confirmations are enabled, the form
  // was not cancelled and the format has unsaved changes.
  if (Preferences() && Preferences()->Valeurs().AfficherMessagesConfirmation && ModalResult() != mrCancel &&
      Etat.FormatModifie() &&
      AfficherMessage(true, TraduireCle("EcrExporConfirmerEnregistrementFormatExport"), "", GMS_Confirmation,
                      BMS_Oui | BMS_Non) == RM_Oui)
    BtnSaveFormatClick(BtnSaveFormat);
}

void OuvrirFicheExport() {
  auto* brut = NewForm<TFicheExport>(Application);
  // The form is released through Free and not by a plain delete, and the smart pointer makes sure
  // of it even if an exception leaves this function.
  const std::unique_ptr<TFicheExport, void (*)(TFicheExport*)> fiche(brut, [](TFicheExport* f) { f->Free(); });
  fiche->InitialiserExport();
  fiche->ShowModal();
  // Called after the modal loop has ended, when the result is known, and before the form is freed,
  // since saving the format still needs it.
  fiche->FormHide();
}
