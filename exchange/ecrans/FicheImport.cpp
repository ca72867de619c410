/*
 * Runs the import screen, from building its controls to launching the import. The constructor
 * creates the controls from two description tables and ties them to a view that the import rules
 * write. The handlers change the settings held by the shared list, mark the format as modified
 * where needed and mostly end by redoing the preview. OuvrirFicheImport sets the call order: the
 * source is set first, QueryFormShow then prepares the data and may refuse the showing, and
 * FormHide runs after the modal loop. The clicked column, the modified flag and the update flag
 * are what the handlers share between events.
 */
#include "exchange/ecrans/FicheImport.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <utility>

#include "application/NomFichierComplet.h"
#include "application/Registre.h"
#include "exchange/ecrans/ApercuFicheImport.h"
#include "data/resources/EcransHooks.h"
#include "viewmodel/lists/LiensParties.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "exchange/catalogue/CatalogueDonnees.h"
#include "exchange/files/EcrivainsExport.h"
#include "exchange/files/FichiersTexte.h"
#include "exchange/import/ApercuImport.h"
#include "exchange/import/ControlesImport.h"
#include "exchange/import/EcranImport.h"
#include "exchange/import/VueEcranImport.h"
#include "exchange/import/ExecutionImport.h"
#include "framework/Traduction.h"
#include "platform/CodePages.h"
#include "platform/SysUtils.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/Menus.h"
#include "platform/qt/StdCtrls.h"
#include "ui/controls/VclDialogue.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/common/HotesAffichage.h"

