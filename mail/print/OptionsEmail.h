// The e-mail options of a print run: which kinds of recipient a print
// offers and which are chosen, the sending mode, the subject, text and
// document name per recipient kind (with name tags, TBaliseImp), the fixed
// address lists, and the teachers and students attached to each printed
// resource. The timetable print's e-mail target and the course-list print
// own one each; the mail of a run is built from them by TGestionnaireEmail
// (mail/print/GestionnaireEmail.h).
//
//   TOptionsEmail o;                       // offers all three kinds
//   o.GenresProposes = BitDestinataire(DestinataireProfesseur);
//   o.DefinirGenresChoisis(0xFF);          // kept within the offered kinds
//   o.Mode = ModeMailOuImprimer;
//   if (o.EstConcernee(prof, GenreConcerneProfesseur, ConcernePourMail)) ...
//
// Recipient kinds (bit numbers of the byte sets): 0 students, 1 teachers,
// 2 others (the fixed addresses). Resource kinds of EstConcernee (the grid
// kinds): 0 teacher, 2 class, 3 TD part, 4 option part, 6 student.
//
// Stored tree (nothing read nor written when no kind is offered), in
// writing order: OptionsEMail, OptionsEMail.AdressesDestinataires,
// .Direct, .EnCopie, .EnCopieCachee (texts), OptionsEMail.Destinataires
// (one raw byte), OptionsEMail.Mode (integer), OptionsEMail.TexteImpression
// (boolean), then per offered kind the node DestinataireEleve,
// DestinataireProfesseur or DestinataireAutre with its Objet and Contenu.
// The document names and the per-resource tables are not stored.
#pragma once

#include <array>
#include <string>

#include "containers/TableauIndices.h"
#include "database/Proprietes.h"
#include "print/options/ImpressionCommunZV.h"

enum : Integer { DestinataireEleve = 0, DestinataireProfesseur = 1, DestinataireAutre = 2 };
constexpr Byte BitDestinataire(Integer genre) { return Byte(1u << genre); }
constexpr Byte TousDestinataires = 7;

// Sending modes.
enum : Byte { ModeMailSeul = 0, ModeMailOuImprimer = 1, ModeMailEtImprimer = 2 };
// Purposes of EstConcernee.
enum : Integer { ConcernePourMail = 0, ConcernePourImpression = 1, ConcerneToujours = 2 };
// Resource kinds of EstConcernee and of a mailed print.
enum : Integer {
  GenreConcerneProfesseur = 0,
  GenreConcerneClasse = 2,
  GenreConcerneTD = 3,
  GenreConcerneOption = 4,
  GenreConcerneEleve = 6
};

struct TypeTextesMail {
  std::string Objet;
  std::string Contenu;
  std::string NomDocument;
};

class TOptionsEmail {
 public:
  TOptionsEmail() = default;
  TOptionsEmail(const TOptionsEmail&) = delete;
  TOptionsEmail& operator=(const TOptionsEmail&) = delete;

  Byte GenresProposes = TousDestinataires;
  Byte Mode = ModeMailSeul;
  // The printed copies for a person start with "A l'attention de" and the name.
  bool TexteImpression = false;

  Byte GenresChoisis() const { return genresChoisis_; }
  // Stored intersected with the offered kinds.
  void DefinirGenresChoisis(Byte genres) { genresChoisis_ = Byte(genres & GenresProposes); }
  bool EstChoisi(Integer genre) const { return genre >= 0 && genre < 3 && (genresChoisis_ & BitDestinataire(genre)); }
  bool EstPropose(Integer genre) const { return genre >= 0 && genre < 3 && (GenresProposes & BitDestinataire(genre)); }
  // The number of offered kinds.
  Integer NombreDestinatairesProposes() const;

  // Kind 0 to 2; outside, empty texts and nothing set.
  TypeTextesMail TextesMail(Integer genre) const;
  void DefinirTextesMail(Integer genre, const std::string& objet, const std::string& nomDocument,
                         const std::string& contenu);
  // Index 0 direct (To), 1 copy, 2 hidden copy: addresses separated by ";".
  std::string Adresses(Integer index) const;
  void DefinirAdresses(Integer index, const std::string& texte);

  // Whether the resource of that kind is concerned for the purpose: to be
  // mailed (one of its recipients has an address, or the other addresses
  // are chosen), to be printed (by the mode, for those without address), or
  // in any case. A resource absent from the tables has no teacher and no
  // student.
  bool EstConcernee(Cardinal ressource, Integer genre, Integer objet) const;

  // Resource record number -> sorted record numbers of its teachers (in the
  // resources table), of its students (in the students table).
  TTableCardinalObjet<TTableauIndices> ProfesseursParRessource;
  TTableCardinalObjet<TTableauIndices> ElevesParRessource;

  void LireProprietes(const TProprietes& p);
  void EcrireProprietes(TProprietes& p) const;

 private:
  Byte genresChoisis_ = 0;
  std::array<TypeTextesMail, 3> textes_;
  std::array<std::string, 3> adresses_;
};

// A person to mail, read from the base: whether the record reads, its kind
// (the resource's kind; 0 for a student), its first name, name and e-mail
// address (as stored, not trimmed).
struct TPersonneMail {
  bool Lue = false;
  Byte Genre = 0;
  std::string Prenom;
  std::string Nom;
  std::string Email;
};
// The resource record (a teacher, for mailing); the table's position kept.
TPersonneMail LirePersonneRessource(Cardinal ressource);
// The student record; the table's position kept.
TPersonneMail LirePersonneEleve(Cardinal eleve);
// The address to mail of a stored field: trimmed, and "" when it holds no
// "@" (such a text counts as no address).
std::string AdresseMail(const std::string& champ);
// The address to mail of the resource record, of the student ("" when the
// record does not read or has none).
std::string AdresseProfesseur(Cardinal ressource);
std::string AdresseEleve(Cardinal eleve);
