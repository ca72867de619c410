// HTML mails: a multipart/mixed root around a multipart/related body whose
// first part is the us-ascii HTML, then the inline pictures; attachments
// after the body. Parts left with one child write that child alone.
//
//   TCourrierImagesHtml m("Lot1");          // boundary "CorpsEMailLot1"
//   m.Destinataires(0).push_back(FormaterAdresse("Jean", "Dupré", "j@x.fr"));
//   m.Objet = "Emploi du temps";
//   m.TexteHtml = TCourrierImagesHtml::TexteVersHtml(texte);
//   m.AjouterImage(png, "image/png", true, "Semaine 12", "Grille", "grille.png");
//   m.ComposerCorps();
//   TEnvoiMime envoi = m.EcrireEntetes("\"Vie scolaire\" <vs@x.fr>", "");
//
// The date, Message-Id and X-Mailer are set by the caller (the batch, from
// its clock and host name).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "mail/ObjetMime.h"
#include "platform/Types.h"

// A message ready for the SMTP client: the bare recipient texts (sorted,
// without duplicates) and the whole text, headers included.
struct TEnvoiMime {
  std::vector<std::string> Destinataires;
  std::string Message;
};

class TCourrierHtml : public TObjetMime {
 public:
  // `frontiere` is the root's boundary; the body's is it followed by "_Corps".
  explicit TCourrierHtml(const std::string& frontiere);

  // 0 To, 1 CC, 2 hidden copy.
  std::vector<std::string>& Destinataires(std::size_t index) { return Listes.at(index); }
  TObjetMime* PartieCorps() const { return Partie(0); }
  TObjetMime* PartieHtml() const { return PartieCorps()->Partie(0); }
  void DefinirTexteHtml(const std::string& html) { PartieHtml()->Corps = html; }
  // An attachment of these bytes under this name, a text (a file's name
  // made text through FileNameToAnsi), its accents kept (its type from the
  // extension after the name's first full stop).
  TObjetMime* AjouterPieceJointe(const std::string& octets, const std::string& nomFichier);

  // The whole message with its headers: From (the sender), Reply-To (when
  // not empty), TO, CC, Subject, Date, X-Mailer, Message-Id. The recipients
  // are the three lists. A recipient or sender text holding CR or LF is
  // refused: false and nothing written.
  virtual bool EcrireEntetes(const std::string& expediteur, const std::string& repondreA, TEnvoiMime& envoi) const;

  std::string Objet;
  std::string XMailer;
  std::string MessageId;  // without angle brackets
  TDateTime DateEnvoi = 0;
  Integer DecalageUtcMinutes = 0;  // the local offset from UTC at DateEnvoi

 private:
  std::array<std::vector<std::string>, 3> Listes;
};

// "ddd, d mmm yyyy hh:mm:ss +hhmm" in English.
std::string DateRfc822(TDateTime date, Integer decalageUtcMinutes);

class TCourrierImagesHtml : public TCourrierHtml {
 public:
  explicit TCourrierImagesHtml(const std::string& base);

  // A picture shown in the message, referenced by "cid:<nom>"; the
  // alternative text is a plain text (escaped here), the caption too unless
  // `legendeHtml` says it is HTML made by the program (its texts escaped by
  // whoever built it, such as a table of footnotes).
  void AjouterImage(const std::string& octets, const std::string& typeContenu, bool pleineLargeur,
                    const std::string& legende, const std::string& texteAlternatif, const std::string& nom,
                    bool legendeHtml = false);
  // The HTML part's body: the page around TexteHtml and the pictures, in
  // us-ascii, no line above 998 characters.
  virtual void ComposerCorps();
  // Every CR LF of a plain text becomes "<BR>" CR LF.
  static std::string TexteVersHtml(const std::string& texte);

  std::string TexteHtml;
  std::string ImagesHtml;

 protected:
  std::string PageHtml(const std::string& contenu) const;
  static std::string BlocImage(bool pleineLargeur, const std::string& legende, const std::string& texteAlternatif,
                               const std::string& nom, bool legendeHtml);
  static TObjetMime* PartieImage(TObjetMime& parent, const std::string& octets, const std::string& typeContenu,
                                 const std::string& nom, bool enLigne);
};

// Adds, as an attachment, a printable MHTML document of its own pictures.
class TCourrierImagesHtmlMhtml : public TCourrierImagesHtml {
 public:
  explicit TCourrierImagesHtmlMhtml(const std::string& base);

  void DefinirNomPieceJointe(const std::string& nom) { NomPieceJointe = NomFichierMime(nom); }
  // The caption as AjouterImage takes it.
  void AjouterImageImprimable(const std::string& octets, const std::string& typeContenu, bool pleineLargeur,
                              const std::string& legende, const std::string& texteAlternatif, const std::string& nom,
                              bool legendeHtml = false);
  void ComposerCorps() override;

  TDocumentMhtml Document;
  std::string NomPieceJointe = "Version imprimable.mhtml";
  std::string ImagesImprimablesHtml;
};
