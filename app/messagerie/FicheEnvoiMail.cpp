/*
 * Decides whether the list and display on screen can be mailed from, gathers the recipients, and
 * runs the modal window that writes and sends the mail. EnvoyerMailAffichageCourant is the entry:
 * it turns list type and display key into a mode, checks rights and data, then calls DefinirMode,
 * Remplir and ShowModal in that order. Recipients sit in one list per source, and source_ names
 * the one Envoyer will use. DoShow calls Preparer, which needs the lists already filled. Subject
 * and body come from the shared print options and go back there through Fermer.
 */
#include "app/messagerie/FicheEnvoiMail.h"

#include <algorithm>
#include <functional>

#include "data/courses/SupParco.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupRessource.h"
#include "display/Composition.h"
#include "display/ObjetAffichage.h"
#include "display/lists/ListeElevesSelection.h"
#include "framework/Traduction.h"
#include "mail/print/DestinatairesMail.h"
#include "netlib/Droits.h"
#include "netlib/NetHooks.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "print/options/DefinitionsImpression.h"
#include "print/options/OptionsImpressionCommun.h"
#include "screens/curricula/subdivision/FicheAffEleves.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/GenresSimples.h"
#include "ui/skin/FlatBoutonImage.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSGroupBox.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/QSSkinMemo.h"
#include "ui/skin/QSSkinPanel.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/dialogs/FenetresMail.h"
#include "ui/skin/dialogs/QSRadioButton.h"
#include "ui/skin/dialogs/QSSkinMemoScrollBars.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/common/HotesAffichage.h"