namespace {

// Passed to the shared list so that its kinds and format files are those of the import direction.
constexpr std::uint8_t Sens = GIE_Import;
// The client size, from which the bottom row is placed: the last button starts at 682 - 104 = 578
// and is 96 wide, so it ends at 674, 8 pixels from the right edge.
constexpr Integer LargeurFicheImport = 682, HauteurFicheImport = 539;

// The file's place, the kind, the separator, the saved formats and the
// first line's option, the import mode, the preview's title; the preview,
// made by its own function, comes between these and the buttons.
const TDescriptionControle kControles[] = {
    {.Genre = kPanneau, .Nom = SansNom(Q_LIE_MEMBRE(TVueEcranImport, TFicheImport, PanelLocalisationFichierImport)),
     .X = 8, .Y = 8, .L = 666, .H = 46, .Option = 3},
    {.Genre = kLibelle, .Nom = SansNom("LabelSource"), .Parent = "PanelLocalisationFichierImport", .X = 4, .Y = 4,
     .L = 300, .H = 15, .Legende = Q_CLE_TRADUCTION("EcrImportSource")},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheImport, LabelNomFichier)),
     .Parent = "PanelLocalisationFichierImport", .X = 4, .Y = 24, .L = 560, .H = 15},
    {.Genre = kBouton, .Nom = SansNom(Q_MEMBRE(TFicheImport, BtnChangerSource)),
     .Parent = "PanelLocalisationFichierImport", .X = 576, .Y = 18, .L = 86, .H = 24,
     .Legende = Q_CLE_TRADUCTION("EcrImportParcourir")},
    {.Genre = kLibelle, .Nom = SansNom("LabelChoixDonnees"), .X = 12, .Y = 62, .L = 300, .H = 15,
     .Legende = Q_CLE_TRADUCTION("EcrImportChoixDonnees")},
    {.Genre = kCombo, .Nom = SansNom(Q_MEMBRE(TFicheImport, CBChoixDonnees)), .X = 12, .Y = 80, .L = 260, .H = 21},
    {.Genre = kLibelle, .Nom = SansNom("LabelTypeImport"), .X = 290, .Y = 62, .L = 180, .H = 15,
     .Legende = Q_CLE_TRADUCTION("EcrImportSelectionTypeImport")},
    {.Genre = kRadio, .Nom = SansNom(Q_LIE_MEMBRE(TVueEcranImport, TFicheImport, SelTab)), .X = 290, .Y = 80, .L = 130,
     .H = 17,
     .Legende = Q_CLE_TRADUCTION("SupConstTabulation1"), .Option = 1},
    {.Genre = kRadio, .Nom = SansNom(Q_LIE_MEMBRE(TVueEcranImport, TFicheImport, SelEspace)), .X = 290, .Y = 99,
     .L = 130, .H = 17,
     .Legende = Q_CLE_TRADUCTION("SupConstEspace1"), .Option = 1},
    {.Genre = kRadio, .Nom = SansNom(Q_LIE_MEMBRE(TVueEcranImport, TFicheImport, SelVirgule)), .X = 290, .Y = 118,
     .L = 130, .H = 17,
     .Legende = Q_CLE_TRADUCTION("SupConstVirgule1"), .Option = 1},
    {.Genre = kRadio, .Nom = SansNom(Q_LIE_MEMBRE(TVueEcranImport, TFicheImport, SelPointVirgule)), .X = 290, .Y = 137,
     .L = 130, .H = 17,
     .Legende = Q_CLE_TRADUCTION("EcrImportPointVirgule"), .Option = 1},
    {.Genre = kRadio, .Nom = SansNom(Q_LIE_MEMBRE(TVueEcranImport, TFicheImport, SelAutre)), .X = 290, .Y = 156,
     .L = 130, .H = 17,
     .Legende = Q_CLE_TRADUCTION("SupConstAutre1"), .Texte = " :", .Option = 1},
    {.Genre = kSaisieSkin, .Nom = SansNom(Q_LIE_MEMBRE(TVueEcranImport, TFicheImport, EditAutre)), .X = 424, .Y = 154,
     .L = 30, .H = 21, .Option = 1},
    {.Genre = kLibelle, .Nom = SansNom("LabelFormats"), .X = 470, .Y = 62, .L = 200, .H = 15,
     .Legende = Q_CLE_TRADUCTION("SupConstGestion_des_formats3")},
    {.Genre = kLibelle, .Nom = SansNom("LabelTitreFormat"), .X = 470, .Y = 82, .L = 70, .H = 15,
     .Legende = Q_CLE_TRADUCTION("SupConstNom_du_format3"), .Texte = " : "},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheImport, LabelNomFormat)), .X = 544, .Y = 82, .L = 130, .H = 15,
     .Texte = "Defaut"},
    {.Genre = kBouton, .Nom = SansNom(Q_MEMBRE(TFicheImport, BtnLoadFormat)), .X = 470, .Y = 104, .L = 90, .H = 24,
     .Legende = Q_CLE_TRADUCTION("SupConstCharger1")},
    {.Genre = kBouton, .Nom = SansNom(Q_LIE_MEMBRE(TVueEcranImport, TFicheImport, BtnSaveFormat)), .X = 570, .Y = 104, .L = 90, .H = 24,
     .Legende = Q_CLE_TRADUCTION("SupConstEnregistrer1")},
    {.Genre = kCase, .Nom = SansNom(Q_LIE_MEMBRE(TVueEcranImport, TFicheImport, ChampsPremiereLigne)), .X = 470,
     .Y = 140, .L = 200, .H = 17, .Legende = Q_CLE_TRADUCTION("EcrImportChampsLigneUn")},
    {.Genre = kPanneau, .Nom = SansNom(Q_LIE_MEMBRE(TVueEcranImport, TFicheImport, PanelModeImportation)), .X = 8,
     .Y = 180, .L = 666, .H = 70, .Option = 3},
    {.Genre = kLibelle, .Nom = SansNom("LabelMethodeImport"), .Parent = "PanelModeImportation", .X = 4, .L = 400,
     .H = 15, .Legende = Q_CLE_TRADUCTION("EcrImportMethodeImport")},
    {.Genre = kRadio, .Nom = SansNom(Q_LIE_MEMBRE(TVueEcranImport, TFicheImport, RBAjouterDonnees)),
     .Parent = "PanelModeImportation",
     .X = 12, .Y = 18, .L = 640, .H = 17,
     .Legende = Q_CLE_TRADUCTION("SupConstAjouter_les_liens_importés_aux_liens_exi8"), .Option = 2},
    {.Genre = kRadio, .Nom = SansNom(Q_LIE_MEMBRE(TVueEcranImport, TFicheImport, RBRemplacerPartiellementDonnees)),
     .Parent = "PanelModeImportation", .X = 12, .Y = 35, .L = 640, .H = 17,
     .Legende = Q_CLE_TRADUCTION("SupConstRemplacer_les_liens_des_diplômes_rencont7"), .Option = 2},
    {.Genre = kRadio, .Nom = SansNom(Q_LIE_MEMBRE(TVueEcranImport, TFicheImport, RBRemplacerTotalementDonnees)),
     .Parent = "PanelModeImportation", .X = 12, .Y = 52, .L = 640, .H = 17,
     .Legende = Q_CLE_TRADUCTION("SupConstRemplacer_tous_les_liens_par_les_liens_i8"), .Option = 2},
    {.Genre = kLibelle, .Nom = SansNom("LabelVisualisation"), .X = 12, .Y = 254, .L = 400, .H = 15,
     .Legende = Q_CLE_TRADUCTION("EcrImportVisualisation")},
    {.Genre = kCase, .Nom = SansNom(Q_LIE_MEMBRE(TVueEcranImport, TFicheImport, CBToutVisualiser)), .X = 470, .Y = 254,
     .L = 200, .H = 17, .Legende = Q_CLE_TRADUCTION("EcrImportVoir")},
};
// The bottom row starts at 539 - 38 = 501, below the preview, which stops at 484. It is built by a
// second call to Construire, after the preview exists.
const TDescriptionControle kBoutons[] = {
    {.Genre = kCase, .Nom = SansNom(Q_MEMBRE(TFicheImport, CheckBoxFermerImport)), .X = 12,
     .Y = HauteurFicheImport - 34, .L = 360, .H = 17, .Legende = Q_CLE_TRADUCTION("EcrImportFermerImport")},
    {.Genre = kBouton, .Nom = SansNom(Q_MEMBRE(TFicheImport, BtnImporter)), .X = LargeurFicheImport - 204,
     .Y = HauteurFicheImport - 38, .L = 96, .H = 26, .Legende = Q_CLE_TRADUCTION("EcrImportImporter")},
    {.Genre = kBouton, .Nom = SansNom(Q_MEMBRE(TFicheImport, BtnFermer)), .X = LargeurFicheImport - 104,
     .Y = HauteurFicheImport - 38, .L = 96, .H = 26, .Legende = Q_CLE_TRADUCTION("SupConstFermer")},
};

