// The free e-mail of the main window's mail button: one message (subject,
// body, attached files) to the teachers, or to the students, behind the list
// shown now, taken from its selection, its extraction or all of it. The
// texts persist in the shared e-mail contents; the mail goes through
// TEnvoiMail (mail/print/EnvoiMail.h), one mail per recipient when the box
// says so (on by default when the recipients are students). The states of
// the recipients' choices and of the attachments' entry are the rules of
// mail/ReglesEnvoiMail.h.
//
//   if (EnvoyerMailAffichageCourant(true)) ...   // the button's state
//   EnvoyerMailAffichageCourant(false);          // the window, or why not
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "mail/ReglesEnvoiMail.h"
#include "mail/print/DestinatairesMail.h"
#include "mail/print/EnvoiMail.h"
#include "mail/print/PiecesJointes.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/FormArrondie.h"

class TLabel;
class TQSbsSkinButton;
class TQSFlatBoutonImage;
class TQSSkinCheckBox;
class TQSSkinGroupBox;
class TQSSkinMemo;
class TQSSkinMemoScrollBars;
class TQSSkinPanel;
class TQSSkinRadioButton;

// Window modes: 1 teachers, 2 students, 3 students of groupings, 4 students
// of classes.
enum : Byte { MailProfesseurs = 1, MailEleves = 2, MailElevesRegroupements = 3, MailElevesDiplomes = 4 };

class TFicheEnvoiMail : public TQSSkinFormArrondie {
  Q_CLASS(TFicheEnvoiMail, TQSSkinFormArrondie)
 public:
  explicit TFicheEnvoiMail(TComponent* owner = nullptr);

  TLabel* LabelObjet = nullptr;
  TQSSkinMemo* EditObjet = nullptr;
  TQSSkinMemoScrollBars* MemoCorpsMessage = nullptr;
  TQSFlatBoutonImage* BtnPieceJointe = nullptr;
  TLabel* LabelJoindre = nullptr;
  TQSSkinMemo* MemoPieceJointe = nullptr;
  TQSbsSkinButton* ButtonProfesseurEleve = nullptr;
  TQSbsSkinButton* ButtonFermer = nullptr;
  TQSSkinCheckBox* CheckBoxFermerFenetre = nullptr;
  TQSSkinCheckBox* CheckBoxUnParDestinataire = nullptr;
  TQSSkinGroupBox* GroupBoxDestinataire = nullptr;
  // The three sources, the description and the one-mail-per-recipient box.
  TQSSkinPanel* PanelSElExtTous = nullptr;
  TQSSkinRadioButton* RadioButtonSelection = nullptr;
  TQSSkinRadioButton* RadioButtonExtraction = nullptr;
  TQSSkinRadioButton* RadioButtonTout = nullptr;
  // Modes 3 and 4, when students are selected by name: the classes' or
  // groupings' students (the three sources above) or those students alone.
  TQSSkinRadioButton* RadioButtonRessource = nullptr;
  TQSSkinRadioButton* RadioButtonSelectionEtudiants = nullptr;
  TLabel* LabelDescriptif = nullptr;
  // Modes 3 and 4: the groupings, classes and parts of each source, and
  // whether the list shows its parts.
  std::array<TCompteursSource, 3> Compteurs{};
  bool AvecParties = false;

  Byte Mode = MailProfesseurs;
  // The mode, with empty lists of its kind.
  void DefinirMode(Byte mode);
  // The lists of the sources: selected, extracted, all, and (modes 3 and 4)
  // the students selected by name.
  static constexpr Integer SourceElevesParNom = 3;
  TListeDestinataireMail& Liste(Integer source) { return *listes_.at(std::size_t(source)); }
  Integer Source() const { return source_; }
  TListePiecesJointes& PiecesJointes() { return pieces_; }

  // Captions, counts, the first source with someone, the shared texts.
  void Preparer();
  void ChoisirSource(Integer source);
  // The students selected by name: the three sources off.
  void ChoisirElevesParNom();
  // Back to the classes' or groupings' students: the three sources on again
  // and the one checked chosen.
  void ChoisirRessource();
  void Envoyer();
  void ActualiserPiecesJointes();
  void Fermer();

 protected:
  void DoShow() override;

 private:
  // The group box in full with the students selected by name; without
  // them, or also without the description (modes 1 and 2), shorter and
  // what is below it higher; the box sized to what it holds, the entries
  // of the subject and the attachments right of their labels (after the
  // captions are set).
  void Disposer(bool parNom, bool description);
  void ActiverSources();
  // The three sources' states, their ticks as they are: enabled from their
  // lists, or all off while the students selected by name are chosen.
  TSourcesEnvoiMail Sources(bool parNom);
  // The window's controls, built from its table.
  TControlesNommes controles_{this, TControlesNommes::TPropriete::Parent};
  std::array<std::unique_ptr<TListeDestinataireMail>, 4> listes_;
  TListePiecesJointes pieces_;
  Integer source_ = 0;
};

// With `testSeulement`, whether the display shown now can be mailed (the
// list type and the display's key, the right to send mails, someone in the
// list); otherwise the window for it, or the message that nobody has an
// address. False for a display that cannot be mailed.
bool EnvoyerMailAffichageCourant(bool testSeulement);
// The students selected by name: on the "LISTEELEVES" display, the rows
// selected in its list; otherwise, while the students of the selection are
// shown, the rows selected there.
void AjouterElevesSelectionnesParNom(const std::string& cleAffichage, TListeDestinataireMail& eleves);
// The mode of the display shown now (0: none).
Byte ModeMailAffichage(Byte typeListe, const std::string& cleAffichage);