namespace {

// The window's client size. Controls are placed from these two values, so a new size moves the
// right and bottom edges with it.
constexpr Integer Largeur = 520, Hauteur = 470;
// The recipients' group box, in its client area (below its caption): in
// full (modes 3 and 4 with students selected by name) the resource button,
// the source panel (the three sources, the description, one mail per
// recipient) and the by-name button, a radio line each side of the panel.
// Without the two buttons the panel takes the resource button's place and
// the group box and what is below it move up by 40 pixels; modes 1 and 2
// also lose the description line (the panel 15 pixels shorter) and move up
// by 55. Disposer sizes the box to what it holds.
constexpr Integer HautSources = 2, LigneRadio = 20, RetraitSources = 24, HauteurPanneau = 58;
// HauteurDescription is also what Disposer takes off HauteurPanneau when the description line is
// hidden: 58 - 15 = 43.
constexpr Integer HauteurDescription = 15, MargeBasDestinataires = 3;
// Below the group box: the subject's line 10 pixels under it, the
// attachments' 30 pixels under that, the body 32 pixels under those; the
// body ends above the buttons whatever the layout.
constexpr Integer EcartObjet = 10, EcartPiecesJointes = 30, EcartCorps = 32, BasCorps = Hauteur - 44;
// The two entries start right of the wider of their labels, and at least there.
constexpr Integer GaucheSaisies = 80;

// The recipients' group box in full (Disposer lays it out for the mode),
// the subject, the attachments, the body, the buttons.
const TDescriptionControle kControles[] = {
    {.Genre = kGroupe, .Nom = SansNom(Q_MEMBRE(TFicheEnvoiMail, GroupBoxDestinataire)), .X = 8, .Y = 8,
     .L = Largeur - 16},
    {.Genre = kRadio, .Nom = SansNom(Q_LIE_MEMBRE(TVueEnvoiMail, TFicheEnvoiMail, RadioButtonRessource)),
     .Parent = "GroupBoxDestinataire", .X = 12, .Y = HautSources, .L = Largeur - 48, .H = 17, .Option = 1},
    {.Genre = kPanneauSkin, .Nom = SansNom(Q_MEMBRE(TFicheEnvoiMail, PanelSElExtTous)),
     .Parent = "GroupBoxDestinataire", .X = RetraitSources, .Y = HautSources + LigneRadio, .H = HauteurPanneau},
    {.Genre = kRadio, .Nom = SansNom(Q_LIE_MEMBRE(TVueEnvoiMail, TFicheEnvoiMail, RadioButtonSelectionEtudiants)),
     .Parent = "GroupBoxDestinataire", .X = 12, .Y = HautSources + LigneRadio + HauteurPanneau + 2, .L = Largeur - 48,
     .H = 17, .Option = 1},
    {.Genre = kRadio, .Nom = SansNom(Q_LIE_MEMBRE(TVueEnvoiMail, TFicheEnvoiMail, RadioButtonSelection)),
     .Parent = "PanelSElExtTous", .Y = 2, .L = 146, .H = 17},
    {.Genre = kRadio, .Nom = SansNom(Q_LIE_MEMBRE(TVueEnvoiMail, TFicheEnvoiMail, RadioButtonExtraction)),
     .Parent = "PanelSElExtTous", .X = 150, .Y = 2, .L = 146, .H = 17},
    {.Genre = kRadio, .Nom = SansNom(Q_LIE_MEMBRE(TVueEnvoiMail, TFicheEnvoiMail, RadioButtonTout)),
     .Parent = "PanelSElExtTous", .X = 300, .Y = 2, .L = 146, .H = 17},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheEnvoiMail, LabelDescriptif)), .Parent = "PanelSElExtTous",
     .Y = 22, .H = HauteurDescription},
    {.Genre = kCase, .Nom = SansNom(Q_LIE_MEMBRE(TVueEnvoiMail, TFicheEnvoiMail, CheckBoxUnParDestinataire)),
     .Parent = "PanelSElExtTous", .Y = 38, .H = 17, .Legende = Q_CLE_TRADUCTION("EcrEnvoiMailUnParDestinataire")},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheEnvoiMail, LabelObjet)), .X = 10, .L = 60, .H = 15},
    {.Genre = kMemo, .Nom = SansNom(Q_MEMBRE(TFicheEnvoiMail, EditObjet)), .X = GaucheSaisies,
     .L = Largeur - 10 - GaucheSaisies, .H = 22},
    {.Genre = kBoutonImage, .Nom = SansNom(Q_MEMBRE(TFicheEnvoiMail, BtnPieceJointe)), .X = 10, .L = 24, .H = 24},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheEnvoiMail, LabelJoindre)), .X = 40, .L = 60, .H = 15},
    {.Genre = kMemo, .Nom = SansNom(Q_LIE_MEMBRE(TVueEnvoiMail, TFicheEnvoiMail, MemoPieceJointe)),
     .X = GaucheSaisies, .L = Largeur - 10 - GaucheSaisies, .H = 22},
    {.Genre = kMemoDefilant, .Nom = SansNom(Q_MEMBRE(TFicheEnvoiMail, MemoCorpsMessage)), .X = 10, .L = Largeur - 20},
    {.Genre = kCase, .Nom = SansNom(Q_MEMBRE(TFicheEnvoiMail, CheckBoxFermerFenetre)), .X = 10, .Y = Hauteur - 32,
     .L = 250, .H = 17, .Legende = Q_CLE_TRADUCTION("EcrEnvoiMessAlerteFermerFenetre")},
    {.Genre = kBouton, .Nom = SansNom(Q_MEMBRE(TFicheEnvoiMail, ButtonProfesseurEleve)), .X = Largeur - 290,
     .Y = Hauteur - 36, .L = 150, .H = 25},
    {.Genre = kBouton, .Nom = SansNom(Q_MEMBRE(TFicheEnvoiMail, ButtonFermer)), .X = Largeur - 130, .Y = Hauteur - 36,
     .L = 120, .H = 25},
};

// Null when the host's print definition is absent or of another class, so callers test the result
// before use.
TOptionsImpressionCommun* OptionsImpressionCommunes() {
  auto* ensemble = dynamic_cast<TEnsembleDefinitionsImpression*>(ServicesHotesAffichage.DefinitionImpression());
  return ensemble ? &ensemble->OptionsCommunes() : nullptr;
}

// Points into the shared options rather than at a copy: what Fermer writes through it is what the
// next Preparer reads. Null under the same condition as OptionsImpressionCommunes.
TOptionsEmailCommun* ContenusCommuns() {
  auto* ensemble = dynamic_cast<TEnsembleDefinitionsImpression*>(ServicesHotesAffichage.DefinitionImpression());
  return ensemble ? &ensemble->OptionsCommunes().OptionsEmail : nullptr;
}