// May be null, so the callers test it before reading or storing a preference.
TParametresUtilisateur* PreferencesImport() { return ParametresUtilisateur(); }

// The dialog's answer with its folder (a bare name is in the starting one).
std::string NomDuDialogue(const TOpenDialog& d) {
  // Plain concatenation is enough because InitialDir comes from ExtractFilePath, which keeps the
  // final separator: "C:\Donnees\" and "notes.txt" give "C:\Donnees\notes.txt".
  return ExtractFilePath(d.FileName).empty() ? d.InitialDir + d.FileName : d.FileName;
}

// The widest of the source's first lines (all of them when `limite` is 0),
// in cells, and the number of lines read.
struct TEtendueSource {
  // Lignes counts the lines that hold text; blank ones are left out.
  int Largeur = 0;
  std::uint32_t Lignes = 0;
};
// Measures the source by itself, before any check runs, so that the preview can be sized. Source 1
// is the clipboard and any other value reads the file `nom`. A file that cannot be opened gives an
// empty text, hence a width and a line count of 0.
TEtendueSource EtendueSource(std::uint8_t source, const std::string& nom, std::uint8_t separateur, std::size_t limite) {
  std::string texte;
  if (source == 1) {
    texte = TextePressePapiersHook();
  } else {
    // Binary mode leaves the line ends as they are in the file; the carriage return is removed
    // line by line below.
    std::ifstream f(nom, std::ios::binary);
    texte.assign(std::istreambuf_iterator<char>(f), {});
  }
  // Read as the import reads it (a separator may lie beyond ASCII).
  texte = UserTextToAnsi(texte);
  // Code 0 stands for no separator and must give an empty string, not a string holding one zero
  // byte.
  const std::string sep = separateur ? std::string(1, char(separateur)) : std::string();
  TEtendueSource e;
  std::size_t debut = 0, lues = 0;
  // One line more than the limit is read, which leaves room for a heading line: with 30, up to 31
  // lines. Blank lines use up this allowance too, so 31 lines with 2 blank ones give a count of
  // 29.
  while (debut < texte.size() && (limite == 0 || lues < limite + 1)) {
    std::size_t fin = texte.find('\n', debut);
    // The last line may have no line end; it then runs to the end of the text, and `debut` passes
    // the size and stops the loop.
    if (fin == std::string::npos) fin = texte.size();
    std::string ligne = texte.substr(debut, fin - debut);
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    if (!ligne.empty()) {
      e.Largeur = std::max(e.Largeur, int(TOWKFichierImport::Cellules(ligne, sep).size()));
      ++e.Lignes;
    }
    ++lues;
    debut = fin + 1;
  }
  return e;
}

// A saved format's name as the screen shows it: its file's name, as text,
// without the extension.
std::string NomFormatMontre(const std::string& fichier) {
  return FileNameToAnsi(ChangeFileExt(ExtractFileName(fichier), ""));
}

// The filter shared by the load and save dialogs; it ends in "(*.FIM)|*.FIM" after the translated
// label.
std::string FiltreFormatsImport() {
  return Format("%s (*.%s)|*.%s", {TraduireCle("EcrExportLabelFormatImport"), std::string("FIM"), std::string("FIM")});
}

}  // namespace

