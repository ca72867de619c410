/*
 * Lays out a confirmation panel holding a title, a message and a column of check boxes or radio
 * buttons, and lends it to the message dialog. The public questions below settle the buttons and
 * whether to show anything, then go through MontrerAvecOptions when there are options, or straight
 * to AfficherMessage when there are none. Clicks are recorded in the shared table
 * EtatsCasesConfirmation, numbered from 1, because the panel is freed before the caller sees the
 * answer. A caller's own state is updated from that table once the dialog has returned an
 * accepting answer.
 */
#include "screens/settings/dialogs/EcrConfi.h"

#include <algorithm>

#include "data/resources/PreferencesUtilisateur.h"
#include "ui/controls/VclDialogue.h"
#include "ui/skin/DescriptionFormulaire.h"

// Shared by every dialog with options: MontrerAvecOptions fills the entries it uses before
// showing, and the next dialog overwrites them. Read an entry right after the answer, and none
// beyond the number of options shown.
TTableauOptions<bool> EtatsCasesConfirmation;

namespace {

// The panel at its smallest, then the white container: the text area (the
// scroll bar at its right, the scrolled panel of the title and the
// message), then the options' panel; sized by the layout
// (CreerPanelOWKMessageAvecCheckBox).
const TDescriptionControle kControles[] = {
    {.Genre = kFiche, .Nom = "Panneau", .L = LargeurConfirmation, .H = HauteurMinConfirmation},
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFichePanelOWKMessage, ConteneurPanel)), .Option = 1},
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFichePanelOWKMessage, PanelTexteEtScrollBar)),
     .Parent = "ConteneurPanel", .Option = 1},
    LignePartie("ScrollBarPanel", "PanelTexteEtScrollBar", alRight),
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFichePanelOWKMessage, PanelTexte)), .Parent = "PanelTexteEtScrollBar",
     .Option = 1},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFichePanelOWKMessage, Titre)), .Parent = "PanelTexte", .Option = 1},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFichePanelOWKMessage, TexteMessage)), .Parent = "PanelTexte",
     .Option = 1},
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFichePanelOWKMessage, PanelCheckBoxEtRadioBouton)),
     .Parent = "ConteneurPanel", .Option = 1},
};

// A wrapped label of that width at (gauche, haut): its height follows the
// text, 0 for an empty one.
void PlacerLibelle(TLabel* l, Integer gauche, Integer haut, Integer largeur, const std::string& texte) {
  // Automatic sizing stays off until the text is in place, so that the height of 0 given below
  // holds for an empty text. The equal minimum and maximum widths pin the width: when sizing is
  // turned on, the label can grow only downwards.
  l->SetAutoSize(false);
  l->SetWordWrap(true);
  l->Constraints()->SetMinWidth(largeur);
  l->Constraints()->SetMaxWidth(largeur);
  l->SetBounds(gauche, haut, largeur, 0);
  l->SetCaption(texte);
  if (texte.empty()) return;
  l->SetAutoSize(true);
}

}  // namespace

// --- the panel ---------------------------------------------------------------------------

bool TFichePanelOWKMessage::Construire() {
  // The scroll bar is made by hand and registered under its name before the table is built, since
  // the table's row "ScrollBarPanel" refers to that part. The colours and fonts come after, once
  // the panels and labels exist.
  SetAutoScroll(false);
  SetColor(clWhite);
  TControlesNommes& controles = controles_;
  ScrollBarPanel = new TScrollBar(this);
  ScrollBarPanel->SetKind(sbVertical);
  controles.DefinirPartie("ScrollBarPanel", ScrollBarPanel);
  controles.Construire(kControles);
  for (TPanel* p : {ConteneurPanel, PanelTexteEtScrollBar, PanelTexte, PanelCheckBoxEtRadioBouton})
    p->SetColor(clWhite);
  for (TLabel* l : {Titre, TexteMessage}) {
    l->Font()->SetName("Arial");
    l->Font()->SetHeight(-12);
    l->Font()->SetColor(clBlack);
    l->Font()->SetStyle(l == Titre ? TFontStyles{fsBold} : TFontStyles{});
  }
  ScrollBarPanel->SetWidth(LargeurScrollBar);
  // In pixels: an arrow or a notch of the wheel moves a line of text.
  ScrollBarPanel->SmallChange = 15;
  // Hidden until the layout finds the content higher than the maximum.
  ScrollBarPanel->SetVisible(false);
  ScrollBarPanel->OnChange = [this](TObject* s) { ScrollBarPanelChange(s); };
  return true;
}

