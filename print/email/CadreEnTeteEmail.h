// The e-mail header frame that the timetable and course-list print screens
// put on their e-mail page: it edits the subject and the message text of
// each recipient kind of the print's e-mail options (mail/print/OptionsEmail.h)
// and inserts the name tags ("<<" + label + ">>") that each mail replaces
// by its resource's name. What it shows and enables are the rules of
// print/modele/ReglesEnTeteEmail.h.
//
//   auto* cadre = new TFrameImpEnTeteEmail(page);
//   cadre->DefinirBalises(DestinataireProfesseur, 1u << 1);  // teacher name
//   cadre->Initialiser(&cible.OptionsEmail);
#pragma once

#include <array>
#include <string>

#include "mail/print/OptionsEmail.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/dialogs/QSSkinFrame.h"

class TLabel;
class TQSbsSkinButton;
class TQSbsSkinComboBox;
class TQSPopupMenu;
class TQSSkinGroupBox;
class TQSSkinMemoScrollBars;
class TQSSkinPanel;

class TFrameImpEnTeteEmail : public TQSSkinFrame {
  Q_CLASS(TFrameImpEnTeteEmail, TQSSkinFrame)
 public:
  explicit TFrameImpEnTeteEmail(TComponent* owner = nullptr);

  TQSSkinPanel* PanelFond = nullptr;
  TQSSkinGroupBox* GBEnteteEmail = nullptr;
  TQSSkinPanel* PanelDestinataires = nullptr;
  TLabel* LabelChoixDestinataire = nullptr;
  TQSbsSkinComboBox* ComboBoxDestinataire = nullptr;
  TQSSkinPanel* PanelObjet = nullptr;
  TLabel* LabelEMailObjet = nullptr;
  TQSbsSkinButton* ButtonInserer = nullptr;
  TQSSkinMemoScrollBars* MemoEMailObjet = nullptr;
  TQSSkinPanel* PanelContenu = nullptr;
  TQSSkinMemoScrollBars* MemoEMailContenu = nullptr;
  TQSPopupMenu* PopUpInserer = nullptr;

  // The recipient kind's item last chosen (stored).
  Integer Onglet = 0;
  // Captions for the screen that embeds the frame.
  std::string TexteAjuster;
  std::string TexteImageDansMail;

  using TQSSkinFrame::Initialiser;
  // Binds the options (not owned) and builds the frame.
  void Initialiser(TOptionsEmail* options);
  TOptionsEmail* Options() const { return options_; }
  // The tag kinds (bits 0 student, 1 teacher, 2 diploma/TD/option, 3 room,
  // 4 grouping) offered for a recipient kind.
  void DefinirBalises(Integer genre, Byte balises);
  Byte Balises(Integer genre) const;
  // "FrameEnTeteEmail.Onglet".
  void LireProprietes(const TProprietes& p);
  void EcrireProprietes(TProprietes& p) const;

  // The recipient kind whose texts are edited.
  Integer GenreTextesCourant() const;
  void Actualiser();
  void Disposer();
  void RemplirMenuInserer();
  // The tag replaces the selection of the focused memo; nothing without one.
  void InsererBalise(Integer genreBalise);
  // Enabled while one of the two memos has the focus.
  void ActualiserActivationButtonInserer();
  // The left button: the tag at once when the kind offers at most one,
  // else the menu of tags 5 pixels under the button.
  void ButtonInsererMouseUp(TMouseButton bouton);
  void ComboBoxDestinataireChange();
  // New skin data (the sender): the tags' menu takes its colour, bar
  // colour, selected colour and selected border colour from its scheme.
  void QSSkinFramePostInitSkinData(TObject* donnees);

 private:
  void MemoChange(bool objet);
  // The insert button from the current kind's tags and the texts' focus.
  void AppliquerBoutonInserer();

  TOptionsEmail* options_ = nullptr;
  std::array<Byte, 3> balises_{};
  std::array<std::string, 3> libellesGenres_;
  bool remplissage_ = false;
  // One of the two texts had the focus when last told.
  bool focus_ = false;
  TControlesNommes controles_{this, TControlesNommes::TPropriete::Parent};
};