// Exact comparison, case included.
bool Parmi(const std::string& cle, std::initializer_list<const char*> cles) {
  return std::any_of(cles.begin(), cles.end(), [&](const char* c) { return cle == c; });
}

// Rereads the selection from the list control when there is one; without it, the selection last
// stored in InfosListes is used. The result is a copy, so later changes to the list do not disturb
// the filling.
std::vector<Cardinal> Selection(Byte typeListe) {
  TypeInfosListe& infos = InfosListes[typeListe];
  if (infos.Liste) infos.Liste->LireSelection(infos.Selection);
  std::vector<Cardinal> v;
  for (Cardinal i = 0; i < infos.Selection.NombreElements; ++i) v.push_back(infos.Selection.Elements[i]);
  return v;
}

// The right to send comes first, for all modes. Teachers then need one teacher in the base; the
// student modes need management by students and at least one student, and the class and grouping
// modes one resource of their kind as well. Mode 0 ends as false.
bool Disponible(Byte mode) {
  if (!DroitEnvoiMails()) return false;
  if (mode == MailProfesseurs) return CompterRessourcesDeGenre(GenreProfesseur, 1) > 0;
  if (!ServicesAppartenances.GestionParEleves() || NombreEleves(1) <= 0) return false;
  if (mode == MailElevesDiplomes) return CompterRessourcesDeGenre(GenreClasse, 1) > 0;
  if (mode == MailElevesRegroupements) return CompterRessourcesDeGenre(GenreGroupe, 1) > 0;
  return mode == MailEleves;
}

// The three lists of a mode from the list shown.
void Remplir(TFicheEnvoiMail& f) {
  // Must mirror the switch of ModeMailAffichage: the list type that gave the mode is the one whose
  // selection is read here.
  const Byte type = f.Mode == MailProfesseurs            ? 3
                    : f.Mode == MailElevesDiplomes       ? 4
                    : f.Mode == MailElevesRegroupements  ? 6
                                                         : TypeListeEtudiants;
  const std::vector<Cardinal> selection = Selection(type);
  // Here the selected rows are the students themselves, so they go straight into list 0. The early
  // return leaves Compteurs, AvecParties and the by-name list alone, since they serve the class
  // and grouping modes.
  if (f.Mode == MailEleves) {
    for (Cardinal e : selection) f.Liste(0).Ajouter(e);
    AjouterElevesDeLaListe(1, f.Liste(1));
    AjouterElevesDeLaListe(2, f.Liste(2));
    return;
  }
  const Byte genre = f.Mode == MailProfesseurs ? GenreProfesseur : f.Mode == MailElevesDiplomes ? GenreClasse : GenreGroupe;
  for (Integer s = 0; s < 3; ++s) {
    // The same index s picks the source, its recipient list and its counters. For classes and
    // groupings the list holds students, so the resources behind them have to be counted apart in
    // Compteurs.
    AjouterDestinatairesDeListe(genre, s, selection, f.Liste(s));
    if (f.Mode != MailProfesseurs) f.Compteurs[std::size_t(s)] = CompterSource(genre, s, selection);
  }
  // Follows the composition option of this kind of resource; Preparer uses it for both the wording
  // and the totals.
  if (f.Mode != MailProfesseurs) f.AvecParties = OptionsComposition[genre];
  if (f.Mode != MailProfesseurs)
    AjouterElevesSelectionnesParNom(ServicesHotesAffichage.CleAffichageCourant(),
                                    f.Liste(TFicheEnvoiMail::SourceElevesParNom));
}

// The students of the rows selected in a list (data rows from 1).
void AjouterElevesDesLignes(TQSSkinListe* liste, const std::function<Cardinal(Cardinal)>& eleveDeLigne,
                            TListeDestinataireMail& eleves) {
  // A list control that does not exist adds nobody. Likewise a row for which eleveDeLigne answers
  // 0 is passed over, which lets callers return 0 for a row without a student.
  if (!liste) return;
  for (Integer i = 1; i <= liste->Liste()->NombreLignesSelectionnees(); ++i)
    if (const Cardinal e = eleveDeLigne(Cardinal(liste->Liste()->LigneSelectionnee(i)))) eleves.Ajouter(e);
}

}  // namespace

