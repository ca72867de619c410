/*
 * Builds and drives the modal window that mails an alert about a course to its teachers, its
 * students or both. RemplirDestinataires has to come first, as it fills the two recipient lists
 * and the insertable items from a course card; OuvrirMessageAlerte then shows the window if
 * someone can be reached, and DoShow runs Preparer to set buttons, texts and attachments for that
 * showing. The items are offered by the insert button's menu and by a submenu of the body's popup
 * menu, both ending in InsererItem. Subject and body are kept between showings in the common mail
 * options, which Preparer reads and Fermer writes.
 */
#include "screens/courses/EcrEnvoiMessAlerte.h"

#include "data/courses/CommandesCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupMatiere.h"
#include "data/courses/SupParco.h"
#include "data/resources/NomsRessources.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupAppartenances.h"
#include "display/ObjetAffichage.h"
#include "framework/Traduction.h"
#include "mail/print/DestinatairesMail.h"
#include "netlib/NetHooks.h"
#include "platform/qt/Menus.h"
#include "platform/qt/StdCtrls.h"
#include "platform/SysUtils.h"
#include "print/options/DefinitionsImpression.h"
#include "print/options/OptionsImpressionCommun.h"
#include "screens/courses/GenresControlesCours.h"
#include "ui/skin/DispositionFormulaire.h"
#include "ui/skin/FlatBoutonImage.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSPopupMenu.h"
#include "ui/skin/QSSkinMemo.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/dialogs/FenetresMail.h"
#include "ui/skin/dialogs/QSSkinMemoScrollBars.h"
#include "viewmodel/lists/CellulesCours.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/courses/EnvoiMessAlerte.h"

namespace {

constexpr Integer Largeur = 520, Hauteur = 430;
constexpr Integer LargeurBouton = 150, HauteurBouton = 25;
// The rows start at 364 and 394, so dropping one frees 30 pixels, the amount Preparer takes off
// the height. The last row then still ends 11 pixels above the bottom edge: 394 + 25 = 419 of 430,
// or 364 + 25 = 389 of 400.
constexpr Integer HautRangee1 = Hauteur - 66, HautRangee2 = Hauteur - 36;
// Worked out from the right edge: the columns start at 200 and 360, which leaves 10 pixels between
// two buttons of 150 and 10 at the right.
constexpr Integer GaucheBouton1 = Largeur - 2 * LargeurBouton - 20, GaucheBouton2 = Largeur - LargeurBouton - 10;

// Null when no print definition is set or when it is of another class, since dynamic_cast gives
// null in both cases; callers have to test the result.
TOptionsImpressionCommun* OptionsImpressionCommunes() {
  auto* ensemble = dynamic_cast<TEnsembleDefinitionsImpression*>(ServicesHotesAffichage.DefinitionImpression());
  return ensemble ? &ensemble->OptionsCommunes() : nullptr;
}

// The mail part of the same common options, with the same null result. The pointer leads into the
// shared options themselves, so what Fermer writes through it is what the next Preparer reads.
TOptionsEmailCommun* ContenusCommuns() {
  TDefinitionImpression* d = ServicesHotesAffichage.DefinitionImpression();
  auto* ensemble = dynamic_cast<TEnsembleDefinitionsImpression*>(d);
  return ensemble ? &ensemble->OptionsCommunes().OptionsEmail : nullptr;
}

// The subject and the insert button, the body, the attachments, the box
// closing the window after sending, the buttons (outside the skin's look;
// placed again by Preparer as the recipients ask).
const TDescriptionControle kControles[] = {
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheEnvoiMessAlerte, LabelObjet)), .X = 10, .Y = 12, .L = 60,
     .H = 15, .Legende = "EcrEnvoiMailObjet", .Texte = " :"},
    {.Genre = kMemo, .Nom = SansNom(Q_MEMBRE(TFicheEnvoiMessAlerte, EditObjet)), .X = 80, .Y = 8, .L = Largeur - 200,
     .H = 22},
    {.Genre = kBouton, .Nom = SansNom(Q_LIE_MEMBRE(TVueEnvoiMessAlerte, TFicheEnvoiMessAlerte, ButtonInserer)),
     .X = Largeur - 112, .Y = 6, .L = 102, .H = HauteurBouton, .Legende = "EcrEnvoiMessAlerteInserer", .Option = 1},
    {.Genre = kMemoDefilant, .Nom = SansNom(Q_MEMBRE(TFicheEnvoiMessAlerte, MemoCorpsMessage)), .X = 10, .Y = 40,
     .L = Largeur - 20, .H = 230},
    {.Genre = kBoutonImage, .Nom = SansNom(Q_MEMBRE(TFicheEnvoiMessAlerte, BtnPieceJointe)), .X = 10, .Y = 280,
     .L = 24, .H = 24},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheEnvoiMessAlerte, LabelJoindre)), .X = 40, .Y = 284, .L = 84,
     .H = 15, .Legende = "EcrEnvoiMailJoindre", .Texte = " "},
    {.Genre = kMemo, .Nom = SansNom(Q_LIE_MEMBRE(TVueEnvoiMessAlerte, TFicheEnvoiMessAlerte, MemoPieceJointe)),
     .X = 128, .Y = 280, .L = Largeur - 138, .H = 22},
    {.Genre = kCase, .Nom = SansNom(Q_MEMBRE(TFicheEnvoiMessAlerte, CheckBoxFermerFenetre)), .X = 10, .Y = 316,
     .L = Largeur - 20, .H = 17, .Legende = "EcrEnvoiMessAlerteFermerFenetre"},
    {.Genre = kBouton, .Nom = SansNom(Q_LIE_MEMBRE(TVueEnvoiMessAlerte, TFicheEnvoiMessAlerte, ButtonEnvoyerEleve)),
     .X = GaucheBouton1, .Y = HautRangee1, .L = LargeurBouton, .H = HauteurBouton, .Option = 1},
    {.Genre = kBouton,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueEnvoiMessAlerte, TFicheEnvoiMessAlerte, ButtonEnvoyerProfesseur)),
     .X = GaucheBouton2, .Y = HautRangee1, .L = LargeurBouton, .H = HauteurBouton, .Option = 1},
    {.Genre = kBouton, .Nom = SansNom(Q_MEMBRE(TFicheEnvoiMessAlerte, ButtonFermer)), .X = GaucheBouton1,
     .Y = HautRangee2, .L = LargeurBouton, .H = HauteurBouton, .Legende = "EcrEnvoiMessAlerteFermer", .Option = 1},
    {.Genre = kBouton,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueEnvoiMessAlerte, TFicheEnvoiMessAlerte, ButtonEnvoyerProfesseurEleve)),
     .X = GaucheBouton2, .Y = HautRangee2, .L = LargeurBouton, .H = HauteurBouton, .Option = 1},
};