// Order matters here: the list is prepared before its kinds and fields are read, and the controls
// must exist before their handlers are attached.
TFicheImport::TFicheImport(TComponent* owner) : TQSSkinFormArrondie(owner) {
  SetPosition(poMainFormCenter);
  SetClientWidth(LargeurFicheImport);
  SetClientHeight(HauteurFicheImport);
  SetCaption(TraduireCle("EcrImportTitre"));
  Font()->SetName("Arial");
  PreparerDonneesImport(Liste());

  // A bound box clicked: the settings and the view written by the rules.
  controles_.SurCase = [this](TQSSkinCheckBox* c, const TLienVue& lien) {
    // The click handler keeps this pointer into Vue, so the view must stay at the same address as
    // long as the box can be clicked.
    TEtatControle* k = lien.Dans(Vue);
    if (!k) return;
    c->OnClick = [this, c, k](TObject*) {
      // Only a true answer from the rule marks the format as modified, but the preview is redone
      // in both cases.
      if (CliquerCaseImport(Liste(), Vue, *k, c->Checked())) SignalerParametresModifies(true);
      PrevisualiserFichierImport();
    };
  };
  controles_.Construire(kControles);
  // The entries follow the order of DonneesOffertes, and ImportChoisi turns the index back into a
  // kind by that same order. Sorting or filtering the box would select the wrong kind.
  for (TDonneeImportExport* d : Liste().DonneesOffertes(Sens)) CBChoixDonnees->Items()->Add(d->Libelle);
  // Each button's Tag is the character code of its separator: 9 tab, 32 space, 44 comma, 59
  // semicolon. The 0 of SelAutre tells ChoixSeparateurClick to take the character from EditAutre.
  for (auto [bouton, code] : {std::pair{SelTab, 9}, std::pair{SelEspace, 32}, std::pair{SelVirgule, 44},
                              std::pair{SelPointVirgule, 59}, std::pair{SelAutre, 0}}) {
    bouton->Tag = code;
    bouton->OnClick = [this](TObject* o) { ChoixSeparateurClick(o); };
  }
  // Text put in the entry counts only while SelAutre is checked; otherwise it would replace the
  // separator chosen with another button.
  EditAutre->OnChange = [this](TObject*) {
    if (SelAutre->Checked()) ChoixSeparateurClick(SelAutre);
  };
  // Called directly because SignalerParametresModifies does nothing when the flag does not change,
  // whereas the button needs its first state in any case.
  AppliquerFormatModifie(false);
  // Sized by their captions: side by side from the column's left edge.
  BtnLoadFormat->SetLeft(470);
  BtnSaveFormat->SetLeft(BtnLoadFormat->Left() + BtnLoadFormat->Width() + 6);
  int mode = 0;
  for (TQSSkinRadioButton* bouton :
       {RBAjouterDonnees, RBRemplacerPartiellementDonnees, RBRemplacerTotalementDonnees}) {
    bouton->Tag = mode + 1;
    // The handler uses the captured mode, 0 to 2 in the order of the list above, while the Tag
    // holds the same mode plus one.
    bouton->OnClick = [this, mode](TObject*) {
      ChoisirModeImport(Liste(), Vue, mode);
      SignalerParametresModifies(true);
    };
    ++mode;
  }
  AffListe = CreerApercuImport(
      this, TRect{12, 274, LargeurFicheImport - 12, 484}, [this](int colonne) { TitreColonneClique(colonne); },
      [this](int colonne) { TitreColonnePresse(colonne); }, [this] { ColonneRedimensionnee(); });
  PopupChoixColonne = new TPopupMenu(this);

  controles_.Construire(kBoutons);
  // The saved value is put in the box before the storing handler is attached, so showing the
  // preference never writes it back.
  if (PreferencesImport())
    CheckBoxFermerImport->SetCheckedSansNotification(PreferencesImport()->Valeurs().FermerFenetreImportExport);
  CheckBoxFermerImport->OnClick = [this](TObject*) {
    if (PreferencesImport()) PreferencesImport()->ModifierFermerFenetreImportExport(CheckBoxFermerImport->Checked());
  };
  BtnFermer->Cancel = true;
  // Closing with this button, or with Escape through Cancel, gives mrOk and not mrCancel, so
  // FormHide can still offer to save a modified format.
  BtnFermer->ModalResult = mrOk;

  // The column menu: "not imported", a line, then the fields of every kind.
  auto* aucun = new TMenuItem(PopupChoixColonne);
  aucun->Caption = TraduireCle("SupImportExportChampIgnore");
  aucun->Tag = 0;
  aucun->OnClick = [this](TObject*) { ChoixChampClick(0); };
  // This entry and the line after it must stay the first two: FiltrerPopup starts at index 2 and
  // so never hides them.
  PopupChoixColonne->Items()->Add(aucun);
  auto* trait = new TMenuItem(PopupChoixColonne);
  trait->Caption = "-";
  PopupChoixColonne->Items()->Add(trait);
  for (TDonneeImportExport* d : Liste().DonneesOffertes(Sens))
    for (const TChoixColonneImport& c : ChoixColonnesImport(Liste(), d->Identifiant)) {
      auto* item = new TMenuItem(PopupChoixColonne);
      item->Caption = c.Libelle;
      item->Tag = c.Tag;
      // Copied for the handler, which runs long after the loop's `c` is gone.
      const int t = c.Tag;
      item->OnClick = [this, t](TObject*) { ChoixChampClick(t); };
      PopupChoixColonne->Items()->Add(item);
    }

  CBChoixDonnees->OnChange = [this](TObject* s) { CBChoixDonneesChange(s); };
  BtnChangerSource->OnClick = [this](TObject* s) { BtnChangerSourceClick(s); };
  BtnImporter->OnClick = [this](TObject* s) { BtnImporterClick(s); };
  BtnSaveFormat->OnClick = [this](TObject* s) { BtnSaveFormatClick(s); };
  BtnLoadFormat->OnClick = [this](TObject* s) { BtnLoadFormatClick(s); };
}