// Builds the window in its fullest layout. Construire has to come before the lines that reach the
// controls through their members. The lists made here are placeholders of the teachers' kind, so
// that Liste() has something to return until DefinirMode replaces them.
TFicheEnvoiMail::TFicheEnvoiMail(TComponent* owner) : TQSSkinFormArrondie(owner) {
  SetPosition(poMainFormCenter);
  SetClientWidth(Largeur);
  SetClientHeight(Hauteur);
  for (auto& l : listes_) l = std::make_unique<TListeDestinataireMail>(DestinatairesProfesseurs);
  controles_.Construire(kControles);
  PanelSElExtTous->SetBevelOuter(bvNone);
  BtnPieceJointe->ChargerImage("TrombonneBtn");
  // Typing is barred because the field shows pieces_ as text; the key handler below removes
  // attachments from pieces_ itself and then rewrites the field.
  MemoPieceJointe->SetReadOnly(true);
  MemoCorpsMessage->SetScrollBars(ssVertical);
  for (TQSbsSkinButton* b : {ButtonProfesseurEleve, ButtonFermer}) {
    b->UseSkinSize = false;
    b->SetCharteGraphique(false);
  }
  // Closing gives the same mrOk as closing after a send, so the modal result does not tell whether
  // a mail left.
  ButtonFermer->Cancel = true;
  ButtonFermer->ModalResult = mrOk;

  // The numbers 0, 1 and 2 are the indexes of the recipient lists, and follow the order of the
  // boutons arrays in Sources and ChoisirRessource.
  RadioButtonSelection->OnClick = [this](TObject*) { ChoisirSource(0); };
  RadioButtonExtraction->OnClick = [this](TObject*) { ChoisirSource(1); };
  RadioButtonTout->OnClick = [this](TObject*) { ChoisirSource(2); };
  RadioButtonRessource->OnClick = [this](TObject*) { ChoisirRessource(); };
  RadioButtonSelectionEtudiants->OnClick = [this](TObject*) { ChoisirElevesParNom(); };
  ButtonProfesseurEleve->OnClick = [this](TObject*) { Envoyer(); };
  RetenirFermetureApresEnvoi(CheckBoxFermerFenetre);
  // Chosen files are added to those already attached. Without print options the file dialog is
  // given an empty folder.
  BtnPieceJointe->OnClick = [this](TObject*) {
    const TOptionsImpressionCommun* c = OptionsImpressionCommunes();
    for (const std::string& f : ChoisirFichiersAJoindre(this, c ? c->Repertoire : std::string())) pieces_.Ajouter(f);
    ActualiserPiecesJointes();
  };
  MemoPieceJointe->OnKeyDown = [this](TObject*, Word& key, TShiftState) {
    if ((key == 46 || key == 8) &&
        pieces_.SupprimerAuCurseur(MemoPieceJointe->SelStart(), MemoPieceJointe->SelLength()))
      ActualiserPiecesJointes();
    // The key is swallowed even when no attachment was removed, so the field never handles it on
    // its own and its text stays equal to pieces_.
    if (key == 46 || key == 8) key = 0;
  };
  OnClose = [this](TObject*, TCloseAction&) { Fermer(); };
  Disposer(true, true);
}