// The buttons back in their two rows as each preparation starts; with one
// kind of recipient only, its button and the close button then share the
// first row, at the right.
const TDispositionControle kBoutonsEnRangees[] = {
    {"ButtonEnvoyerEleve", cote::Fixe(GaucheBouton1), cote::Fixe(HautRangee1), cote::Fixe(LargeurBouton),
     cote::Fixe(HauteurBouton)},
    {"ButtonEnvoyerProfesseur", cote::Fixe(GaucheBouton2), cote::Fixe(HautRangee1), cote::Fixe(LargeurBouton),
     cote::Fixe(HauteurBouton)},
    {"ButtonFermer", cote::Fixe(GaucheBouton1), cote::Fixe(HautRangee2), cote::Fixe(LargeurBouton),
     cote::Fixe(HauteurBouton)},
    {"ButtonEnvoyerProfesseurEleve", cote::Fixe(GaucheBouton2), cote::Fixe(HautRangee2), cote::Fixe(LargeurBouton),
     cote::Fixe(HauteurBouton)},
};
// Both send buttons aim at the same place (360, 364); the code ending their entries is matched
// with the one Preparer passes, so that one of them takes it. The close button has no code and
// moves to (200, 364) in either case.
const TDispositionControle kBoutonsSeuls[] = {
    {"ButtonEnvoyerProfesseur", cote::Fixe(GaucheBouton2), cote::Fixe(HautRangee1), cote::Fixe(LargeurBouton),
     cote::Fixe(HauteurBouton), nullptr, kAlerteEnseignantsSeuls},
    {"ButtonEnvoyerEleve", cote::Fixe(GaucheBouton2), cote::Fixe(HautRangee1), cote::Fixe(LargeurBouton),
     cote::Fixe(HauteurBouton), nullptr, kAlerteElevesSeuls},
    {"ButtonFermer", cote::Fixe(GaucheBouton1), cote::Fixe(HautRangee1), cote::Fixe(LargeurBouton),
     cote::Fixe(HauteurBouton)},
};

}  // namespace