// The hint class is restored here as well, for a form destroyed without FormHide; a second call
// does nothing. The list is shared and outlives the form, so it is told to forget its files.
TFicheImport::~TFicheImport() {
  RemettreClasseBulle();
  LibererTableErreursImport();
  Liste().OublierFichiers();
}

// The settings belong to this shared list and not to the form: what a handler changes here is what
// the checks and the import then use.
TListeDonneesImportExportZV& TFicheImport::Liste() { return ListeDonneesImportExport(); }

// Gives the Identifiant of the selected kind, or -1 when nothing is selected or the index lies
// outside the offered kinds. Callers treat a negative value as "no kind".
int TFicheImport::ImportChoisi() const {
  const std::vector<TDonneeImportExport*> offertes = ListeDonneesImportExport().DonneesOffertes(Sens);
  const Integer rang = CBChoixDonnees->ItemIndex();
  return rang >= 0 && rang < Integer(offertes.size()) ? offertes[rang]->Identifiant : -1;
}

// Prepares the screen and tells whether it should be shown. It picks the kind from what the main
// window displays, restores the session's file and format, then obtains the source. The answer is
// false when the clipboard is empty or the file dialog is cancelled. Source must be set
// beforehand.
bool TFicheImport::QueryFormShow() {
  // Holds back the preview until everything is loaded: the file dialog called below ends with a
  // preview that would otherwise run on a half-prepared screen.
  miseAJour_ = true;
  TContextePreselectionImport contexte;
  contexte.AffichageServices = AffichageServicesActif;
  contexte.Onglet = ServicesHotesAffichage.CleOngletCourant();
  contexte.AffichagePlanning = AffichagePlanningActif || AffichagePlanningHebdomadaireActif;
  contexte.GenreListe = GenreListeAffichee();
  contexte.AffichageLiens = AffichageLiens != nullptr;
  const int genre = DonneeImportPreselectionnee(contexte);
  const std::vector<TDonneeImportExport*> offertes = Liste().DonneesOffertes(Sens);
  for (std::size_t i = 0; i < offertes.size(); ++i)
    if (offertes[i]->Identifiant == genre) CBChoixDonnees->SetItemIndex(Integer(i));
  // The preselected kind may not be among those offered; the first one is then taken.
  if (CBChoixDonnees->ItemIndex() < 0 && !offertes.empty()) CBChoixDonnees->SetItemIndex(0);
  rangDonnee_ = CBChoixDonnees->ItemIndex();
  nomFichier_ = LireFichierSession("Fichier Import");
  // Without a remembered file the name is only the open base's folder, so the file dialog opens
  // there with an empty name.
  if (nomFichier_.empty()) nomFichier_ = ExtractFilePath(NomBaseOuverte());
  LabelNomFichier->SetCaption(FileNameToAnsi(nomFichier_));
  fichierFormat_ = LireFichierSession("Format Import");
  // The default format is looked for beside the source: "C:\Donnees\notes.txt" gives
  // "C:\Donnees\Defaut.FIM".
  if (fichierFormat_.empty()) fichierFormat_ = ExtractFilePath(nomFichier_) + "Defaut.FIM";
  LabelNomFormat->SetCaption(NomFormatMontre(fichierFormat_));
  Liste().ChargerFichier(Sens, fichierFormat_);
  PreparerDonneesImport(Liste());
  SourceImport(Source, Vue);
  controles_.Appliquer(Vue);
  bool montrer = true;
  if (Source == 1) {
    montrer = !TextePressePapiersHook().empty();
  } else {
    // The file is asked for before the screen itself appears; the handler leaves its outcome in
    // dialogueAnnule_.
    BtnChangerSourceClick(BtnChangerSource);
    montrer = !dialogueAnnule_;
  }
  miseAJour_ = false;
  if (montrer) {
    // The log messages' two parts in the hints while the screen is shown.
    if (Application && !bulleInstallee_) {
      // Saved only while the flag is down, so a second showing cannot record TErreurHintWindow as
      // the class to put back.
      classeBulleAvant_ = Application->HintWindowClass;
      Application->HintWindowClass = TErreurHintWindow::StaticClass();
      bulleInstallee_ = true;
    }
    // The controls come first because the preview reads them, the show-all box among them.
    MettreAJourFormatImport();
    FiltrerPopup();
    PrevisualiserFichierImport();
  }
  return montrer;
}

