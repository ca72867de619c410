// Sending a base to the support service: the planner describes the
// problem, says who he is and how to call him back and which base to send;
// the base is packed into a zip archive (ArchiveBase.h) in a private
// temporary folder and sent as the attachment of an HTML mail.
//
//   EnvoyerBaseAssistance();   // the dialog, the archive, the mail
//
// The mail is a whole MIME message (ConstruireMessageAssistance): an HTML
// part in us-ascii (every other character written as a character
// reference) and, when a base is sent, the archive in base64 under its
// name. It is handed to EnvoyerCourrierHook, the program's mail sender.
// Everything the planner typed goes into the HTML as text, escaped: it can
// neither add markup nor lose its accents.
//
// The temporary folder is made for each sending (readable by the user
// only) and, at the end, only the archive made there and the folder itself
// are deleted.
#pragma once

#include <string>
#include <vector>

#include "application/Version.h"
#include "platform/Hook.h"
#include "platform/Types.h"

// What the dialog edits and the mail is built from.
struct TCourrierAssistanceZV {
  std::string ReferenceClient;  // at most 5 characters
  TypeVersion Version;
  std::string FichierBase;  // the base file to send; "" for none
  std::string Archive;      // the zip file made from it
  std::vector<std::string> Description;
  std::string Etablissement;
  std::string Expediteur;
  std::string Telephone;  // without blanks
  bool LigneDirecte = true;
  std::string Contact;
  std::string Destinataire;

  // The defaults: the customer reference, the open base (and the
  // establishment printed on its documents) when its file exists, the
  // product's version, the support service's address.
  void Initialiser();
  // The number right-aligned on 12 characters; "" when it is only blanks.
  static std::string TelephoneAffiche(const std::string& numero);
  // Stores the text with every blank removed.
  void SetTelephone(const std::string& texte);
  static bool FichierExiste(const std::string& nom);
  // 0 the mail may go; 1 a base file is named but does not exist; 2 no
  // description; 3 no establishment; 4 no sender; 5 no telephone; 6 no
  // recipient (tested in this order).
  Integer Valider() const;
};

// The support service's address (the default recipient).
extern const char* const AdresseAssistance;

// A mail ready to go: the recipient, the subject, the batch's name and the
// whole MIME message (headers, CR LF line ends).
struct TCourrierMime {
  std::string Destinataire;
  std::string Sujet;
  std::string NomLot;
  std::string Message;
};

struct TServicesAssistance {
  // The dialog over the mail object; true when it closed with OK (it
  // closes with OK only when ValiderCourrierAssistance allows it). Default:
  // cancelled.
  THook<bool(TCourrierAssistanceZV& courrier)> Dialogue;
  // The establishment's customer reference. Default: "".
  THook<std::string()> ReferenceClient;
};
extern TServicesAssistance ServicesAssistance;

// Sends the mail; true when it went, with the sender's report in
// `compteRendu`. Default: no mail sender in this edition, not sent.
extern THook<bool(const TCourrierMime& courrier, std::string& compteRendu)> EnvoyerCourrierHook;

// The HTML text of the mail, in us-ascii.
std::string ConstruireHtmlAssistance(const TCourrierAssistanceZV& courrier);
// The whole mail (the HTML, the archive attached when named).
TCourrierMime ConstruireMessageAssistance(const TCourrierAssistanceZV& courrier);
// The telephone as the mail writes it: a blank after every second
// character ("0123456789" gives "01 23 45 67 89 ").
std::string TelephoneEnPaires(const std::string& numero);

// What the dialog does when OK is pressed: Valider, and for a refusal the
// message saying why. True when the dialog may close.
bool ValiderCourrierAssistance(const TCourrierAssistanceZV& courrier);
// Packs the base file into "<its stem>.zip" in `dossier` and keeps the
// archive's name in the mail object. True when the archive was written.
bool ArchiverBaseAssistance(TCourrierAssistanceZV& courrier, const std::string& dossier, bool baseOuverte);
// Builds and sends the mail, then shows the sender's report; true when it went.
bool EnvoyerCourrierAssistance(const TCourrierAssistanceZV& courrier);
// The whole exchange; true when the dialog closed with OK and the mail went.
bool EnvoyerBaseAssistance();