TFicheEnvoiMessAlerte::TFicheEnvoiMessAlerte(TComponent* owner) : TQSSkinFormArrondie(owner) {
  SetPosition(poMainFormCenter);
  SetClientWidth(Largeur);
  SetClientHeight(Hauteur);
  // The full height is remembered because Preparer may shorten the window and has to start again
  // from this value at the next showing.
  hauteur_ = Hauteur;
  SetCaption(TraduireCle("EcrEnvoiMessAlerteDestineAuxPersonnes"));
  // Fills the control pointers named in the table; every line below that uses a button, memo or
  // label depends on it having run.
  controles_.Construire(kControles);
  for (TQSbsSkinButton* b : {ButtonInserer, ButtonEnvoyerEleve, ButtonEnvoyerProfesseur, ButtonFermer,
                             ButtonEnvoyerProfesseurEleve})
    b->UseSkinSize = false;
  // Pressing it leaves the focus in the field the item goes into.
  ButtonInserer->SetCanFocused(false);
  MemoCorpsMessage->SetScrollBars(ssVertical);
  BtnPieceJointe->ChargerImage("TrombonneBtn");
  BtnPieceJointe->SetHint(TraduireCle("EcrEnvoiMailInsererFichier"));
  MemoPieceJointe->SetReadOnly(true);
  // Escape acts as a click on this button, so both ways of closing end the modal loop with mrOk.
  ButtonFermer->Cancel = true;
  ButtonFermer->ModalResult = mrOk;
  PopUpInserer = new TQSSkinPopupMenu(this);

  ButtonEnvoyerProfesseur->OnClick = [this](TObject*) { Envoyer(true, false); };
  ButtonEnvoyerEleve->OnClick = [this](TObject*) { Envoyer(false, true); };
  ButtonEnvoyerProfesseurEleve->OnClick = [this](TObject*) { Envoyer(true, true); };
  ButtonInserer->OnMouseUp = [this](TObject*, TMouseButton b, TShiftState, Integer, Integer) {
    if (b != mbLeft) return;
    // The menu opens 5 pixels below the button's lower left corner, in screen coordinates as Popup
    // expects.
    const TPoint p = ButtonInserer->ClientToScreen({0, ButtonInserer->Height() + 5});
    PopUpInserer->PopupComponent = ButtonInserer;
    PopUpInserer->Popup(p.X, p.Y);
  };
  RetenirFermetureApresEnvoi(CheckBoxFermerFenetre);
  BtnPieceJointe->OnClick = [this](TObject*) {
    const TOptionsImpressionCommun* c = OptionsImpressionCommunes();
    // Without common options the file choice starts from an empty directory name. Chosen files
    // join those already attached, and the field is rebuilt once after the last one.
    for (const std::string& f : ChoisirFichiersAJoindre(this, c ? c->Repertoire : std::string())) pieces_.Ajouter(f);
    ActualiserPiecesJointes();
  };
  MemoPieceJointe->OnKeyDown = [this](TObject*, Word& key, TShiftState) { MemoPieceJointeKeyDown(key); };
  MemoCorpsMessage->OnPopup = [this](TObject* menu) { AjouterMenuPopup(menu); };
  EditObjet->OnEnter = [this](TObject*) { ActualiserActivationButtonInserer(); };
  EditObjet->OnExit = [this](TObject*) { ActualiserActivationButtonInserer(); };
  MemoCorpsMessage->OnEnter = [this](TObject*) { ActualiserActivationButtonInserer(); };
  MemoCorpsMessage->OnExit = [this](TObject*) { ActualiserActivationButtonInserer(); };
  // Saves the subject and body however the window is closed, sent or not.
  OnClose = [this](TObject*, TCloseAction&) { Fermer(); };
}

// Call this before showing the window: the recipient counts decide which buttons Preparer arranges
// and whether OuvrirMessageAlerte opens anything.
void TFicheEnvoiMessAlerte::RemplirDestinataires(DonneesFicheCours& fiche) {
  RemplirDestinatairesCours(fiche, professeurs_, eleves_);
  RemplirItems(fiche);
}

