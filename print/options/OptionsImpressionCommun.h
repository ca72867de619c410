// The print options common to every print screen of a user, kept with the
// print definitions in the user's settings: the PDF folder, the page-count
// alert, the block optimisation of grid printing, the two flags announcing
// reset print settings, the course-list choice window per print kind, and
// the e-mail texts with the address book.
//
// Stored tree (PropsImpression.PropsImpressionCommunes), in writing order:
//   OptionsEmail                  the e-mail options (below)
//   RemonterExceptions            boolean
//   ParametresPlanningPerdus      boolean
//   ImpCoursDeRessource.ChoixRessourceCours.0 .. .9   booleans
//   AlerteImpression.Declencher   boolean
//   AlerteImpression.Limite       integer
//   Repertoire                    string
//   OptimiserBloc                 boolean
// OptionsEmail holds EmailsDestinataires (one subtree No<n> per entry, n
// from 0, with the strings Nom and Email), then
// ContenuMailCommun.ListeEtudiant | ListeEnseignant | FicheCours, each with
// the strings Objet and Contenu. Note the spelling "OptionsEmail": the
// e-mail target's own subtree is "OptionsEMail", in another tree.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "database/Proprietes.h"

// The folder of PDF files by default: the user's data folder + "PDF".
std::string DossierPDFParDefaut();

// The address book of e-mail recipients: no empty address, no address twice
// (addresses compare with case).
class TTableEmailDestinataires {
 public:
  // Appends the pair; false, with nothing added, when the address is empty
  // or already present (the first name stays).
  bool Ajouter(const std::string& nom, const std::string& email);
  bool Contient(const std::string& email) const;
  // The name of the entry with that address, empty when none.
  std::string NomDeEmail(const std::string& email) const;
  Integer Nombre() const { return Integer(entrees_.size()); }
  const std::string& Nom(Integer indice) const { return entrees_.at(indice).Nom; }
  const std::string& Email(Integer indice) const { return entrees_.at(indice).Email; }
  void Vider() { entrees_.clear(); }
  // Reads "EmailsDestinataires" when present, appending its entries in the
  // numeric order of their names No0, No1, ..., No10 (names that are not
  // No<number> are ignored); written as No0 to No(n-1).
  void Lire(const TProprietes& p);
  void Enregistrer(TProprietes& p) const;

 private:
  struct Entree {
    std::string Nom;
    std::string Email;
  };
  std::vector<Entree> entrees_;
};

// The kinds of mail the program writes, with their subject and body.
enum : Integer { MailListeEtudiant = 0, MailListeEnseignant = 1, MailFicheCours = 2 };

class TOptionsEmailCommun {
 public:
  TTableEmailDestinataires Destinataires;
  // Index MailListeEtudiant .. MailFicheCours; outside, "" and nothing.
  std::string Objet(Integer indice) const;
  std::string Contenu(Integer indice) const;
  void DefinirObjet(Integer indice, const std::string& texte);
  void DefinirContenu(Integer indice, const std::string& texte);
  void Lire(const TProprietes& p);
  void Enregistrer(TProprietes& p) const;

 private:
  std::array<std::string, 3> objets_;
  std::array<std::string, 3> contenus_;
};

class TOptionsImpressionCommun {
 public:
  static constexpr Integer NombreGenresImpression = 10;
  TOptionsImpressionCommun();
  bool OptimiserBloc = false;
  TOptionsEmailCommun OptionsEmail;
  bool RemonterExceptions = false;        // timetable print settings were reset
  bool ParametresPlanningPerdus = false;  // planning print settings were reset
  bool AlerteDeclencher = false;
  Integer AlerteLimite = 100;
  std::string Repertoire;  // PDF files and attachments
  // Whether the choice window of a resource's course list is shown for a
  // print kind (0..9; outside: true, and nothing is set).
  bool AfficherChoixRessourceCours(Integer genre) const;
  void DefinirChoixRessourceCours(Integer genre, bool afficher);
  // Reads the keys present; writes every key.
  void Lire(const TProprietes& p);
  void Enregistrer(TProprietes& p) const;

 private:
  std::array<bool, NombreGenresImpression> choixRessourceCours_;
};