// Lays the window out from top to bottom, each block placed from the one above. Inside its frame
// the group box needs 22 + 58 + 20 + 3 = 103 pixels in full, 2 + 58 + 3 = 63 without the by-name
// choice, and 2 + 43 + 3 = 48 without the description either. Can be called again at any time, as
// positions are computed from constants and current control sizes, not shifted from the previous
// layout.
void TFicheEnvoiMail::Disposer(bool parNom, bool description) {
  RadioButtonRessource->SetVisible(parNom);
  RadioButtonSelectionEtudiants->SetVisible(parNom);
  const Integer haut = parNom ? HautSources + LigneRadio : HautSources;
  const Integer gauche = parNom ? RetraitSources : RadioButtonRessource->Left();
  const Integer hauteur = HauteurPanneau - (description ? 0 : HauteurDescription);
  const Integer largeur = GroupBoxDestinataire->ClientWidth() - gauche - 4;
  PanelSElExtTous->SetBounds(gauche, haut, largeur, hauteur);
  LabelDescriptif->SetVisible(description);
  LabelDescriptif->SetWidth(largeur);
  // Without the description the check box takes its line, at 22 instead of 38, which is what makes
  // the shorter panel sufficient.
  CheckBoxUnParDestinataire->SetBounds(0, description ? 38 : 22, largeur, CheckBoxUnParDestinataire->Height());
  RadioButtonSelectionEtudiants->SetTop(haut + hauteur + 2);
  // Its height from its frame's insets (the caption's band and borders):
  // SetClientHeight would lose them while the box is still 0 high.
  const TRect bord = GroupBoxDestinataire->NonClientInsets();
  // Has to be set before the lines below, which start from the box's real height.
  GroupBoxDestinataire->SetHeight(bord.Top + haut + hauteur + (parNom ? LigneRadio : 0) + MargeBasDestinataires +
                                  bord.Bottom);
  const Integer objet = GroupBoxDestinataire->Top() + GroupBoxDestinataire->Height() + EcartObjet;
  const Integer pieces = objet + EcartPiecesJointes, corps = pieces + EcartCorps;
  // Both entries share one left edge. With the joining label at 40 and 60 wide, 40 + 60 + 8 = 108
  // wins over the minimum of 80. The captions must therefore be in place before this runs, as they
  // are in Preparer.
  const Integer saisies = std::max({GaucheSaisies, LabelObjet->Left() + LabelObjet->Width() + 8,
                                    LabelJoindre->Left() + LabelJoindre->Width() + 8});
  LabelObjet->SetTop(objet + 4);
  EditObjet->SetBounds(saisies, objet, Largeur - 10 - saisies, EditObjet->Height());
  BtnPieceJointe->SetTop(pieces);
  LabelJoindre->SetTop(pieces + 4);
  MemoPieceJointe->SetBounds(saisies, pieces, Largeur - 10 - saisies, MemoPieceJointe->Height());
  // The body takes the height left over. In full, with a frame of i pixels above and below
  // together, corps is 8 + 103 + i + 10 + 30 + 32 = 183 + i, and the body is 426 - 183 - i = 243 -
  // i high.
  MemoCorpsMessage->SetBounds(10, corps, Largeur - 20, BasCorps - corps);
}

// Call it before filling: it replaces all the lists, so recipients added earlier are lost. The
// kind of list, teachers or students, is fixed here when the list is made.
void TFicheEnvoiMail::DefinirMode(Byte mode) {
  Mode = mode;
  source_ = 0;
  for (auto& l : listes_)
    l = std::make_unique<TListeDestinataireMail>(mode == MailProfesseurs ? DestinatairesProfesseurs
                                                                         : DestinatairesEleves);
}

