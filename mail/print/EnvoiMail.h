// Free mails to teachers and students (the e-mail window of the main
// window, the course card's alert message): the recipient lists, and the
// one send operation that composes the HTML mail, sends it in one batch
// inside the wait window and reports the recipients counted.
//
//   TListeDestinataireMail profs(DestinatairesProfesseurs);
//   profs.Ajouter(numeroRessource);
//   TEnvoiMail::Envoyer(&profs, nullptr, &fichiers, corps, objet, false);
//
// Only a user with the right to send mails, outside consultation mode,
// sends (DroitEnvoiMails); the operation refuses otherwise, whoever calls it.
// With one mail per recipient, nobody sees another recipient's address.
#pragma once

#include <string>
#include <vector>

#include "containers/TableauIndices.h"
#include "framework/Resultat.h"
#include "mail/EnvoiCourriers.h"

// Kinds of recipient list: teachers (resources table), students.
enum : Byte { DestinatairesProfesseurs = 0, DestinatairesEleves = 1 };

class TListeDestinataireMail {
 public:
  explicit TListeDestinataireMail(Byte genre) : Genre(genre) {}
  const Byte Genre;
  void Vider() { numeros_.Vider(); }
  // At its sorted place unless present; true when inserted.
  bool Ajouter(Cardinal numero) { return numeros_.AjouterTrie(numero); }
  Integer Nombre() const { return numeros_.NombreElements(); }
  // 1-based.
  Cardinal Element(Integer position) const { return numeros_.Element(position); }
  // The entries whose record reads and whose address field holds an
  // address (a text without "@", blanks included, counts as none).
  Integer NombreAvecAdresse() const;

 private:
  TTableauIndices numeros_{16};
};

class TEnvoiMail {
 public:
  // False when the user gave up at the question on an empty subject, or
  // when the user may not send mails; true otherwise (whatever the send's
  // outcome, which is shown). `unParDestinataire`: one mail per address.
  static bool Envoyer(const TListeDestinataireMail* professeurs, const TListeDestinataireMail* eleves,
                      const std::vector<std::string>* fichiers, const std::string& texte, const std::string& objet,
                      bool unParDestinataire);
  // A typed text as HTML: markup escaped, each CR LF a line break.
  static std::string TexteVersHtml(const std::string& texte);
  // The recipients' texts (students first, then teachers; a field without
  // an address skipped), each once.
  static std::vector<std::string> Destinataires(const TListeDestinataireMail* professeurs,
                                                const TListeDestinataireMail* eleves);
  // Each existing file attached under its name without folder.
  static void AjouterPiecesJointes(TCourrierHtml& courrier, const std::vector<std::string>& fichiers);
  // True to send: the subject is not empty, or the preference asks nothing,
  // or the user confirms (the box "do not ask again" sets the preference).
  static bool ConfirmerSansObjet(const std::string& objet);
  // The result's text, and unless it is an error, the counts of each list
  // given ("<label> : <with address> / <count>").
  static std::string TexteCompteRendu(TResultat& resultat, const TListeDestinataireMail* professeurs,
                                      const TListeDestinataireMail* eleves);
  static void AfficherCompteRendu(TResultat& resultat, const TListeDestinataireMail* professeurs,
                                  const TListeDestinataireMail* eleves);
};