// Moves the screen to another kind. The view and the column menu both depend on the kind, so they
// are updated before the preview is redone.
void TFicheImport::CBChoixDonneesChange(TObject*) {
  if (ImportChoisi() < 0) {
    // A selection that matches no kind is undone by going back to the last valid rank, and nothing
    // is marked as modified.
    CBChoixDonnees->SetItemIndex(rangDonnee_);
    return;
  }
  rangDonnee_ = CBChoixDonnees->ItemIndex();
  GenreImport(ImportChoisi(), Vue);
  controles_.Appliquer(Vue);
  SignalerParametresModifies(true);
  FiltrerPopup();
  PrevisualiserFichierImport();
}

// Carries the list's settings to the screen, through the view. Both the showing and the loading of
// a format rely on it. An empty TexteAutre leaves the entry's text as it was.
void TFicheImport::MettreAJourFormatImport() {
  AfficherFormatImport(Liste(), ImportChoisi(), Vue);
  // Before the separators' buttons change: the entry's change reads them.
  if (!Vue.TexteAutre.empty()) EditAutre->SetText(Vue.TexteAutre);
  controles_.Appliquer(Vue);
}

void TFicheImport::FiltrerPopup() {
  const int genre = ImportChoisi();
  TMenuItem* items = PopupChoixColonne->Items();
  // The kind is the part of the Tag above 256: a Tag of 770 gives 770 / 256 = 3 and shows only for
  // kind 3.
  for (Integer i = 2; i < items->Count(); ++i) items->Items(i)->Visible = items->Items(i)->Tag / 256 == genre;
}

// Runs the checks on the source as the settings now stand, then sizes the grid from both the
// measured text and the entries the checks left. Nearly every change of setting ends here, and it
// also pushes the view onto the controls.
void TFicheImport::PrevisualiserFichierImport() {
  if (miseAJour_) return;
  const int genre = ImportChoisi();
  if (genre < 0) {
    // With no kind selected the grid is emptied rather than left showing the former one.
    RemplirApercuImport(AffListe, 0, 0, 0);
    return;
  }
  TExecutionImport run(genre);
  run.Source = Source;
  run.NomFichier = nomFichier_;
  run.ToutVisualiser = CBToutVisualiser->Checked();
  // The limit is 0, meaning the whole source, when the show-all box is checked, and 30 lines
  // otherwise.
  const TEtendueSource etendue = EtendueSource(Source, nomFichier_, Liste().Separateur, run.ToutVisualiser ? 0 : 30);
  run.ColonnesMinimum = etendue.Largeur;
  run.Verifier();
  ToutVisualiserImport(run.ToutVisualiserPropose(), Vue);
  controles_.Appliquer(Vue);
  // The columns of the widest line, those no field is placed on included,
  // up to the bound of a pass and the column that counts the cells beyond.
  std::uint32_t lignes = 0;
  int colonnes = std::min(etendue.Largeur, ColonnesImportMax + 1);
  for (const TEntreeErreurImport& e : EntreesErreurImport()) {
    // Negative line numbers are raised to 0 before the conversion to unsigned; a -1 would
    // otherwise become 4294967295 lines.
    lignes = std::max<std::uint32_t>(lignes, std::uint32_t(std::max<std::int32_t>(e.Ligne, 0)));
    colonnes = std::max<int>(colonnes, int(e.Colonne));
  }
  // When no entry gives a line number, the count comes from the text, less the heading. With a
  // heading, 5 lines give 4 and a single line gives none; without one, 31 lines are cut to 30
  // unless everything is shown.
  if (lignes == 0 && etendue.Lignes > (Liste().AvecEntete ? 1u : 0u))
    lignes = std::min<std::uint32_t>(etendue.Lignes - (Liste().AvecEntete ? 1 : 0), run.ToutVisualiser ? etendue.Lignes : 30);
  RemplirApercuImport(AffListe, genre, lignes, colonnes);
}