// Runs at each showing and puts texts, choices and layout in step with the mode and the filled
// lists. The captions come first because Disposer measures the labels; the source is chosen last
// among the recipients' settings, once the view has been applied.
void TFicheEnvoiMail::Preparer() {
  SetCaption(TraduireCle("EcrEnvoiMailEnvoiUnemail"));
  LabelObjet->SetCaption(TraduireCle("EcrEnvoiMailObjet") + " :");
  LabelJoindre->SetCaption(TraduireCle("EcrEnvoiMailJoindre") + " ");
  ButtonFermer->SetCaption(TraduireCle("EcrEnvoiMailAnnuler"));
  ButtonProfesseurEleve->SetCaption(TraduireCle("EcrEnvoiMailEnvoyerlemail"));
  if (TParametresUtilisateur* p = ParametresUtilisateur())
    CheckBoxFermerFenetre->SetCheckedSansNotification(p->Valeurs().FermerFenetreMailApresEnvoi);
  std::string titre =
      " " + TraduireCle(Mode == MailProfesseurs ? "EcrEnvoiMailEnvoiAuxEnseignants" : "EcrEnvoiMailEnvoiAuxEtudiants");
  const bool parRessource = Mode == MailElevesDiplomes || Mode == MailElevesRegroupements;
  // "des classes" or "des regroupements, classes", with the parts when the
  // list shows them.
  std::string description;
  // With parts, a grouping gives groupings, classes, TD parts and options in that order; without
  // them, groupings alone. Teachers and plain students leave the text empty.
  if (parRessource) {
    description = TraduireCle("EcrEnvoiMailDes") + " ";
    if (Mode == MailElevesDiplomes) {
      description += TraduireCle("SupConstDiplomes1");
    } else {
      description += TraduireCle("SupConstRegroupements");
      if (AvecParties) description += ", " + TraduireCle("SupConstDiplomes1");
    }
    if (AvecParties) description += ", " + TraduireCle("SupConstTd2") + ", " + TraduireCle("SupConstOptions2");
  }
  TListeDestinataireMail& parNom = Liste(SourceElevesParNom);
  // Offered when at least one student is selected by name, and just for classes and groupings: in
  // the plain students' mode the by-name list is not filled.
  const bool avecParNom = parRessource && parNom.Nombre() > 0;
  // The description appears once: on the resource button when there is a by-name alternative,
  // otherwise in the group box's title.
  if (avecParNom) {
    titre += " ... ";
    RadioButtonRessource->SetCaption("... " + description);
    RadioButtonSelectionEtudiants->SetCaption(" ... " + TraduireCle("EcrEnvoiMailDontNomSelectionnés") + " (" +
                                              std::to_string(parNom.Nombre()) + ")");
  } else if (parRessource) {
    titre += " " + description + " ... ";
  } else {
    titre += " ... ";
  }
  TVueEnvoiMail vue;
  // One view gathers the settings of both calls before Appliquer hands them to the controls. The
  // button's caption counts all the students selected by name, whereas this call receives the
  // number who have an address.
  OuvrirDestinatairesEnvoiMail(Mode != MailProfesseurs, avecParNom, parNom.NombreAvecAdresse(), vue);
  std::array<Integer, 3> comptes{};
  // Classes and groupings count resources from Compteurs, the other modes count recipients: the
  // students of two selected classes are not what is totalled here.
  for (std::size_t s = 0; s < comptes.size(); ++s)
    comptes[s] = parRessource ? Compteurs[s].Total(Mode == MailElevesRegroupements, AvecParties)
                              : Liste(Integer(s)).Nombre();
  const Integer premiere = OuvrirSourcesEnvoiMail(Sources(false), comptes, vue);
  controles_.Appliquer(vue);
  // After Appliquer, so that the visibility of the two outer buttons and of the description is the
  // one decided here. The description is asked for whenever the by-name choice is, because
  // avecParNom implies parRessource.
  Disposer(avecParNom, parRessource);
  GroupBoxDestinataire->SetCaption(titre);
  // A negative answer, when no source was opened, falls back on source 0, so source_ is a valid
  // index in all cases.
  ChoisirSource(std::max<Integer>(premiere, 0));
  // Teachers have their own stored subject and body; the three student modes share another pair.
  // Without the shared options the two fields keep what they hold.
  if (TOptionsEmailCommun* c = ContenusCommuns()) {
    const Integer entree = Mode == MailProfesseurs ? MailListeEnseignant : MailListeEtudiant;
    EditObjet->SetText(c->Objet(entree));
    MemoCorpsMessage->SetTexte(c->Contenu(entree));
  }
  // Attachments are not carried over from one showing to the next, unlike the subject and body.
  pieces_.Vider();
  ActualiserPiecesJointes();
}

// Preparer goes before the inherited call so that the window is complete when it shows. The caller
// must have set the mode and filled the lists by then.
void TFicheEnvoiMail::DoShow() {
  Preparer();
  TQSSkinFormArrondie::DoShow();
}