// Places everything from top to bottom, each position resting on the measured height of what is
// above. With a title 14 high and a message 28 high, the message starts at 4 + 14 + 15 = 33 and
// the text area is 33 + 28 + 3 = 64 high. One option of a single 14-pixel line adds a panel of 26,
// so the total is 26 + 64 + 24 = 114, before the minimum and maximum are applied.
TPanel* TFichePanelOWKMessage::CreerPanelOWKMessageAvecCheckBox(const std::string& titre, const std::string& message,
                                                               Integer largeur, Integer hauteurMin,
                                                               Integer hauteurMax, bool enBas, bool radio, Integer n,
                                                               const TOptionConfirmation* options) {
  n = std::clamp<Integer>(n, 0, NombreMaxOptionsConfirmation);
  PanelTexteEtScrollBar->SetWidth(largeur);
  PanelTexte->SetWidth(largeur);
  ConteneurPanel->SetWidth(largeur);
  // Without options nothing sets this height again, so it must be 0 here to add nothing to the
  // total.
  PanelCheckBoxEtRadioBouton->SetHeight(0);
  const Integer largeurTextes = PanelTexte->Width() - 30;
  PlacerLibelle(Titre, 15, 4, largeurTextes, titre);
  PlacerLibelle(TexteMessage, 15, Titre->Top() + Titre->Height() + 15, largeurTextes, message);
  // With both texts empty the margins alone would still give 4 + 15 + 3 = 22, hence the explicit
  // 0.
  const Integer hauteurTexte =
      titre.empty() && message.empty() ? 0 : TexteMessage->Top() + TexteMessage->Height() + 3;
  PanelTexte->SetBounds(0, 0, PanelTexte->Width(), hauteurTexte);
  PanelTexteEtScrollBar->SetBounds(PanelTexteEtScrollBar->Left(), 0, PanelTexteEtScrollBar->Width(), hauteurTexte);
  // Options placed under the text are indented by 30 and narrowed by as much, which keeps their
  // right edge in line with the text's. At the bottom they keep the full width.
  const Integer retrait = enBas ? 0 : 30;
  if (n > 0) {
    if (radio)
      InitialiserListeDeRadioBouton(PanelTexte->Width() - retrait, n, PanelCheckBoxEtRadioBouton, options);
    else
      InitialiserListeDeBoiteACoche(PanelTexte->Width() - retrait, n, PanelCheckBoxEtRadioBouton, options);
  }
  PanelCheckBoxEtRadioBouton->SetLeft(enBas ? retrait + 5 : retrait);
  const Integer total = PanelCheckBoxEtRadioBouton->Height() + PanelTexte->Height() + 24;
  ConteneurPanel->SetHeight(total);
  // Too low, the container is simply raised to the minimum. Too high, only the text area gives way
  // and the options remain in view: for a total of 520 and a maximum of 400, the text area loses
  // 120 and the scroll bar runs from 0 to 120. PanelTexte keeps its full height inside the
  // shortened area, so that range reaches its last line.
  if (total < hauteurMin) {
    ConteneurPanel->SetHeight(hauteurMin);
  } else if (total > hauteurMax) {
    ScrollBarPanel->SetParams(0, 0, total - hauteurMax);
    ScrollBarPanel->SetVisible(true);
    // Both are widened by the scroll bar, so the labels, already wrapped, keep their width.
    PanelTexteEtScrollBar->SetWidth(PanelTexteEtScrollBar->Width() + ScrollBarPanel->Width());
    ConteneurPanel->SetWidth(ConteneurPanel->Width() + ScrollBarPanel->Width());
    PanelTexteEtScrollBar->SetHeight(PanelTexteEtScrollBar->Height() - (total - hauteurMax));
    ConteneurPanel->SetHeight(hauteurMax);
  }
  // Must follow the height changes above: under the text, the options start where the possibly
  // shortened text area ends.
  PanelCheckBoxEtRadioBouton->SetTop(enBas ? ConteneurPanel->Height() - PanelCheckBoxEtRadioBouton->Height()
                                           : PanelTexteEtScrollBar->Top() + PanelTexteEtScrollBar->Height());
  // The panel, once laid out, at the container's outer size.
  SetBounds(0, 0, ConteneurPanel->Width(), ConteneurPanel->Height());
  return ConteneurPanel;
}