// Serves the five separator buttons and the typed character. The separator is a single byte: a ":"
// in EditAutre gives 58, and an empty entry leaves 0, no separator. A sender that is null or not a
// component is ignored.
void TFicheImport::ChoixSeparateurClick(TObject* sender) {
  auto* bouton = dynamic_cast<TComponent*>(sender);
  if (!bouton) return;
  std::uint8_t code = std::uint8_t(bouton->Tag);
  if (code == 0 && !EditAutre->Text().empty()) code = std::uint8_t(EditAutre->Text()[0]);
  Liste().Separateur = code;
  // Finds the view's member bound to the clicked button, so that the rule can update the view to
  // match; the preview below then applies the view to the controls.
  for (const TEtatControle* k : {&Vue.SelTab, &Vue.SelEspace, &Vue.SelVirgule, &Vue.SelPointVirgule, &Vue.SelAutre})
    if (controles_.ControleLie(Vue, *k) == sender) ChoisirSeparateurImport(Vue, *k);
  SignalerParametresModifies(true);
  PrevisualiserFichierImport();
}

// The name is kept as the file system gives it, for opening the file; only the label and its hint
// receive the converted text.
void TFicheImport::ChoisirFichier(const std::string& nom) {
  nomFichier_ = nom;
  LabelNomFichier->SetCaption(FileNameToAnsi(nom));
  LabelNomFichier->SetHint(FileNameToAnsi(nom));
}

// Also called by QueryFormShow for the first choice of file, which is why the outcome goes into
// dialogueAnnule_. A cancel, or an empty name, leaves the current file and the session untouched.
void TFicheImport::BtnChangerSourceClick(TObject*) {
  TOpenDialog dialogue(this);
  dialogue.FileName = ExtractFileName(nomFichier_);
  dialogue.InitialDir = ExtractFilePath(nomFichier_);
  dialogue.Filter = TraduireCle("EcrExporFiltreTexte") + "|*.TXT|" + TraduireCle("EcrExporFiltreTousFichiers") + "|*.*";
  dialogue.Title = TraduireCle("EcrImportImporter");
  dialogue.DefaultExt = "TXT";
  dialogueAnnule_ = !dialogue.Execute() || dialogue.FileName.empty();
  if (dialogueAnnule_) return;
  // The file as chosen: another extension is not replaced (x.csv stays x.csv).
  ChoisirFichier(NomFichierImportChoisi(NomDuDialogue(dialogue)));
  EcrireFichierSession("Fichier Import", nomFichier_);
  PrevisualiserFichierImport();
}

// colonneChoisie_ holds the column whose menu was opened, 0 for none, or -1 just after a resize.
// Dragging an edge sets -1, so the click that follows only resets it to 0 and opens no menu. A
// second click on the same title also resets it, and a third opens the menu again.
void TFicheImport::TitreColonneClique(int colonne) {
  if (colonne == colonneChoisie_ || colonneChoisie_ == -1) {
    colonneChoisie_ = 0;
    return;
  }
  colonneChoisie_ = colonne;
  const TPoint p = PositionMenuColonneImport(AffListe, colonne);
  PopupChoixColonne->Popup(p.X, p.Y);
}

// Pressing another title forgets the former column, but leaves the -1 of a resize for the click to
// consume.
void TFicheImport::TitreColonnePresse(int colonne) {
  if (colonne != colonneChoisie_ && colonneChoisie_ != -1) colonneChoisie_ = 0;
}

void TFicheImport::ColonneRedimensionnee() { colonneChoisie_ = -1; }

// Places the chosen field on the column whose menu was open; tag 0 is the "not imported" entry.
// The column is cleared first, so the next click on that title opens the menu again, and a value
// of 0 or -1 means there is no column to act on.
void TFicheImport::ChoixChampClick(int tag) {
  const int colonne = colonneChoisie_;
  colonneChoisie_ = 0;
  if (colonne <= 0) return;
  ChoisirChampColonneImport(Liste(), ImportChoisi(), colonne, tag);
  PrevisualiserFichierImport();
  SignalerParametresModifies(true);
}

// Uses an execution of its own, separate from the preview's. The screen closes only if the import
// was done and the box is checked; any other outcome keeps it open with the preview redone.
void TFicheImport::BtnImporterClick(TObject*) {
  const int genre = ImportChoisi();
  if (genre < 0) return;
  TExecutionImport run(genre);
  run.Source = Source;
  run.NomFichier = nomFichier_;
  const TExecutionImport::TIssue issue = run.Importer();
  if (issue == TExecutionImport::ImportFait && CheckBoxFermerImport->Checked()) {
    SetModalResult(mrOk);
    return;
  }
  PrevisualiserFichierImport();
}

// Acts only when the state changes, so handlers can call it at each edit without updating the
// button every time.
void TFicheImport::SignalerParametresModifies(bool modifie) {
  if (modifie == modifie_) return;
  modifie_ = modifie;
  AppliquerFormatModifie(modifie);
}