// A snapshot of the three ordinary sources for the routines that set the view. Cochee keeps the
// first button found checked, and stays negative if none is. The by-name list is not counted;
// parNom merely passes on that it is the current choice.
TSourcesEnvoiMail TFicheEnvoiMail::Sources(bool parNom) {
  TSourcesEnvoiMail d;
  const TQSSkinRadioButton* boutons[] = {RadioButtonSelection, RadioButtonExtraction, RadioButtonTout};
  for (Integer s = 0; s < 3; ++s) {
    d.Nombres[std::size_t(s)] = Liste(s).Nombre();
    d.AvecAdresse[std::size_t(s)] = Liste(s).NombreAvecAdresse();
    if (boutons[s]->Checked() && d.Cochee < 0) d.Cochee = s;
  }
  d.ParNom = parNom;
  return d;
}

// Sets the three sources for a choice by resource, the counterpart of the Sources(true) call in
// ChoisirElevesParNom. It leaves source_ untouched.
void TFicheEnvoiMail::ActiverSources() {
  TVueEnvoiMail vue;
  ReglerSourcesEnvoiMail(Sources(false), vue);
  controles_.Appliquer(vue);
}

// From here Envoyer uses the by-name list. The description is blanked because it tells of one of
// the three other sources; ChoisirSource writes it again on the way back.
void TFicheEnvoiMail::ChoisirElevesParNom() {
  source_ = SourceElevesParNom;
  LabelDescriptif->SetCaption("");
  TVueEnvoiMail vue;
  ReglerSourcesEnvoiMail(Sources(true), vue);
  controles_.Appliquer(vue);
}

// Coming back from the by-name choice, source_ still names that list. Enabling the buttons is not
// enough: the checked one must be taken up again through ChoisirSource, or the mail would go to
// the students selected by name.
void TFicheEnvoiMail::ChoisirRessource() {
  ActiverSources();
  TQSSkinRadioButton* boutons[] = {RadioButtonSelection, RadioButtonExtraction, RadioButtonTout};
  for (Integer s = 0; s < 3; ++s)
    if (boutons[s]->Checked()) {
      ChoisirSource(s);
      return;
    }
}

// Accepts the three ordinary sources and clamps the rest: -1 becomes 0 and 5 becomes 2. The
// by-name list is therefore reached through ChoisirElevesParNom alone.
void TFicheEnvoiMail::ChoisirSource(Integer source) {
  source_ = std::clamp<Integer>(source, 0, 2);
  // Limited to the two modes for which Remplir fills Compteurs, the same ones for which Preparer
  // shows the label.
  if (Mode == MailElevesDiplomes || Mode == MailElevesRegroupements)
    LabelDescriptif->SetCaption(
        DescriptionSource(Compteurs[std::size_t(source_)], Liste(source_).Nombre(), AvecParties));
}

// Exactly one of the first two arguments is non-null, and that is how teachers and students are
// told apart. Both point at lists owned by the window.
void TFicheEnvoiMail::Envoyer() {
  const bool profs = Mode == MailProfesseurs;
  TEnvoiMail::Envoyer(profs ? &Liste(source_) : nullptr, profs ? nullptr : &Liste(source_), &pieces_.Chemins(),
                      MemoCorpsMessage->Texte(), EditObjet->Text(), CheckBoxUnParDestinataire->Checked());
  // Unchecked, the window stays open with its text and attachments, ready for another send or
  // another source.
  if (CheckBoxFermerFenetre->Checked()) {
    Fermer();
    SetModalResult(mrOk);
  }
}

// To be called after each change to pieces_: the field does not follow it by itself.
void TFicheEnvoiMail::ActualiserPiecesJointes() {
  MemoPieceJointe->SetText(pieces_.Texte());
  TVueEnvoiMail vue;
  ReglerEntreePiecesJointes(pieces_, vue.MemoPieceJointe);
  controles_.Appliquer(vue);
}

// Stores the texts for the next opening, whether or not a mail was sent. It may run twice, from
// Envoyer and again from OnClose; the second pass writes the same values.
void TFicheEnvoiMail::Fermer() {
  if (TOptionsEmailCommun* c = ContenusCommuns()) {
    const Integer entree = Mode == MailProfesseurs ? MailListeEnseignant : MailListeEtudiant;
    c->DefinirObjet(entree, EditObjet->Text());
    c->DefinirContenu(entree, MemoCorpsMessage->Texte());
  }
}