bool TFicheEnvoiMessAlerte::EstActivable() const { return AlerteActivable(professeurs_, eleves_); }

bool TFicheEnvoiMessAlerte::DestinataireValideDisponible() const {
  // The leading :: is needed because the member hides the free function of the same name.
  return ::DestinataireValideDisponible(professeurs_, eleves_);
}

// Runs at each showing, so it first undoes what the previous one left: full height and two button
// rows come back before the recipients are counted. The single-row placement has to follow, as it
// overrides positions just set.
void TFicheEnvoiMessAlerte::Preparer() {
  // Set without notification, so that loading the preference is not taken for a change made by the
  // user.
  if (TParametresUtilisateur* p = ParametresUtilisateur())
    CheckBoxFermerFenetre->SetCheckedSansNotification(p->Valeurs().FermerFenetreMailApresEnvoi);
  SetClientHeight(hauteur_);
  DisposerControles(controles_, kBoutonsEnRangees);
  TVueEnvoiMessAlerte vue;
  const Cardinal rangee = ReglerVueEnvoiMessAlerte({.GestionParEleves = ServicesAppartenances.GestionParEleves(),
                                                    .Eleves = eleves_.Nombre(),
                                                    .ElevesAvecAdresse = eleves_.NombreAvecAdresse(),
                                                    .Professeurs = professeurs_.Nombre(),
                                                    .ProfesseursAvecAdresse = professeurs_.NombreAvecAdresse()},
                                                   vue);
  controles_.Appliquer(vue);
  // With one kind of recipient the buttons fit in one row, and the window goes from 430 to 400
  // pixels high.
  if (rangee != kAlerteDeuxRangees) {
    DisposerControles(controles_, kBoutonsSeuls, rangee);
    SetClientHeight(hauteur_ - 30);
  }
  // Replaces whatever the fields held with the stored texts. Without common options the fields
  // keep their present content.
  if (TOptionsEmailCommun* c = ContenusCommuns()) {
    EditObjet->SetText(c->Objet(MailFicheCours));
    MemoCorpsMessage->SetTexte(c->Contenu(MailFicheCours));
  }
  // Unlike the subject and body, attachments are not carried over from one showing to the next.
  pieces_.Vider();
  ActualiserPiecesJointes();
  TVueEnvoiMessAlerte inserer;
  // Starts from no selected course and no focused field; the focus handlers work out the real
  // state as soon as a field is entered.
  ReglerInsertionAlerte(0, false, inserer);
  controles_.Appliquer(inserer);
}

// Preparation comes before the inherited display work, so the window appears with its final size
// and buttons.
void TFicheEnvoiMessAlerte::DoShow() {
  Preparer();
  TQSSkinFormArrondie::DoShow();
}