// Builds the rows for either kind of box. Each row starts 4 under the previous label, whatever its
// number of lines: labels 14 and 28 high start at 4 and 22, and the panel ends up 54 + 4 = 58
// high. `options` counts from 0, while `boites` and the tags count from 1.
template <class Boite>
void TFichePanelOWKMessage::InitialiserOptions(Integer largeur, Integer n, TPanel* panel,
                                               const TOptionConfirmation* options, TTableauOptions<Boite*>& boites,
                                               void (TFichePanelOWKMessage::*clicLibelle)(TObject*)) {
  panel->SetWidth(largeur);
  Integer y = 4;
  for (Integer i = 1; i <= std::min<Integer>(n, NombreMaxOptionsConfirmation); ++i) {
    const TOptionConfirmation& option = options[i - 1];
    // The panel owns the box and its label and frees them with itself; `boites` holds plain
    // pointers.
    auto* boite = new Boite(panel);
    boite->SetParent(panel);
    boites[i] = boite;
    auto* libelle = new TLabel(panel);
    libelle->SetParent(panel);
    libelle->SetVisible(true);
    libelle->SetColor(clWhite);
    libelle->Font()->SetName("Arial");
    libelle->Font()->SetSize(9);
    libelle->Font()->SetStyle({});
    libelle->Font()->SetColor(clBlack);
    PlacerLibelle(libelle, 24, y, largeur - 24 - 4, option.Texte);
    // The tag is how a click on the label finds its box.
    libelle->Tag = i;
    libelle->OnClick = [this, clicLibelle](TObject* s) { (this->*clicLibelle)(s); };
    boite->SetVisible(true);
    boite->SetAutoSizeCase(false);
    boite->SetBounds(4, y, 16, 16);
    boite->SetColor(clWhite);
    // The state is set before the handler: setting it runs nothing.
    boite->SetChecked(option.Checked);
    // The same number leads CaseCliquee and BoutonRadioClique to the entry to update.
    boite->Tag = i;
    // The handler is taken from the option now, so it has to be set before the layout is called.
    if (option.Event) boite->OnClick = option.Event;
    y += libelle->Height() + 4;
  }
  panel->SetHeight(y + 4);
}

void TFichePanelOWKMessage::InitialiserListeDeBoiteACoche(Integer largeur, Integer n, TPanel* panel,
                                                          const TOptionConfirmation* options) {
  InitialiserOptions(largeur, n, panel, options, CheckBoxes, &TFichePanelOWKMessage::ClickCheckBoxCorrespondante);
}

void TFichePanelOWKMessage::InitialiserListeDeRadioBouton(Integer largeur, Integer n, TPanel* panel,
                                                          const TOptionConfirmation* options) {
  InitialiserOptions(largeur, n, panel, options, RadioBoutons, &TFichePanelOWKMessage::ClickRadioBoutonCorrespondant);
}

// The text moves up by the scroll position: at 40 its top is at -40, and the parent area cuts off
// what goes past its edges.
void TFichePanelOWKMessage::ScrollBarPanelChange(TObject*) { PanelTexte->SetTop(-ScrollBarPanel->Position()); }

// Makes the label act like its box. Nothing is recorded here: changing the box runs its own
// handler, which updates the shared table.
void TFichePanelOWKMessage::ClickCheckBoxCorrespondante(TObject* sender) {
  const auto i = Integer(static_cast<TComponent*>(sender)->Tag);
  // Entries with no box are null.
  if (i < 1 || i > NombreMaxOptionsConfirmation || !CheckBoxes[i]) return;
  CheckBoxes[i]->SetChecked(!CheckBoxes[i]->Checked());
}

