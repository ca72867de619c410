// The about box, the home logo shown while no base is loaded, and the
// check of the addresses the about box opens. Qt-free.
//
//   AfficherAPropos();                              // modal, freed after
//   auto* logo = new TFicheLogo(Application, fenetrePrincipale);
//
// Safety: the web and mail addresses come from translation texts. Only an
// https address, or a mailto of a well-formed address, goes to the desktop's
// URL opener (OuvrirLienHook); anything else is refused with a message, so a
// translation can never make the program run a local file.
#pragma once

#include <string>

#include "platform/qt/ExtCtrls.h"
#include "platform/qt/StdCtrls.h"
#include "ui/skin/FormArrondie.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/dialogs/QSSkinFrame.h"

// An https address with a plain host and no blanks or control characters.
bool AdresseWebOuvrable(const std::string& adresse);
// A mail address local@domain: one '@', a dotted local part of the usual
// characters, a domain of at least two labels of letters, digits and '-'.
bool AdresseMailValide(const std::string& adresse);
// Opens the web address (mail = false) or a new message to the mail address
// (mail = true) when it passes the checks above (blanks around it ignored);
// else shows "EcrPropoAdresseRefusee". Answers whether it was handed on.
bool OuvrirAdresseAPropos(const std::string& texte, bool mail);

class TAboutBox : public TQSSkinFormArrondie {
  Q_CLASS(TAboutBox, TQSSkinFormArrondie)
 public:
  explicit TAboutBox(TComponent* owner = nullptr);

  TImage* ImageLogo = nullptr;
  TLabel *ProductName = nullptr, *Version = nullptr, *Copyright = nullptr, *Commentaires = nullptr;
  TLabel *Societe = nullptr, *BoitePostale = nullptr, *Ville = nullptr, *Telephone = nullptr, *Fax = nullptr,
         *Fax2 = nullptr;
  TLabel *Label1 = nullptr, *LabelWeb = nullptr, *Label2 = nullptr, *LabelEMail = nullptr;
  TQSbsSkinButton* OkButton = nullptr;

  void FormCreate();
  void LabelWebClick(TObject* sender);
  void LabelEMailClick(TObject* sender);
};

// Creates the about box with skin data 1, shows it modally and frees it.
void AfficherAPropos();

// How the home logo sits in its panel: at its own size from the panel's
// top-left corner when the picture is at least as wide and as high as the
// panel, else stretched over the whole panel.
struct TDispositionLogo {
  bool TailleImage = false;  // own size, no stretching
  Integer Largeur = 0, Hauteur = 0;
};
TDispositionLogo DispositionLogo(Integer largeurImage, Integer hauteurImage, Integer largeurPanneau,
                                 Integer hauteurPanneau);

class TFicheLogo : public TQSSkinFrame {
  Q_CLASS(TFicheLogo, TQSSkinFrame)
 public:
  // The panel moves onto `fenetre` (the main window), where it stays.
  TFicheLogo(TComponent* owner, TWinControl* fenetre);

  TPanel* PanelLogo = nullptr;
  TImage* Logo = nullptr;

  void FormCreate(TWinControl* fenetre);
  void PanelLogoResize(TObject* sender);
};