// Rebuilds items_ and the insert menu together. They must stay in step, because each menu entry
// holds only an index into items_.
void TFicheEnvoiMessAlerte::RemplirItems(DonneesFicheCours& fiche) {
  items_.clear();
  // Teachers with their civility and first name; groupings, classes and
  // parts with the parentage the user's preferences show; rooms by their
  // display name.
  const TParametresUtilisateur* u = ParametresUtilisateur();
  const bool parenteClasses = u ? u->Valeurs().AfficherParenteClasses : true;
  const bool parenteParties = u ? u->Valeurs().AfficherParenteParties : true;
  // Names the resource that is current in the resource table, so the caller must have positioned
  // the table first; the kind only selects the form of the name.
  auto nomCourant = [&](Byte genre) {
    switch (genre) {
      case GenreProfesseur: return NomCompletProfesseur(true, true);
      case GenreSalle: return NomAfficheSalle(false, true, false, "-", true);
      default: return NomAvecParente(false, parenteParties, parenteClasses);
    }
  };
  // Blank names are dropped here, so they leave no empty line in the menu.
  auto ajouter = [this](const std::string& texte) {
    const std::string t = Trim(texte);
    if (!t.empty()) items_.push_back(t);
  };
  TGardeCours garde;
  // Only the card's first course is described. LireCours makes it the current course, which the
  // calls below read without being given it; the guard is declared before that move and lives
  // until the method ends.
  if (!fiche.Cours.empty() && LireCours(fiche.Cours.front())) {
    // The current course: its subject, then its resources of each kind over
    // all weeks (teachers, groupings, classes, TD and option parts, rooms),
    // then its dates, place and duration.
    const Cardinal matiere = TableCours()->Matiere;
    // Subject numbers 0 and 1 give no item.
    if (matiere > 1 && TableMatieres()) {
      TGardePosition gardeMatiere(UniteMatieres);
      if (XiLire(TableMatieres(), matiere)) ajouter(LibelleMatiereCourante());
    }
    const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::Intervalle(1, 52);
    // The order of this list is the order of the items in the menu and in the summary.
    for (Byte genre : {Byte(GenreProfesseur), Byte(GenreGroupe), Byte(GenreClasse), Byte(GenrePartieTD),
                       Byte(GenrePartieOption), Byte(GenreSalle)}) {
      TGardeRessourceCours gardeRessource;
      // Compared with the number just before it and reset for each kind: links to 12, 12, 15 give
      // two items.
      Cardinal precedente = 0;
      ParcourirRessourcesDuCoursDeGenre(
          genre,
          [&] {
            // A room linked several times comes once.
            const Cardinal r = XiNumeroCourant(Ressources());
            if (r != precedente) ajouter(nomCourant(genre));
            precedente = r;
            // False on every path, so that the walk goes on to the next resource.
            return false;
          },
          annee, true);
    }
    std::string texte;
    // Joins the non-blank parts with single spaces into one item: dates, an empty place and a
    // duration give "dates duration", without a double space.
    for (const std::string& partie :
         {LibelleDatesCours(fiche.SemainesCours), LibellePlaceCours(false), TexteDureeCours()}) {
      const std::string t = Trim(partie);
      if (!t.empty()) texte += (texte.empty() ? "" : " ") + t;
    }
    ajouter(texte);
  } else {
    // No course to read: the card's entries.
    ParcourirRessourcesFicheCours(fiche, [&](EntreeFicheCours& e) {
      // An entry without a resource has nothing to insert.
      if (e.Ressource == 0) return false;
      std::string texte;
      // A subject is not looked up among the resources; its text stays empty and the entry's own
      // label is used, as for a resource that can't be read or has no name.
      if (e.Rubrique != RF_Matiere) {
        TGardeRessourceCours gardeRessource;
        if (LireRessourceCours(e.Ressource)) texte = Trim(nomCourant(Ressources()->Genre));
      }
      items_.push_back(texte.empty() ? LibelleEntreeFicheCours(e) : texte);
      return false;
    });
  }
  PopUpInserer->Items()->Clear();
  const Integer n = Integer(items_.size());
  // Two entries follow the items: with 3 items, 0 to 2 are the items, 3 the separator and 4 the
  // summary. With no items, the separator and the summary remain.
  for (Integer i = 0; i <= n + 1; ++i) {
    auto* item = new TMenuItem(PopUpInserer);
    item->Caption = i < n ? items_[std::size_t(i)] : i == n ? "-" : TraduireCle("EcrEnvoiMessAlerteResume");
    item->RadioItem = i != n;
    item->GroupIndex = 1;
    // The index is captured by value, as the loop variable is gone when the click comes. The
    // separator gets no handler.
    if (i != n) item->OnClick = [this, i](TObject*) { InsererItem(i); };
    PopUpInserer->Items()->Add(item);
  }
}

// An index past the last item means the summary, which strings all items together: "Maths" and
// "Room 12" become "Maths Room 12 " in the subject, and one line each in the body, which accepts
// line breaks.
void TFicheEnvoiMessAlerte::InsererItem(Integer tag) {
  const bool sujet = EditObjet->Focused();
  // Into the field that has the focus, and nowhere when neither has it.
  if (!sujet && !MemoCorpsMessage->MemoFocalise()) return;
  std::string texte;
  if (tag < Integer(items_.size())) {
    texte = items_[std::size_t(tag)];
  } else {
    for (const std::string& i : items_) texte += i + (sujet ? " " : "\r\n");
  }
  if (sujet)
    EditObjet->SetSelText(texte);
  else
    MemoCorpsMessage->SetTexteSelection(texte);
}

void TFicheEnvoiMessAlerte::ActualiserActivationButtonInserer() {
  TypeInfosListe& cours = InfosListes[TypeListeCours];
  // Refreshes the selection kept in the shared list information before counting it. When there is
  // no course list, the count already stored there is used.
  if (cours.Liste) cours.Liste->LireSelection(cours.Selection);
  TVueEnvoiMessAlerte vue;
  ReglerInsertionAlerte(cours.Selection.NombreElements, EditObjet->Focused() || MemoCorpsMessage->MemoFocalise(), vue);
  controles_.Appliquer(vue);
}

