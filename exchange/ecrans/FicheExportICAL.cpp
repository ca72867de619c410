/*
 * Runs the dialog that writes iCalendar files for teachers, students or rooms. The command picks
 * the kind, builds the form, attaches that kind's option tree, loads the stored settings and shows
 * the dialog. On export, the controls are turned into a TExportICAL and a list of elements, the
 * settings are stored, then the files are written. typeListe_ is fixed at construction and steers
 * the wording, the option key and how the elements are gathered. Options has to be attached before
 * LireOptions, since without a tree both loading and storing do nothing.
 */
#include "exchange/ecrans/FicheExportICAL.h"

#include <memory>

#include "application/NomFichierComplet.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/SupEleve.h"
#include "database/Proprietes.h"
#include "database/RecordStore.h"
#include "display/ObjetAffichage.h"
#include "exchange/ical/ExportICAL.h"
#include "framework/Traduction.h"
#include "platform/CodePages.h"
#include "platform/SysUtils.h"
#include "platform/qt/Desktop.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "print/grids/CadreImpGrilleChoixDonnees.h"
#include "print/grids/ControlesFichesImpressionGrille.h"
#include "print/modele/RessourcesAImprimer.h"
#include "print/options/DefinitionsImpression.h"
#include "ui/controls/VclDialogue.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "viewmodel/common/HotesAffichage.h"

namespace {

const char* const NoeudOptionsICAL = "OptionsExportICAL";

// The translated word serves both in the title and as the default folder's name, so that folder
// follows the interface language; a type other than rooms or students reads as teachers.
std::string MotGenre(Byte typeListe) {
  return TraduireCle(typeListe == TypeListeICALSalles     ? "SupConstSalles"
                     : typeListe == TypeListeICALEtudiants ? "SupConstEtudiants"
                                                           : "SupConstEnseignants");
}

// The frame's choice as the lister's.
Integer ChoixListe(Byte choixDonnees) {
  // The two numberings are separate, so the value is mapped case by case; whatever is neither the
  // extraction nor the selection lists everything.
  return choixDonnees == ChoixDonneesExtraction  ? ChoixExtraction
         : choixDonnees == ChoixDonneesSelection ? ChoixSelection
                                                 : ChoixTout;
}

// The folder written to, the resources exported, the files' names, the
// buttons.
const TDescriptionControle kControles[] = {
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheExportICAL, LabelExplications)), .X = 16, .Y = 12, .L = 520,
     .H = 15, .Legende = Q_CLE_TRADUCTION("EcrExportICALLabelExplications")},
    {.Genre = kLibelle, .Nom = nullptr, .X = 16, .Y = 40, .L = 520, .H = 15,
     .Legende = Q_CLE_TRADUCTION("EcrExportExporterDans")},
    {.Genre = kSaisieSkin, .Nom = SansNom(Q_MEMBRE(TFicheExportICAL, EditRepertoire)), .X = 16, .Y = 58, .L = 440,
     .H = 21},
    {.Genre = kBouton, .Nom = SansNom(Q_MEMBRE(TFicheExportICAL, BtnParcourir)), .X = 464, .Y = 58, .L = 75, .H = 21,
     .Texte = "..."},
    {.Genre = kLibelle, .Nom = nullptr, .X = 16, .Y = 88, .L = 520, .H = 15,
     .Legende = Q_CLE_TRADUCTION("EcrExportICALRessourcesAExporter")},
    {.Genre = kCadre, .Nom = SansNom(Q_MEMBRE(TFicheExportICAL, ChoixDonnees)), .X = 23, .Y = 104, .L = 330, .H = 68,
     .Option = kCadreChoixDonnees},
    {.Genre = kLibelle, .Nom = nullptr, .X = 16, .Y = 174, .L = 520, .H = 15,
     .Legende = Q_CLE_TRADUCTION("EcrExportICALLabelNomFichier")},
    {.Genre = kCase, .Nom = SansNom(Q_MEMBRE(TFicheExportICAL, CheckBoxDateFichier)), .X = 28, .Y = 192, .L = 500,
     .H = 17, .Legende = Q_CLE_TRADUCTION("EcrExportICALAjouterDate")},
    {.Genre = kCase, .Nom = SansNom(Q_MEMBRE(TFicheExportICAL, CheckBoxOuvertureDossier)), .X = 28, .Y = 210, .L = 500,
     .H = 17, .Legende = Q_CLE_TRADUCTION("EcrExportICALOuvertureDossier")},
    {.Genre = kBouton, .Nom = SansNom(Q_MEMBRE(TFicheExportICAL, BtnExporter)), .X = 352, .Y = 234, .L = 90, .H = 26,
     .Legende = Q_CLE_TRADUCTION("SupConstExporter")},
    {.Genre = kBouton, .Nom = SansNom(Q_MEMBRE(TFicheExportICAL, BtnAnnuler)), .X = 452, .Y = 234, .L = 90, .H = 26,
     .Legende = Q_CLE_TRADUCTION("SupConstAnnuler1")},
};