// The same display key can count for one list and not for another: "LIENS" gives a mode with type
// 4 but 0 with type 3. A new display offers mail once its key is added under each list type
// concerned. 0 means no mail from here.
Byte ModeMailAffichage(Byte typeListe, const std::string& cle) {
  switch (typeListe) {
    case 3:
      return Parmi(cle, {"LISTE", "GRILLEOWK", "PLANNINGJOUR", "PRESENCE", "PLANNINGHEBDO", "COURSRESSOURCE",
                         "CFASUIVIHEBDO", "CFABASESTATUTAIRE", "CFAECARTST3", "CFARECAPANNUEL", "GRILLEINDISPO"})
                 ? MailProfesseurs
                 : 0;
    case 4:
      return Parmi(cle, {"LISTE", "GRILLEOWK", "GRILLEINDISPO", "LISTEELEVES", "COMPOSANTE", "PLANNINGJOUR",
                         "PLANNINGHEBDO", "LIENS", "PRESENCE", "APPMATIERE", "COURSRESSOURCE", "INTERVENANT"})
                 ? MailElevesDiplomes
                 : 0;
    case TypeListeEtudiants:
      return Parmi(cle, {"LISTE", "GRILLEOWK", "COMPOSANTE", "COURSRESSOURCE", "IDENTITE"}) ? MailEleves : 0;
    case 6:
      return Parmi(cle, {"LISTE", "GRILLEOWK", "GRILLEINDISPO", "LISTEELEVES", "COURSRESSOURCE", "COMPOSANTE"})
                 ? MailElevesRegroupements
                 : 0;
    default:
      return 0;
  }
}

void AjouterElevesSelectionnesParNom(const std::string& cleAffichage, TListeDestinataireMail& eleves) {
  // The students' display has its own list, and its selection is the one that counts; the attached
  // selection window is not consulted, even if this display cannot be found.
  if (cleAffichage == "LISTEELEVES") {
    TCompositionAffichage* composition = CompositionPrincipale();
    auto* affichage = composition ? dynamic_cast<TFicheAffEleves*>(composition->FicheAffichage()) : nullptr;
    if (!affichage) return;
    const auto& lignes = affichage->ElevesMontres().Lignes();
    // Rows count from 1 and the vector from 0, so row 1 reads lignes[0]. A row beyond the vector
    // answers 0 and is skipped.
    AjouterElevesDesLignes(
        affichage->ListeEleve,
        [&lignes](Cardinal ligne) { return ligne >= 1 && ligne <= lignes.size() ? lignes[ligne - 1].Eleve : 0; },
        eleves);
    return;
  }
  TFicheListeElevesSelection* selection = ListeElevesSelectionAttachee();
  // A selection list that exists but is not on screen is ignored, so students the user cannot see
  // selected are not added.
  if (!selection || !selection->ListeElevesSelection || !selection->ListeElevesSelection->Showing()) return;
  AjouterElevesDesLignes(
      selection->ListeElevesSelection, [selection](Cardinal ligne) { return selection->EleveDeLigne(ligne); }, eleves);
}

// With testSeulement it just answers whether mail is possible, without opening anything. Otherwise
// true means the command was handled, including when the user closes the window without sending or
// gets the message that nobody has an address.
bool EnvoyerMailAffichageCourant(bool testSeulement) {
  const Byte mode = ModeMailAffichage(TypeListeCourante, ServicesHotesAffichage.CleAffichageCourant());
  if (mode == 0) return false;
  if (testSeulement) return Disponible(mode);
  if (!Disponible(mode)) return false;
  // The unique_ptr destroys the window on return, so each call starts from a new one with empty
  // lists.
  std::unique_ptr<TFicheEnvoiMail> fiche(NewForm<TFicheEnvoiMail>(Application));
  fiche->DefinirMode(mode);
  Remplir(*fiche);
  // List 2 is the source behind RadioButtonTout. If nobody there has an address the window is not
  // opened, and the narrower sources are not looked at.
  if (fiche->Liste(2).NombreAvecAdresse() > 0)
    fiche->ShowModal();
  else
    AfficherMessage(0, TraduireCle("SupMailAucunDestinataireAvecAdresse"), "", MB_Ok);
  return true;
}