// Selects and never toggles, so a click on the label of the chosen button leaves it chosen.
void TFichePanelOWKMessage::ClickRadioBoutonCorrespondant(TObject* sender) {
  const auto i = Integer(static_cast<TComponent*>(sender)->Tag);
  if (i < 1 || i > NombreMaxOptionsConfirmation || !RadioBoutons[i]) return;
  RadioBoutons[i]->SetChecked(true);
}

// Records the clicked box alone; the other entries keep their state.
void TConfirmation::CaseCliquee(TObject* sender) {
  auto* boite = dynamic_cast<TQSCustomCBRB*>(sender);
  if (!boite || boite->Tag < 1 || boite->Tag > NombreMaxOptionsConfirmation) return;
  EtatsCasesConfirmation[Integer(boite->Tag)] = boite->Checked();
}

// Clears the whole table before setting one entry, so a single choice remains without waiting for
// the other buttons to report that they were released.
void TConfirmation::BoutonRadioClique(TObject* sender) {
  auto* boite = dynamic_cast<TQSCustomCBRB*>(sender);
  if (!boite || boite->Tag < 1 || boite->Tag > NombreMaxOptionsConfirmation) return;
  EtatsCasesConfirmation.Entrees.fill(false);
  EtatsCasesConfirmation[Integer(boite->Tag)] = true;
}

// --- the entry points ----------------------------------------------------------------------

namespace {

// Consulted only for messages without options whose caller does not force them.
bool ConfirmationsVoulues() { return ParametresUtilisateur()->Valeurs().AfficherMessagesConfirmation; }

// The box with n options (1 or 2) lent to the message dialog; the answer.
Integer MontrerAvecOptions(const std::string& message, const std::string& titre, TOptionConfirmation* options,
                           Integer n, bool radio, TypeGenreMessage genre, TypeBoutonsMessage boutons) {
  TConfirmation* confirmation = TQSCustomFrame::Creer<TConfirmation>(Application);
  // The reference tells whether the box still exists when the guard below runs, so it is not freed
  // twice. The guard acts on leaving the function, after the dialog has answered, and also if an
  // exception passes through.
  TComponentRef ref = confirmation->Ref();
  struct TLiberation {
    TConfirmation* c;
    TComponentRef& r;
    ~TLiberation() {
      if (r) c->Free();
    }
  } liberation{confirmation, ref};
  // Sets the handlers, replacing those the caller may have given, and copies the initial states
  // into the table. An option that starts checked and is never clicked therefore still reads back
  // as true.
  for (Integer i = 0; i < n; ++i) {
    if (radio)
      options[i].Event = [confirmation](TObject* s) { confirmation->BoutonRadioClique(s); };
    else
      options[i].Event = [confirmation](TObject* s) { confirmation->CaseCliquee(s); };
    EtatsCasesConfirmation[i + 1] = options[i].Checked;
  }
  TPanel* panel = confirmation->CreerPanelOWKMessageAvecCheckBox(titre, message, LargeurConfirmation,
                                                                 HauteurMinConfirmation, HauteurMaxConfirmation,
                                                                 false, radio, n, options);
  // The title and the message are passed empty because the panel already shows them. The first
  // argument is true, so a message with options is shown whatever the user's preference.
  return AfficherMessage(true, "", "", genre, boutons, panel);
}

}  // namespace

// `utiliserEtats` has two effects: the box starts from `etat` instead of unchecked, and a message
// without an option is shown even when the user has turned confirmations off.
Integer DemanderConfirmationAvecCase(const std::string& message, const std::string& texteOption, bool avecOption,
                                     bool utiliserEtats, bool& etat, const std::string& titre, bool information) {
  const TypeGenreMessage genre = information ? GMS_Information : GMS_Confirmation;
  const TypeBoutonsMessage boutons = information ? BMS_Ok : TypeBoutonsMessage(BMS_Oui | BMS_Non);
  if (avecOption) {
    TOptionConfirmation option{texteOption, utiliserEtats && etat, nullptr};
    const Integer reponse = MontrerAvecOptions(message, titre, &option, 1, false, genre, boutons);
    // `etat` changes only on acceptance: Oui when the states are used, or Ok for an information,
    // even with `utiliserEtats` false. After Non it keeps the value it came with.
    if ((utiliserEtats && reponse == RM_Oui) || (information && reponse == RM_Ok)) etat = EtatsCasesConfirmation[1];
    return reponse;
  }
  const bool afficher = utiliserEtats || ConfirmationsVoulues();
  return AfficherMessage(afficher, message, titre, genre, boutons);
}