// Gives null when the host's print definition is not a TEnsembleDefinitionsImpression; the dialog
// then works with its defaults and keeps nothing. The key is declared before its tree is asked
// for.
TProprietes* OptionsICAL(const std::string& cle) {
  auto* definitions = dynamic_cast<TEnsembleDefinitionsImpression*>(ServicesHotesAffichage.DefinitionImpression());
  if (!definitions) return nullptr;
  definitions->DeclarerProprietes(cle);
  return definitions->ProprietesDe(cle);
}

}  // namespace

TFicheExportICAL::TFicheExportICAL(TComponent* owner, Byte typeListe)
    : TQSSkinFormArrondie(owner), typeListe_(typeListe) {
  SetPosition(poMainFormCenter);
  SetClientWidth(559);
  SetClientHeight(265);
  SetCaption(TraduireCle("EcrExportICALTitre") + " " + MotGenre(typeListe));
  Font()->SetName("Arial");
  TControlesNommes controles(this, TControlesNommes::TPropriete::Parent);
  // The control members are null until this builds them from the table, so the lines that touch
  // them come after.
  controles.Construire(kControles);
  ChoixDonnees->Initialiser(typeListe, false, nullptr, nullptr);
  BtnExporter->SetDefault(true);
  BtnAnnuler->Cancel = true;
  BtnAnnuler->ModalResult = mrCancel;
  BtnParcourir->OnClick = [this](TObject* s) { BtnParcourirClick(s); };
  BtnExporter->OnClick = [this](TObject* s) { BtnExporterClick(s); };
  EditRepertoire->SetText(RepertoireParDefaut());
}

// One definition per kind, so the folder and choices made for rooms do not overwrite those made
// for students.
std::string TFicheExportICAL::CleDefinition() const {
  return typeListe_ == TypeListeICALSalles     ? "ImpExportICALSalle"
         : typeListe_ == TypeListeICALEtudiants ? "ImpExportICALEtudiant"
                                                : "ImpExportICALEnseignant";
}

// The folder field holds a text, as the user reads and types it: the base's
// folder becomes text here, and the field's text a folder where it is used.
std::string TFicheExportICAL::RepertoireParDefaut() const {
  // ExtractFilePath keeps its final separator: a base in "/bases/" gives "/bases/ICAL/" followed
  // by the kind's word.
  return FileNameToAnsi(ExtractFilePath(NomBaseOuverte())) + "ICAL/" + MotGenre(typeListe_);
}

// Values are applied one by one as they are found; a missing one leaves its control alone. If one
// has the wrong kind, the exception skips those after it, while those already applied remain.
void TFicheExportICAL::LireOptions() {
  if (!Options) return;
  try {
    TypeValeurProp v;
    const std::string n = NoeudOptionsICAL;
    if (Options->Chercher(n + ".Repertoire", v)) EditRepertoire->SetText(ValeurPropEnChaine(v));
    if (Options->Chercher(n + ".AvecDateCreation", v)) CheckBoxDateFichier->SetCheckedSansNotification(ValeurPropEnBooleen(v));
    if (Options->Chercher(n + ".OuvertureDossier", v))
      CheckBoxOuvertureDossier->SetCheckedSansNotification(ValeurPropEnBooleen(v));
    if (Options->Chercher(n + ".ChoixDonnees", v)) {
      // The frame's own numbering; a choice now empty falls back.
      const Integer choix = ValeurPropEnEntier(v);
      // Checked before the cast: -1 would otherwise turn into 255 as a Byte.
      if (choix >= 0 && choix <= 3) {
        ChoixDonnees->ChoixDonnees = Byte(choix);
        ChoixDonnees->Initialiser(typeListe_, false, nullptr, nullptr);
      }
    }
  } catch (const EExceptionPropriete&) {
    // A value of another kind: the defaults stay.
  }
}

// Rewrites the whole node from the controls. BtnExporterClick is what calls it, so cancelling the
// dialog keeps the earlier settings.
void TFicheExportICAL::EcrireOptions() {
  if (!Options) return;
  TypeValeurProp v;
  // The node is created when it is absent or when something other than a property tree sits under
  // its name. The lookup is repeated after storing so that what gets filled is the node held by
  // the tree.
  if (!Options->Chercher(NoeudOptionsICAL, v) || v.Genre != tvProprietes) {
    ProprietesEnValeurProp(new TProprietes, v);
    Options->Ranger(NoeudOptionsICAL, new TValeurProp(v), true);
    Options->Chercher(NoeudOptionsICAL, v);
  }
  // Taken out of v before v is reused to carry the values.
  TProprietes* noeud = ValeurPropEnProprietes(v);
  noeud->Vider();
  BooleenEnValeurProp(CheckBoxDateFichier->Checked(), v);
  noeud->AjouterValeur("AvecDateCreation", v);
  BooleenEnValeurProp(CheckBoxOuvertureDossier->Checked(), v);
  noeud->AjouterValeur("OuvertureDossier", v);
  ChaineEnValeurProp(EditRepertoire->Text(), v);
  noeud->AjouterValeur("Repertoire", v);
  EntierEnValeurProp(ChoixDonnees->ChoixDonnees, v);
  noeud->AjouterValeur("ChoixDonnees", v);
}

