// What the print mail dialog and its two sub-dialogs decide, without their
// windows: the teaching-team choice (classes and their teachers, ticked by
// class or by teacher, with the count shown beside the button) and the
// address book list of the other recipients (names and addresses, ticked,
// added, renamed and corrected under the book's rules), with the cutting of
// the address fields into addresses.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "containers/TableauIndices.h"
#include "print/options/ImpressionCommunZV.h"
#include "print/options/OptionsImpressionCommun.h"

// Class (or part) record number -> sorted teachers' record numbers.
using TTableEquipes = TTableCardinalObjet<TTableauIndices>;

// Every pair copied (each set into a new table, in order).
void CopierEquipes(const TTableEquipes& source, TTableEquipes& copie);
// The teachers of all sets.
Integer NombreProfesseursEquipes(const TTableEquipes& equipes);
// Beside the team button: "Aucun" (key SupConstAucun1) when none is chosen,
// "Tous" when all are, else "(c/n)".
std::string TexteNombreProfesseurs(const TTableEquipes& tous, const TTableEquipes& choisis);

class TChoixEquipePedagogique {
 public:
  struct TLigne {
    bool EnTete = false;
    Byte Genre = 0;  // a header's resource kind (2 class, 3 TD, 4 option); 0 for a teacher
    Cardinal Classe = 0;
    Cardinal Professeur = 0;
    bool Coche = false;
    bool SansProfesseur = false;  // a header whose class has no teacher
    std::string Nom;
    std::uint64_t Cle = 0;
  };
  // Rows of every class of `tous` and its teachers, ticked as `choisis`
  // holds them; each header just before its teachers.
  void Construire(const TTableEquipes& tous, const TTableEquipes& choisis);
  Integer Nombre() const { return Integer(lignes_.size()); }
  const TLigne& Ligne(Integer i) const { return lignes_.at(std::size_t(i)); }
  bool UneCochee() const;
  // The title: all ticked when none is, else none.
  void CliquerTitre();
  // A teacher: inverted, his class's header recomputed; a header: inverted
  // (never ticked without a teacher), its teachers following it.
  void Cliquer(Integer i);
  // The chosen table emptied, then every ticked teacher added to his class.
  void Valider(TTableEquipes& choisis) const;

 private:
  void RecalculerEnTete(Cardinal classe);
  std::vector<TLigne> lignes_;
};

// The address fields of the other recipients: addresses separated by ";".
// Each address not empty and not in the book goes into it with no name.
void AjouterAdressesAuCarnet(const std::string& texte, TTableEmailDestinataires& carnet);
// The addresses of a field, each once, with no name.
void AdressesDuTexte(const std::string& texte, TTableEmailDestinataires& table);
// The addresses of a table joined by "; ".
std::string JoindreAdresses(const TTableEmailDestinataires& table);

// The rows of the address book list.
class TListeCarnetAdresses {
 public:
  static constexpr std::size_t LongueurNom = 50;
  static constexpr std::size_t LongueurEmail = 75;
  struct TLigne {
    bool Coche = false;
    std::string Nom;
    std::string Email;
  };
  // One row per entry of the book (an address already in a row skipped),
  // ticked when the ticked table holds its address.
  void Charger(const TTableEmailDestinataires& carnet, const TTableEmailDestinataires& coches);
  // 1 by name then address, 2 by address then name (ignoring case).
  void DefinirIndex(Integer index);
  Integer Index() const { return index_; }
  Integer Nombre() const { return Integer(lignes_.size()); }
  // In the current index's order.
  const TLigne& Ligne(Integer i) const { return lignes_.at(std::size_t(i)); }
  // Trimmed and cut to its length; false (the row unchanged) when another
  // row would have the same name and address, or, for an address, when
  // another row has it.
  bool ModifierNom(Integer i, const std::string& nom);
  bool ModifierEmail(Integer i, const std::string& email);
  // A new ticked row; false for an empty address or one a row has.
  bool Ajouter(const std::string& nom, const std::string& email);
  void Supprimer(Integer i);
  void Cocher(Integer i);
  bool ToutesCochees() const;
  // Every row unticked when all are ticked, else every row ticked.
  void CliquerTitre();
  // The book rewritten in the order shown, the ticked rows into `coches`.
  void Valider(TTableEmailDestinataires& carnet, TTableEmailDestinataires& coches) const;

 private:
  bool Doublon(Integer sauf, const std::string& nom, const std::string& email) const;
  void Trier();
  std::vector<TLigne> lignes_;
  Integer index_ = 1;
};