void TFicheImport::AppliquerFormatModifie(bool modifie) {
  // A view of the button alone: the screen's view may lag behind settings
  // just loaded.
  TVueEcranImport vue;
  FormatModifieImport(modifie, vue);
  controles_.Appliquer(vue);
}

// Also called by FormHide. Each early return, whether from a cancel, a refusal to replace or a
// failed write, leaves the current format name and the modified flag as they were.
void TFicheImport::BtnSaveFormatClick(TObject*) {
  TSaveDialog dialogue(this);
  dialogue.FileName = ChangeFileExt(ExtractFileName(fichierFormat_), "");
  dialogue.InitialDir = ExtractFilePath(fichierFormat_);
  dialogue.Filter = FiltreFormatsImport();
  dialogue.DefaultExt = "FIM";
  if (!dialogue.Execute() || dialogue.FileName.empty()) return;
  const std::string fichier = WithDefaultExt(NomDuDialogue(dialogue), "FIM");
  // Saving under the current format's own name, whatever its case, asks nothing: with "Notes.FIM"
  // loaded, "notes" goes straight to the write, while another existing name needs a yes. The
  // question comes last in the condition, so it appears only when the other tests hold.
  if (UpperCase(ChangeFileExt(ExtractFileName(fichier), "")) !=
          UpperCase(ChangeFileExt(ExtractFileName(fichierFormat_), "")) &&
      FileExists(fichier) &&
      AfficherMessage(true, TraduireCle("SupConstVoulez-vous_vraiment_remplacer_ce_fichie6"), "", GMS_Confirmation,
                      BMS_Oui | BMS_Non) != RM_Oui)
    return;
  if (!Liste().EnregistrerFichier(Sens, fichier)) {
    AfficherMessage(true, TraduireCleFormat("EcrExportFormatNonEnregistre_S", {FileNameToAnsi(fichier)}), "", GMS_Alerte,
                    BMS_Ok);
    return;
  }
  // The name, the label and the session change only once the file is written.
  fichierFormat_ = fichier;
  LabelNomFormat->SetCaption(NomFormatMontre(fichier));
  EcrireFichierSession("Format Import", fichier);
  SignalerParametresModifies(false);
}

// Replaces the current settings with those of a saved format, then refreshes the controls, the
// session and the preview.
void TFicheImport::BtnLoadFormatClick(TObject*) {
  TOpenDialog dialogue(this);
  dialogue.FileName = ChangeFileExt(ExtractFileName(fichierFormat_), "");
  dialogue.InitialDir = ExtractFilePath(fichierFormat_);
  dialogue.Filter = FiltreFormatsImport();
  dialogue.DefaultExt = "FIM";
  if (!dialogue.Execute() || dialogue.FileName.empty()) return;
  fichierFormat_ = NomDuDialogue(dialogue);
  LabelNomFormat->SetCaption(NomFormatMontre(fichierFormat_));
  Liste().ChargerFichier(Sens, fichierFormat_);
  // A format never places a column the user may not import.
  PreparerDonneesImport(Liste());
  MettreAJourFormatImport();
  EcrireFichierSession("Format Import", fichierFormat_);
  // Lowered after the controls are refreshed, because setting the text of EditAutre can itself
  // raise the flag.
  SignalerParametresModifies(false);
  PrevisualiserFichierImport();
}

// Offers to save a modified format, provided the user's preferences ask for confirmations and the
// screen was not cancelled. The hint class is put back in every case.
void TFicheImport::FormHide() {
  if (PreferencesImport() && PreferencesImport()->Valeurs().AfficherMessagesConfirmation && ModalResult() != mrCancel &&
      modifie_ &&
      AfficherMessage(true, TraduireCle("EcrImportConfirmerEnregistrementFormatImport"), "", GMS_Confirmation,
                      BMS_Oui | BMS_Non) == RM_Oui)
    BtnSaveFormatClick(BtnSaveFormat);
  RemettreClasseBulle();
}

// Can be called any number of times: the flag makes sure the former class is put back once per
// showing.
void TFicheImport::RemettreClasseBulle() {
  if (!bulleInstallee_) return;
  if (Application) Application->HintWindowClass = classeBulleAvant_;
  bulleInstallee_ = false;
}

// Opens the screen on `source`, where 1 is the clipboard, and returns when it is closed.
void OuvrirFicheImport(std::uint8_t source) {
  auto* brut = NewForm<TFicheImport>(Application);
  // The form is released through Free on every way out, including a refused showing.
  const std::unique_ptr<TFicheImport, void (*)(TFicheImport*)> fiche(brut, [](TFicheImport* f) { f->Free(); });
  fiche->Source = source;
  if (!fiche->QueryFormShow()) return;
  fiche->ShowModal();
  // Called by hand after the modal loop and before the form is freed, since it reads the modal
  // result and may still open the save dialog.
  fiche->FormHide();
}