std::vector<TElementICAL> TFicheExportICAL::ElementsChoisis() const {
  std::vector<TElementICAL> elements;
  TTableauIndices liste(16);
  ListerRessourcesAImprimer(ChoixListe(ChoixDonnees->ChoixDonnees), typeListe_, liste);
  if (Etudiants()) {
    if (!Eleves()) return elements;
    TGardePosition garde(UniteEleves);
    const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::Intervalle(1, 52);
    for (Integer i = 1; i <= liste.NombreElements(); ++i) {
      const Cardinal eleve = liste.Element(i);
      // RessourcesDesCoursDeLEleve is not told which student: it works on the record XiLire has
      // just made current, so the read must come first. A number that cannot be read is left out.
      if (XiLire(Eleves(), eleve)) elements.push_back({eleve, RessourcesDesCoursDeLEleve(annee)});
    }
    return elements;
  }
  TypeRessourcesParGrille grilles;
  ListerRessourcesParGrille(liste, 0, grilles);
  for (TRessourcesGrille& g : grilles) {
    // The kind's nameless model resource is no one's calendar.
    const bool nommee =
        UniteRessources.SurNumero(g.Ressource, false, [] { return !NomRessourceCourante().empty(); });
    if (nommee) elements.push_back({g.Ressource, std::move(g.Ressources)});
  }
  return elements;
}

void TFicheExportICAL::BtnParcourirClick(TObject*) {
  std::string dossier = AnsiToFileName(EditRepertoire->Text());
  if (SelectDirectory(Caption(), "", dossier, TraduireCle("SupConstValider")))
    EditRepertoire->SetText(FileNameToAnsi(dossier));
}

// The field's text stays in `dossier` for the messages, while the exporter receives the converted
// file name.
bool TFicheExportICAL::BtnExporterClick(TObject*) {
  const std::string dossier = EditRepertoire->Text();
  TExportICAL ical(AnsiToFileName(dossier), Etudiants(), CheckBoxOuvertureDossier->Checked(), CheckBoxDateFichier->Checked());
  ical.NomBase = ChangeFileExt(ExtractFileName(NomBaseOuverte()), "");
  // The desktop's folder opener, never a command line.
  ical.OuvrirDossierHook = [](const std::string& d) { OuvrirDossier(d); };
  const std::vector<TElementICAL> elements = ElementsChoisis();
  // Stored before the export runs, so a failed attempt still remembers the settings.
  EcrireOptions();
  // On failure the modal result is left alone and the dialog stays open for another try. The
  // missing folder is the default message; label and write failures replace it.
  if (!ical.Exporter(elements)) {
    std::string texte = Format("Le répertoire de destination \"%s\" est introuvable.", {dossier});
    if (ical.Echec == TExportICAL::EchecLibelles)
      texte = ical.TexteLibellesSansHeure();
    else if (ical.Echec == TExportICAL::EchecEcriture)
      texte = TraduireCleFormat("EcrExportICALEcritureImpossible_SS", {dossier, ical.Erreur});
    AfficherMessage(true, texte, "Export impossible", GMS_Alerte, BMS_Ok);
    return false;
  }
  SetModalResult(mrOk);
  AfficherMessage(true, TraduireCle("EcrExportExportTermine"), "", GMS_Information, BMS_Ok);
  return true;
}

void CommandeExportICAL() {
  const Integer liste = GenreListeAffichee();
  // The displayed list has priority; the tab is consulted when that list is neither students nor
  // rooms, so another list shown under "SALLES" exports rooms.
  Byte typeListe = TypeListeICALProfesseurs;
  if (liste == TypeListeICALEtudiants || liste == TypeListeICALSalles)
    typeListe = Byte(liste);
  else if (ServicesHotesAffichage.CleOngletCourant() == "SALLES")
    typeListe = TypeListeICALSalles;
  auto* brut = NewForm<TFicheExportICAL>(Application, typeListe);
  const std::unique_ptr<TFicheExportICAL, void (*)(TFicheExportICAL*)> fiche(brut,
                                                                               [](TFicheExportICAL* f) { f->Free(); });
  fiche->Options = OptionsICAL(fiche->CleDefinition());
  fiche->LireOptions();
  fiche->ShowModal();
}