// The local `etat` is not given back: the box starts unchecked, and its final state is left only
// in EtatsCasesConfirmation[1].
Integer DemanderConfirmation(const std::string& message, const std::string& texteOption, bool avecOption,
                             const std::string& titre) {
  bool etat = false;
  return DemanderConfirmationAvecCase(message, texteOption, avecOption, false, etat, titre, false);
}

// Passes `utiliserEtats` as true just to bypass the user's preference; the box still starts
// unchecked, since `etat` is false.
Integer DemanderConfirmationForcee(const std::string& message, const std::string& texteOption, bool avecOption) {
  bool etat = false;
  return DemanderConfirmationAvecCase(message, texteOption, avecOption, true, etat, "", false);
}

Integer InformerAvecCase(const std::string& message, const std::string& texteOption, bool avecOption,
                         bool utiliserEtats, bool& etat, const std::string& titre) {
  return DemanderConfirmationAvecCase(message, texteOption, avecOption, utiliserEtats, etat, titre, true);
}

// Follows the rules of the single-box question, with both states written back together or not at
// all. As radio buttons, a click leaves one of the two true; without a click both return as they
// were shown.
Integer DemanderConfirmationDeuxCases(const std::string& message, const std::string& texteOption1,
                                      const std::string& texteOption2, bool avecOptions, bool utiliserEtats,
                                      bool radio, bool& etat1, bool& etat2, const std::string& titre,
                                      bool information) {
  const TypeGenreMessage genre = information ? GMS_Information : GMS_Confirmation;
  const TypeBoutonsMessage boutons = information ? BMS_Ok : TypeBoutonsMessage(BMS_Oui | BMS_Non);
  if (avecOptions) {
    TOptionConfirmation options[2] = {{texteOption1, utiliserEtats && etat1, nullptr},
                                      {texteOption2, utiliserEtats && etat2, nullptr}};
    const Integer reponse = MontrerAvecOptions(message, titre, options, 2, radio, genre, boutons);
    if ((utiliserEtats && reponse == RM_Oui) || (information && reponse == RM_Ok)) {
      etat1 = EtatsCasesConfirmation[1];
      etat2 = EtatsCasesConfirmation[2];
    }
    return reponse;
  }
  const bool afficher = utiliserEtats || ConfirmationsVoulues();
  return AfficherMessage(afficher, message, titre, genre, boutons);
}

Integer InformerDeuxCases(const std::string& message, const std::string& texteOption1,
                          const std::string& texteOption2, bool avecOptions, bool utiliserEtats, bool radio,
                          bool& etat1, bool& etat2, const std::string& titre) {
  return DemanderConfirmationDeuxCases(message, texteOption1, texteOption2, avecOptions, utiliserEtats, radio, etat1,
                                       etat2, titre, true);
}

// At least one option is assumed, so `options` must hold one entry even when `n` is 0. The user's
// preference is not consulted.
Integer DemanderChoixCoches(const std::string& titre, const std::string& message, TOptionConfirmation* options,
                            Integer n, bool radio, Byte boutons) {
  n = std::clamp<Integer>(n, 1, NombreMaxOptionsConfirmation);
  const Integer reponse = MontrerAvecOptions(message, titre, options, n, radio, GMS_Confirmation, boutons);
  // On another answer the options keep the Checked values they came with.
  if (reponse == RM_Ok || reponse == RM_Oui)
    for (Integer i = 0; i < n; ++i) options[i].Checked = EtatsCasesConfirmation[i + 1];
  return reponse;
}
