// Helpers the product's print screens, grid printables and print mailing
// share: the printed designation of a resource, the conversions between
// print kinds and resource kinds, the rendering of course cells with its
// stored tree, the name tags of mail texts, and two small tables.
//
// Print kinds: 1 subjects, 3 teachers, 4 diplomas, 5 students, 6 groupings,
// 7 rooms, 8 the course display, 0 anything else. Resource kinds: 0
// teachers, 1 groupings, 2 classes, 3 TD parts, 4 option parts, 5 rooms.
// Print-tag kinds: a resource kind, or 6 for a student. Tag kinds: 0
// student, 1 teacher, 2 diploma / TD / option, 3 room, 4 grouping.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "database/Proprietes.h"
#include "print/options/OptionsGrille.h"

enum : Byte {
  GenreImpAucun = 0,
  GenreImpMatieres = 1,
  GenreImpEnseignants = 3,
  GenreImpDiplomes = 4,
  GenreImpEtudiants = 5,
  GenreImpRegroupements = 6,
  GenreImpSalles = 7,
  GenreImpCours = 8,
};
// The print-tag kind of a student.
constexpr Byte GenreBaliseEtudiant = 6;

class TCleUnique {
 public:
  // The student's name and first name, then, when the student has a date
  // text, the separator and that text.
  static std::string DesignationEtudiant(Cardinal eleve, const std::string& separateur);
  // By the resource's kind, its display name with its code.
  static std::string DesignationRessource(Cardinal ressource, const std::string& separateur);
};

class TConvertisseurGenreImp {
 public:
  static Byte GenreImpDeGenreRessource(Integer genre);
  // Print kind 8 takes the kind of the resource currently read.
  static Byte GenreRessourceDeGenreImp(Integer genreImp);
  static Integer IndexGenrePlanning(Integer genreImp);
  static Byte GenreGrilleDeGenreRessource(Integer genre) { return GenreImpDeGenreRessource(genre); }
  static Byte GenreDeCleOnglet(const std::string& cle);
};

// Resources listed for the replacement of mail tags: (record number,
// print-tag kind) in order.
class TTableRessourcesImp {
 public:
  explicit TTableRessourcesImp(Integer pas = 16) : pas_(pas > 0 ? pas : 1) {}
  struct Element {
    Cardinal Ressource;
    Byte Genre;
  };
  void Vider() {
    elements_.clear();
    elements_.shrink_to_fit();
  }
  void Ajouter(Cardinal ressource, Byte genre);
  Integer Nombre() const { return Integer(elements_.size()); }
  Integer Capacite() const { return Integer(elements_.capacity()); }
  const Element& operator[](Integer i) const { return elements_.at(std::size_t(i)); }

 private:
  Integer pas_;
  std::vector<Element> elements_;
};

// Pairs (cardinal key, owned object), unique keys, in insertion order.
template <class T>
class TTableCardinalObjet {
 public:
  void Vider() {
    paires_.clear();
    curseur_ = -1;
  }
  bool Chercher(Cardinal cle, Integer& indice) const {
    for (std::size_t i = 0; i < paires_.size(); ++i)
      if (paires_[i].first == cle) {
        indice = Integer(i);
        return true;
      }
    indice = -1;
    return false;
  }
  T* Objet(Cardinal cle) const {
    Integer i;
    return Chercher(cle, i) ? paires_[std::size_t(i)].second.get() : nullptr;
  }
  // Replaces the object of an existing key (the previous one is freed), or
  // appends the pair.
  void Definir(Cardinal cle, std::unique_ptr<T> objet) {
    Integer i;
    if (Chercher(cle, i))
      paires_[std::size_t(i)].second = std::move(objet);
    else
      paires_.emplace_back(cle, std::move(objet));
  }
  bool Contient(Cardinal cle) const {
    Integer i;
    return Chercher(cle, i);
  }
  Integer Nombre() const { return Integer(paires_.size()); }
  bool Premier(Cardinal& cle, T*& objet) {
    curseur_ = -1;
    return Suivant(cle, objet);
  }
  bool Suivant(Cardinal& cle, T*& objet) {
    if (curseur_ + 1 >= Integer(paires_.size())) {
      curseur_ = -1;
      return false;
    }
    ++curseur_;
    cle = paires_[std::size_t(curseur_)].first;
    objet = paires_[std::size_t(curseur_)].second.get();
    return true;
  }

 private:
  std::vector<std::pair<Cardinal, std::unique_ptr<T>>> paires_;
  Integer curseur_ = -1;
};

// What a course cell shows. Stored keys, in this order: Matiere,
// Enseignant, Regroupement, Salle, Diplome, Option, TD, each a subtree with
// the boolean Actif and the one-byte data block Rendu (the bits of what
// the piece shows: 0 code, 1 name, 2 long label or first name, 3 civility);
// then the booleans Site, DateSeance, Typologie, Ponderation, Memo; then the
// subtree OrdreContenu with the integers Elt_0 .. Elt_11. The fixed font
// style of each piece is never stored.
class TRenduCoursZV : public TRenduCours {
 public:
  static constexpr Integer NombreContenus = 12;
  TRenduCoursZV();
  bool AfficherNumeroSeance = false;  // not stored
  std::vector<Integer> OrdreContenu;
  TypeRenduInfoCours Matiere{true, 1}, Enseignant{true, 0}, Regroupement{false, 0}, Diplome{true, 0},
      TD{false, 0}, Option{false, 0}, Salle{true, 2}, Site{false, 2}, DateSeance{false, 4}, Typologie{false, 0},
      Ponderation{false, 0}, Memo{false, 0};
  Byte RenduMatiere = 2, RenduEnseignant = 10, RenduDiplome = 2, RenduRegroupement = 2, RenduTD = 2,
       RenduOption = 2, RenduSalle = 2;
  // Each sets or clears one bit (0..7; others change nothing).
  void DefinirRenduMatiere(Integer bit, bool actif) { DefinirBit(RenduMatiere, bit, actif); }
  void DefinirRenduEnseignant(Integer bit, bool actif) { DefinirBit(RenduEnseignant, bit, actif); }
  void DefinirRenduDiplome(Integer bit, bool actif) { DefinirBit(RenduDiplome, bit, actif); }
  void DefinirRenduRegroupement(Integer bit, bool actif) { DefinirBit(RenduRegroupement, bit, actif); }
  void DefinirRenduTD(Integer bit, bool actif) { DefinirBit(RenduTD, bit, actif); }
  void DefinirRenduOption(Integer bit, bool actif) { DefinirBit(RenduOption, bit, actif); }
  void DefinirRenduSalle(Integer bit, bool actif) { DefinirBit(RenduSalle, bit, actif); }
  // Reads the keys present; the order only when complete.
  void Lire(const TProprietes& p);
  void Enregistrer(TProprietes& p) const;

 private:
  static void DefinirBit(Byte& ensemble, Integer bit, bool actif);
};

// The name tags of mail texts.
class TBaliseImp {
 public:
  static std::string Libelle(Integer genreBalise);
  // "<<" + label + ">>", empty without a label.
  static std::string Balise(Integer genreBalise);
  // Every occurrence (exact case) of the tag of that print-tag kind replaced
  // by the resource's text. The text is plain: names are put in as they
  // are (a name holding "<" or "&" comes back unchanged), so whoever puts
  // the result into HTML escapes it there.
  static std::string RemplacerBalise(const std::string& texte, Cardinal ressource, Integer genre);
  // The tags of every listed resource replaced, in list order; without a
  // table the text as it is.
  static std::string RemplacerBalises(const std::string& texte, const TTableRessourcesImp* table);
};