// Adds to the body's own popup menu a separator and a submenu repeating the insert menu. The
// entries are copied because a menu item can have only one parent; the copied handlers carry their
// index and so insert the same text.
void TFicheEnvoiMessAlerte::AjouterMenuPopup(TObject* menu) {
  auto* popup = dynamic_cast<TPopupMenu*>(menu);
  if (!popup) return;
  auto* separateur = new TMenuItem(popup);
  separateur->Caption = "-";
  popup->Items()->Add(separateur);
  auto* sousMenu = new TMenuItem(popup);
  sousMenu->Caption = TraduireCle("EcrEnvoiMessAlerteInserer");
  popup->Items()->Add(sousMenu);
  TMenuItem* items = PopUpInserer->Items();
  for (Integer i = 0; i < items->Count(); ++i) {
    const TMenuItem* modele = items->Items(i);
    auto* copie = new TMenuItem(popup);
    copie->Caption = modele->Caption;
    copie->OnClick = modele->OnClick;
    copie->RadioItem = modele->RadioItem;
    copie->GroupIndex = modele->GroupIndex;
    copie->Checked = modele->Checked;
    sousMenu->Add(copie);
  }
}

void TFicheEnvoiMessAlerte::Envoyer(bool professeurs, bool eleves) {
  // One mail per recipient when students receive it: nobody sees another's address.
  const bool unParDestinataire = eleves && eleves_.Nombre() > 0;
  // A null list leaves that group out of the mail.
  TEnvoiMail::Envoyer(professeurs ? &professeurs_ : nullptr, eleves ? &eleves_ : nullptr, &pieces_.Chemins(),
                      MemoCorpsMessage->Texte(), EditObjet->Text(), unParDestinataire);
  if (CheckBoxFermerFenetre->Checked()) {
    // The texts are stored before the modal result ends the window. With the box unticked the
    // window stays open, its texts ready for another send.
    Fermer();
    SetModalResult(mrOk);
  }
}

void TFicheEnvoiMessAlerte::MemoPieceJointeKeyDown(Word& key) {
  // 46 and 8 are the virtual key codes of Delete and Backspace. The field is read-only and shows a
  // text made from pieces_, so a deletion acts on that list, using the caret and selection to find
  // the files, and the text is then rebuilt.
  if (key == 46 || key == 8) {
    if (pieces_.SupprimerAuCurseur(MemoPieceJointe->SelStart(), MemoPieceJointe->SelLength())) ActualiserPiecesJointes();
    // Zero swallows the key, so the field does not handle it as well, even when no file was
    // removed.
    key = 0;
  }
  AppliquerPiecesJointes();
}

// To be called after every change to pieces_, which is the reference; the field is only its
// display.
void TFicheEnvoiMessAlerte::ActualiserPiecesJointes() {
  MemoPieceJointe->SetText(pieces_.Texte());
  AppliquerPiecesJointes();
}

void TFicheEnvoiMessAlerte::AppliquerPiecesJointes() {
  TVueEnvoiMessAlerte vue;
  // Only the attachment field's part of the view is filled in here.
  ReglerEntreePiecesJointes(pieces_, vue.MemoPieceJointe);
  controles_.Appliquer(vue);
}

// Counterpart of the loading in Preparer. Envoyer calls it as well as OnClose; it only copies the
// fields into the options, so a second run with unchanged fields stores the same texts.
void TFicheEnvoiMessAlerte::Fermer() {
  if (TOptionsEmailCommun* c = ContenusCommuns()) {
    c->DefinirObjet(MailFicheCours, EditObjet->Text());
    c->DefinirContenu(MailFicheCours, MemoCorpsMessage->Texte());
  }
}

void OuvrirMessageAlerte(TFicheEnvoiMessAlerte& alerte) {
  // Over the main window, when someone can receive it.
  alerte.SetPosition(poMainFormCenter);
  // Tested before showing, so without a reachable recipient Preparer does not run and the user
  // gets just the message.
  if (alerte.DestinataireValideDisponible())
    alerte.ShowModal();
  else
    AfficherMessage(8, TraduireCle("SupMailAucunDestinataireAvecAdresse"), "", MB_Ok);
}
